// The floor a run is held against: bench_floor's command line for the
// least one run of a program must do on a board. Its inputs are the files
// the run reads, each read exactly (the caller's block of USERS.SUP alone,
// not the whole file); its outputs are found by running the program once
// and seeing which files of the watched directories it created, replaced
// or appended to.
#pragma once

#include <string>
#include <vector>

namespace bench {

// What one kind of run reads on a board built by mkboard --synthetic.
enum class Reads { kCallerRun, kLevelRun };

// The inputs of a `reads` run in `board`, as bench_floor takes them.
std::vector<std::string> FloorInputs(const std::string& board, Reads reads);

// Runs `program` once in `board` (which also warms the page cache) and
// returns the floor's command: the inputs, then an output in `scratch` for
// each file of `watched` that the run wrote, of the size it wrote.
std::vector<std::string> FloorCommand(const std::vector<std::string>& program, const std::string& board,
                                      const std::vector<std::string>& inputs, const std::vector<std::string>& watched,
                                      const std::string& scratch);

}  // namespace bench
