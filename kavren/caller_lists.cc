#include "kavren/caller_lists.h"

#include <memory>

#include "common/access_slice.h"
#include "common/area_caches.h"
#include "common/banner.h"
#include "common/board_files.h"
#include "common/list_names.h"
#include "common/number_text.h"
#include "common/word_items.h"
#include "host/file_status.h"
#include "host/path_join.h"
#include "host/replacement_file.h"
#include "screens/list_writers.h"
#include "screens/visibility_rules.h"

namespace kav {

namespace {

// The largest user number a single-precision value holds exactly.
constexpr unsigned long kLargestUser = 1ul << 24;

// A cache as the run reads it: opened (a missing one created empty), or,
// when nothing may be created, a missing one read as empty all the same. A
// cache that cannot be examined is no missing one: it is opened, and the
// open reports why it cannot be read.
template <typename Cache>
Cache OpenCache(const std::string& path, bool create) {
  if (create || !StatusOf(path).missing()) return Cache(path);
  return Cache(typename Cache::Empty{});
}

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// An optional '-', digits, and an optional '.' and digits.
bool IsNumber(std::string_view text) {
  if (text.starts_with('-')) text.remove_prefix(1);
  const size_t point = text.find('.');
  if (point == std::string_view::npos) return IsDigits(text);
  return IsDigits(text.substr(0, point)) && (point + 1 == text.size() || IsDigits(text.substr(point + 1)));
}

}  // namespace

void WriteCallerLists(const CallerInfo& caller, const std::string& who, const Settings& settings,
                      const BoardPaths& paths, const CallerListFiles& files, Console& console) {
  PrintBanner(console, "KAV-REN ", "Custom creating KAVREN ANSI LISTS for: ", who);

  const BoardCounts counts = CountBoard(paths, CountOrder::kAreasFirst);
  const UserAccessSlice slice =
      LoadCallerAccessSlice(paths, caller.user_record_number, counts.conferences, counts.areas);
  const BoardFiles board(paths, counts);

  // Each screen goes into a temporary beside it and is renamed into place
  // once whole, so a node reading it, or another caller's run writing it,
  // never meets half a screen.
  constexpr ReplacementFile::Durability kScreen = ReplacementFile::Durability::kFlushed;
  std::unique_ptr<ReplacementFile> dirs, msgs;
  if (!files.dirs.empty()) dirs = std::make_unique<ReplacementFile>(files.dirs, kScreen);
  if (!files.msgs.empty()) msgs = std::make_unique<ReplacementFile>(files.msgs, kScreen);

  const std::string title_line = screen::TitleLine(settings.message_list_title);
  if (msgs) {
    screen::MessageListRules rules{
        [&](uint64_t n, const ConferenceListFields& r) {
          return screen::CallerSeesConference(r, slice.Member(n), caller.security_level);
        },
        "KAVREN processing MESSAGE Conference # "};
    const auto cache = OpenCache<ConferenceCache>(paths.ConferenceCache(), files.create_caches);
    screen::WriteMessageList(msgs->out(), console, title_line, {board.conferences, counts.conferences, ""}, cache,
                             rules);
    msgs->Commit();
  }
  if (!dirs) return;
  screen::FileAreaListRules rules{
      [&](uint64_t n, const FileAreaListFields& r) {
        return screen::FileAreaView(r, slice.Granted(n) ? screen::Grant::kGranted : screen::Grant::kNone,
                                    caller.security_level, settings);
      },
      0, "KAVREN processing FILE Area # "};
  const auto cache = OpenCache<AreaCache>(paths.AreaCache(), files.create_caches);
  screen::WriteFileAreaList(dirs->out(), console, {board.areas, counts.areas, "", settings.file_list_title}, cache,
                            rules);
  dirs->Commit();
}

std::optional<std::string> ListsForRefusal(const ListsForRequest& request) {
  const bool user = IsDigits(request.user) && request.user.size() <= 8 && std::stoul(request.user) >= 1 &&
                    std::stoul(request.user) <= kLargestUser;
  if (!user)
    return "option --as needs a user record number from 1 to " + std::to_string(kLargestUser) + ": " + request.user;
  if (!IsNumber(request.level)) return "option --level needs a number: " + request.level;
  if (request.dir.empty()) return "option --into needs a value: DIR";
  return std::nullopt;
}

void RunListsFor(const ListsForRequest& request, Settings& settings, Console& console) {
  WarnAboutWordItems(settings, WordItemUse::kCallerRun);
  ExtendTitles(settings);
  CallerInfo caller;
  caller.user_record_number = ReadDropNumber(request.user);
  caller.security_level = ReadDropNumber(request.level);
  const BoardPaths paths(settings);
  WriteCallerLists(caller, "user " + request.user, settings, paths,
                   {JoinHostPath(request.dir, CallerListName(kMessageListPrefix)),
                    JoinHostPath(request.dir, CallerListName(kFileListPrefix)), false},
                   console);
}

}  // namespace kav
