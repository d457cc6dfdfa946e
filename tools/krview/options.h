// The command line:
//   krview [-C DIR] [--all] [--png DIR] FILE.ans
//   krview [-C DIR] --html OUT.html FILE.ans...
//   krview [-C DIR] --html-index DIR
//   krview -h | --help | --version
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/program_shell.h"

namespace kav::krview {

struct Options {
  std::vector<std::string> files;
  bool all = false;                     // no waiting between pages
  std::optional<std::string> png_dir;   // write DIR/page-N.png instead of showing
  std::optional<std::string> html_file; // write one HTML document instead of showing
  std::optional<std::string> html_index_dir; // write the level pages and their index there
};

// krview's options and help for the program shell. Its check refuses a
// missing or empty file name, a second file where only one is shown, an
// empty --png or --html value, a file with --html-index and options that
// do not go together.
const ProgramDescription& Description();

// The options of a command line that the shell has accepted.
Options ReadOptions(const Arguments& arguments);

}  // namespace kav::krview
