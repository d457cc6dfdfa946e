// One krcheck run in the working directory, the board's directory of
// KAVREN.CFG and the caches: the report and the exit status.
#pragma once

#include <string>

#include "common/exit_status.h"
#include "host/output_file.h"

namespace kav::krcheck {

// Exit statuses: nothing wrong, something wrong, cannot run at all (the
// shared statuses of common/exit_status.h, in krcheck's meaning).
inline constexpr int kClean = kSuccessStatus;
inline constexpr int kProblems = kFailureStatus;
inline constexpr int kCannotRun = kUsageStatus;

// What is printed: the whole report, the problems alone, or the same facts
// as one JSON document.
enum class Output { kText, kQuiet, kJson };

struct CheckOptions {
  Output output = Output::kText;
  std::string into_dir;  // krlv --into's directory, a host path; "" for none
};

// Runs every check and prints to `out`; returns the exit status. Throws
// Failure when there is no KAVREN.CFG in the working directory or it cannot
// be read, before anything is printed (the caller exits with kCannotRun).
// The plain report is printed at the end; the JSON document as it is made.
int RunCheck(const CheckOptions& options, ByteSink& out);

}  // namespace kav::krcheck
