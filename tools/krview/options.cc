/*
 * Defines what the program shell needs to know of krview's command line: the option table, the
 * help texts and the check that turns down a wrong combination. Check goes through ReadOptions,
 * the same function main calls once the line is accepted, so both judge the same Options. A
 * refusal is a returned message, and nothing returned means the line may run.
 */
#include "options.h"

namespace kav::krview {

namespace {

constexpr OptionDescription kOptions[] = {
    {"--all", "", "on a terminal, every page in colour, with no waiting"},
    {"--png", "DIR", "write DIR/page-N.png, one 640x400 picture a page"},
    {"--html", "OUT.html", "write one HTML document of every page of the files"},
    {"--html-index", "DIR",
     "write DIR/level-L.html for each level's lists there\n(msgL.ans, dirsL.ans) and DIR/index.html linking them"},
};

// The tests run in order and the first that fails gives the message, so a line with several
// mistakes reports one of them.
std::optional<std::string> Check(const Arguments& arguments) {
  const Options options = ReadOptions(arguments);
  // This mode is settled first because it alone takes no files; below this block an empty file
  // list is an error.
  if (options.html_index_dir) {
    if (options.html_file || options.png_dir || options.all) return "--html-index goes with no other option";
    if (!options.files.empty()) return "--html-index takes no file: " + options.files.front();
    if (options.html_index_dir->empty()) return "option --html-index needs a value: DIR";
    return std::nullopt;
  }
  if (options.files.empty()) return "no file given";
  for (const std::string& file : options.files) {
    if (file.empty()) return "the file name is empty";
  }
  // An option given with an empty value is an engaged optional holding "", which differs from an
  // option left out.
  if (options.png_dir && options.png_dir->empty()) return "option --png needs a value: DIR";
  if (options.html_file && options.html_file->empty()) return "option --html needs a value: OUT.html";
  if (options.html_file && options.png_dir) return "--html and --png do not go together";
  if (options.html_file && options.all) return "--all does not go with --html";
  // Only --html takes several files. For "a.ans b.ans" without it, the message names b.ans, the
  // first one too many.
  if (!options.html_file && options.files.size() > 1) return "more than one file given: " + options.files[1];
  return std::nullopt;
}

}  // namespace

const ProgramDescription& Description() {
  static const ProgramDescription description{
      .name = "krview",
      .synopsis = "usage: krview [-C DIR] [--all] [--png DIR] FILE.ans\n"
                  "       krview [-C DIR] --html OUT.html FILE.ans...\n"
                  "       krview [-C DIR] --html-index DIR\n"
                  "       krview -h | --help | --version\n",
      .about = "Shows a list screen (msgall.ans, dirs20.ans, ...) as a caller sees it: on a\n"
               "terminal one page at a time (any key: next page, q: quit); into a pipe or\n"
               "a file, every page as plain text. Put -- before a FILE.ans whose name\n"
               "begins with '-'.\n",
      .options = kOptions,
      .notes = "Exit status: 0 shown or written, 1 failure (a page that cannot be\n"
               "written among them), 2 wrong command line.\n",
      .man_page = "krview",
      .check = Check,
  };
  return description;
}

// Copies the values without judging them: Check calls this on lines not yet accepted, so it has to
// cope with wrong combinations.
Options ReadOptions(const Arguments& arguments) {
  Options options;
  options.files = arguments.words;
  options.all = arguments.Has("--all");
  options.png_dir = arguments.Value("--png");
  options.html_file = arguments.Value("--html");
  options.html_index_dir = arguments.Value("--html-index");
  return options;
}

}  // namespace kav::krview
