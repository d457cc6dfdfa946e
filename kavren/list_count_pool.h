// File lists counted ahead of the area pass on a few threads of their own,
// so that the reading of many lists overlaps; the pass takes the results in
// the order it submitted the lists, and shows, counts and writes each area
// in its turn as before.
//
// Only reading happens on the threads. A list that is missing or cannot be
// read there is handed back undone, and the pass counts it itself, in
// order, looking its path up again then (the areas before it may have
// created a list of that name in another case): so a missing list is
// created, and a failure is raised, exactly where the pass would meet it
// counting alone, and nothing is created for an area that an earlier
// failure keeps the pass from reaching. A list submitted as not to be read
// ahead (one the run itself writes) is counted by the pass in its turn too.
// Each list is opened once by whoever counts it, and a list that counts no
// file is read there again for its text, for the layout warning.
//
// The threads take the lists in batches and are woken only when there is
// work for them (while the lists are short, a whole batch of it); the pass
// is woken only when the list it waits for is done, and takes a list
// counted ahead without the lock. A list no thread has started when its
// turn comes is counted by the pass, and while the pass waits for one it
// counts those after it that no thread has started, when no thread is free
// to.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/area_counts.h"
#include "common/board_paths.h"

namespace kav {

// An area's file list as it was counted: its host path (nothing for a
// ListPath of blanks), its counts, and, when it counts no file, whether it
// holds text all the same (HasText in list_layout_warning.h).
struct CountedList {
  std::optional<std::string> path;
  AreaCounts counts;
  bool has_text = false;
};

class ListCountPool {
 public:
  // Starts `threads` threads, or as many as the system allows; with none,
  // every list is counted by TakeOldest().
  ListCountPool(const BoardPaths& paths, unsigned threads);
  ~ListCountPool();
  ListCountPool(const ListCountPool&) = delete;
  ListCountPool& operator=(const ListCountPool&) = delete;

  // Queues the list at `list_path_text` (as FileListCount takes it); with
  // `read_ahead` false it is only counted by TakeOldest(), in its turn.
  void Submit(std::string list_path_text, bool read_ahead = true);

  // The oldest list submitted and not yet taken, waiting for it: counted
  // as FileListCount counts it (a missing list is created), and throwing
  // what it throws.
  CountedList TakeOldest();

  // The path of the list that TakeOldest() last counted in its turn (one
  // that was not read ahead), kept when that count failed.
  const std::optional<std::string>& in_turn() const { return in_turn_; }

  size_t pending() const { return lists_.size(); }

  // How many lists to keep submitted and not yet taken, so that the
  // threads have work while the pass has some of its own.
  size_t ahead() const;

  // The number of threads for this process: none when it may use one CPU
  // only (the pass then counts every list itself), else one for each
  // other CPU it may use, up to a few.
  static unsigned DefaultThreads();

 private:
  struct List {
    std::string path_text;
    bool started = false;            // a thread or the pass has begun to count it
    std::atomic<bool> done = false;  // set once `counted` and `result` are stored
    bool counted = false;            // false: left for TakeOldest to count
    CountedList result;
  };

  void Work();
  void WakeWorkers();
  // Stores a list's count (`length` is nothing when it is left for
  // TakeOldest) and wakes the pass if it waits for that list; called
  // without the lock.
  void Finish(List& list, CountedList result, std::optional<uint64_t> length);
  bool ShortLists() const { return short_lists_.load(std::memory_order_relaxed); }

  const BoardPaths& paths_;
  std::optional<std::string> in_turn_;  // the pass's own; no thread touches it
  std::mutex mutex_;
  std::condition_variable work_;  // the threads wait here for lists
  std::condition_variable done_;  // the pass waits here for its list
  std::deque<List> lists_;        // in submit order, added and removed by the pass alone
  std::deque<List*> unstarted_;   // the lists to read ahead that none has begun
  std::atomic<const List*> awaited_ = nullptr;  // the list the pass waits for, if any
  unsigned idle_ = 0;                          // threads waiting for lists
  std::atomic<bool> short_lists_ = false;      // the last list counted ahead was short
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kav
