// The run's own changes to the names in its directories, told to whoever
// keeps a picture of them: the name lookup keeps one index per directory
// and registers itself here, so that a writer on this side needs to know
// nothing of it. With no listener, a notice goes nowhere and a directory's
// names are read from the directory itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kav {

struct NameListener {
  // A file created at or renamed to `host_path`; a file removed from there.
  void (*created)(const std::string& host_path);
  void (*removed)(const std::string& host_path);
  // The names `dir` holds as the listener knows them ("" or "." is the
  // working directory), "." and ".." left out; nothing when the directory
  // cannot be read.
  std::optional<std::vector<std::string>> (*names)(const std::string& dir);
  // Drops what it knows, as a new run starts knowing nothing.
  void (*forget)();
};

// Registers the one listener (nullptr for none) and returns the one it
// replaces; `listener` must outlive the run.
const NameListener* ListenToNames(const NameListener* listener);

void NoteNameCreated(const std::string& host_path);
void NoteNameRemoved(const std::string& host_path);

// The names `dir` holds: the listener's, else those the directory scan
// reads now.
std::optional<std::vector<std::string>> KnownNames(const std::string& dir);

// Tells the listener to drop what it knows (for tests, which play several
// runs in one process).
void ForgetKnownNames();

}  // namespace kav
