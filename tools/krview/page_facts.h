// What a published page says about its lists besides the screens: a
// heading a visitor can read for each list, the board's name and the date
// the page was made. Pure functions; the caller reads KAVREN.CFG and the
// environment.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace kav::krview {

// The heading of a list by its file name, in any case: "Message
// conferences, level 20" for msg20.ans, "File areas — caller's view" for
// dirsall.ans; empty for a name no list of the programs has.
std::string SectionHeading(std::string_view file_name);

// The level of a level list's file name (msg<L>.ans or dirs<L>.ans, in any
// case, L of 1 to 9 digits), with whether it is the message list.
struct LevelList {
  long level = 0;
  std::string digits;  // L as written
  bool message = false;
};
std::optional<LevelList> LevelListOf(std::string_view file_name);

// The board's name as the two list titles give it: the words both begin
// with ("Lakeside" for "Lakeside BBS Message Conferences" and "Lakeside
// Files, Programs and Archives"); empty when they begin differently.
std::string BoardNameOf(std::string_view file_title, std::string_view message_title);

// The day a page is made, as YYYY-MM-DD in UTC: the day of
// SOURCE_DATE_EPOCH when it is set, so two runs on the same input give the
// same bytes, else of `now`. Throws Failure when SOURCE_DATE_EPOCH is no
// whole number of seconds.
std::string MadeOnDate(std::optional<std::string_view> source_date_epoch, std::time_t now);

}  // namespace kav::krview
