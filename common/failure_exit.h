// The failure exit, the one end of every run-time failure: the console is
// cleared, the program's fixed message shown in white on black, the cause
// named on standard error, a pause of 3 seconds that a key ends early, and
// exit status 1. RunProgram runs a program's body inside it. The cause line
// ends with where the guide that the message names is installed.
#pragma once

#include <functional>
#include <string>

#include "common/exit_status.h"
#include "host/console.h"
#include "host/failure.h"
#include "host/keyboard.h"

namespace kav {

struct FailureTexts {
  std::string program;  // for the cause line: "kavren"
  std::string message;  // "KAV-REN encountering unknown ERROR......."
  std::string read_doc; // "Read KAVREN.DOC..."
  std::string doc_path; // "/usr/share/doc/kavren/KAVREN.DOC"
};

// The cause line's text: "<cause>; read <doc_path>".
std::string CauseText(const FailureTexts& texts, const std::string& cause);

inline constexpr int kFailurePauseMs = 3000;

// Shows the message and the cause, pauses, and returns the exit status.
int RunFailureExit(const FailureTexts& texts, const std::string& cause, Console& console,
                   KeySource& keys);

// Runs `body` on the program's console and keyboard and returns the exit
// status: 0 when it returns, the failure exit's when it throws. A console
// write that failed is one warning at the end; the status stays.
int RunProgram(const FailureTexts& texts, const std::function<void(Console&, KeySource&)>& body);

}  // namespace kav
