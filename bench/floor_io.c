/* bench_floor: the least a list run or a logon must do, done the way the
 * run does it, with system calls only. It reads exactly the bytes the run
 * reads: each whole input (to its size, no read past the end) or one block
 * of it (PATH@OFFSET+LENGTH, read with one pread). Then, for each output,
 * it deletes the file the previous round left and creates it anew with as
 * many bytes as the run wrote there, in 64 KiB blocks; an output written
 * with a leading '+' is appended to instead, as the run appends to the COM
 * device's file.
 *
 *   bench_floor INPUT... -- OUTPUT SIZE [OUTPUT SIZE]...
 *
 * It is C, so that it loads the C library only, and is built with the
 * flags the programs ship with. */
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char block[64 * 1024];

/* Reads `length` bytes from `offset`, or to the end when `length` is -1. */
static int ReadExactly(const char* path, off_t offset, long long length) {
  const int fd = open(path, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  if (length < 0) {
    struct stat facts;
    if (fstat(fd, &facts) != 0) {
      close(fd);
      return 0;
    }
    length = facts.st_size - offset;
  }
  while (length > 0) {
    const size_t want = length < (long long)sizeof block ? (size_t)length : sizeof block;
    const ssize_t n = pread(fd, block, want, offset);
    if (n <= 0) break;
    offset += n;
    length -= n;
  }
  close(fd);
  return 1;
}

static int ReadInput(char* input) {
  char* at = strrchr(input, '@');
  if (at == NULL) return ReadExactly(input, 0, -1);
  *at = '\0';
  char* plus = strchr(at + 1, '+');
  if (plus == NULL) return 0;
  return ReadExactly(input, (off_t)strtoll(at + 1, NULL, 10), strtoll(plus + 1, NULL, 10));
}

static int WriteOutput(const char* path, unsigned long long size) {
  int flags = O_WRONLY | O_CLOEXEC;
  if (path[0] == '+') {
    ++path;
    flags |= O_APPEND;
  } else {
    if (unlink(path) != 0 && access(path, F_OK) == 0) return 0;
    flags |= O_CREAT | O_EXCL;
  }
  const int fd = open(path, flags, 0666);
  if (fd < 0) return 0;
  while (size > 0) {
    const size_t n = size < sizeof block ? (size_t)size : sizeof block;
    if (write(fd, block, n) != (ssize_t)n) {
      close(fd);
      return 0;
    }
    size -= n;
  }
  return close(fd) == 0;
}

int main(int argc, char** argv) {
  int i = 1;
  for (; i < argc && strcmp(argv[i], "--") != 0; ++i)
    if (!ReadInput(argv[i])) return 1;
  for (++i; i + 1 < argc; i += 2)
    if (!WriteOutput(argv[i], strtoull(argv[i + 1], NULL, 10))) return 1;
  return 0;
}
