/*
 * Joins the parts of a failure into its message, quoting path and detail first and keeping the
 * quoted detail on its own as well.
 */
#include "host/failure.h"

#include <cstring>

#include "host/quoted_file_text.h"

namespace kav {

namespace {
// An empty part brings no separator: "cannot open", "a" and "" give "cannot open a".
std::string Compose(const std::string& doing, const std::string& path, const std::string& detail) {
  std::string text = doing;
  if (!path.empty()) text += " " + path;
  if (!detail.empty()) text += ": " + detail;
  return text;
}
}  // namespace

Failure::Failure(std::string doing, std::string path, std::string detail)
    : std::runtime_error(Compose(doing, QuotedFileText(path), QuotedFileText(detail))),
      detail_(QuotedFileText(detail)) {}

Failure SystemFailure(const std::string& doing, const std::string& path, int error_number) {
  return Failure(doing, path, std::strerror(error_number));
}

}  // namespace kav
