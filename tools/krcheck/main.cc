// krcheck: run in a board's working directory, shows how kavren and krlv
// read its KAVREN.CFG and reach its files on this host, and what is wrong.
// It only reads: nothing is written, created or removed. Exit status 0 when
// nothing is wrong, 1 when something is, 2 when it cannot run at all.
#include <exception>
#include <optional>
#include <string>

#include "common/program_shell.h"
#include "host/failure.h"
#include "host/output_file.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "tools/krcheck/check_run.h"

namespace {

constexpr kav::OptionDescription kOptions[] = {
    {"--into", "DIR",
     "check DIR too, as krlv --into DIR would write there (DIR taken\n"
     "from the board's working directory, as krlv takes it)"},
    {"--json", "", "print the same facts as one JSON document"},
    {"--quiet", "", "print the problems alone, nothing when there is none (for cron)"},
};

std::optional<std::string> Check(const kav::Arguments& arguments) {
  if (!arguments.words.empty()) return "unexpected argument " + arguments.words.front();
  // The JSON document is whole or none.
  if (arguments.Has("--json") && arguments.Has("--quiet")) return "--json and --quiet do not go together";
  if (arguments.Value("--into") == "") return "option --into needs a value: DIR";
  return std::nullopt;
}

const kav::ProgramDescription kDescription{
    .name = "krcheck",
    .synopsis = "usage: krcheck [-C DIR] [--into DIR] [--json | --quiet]\n"
                "       krcheck -h | --help | --version\n",
    .about = "Shows how kavren and krlv read the board's set-up in the working directory\n"
             "(the one that holds KAVREN.CFG and the caches) and what is wrong with it.\n"
             "It only reads: it never writes, creates or removes a file.\n",
    .options = kOptions,
    .notes = "Exit status: 0 nothing wrong (warnings may be listed), 1 a problem found\n"
             "or a report that cannot be written, 2 cannot run (no KAVREN.CFG, a\n"
             "missing DIR, a wrong argument).\n",
    .man_page = "krcheck",
    .check = Check,
};

kav::krcheck::CheckOptions ReadCheckOptions(const kav::Arguments& arguments) {
  using kav::krcheck::Output;
  const Output output = arguments.Has("--json")    ? Output::kJson
                        : arguments.Has("--quiet") ? Output::kQuiet
                                                   : Output::kText;
  return {output, arguments.Value("--into").value_or("")};
}

}  // namespace

int main(int argc, char** argv) {
  kav::OpenClosedStandardDescriptors();
  return kav::RunShell(kDescription, argc, argv, [](const kav::Arguments& arguments) {
    // Write errors are kept, not thrown, so that the run goes on to its end
    // and its status; the report then counts as lost.
    kav::OutputFile out(1, "standard output", kav::OutputFile::WriteErrors::kIgnore);
    int status;
    try {
      status = kav::krcheck::RunCheck(ReadCheckOptions(arguments), out);
    } catch (const std::exception& e) {
      kav::WriteCauseLine("krcheck", e.what());
      return kav::krcheck::kCannotRun;
    }
    // A report that could not be written is OutputLost: the shell says so.
    out.Flush();
    if (out.lost_error() != 0) throw kav::OutputLost(out.lost_error());
    return status;
  });
}
