// krlv --into DIR LEVEL...: the lists of several levels in one run, written
// into DIR instead of ScreenDir. Nothing is deleted; KAVREN.CFG, the board's
// record files and the caches are opened once for every level. Each list is
// replaced whole (a temporary in DIR renamed over it), so a reader of DIR
// sees every list old or new, never a part, and a failure half way leaves
// the lists already renamed into place as they are.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/console.h"

namespace kav {

struct IntoRequest {
  std::string dir;                  // a host path, as given
  std::vector<std::string> levels;  // each read as krlv reads its command word
};

// The request in the arguments after the program name, when they begin with
// --into. nullopt when they do not. Throws IntoUsageError when they begin
// with it but are no request: no DIR, no level, or a command word (OFF, M,
// MOFF, FOFF) or an option among the levels.
struct IntoUsageError {};
std::optional<IntoRequest> ReadIntoRequest(const std::vector<std::string>& args);

// The usage line of --into, for standard error.
inline constexpr const char* kIntoUsage = "usage: krlv --into DIR LEVEL...";

// Runs from reading KAVREN.CFG to the last level's lists. Throws Failure;
// a DIR that is no directory fails before anything is read.
void RunLevelsInto(const IntoRequest& request, Console& console);

}  // namespace kav
