// The clocks the programs read: monotonic milliseconds, for deadlines and
// pauses, and the wall clock's seconds, for the day a published page says
// it was made (never for a deadline).
#pragma once

namespace kav {

long long MonotonicMs();

// Seconds since the epoch, as time(2) gives them.
long long WallClockSeconds();

}  // namespace kav
