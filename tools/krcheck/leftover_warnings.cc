// Temporaries that killed runs left in the directories the programs write
// into (the working directory, ScreenDir): each directory that holds any
// gets one warning with their count and size, and which of them the next run
// that writes there removes (those no live run holds, older than a minute),
// the first few by name.
// krcheck itself removes nothing.
#include <string>
#include <vector>

#include "host/file_facts.h"
#include "host/leftover_temporaries.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

namespace {

void LeftoverWarning(Report& report, const std::string& what, const std::string& dir) {
  const std::vector<FoundTemporary> found = FindTemporaries(dir);
  if (found.empty()) return;
  uint64_t bytes = 0;
  std::string removed;
  size_t removable = 0;
  for (const FoundTemporary& t : found) {
    bytes += t.size;
    if (!t.leftover) continue;
    if (++removable <= kNamedFindings) removed += (removed.empty() ? "" : ", ") + Shown(t.name);
  }
  if (removable > kNamedFindings) removed += " and " + CountText(removable - kNamedFindings) + " more";
  const size_t spared = found.size() - removable;
  std::string text = what + " " + Shown(dir) + " holds " + CountText(found.size()) +
                     (found.size() == 1 ? " temporary file" : " temporary files") + " (.kavren-*.tmp), " +
                     CountText(bytes) + " bytes: ";
  text += removable == 0 ? "the next run that writes there removes none"
                         : "the next run that writes there removes " + removed;
  if (spared > 0) text += "; " + CountText(spared) + " held by a live run or younger than a minute";
  report.Warning("leftover_temporaries", text);
}

}  // namespace

void LeftoverWarnings(Report& report, const std::vector<WrittenPlace>& places) {
  for (size_t i = 0; i < places.size(); ++i) {
    bool seen = false;
    for (size_t j = 0; j < i && !seen; ++j) seen = IsSameFile(places[i].dir, places[j].dir);
    if (!seen) LeftoverWarning(report, places[i].what, places[i].dir);
  }
}

}  // namespace kav::krcheck
