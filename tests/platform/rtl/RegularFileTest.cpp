// Every reader of outside files opens only regular files, and nothing in a file's place can block it.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>

#include "platform/rtl/Exception.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/TextFileStream.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::TTempDir;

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
  TTempDir Dir;
  int Socket = -1;
};

TEST(RegularFile, EveryReaderRefusesWhatIsNotARegularFile) {
  const TOddFiles odd;
  for (const UnicodeString& name : odd.Names()) {
    const rtl::TRegularFile file(name);
    EXPECT_FALSE(file.IsOpen()) << name;
    EXPECT_EQ(file.Failure(), name == odd.Dir.Native("folder") ? L"Is a directory" : L"Not a regular file");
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

}  // namespace
