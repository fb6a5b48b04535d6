// The walk every read and write of a user's file takes: where it starts, where it ends, and which folders
// count as other users'.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <stdio.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/rtl/Exception.h"
#include "platform/rtl/PrivateGroup.h"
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
  std::filesystem::create_directories(work / "sub");
  std::filesystem::create_directories(evil / "sub");
  ASSERT_EQ(chmod(pub.c_str(), 0777), 0);
  WriteFileBytes(work / "list.txt", "ours");
  WriteFileBytes(evil / "list.txt", "theirs");
  testsupport::GiveTree(evil, *other);
  const testsupport::TCurrentDir inside(work);
  testsupport::TActCount swaps;
  testsupport::TChildProcess swapper([&] {
    if (setgroups(0, nullptr) != 0 || setgid(other->Gid) != 0 || setuid(other->Uid) != 0) return;
    for (;;)
      if (renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, evil.c_str(), RENAME_EXCHANGE) == 0) swaps.Add();
  });
  int theirs = 0;
  testsupport::TRoundsBeside reads(swaps, 400);
  while (reads.Next()) {
    // The ".." leads back to the folder itself, not to whatever has its name by then.
    if (ReadOrWhy(L"list.txt") != "ours" || ReadOrWhy(L"sub/../list.txt") != "ours") ++theirs;
  }
  swapper.Stop();
  EXPECT_EQ(theirs, 0);
  EXPECT_TRUE(reads.OtherActed()) << "the other user never got to swap the folders while they were read";
}

TEST(TrustedPath, DotDotIsFollowedBackToTheFolderItCameThrough) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  TTempDir dir;
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  std::filesystem::create_directory(dir / "data");
  WriteFileBytes(dir / "data" / "f", "ours");
  const struct {
    const char* Name;
    mode_t Mode;
    bool Theirs;  // else root's
  } folders[] = {{"mine", 0755, false},   {"mine/sub", 0755, false}, {"tmp", 01777, false},
                 {"open", 0777, false},   {"pub", 0777, false},      {"pub/mine", 0755, false},
                 {"pub/open", 0777, false}, {"theirs", 0755, true},  {"tmp/theirs", 0755, true}};
  for (const auto& folder : folders) {
    std::filesystem::create_directory(dir / folder.Name);
    ASSERT_EQ(chmod((dir / folder.Name).c_str(), folder.Mode), 0);
    if (folder.Theirs) testsupport::GiveTree(dir / folder.Name, *other);
  }
  // A link whose target's ".." goes back through the target's folders, not the link's name.
  std::filesystem::create_symlink(dir / "tmp" / "theirs", dir / "mine" / "link");
  const struct {
    const char* Name;
    const char* From;  // the current folder the path starts at; "": the path starts at the top
    const char* Shell;  // the current folder as the shell names it (PWD); nullptr: not named
    const char* Path;   // leads to data/
    const char* Leaves;  // the ".." refused; nullptr: followed
  } cases[] = {
      {"root's own folders", "", nullptr, "mine/sub/../../", nullptr},
      {"a sticky folder everybody may change, as /tmp", "", nullptr, "tmp/../", nullptr},
      {"a folder everybody may change, in root's", "", nullptr, "open/../", nullptr},
      {"a folder everybody may change, in one everybody may change", "", nullptr, "pub/open/../../", nullptr},
      {"another user's folder, in root's", "", nullptr, "theirs/../", nullptr},
      {"another user's folder, in a sticky one", "", nullptr, "tmp/theirs/../../", nullptr},
      {"a link's target, another user's folder", "", nullptr, "mine/link/../../", nullptr},
      {"the current folder, root's", "mine", nullptr, "../", nullptr},
      {"the current folder, another user's, where the shell names it", "theirs", "theirs", "../", nullptr},
      {"the current folder, another user's, where the shell names another", "theirs", "mine", "../",
       "theirs/.."},
      {"the current folder, another user's, not named", "theirs", nullptr, "../", "theirs/.."},
      {"the current folder, everybody's in a folder everybody may change, not named", "pub/open", nullptr,
       "../../", "pub/open/.."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    std::optional<testsupport::TCurrentDir> inside;
    if (*c.From) inside.emplace(dir / c.From);
    testsupport::TEnvironmentScope shell;
    if (c.Shell)
      shell.Set("PWD", (dir / c.Shell).string());
    else
      shell.Unset("PWD");
    const std::string data = (*c.From ? std::string() : dir.Path().string() + "/") + c.Path + "data/";
    const std::string read = ReadOrWhy(UnicodeString::FromUtf8(data + "f")),
                      written = WriteOrWhy(UnicodeString::FromUtf8(data + "report"));
    if (!c.Leaves) {
      EXPECT_EQ(read, "ours");
      EXPECT_EQ(written, "written");
      continue;
    }
    const std::string why = "\"" + (dir / c.Leaves).string() + "\" leaves a folder other users can move";
    EXPECT_EQ(read, "refused: " + why);
    EXPECT_TRUE(written.starts_with("refused: ") && written.ends_with(why)) << written;
  }
  EXPECT_EQ(ReadFileBytes(dir / "data" / "report"), "new");
}

TEST(TrustedPath, DotDotNeverLandsWhereAnotherUserMovesTheFolderItLeaves) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  // b/y/../../data/f names root's data/f; the other user keeps moving y from their b to their away/bdest
  // and back, and from there ../.. is their away, whose data/f is theirs.
  for (const bool theirs : {true, false}) {
    SCOPED_TRACE(theirs ? "y is theirs" : "y is root's, and everybody may change it");
    TTempDir dir;
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    const auto b = dir / "b", y = b / "y", away = dir / "away", moved = away / "bdest" / "y";
    for (const auto& folder : {dir / "data", y, away / "bdest", away / "data"})
      std::filesystem::create_directories(folder);
    WriteFileBytes(dir / "data" / "f", "ours");
    WriteFileBytes(away / "data" / "f", "theirs");
    testsupport::GiveTree(b, *other);
    testsupport::GiveTree(away, *other);
    if (!theirs) {
      ASSERT_EQ(chown(y.c_str(), 0, 0), 0);
      ASSERT_EQ(chmod(y.c_str(), 0777), 0);
    }
    testsupport::TActCount moves;
    testsupport::TChildProcess mover([&] {
      if (setgroups(0, nullptr) != 0 || setgid(other->Gid) != 0 || setuid(other->Uid) != 0) return;
      for (;;) {
        if (rename(y.c_str(), moved.c_str()) == 0) moves.Add();
        rename(moved.c_str(), y.c_str());
      }
    });
    // Each read finds root's file, or y missing while it is away, or y moved between the walk's steps.
    const std::string refused = "refused: \"" + (y / "..").string() + "\" leaves a folder that was moved",
                      missing = "refused: \"" + (y / "../../data/f").string() + "\": No such file or directory";
    int landed = 0;
    testsupport::TRoundsBeside reads(moves, 400);
    while (reads.Next()) {
      const std::string got = ReadOrWhy(UnicodeString::FromUtf8((y / "../../data/f").string()));
      if (got == "theirs") ++landed;
      if (got != "ours" && got != "theirs" && got != refused && got != missing) ADD_FAILURE() << got;
    }
    mover.Stop();
    EXPECT_EQ(landed, 0);
    EXPECT_TRUE(reads.OtherActed()) << "the other user never got to move the folder while it was read";
  }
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
    const char* GivenUpAt;  // the link the walk stops at; nullptr: the table is read
  } cases[] = {{"self", "self"}, {"chain40", nullptr}, {"chain41", "chain1"}};
  // A walk without a limit would never end: the child is stopped after a while.
  const std::string report = testsupport::TextFromChild(
      [&] {
        std::string said;
        for (const auto& c : cases) said += std::string(c.Name) + ": " + ReadOrWhy(dir.Native(c.Name)) + "\n";
        return said;
      },
      20);
  std::string expected;
  for (const auto& c : cases)
    expected += std::string(c.Name) + ": " +
                (c.GivenUpAt ? "refused: \"" + (dir / c.GivenUpAt).string() + "\": Too many levels of symbolic links"
                             : std::string("read")) +
                "\n";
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

TEST(TrustedPath, AFolderItsOwnGroupMayWriteIsJudgedWithoutProc) {
  // Root's folder of root's group, which has no other member: its link is followed, /proc or not.
  if (rtl::GroupLetsInOthers(0, 0)) GTEST_SKIP() << "root's group has other members here";
  TTempDir dir;
  WriteFileBytes(dir / "table", "table");
  std::filesystem::create_symlink("table", dir / "link");
  ASSERT_EQ(chown(dir.Path().c_str(), 0, 0), 0);
  ASSERT_EQ(chmod(dir.Path().c_str(), 0775), 0);
  const std::string read = testsupport::TextFromChild([&]() -> std::string {
    if (!testsupport::UnshareMounts() || umount2("/proc", MNT_DETACH) != 0)
      return std::string("skip: ") + std::strerror(errno);
    if (access("/proc/self/fd", F_OK) == 0) return "skip: /proc is still there";
    return ReadOrWhy(dir.Native("link"));
  });
  if (read.rfind("skip: ", 0) == 0) GTEST_SKIP() << read;
  EXPECT_EQ(read, "table");
}

// Accounts and groups added to the system's for the group table: gids and uids no system gives out.
constexpr gid_t kFirstGroup = 4242401;
constexpr uid_t kThirdUser = 4242401;
const char* const kAddedGroups[] = {"quorvel-alone",  "quorvel-list",   "quorvel-primary", "quorvel-empty",
                                    "quorvel-open",   "quorvel-shadowed", "quorvel-locked", "quorvel-star",
                                    "quorvel-blank"};
// The group file's lines; the shadow file's and the account file's lines follow.
const char* const kAddedGroupLines = "quorvel-alone:x:4242401:root\n"
                                     "quorvel-list:x:4242402:root,quorvel-third\n"
                                     "quorvel-primary:x:4242403:root\n"
                                     "quorvel-empty:x:4242404:\n"
                                     "quorvel-open:$6$planted$:4242405:root\n"
                                     "quorvel-shadowed:x:4242406:root\n"
                                     "quorvel-locked:x:4242407:root\n"
                                     "quorvel-star:*:4242408:root\n"
                                     "quorvel-blank::4242409:root\n";
const char* const kAddedShadowLines = "quorvel-alone:!::root\n"
                                      "quorvel-shadowed:$6$planted$::root\n"
                                      "quorvel-locked:!$6$planted$::root\n";
const char* const kAddedAccountLines = "quorvel-third:x:4242401:4242403::/nonexistent:/usr/sbin/nologin\n";

// For work in a child with mounts of its own: the system's account file, lines added, in its place (as
// readable as it was: the shadow file by root alone).
void AddLines(const std::filesystem::path& copy, const std::filesystem::path& file, const std::string& lines) {
  WriteFileBytes(copy, ReadFileBytes(file) + lines);
  struct stat status {};
  if (stat(file.c_str(), &status) != 0 || chown(copy.c_str(), status.st_uid, status.st_gid) != 0 ||
      chmod(copy.c_str(), status.st_mode & 07777) != 0 ||
      mount(copy.c_str(), file.c_str(), nullptr, MS_BIND, nullptr) != 0)
    throw std::runtime_error("cannot put " + copy.string() + " in place of " + file.string());
}

// Gives the folder the access ACL written as setfacl takes it; false with errno where it cannot.
bool SetAcl(const std::filesystem::path& folder, const char* text) {
  const acl_t acl = acl_from_text(text);
  if (!acl) return false;
  const bool set = acl_set_file(folder.c_str(), ACL_TYPE_ACCESS, acl) == 0;
  const int error = errno;
  acl_free(acl);
  errno = error;
  return set;
}

// Reads the account database as the system does, but every second read fails: each look through it
// gets the first account (root), then an error.
int FailingAfterTheFirstAccount(passwd* account, char* buffer, std::size_t size, passwd** found) {
  static bool gaveOne = false;
  if (std::exchange(gaveOne, !gaveOne)) {
    *found = nullptr;
    return EIO;
  }
  return getpwent_r(account, buffer, size, found);
}

std::string Octal(mode_t mode) {
  char text[16];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode));
  return text;
}

// Who owns a folder its group may write to, and who reads and writes in it.
enum class TUser { Root, Other };

TEST(TrustedPath, AFolderItsGroupOrAclLetsWriteIsOthersUnlessThoseAreTheOwnerUsAndRootAlone) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  const group* own = getgrgid(other->Gid);
  ASSERT_TRUE(own && (!own->gr_mem[0])) << "the other user's group should be theirs alone";
  const std::string ownGroup = own->gr_name;
  for (gid_t gid = kFirstGroup; gid < kFirstGroup + std::size(kAddedGroups); ++gid)
    ASSERT_FALSE(getgrgid(gid) || getgrnam(kAddedGroups[gid - kFirstGroup])) << gid << " is given out here";
  ASSERT_FALSE(getpwuid(kThirdUser) || getpwnam("quorvel-third"));
  const std::string letsThirdWrite = "u::rwx,u:4242401:rwx,g::rwx,m::rwx,o::r-x",
                    letsThirdRead = "u::rwx,u:4242401:r-x,g::rwx,m::rwx,o::r-x",
                    letsListWrite = "u::rwx,g::r-x,g:quorvel-list:rwx,m::rwx,o::r-x",
                    letsAloneWrite = "u::rwx,g::r-x,g:quorvel-alone:rwx,m::rwx,o::r-x";
  const struct {
    const char* Name;
    TUser Owner, Runner;
    std::string Group;  // "": one no database knows
    std::string Acl;    // as setfacl takes it; "": none
    bool Others;
  } cases[] = {
      {"their private group", TUser::Other, TUser::Other, ownGroup, "", false},
      {"root's group, root its one member", TUser::Other, TUser::Other, "root", "", false},
      {"a group no database knows", TUser::Other, TUser::Other, "", "", true},
      {"a group whose one member is the owner", TUser::Root, TUser::Root, "quorvel-alone", "", false},
      {"an administrator's folder of the user's own group", TUser::Root, TUser::Other, ownGroup, "", false},
      {"an administrator's folder of the user's own group, for root", TUser::Root, TUser::Root, ownGroup, "", true},
      {"a second member by the member list alone", TUser::Root, TUser::Root, "quorvel-list", "", true},
      {"a third account whose primary group it is", TUser::Root, TUser::Root, "quorvel-primary", "", true},
      {"a group with no member", TUser::Root, TUser::Root, "quorvel-empty", "", true},
      {"a password in the group file", TUser::Root, TUser::Root, "quorvel-open", "", true},
      {"a password in the shadow file", TUser::Root, TUser::Root, "quorvel-shadowed", "", true},
      {"a locked password", TUser::Root, TUser::Root, "quorvel-locked", "", false},
      {"a disabled password", TUser::Root, TUser::Root, "quorvel-star", "", false},
      {"an empty password", TUser::Root, TUser::Root, "quorvel-blank", "", false},
      {"an ACL letting another account write", TUser::Other, TUser::Other, ownGroup, letsThirdWrite, true},
      {"an ACL letting another account read", TUser::Other, TUser::Other, ownGroup, letsThirdRead, false},
      {"an ACL letting a group of others write", TUser::Root, TUser::Root, "quorvel-alone", letsListWrite, true},
      {"an ACL letting a group of the owner alone write", TUser::Root, TUser::Root, "quorvel-alone", letsAloneWrite, false},
      {"an ACL whose owning group of others may write", TUser::Root, TUser::Root, "quorvel-list", letsThirdRead, true},
  };
  TTempDir dir;
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  const auto userOf = [&](TUser user) { return user == TUser::Other ? *other : testsupport::TLocalUser{0, 0}; };
  // Each case: a link to the owner's table, followed only where nobody else may write, and a report of
  // the runner's that lends its bits, less write for others where others may.
  const std::string report = testsupport::TextFromChild([&]() -> std::string {
    if (!testsupport::UnshareMounts()) return std::string("skip: ") + std::strerror(errno);
    AddLines(dir / "group", "/etc/group", kAddedGroupLines);
    AddLines(dir / "gshadow", "/etc/gshadow", kAddedShadowLines);
    AddLines(dir / "passwd", "/etc/passwd", kAddedAccountLines);
    std::string said;
    for (const auto& c : cases) {
      const auto home = dir / c.Name;
      std::filesystem::create_directory(home);
      WriteFileBytes(home / "table", "table");
      WriteFileBytes(home / "report.txt", "old");
      std::filesystem::create_symlink("table", home / "link");
      const testsupport::TLocalUser owner = userOf(c.Owner), runner = userOf(c.Runner);
      testsupport::GiveTree(home, owner);
      const group* entry = c.Group.empty() ? nullptr : getgrnam(c.Group.c_str());
      if (!c.Group.empty() && !entry) return "failed: no group " + c.Group;
      if (chown(home.c_str(), owner.Uid, entry ? entry->gr_gid : 4242424) != 0 || chmod(home.c_str(), 0775) != 0 ||
          lchown((home / "report.txt").c_str(), runner.Uid, runner.Gid) != 0 ||
          chmod((home / "report.txt").c_str(), 0666) != 0)
        return "failed: cannot prepare " + home.string();
      if (!c.Acl.empty() && !SetAcl(home, c.Acl.c_str()))
        return std::string("failed: cannot set an ACL here: ") + std::strerror(errno);
      std::string read, written;
      {
        std::optional<testsupport::TActingAs> acting;
        if (c.Runner == TUser::Other) acting.emplace(runner);
        read = ReadOrWhy(UnicodeString::FromUtf8((home / "link").string()));
        written = WriteOrWhy(UnicodeString::FromUtf8((home / "report.txt").string()));
      }
      struct stat status {};
      const bool runnersStill = stat((home / "report.txt").c_str(), &status) == 0 && status.st_uid == runner.Uid;
      said += std::string(c.Name) + ": " + read + "; report " + written + (runnersStill ? "" : " and given away") +
              ", mode " + Octal(status.st_mode & 07777) + "\n";
    }
    // A read of the account database that fails midway leaves the group's members unknown.
    said += std::string("a failing read: ") +
            (rtl::GroupLetsInOthers(kFirstGroup, 0, FailingAfterTheFirstAccount) ? "others" : "alone") + "\n";
    return said;
  });
  if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report;
  std::string expected;
  for (const auto& c : cases)
    expected += std::string(c.Name) + ": " +
                (c.Others ? "refused: \"" + (dir / c.Name / "link").string() +
                                "\" is a link in a folder other users can change"
                          : std::string("table")) +
                "; report written, mode " + Octal(c.Others ? 0664 : 0666) + "\n";
  expected += "a failing read: others\n";
  EXPECT_EQ(report, expected);
}

}  // namespace
