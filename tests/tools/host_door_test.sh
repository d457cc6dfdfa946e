#!/usr/bin/env bash
# The door check against planted code: each line below, alone in a source
# file, is either a way to the system that the check must find or code that
# only looks like one and must pass. Then a small tree laid out like the
# product's, checked as the real one is: clean, then with one
# std::filesystem call planted in tools/, then with the call in host/ and in
# tests/, where it is allowed.
#
#   tests/tools/host_door_test.sh CHECK-HOST-DOOR
set -uo pipefail
check=${1:?usage: host_door_test.sh CHECK-HOST-DOOR}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
  echo "host_door_test: $*" >&2
  failures=$((failures + 1))
}

# expect STATUS LINE: the check of a file holding LINE ends with STATUS,
# and when it fails it names the file and the line.
expect() {
  local want=$1 line=$2 file="$work/planted.cc"
  printf '#include <string>\n%s\n' "$line" >"$file"
  local out status
  out=$("$check" "$file" 2>&1)
  status=$?
  if [ "$status" != "$want" ]; then
    fail "exit $status, not $want, for: $line"
    return
  fi
  if [ "$want" = 1 ] && ! grep -qF "planted.cc:2:" <<<"$out"; then
    fail "the finding does not name the line, for: $line ($out)"
  fi
}

# Found: system calls however qualified, stdio streams, iostreams,
# std::filesystem, iconv, the environment and the clocks.
expect 1 '  std::filesystem::create_directories(dir);'
expect 1 'namespace fs = std::filesystem;'
expect 1 '#include <filesystem>'
expect 1 '#include <iostream>'
expect 1 '#include <iconv.h>'
expect 1 '  int fd = ::open(path.c_str(), O_RDONLY);'
expect 1 '  if (stat(path.c_str(), &st) != 0) return;'
expect 1 '  ::unlink(name.c_str());'
expect 1 '  return std::remove(name.c_str());'
expect 1 '  std::FILE* out = std::fopen("x", "w");'
expect 1 '  FILE *out = fopen("x", "w");'
expect 1 '  void Report(std::FILE* out);'
expect 1 '  std::fwrite(text.data(), 1, text.size(), out);'
expect 1 '  std::fprintf(stderr, "%s\n", text);'
expect 1 '  printf("%d\n", count);'
expect 1 '  std::fflush(stdout);'
expect 1 '  std::cout << text;'
expect 1 '  std::cerr << "warning\n";'
expect 1 '  std::ofstream file(path);'
expect 1 '  std::ifstream in(path, std::ios::binary);'
expect 1 '  iconv_t handle = iconv_open("UTF-8", "CP437");'
expect 1 '  const char* home = std::getenv("HOME");'
expect 1 '  const std::time_t now = std::time(nullptr);'
expect 1 '  auto now = std::chrono::system_clock::now();'
expect 1 '  std::raise(SIGINT);'
expect 1 '  x = f(a, ::read(fd, buffer, size));'

# Passed: formatting into a buffer, members of objects, names that merely
# end like a call, texts and comments.
expect 0 '  std::snprintf(text, sizeof text, "%04d", year);'
expect 0 '  file.close();'
expect 0 '  reader->read(buffer);'
expect 0 '  Reopen(path);'
expect 0 '  stat_line(text);'
expect 0 '  const char* title = "KAVREN processing FILE Area # ";'
expect 0 '  Say("its file list cannot be read (" + error + ")");'
expect 0 '// std::filesystem and fopen are not used here'
expect 0 '  std::erase(names, name);'

# The tree: the script finds its tree from where it stands.
tree="$work/tree"
mkdir -p "$tree/tools" "$tree/host" "$tree/tests" "$tree/dos" "$tree/common"
cp "$check" "$tree/tools/check-host-door"
printf 'int Twice(int n) { return 2 * n; }\n' >"$tree/dos/twice.cc"
printf '#include <string>\nstd::string Name();\n' >"$tree/common/name.h"
git -C "$tree" init -q
git -C "$tree" add .
run_tree() { "$tree/tools/check-host-door" >"$work/out" 2>&1; }

run_tree || fail "a clean tree fails: $(cat "$work/out")"

printf '#include <filesystem>\nbool There(const char* p) { return std::filesystem::exists(p); }\n' >"$tree/tools/there.cc"
if run_tree; then
  fail "a std::filesystem call planted in tools/ passes"
elif ! grep -q '^tools/there.cc:2:' "$work/out"; then
  fail "the planted call is not named: $(cat "$work/out")"
fi
mv "$tree/tools/there.cc" "$tree/dos/there.cc"
run_tree && fail "a std::filesystem call planted in dos/ passes"

mv "$tree/dos/there.cc" "$tree/host/there.cc"
cp "$tree/host/there.cc" "$tree/tests/there_test.cc"
run_tree || fail "host/ and tests/ may reach the system, yet the check fails: $(cat "$work/out")"

if [ "$failures" -gt 0 ]; then
  echo "host_door_test: $failures failed" >&2
  exit 1
fi
echo "host_door_test: all passed"
