#include "dos/path_lookup.h"

#include <algorithm>
#include <cctype>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>

#include "dos/name_index.h"
#include "host/directory_names.h"
#include "host/directory_state.h"
#include "host/file_ops.h"
#include "host/name_notices.h"

namespace kav {

namespace {

// A directory's index with the state of the directory it was read from;
// a directory changed by anyone but this run (or one that replaced it at the
// same path) is read again.
struct DirectoryIndex {
  DirectoryState state;
  NameIndex names;
};

std::mutex g_index_mutex;
std::unordered_map<std::string, DirectoryIndex> g_indexes;

// The key of a directory's index: "" for the working directory however it
// is written ("", "."), and no trailing slash, so that every way of naming
// a directory reaches its one index.
std::string IndexKey(std::string dir) {
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir == ".") dir.clear();
  return dir;
}

// The index of `dir` (an index key), read now when there is none or it is
// out of date; nullptr when the directory cannot be read. Called with the
// mutex held.
const NameIndex* IndexOf(const std::string& dir) {
  const std::optional<DirectoryState> state = StateOf(dir);
  if (!state) return nullptr;
  auto it = g_indexes.find(dir);
  if (it != g_indexes.end() && it->second.state == *state) return &it->second.names;
  std::optional<std::vector<std::string>> names = DirectoryNames(dir);
  if (!names) return nullptr;
  DirectoryIndex& index = g_indexes[dir];
  index.names = NameIndex(std::move(*names));
  index.state = *state;
  return &index.names;
}

// The directory key and the last component of a host path, as LookUp
// forms them.
std::pair<std::string, std::string> SplitPath(const std::string& path) {
  const size_t cut = path.rfind('/');
  if (cut == std::string::npos) return {"", path};
  return {IndexKey(path.substr(0, cut + 1)), path.substr(cut + 1)};
}

// Applies the run's own change to an index already read, which then
// stands for the directory as it now is.
void NoteChange(const std::string& host_path, bool created) {
  const auto [dir, name] = SplitPath(host_path);
  std::lock_guard<std::mutex> lock(g_index_mutex);
  auto it = g_indexes.find(dir);
  if (it == g_indexes.end()) return;
  if (created) it->second.names.Add(name);
  else it->second.names.Remove(name);
  if (const std::optional<DirectoryState> state = StateOf(dir)) it->second.state = *state;
  else g_indexes.erase(it);
}

// Looks up one component `name` inside `dir` ("" is the working directory).
std::string LookUp(const std::string& dir, const std::string& name) {
  if (name == "." || name == "..") return name;
  std::string exact = dir.empty() ? name : (dir.back() == '/' ? dir + name : dir + "/" + name);
  if (NameTaken(exact)) return name;
  std::lock_guard<std::mutex> lock(g_index_mutex);
  const NameIndex* index = IndexOf(IndexKey(dir));
  return index ? index->Find(name) : name;
}

void NoteCreated(const std::string& host_path) { NoteChange(host_path, true); }
void NoteRemoved(const std::string& host_path) { NoteChange(host_path, false); }

// The indexes hear of every name the run's writers create and remove, and
// lend their names to the sweep of leftover temporaries, which then reads
// no directory a second time. Registered as the program starts, before any
// index can exist.
const NameListener kIndexListener{NoteCreated, NoteRemoved, IndexedNames, ForgetNameIndexes};
struct IndexListens {
  IndexListens() { ListenToNames(&kIndexListener); }
} g_index_listens;

}  // namespace

void ForgetNameIndexes() {
  std::lock_guard<std::mutex> lock(g_index_mutex);
  g_indexes.clear();
}

std::optional<std::vector<std::string>> IndexedNames(const std::string& dir) {
  std::lock_guard<std::mutex> lock(g_index_mutex);
  const NameIndex* index = IndexOf(IndexKey(dir));
  if (index == nullptr) return std::nullopt;
  return index->Names();
}


std::string MatchName(const std::vector<std::string>& names, const std::string& wanted) {
  if (std::find(names.begin(), names.end(), wanted) != names.end()) return wanted;
  const std::string* best = nullptr;
  for (const std::string& n : names)
    if (EqualIgnoringCase(n, wanted) && (best == nullptr || n < *best)) best = &n;
  return best ? *best : wanted;
}

std::string ResolveIn(const std::string& dir, const std::string& name) {
  std::string holder = dir;
  while (holder.size() > 1 && holder.back() == '/') holder.pop_back();
  return dir + LookUp(holder, name);
}

std::string ResolvePath(std::string_view dos_path, const DriveMap& map) {
  std::string path(dos_path);
  std::replace(path.begin(), path.end(), '\\', '/');
  std::string result;  // the part resolved so far
  size_t pos = 0;
  if (path.size() >= 2 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':') {
    if (auto host = map.Drive(path[0])) {
      result = *host;
      if (result.empty()) result = ".";
      if (path.size() > 2 && path[2] != '/' && result.back() != '/') result += '/';
    } else {
      result = path.substr(0, 2);
      if (path.size() > 2 && path[2] != '/') result += '/';
    }
    pos = 2;
  }
  // Walk the remaining components, keeping every separator as written.
  while (pos < path.size()) {
    if (path[pos] == '/') {
      result += '/';
      ++pos;
      continue;
    }
    size_t end = path.find('/', pos);
    if (end == std::string::npos) end = path.size();
    std::string name = path.substr(pos, end - pos);
    std::string dir = result;
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    result += LookUp(dir, name);
    pos = end;
  }
  return result;
}

}  // namespace kav
