// The read-only openings krcheck relies on: a record file or text input
// opened so that a missing file is a failure and nothing is created, and
// TextInput's offset of what has been consumed, across block ends.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "host/failure.h"
#include "host/record_file.h"
#include "host/text_input.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

namespace fs = std::filesystem;
using test::TempDir;
using test::WriteFile;

TEST(ReadOnlyOpen, MissingFileFailsAndNothingIsCreated) {
  TempDir dir;
  EXPECT_THROW(RecordFile(dir / "MCONF.DAT", RecordFile::Mode::kReadExisting), Failure);
  EXPECT_THROW(TextInput(dir / "TRIBBS.SYS", TextInput::Open::kExisting), Failure);
  EXPECT_TRUE(fs::is_empty(dir.path()));
  // The creating modes keep creating.
  { RecordFile file(dir / "MCONF.DAT", RecordFile::Mode::kRead); }
  { TextInput input(dir / "TRIBBS.SYS", TextInput::Open::kCreate); }
  EXPECT_TRUE(fs::exists(dir / "MCONF.DAT"));
  EXPECT_TRUE(fs::exists(dir / "TRIBBS.SYS"));
}

TEST(ReadOnlyOpen, ExistingFileReadsAsInTheOtherModes) {
  TempDir dir;
  WriteFile(dir / "r.dat", "abcdef");
  const RecordFile file(dir / "r.dat", RecordFile::Mode::kReadExisting);
  EXPECT_EQ(file.Size(), 6u);
  unsigned char bytes[4];
  EXPECT_EQ(file.ReadAt(4, bytes, sizeof bytes), 2u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 4), std::string("ef\0\0", 4));
  EXPECT_THROW(RecordFile(dir.path(), RecordFile::Mode::kReadExisting), Failure) << "a directory is no record file";
}

// Offset counts the bytes consumed by Get and Advance, also after the
// buffer was refilled, and never counts bytes only peeked at.
TEST(TextInputOffset, CountsConsumedBytesAcrossBlocks) {
  TempDir dir;
  const size_t size = 2 * TextInput::kBlockSize + 17;
  WriteFile(dir / "big.txt", std::string(size, 'x'));
  TextInput input(dir / "big.txt", TextInput::Open::kExisting);
  EXPECT_EQ(input.Offset(), 0u);
  EXPECT_EQ(input.Peek(), 'x');
  EXPECT_EQ(input.Offset(), 0u);
  input.Get();
  EXPECT_EQ(input.Offset(), 1u);
  uint64_t consumed = 1;
  for (const unsigned char* b = input.Begin(); b != input.End(); b = input.Begin()) {
    const size_t n = static_cast<size_t>(input.End() - b);
    input.Advance(n);
    consumed += n;
    EXPECT_EQ(input.Offset(), consumed);
  }
  EXPECT_EQ(consumed, size);
  EXPECT_EQ(input.Get(), TextInput::kEnd);
  EXPECT_EQ(input.Offset(), size);
}

TEST(TextInputOffset, InMemoryInputCountsToo) {
  TextInput input(TextInput::InMemory{}, "abc", "mem");
  input.Get();
  input.Advance(1);
  EXPECT_EQ(input.Offset(), 2u);
}

// Read to its end across blocks, then again from the first byte, on the
// file opened: a file put at the name meanwhile is not read.
TEST(TextInputRewind, ReadsTheOpenFileAgainFromItsStart) {
  test::TempDir dir;
  std::string bytes(TextInput::kBlockSize + 5, 'x');
  bytes.front() = 'A';
  test::WriteFile(dir / "L.LST", bytes);
  TextInput input(dir / "L.LST", TextInput::Open::kExisting);
  while (input.Get() != TextInput::kEnd) {
  }
  test::WriteFile(dir / "L.LST.new", "B");
  ASSERT_EQ(::rename((dir / "L.LST.new").c_str(), (dir / "L.LST").c_str()), 0);
  input.Rewind();
  EXPECT_EQ(input.Offset(), 0u);
  EXPECT_EQ(input.Get(), 'A');
  input.Advance(static_cast<size_t>(input.End() - input.Begin()));
  EXPECT_EQ(input.Offset(), TextInput::kBlockSize);
  TextInput memory(TextInput::InMemory{}, "ab", "mem");
  memory.Get();
  memory.Get();
  memory.Rewind();
  EXPECT_EQ(memory.Get(), 'a');
}

}  // namespace
}  // namespace kav
