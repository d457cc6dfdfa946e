// EXPECT_FAILURE(statement, text): the statement throws a kav::Failure whose
// text (what()) is exactly `text`. Any other outcome fails the test and says
// what happened instead: no throw, another exception, or another text.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kav::test {

::testing::AssertionResult ThrowsFailure(const char* statement_text, const std::function<void()>& statement,
                                         const std::string& expected_text);

}  // namespace kav::test

#define EXPECT_FAILURE(statement, text) \
  EXPECT_TRUE(::kav::test::ThrowsFailure(#statement, [&] { statement; }, (text)))
