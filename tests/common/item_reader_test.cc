// The item read of DOS text files: texts, quoted texts and numbers, how each
// item ends and what the next one starts with, the end of the file, and the
// raw lines read after the items.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/item_reader.h"
#include "common/number_text.h"
#include "host/failure.h"
#include "host/text_input.h"
#include "support/expect_failure.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

using namespace std::string_literals;

// Reads items of the kinds in `kinds` ('T' text, 'N' number) and gives each
// as text (a number in its trimmed form); a read that fails gives "FAIL:"
// and its detail, and ends the reading.
std::vector<std::string> ReadItems(ItemReader& items, std::string_view kinds) {
  std::vector<std::string> got;
  for (char kind : kinds) {
    try {
      got.push_back(kind == 'T' ? items.ReadText() : TrimmedNumber(items.ReadNumber()));
    } catch (const Failure& f) {
      got.push_back("FAIL:" + f.detail());
      break;
    }
  }
  return got;
}

std::vector<std::string> ReadItems(const std::string& bytes, std::string_view kinds) {
  TextInput input(TextInput::InMemory{}, bytes, "KAVREN.CFG");
  ItemReader items(input);
  return ReadItems(items, kinds);
}

const std::string kEnd = "FAIL:Input past end of file";

struct ItemCase {
  const char* name;
  std::string bytes;
  const char* kinds;
  std::vector<std::string> want;
};

class ItemReadTest : public testing::TestWithParam<ItemCase> {};

TEST_P(ItemReadTest, ReadsItemsInTurn) {
  const ItemCase& c = GetParam();
  EXPECT_EQ(ReadItems(c.bytes, c.kinds), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Items, ItemReadTest,
    testing::Values(
        ItemCase{"OneItemPerLine", "C:\\TRIBBS\r\n2400\r\nask\r\n", "TNT", {"C:\\TRIBBS", "2400", "ask"}},
        // Quotes keep commas, line ends and outer blanks; the separator after
        // the closing quote is consumed.
        ItemCase{"QuotedCommaAndCrLf", "\"Files, big\r\nand small\"\r\nnext\r\n", "TT",
                 {"Files, big\r\nand small", "next"}},
        ItemCase{"QuotedOuterBlanks", "\"  padded  \"   ,after\r\n", "TT", {"  padded  ", "after"}},
        ItemCase{"QuotedThenOtherText", "\"ab\"cd\r\n", "TT", {"ab", "cd"}},
        ItemCase{"QuotedUnclosedRunsToEnd", "\"abc\r\ndef", "TT", {"abc\r\ndef", kEnd}},
        ItemCase{"QuotedEmpty", "\"\"\r\nx\r\n", "TT", {"", "x"}},
        // Shifted items: a comma in an unquoted title, two paths on one line.
        ItemCase{"CommaInUnquotedTitle", "Files, All of them\r\nMessages\r\n", "TTT",
                 {"Files", "All of them", "Messages"}},
        ItemCase{"TwoPathsOnOneLine", "C:\\TRIBBS, C:\\TRIBBS\\DATA\r\nC:\\SCREENS\r\n", "TTT",
                 {"C:\\TRIBBS", "C:\\TRIBBS\\DATA", "C:\\SCREENS"}},
        ItemCase{"EmptyFieldsBetweenCommas", "a,,b\r\n", "TTT", {"a", "", "b"}},
        // A number ends at a blank; what follows is the next item.
        ItemCase{"NumberThenWord", "2400 ask\r\n10\r\n", "NTN", {"2400", "ask", "10"}},
        ItemCase{"NumberBlanksThenComma", "5    ,7\r\n", "NN", {"5", "7"}},
        ItemCase{"NumberBlanksThenLineEnd", "5    \r\nnext\r\n", "NT", {"5", "next"}},
        ItemCase{"NumberTextAfterDigits", "-12.5kb\r\n", "N", {"-12.5"}},
        ItemCase{"WordAsNumberIsZero", "fast\r\n7\r\n", "NN", {"0", "7"}},
        ItemCase{"NumberAfterBlanksAndTab", "  \t42\r\n", "N", {"42"}},
        ItemCase{"QuoteInNumberIsZero", "\"5\"\r\n", "N", {"0"}},
        // Empty lines and blanks.
        ItemCase{"EmptyLineText", "\r\nx\r\n", "TT", {"", "x"}},
        ItemCase{"EmptyLineNumber", "\r\n7\r\n", "NN", {"0", "7"}},
        ItemCase{"BlanksAroundText", "   NO   \r\n", "T", {"NO"}},
        ItemCase{"TabsAtStartDroppedInsideKept", "\t\tYES\tno\r\n", "T", {"YES\tno"}},
        ItemCase{"BlanksInsideKept", "Message  Areas \r\n", "T", {"Message  Areas"}},
        ItemCase{"CrAloneEndsItem", "a\rb\r", "TTT", {"a", "b", kEnd}},
        // A LF alone ends an item as CR LF does; LF CR is one line end.
        ItemCase{"LfEndsItem", "one\ntwo\nthree\n", "TTTT", {"one", "two", "three", kEnd}},
        ItemCase{"LfOnlyFileWithComma", "one\ntwo,three\n", "TTT", {"one", "two", "three"}},
        ItemCase{"LfCrIsOneLineEnd", "ab\n\rcd\r\nef\n\r", "TTTT", {"ab", "cd", "ef", kEnd}},
        ItemCase{"CrLfThenLfIsAnEmptyLine", "a\r\n\nb\n", "TTT", {"a", "", "b"}},
        ItemCase{"MixedLineEnds", "a\r\nb\nc\rd\n\re", "TTTTTT", {"a", "b", "c", "d", "e", kEnd}},
        ItemCase{"LfOnlyNumbers", "12\n34\n", "NNN", {"12", "34", kEnd}},
        ItemCase{"NumberBlanksThenLf", "5    \nnext\n", "NT", {"5", "next"}},
        ItemCase{"QuotedThenBlanksAndLf", "\"a b\"  \nc\n", "TT", {"a b", "c"}},
        ItemCase{"QuotedKeepsLf", "\"a\nb\"\nc\n", "TT", {"a\nb", "c"}},
        ItemCase{"EmptyLinesLf", "\n\nx\n", "TTT", {"", "", "x"}},
        // The end of the file, Ctrl-Z and NUL.
        ItemCase{"EmptyFile", "", "T", {kEnd}},
        ItemCase{"OnlyBlanks", "    ", "N", {kEnd}},
        ItemCase{"LastItemWithoutLineEnd", "first\r\nlast", "TTT", {"first", "last", kEnd}},
        ItemCase{"BlanksAfterLastLineEnd", "a\r\n   ", "TT", {"a", kEnd}},
        ItemCase{"CtrlZIsTheEnd", "a\r\n\x1a" "b\r\n", "TT", {"a", kEnd}},
        ItemCase{"CtrlZInsideItem", "ab\x1a" "cd\r\n", "TT", {"ab", kEnd}},
        ItemCase{"CtrlZInsideQuotes", "\"ab\x1a" "cd\"\r\n", "TT", {"ab", kEnd}},
        ItemCase{"NulBytesSkipped", "a\0b\r\n\0\0c\r\n"s, "TT", {"ab", "c"}},
        ItemCase{"OnlyNulBytes", "\0\0\0"s, "T", {kEnd}}),
    [](const testing::TestParamInfo<ItemCase>& info) { return std::string(info.param.name); });

// The counting loops ask AtEnd before each read: blanks after the last line
// end are the end, but an empty last line is still an (empty) item.
TEST(ItemReaderAtEnd, BlanksAfterTheLastLineEndAreTheEndAndAnEmptyLastLineIsAnItem) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"one\r\ntwo\r\n   ", {"one", "two"}},
      {"one\r\n\r\n", {"one", ""}},
  };
  for (const auto& [bytes, expected] : cases) {
    TextInput input(TextInput::InMemory{}, bytes, "list");
    ItemReader items(input);
    std::vector<std::string> fields;
    while (!items.AtEnd()) fields.push_back(items.ReadText());
    EXPECT_EQ(fields, expected) << bytes;
  }
}

TEST(ItemReaderAtEnd, CtrlZStaysTheEndAfterwards) {
  TextInput input(TextInput::InMemory{}, "one\x1a two\r\n"s, "list");
  ItemReader items(input);
  EXPECT_EQ(items.ReadText(), "one");
  EXPECT_TRUE(items.AtEnd());
  EXPECT_TRUE(items.AtEnd());
  std::string line;
  EXPECT_FALSE(items.ReadRawLine(line));
}

TEST(ItemReaderRawLines, GivesTheLinesAfterTheItemsWithoutLineEnds) {
  TextInput input(TextInput::InMemory{}, "10\r\nC:=/srv/bbs\r\n\r\nCOM2: = /dev/ttyUSB0\nD:=/d\rE:=/e\n\r\nlast"s, "cfg");
  ItemReader items(input);
  EXPECT_EQ(items.ReadNumber(), 10.0f);
  std::vector<std::string> lines;
  std::string line;
  while (items.ReadRawLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"C:=/srv/bbs", "", "COM2: = /dev/ttyUSB0", "D:=/d", "E:=/e", "", "last"}));
}

// The line each item begins on, counting every kind of line end once.
TEST(ItemReaderLines, CountsEachLineEndOnce) {
  TextInput input(TextInput::InMemory{}, "a\r\nb\nc\rd\n\r\"e\r\nf\" ,g\r\n\nh\r\ni"s, "cfg");
  ItemReader items(input);
  std::vector<std::pair<std::string, int>> got;
  for (int i = 0; i < 7; ++i) {
    std::string text = items.ReadText();
    got.emplace_back(text, items.item_line());
  }
  std::string raw;
  ASSERT_TRUE(items.ReadRawLine(raw));
  got.emplace_back(raw, items.item_line());
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int>>{
                     {"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e\r\nf", 5}, {"g", 6}, {"", 7}, {"h", 8}}));
}

// An item or line longer than 1 MiB: cut for the counted lists, the failure
// for KAVREN.CFG, naming the line, blanks and all. In the lists, blanks
// past the limit that the item loses anyway change nothing.
TEST(ItemReaderLongText, CutsOrFailsPastOneMebibyte) {
  const size_t most = kLongestHeldText;
  const std::string full(most, 'x'), over(most + 1, 'x'), blanks(2 * most, ' ');
  const std::string before = "first\r\nsecond\n";  // the item is on line 3
  const std::string fails = "FAIL:line 3 is longer than 1 MiB";
  const struct {
    const char* what;
    std::string item;
    char kind;
    std::string cut, failed;  // what the read gives in either mode
  } cases[] = {
      {"exactly 1 MiB", full + "\r\n", 'T', full, full},
      {"one byte more", over + "\r\n", 'T', full, fails},
      {"one byte more at the end of the file", over, 'T', full, fails},
      {"one byte more with LF", over + "\n", 'T', full, fails},
      {"trailing blanks past the limit", "A" + blanks + "\r\n", 'T', "A", fails},
      {"text after blanks past the limit", "A" + blanks + "B\r\n", 'T', "A", fails},
      {"a quoted item", "\"" + over + "\"\r\n", 'T', full, fails},
      {"blanks before a number", blanks + "9600\r\n", 'N', "9600", fails},
      {"a number's digits", std::string(most + 1, '1') + "\r\n", 'N', "", fails},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = before + c.item;
    for (const ItemReader::LongText mode : {ItemReader::LongText::kCut, ItemReader::LongText::kFails}) {
      TextInput input(TextInput::InMemory{}, bytes, "KAVREN.CFG");
      ItemReader items(input, mode);
      ReadItems(items, "TT");
      const std::vector<std::string> got = ReadItems(items, std::string(1, c.kind));
      const std::string& want = mode == ItemReader::LongText::kCut ? c.cut : c.failed;
      if (c.kind == 'N' && want.empty()) continue;  // a float of a million digits: no number to compare
      EXPECT_EQ(got, std::vector<std::string>{want});
    }
  }
}

TEST(ItemReaderLongText, FailsOnALongRawLine) {
  TextInput input(TextInput::InMemory{}, "1\r\nC:=/x\r\n" + std::string(kLongestHeldText + 1, 'x') + "\r\n", "KAVREN.CFG");
  ItemReader items(input, ItemReader::LongText::kFails);
  items.ReadNumber();
  std::string line;
  ASSERT_TRUE(items.ReadRawLine(line));
  EXPECT_FAILURE(items.ReadRawLine(line), "cannot read KAVREN.CFG: line 3 is longer than 1 MiB");
}

// Through a real file: a CR LF and a quoted item that straddle the end of
// one read block and the start of the next are read as if in one block.
TEST(ItemReaderFile, ItemsAcrossReadBlocksAreReadWhole) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> items;
  };
  const std::string first(TextInput::kBlockSize - 1, 'x');
  const std::string pad(TextInput::kBlockSize - 2, ' ');
  const Case cases[] = {
      {"a line end", first + "\r\nsecond\r\n", {first, "second"}},
      {"a quoted item", pad + "\"a,\r\nb\" ,c\r\n", {"a,\r\nb", "c"}},
  };
  test::TempDir dir;
  for (const Case& c : cases) {
    test::WriteFile(dir / "big.cfg", c.bytes);
    TextInput input(dir / "big.cfg", TextInput::Open::kExisting);
    ItemReader items(input);
    for (const std::string& item : c.items) EXPECT_EQ(items.ReadText(), item) << c.name;
    EXPECT_TRUE(items.AtEnd()) << c.name;
  }
}

TEST(ItemReaderFile, FailureNamesThePath) {
  test::TempDir dir;
  test::WriteFile(dir / "short.cfg", "only\r\n");
  TextInput input(dir / "short.cfg", TextInput::Open::kExisting);
  ItemReader items(input);
  items.ReadText();
  EXPECT_FAILURE(items.ReadText(), "cannot read " + dir / "short.cfg" + ": Input past end of file");
}

TEST(TextInputFile, MissingFileAndDirectoryFailToOpen) {
  test::TempDir dir;
  EXPECT_FAILURE(TextInput(dir / "none.cfg", TextInput::Open::kExisting),
                 "cannot open " + dir / "none.cfg" + ": No such file or directory");
  EXPECT_FALSE(test::Exists(dir / "none.cfg"));
  EXPECT_FAILURE(TextInput(dir.path(), TextInput::Open::kExisting), "cannot open " + dir.path() + ": Is a directory");
}

TEST(TextInputFile, CreateMakesAnEmptyFile) {
  test::TempDir dir;
  TextInput input(dir / "new.sys", TextInput::Open::kCreate);
  EXPECT_EQ(input.Get(), TextInput::kEnd);
  EXPECT_TRUE(test::Exists(dir / "new.sys"));
  EXPECT_EQ(test::ReadFile(dir / "new.sys"), "");
}

}  // namespace
}  // namespace kav
