// bench_floor: the floor a list run is held against. It reads each input
// file to its end in 64 KiB blocks and drops the bytes (what `cat FILES >
// /dev/null` does), then writes each output file with as many bytes as the
// run writes there, in 64 KiB blocks. Only system calls, so that it costs
// no more than the work itself.
//
//   bench_floor INPUT... -- OUTPUT SIZE [OUTPUT SIZE]...
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

char block[64 * 1024];

bool ReadAll(const char* path) {
  const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  ssize_t n;
  while ((n = ::read(fd, block, sizeof block)) > 0) {
  }
  ::close(fd);
  return n == 0;
}

bool WriteBytes(const char* path, unsigned long long size) {
  const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  while (size > 0) {
    const size_t n = size < sizeof block ? static_cast<size_t>(size) : sizeof block;
    if (::write(fd, block, n) != static_cast<ssize_t>(n)) {
      ::close(fd);
      return false;
    }
    size -= n;
  }
  return ::close(fd) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i)
    if (!ReadAll(argv[i])) return 1;
  for (++i; i + 1 < argc; i += 2)
    if (!WriteBytes(argv[i], std::strtoull(argv[i + 1], nullptr, 10))) return 1;
  return 0;
}
