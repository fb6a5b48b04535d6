// The built program, run unattended and headless in a folder of its own, as a scheduler would run it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "tests/support/SmtpServer.h"
#include "tests/support/TestSupport.h"
#include "tools/DbfTableWriter.h"

namespace {

using testsupport::ReadFileBytes;
using testsupport::TSmtpServer;
using testsupport::TTempDir;

struct TRun {
  int ExitStatus = -1;
  std::string Errors;  // what the program wrote to standard error
};

// Runs quorvel with the arguments in folder, without a display; ends it after 60 seconds.
TRun RunQuorvel(const std::filesystem::path& folder, const std::vector<std::string>& arguments, int smtpPort) {
  const std::filesystem::path errors = folder / "stderr.txt";
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("QUORVEL_SMTP_HOST", "127.0.0.1", 1);
    setenv("QUORVEL_SMTP_PORT", std::to_string(smtpPort).c_str(), 1);
    setenv("QUORVEL_DRIVE_C", (folder / "drive-c").c_str(), 1);
    std::vector<char*> argv{const_cast<char*>(QUORVEL_EXE)};
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(QUORVEL_EXE, argv.data());
    _exit(127);
  }
  TRun run;
  int status = 0;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "quorvel did not end by itself";
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  run.ExitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.Errors = ReadFileBytes(errors);
  return run;
}

class TAutorunTest : public testing::Test {
protected:
  TAutorunTest() {
    tools::TDbfTableWriter bad = tools::StationTable();
    for (int i = 0; i < 150; ++i) bad.AddRecord({std::to_string(i), "7A", "88,1"});
    bad.Save(Folder / "ZOVEDEZA.DBF");
    tools::TDbfTableWriter good = tools::StationTable();
    good.AddRecord({"CBFT", "2", "55.25"});
    good.Save(Folder / "TVSTATIO.DBF");
    testsupport::WriteFileBytes(Folder / "dBaseStatusRecipients.txt", "ops@example.org\r\n");
  }
  TTempDir Folder;
  TSmtpServer Server;
};

TEST_F(TAutorunTest, ChecksSavesMailsAndEndsWithSuccess) {
  std::filesystem::create_directories(Folder / "drive-c" / "Extracts");
  const TRun run = RunQuorvel(Folder.Path(), {"autorun"}, Server.Port());
  EXPECT_EQ(run.ExitStatus, 0) << run.Errors;
  const std::string report = ReadFileBytes(Folder / "drive-c" / "Extracts" / "DBErrors.txt");
  EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 300);
  EXPECT_EQ(report.substr(0, 20), "BAD CallSign = \t\t0\r\n");
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << Server.Log();
  EXPECT_EQ(messages[0].DecodedHeader("Subject"), "!!! ERROR !!!  dBase File corruption indicated ");
  EXPECT_EQ(messages[0].Recipients, std::vector<std::string>{"ops@example.org"});
  EXPECT_NE(messages[0].Body().find("STOPPED tracking at 100 errors \r\n"), std::string::npos);
}

TEST_F(TAutorunTest, AFailedErrorReportEndsTheRunWithAFailureAndNoMail) {
  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port());
  EXPECT_NE(run.ExitStatus, 0);
  EXPECT_NE(run.Errors.find("DBErrors.txt"), std::string::npos) << run.Errors;
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_TRUE(Server.Messages().empty());
}

TEST_F(TAutorunTest, AnUnreachableServerEndsTheRunWithAFailure) {
  std::filesystem::create_directories(Folder / "drive-c" / "Extracts");
  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, TSmtpServer::UnusedLoopbackPort());
  EXPECT_NE(run.ExitStatus, 0);
  EXPECT_NE(run.Errors.find("Some error Connecting to E-mail Server"), std::string::npos) << run.Errors;
}

TEST_F(TAutorunTest, AnythingButTheOneWordNeedsADisplay) {
  for (const auto& arguments : std::vector<std::vector<std::string>>{{}, {"AUTORUN "}, {"AUTORUN", "X"}, {"/AUTORUN"}}) {
    const TRun run = RunQuorvel(Folder.Path(), arguments, Server.Port());
    EXPECT_EQ(run.ExitStatus, 2);
    EXPECT_NE(run.Errors.find("there is no display"), std::string::npos);
  }
  EXPECT_TRUE(Server.Messages().empty());
}

}  // namespace
