/*
 * Works out the words and the date a published page shows, from file names, list titles and a time
 * handed in. File names are lowered, then matched by prefix and extension with digits between;
 * SectionHeading builds on LevelListOf for the numbered lists. The board's name is the common
 * start of two titles, compared word by word. Nothing is kept between calls.
 */
#include "page_facts.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "common/list_names.h"
#include "host/failure.h"

namespace kav::krview {

namespace {

// Changes ASCII letters only, whatever the locale; other bytes stay as they are.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Empty text is refused, so a name with nothing between prefix and extension is no level list.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Only the space separates words, and a run of spaces counts as one. The views point into text,
// which must outlive them.
std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    at = end;
  }
  return words;
}

constexpr std::string_view kMessageLists = "Message conferences";
constexpr std::string_view kFileAreas = "File areas";

}  // namespace

std::optional<LevelList> LevelListOf(std::string_view file_name) {
  std::string name = Lower(file_name);
  if (!name.ends_with(kListExtension)) return std::nullopt;
  name.resize(name.size() - kListExtension.size());
  LevelList list;
  if (name.starts_with(kMessageListPrefix)) {
    list.message = true;
    list.digits = name.substr(kMessageListPrefix.size());
  } else if (name.starts_with(kFileListPrefix)) {
    list.digits = name.substr(kFileListPrefix.size());
  } else {
    return std::nullopt;
  }
  // Nine digits, at most 999999999, fit even a 32-bit long, so stol cannot overflow. MSG020.ANS
  // gives level 20 but keeps "020" in digits, which is what the heading shows.
  if (!AllDigits(list.digits) || list.digits.size() > 9) return std::nullopt;
  list.level = std::stol(list.digits);
  return list;
}

std::string SectionHeading(std::string_view file_name) {
  std::string name = Lower(file_name);
  if (name == CallerListName(kMessageListPrefix)) return std::string(kMessageLists) + " \u2014 caller's view";
  if (name == CallerListName(kFileListPrefix)) return std::string(kFileAreas) + " \u2014 caller's view";
  if (std::optional<LevelList> list = LevelListOf(file_name)) {
    return std::string(list->message ? kMessageLists : kFileAreas) + ", level " + list->digits;
  }
  return {};
}

std::string BoardNameOf(std::string_view file_title, std::string_view message_title) {
  std::vector<std::string_view> files = Words(file_title);
  std::vector<std::string_view> messages = Words(message_title);
  std::string name;
  // Stops at the first differing word or at the end of the shorter title: "North Shore Files" and
  // "North Shore Messages" give "North Shore". Identical titles give the whole title.
  for (std::size_t i = 0; i < files.size() && i < messages.size() && files[i] == messages[i]; ++i) {
    if (!name.empty()) name += ' ';
    name += files[i];
  }
  return name;
}

std::string MadeOnDate(std::optional<std::string_view> source_date_epoch, std::time_t now) {
  long long seconds = now;
  if (source_date_epoch) {
    // At most 12 digits: beyond the year 33000, and far from any overflow.
    if (!AllDigits(*source_date_epoch) || source_date_epoch->size() > 12) {
      throw Failure("cannot read", "SOURCE_DATE_EPOCH", "not a whole number of seconds");
    }
    seconds = std::stoll(std::string(*source_date_epoch));
  }
  using namespace std::chrono;
  // floor rounds down also before 1970: 86399 falls on 1970-01-01, 86400 on 1970-01-02, and -1 on
  // 1969-12-31, where truncation would give 1970-01-01.
  year_month_day day{floor<days>(sys_seconds{std::chrono::seconds{seconds}})};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

}  // namespace kav::krview
