// Outside text (a file name) made fit for a UTF-8 page. Valid UTF-8 stays
// as it is; every byte that is not part of a valid sequence becomes U+FFFD;
// control characters, which a page would hide or a terminal would act on,
// are shown: C0 controls and DEL as their Control Pictures (ESC as U+241B),
// C1 controls as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace kav::krview {

std::string VisibleText(std::string_view bytes);

}  // namespace kav::krview
