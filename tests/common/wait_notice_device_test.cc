// The wait notice's device, named from the drop file's COM port.
#include "common/wait_notice_device.h"

#include <gtest/gtest.h>

namespace kav {
namespace {

TEST(WaitNotice, DeviceIsTheComPortWithoutBlanks) {
  EXPECT_EQ(WaitNoticeDevice(1), "COM1:");
  EXPECT_EQ(WaitNoticeDevice(2), "COM2:");
  EXPECT_EQ(WaitNoticeDevice(0), "COM0:");  // an empty drop-file line
  EXPECT_EQ(WaitNoticeDevice(12), "COM12:");
}

}  // namespace
}  // namespace kav
