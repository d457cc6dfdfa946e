#include "kavren/list_count_pool.h"

#include <algorithm>
#include <system_error>

#include "host/file_ops.h"
#include "host/text_input.h"
#include "kavren/file_list_count.h"

namespace kav {

namespace {

// The counts of an existing list, or false when the list must be left to
// FileListCount: it is missing (and is to be created) or cannot be read.
bool CountExistingList(const std::string& path_text, const DriveMap& map, AreaCounts& counts) {
  try {
    const std::optional<std::string> path = ListHostPath(path_text, map);
    if (!path || !FileExists(*path)) return false;
    TextInput list(*path, TextInput::Open::kExisting);
    counts = CountFileList(list);
    return true;
  } catch (...) {
    return false;
  }
}

}  // namespace

ListCountPool::ListCountPool(const DriveMap& map, unsigned threads) : map_(map) {
  // The threads only save time: with fewer than asked for, or none, the
  // pass counts more lists itself.
  try {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
  }
}

ListCountPool::~ListCountPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

unsigned ListCountPool::DefaultThreads() {
  return std::min(4u, std::thread::hardware_concurrency());
}

void ListCountPool::Submit(std::string list_path_text) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    List list;
    list.path_text = std::move(list_path_text);
    lists_.push_back(std::move(list));
    if (!threads_.empty()) unstarted_.push_back(&lists_.back());
  }
  changed_.notify_all();
}

AreaCounts ListCountPool::TakeOldest() {
  List oldest;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    List& front = lists_.front();
    if (threads_.empty()) front.done = true;
    changed_.wait(lock, [&] { return front.done; });
    oldest = std::move(front);
    lists_.pop_front();
  }
  if (oldest.counted) return oldest.counts;
  return FileListCount(oldest.path_text, map_);
}

void ListCountPool::Work() {
  for (;;) {
    List* list;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      changed_.wait(lock, [&] { return stopping_ || !unstarted_.empty(); });
      if (stopping_) return;
      list = unstarted_.front();
      unstarted_.pop_front();
    }
    AreaCounts counts;
    const bool counted = CountExistingList(list->path_text, map_, counts);
    {
      std::lock_guard<std::mutex> lock(mutex_);
      list->counts = counts;
      list->counted = counted;
      list->done = true;
    }
    changed_.notify_all();
  }
}

}  // namespace kav
