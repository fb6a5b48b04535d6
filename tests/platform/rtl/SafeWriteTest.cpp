#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SafeWrite.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::TTempDir;
using testsupport::WriteFileBytes;

std::size_t EntriesIn(const std::filesystem::path& folder) {
  std::size_t count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

TEST(SafeWrite, ReplacesTheContentAndKeepsTheMode) {
  TTempDir dir;
  WriteFileBytes(dir / "report.txt", "old content that is longer");
  chmod((dir / "report.txt").c_str(), 0640);
  rtl::WriteFileSafely(dir.Native("report.txt"), "new");
  EXPECT_EQ(ReadFileBytes(dir / "report.txt"), "new");
  struct stat status {};
  ASSERT_EQ(stat((dir / "report.txt").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

TEST(SafeWrite, AFailureLeavesTheOldFileWholeAndNoTemporary) {
  TTempDir dir;
  WriteFileBytes(dir / "file", "x");
  std::filesystem::create_directory(dir / "folder-target");
  const struct {
    const char* target;
  } cases[] = {{"missing/report.txt"}, {"file/report.txt"}, {"folder-target"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.target);
    EXPECT_THROW(rtl::WriteFileSafely(dir.Native(c.target), "new"), EStreamError);
    EXPECT_EQ(EntriesIn(dir.Path()), 2u);
  }
  EXPECT_EQ(ReadFileBytes(dir / "file"), "x");
}

TEST(SafeWrite, AWriterDroppedBeforeCommitChangesNothing) {
  TTempDir dir;
  WriteFileBytes(dir / "keep.txt", "previous");
  {
    rtl::TSafeFileWriter writer(dir.Native("keep.txt"));
    writer.Write("half of the new");
    EXPECT_TRUE(std::filesystem::exists(writer.TemporaryPath()));
  }
  EXPECT_EQ(ReadFileBytes(dir / "keep.txt"), "previous");
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

}  // namespace
