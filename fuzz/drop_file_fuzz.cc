// Fuzz target for the drop file reader: any bytes read as TRIBBS.SYS. Each
// number read must come back the same from its trimmed text, as the runs
// form device names and file names from them.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/drop_file.h"
#include "common/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  kav::TextInput input(kav::TextInput::InMemory{}, std::string_view(reinterpret_cast<const char*>(data), size),
                       "TRIBBS.SYS");
  const kav::CallerInfo caller = kav::ReadCallerInfo(input);
  for (float value : {caller.user_record_number, caller.security_level, caller.com_port, caller.connect_rate}) {
    if (kav::ReadDropNumber(kav::TrimmedNumber(value)) != value) std::abort();
    (void)kav::PrintedNumber(value);
  }
  return 0;
}
