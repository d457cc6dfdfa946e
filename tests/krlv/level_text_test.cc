// The level a command word names, and the text that stands for it in the
// list file names: msg<LevelText>.ans, dirs<LevelText>.ans.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "common/command_word.h"
#include "krlv/level_run.h"

namespace kav {
namespace {

struct LevelCase {
  const char* tail;  // the command tail as krlv gets it
  float level;
  const char* text;
};

const LevelCase kLevels[] = {
    {"10", 10, "10"},
    {"010", 10, "10"},          // leading zeros go; the banner keeps them
    {"  20", 20, "20"},
    {"+30", 30, "30"},
    {"", 0, "0"},
    {"OFF", 0, "0"},            // a word is no number
    {"off ", 0, "0"},
    {"M", 0, "0"},
    {"10 M", 10, "10"},         // the leading number is the level
    {"10M", 10, "10"},
    {"10.5", 10.5f, "10.5"},
    {"0.1", 0.1f, "0.1"},       // shortest text that reads back the same
    {".5", 0.5f, "0.5"},
    {"10.", 10, "10"},
    {"-5", -5, "-5"},           // a negative level keeps its sign
    {"-0", 0, "0"},             // minus zero is not negative
    {"-", 0, "0"},
    {"255", 255, "255"},
    {"16777217", 16777216, "16777216"},  // single precision rounds
    {"100000000000000000000", 1e20f, "100000002004087734272"},  // the value itself
};

class LevelTextTest : public ::testing::TestWithParam<LevelCase> {};

TEST_P(LevelTextTest, ReadsLevelAndWritesItsText) {
  const LevelCase& c = GetParam();
  const float level = ListLevel(FormCommandWord(c.tail));
  EXPECT_EQ(level, c.level) << "tail \"" << c.tail << "\"";
  EXPECT_EQ(LevelText(level), c.text);
}

INSTANTIATE_TEST_SUITE_P(Table, LevelTextTest, ::testing::ValuesIn(kLevels));

// A whole level is never written in exponent form, however large, and its
// text reads back as the same level: the file name names the level.
TEST(LevelText, LargeWholeLevelsAreDigitsThatReadBack) {
  for (float level : {1e7f, 123456789.0f, 1e15f, 3.0e38f, -1e20f}) {
    const std::string text = LevelText(level);
    EXPECT_EQ(text.find_first_not_of("-0123456789"), std::string::npos) << text;
    EXPECT_EQ(std::strtof(text.c_str(), nullptr), level) << text;
    EXPECT_EQ(ListLevel(text), level) << text;
  }
}

// A level beyond single precision reads as the largest value, not as
// infinity, so its text is still digits.
TEST(LevelText, OverlongNumberStaysFinite) {
  const float level = ListLevel(std::string(60, '9'));
  const std::string text = LevelText(level);
  EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos) << text;
  EXPECT_EQ(text.size(), 39u);
}

}  // namespace
}  // namespace kav
