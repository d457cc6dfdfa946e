// One self-contained HTML document of list screens, for the board's web
// page: every page of each screen, in order, as PageToHtml draws it, with a
// heading per screen when there are several. UTF-8, with its language and
// a <title> from the lists' titles; no script and nothing fetched: the only
// style is the small sheet inline in its head.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/output_file.h"

namespace kav::krview {

struct ScreenSource {
  std::string name;         // shown in the heading (the file's name)
  std::string_view bytes;   // the list screen
};

void WriteHtmlDocument(const std::vector<ScreenSource>& screens, ByteSink& out);

}  // namespace kav::krview
