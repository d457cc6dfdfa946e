// Plays a list screen on the screen model and hands out its pages in order,
// one at a time, so that a file of many pages needs the memory of one.
// A page is the screen as it stands at each "@MORE@", and at the end of the
// file when anything but the vanishing macros followed the last "@MORE@"
// (or the file holds no "@MORE@" at all).
#pragma once

#include <string_view>

#include "ansi_decoder.h"
#include "macro_splitter.h"
#include "page.h"
#include "screen.h"

namespace kav::krview {

class PageReader {
 public:
  // bytes must outlive the reader.
  explicit PageReader(std::string_view bytes) : splitter_(bytes) {}
  PageReader(const PageReader&) = delete;
  PageReader& operator=(const PageReader&) = delete;

  // Fills page with the next page; false when there is none left.
  bool Next(Page& page);

 private:
  MacroSplitter splitter_;
  Screen screen_;
  AnsiDecoder decoder_{screen_};
  bool shown_since_break_ = false;
  bool any_page_ = false;
  bool finished_ = false;
};

}  // namespace kav::krview
