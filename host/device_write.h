// Bytes sent to a serial device: it is opened for appending without
// becoming the controlling terminal and without blocking, and the whole
// write must end by a deadline on host's monotonic clock. A line whose
// reader has gone makes the write fail with EPIPE instead of ending the run.
#pragma once

#include <string>
#include <string_view>

namespace kav {

struct DeviceWrite {
  enum class Outcome { kWritten, kNotOpened, kNotWritten };
  Outcome outcome = Outcome::kWritten;
  int error = 0;  // the errno of a failure; ETIMEDOUT when the time ran out
};

DeviceWrite WriteToDevice(const std::string& device_path, std::string_view bytes, long long deadline_ms);

}  // namespace kav
