// krcheck: run in a board's working directory, shows how kavren and krlv
// read its KAVREN.CFG and reach its files on this host, and what is wrong.
// It only reads: nothing is written, created or removed. Exit status 0 when
// nothing is wrong, 1 when something is, 2 when it cannot run at all.
#include <exception>
#include <optional>
#include <string>

#include "common/program_shell.h"
#include "host/failure.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "tools/krcheck/check_run.h"

namespace {

constexpr kav::OptionSpec kOptions[] = {
    {"--json", "", "print the same facts as one JSON document"},
};

std::optional<std::string> TakesNoWords(const kav::Arguments& arguments) {
  if (arguments.words.empty()) return std::nullopt;
  return "unexpected argument " + arguments.words.front();
}

const kav::ProgramSpec kSpec{
    .name = "krcheck",
    .synopsis = "usage: krcheck [-C DIR] [--json]\n"
                "       krcheck -h | --help | --version\n",
    .about = "Shows how kavren and krlv read the board's set-up in the working directory\n"
             "(the one that holds KAVREN.CFG and the caches) and what is wrong with it.\n"
             "It only reads: it never writes, creates or removes a file.\n",
    .options = kOptions,
    .notes = "Exit status: 0 nothing wrong (warnings may be listed), 1 a problem found\n"
             "or a report that cannot be written, 2 cannot run (no KAVREN.CFG, a\n"
             "missing DIR, a wrong argument).\n",
    .man_page = "krcheck",
    .check = TakesNoWords,
};

}  // namespace

int main(int argc, char** argv) {
  kav::OpenClosedStandardDescriptors();
  return kav::RunShell(kSpec, argc, argv, [](const kav::Arguments& arguments) {
    kav::krcheck::CheckResult result;
    try {
      result = kav::krcheck::RunCheck();
    } catch (const std::exception& e) {
      kav::WriteCauseLine("krcheck", e.what());
      return kav::krcheck::kCannotRun;
    }
    // A report that cannot be written throws OutputLost: the shell says so.
    kav::PrintStandardOutput(arguments.Has("--json") ? result.json : result.text);
    return result.status;
  });
}
