/*
 * Decides whether a list that counted no files deserves a warning, and words it. HasText looks for
 * a byte that is neither white space nor Ctrl-Z; its answer reaches WarnWhenListCountsNothing as
 * `has_text`, beside the counts.
 */
#include "common/list_layout_warning.h"

#include <string>

#include "common/file_list_count.h"
#include "common/warning.h"
#include "host/quoted_file_text.h"

namespace kav {

namespace {
// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the result
// is empty.
std::string Trimmed(const std::string& text) { return text.substr(0, text.find_last_not_of(' ') + 1); }
}  // namespace

bool HasText(TextInput& list) {
  for (const unsigned char* block = list.Begin(); block != list.End(); block = list.Begin()) {
    for (const unsigned char* p = block; p != list.End(); ++p)
      if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != 0x1a) return true;
    list.Advance(static_cast<size_t>(list.End() - block));
  }
  return false;
}

void WarnWhenListCountsNothing(uint64_t n, const FileAreaRecord& area, const AreaCounts& counts, bool has_text) {
  if (counts.files != 0 || !has_text) return;
  const std::string list_text = FieldText(area.list_path.data(), layout::kPathTextWidth);
  Warn("area " + std::to_string(n) + " \"" + QuotedFileText(Trimmed(FieldText(area.name.data(), layout::kNameTextWidth))) +
       "\": the file list " + QuotedFileText(Trimmed(list_text)) +
       " has lines but none in the layout that counts (" + kCountedLayout + "); it counts 0 files");
}

}  // namespace kav
