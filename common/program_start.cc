#include "common/program_start.h"

#include <vector>

#include "common/product_identity.h"
#include "common/warning.h"
#include "host/failure.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "host/working_directory.h"

namespace kav {

namespace {
// The synopsis at the head of the usage (up to its first empty line), and
// where the rest is.
std::string ShortUsage(const ProgramTexts& texts) {
  const size_t blank = texts.usage.find("\n\n");
  const std::string synopsis = blank == std::string::npos ? texts.usage : texts.usage.substr(0, blank + 1);
  return synopsis + "Run '" + texts.failure.program + " --help' for more.\n";
}
}  // namespace

int StartProgram(const ProgramTexts& texts, int argc, char** argv, const ProgramBody& body) {
  return StartProgram(texts, ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), texts.rules), body);
}

int StartProgram(const ProgramTexts& texts, const CommandLine& line, const ProgramBody& body) {
  const std::string& program = texts.failure.program;
  switch (line.action) {
    case CommandLine::Action::kHelp:
      WriteStandardOutput(texts.usage);
      return 0;
    case CommandLine::Action::kVersion:
      WriteStandardOutput(program + " " + kProgramVersion + "\n");
      return 0;
    case CommandLine::Action::kRefuse:
      WriteStandardError(program + ": " + line.refusal + "\n" + ShortUsage(texts));
      return kUsageStatus;
    case CommandLine::Action::kRun:
      break;
  }
  // A directory that cannot be entered is bad usage, like a mistyped
  // option: nothing has been read or touched yet.
  for (const std::string& dir : line.directories) {
    try {
      ChangeDirectory(dir);
    } catch (const Failure& failure) {
      WriteCauseLine(program, failure.what());
      return kUsageStatus;
    }
  }
  SetWarningProgram(program);
  return RunProgram(texts.failure, [&](Console& console, KeySource& keys) { body(line, console, keys); });
}

}  // namespace kav
