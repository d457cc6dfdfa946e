#include "kavren/caller_notices.h"

#include "common/banner.h"
#include "common/product_identity.h"
#include "common/wait_notice_device.h"
#include "common/warning.h"
#include "dos/copy_command.h"
#include "dos/del_command.h"
#include "dos/path_lookup.h"
#include "host/clock.h"
#include "host/file_ops.h"
#include "host/output_file.h"

namespace kav {

std::string WaitNoticeText() {
  return std::string(" \r\n") + "Engaging KAV-REN " + kProgramVersion + "\r\n" + kCreditLine + "\r\n \r\n";
}

void SendWaitNotice(const CallerInfo& caller, BoardPaths& paths, Console& console) {
  const std::string device = WaitNoticeDevice(caller.com_port);
  // DEL removes every krwait.txt of any case; the new notice then takes the
  // name as written, unless a name DEL could not remove still stands for it.
  EnsureFileExists(paths.WaitNotice());
  paths.NoteWaitNoticeDeleted(DeleteMatching("", kWaitNoticeFile, console));
  const std::string text = WaitNoticeText();
  OutputFile notice(paths.WaitNotice());
  notice.Write(text);
  notice.Close();
  // COPY KRWAIT.TXT: the bytes just written, sent without reading them back.
  if (const auto problem = CopyBytesToDevice(text, device, paths.map(), console, MonotonicMs() + kCopyLimitMs))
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
