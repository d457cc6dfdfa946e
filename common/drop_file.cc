/*
 * Turns the drop file's lines into a CallerInfo. The overloads all end in the one that takes an
 * open TextInput, and a missing file goes through that same loop as empty input.
 */
#include "common/drop_file.h"

#include "common/board_file_spot.h"
#include "common/item_reader.h"
#include "common/number_text.h"

namespace kav {

std::string DropLineReader::ReadLine() {
  ++line_;
  std::string text;
  int c = in_.Get();
  // After CR LF, pair_ holds LF and that byte is skipped here. In LF LF the second byte is no
  // match, so it ends an empty line.
  if (pair_ != 0 && c == pair_) c = in_.Get();
  pair_ = 0;
  for (; c != TextInput::kEnd; c = in_.Get()) {
    if (c == '\r' || c == '\n') {
      pair_ = c == '\r' ? '\n' : '\r';
      break;
    }
    // Tested before the append, so a line of exactly kLongestHeldText bytes still passes.
    if (text.size() == kLongestHeldText) throw LongLineFailure(in_.path(), line_);
    text += static_cast<char>(c);
  }
  return text;
}

CallerInfo ReadCallerInfo(const std::string& path) {
  TextInput input(path, TextInput::Open::kExisting);
  return ReadCallerInfo(input);
}

CallerInfo ReadCallerInfo(TextInput& input) {
  DropLineReader reader(input);
  CallerInfo info;
  for (int line = 1; line <= kDropLinesRead; ++line) {
    std::string text = reader.ReadLine();
    switch (line) {
      case 1: info.user_record_number = ReadDropNumber(text); break;
      case 2: info.user_name = text; break;
      case 4: info.security_level = ReadDropNumber(text); break;
      case 12: info.com_port = ReadDropNumber(text); break;
      case 13: info.connect_rate = ReadDropNumber(text); break;
      default: break;
    }
  }
  return info;
}

CallerInfo ReadCallerInfo(Console& console, const BoardPaths& paths) {
  console.PrintLine(std::string("READING ") + kDropFileName + "...");
  const BoardFileSpot& spot = paths.DropFile();
  if (BoardFileToRead(spot)) return ReadCallerInfo(spot.host_path);
  TextInput nothing(TextInput::InMemory{}, "", spot.host_path);  // read as an empty drop file
  return ReadCallerInfo(nothing);
}

}  // namespace kav
