// The run of krview: read the screen, refuse junk, then show its pages or
// write them as pictures.
#pragma once

#include "options.h"

namespace krview {

// Throws KrviewError on every failure.
void runViewer(const Options& options);

}  // namespace krview
