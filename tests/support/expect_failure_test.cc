// EXPECT_FAILURE passes only on a kav::Failure with exactly the text given,
// and says what happened instead otherwise.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "host/failure.h"
#include "support/expect_failure.h"

namespace kav::test {
namespace {

// The three parts come out joined as "cannot open /x/MCONF.DAT: No such file or directory".
void ThrowFailure() { throw Failure("cannot open", "/x/MCONF.DAT", "No such file or directory"); }

TEST(ExpectFailure, PassesOnTheExactText) {
  EXPECT_FAILURE(ThrowFailure(), "cannot open /x/MCONF.DAT: No such file or directory");
}

// The expected text is a true prefix of the real one, so this shows that the whole text counts.
// EXPECT_NONFATAL_FAILURE itself looks only for a substring of the message.
TEST(ExpectFailure, FailsOnAnotherText) {
  EXPECT_NONFATAL_FAILURE(EXPECT_FAILURE(ThrowFailure(), "cannot open /x/MCONF.DAT"),
                          "throws a failure with text\n  \"cannot open /x/MCONF.DAT: No such file or directory\"");
}

TEST(ExpectFailure, FailsWhenNothingIsThrown) {
  EXPECT_NONFATAL_FAILURE(EXPECT_FAILURE((void)0, "cannot open"), "(void)0 throws nothing");
}

// The text matches here and only the type differs, so a right text alone does not pass.
TEST(ExpectFailure, FailsOnAnotherException) {
  EXPECT_NONFATAL_FAILURE(EXPECT_FAILURE(throw std::runtime_error("cannot open"), "cannot open"),
                          "throws another exception: cannot open");
}

}  // namespace
}  // namespace kav::test
