// The exit statuses every program shares, as GNU tools use them. A program
// may give 1 a narrower meaning of its own (krcheck: a problem found), but
// never another number to the same meaning.
#pragma once

namespace kav {

inline constexpr int kSuccessStatus = 0;
inline constexpr int kFailureStatus = 1;  // the run failed; its cause is on standard error
inline constexpr int kUsageStatus = 2;    // the command line was refused; nothing was touched

}  // namespace kav
