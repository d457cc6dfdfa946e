// krview: shows a list screen as a caller sees it, page by page, or writes
// its pages as PNG pictures or as one HTML document.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "common/product_identity.h"
#include "host/failure.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "host/working_directory.h"
#include "options.h"
#include "viewer.h"

namespace {

constexpr int kFailureStatus = 1;
constexpr int kUsageStatus = 2;
constexpr int kInterruptedStatus = 128 + SIGINT;  // as a shell reports an end by SIGINT

int PrintAndExit(const std::string& text) {
  std::fputs(text.c_str(), stdout);
  return std::fflush(stdout) == 0 ? 0 : kFailureStatus;
}

}  // namespace

int main(int argc, char** argv) {
  kav::OpenClosedStandardDescriptors();
  using namespace kav::krview;
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  Options options = ParseOptions(arguments);
  if (!options.usage_error.empty()) {
    std::fprintf(stderr, "krview: %s\n%.*s\n", options.usage_error.c_str(), static_cast<int>(kUsage.size()),
                 kUsage.data());
    return kUsageStatus;
  }
  if (options.help) return PrintAndExit(std::string(kUsage) + "\n\n" + std::string(kHelp) + "\n");
  if (options.version) return PrintAndExit(std::string("krview ") + kav::kProgramVersion + "\n");
  try {
    if (options.directory) {
      try {
        kav::ChangeDirectory(*options.directory);
      } catch (const kav::Failure& failure) {
        kav::WriteCauseLine("krview", failure.what());
        return kUsageStatus;
      }
    }
    RunViewer(options);
    return 0;
  } catch (const Interrupted&) {
    return kInterruptedStatus;
  } catch (const std::exception& error) {
    kav::WriteCauseLine("krview", error.what());
  }
  return kFailureStatus;
}
