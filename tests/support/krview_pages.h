// The pages krview's screen model makes of a screen file's bytes, for the
// krview tests.
#pragma once

#include <string_view>
#include <vector>

#include "page_reader.h"

namespace kav::krview {

inline std::vector<Page> PagesOf(std::string_view bytes) {
  PageReader reader(bytes);
  std::vector<Page> pages;
  Page page;
  while (reader.Next(page)) pages.push_back(page);
  return pages;
}

}  // namespace kav::krview
