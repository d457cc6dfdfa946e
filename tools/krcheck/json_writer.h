// A JSON document written as it is made, in the layout of nlohmann's
// dump(2): two blanks of indent a level, one member or element a line, an
// empty array or object as [] or {}. A board of a million areas gets its
// document without holding it: each small value is dumped on its own and
// indented to where it stands.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "host/output_file.h"

namespace kav::krcheck {

class JsonWriter {
 public:
  // Writes to `out`, buffered; Flush (or the end of the outermost value)
  // hands the bytes to `out`.
  explicit JsonWriter(ByteSink& out) : out_(out) {}
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;
  ~JsonWriter() { Flush(); }

  // In an object: the member's name; its value follows.
  void Key(std::string_view key);
  // A value: an object's member after Key, or an array's next element.
  void Value(const nlohmann::ordered_json& value);
  void BeginObject() { Begin('{'); }
  void BeginArray() { Begin('['); }
  void End();  // of the innermost object or array; the outermost ends with a line end

  void Flush();

 private:
  struct Level {
    char close;
    bool empty = true;
  };
  void Begin(char open);
  void Place();  // what stands before a value: an array's separator and indent
  void Indent(size_t depth) { buffer_.append(2 * depth, ' '); }

  ByteSink& out_;
  std::string buffer_;
  std::vector<Level> levels_;
  bool after_key_ = false;
};

}  // namespace kav::krcheck
