// The item read of text files: KAVREN.CFG, the area file lists and the
// captured directory listing are all read field by field this way.
//
// A line ends at CR LF, at LF CR, at a CR alone or at a LF alone: DOS
// editors write the first, Linux tools the last. Blanks before an item are
// skipped; a Ctrl-Z byte is the end of the file; NUL bytes are skipped. A
// text item in double quotes runs to the next double quote, line ends and
// commas included; after it, blanks are skipped and then a comma or a line
// end is consumed. An unquoted text item runs to the next comma or line
// end; tabs and blanks at its start are dropped and blanks at its end
// removed. A number item is collected the same way, except that a blank
// also ends it.
#pragma once

#include <string>

#include "host/failure.h"
#include "host/text_input.h"

namespace kav {

// No item or line is held longer than this, so that no file can make the
// memory a run takes grow. It is far longer than any setting or path that
// can be used.
inline constexpr size_t kLongestHeldText = 1024 * 1024;

// The failure of a line or item longer than kLongestHeldText in a file
// whose values it would change (KAVREN.CFG, TRIBBS.SYS): "cannot read
// PATH: line N is longer than 1 MiB".
Failure LongLineFailure(const std::string& path, int line);

// The length of the line end that starts at bytes[at]: 2 for CR LF and LF
// CR, 1 for a CR or LF alone, 0 for any other byte. The item read counts
// lines the same way.
size_t LineEndLength(std::string_view bytes, size_t at);

class ItemReader {
 public:
  // What a text longer than kLongestHeldText does: the file lists, which
  // are only counted, have it cut; KAVREN.CFG fails on any line longer than
  // that (blanks count), since a cut would silently change a setting.
  enum class LongText { kCut, kFails };

  explicit ItemReader(TextInput& input, LongText long_text = LongText::kCut) : in_(input), long_text_(long_text) {}

  // Both throw Failure ("Input past end of file") when the end of the file
  // comes before the item starts, and LongLineFailure for a text too long
  // under LongText::kFails.
  std::string ReadText();
  float ReadNumber();

  // True when nothing but blanks is left before the end of the file. The
  // counting loops ask this before each read, so that blanks after the last
  // line end are the end of the file, not a failed read.
  bool AtEnd();

  // The raw rest of the current line (its line end removed); false at the
  // end of the file. Used for the drive map lines after the eleven items.
  bool ReadRawLine(std::string& line);

  // The line (from 1) on which the last item or raw line began.
  int item_line() const { return item_line_; }

 private:
  int Get();   // next byte, NULs skipped; kEnd at the end or at Ctrl-Z
  int Peek();  // the same without consuming it
  void StartItem();
  void ConsumeLineEnd();    // the second byte of CR LF or LF CR, after the first
  void ConsumeSeparator();  // after a quoted item or a blank-ended number
  std::string Collect(bool blank_ends);
  void Hold(std::string& text, int c);  // appends c, or meets the limit
  void Overflow();

  TextInput& in_;
  const LongText long_text_;
  bool ended_ = false;
  int line_ = 1;       // the line of the next byte
  int item_line_ = 0;
  int pair_ = 0;       // the byte that would complete the line end just read, or 0
  size_t line_length_ = 0;  // bytes read so far on the current line
};

}  // namespace kav
