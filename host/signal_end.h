// The end of a run by SIGTERM, SIGHUP or SIGINT: the run's live temporary
// files are removed, the terminal is put back in the mode it had, and the
// program then ends by the same signal, as it would have ended without the
// handler (the status a shell shows is 128 + the signal's number). What was
// already renamed into place stays.
#pragma once

namespace kav {

// Installs the handler for the three signals; later calls do nothing.
void InstallSignalEnd();

// `restore` runs in the handler before the program ends, and must be
// async-signal-safe. The keyboard gives the terminal's restore here.
void SetSignalEndRestore(void (*restore)());

}  // namespace kav
