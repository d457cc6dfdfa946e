#include "host/failure.h"

#include <cstring>

namespace kav {

namespace {
std::string Compose(const std::string& doing, const std::string& path, const std::string& detail) {
  std::string text = doing;
  if (!path.empty()) text += " " + path;
  if (!detail.empty()) text += ": " + detail;
  return text;
}
}  // namespace

std::string QuotedText(std::string text) {
  if (text.size() <= kQuotedTextLimit) return text;
  text.resize(kQuotedTextLimit);
  return text + "...";
}

Failure::Failure(std::string doing, std::string path, std::string detail)
    : std::runtime_error(Compose(doing, QuotedText(std::move(path)), QuotedText(detail))),
      detail_(QuotedText(std::move(detail))) {}

Failure SystemFailure(const std::string& doing, const std::string& path, int error_number) {
  return Failure(doing, path, std::strerror(error_number));
}

}  // namespace kav
