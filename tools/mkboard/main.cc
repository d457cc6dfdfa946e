// mkboard: writes a test board from a text description, or a large
// synthetic one for benchmarks.
//
//   mkboard DESCRIPTION OUTDIR
//   mkboard --synthetic [--conferences N] [--areas N] [--lines N]
//           [--users N] [--seed N] OUTDIR
#include <exception>
#include <optional>
#include <string>

#include "common/exit_status.h"
#include "common/program_shell.h"
#include "host/failure.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "host/text_input.h"
#include "tools/mkboard/board_description.h"
#include "tools/mkboard/line_scanner.h"
#include "tools/mkboard/synthetic_board.h"

namespace {

using kav::mkboard::SyntheticOptions;

constexpr const char* kSynthetic = "--synthetic";
// The options that set a count of the synthetic board.
constexpr const char* kCountOptions[] = {"--conferences", "--areas", "--lines", "--users", "--seed"};
// Below the largest 32-bit int, so the casts in ReadSyntheticOptions lose nothing.
constexpr int64_t kCountLimit = 100'000'000;

constexpr kav::OptionDescription kOptions[] = {
    {kSynthetic, "", "write a large board made up from the counts below"},
    {"--conferences", "N", "message conferences"},
    {"--areas", "N", "file areas"},
    {"--lines", "N", "lines in each area's file list"},
    {"--users", "N", "USERS.SUP records"},
    {"--seed", "N", "seed of the made-up names and counts"},
};

// Returns the complaint about the command line, or nothing when it will do. Run and
// ReadSyntheticOptions lean on these tests: they index the words and dereference ParseInteger's
// result without looking again.
std::optional<std::string> Check(const kav::Arguments& arguments) {
  const bool synthetic = arguments.Has(kSynthetic);
  for (const auto& [name, value] : arguments.options) {
    if (name == kSynthetic) continue;
    // Options are judged before words, so a count without --synthetic is reported as such even
    // when a word is missing as well.
    if (!synthetic) return "option " + name + " needs --synthetic";
    if (!kav::mkboard::ParseInteger(value, 0, kCountLimit)) return "option " + name + ": \"" + value + "\" is not a count";
  }
  // The synthetic board has no description to read, so OUTDIR is its only word.
  const size_t words = synthetic ? 1 : 2;
  if (arguments.words.size() < words) return synthetic ? "no OUTDIR given" : "DESCRIPTION and OUTDIR are needed";
  // words is also the index of the first argument too many.
  if (arguments.words.size() > words) return "unexpected argument " + arguments.words[words];
  return std::nullopt;
}

const kav::ProgramDescription kDescription{
    .name = "mkboard",
    .synopsis = "usage: mkboard [-C DIR] DESCRIPTION OUTDIR\n"
                "       mkboard [-C DIR] --synthetic [--conferences N] [--areas N] [--lines N]\n"
                "               [--users N] [--seed N] OUTDIR\n"
                "       mkboard -h | --help | --version\n",
    .about = "Writes a test board into OUTDIR: the one DESCRIPTION describes, or a large\n"
             "synthetic one for benchmarks.\n",
    .options = kOptions,
    .notes = "Exit status: 0 written, 1 failure, 2 wrong command line.\n",
    .man_page = "",
    .check = Check,
};

std::string ReadWholeFile(const std::string& path) {
  kav::TextInput input(path, kav::TextInput::Open::kExisting);
  std::string text;
  // Takes the whole span between Begin and End, then advances past it; the loop ends when the span
  // is empty. The append has to come before Advance, which moves the input on.
  for (const unsigned char* begin; (begin = input.Begin()) != input.End();) {
    text.append(reinterpret_cast<const char*>(begin), static_cast<size_t>(input.End() - begin));
    input.Advance(static_cast<size_t>(input.End() - begin));
  }
  return text;
}

// The counts given; the check has made sure each is one.
SyntheticOptions ReadSyntheticOptions(const kav::Arguments& arguments) {
  SyntheticOptions options;
  // Same order as the first four names of kCountOptions, as the loop pairs them by index. "--seed"
  // is fifth and stays out of the loop because it goes into an unsigned field.
  int* const counts[] = {&options.conferences, &options.areas, &options.lines, &options.users};
  for (size_t i = 0; i < std::size(counts); ++i) {
    // An option not given leaves the default of SyntheticOptions in place.
    if (const auto value = arguments.Value(kCountOptions[i]))
      *counts[i] = static_cast<int>(*kav::mkboard::ParseInteger(*value, 0, kCountLimit));
  }
  if (const auto seed = arguments.Value("--seed"))
    options.seed = static_cast<uint32_t>(*kav::mkboard::ParseInteger(*seed, 0, kCountLimit));
  return options;
}

int Run(const kav::Arguments& arguments) {
  // OUTDIR is the last word in both forms of the command.
  const std::string& outdir = arguments.words.back();
  if (arguments.Has(kSynthetic)) {
    kav::mkboard::WriteSyntheticBoard(ReadSyntheticOptions(arguments), outdir);
  } else {
    // The description is read and parsed in full before WriteBoard is entered, so a mistake in it
    // is reported before the board is written.
    kav::mkboard::WriteBoard(kav::mkboard::ParseBoardDescription(ReadWholeFile(arguments.words[0])), outdir);
  }
  kav::PrintStandardOutput("mkboard: board written to " + outdir + "\n");
  return kav::kSuccessStatus;
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before any file is opened: on POSIX a new file takes the lowest free descriptor, so with
  // standard output closed a board file could become descriptor 1 and receive the printed message.
  kav::OpenClosedStandardDescriptors();
  return kav::RunShell(kDescription, argc, argv, [](const kav::Arguments& arguments) {
    try {
      return Run(arguments);
    } catch (const kav::OutputLost&) {
      // Passed on to RunShell instead of being reported here. Handlers are tried in order, so this
      // clause has to stay ahead of the general one.
      throw;
    } catch (const std::exception& failure) {
      // Any other standard exception, from a bad description to a failed write, ends as one cause
      // line and the failure status.
      kav::WriteCauseLine("mkboard", failure.what());
      return kav::kFailureStatus;
    }
  });
}
