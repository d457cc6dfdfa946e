// krcheck: run in a board's working directory, shows how kavren and krlv
// read its KAVREN.CFG and reach its files on this host, and what is wrong.
// It only reads: nothing is written, created or removed. Exit status 0 when
// nothing is wrong, 1 when something is, 2 when it cannot run at all.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>

#include "common/product_identity.h"
#include "host/file_facts.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "host/working_directory.h"
#include "tools/krcheck/check_run.h"

namespace {

constexpr const char* kUsage =
    "usage: krcheck [-C DIR] [--into DIR] [--json | --quiet]\n"
    "       krcheck -h | --help | --version\n"
    "Shows how kavren and krlv read the board's set-up in the working directory\n"
    "(the one that holds KAVREN.CFG and the caches) and what is wrong with it.\n"
    "It only reads: it never writes, creates or removes a file.\n"
    "  -C DIR     run as if started in DIR\n"
    "  --into DIR check DIR too, as krlv --into DIR would write there (DIR taken\n"
    "             from the board's working directory, as krlv takes it)\n"
    "  --json     print the same facts as one JSON document\n"
    "  --quiet    print the problems alone, nothing when there is none (for cron)\n"
    "  -h, --help print this help\n"
    "  --version  print the name and version\n"
    "Exit status: 0 nothing wrong (warnings may be listed), 1 a problem found,\n"
    "2 cannot run (no KAVREN.CFG, a missing DIR, a wrong argument).\n";

struct Options {
  bool json = false;
  bool quiet = false;
  std::string into_dir;
  std::string directory;  // empty: the working directory as it is
};

// Reads the arguments into `options`; false after a wrong one.
bool ReadOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--json") {
      options.json = true;
    } else if (arg == "--quiet") {
      options.quiet = true;
    } else if (arg == "--into" && i + 1 < argc && argv[i + 1][0] != '\0') {
      options.into_dir = argv[++i];
    } else if (arg == "-C" && i + 1 < argc) {
      options.directory = argv[++i];
    } else {
      return false;
    }
  }
  return !(options.json && options.quiet);  // the JSON document is whole or none
}

}  // namespace

int main(int argc, char** argv) {
  kav::OpenClosedStandardDescriptors();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "-C" || arg == "--into") {
      ++i;  // DIR may be any word
    } else if (arg == "-h" || arg == "--help") {
      std::fputs(kUsage, stdout);
      return std::fflush(stdout) == 0 ? kav::krcheck::kClean : kav::krcheck::kCannotRun;
    } else if (arg == "--version") {
      std::printf("krcheck %s\n", kav::kProgramVersion);
      return std::fflush(stdout) == 0 ? kav::krcheck::kClean : kav::krcheck::kCannotRun;
    }
  }
  Options options;
  if (!ReadOptions(argc, argv, options)) {
    std::fputs(kUsage, stderr);
    return kav::krcheck::kCannotRun;
  }
  try {
    if (!options.directory.empty()) kav::ChangeDirectory(options.directory);
    using kav::krcheck::Output;
    const Output output = options.json ? Output::kJson : options.quiet ? Output::kQuiet : Output::kText;
    const int status = kav::krcheck::RunCheck({output, options.into_dir}, stdout);
    if (std::fflush(stdout) != 0) return kav::krcheck::kCannotRun;
    return status;
  } catch (const std::exception& e) {
    kav::WriteCauseLine("krcheck", e.what());
    return kav::krcheck::kCannotRun;
  }
}
