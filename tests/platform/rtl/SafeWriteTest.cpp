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

TEST(SafeWrite, ATargetThatIsALinkIsReplacedWhereItPointsAndStaysALink) {
  TTempDir dir;
  std::filesystem::create_directory(dir / "shared");
  std::filesystem::create_directory(dir / "reports");
  WriteFileBytes(dir / "shared" / "report.txt", "old");
  const struct {
    const char* link;
    const char* pointsTo;
  } cases[] = {{"absolute.txt", nullptr}, {"relative.txt", "../shared/report.txt"}, {"chain.txt", "absolute.txt"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    const std::filesystem::path link = dir / "reports" / c.link;
    std::filesystem::create_symlink(c.pointsTo ? std::filesystem::path(c.pointsTo) : dir / "shared" / "report.txt",
                                    link);
    rtl::WriteFileSafely(UnicodeString::FromUtf8(link.string()), c.link);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadFileBytes(dir / "shared" / "report.txt"), c.link);
    EXPECT_EQ(EntriesIn(dir / "shared"), 1u);
  }
  // A link that points nowhere yet: the file is made where it points.
  std::filesystem::create_symlink(dir / "shared" / "new.txt", dir / "reports" / "dangling.txt");
  rtl::WriteFileSafely(dir.Native("reports/dangling.txt"), "made");
  EXPECT_EQ(ReadFileBytes(dir / "shared" / "new.txt"), "made");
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
