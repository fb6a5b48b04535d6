/*
 * Checks rtl::WriteFileSafely and rtl::TSafeFileWriter, which write the new content to a temporary
 * file that only a commit puts at the target's name. A failure or an uncommitted writer must leave
 * the old file and no temporary. A link target must be written where it leads and stay a link. The
 * tests also cover when the new file takes the old one's permission bits, and when the ownership
 * of the folder or of what was found at the name makes the write refuse. Tests that need a second
 * local user skip without root.
 */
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

// Uses lstat, so a link is described itself and not what it leads to. A missing path records a
// failure and returns a zeroed struct.
struct stat LinkStatus(const std::filesystem::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) ADD_FAILURE() << path << " is gone";
  return status;
}

// The permissions of a new file of this process.
mode_t NewFileMode(mode_t wanted) {
  // The umask can only be read by setting it, so it is set to 0 and put straight back.
  const mode_t mask = umask(0);
  umask(mask);
  return wanted & ~mask;
}

// Returns the message of any EStreamError the action throws, or "no failure". Other exceptions
// pass on and fail the test.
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
  // The old content is longer than the new, so reading back exactly "new" proves the file was
  // replaced, not overwritten in place. The 0640 mode must survive, and the folder must still hold
  // one entry.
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
  // A missing folder, a path through a regular file, and a target that is a folder all throw. The
  // folder keeps its two entries each time, and the existing file keeps its byte.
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
    // An absolute link, a link relative to its own folder, and a link to another link all end at
    // shared/report.txt. Each write keeps the link and leaves no temporary in shared.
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
    // The writer leaves scope without a commit, so its temporary, which exists while writing, must
    // be gone and keep.txt untouched.
    rtl::TSafeFileWriter writer(dir.Native("keep.txt"));
    writer.Write("half of the new");
    EXPECT_TRUE(std::filesystem::exists(writer.TemporaryPath()));
  }
  EXPECT_EQ(ReadFileBytes(dir / "keep.txt"), "previous");
  EXPECT_EQ(EntriesIn(dir.Path()), 1u);
}

// A report folder as a second local user may find it.
struct TReportFolder {
  const char* Name;
  mode_t Mode;
  bool TheirOwner;  // the folder belongs to the other user
  bool TheirGroup;  // the folder's group is the other user's
  bool Shared;      // the other user can change its entries
};

// What is found at the report's name (or on its way) before the write: made by the other user where
// the folder lets them, by us where only we can change it.
enum class TPlant { Link, OurLink, File, HardLink, LinkHigherUp };

// How the write ends.
enum class TWritten {
  Fresh,    // a new regular file of ours at the name, with the usual permissions; the victim untouched
  Through,  // the link is kept and the file it leads to holds the report
  Lent,     // a new file at the name with the permission bits of the file replaced
  Refused,  // nothing written, the error names the link on the way
};

TEST(SafeWrite, ANameOnlyOthersCouldHavePutThereIsNeverWrittenThroughNorLendsItsPermissions) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  // Shared marks the folders where the other user can change entries: group-writable with their
  // group, owned by them, or sticky and writable by all. Only root's 0755 folder is ours alone.
  const TReportFolder folders[] = {
      {"root's, writable by the other user's group", 0775, false, true, true},
      {"the other user's", 0755, true, false, true},
      {"the other user's, sticky and writable by all", 01777, true, false, true},
      {"root's, sticky and writable by all", 01777, false, false, true},
      {"root's alone", 0755, false, false, false},
  };
  // In a shared folder, a planted link or file gives way to a fresh file, while a link higher up
  // the path makes the write fail. In root's own folder, links are followed.
  const struct {
    const char* Name;
    TPlant Plant;
    TWritten InShared, InOurs;
  } plants[] = {
      {"a link to a root-only file", TPlant::Link, TWritten::Fresh, TWritten::Through},
      {"a link of ours moved there", TPlant::OurLink, TWritten::Fresh, TWritten::Through},
      {"a file with every permission bit", TPlant::File, TWritten::Fresh, TWritten::Lent},
      {"a hard link to a set-user-ID program", TPlant::HardLink, TWritten::Fresh, TWritten::Fresh},
      {"a link to a root-only folder on the way", TPlant::LinkHigherUp, TWritten::Refused, TWritten::Through},
  };
  for (const auto& folder : folders) {
    for (const auto& plant : plants) {
      SCOPED_TRACE(std::string(folder.Name) + ": " + plant.Name);
      TTempDir dir;
      const auto drop = dir / "drop", vault = dir / "vault";
      std::filesystem::create_directory(drop);
      std::filesystem::create_directory(vault);
      ASSERT_EQ(chown(drop.c_str(), folder.TheirOwner ? other->Uid : 0, folder.TheirGroup ? other->Gid : 0), 0);
      ASSERT_EQ(chmod(drop.c_str(), folder.Mode), 0);
      ASSERT_EQ(chmod(vault.c_str(), 0700), 0);
      const auto victim = vault / "victim";
      WriteFileBytes(victim, "root only");
      // For the hard-link plant the victim is set-user-ID (04755). The Fresh expectation then
      // shows that a file with a second name lends none of its bits.
      ASSERT_EQ(chmod(victim.c_str(), plant.Plant == TPlant::HardLink ? 04755 : 0600), 0);
      // Who made what was planted: the other user where they can write, we ourselves elsewhere.
      const uid_t planter = folder.Shared && plant.Plant != TPlant::OurLink ? other->Uid : geteuid();
      std::filesystem::path target = drop / "report.txt";
      switch (plant.Plant) {
        case TPlant::Link:
        case TPlant::OurLink:
          std::filesystem::create_symlink(victim, target);
          // lchown sets the owner of the link itself. The group is ours when we planted it and the
          // other user's otherwise.
          ASSERT_EQ(lchown(target.c_str(), planter, planter == geteuid() ? getegid() : other->Gid), 0);
          break;
        case TPlant::File:
          WriteFileBytes(target, "theirs");
          ASSERT_EQ(chown(target.c_str(), planter, planter == geteuid() ? getegid() : other->Gid), 0);
          // 06777 includes set-user-ID and set-group-ID; the Lent outcome expects 0777, so both
          // bits are dropped.
          ASSERT_EQ(chmod(target.c_str(), 06777), 0);
          break;
        case TPlant::HardLink:
          ASSERT_EQ(link(victim.c_str(), target.c_str()), 0);
          break;
        case TPlant::LinkHigherUp:
          // Extracts leads to the root-only vault, so the link sits on the way to the target, not
          // at its last name.
          std::filesystem::create_symlink(vault, drop / "Extracts");
          ASSERT_EQ(lchown((drop / "Extracts").c_str(), planter, planter == geteuid() ? getegid() : other->Gid), 0);
          target = drop / "Extracts" / "victim";
          break;
      }
      const struct stat victimBefore = LinkStatus(victim);

      // OurLink is planted by us even in a shared folder, yet still expects Fresh there, so the
      // folder decides and not only the link's owner.
      const TWritten expected = folder.Shared ? plant.InShared : plant.InOurs;
      const std::string failure = FailureOf([&] { rtl::WriteFileSafely(UnicodeString::FromUtf8(target.string()), "new"); });

      if (expected == TWritten::Refused) {
        EXPECT_NE(failure.find("\"" + (drop / "Extracts").string() + "\" is a link in a folder other users can change"),
                  std::string::npos)
            << failure;
      } else {
        EXPECT_EQ(failure, "no failure");
      }
      if (expected == TWritten::Through) {
        EXPECT_EQ(ReadFileBytes(victim), "new");
        EXPECT_EQ(LinkStatus(victim).st_mode & 07777, 0600u);
        continue;
      }
      // In every other outcome the victim keeps its content and bits, and the vault gains no
      // temporary.
      EXPECT_EQ(ReadFileBytes(victim), "root only");
      EXPECT_EQ(LinkStatus(victim).st_mode & 07777, victimBefore.st_mode & 07777);
      EXPECT_EQ(EntriesIn(vault), 1u);
      if (expected == TWritten::Refused) continue;
      // The name now holds a regular file of ours with one link. Lent takes 0777 from the planted
      // 06777; otherwise the mode is 0666 less the umask.
      const struct stat made = LinkStatus(drop / "report.txt");
      EXPECT_TRUE(S_ISREG(made.st_mode));
      EXPECT_EQ(made.st_uid, geteuid());
      EXPECT_EQ(made.st_nlink, 1u);
      EXPECT_EQ(made.st_mode & 07777, expected == TWritten::Lent ? 0777u : NewFileMode(0666));
      EXPECT_EQ(ReadFileBytes(drop / "report.txt"), "new");
    }
  }
}

// CommitProgram keeps the old bits only when the old file was ours with a single name, and drops
// set-user-ID even then. In the other cases the program gets 0777 less the umask.
TEST(SafeWrite, AProgramKeepsThePermissionsOfTheOneItReplacesOnlyWhenThatWasOurs) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  const struct {
    const char* Name;
    bool Theirs;
    bool SecondName;  // the installed file has a hard link elsewhere
    mode_t Installed;
    mode_t Expected;
  } cases[] = {
      {"ours", false, false, 0750, 0750},
      {"ours with a set-user-ID bit", false, false, 04750, 0750},
      {"ours with a second name", false, true, 04755, NewFileMode(0777)},
      {"theirs with a set-user-ID bit", true, false, 04755, NewFileMode(0777)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    WriteFileBytes(dir / "program", "old");
    if (c.Theirs) {
      ASSERT_EQ(chown((dir / "program").c_str(), other->Uid, other->Gid), 0);
    }
    ASSERT_EQ(chmod((dir / "program").c_str(), c.Installed), 0);
    if (c.SecondName) {
      ASSERT_EQ(link((dir / "program").c_str(), (dir / "second").c_str()), 0);
    }
    rtl::TSafeFileWriter writer(dir.Native("program"));
    writer.Write("new");
    writer.CommitProgram();
    EXPECT_EQ(ReadFileBytes(dir / "program"), "new");
    EXPECT_EQ(LinkStatus(dir / "program").st_mode & 07777, c.Expected);
  }
}

TEST(SafeWrite, AReplacedFileOfOursWithOneNameLendsItsBitsWhereverItIs) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  // As a report saved again by one of a working group, with the usual umask of a single user.
  const mode_t savedMask = umask(022);
  const struct {
    const char* Name;
    mode_t Folder;
    bool GroupsFolder;  // the folder's group is the other user's
    mode_t Report;
    bool SecondName;
    mode_t Expected;
  } cases[] = {
      {"a group's project folder", 02775, true, 0664, false, 0664},
      {"a folder everybody may change", 01777, false, 0666, false, 0664},
      {"a folder of ours alone", 0755, false, 0666, false, 0666},
      {"a group's project folder, a second name elsewhere", 02775, true, 0664, true, 0644},
  };
  // In the group's setgid folder, a 0664 report keeps group write. In a folder everybody may
  // change, 0666 loses the others' write bit and becomes 0664. In our own folder it stays 0666.
  // With a second name nothing is lent, so the umask gives 0644. The group follows the folder in
  // every case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    const auto folder = dir / "folder";
    std::filesystem::create_directory(folder);
    ASSERT_EQ(chown(folder.c_str(), 0, c.GroupsFolder ? other->Gid : 0), 0);
    ASSERT_EQ(chmod(folder.c_str(), c.Folder), 0);
    WriteFileBytes(folder / "DBErrors.txt", "old");
    ASSERT_EQ(chmod((folder / "DBErrors.txt").c_str(), c.Report), 0);
    if (c.SecondName) {
      ASSERT_EQ(link((folder / "DBErrors.txt").c_str(), (dir / "second").c_str()), 0);
    }
    rtl::WriteFileSafely(UnicodeString::FromUtf8((folder / "DBErrors.txt").string()), "new");
    const struct stat made = LinkStatus(folder / "DBErrors.txt");
    EXPECT_EQ(made.st_mode & 07777, c.Expected);
    EXPECT_EQ(made.st_gid, c.GroupsFolder ? other->Gid : 0);
  }
  umask(savedMask);
}

TEST(SafeWrite, ANameAnotherUserKeepsInAStickyFolderIsRefusedSayingWhose) {
  const auto other = OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  // Root's link at the name in a folder everybody may change, whose sticky bit lets only root replace it.
  TTempDir dir;
  // 0755 lets the other user reach the sticky folder inside.
  ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
  const auto drop = dir / "Extracts", target = drop / "DBErrors.txt";
  std::filesystem::create_directory(drop);
  ASSERT_EQ(chmod(drop.c_str(), 01777), 0);
  std::filesystem::create_symlink("elsewhere", target);
  std::string failure;
  {
    // The write runs within this block while acting as the other user, who does not own root's
    // link at the name.
    const testsupport::TActingAs acting(*other);
    failure = FailureOf([&] { rtl::WriteFileSafely(UnicodeString::FromUtf8(target.string()), "new"); });
  }
  const std::string shown = "\"" + target.string() + "\"";
  // The message joins the create failure with its reason. The link still standing and the single
  // entry show that nothing was made.
  EXPECT_EQ(failure, "Cannot create file " + shown + ". " + shown +
                         " is another user's, in a sticky folder where only they may replace it");
  EXPECT_TRUE(std::filesystem::is_symlink(target));
  EXPECT_EQ(EntriesIn(drop), 1u);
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
    // The message names the target as given and, separately, the entry it leads to together with
    // that entry's kind.
    EXPECT_NE(failure.find("\"" + (dir / c.Target).string() + "\""), std::string::npos) << failure;
    EXPECT_NE(failure.find("\"" + (dir / c.Leads).string() + "\" is a "), std::string::npos) << failure;
    EXPECT_TRUE(failure.ends_with(", not a regular file")) << failure;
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
  // The FIFO takes report.txt's place after the writer opened it and before Commit, which must
  // then throw. The one extra entry is the FIFO itself, since report.txt was made after the count,
  // so no temporary stays.
  std::filesystem::remove(dir / "report.txt");
  ASSERT_EQ(mkfifo((dir / "report.txt").c_str(), 0600), 0);
  EXPECT_THROW(writer.Commit(), EWriteError);
  EXPECT_TRUE(S_ISFIFO(LinkStatus(dir / "report.txt").st_mode));
  EXPECT_EQ(EntriesIn(dir.Path()), entries + 1);
}

}  // namespace
