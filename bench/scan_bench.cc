// scan_bench: the file list count alone, without the kernel's read copy:
// the lists of a directory are held in memory and counted round after
// round in blocks of TextInput's size, on the CPU the bench runs on. The
// whole update run is measured by update_bench; this one tells the scan's
// own cost apart, which the run's wall time on a shared machine hides.
//
//   scan_bench DIR [--runs N] [--width best|sse2|avx2|avx512|portable]
//                                 (run it under `taskset -c N`)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/field_scanner.h"
#include "common/file_list_count.h"
#include "host/text_input.h"

namespace {

namespace fs = std::filesystem;

// Bytes in memory handed out a TextInput block at a time, with the block
// calls the field scanner takes.
class BlockInput {
 public:
  explicit BlockInput(const std::string& bytes)
      : cur_(reinterpret_cast<const unsigned char*>(bytes.data())), end_(cur_), last_(cur_ + bytes.size()) {
    Begin();
  }
  const unsigned char* Begin() {
    if (cur_ == end_) end_ = cur_ + std::min<size_t>(kav::TextInput::kBlockSize, static_cast<size_t>(last_ - cur_));
    return cur_;
  }
  const unsigned char* End() const { return end_; }
  void Advance(size_t n) { cur_ += n; }
  int Peek() { return Begin() == end_ ? kav::TextInput::kEnd : *cur_; }
  int Get() { return Begin() == end_ ? kav::TextInput::kEnd : *cur_++; }

 private:
  const unsigned char* cur_;
  const unsigned char* end_;
  const unsigned char* last_;
};

}  // namespace

int main(int argc, char** argv) {
  try {
    const std::string usage = "usage: scan_bench DIR [--runs N] [--width best|sse2|avx2|avx512|portable]";
    if (argc < 2 || argc % 2 != 0) throw std::runtime_error(usage);
    int runs = 31;
    kav::ScanWidth width = kav::ScanWidth::kBest;
    for (int i = 2; i < argc; i += 2) {
      const std::string name = argv[i], value = argv[i + 1];
      if (name == "--runs") {
        runs = std::max(1, std::stoi(value));
      } else if (name == "--width") {
        const std::pair<const char*, kav::ScanWidth> widths[] = {
            {"best", kav::ScanWidth::kBest},       {"sse2", kav::ScanWidth::kSse2},
            {"avx2", kav::ScanWidth::kAvx2},       {"avx512", kav::ScanWidth::kAvx512},
            {"portable", kav::ScanWidth::kPortable}};
        const auto* found = std::find_if(std::begin(widths), std::end(widths),
                                         [&](const auto& w) { return value == w.first; });
        if (found == std::end(widths)) throw std::runtime_error(usage);
        width = found->second;
      } else {
        throw std::runtime_error(usage);
      }
    }
    std::vector<std::string> lists;
    size_t bytes = 0, lines = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(argv[1])) {
      if (!entry.is_regular_file()) continue;
      std::ifstream file(entry.path(), std::ios::binary);
      lists.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
      bytes += lists.back().size();
      lines += static_cast<size_t>(std::count(lists.back().begin(), lists.back().end(), '\n'));
    }
    if (lists.empty()) throw std::runtime_error("no lists in " + std::string(argv[1]));
    std::vector<double> times;
    int64_t files = 0, sizes = 0;
    for (int run = 0; run < runs; ++run) {
      const auto start = std::chrono::steady_clock::now();
      files = sizes = 0;
      for (const std::string& list : lists) {
        BlockInput input(list);
        const kav::AreaCounts counts = kav::CountEntries(input, kav::FileListRule{}, width);
        files += counts.files;
        sizes += counts.bytes;
      }
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    const double best = times.front(), median = times[times.size() / 2];
    std::printf("%zu lists, %.1f MiB, %zu lines, %lld files of %lld bytes; %d runs\n", lists.size(),
                bytes / 1048576.0, lines, static_cast<long long>(files), static_cast<long long>(sizes), runs);
    std::printf("best %.2f ms  median %.2f ms  %.2f ns a line  %.2f GB/s at best\n", best, median,
                best * 1e6 / static_cast<double>(std::max<size_t>(lines, 1)), bytes / (best * 1e6));
    return 0;
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "scan_bench: %s\n", failure.what());
    return 1;
  }
}
