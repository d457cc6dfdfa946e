// The file areas in order, each with what the file system says of its list
// found ahead of its turn: on a board of many areas the reading of the
// lists, one small file each, is most of the check, and it is spread over
// a few threads of its own while the section reports the areas in order.
//
// Only looking happens on the threads: the path lookup, the status of the
// list and the count of a list that is a regular file, each opened once.
// Nothing is created or changed, so a probe made early finds what one made
// in the area's turn would. The areas go out in chunks; a chunk no thread
// has begun when its turn comes is probed by the section itself, and with a
// single CPU the section probes every chunk.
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
#include "common/host_records.h"
#include "common/settings.h"
#include "tools/krcheck/path_facts.h"
#include "tools/krcheck/sections.h"

namespace kav::krcheck {

// An area's file list as found: its ListPath, trimmed ("" for none), where
// it leads, and for a regular file its count or why it could not be read.
struct ListProbe {
  std::string list;
  PathFacts facts;                        // for a ListPath that is not ""
  std::optional<std::string> open_error;  // the open's failure, its detail
  std::optional<std::string> read_error;  // the count's failure, whole
  bool counted = false;                   // the count was made (a read may fail after it)
  AreaCounts counts;
  bool has_text = false;  // a list that counts no file holds text all the same
};

// A text field of a record as the board wrote it, without the blanks that
// pad it out: FieldText, then its trailing blanks dropped.
std::string TrimmedField(const unsigned char* field, size_t width);

// Looks at the list of `area` as the update run would reach it.
ListProbe ProbeList(const FileAreaRecord& area, const BoardPaths& paths);

// An area in its turn: its record, whether CDUPDATE counts it from a
// listing of its directory (its list is then never read, nor probed), and
// the probe of its list.
struct AreaInTurn {
  FileAreaRecord record;
  bool listing = false;
  ListProbe probe;
};

class AreasWithProbes {
 public:
  AreasWithProbes(const HostData& host, const Settings& settings, const BoardPaths& paths, unsigned threads);
  ~AreasWithProbes();
  AreasWithProbes(const AreasWithProbes&) = delete;
  AreasWithProbes& operator=(const AreasWithProbes&) = delete;

  // The next area, from 1 to host.area_records; there must be one.
  AreaInTurn Next();

  // The threads for a board of `areas` areas: none for a single chunk,
  // else one for each other CPU this process may use, up to a few.
  static unsigned ThreadsFor(uint64_t areas);

 private:
  struct Chunk {
    std::vector<AreaInTurn> areas;
    bool started = false;  // under the lock
    bool probed = false;   // false: a thread failed at it, the section probes it again
    std::atomic<bool> done = false;
  };

  void Submit();
  void Probe(Chunk& chunk) const;
  void Work();

  const HostData& host_;
  const Settings& settings_;
  const BoardPaths& paths_;
  uint64_t read_ = 0;  // the areas put into chunks so far
  size_t taken_ = 0;   // the areas of the front chunk already given out

  std::mutex mutex_;
  std::condition_variable work_;  // the threads wait here for chunks
  std::condition_variable done_;  // the section waits here for its chunk
  std::deque<Chunk> chunks_;      // in order; only the section adds and removes, so it needs no lock
  std::deque<Chunk*> unstarted_;
  std::atomic<const Chunk*> awaited_ = nullptr;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace kav::krcheck
