// File lists counted ahead of the area pass on a few threads of their own,
// so that the reading of many lists overlaps; the pass takes the results in
// the order it submitted the lists, and shows, counts and writes each area
// in its turn as before.
//
// Only reading happens on the threads. A list that is missing or cannot be
// read there is handed back undone, and the pass counts it itself with
// FileListCount, in order: so a missing list is created, and a failure is
// raised, exactly where the pass would meet it counting alone, and nothing
// is created for an area that an earlier failure keeps the pass from
// reaching.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "host/drive_map.h"
#include "kavren/area_counts.h"

namespace kav {

class ListCountPool {
 public:
  // Starts `threads` threads, or as many as the system allows; with none,
  // every list is counted by TakeOldest().
  ListCountPool(const DriveMap& map, unsigned threads);
  ~ListCountPool();
  ListCountPool(const ListCountPool&) = delete;
  ListCountPool& operator=(const ListCountPool&) = delete;

  // Queues the list at `list_path_text` (as FileListCount takes it).
  void Submit(std::string list_path_text);

  // The counts of the oldest list submitted and not yet taken, waiting for
  // them; as FileListCount gives them, and throwing what it throws.
  AreaCounts TakeOldest();

  size_t pending() const { return lists_.size(); }

  // The number of threads for this machine: a few, never more than it has.
  static unsigned DefaultThreads();

 private:
  struct List {
    std::string path_text;
    bool done = false;
    bool counted = false;  // false: left for TakeOldest to count
    AreaCounts counts;
  };

  void Work();

  const DriveMap& map_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<List> lists_;        // in submit order; references stay valid
  std::deque<List*> unstarted_;  // the lists no thread has taken yet
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kav
