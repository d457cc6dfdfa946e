// Which file lists hold lines that the count could have taken.
#include "common/list_layout_warning.h"

#include <gtest/gtest.h>

#include <string>

#include "host/text_input.h"

namespace kav {
namespace {

struct TextCase {
  const char* name;
  // Each is built from a plain literal, so a NUL inside one would cut the bytes short there.
  std::string bytes;
  bool has_text;
};

// Blanks, tabs, line ends and a closing Ctrl-Z give false; one other byte gives true, even a lone
// comma or an x after two empty lines.
const TextCase kTextCases[] = {
    {"Empty", "", false},
    {"LineEndsOnly", "\r\n\r\n\n", false},
    {"BlanksAndTabs", "   \t \r\n \r\n", false},
    {"CtrlZAtTheEnd", "\r\n\x1a", false},
    {"OneWord", "hello", true},
    {"TextAfterBlankLines", "\r\n\r\n   x\r\n", true},
    {"CommaIsText", ",\r\n", true},
};

class HasTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(HasTextTest, SeesAnyByteButBlanksAndLineEnds) {
  TextInput list(TextInput::InMemory{}, GetParam().bytes, "list");
  EXPECT_EQ(HasText(list), GetParam().has_text);
}

// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Lists, HasTextTest, testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kav
