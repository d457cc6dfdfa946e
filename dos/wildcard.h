// DOS wildcard matching, without case. A name's extension is the part after
// its last dot (none without a dot). `*` stands for any run of characters
// within the base name or within the extension, `?` for one character, and
// `*.*` for every name, with or without extension.
#pragma once

#include <string_view>

namespace kav {

bool WildcardMatch(std::string_view pattern, std::string_view name);

}  // namespace kav
