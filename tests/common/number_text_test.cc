// Numbers as text both ways: the two readings (the item read's, which ends at
// a blank, and the drop file's, which skips blanks between digits), the
// trimmed and printed forms, and the grouped count texts of the caches.
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "common/number_text.h"

namespace kav {
namespace {

struct ReadCase {
  std::string text;
  float item;  // ReadItemNumber
  float drop;  // ReadDropNumber
};

class NumberReadingTest : public testing::TestWithParam<ReadCase> {};

TEST_P(NumberReadingTest, ReadsTheNumberAtTheStart) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(ReadItemNumber(c.text), c.item) << '"' << c.text << '"';
  EXPECT_EQ(ReadDropNumber(c.text), c.drop) << '"' << c.text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, NumberReadingTest,
    testing::Values(ReadCase{"10", 10, 10}, ReadCase{"-3", -3, -3}, ReadCase{"+7", 7, 7},
                    ReadCase{"10.5", 10.5f, 10.5f}, ReadCase{".5", 0.5f, 0.5f}, ReadCase{"5.", 5, 5},
                    ReadCase{"", 0, 0}, ReadCase{"fast", 0, 0}, ReadCase{"-", 0, 0}, ReadCase{"--5", 0, 0},
                    ReadCase{"-.", 0, 0}, ReadCase{"COM2", 0, 0},
                    // The item read's number ends at the blank; the drop
                    // file's reading goes on over it.
                    ReadCase{"2 400", 2, 2400}, ReadCase{" 38400", 0, 38400}, ReadCase{"\t12\r", 0, 12},
                    ReadCase{"1 2 . 5", 1, 12.5f}, ReadCase{"- 3", 0, -3}, ReadCase{"2400\n", 2400, 2400},
                    // Digits followed by other text.
                    ReadCase{"2400/ARQ/V42", 2400, 2400}, ReadCase{"1e5", 1, 1}, ReadCase{"1.2.3", 1.2f, 1.2f},
                    ReadCase{"12,5", 12, 12}, ReadCase{"0x10", 0, 0},
                    // Far beyond single precision either way.
                    ReadCase{"1" + std::string(50, '0'), FLT_MAX, FLT_MAX},
                    ReadCase{"-1" + std::string(50, '0'), -FLT_MAX, -FLT_MAX},
                    ReadCase{"0." + std::string(60, '0') + "1", 0, 0}, ReadCase{std::string(100, '0') + "7", 7, 7}));

struct FloatTextCase {
  float value;
  const char* trimmed;
  const char* printed;
};

class FloatTextTest : public testing::TestWithParam<FloatTextCase> {};

TEST_P(FloatTextTest, TrimmedAndPrinted) {
  const FloatTextCase& c = GetParam();
  EXPECT_EQ(TrimmedNumber(c.value), c.trimmed);
  EXPECT_EQ(PrintedNumber(c.value), c.printed);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FloatTextTest,
    testing::Values(FloatTextCase{10, "10", " 10 "}, FloatTextCase{-3, "-3", "-3 "},
                    FloatTextCase{10.5f, "10.5", " 10.5 "}, FloatTextCase{0, "0", " 0 "},
                    FloatTextCase{-0.0f, "0", " 0 "}, FloatTextCase{0.1f, "0.1", " 0.1 "},
                    FloatTextCase{28800, "28800", " 28800 "}, FloatTextCase{16777216, "16777216", " 16777216 "},
                    // Large whole values are never in exponent form; past
                    // 2^24 they show the exact value the float holds.
                    FloatTextCase{1e10f, "10000000000", " 10000000000 "},
                    FloatTextCase{-1e20f, "-100000002004087734272", "-100000002004087734272 "},
                    FloatTextCase{FLT_MAX, "340282346638528859811704183484516925440",
                                  " 340282346638528859811704183484516925440 "}));

TEST(NumberText, WholeNumbersInBothForms) {
  EXPECT_EQ(TrimmedNumber(int64_t{0}), "0");
  EXPECT_EQ(TrimmedNumber(int64_t{-42}), "-42");
  EXPECT_EQ(TrimmedNumber(std::numeric_limits<int64_t>::max()), "9223372036854775807");
  EXPECT_EQ(PrintedNumber(int64_t{7}), " 7 ");
  EXPECT_EQ(PrintedNumber(int64_t{-7}), "-7 ");
  EXPECT_EQ(PrintedNumber(int64_t{0}), " 0 ");
}

TEST(NumberText, GroupDigits) {
  EXPECT_EQ(GroupDigits("0"), "0");
  EXPECT_EQ(GroupDigits("12"), "12");
  EXPECT_EQ(GroupDigits("999"), "999");
  EXPECT_EQ(GroupDigits("1000"), "1,000");
  EXPECT_EQ(GroupDigits("123456"), "123,456");
  EXPECT_EQ(GroupDigits("1234567"), "1,234,567");
  EXPECT_EQ(GroupDigits(""), "");
}

struct CountFieldCase {
  int64_t value;
  const char* text;  // the text after the leading blanks
};

class CountFieldTest : public testing::TestWithParam<CountFieldCase> {};

TEST_P(CountFieldTest, RightAlignedInTwentyFiveColumns) {
  const CountFieldCase& c = GetParam();
  const std::string field = FormatCountField(c.value);
  const std::string text = c.text;
  ASSERT_EQ(field.size(), 25u);
  ASSERT_LE(text.size(), 25u);
  EXPECT_EQ(field, std::string(25 - text.size(), ' ') + text);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CountFieldTest,
    testing::Values(CountFieldCase{0, "0"}, CountFieldCase{999, "999"}, CountFieldCase{1000, "1,000"},
                    CountFieldCase{2500000, "2,500,000"}, CountFieldCase{1234567, "1,234,567"},
                    CountFieldCase{INT32_MAX, "2,147,483,647"}, CountFieldCase{int64_t{INT32_MAX} + 1, "2,147,483,648"},
                    CountFieldCase{INT64_MAX, "9,223,372,036,854,775,807"}, CountFieldCase{-5, "-5"},
                    CountFieldCase{INT32_MIN, "-2,147,483,648"},
                    // The one value whose grouped text is 26 characters: the
                    // sign is kept and the comma after it given up.
                    CountFieldCase{INT64_MIN, "-9223,372,036,854,775,808"}));

}  // namespace
}  // namespace kav
