/*
 * Sends each warning to standard error or, while a capture lives, into a list; one mutex guards
 * the program name, the switch and the list.
 */
#include "common/warning.h"

#include <mutex>

#include "host/standard_streams.h"

namespace kav {

namespace {

struct WarningState {
  std::mutex mutex;
  std::string program = "kavren";
  bool capturing = false;
  std::vector<std::string> captured;
};

WarningState& State() {
  // Built on the first call, so use during another file's static initialisation finds it ready.
  static WarningState state;
  return state;
}

}  // namespace

void SetWarningProgram(std::string_view program) {
  std::lock_guard lock(State().mutex);
  State().program = program;
}

void Warn(std::string_view text) {
  WarningState& state = State();
  std::lock_guard lock(state.mutex);
  if (state.capturing) {
    state.captured.emplace_back(text);
    return;
  }
  // Written with the mutex still held, so warnings from two threads cannot mix.
  WriteStandardError(state.program + ": warning: " + std::string(text) + "\n");
}

WarningCapture::WarningCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = true;
  State().captured.clear();
}

WarningCapture::~WarningCapture() {
  std::lock_guard lock(State().mutex);
  State().capturing = false;
  State().captured.clear();
}

std::vector<std::string> WarningCapture::texts() const {
  std::lock_guard lock(State().mutex);
  // The copy is made before the lock is released.
  return State().captured;
}

}  // namespace kav
