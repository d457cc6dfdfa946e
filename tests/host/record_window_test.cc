// The read window under the record readers: every record reads as the
// file's bytes, wherever it lies against the window's blocks, with zeros
// past the end; records in order are served from one block read.
#include "host/record_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/record_file.h"
#include "support/temp_dir.h"

namespace kav {
namespace {

constexpr size_t kWindow = RecordWindow::kWindowSize;

// A file whose every byte tells its offset apart from its neighbours'.
std::string NumberedBytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + i / 251) % 256);
  return bytes;
}

// What a record at `offset` must read as: the file's bytes, then zeros.
std::string Expected(const std::string& file, uint64_t offset, size_t length) {
  std::string bytes(length, '\0');
  if (offset < file.size()) bytes.replace(0, std::min(length, file.size() - offset), file, offset, length);
  return bytes.substr(0, length);
}

std::string Viewed(RecordWindow& window, uint64_t offset, size_t length) {
  return std::string(reinterpret_cast<const char*>(window.View(offset, length)), length);
}

struct WindowCase {
  const char* name;
  size_t file_size;
  size_t record_length;
};

void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }

class RecordWindowReads : public testing::TestWithParam<WindowCase> {};

// Every record in order, then two past the end, against the bytes on disk.
TEST_P(RecordWindowReads, EveryRecordInOrderReadsAsTheFileWithZerosPastItsEnd) {
  const WindowCase& c = GetParam();
  test::TempDir dir;
  const std::string bytes = NumberedBytes(c.file_size);
  test::WriteFile(dir / "r.dat", bytes);
  const RecordFile file(dir / "r.dat", RecordFile::Mode::kRead);
  RecordWindow window(file);
  const uint64_t records = c.file_size / c.record_length + 3;
  for (uint64_t n = 0; n < records; ++n) {
    const uint64_t offset = n * c.record_length;
    ASSERT_EQ(Viewed(window, offset, c.record_length), Expected(bytes, offset, c.record_length)) << "record " << n;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RecordWindowReads,
    testing::Values(WindowCase{"AreasAcrossSeveralWindowsWithAShortLastRecord", 5 * kWindow / 2 + 4, 1280},
                    WindowCase{"ConferencesEndingOnAWindowBoundary", 2 * kWindow, 256},
                    WindowCase{"CacheSlotsOfAnOddLength", kWindow + 333, 100},
                    WindowCase{"AFileSmallerThanOneRecord", 3, 256},
                    WindowCase{"AnEmptyFile", 0, 1280}),
    [](const testing::TestParamInfo<WindowCase>& info) { return info.param.name; });

// Out of order: backwards, a jump far past the end, then back inside.
TEST(RecordWindow, RecordsOutOfOrderReadAsTheFile) {
  test::TempDir dir;
  const std::string bytes = NumberedBytes(3 * kWindow + 50);
  test::WriteFile(dir / "r.dat", bytes);
  const RecordFile file(dir / "r.dat", RecordFile::Mode::kRead);
  RecordWindow window(file);
  for (uint64_t offset : {uint64_t{2 * kWindow + 10}, uint64_t{kWindow - 5}, uint64_t{0}, uint64_t{3 * kWindow},
                          uint64_t{1} << 40, uint64_t{3 * kWindow + 40}, uint64_t{kWindow + 1}}) {
    EXPECT_EQ(Viewed(window, offset, 1280), Expected(bytes, offset, 1280)) << "offset " << offset;
  }
}

// Records that lie in the block already read come from it: a change made
// on disk afterwards shows only once the reads move past that block. This
// is what makes a run in order cost one read per block.
TEST(RecordWindow, RecordsInsideTheBlockReadComeFromIt) {
  test::TempDir dir;
  test::WriteFile(dir / "r.dat", std::string(2 * kWindow, 'a'));
  const RecordFile file(dir / "r.dat", RecordFile::Mode::kRead);
  RecordWindow window(file);
  ASSERT_EQ(Viewed(window, 0, 256), std::string(256, 'a'));
  {
    RecordFile writer(dir / "r.dat", RecordFile::Mode::kReadWrite);
    const std::string b(2 * kWindow, 'b');
    writer.WriteAt(0, reinterpret_cast<const unsigned char*>(b.data()), b.size());
  }
  EXPECT_EQ(Viewed(window, kWindow - 256, 256), std::string(256, 'a'));
  EXPECT_EQ(Viewed(window, kWindow, 256), std::string(256, 'b'));
}

// A missing file is created empty by the record file and reads as zeros.
TEST(RecordWindow, AMissingFileReadsAsZeros) {
  test::TempDir dir;
  const RecordFile file(dir / "messconf.krd", RecordFile::Mode::kRead);
  RecordWindow window(file);
  EXPECT_EQ(Viewed(window, 0, 55), std::string(55, '\0'));
  EXPECT_EQ(Viewed(window, 9999 * 55, 55), std::string(55, '\0'));
  EXPECT_TRUE(test::Exists(dir / "messconf.krd"));
}

// A window's block goes back for the next use once released, still full
// of the last file's bytes. Another window that takes it reads its own
// file, with zeros past that file's end, and the released window reads on
// as before.
TEST(RecordWindow, ABlockGivenBackServesTheNextWindowWithoutItsOldBytes) {
  test::TempDir dir;
  const std::string full = NumberedBytes(2 * kWindow + 77), small = NumberedBytes(300);
  test::WriteFile(dir / "full.dat", full);
  test::WriteFile(dir / "small.dat", small);
  const RecordFile full_file(dir / "full.dat", RecordFile::Mode::kRead);
  const RecordFile small_file(dir / "small.dat", RecordFile::Mode::kRead);
  RecordWindow first(full_file);
  for (uint64_t offset = 0; offset < 2 * kWindow; offset += 1280)
    ASSERT_EQ(Viewed(first, offset, 1280), Expected(full, offset, 1280));
  first.Release();
  RecordWindow second(small_file);
  for (uint64_t offset : {uint64_t{0}, uint64_t{256}, uint64_t{1280}, uint64_t{kWindow - 1280}, uint64_t{kWindow + 9}})
    EXPECT_EQ(Viewed(second, offset, 1280), Expected(small, offset, 1280)) << "offset " << offset;
  for (uint64_t offset : {uint64_t{2 * kWindow - 1280}, uint64_t{10}, uint64_t{2 * kWindow + 50}})
    EXPECT_EQ(Viewed(first, offset, 1280), Expected(full, offset, 1280)) << "offset " << offset;
}

}  // namespace
}  // namespace kav
