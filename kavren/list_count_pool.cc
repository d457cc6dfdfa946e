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

// A list shorter than this is counted in about the time it takes to wake a
// thread for it. While the lists come out that short, a thread is woken only
// for a whole batch and takes one, so that the waking does not cost more
// than the counting; for longer lists a thread is woken for each.
constexpr uint64_t kShortList = 64 * 1024;

// Counts an open list into `result`; a list that counts no file is read
// again from its start for its text. Returns the list's length.
uint64_t CountOpenList(TextInput& list, CountedList& result) {
  result.counts = CountFileList(list);
  const uint64_t length = list.Offset();
  if (result.counts.files != 0) return length;
  list.Rewind();
  result.has_text = HasText(list);
  return length;
}

// Counts the list at `result.path`, which must be there; nothing when it
// must be left to CountInTurn: it names no list, is missing (and is to be
// created) or cannot be read. The list is opened once; its absence is found
// by that open. Gives the list's length.
std::optional<uint64_t> CountExistingList(CountedList& result) {
  try {
    if (!result.path) return std::nullopt;
    TextInput list(*result.path, TextInput::Open::kExisting);
    return CountOpenList(list, result);
  } catch (...) {
    return std::nullopt;
  }
}

// The same for a list read ahead, looked up where it is counted.
std::optional<uint64_t> CountExistingList(const std::string& path_text, const BoardPaths& paths, CountedList& result) {
  try {
    result.path = paths.AreaList(path_text);
  } catch (...) {
    return std::nullopt;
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

size_t ListCountPool::ahead() const {
  // Short lists go out a batch at a time, so each thread and the pass may
  // have one; long ones a few at a time, so that none is left with many
  // when the others run out.
  return ShortLists() ? kMaxBatch * (threads_.size() + 1) + 1 : 4 * threads_.size() + 1;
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
  lists_.emplace_back().path_text = std::move(list_path_text);
  if (read_ahead && !threads_.empty()) {
    unstarted_.push_back(&lists_.back());
    WakeWorkers();
  }
}

// Wakes one idle thread for each batch's worth of unstarted lists; called
// with the lock held.
void ListCountPool::WakeWorkers() {
  if (idle_ == 0 || unstarted_.empty()) return;
  const size_t wanted =
      ShortLists() ? unstarted_.size() / (2 * kMaxBatch) : (unstarted_.size() + kMaxBatch - 1) / kMaxBatch;
  for (size_t i = 0; i < wanted && i < idle_; ++i) work_.notify_one();
}

void ListCountPool::Finish(List& list, CountedList result, std::optional<uint64_t> length) {
  list.result = std::move(result);
  list.counted = length.has_value();
  if (length) short_lists_.store(*length < kShortList, std::memory_order_relaxed);
  list.done.store(true);
  // The pass names the list it is about to wait for before it looks at the
  // list's mark, and this looks after setting the mark: one of the two sees
  // the other, so the pass is never left waiting.
  if (awaited_.load() == &list) {
    { std::lock_guard<std::mutex> lock(mutex_); }
    done_.notify_one();
  }
}

CountedList ListCountPool::TakeOldest() {
  // Only the pass adds and removes lists, so it reads the front without the
  // lock; a list counted ahead is taken without it too.
  List& front = lists_.front();
  if (!front.done.load()) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!front.started) {
      // Not read ahead, or no thread has come to it: the pass counts it.
      front.started = true;
      if (!unstarted_.empty() && unstarted_.front() == &front) unstarted_.pop_front();
      const std::string path_text = std::move(front.path_text);
      lists_.pop_front();
      lock.unlock();
      in_turn_ = paths_.AreaList(path_text);
      return CountInTurn(in_turn_);
    }
    // While a thread counts it and no thread is free, the pass counts lists
    // further on that none has begun, one at a time: it is one of the
    // counting CPUs. With a thread free it only waits, as it has the areas'
    // other work to come back to.
    while (!front.done.load() && !unstarted_.empty() && idle_ == 0) {
      List* next = unstarted_.front();
      unstarted_.pop_front();
      next->started = true;
      lock.unlock();
      CountedList result;
      const std::optional<uint64_t> length = CountExistingList(next->path_text, paths_, result);
      Finish(*next, std::move(result), length);
      lock.lock();
    }
    awaited_.store(&front);
    done_.wait(lock, [&] { return front.done.load(); });
    awaited_.store(nullptr);
  }
  const bool counted = front.counted;
  CountedList result = std::move(front.result);
  const std::string path_text = std::move(front.path_text);
  lists_.pop_front();
  if (counted) return result;
  in_turn_ = paths_.AreaList(path_text);
  return CountInTurn(in_turn_);
}

void ListCountPool::Work() {
  std::vector<List*> batch;
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ++idle_;
      work_.wait(lock, [&] { return stopping_ || unstarted_.size() >= (ShortLists() ? kMaxBatch : 1); });
      --idle_;
      if (stopping_) return;
      // A whole batch of short lists; of longer ones an even share of what
      // is waiting, so that the other threads and the pass get some.
      const size_t share = ShortLists() ? std::min(unstarted_.size(), kMaxBatch)
                                        : std::clamp<size_t>(unstarted_.size() / (threads_.size() + 1), 1, kMaxBatch);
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
      const std::optional<uint64_t> length = CountExistingList(list->path_text, paths_, result);
      Finish(*list, std::move(result), length);
    }
  }
}

}  // namespace kav
