// The fast field scanner against the plain item read: the fields of tricky
// inputs, and fields that fall across the ends of the scanner's blocks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/text_input.h"
#include "kavren/field_scanner.h"
#include "kavren/file_list_count.h"
#include "support/reference_fields.h"
#include "support/temp_dir.h"
#include "support/update_board.h"

namespace kav {
namespace {

using test::TempDir;

// Writes small list files and reads each one twice, once through the scanner and once through a
// plain reference reader, both reduced to the same short field heads. A table of expected fields
// first holds both readers to the same answers. The second test then relies on the reference to
// judge the scanner at block ends, where writing out the expected fields by hand would be
// impractical, and also checks the entry count and byte total taken from the same file.
std::vector<std::string> ScannedHeads(const std::string& path) {
  TextInput input(path, TextInput::Open::kExisting);
  std::vector<std::string> heads;
  FieldScanner<TextInput>(input).ForEachField(
      [&](const FieldHead& field) { heads.emplace_back(field.text()); });
  return heads;
}

// Reads whole fields and cuts each with HeadOf, so that the result has the same form as what the
// scanner hands out.
std::vector<std::string> ReferenceHeads(const std::string& path) {
  TextInput input(path, TextInput::Open::kExisting);
  std::vector<std::string> heads;
  for (const std::string& field : ReferenceFields(input)) heads.emplace_back(HeadOf(field).text());
  return heads;
}

TEST(FieldScannerTest, GivesTheFieldsOfTheItemRead) {
  const std::string long_field(40, 'A');
  // Built by length, because a NUL inside a plain string literal would end the string when it is
  // converted to std::string.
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
      {"a lone LF is dropped and the field goes on", "ab\ncd\r\n", {"abcd"}},
      {"a CR right after a lone LF is dropped too", "ab\n\rcd\r\n", {"abcd"}},
      {"LF CR LF", "a\n\r\nb", {"ab"}},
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
      {"a long LF-joined field", long_field + "\n" + long_field + "\n,x", {long_field.substr(0, 31), "x"}},
  };
  TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::WriteFile(dir / "list", c.content);
    // The reference is tested against the table too, so an error shared with the scanner cannot
    // pass as agreement here.
    EXPECT_EQ(ReferenceHeads(dir / "list"), c.fields);
    EXPECT_EQ(ScannedHeads(dir / "list"), c.fields);
  }
}

// Every place of one entry line relative to the end of the scanner's first
// block: the field, its CR and its LF each fall on either side in turn,
// plain and with a NUL or a quote in the way.
TEST(FieldScannerTest, FieldsAcrossBlockEndsAreReadWhole) {
  const std::string entry = test::ListLine("UTIL.ZIP", "123456", "01-02-93", "A fine tool");
  // In order: a plain entry, a NUL after its first 20 characters, a NUL between CR and LF, and a
  // quoted field holding a line end ahead of the entry.
  const std::string variants[] = {entry + "\r\n", entry.substr(0, 20) + std::string(1, '\0') + entry.substr(20) + "\r\n",
                                  entry + "\r" + std::string(1, '\0') + "\n", "x,\"q\r\n\"," + entry + "\r\n"};
  TempDir dir;
  for (const std::string& variant : variants) {
    // At 0 the first copy starts exactly on the block end; at variant.size() it finishes exactly
    // there. The values between put the block end after each byte in turn.
    for (size_t before = 0; before <= variant.size(); ++before) {
      SCOPED_TRACE(testing::Message() << "variant " << &variant - variants << ", " << before << " bytes before the block end");
      // Filler lines that are no entries, up to `before` bytes short of the
      // block end.
      std::string content;
      // Unsigned, so a variant must stay shorter than a block or this would wrap to a huge size.
      const size_t filler = TextInput::kBlockSize - before;
      while (content.size() + 42 <= filler) content += std::string(40, 'x') + "\r\n";
      // Fills the 0 to 41 bytes that a 42-byte line no longer fits. A filler of 100 takes two
      // lines, 84 bytes, and then 16 blanks. Leading blanks are dropped from a field, so the
      // padding leaves the first field of the variant unchanged.
      content += std::string(filler - content.size(), ' ');
      // The second copy shows that reading is still in step after the block end has been crossed.
      content += variant + variant;
      test::WriteFile(dir / "list", content);
      EXPECT_EQ(ScannedHeads(dir / "list"), ReferenceHeads(dir / "list"));
      // Both copies must count, giving 2 files and 246912 bytes. An entry lost or split at the
      // block end would change one of the numbers.
      EXPECT_EQ(FileListCount(dir / "list", DriveMap{}), (AreaCounts{2, 2 * 123456}));
    }
  }
}

}  // namespace
}  // namespace kav
