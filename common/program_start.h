// The start of kavren and krlv: the command line read and acted on by the
// program shell before anything else. Help, the version and bad usage end
// the program there, with no file opened and no console or keyboard set
// up; otherwise each -C directory is entered in turn and the run's body
// goes inside RunProgram.
#pragma once

#include <functional>

#include "common/failure_exit.h"
#include "common/program_shell.h"

namespace kav {

using ProgramBody = std::function<void(const Arguments&, Console&, KeySource&)>;

// Returns the exit status: 0 after help or the version, 1 when they cannot
// be written, 2 for bad usage or a -C directory that cannot be entered,
// else RunProgram's.
int StartProgram(const ProgramDescription& description, const FailureTexts& failure, int argc, char** argv,
                 const ProgramBody& body);

}  // namespace kav
