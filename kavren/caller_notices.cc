#include "kavren/caller_notices.h"

#include "common/banner.h"
#include "common/product_identity.h"
#include "common/wait_notice_device.h"
#include "common/warning.h"
#include "host/clock.h"
#include "host/copy_command.h"
#include "host/del_command.h"
#include "host/file_ops.h"
#include "host/output_file.h"
#include "host/path_lookup.h"

namespace kav {

std::string WaitNoticeText() {
  return std::string(" \r\n") + "Engaging KAV-REN " + kProgramVersion + "\r\n" + kCreditLine + "\r\n \r\n";
}

void SendWaitNotice(const CallerInfo& caller, const Settings& settings, Console& console) {
  const std::string device = WaitNoticeDevice(caller.com_port);
  EnsureFileExists(ResolvePath(kWaitNoticeFile, settings.map));
  DeleteFiles(kWaitNoticeFile, settings.map, console);
  const std::string text = WaitNoticeText();
  OutputFile notice(ResolvePath(kWaitNoticeFile, settings.map));
  notice.Write(text);
  notice.Close();
  // COPY KRWAIT.TXT: the bytes just written, sent without reading them back.
  if (const auto problem = CopyBytesToDevice(text, device, settings.map, console, MonotonicMs() + kCopyLimitMs))
    Warn("the wait notice was not sent: " + *problem);
}

bool AskLocalLogon(Console& console, KeySource& keys) {
  console.SetColor(7);
  console.PrintLine("LOCAL LOGON.  Execute KAV-REN ?  (Y/n)");
  for (int i = 0; i < 10; ++i) keys.ReadPending();
  console.Flush();
  auto key = keys.WaitKey();
  return !(key && (*key == 'N' || *key == 'n'));
}

}  // namespace kav
