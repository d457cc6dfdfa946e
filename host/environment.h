// The process's environment, for the tools' few variables (krview's
// SOURCE_DATE_EPOCH). kavren and krlv read none.
#pragma once

#include <optional>
#include <string>

namespace kav {

// The value of variable `name`; nothing when it is not set.
std::optional<std::string> EnvironmentValue(const std::string& name);

}  // namespace kav
