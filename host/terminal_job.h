// Whether the process is a background job of a terminal. The terminal
// stops such a job (SIGTTOU, SIGTTIN) when it changes a mode of it or reads
// a key from it, so a background job does neither: it waits for no key.
#pragma once

namespace kav {

// True when `fd` is a terminal whose foreground process group is not the
// process's own; false for a foreground job and for what is no terminal.
bool IsBackgroundJobOf(int fd);

}  // namespace kav
