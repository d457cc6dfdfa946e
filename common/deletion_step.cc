#include "common/deletion_step.h"

#include "common/dos_path.h"
#include "host/del_command.h"

namespace kav {

void RunDeletionStep(const std::string& command_word, const ScreenPatterns& patterns, const Settings& settings,
                     Console& console) {
  console.SetColor(7);
  console.PrintLine(patterns.heading);
  console.SetColor(0);
  console.PrintLine("");
  if (command_word != "MOFF") DeleteFiles(JoinDosPath(settings.screen_dir, patterns.messages), settings.map, console);
  if (command_word != "FOFF") DeleteFiles(JoinDosPath(settings.screen_dir, patterns.areas), settings.map, console);
}

}  // namespace kav
