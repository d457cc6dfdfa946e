/*
 * Finds out whether the running user can create files in a directory and, if not, reports a
 * problem with a shell command to cure it. CheckWritable probes the directory and collects the
 * three user ids, from which WriteFix picks the command without touching the disk.
 * MakeDirectoryFix stands apart and serves a directory that does not exist yet.
 */
#include "tools/krcheck/write_access.h"

#include "host/file_facts.h"

namespace kav::krcheck {

std::string WriteFix(const std::string& dir, const Owners& owners, const std::function<std::string(uint32_t)>& name) {
  // Ownership comes first: with dir 0, board 1000 and running 0 the answer is chown, whoever is
  // running.
  if (owners.dir != owners.board) return "chown " + name(owners.board) + ": " + dir;
  if (owners.running != owners.board) return "run the programs as " + name(owners.board) + ", who owns " + dir;
  return "chmod u+wx " + dir;
}

std::string MakeDirectoryFix(const PathFacts& facts) {
  if (facts.facts.exists || facts.unmapped_drive) return "";
  // The first missing directory on the way is empty when the parent exists.
  if (!facts.missing_dir.empty() && Examine(facts.missing_dir).exists) return "";  // a file stands in the way
  const auto word = ShellWord(facts.host);
  if (!word) return "";
  return (facts.missing_dir.empty() ? "mkdir " : "mkdir -p ") + *word;
}

std::string CheckWritable(Report& report, const std::string& code, const std::string& label, const PathFacts& facts,
                          const std::string& consequence, uint32_t board_owner, std::string_view more) {
  const auto error = WriteAccessError(facts.host);
  if (!error) return "";
  const auto word = ShellWord(facts.host);
  // Without a shell word the problem is still added, with an empty fix.
  const std::string fix =
      word ? WriteFix(*word, {facts.facts.owner, board_owner, RunningUserId()}, UserName) : std::string();
  report.Add(Severity::kProblem, code,
             label + " -> " + Shown(facts.host) + " cannot be written by user " + UserName(RunningUserId()) + " (" +
                 *error + "): " + consequence,
             more, fix);
  return *error;
}

}  // namespace kav::krcheck
