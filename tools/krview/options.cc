#include "options.h"

#include "krview_error.h"

namespace krview {

namespace {

[[noreturn]] void usageError(const std::string& what) {
  throw KrviewError(what + "\n" + std::string(kUsage));
}

void setFile(Options& options, std::string_view file) {
  if (!options.file.empty()) usageError("more than one file given: " + std::string(file));
  if (file.empty()) usageError("the file name is empty");
  options.file = file;
}

}  // namespace

Options parseOptions(std::span<const std::string_view> arguments) {
  Options options;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string_view argument = arguments[i];
    if (optionsEnded || !argument.starts_with("-")) {
      setFile(options, argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--all") {
      options.all = true;
    } else if (argument == "--help" || argument == "-h") {
      options.help = true;
    } else if (argument == "--png") {
      if (i + 1 == arguments.size()) usageError("--png needs a folder");
      options.pngDir = std::string(arguments[++i]);
    } else if (argument.starts_with("--png=")) {
      options.pngDir = std::string(argument.substr(6));
    } else {
      usageError("unknown option: " + std::string(argument));
    }
  }
  if (options.pngDir && options.pngDir->empty()) usageError("--png needs a folder");
  if (!options.help && options.file.empty()) usageError("no file given");
  return options;
}

}  // namespace krview
