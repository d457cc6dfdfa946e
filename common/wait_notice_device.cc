/*
 * Forms the device name as text: port 2 gives "COM2:".
 */
#include "common/wait_notice_device.h"

#include "common/number_text.h"

namespace kav {

std::string WaitNoticeDevice(float com_port) { return "COM" + TrimmedNumber(com_port) + ":"; }

}  // namespace kav
