// Fuzz target for the item read: any bytes read as KAVREN.CFG is read (the
// eleven items' kinds in order, then the map lines), and as a file list is
// read (fields until the end, where a read after AtEnd() is false must
// never fail).
#include <cstdint>
#include <string>
#include <string_view>

#include "common/item_reader.h"
#include "dos/drive_map.h"
#include "host/failure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  kav::TextInput config(kav::TextInput::InMemory{}, bytes, "KAVREN.CFG");
  kav::ItemReader items(config);
  kav::DriveMap map;
  try {
    for (char kind : std::string_view("TTTNTNTTTTN")) kind == 'N' ? (void)items.ReadNumber() : (void)items.ReadText();
    for (std::string line; items.ReadRawLine(line);) map.AddLine(line);
  } catch (const kav::Failure&) {  // fewer than eleven items
  }
  kav::TextInput list(kav::TextInput::InMemory{}, bytes, "FILES.BBS");
  kav::ItemReader fields(list);
  while (!fields.AtEnd()) fields.ReadText();
  return 0;
}
