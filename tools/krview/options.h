// The command line: krview FILE.ans [--all] [--png DIR]
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace krview {

inline constexpr std::string_view kUsage = "usage: krview FILE.ans [--all] [--png DIR]";

struct Options {
  std::string file;
  bool all = false;                   // no waiting between pages
  std::optional<std::string> pngDir;  // write DIR/page-N.png instead of showing
  bool help = false;
};

// Reads the arguments after the program name. "--" ends the options, so a
// file whose name starts with '-' can be named. Throws KrviewError (with the
// usage) on an unknown option, a missing or second file, or --png without
// its folder.
Options parseOptions(std::span<const std::string_view> arguments);

}  // namespace krview
