#include "page_reader.h"

namespace krview {

bool PageReader::next(Page& page) {
  Piece piece;
  while (splitter_.next(piece)) {
    switch (piece.macro) {
      case Macro::None:
        decoder_.feed(piece.text);
        shownSinceBreak_ = true;
        break;
      case Macro::Cls:
        decoder_.reset();
        screen_.clear();
        shownSinceBreak_ = true;
        break;
      case Macro::More:
        decoder_.reset();
        page = screen_.page();
        shownSinceBreak_ = false;
        anyPage_ = true;
        return true;
      case Macro::MoreOn:
      case Macro::MoreOff:
        break;
    }
  }
  if (finished_) return false;
  finished_ = true;
  if (!shownSinceBreak_ && anyPage_) return false;
  page = screen_.page();
  return true;
}

}  // namespace krview
