// mkboard: writes a test board from a text description, or a large
// synthetic one for benchmarks.
//
//   mkboard DESCRIPTION OUTDIR
//   mkboard --synthetic [--conferences N] [--areas N] [--lines N]
//           [--users N] [--seed N] OUTDIR
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "host/failure.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "host/text_input.h"
#include "tools/mkboard/board_description.h"
#include "tools/mkboard/line_scanner.h"
#include "tools/mkboard/synthetic_board.h"

namespace {

using kav::Failure;
using kav::mkboard::SyntheticOptions;

constexpr const char* kUsage =
    "usage: mkboard DESCRIPTION OUTDIR\n"
    "       mkboard --synthetic [--conferences N] [--areas N] [--lines N] [--users N]\n"
    "               [--seed N] OUTDIR\n";

std::string ReadWholeFile(const std::string& path) {
  kav::TextInput input(path, kav::TextInput::Open::kExisting);
  std::string text;
  for (const unsigned char* begin; (begin = input.Begin()) != input.End();) {
    text.append(reinterpret_cast<const char*>(begin), static_cast<size_t>(input.End() - begin));
    input.Advance(static_cast<size_t>(input.End() - begin));
  }
  return text;
}

int Count(const std::string& option, const std::string& text) {
  const auto value = kav::mkboard::ParseInteger(text, 0, 100'000'000);
  if (!value) throw Failure("bad value for", option, "\"" + text + "\" is not a count");
  return static_cast<int>(*value);
}

// Reads the synthetic options from args[1] on; the last argument is OUTDIR.
SyntheticOptions ParseSyntheticOptions(const std::vector<std::string>& args) {
  SyntheticOptions options;
  const std::map<std::string, int*> counts = {{"--conferences", &options.conferences},
                                              {"--areas", &options.areas},
                                              {"--lines", &options.lines},
                                              {"--users", &options.users}};
  for (size_t i = 1; i + 1 < args.size(); i += 2) {
    if (i + 2 >= args.size()) throw Failure("missing value for", args[i], "");
    if (args[i] == "--seed") {
      options.seed = static_cast<uint32_t>(Count(args[i], args[i + 1]));
    } else if (const auto count = counts.find(args[i]); count != counts.end()) {
      *count->second = Count(args[i], args[i + 1]);
    } else {
      throw Failure("unknown option", args[i], "");
    }
  }
  return options;
}

int Run(const std::vector<std::string>& args) {
  if (args.size() >= 2 && args[0] == "--synthetic") {
    kav::mkboard::WriteSyntheticBoard(ParseSyntheticOptions(args), args.back());
  } else if (args.size() == 2 && !args[0].starts_with("-")) {
    kav::mkboard::WriteBoard(kav::mkboard::ParseBoardDescription(ReadWholeFile(args[0])), args[1]);
  } else {
    std::fputs(kUsage, stderr);
    return 2;
  }
  std::printf("mkboard: board written to %s\n", args.back().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  kav::OpenClosedStandardDescriptors();
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& failure) {
    kav::WriteCauseLine("mkboard", failure.what());
    return 1;
  }
}
