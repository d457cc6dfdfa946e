// The one failure type of krview: it carries the cause as its message, and
// main prints it as "krview: <cause>".
#pragma once

#include <stdexcept>
#include <string>

namespace krview {

class KrviewError : public std::runtime_error {
 public:
  explicit KrviewError(const std::string& cause) : std::runtime_error(cause) {}
};

}  // namespace krview
