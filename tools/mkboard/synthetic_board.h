// Large made-up boards for benchmarks: many conferences and areas with
// varied flags and levels, and file lists of realistic lines (about 70
// bytes, some descriptions with commas). The same options and seed always
// give the same board.
#pragma once

#include <cstdint>
#include <string>

#include "tools/mkboard/board.h"

namespace kav::mkboard {

struct SyntheticOptions {
  int conferences = 30;
  int areas = 25;
  int lines = 40;  // file entries in each area's list
  int users = 10;
  uint32_t seed = 1;
};

// The board without its list contents (those are streamed by the writer).
Board MakeSyntheticBoard(const SyntheticOptions& options);

// Writes the board and then each area's list, `options.lines` entries each.
void WriteSyntheticBoard(const SyntheticOptions& options, const std::string& dir);

}  // namespace kav::mkboard
