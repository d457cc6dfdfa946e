// The console banner both programs show before they build lists, and the
// credit line it shares with the wait notice.
#pragma once

#include <string>

#include "common/product_identity.h"
#include "host/console.h"

namespace kav {

inline constexpr const char* kCreditLine = "ANSI conference and file area lists for TriBBS";

// Clears the console and shows: `product` (colour 10, "KAV-REN " or
// "KAVREN-LV"), "version:" (2), the version, ten blanks and the long title
// (10/2 alternating), the credit line (1), then `for_text` (7) and `who`
// (15).
void PrintBanner(Console& console, const std::string& product, const std::string& for_text,
                 const std::string& who);

}  // namespace kav
