// The fast field scanner against the plain item read: the fields of tricky
// inputs, and fields that fall across the ends of the scanner's blocks.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/field_scanner.h"
#include "common/file_list_count.h"
#include "common/reference_fields.h"
#include "host/text_input.h"
#include "support/temp_dir.h"
#include "support/update_board.h"

namespace kav {
namespace {

using test::TempDir;

// Every scan width this build and CPU can run; kBest picks the widest.
std::vector<ScanWidth> RunnableWidths() {
  std::vector<ScanWidth> widths = {ScanWidth::kPortable};
#if defined(KAV_FIELD_SCAN_X86)
  widths.push_back(ScanWidth::kSse2);
  if (CpuHasAvx2()) widths.push_back(ScanWidth::kAvx2);
  if (CpuHasAvx512()) widths.push_back(ScanWidth::kAvx512);
#endif
  return widths;
}

std::vector<std::string> ScannedHeads(const std::string& path, ScanWidth width = ScanWidth::kBest) {
  TextInput input(path, TextInput::Open::kExisting);
  std::vector<std::string> heads;
  FieldScanner<TextInput>(input, width).ForEachField(
      [&](const FieldHead& field) { heads.emplace_back(field.text()); });
  return heads;
}

std::vector<std::string> ReferenceHeads(const std::string& path) {
  TextInput input(path, TextInput::Open::kExisting);
  std::vector<std::string> heads;
  for (const std::string& field : ReferenceFields(input)) heads.emplace_back(HeadOf(field).text());
  return heads;
}

TEST(FieldScannerTest, GivesTheFieldsOfTheItemRead) {
  const std::string long_field(40, 'A');
  const std::string nul(1, '\0');
  const struct {
    const char* what;
    std::string content;
    std::vector<std::string> fields;
  } cases[] = {
      {"commas and CR LF end fields", "a,b\r\nc", {"a", "b", "c"}},
      {"a CR without LF ends a field", "a\rb", {"a", "b"}},
      {"an empty line is an empty field", "\r\n\r\nx", {"", "", "x"}},
      {"leading blanks and tabs dropped, trailing blanks removed", "  \t x \t  ,\r\n", {"x \t", ""}},
      {"a lone LF ends a field", "ab\ncd\n", {"ab", "cd"}},
      {"LF CR is one line end", "ab\n\rcd\n\r", {"ab", "cd"}},
      {"LF CR LF is two", "a\n\r\nb", {"a", "", "b"}},
      {"CR LF LF is two", "a\r\n\nb", {"a", "", "b"}},
      {"a LF after a comma ends an empty field", "a,\nb", {"a", "", "b"}},
      {"a quoted field then a lone LF", "\"q\"  \nr", {"q", "r"}},
      {"a LF after NULs after a CR belongs to the CR", "a\r" + nul + nul + "\nb", {"a", "b"}},
      {"a CR after NULs after a LF belongs to the LF", "a\n" + nul + "\rb", {"a", "b"}},
      {"a quoted field holds commas and line ends", "\"x, y\r\nz\"  ,w", {"x, y\r\nz", "w"}},
      {"a quoted field keeps its blanks", "\"  q  \"\r\nr", {"  q  ", "r"}},
      {"a character after the closing quote starts the next field", "\"q\"  x,y", {"q", "x", "y"}},
      {"a quote not at the start is text", "a\"b,c", {"a\"b", "c"}},
      {"a quote after a tab is text", "\t\"b,c", {"\"b", "c"}},
      {"an unclosed quote runs to the end", "\"open\r\nmore", {"open\r\nmore"}},
      {"NULs are skipped everywhere", nul + " a" + nul + "b\r" + nul + "\nc", {"ab", "c"}},
      {"Ctrl-Z is the end", "a,b\x1a,c\r\n", {"a", "b"}},
      {"Ctrl-Z after NULs", "a" + nul + "\x1a" + "b", {"a"}},
      {"only blanks after the last line end", "a\r\n   ", {"a"}},
      {"blanks then a NUL then blanks", "a\r\n " + nul + " ", {"a"}},
      {"an empty file", "", {}},
      {"a long field gives its first 31 characters", long_field + ",b", {long_field.substr(0, 31), "b"}},
      {"trailing blanks past column 31", std::string(30, 'A') + "      \r\n", {std::string(30, 'A')}},
      {"a tab and blanks past column 31", std::string(30, 'A') + "  \t  \r\n", {std::string(30, 'A') + " "}},
      {"long LF-ended fields", long_field + "\n" + long_field + "\n,x", {long_field.substr(0, 31), long_field.substr(0, 31), "", "x"}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteFile(dir / "list", c.content);
    EXPECT_EQ(ReferenceHeads(dir / "list"), c.fields);
    for (const ScanWidth width : RunnableWidths()) EXPECT_EQ(ScannedHeads(dir / "list", width), c.fields);
  }
}

// Every place of one entry line relative to the end of the scanner's first
// block: the field and each byte of its line end fall on either side in
// turn, plain and with a NUL or a quote in the way, for CR LF, LF and LF CR.
TEST(FieldScannerTest, FieldsAcrossBlockEndsAreReadWhole) {
  const std::string entry = test::ListLine("UTIL.ZIP", "123456", "01-02-93", "A fine tool");
  const std::string variants[] = {entry + "\r\n", entry.substr(0, 20) + std::string(1, '\0') + entry.substr(20) + "\r\n",
                                  entry + "\r" + std::string(1, '\0') + "\n", "x,\"q\r\n\"," + entry + "\r\n",
                                  entry + "\n", entry + "\n\r", entry + "\n" + std::string(1, '\0') + "\r"};
  TempDir dir;
  for (const std::string& variant : variants) {
    for (size_t before = 0; before <= variant.size(); ++before) {
      SCOPED_TRACE(testing::Message() << "variant " << &variant - variants << ", " << before << " bytes before the block end");
      // Filler lines that are no entries, up to `before` bytes short of the
      // block end.
      std::string content;
      const size_t filler = TextInput::kBlockSize - before;
      while (content.size() + 42 <= filler) content += std::string(40, 'x') + "\r\n";
      content += std::string(filler - content.size(), ' ');
      content += variant + variant;
      test::WriteFile(dir / "list", content);
      EXPECT_EQ(ScannedHeads(dir / "list"), ReferenceHeads(dir / "list"));
      EXPECT_EQ(FileListCount(dir / "list", DriveMap{}), (AreaCounts{2, 2 * 123456}));
    }
  }
}

// The in-place path takes fields only with a whole chunk and a margin left
// in the block: each tricky line stands amid ordinary entries, at every
// place within a 64-byte chunk, so that it is read in place, with the lines
// around it ended by CR LF and by LF alone; the fields and the counts of
// both rule forms must be those of the item read, with every scan width.
TEST(FieldScannerTest, TrickyLinesAmidEntriesReadAsTheItemReadReadsThem) {
  const std::string date = "01-02-93";
  const std::string nul(1, '\0');
  const struct {
    const char* what;
    std::string line;  // without its line end
    AreaCounts adds;   // what the line counts
  } cases[] = {
      {"a plain entry", test::ListLine("A.ZIP", "41929", date, "a tool"), {1, 41929}},
      {"a comma in the description", test::ListLine("A.ZIP", "7", date, "tools, and, more"), {1, 7}},
      {"a comma piece that is an entry of its own",
       test::ListLine("A.ZIP", "7", date, "x,") + test::ListLine("B.ZIP", "8", date, "y"), {2, 15}},
      {"a quote at a comma piece's start", test::ListLine("A.ZIP", "7", date, "x,") + "\"q,\r\n\"", {1, 7}},
      {"a quote inside the description", test::ListLine("A.ZIP", "7", date, "the \"best\" one"), {1, 7}},
      {"a quoted entry", "\"" + test::ListLine("A.ZIP", "9", date) + "\"", {1, 9}},
      {"a CR without LF ends the line", test::ListLine("A.ZIP", "5", date) + "\r" + test::ListLine("B.ZIP", "6", date),
       {2, 11}},
      {"a lone LF ends the line", test::ListLine("A.ZIP", "5", date) + "\n" + test::ListLine("B.ZIP", "6", date),
       {2, 11}},
      {"LF CR ends the line", test::ListLine("A.ZIP", "5", date) + "\n\r" + test::ListLine("B.ZIP", "6", date),
       {2, 11}},
      {"a NUL after the LF", test::ListLine("A.ZIP", "3", date) + "\n" + nul, {1, 3}},
      {"a NUL in the name is skipped", test::ListLine("A.ZIP", "5", date).insert(1, nul), {1, 5}},
      {"a NUL in the size columns is skipped", test::ListLine("A.ZIP", "12", date).insert(20, nul), {1, 12}},
      {"a NUL after the CR", test::ListLine("A.ZIP", "3", date) + "\r" + nul, {1, 3}},
      {"leading blanks are dropped", "  " + test::ListLine("A.ZIP", "5", date), {1, 5}},
      {"nine leading blanks are dropped", std::string(9, ' ') + test::ListLine("A.ZIP", "5", date), {1, 5}},
      {"leading blanks can shift the date out of place", "  " + test::ListLine("A.ZIP", "5", date).substr(2), {0, 0}},
      {"a leading tab is dropped", "\t" + test::ListLine("A.ZIP", "5", date), {1, 5}},
      {"a size with blanks inside", test::ListLine("A.ZIP", "1 2", date), {1, 1}},
      {"a size with a sign", test::ListLine("A.ZIP", "+5", date), {0, 0}},
      {"a negative size", test::ListLine("A.ZIP", "-5", date), {0, 0}},
      {"a size with text after its digits", test::ListLine("A.ZIP", "12K", date), {1, 12}},
      {"a size left-aligned", "A.ZIP         12      " + std::string("  ") + date, {1, 12}},
      {"eight digits", test::ListLine("A.ZIP", "99999999", date), {1, 99999999}},
      {"a 14-digit size: its last eight digits are read", "A.ZIP   12345678901234  " + date + " x", {1, 78901234}},
      {"a size of zeros", test::ListLine("A.ZIP", "00000000", date), {0, 0}},
      {"a date column 31 blank, more text after it", test::ListLine("A.ZIP", "5", "01-02-") + " x", {1, 5}},
      {"a date column 31 blank, only blanks after it", test::ListLine("A.ZIP", "5", "01-02-") + "      ", {0, 0}},
      {"a line of dashes", std::string(70, '-'), {0, 0}},
      {"an empty line", "", {0, 0}},
  };
  const std::string filler = test::ListLine("F.ZIP", "100", date, "filler");
  TempDir dir;
  for (const auto& c : cases) {
    for (size_t shift = 0; shift < 128; ++shift) {
      const std::string end = shift < 64 ? "\r\n" : "\n";
      SCOPED_TRACE(testing::Message() << c.what << ", shifted by " << shift % 64 << (shift < 64 ? ", CR LF" : ", LF"));
      std::string content = std::string(shift % 64, ' ') + "x" + end;
      for (int i = 0; i < 8; ++i) content += filler + end;
      content += c.line + end;
      for (int i = 0; i < 8; ++i) content += filler + end;
      test::WriteFile(dir / "list", content);
      const AreaCounts expected{16 + c.adds.files, 1600 + c.adds.bytes};
      ASSERT_EQ(FileListCount(dir / "list", DriveMap{}), expected);
      TextInput input(dir / "list", TextInput::Open::kExisting);
      ASSERT_EQ(CountEntries(input, FileListEntrySize), expected);
      const std::vector<std::string> reference = ReferenceHeads(dir / "list");
      for (const ScanWidth width : RunnableWidths()) {
        SCOPED_TRACE(testing::Message() << "width " << static_cast<int>(width));
        ASSERT_EQ(ScannedHeads(dir / "list", width), reference);
        TextInput in_place(dir / "list", TextInput::Open::kExisting);
        ASSERT_EQ(CountEntries(in_place, FileListRule{}, width), expected);
      }
    }
  }
}

// The end of a file as the in-place path meets it: a last line without a
// line end, blanks after the last line end, Ctrl-Z, whatever the bytes
// before it.
TEST(FieldScannerTest, TheEndOfAFileAfterManyEntries) {
  const std::string date = "01-02-93";
  const std::string entry = test::ListLine("A.ZIP", "10", date, "x") + "\r\n";
  const struct {
    const char* what;
    std::string tail;
    AreaCounts adds;
  } cases[] = {
      {"a last entry without a line end", test::ListLine("B.ZIP", "5", date), {1, 5}},
      {"a last line ended by CR alone", test::ListLine("B.ZIP", "5", date) + "\r", {1, 5}},
      {"blanks after the last line end", "     ", {0, 0}},
      {"Ctrl-Z before more entries", "\x1a" + entry + entry, {0, 0}},
      {"Ctrl-Z inside an entry", test::ListLine("B.ZIP", "5", date).substr(0, 20) + "\x1a" + entry, {0, 0}},
      {"nothing", "", {0, 0}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    for (int entries : {3, 4, 20}) {
      SCOPED_TRACE(testing::Message() << c.what << " after " << entries << " entries");
      std::string content;
      for (int i = 0; i < entries; ++i) content += entry;
      content += c.tail;
      test::WriteFile(dir / "list", content);
      EXPECT_EQ(ScannedHeads(dir / "list"), ReferenceHeads(dir / "list"));
      EXPECT_EQ(FileListCount(dir / "list", DriveMap{}), (AreaCounts{entries + c.adds.files, 10 * entries + c.adds.bytes}));
    }
  }
}

// The size columns read at once against the plain column number.
TEST(EightColumnNumberTest, ReadsAsTheColumnNumber) {
  const char* const columns[] = {
      "   41929", "12345678", "99999999", "       0", "00000000", "        ", "       1", "1       ",
      "  -5    ", "      +5", "   1 2 3", "  12K   ", "12345 78", "\t     12", "    12\t ", "     :12",
      "    1:23", "/1234567", "   @1234", "   0001 ", "  \x80  123", " 9\xb9     ",
  };
  for (const char* text : columns) {
    SCOPED_TRACE(text);
    ASSERT_EQ(std::strlen(text), 8u);
    unsigned char head[kFieldHeadWidth];
    std::fill(std::begin(head), std::end(head), 'x');
    std::memcpy(head + 14, text, 8);
    const FieldHead field{head, kFieldHeadWidth};
    EXPECT_EQ(EightColumnNumber(head + 14), ColumnNumber(field, 15, 22));
  }
}

// The sizes summed column by column: exact on either side of each point
// where the lanes are folded, with sizes read the long way in between.
TEST(ColumnSumsTest, SumsAsTheColumnNumbersAdd) {
  const struct {
    const char* columns;
    int64_t value;
  } sizes[] = {{"99999999", 99999999}, {"   41929", 41929}, {"       0", 0}, {"12345 78", 12345}, {"  12K   ", 12}};
  for (const bool mixed : {false, true}) {
    for (const int count : {1, 7280, 7281, 7282, 14562, 14563, 30000}) {
      SCOPED_TRACE(testing::Message() << count << (mixed ? " mixed sizes" : " sizes of nines, the lanes' worst case"));
      ColumnSums sums;
      int64_t expected = 0, nonzero = 0, told = 0;
      for (int i = 0; i < count; ++i) {
        const auto& size = sizes[mixed ? i % 5 : 0];
        told += sums.Add(reinterpret_cast<const unsigned char*>(size.columns));
        expected += size.value;
        nonzero += size.value != 0;
      }
      EXPECT_EQ(sums.Total(), expected);
      EXPECT_EQ(told, nonzero);
    }
  }
}

}  // namespace
}  // namespace kav
