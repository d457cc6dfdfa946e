// A byte sink that drops everything, for a console or writer whose output a
// test does not look at.
#pragma once

#include <string_view>

#include "host/output_file.h"

namespace kav::test {

class DiscardSink final : public ByteSink {
 public:
  void Write(std::string_view) override {}
};

}  // namespace kav::test
