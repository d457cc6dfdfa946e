// The end of a run by SIGINT, SIGTERM, SIGHUP or SIGQUIT: the run's live
// temporary files are removed, a terminal the console drew colours on gets
// its colours reset, the terminal is put back in the mode it had, and the
// program then ends by the same signal, as it would have ended without the
// handler (the status a shell shows is 128 + the signal's number). What was
// already renamed into place stays.
#pragma once

namespace kav {

// Installs the handler for the four signals; later calls do nothing. A
// signal that was ignored when the program started stays ignored.
void InstallSignalEnd();

// Ends the program as `signal` (one of the four) ends it, for a program
// that reads the interrupt key itself (krview's pager): the same end as the
// handler's, then the end by the signal. When the signal is ignored, it
// stays so: the program ends with the status a shell gives an end by it
// (128 + its number) instead.
[[noreturn]] void EndBySignal(int signal);

// `restore` runs in the handler before the program ends, and must be
// async-signal-safe; nullptr for none. The keyboard and the pager's raw
// terminal give the terminal's restore here.
void SetSignalEndRestore(void (*restore)());

// The descriptor of a terminal that the console draws colours on, which the
// handler resets with ESC[0m (a write and nothing more); -1 for none.
void SetSignalEndColourReset(int fd);

}  // namespace kav
