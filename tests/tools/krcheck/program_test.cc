// krcheck: its rules by tables, its read of KAVREN.CFG against the
// programs' own LoadSettings, and the built program on small boards that
// each hold one fault. Every run of the program compares the whole board
// tree (names, sizes, bytes, mtimes) before and after: krcheck only reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <algorithm>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/area_caches.h"
#include "common/host_records.h"
#include "common/number_text.h"
#include "common/product_identity.h"
#include "common/record_layout.h"
#include "common/settings.h"
#include "host/console.h"
#include "host/failure.h"
#include "support/discard_sink.h"
#include "support/file_stamp.h"
#include "support/run_program.h"
#include "support/string_sink.h"
#include "support/temp_dir.h"
#include "support/text_lines.h"
#include "tools/krcheck/cache_needs.h"
#include "tools/krcheck/config_read.h"
#include "tools/krcheck/json_writer.h"
#include "tools/krcheck/report.h"
#include "tools/krcheck/screen_names.h"
#include "tools/krcheck/sections.h"
#include "tools/krcheck/write_access.h"
#include "tools/mkboard/board.h"
#include "tools/mkboard/board_description.h"
#include "tools/mkboard/file_list_line.h"

namespace kav::krcheck {
namespace {

namespace fs = std::filesystem;
using kav::test::DosLines;
using kav::test::ReadFile;
using kav::test::RunProgram;
using kav::test::SetFileTime;
using kav::test::TempDir;
using kav::test::WriteFile;
using ::testing::HasSubstr;
using ::testing::Not;

// ---------------------------------------------------------------------------
// The rules.

TEST(KrcheckScreenNames, TellsTheSystemsListsFromWhatKrlvWouldDelete) {
  // The two flags are nested: a name that is one of the system's own lists is also one that krlv
  // deletes, while a name such as msgnotes.txt is deleted without being a list.
  struct Case {
    const char* name;
    bool deleted;
    bool own;
  };
  // A deleted name begins with msg or dirs in either case, so msg alone counts and dir20.ans does
  // not. An own list has all or a number between that prefix and the extension .ans: dirs-5.ans
  // and msg10.5.ans pass, while msg-.ans, msg10..ans and msg1x.ans fail because no number fills
  // that place.
  const Case cases[] = {
      {"msgall.ans", true, true},    {"DIRSALL.ANS", true, true}, {"msg20.ans", true, true},
      {"Dirs20.Ans", true, true},    {"msg0.ans", true, true},    {"dirs-5.ans", true, true},
      {"msg10.5.ans", true, true},   {"msgnotes.txt", true, false}, {"msg", true, false},
      {"msg.ans", true, false},      {"dirs.ans", true, false},   {"msg20.txt", true, false},
      {"msg20.ans.bak", true, false}, {"msgall.an", true, false}, {"msg1x.ans", true, false},
      {"msg-.ans", true, false},     {"msg10..ans", true, false}, {"DirsOld.ans", true, false},
      {"mesg.ans", false, false},    {"dir20.ans", false, false}, {"readme.txt", false, false},
      {"xmsgall.ans", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KrlvDeletes(c.name), c.deleted) << c.name;
    EXPECT_EQ(IsOwnScreenName(c.name), c.own) << c.name;
    // Looks for the two spellings the table uses, not for mixed case; a row named MsgAll.ans would
    // need a wider test here. A level list is then an own list whose middle is a number rather
    // than all.
    const bool all = std::string_view(c.name).find("all") != std::string_view::npos ||
                     std::string_view(c.name).find("ALL") != std::string_view::npos;
    EXPECT_EQ(IsLevelListName(c.name), c.own && !all) << c.name;
  }
}

TEST(KrcheckCacheNeeds, SizesFollowTheRecordLayouts) {
  // Conference records of 55 bytes lie end to end, so 3 need 165. Area records take 98 bytes in
  // slots of 100, and the last slot needs no filler: 3 areas need 2 * 100 + 98 = 298, not 300.
  EXPECT_EQ(ConferenceCacheNeeds(0), 0u);
  EXPECT_EQ(ConferenceCacheNeeds(3), 165u);
  EXPECT_EQ(AreaCacheNeeds(0), 0u);
  EXPECT_EQ(AreaCacheNeeds(1), 98u);
  EXPECT_EQ(AreaCacheNeeds(3), 298u);
  // Records wholly inside a cache: a slot's last two bytes are not needed.
  EXPECT_EQ(RecordsInside(97, 100, 98), 0u);
  // The arguments are the file size, the distance between records and the length of one record.
  // The second area record begins at byte 100 and ends with byte 197, so a file of 197 bytes holds
  // one whole record and a file of 198 holds two.
  EXPECT_EQ(RecordsInside(98, 100, 98), 1u);
  EXPECT_EQ(RecordsInside(197, 100, 98), 1u);
  EXPECT_EQ(RecordsInside(198, 100, 98), 2u);
  EXPECT_EQ(RecordsInside(164, 55, 55), 2u);
  EXPECT_EQ(RecordsInside(165, 55, 55), 3u);
}

TEST(KrcheckReport, QuotedShowsEveryByteVisibly) {
  // The quotes are what make the trailing blank of a name visible in a report.
  EXPECT_EQ(Quoted("Lakeside BBS "), "\"Lakeside BBS \"");
  EXPECT_EQ(Quoted(""), "\"\"");
  // The lengths 9 here and 3 below are given by hand. For the second text it matters: built from
  // the literal alone, the string would end at the NUL and hold just the x.
  EXPECT_EQ(Quoted(std::string("a\x1b[1m\tb\x7f\xb0", 9)), "\"a<1B>[1m<09>b<7F><B0>\"");
  EXPECT_EQ(Quoted(std::string("x\0y", 3)), "\"x<00>y\"");
  EXPECT_EQ(Visible("C:\\TRIBBS"), "C:\\TRIBBS");
}

// A long text is made visible first and then cut, so that a report line
// stays short; the JSON document keeps it whole.
TEST(KrcheckReport, ShownAndQuotedCutAt200BytesOfTheVisibleText) {
  // The escape byte becomes the four characters <1B>, which fill places 199 to 202 of the visible
  // text. The cut after 200 therefore keeps 198 x and the first two of them, <1, and then adds
  // three dots. The quotes of Quoted are put round the cut text and do not count towards the 200.
  const std::string text = std::string(198, 'x') + "\x1b" + std::string(4800, 'y');
  EXPECT_EQ(Shown(text), std::string(198, 'x') + "<1...");
  EXPECT_EQ(Quoted(text), "\"" + std::string(198, 'x') + "<1...\"");
  // Visible does not cut: 198 + 4 + 4800 bytes. The next check holds the limit from the other
  // side, where a text of exactly 200 bytes stays as it is and gets no dots.
  EXPECT_EQ(Visible(text).size(), 198u + 4 + 4800);
  EXPECT_EQ(Shown(std::string(200, 'x')), std::string(200, 'x'));
}

TEST(KrcheckReport, StatusAndSummaryFollowTheProblems) {
  // The closing words have three grades: nothing wrong when there is no finding, no problem when
  // there are warnings alone, and a numbered list once there is a problem. The exit status looks
  // at problems alone.
  Report clean;
  clean.Line("all fine");
  EXPECT_EQ(clean.ExitStatus(), 0);
  EXPECT_THAT(clean.Text(), HasSubstr("Nothing wrong found."));
  Report bad;
  bad.Problem("a", "first");
  bad.Line("between");
  bad.Warning("b", "a doubt");
  bad.Problem("c", "second");
  EXPECT_EQ(bad.ExitStatus(), 1);
  // The body keeps the order of the calls, with ! for a problem, ? for a warning and two blanks
  // for a plain line. The summary sorts instead: problems come first and warnings after them, and
  // each list is numbered from 1.
  EXPECT_THAT(bad.Text(), HasSubstr("  ! first\n  between\n  ? a doubt\n  ! second\n"));
  EXPECT_THAT(bad.Text(), HasSubstr("2 problems:\n  1. first\n  2. second\n1 warning:\n  1. a doubt\n"));
  Report doubtful;
  doubtful.Warning("b", "a doubt");
  EXPECT_EQ(doubtful.ExitStatus(), 0) << "a warning alone leaves the status 0";
  EXPECT_THAT(doubtful.Text(), HasSubstr("No problem found.\n1 warning:\n"));
}

// Findings of one code beyond the first few show only as a count, in the
// body and in the summary; the JSON document keeps every one.
TEST(KrcheckReport, GroupsRepeatedFindings) {
  // Add takes a code, the finding's own text and a text for the group. Findings with the same code
  // form a group, and the group text follows a number and the word more when the rest is counted.
  // Problem, used below for the single finding, passes no group text.
  Report report;
  for (int n = 1; n <= 10'000; ++n)
    report.Add(Severity::kWarning, "empty_list_path", "area " + std::to_string(n) + " has an empty ListPath",
               "areas have an empty ListPath");
  report.Problem("other", "one of its own");
  const std::string text = report.Text();
  // The single problem directly follows area 4 in the body: areas 5 to 10,000 leave no line at the
  // moment they are added. Their count is 10,000 - 4 = 9,996, and it takes number 5 in the
  // summary, after the four named areas.
  EXPECT_THAT(text, HasSubstr("  ? area 4 has an empty ListPath\n  ! one of its own\n"));
  EXPECT_THAT(text, Not(HasSubstr("area 5 ")));
  EXPECT_THAT(text, HasSubstr("10,000 warnings:\n  1. area 1 has an empty ListPath\n"));
  EXPECT_THAT(text, HasSubstr("  4. area 4 has an empty ListPath\n  5. 9,996 more areas have an empty ListPath\n"));
  // Bounds the whole report, so that a change which lets a group's findings through, in the body
  // or in the summary, is noticed even if the lines above still match.
  EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 20);
  const auto doc = nlohmann::json::parse(report.JsonText());
  // The 10,000 warnings and the one problem. The status is 1 because of that problem; the warnings
  // would have left it 0.
  EXPECT_EQ(doc["findings"].size(), 10'001u);
  EXPECT_EQ(doc["status"], 1);
}

TEST(KrcheckReport, CountTextSeparatesThousands) {
  EXPECT_EQ(CountText(0), "0");
  EXPECT_EQ(CountText(999), "999");
  EXPECT_EQ(CountText(1000), "1,000");
  EXPECT_EQ(CountText(9996), "9,996");
  EXPECT_EQ(CountText(1234567), "1,234,567");
}

// A grouped code's findings past the named ones are counted at the end of
// their own section, before the next heading, as well as in the summary.
TEST(KrcheckReport, CountsTheRestOfAGroupUnderItsSection) {
  // Six problems of one code go into the first section, so four are named and two counted. The
  // next Heading is what closes the section, and the count has to come out before the blank line
  // and the new title.
  Report report;
  report.Heading("Areas:");
  for (int n = 1; n <= 6; ++n)
    report.Add(Severity::kProblem, "list_missing", "area " + std::to_string(n) + " has no list",
               "areas have no list", "touch L" + std::to_string(n));
  report.Heading("Screens:");
  report.Warning("w", "a doubt");
  const std::string text = report.Text();
  EXPECT_THAT(text, HasSubstr("  ! area 4 has no list; fix: touch L4\n  ! 2 more areas have no list\n\nScreens:\n"));
  EXPECT_THAT(text, HasSubstr("  ? a doubt\n\n6 problems:\n"));
  // ProblemText is the summary without its warnings: the doubt added under Screens does not
  // appear. A fix follows its finding's text after a semicolon, and the counted rest has none,
  // since each area would need a command of its own.
  EXPECT_EQ(report.ProblemText(),
            "6 problems:\n  1. area 1 has no list; fix: touch L1\n  2. area 2 has no list; fix: touch L2\n"
            "  3. area 3 has no list; fix: touch L3\n  4. area 4 has no list; fix: touch L4\n"
            "  5. 2 more areas have no list\n");
  Report last;  // the last section ends with the report
  // With no heading after them, the rest of these five is counted when the text is asked for. The
  // group text here is itself "more x", which is why the expected line reads "1 more more x".
  for (int n = 1; n <= 5; ++n) last.Add(Severity::kWarning, "x", "x" + std::to_string(n), "more x");
  EXPECT_THAT(last.Text(), HasSubstr("  ? x4\n  ? 1 more more x\n\nNo problem found.\n"));
  EXPECT_EQ(last.ProblemText(), "") << "warnings alone give no problem text";
  const auto doc = nlohmann::json::parse(report.JsonText());
  // In JSON the fix stands twice, as a field of its own and at the end of the text. Finding 6 is
  // the warning after the six problems; without a fix the key is absent rather than empty or null.
  EXPECT_EQ(doc["findings"][0]["fix"], "touch L1");
  EXPECT_EQ(doc["findings"][0]["text"], "area 1 has no list; fix: touch L1");
  EXPECT_FALSE(doc["findings"][6].contains("fix"));
}

// A word of a fix is pasted into a shell: anything beyond the plain bytes
// is quoted, and a byte no paste carries gives no fix at all.
TEST(KrcheckReport, ShellWordQuotesWhatAShellWouldReadOtherwise) {
  // An absent shell word means that no fix can be offered, which differs from the empty word: that
  // one has a valid form, a pair of quotes.
  struct Case {
    std::string word;
    std::optional<std::string> shell;
  };
  // Single quotes keep a shell from reading blanks, $, backquotes, backslashes, ; and ~. A single
  // quote cannot stand inside them, so it is written by closing the quotes, adding \' and opening
  // them again, as the row for it's shows. A line feed, an escape byte and a byte above 7F give no
  // word.
  const Case cases[] = {
      {"/srv/bbs/C/TRIBBS/SCREENS", "/srv/bbs/C/TRIBBS/SCREENS"},
      {"/srv/a-b_c.d/x+y,z:1@h%2", "/srv/a-b_c.d/x+y,z:1@h%2"},
      {"/srv/my board", "'/srv/my board'"},
      {"/srv/x;rm -rf ~", "'/srv/x;rm -rf ~'"},
      {"/srv/$(id)`id`", "'/srv/$(id)`id`'"},
      {"/srv/it's", "'/srv/it'\\''s'"},
      {"/srv/C:\\TRIBBS", "'/srv/C:\\TRIBBS'"},
      {"", "''"},
      {"/srv/line\nbreak", std::nullopt},
      {"/srv/\x1b[2J", std::nullopt},
      {"/srv/M\x94ller", std::nullopt},
  };
  // Visible is used for the label because some of the words hold control bytes, which would
  // otherwise reach the terminal that shows a failed test.
  for (const Case& c : cases) EXPECT_EQ(ShellWord(c.word), c.shell) << Visible(c.word);
}

// The fix for a directory the running user cannot write names the owner of
// the board's files: chown to it when it does not own the directory, run
// as it when krcheck runs as someone else, else the owner's own bits.
TEST(KrcheckWriteAccess, FixNamesTheBoardsOwner) {
  // WriteFix is handed its lookup from user number to name, so the test gives the same answers on
  // a machine that has no user bbs.
  const auto name = [](uint32_t uid) { return uid == 0 ? std::string("root") : uid == 1000 ? "bbs" : "nobody"; };
  struct Case {
    Owners owners;  // directory, board, running
    std::string fix;
  };
  // The owner of the directory is compared with the owner of the board first: if they differ the
  // fix is chown, whoever is running. If they agree and the running user is another, the fix is to
  // run as the owner. If all three agree, what the owner lacks is permission bits, so the fix is
  // chmod.
  const Case cases[] = {
      {{0, 1000, 1000}, "chown bbs: /srv/S"},
      {{0, 1000, 65534}, "chown bbs: /srv/S"},
      {{65534, 1000, 65534}, "chown bbs: /srv/S"},
      {{1000, 1000, 65534}, "run the programs as bbs, who owns /srv/S"},
      {{1000, 1000, 1000}, "chmod u+wx /srv/S"},
      {{0, 0, 65534}, "run the programs as root, who owns /srv/S"},
  };
  for (const Case& c : cases) EXPECT_EQ(WriteFix("/srv/S", c.owners, name), c.fix) << c.fix;
}

// The document written as it is made reads byte for byte as nlohmann's
// dump(2) of the same document held whole.
TEST(KrcheckJsonWriter, WritesWhatDumpWrites) {
  // In this library a braced list made up wholly of pairs that begin with a string becomes an
  // object, and other braced lists become arrays. Json::array is written out where the braces
  // alone could be taken for an object or for nothing.
  const Json cases[] = {
      Json::object(),
      {{"a", 1}},
      {{"empty_array", Json::array()}, {"empty_object", Json::object()}, {"null", nullptr}},
      {{"text", "quote \" backslash \\ <1B>"}, {"float", 20.5}, {"whole_float", 20.0f}, {"big", 1'280'000'000ULL},
       {"negative", -1}, {"bool", true}},
      {{"nested", {{"list", {1, 2, {{"deep", {{"deeper", Json::array({Json::object(), Json::array()})}}}}}}}}},
      {{"areas", Json::array({{{"number", 1}, {"path", {{"what", "ListPath"}}}}, {{"number", 2}}})}},
  };
  for (const Json& doc : cases) {
    kav::test::StringSink written;
    {
      // The writer lives in a scope of its own, so it is gone before the bytes are compared and
      // whatever it does at its end is part of the result.
      JsonWriter writer(written);
      writer.BeginObject();
      for (const auto& [key, value] : doc.items()) {
        writer.Key(key);
        // A value that is no array goes in whole, nested arrays and objects included. An array
        // directly under the top object is opened by hand instead, so both ways of writing are
        // held against the same dump, and the empty array covers a list that is opened and ended
        // with nothing between.
        if (!value.is_array()) {
          writer.Value(value);
          continue;
        }
        writer.BeginArray();  // element by element, as a list of areas goes
        for (const Json& element : value) writer.Value(element);
        writer.End();
      }
      writer.End();
    }
    // The writer ends its document with a line feed, which dump does not give.
    EXPECT_EQ(written.bytes(), doc.dump(2) + "\n");
  }
}

// The same sections give the same report in every form: the plain text
// whether the grouped findings past the named ones are kept or only
// counted, and the JSON document whether it is held whole or written in
// its two passes.
TEST(KrcheckReport, EveryFormGivesTheSameReport) {
  // The same calls are made on each form of report in turn. The lambda must stay repeatable, with
  // no state kept between calls, because the JSON form that writes as it goes needs two passes
  // over identical sections.
  const auto sections = [](Report& report) {
    report.Plain("krcheck: a board");
    report.facts()["working_directory"] = "/srv/bbs";
    report.facts()["paths"] = Json::array();
    report.Heading("Caches:");
    // The array was set before the heading and grows after it, so a form that writes as it goes
    // cannot put a fact out at the moment it is first set.
    report.facts()["paths"].push_back({{"what", "ScreenDir"}});
    report.BeginList("caches");
    report.ListElement({{"name", "messconf.krd"}, {"records_missing", Json::array()}});
    // The long member of this element is not built as an array: the report calls the function,
    // which hands over one number at a time. The held document must still show it as an ordinary
    // array.
    report.ListElement({{"name", "filearea.krd"}, {"stale", true}}, "records_missing",
                       [](const std::function<void(uint64_t)>& emit) {
                         for (uint64_t n = 3; n <= 7; ++n) emit(n);
                       });
    report.EndList();
    report.Problem("cache_short", "filearea.krd holds no record for areas 3 to 7", "kavren UPDATE");
    report.Heading("Areas:");
    report.BeginList("areas");
    // Seven warnings of one code: four are named and three are counted, so the forms are compared
    // on grouped findings too and not just on single ones.
    for (int n = 1; n <= 7; ++n) {
      report.Line("area " + std::to_string(n));
      report.ListElement({{"number", n}, {"path", {{"what", "ListPath"}, {"kind", "missing"}}}});
      report.Add(Severity::kWarning, "empty_list_path", "area " + std::to_string(n) + " has an empty ListPath",
                 "areas have an empty ListPath");
    }
    report.EndList();
    report.facts()["screen_dir"] = {{"files", 0}};
  };
  Report whole;
  sections(whole);
  // This form may count the findings past the named ones instead of keeping them, so its text and
  // problem text are checked against the report that holds everything.
  Report text(Report::Form::kText);
  sections(text);
  EXPECT_EQ(text.Text(), whole.Text());
  EXPECT_EQ(text.ProblemText(), whole.ProblemText());
  EXPECT_THAT(whole.Text(), HasSubstr("  ? 3 more areas have an empty ListPath\n"));

  kav::test::StringSink sink;
  {
    // The first pass writes the facts and ends them, the second writes its findings into an array
    // opened in between. The order is fixed by the document itself: keys go out one after another,
    // and the findings are spread over the same sections that make the facts.
    JsonWriter writer(sink);
    Report facts(Report::Form::kJson, &writer);
    sections(facts);
    facts.EndFacts();
    writer.Key("findings");
    writer.BeginArray();
    Report findings(Report::Form::kJsonFindings, &writer);
    sections(findings);
    writer.End();
    writer.Key("status");
    // Taken from the second pass and written last, because the status depends on the findings and
    // is known when that pass is over.
    writer.Value(findings.ExitStatus());
    writer.End();
  }
  const std::string& written = sink.bytes();
  EXPECT_EQ(written, whole.JsonText());
  // Element 1 is filearea.krd, whose missing records came from the function; 3 to 7 shows that
  // both ends of the range are included.
  EXPECT_EQ(nlohmann::json::parse(written)["caches"][1]["records_missing"], nlohmann::json({3, 4, 5, 6, 7}));
}

TEST(KrcheckConfigRead, LineAtCountsEveryKindOfLineEnd) {
  const std::string bytes = "a\r\nb\nc\rd\n\re";
  EXPECT_EQ(LineAt(bytes, 0), 1);
  EXPECT_EQ(LineAt(bytes, 2), 1);  // the LF of a CR LF stays on its line
  EXPECT_EQ(LineAt(bytes, 3), 2);
  EXPECT_EQ(LineAt(bytes, 5), 3);
  EXPECT_EQ(LineAt(bytes, 7), 4);
  EXPECT_EQ(LineAt(bytes, 9), 4);  // so does the CR of a LF CR
  EXPECT_EQ(LineAt(bytes, 10), 5);
}

TEST(KrcheckConfigRead, LooksLikeNumberAsTheItemReadTakesIt) {
  // The beginning of the text decides: blanks or a tab may come first, then a sign or a point, but
  // a digit must follow. What comes after the digits does not matter, so 10abc passes. An empty
  // item passes as well, as the item read gives it a value without complaint.
  for (const char* yes : {"", "0", "2400", "-5", "+7", ".5", "2400 ASK", "10abc", "\t42"})
    EXPECT_TRUE(LooksLikeNumber(yes)) << yes;
  // A sign or a point with no digit behind it is not enough, and abc10 fails because its digits do
  // not come first.
  for (const char* no : {"YES", "NO", "-", ".", "+.", "abc10", "Files"}) EXPECT_FALSE(LooksLikeNumber(no)) << no;
}

// ---------------------------------------------------------------------------
// The read of KAVREN.CFG: the same values as the programs' LoadSettings, for
// the files whose quirks matter, and where each item came from.

const std::vector<std::string> kPlainItems = {
    "C:\\TRIBBS\\NODE1", "C:\\TRIBBS", "C:\\TRIBBS\\SCREENS", "2400", "ASK", "5",
    "File Areas",        "Message Conferences", "YES", "yes", "50"};

// The plain items with some of them (by index from 0) replaced.
std::vector<std::string> PlainItemsWith(const std::map<size_t, std::string>& changes) {
  std::vector<std::string> items = kPlainItems;
  // The index counts from 0, one less than the item number in the reports: index 6 is item 7. An
  // index past the last item throws through at, so a mistyped case does not pass unnoticed.
  for (const auto& [index, text] : changes) items.at(index) = text;
  return items;
}

std::string PlainConfig() { return DosLines(kPlainItems); }

// Reads one file with krcheck's reader and with the programs' own, and expects equal values or a
// stop in both. The ASSERT in it leaves this helper alone, not the test that called it, so callers
// that go through several files carry on with the next one.
void ExpectSameAsLoadSettings(const std::string& path) {
  test::DiscardSink sink;
  Console console(sink, ConsoleMode::kPlain);
  const ConfigRead read = ReadConfig(path);
  Settings loaded;
  try {
    loaded = LoadSettings(console, path);
  } catch (const Failure&) {
    // When LoadSettings gives up, krcheck has to have noticed too. Too few items is one sign; the
    // other is needed for a long line among the map lines, which comes after the eleven items have
    // been read in full.
    EXPECT_TRUE(read.items.size() < kConfigItems.size() || read.stopped_at_long_line)
        << "LoadSettings failed, krcheck read all items";
    // The reader must also give a reason in words, since the report shows it.
    EXPECT_FALSE(read.stopped.empty());
    return;
  }
  ASSERT_EQ(read.items.size(), kConfigItems.size()) << read.stopped;
  const Settings& s = read.settings;
  // The item table holds for each item its kind and a pointer to its member of Settings, so one
  // loop covers the eleven items. Two things are compared with the programs' value: the settings
  // as a whole and the item as the report will show it.
  for (size_t k = 0; k < kConfigItems.size(); ++k) {
    const ConfigItem& item = kConfigItems[k];
    if (item.kind == ItemKind::kNumber) {
      EXPECT_EQ(s.*item.number, loaded.*item.number) << item.name;
      EXPECT_EQ(read.items[k].number, loaded.*item.number) << item.name;
    } else {
      EXPECT_EQ(s.*item.text, loaded.*item.text) << item.name;
      EXPECT_EQ(read.items[k].text, loaded.*item.text) << item.name;
    }
  }
  // Drives and devices come from the lines after the items. Comparing the two maps also covers
  // lines that look like map lines and are not, such as E=/nowhere in the cases below.
  EXPECT_EQ(s.map.drives, loaded.map.drives);
  EXPECT_EQ(s.map.devices, loaded.map.devices);
}

struct ConfigCase {
  const char* name;
  std::string bytes;
};

TEST(KrcheckConfigRead, ReadsWhatLoadSettingsReads) {
  // Mixes the forms a map line can take: blanks round the equals sign, a drive in lower case, a
  // device, a comment, and a line with no colon after the letter.
  const std::string map = "c: = /srv/c\r\nCOM3:=/dev/ttyUSB0\r\n; a note\r\nE=/nowhere\r\n";
  // The cases follow the ways an item can end: at a comma, at a closing quote, at a blank after a
  // number, or at one of several line ends. The last ones stop early or cross 1 MiB, where 1024 *
  // 1024 + 1 is the first length past the limit. The case with NUL bytes gives its length, 12,
  // because the literal alone would be cut at the NUL.
  const ConfigCase cases[] = {
      {"plain", PlainConfig()},
      {"plain with map lines", PlainConfig() + map},
      {"map lines ending in LF alone", PlainConfig() + "C:=/srv/c\nD:=/srv/d\n"},
      {"comma in an unquoted title", DosLines(PlainItemsWith({{6, "Files, Programs and Archives"}})) + map},
      {"comma in a quoted title", DosLines(PlainItemsWith({{6, "  \" Files, Programs \"  "}}))},
      {"word after a number", DosLines(PlainItemsWith({{3, "2400 ASK"}}))},
      {"empty text and number items", DosLines(PlainItemsWith({{4, ""}, {5, ""}}))},
      {"tabs and trailing blanks", DosLines(PlainItemsWith({{6, "\tTabbed Title   "}}))},
      {"text after a closing quote", DosLines(PlainItemsWith({{7, "\"Messages\" and more"}}))},
      {"Ctrl-Z after the items", PlainConfig() + "\x1a" + "C:=/srv/c\r\n"},
      {"NUL bytes inside items", std::string("C:\\TRI\0BBS\r\n", 12) + DosLines({kPlainItems.begin() + 1, kPlainItems.end()})},
      {"LF line ends", "a\nb\nc\n4\nNO\n5\nT\nM\nYES\nYES\n50\n"},
      {"LF line ends with a comma", "a\nb,c\n4\nNO\n5\nT\nM\nYES\nYES\n50\n"},
      {"LF line ends and map lines", "a\nb\nc\n4\nNO\n5\nT\nM\nYES\nYES\n50\nC:=/srv/c\nCOM3:=/dev/ttyUSB0\n"},
      {"mixed line ends", "a\r\nb\nc\r4\n\rNO\n5\nT\r\nM\nYES\nYES\n50\rC:=/srv/c\r\n"},
      {"an item over 1 MiB", DosLines(PlainItemsWith({{7, std::string(1024 * 1024 + 1, 'M')}}))},
      {"a map line over 1 MiB", PlainConfig() + std::string(1024 * 1024 + 1, 'C') + "\n"},
      {"ten items", DosLines({kPlainItems.begin(), kPlainItems.end() - 1})},
      {"unclosed quote", "\"C:\\TRIBBS\r\nX\r\n"},
      {"empty file", ""},
      {"blanks only", "   "},
  };
  // One directory serves for the whole table; the file is written anew for each case, so nothing
  // of the case before is left in it.
  TempDir dir;
  for (const ConfigCase& c : cases) {
    SCOPED_TRACE(c.name);
    WriteFile(dir / "KAVREN.CFG", c.bytes);
    ExpectSameAsLoadSettings(dir / "KAVREN.CFG");
  }
}

TEST(KrcheckConfigRead, ItemsKnowTheLinesTheyCameFrom) {
  struct Case {
    const char* name;
    std::vector<std::string> items;
    std::vector<int> first_lines;
    // Differs from first_lines in one case, the quoted item that runs over a line end. An empty
    // list stands for the same numbers and is replaced by first_lines in the loop.
    std::vector<int> last_lines;  // none given: each item ends on its first line
  };
  const Case cases[] = {
      {"one item a line", kPlainItems, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}},
      {"comma in a title", PlainItemsWith({{6, "Files, Programs"}}), {1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10}, {}},
      {"word after a number", PlainItemsWith({{3, "2400 ASK"}}), {1, 2, 3, 4, 4, 5, 6, 7, 8, 9, 10}, {}},
      {"quoted item over two lines", PlainItemsWith({{7, "\"Two\r\nLines\""}}), {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12},
       {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}},
  };
  TempDir dir;
  for (const Case& c : cases) {
    // The line numbers must not depend on the kind of line end. The LF CR form would double the
    // count if its two bytes were taken as two ends. Inside the quoted item the CR LF stays,
    // whichever end the lines themselves get.
    for (const char* end : {"\r\n", "\n", "\n\r"}) {
      SCOPED_TRACE(testing::Message() << c.name << ", line ends " << testing::PrintToString(end));
      std::string text;
      for (const std::string& item : c.items) text += item + end;
      WriteFile(dir / "KAVREN.CFG", text);
      const ConfigRead read = ReadConfig(dir / "KAVREN.CFG");
      // An assertion, because the line numbers compared below mean nothing when positions are not
      // known.
      ASSERT_TRUE(read.positions_known);
      ASSERT_EQ(read.items.size(), c.first_lines.size());
      const std::vector<int>& last_lines = c.last_lines.empty() ? c.first_lines : c.last_lines;
      for (size_t k = 0; k < read.items.size(); ++k) {
        EXPECT_EQ(read.items[k].first_line, c.first_lines[k]) << k + 1;
        EXPECT_EQ(read.items[k].last_line, last_lines[k]) << k + 1;
      }
    }
  }
}

// A file past one read block gets no positions; its items still read right,
// and the checks that need positions stay quiet rather than guess.
TEST(KrcheckConfigRead, LongFileReadsWithoutPositions) {
  TempDir dir;
  // The items stay plain and the tail grows past 300 KiB with comment lines, so the length is the
  // one thing that differs from a file that reads with positions.
  std::string text = PlainConfig();
  while (text.size() <= 300 * 1024) text += "; a long tail of notes after the items\r\n";
  WriteFile(dir / "KAVREN.CFG", text);
  ExpectSameAsLoadSettings(dir / "KAVREN.CFG");
  const ConfigRead read = ReadConfig(dir / "KAVREN.CFG");
  EXPECT_FALSE(read.positions_known);
  ASSERT_EQ(read.items.size(), 11u);
  // 0 is no line number, since lines count from 1; it marks an unknown position.
  EXPECT_EQ(read.items[0].first_line, 0);
  Report report;
  ConfigSection(report, read);
  // Eleven good items must give no problem here. A check that took 0 for a real line could see
  // neighbouring items on one line and report a shift that is not there.
  EXPECT_EQ(report.problems(), 0u) << report.Text();
}

TEST(KrcheckConfigRead, ShiftedItemsAreShownWithTheirSource) {
  TempDir dir;
  // The comma makes Files item 7 and Programs item 8, and what follows moves up by one: the
  // message title becomes item 9, YES item 10 and yes item 11. The 50 meant for item 11 is not
  // read as an item.
  WriteFile(dir / "KAVREN.CFG", DosLines(PlainItemsWith({{6, "Files, Programs"}})));
  const ConfigRead read = ReadConfig(dir / "KAVREN.CFG");
  ASSERT_EQ(read.items.size(), 11u);
  EXPECT_EQ(read.items[7].text, "Programs");
  // The source keeps the text as the file has it, in lower case here, though the item is read as a
  // number. The report can then show what the number was made from.
  EXPECT_EQ(read.items[10].source, "yes");
  ASSERT_EQ(read.tail.size(), 1u);  // the eleventh line is left over
  EXPECT_EQ(read.tail[0].text, "50");
  EXPECT_EQ(read.tail[0].line, 11);
  EXPECT_FALSE(read.tail[0].is_map_line);
}

// The sample that the package installs: its eleven items read as meant, and
// every line after them is a map line or a comment (which the map ignores).
TEST(KrcheckSample, ReadsAsItsCommentsSay) {
  const std::string path = std::string(SOURCE_DIR) + "/docs/KAVREN.CFG.sample";
  // Checked first because the comparison below also accepts a file that both readers fail on; a
  // sample that is not there could pass it.
  ASSERT_TRUE(kav::test::Exists(path));
  ExpectSameAsLoadSettings(path);
  const ConfigRead read = ReadConfig(path);
  ASSERT_EQ(read.items.size(), 11u) << read.stopped;
  EXPECT_EQ(read.settings.drop_file_dir, "C:\\TRIBBS\\NODE1");
  EXPECT_EQ(read.settings.bbs_data_dir, "C:\\TRIBBS");
  EXPECT_EQ(read.settings.screen_dir, "C:\\TRIBBS\\SCREENS");
  EXPECT_EQ(read.settings.min_baud, 2400);
  EXPECT_EQ(read.settings.local_logon, "ASK");
  // The title holds a comma and still reads as one item, which an unquoted text would not. The
  // items after it are checked as well, since a split here would shift them.
  EXPECT_EQ(read.settings.file_list_title, "File Areas, Programs and Archives");
  EXPECT_EQ(read.settings.show_locked_areas, "YES");
  EXPECT_EQ(read.settings.full_access_level, 50);
  EXPECT_TRUE(read.settings.map.Drive('C').has_value());
  EXPECT_EQ(read.settings.map.devices.count("COM1:"), 1u);
  Report report;
  ConfigSection(report, read);
  EXPECT_EQ(report.problems(), 0u) << report.Text();
  for (const TailLine& tail : read.tail) {
    // Blank lines count as comments: for a line of nothing but blanks find_first_not_of gives
    // npos, and the test order keeps that value from being used as an index.
    const size_t first = tail.text.find_first_not_of(' ');
    const bool comment = first == std::string::npos || tail.text[first] == ';';
    EXPECT_TRUE(comment || tail.is_map_line) << "line " << tail.line << ": " << tail.text;
  }
}

// ---------------------------------------------------------------------------
// The built program on boards.

// Every entry under a directory: kind, size, bytes and mtime.
struct Entry {
  // What the before and after views of a board are compared by. The access time is left out,
  // because merely reading a file may change it.
  bool directory = false;
  uint64_t size = 0;
  std::string bytes;
  int64_t mtime_ns = 0;
  bool operator==(const Entry&) const = default;
};

std::map<std::string, Entry> Tree(const std::string& root) {
  std::map<std::string, Entry> tree;
  auto add = [&](const fs::path& path) {
    struct stat st;
    // An entry that cannot be looked at is left out of the map. If that happens in one of the two
    // views only, the comparison shows it as an entry that disappeared or as a different number of
    // entries.
    if (::lstat(path.c_str(), &st) != 0) return;
    Entry e;
    e.directory = S_ISDIR(st.st_mode);
    // The size a directory shows depends on the file system, so it is set to 0. What happens
    // inside a directory is still seen, through its entries and its own mtime.
    e.size = e.directory ? 0 : static_cast<uint64_t>(st.st_size);
    // Seconds and nanoseconds are joined into one number, so that a file rewritten with the same
    // bytes within the same second still shows as changed.
    e.mtime_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    // Regular files alone are opened. One of the boards has a FIFO in the place of a file list,
    // and opening that for reading would wait for a writer that does not come.
    if (S_ISREG(st.st_mode)) e.bytes = ReadFile(path.string());
    tree[path.lexically_relative(root).string()] = e;  // never through a link
  };
  // The iterator below gives what lies under the root but not the root itself. Adding it brings in
  // its mtime, which changes even when a file is created there and removed again before the second
  // view.
  add(root);
  for (const auto& entry : fs::recursive_directory_iterator(root)) add(entry.path());
  return tree;
}

// Runs `program` in `dir` and checks that nothing under `dir` changed.
test::ProgramResult RunUnchanged(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& dir) {
  // The two views are taken directly round the run, so edits a test made earlier are part of both.
  // Failures are noted without leaving the function, because it has to return the result, and the
  // caller can still show the program's output.
  const auto before = Tree(dir);
  test::ProgramResult result = RunProgram(program, args, dir);
  const auto after = Tree(dir);
  EXPECT_EQ(before.size(), after.size()) << "entries were created or removed";
  // Goes through the earlier view, so it names entries that vanished or changed. An added entry
  // has no name here; it shows in the count above and in the mtime of its directory.
  for (const auto& [name, entry] : before) {
    auto it = after.find(name);
    if (it == after.end()) {
      ADD_FAILURE() << name << " disappeared";
    } else if (!(it->second == entry)) {
      ADD_FAILURE() << name << " changed";
    }
  }
  return result;
}

test::ProgramResult Krcheck(const std::string& dir) { return RunUnchanged(KRCHECK_BIN, {}, dir); }

// The caches as an update run would leave them: a record for each
// conference and area, counts of 0.
void WriteCaches(const mkboard::Board& board, const std::string& dir) {
  // Both files are put together in memory in the order of the board's lists, because record n
  // belongs to conference or area n and the programs find it by its place.
  std::string conferences;
  for (const mkboard::Conference& c : board.conferences) {
    unsigned char record[layout::conference_cache::kRecordLength];
    EncodeConferenceCache({c.name, c.network}, record);
    conferences.append(reinterpret_cast<const char*>(record), sizeof record);
  }
  std::string areas;
  for (const mkboard::Area& a : board.areas) {
    unsigned char record[layout::area_cache::kRecordLength];
    EncodeAreaCache({0, 0, a.name, FormatCountField(0), FormatCountField(0)}, record);
    // The filler goes before each record but the first, so the file ends with its last record. Two
    // areas give 98 + 2 + 98 = 198 bytes, the size krcheck asks for; filler after the last record
    // would make it 200.
    if (!areas.empty()) areas.append(layout::area_cache::kSlotLength - layout::area_cache::kRecordLength, ' ');
    areas.append(reinterpret_cast<const char*>(record), sizeof record);
  }
  WriteFile(dir + "/messconf.krd", conferences);
  WriteFile(dir + "/filearea.krd", areas);
}

// Two conferences and two areas on drive C:, a caller on COM2, the
// caches in place: nothing wrong with it.
mkboard::Board SmallBoard() {
  // The base that the cases change. They refer to its parts by index, such as areas[1] for
  // Utilities, so a change of order or of names here reaches many expected texts.
  mkboard::Board board;
  board.settings.drop_file_dir = "C:\\NODE1";
  board.settings.bbs_data_dir = "C:\\TRIBBS";
  board.settings.screen_dir = "C:\\TRIBBS\\SCREENS";
  board.map_lines = {"C:=${BOARD}/C", "COM2:=${BOARD}/modem.out"};
  // The device is an ordinary empty file, so COM2: can be opened without any hardware, and what a
  // run copies to it can be read back.
  board.empty_files = {"${BOARD}/modem.out"};
  board.drop.lines[mkboard::DropFile::kComPort] = "2";
  // A rate other than 0 makes this a remote caller, which brings the device into play. The cases
  // for a local logon set it to 0.
  board.drop.lines[mkboard::DropFile::kConnectRate] = "28800";
  board.conferences.resize(2);
  board.conferences[0].name = "Main Board";
  board.conferences[1].name = "Chat";
  board.conferences[1].min_level = 10;
  const std::string entry = mkboard::FormatListLine({"UTIL.ZIP", 12345, "01-02-95", "A utility"});
  board.areas.resize(2);
  board.areas[0].name = "Uploads";
  board.areas[0].path = "C:\\FILES\\UP";
  // The two lists lie in different directories, so a case can rename, lock or replace what belongs
  // to area 2 while area 1 stays as it was.
  board.areas[0].list = "C:\\TRIBBS\\LISTS\\UP.LST";
  board.areas[0].list_lines = {entry};
  board.areas[1].name = "Utilities";
  board.areas[1].path = "C:\\FILES\\UTIL";
  board.areas[1].list = "C:\\FILES\\UTIL.LST";
  board.areas[1].list_lines = {entry};
  board.users.resize(1);
  board.users[0].record_number = 1;
  board.users[0].memberships = {{1, 1}};
  board.users[0].grants = {{1, 1}};
  return board;
}

// kNone is for tests that let kavren UPDATE make the caches or that do not get as far as looking
// at them.
enum class Caches { kWritten, kNone };

// The small board, changed by `edit`, written into `dir`, with the caches
// kavren UPDATE writes when asked for.
void WriteSmallBoard(const std::string& dir, Caches caches,
                     const std::function<void(mkboard::Board&)>& edit = [](mkboard::Board&) {}) {
  // The edit comes before the caches are made, so they fit the edited board, with a record for
  // each conference and area it ends up with. The caches are written after the board's files and
  // so are not older than MCONF.DAT, which krcheck would report.
  mkboard::Board board = SmallBoard();
  edit(board);
  mkboard::WriteBoard(board, dir);
  if (caches == Caches::kWritten) WriteCaches(board, dir);
}

// The new time is counted from another file's time and not from the clock, so which of the two is
// older does not depend on how fast the test runs.
void SetMtime(const std::string& path, const std::string& like, std::chrono::seconds later) {
  fs::last_write_time(path, fs::last_write_time(like) + later);
}

void ReplaceInFile(const std::string& path, const std::string& from, const std::string& to) {
  std::string text = ReadFile(path);
  const size_t at = text.find(from);
  // Without this check an edit that no longer fits the file would leave the board clean, and the
  // case would fail later with a less helpful message. The first place found is replaced, once.
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  WriteFile(path, text);
}

// Checks a krcheck --json document against docs/krcheck.schema.json with
// python3-jsonschema.
void ExpectMatchesSchema(const std::string& document) {
  // The document goes into a directory of its own, so that the board's directory keeps the state
  // the test compares.
  TempDir scratch;
  WriteFile(scratch / "krcheck.json", document);
  const test::ProgramResult check =
      RunProgram(PYTHON3_BIN, {SCHEMA_CHECK, KRCHECK_SCHEMA, scratch / "krcheck.json"}, scratch.path());
  EXPECT_EQ(check.status, 0) << check.out << check.err;
}

// The two edits exist because some faults can be described as a board and others cannot, such as
// links, odd times or damaged caches. The first is seen by WriteBoard and by the caches; the
// second works on the finished files, with the board's directory as its argument.
struct FaultCase {
  const char* name;
  std::function<void(mkboard::Board&)> edit_board;  // before the board is written
  std::function<void(const std::string&)> edit_disk;  // after board and caches
  // 1 when the case holds a problem, 0 when it is clean or gives warnings alone. The test ties it
  // to the marks in the text and to the severities in the JSON document.
  int status;
  std::vector<std::string> shown;  // each appears in the output
  std::vector<std::string> absent = {};  // none appears in the output
};

// GoogleTest calls this when it shows a parameter. Without it the parameter would be shown as raw
// bytes, since it holds functions.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

void NoEdit(mkboard::Board&) {}

// Takes the blanks off the end and leaves those in front, for names that a fixed-length record
// fills up with blanks.
std::string Trimmed(std::string text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}
void NoDiskEdit(const std::string&) {}

const std::vector<FaultCase>& FaultCases() {
  // Built on the first call and kept, so the reference stays good. New cases need a name of
  // letters and digits that is not yet taken, because the name becomes part of the test's name.
  static const std::vector<FaultCase> cases = {
      {"Clean", NoEdit, NoDiskEdit, 0,
       {"    7 FileListTitle    \"File Areas\"", "COM2:  -> ", "2 conferences", "1 user block ",
        "caller \"Jane Caller\" (user 1), level 20, 28800 bps on COM2: -> ", "Nothing wrong found."}},
      {"CommaInUnquotedTitle", [](auto& b) { b.settings.file_list_title = "Files, Programs"; }, NoDiskEdit, 1,
       {"    7 FileListTitle    \"Files\"", "    8 MessageListTitle \"Programs\"  (8 characters)  line 7",
        "item 8 MessageListTitle begins on line 7, right after item 7 FileListTitle, which a comma ended",
        "line 11 is ignored: \"50\"", "item 11 FullAccessLevel reads as 0: \"YES\" is no number"}},
      {"CommaInQuotedTitle", [](auto& b) { b.settings.file_list_title = "\"Files, Programs\""; }, NoDiskEdit, 0,
       {"    7 FileListTitle    \"Files, Programs\"  (15 characters)  line 7"}},
      {"WordAfterMinBaud", [](auto& b) { b.settings.min_baud = "2400 NO"; }, NoDiskEdit, 1,
       {"    4 MinBaud          2400  (from \"2400 NO\")  line 4", "    5 LocalLogon       \"NO\"  line 4",
        "which a blank after its number ended"}},
      {"TitleOf76", [](auto& b) { b.settings.file_list_title = std::string(76, 'T'); }, NoDiskEdit, 1,
       {"item 7 FileListTitle has 76 characters; the list header holds at most 74"}},
      {"TitleOf75", [](auto& b) { b.settings.message_list_title = std::string(75, 'M'); }, NoDiskEdit, 1,
       {"item 8 MessageListTitle has 75 characters"}},
      {"TitleOf74", [](auto& b) { b.settings.file_list_title = std::string(74, 'T'); }, NoDiskEdit, 0,
       {"(74 characters)"}},
      {"MissingListPath", [](auto& b) { b.areas[1].list_lines.clear(); }, NoDiskEdit, 1,
       {"area 2 \"Utilities\": its file list \"C:\\FILES\\UTIL.LST\" -> ",
        "/C/FILES/UTIL.LST does not exist, so kavren UPDATE creates it empty"}},
      {"ListPathADanglingLink", NoEdit,
       [](const std::string& dir) {
         // The name is in the directory but leads nowhere. This must not be reported like a list
         // that is merely missing: the expected text says that UPDATE stops, not that it creates
         // the file.
         fs::remove(dir + "/C/FILES/UTIL.LST");
         fs::create_symlink(dir + "/nowhere", dir + "/C/FILES/UTIL.LST");
       },
       1,
       {"/C/FILES/UTIL.LST is a dangling symbolic link, so kavren UPDATE stops with its failure exit"}},
      {"ListPathALinkLoop", NoEdit,
       [](const std::string& dir) {
         // A link whose target is its own name. The system's error text for such a loop is part of
         // the expected line, so the report has to pass on the cause and not call the file
         // missing.
         fs::remove(dir + "/C/FILES/UTIL.LST");
         fs::create_symlink("UTIL.LST", dir + "/C/FILES/UTIL.LST");
       },
       1,
       {"/C/FILES/UTIL.LST is a symbolic link that cannot be followed (Too many levels of symbolic links), so "
        "kavren UPDATE stops with its failure exit"}},
      {"BoardFileALinkLoop", NoEdit,
       [](const std::string& dir) {
         // For MCONF.DAT the difference matters: a missing file is read as empty and the programs
         // go on, while one that cannot be examined stops them. The absent text guards against
         // mixing up the two.
         fs::remove(dir + "/C/TRIBBS/MCONF.DAT");
         fs::create_symlink("MCONF.DAT", dir + "/C/TRIBBS/MCONF.DAT");
       },
       1,
       {"/C/TRIBBS/MCONF.DAT  cannot be examined (Too many levels of symbolic links)",
        "/C/TRIBBS/MCONF.DAT cannot be examined (Too many levels of symbolic links), so the programs stop with "
        "their failure exit"},
       {"MCONF.DAT is missing"}},
      {"ListPathInMissingDirectory",
       [](auto& b) {
         // Clearing the lines keeps WriteBoard from writing the list, so C/NOWHERE does not come
         // into being. The directory is what UPDATE would need, and with it gone the file cannot
         // be created.
         b.areas[1].list = "C:\\NOWHERE\\UTIL.LST";
         b.areas[1].list_lines.clear();
       },
       NoDiskEdit, 1, {"/C/NOWHERE does not exist), so kavren UPDATE stops with its failure exit"}},
      {"EmptyListPath",
       [](auto& b) {
         // An area without a ListPath is a doubt and no fault, so the mark is ? and the status
         // stays 0.
         b.areas[1].list = "";
         b.areas[1].list_lines.clear();
       },
       NoDiskEdit, 0, {"  ? area 2 \"Utilities\" has an empty ListPath", "No problem found.\n1 warning:"}},
      {"ListNamesInAnotherCase", NoEdit,
       [](const std::string& dir) {
         // The directory is renamed first and the file second, through the directory's new name;
         // the other way round the second path would not exist.
         fs::rename(dir + "/C/FILES", dir + "/C/files");
         fs::rename(dir + "/C/files/UTIL.LST", dir + "/C/files/util.lst");
       },
       0, {"\"C:\\FILES\\UTIL.LST\" -> ", "/C/files/util.lst  found (names on disk in another case)"}},
      {"ListOnUnmappedDrive",
       [](auto& b) {
         // Without a map line for E: the host path keeps the drive as a name, E:/LISTS/UTIL.LST,
         // and the report gives the unmapped drive as the cause instead of a plain missing file.
         b.areas[1].list = "E:\\LISTS\\UTIL.LST";
         b.areas[1].list_lines.clear();
       },
       NoDiskEdit, 1, {"\"E:\\LISTS\\UTIL.LST\" -> E:/LISTS/UTIL.LST  missing (drive E: is not mapped)"}},
      {"DataDriveNotMapped", NoEdit,
       [](const std::string& dir) { ReplaceInFile(dir + "/KAVREN.CFG", "C:=" + dir + "/C\r\n", ""); }, 1,
       {"no drive is mapped", "BbsDataDir   \"C:\\TRIBBS\" -> C:/TRIBBS  missing (drive C: is not mapped)"}},
      {"StrayFileInScreenDir", NoEdit,
       [](const std::string& dir) { WriteFile(dir + "/C/TRIBBS/SCREENS/msgnotes.txt", "notes"); }, 1,
       {"msgnotes.txt  would be deleted by krlv\n", "ScreenDir holds \"msgnotes.txt\": krlv deletes every file"},
       {"kavren deletes"}},
      {"StrayFileOfAnotherCase", NoEdit,
       [](const std::string& dir) { WriteFile(dir + "/C/TRIBBS/SCREENS/Dirs.BAK", "old"); }, 1,
       {"ScreenDir holds \"Dirs.BAK\""}},
      {"OwnListsInScreenDir", NoEdit,
       [](const std::string& dir) {
         // Four lists of the system in both cases of letters, and one file that begins with
         // neither prefix. The report names the lists in byte order, which puts the name in
         // capitals first, and counts readme.txt as the one other file.
         for (const char* name : {"msgall.ans", "DIRSALL.ANS", "msg20.ans", "dirs-5.ans", "readme.txt"})
           WriteFile(dir + "/C/TRIBBS/SCREENS/" + name, "x");
         fs::create_directory(dir + "/C/TRIBBS/SCREENS/msgold");  // DEL never takes a directory
       },
       0, {"lists of kavren and krlv: DIRSALL.ANS, dirs-5.ans, msg20.ans, msgall.ans", "1 other file, left alone"}},
      // The caller's own device is one problem, not a problem and a warning.
      {"ComDeviceCannotOpen", [](auto& b) { b.map_lines[1] = "COM2:=${BOARD}/nowhere/modem"; }, NoDiskEdit, 1,
       {"COM2:  -> ", "/nowhere/modem  cannot be opened: No such file or directory",
        "  ! the caller's device COM2: -> ", "1 problem:\n"},
       {"  ? device COM2:", "warning"}},
      {"DriveMappedTwice", [](auto& b) { b.map_lines.push_back("c: = ${BOARD}/C"); }, NoDiskEdit, 0,
       {"  ? line 14 \"c: = ", "\" maps C: again, after line 12 \"C:=", ": the programs use the later line"}},
      {"DeviceMappedTwice", [](auto& b) { b.map_lines.push_back("com2:=${BOARD}/modem.out"); }, NoDiskEdit, 0,
       {"  ? line 14 \"com2:=", "\" maps COM2: again, after line 13 \"COM2:="}},
      {"MapLineWithoutEquals", [](auto& b) { b.map_lines.push_back("D: ${BOARD}/CDROM"); }, NoDiskEdit, 0,
       {"  ? line 14 \"D: ", "/CDROM\" begins with D: but has no \"=\", so the programs ignore it"}},
      {"MissingScreenDir", NoEdit, [](const std::string& dir) { fs::remove_all(dir + "/C/TRIBBS/SCREENS"); }, 1,
       {"/C/TRIBBS/SCREENS: missing; the caller run (kavren) and krlv LEVEL write their lists there and stop with "
        "their failure exit; kavren UPDATE and krlv --into do not use it; fix: mkdir /"}},
      {"MissingScreenDirAndItsParent", [](auto& b) { b.settings.screen_dir = "C:\\NEW\\SCREENS"; },
       [](const std::string& dir) { fs::remove_all(dir + "/C/NEW"); }, 1,
       {"/C/NEW/SCREENS: missing (", "/C/NEW does not exist); the caller run (kavren)", "; fix: mkdir -p /"}},
      {"ScreenDirIsAFile", NoEdit,
       [](const std::string& dir) {
         // A file stands where the directory should be. No fix may be offered: the mkdir that
         // helps with a missing directory would fail here.
         fs::remove_all(dir + "/C/TRIBBS/SCREENS");
         WriteFile(dir + "/C/TRIBBS/SCREENS", "");
       },
       1, {"/C/TRIBBS/SCREENS: no directory; the caller run (kavren) and krlv LEVEL"}, {"fix:"}},
      {"MissingDropFileDir", NoEdit, [](const std::string& dir) { fs::remove_all(dir + "/C/NODE1"); }, 1,
       {"/C/NODE1: missing; the caller run (kavren) and krlv LEVEL read TRIBBS.SYS there and stop with their failure "
        "exit; kavren UPDATE and krlv --into do not use it\n"}},
      {"StrayCallerListName", NoEdit,
       [](const std::string& dir) {
         // Both names match kavren's own delete pattern as well as krlv's, unlike the stray files
         // above, which krlv alone deletes. The second has no extension, and msgall.* or dirsall.*
         // in the DOS manner takes such a name too.
         WriteFile(dir + "/C/TRIBBS/SCREENS/MSGALL.TXT", "old");
         WriteFile(dir + "/C/TRIBBS/SCREENS/dirsall", "old");
       },
       1,
       {"MSGALL.TXT  would be deleted by kavren and krlv",
        "ScreenDir holds \"MSGALL.TXT\": kavren deletes it at the next logon (DEL msgall.*), and krlv deletes every "
        "file there whose name begins with msg or dirs",
        "ScreenDir holds \"dirsall\": kavren deletes it at the next logon (DEL dirsall.*)"}},
      {"MappedDriveMissing", [](auto& b) { b.map_lines.push_back("D:=${BOARD}/CDROM"); }, NoDiskEdit, 1,
       {"drive D: is mapped to ", "/CDROM, which is missing"}},
      {"MapLineWithoutDrive", [](auto& b) { b.map_lines.push_back("E=/srv/e"); }, NoDiskEdit, 1,
       {"line 14 \"E=/srv/e\" is no map line"}},
      {"StaleConferenceCache", NoEdit,
       [](const std::string& dir) {
         // Moves MCONF.DAT ten seconds past the cache, which is enough to make the cache the older
         // one without waiting.
         SetMtime(dir + "/C/TRIBBS/MCONF.DAT", dir + "/messconf.krd", std::chrono::seconds(10));
       },
       1, {"older than MCONF.DAT", "messconf.krd is older than MCONF.DAT: run kavren UPDATE"}},
      {"ShortAreaCache", NoEdit, [](const std::string& dir) { fs::resize_file(dir + "/filearea.krd", 98); }, 1,
       {"/filearea.krd  98 bytes; 2 areas need 198",
        "filearea.krd holds no record for area 2: the lists would show an empty name and no counts there; run "
        "kavren UPDATE"}},
      {"LongerCacheIsNoFault", NoEdit,
       [](const std::string& dir) { WriteFile(dir + "/messconf.krd", std::string(3 * 55, 'x')); }, 0,
       {"165 bytes; 2 conferences need 110 (the rest is left from more conferences, never read)"}},
      {"UnwrittenCdRomRecord",
       [](auto& b) {
         // The area is a CD-ROM and the directory listing is off. The report then has to name
         // CDUPDATE as the way to fill the record, because UPDATE passes over this area.
         b.areas[0].is_cd_rom = 1;
         b.settings.cd_dir_listing = "NO";
       },
       [](const std::string& dir) {
         std::string cache = ReadFile(dir + "/filearea.krd");
         // Zeroes the 98 bytes of the first record and leaves the file's length right. A check of
         // the size alone would find nothing, so krcheck has to look into the record.
         std::fill(cache.begin(), cache.begin() + 98, '\0');
         WriteFile(dir + "/filearea.krd", cache);
       },
       1, {"filearea.krd holds no record for area 1", "run kavren CDUPDATE (a CD-ROM area, which UPDATE passes over)"}},
      {"MissingCaches", NoEdit,
       [](const std::string& dir) {
         fs::remove(dir + "/messconf.krd");
         fs::remove(dir + "/filearea.krd");
       },
       1, {"messconf.krd is missing", "filearea.krd is missing", "messconf.krd \"messconf.krd\" -> /",
           "filearea.krd -> /"}},
      {"MissingDropFile", NoEdit, [](const std::string& dir) { fs::remove(dir + "/C/NODE1/TRIBBS.SYS"); }, 1,
       {"TRIBBS.SYS is missing ("}},
      {"LocalCaller", [](auto& b) { b.drop.lines[mkboard::DropFile::kConnectRate] = "0"; }, NoDiskEdit, 0,
       {"caller \"Jane Caller\" (user 1), level 20, a local logon"}},
      {"PartialAreaRecord", NoEdit,
       [](const std::string& dir) {
         // Four bytes after 2 * 1,280 = 2,560. The part still counts as a record, which is why the
         // report speaks of 3 file areas while it names 2 whole ones.
         WriteFile(dir + "/C/TRIBBS/FAREA.DAT", ReadFile(dir + "/C/TRIBBS/FAREA.DAT") + "tail");
       },
       1, {"3 file areas", "FAREA.DAT ends in a part of a record (4 bytes after 2 whole records of 1,280)"}},
      // A KAVREN.CFG saved by a Linux editor reads as the DOS one.
      {"LfLineEnds", NoEdit,
       [](const std::string& dir) {
         std::string text = ReadFile(dir + "/KAVREN.CFG");
         std::erase(text, '\r');
         WriteFile(dir + "/KAVREN.CFG", text);
       },
       0, {"    7 FileListTitle    \"File Areas\"  (10 characters)  line 7", "COM2:  -> ", "Nothing wrong found."}},
      {"ByteOrderMark", NoEdit,
       [](const std::string& dir) { WriteFile(dir + "/KAVREN.CFG", "\xEF\xBB\xBF" + ReadFile(dir + "/KAVREN.CFG")); },
       1, {"  ! KAVREN.CFG starts with a UTF-8 byte-order mark; remove it", "    7 FileListTitle    \"File Areas\""}},
      {"LongItem", [](auto& b) { b.settings.message_list_title = std::string(1024 * 1024 + 1, 'M'); }, NoDiskEdit, 1,
       {"KAVREN.CFG cannot be read past the start of item 8 MessageListTitle (line 8 is longer than 1 MiB)"}},
      {"LongDropFileLine",
       [](auto& b) { b.drop.lines[mkboard::DropFile::kConnectRate] = std::string(1048592, ' ') + "9600"; }, NoDiskEdit, 1,
       {"TRIBBS.SYS cannot be read: cannot read ", "TRIBBS.SYS: line 13 is longer than 1 MiB"}},
      {"WordItemTypos",
       [](auto& b) {
         // The item decides which way an unknown word falls: N0, with a zero, is read as YES,
         // while YSE is read as NO. The third value is yes with an escape byte behind it, which
         // the report shows in capitals with the byte as <1B>.
         b.settings.local_logon = "N0";
         b.settings.cd_dir_listing = "YSE";
         b.settings.show_locked_areas = "yes\x1b";
       },
       NoDiskEdit, 0,
       {"  ? KAVREN.CFG item 5 (LocalLogon) is \"N0\", read as YES",
        "  ? KAVREN.CFG item 9 (CdDirListing) is \"YSE\", read as NO",
        "  ? KAVREN.CFG item 10 (ShowLockedAreas) is \"YES<1B>\", read as NO (by krlv's message conference lists as YES)"}},
      {"TenItems", NoEdit,
       [](const std::string& dir) {
         std::string text = ReadFile(dir + "/KAVREN.CFG");
         size_t end = 0;
         for (int line = 0; line < 10; ++line) end = text.find("\r\n", end) + 2;
         WriteFile(dir + "/KAVREN.CFG", text.substr(0, end));
       },
       1, {"   10 ShowLockedAreas  \"YES\"", "   11 FullAccessLevel  (not read)",
           "KAVREN.CFG ends before item 11 FullAccessLevel (Input past end of file)"}},
      {"ListIsAFifo", NoEdit,
       [](const std::string& dir) {
         // The list has to go first, since mkfifo does not replace an existing file. krcheck must
         // tell what kind of file this is without opening it for reading, or it would wait and the
         // test would hang.
         fs::remove(dir + "/C/FILES/UTIL.LST");
         ASSERT_EQ(::mkfifo((dir + "/C/FILES/UTIL.LST").c_str(), 0644), 0);
       },
       1, {"/C/FILES/UTIL.LST  found, no regular file", "is no regular file (a device or a FIFO)"}},
      {"ListInAnotherLayout",
       [](auto& b) { b.areas[1].list_lines = {"UTIL.ZIP   12345 1995-01-02 A utility"}; }, NoDiskEdit, 1,
       {"/C/FILES/UTIL.LST  found, no line in the counted layout",
        "area 2 \"Utilities\": its file list ",
        "has lines but none in the counted layout (the size right-aligned ending in column 22, the date "
        "MM-DD-YY in columns 25-32), so kavren UPDATE counts no file in it"}},
      {"EmptyListIsNoFault", NoEdit, [](const std::string& dir) { WriteFile(dir + "/C/FILES/UTIL.LST", "\r\n \r\n"); },
       0, {"/C/FILES/UTIL.LST  found, no file", "/C/TRIBBS/LISTS/UP.LST  found, 1 file"}},
      {"MissingConferenceFile", NoEdit, [](const std::string& dir) { fs::remove(dir + "/C/TRIBBS/MCONF.DAT"); }, 1,
       {"MCONF.DAT is missing (", "the programs read it as empty and list no conference", "0 conferences"}},
      {"AreaFileWithoutRecord", NoEdit, [](const std::string& dir) { WriteFile(dir + "/C/TRIBBS/FAREA.DAT", "abc"); },
       1, {"FAREA.DAT holds no record, so the lists show no file areas", "no file area"}},
      {"UserFileWithoutRecord", NoEdit, [](const std::string& dir) { WriteFile(dir + "/C/TRIBBS/USERS.SUP", ""); },
       1, {"USERS.SUP holds no record, so no caller is a member of anything"}},
      {"MissingUserFile", NoEdit, [](const std::string& dir) { fs::remove(dir + "/C/TRIBBS/USERS.SUP"); }, 1,
       {"USERS.SUP is missing ("}},
      {"DefaultComDeviceCannotOpen",
       [](auto& b) {
         // Drops the COM2 line along with the caller's port, so the port falls back on its default
         // device. COM99: becomes /dev/ttyS98, one less because those devices count from 0, and
         // the number is high so that opening it fails.
         b.map_lines = {"C:=${BOARD}/C"};
         b.drop.lines[mkboard::DropFile::kComPort] = "99";
       },
       NoDiskEdit, 1,
       {"28800 bps on COM99: -> /dev/ttyS98 (not in the map)  cannot be opened: No such file or directory",
        "the caller's device COM99: -> /dev/ttyS98 (the default for COM99:) cannot be opened"}},
      {"UnusedDeviceIsAWarning", [](auto& b) { b.map_lines.push_back("COM3:=${BOARD}/nowhere/modem3"); }, NoDiskEdit,
       0, {"  ? device COM3: -> "}},
      {"CallerBeyondUsers", [](auto& b) { b.drop.lines[mkboard::DropFile::kUserRecordNumber] = "5"; }, NoDiskEdit, 1,
       {"the caller's user number 5 lies beyond USERS.SUP, which holds 1 user block: the caller's lists show no "
        "membership and no grant"}},
      {"CallerNumberZero", [](auto& b) { b.drop.lines[mkboard::DropFile::kUserRecordNumber] = "0"; }, NoDiskEdit, 1,
       {"the caller's user number 0 names no user block, so kavren stops with its failure exit"}},
      {"LeftoverTemporaries", NoEdit,
       [](const std::string& dir) {
         // An hour is well past the minute after which a leftover may be removed. Two of the three
         // files get this time; the third keeps the present time and is the one counted as held or
         // young. Together they are 3 * 1,500 = 4,500 bytes.
         const time_t long_ago = std::time(nullptr) - 3600;
         for (const char* name : {".kavren-Kill01.tmp", ".kavren-Kill02.tmp", ".kavren-Yng001.tmp"})
           WriteFile(dir + "/" + name, std::string(1500, 'k'));
         SetFileTime(dir + "/.kavren-Kill01.tmp", long_ago);
         SetFileTime(dir + "/.kavren-Kill02.tmp", long_ago);
         // Six old files in ScreenDir, more than the report names one by one: four appear by name
         // and 2 more as a number. Their bytes add up to 6 * 3 = 18.
         for (char n = '3'; n <= '8'; ++n) {
           const std::string path = dir + "/C/TRIBBS/SCREENS/.kavren-Kill0" + n + ".tmp";
           WriteFile(path, "abc");
           SetFileTime(path, long_ago);
         }
       },
       0,
       {"  ? The working directory /",
        " holds 3 temporary files (.kavren-*.tmp), 4,500 bytes: the next run that writes there removes .kavren-Kill01.tmp, "
        ".kavren-Kill02.tmp; 1 held by a live run or younger than a minute",
        "  ? ScreenDir /",
        "/C/TRIBBS/SCREENS holds 6 temporary files (.kavren-*.tmp), 18 bytes: the next run that writes there "
        "removes .kavren-Kill03.tmp, .kavren-Kill04.tmp, .kavren-Kill05.tmp, .kavren-Kill06.tmp and 2 more"}},
      {"LevelListsBesideCallerLists", NoEdit,
       [](const std::string& dir) {
         // Both sets are own lists, so neither is a stray file. The doubt is about their being
         // together: krlv deletes by prefix and so takes msgall.ans and dirsall.ans with its own.
         for (const char* name : {"msgall.ans", "dirsall.ans", "msg20.ans", "dirs20.ans"})
           WriteFile(dir + "/C/TRIBBS/SCREENS/" + name, "x");
       },
       0, {"  ? ScreenDir, where kavren writes the caller's lists, holds krlv's level lists (dirs20.ans, msg20.ans): a "
           "krlv run here deletes the caller's screens; keep one ScreenDir per node and the level lists elsewhere"}},
  };
  return cases;
}

class KrcheckBoard : public ::testing::TestWithParam<FaultCase> {};

TEST_P(KrcheckBoard, ShowsTheFaultAndSetsTheStatus) {
  const FaultCase& c = GetParam();
  TempDir dir;
  // The order matters: the board's edit, then the caches made to fit it, then the edit on disk,
  // which may damage the caches on purpose.
  WriteSmallBoard(dir.path(), Caches::kWritten, c.edit_board);
  c.edit_disk(dir.path());

  const test::ProgramResult result = Krcheck(dir.path());
  EXPECT_EQ(result.status, c.status) << result.out;
  for (const std::string& text : c.shown) EXPECT_THAT(result.out, HasSubstr(text));
  // With status 0 no line may carry the mark of a problem, so a case that expects warnings alone
  // also proves that they were not raised as problems.
  if (c.status == 0) {
    EXPECT_THAT(result.out, Not(HasSubstr("  ! ")));
  }
  for (const std::string& text : c.absent) EXPECT_THAT(result.out, Not(HasSubstr(text)));
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos) << "plain text only";

  // The same facts as JSON, matching the schema and the plain report.
  const test::ProgramResult json = RunUnchanged(KRCHECK_BIN, {"--json"}, dir.path());
  EXPECT_EQ(json.status, c.status);
  EXPECT_EQ(json.err, "");
  ExpectMatchesSchema(json.out);
  const auto doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["status"], c.status);
  size_t problems = 0;
  for (const auto& finding : doc["findings"]) {
    // The comparison counts as 0 or 1, so this adds up the findings of severity problem. Whether
    // there are some has to agree with the status, in both directions.
    problems += finding["severity"] == "problem";
    const std::string text = finding["text"];
    // The text must be in the plain report word for word. This holds as long as a case has no more
    // findings of one group than the report names; a case with more would find the rest as a
    // number.
    EXPECT_THAT(result.out, HasSubstr(text));
    if (finding.contains("fix")) {
      EXPECT_TRUE(text.ends_with("; fix: " + finding["fix"].get<std::string>())) << text;
    }
  }
  EXPECT_EQ(problems > 0, c.status == 1);
}

// The case's name is used for the test's name, so one fault can be run alone with a filter.
INSTANTIATE_TEST_SUITE_P(Faults, KrcheckBoard, ::testing::ValuesIn(FaultCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// krcheck and the programs over the same boards: what krcheck says the
// programs will find is what they do find. Counts and cache sizes against
// the caches kavren UPDATE writes, each area's file count against its
// cache record, the list path against the file UPDATE creates, the caller
// against the caller run's banner, the COM device against the wait
// notice's copy.

struct AgreementCase {
  // The same two edits as in a fault case but no expected texts, since what krcheck says is
  // compared with what the programs do.
  const char* name;
  std::function<void(mkboard::Board&)> edit_board;
  std::function<void(const std::string&)> edit_disk;
};

void PrintTo(const AgreementCase& c, std::ostream* os) { *os << c.name; }

class KrcheckAgreesWithThePrograms : public ::testing::TestWithParam<AgreementCase> {};

// Gives a reference into the document, so the document has to live as long as the result is used.
// When no entry has that name the test is marked as failed, and a static null value is returned
// because a local one would be gone.
const nlohmann::json& PathOf(const nlohmann::json& doc, const std::string& what) {
  for (const auto& path : doc["paths"])
    if (path["what"] == what) return path;
  ADD_FAILURE() << "no path " << what;
  static const nlohmann::json none;
  return none;
}

TEST_P(KrcheckAgreesWithThePrograms, OnEveryValueItPrints) {
  const AgreementCase& c = GetParam();
  TempDir dir;
  // No caches are written, so those compared below come from kavren UPDATE and not from this
  // test's own idea of the layout.
  WriteSmallBoard(dir.path(), Caches::kNone, c.edit_board);
  c.edit_disk(dir.path());
  // krcheck has to go first: UPDATE creates missing lists and the caches, and after it there would
  // be nothing left to foretell.
  const test::ProgramResult check = RunUnchanged(KRCHECK_BIN, {"--json"}, dir.path());
  // Status 1 is expected here, as the caches are not there yet. Status 2 would mean that krcheck
  // could not run and wrote no document to parse.
  ASSERT_NE(check.status, 2) << check.err;
  const auto doc = nlohmann::json::parse(check.out);

  const test::ProgramResult update = RunProgram(KAVREN_BIN, {"UPDATE"}, dir.path());
  ASSERT_EQ(update.status, 0) << update.out << update.err;
  const uint64_t conferences = doc["counts"]["conferences"];
  const uint64_t areas = doc["counts"]["areas"];
  // What krcheck says the cache needs is held against the real file, and then against the rule for
  // that number of conferences, so a wrong count and a wrong size are told apart.
  EXPECT_EQ(fs::file_size(dir / kConferenceCacheName), doc["caches"][0]["needs"].get<uint64_t>());
  EXPECT_EQ(fs::file_size(dir / kConferenceCacheName), ConferenceCacheNeeds(conferences));
  EXPECT_EQ(fs::file_size(dir / kAreaCacheName), doc["caches"][1]["needs"].get<uint64_t>());
  ASSERT_EQ(doc["areas"].size(), areas);
  const std::string area_cache = ReadFile(dir / kAreaCacheName);
  for (const auto& area : doc["areas"]) {
    const uint64_t n = area["number"];
    // Area n lies at (n - 1) * 100 bytes, so area 2 begins at 100. The decoder works in place on
    // the cache's bytes, which stay in area_cache throughout the loop.
    const AreaCacheRecord record = DecodeAreaCache(
        reinterpret_cast<const unsigned char*>(area_cache.data() + (n - 1) * layout::area_cache::kSlotLength));
    // The record's name is filled up with blanks, which are taken off before the bytes are made
    // visible, because krcheck prints the name in that form.
    EXPECT_EQ(Visible(Trimmed(record.name)), area["name"].get<std::string>()) << "area " << n;
    // An area whose list could not be counted has no files member. UPDATE has to leave a count of
    // 0 for it.
    if (area.contains("files")) {
      EXPECT_EQ(record.file_count, area["files"].get<int64_t>()) << "area " << n;
      EXPECT_EQ(record.byte_count, area["bytes"].get<int64_t>()) << "area " << n;
    } else {
      EXPECT_EQ(record.file_count, 0) << "area " << n;
    }
    // A path can be missing for several reasons. Just the plain one, where the file alone is not
    // there, lets UPDATE create it, so the reason is compared as well as the kind.
    const bool missing = area.contains("path") && area["path"]["kind"] == "missing";
    if (missing && area["path"].value("why", "") == "missing") {
      EXPECT_TRUE(fs::exists(area["path"]["host"].get<std::string>())) << "UPDATE creates the list krcheck names";
    }
  }

  // The caller run comes after UPDATE, because it shows the names and counts that UPDATE put into
  // the caches.
  const test::ProgramResult caller = RunProgram(KAVREN_BIN, {}, dir.path());
  const auto& who = doc["caller"];
  // A user number below 1 stops the run, so there is no banner or device to compare, and the test
  // ends here with that status.
  if (who["user_record_number"].get<double>() < 1) {
    EXPECT_EQ(caller.status, 1) << "a user number before the first block stops the run";
    return;
  }
  ASSERT_EQ(caller.status, 0) << caller.out << caller.err;
  EXPECT_THAT(Visible(caller.out), HasSubstr("for: " + who["user_name"].get<std::string>()));
  // A local caller has no device to copy to, so the rest does not apply.
  if (who["local"]) return;
  // krcheck's trial of the device has to match the run. If it could be opened, the notice was
  // copied and its line ends are in the file; if not, the run says so, and still ends with status
  // 0 as asserted above.
  if (who["device_error"].is_null()) {
    EXPECT_THAT(caller.out, HasSubstr("1 file(s) copied"));
    EXPECT_THAT(ReadFile(who["device"].get<std::string>()), HasSubstr("\r\n"));
  } else {
    EXPECT_THAT(caller.out, HasSubstr("Cannot copy to " + who["device_name"].get<std::string>()));
  }
  EXPECT_TRUE(fs::exists(PathOf(doc, "TRIBBS.SYS")["host"].get<std::string>()));
}

INSTANTIATE_TEST_SUITE_P(
    Boards, KrcheckAgreesWithThePrograms,
    ::testing::Values(
        AgreementCase{"Clean", NoEdit, NoDiskEdit},
        AgreementCase{"ListInAnotherLayout",
                      [](auto& b) { b.areas[1].list_lines = {"UTIL.ZIP   12345 1995-01-02 A utility"}; }, NoDiskEdit},
        AgreementCase{"SeveralEntries",
                      [](auto& b) {
                        // Adds entries of 99 and 0 bytes to the one there, so the area has three
                        // files and 12345 + 99 + 0 bytes. The last shows whether both programs
                        // treat an entry of size 0 alike.
                        b.areas[0].list_lines.push_back(mkboard::FormatListLine({"B.ZIP", 99, "12-31-99", "b"}));
                        b.areas[0].list_lines.push_back(mkboard::FormatListLine({"C.ZIP", 0, "12-31-99", "none"}));
                      },
                      NoDiskEdit},
        AgreementCase{"MissingList", [](auto& b) { b.areas[1].list_lines.clear(); }, NoDiskEdit},
        AgreementCase{"EmptyListPath",
                      [](auto& b) {
                        b.areas[1].list = "";
                        b.areas[1].list_lines.clear();
                      },
                      NoDiskEdit},
        AgreementCase{"ListNamesInAnotherCase", NoEdit,
                      [](const std::string& dir) {
                        fs::rename(dir + "/C/FILES", dir + "/C/files");
                        fs::rename(dir + "/C/files/UTIL.LST", dir + "/C/files/util.lst");
                      }},
        AgreementCase{"PartialAreaRecord", NoEdit,
                      [](const std::string& dir) {
                        WriteFile(dir + "/C/TRIBBS/FAREA.DAT", ReadFile(dir + "/C/TRIBBS/FAREA.DAT") + "tail");
                      }},
        AgreementCase{"MissingConferenceFile", NoEdit,
                      [](const std::string& dir) { fs::remove(dir + "/C/TRIBBS/MCONF.DAT"); }},
        AgreementCase{"ComDeviceCannotOpen", [](auto& b) { b.map_lines[1] = "COM2:=${BOARD}/nowhere/modem"; },
                      NoDiskEdit},
        AgreementCase{"DefaultComDevice",
                      [](auto& b) {
                        b.map_lines = {"C:=${BOARD}/C"};
                        b.drop.lines[mkboard::DropFile::kComPort] = "99";
                      },
                      NoDiskEdit},
        AgreementCase{"LocalCaller", [](auto& b) { b.drop.lines[mkboard::DropFile::kConnectRate] = "0"; }, NoDiskEdit},
        AgreementCase{"NameWithCodePageBytes",
                      [](auto& b) { b.drop.lines[mkboard::DropFile::kUserName] = "J\x81rgen \xb0 M\x94ller"; },
                      NoDiskEdit},
        AgreementCase{"CallerBeyondUsers",
                      [](auto& b) { b.drop.lines[mkboard::DropFile::kUserRecordNumber] = "5"; }, NoDiskEdit},
        AgreementCase{"CallerNumberZero",
                      [](auto& b) { b.drop.lines[mkboard::DropFile::kUserRecordNumber] = "0"; }, NoDiskEdit}),
    [](const auto& info) { return std::string(info.param.name); });

// A file list the running user cannot read stops UPDATE; krcheck, run as
// that user, says so. Run as an unprivileged user through setpriv, since
// root reads every file.
TEST(KrcheckProgram, ListTheRunningUserCannotRead) {
  TempDir dir;
  WriteSmallBoard(dir.path(), Caches::kWritten);
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    fs::permissions(entry.path(), fs::perms::others_read | (entry.is_directory() ? fs::perms::others_exec : fs::perms::none),
                    fs::perm_options::add);
  // The loop above goes through what lies under the board's directory and not through the
  // directory itself, which another user must also be able to enter.
  fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  // Replaces the bits instead of adding to them, which takes back the read right that the loop
  // just gave to others. The list can still be found by name, so the fault is in reading it and
  // not in reaching it.
  fs::permissions(dir / "C/FILES/UTIL.LST", fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
  std::vector<std::string> args = {KRCHECK_BIN};
  std::string program = KRCHECK_BIN;
  if (::geteuid() == 0) {
    program = "/usr/bin/setpriv";
    args = {"--reuid=65534", "--regid=65534", "--clear-groups", KRCHECK_BIN};
  } else {
    args.clear();
  }
  const auto before = Tree(dir.path());
  const test::ProgramResult result = RunProgram(program, args, dir.path());
  EXPECT_EQ(Tree(dir.path()), before);
  EXPECT_EQ(result.status, 1) << result.out << result.err;
  EXPECT_THAT(result.out, HasSubstr("/C/FILES/UTIL.LST  found  cannot be read: Permission denied"));
  EXPECT_THAT(result.out, HasSubstr("area 2 \"Utilities\": its file list "));
  EXPECT_THAT(result.out, HasSubstr("cannot be read (Permission denied), so kavren UPDATE stops with its failure exit"));
}

// A device path of 5,000 bytes with a title sequence in it: each report
// line that names it stays short and shows its control bytes as <XX>.
TEST(KrcheckProgram, ALongHostileDevicePathIsShownCut) {
  TempDir dir;
  // The run of d is added as a separate string. Inside the literal, a d after \x07 would be read
  // as one more hex digit of the escape.
  const std::string device = "/no/\x1b]0;owned\x07" + std::string(5000, 'd');
  WriteSmallBoard(dir.path(), Caches::kWritten, [&](mkboard::Board& b) { b.map_lines[1] = "COM2:=" + device; });
  const test::ProgramResult result = Krcheck(dir.path());
  EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(result.out.find('\x07'), std::string::npos);
  EXPECT_THAT(result.out, HasSubstr("/no/<1B>]0;owned<07>ddd"));
  // A line may name the path together with other text, so the bound is above the 200 bytes of one
  // cut text but far below the 5,000 of the path.
  for (const std::string& line : test::SplitLines(result.out)) EXPECT_LE(line.size(), 600u) << line;
  const test::ProgramResult json = RunUnchanged(KRCHECK_BIN, {"--json"}, dir.path());
  // The JSON document shows the control bytes in the same form but does not cut, so a program that
  // reads it gets the whole path.
  EXPECT_THAT(json.out, HasSubstr("/no/<1B>]0;owned<07>" + std::string(5000, 'd')));
}

TEST(KrcheckProgram, WithoutKavrenCfgItCannotRun) {
  TempDir dir;
  WriteFile(dir / "notes.txt", "not a board");
  const test::ProgramResult result = Krcheck(dir.path());
  // Status 2 keeps a run that could not start apart from a board with problems, which gives 1.
  // Nothing goes to stdout, so a reader of the report is not handed half of one.
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_THAT(result.err, HasSubstr("krcheck: no KAVREN.CFG in " + dir.path()));
}

TEST(KrcheckProgram, FindsKavrenCfgInAnyCase) {
  TempDir dir;
  WriteSmallBoard(dir.path(), Caches::kWritten);
  // A board copied from DOS may have its names in other cases. The report says under which name
  // the file was found and leaves the status at 0.
  fs::rename(dir / "KAVREN.CFG", dir / "Kavren.Cfg");
  const test::ProgramResult result = Krcheck(dir.path());
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_THAT(result.out, HasSubstr("KAVREN.CFG found as Kavren.Cfg"));
}

// Help and version go to stdout with status 0; every other argument that
// is no option gets the usage on stderr and 2. None of them touches a file.
TEST(KrcheckProgram, CommandLine) {
  // Both streams are checked for each row, and an empty text stands for an empty stream.
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out, err;  // each a part of the output, "" for none at all
  };
  const std::string version = std::string("krcheck ") + kProgramVersion + "\n";
  const Case cases[] = {
      {{"--help"}, 0, "usage: krcheck [-C DIR] [--into DIR] [--json | --quiet]", ""},
      {{"-h"}, 0, "  -C DIR      run as if started in DIR", ""},
      {{"--json", "--help"}, 0, "usage: krcheck", ""},
      {{"--version"}, 0, version, ""},
      {{"UPDATE"}, 2, "", "usage: krcheck"},
      {{"--bogus"}, 2, "", "usage: krcheck"},
      {{"--json=yes"}, 2, "", "usage: krcheck"},
      {{"-C"}, 2, "", "usage: krcheck"},
      {{"-C", "no/such/dir"}, 2, "", "krcheck: cannot change to directory no/such/dir"},
  };
  TempDir dir;
  WriteSmallBoard(dir.path(), Caches::kNone);
  for (const Case& c : cases) {
    const test::ProgramResult result = RunUnchanged(KRCHECK_BIN, c.args, dir.path());
    const std::string label = c.args.front() + (c.args.size() > 1 ? " " + c.args[1] : "");
    EXPECT_EQ(result.status, c.status) << label;
    // The search below finds an empty text in anything, so silence has to be checked by itself.
    if (c.out.empty()) {
      EXPECT_EQ(result.out, "") << label;
    }
    if (c.err.empty()) {
      EXPECT_EQ(result.err, "") << label;
    }
    EXPECT_THAT(result.out, HasSubstr(c.out)) << label;
    EXPECT_THAT(result.err, HasSubstr(c.err)) << label;
  }
}

// The man page names every option the help names, and the same statuses.
TEST(KrcheckProgram, ManPageAgreesWithHelp) {
  TempDir dir;
  const std::string help = RunProgram(KRCHECK_BIN, {"--help"}, dir.path()).out;
  const std::string man = ReadFile(std::string(SOURCE_DIR) + "/man/krcheck.1");
  // The help and the man page are each searched for the options in their own spelling. In the man
  // page's source a minus is written \-, so the same list cannot serve for both.
  for (const char* option : {"-C DIR", "--json", "-h, --help", "--version"}) {
    EXPECT_THAT(help, HasSubstr(option));
  }
  for (const char* option : {".BI \\-C \" DIR\"", ".B \\-\\-json", ".BR \\-h \", \" \\-\\-help",
                             ".B \\-\\-version"}) {
    EXPECT_THAT(man, HasSubstr(option));
  }
  for (const char* status : {"0 nothing wrong", "1 a problem found", "2 cannot run"}) {
    EXPECT_THAT(help, HasSubstr(status));
  }
  // The statuses are found by the layout of a tagged paragraph: the macro, the number on its own
  // line and the beginning of the description. Rewording the start of one of them in the man page
  // needs a change here.
  for (const char* status : {".TP\n0\nNo problem", ".TP\n1\nAt least one problem", ".TP\n2\nkrcheck cannot run"}) {
    EXPECT_THAT(man, HasSubstr(status));
  }
}

// -C DIR checks the board in DIR as if krcheck were started there.
TEST(KrcheckProgram, DashCRunsInTheDirectoryGiven) {
  // The second directory is where krcheck is started. It has no KAVREN.CFG, so a run that did not
  // follow -C would end with status 2.
  TempDir dir, elsewhere;
  WriteSmallBoard(dir.path(), Caches::kWritten);
  const test::ProgramResult here = Krcheck(dir.path());
  const test::ProgramResult there = RunUnchanged(KRCHECK_BIN, {"-C", dir.path()}, elsewhere.path());
  EXPECT_EQ(there.status, 0) << there.out << there.err;
  // The reports must be equal to the byte, paths included. That holds only if the directory is
  // changed before the paths are worked out.
  EXPECT_EQ(there.out, here.out);
  const test::ProgramResult json = RunUnchanged(KRCHECK_BIN, {"--json", "-C", dir.path()}, elsewhere.path());
  EXPECT_EQ(nlohmann::json::parse(json.out)["working_directory"], dir.path());
}

// --into DIR checks the directory of krlv --into DIR, taken from the
// board's working directory as krlv takes it.
TEST(KrcheckProgram, IntoChecksTheLevelListDirectory) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> make;  // given the board directory
    // Left empty for the row with an absolute path, since the board's directory is not known until
    // the case runs; the loop fills in the path then.
    std::string into;
    int status;
    std::vector<std::string> shown;
    std::string absent;
  };
  // Where just the last directory is missing, the fix is a plain mkdir and -p must not appear;
  // where the parent is missing too, -p is needed. A file in the way gets no fix, as with
  // ScreenDir.
  const Case cases[] = {
      {"present", [](const std::string& d) { fs::create_directory(d + "/levels"); }, "levels", 0,
       {"  --into       \"levels\" -> ", "/levels  found\n", "Nothing wrong found."}, "! "},
      {"absolute", [](const std::string& d) { fs::create_directory(d + "/levels"); }, "", 0, {"/levels  found\n"}, "! "},
      {"missing", [](const std::string&) {}, "levels", 1,
       {"/levels  missing\n", "  ! the --into directory \"levels\" -> ",
        "/levels: missing; krlv --into stops with its failure exit before it writes a list; fix: mkdir /"},
       "mkdir -p"},
      {"missing with its parent", [](const std::string&) {}, "new/levels", 1, {"; fix: mkdir -p /"}, ""},
      {"a file", [](const std::string& d) { WriteFile(d + "/levels", ""); }, "levels", 1,
       {"/levels  no directory\n", "/levels: no directory; krlv --into stops"}, "fix:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteSmallBoard(dir.path(), Caches::kWritten);
    c.make(dir.path());
    const std::string into = c.into.empty() ? dir.path() + "/levels" : c.into;
    const test::ProgramResult result = RunUnchanged(KRCHECK_BIN, {"--into", into}, dir.path());
    EXPECT_EQ(result.status, c.status) << result.out << result.err;
    for (const std::string& text : c.shown) EXPECT_THAT(result.out, HasSubstr(text));
    if (!c.absent.empty()) {
      EXPECT_THAT(result.out, Not(HasSubstr(c.absent)));
    }
    const test::ProgramResult json = RunUnchanged(KRCHECK_BIN, {"--json", "--into", into}, dir.path());
    ExpectMatchesSchema(json.out);
    // The document keeps the argument as it was typed, beside the host path it leads to, so
    // relative and absolute forms can be told apart.
    EXPECT_EQ(PathOf(nlohmann::json::parse(json.out), "--into")["written"], into);
  }
  TempDir dir;
  WriteSmallBoard(dir.path(), Caches::kWritten);
  // The option without a value and with an empty one are both usage errors. An empty name must not
  // quietly stand for the working directory.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--into"}, {"--into", ""}}) {
    const test::ProgramResult result = RunUnchanged(KRCHECK_BIN, args, dir.path());
    EXPECT_EQ(result.status, 2);
    EXPECT_THAT(result.err, HasSubstr("usage: krcheck"));
  }
}

// --quiet, for cron: the problems alone, nothing for a board without one,
// and the same exit status as the full report.
TEST(KrcheckProgram, QuietPrintsTheProblemsAlone) {
  struct Case {
    const char* name;
    std::function<void(const std::string&)> edit;
    int status;
    std::string out;  // "" for nothing at all, else a part of the output
  };
  // Replacing COM2: by COM2:=x and a second COM2: line makes the device mapped twice, which is a
  // warning. The later line is the original one and the programs use the later, so the caller's
  // device still opens and no problem is added.
  const Case cases[] = {
      {"clean", NoDiskEdit, 0, ""},
      {"a warning alone", [](const std::string& d) { ReplaceInFile(d + "/KAVREN.CFG", "COM2:", "COM2:=x\r\nCOM2:"); },
       0, ""},
      {"problems and a warning",
       [](const std::string& d) {
         fs::remove(d + "/messconf.krd");
         ReplaceInFile(d + "/KAVREN.CFG", "COM2:", "COM2:=x\r\nCOM2:");
         WriteFile(d + "/C/TRIBBS/SCREENS/msgall.bak", "");
       },
       1,
       "2 problems:\n  1. messconf.krd is missing: the lists would show empty names and no counts; run kavren UPDATE\n"
       "  2. ScreenDir holds \"msgall.bak\": kavren deletes it at the next logon (DEL msgall.*), and krlv deletes "
       "every file there whose name begins with msg or dirs; move it elsewhere\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    WriteSmallBoard(dir.path(), Caches::kWritten);
    c.edit(dir.path());
    const test::ProgramResult full = RunUnchanged(KRCHECK_BIN, {}, dir.path());
    const test::ProgramResult quiet = RunUnchanged(KRCHECK_BIN, {"--quiet"}, dir.path());
    EXPECT_EQ(quiet.status, c.status) << quiet.out;
    EXPECT_EQ(quiet.status, full.status);
    // Compared as a whole, so the doubled COM2: line must not be heard of in quiet output, neither
    // by itself nor beside problems.
    EXPECT_EQ(quiet.out, c.out);
    EXPECT_EQ(quiet.err, "");
    if (!c.out.empty()) {
      // The full report has to contain the quiet text unbroken, which ties both to one list with
      // the same numbers.
      EXPECT_THAT(full.out, HasSubstr(c.out)) << "the same list as the full report's";
    }
  }
  TempDir dir;
  WriteSmallBoard(dir.path(), Caches::kWritten);
  // Quiet and JSON ask for two different outputs, so together they are refused before anything is
  // printed.
  const test::ProgramResult both = RunUnchanged(KRCHECK_BIN, {"--quiet", "--json"}, dir.path());
  EXPECT_EQ(both.status, 2);
  EXPECT_EQ(both.out, "");
  EXPECT_THAT(both.err, HasSubstr("usage: krcheck"));
}

// Run as a user who cannot write where the runs create files, krcheck
// names each such directory, with the runs it stops and the fix; the runs
// themselves, as that user, fail as it says. Root writes everywhere, so
// the runs go through setpriv as nobody.
TEST(KrcheckProgram, FindsTheDirectoriesTheRunningUserCannotWrite) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run krcheck and the programs as another user";
  constexpr uint32_t kOther = 1;  // owns ScreenDir: neither the board's owner nor the running user
  TempDir dir;
  // Area 2 has no list while its directory exists, so UPDATE would have to create the file there.
  // That brings in the directory of a file list as a fourth place that must be writable.
  WriteSmallBoard(dir.path(), Caches::kWritten, [](mkboard::Board& b) { b.areas[1].list_lines.clear(); });
  fs::create_directory(dir / "levels");
  for (const auto& entry : fs::recursive_directory_iterator(dir.path()))
    fs::permissions(entry.path(), fs::perms::others_read | (entry.is_directory() ? fs::perms::others_exec : fs::perms::none),
                    fs::perm_options::add);
  fs::permissions(dir.path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add);
  // The device has to be writable for nobody; otherwise a problem with the device would join the
  // expected ones and change their number.
  fs::permissions(dir / "modem.out", fs::perms::others_write, fs::perm_options::add);
  // Gives ScreenDir to a user apart from the rest of the board, so its fix is to chown it back to
  // root. The other directories already belong to the board's owner, and their fix is to run as
  // that user.
  ASSERT_EQ(::chown((dir / "C/TRIBBS/SCREENS").c_str(), kOther, kOther), 0);
  const std::vector<std::string> as_nobody = {"--reuid=65534", "--regid=65534", "--clear-groups"};
  const auto run_as_nobody = [&](const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), program);
    // The program was put before its arguments first, and setpriv's options now go before both,
    // which gives the order options, program, arguments. Swapping the two steps would hand the
    // options to the program.
    args.insert(args.begin(), as_nobody.begin(), as_nobody.end());
    return RunProgram("/usr/bin/setpriv", args, dir.path());
  };

  // Taken by this process, which runs as root and can read the whole tree, and compared after both
  // runs of krcheck.
  const auto before = Tree(dir.path());
  const test::ProgramResult check = run_as_nobody(KRCHECK_BIN, {"--into", "levels"});
  const test::ProgramResult json = run_as_nobody(KRCHECK_BIN, {"--json", "--into", "levels"});
  EXPECT_EQ(Tree(dir.path()), before) << "krcheck only reads";
  EXPECT_EQ(check.status, 1) << check.out << check.err;
  const std::string root = dir.path();
  for (const std::string& text : {
           "  ! ScreenDir \"C:\\TRIBBS\\SCREENS\" -> " + root + "/C/TRIBBS/SCREENS cannot be written by user nobody "
           "(Permission denied): the caller run (kavren) and krlv LEVEL cannot create their lists there and stop "
           "with their failure exit; fix: chown root: " + root + "/C/TRIBBS/SCREENS\n",
           "  ! the working directory -> " + root + " cannot be written by user nobody (Permission denied): kavren "
           "UPDATE cannot create the caches there, and the caller run cannot create the wait notice for a remote "
           "caller: both stop with their failure exit; fix: run the programs as root, who owns " + root + "\n",
           "  ! the --into directory \"levels\" -> " + root + "/levels cannot be written by user nobody",
           "/C/FILES/UTIL.LST  missing, and cannot be created\n"
           "  ! the directory of area 2 \"Utilities\"'s file list \"C:\\FILES\\UTIL.LST\" -> " + root +
           "/C/FILES cannot be written by user nobody (Permission denied): kavren UPDATE cannot create the missing "
           "file list there and stops with its failure exit; fix: run the programs as root, who owns " + root +
           "/C/FILES\n",
           std::string("4 problems:\n")})
    EXPECT_THAT(check.out, HasSubstr(text));
  // The ordinary line about a missing list would be wrong for this user: UPDATE cannot create it,
  // so the report may name just the directory as the fault.
  EXPECT_THAT(check.out, Not(HasSubstr("does not exist, so kavren UPDATE creates it empty")));
  EXPECT_EQ(json.status, 1);
  ExpectMatchesSchema(json.out);
  const auto doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(PathOf(doc, "ScreenDir")["write_error"], "Permission denied");
  EXPECT_EQ(PathOf(doc, "--into")["write_error"], "Permission denied");
  // The key is absent for a directory that is merely read. Its being unwritable harms no run and
  // must not be reported.
  EXPECT_EQ(PathOf(doc, "DropFileDir").count("write_error"), 0u) << "the runs only read DropFileDir";

  // The runs, as the same user, fail where krcheck said.
  struct Run {
    std::vector<std::string> args;
    std::string program, cause;
  };
  const Run runs[] = {
      {{}, KAVREN_BIN, "cannot create krwait.txt: Permission denied"},
      {{"UPDATE"}, KAVREN_BIN, "Permission denied"},
      {{"20"}, KRLV_BIN, "Permission denied"},
      {{"--into", "levels", "20"}, KRLV_BIN, "Permission denied"},
  };
  // The caller run fails at the wait notice in the working directory, UPDATE at the caches, and
  // krlv at ScreenDir or at the --into directory, so the places named above are met by real runs.
  for (const Run& run : runs) {
    const test::ProgramResult result = run_as_nobody(run.program, run.args);
    EXPECT_EQ(result.status, 1) << run.program << " " << (run.args.empty() ? "" : run.args[0]) << result.err;
    EXPECT_THAT(result.err, HasSubstr(run.cause));
  }

  // As root, who may write everywhere, the same board has none of them.
  const test::ProgramResult as_root = RunUnchanged(KRCHECK_BIN, {"--into", "levels"}, dir.path());
  EXPECT_THAT(as_root.out, Not(HasSubstr("cannot be written")));
}

// On a board of 10,000 areas without ListPaths, the warning is named for
// the first few areas and counted for the rest; the status stays 0.
TEST(KrcheckProgram, GroupsTheWarningsOfTenThousandAreas) {
  TempDir dir;
  mkboard::Board board = SmallBoard();
  // The resize keeps the two areas of the small board, and the loop then gives them a new name and
  // path and an empty list like the others.
  board.areas.resize(10'000);
  for (size_t n = 0; n < board.areas.size(); ++n) {
    board.areas[n].name = "Area " + std::to_string(n + 1);
    board.areas[n].path = "C:\\FILES\\A" + std::to_string(n + 1);
    board.areas[n].list = "";
    board.areas[n].list_lines.clear();
  }
  board.users[0].grants.clear();
  mkboard::WriteBoard(board, dir.path());
  WriteCaches(board, dir.path());
  const test::ProgramResult result = Krcheck(dir.path());
  EXPECT_EQ(result.status, 0) << result.out;
  // Area 4 is the last one named. This listing of the areas is shortened in the same way as the
  // warnings, and its own rest of 9,996 is checked on the next line.
  EXPECT_THAT(result.out, HasSubstr("  area 4 \"Area 4\"                    no ListPath\n"));
  EXPECT_THAT(result.out, HasSubstr("9,996 more areas have no ListPath\n"));
  EXPECT_THAT(result.out, HasSubstr("  ? 9,996 more areas have an empty ListPath\n\nScreenDir:"))
      << "the rest of the group is counted under its section";
  // 9,999 slots of 100 bytes and a last record of 98 make 999,998, so the caches written here are
  // exactly as long as needed.
  EXPECT_THAT(result.out, HasSubstr("999,998 bytes; 10,000 areas need 999,998; "));
  EXPECT_THAT(result.out, HasSubstr("10,000 warnings:\n  1. area 1 \"Area 1\" has an empty ListPath"));
  EXPECT_THAT(result.out, HasSubstr("  5. 9,996 more areas have an empty ListPath\n"));
  EXPECT_THAT(result.out, Not(HasSubstr("\"Area 5\"")));
  EXPECT_LT(std::count(result.out.begin(), result.out.end(), '\n'), 80);
  const test::ProgramResult json = RunUnchanged(KRCHECK_BIN, {"--json"}, dir.path());
  EXPECT_EQ(json.status, 0);
  ExpectMatchesSchema(json.out);
  const auto doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["findings"].size(), 10'000u) << "the JSON document keeps every finding";
  EXPECT_EQ(doc["counts"]["areas"], 10'000);
}

// The first CPU this process may run on, for a run held to one CPU.
int FirstUsableCpu() {
  // A process may be barred from some CPUs, as in a container, and CPU 0 may be among them. Asking
  // for one that is not allowed would make taskset fail, so the first allowed one is looked up.
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0)
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu)
      if (CPU_ISSET(cpu, &set)) return cpu;
  return 0;
}

// The areas' lists are looked at ahead, on threads, in chunks of areas: on
// a board of many areas with every kind of list among them, a check that
// may use every CPU reports exactly what one held to a single CPU reports,
// area by area in order, in both forms.
TEST(KrcheckProgram, ListsLookedAtAheadAreReportedAsInTurn) {
  TempDir dir;
  mkboard::Board board = SmallBoard();
  board.settings.cd_dir_listing = "YES";
  board.areas.resize(1'500);
  const std::string entry = mkboard::FormatListLine({"UTIL.ZIP", 12345, "01-02-95", "A utility"});
  for (size_t n = 0; n < board.areas.size(); ++n) {
    mkboard::Area& area = board.areas[n];
    const std::string name = "A" + std::to_string(n + 1);
    // Clears what the small board put into its first two areas, so the kind chosen below is all
    // that an area holds.
    area = {};
    area.name = "Area " + std::to_string(n + 1);
    area.path = "C:\\FILES\\" + name;
    area.list = "C:\\LISTS\\" + name + ".LST";
    // 7 and 11 have no common factor, so any eleven neighbouring areas take the values 0 to 10
    // once each, in a mixed order: 0, 7, 3, 10, 6, 2, 9, 5, 1, 8, 4. The values 6 to 10 share the
    // ordinary kind, with 1 to 5 entries.
    switch (n * 7 % 11) {  // a kind for each area, in no run of its own
      case 0: area.list = ""; break;
      case 1: area.write_list = true; area.list_header = false; break;  // empty
      case 2: area.list_lines = {"FILE.ZIP  12345  1993-01-02  another layout"}; break;
      case 3: break;  // missing
      case 4: area.is_cd_rom = 1; break;  // counted from its directory
      case 5: area.list = "C:\\NOWHERE\\" + name + ".LST"; break;
      default: area.list_lines.assign(n % 5 + 1, entry); break;
    }
  }
  board.users[0].grants.clear();
  mkboard::WriteBoard(board, dir.path());
  WriteCaches(board, dir.path());
  // Areas 3 and 14 are of the kind without a list: n = 2 gives 14 % 11 = 3 and n = 13 gives 91 %
  // 11 = 3. Their places are therefore free for a directory and a link. A change of the formula
  // above may put a file there.
  fs::create_directories(dir / "C/LISTS/A3.LST");               // a directory for a list
  fs::create_symlink(dir / "C/LISTS/NONE", dir / "C/LISTS/A14.LST");  // a dangling link
  for (const std::vector<std::string>& form : {std::vector<std::string>{}, std::vector<std::string>{"--json"}}) {
    // taskset holds the run to one CPU, so the same program and board are used for both reports
    // and the number of CPUs is the one difference.
    std::vector<std::string> one_cpu = {"-c", std::to_string(FirstUsableCpu()), KRCHECK_BIN};
    one_cpu.insert(one_cpu.end(), form.begin(), form.end());
    const test::ProgramResult alone = RunUnchanged("/usr/bin/taskset", one_cpu, dir.path());
    const test::ProgramResult spread = RunUnchanged(KRCHECK_BIN, form, dir.path());
    // The board has lists that are missing or cannot be reached, so 1 is the right status; 0 or 2
    // would mean that the comparison is of reports about something else.
    EXPECT_EQ(alone.status, 1) << alone.err;
    EXPECT_EQ(spread.status, alone.status);
    // A plain truth test, because comparing the strings directly would print both reports in full
    // when they differ.
    EXPECT_TRUE(spread.out == alone.out) << "the reports differ";
    EXPECT_EQ(spread.err, alone.err);
  }
  const test::ProgramResult report = Krcheck(dir.path());
  // Makes sure that the board really gave the report these kinds of area, so that the equal
  // reports above were equal over all of them.
  for (const char* shown : {"have a file list that counts", "have an empty file list", "in another layout",
                            "have no file list yet", "CD-ROM, counted from its directory", "cannot be reached",
                            "is a directory, so kavren UPDATE stops", "have no ListPath"})
    EXPECT_THAT(report.out, HasSubstr(shown));
}

// The demo board as the README's demo builds it. With the kavren program
// built, its own CDUPDATE fills the caches; without it, the caches are
// written from the record layouts.
class KrcheckDemo : public ::testing::Test {
 protected:
  // Runs before each test of the fixture, so each one starts from a freshly written demo board
  // that has no caches yet.
  void SetUp() override {
    board_ = mkboard::ParseBoardDescription(ReadFile(std::string(SOURCE_DIR) + "/demo/board.txt"));
    mkboard::WriteBoard(board_, dir_.path());
  }
  void Run(const std::string& program, const std::vector<std::string>& args) {
    const test::ProgramResult result = RunProgram(program, args, dir_.path());
    // This leaves Run when the program fails, not the test, which goes on and may fail again
    // further down. The first failure, with the program's output, is the one to read.
    ASSERT_EQ(result.status, 0) << program << "\n" << result.out << result.err;
  }

  TempDir dir_;
  mkboard::Board board_;
};

TEST_F(KrcheckDemo, CleanBoardGivesZero) {
  // CDUPDATE and not UPDATE, because the demo board has a CD-ROM area whose record UPDATE would
  // leave unwritten.
  Run(KAVREN_BIN, {"CDUPDATE"});
  const test::ProgramResult result = Krcheck(dir_.path());
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_THAT(result.out, HasSubstr("30 conferences"));
  EXPECT_THAT(result.out, HasSubstr("26 file areas"));
  EXPECT_THAT(result.out, HasSubstr("caller \"Marla Quinn\" (user 7), level 20, 28800 bps on COM2: -> "));
  EXPECT_THAT(result.out, HasSubstr("CD-ROM, counted from its directory \"D:\\SIMTEL\\GAMES\""));
  EXPECT_THAT(result.out, HasSubstr("Nothing wrong found."));
}

// After the programs ran, ScreenDir holds their lists, and they are no fault.
TEST_F(KrcheckDemo, ListsOfBothProgramsAreNoFault) {
  Run(KAVREN_BIN, {"CDUPDATE"});
  // krlv has to run before the caller run. It deletes every file in ScreenDir whose name begins
  // with msg or dirs, so run last it would take msgall.ans and dirsall.ans away, and the list
  // expected below would be short of them.
  Run(KRLV_BIN, {"20"});
  Run(KAVREN_BIN, {});
  const test::ProgramResult result = Krcheck(dir_.path());
  EXPECT_EQ(result.status, 0) << result.out;
  EXPECT_THAT(result.out, HasSubstr("lists of kavren and krlv: dirs20.ans, dirsall.ans, msg20.ans, msgall.ans"));
}

// UPDATE passes over the CD-ROM area, so its record in filearea.krd is never
// written and the caller's list would show an empty name for it.
TEST_F(KrcheckDemo, UpdateAloneLeavesTheCdRomAreaWithoutRecord) {
  Run(KAVREN_BIN, {"UPDATE"});
  const test::ProgramResult result = Krcheck(dir_.path());
  EXPECT_EQ(result.status, 1) << result.out;
  // Area 25 is not the last of the 26, so the record after it brings the file to its full length.
  // The gap is found by looking at the record and not at the size.
  EXPECT_THAT(result.out, HasSubstr("filearea.krd holds no record for area 25"));
  EXPECT_THAT(result.out, HasSubstr("run kavren CDUPDATE"));
}

}  // namespace
}  // namespace kav::krcheck
