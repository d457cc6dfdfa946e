/*
 * Walks argv in steps of two, so readers run in command-line order and a repeated option reaches
 * its reader again.
 */
#include "option_pairs.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace bench {

void ReadOptionPairs(int argc, char** argv, const std::string& usage, const OptionReaders& readers) {
  if (argc % 2 == 0) throw std::runtime_error(usage);
  for (int i = 1; i + 1 < argc; i += 2) {
    const auto reader = readers.find(argv[i]);
    if (reader == readers.end()) throw std::runtime_error(std::string("unknown option ") + argv[i]);
    reader->second(argv[i + 1]);
  }
}

// Text without a leading number counts as 0: "abc" with a `least` of 1 gives 1.
int CountAtLeast(const std::string& value, int least) { return std::max(least, std::atoi(value.c_str())); }

}  // namespace bench
