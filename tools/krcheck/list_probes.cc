#include "tools/krcheck/list_probes.h"

#include <algorithm>
#include <system_error>

#include "common/count_method.h"
#include "common/file_list_count.h"
#include "common/list_layout_warning.h"
#include "common/record_layout.h"
#include "host/cpu_count.h"
#include "host/failure.h"
#include "host/text_input.h"

namespace kav::krcheck {

namespace {

// Areas a chunk: enough that a thread is woken rarely for them, few
// enough that the chunks in flight hold little.
constexpr size_t kChunkAreas = 128;

}  // namespace

std::string TrimmedField(const unsigned char* field, size_t width) {
  std::string text = FieldText(field, width);
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

ListProbe ProbeList(const FileAreaRecord& area, const BoardPaths& paths) {
  ListProbe probe;
  probe.list = TrimmedField(area.list_path.data(), layout::kPathTextWidth);
  if (probe.list.empty()) return probe;
  probe.facts = DescribeResolvedPath(probe.list, *paths.AreaList(probe.list), paths.map());
  if (!probe.facts.facts.is_regular) return probe;
  std::optional<TextInput> list;
  try {
    list.emplace(probe.facts.host, TextInput::Open::kExisting);
  } catch (const Failure& failure) {
    probe.open_error = failure.detail();
    return probe;
  }
  // Counted as the update run counts it; a list with no entry in the
  // counted layout is read again from its start, as the run reads it again.
  try {
    probe.counts = CountFileList(*list);
    probe.counted = true;
    if (probe.counts.files > 0) return probe;
    list->Rewind();
    probe.has_text = HasText(*list);
  } catch (const Failure& failure) {
    probe.read_error = failure.what();
  }
  return probe;
}

AreasWithProbes::AreasWithProbes(const HostData& host, const Settings& settings, const BoardPaths& paths,
                                 unsigned threads)
    : host_(host), settings_(settings), paths_(paths) {
  // The threads only save time: with fewer than asked for, or none, the
  // section probes more chunks itself.
  try {
    for (unsigned i = 0; i < threads; ++i) threads_.emplace_back([this] { Work(); });
  } catch (const std::system_error&) {
  }
}

AreasWithProbes::~AreasWithProbes() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

unsigned AreasWithProbes::ThreadsFor(uint64_t areas) {
  if (areas <= kChunkAreas) return 0;
  const unsigned cpus = UsableCpuCount();
  return cpus <= 1 ? 0 : std::min(cpus - 1, 8u);
}

// Puts the next areas into a chunk for the threads; the records are read
// here, by the section, as the file is read in blocks in order.
void AreasWithProbes::Submit() {
  Chunk* chunk = &chunks_.emplace_back();
  const uint64_t end = std::min<uint64_t>(host_.area_records, read_ + kChunkAreas);
  chunk->areas.reserve(static_cast<size_t>(end - read_));
  while (read_ < end) {
    AreaInTurn& area = chunk->areas.emplace_back();
    area.record = host_.Area(++read_);
    // CDUPDATE is the run that counts CD-ROM areas; UPDATE passes over them.
    area.listing = ChooseCountMethod(true, area.record.is_cd_rom, settings_.cd_dir_listing) == CountMethod::kListing;
  }
  if (threads_.empty()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    unstarted_.push_back(chunk);
  }
  work_.notify_one();
}

void AreasWithProbes::Probe(Chunk& chunk) const {
  for (AreaInTurn& area : chunk.areas)
    if (!area.listing) area.probe = ProbeList(area.record, paths_);
}

AreaInTurn AreasWithProbes::Next() {
  // A chunk for each thread, and one more, in flight ahead of the section.
  while (read_ < host_.area_records && chunks_.size() < threads_.size() + 2) Submit();
  Chunk& front = chunks_.front();
  if (taken_ == 0 && !front.done.load()) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!front.started) {
      front.started = true;
      if (!unstarted_.empty() && unstarted_.front() == &front) unstarted_.pop_front();
    } else {
      awaited_.store(&front);
      done_.wait(lock, [&] { return front.done.load(); });
      awaited_.store(nullptr);
    }
  }
  // A chunk no thread has begun, or one a thread could not finish (out of
  // memory, say), is probed here, where a failure ends the check.
  if (taken_ == 0 && !front.probed) {
    Probe(front);
    front.probed = true;
  }
  AreaInTurn area = std::move(front.areas[taken_]);
  if (++taken_ == front.areas.size()) {
    taken_ = 0;
    chunks_.pop_front();
  }
  return area;
}

void AreasWithProbes::Work() {
  for (;;) {
    Chunk* chunk;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      work_.wait(lock, [&] { return stopping_ || !unstarted_.empty(); });
      if (stopping_) return;
      chunk = unstarted_.front();
      unstarted_.pop_front();
      chunk->started = true;
    }
    try {
      Probe(*chunk);
      chunk->probed = true;
    } catch (...) {
    }
    chunk->done.store(true);
    // The section names the chunk it is about to wait for before it looks
    // at the chunk's mark, and this looks after setting the mark: one of
    // the two sees the other.
    if (awaited_.load() == chunk) {
      { std::lock_guard<std::mutex> lock(mutex_); }
      done_.notify_one();
    }
  }
}

}  // namespace kav::krcheck
