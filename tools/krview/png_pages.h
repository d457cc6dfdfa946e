// Writes every page of a list screen to DIR/page-N.png (N from 1).
#pragma once

#include <string>
#include <string_view>

#include "buffered_writer.h"

namespace krview {

// Creates dir (and its parents) when missing. Each picture is written to a
// temporary file in dir and renamed into place once complete, so a failure
// leaves no half-written page-N.png. Names each file written on report, one
// a line. Existing page files are replaced; others in dir are left alone.
void writePngPages(std::string_view screen, const std::string& dir, BufferedWriter& report);

}  // namespace krview
