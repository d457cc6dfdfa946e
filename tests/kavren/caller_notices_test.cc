// The wait notice's text, and the local-logon question answered by keys
// fed in.
#include "kavren/caller_notices.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "common/banner.h"
#include "support/captured_console.h"
#include "support/in_directory.h"
#include "support/string_sink.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

using test::StringSink;

TEST(WaitNotice, FourLinesEachEndedByCrLf) {
  EXPECT_EQ(WaitNoticeText(), std::string(" \r\n") + "Engaging KAV-REN 3.0\r\n" + kCreditLine + "\r\n \r\n");
}

// The notice replaces every krwait.txt of any case in the working
// directory and, once none is left, takes the name as written; the line
// gets the same bytes.
TEST(WaitNotice, IsWrittenUnderTheNameAsWrittenAfterItsDeletion) {
  const std::vector<std::string> cases[] = {{}, {"krwait.txt"}, {"KRWAIT.TXT"}, {"KRWAIT.TXT", "Krwait.Txt"}};
  for (const std::vector<std::string>& before : cases) {
    test::TempDir dir;
    for (const std::string& name : before) test::WriteFile(dir / name, "old");
    test::WriteFile(dir / "modem.out", "");
    const test::InDirectory here(dir.path());
    Settings settings;
    settings.map.AddLine("COM2:=" + dir / "modem.out");
    BoardPaths paths(settings);
    CallerInfo caller;
    caller.com_port = 2;
    test::CapturedConsole console;
    SendWaitNotice(caller, paths, console.console);
    const std::string label = before.empty() ? "none" : before.back();
    EXPECT_EQ(test::EntryNames(dir.path()), (std::vector<std::string>{"krwait.txt", "modem.out"})) << label;
    EXPECT_EQ(test::ReadFile(dir / "krwait.txt"), WaitNoticeText()) << label;
    EXPECT_EQ(test::ReadFile(dir / "modem.out"), WaitNoticeText()) << label;
    EXPECT_EQ(console.out(), "        1 file(s) copied\n") << label;
  }
}

// A console that remembers what had been flushed when it last flushed.
class RecordingConsole final : public Console {
 public:
  explicit RecordingConsole(ConsoleMode mode) : Console(sink_, mode) {}
  void Flush() override { flushed = sink_.bytes(); }
  const std::string& text() const { return sink_.bytes(); }
  std::string flushed;

 private:
  StringSink sink_;
};

// Keys typed before the question are pending; the others come only once the
// program waits. WaitKey records what the console had flushed by then.
class FedKeys final : public KeySource {
 public:
  FedKeys(std::string typed_ahead, std::string later, const RecordingConsole& console)
      : pending_(typed_ahead.begin(), typed_ahead.end()), later_(later.begin(), later.end()), console_(console) {}

  std::optional<int> ReadPending() override { return Take(pending_); }
  std::optional<int> WaitKey() override {
    flushed_at_wait = console_.flushed;
    if (auto key = Take(pending_)) return key;
    return Take(later_);
  }
  bool WaitKeyFor(int) override { return WaitKey().has_value(); }

  std::string flushed_at_wait;

 private:
  static std::optional<int> Take(std::deque<unsigned char>& keys) {
    if (keys.empty()) return std::nullopt;
    int key = keys.front();
    keys.pop_front();
    return key;
  }
  std::deque<unsigned char> pending_, later_;
  const RecordingConsole& console_;
};

struct AnswerCase {
  const char* name;
  std::string typed_ahead;
  std::string later;
  bool goes_on;
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class LocalLogonQuestionTest : public testing::TestWithParam<AnswerCase> {};

TEST_P(LocalLogonQuestionTest, OnlyNoEndsTheRun) {
  const AnswerCase& c = GetParam();
  RecordingConsole console(ConsoleMode::kPlain);
  FedKeys keys(c.typed_ahead, c.later, console);
  EXPECT_EQ(AskLocalLogon(console, keys), c.goes_on);
  EXPECT_EQ(console.text(), "LOCAL LOGON.  Execute KAV-REN ?  (Y/n)\n");
  // The prompt is out before the program waits for its answer.
  EXPECT_EQ(keys.flushed_at_wait, console.text());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LocalLogonQuestionTest,
    testing::Values(AnswerCase{"CapitalN", "", "N", false}, AnswerCase{"SmallN", "", "n", false},
                    AnswerCase{"Y", "", "Y", true}, AnswerCase{"Space", "", " ", true},
                    AnswerCase{"Enter", "", "\r", true},
                    // An extended key gives a NUL and its code; the NUL answers.
                    AnswerCase{"ExtendedKey", "", std::string("\0;", 2), true},
                    AnswerCase{"NoKeyCanCome", "", "", true},
                    // Keys typed before the question do not answer it, up to ten of them.
                    AnswerCase{"TypedAheadNoIgnored", "n", "y", true},
                    AnswerCase{"TypedAheadYesIgnored", "y", "n", false},
                    AnswerCase{"TenTypedAheadIgnored", "nnnnnnnnnn", "y", true},
                    AnswerCase{"EleventhTypedAheadAnswers", "yyyyyyyyyyn", "y", false}),
    [](const testing::TestParamInfo<AnswerCase>& info) { return std::string(info.param.name); });

TEST(LocalLogonQuestion, IsAskedInLightGreyOnATerminal) {
  RecordingConsole console(ConsoleMode::kTerminal);
  FedKeys keys("", "y", console);
  AskLocalLogon(console, keys);
  EXPECT_EQ(console.text(), "\x1b[37mLOCAL LOGON.  Execute KAV-REN ?  (Y/n)\n");
}

}  // namespace
}  // namespace kav
