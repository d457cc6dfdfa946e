/*
 * Sorts the arguments in one pass into directories, an --into value and words. Help, version and a
 * refusal return at once with a fresh CommandLine, so nothing gathered before them reaches the
 * caller.
 */
#include "common/command_line.h"

namespace kav {

namespace {

CommandLine Refused(std::string refusal) {
  CommandLine line;
  line.action = CommandLine::Action::kRefuse;
  line.refusal = std::move(refusal);
  return line;
}

CommandLine Decided(CommandLine::Action action) {
  CommandLine line;
  line.action = action;
  return line;
}

}  // namespace

std::string CommandLine::Tail() const {
  std::string tail;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) tail += ' ';
    tail += words[i];
  }
  return tail;
}

CommandLine ParseCommandLine(const std::vector<std::string>& args, CommandLineRules rules) {
  CommandLine line;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool has_value = i + 1 < args.size();
    if (arg == "-h" || arg == "--help") return Decided(CommandLine::Action::kHelp);
    if (arg == "--version") return Decided(CommandLine::Action::kVersion);
    if (arg == "-C") {
      if (!has_value) return Refused("option -C needs a directory");
      // Stepping i here uses up the value, so it is never tested as an option: "-C --help" names a
      // directory called "--help".
      line.directories.push_back(args[++i]);
    } else if (arg == "--into" && rules.takes_into) {
      if (!has_value) return Refused("option --into needs a directory");
      if (line.into) return Refused("option --into given twice");
      line.into = args[++i];
    } else if (arg.rfind("--", 0) == 0) {
      // Without takes_into, --into ends up here too. A single dash does not: "-x" becomes a word.
      return Refused("unknown option " + arg);
    } else {
      line.words.push_back(arg);
    }
  }
  return line;
}

}  // namespace kav
