// Every reader of outside files opens only regular files, and nothing in a file's place can block it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "platform/rtl/Exception.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/TextFileStream.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::TTempDir;
using testsupport::WriteFileBytes;

// The reason the file is not opened, or "opened".
std::string WhyNotOpened(const UnicodeString& path) {
  const rtl::TRegularFile file(path);
  return file.IsOpen() ? "opened" : file.Failure().ToUtf8();
}

// A folder holding one of each kind of thing that is not a regular file.
struct TOddFiles {
  TOddFiles() {
    EXPECT_EQ(mkfifo((Dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(Dir / "folder");
    Socket = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (Dir / "socket").string();
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    EXPECT_EQ(bind(Socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }
  ~TOddFiles() { close(Socket); }
  std::vector<UnicodeString> Names() const {
    return {Dir.Native("fifo"), Dir.Native("folder"), Dir.Native("socket"), L"/dev/zero"};
  }
  // Why each of Names() is not read.
  std::vector<UnicodeString> Reasons() const {
    return {L"\"" + Dir.Native("fifo") + L"\" is a FIFO, not a regular file", L"Is a directory",
            L"\"" + Dir.Native("socket") + L"\" is a socket, not a regular file",
            L"\"/dev/zero\" is a device, not a regular file"};
  }
  TTempDir Dir;
  int Socket = -1;
};

TEST(RegularFile, EveryReaderRefusesWhatIsNotARegularFile) {
  const TOddFiles odd;
  const std::vector<UnicodeString> names = odd.Names(), reasons = odd.Reasons();
  for (std::size_t i = 0; i < names.size(); ++i) {
    const UnicodeString& name = names[i];
    const rtl::TRegularFile file(name);
    EXPECT_FALSE(file.IsOpen()) << name;
    EXPECT_EQ(file.Failure(), reasons[i]);
    TStringList lines;
    EXPECT_THROW(lines.LoadFromFile(name), EFOpenError) << name;
    EXPECT_THROW(TFileStream(name, fmOpenRead), EFOpenError) << name;
    EXPECT_THROW(TFileStream(name, fmOpenReadWrite), EFOpenError) << name;
    EXPECT_FALSE(rtl::OpenTextFileForReading(name).is_open()) << name;
  }
}

TEST(RegularFile, ReadsTheFileThatWasOpenedWhateverItsNameBecomes) {
  TTempDir dir;
  testsupport::WriteFileBytes(dir / "list.txt", "first\r\n");
  rtl::TRegularFile file(dir.Native("list.txt"));
  ASSERT_TRUE(file.IsOpen());
  std::filesystem::remove(dir / "list.txt");
  ASSERT_EQ(mkfifo((dir / "list.txt").c_str(), 0600), 0);
  std::string bytes;
  UnicodeString failure;
  ASSERT_TRUE(rtl::ReadAll(file, bytes, failure)) << failure;
  EXPECT_EQ(bytes, "first\r\n");
  EXPECT_EQ(file.Size(), 7);
}

TEST(RegularFile, AFileWithASecondNameIsReadOnlyWhereOnlyWeCanChangeTheFolder) {
  const struct {
    const char* Name;
    mode_t Folder;
    uid_t Owner;  // of the file; 0: ours
    bool Read;
  } cases[] = {
      {"ours, in a folder of ours alone", 0700, 0, true},
      {"ours, in a folder everybody may change", 0777, 0, false},
      // Another user links a third user's file they cannot read themselves.
      {"a third user's, in a folder everybody may change", 01777, 4242, false},
  };
  std::string notTried;
  for (const auto& c : cases) {
    if (c.Owner != 0 && geteuid() != 0) {
      notTried += std::string(" \"") + c.Name + "\"";
      continue;
    }
    SCOPED_TRACE(c.Name);
    TTempDir dir;
    std::filesystem::create_directory(dir / "vault");
    std::filesystem::create_directory(dir / "folder");
    WriteFileBytes(dir / "vault" / "secret", "secret");
    ASSERT_EQ(chmod((dir / "vault" / "secret").c_str(), 0600), 0);
    if (c.Owner != 0) {
      ASSERT_EQ(chown((dir / "vault" / "secret").c_str(), c.Owner, c.Owner), 0);
    }
    ASSERT_EQ(link((dir / "vault" / "secret").c_str(), (dir / "folder" / "list.txt").c_str()), 0);
    ASSERT_EQ(chmod((dir / "folder").c_str(), c.Folder), 0);
    EXPECT_EQ(WhyNotOpened(dir.Native("folder/list.txt")),
              c.Read ? "opened"
                     : "\"" + (dir / "folder" / "list.txt").string() +
                           "\" has more than one name in a folder other users can change");
  }
  if (!notTried.empty()) GTEST_SKIP() << "only root can give a file away; not tried:" << notTried;
}

TEST(RegularFile, AFileTheKernelMakesIsNotRead) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may mount file systems";
  TTempDir dir;
  // The kinds mounted here, in a mount namespace of the test's own; each is a file the kernel makes.
  const struct {
    const char* Kind;
    const char* File;
    bool Make;  // the file is made, else the file system has it
    bool Needed;  // every machine the tests run on can mount it
    const char* BoundFrom = nullptr;  // a file of the kind mounted over the one made, else a new file system
  } kinds[] = {
      {"mqueue", "queue", true, true},  // reads as QSIZE:0 NOTIFY:0 ...
      {"binfmt_misc", "status", false, false},
      {"hugetlbfs", "pages", true, false},
      {"nsfs", "net", true, true, "/proc/self/ns/net"},  // a namespace, as a file
  };
  for (const auto& kind : kinds) std::filesystem::create_directory(dir / kind.Kind);
  const std::string report = testsupport::TextFromChild([&]() -> std::string {
    if (!testsupport::UnshareMounts(CLONE_NEWIPC)) return std::string("skip: ") + std::strerror(errno);
    std::string said;
    for (const auto& kind : kinds) {
      const auto file = dir / kind.Kind / kind.File;
      const auto make = [&] { return !kind.Make || close(open(file.c_str(), O_RDWR | O_CREAT, 0600)) == 0; };
      const bool mounted =
          kind.BoundFrom ? make() && mount(kind.BoundFrom, file.c_str(), nullptr, MS_BIND, nullptr) == 0
                         : mount(kind.Kind, (dir / kind.Kind).c_str(), kind.Kind, 0, nullptr) == 0 && make();
      if (!mounted) {
        said += std::string(kind.Kind) + ": cannot be mounted here\n";
        continue;
      }
      said += std::string(kind.Kind) + ": " + WhyNotOpened(UnicodeString::FromUtf8(file.string())) + "\n";
    }
    return said;
  });
  if (report.rfind("skip: ", 0) == 0) GTEST_SKIP() << report;
  for (const auto& kind : kinds) {
    const std::string refused = std::string(kind.Kind) + ": \"" + (dir / kind.Kind / kind.File).string() +
                                "\" is on a " + kind.Kind + " file system, not on a disk\n";
    const std::string unmounted = std::string(kind.Kind) + ": cannot be mounted here\n";
    EXPECT_TRUE(report.find(refused) != std::string::npos || (!kind.Needed && report.find(unmounted) != std::string::npos))
        << report;
  }
}

}  // namespace
