/*
 * Parses a command line against a program's option table, then shows help or the version, refuses
 * the line, or runs the program. ParseArguments gathers the result in one ParsedLine; RunShell
 * acts on it and enters the requested directories, in order, before it calls the program's own
 * function. A Refusal or OutputLost thrown on the way becomes a cause line and an exit status;
 * exceptions of unrelated types pass on to the caller.
 */
#include "common/program_shell.h"

#include <algorithm>

#include "common/exit_status.h"
#include "common/product_identity.h"
#include "common/warning.h"
#include "host/process.h"
#include "host/standard_streams.h"
#include "host/working_directory.h"

namespace kav {

namespace {

constexpr std::string_view kHelpOption = "--help";
constexpr std::string_view kVersionOption = "--version";

// The options every program takes, after its own.
constexpr OptionDescription kCommonOptions[] = {
    {"-C", "DIR", "run as if started in DIR"},
    {"-h", "", ""},  // shown with --help
    {kHelpOption, "", "print this help and exit"},
    {kVersionOption, "", "print the name, version and licence and exit"},
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "--name", "--name=value", "-x", "-xvalue"; "-5", "-1.5", "-" and "" are words.
bool IsOption(const std::string& arg) {
  return arg.size() >= 2 && arg[0] == '-' && (arg[1] == '-' || IsLetter(arg[1]));
}

const OptionDescription* FindOption(const ProgramDescription& description, std::string_view name) {
  // The program's own options are searched first, so an entry there hides a common option of the
  // same name. The result points into a table, not to a copy.
  for (const OptionDescription& option : description.options) {
    if (option.name == name) return &option;
  }
  for (const OptionDescription& option : kCommonOptions) {
    if (option.name == name) return &option;
  }
  return nullptr;
}

ParsedLine Refused(std::string refusal) {
  ParsedLine line;
  line.action = ParsedLine::Action::kRefuse;
  line.refusal = std::move(refusal);
  return line;
}

ParsedLine Decided(ParsedLine::Action action) {
  ParsedLine line;
  line.action = action;
  return line;
}

// The name column of one option in the help: "-C DIR", "-h, --help".
std::string HelpName(const OptionDescription& option) {
  std::string name = option.name == kHelpOption ? "-h, --help" : std::string(option.name);
  if (!option.value.empty()) name += " " + std::string(option.value);
  return name;
}

void AppendOptionLines(std::string& help, std::span<const OptionDescription> options, size_t width) {
  for (const OptionDescription& option : options) {
    if (option.help.empty()) continue;
    std::string name = HelpName(option);
    // HelpText passes a width above the longest name of both tables, so this pads and never cuts.
    name.resize(width, ' ');
    std::string_view text = option.help;
    // For "a\nb" the first pass writes the name and "a", the second writes "b" below it after
    // blanks of the same width. A newline at the very end adds no empty line.
    for (bool first = true; !text.empty() || first; first = false) {
      const size_t end = std::min(text.find('\n'), text.size());
      help += "  " + (first ? name : std::string(width, ' ')) + std::string(text.substr(0, end)) + "\n";
      // On the last line end is already the text's size; the min keeps the removal from going past
      // it.
      text.remove_prefix(std::min(end + 1, text.size()));
    }
  }
}

}  // namespace

bool Arguments::Has(std::string_view name) const {
  return std::any_of(options.begin(), options.end(), [&](const auto& option) { return option.first == name; });
}

std::optional<std::string> Arguments::Value(std::string_view name) const {
  std::optional<std::string> value;
  for (const auto& option : options) {
    // There is no early exit, so the last one given wins: "--n=1 --n=2" yields 2. An option
    // without a value yields an empty string, an absent one nothing.
    if (option.first == name) value = option.second;
  }
  return value;
}

std::string Arguments::Tail() const {
  std::string tail;
  for (size_t i = 0; i < words.size(); ++i) {
    if (i > 0) tail += ' ';
    tail += words[i];
  }
  return tail;
}

namespace {

// Reads the option args[i] (and its value, moving i past it) into `line`;
// returns true when it decides the line (help, version or a refusal).
bool ReadOption(const ProgramDescription& description, const std::vector<std::string>& args, size_t& i,
                ParsedLine& line) {
  const std::string& arg = args[i];
  // The name, and a value given in the same argument.
  const bool is_long = arg[1] == '-';
  // "--out=a" splits into "--out" and "a", "-Cdir" into "-C" and "dir". Without a "=" cut is npos,
  // so the name is the whole argument and nothing is joined.
  const size_t cut = is_long ? arg.find('=') : 2;
  const std::string name = arg.substr(0, cut);
  std::optional<std::string> joined;
  // "--out=" still has a joined value, an empty one, and so does not take the next argument.
  if (cut < arg.size()) joined = arg.substr(is_long ? cut + 1 : cut);
  const OptionDescription* option = FindOption(description, name);
  // The order of these tests matters. Short options cannot be bundled: "-hv" is refused here as a
  // whole before the help test could accept its "-h".
  if (!option || (!is_long && joined && option->value.empty())) {
    line = Refused("unknown option " + (is_long ? name : arg));
  } else if (joined && option->value.empty()) {
    line = Refused("option " + name + " takes no value");
  } else if (name == "-h" || name == kHelpOption || name == kVersionOption) {
    // Help and version decide the line at once: later arguments are not read and the program's own
    // check does not run.
    line = Decided(name == kVersionOption ? ParsedLine::Action::kVersion : ParsedLine::Action::kHelp);
  } else if (option->value.empty()) {
    line.arguments.options.emplace_back(name, "");
    return false;
  } else if (!joined && i + 1 == args.size()) {
    line = Refused("option " + name + " needs a value: " + std::string(option->value));
  } else if (option->once && line.arguments.Has(name)) {
    line = Refused("option " + name + " given twice");
  } else {
    // The refusal of a missing value above keeps ++i in range. The next argument is taken as it
    // stands, even if it begins with "-", and moving i keeps ParseArguments from reading it again.
    std::string value = joined ? *joined : args[++i];
    if (name == "-C") line.arguments.directories.push_back(std::move(value));
    else line.arguments.options.emplace_back(name, std::move(value));
    return false;
  }
  return true;
}

}  // namespace

ParsedLine ParseArguments(const ProgramDescription& description, const std::vector<std::string>& args) {
  ParsedLine line;
  bool options_ended = false;
  for (size_t i = 0; i < args.size(); ++i) {
    if (options_ended || !IsOption(args[i])) {
      line.arguments.words.push_back(args[i]);
    } else if (args[i] == "--") {
      // IsOption accepts "--" too, so it must be caught before ReadOption. After it each argument
      // is a word, even "--help".
      options_ended = true;
    } else if (ReadOption(description, args, i, line)) {
      return line;
    }
  }
  // Runs only once the whole line has been read without a refusal, so the check sees the complete
  // arguments.
  if (description.check) {
    if (std::optional<std::string> refusal = description.check(line.arguments)) return Refused(*refusal);
  }
  return line;
}

std::string HelpText(const ProgramDescription& description) {
  size_t width = 0;
  for (const OptionDescription& option : description.options) width = std::max(width, HelpName(option).size());
  for (const OptionDescription& option : kCommonOptions) width = std::max(width, HelpName(option).size());
  width += 2;
  std::string help(description.synopsis);
  if (!description.about.empty()) help += "\n" + std::string(description.about);
  help += "\nOptions:\n";
  AppendOptionLines(help, description.options, width);
  AppendOptionLines(help, kCommonOptions, width);
  if (!description.notes.empty()) help += "\n" + std::string(description.notes);
  help += "\nGuide: " + std::string(kGuidePath);
  if (!description.man_page.empty()) help += ", man " + std::string(description.man_page);
  help += "\n";
  return help;
}

std::string VersionText(const ProgramDescription& description) {
  return std::string(description.name) + " " + kProgramVersion + "\n" + "Copyright " + kCopyright + "\n" +
         "License: " + kLicence + "; the whole text is in " + kDocDirectory + "/copyright\n";
}

std::string ShortUsage(const ProgramDescription& description) {
  // The synopsis must end with a newline, since the sentence is appended straight to it.
  return std::string(description.synopsis) + "Run '" + std::string(description.name) + " --help' for more.\n";
}

int RunShell(const ProgramDescription& description, const std::vector<std::string>& args, const ProgramMain& run) {
  const std::string program(description.name);
  const ParsedLine line = ParseArguments(description, args);
  try {
    switch (line.action) {
      case ParsedLine::Action::kHelp:
        PrintStandardOutput(HelpText(description));
        return kSuccessStatus;
      case ParsedLine::Action::kVersion:
        PrintStandardOutput(VersionText(description));
        return kSuccessStatus;
      case ParsedLine::Action::kRefuse:
        WriteStandardError(program + ": " + line.refusal + "\n" + ShortUsage(description));
        return kUsageStatus;
      case ParsedLine::Action::kRun:
        break;
    }
    // A directory that cannot be entered is bad usage, like a mistyped
    // option: nothing has been read or touched yet.
    for (const std::string& dir : line.arguments.directories) {
      try {
        ChangeDirectory(dir);
      } catch (const Failure& failure) {
        // Rethrown as a Refusal, this leaves the loop for the handler below and ends in
        // kUsageStatus, and the program's function is not called.
        throw Refusal(failure.what());
      }
    }
    SetWarningProgram(program);
    return run(line.arguments);
  } catch (const Refusal& refusal) {
    WriteCauseLine(program, refusal.what());
    return kUsageStatus;
  } catch (const OutputLost& lost) {
    WriteCauseLine(program, lost.what());
    return kFailureStatus;
  }
}

int RunShell(const ProgramDescription& description, int argc, char** argv, const ProgramMain& run) {
  // Leaves out argv[0]. argc must be at least 1, or the range would begin after its end.
  return RunShell(description, std::vector<std::string>(argv + 1, argv + argc), run);
}

}  // namespace kav
