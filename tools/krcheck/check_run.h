// One krcheck run in the working directory, the board's directory of
// KAVREN.CFG and the caches: the report and the exit status.
#pragma once

#include <string>

#include "common/exit_status.h"

namespace kav::krcheck {

// Exit statuses: nothing wrong, something wrong, cannot run at all (the
// shared statuses of common/exit_status.h, in krcheck's meaning).
inline constexpr int kClean = kSuccessStatus;
inline constexpr int kProblems = kFailureStatus;
inline constexpr int kCannotRun = kUsageStatus;

struct CheckResult {
  std::string text;  // the whole report, plain text
  std::string json;  // the same facts as one JSON document
  int status = kClean;
};

// Runs every check. Throws Failure when there is no KAVREN.CFG in the
// working directory or it cannot be read (the caller exits with kCannotRun).
CheckResult RunCheck();

}  // namespace kav::krcheck
