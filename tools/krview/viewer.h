// The run of krview: read the screen, refuse junk, then show its pages or
// write them as pictures.
#pragma once

#include "options.h"

namespace kav::krview {

// Thrown when the sysop interrupts the paging and the interrupt signal
// did not end the program.
struct Interrupted {};

// Throws kav::Failure on every failure.
void RunViewer(const Options& options);

}  // namespace kav::krview
