#include "kavren/list_count_pool.h"

#include <algorithm>
#include <system_error>

#include "common/file_list_count.h"
#include "common/list_layout_warning.h"
#include "host/cpu_count.h"
#include "host/text_input.h"

namespace kav {

namespace {

// The most lists a thread takes at once: enough that the threads rarely
// meet at the lock, few enough that the lists stay shared out evenly.
constexpr size_t kMaxBatch = 8;

// Counts an open list into `result`; a list that counts no file is read
// again from its start for its text.
void CountOpenList(TextInput& list, CountedList& result) {
  result.counts = CountFileList(list);
  if (result.counts.files != 0) return;
  list.Rewind();
  result.has_text = HasText(list);
}

// Counts the list at `result.path`, which must be there; false when it
// must be left to CountInTurn: it names no list, is missing (and is to be
// created) or cannot be read. The list is opened once; its absence is found
// by that open.
bool CountExistingList(CountedList& result) {
  try {
    if (!result.path) return false;
    TextInput list(*result.path, TextInput::Open::kExisting);
    CountOpenList(list, result);
    return true;
  } catch (...) {
    return false;
  }
}

// The same for a list read ahead, looked up where it is counted.
bool CountExistingList(const std::string& path_text, const BoardPaths& paths, CountedList& result) {
  try {
    result.path = paths.AreaList(path_text);
  } catch (...) {
    return false;
  }
  return CountExistingList(result);
}

// Counts the list at `path` in the pass's turn, as FileListCount does: a
// missing list is created empty and counts 0, a path of blanks counts 0
// without touching the disk. Throws Failure.
CountedList CountInTurn(std::optional<std::string> path) {
  CountedList result;
  result.path = std::move(path);
  if (!result.path) return result;
  TextInput list(*result.path, TextInput::Open::kCreate);
  CountOpenList(list, result);
  return result;
}

}  // namespace

ListCountPool::ListCountPool(const BoardPaths& paths, unsigned threads) : paths_(paths) {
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
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

unsigned ListCountPool::DefaultThreads() {
  // The pass counts too (each list no thread has begun when its turn comes
  // or while the pass waits), so it takes one CPU of its own: on two CPUs
  // one thread reads ahead beside it.
  const unsigned cpus = UsableCpuCount();
  return cpus <= 1 ? 0 : std::min(cpus - 1, 8u);
}

void ListCountPool::Submit(std::string list_path_text, bool read_ahead) {
  std::lock_guard<std::mutex> lock(mutex_);
  List list;
  list.path_text = std::move(list_path_text);
  lists_.push_back(std::move(list));
  if (read_ahead && !threads_.empty()) {
    unstarted_.push_back(&lists_.back());
    WakeWorkers();
  }
}

// Wakes one idle thread for each batch's worth of unstarted lists; called
// with the lock held.
void ListCountPool::WakeWorkers() {
  if (idle_ == 0 || unstarted_.empty()) return;
  const size_t wanted = (unstarted_.size() + kMaxBatch - 1) / kMaxBatch;
  for (size_t i = 0; i < wanted && i < idle_; ++i) work_.notify_one();
}

CountedList ListCountPool::TakeOldest() {
  List oldest;
  {
    std::unique_lock<std::mutex> lock(mutex_);
    List& front = lists_.front();
    if (!front.started) {
      // Not read ahead, or no thread has come to it: the pass counts it.
      front.started = true;
      if (!unstarted_.empty() && unstarted_.front() == &front) unstarted_.pop_front();
      oldest = std::move(front);
      lists_.pop_front();
      lock.unlock();
      in_turn_ = paths_.AreaList(oldest.path_text);
      return CountInTurn(in_turn_);
    }
    // While a thread counts it and no thread is free, the pass counts lists
    // further on that none has begun, one at a time: it is one of the
    // counting CPUs. With a thread free it only waits, as it has the areas'
    // other work to come back to.
    while (!front.done && !unstarted_.empty() && idle_ == 0) {
      List* next = unstarted_.front();
      unstarted_.pop_front();
      next->started = true;
      lock.unlock();
      CountedList result;
      const bool counted = CountExistingList(next->path_text, paths_, result);
      lock.lock();
      next->result = std::move(result);
      next->counted = counted;
      next->done = true;
    }
    awaited_ = &front;
    done_.wait(lock, [&] { return front.done; });
    awaited_ = nullptr;
    oldest = std::move(front);
    lists_.pop_front();
  }
  if (oldest.counted) return std::move(oldest.result);
  in_turn_ = paths_.AreaList(oldest.path_text);
  return CountInTurn(in_turn_);
}

void ListCountPool::Work() {
  std::vector<List*> batch;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ++idle_;
      work_.wait(lock, [&] { return stopping_ || !unstarted_.empty(); });
      --idle_;
      if (stopping_) return;
      // An even share of what is waiting, so that the other threads and the
      // pass get some.
      const size_t share = std::clamp<size_t>(unstarted_.size() / (threads_.size() + 1), 1, kMaxBatch);
      batch.clear();
      while (batch.size() < share && !unstarted_.empty()) {
        batch.push_back(unstarted_.front());
        batch.back()->started = true;
        unstarted_.pop_front();
      }
      WakeWorkers();
    }
    for (List* list : batch) {
      CountedList result;
      const bool counted = CountExistingList(list->path_text, paths_, result);
      bool wake_pass;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        list->result = std::move(result);
        list->counted = counted;
        list->done = true;
        wake_pass = awaited_ == list;
      }
      if (wake_pass) done_.notify_one();
    }
  }
}

}  // namespace kav
