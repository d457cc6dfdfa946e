// The command line:
//   krview [-C DIR] [--all] [--png DIR] FILE.ans
//   krview [-C DIR] --html OUT.html FILE.ans...
//   krview [-C DIR] --html-index DIR
//   krview -h | --help | --version
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kav::krview {

inline constexpr std::string_view kUsage =
    "usage: krview [-C DIR] [--all] [--png DIR] FILE.ans\n"
    "       krview [-C DIR] --html OUT.html FILE.ans...\n"
    "       krview [-C DIR] --html-index DIR\n"
    "       krview -h | --help | --version";

inline constexpr std::string_view kHelp =
    "Shows a list screen (msgall.ans, dirs20.ans, ...) as a caller sees it.\n"
    "\n"
    "  FILE.ans         on a terminal, one page at a time (any key: next page,\n"
    "                   q: quit); into a pipe or a file, every page as plain text\n"
    "  --all            on a terminal, every page in colour, with no waiting\n"
    "  --png DIR        write DIR/page-N.png, one 640x400 picture a page\n"
    "  --html OUT.html  write one HTML document of every page of the files\n"
    "  --html-index DIR write DIR/level-L.html for each level's lists there\n"
    "                   (msgL.ans, dirsL.ans) and DIR/index.html linking them\n"
    "  -C DIR           run as if started in DIR\n"
    "  -h, --help       show this help\n"
    "  --version        show the version\n"
    "\n"
    "Exit status: 0 shown or written, 1 failure, 2 wrong command line.";

struct Options {
  std::vector<std::string> files;
  bool all = false;                     // no waiting between pages
  std::optional<std::string> png_dir;   // write DIR/page-N.png instead of showing
  std::optional<std::string> html_file; // write one HTML document instead of showing
  std::optional<std::string> html_index_dir; // write the level pages and their index there
  std::optional<std::string> directory; // -C: the working directory to run in
  bool help = false;
  bool version = false;
  std::string usage_error;  // why the command line is refused; empty when it is not
};

// Reads the arguments after the program name. "--" ends the options, so a
// file whose name starts with '-' can be named. An unknown option, a missing
// file, a second file where only one is shown, or an option without its
// value gives usage_error.
Options ParseOptions(std::span<const std::string_view> arguments);

}  // namespace kav::krview
