// The one clock the programs read: monotonic milliseconds, for deadlines and
// pauses (never a date).
#pragma once

namespace kav {

long long MonotonicMs();

}  // namespace kav
