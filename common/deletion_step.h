// The deletion step both programs take before their gates: the previous
// screens of ScreenDir are removed through DEL, the message screens unless
// the command word is "MOFF", the file area screens unless it is "FOFF".
#pragma once

#include <string>

#include "common/board_paths.h"
#include "host/console.h"

namespace kav {

struct ScreenPatterns {
  std::string heading;   // "Deleting last callers KAV-REN screens..."
  std::string messages;  // "msgall.*"
  std::string areas;     // "dirsall.*"
};

// Shows `heading` in colour 7 and an empty line in colour 0, then runs the
// DEL commands; their own messages appear in colour 0.
void RunDeletionStep(const std::string& command_word, const ScreenPatterns& patterns, const BoardPaths& paths,
                     Console& console);

}  // namespace kav
