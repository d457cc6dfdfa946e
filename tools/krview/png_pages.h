// Writes every page of a list screen to DIR/page-N.png (N from 1).
#pragma once

#include <string>
#include <string_view>

#include "host/output_file.h"

namespace kav::krview {

// dir must be a directory that exists: a missing one is a Failure, never
// made. Each picture replaces its page-N.png whole (see ReplacementFile),
// so a failure leaves no half-written picture. Names each file written on report, one a line.
// Files in dir other than the pages written are left alone.
void WritePngPages(std::string_view screen, const std::string& dir, ByteSink& report);

}  // namespace kav::krview
