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
  std::vector<std::string> levels;  // the words after the options, one level each
};

// Why the request is none, for a refusal with the usage: DIR empty, no
// level, or a command word (OFF, M, MOFF, FOFF) among the levels. nullopt
// when it is a request.
std::optional<std::string> IntoRefusal(const IntoRequest& request);

// Runs from reading KAVREN.CFG to the last level's lists; each level is
// read from its word as krlv reads its command word. Throws Failure; a DIR
// that is no directory fails before anything is read.
void RunLevelsInto(const IntoRequest& request, Console& console);

}  // namespace kav
