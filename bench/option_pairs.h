// The command line of a benchmark: "--name value" pairs, each value handed
// to the reader of its name.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace bench {

using OptionReaders = std::map<std::string, std::function<void(const std::string& value)>>;

// Throws std::runtime_error with `usage` when a name has no value, and
// "unknown option NAME" for a name without a reader.
void ReadOptionPairs(int argc, char** argv, const std::string& usage, const OptionReaders& readers);

// A count from the command line, raised to `least` when below it.
int CountAtLeast(const std::string& value, int least);

}  // namespace bench
