#include "options.h"

namespace kav::krview {

namespace {

// The value of an option: the next argument, or what follows "--name=".
bool TakeValue(std::span<const std::string_view> arguments, size_t& i, std::string_view name,
               std::optional<std::string>& value, std::string& error) {
  std::string_view argument = arguments[i];
  if (argument == name) {
    if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
      error = std::string(name) + " needs a value";
    } else {
      value = std::string(arguments[++i]);
    }
    return true;
  }
  if (name.starts_with("--") && argument.starts_with(name) && argument.size() > name.size() &&
      argument[name.size()] == '=') {
    value = std::string(argument.substr(name.size() + 1));
    if (value->empty()) error = std::string(name) + " needs a value";
    return true;
  }
  return false;
}

std::string Check(const Options& options) {
  if (options.html_index_dir) {
    if (options.html_file || options.png_dir || options.all) return "--html-index goes with no other option";
    if (!options.files.empty()) return "--html-index takes no file: " + options.files.front();
    return {};
  }
  if (options.files.empty()) return "no file given";
  for (const std::string& file : options.files) {
    if (file.empty()) return "the file name is empty";
  }
  if (options.html_file && options.png_dir) return "--html and --png do not go together";
  if (options.html_file && options.all) return "--all does not go with --html";
  if (!options.html_file && options.files.size() > 1) return "more than one file given: " + options.files[1];
  return {};
}

}  // namespace

Options ParseOptions(std::span<const std::string_view> arguments) {
  Options options;
  std::string& error = options.usage_error;
  bool options_ended = false;
  for (size_t i = 0; i < arguments.size() && error.empty(); ++i) {
    std::string_view argument = arguments[i];
    if (options_ended || !argument.starts_with("-") ) {
      options.files.emplace_back(argument);
    } else if (argument == "--") {
      options_ended = true;
    } else if (argument == "--all") {
      options.all = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--version") {
      options.version = true;
    } else if (TakeValue(arguments, i, "--png", options.png_dir, error) ||
               TakeValue(arguments, i, "--html", options.html_file, error) ||
               TakeValue(arguments, i, "--html-index", options.html_index_dir, error) ||
               TakeValue(arguments, i, "-C", options.directory, error)) {
    } else {
      error = "unknown option: " + std::string(argument);
    }
  }
  if (error.empty() && !options.help && !options.version) error = Check(options);
  return options;
}

}  // namespace kav::krview
