// What each program supplies to the shared list writers: which records a
// list holds, which area names are drawn again in dark grey, the colours of
// the CD mark and the progress texts. Rows, pages, totals and footers are
// the writers' own and the same for every program.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/host_records.h"

namespace kav::screen {

enum class AreaView { kLeftOut, kListed, kGreyed };

struct MessageListRules {
  // True when conference n is listed.
  std::function<bool(uint64_t n, const ConferenceListFields&)> listed;
  std::string progress_text;  // before the number, such as "KAVREN processing MESSAGE Conference # "
};

struct FileAreaListRules {
  std::function<AreaView(uint64_t n, const FileAreaListFields&)> view;
  int cd_mark_foreground = 0;  // on blue: 0 gives dark grey (bold black), 6 bright cyan
  std::string progress_text;
};

}  // namespace kav::screen
