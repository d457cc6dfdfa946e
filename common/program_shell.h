// The command-line shell of every program: each declares its options in a
// table and gets the same reading of argv, the same -C, -h/--help and
// --version, the same refusals and the same exit statuses.
//
// An argument is an option when it begins with "--" or with '-' and a
// letter; "-5", "-1.5" and "-" are words. "--" ends the options: every
// argument after it is a word. A long option takes its value as the next
// argument or after '=' ("--png=DIR"); a short one as the next argument or
// joined ("-CDIR"). Options stand anywhere among the words, read from left
// to right, and the first of help, version and a refusal decides.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kav {

struct OptionDescription {
  std::string_view name;   // "--json", "-C"
  std::string_view value;  // the value's name in the help ("DIR"); empty: takes none
  std::string_view help;   // its lines in the help; '\n' starts another
  bool once = false;       // given twice is refused
};

// The command line once read: the program's own options in order, the
// directories of -C and the words.
struct Arguments {
  std::vector<std::pair<std::string, std::string>> options;  // name and value ("" for none)
  std::vector<std::string> directories;                      // -C DIR, each taken from the one before
  std::vector<std::string> words;

  bool Has(std::string_view name) const;
  // The value of the last `name` given, if any.
  std::optional<std::string> Value(std::string_view name) const;
  // The words joined by single blanks: the command tail of kavren and krlv.
  std::string Tail() const;
};

struct ProgramDescription {
  std::string_view name = {};      // "kavren": begins every message
  std::string_view synopsis = {};  // the "usage:" lines, each ending in a line end
  std::string_view about = {};     // the help between the synopsis and the options
  std::span<const OptionDescription> options = {};  // the program's own; -C, -h, --help and --version are added
  std::string_view notes = {};     // the help after the options: files, exit statuses
  std::string_view man_page = {};  // "kavren" when one is installed, else empty
  // Refuses a command line that reads but makes no run: the reason, or
  // nothing. Called before any -C is entered or any file opened.
  std::function<std::optional<std::string>(const Arguments&)> check = {};
};

struct ParsedLine {
  enum class Action { kRun, kHelp, kVersion, kRefuse };
  Action action = Action::kRun;
  std::string refusal;  // kRefuse: what is wrong
  Arguments arguments;  // kRun
};

ParsedLine ParseArguments(const ProgramDescription& description, const std::vector<std::string>& args);

std::string HelpText(const ProgramDescription& description);
std::string VersionText(const ProgramDescription& description);
// The synopsis and where more is, for a refusal on standard error.
std::string ShortUsage(const ProgramDescription& description);

// Thrown by a run before it has opened or touched anything, for a command
// line that names what cannot be used (a directory that is not there): the
// shell writes "<program>: <what>" on standard error and ends with status 2,
// as for a -C directory that cannot be entered.
class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The run of a program once its command line has been accepted; returns
// the exit status.
using ProgramMain = std::function<int(const Arguments&)>;

// Reads the command line and acts on it: help and version on standard
// output (status 0, or 1 when it cannot be written), a refusal and the
// short usage on standard error (status 2), each -C directory entered in
// turn (one that cannot be is a refusal too), then `run`. When `run`
// throws OutputLost, the message goes to standard error and the status
// is 1; when it throws Refusal, 2.
int RunShell(const ProgramDescription& description, const std::vector<std::string>& args, const ProgramMain& run);
int RunShell(const ProgramDescription& description, int argc, char** argv, const ProgramMain& run);

}  // namespace kav
