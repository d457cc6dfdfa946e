// krview: shows a list screen as a caller sees it, page by page, or writes
// its pages as PNG pictures or as one HTML document.
#include <exception>
#include <string>

#include "common/exit_status.h"
#include "common/program_shell.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "options.h"
#include "viewer.h"

int main(int argc, char** argv) {
  kav::OpenClosedStandardDescriptors();
  using namespace kav::krview;
  return kav::RunShell(Description(), argc, argv, [](const kav::Arguments& arguments) {
    try {
      RunViewer(ReadOptions(arguments));
      return kav::kSuccessStatus;
    } catch (const std::exception& error) {
      kav::WriteCauseLine("krview", error.what());
      return kav::kFailureStatus;
    }
  });
}
