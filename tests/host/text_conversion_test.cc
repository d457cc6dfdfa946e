// Text converted by the system's iconv: code page 437 into UTF-8 byte by
// byte and as a whole text, a text that cannot be converted, and a
// conversion the system does not know.
#include <gtest/gtest.h>

#include <string>

#include "host/text_conversion.h"
#include "support/expect_failure.h"

namespace kav {
namespace {

TEST(TextConversion, TurnsCodePage437IntoUtf8) {
  TextConversion to_utf8("UTF-8", "CP437");
  const struct {
    std::string cp437, utf8;
  } cases[] = {
      {"A", "A"},
      {"\x82", "\xC3\xA9"},                     // é
      {"\xB0", "\xE2\x96\x91"},                 // ░
      {"\xC9\xCD\xBB", "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97"},  // ╔═╗
      {"\xE1", "\xC3\x9F"},                     // ß
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(to_utf8.Convert(c.cp437), c.utf8) << c.cp437;
}

// A text whose UTF-8 is longer than the room first given to it comes out
// whole.
TEST(TextConversion, ConvertsALongTextWhole) {
  TextConversion to_utf8("UTF-8", "CP437");
  std::string utf8;
  for (int i = 0; i < 5000; ++i) utf8 += "\xE2\x96\x88";  // █
  EXPECT_EQ(to_utf8.Convert(std::string(5000, '\xDB')), utf8);
}

TEST(TextConversion, GivesNothingForATextItCannotConvert) {
  TextConversion to_ascii("ASCII", "UTF-8");
  EXPECT_EQ(to_ascii.Convert("plain"), "plain");
  EXPECT_EQ(to_ascii.Convert("caf\xC3\xA9"), std::nullopt);
  EXPECT_EQ(to_ascii.Convert("\xC3"), std::nullopt);  // cut in the middle of a character
  EXPECT_EQ(to_ascii.Convert("again"), "again");      // each text starts afresh
}

TEST(TextConversion, RefusesAConversionTheSystemDoesNotKnow) {
  EXPECT_FAILURE(TextConversion("UTF-8", "NO-SUCH-CODE-PAGE"),
                 "cannot convert NO-SUCH-CODE-PAGE to UTF-8 with iconv: Invalid argument");
}

}  // namespace
}  // namespace kav
