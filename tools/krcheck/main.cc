// krcheck: run in a board's working directory, shows how kavren and krlv
// read its KAVREN.CFG and reach its files on this host, and what is wrong.
// It only reads: nothing is written, created or removed. Exit status 0 when
// nothing is wrong, 1 when something is, 2 when it cannot run at all.
#include <cstdio>
#include <cstring>
#include <exception>

#include "tools/krcheck/check_run.h"

namespace {

constexpr const char* kUsage =
    "usage: krcheck\n"
    "Run it in the directory that holds KAVREN.CFG and the caches. It reads the\n"
    "board's set-up and prints what it finds; it never writes or creates a file.\n"
    "Exit status: 0 nothing wrong, 1 something wrong, 2 cannot run.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    std::fputs(kUsage, help ? stdout : stderr);
    return help ? 0 : kav::krcheck::kCannotRun;
  }
  try {
    const kav::krcheck::CheckResult result = kav::krcheck::RunCheck();
    std::fwrite(result.text.data(), 1, result.text.size(), stdout);
    if (std::fflush(stdout) != 0) return kav::krcheck::kCannotRun;
    return result.status;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "krcheck: %s\n", e.what());
    return kav::krcheck::kCannotRun;
  }
}
