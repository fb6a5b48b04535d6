// The hand-over file "LocalApplicationInfo.txt": its eight lines for the command lines a program may
// have, one byte per character, only for its owner, written fresh even over a planted link; and the
// start of the updater by its full path only.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/vcl/Application.h"
#include "tests/services/updater/UpdaterFixture.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::TUpdaterSandbox;

class HandOverFileTest : public ::testing::Test {
protected:
  void TearDown() override { Application->SetArguments(std::vector<UnicodeString>{}); }
  // Lines 1 to 5 for an English program 2 of version 0.0.0, then its folder and name.
  static std::string Head() {
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    return "0\r\n2\r\n0\r\n0\r\n0\r\n" + exe.parent_path().string() + "\r\n" + exe.filename().string() + "\r\n";
  }
  TUpdaterSandbox FSandbox;
};

TEST_F(HandOverFileTest, LinesForEachCommandLine) {
  const std::pair<std::vector<UnicodeString>, std::string> cases[] = {
      {{L"prog"}, "\r\n"},
      {{L"prog", L"a", L"b"}, "a b\r\n"},
      {{L"prog", L"with blanks", L"x"}, "with blanks x\r\n"},
      {{L"prog", L"  padded\t"}, "padded\r\n"},
      {{L"prog", L"caf\u00e9"}, "caf\xE9\r\n"},  // one byte, Latin-1
      {{L"prog", L"", L""}, "\r\n"},
  };
  for (const auto& [arguments, line8] : cases) {
    Application->SetArguments(arguments);
    vx::TLindqarUpdaterManager(vx::lgEnglish).GenerateLocalApplicationInfoFile(vx::lqaContourViewer);
    EXPECT_EQ(Head() + line8, ReadFileBytes(FSandbox.HandOverFile()));
    struct stat st {};
    ASSERT_EQ(0, ::lstat(FSandbox.HandOverFile().c_str(), &st));
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(0600u, st.st_mode & 07777);
  }
}

TEST_F(HandOverFileTest, ValuesTheFileCannotHoldAreRefused) {
  for (const wchar_t* argument : {L"\u03a9mega", L"two\nlines", L"car\rriage"}) {
    Application->SetArguments(std::vector<UnicodeString>{L"prog", argument});
    try {
      vx::TLindqarUpdaterManager(vx::lgFrench).GenerateLocalApplicationInfoFile(vx::lqaQuorvel);
      ADD_FAILURE() << UnicodeString(argument);
    } catch (const Exception& e) {
      EXPECT_NE(0, e.Message.Pos(L"Impossible de cr\u00e9er le fichier temporaire 'localApplicationInfo.txt'.")) << e.Message;
      EXPECT_GT(e.Message.Length(), 150) << "the reason follows";
    }
    EXPECT_FALSE(fs::exists(FSandbox.HandOverFile()));
    for (const auto& entry : fs::directory_iterator(FSandbox.TempFolder()))  // no half-written file left
      EXPECT_EQ(std::string::npos, entry.path().filename().string().find("LocalApplicationInfo")) << entry.path();
  }
}

TEST_F(HandOverFileTest, APlantedLinkIsReplacedNotFollowed) {
  const fs::path victim = FSandbox.Path("victim.txt");
  testsupport::WriteFileBytes(victim, "keep me");
  fs::create_symlink(victim, FSandbox.HandOverFile());
  Application->SetArguments(std::vector<UnicodeString>{L"prog"});
  vx::TLindqarUpdaterManager(vx::lgEnglish).GenerateLocalApplicationInfoFile(vx::lqaContourViewer);
  EXPECT_EQ("keep me", ReadFileBytes(victim));
  EXPECT_FALSE(fs::is_symlink(FSandbox.HandOverFile()));
  EXPECT_EQ(Head() + "\r\n", ReadFileBytes(FSandbox.HandOverFile()));
}

TEST_F(HandOverFileTest, DecoysByTheSameNameAreNeverStarted) {
  // One in the current folder, one on PATH: only the installed updater's full path is started.
  const std::string decoy = "#!/bin/sh\ntouch " + FSandbox.Path("decoy-ran").string() + "\n";
  fs::create_directories(FSandbox.Path("bin"));
  for (const fs::path& path : {FSandbox.Path("LindqarUpdater.exe"), FSandbox.Path("bin/LindqarUpdater.exe")}) {
    testsupport::WriteFileBytes(path, decoy);
    fs::permissions(path, fs::perms(0755));
  }
  FSandbox.Environment().Set("PATH", FSandbox.Path("bin").string() + ":" + std::getenv("PATH"));
  testsupport::TCurrentDir here(FSandbox.Path(""));
  FSandbox.Install(testsupport::StandInBytes());
  vx::TLindqarUpdaterManager(vx::lgEnglish).LaunchLindqarUpdater();
  EXPECT_FALSE(FSandbox.WaitForStartRecord().empty());
  EXPECT_FALSE(fs::exists(FSandbox.Path("decoy-ran")));
}

TEST_F(HandOverFileTest, AFailedStartIsReportedWithItsReason) {
  FSandbox.Install("not a program at all");
  try {
    vx::TLindqarUpdaterManager(vx::lgEnglish).LaunchLindqarUpdater();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_EQ(0, e.Message.Pos(L"Cannot check for program update:\n\n  The LindqarUpdater utility program could not be started.") - 1);
    EXPECT_NE(0, e.Message.Pos(L"format")) << e.Message;  // the system's reason: exec format error
  }
}

TEST_F(HandOverFileTest, ARunningUpdaterStopsTheCheckBeforeAnyRequest) {
  FSandbox.Install(testsupport::StandInBytes());
  // It runs until the test ends it, however long a busy machine takes to get to the check.
  FSandbox.Environment().Set("QUORVEL_STANDIN_SECONDS", "3600");
  testsupport::TChildProcess running({FSandbox.UpdaterExe().string()}, FSandbox.Path("running.out"));
  ASSERT_FALSE(FSandbox.WaitForStartRecord().empty());
  fs::remove(FSandbox.StartRecord());
  try {
    vx::TLindqarUpdaterManager(vx::lgEnglish).UpdateApplication(vx::lqaQuorvel);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_NE(0, e.Message.Pos(L"already running")) << e.Message;
  }
  EXPECT_TRUE(FSandbox.Server.Requests().empty());
  EXPECT_FALSE(fs::exists(FSandbox.StartRecord()));
}

}  // namespace
