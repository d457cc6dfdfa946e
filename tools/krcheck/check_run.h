// One krcheck run in the working directory, the board's directory of
// KAVREN.CFG and the caches: the report and the exit status.
#pragma once

#include <string>

namespace kav::krcheck {

// Exit statuses: nothing wrong, something wrong, cannot run at all.
inline constexpr int kClean = 0;
inline constexpr int kProblems = 1;
inline constexpr int kCannotRun = 2;

struct CheckOptions {
  std::string into_dir;  // krlv --into's directory, a host path; "" for none
};

struct CheckResult {
  std::string text;  // the whole report, plain text
  std::string problems;  // the problems alone, "" when there is none
  std::string json;  // the same facts as one JSON document
  int status = kClean;
};

// Runs every check. Throws Failure when there is no KAVREN.CFG in the
// working directory or it cannot be read (the caller exits with kCannotRun).
CheckResult RunCheck(const CheckOptions& options = {});

}  // namespace kav::krcheck
