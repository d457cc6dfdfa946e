/*
 * Plays text and macros onto the screen until a break or the end of the input, then copies the
 * screen out; the flags carry over between calls.
 */
#include "page_reader.h"

namespace kav::krview {

bool PageReader::Next(Page& page) {
  Piece piece;
  while (splitter_.Next(piece)) {
    switch (piece.macro) {
      case Macro::kNone:
        decoder_.Feed(piece.text);
        shown_since_break_ = true;
        break;
      case Macro::kCls:
        decoder_.Reset();
        screen_.Clear();
        shown_since_break_ = true;
        break;
      case Macro::kMore:
        decoder_.Reset();
        screen_.CopyTo(page);
        shown_since_break_ = false;
        any_page_ = true;
        return true;
      case Macro::kMoreOn:
      case Macro::kMoreOff:
        break;
    }
  }
  if (finished_) return false;
  finished_ = true;
  // Nothing drawn since the last break, so the screen would only repeat that page.
  if (!shown_since_break_ && any_page_) return false;
  screen_.CopyTo(page);
  return true;
}

}  // namespace kav::krview
