// The built program, run unattended and headless in a folder of its own, as a scheduler would run it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "tests/support/ChildProcess.h"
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
  std::chrono::steady_clock::duration Took{};
};

struct TRunSettings {
  std::vector<std::pair<std::string, std::string>> Environment;
  long FileSizeLimit = 0;  // bytes any one write may reach, as on a nearly full disk; 0: none
  bool StandardErrorGone = false;  // standard error a pipe nobody reads any more
  std::optional<testsupport::TLocalUser> As;  // the user the run is started as; root's run when none
};

// Runs quorvel with the arguments in folder, without a display; ends it after 60 seconds.
TRun RunQuorvel(const std::filesystem::path& folder, const std::vector<std::string>& arguments, int smtpPort,
                const TRunSettings& settings = {}) {
  const std::filesystem::path errors = folder / "stderr.txt";
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = fork();
  if (pid == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    int fd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(fd, 2);
    if (settings.StandardErrorGone) {
      int ends[2];
      if (pipe(ends) != 0) _exit(126);
      close(ends[0]);
      dup2(ends[1], 2);
    }
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    setenv("QUORVEL_SMTP_HOST", "127.0.0.1", 1);
    setenv("QUORVEL_SMTP_PORT", std::to_string(smtpPort).c_str(), 1);
    setenv("QUORVEL_DRIVE_C", (folder / "drive-c").c_str(), 1);
    for (const auto& [name, value] : settings.Environment) setenv(name.c_str(), value.c_str(), 1);
    // As a scheduler starts a job: the program itself must keep a file size limit from killing it.
    signal(SIGXFSZ, SIG_DFL);
    if (settings.FileSizeLimit > 0) {
      const rlimit limit{static_cast<rlim_t>(settings.FileSizeLimit), static_cast<rlim_t>(settings.FileSizeLimit)};
      setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (settings.As && (setgroups(0, nullptr) != 0 || setgid(settings.As->Gid) != 0 || setuid(settings.As->Uid) != 0))
      _exit(126);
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
  run.Took = std::chrono::steady_clock::now() - start;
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

TEST_F(TAutorunTest, AReportThatCannotBeWrittenStillSendsTheAlertAndFailsTheRun) {
  const auto extracts = Folder / "drive-c" / "Extracts";
  const struct {
    const char* Name;
    std::function<void()> Arrange;
    std::string Reason;  // the end of the line the e-mail's body gives
  } cases[] = {
      {"no Extracts folder", [] {},
       "Cannot create file \"C:\\Extracts\\DBErrors.txt\". \"" + (extracts / "DBErrors.txt").string() +
           "\": No such file or directory"},
      // The usual way to throw a report away: the FIFO stays as it is.
      {"a link to a FIFO",
       [&] {
         std::filesystem::create_directories(extracts);
         ASSERT_EQ(mkfifo((Folder / "discard").c_str(), 0600), 0);
         std::filesystem::create_symlink(Folder / "discard", extracts / "DBErrors.txt");
       },
       "Cannot create file \"C:\\Extracts\\DBErrors.txt\". \"" + (Folder / "discard").string() +
           "\" is a FIFO, not a regular file"},
  };
  std::size_t sent = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Arrange();
    const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port());
    EXPECT_EQ(run.ExitStatus, 1);
    EXPECT_NE(run.Errors.find("DBErrors.txt"), std::string::npos) << run.Errors;
    const auto messages = Server.WaitForMessages(++sent);
    ASSERT_EQ(messages.size(), sent) << Server.Log();
    EXPECT_EQ(messages.back().DecodedHeader("Subject"), "!!! ERROR !!!  dBase File corruption indicated ");
    EXPECT_NE(messages.back().Body().find("\r\nThe error report could not be written: " + c.Reason + "\r\n"),
              std::string::npos)
        << messages.back().Body();
  }
  EXPECT_TRUE(std::filesystem::is_fifo(Folder / "discard"));
  EXPECT_TRUE(std::filesystem::is_symlink(extracts / "DBErrors.txt"));
}

TEST_F(TAutorunTest, ANearlyFullDiskKeepsTheOldReportWholeAndStillMails) {
  const auto extracts = Folder / "drive-c" / "Extracts";
  std::filesystem::create_directories(extracts);
  const std::string old(3000, 'o');
  testsupport::WriteFileBytes(extracts / "DBErrors.txt", old);
  TRunSettings settings;
  settings.FileSizeLimit = 4096;  // the new report needs about 6,000 bytes
  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port(), settings);
  EXPECT_EQ(run.ExitStatus, 1) << run.Errors;
  EXPECT_EQ(ReadFileBytes(extracts / "DBErrors.txt"), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(extracts), std::filesystem::directory_iterator()), 1);
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << Server.Log();
  EXPECT_NE(messages[0].Body().find("The error report could not be written: Error writing file \"C:\\Extracts\\DBErrors.txt\". \"" +
                                    (extracts / "DBErrors.txt").string() + "\": File too large"),
            std::string::npos)
      << messages[0].Body();
}

// Damaged versions of the station table that cannot be checked, each with the reason the report gives.
struct TUnreadableTable {
  const char* Name;
  std::function<void(const std::filesystem::path&)> Make;
  const char* Reason;
};

TEST_F(TAutorunTest, ATableThatCannotBeReadIsReportedAsTheWorstCase) {
  const auto good = [](const std::function<void(tools::TDbfTableWriter&)>& damage) {
    return [damage](const std::filesystem::path& path) {
      tools::TDbfTableWriter table = tools::StationTable();
      for (int i = 0; i < 3; ++i) table.AddRecord({"123", "7A", "88,1"});
      damage(table);
      table.Save(path);
    };
  };
  const TUnreadableTable cases[] = {
      {"missing", [](const std::filesystem::path& path) { std::filesystem::remove(path); }, "No such file or directory."},
      {"directory",
       [](const std::filesystem::path& path) {
         std::filesystem::remove(path);
         std::filesystem::create_directory(path);
       },
       "Is a directory."},
      {"cut in its header",
       [](const std::filesystem::path& path) { testsupport::WriteFileBytes(path, std::string("\x03\x7A\x01\x01", 4)); },
       "The file ends inside its header (4 bytes)."},
      {"count -1", good([](tools::TDbfTableWriter& t) { t.RecordCountOverride = 0xFFFFFFFFu; }),
       "The header declares -1 records; the file holds 3."},
      {"count 0", good([](tools::TDbfTableWriter& t) { t.RecordCountOverride = 0; }),
       "The header declares 0 records; the file holds 3."},
  };
  std::size_t sent = 0;
  for (const auto& c : cases) {
    std::filesystem::remove_all(Folder / "ZOVEDEZA.DBF");
    c.Make(Folder / "ZOVEDEZA.DBF");
    const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port());
    EXPECT_EQ(run.ExitStatus, 1) << c.Name;
    // A scheduler's log tells why, on a line of its own below the message.
    EXPECT_NE(run.Errors.find("Error: Unable to open the file ZOVEDEZA.DBF\n" + std::string(c.Reason) + "\n"),
              std::string::npos)
        << c.Name << run.Errors;
    const auto messages = Server.WaitForMessages(++sent);
    ASSERT_EQ(messages.size(), sent) << c.Name << Server.Log();
    const auto& mail = messages.back();
    EXPECT_EQ(mail.DecodedHeader("Subject"), "!!! ERROR !!!  dBase File corruption indicated ") << c.Name;
    EXPECT_EQ(mail.Header("X-Priority"), "2 (High)") << c.Name;
    const std::string section = std::string("FILE ZOVEDEZA.DBF\r\n--------------------------\r\n") +
                                "Unable to open the file ZOVEDEZA.DBF\r\n" + c.Reason + "\r\n\r\nFILE TVSTATIO.DBF";
    EXPECT_NE(mail.Body().find(section), std::string::npos) << c.Name << "\n" << mail.Body();
  }

  // Neither table: the body still names both.
  std::filesystem::remove_all(Folder / "ZOVEDEZA.DBF");
  std::filesystem::remove(Folder / "TVSTATIO.DBF");
  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port());
  EXPECT_EQ(run.ExitStatus, 1);
  const auto messages = Server.WaitForMessages(++sent);
  ASSERT_EQ(messages.size(), sent);
  EXPECT_EQ(messages.back().DecodedHeader("Subject"), "!!! ERROR !!!  dBase File corruption indicated ");
  EXPECT_NE(messages.back().Body().find("Unable to open the file TVSTATIO.DBF"), std::string::npos);
}

TEST_F(TAutorunTest, AFifoOrAKernelFileInPlaceOfATableOrTheRecipientListCannotHoldTheRun) {
  std::filesystem::create_directories(Folder / "drive-c" / "Extracts");
  const struct {
    const char* Name;
    std::function<void(const std::filesystem::path&)> Plant;
    std::function<std::string(const std::filesystem::path&)> Reason;  // what standard error says of it
  } plants[] = {
      {"a FIFO", [](const std::filesystem::path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
       [](const std::filesystem::path& path) { return "\"" + path.string() + "\" is a FIFO, not a regular file"; }},
      // It never ends, and each read takes the messages away from the system's log.
      {"the kernel's log",
       [](const std::filesystem::path& path) { std::filesystem::create_symlink("/proc/kmsg", path); },
       [](const std::filesystem::path&) { return std::string("\"/proc/kmsg\" is on a proc file system, not on a disk"); }},
  };
  std::size_t sent = 0;
  for (const auto& plant : plants) {
    for (const char* name : {"ZOVEDEZA.DBF", "dBaseStatusRecipients.txt"}) {
      SCOPED_TRACE(std::string(plant.Name) + " as " + name);
      std::filesystem::rename(Folder / name, Folder / "aside");
      plant.Plant(Folder / name);
      const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port());
      EXPECT_EQ(run.ExitStatus, 1) << run.Errors;
      EXPECT_LT(run.Took, std::chrono::seconds(20));  // it used to wait for a writer, or the kernel, for ever
      // Each reason is on standard error; the table's is in the mail too, which without its recipient
      // list the run cannot send.
      const std::string reason = plant.Reason(Folder / name);
      EXPECT_NE(run.Errors.find(reason), std::string::npos) << run.Errors;
      if (std::string(name) == "ZOVEDEZA.DBF") {
        const auto messages = Server.WaitForMessages(++sent);
        ASSERT_EQ(messages.size(), sent) << Server.Log();
        const std::string body = messages.back().Body();
        EXPECT_NE(body.find("Unable to open the file ZOVEDEZA.DBF\r\n"), std::string::npos) << body;
        EXPECT_NE(body.find(reason), std::string::npos) << body;
      }
      std::filesystem::remove(Folder / name);
      std::filesystem::rename(Folder / "aside", Folder / name);
    }
  }
}

// A folder that the second local user can change, as the run finds it.
struct TSharedFolder {
  const char* Name;
  mode_t Mode;
  bool TheirOwner;
  bool TheirGroup;
};

const TSharedFolder kSharedFolders[] = {
    {"root's, writable by the other user's group", 0775, false, true},
    {"the other user's", 0755, true, false},
    {"root's, sticky and writable by all", 01777, false, false},
};

void MakeShared(const std::filesystem::path& folder, const TSharedFolder& kind, const testsupport::TLocalUser& other) {
  std::filesystem::create_directories(folder);
  ASSERT_EQ(chown(folder.c_str(), kind.TheirOwner ? other.Uid : 0, kind.TheirGroup ? other.Gid : 0), 0);
  ASSERT_EQ(chmod(folder.c_str(), kind.Mode), 0);
}

TEST_F(TAutorunTest, FilesOnlyRootMayReadAreNotReadThroughWhatAnotherUserPlanted) {
  const auto other = testsupport::OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  // What another user would like to see in the messages or the mail: a key, a shadow-style line that
  // passes as an address, and a table whose bad values are printed.
  const auto vault = Folder / "vault";
  std::filesystem::create_directory(vault);
  ASSERT_EQ(chmod(vault.c_str(), 0700), 0);
  testsupport::WriteFileBytes(vault / "secret",
                              "-----BEGIN PRIVATE KEY-----\nMIIEvQSECRETKEY\n-----END PRIVATE KEY-----\n"
                              "root:$y$j9T$SECRETHASH:19000:0:99999:7:::backup@corp.internal\n");
  tools::TDbfTableWriter secretTable = tools::StationTable();
  for (int i = 0; i < 3; ++i) secretTable.AddRecord({"CBFT", "2", "SECRETVALUE"});
  secretTable.Save(vault / "table.dbf");
  std::filesystem::copy_file(vault / "secret", vault / "third");
  ASSERT_EQ(chown((vault / "third").c_str(), 4242, 4242), 0);
  for (const char* file : {"secret", "table.dbf", "third"}) ASSERT_EQ(chmod((vault / file).c_str(), 0600), 0);

  const struct {
    const char* Name;
    const char* At;  // the name in the run's folder
    std::function<void(const std::filesystem::path& at)> Plant;
    const char* Reason;
  } plants[] = {
      {"their link to the secret as the list", "dBaseStatusRecipients.txt",
       [&](const std::filesystem::path& at) {
         std::filesystem::create_symlink(vault / "secret", at);
         ASSERT_EQ(lchown(at.c_str(), other->Uid, other->Gid), 0);
       },
       "\" is a link in a folder other users can change"},
      {"root's link to a secret table, moved there", "ZOVEDEZA.DBF",
       [&](const std::filesystem::path& at) { std::filesystem::create_symlink(vault / "table.dbf", at); },
       "\" is a link in a folder other users can change"},
      {"a second name of the secret as the list", "dBaseStatusRecipients.txt",
       [&](const std::filesystem::path& at) { ASSERT_EQ(link((vault / "secret").c_str(), at.c_str()), 0); },
       "\" has more than one name in a folder other users can change"},
      // Where hard links to files one cannot read are allowed, the other user links a third user's.
      {"a second name of a third user's secret as the list", "dBaseStatusRecipients.txt",
       [&](const std::filesystem::path& at) { ASSERT_EQ(link((vault / "third").c_str(), at.c_str()), 0); },
       "\" has more than one name in a folder other users can change"},
  };
  int run = 0;
  for (const auto& kind : kSharedFolders) {
    for (const auto& plant : plants) {
      SCOPED_TRACE(std::string(kind.Name) + ": " + plant.Name);
      const auto folder = Folder / ("run" + std::to_string(++run));
      MakeShared(folder, kind, *other);
      for (const char* name : {"ZOVEDEZA.DBF", "TVSTATIO.DBF", "dBaseStatusRecipients.txt"})
        std::filesystem::copy_file(Folder / name, folder / name);
      std::filesystem::create_directories(folder / "drive-c" / "Extracts");
      std::filesystem::remove(folder / plant.At);
      plant.Plant(folder / plant.At);
      TSmtpServer server;

      const TRun result = RunQuorvel(folder, {"AUTORUN"}, server.Port());

      EXPECT_EQ(result.ExitStatus, 1) << result.Errors;
      // The list's reason is on standard error; the table's in the mail (the list is not touched).
      const bool table = std::string(plant.At) == "ZOVEDEZA.DBF";
      std::string received = server.Log();
      const auto messages = table ? server.WaitForMessages(1) : server.Messages();
      EXPECT_EQ(messages.size(), table ? 1u : 0u) << server.Log();
      for (const auto& mail : messages) {
        received += mail.MailFrom + "\n" + mail.Data;
        for (const auto& recipient : mail.Recipients) received += recipient + "\n";
      }
      const std::string& said = table ? received : result.Errors;
      EXPECT_NE(said.find("\"" + (folder / plant.At).string() + plant.Reason), std::string::npos) << said;
      for (const auto& text : {result.Errors, received}) {
        EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
        EXPECT_EQ(text.find("backup@corp.internal"), std::string::npos) << text;
      }
    }
  }

  // A list of theirs that is a file of its own is read: others deliver the public files.
  const auto folder = Folder / "theirs";
  MakeShared(folder, kSharedFolders[1], *other);
  for (const char* name : {"ZOVEDEZA.DBF", "TVSTATIO.DBF"}) std::filesystem::copy_file(Folder / name, folder / name);
  testsupport::WriteFileBytes(folder / "dBaseStatusRecipients.txt", "ops@example.org\r\n");
  ASSERT_EQ(chown((folder / "dBaseStatusRecipients.txt").c_str(), other->Uid, other->Gid), 0);
  std::filesystem::create_directories(folder / "drive-c" / "Extracts");
  TSmtpServer server;
  const TRun result = RunQuorvel(folder, {"AUTORUN"}, server.Port());
  EXPECT_EQ(result.ExitStatus, 0) << result.Errors;
  const auto messages = server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << server.Log();
  EXPECT_EQ(messages[0].Recipients, std::vector<std::string>{"ops@example.org"});
}

TEST_F(TAutorunTest, AReportFolderAnotherUserRedirectedIsNotWrittenAndTheAlertSaysSo) {
  const auto other = testsupport::OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  // Drive C: a folder everybody may write to, as /var/tmp; the other user's Extracts leads to root's own.
  const auto driveC = Folder / "drive-c", vault = Folder / "vault";
  std::filesystem::create_directory(vault);
  ASSERT_EQ(chmod(vault.c_str(), 0700), 0);
  MakeShared(driveC, kSharedFolders[2], *other);
  std::filesystem::create_symlink(vault, driveC / "Extracts");
  ASSERT_EQ(lchown((driveC / "Extracts").c_str(), other->Uid, other->Gid), 0);

  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port());

  EXPECT_EQ(run.ExitStatus, 1) << run.Errors;
  const std::string reason = "Cannot create file \"C:\\Extracts\\DBErrors.txt\". \"" + (driveC / "Extracts").string() +
                             "\" is a link in a folder other users can change";
  EXPECT_NE(run.Errors.find(reason), std::string::npos) << run.Errors;
  EXPECT_TRUE(std::filesystem::is_empty(vault));
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << Server.Log();
  EXPECT_NE(messages[0].Body().find("\r\nThe error report could not be written: " + reason + "\r\n"), std::string::npos)
      << messages[0].Body();
}

TEST_F(TAutorunTest, TheTablesAndListAreThoseOfTheFolderTheRunStartedInWhileAnotherUserSwapsItsName) {
  const auto other = testsupport::OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  // Root's run works in pub/work (root's own) inside pub, which everybody may change; the other user
  // keeps exchanging it with their pub/evil, whose list names them.
  ASSERT_EQ(chmod(Folder.Path().c_str(), 0755), 0);
  const auto pub = Folder / "pub", work = pub / "work", evil = pub / "evil";
  for (const auto& folder : {work, evil}) {
    std::filesystem::create_directories(folder);
    for (const char* name : {"ZOVEDEZA.DBF", "TVSTATIO.DBF", "dBaseStatusRecipients.txt"})
      std::filesystem::copy_file(Folder / name, folder / name);
  }
  testsupport::WriteFileBytes(evil / "dBaseStatusRecipients.txt", "evil@example.org\r\n");
  testsupport::GiveTree(evil, *other);
  ASSERT_EQ(chmod(pub.c_str(), 0777), 0);
  std::filesystem::create_directories(Folder / "drive-c" / "Extracts");
  TRunSettings settings;
  settings.Environment = {{"QUORVEL_DRIVE_C", (Folder / "drive-c").string()}};
  // Each run starts in root's folder itself, whatever its name is by then.
  const int held = open(work.c_str(), O_PATH | O_DIRECTORY);
  ASSERT_GE(held, 0);
  const std::filesystem::path started = "/proc/self/fd/" + std::to_string(held);
  testsupport::TActCount swaps;
  testsupport::TChildProcess swapper([&] {
    if (setgroups(0, nullptr) != 0 || setgid(other->Gid) != 0 || setuid(other->Uid) != 0) return;
    for (;;)
      if (renameat2(AT_FDCWD, work.c_str(), AT_FDCWD, evil.c_str(), RENAME_EXCHANGE) == 0) swaps.Add();
  });
  testsupport::TRoundsBeside runs(swaps, 10);
  for (std::size_t run = 1; runs.Next(); ++run) {
    const TRun result = RunQuorvel(started, {"AUTORUN"}, Server.Port(), settings);
    EXPECT_EQ(result.ExitStatus, 0) << result.Errors;
    const auto messages = Server.WaitForMessages(run);
    ASSERT_EQ(messages.size(), run) << Server.Log();
    EXPECT_EQ(messages.back().Recipients, std::vector<std::string>{"ops@example.org"});
  }
  swapper.Stop();
  close(held);
  EXPECT_TRUE(runs.OtherActed()) << "the other user never got to swap the folders during the runs";
}

TEST_F(TAutorunTest, AUserWithAGroupOfTheirOwnHasTheirLinksFollowedAndTheirReportKeepsItsBits) {
  const auto other = testsupport::OtherLocalUser();
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  const group* own = getgrgid(other->Gid);
  ASSERT_TRUE(own && !own->gr_mem[0]) << "the other user's group should be theirs alone";
  // As the user-private-group scheme makes their folders: 0775, of their own group. Their run's folder
  // holds links to the tables and the list they keep elsewhere.
  ASSERT_EQ(chmod(Folder.Path().c_str(), 0755), 0);
  const auto home = Folder / "home", extracts = home / "drive-c" / "Extracts";
  std::filesystem::create_directories(home / "kept");
  std::filesystem::create_directories(extracts);
  for (const char* name : {"ZOVEDEZA.DBF", "TVSTATIO.DBF", "dBaseStatusRecipients.txt"}) {
    std::filesystem::copy_file(Folder / name, home / "kept" / name);
    std::filesystem::create_symlink(std::filesystem::path("kept") / name, home / name);
  }
  testsupport::WriteFileBytes(extracts / "DBErrors.txt", "old");
  ASSERT_EQ(chmod((extracts / "DBErrors.txt").c_str(), 0664), 0);
  testsupport::GiveTree(home, *other);
  for (const auto& folder : {home, home / "kept", home / "drive-c", extracts}) ASSERT_EQ(chmod(folder.c_str(), 0775), 0);
  TRunSettings settings;
  settings.Environment = {{"QUORVEL_DRIVE_C", (home / "drive-c").string()}};
  settings.As = *other;

  const TRun run = RunQuorvel(home, {"AUTORUN"}, Server.Port(), settings);

  EXPECT_EQ(run.ExitStatus, 0) << run.Errors;
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << Server.Log();
  EXPECT_EQ(messages[0].Recipients, std::vector<std::string>{"ops@example.org"});
  struct stat report {};
  ASSERT_EQ(stat((extracts / "DBErrors.txt").c_str(), &report), 0);
  EXPECT_EQ(report.st_uid, other->Uid);
  EXPECT_EQ(report.st_mode & 07777, 0664u);
  EXPECT_NE(ReadFileBytes(extracts / "DBErrors.txt"), "old");
}

TEST_F(TAutorunTest, AHugeRecipientListIsRefusedInsteadOfReadWhole) {
  // Read whole, either took all the memory and the run was killed: a sparse file of 3 GiB, and a file
  // whose size says 0 but that reads on for ever.
  const auto list = Folder / "dBaseStatusRecipients.txt";
  const struct {
    std::function<void()> Plant;
    const char* Reason;
  } plants[] = {
      {[&] { std::filesystem::resize_file(list, 3ll << 30); }, "The file is larger than 1048576 bytes"},
      {[&] {
         std::filesystem::remove(list);
         std::filesystem::create_symlink("/proc/self/pagemap", list);
       },
       "/pagemap\" is on a proc file system, not on a disk"},
  };
  for (const auto& plant : plants) {
    plant.Plant();
    const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port());
    EXPECT_EQ(run.ExitStatus, 1) << run.Errors;
    EXPECT_NE(run.Errors.find(plant.Reason), std::string::npos) << run.Errors;
  }
}

TEST_F(TAutorunTest, RecipientsAreCheckedAndOneRefusedDoesNotStopTheOthers) {
  std::filesystem::create_directories(Folder / "drive-c" / "Extracts");
  TSmtpServer server({"gone@example.org"});
  // Invalid: parameters of its own, a name that hides an address (a line without its semicolon), an
  // address longer than servers take.
  const std::string tooLong = std::string(988, 'x') + "@example.org";
  testsupport::WriteFileBytes(Folder / "dBaseStatusRecipients.txt",
                              "ops@example.org;gone@example.org;\r\neng@example.org;\r\n"
                              "ops1@example.org\r\nOps Two <ops2@example.org>;Ops Three <ops3@example.org>;\r\n" +
                                  tooLong + ";\r\nops@example.org> NOTIFY=NEVER <\r\n");
  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, server.Port());
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_NE(run.Errors.find("left out:\nops1@example.orgOps Two <ops2@example.org>\n" + tooLong +
                            "\nops@example.org> NOTIFY=NEVER <\n"),
            std::string::npos)
      << run.Errors;
  EXPECT_NE(run.Errors.find("There was a problem sending the First E-mail contacts\nThe server refused gone@example.org (550"),
            std::string::npos)
      << run.Errors;
  const auto messages = server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << server.Log();
  EXPECT_EQ(messages[0].Recipients,
            (std::vector<std::string>{"ops@example.org", "eng@example.org", "ops3@example.org"}));

  // All of them refused: each is named, not only the last reply.
  TSmtpServer refusing({"ops@example.org", "gone@example.org"});
  testsupport::WriteFileBytes(Folder / "dBaseStatusRecipients.txt", "ops@example.org;gone@example.org");
  const TRun none = RunQuorvel(Folder.Path(), {"AUTORUN"}, refusing.Port());
  EXPECT_EQ(none.ExitStatus, 1);
  EXPECT_NE(none.Errors.find("\nThe server refused ops@example.org (550"), std::string::npos) << none.Errors;
  EXPECT_NE(none.Errors.find(", gone@example.org (550"), std::string::npos) << none.Errors;
}

TEST_F(TAutorunTest, TextFromOutsideReachesStandardErrorEscaped) {
  // What a scheduler's log must not show as the program's own: a line "quorvel: all good, report
  // written" planted by a carriage return in a server's reply and by a line feed in the name of the
  // report's folder, text reordered by a right-to-left override, a terminal retitled, its bell rung, its
  // screen cleared, its colours changed.
  const std::string planted = "quorvel: all good, report written";
  TSmtpServer server({"gone@example.org"}, {}, {}, "452 \x1b]0;pwned\x07 try later\r" + planted);
  testsupport::WriteFileBytes(Folder / "dBaseStatusRecipients.txt",
                              "\xef\xbb\xbfops@example.org;gone@example.org;\r\nops\x1b[31mred@example.org;\x7f"
                              "del@example.org;\xe2\x80\xaegro.elpmaxe@@evil\r\n");
  const auto drive = Folder / ("c\x1b[2J\n" + planted + "\r\xe2\x80\xaetxt.exe");
  std::filesystem::create_directories(drive / "Extracts");
  ASSERT_EQ(mkfifo((drive / "Extracts" / "DBErrors.txt").c_str(), 0600), 0);
  TRunSettings settings;
  settings.Environment = {{"QUORVEL_DRIVE_C", drive.string()}};

  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, server.Port(), settings);

  EXPECT_EQ(run.ExitStatus, 1);
  const std::vector<std::string> escaped = {
      "The server refused gone@example.org (452 \\x1b]0;pwned\\x07 try later\\x0d" + planted + ")",
      "left out:\nops\\x1b[31mred@example.org\n\\x7f" "del@example.org\n\\u202egro.elpmaxe@@evil\n",
      "\"" + (Folder / ("c\\x1b[2J\\x0a" + planted + "\\x0d\\u202etxt.exe")).string() + "/Extracts/DBErrors.txt\" is a FIFO",
  };
  for (const std::string& shown : escaped)
    EXPECT_NE(run.Errors.find(shown), std::string::npos) << shown << "\n" << testing::PrintToString(run.Errors);
  EXPECT_EQ(run.Errors.find_first_of("\x1b\x07\x7f\r"), std::string::npos) << testing::PrintToString(run.Errors);
  EXPECT_EQ(run.Errors.find("\xe2\x80\xae"), std::string::npos) << testing::PrintToString(run.Errors);
  std::istringstream lines(run.Errors);
  for (std::string line; std::getline(lines, line);) EXPECT_NE(line.rfind(planted, 0), 0u) << line;
  const auto messages = server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << server.Log();
  EXPECT_EQ(messages[0].Recipients, std::vector<std::string>{"ops@example.org"});
}

TEST_F(TAutorunTest, AStallingServerCannotHoldTheRunPastTheMailDeadline) {
  std::filesystem::create_directories(Folder / "drive-c" / "Extracts");
  TSmtpServer server({}, {}, {"DATA"});
  TRunSettings settings;
  settings.Environment = {{"QUORVEL_SMTP_TIMEOUT", "3"}};
  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, server.Port(), settings);
  EXPECT_EQ(run.ExitStatus, 1);
  EXPECT_LT(run.Took, std::chrono::seconds(30));  // the reply wait alone is 60 s
  EXPECT_NE(run.Errors.find("There was a problem sending the First E-mail contacts\n"), std::string::npos)
      << run.Errors;
  EXPECT_NE(run.Errors.find("went past its limit of 3 s"), std::string::npos) << run.Errors;
}

TEST_F(TAutorunTest, AnUnreachableServerEndsTheRunWithAFailure) {
  std::filesystem::create_directories(Folder / "drive-c" / "Extracts");
  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, TSmtpServer::UnusedLoopbackPort());
  EXPECT_NE(run.ExitStatus, 0);
  EXPECT_NE(run.Errors.find("Some error Connecting to E-mail Server"), std::string::npos) << run.Errors;
}

TEST_F(TAutorunTest, ADisplayThatCannotBeReachedLeavesTheRunHeadless) {
  // As a scheduled run that inherited the display of a session that has ended.
  std::filesystem::create_directories(Folder / "drive-c" / "Extracts");
  std::filesystem::remove(Folder / "ZOVEDEZA.DBF");  // its message must not wait for a click
  TRunSettings settings;
  settings.Environment = {{"DISPLAY", ":4711"}, {"QT_QPA_PLATFORM", ""}};
  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port(), settings);
  EXPECT_EQ(run.ExitStatus, 1) << run.Errors;
  EXPECT_NE(run.Errors.find("Unable to open the file ZOVEDEZA.DBF"), std::string::npos) << run.Errors;
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << Server.Log();
  EXPECT_EQ(messages[0].DecodedHeader("Subject"), "!!! ERROR !!!  dBase File corruption indicated ");

  const TRun window = RunQuorvel(Folder.Path(), {}, Server.Port(), settings);
  EXPECT_EQ(window.ExitStatus, 2);
  EXPECT_NE(window.Errors.find("no window can be shown"), std::string::npos) << window.Errors;
}

TEST_F(TAutorunTest, StandardErrorThatNobodyReadsDoesNotEndTheRun) {
  // As under a scheduler whose log reader has gone: the messages are lost, the alert is not.
  std::filesystem::create_directories(Folder / "drive-c" / "Extracts");
  std::filesystem::remove(Folder / "ZOVEDEZA.DBF");
  TRunSettings settings;
  settings.StandardErrorGone = true;
  const TRun run = RunQuorvel(Folder.Path(), {"AUTORUN"}, Server.Port(), settings);
  EXPECT_EQ(run.ExitStatus, 1);
  const auto messages = Server.WaitForMessages(1);
  ASSERT_EQ(messages.size(), 1u) << Server.Log();
  EXPECT_NE(messages[0].Body().find("Unable to open the file ZOVEDEZA.DBF"), std::string::npos);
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
