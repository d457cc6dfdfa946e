// krview FILE.ans [--all] [--png DIR]: shows a list screen as a caller sees
// it, page by page, or writes its pages as PNG pictures.
#include <cstdio>
#include <exception>
#include <string_view>
#include <vector>

#include "krview_error.h"
#include "options.h"
#include "viewer.h"

int main(int argc, char** argv) {
  try {
    std::vector<std::string_view> arguments(argv + 1, argv + argc);
    krview::Options options = krview::parseOptions(arguments);
    if (options.help) {
      std::printf("%.*s\n", static_cast<int>(krview::kUsage.size()), krview::kUsage.data());
      return std::fflush(stdout) == 0 ? 0 : 1;
    }
    krview::runViewer(options);
    return 0;
  } catch (const krview::KrviewError& error) {
    std::fprintf(stderr, "krview: %s\n", error.what());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "krview: %s\n", error.what());
  }
  return 1;
}
