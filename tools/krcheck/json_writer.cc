/*
 * Builds the JSON text in a buffer and hands it to the sink when it reaches 64 KiB or the
 * outermost object or array ends. Place puts the separator and indent before a value, unless Key
 * has just done so or the value is the outermost. Begin pushes a level that End pops, so the calls
 * must pair up.
 */
#include "tools/krcheck/json_writer.h"

namespace kav::krcheck {

namespace {

constexpr size_t kFlushAt = 64 * 1024;

}  // namespace

void JsonWriter::Key(std::string_view key) {
  Level& level = levels_.back();
  buffer_ += level.empty ? "\n" : ",\n";
  level.empty = false;
  Indent(levels_.size());
  buffer_ += nlohmann::ordered_json(key).dump();
  buffer_ += ": ";
  after_key_ = true;
}

void JsonWriter::Place() {
  if (after_key_ || levels_.empty()) {
    after_key_ = false;
    return;
  }
  Level& level = levels_.back();
  buffer_ += level.empty ? "\n" : ",\n";
  level.empty = false;
  Indent(levels_.size());
}

void JsonWriter::Value(const nlohmann::ordered_json& value) {
  Place();
  // The value's own line ends get the indent of where it stands.
  const std::string text = value.dump(2);
  // dump(2) indents as if from column 0; with two levels open, each line after the first gets four
  // more blanks.
  const std::string indent(2 * levels_.size(), ' ');
  size_t from = 0;
  for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
    buffer_.append(text, from, end + 1 - from);
    buffer_ += indent;
    from = end + 1;
  }
  buffer_.append(text, from);
  if (buffer_.size() >= kFlushAt) Flush();
}

void JsonWriter::Begin(char open) {
  Place();
  buffer_ += open;
  levels_.push_back({open == '{' ? '}' : ']'});
}

void JsonWriter::End() {
  const Level level = levels_.back();
  levels_.pop_back();
  if (!level.empty) {
    buffer_ += '\n';
    Indent(levels_.size());
  }
  buffer_ += level.close;
  if (levels_.empty()) buffer_ += '\n';  // a document ends with a line end
  if (levels_.empty() || buffer_.size() >= kFlushAt) Flush();
}

void JsonWriter::Flush() {
  if (!buffer_.empty()) out_.Write(buffer_);
  buffer_.clear();
}

}  // namespace kav::krcheck
