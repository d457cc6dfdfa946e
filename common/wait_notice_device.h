// The device a caller run sends the wait notice to: the caller's COM port
// from the drop file.
#pragma once

#include <string>

namespace kav {

// "COM" and the port number, then ":".
std::string WaitNoticeDevice(float com_port);

}  // namespace kav
