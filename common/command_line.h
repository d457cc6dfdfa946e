// The command line of kavren and krlv. Options are taken out wherever they
// stand, read from left to right; every other argument is a word, and the
// words joined by single blanks are the command tail that the command word
// is formed from, as it always was. A level never begins with "--" and a
// board passes no such word, so any argument that does is an option.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kav {

struct CommandLine {
  enum class Action {
    kRun,      // run with the words
    kHelp,     // -h or --help: the usage on standard output, status 0
    kVersion,  // --version: the name and version, status 0
    kRefuse,   // bad usage: `refusal` and the usage on standard error, status 2
  };

  Action action = Action::kRun;
  std::string refusal;                   // kRefuse: what is wrong
  std::vector<std::string> directories;  // -C DIR, in order, each taken from the one before
  std::optional<std::string> into;       // krlv's --into DIR
  std::vector<std::string> words;        // every other argument, in order

  // The words joined by single blanks.
  std::string Tail() const;
};

struct CommandLineRules {
  bool takes_into = false;  // krlv: --into DIR
};

// Reads the arguments after the program name. The first of -h, --help,
// --version and a refused option decides the action; -C and --into need the
// argument after them.
CommandLine ParseCommandLine(const std::vector<std::string>& args, CommandLineRules rules);

}  // namespace kav
