/*
 * Announces and runs up to two deletions, messages first; a command word other than MOFF or FOFF,
 * even an empty one, runs both.
 */
#include "common/deletion_step.h"

#include "dos/del_command.h"

namespace kav {

void RunDeletionStep(const std::string& command_word, const ScreenPatterns& patterns, const BoardPaths& paths,
                     Console& console) {
  console.SetColor(7);
  console.PrintLine(patterns.heading);
  console.SetColor(0);
  console.PrintLine("");
  if (command_word != "MOFF") DeleteMatching(paths.ScreenDirectory(), patterns.messages, console);
  if (command_word != "FOFF") DeleteMatching(paths.ScreenDirectory(), patterns.areas, console);
}

}  // namespace kav
