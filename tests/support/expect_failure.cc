/*
 * Runs a statement and turns its outcome into a gtest assertion result, with the source text of
 * the statement in each failure message. Success needs both a Failure and a text equal in full.
 */
#include "support/expect_failure.h"

#include <exception>

#include "host/failure.h"

namespace kav::test {

::testing::AssertionResult ThrowsFailure(const char* statement_text, const std::function<void()>& statement,
                                         const std::string& expected_text) {
  try {
    statement();
  } catch (const Failure& failure) {
    // Compared as strings, since `expected_text` is a std::string; a prefix is not enough.
    if (failure.what() == expected_text) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << statement_text << " throws a failure with text\n  \"" << failure.what()
                                         << "\"\nexpected\n  \"" << expected_text << "\"";
  } catch (const std::exception& other) {
    return ::testing::AssertionFailure() << statement_text << " throws another exception: " << other.what();
  } catch (...) {
    return ::testing::AssertionFailure() << statement_text << " throws something that is no exception";
  }
  // Reached only when the statement returned normally, as each handler returns.
  return ::testing::AssertionFailure() << statement_text << " throws nothing; expected a failure with text\n  \""
                                       << expected_text << "\"";
}

}  // namespace kav::test
