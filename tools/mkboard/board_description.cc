/*
 * Turns a board description into a Board in memory; nothing here touches the disk. Each line is
 * handed to a function chosen by its first word, which takes the remaining words from a
 * LineScanner and appends to or overwrites part of the Board. The Board is the only state carried
 * between lines, so file, line and dirfile statements must come after the area they belong to. The
 * first bad line throws an error made by its scanner, so the caller gets a complete Board or none.
 */
#include "tools/mkboard/board_description.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "tools/mkboard/file_list_line.h"
#include "tools/mkboard/line_scanner.h"

namespace kav::mkboard {

namespace {

// key=value, or a bare key (a flag) with no value.
struct Attribute {
  std::string key;
  // Empty optional for a bare key, empty string for "key=": Flag, Switch and Text treat the two
  // differently.
  std::optional<std::string> value;
};

Attribute NextAttribute(LineScanner& line) {
  const std::string word = line.NextWord("an attribute");
  // Only the first equals sign splits, so a value may hold more of them: "name=A=B" gives key
  // "name" and value "A=B".
  const size_t equals = word.find('=');
  if (equals == std::string::npos) return {word, std::nullopt};
  return {word.substr(0, equals), word.substr(equals + 1)};
}

// Checks the range while the value is still 64 bits wide, so callers can narrow the result without
// loss as long as low and high fit their target type.
int64_t Number(const LineScanner& line, const std::string& what, const std::string& text,
               int64_t low, int64_t high) {
  const std::optional<int64_t> value = ParseInteger(text, low, high);
  if (!value) {
    throw line.Error(what + " \"" + text + "\" is not a whole number from " + std::to_string(low) +
                     " to " + std::to_string(high));
  }
  return *value;
}

// Returns a reference into the attribute, which must outlive it. Only a bare key is refused here;
// "name=" passes with an empty text.
const std::string& Text(const LineScanner& line, const Attribute& attribute) {
  if (!attribute.value) {
    throw line.Error(attribute.key + " needs a value (" + attribute.key + "=...)");
  }
  return *attribute.value;
}

// A 16-bit word given as a signed or unsigned number.
uint16_t Word(const LineScanner& line, const std::string& what, const std::string& text) {
  // Accepts -32768 to 65535. The cast wraps negatives modulo 65536, so -1 and 65535 both give
  // 0xFFFF.
  return static_cast<uint16_t>(Number(line, what, text, std::numeric_limits<int16_t>::min(),
                                      std::numeric_limits<uint16_t>::max()));
}

uint16_t Flag(const LineScanner& line, const Attribute& attribute) {
  // A bare flag means 1, while a given number is stored as it is: "members" gives 1, "members=0"
  // gives 0 and "members=2" gives 2.
  return attribute.value ? Word(line, attribute.key, *attribute.value) : 1;
}

// A whole number of type T given as key=VALUE.
template <typename T>
T Integer(const LineScanner& line, const Attribute& attribute) {
  // The limits of T serve as the accepted range, so the cast keeps the value; for int16_t that is
  // -32768 to 32767. T's own limits must fit in int64_t.
  return static_cast<T>(Number(line, attribute.key, Text(line, attribute),
                               std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// A word that takes no value.
bool Switch(const LineScanner& line, const Attribute& attribute) {
  // Unlike Flag, this refuses any value, so "noheader=0" is an error and not a way to turn the
  // switch off.
  if (attribute.value) throw line.Error(attribute.key + " takes no value");
  return true;
}

Failure UnknownAttribute(const LineScanner& line, const Attribute& attribute) {
  return line.Error("unknown attribute \"" + attribute.key + "\"");
}

void ParseSet(LineScanner& line, Board& board) {
  const std::string name = line.NextWord("a setting name");
  const auto item = std::find_if(kSettingItems.begin(), kSettingItems.end(),
                                 [&](const SettingItem& i) { return name == i.word; });
  if (item == kSettingItems.end()) throw line.Error("unknown setting \"" + name + "\"");
  // The table entry holds a pointer to member, so this one assignment serves every setting.
  // Setting the same name again replaces the earlier text.
  board.settings.*(item->member) = line.Rest();
}

void ParseDrop(LineScanner& line, Board& board) {
  // These constants index drop.lines directly, without the subtraction that lineN needs below.
  static const std::map<std::string, size_t> kFields = {{"record", DropFile::kUserRecordNumber},
                                                        {"name", DropFile::kUserName},
                                                        {"level", DropFile::kSecurityLevel},
                                                        {"com", DropFile::kComPort},
                                                        {"rate", DropFile::kConnectRate}};
  while (!line.AtEnd()) {
    const Attribute attribute = NextAttribute(line);
    const std::string& value = Text(line, attribute);
    if (const auto field = kFields.find(attribute.key); field != kFields.end()) {
      board.drop.lines[field->second] = value;
    } else if (attribute.key.starts_with("line")) {
      // The digits after "line" count from 1 and the array from 0, so "line5=X" sets lines[4].
      // Checking the range before subtracting keeps the index inside the array.
      const int64_t number = Number(line, attribute.key, attribute.key.substr(4), 1,
                                    static_cast<int64_t>(DropFile::kLineCount));
      board.drop.lines[static_cast<size_t>(number - 1)] = value;
    } else {
      throw UnknownAttribute(line, attribute);
    }
  }
}

// Sets one field of a record from an attribute.
template <typename Record>
using Setter = void (*)(const LineScanner&, const Attribute&, Record&);

// Attributes may come in any order, and fields that none of them names keep the values of a
// default-constructed Record. The record is returned only after the whole line has parsed, so a
// bad attribute adds nothing to the board.
template <typename Record>
Record ParseAttributes(LineScanner& line, const std::map<std::string, Setter<Record>>& setters) {
  Record record;
  while (!line.AtEnd()) {
    const Attribute attribute = NextAttribute(line);
    const auto setter = setters.find(attribute.key);
    if (setter == setters.end()) throw UnknownAttribute(line, attribute);
    setter->second(line, attribute, record);
  }
  return record;
}

using L = const LineScanner&;
using A = const Attribute&;

void ParseConference(LineScanner& line, Board& board) {
  // The lambdas capture nothing, which lets them convert to the plain function pointers that
  // Setter requires. A new attribute needs only an entry here.
  static const std::map<std::string, Setter<Conference>> kSetters = {
      {"name", [](L l, A a, Conference& c) { c.name = Text(l, a); }},
      {"network", [](L l, A a, Conference& c) { c.network = Text(l, a); }},
      {"minlevel", [](L l, A a, Conference& c) { c.min_level = Integer<int16_t>(l, a); }},
      {"high", [](L l, A a, Conference& c) { c.high_message = Integer<int32_t>(l, a); }},
      {"networked", [](L l, A a, Conference& c) { c.is_networked = Flag(l, a); }},
      {"members", [](L l, A a, Conference& c) { c.needs_membership = Flag(l, a); }},
      {"aliases", [](L l, A a, Conference& c) { c.aliases_allowed = Flag(l, a); }},
  };
  board.conferences.push_back(ParseAttributes(line, kSetters));
}

void ParseArea(LineScanner& line, Board& board) {
  // Flag fields store a number, but noheader and emptylist are switches. Switch returns true when
  // the word is present, so noheader has to negate it to clear list_header.
  static const std::map<std::string, Setter<Area>> kSetters = {
      {"name", [](L l, A a, Area& area) { area.name = Text(l, a); }},
      {"path", [](L l, A a, Area& area) { area.path = Text(l, a); }},
      {"list", [](L l, A a, Area& area) { area.list = Text(l, a); }},
      {"minlevel", [](L l, A a, Area& area) { area.min_level = Integer<int16_t>(l, a); }},
      {"members", [](L l, A a, Area& area) { area.needs_membership = Flag(l, a); }},
      {"cdrom", [](L l, A a, Area& area) { area.is_cd_rom = Flag(l, a); }},
      {"noheader", [](L l, A a, Area& area) { area.list_header = !Switch(l, a); }},
      {"emptylist", [](L l, A a, Area& area) { area.write_list = Switch(l, a); }},
  };
  // From here on this is the area that LastArea returns, until another area line follows.
  board.areas.push_back(ParseAttributes(line, kSetters));
}

// The reference points into board.areas and would dangle once another area is appended, so callers
// use it only within their own statement.
Area& LastArea(const LineScanner& line, Board& board, const char* keyword) {
  if (board.areas.empty()) throw line.Error(std::string(keyword) + " before any area line");
  return board.areas.back();
}

// Trims spaces, then removes at most one outer pair of quotes; inner quotes and blanks inside the
// pair stay. The size test keeps a lone quote from counting as both the opening and the closing
// one.
std::string Unquoted(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  std::string trimmed = text.substr(first, text.find_last_not_of(' ') - first + 1);
  if (trimmed.size() >= 2 && trimmed.front() == '"' && trimmed.back() == '"') {
    return trimmed.substr(1, trimmed.size() - 2);
  }
  return trimmed;
}

// The size word that follows a file's name: a byte count.
int64_t FileSize(LineScanner& line) {
  const std::string size = line.NextWord("a file size");
  // Zero is a valid size. A negative one is refused here, while the line number is still known,
  // ahead of the check in WriteSizedFile.
  return Number(line, "size", size, 0, std::numeric_limits<int64_t>::max());
}

void ParseFile(LineScanner& line, Board& board) {
  Area& area = LastArea(line, board, "file");
  ListedFile file;
  file.name = line.NextWord("a file name");
  file.size = FileSize(line);
  file.date = line.NextWord("a date");
  file.description = Unquoted(line.Rest());
  // FormatListLine is not given the scanner, so its failure is rethrown through line.Error to name
  // the line. It runs before push_back, so a failure leaves the list unchanged.
  try {
    area.list_lines.push_back(FormatListLine(file));
  } catch (const Failure& failure) {
    throw line.Error(failure.what());
  }
}

void ParseLine(LineScanner& line, Board& board) {
  // Raw lines go into the same vector as formatted file entries, so both kinds keep their order in
  // the description.
  LastArea(line, board, "line").list_lines.push_back(line.Rest());
}

void ParseDirFile(LineScanner& line, Board& board) {
  Area& area = LastArea(line, board, "dirfile");
  DirFile file;
  file.name = line.NextWord("a file name");
  file.size = FileSize(line);
  if (!line.AtEnd()) throw line.Error("unexpected text after the size");
  // This does not add an entry to the area's list; a file that should both exist and be listed
  // needs a file statement too.
  area.dir_files.push_back(std::move(file));
}

// Without an equals sign, substr(0, npos) is the whole word and value keeps its default. "5=3"
// gives number 5 and value 3.
FlagWord NumberedWord(const LineScanner& line, const std::string& word) {
  const size_t equals = word.find('=');
  FlagWord flag;
  flag.number = static_cast<int>(
      Number(line, "number", word.substr(0, equals), 1, std::numeric_limits<int>::max()));
  if (equals != std::string::npos) flag.value = Word(line, "value", word.substr(equals + 1));
  return flag;
}

void ParseUser(LineScanner& line, Board& board) {
  User user;
  user.record_number =
      static_cast<int>(Number(line, "user record number", line.NextWord("a user record number"), 1,
                              std::numeric_limits<int>::max()));
  // Points at the list that numbers currently go to, and is null until member or grant appears.
  // The two words may alternate: "user 3 member 1 2 grant 4 member 5" gives memberships 1, 2, 5
  // and grant 4.
  std::vector<FlagWord>* words = nullptr;
  while (!line.AtEnd()) {
    const std::string word = line.NextWord("a number");
    if (word == "member")
      words = &user.memberships;
    else if (word == "grant")
      words = &user.grants;
    else if (words == nullptr)
      throw line.Error("\"" + word + "\" before member or grant");
    else
      words->push_back(NumberedWord(line, word));
  }
  board.users.push_back(std::move(user));
}

// Even an empty text is appended, and WriteConfig tests only whether the vector is empty, so a
// single cfg line is enough to displace the set items.
void ParseCfg(LineScanner& line, Board& board) { board.raw_config_lines.push_back(line.Rest()); }
void ParseMap(LineScanner& line, Board& board) { board.map_lines.push_back(line.Rest()); }

void ParseTouch(LineScanner& line, Board& board) {
  const std::string path = line.Rest();
  // BoardPlaces would resolve an empty text to the board directory itself, which cannot be written
  // as a file.
  if (path.empty()) throw line.Error("touch needs a path");
  board.empty_files.push_back(path);
}

using Statement = void (*)(LineScanner&, Board&);

// The map is built on the first call and shared afterwards. Keywords match exactly, including
// case.
const std::map<std::string, Statement>& Statements() {
  static const std::map<std::string, Statement> kStatements = {{"set", ParseSet},
                                                               {"cfg", ParseCfg},
                                                               {"map", ParseMap},
                                                               {"drop", ParseDrop},
                                                               {"conference", ParseConference},
                                                               {"area", ParseArea},
                                                               {"file", ParseFile},
                                                               {"line", ParseLine},
                                                               {"dirfile", ParseDirFile},
                                                               {"user", ParseUser},
                                                               {"touch", ParseTouch}};
  return kStatements;
}

void ParseStatement(std::string_view text, int number, Board& board) {
  const size_t first = text.find_first_not_of(" \t");
  // Only a leading # starts a comment; later in a line it is ordinary text.
  if (first == std::string_view::npos || text[first] == '#') return;
  LineScanner line(text, number);
  const std::string keyword = line.NextWord("a keyword");
  const auto statement = Statements().find(keyword);
  if (statement == Statements().end()) throw line.Error("unknown keyword \"" + keyword + "\"");
  statement->second(line, board);
}

}  // namespace

Board ParseBoardDescription(std::string_view text) {
  Board board;
  int number = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    // The last line may lack a newline. Text that ends in one gives no extra empty line, because
    // start then equals the size and the loop stops.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // The number rises before ParseStatement can skip the line, so blank and comment lines count
    // and errors match the numbering of an editor.
    ParseStatement(line, ++number, board);
    start = end + 1;
  }
  return board;
}

}  // namespace kav::mkboard
