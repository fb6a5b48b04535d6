// The walk every read and write of a user's file takes: where it starts, where it ends, and which folders
// count as other users'.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "platform/rtl/Exception.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SafeWrite.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::OtherLocalUser;
using testsupport::ReadFileBytes;
using testsupport::TTempDir;
using testsupport::WriteFileBytes;

// What reading the file gives: its bytes, or the reason it was not read.
std::string ReadOrWhy(const UnicodeString& path) {
  const rtl::TRegularFile file(path);
  std::string bytes;
  UnicodeString failure = file.Failure();
  if (file.IsOpen() && rtl::ReadAll(file, bytes, failure)) return bytes;
  return "refused: " + failure.ToUtf8();
}

std::string WriteOrWhy(const UnicodeString& path) {
  try {
    rtl::WriteFileSafely(path, "new");
  } catch (const EStreamError& e) {
    return "refused: " + e.Message.ToUtf8();
  }
  return "written";
}

TEST(TrustedPath, ANameWhoseCurrentFolderAnotherUserSwapsAwayIsReadFromTheFolderItself) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  // Root works in pub/work (root's own) inside pub, which everybody may change; the other user keeps
  // exchanging it with their pub/evil.
  TTempDir dir;
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  const auto pub = dir / "pub", work = pub / "work", evil = pub / "evil";
  std::filesystem::create_directories(work);
  std::filesystem::create_directories(evil);
  ASSERT_EQ(chmod(pub.c_str(), 0777), 0);
  WriteFileBytes(work / "list.txt", "ours");
  WriteFileBytes(evil / "list.txt", "theirs");
  testsupport::GiveTree(evil, *other);
  struct stat ours {};
  ASSERT_EQ(stat(work.c_str(), &ours), 0);
  const testsupport::TCurrentDir inside(work);
  testsupport::TChildProcess swapper([&] {
    if (setgroups(0, nullptr) != 0 || setgid(other->Gid) != 0 || setuid(other->Uid) != 0) return;
    for (;;) renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, evil.c_str(), RENAME_EXCHANGE);
  });
  int theirs = 0, swapped = 0;
  for (int read = 0; read < 400; ++read) {
    if (ReadOrWhy(L"list.txt") != "ours") ++theirs;
    struct stat named {};
    if (stat(work.c_str(), &named) == 0 && named.st_ino != ours.st_ino) ++swapped;
  }
  swapper.Stop();
  EXPECT_EQ(theirs, 0);
  EXPECT_GT(swapped, 0) << "the other user never got to swap the folders";
}

TEST(TrustedPath, ALinkLoopEndsTheWalkAsTheSystemWould) {
  TTempDir dir;
  WriteFileBytes(dir / "table", "read");
  std::filesystem::create_symlink("self", dir / "self");
  // chainN leads through N links to the table; the system follows at most 40.
  std::filesystem::create_symlink("table", dir / "chain1");
  for (int n = 2; n <= 41; ++n)
    std::filesystem::create_symlink("chain" + std::to_string(n - 1), dir / ("chain" + std::to_string(n)));
  const struct {
    const char* Name;
    const char* Read;
  } cases[] = {
      {"self", "refused: Too many levels of symbolic links"},
      {"chain40", "read"},
      {"chain41", "refused: Too many levels of symbolic links"},
  };
  // A walk without a limit would never end: the child is stopped after a while.
  const std::string report = testsupport::TextFromChild(
      [&] {
        std::string said;
        for (const auto& c : cases) said += std::string(c.Name) + ": " + ReadOrWhy(dir.Native(c.Name)) + "\n";
        return said;
      },
      20);
  std::string expected;
  for (const auto& c : cases) expected += std::string(c.Name) + ": " + c.Read + "\n";
  EXPECT_EQ(report, expected);
}

TEST(TrustedPath, APathEndingInASlashOrDotNamesAFolder) {
  TTempDir dir;
  WriteFileBytes(dir / "f", "file");
  std::filesystem::create_directory(dir / "d");
  // L: a link to a folder in a folder everybody may change.
  std::filesystem::create_directory(dir / "s");
  ASSERT_EQ(chmod((dir / "s").c_str(), 0777), 0);
  std::filesystem::create_symlink(dir / "d", dir / "s" / "L");
  const struct {
    const char* Path;
    const char* Why;  // the end of the reason, reading and writing alike
  } cases[] = {
      {"f/", "Not a directory"},
      {"f/.", "Not a directory"},
      {"d/", "Is a directory"},
      {"d/.", "Is a directory"},
      {"new/", "No such file or directory"},
      {"s/L/.", "/s/L\" is a link in a folder other users can change"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Path);
    const std::string read = ReadOrWhy(dir.Native(c.Path)), written = WriteOrWhy(dir.Native(c.Path));
    EXPECT_TRUE(read.ends_with(c.Why)) << read;
    EXPECT_TRUE(written.ends_with(c.Why)) << written;
  }
  EXPECT_EQ(ReadFileBytes(dir / "f"), "file");
  EXPECT_FALSE(std::filesystem::exists(dir / "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "s" / "L"));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "d"));
}

// Which group a folder of the other user's, writable by its group, has.
enum class TGroup { TheirOwn, WithRoot, Unknown };

TEST(TrustedPath, AGroupCountsAsOthersOnlyWithAMemberBesidesTheOwner) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  const group* own = getgrgid(other->Gid);
  ASSERT_TRUE(own && (!own->gr_mem[0])) << "the other user's group should be theirs alone";
  const struct {
    const char* Name;
    TGroup Group;
    bool Others;
  } cases[] = {
      {"their private group", TGroup::TheirOwn, false},
      {"root's group, root being a member", TGroup::WithRoot, true},
      {"a group no database knows", TGroup::Unknown, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    const auto home = dir / "home";
    std::filesystem::create_directory(home);
    WriteFileBytes(home / "table", "theirs");
    WriteFileBytes(home / "report.txt", "old");
    std::filesystem::create_symlink("table", home / "link");
    testsupport::GiveTree(home, *other);
    const gid_t gid = c.Group == TGroup::TheirOwn ? other->Gid : c.Group == TGroup::WithRoot ? 0 : 4242424;
    ASSERT_EQ(chown(home.c_str(), other->Uid, gid), 0);
    ASSERT_EQ(chmod(home.c_str(), 0775), 0);
    ASSERT_EQ(chmod((home / "report.txt").c_str(), 0666), 0);
    {
      const testsupport::TActingAs acting(*other);
      EXPECT_EQ(ReadOrWhy(UnicodeString::FromUtf8((home / "link").string())),
                c.Others ? "refused: \"" + (home / "link").string() + "\" is a link in a folder other users can change"
                         : "theirs");
      EXPECT_EQ(WriteOrWhy(UnicodeString::FromUtf8((home / "report.txt").string())), "written");
    }
    struct stat report {};
    ASSERT_EQ(stat((home / "report.txt").c_str(), &report), 0);
    EXPECT_EQ(report.st_uid, other->Uid);
    // Their own file lends its bits; in a folder others can change, less write for others.
    EXPECT_EQ(report.st_mode & 07777, c.Others ? 0664u : 0666u);
  }
}

}  // namespace
