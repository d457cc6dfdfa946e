// The two small exchanges of a caller run: the wait notice sent to a
// remote caller's line, and the question asked at the local keyboard.
#pragma once

#include "common/drop_file.h"
#include "common/board_paths.h"
#include "host/console.h"
#include "host/keyboard.h"

namespace kav {

// The notice's four lines, each ended by CR LF.
std::string WaitNoticeText();

// Rewrites krwait.txt in the working directory and copies it to the
// caller's COM device. A failing copy costs a console line, never the run;
// a krwait.txt that cannot be written throws Failure.
void SendWaitNotice(const CallerInfo& caller, BoardPaths& paths, Console& console);

// Asks "LOCAL LOGON.  Execute KAV-REN ?  (Y/n)"; keys typed ahead (up to
// 10) do not answer it. Returns false on "N" or "n", true on any other key
// or when no key can come.
bool AskLocalLogon(Console& console, KeySource& keys);

}  // namespace kav
