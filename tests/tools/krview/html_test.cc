// Tests of `krview --html`: the page markup and the document on their own,
// then the document of the demo board's four lists rendered by a real
// browser (headless Chromium): the colour at the centre of every cell of
// every page against the screen model, the DOM's text against the page's
// text, and a board whose names hold HTML, which must reach the DOM as text.
#include <iconv.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cp437_glyphs.h"
#include "html_document.h"
#include "host/failure.h"
#include "page_facts.h"
#include "page_html.h"
#include "visible_text.h"
#include "support/krview_pages.h"
#include "support/largest_write.h"
#include "support/png_picture.h"
#include "support/run_program.h"
#include "support/string_sink.h"
#include "support/temp_dir.h"

namespace kav::krview {
namespace {

namespace fs = std::filesystem;
using kav::test::DecodePng;
using kav::test::Picture;
using kav::test::ProgramResult;
using kav::test::ReadFile;
using kav::test::RunProgram;
using kav::test::TempDir;
using kav::test::WriteFile;
using ::testing::UnorderedElementsAre;

// ESC followed by the opening bracket starts an ANSI control sequence; the tests append the
// parameters and the final letter, so E + "2J" is ESC[2J, clear the screen. It is a std::string so
// that chains of + with plain literals compile.
const std::string E = "\x1b[";

// The text of one page as a browser shows it: 25 rows of 80 glyphs.
std::string PageText(const Page& page, const Cp437Glyphs& glyphs) {
  // A newline goes before every row except the first, so 25 rows hold 24 newlines and none at the
  // end. TextOfMarkup must give this same shape for the comparison with the browser's DOM to hold.
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    if (row > 0) text += '\n';
    for (int column = 0; column < kColumns; ++column) text += glyphs[page.at(row, column).byte];
  }
  return text;
}

// Markup back to text: tags dropped, the references a serializer writes
// decoded.
std::string TextOfMarkup(std::string markup) {
  // Tags have to go before the references are decoded: a name shown as &lt;b&gt; turns into <b>
  // below, and this pattern would then remove it as if it were a tag.
  markup = std::regex_replace(markup, std::regex("<[^>]*>"), "");
  // &nbsp; is in the list because a browser's serializer writes U+00A0 that way, and a page's
  // glyphs can hold that character.
  const std::vector<std::pair<std::string, std::string>> references = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&#39;", "'"}, {"&nbsp;", "\xC2\xA0"}, {"&amp;", "&"}};
  std::string text;
  // One pass over the markup, with decoded output never read again. "&amp;lt;" therefore gives
  // "&lt;": the first five bytes become "&", then "lt;" is copied as it stands. Repeated
  // whole-string replacement could decode it twice and give "<".
  for (size_t i = 0; i < markup.size();) {
    bool replaced = false;
    for (const auto& [reference, character] : references) {
      if (markup.compare(i, reference.size(), reference) == 0) {
        text += character;
        i += reference.size();
        replaced = true;
        break;
      }
    }
    // Whatever starts no known reference is copied one byte at a time, so the bytes of a UTF-8
    // glyph pass through unchanged and a lone & stays itself.
    if (!replaced) text += markup[i++];
  }
  return text;
}

// The first group of every match of `pattern` in `text`, in order.
std::vector<std::string> FirstGroups(const std::string& text, const std::regex& pattern) {
  // Each group is copied into its own string, so the result does not refer to `text`. AttributesIn
  // relies on that when it passes in a temporary string.
  std::vector<std::string> groups;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator(); ++it) {
    groups.push_back((*it)[1]);
  }
  return groups;
}

// The contents of every <pre class="page"> in document order.
std::vector<std::string> PagesInMarkup(const std::string& markup) {
  // [\s\S] stands for any character including a newline, which a plain dot does not match in this
  // grammar, and a page spans 25 lines. The lazy *? stops at the nearest </pre>; a greedy one
  // would run from the first page to the end of the last and return a single match.
  static const std::regex page("<pre class=\"page\">([\\s\\S]*?)</pre>");
  return FirstGroups(markup, page);
}

// Every element name that opens in the markup.
std::set<std::string> ElementsIn(const std::string& markup) {
  // A letter must follow the < directly, so closing tags such as </pre> and the <!DOCTYPE line
  // give no name. Text that was escaped holds &lt; and gives none either, which is what lets the
  // tests use this set to detect markup that leaked out of a name.
  static const std::regex tag("<([A-Za-z][A-Za-z0-9]*)");
  const std::vector<std::string> names = FirstGroups(markup, tag);
  return {names.begin(), names.end()};
}

// Every attribute name in the markup's tags.
std::set<std::string> AttributesIn(const std::string& markup) {
  static const std::regex tag("<[A-Za-z][A-Za-z0-9]*([^>]*)>");
  static const std::regex attribute("([A-Za-z-]+)=");
  // Without this step a value such as content="width=10" would add "width" to the names, since it
  // too is letters followed by an equals sign. Emptying the quotes leaves content="" and only the
  // real name matches.
  static const std::regex quoted("\"[^\"]*\"");
  std::set<std::string> names;
  for (const std::string& inside : FirstGroups(markup, tag)) {
    // Quoted values are dropped first, so only names are left.
    for (const std::string& name : FirstGroups(std::regex_replace(inside, quoted, "\"\""), attribute)) {
      names.insert(name);
    }
  }
  return names;
}

// The allowed names, not the required ones: the tests check that each name found is in the set. An
// attribute or element added to the document writer has to be added here too, or the browser tests
// fail.
const std::set<std::string> kDocumentAttributes = {"lang", "charset", "name", "content", "class"};

const std::set<std::string> kDocumentElements = {"html", "head", "meta", "title", "style", "body", "h1",
                                                 "p",    "section", "h2", "small", "pre", "span"};

// The index adds its list of links.
const std::set<std::string> kIndexAttributes = {"lang", "charset", "name", "content", "class", "href"};
// The index shows no screens itself, so section, pre and span are left out, and one of them
// turning up in the index is an error.
const std::set<std::string> kIndexElements = {"html", "head", "meta", "title", "style", "body", "h1",
                                              "p",    "h2",   "ul",   "li",    "a",     "small"};

// ---------------------------------------------------------------------------
// The markup on its own.

TEST(PageHtml, EscapesEveryCharacterThatCouldBeMarkup) {
  // The input counts as plain text, so a reference already in it is escaped once more: &amp;
  // becomes &amp;amp; and a browser shows the five characters that were given.
  EXPECT_EQ(EscapeHtml("<a href=\"x\" title='y'>&amp;</a>"),
            "&lt;a href=&quot;x&quot; title=&#39;y&#39;&gt;&amp;amp;&lt;/a&gt;");
  EXPECT_EQ(EscapeHtml("plain \xE2\x96\x91 text"), "plain \xE2\x96\x91 text");
}

// The class numbers follow the VGA order, not the ANSI one: 1;32 is bright green, 2 + 8 = f10; 44
// is blue, ANSI 4 but b1; 31 is red, ANSI 1 but f4. Blink adds k. White on black, 37 on 40, is the
// default and gets no span, which is why "cd" stands bare between the two spans and X has no b
// class.
TEST(PageHtml, OneSpanARunOfTheSameColoursAndEachRowOneLine) {
  Cp437Glyphs glyphs;
  std::string bytes = E + "0m" + E + "1;32;44mAB" + E + "0;37;40mcd" + E + "5;31mX" + E + "0m\r\n" + "\xfb<&>";
  std::string html = PageToHtml(PagesOf(bytes).front(), glyphs);
  // rfind with position 0 can match only at the very start, so comparing its result with 0 is a
  // prefix test. The same idiom is used for messages on standard error further down.
  EXPECT_EQ(html.rfind("<pre class=\"page\"><span class=\"f10 b1\">AB</span>cd<span class=\"f4 k\">X</span>", 0), 0u)
      << html;
  std::vector<std::string> pages = PagesInMarkup(html);
  ASSERT_EQ(pages.size(), 1u);
  std::string text = TextOfMarkup(pages[0]);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kRows - 1);
  EXPECT_EQ(text.substr(0, 80), "ABcdX" + std::string(75, ' '));
  // The first row is 80 one-byte characters with its newline at index 80, so the second row begins
  // at 81. Six bytes are three for the root sign and one each for <, & and >.
  EXPECT_EQ(text.substr(81, 6), "\xE2\x88\x9A<&>") << "CP437 0xFB is the square root sign";
  // The row after the coloured one is all default colours: no span at all.
  std::string second_row = html.substr(html.find('\n') + 1, 90);
  EXPECT_EQ(second_row.find("<span"), std::string::npos) << second_row;
}

// A screen's title is the text of its first row with the outer blanks and the shading characters
// 0xB0 to 0xB2 removed; the titles are joined by a middle dot and escaped. Each source gets one
// h2, while @MORE@ followed by a clear starts another page, so the message screen counts 1 heading
// and 2 pages, and the two screens together 2 and 3.
TEST(HtmlDocument, IsSelfContainedWithATitleAndAHeadingPerScreen) {
  std::string msg = E + "0m@CLS@" + E + "37;44m  Lakeside <Messages>  " + E + "0m\r\n@MORE@" + E + "2Jpage two";
  std::string dirs = E + "0m@CLS@\xb0\xb1\xb2 Files & Programs \xb2\xb1\xb0";
  struct Run {
    std::vector<ScreenSource> screens;
    std::string title;
    size_t headings;
    size_t pages;
  };
  const std::vector<Run> runs = {
      {{{"msgall.ans", msg}}, "Lakeside &lt;Messages&gt;", 1, 2},
      {{{"msgall.ans", msg}, {"dirs20.ans", dirs}}, "Lakeside &lt;Messages&gt; \xC2\xB7 Files &amp; Programs", 2, 3},
  };
  for (const Run& run : runs) {
    kav::test::StringSink out;
    WriteHtmlDocument(run.screens, out);
    const std::string& html = out.bytes();
    EXPECT_EQ(html.rfind("<!DOCTYPE html>\n<html lang=\"en\">", 0), 0u);
    EXPECT_NE(html.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(html.find("<title>" + run.title + "</title>"), std::string::npos) << html.substr(0, 300);
    EXPECT_EQ(PagesInMarkup(html).size(), run.pages);
    size_t headings = 0;
    for (size_t at = html.find("<h2>"); at != std::string::npos; at = html.find("<h2>", at + 1)) ++headings;
    EXPECT_EQ(headings, run.headings);
    for (const std::string& name : ElementsIn(html)) EXPECT_TRUE(kDocumentElements.count(name)) << name;
    // Each of these would make a browser fetch something from elsewhere or run a script. The input
    // screens hold none of them, so a hit can come only from the document writer.
    for (std::string_view outside : {"http:", "https:", "url(", "@import", "src=", "<script", "<link"}) {
      EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
    EXPECT_NE(html.find("prefers-reduced-motion"), std::string::npos);
  }
}

// True when the bytes are valid UTF-8, as iconv reads it.
bool IsValidUtf8(const std::string& bytes) {
  // iconv_open reports failure with the value -1 cast to its handle type. Returning false then
  // makes the calling test fail rather than pass without a check.
  iconv_t convert = iconv_open("UTF-32LE", "UTF-8");
  if (convert == reinterpret_cast<iconv_t>(-1)) return false;
  // iconv takes a pointer to non-const bytes and moves it forward as it reads, so it works on a
  // copy.
  std::string in = bytes;
  char* in_pointer = in.data();
  std::size_t in_left = in.size();
  // Each code point takes at least one byte of UTF-8 and exactly four of UTF-32, so four times the
  // input is enough and the call cannot stop for lack of room. The extra four keep the buffer from
  // being empty when the input is.
  std::vector<char> out(in.size() * 4 + 4);
  char* out_pointer = out.data();
  std::size_t out_left = out.size();
  std::size_t done = iconv(convert, &in_pointer, &in_left, &out_pointer, &out_left);
  iconv_close(convert);
  // iconv gives -1 both for an invalid sequence and for one cut off at the end of the input.
  return done != static_cast<std::size_t>(-1) && in_left == 0;
}

// The cases fix three rules. A C0 control becomes its picture at U+2400 plus the byte, so ESC,
// 0x1B, is shown as U+241B; DEL has its own at U+2421. Each byte that belongs to no valid sequence
// gives one U+FFFD, so the five bytes of the overlong case give five. A C1 control is a valid
// two-byte sequence but is replaced as a whole, by a single U+FFFD.
TEST(VisibleText, KeepsValidUtf8AndShowsEverythingElse) {
  const std::string replacement = "\xEF\xBF\xBD";
  struct Case {
    std::string name;
    std::string bytes;
    std::string shown;
  };
  // The string with a NUL needs its explicit length, as the constructor from a plain literal would
  // stop after "x". The C1 case is split into two literals because a hex escape takes every hex
  // digit that follows, and the "b" would be read as part of it.
  const std::vector<Case> cases = {
      {"ASCII", "msgall.ans", "msgall.ans"},
      {"UTF-8 of two, three and four bytes", "caf\xC3\xA9 \xE2\x96\x91 \xF0\x9F\x98\x80",
       "caf\xC3\xA9 \xE2\x96\x91 \xF0\x9F\x98\x80"},
      {"a Latin-1 byte", "caf\xE9.ans", "caf" + replacement + ".ans"},
      {"ESC and other C0 controls", "a\x1b[2Jb\x01\x07\t", "a\xE2\x90\x9B[2Jb\xE2\x90\x81\xE2\x90\x87\xE2\x90\x89"},
      {"NUL and DEL", std::string("x\0y\x7f", 4), "x\xE2\x90\x80y\xE2\x90\xA1"},
      {"a C1 control in UTF-8", "a\xC2\x9B" "b", "a" + replacement + "b"},
      {"a sequence cut off at the end", "ab\xE2\x96", "ab" + replacement + replacement},
      {"a lone continuation byte", "\x80z", replacement + "z"},
      {"an overlong form", "\xC0\xAF\xE0\x80\xAF", replacement + replacement + replacement + replacement + replacement},
      {"a surrogate", "\xED\xA0\x80", replacement + replacement + replacement},
      {"past U+10FFFF", "\xF4\x90\x80\x80", replacement + replacement + replacement + replacement},
      {"a lead byte before ASCII", "\xC3(", replacement + "("},
  };
  for (const Case& c : cases) {
    std::string shown = VisibleText(c.bytes);
    EXPECT_EQ(shown, c.shown) << c.name;
    EXPECT_TRUE(IsValidUtf8(shown)) << c.name;
  }
}

TEST(HtmlDocument, WritesEachPageAsItIsMade) {
  // Three hundred pages: the document goes out a page at a time, so no
  // write holds more than the head or one page, however many pages follow.
  std::string screen = E + "0m@CLS@Title";
  // Each round ends its page with @MORE@ and nothing follows the last one, so 300 rounds give
  // exactly 300 pages and no empty one after them.
  for (int page = 1; page <= 300; ++page) screen += E + "5;1H" + E + "32mPage " + std::to_string(page) + "@MORE@";
  test::LargestWrite sink;
  WriteHtmlDocument({{"msgall.ans", screen}}, sink);
  EXPECT_EQ(PagesInMarkup(sink.whole).size(), 300u);
  // Every page has 80 x 25 = 2000 cells of at least one byte each, so a total of 600,000 or less
  // would mean that pages were lost on their way to the sink.
  EXPECT_GT(sink.total, 300u * 2000);
  // The limit leaves room for one page with its spans or for the head with its style, but not for
  // five pages joined in one write, which take over 10,000 bytes.
  EXPECT_LT(sink.largest, 8192u) << "of " << sink.total << " bytes";
}

TEST(KrviewHtmlProgram, NamesHoldingAnyBytesGiveValidUtf8AndNoControlByte) {
  TempDir dir;
  // This name mixes the kinds of bytes that need different treatment: 0xE9 is not valid UTF-8 and
  // becomes U+FFFD, while ESC and BEL become their control pictures. `shown` is the same name
  // after that conversion.
  const std::string hostile = "caf\xE9\x1b[2J\x07.ans";
  const std::string shown = "caf\xEF\xBF\xBD\xE2\x90\x9B[2J\xE2\x90\x87.ans";
  WriteFile(dir / hostile, E + "0m@CLS@" + E + "3;1Hno title on row 1");  // the name stands in for the title
  // Screen bytes are CP437, where 0x82 is e with an acute accent, so this one has to arrive as C3
  // A9. File names are not converted from CP437, and having both in one title shows that the two
  // paths stay apart.
  WriteFile(dir / "msgall.ans", E + "0m@CLS@Lakeside \x82");
  ProgramResult made = RunProgram(KRVIEW_BIN, {"--html", "lists.html", hostile, "msgall.ans"}, dir.path());
  ASSERT_EQ(made.status, 0) << made.err;
  std::string html = ReadFile(dir / "lists.html");
  EXPECT_TRUE(IsValidUtf8(html));
  for (char c : html) {
    // A plain char may be signed, and then the bytes of UTF-8 from 0x80 up would be negative and
    // fail the comparison with 0x20.
    auto byte = static_cast<unsigned char>(c);
    ASSERT_TRUE(byte >= 0x20 || byte == '\n') << "control byte " << int(byte);
    ASSERT_NE(byte, 0x7F);
  }
  EXPECT_NE(html.find("<title>" + shown + " \xC2\xB7 Lakeside \xC3\xA9</title>"), std::string::npos)
      << html.substr(0, 400);
  EXPECT_NE(html.find("<small>" + shown + "</small>"), std::string::npos);
  EXPECT_NE(html.find("Lakeside \xC3\xA9"), std::string::npos) << "the screen's CP437 is converted as before";
}

// The whole name has to fit, in either case: msg or dirs, then "all" or a level in digits, then
// .ans. A missing number, a sign, a stray letter, another extension or a ten-digit number gives no
// heading.
TEST(PageFacts, EachListHasAHeadingAVisitorCanRead) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"msgall.ans", "Message conferences \xE2\x80\x94 caller's view"},
      {"DIRSALL.ANS", "File areas \xE2\x80\x94 caller's view"},
      {"msg20.ans", "Message conferences, level 20"},
      {"dirs20.ans", "File areas, level 20"},
      {"Dirs0.Ans", "File areas, level 0"},
      {"msg255.ans", "Message conferences, level 255"},
      {"msg.ans", ""},
      {"msg2x.ans", ""},
      {"msg-5.ans", ""},
      {"msg20.txt", ""},
      {"messages.ans", ""},
      {"msg1234567890.ans", ""},
  };
  for (const auto& [name, heading] : cases) EXPECT_EQ(SectionHeading(name), heading) << name;
}

// Whole words are compared, not characters: "Lakesider" and "Lakeside" share eight letters and
// still give no name. Blanks around and between words do not count, so "  Lakeside   Files" and
// "Lakeside Messages " give "Lakeside".
TEST(PageFacts, TheBoardsNameIsTheWordsBothTitlesBeginWith) {
  struct Case {
    std::string files, messages, board;
  };
  const std::vector<Case> cases = {
      {"Lakeside Files, Programs and Archives", "Lakeside BBS Message Conferences", "Lakeside"},
      {"The Dark Tower Files", "The Dark Tower Conferences", "The Dark Tower"},
      {"Files, files, files ", "Message Conferences", ""},
      {"  Lakeside   Files", "Lakeside Messages ", "Lakeside"},
      {"Lakesider Files", "Lakeside Messages", ""},
      {"", "Lakeside Messages", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(BoardNameOf(c.files, c.messages), c.board) << c.files << " / " << c.messages;
}

TEST(PageFacts, TheDayIsSourceDateEpochsWhenItIsSet) {
  // The last second of the day in UTC, so a date worked out in a time zone ahead of UTC, or
  // rounded up, would come out as 2027-01-02.
  const std::time_t now = 1798761600 + 86399;  // 2027-01-01 23:59:59 UTC
  struct Case {
    std::optional<std::string> epoch;
    std::string day;  // empty: refused
  };
  // 951868799 and 951868800 are one second apart, on the two sides of midnight after the leap day
  // of 2000. The refused values cover a sign, a fraction, a leading blank and twenty nines, a
  // number too large for 64 bits.
  const std::vector<Case> cases = {
      {std::nullopt, "2027-01-01"},  {"0", "1970-01-01"},        {"1000000000", "2001-09-09"},
      {"951868799", "2000-02-29"},   {"951868800", "2000-03-01"}, {"", ""},
      {"-1", ""},                    {"12.5", ""},                {" 100", ""},
      {"99999999999999999999", ""},
  };
  for (const Case& c : cases) {
    // The view points into c.epoch, which outlives every use of it in this round of the loop.
    std::optional<std::string_view> epoch;
    if (c.epoch) epoch = *c.epoch;
    std::string name = c.epoch ? "\"" + *c.epoch + "\"" : "unset";
    if (c.day.empty()) {
      try {
        // The call has to throw; reaching the line after it is the failure. The exact message is
        // compared because it is the text the user sees.
        MadeOnDate(epoch, now);
        ADD_FAILURE() << name << " is taken";
      } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "cannot read SOURCE_DATE_EPOCH: not a whole number of seconds") << name;
      }
    } else {
      EXPECT_EQ(MadeOnDate(epoch, now), c.day) << name;
    }
  }
}

TEST(KrviewHtmlProgram, WritesNothingWhenAnyFileIsNoListScreen) {
  TempDir dir;
  WriteFile(dir / "msgall.ans", E + "0m@CLS@Lakeside");
  WriteFile(dir / "text.ans", "just some words\r\n");
  WriteFile(dir / "lists.html", "the old page");
  struct Case {
    std::vector<std::string> arguments;
    std::string cause;
  };
  // In the first two cases a good file comes before the bad one, so output begun before all the
  // inputs were checked would already have damaged lists.html. The messages are compared as
  // prefixes, as the system's wording goes on after "No such file".
  const std::vector<Case> cases = {
      {{"--html", "lists.html", "msgall.ans", "text.ans"}, "cannot show text.ans: not a list screen"},
      {{"--html", "lists.html", "msgall.ans", "gone.ans"}, "cannot open gone.ans: No such file"},
      {{"--html", "missing/lists.html", "msgall.ans"}, "cannot create missing/lists.html: No such file"},
  };
  for (const Case& c : cases) {
    ProgramResult run = RunProgram(KRVIEW_BIN, c.arguments, dir.path());
    EXPECT_EQ(run.status, 1) << c.cause;
    EXPECT_EQ(run.err.rfind("krview: " + c.cause, 0), 0u) << run.err;
    EXPECT_EQ(ReadFile(dir / "lists.html"), "the old page") << c.cause;
  }
  // The three entries are msgall.ans, text.ans and lists.html. A temporary file left behind by a
  // failed run would make a fourth.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3) << "no file left over";
  // Relative to -C, and the old page replaced.
  ProgramResult made = RunProgram(KRVIEW_BIN, {"-C", dir.path(), "--html", "lists.html", "msgall.ans"}, "/");
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_NE(ReadFile(dir / "lists.html").find("<title>Lakeside</title>"), std::string::npos);
}

// A KAVREN.CFG whose list titles both begin with the board's name.
const std::string kConfig =
    "C:\\TRIBBS\\NODE1\r\nC:\\TRIBBS\r\nC:\\TRIBBS\\SCREENS\r\n0\r\nYES\r\n5\r\n"
    "\"Lakeside Files, Programs\"\r\nLakeside Messages\r\nNO\r\nNO\r\n50\r\n";

// krview run through env, so SOURCE_DATE_EPOCH is all it has in its
// environment.
ProgramResult KrviewDated(const std::string& epoch, const std::vector<std::string>& arguments,
                          const std::string& cwd) {
  // env takes its leading NAME=value arguments as settings and the first one without an equals
  // sign as the program to run, so the date has to come before the program, and the program's own
  // arguments after it.
  std::vector<std::string> command = {"SOURCE_DATE_EPOCH=" + epoch, KRVIEW_BIN};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return RunProgram("/usr/bin/env", command, cwd);
}

TEST(KrviewHtmlIndex, WritesAPageALevelAndAnIndexTheSameOnEveryRun) {
  TempDir dir;
  WriteFile(dir / "KAVREN.CFG", kConfig);
  fs::create_directories(dir / "screens");
  // Every list made here has two pages, the second after @MORE@ and a clear. The page of level 20,
  // made from two lists, is therefore expected to hold four.
  auto list = [&dir](const std::string& name, const std::string& title) {
    WriteFile(dir / ("screens/" + name), E + "0m@CLS@" + title + "\r\nrows@MORE@" + E + "2Jmore rows");
  };
  list("msg20.ans", "Lakeside Messages");
  list("DIRS20.ANS", "Lakeside Files");
  list("msg5.ans", "Messages for 5");
  list("dirs100.ans", "Files for 100");
  list("msgall.ans", "The caller's own");
  WriteFile(dir / "screens/notes.txt", "not a list");
  // The program runs in the directory that holds KAVREN.CFG, not in the screens folder; the
  // board's name in the headings comes from there.
  ProgramResult made = KrviewDated("1000000000", {"--html-index", "screens"}, dir.path());
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out + made.err, "");
  // One list is enough for a level to get a page: level 5 has only messages and level 100 only
  // files. msgall.ans belongs to no level and notes.txt is no list, so neither adds a page.
  EXPECT_THAT(test::EntryNames(dir / "screens"),
              UnorderedElementsAre("msg20.ans", "DIRS20.ANS", "msg5.ans", "dirs100.ans", "msgall.ans", "notes.txt",
                                   "level-5.html", "level-20.html", "level-100.html", "index.html"))
      << "one page a level, the index, and no file left over";

  std::string index = ReadFile(dir / "screens/index.html");
  static const std::regex link("<a href=\"([^\"]*)\">([^<]*)</a>");
  std::vector<std::string> pages = FirstGroups(index, link);
  // The levels are ordered as numbers. Sorted as text, level-100.html would come first and
  // level-5.html last.
  EXPECT_EQ(pages, (std::vector<std::string>{"level-5.html", "level-20.html", "level-100.html"})) << index;
  EXPECT_NE(index.find("<h1>Lakeside</h1>"), std::string::npos) << index;
  EXPECT_NE(index.find("<p class=\"made\">Made on 2001-09-09</p>"), std::string::npos);
  EXPECT_NE(index.find(">Level 20</a> <small>Lakeside Messages \xC2\xB7 Lakeside Files</small>"), std::string::npos);
  for (const std::string& name : ElementsIn(index)) EXPECT_TRUE(kIndexElements.count(name)) << name;

  std::string level20 = ReadFile(dir / "screens/level-20.html");
  static const std::regex heading("<h2>([^<]*) <small>");
  EXPECT_EQ(FirstGroups(level20, heading),
            (std::vector<std::string>{"Message conferences, level 20", "File areas, level 20"}));
  EXPECT_EQ(PagesInMarkup(level20).size(), 4u);
  EXPECT_NE(level20.find("<h1>Lakeside</h1>\n<p class=\"made\">Made on 2001-09-09</p>"), std::string::npos);
  kav::test::StringSink same;
  std::string msg20 = ReadFile(dir / "screens/msg20.ans"), dirs20 = ReadFile(dir / "screens/DIRS20.ANS");
  // The order of the two sources matters: the messages come before the files on a level's page,
  // whatever order the folder lists them in. The last argument carries the board's name and the
  // day, which the page shows above its first screen.
  WriteHtmlDocument({{"msg20.ans", msg20}, {"DIRS20.ANS", dirs20}}, same, {"Lakeside", "2001-09-09"});
  EXPECT_EQ(level20, same.bytes()) << "a level's page is made as --html makes a page";
  EXPECT_EQ(FirstGroups(ReadFile(dir / "screens/level-5.html"), heading),
            (std::vector<std::string>{"Message conferences, level 5"}));

  // The same input and day give the same bytes; another day only its date.
  std::map<std::string, std::string> first;
  // Every file in the folder is recorded, the source lists too, so the next comparison also shows
  // that a run leaves its input alone. That run finds the pages of the first one already there and
  // has to replace them without a change.
  for (const std::string& name : test::EntryNames(dir / "screens")) first[name] = ReadFile(dir / ("screens/" + name));
  ASSERT_EQ(KrviewDated("1000000000", {"--html-index", "screens"}, dir.path()).status, 0);
  for (const auto& [name, bytes] : first) EXPECT_EQ(ReadFile(dir / ("screens/" + name)), bytes) << name;
  // 86,400 seconds later is exactly one day, 2001-09-10. Putting the old date back has to restore
  // the first index byte for byte, so nothing else in it may depend on the time.
  ASSERT_EQ(KrviewDated("1000086400", {"--html-index", "screens"}, dir.path()).status, 0);
  std::string next_day = ReadFile(dir / "screens/index.html");
  EXPECT_NE(next_day.find("Made on 2001-09-10"), std::string::npos);
  EXPECT_EQ(std::regex_replace(next_day, std::regex("2001-09-10"), "2001-09-09"), first["index.html"]);

  // No KAVREN.CFG: no board's name.
  fs::remove(dir / "KAVREN.CFG");
  ASSERT_EQ(KrviewDated("0", {"--html-index", "screens"}, dir.path()).status, 0);
  EXPECT_EQ(ReadFile(dir / "screens/index.html").find("<h1>"), std::string::npos);
  EXPECT_NE(ReadFile(dir / "screens/index.html").find("Made on 1970-01-01"), std::string::npos);
}

TEST(KrviewHtmlIndex, RefusesAMissingFolderAndJunkWithTheirCause) {
  TempDir dir;
  WriteFile(dir / "a-file", "x");
  fs::create_directories(dir / "junk");
  WriteFile(dir / "junk/msg20.ans", E + "0m@CLS@Lakeside");
  WriteFile(dir / "junk/dirs20.ans", "plain words\r\n");
  WriteFile(dir / "junk/index.html", "the old index");
  struct Case {
    std::vector<std::string> arguments;
    std::string message;  // what standard error begins with
  };
  // In the last case msg20.ans is a good list and only dirs20.ans is not. The checks after the
  // loop expect neither a level-20.html nor a changed index, so one bad list stops the whole
  // folder from being written.
  const std::vector<Case> cases = {
      {{"--html-index", "missing"}, "krview: cannot write the index into missing: No such file or directory"},
      {{"--html-index", "a-file"}, "krview: cannot write the index into a-file: not a directory"},
      {{"--html-index", "junk"}, "krview: cannot show junk/dirs20.ans: not a list screen"},
  };
  for (const Case& c : cases) {
    ProgramResult run = KrviewDated("0", c.arguments, dir.path());
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.err.rfind(c.message, 0), 0u) << run.err;
  }
  EXPECT_FALSE(fs::exists(dir / "missing"));
  EXPECT_THAT(test::EntryNames(dir / "junk"), UnorderedElementsAre("msg20.ans", "dirs20.ans", "index.html"));
  EXPECT_EQ(ReadFile(dir / "junk/index.html"), "the old index");
  // The folder still holds the bad list, yet the message is about the date, so the day is read
  // before the lists are looked at. The whole of standard error is compared here, which rules out
  // a second message.
  ProgramResult bad_day = KrviewDated("yesterday", {"--html-index", "junk"}, dir.path());
  EXPECT_EQ(bad_day.status, 1);
  EXPECT_EQ(bad_day.err, "krview: cannot read SOURCE_DATE_EPOCH: not a whole number of seconds\n");
}

// ---------------------------------------------------------------------------
// The browser.

constexpr const char* kChromium = "/usr/bin/chromium";

// Headless Chromium with a new, empty profile for each run, no network
// services of its own, and a time limit.
class Browser {
 public:
  // Only a reference is kept, so the TempDir must outlive the Browser. The profiles and
  // screenshots are made inside it.
  explicit Browser(const TempDir& dir) : dir_(dir) {}

  ProgramResult Run(const std::vector<std::string>& arguments) {
    // The counter goes up before it is used, so the first run gets profile-1 and no two runs of
    // one Browser share cookies, cache or a profile lock.
    std::string profile = dir_ / ("profile-" + std::to_string(++runs_));
    // HOME points into the test's directory, so what the browser writes there stays out of the
    // real home. timeout ends a browser that hangs after 60 seconds and then exits with a status
    // other than zero, which the callers report.
    std::vector<std::string> command = {"HOME=" + dir_.path(), "/usr/bin/timeout", "60", kChromium,
                                        "--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                                        "--disable-background-networking", "--disable-component-update",
                                        "--disable-sync", "--user-data-dir=" + profile};
    if (::geteuid() == 0) command.push_back("--no-sandbox");  // the sandbox refuses to run as root
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunProgram("/usr/bin/env", command, dir_.path());
  }

  std::optional<Picture> Screenshot(const std::string& html, int width, int height) {
    // Run raises the counter only when it is called, so the + 1 gives the picture the same number
    // as the profile it is taken with.
    std::string png = dir_ / ("shot-" + std::to_string(runs_ + 1) + ".png");
    ProgramResult run = Run({"--hide-scrollbars", "--force-device-scale-factor=1",
                             "--window-size=" + std::to_string(width) + "," + std::to_string(height),
                             "--screenshot=" + png, "file://" + html});
    // ADD_FAILURE records the error and carries on, so the caller still has to test the returned
    // optional before using the picture.
    if (run.status != 0) ADD_FAILURE() << "chromium --screenshot: " << run.status << " " << run.err;
    return DecodePng(png);
  }

  std::string DumpDom(const std::string& html) {
    ProgramResult run = Run({"--dump-dom", "file://" + html});
    if (run.status != 0) ADD_FAILURE() << "chromium --dump-dom: " << run.status << " " << run.err;
    return run.out;
  }

 private:
  const TempDir& dir_;
  int runs_ = 0;
};

// The rule colour that frames the pages; no VGA colour.
constexpr std::array<int, 3> kRule = {0x77, 0x77, 0x77};

// The tolerance holds for each channel on its own, not for the sum of the differences.
bool Near(const std::array<int, 3>& a, const std::array<int, 3>& b, int tolerance) {
  for (int i = 0; i < 3; ++i) {
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

// Where one page's 80 x 25 cells stand in the screenshot.
struct PageBox {
  int left = 0, top = 0;        // the first pixel of cell (0, 0)
  // Widths are kept as fractions because 80 columns need not fill a whole number of pixels each; a
  // rounded width would be off by up to half a pixel per column and drift by whole cells towards
  // the right edge.
  double cell_width = 0, cell_height = 0;
};

// The pages of the screenshot, top to bottom: each page is framed by the
// rule colour, so its box lies between a left and a right rule column and
// two rule rows joined by the left rule.
std::vector<PageBox> FindPages(const Picture& picture) {
  // A tolerance of 4 accepts 115 to 123 in each channel. The nearest levels a VGA colour uses are
  // 85 and 170, so no plain cell colour is taken for the rule.
  auto rule = [&](int x, int y) { return Near(picture.At(x, y), kRule, 4); };
  // The left rule: the first column that holds the rule colour over 100
  // rows running.
  int left = -1;
  // A page is 25 rows of 19 pixels, 475 in all, so its frame passes 100 easily, while a smoothed
  // glyph edge that happens to be this grey is far too short. Any other pixel sets the run back to
  // zero.
  for (int x = 0; x < picture.width && left < 0; ++x) {
    int run = 0;
    for (int y = 0; y < picture.height; ++y) {
      run = rule(x, y) ? run + 1 : 0;
      if (run > 100) {
        left = x;
        break;
      }
    }
  }
  if (left < 0) return {};
  // The rule rows: rows where the rule runs right from the left rule.
  std::vector<int> rows;
  // Each rule row overwrites this value, so the last one found sets the right edge for all pages.
  // That holds as long as every page has the same width.
  int right = -1;
  for (int y = 0; y < picture.height; ++y) {
    if (!rule(left, y) || !rule(left + 1, y) || !rule(left + 40, y)) continue;
    int x = left;
    while (x + 1 < picture.width && rule(x + 1, y)) ++x;
    // Eighty columns of more than 5 pixels each are wider than 400, so only a full page's rule
    // counts and a short grey line does not.
    if (x - left > 400) {
      rows.push_back(y);
      right = x;
    }
  }
  std::vector<PageBox> pages;
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    int top = rows[i], bottom = rows[i + 1];
    // Neighbouring rule rows can lie close together, for instance when a rule is more than one
    // pixel thick; such a pair encloses no page.
    if (bottom - top < 100) continue;
    bool framed = true;
    // Both side rules must run unbroken from one rule row to the next. Between two screens there
    // is a heading and no side rule, so that stretch is passed over although it has a rule row
    // above and below.
    for (int y = top; y <= bottom && framed; ++y) framed = rule(left, y) && rule(right, y);
    if (!framed) continue;  // the gap between two screens
    // The rules themselves are not part of the page, hence the + 1 and - 1. With rule rows at 100
    // and 576 the page starts at 101 and is 576 - 100 - 1 = 475 pixels high, or 19 for each of the
    // 25 rows.
    pages.push_back(PageBox{left + 1, top + 1, (right - left - 1) / double(kColumns),
                            (bottom - top - 1) / double(kRows)});
  }
  return pages;
}

// The VGA colour of an ANSI colour index, bright when asked.
std::array<int, 3> Vga(int ansi, bool bright) {
  // The tables are in ANSI order: black, red, green, yellow, blue, magenta, cyan, white. Normal
  // yellow is the VGA's brown, with half the green of what the pattern of the other entries would
  // give.
  static const std::array<std::array<int, 3>, 8> normal = {{{0, 0, 0}, {0xaa, 0, 0}, {0, 0xaa, 0}, {0xaa, 0x55, 0},
                                                           {0, 0, 0xaa}, {0xaa, 0, 0xaa}, {0, 0xaa, 0xaa},
                                                           {0xaa, 0xaa, 0xaa}}};
  static const std::array<std::array<int, 3>, 8> light = {{{0x55, 0x55, 0x55}, {0xff, 0x55, 0x55},
                                                          {0x55, 0xff, 0x55}, {0xff, 0xff, 0x55},
                                                          {0x55, 0x55, 0xff}, {0xff, 0x55, 0xff},
                                                          {0x55, 0xff, 0xff}, {0xff, 0xff, 0xff}}};
  // The mask keeps the index within the eight entries whatever value the cell holds.
  return bright ? light[ansi & 7] : normal[ansi & 7];
}

// How far a pixel lies from the colours a cell can show: its background,
// its foreground and, where a glyph's edge is smoothed, what lies between.
double DistanceFromCell(const std::array<int, 3>& pixel, const std::array<int, 3>& background,
                        const std::array<int, 3>& foreground) {
  // The pixel is projected onto the line from background to foreground and the distance to the
  // nearest point of that line is returned. For black, a foreground of 170 in each channel and a
  // pixel of 85: along is 43,350, length 86,700, t 0.5, the nearest point 85 and the distance 0,
  // so a half-covered edge counts as right.
  double along = 0, length = 0;
  for (int i = 0; i < 3; ++i) {
    along += double(pixel[i] - background[i]) * (foreground[i] - background[i]);
    length += double(foreground[i] - background[i]) * (foreground[i] - background[i]);
  }
  // Equal colours give a length of zero, and t = 0 avoids the division; the result is then the
  // plain distance from that one colour. Blank cells use this by passing the background twice. The
  // clamp keeps colours beyond either end from counting as a mixture.
  double t = length == 0 ? 0 : std::clamp(along / length, 0.0, 1.0);
  double distance = 0;
  for (int i = 0; i < 3; ++i) {
    double nearest = background[i] + t * (foreground[i] - background[i]);
    distance += (pixel[i] - nearest) * (pixel[i] - nearest);
  }
  return std::sqrt(distance);
}

// The board of tools/demo, built with the built programs, and its lists.
class KrviewHtmlOnTheDemoBoard : public ::testing::Test {
 protected:
  // Runs once for all tests of the suite, which share the board and the lists read-only through
  // the two static pointers. An ASSERT that fails here leaves the function early with fewer lists
  // kept.
  static void SetUpTestSuite() {
    dir_ = new TempDir;
    screens_ = new std::vector<std::pair<std::string, std::string>>;
    std::string board = *dir_ / "board";
    ASSERT_EQ(RunProgram(MKBOARD_BIN, {SOURCE_DIR "/demo/board.txt", board}, dir_->path()).status, 0);
    std::string screen_dir = board + "/C/TRIBBS/SCREENS/";
    // krlv deletes the caller's lists, so they are kept before it runs.
    auto keep = [&](const std::string& name) {
      std::string bytes = ReadFile(screen_dir + name);
      // This ASSERT leaves only the lambda, not the set-up, so a missing list shows up as a
      // shorter screens_. The browser test checks for four entries for that reason.
      ASSERT_FALSE(bytes.empty()) << name;
      WriteFile(*dir_ / name, bytes);
      screens_->emplace_back(name, bytes);
    };
    ASSERT_EQ(RunProgram(KAVREN_BIN, {"CDUPDATE"}, board).status, 0);
    ASSERT_EQ(RunProgram(KAVREN_BIN, {}, board).status, 0);
    keep("msgall.ans");
    keep("dirsall.ans");
    ASSERT_EQ(RunProgram(KRLV_BIN, {"20"}, board).status, 0);
    keep("msg20.ans");
    keep("dirs20.ans");
  }
  static void TearDownTestSuite() {
    delete screens_;
    delete dir_;
  }

  static TempDir* dir_;
  static std::vector<std::pair<std::string, std::string>>* screens_;
};

TempDir* KrviewHtmlOnTheDemoBoard::dir_ = nullptr;
std::vector<std::pair<std::string, std::string>>* KrviewHtmlOnTheDemoBoard::screens_ = nullptr;

TEST_F(KrviewHtmlOnTheDemoBoard, TheBrowserShowsEveryCellOfEveryPageInItsColoursAndText) {
  ASSERT_TRUE(fs::exists(kChromium)) << "the browser test needs Debian's chromium (tools/setup-debian)";
  ASSERT_EQ(screens_->size(), 4u);
  std::string html = *dir_ / "lists.html";
  std::vector<std::string> arguments = {"--html", html};
  for (const auto& [name, bytes] : *screens_) arguments.push_back(*dir_ / name);
  ProgramResult made = RunProgram(KRVIEW_BIN, arguments, dir_->path());
  ASSERT_EQ(made.status, 0) << made.err;
  EXPECT_EQ(made.out, "");

  Cp437Glyphs glyphs;
  // The pages of all lists in one row, in the order the files were given to the program. The
  // screenshot's boxes and the DOM's pages are matched to them by index alone, so the order must
  // stay the same.
  std::vector<Page> pages;
  for (const auto& [name, bytes] : *screens_) {
    for (const Page& page : PagesOf(bytes)) pages.push_back(page);
  }
  ASSERT_GE(pages.size(), 4u);

  Browser browser(*dir_);
  // Tall enough for every page, each under 500 pixels with its heading.
  std::optional<Picture> shot = browser.Screenshot(html, 1000, 200 + 560 * static_cast<int>(pages.size()));
  ASSERT_TRUE(shot);
  std::vector<PageBox> boxes = FindPages(*shot);
  // A page cut off by the lower edge of the picture has no closing rule and is not found, so a
  // window that is too short fails here and not as wrong colours.
  ASSERT_EQ(boxes.size(), pages.size()) << "each page framed by the rule";
  int glyph_cells = 0;
  for (size_t p = 0; p < pages.size(); ++p) {
    const PageBox& box = boxes[p];
    EXPECT_NEAR(box.cell_height, 19, 0.01) << "page " << p + 1;
    EXPECT_GT(box.cell_width, 5) << "page " << p + 1;
    int wrong = 0;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const Cell& cell = pages[p].at(row, column);
        // Bold brightens only the foreground; the background always comes from the normal table.
        std::array<int, 3> background = Vga(cell.attributes.background, false);
        std::array<int, 3> foreground = Vga(cell.attributes.foreground, cell.attributes.bold);
        // The + 0.5 picks the middle of the cell. In row 0 with 19-pixel rows that is top + 9,
        // clear of the neighbouring cells by nine pixels on each side.
        int x = box.left + static_cast<int>((column + 0.5) * box.cell_width);
        int y = box.top + static_cast<int>((row + 0.5) * box.cell_height);
        std::array<int, 3> pixel = shot->At(x, y);
        std::string_view glyph = glyphs[cell.byte];
        bool blank = glyph == " " || glyph == "\xC2\xA0";
        // A blank cell has to be its background almost exactly, within 8. A glyph may cover its
        // centre fully, partly or not at all, so any mixture of the two colours passes, with up to
        // 40 allowed for smoothing that treats the channels differently.
        double distance = blank ? DistanceFromCell(pixel, background, background)
                                : DistanceFromCell(pixel, background, foreground);
        if (!blank) ++glyph_cells;
        // wrong goes up only when the distance is too large, as && skips its right side otherwise.
        // The first five cells of a page are described and the rest only counted, so a shifted
        // page does not print 2000 messages.
        if (distance > (blank ? 8 : 40) && ++wrong <= 5) {
          ADD_FAILURE() << "page " << p + 1 << " row " << row + 1 << " column " << column + 1 << ": pixel "
                        << pixel[0] << "," << pixel[1] << "," << pixel[2] << " for '" << glyph << "' in "
                        << background[0] << "," << background[1] << "," << background[2] << " / "
                        << foreground[0] << "," << foreground[1] << "," << foreground[2];
        }
      }
    }
    EXPECT_EQ(wrong, 0) << "page " << p + 1;
  }
  // If every cell were blank, the colour checks above could pass without having looked at a single
  // glyph.
  EXPECT_GT(glyph_cells, 1000) << "the pages hold text";

  std::string dom = browser.DumpDom(html);
  std::vector<std::string> dom_pages = PagesInMarkup(dom);
  ASSERT_EQ(dom_pages.size(), pages.size());
  for (size_t p = 0; p < pages.size(); ++p) {
    // The tags and line breaks of the markup are the program's own, but this text has been through
    // the browser's parser and serializer, so a glyph that was escaped wrongly or dropped shows up
    // as a difference.
    EXPECT_EQ(TextOfMarkup(dom_pages[p]), PageText(pages[p], glyphs)) << "page " << p + 1;
  }
  EXPECT_NE(dom.find("<title>Lakeside BBS Message Conferences \xC2\xB7 Lakeside Files, Programs and Archives</title>"),
            std::string::npos);
  EXPECT_NE(dom.find("<html lang=\"en\">"), std::string::npos);
  for (const std::string& name : ElementsIn(dom)) EXPECT_TRUE(kDocumentElements.count(name)) << name;
  for (const std::string& name : AttributesIn(dom)) EXPECT_TRUE(kDocumentAttributes.count(name)) << name;
}

TEST_F(KrviewHtmlOnTheDemoBoard, TheBrowserShowsTheIndexWithItsHeadingsDayAndLinks) {
  ASSERT_TRUE(fs::exists(kChromium)) << "the browser test needs Debian's chromium (tools/setup-debian)";
  std::string published = *dir_ / "published";
  fs::create_directories(published);
  // The lists for level 20 and the two for the caller are copied together; the latter belong to no
  // level, so the index is still expected to link only to levels 10 and 20.
  for (const auto& [name, bytes] : *screens_) WriteFile(published + "/" + name, bytes);
  // A second level, from the demo board's own lists for level 10.
  std::string board = *dir_ / "board";
  ASSERT_EQ(RunProgram(KRLV_BIN, {"10"}, board).status, 0);
  for (const std::string name : {"msg10.ans", "dirs10.ans"}) {
    WriteFile(published + "/" + name, ReadFile(board + "/C/TRIBBS/SCREENS/" + name));
  }
  // In the board's directory, so its KAVREN.CFG names the board.
  ProgramResult made = KrviewDated("1000000000", {"--html-index", published}, board);
  ASSERT_EQ(made.status, 0) << made.err;

  Browser browser(*dir_);
  std::string index = browser.DumpDom(published + "/index.html");
  for (const std::string& name : ElementsIn(index)) EXPECT_TRUE(kIndexElements.count(name)) << name;
  for (const std::string& name : AttributesIn(index)) EXPECT_TRUE(kIndexAttributes.count(name)) << name;
  EXPECT_NE(index.find("<h1>Lakeside</h1>"), std::string::npos) << index;
  EXPECT_NE(index.find("Made on 2001-09-09"), std::string::npos);
  static const std::regex link("<a href=\"([^\"]*)\">([^<]*)</a>");
  std::vector<std::string> pages = FirstGroups(index, link);
  ASSERT_EQ(pages, (std::vector<std::string>{"level-10.html", "level-20.html"})) << index;
  // FirstGroups returns just one group per match, so the link texts need a pattern of their own in
  // which the address is not captured.
  static const std::regex text("<a href=\"[^\"]*\">([^<]*)</a>");
  EXPECT_EQ(FirstGroups(index, text), (std::vector<std::string>{"Level 10", "Level 20"}));
  for (const std::string level : {"10", "20"}) {
    std::string page = browser.DumpDom(published + "/level-" + level + ".html");
    static const std::regex heading("<h2>([^<]*) <small>([^<]*)</small></h2>");
    std::vector<std::string> headings = FirstGroups(page, heading);
    EXPECT_EQ(headings, (std::vector<std::string>{"Message conferences, level " + level, "File areas, level " + level}))
        << page.substr(0, 2000);
    EXPECT_NE(page.find("<h1>Lakeside</h1>"), std::string::npos) << level;
    EXPECT_NE(page.find("Made on 2001-09-09"), std::string::npos) << level;
    // The expected number comes from splitting the source lists again, so the test keeps working
    // when the demo board grows and its lists get longer.
    EXPECT_EQ(PagesInMarkup(page).size(), PagesOf(ReadFile(published + "/msg" + level + ".ans")).size() +
                                              PagesOf(ReadFile(published + "/dirs" + level + ".ans")).size());
    for (const std::string& name : ElementsIn(page)) EXPECT_TRUE(kDocumentElements.count(name)) << name;
  }
}

// ---------------------------------------------------------------------------
// Names that hold HTML.

TEST(KrviewHtmlSafety, NamesThatHoldHtmlReachTheDomAsText) {
  ASSERT_TRUE(fs::exists(kChromium)) << "the browser test needs Debian's chromium (tools/setup-debian)";
  TempDir dir;
  // Each name tries another way out of plain text: a complete script element, a quote and bracket
  // that would close an attribute, single quotes with a reference that must not be decoded, and an
  // element around a bare &.
  const std::string script = "<script>alert(1)</script>";
  const std::string image = "\"><img src=x onerror=alert(2)>";
  const std::string quote = "'><b onclick='x'>&amp;";
  const std::string network = "<i>Net&Co</i>";
  std::string description = ReadFile(SOURCE_DIR "/demo/board.txt");
  ASSERT_FALSE(description.empty());
  auto replace = [&description](const std::string& from, const std::string& to) {
    size_t at = description.find(from);
    // Should the demo description change its wording, the test stops being about these names; this
    // check makes that a failure instead of a silent pass.
    ASSERT_NE(at, std::string::npos) << from;
    description.replace(at, from.size(), to);
  };
  replace("set msgtitle Lakeside BBS Message Conferences", "set msgtitle " + script);
  replace("conference name=\"Main Board\"", "conference name=\"" + quote + "\"");
  replace("network=\"FidoNet\" networked minlevel=20", "network=\"" + network + "\" networked minlevel=20");
  WriteFile(dir / "board.txt", description);
  std::string board = dir / "board";
  ASSERT_EQ(RunProgram(MKBOARD_BIN, {dir / "board.txt", board}, dir.path()).status, 0);
  // A board description cannot hold a double quote in a name, the record
  // file can: conference 2's name (41 bytes at offset 20 of its 256-byte
  // record) becomes the image.
  std::string mconf_path = board + "/C/TRIBBS/MCONF.DAT";
  std::string mconf = ReadFile(mconf_path);
  // Conference 2 is the second record of 256 bytes, so the file must hold at least 512 for the
  // replacement to lie inside it.
  ASSERT_GE(mconf.size(), 512u);
  std::string name = image;
  // The image text is 30 bytes long, so 11 zero bytes fill the field. Replacing 41 bytes by 41, at
  // 256 + 20 = 276, keeps the file's length and the place of every later record, and clears what
  // was left of the old name.
  name.resize(41, '\0');
  mconf.replace(256 + 20, 41, name);
  WriteFile(mconf_path, mconf);
  ASSERT_EQ(RunProgram(KAVREN_BIN, {"CDUPDATE"}, board).status, 0);
  ProgramResult caller = RunProgram(KAVREN_BIN, {}, board);
  ASSERT_EQ(caller.status, 0) << caller.err;
  std::string screen = board + "/C/TRIBBS/SCREENS/msgall.ans";
  std::string html = dir / "evil.html";
  ProgramResult made = RunProgram(KRVIEW_BIN, {"--html", html, screen}, dir.path());
  ASSERT_EQ(made.status, 0) << made.err;

  Browser browser(dir);
  std::string dom = browser.DumpDom(html);
  ASSERT_NE(dom.find("<pre class=\"page\">"), std::string::npos) << dom.substr(0, 500);
  // No element, attribute or handler came out of the names.
  for (const std::string& name : ElementsIn(dom)) EXPECT_TRUE(kDocumentElements.count(name)) << name;
  for (const std::string& name : AttributesIn(dom)) EXPECT_TRUE(kDocumentAttributes.count(name)) << name;
  // In serialized text a < is written as &lt;, so one of these strings in the DOM can only be a
  // real element made from a name.
  for (std::string_view made_up : {"<img", "<script>", "<b "}) {
    EXPECT_EQ(dom.find(made_up), std::string::npos) << made_up;
  }
  // Each name is there as the characters it holds.
  std::string text;
  // The newline keeps the end of one page and the start of the next from forming a match together.
  // Rows are separated by newlines too, so a name is found only if it stands whole on one row.
  for (const std::string& page : PagesInMarkup(dom)) text += TextOfMarkup(page) + "\n";
  EXPECT_NE(text.find(script), std::string::npos) << text;
  EXPECT_NE(text.find(image), std::string::npos) << text;
  EXPECT_NE(text.find(quote), std::string::npos) << text;
  EXPECT_NE(text.find(network), std::string::npos) << text;
  std::smatch title;
  ASSERT_TRUE(std::regex_search(dom, title, std::regex("<title>([^<]*)</title>")));
  // The pattern matches only a title without a bare <, and decoding it has to give back exactly
  // the script text that was set as the message title.
  EXPECT_EQ(TextOfMarkup(title[1]), script);
}

}  // namespace
}  // namespace kav::krview
