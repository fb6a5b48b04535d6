#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SafeWrite.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::OtherLocalUser;
using testsupport::ReadFileBytes;
using testsupport::TTempDir;
using testsupport::WriteFileBytes;

struct stat LinkStatus(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) ADD_FAILURE() << path << " is gone";
  return status;
}

// The permissions of a new file of this process.
mode_t NewFileMode(mode_t wanted) {
  const mode_t mask = umask(0);
  umask(mask);
  return wanted & ~mask;
}

std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const EStreamError& e) {
    return e.Message.ToUtf8();
  }
  return "no failure";
}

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

// What another local user planted under the name in a sticky folder that others may write to.
struct TPlanted {
  const char* Name;
  mode_t FolderMode;
  bool FolderTheirs;  // the folder belongs to the other user
  bool Link;          // a link of theirs to aside/file; otherwise a file of theirs at the name
  mode_t FileMode;    // of the planted file or of the file the link points to
  bool Followed;      // the file the link points to is rewritten and the link stays
};

TEST(SafeWrite, ANameAnotherUserPlantedInASharedFolderIsReplacedAndLendsNoPermissions) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  const TPlanted cases[] = {
      {"their link in a world-writable folder", 01777, false, true, 04755, false},
      {"their link in a group-writable folder", 01770, false, true, 0600, false},
      {"their file in a world-writable folder", 01777, false, false, 0777, false},
      {"a link of the folder's owner", 01777, true, true, 0640, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    const auto shared = dir / "shared", aside = dir / "aside";
    std::filesystem::create_directory(shared);
    std::filesystem::create_directory(aside);
    ASSERT_EQ(chmod(shared.c_str(), c.FolderMode), 0);
    if (c.FolderTheirs) {
      ASSERT_EQ(chown(shared.c_str(), other->Uid, other->Gid), 0);
    }
    const auto planted = c.Link ? aside / "file" : shared / "report.txt";
    WriteFileBytes(planted, "theirs");
    ASSERT_EQ(chown(planted.c_str(), other->Uid, other->Gid), 0);
    ASSERT_EQ(chmod(planted.c_str(), c.FileMode), 0);
    if (c.Link) {
      std::filesystem::create_symlink(planted, shared / "report.txt");
      ASSERT_EQ(lchown((shared / "report.txt").c_str(), other->Uid, other->Gid), 0);
    }

    rtl::WriteFileSafely(dir.Native("shared/report.txt"), "new");

    if (c.Followed) {
      EXPECT_TRUE(std::filesystem::is_symlink(shared / "report.txt"));
      EXPECT_EQ(ReadFileBytes(planted), "new");
      EXPECT_EQ(LinkStatus(planted).st_mode & 07777, c.FileMode);
      continue;
    }
    const struct stat made = LinkStatus(shared / "report.txt");
    EXPECT_TRUE(S_ISREG(made.st_mode));
    EXPECT_EQ(made.st_uid, geteuid());
    EXPECT_EQ(made.st_mode & 07777, NewFileMode(0666));
    EXPECT_EQ(ReadFileBytes(shared / "report.txt"), "new");
    if (c.Link) {
      EXPECT_EQ(ReadFileBytes(planted), "theirs");
      EXPECT_EQ(LinkStatus(planted).st_mode & 07777, c.FileMode);
    }
  }
}

TEST(SafeWrite, AProgramKeepsThePermissionsOfTheOneItReplacesOnlyWhenThatWasOurs) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  const struct {
    const char* Name;
    bool Theirs;
    mode_t Installed;
    mode_t Expected;
  } cases[] = {
      {"ours", false, 0750, 0750},
      {"theirs with a set-user-ID bit", true, 04755, NewFileMode(0777)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    WriteFileBytes(dir / "program", "old");
    if (c.Theirs) {
      ASSERT_EQ(chown((dir / "program").c_str(), other->Uid, other->Gid), 0);
    }
    ASSERT_EQ(chmod((dir / "program").c_str(), c.Installed), 0);
    rtl::TSafeFileWriter writer(dir.Native("program"));
    writer.Write("new");
    writer.CommitProgram();
    EXPECT_EQ(ReadFileBytes(dir / "program"), "new");
    EXPECT_EQ(LinkStatus(dir / "program").st_mode & 07777, c.Expected);
  }
}

TEST(SafeWrite, OnlyRegularFilesAreReplaced) {
  TTempDir dir;
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  // A device of our own, as /dev/null is: only root may make one.
  const bool device = mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  std::filesystem::create_symlink(dir / "fifo", dir / "to-fifo");
  std::filesystem::create_symlink(dir / "null", dir / "to-null");
  const struct {
    const char* Target;
    const char* Leads;  // the name that is left alone
  } cases[] = {{"fifo", "fifo"}, {"to-fifo", "fifo"}, {"to-null", "null"}};
  const std::size_t entries = EntriesIn(dir.Path());
  for (const auto& c : cases) {
    if (!device && std::string(c.Leads) == "null") continue;
    SCOPED_TRACE(c.Target);
    const std::string failure = FailureOf([&] { rtl::WriteFileSafely(dir.Native(c.Target), "new"); });
    EXPECT_NE(failure.find("\"" + (dir / c.Target).string() + "\""), std::string::npos) << failure;
    EXPECT_NE(failure.find("\"" + (dir / c.Leads).string() + "\" is a "), std::string::npos) << failure;
    EXPECT_NE(failure.find(", not a regular file."), std::string::npos) << failure;
    EXPECT_EQ(EntriesIn(dir.Path()), entries);
  }
  EXPECT_TRUE(S_ISFIFO(LinkStatus(dir / "fifo").st_mode));
  if (device) {
    EXPECT_TRUE(S_ISCHR(LinkStatus(dir / "null").st_mode));
  }
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "to-fifo"));

  // A FIFO put in place of the file while the new content was written.
  WriteFileBytes(dir / "report.txt", "old");
  rtl::TSafeFileWriter writer(dir.Native("report.txt"));
  writer.Write("new");
  std::filesystem::remove(dir / "report.txt");
  ASSERT_EQ(mkfifo((dir / "report.txt").c_str(), 0600), 0);
  EXPECT_THROW(writer.Commit(), EWriteError);
  EXPECT_TRUE(S_ISFIFO(LinkStatus(dir / "report.txt").st_mode));
  EXPECT_EQ(EntriesIn(dir.Path()), entries + 1);
}

}  // namespace
