/*
 * Runs the console program inside the shell's callback, so `body` gets the accepted arguments
 * together with RunProgram's console and keys.
 */
#include "common/program_start.h"

namespace kav {

int StartProgram(const ProgramDescription& description, const FailureTexts& failure, int argc, char** argv,
                 const ProgramBody& body) {
  return RunShell(description, argc, argv, [&](const Arguments& arguments) {
    return RunProgram(failure, [&](Console& console, KeySource& keys) { body(arguments, console, keys); });
  });
}

}  // namespace kav
