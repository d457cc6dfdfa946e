// The start of kavren and krlv: the command line read and acted on before
// anything else. Help, the version and bad usage end the program there,
// with no file opened and no console or keyboard set up; otherwise each -C
// directory is entered in turn and the run's body goes inside RunProgram.
#pragma once

#include <functional>
#include <string>

#include "common/command_line.h"
#include "common/failure_exit.h"

namespace kav {

inline constexpr int kUsageStatus = 2;

struct ProgramTexts {
  FailureTexts failure;  // failure.program names the program everywhere
  std::string usage;     // the help: the synopsis, an empty line, the rest
  CommandLineRules rules;
};

using ProgramBody = std::function<void(const CommandLine&, Console&, KeySource&)>;

// Returns the exit status: 0 after help or the version, 2 for bad usage or
// a -C directory that cannot be entered, else RunProgram's.
int StartProgram(const ProgramTexts& texts, int argc, char** argv, const ProgramBody& body);

// The same for a command line already read (the tests call this).
int StartProgram(const ProgramTexts& texts, const CommandLine& line, const ProgramBody& body);

}  // namespace kav
