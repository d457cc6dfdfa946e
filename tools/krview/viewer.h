// The run of krview: read the screen, refuse junk, then show its pages or
// write them as pictures.
#pragma once

#include "options.h"

namespace kav::krview {

// Throws kav::Failure on every failure.
void RunViewer(const Options& options);

}  // namespace kav::krview
