// Small fixtures shared by the foundation tests: a console that keeps what
// it was given, host record bytes built from the layout constants, file
// times, and a guard that runs a block in another working directory.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_order.h"
#include "common/record_layout.h"
#include "host/console.h"
#include "host/output_file.h"

namespace kav::test {

inline constexpr char kEsc = '\x1b';

class StringSink final : public ByteSink {
 public:
  void Write(std::string_view bytes) override { bytes_.append(bytes); }
  const std::string& bytes() const { return bytes_; }
  void Clear() { bytes_.clear(); }

 private:
  std::string bytes_;
};

// A console whose output stays in memory.
struct CapturedConsole {
  explicit CapturedConsole(ConsoleMode mode = ConsoleMode::kPlain) : console(sink, mode) {}
  const std::string& out() const { return sink.bytes(); }

  StringSink sink;
  Console console;
};

inline void PutText(std::string& record, size_t offset, std::string_view text) {
  record.replace(offset, text.size(), text);
}

inline void PutInt16(std::string& record, size_t offset, int16_t value) {
  EncodeInt16(reinterpret_cast<unsigned char*>(&record[offset]), value);
}

inline void PutInt32(std::string& record, size_t offset, int32_t value) {
  EncodeInt32(reinterpret_cast<unsigned char*>(&record[offset]), value);
}

// One MCONF.DAT record: the fields the lists use, every other byte 0.
inline std::string ConferenceBytes(int16_t min_level, std::string_view name, std::string_view network = "",
                                   int32_t high_message = 0) {
  namespace c = layout::conference;
  std::string r(c::kRecordLength, '\0');
  PutInt16(r, c::kMinLevel, min_level);
  PutInt16(r, c::kIsNetworked, network.empty() ? 0 : 1);
  PutText(r, c::kName, name);
  PutText(r, c::kNetworkName, network);
  PutInt32(r, c::kHighMessage, high_message);
  return r;
}

// One FAREA.DAT record.
inline std::string AreaBytes(int16_t min_level, std::string_view name, std::string_view area_path = "",
                             std::string_view list_path = "", bool cd_rom = false) {
  namespace a = layout::area;
  std::string r(a::kRecordLength, '\0');
  PutInt16(r, a::kMinLevel, min_level);
  PutText(r, a::kName, name);
  PutText(r, a::kAreaPath, area_path);
  PutText(r, a::kListPath, list_path);
  PutInt16(r, a::kIsCdRom, cd_rom ? 1 : 0);
  return r;
}

// `text` cut or filled with blanks to `width` characters.
inline std::string Pad(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// Lines joined with CR LF, each ended by one.
inline std::string DosLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

struct FileStamp {
  std::string bytes;
  int64_t mtime_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

inline FileStamp StampOf(const std::string& path) {
  FileStamp s;
  struct stat st;
  if (::stat(path.c_str(), &st) != 0) return s;
  s.mtime_ns = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  s.bytes.resize(static_cast<size_t>(st.st_size));
  if (FILE* f = std::fopen(path.c_str(), "rb")) {
    if (!s.bytes.empty() && std::fread(s.bytes.data(), 1, s.bytes.size(), f) != s.bytes.size())
      s.bytes = "(short read)";
    std::fclose(f);
  }
  return s;
}

// Sets a file's access and modification time to `seconds` since the epoch.
inline void SetFileTime(const std::string& path, time_t seconds) {
  struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
  if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("utimensat " + path);
}

// Runs the enclosing scope in `dir`, back in the old working directory after.
class InDirectory {
 public:
  explicit InDirectory(const std::string& dir) {
    char buffer[4096];
    if (::getcwd(buffer, sizeof buffer) == nullptr) throw std::runtime_error("getcwd");
    old_ = buffer;
    if (::chdir(dir.c_str()) != 0) throw std::runtime_error("chdir " + dir);
  }
  ~InDirectory() { (void)::chdir(old_.c_str()); }
  InDirectory(const InDirectory&) = delete;
  InDirectory& operator=(const InDirectory&) = delete;

 private:
  std::string old_;
};

}  // namespace kav::test
