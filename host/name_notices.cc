/*
 * Passes name changes and queries to one registered table of functions; with none set, notices are
 * dropped and names come from a fresh directory read.
 */
#include "host/name_notices.h"

#include "host/directory_names.h"

namespace kav {

namespace {

// Set once, as the program starts, before any thread runs.
const NameListener* g_listener = nullptr;

}  // namespace

const NameListener* ListenToNames(const NameListener* listener) {
  const NameListener* previous = g_listener;
  g_listener = listener;
  return previous;
}

void NoteNameCreated(const std::string& host_path) {
  if (g_listener != nullptr) g_listener->created(host_path);
}

void NoteNameRemoved(const std::string& host_path) {
  if (g_listener != nullptr) g_listener->removed(host_path);
}

std::optional<std::vector<std::string>> KnownNames(const std::string& dir) {
  // An empty answer from the listener is final: the directory is not read as a second try.
  if (g_listener != nullptr) return g_listener->names(dir);
  return DirectoryNames(dir);
}

void ForgetKnownNames() {
  if (g_listener != nullptr) g_listener->forget();
}

}  // namespace kav
