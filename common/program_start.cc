#include "common/program_start.h"

namespace kav {

int StartProgram(const ProgramSpec& spec, const FailureTexts& failure, int argc, char** argv,
                 const ProgramBody& body) {
  return RunShell(spec, argc, argv, [&](const Arguments& arguments) {
    return RunProgram(failure, [&](Console& console, KeySource& keys) { body(arguments, console, keys); });
  });
}

}  // namespace kav
