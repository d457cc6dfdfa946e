// The command word formed from the command tail.
#include <gtest/gtest.h>

#include "common/command_word.h"

namespace kav {
namespace {

// Only the space counts as a leading blank: the tab in "\tf" stays and the f after it still
// becomes a capital. Bytes above ASCII such as \xe4 pass through unchanged.
TEST(CommandWord, LeadingBlanksGoLettersBecomeCapitalsTrailingBlanksStay) {
  struct Case {
    const char* tail;
    const char* word;
  };
  for (const Case& c : {Case{"", ""}, Case{"   ", ""}, Case{"update", "UPDATE"}, Case{"  CdUpdate", "CDUPDATE"},
                        Case{"F ", "F "}, Case{" moff  ", "MOFF  "}, Case{"10 m", "10 M"}, Case{"\tf", "\tF"},
                        Case{"\xe4x", "\xe4X"}})
    EXPECT_EQ(FormCommandWord(c.tail), c.word) << '"' << c.tail << '"';
}

}  // namespace
}  // namespace kav
