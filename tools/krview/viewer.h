// The run of krview: read the screen, refuse junk, then show its pages,
// write them as pictures, or publish them as HTML (html_pages.h).
#pragma once

#include "options.h"

namespace kav::krview {

// Throws kav::Failure on every failure.
void RunViewer(const Options& options);

}  // namespace kav::krview
