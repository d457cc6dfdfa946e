// The item read of DOS text files: KAVREN.CFG, the area file lists and the
// captured directory listing are all read field by field this way.
//
// Blanks before an item are skipped; a Ctrl-Z byte is the end of the file;
// NUL bytes are skipped. A text item in double quotes runs to the next
// double quote, line ends and commas included; after it, blanks are skipped
// and then a comma or a CR (with a LF directly after it) is consumed. An
// unquoted text item runs to the next comma or CR (a LF directly after the
// CR is consumed); a LF that does not follow a CR is dropped, with a CR
// directly after it, and the item goes on; tabs and blanks at its start are
// dropped and blanks at its end removed. A number item is collected the same
// way, except that a blank also ends it.
#pragma once

#include <string>

#include "host/text_input.h"

namespace kav {

// No item or line is held longer than this: the bytes past it are read and
// dropped, so that no file can make the memory a run takes grow. It is far
// longer than any setting or path that can be used.
inline constexpr size_t kLongestHeldText = 1024 * 1024;

class ItemReader {
 public:
  explicit ItemReader(TextInput& input) : in_(input) {}

  // Both throw Failure ("Input past end of file") when the end of the file
  // comes before the item starts.
  std::string ReadText();
  float ReadNumber();

  // True when nothing but blanks is left before the end of the file. The
  // counting loops ask this before each read, so that blanks after the last
  // line end are the end of the file, not a failed read.
  bool AtEnd();

  // The raw rest of the current line (CR and LF removed); false at the end
  // of the file. Used for the drive map lines after the eleven items.
  bool ReadRawLine(std::string& line);

 private:
  int Get();   // next byte, NULs skipped; kEnd at the end or at Ctrl-Z
  int Peek();  // the same without consuming it
  void StartItem();
  void ConsumeSeparator();  // after a quoted item or a blank-ended number
  std::string Collect(bool blank_ends);

  TextInput& in_;
  bool ended_ = false;
};

}  // namespace kav
