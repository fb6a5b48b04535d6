// The updater client against a real HTTPS server on loopback: the version comparison, the download and
// its faults, the connection loop with its dialogs, proxies through tinyproxy, the hand-over file and
// the start of the updater.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>
#include <sstream>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "tests/services/updater/UpdaterFixture.h"
#include "tests/support/PeImage.h"
#include "tests/support/SmtpServer.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ReadFileBytes;
using testsupport::TUpdaterSandbox;
using testsupport::VersionedImage;
using testsupport::WriteFileBytes;

// The update account's password; each check below searches every text shown to the user for it.
const char* const Password = testsupport::TUpdateServer::Password;

// Pos gives 0 when part is absent, so any other value means it was found.
bool Contains(const UnicodeString& text, const char* part) { return text.Pos(UnicodeString(part)) != 0; }

// Whatever the user was shown never holds the account's password.
void ExpectNoPasswordShown(const TScriptedDialogs& dialogs) {
  // Every recorded dialog is checked, both its text and its caption.
  for (const auto& shown : dialogs.Shown) {
    EXPECT_FALSE(Contains(shown.Text, Password)) << shown.Text;
    EXPECT_FALSE(Contains(shown.Caption, Password)) << shown.Caption;
  }
}

// One row of the version table: what the server publishes, what the installed image carries and
// the expected answer.
struct TVersionCase {
  const char* Name;
  std::string ServerText;  // "<404>": no version file
  os::TVersionNumbers Installed;
  bool Update;
};

TEST(TlindqarupdatermanagerTest, VersionsDecideTheDownload) {
  TUpdaterSandbox sandbox;
  const TVersionCase cases[] = {
      {"build number ignored", "2.1.0", {2, 1, 0, 7}, false},
      {"lower on the server", "2.1.0", {2, 2, 0, 0}, true},
      {"higher on the server", "3.0.1\r\n", {2, 9, 9, 0}, true},
      {"two digits", "10.1.0", {9, 9, 9, 9}, false},
      {"short", "2.1", {9, 9, 9, 9}, false},
      {"empty", "", {9, 9, 9, 9}, false},
      {"1 MiB of digits", std::string(1 << 20, '7'), {1, 1, 1, 1}, false},
      {"missing", "<404>", {9, 9, 9, 9}, false},
  };
  // Each case reinstalls and deletes the old version file first, so no earlier row's file remains;
  // a "<404>" row then publishes nothing and the server answers not found.
  for (const auto& c : cases) {
    sandbox.Install(VersionedImage(c.Installed));
    fs::remove(sandbox.Server.FilePath("LindqarUpdaterVersion.txt"));
    if (c.ServerText != "<404>") sandbox.Server.Publish("LindqarUpdaterVersion.txt", c.ServerText);
    // A new manager for each row, so nothing from an earlier check carries over.
    vx::TLindqarUpdaterManager manager(vx::lgEnglish);
    EXPECT_EQ(c.Update, manager.CheckForUpdateOfLindqarUpdater()) << c.Name;
  }
  // An installed updater without version information, or with a damaged one, reads as 0.0.0.0.
  sandbox.Server.Publish("LindqarUpdaterVersion.txt", "0.0.0");
  sandbox.Install("not an executable");
  EXPECT_FALSE(vx::TLindqarUpdaterManager(vx::lgEnglish).CheckForUpdateOfLindqarUpdater());
  sandbox.Install(testsupport::BuildPeImage(os::BuildVersionInfo({1, 2, 3, 4}, {{L"FileVersion", L"1.two"}})));
  EXPECT_FALSE(vx::TLindqarUpdaterManager(vx::lgEnglish).CheckForUpdateOfLindqarUpdater());
  sandbox.Server.SetFaults(R"({"/pelk_download/LindqarUpdater/LindqarUpdaterVersion.txt": {"status": 500}})");
  sandbox.Server.Publish("LindqarUpdaterVersion.txt", "1.0.0");
  EXPECT_FALSE(vx::TLindqarUpdaterManager(vx::lgEnglish).CheckForUpdateOfLindqarUpdater());
}

TEST(TlindqarupdatermanagerTest, TheGoodDownloadIsInstalledExecutableAndStarted) {
  TUpdaterSandbox sandbox;
  sandbox.Install(VersionedImage({2, 2, 0, 0}));
  sandbox.Server.Publish("LindqarUpdaterVersion.txt", "2.1.0");
  const std::string standIn = testsupport::StandInBytes();
  sandbox.Server.PublishWithChecksum("LindqarUpdater.exe", standIn);
  // The hand-over is expected to hold the running program's real path from /proc/self/exe, not
  // this first argument, and the other arguments joined by spaces as "a b c", with "b c" unquoted.
  Application->SetArguments(std::vector<UnicodeString>{L"/usr/bin/quorvel", L"a", L"b c"});

  vx::TLindqarUpdaterManager manager(vx::lgFrench);
  manager.UpdateApplication(vx::lqaPatternEditor);

  EXPECT_EQ(standIn, ReadFileBytes(sandbox.UpdaterExe()));
  struct stat st {};
  ASSERT_EQ(0, ::stat(sandbox.UpdaterExe().c_str(), &st));
  // The mask keeps only the permission, setuid, setgid and sticky bits, so exactly 0755 is
  // required.
  EXPECT_EQ(0755u, st.st_mode & 07777);
  // A single name shows no temporary download file is left behind.
  EXPECT_EQ(std::vector<std::string>{"LindqarUpdater.exe"}, sandbox.UpdaterFolderNames());
  const std::string record = sandbox.WaitForStartRecord();
  // The started program records its folder as a canonical path, so the expectation resolves the
  // sandbox path the same way.
  EXPECT_NE(std::string::npos, record.find("folder=" + fs::canonical(sandbox.UpdaterFolder()).string() + "\n")) << record;
  // The updater is started with no arguments; what it needs reaches it through the hand-over file.
  EXPECT_NE(std::string::npos, record.find("arguments=0\n")) << record;
  const fs::path exe = fs::read_symlink("/proc/self/exe");
  // The hand-over holds CRLF-ended lines: five numbers fixed by this call, then the running
  // program's folder, its file name and the remaining arguments.
  EXPECT_NE(std::string::npos, record.find("handover=yes\n1\r\n1\r\n0\r\n0\r\n0\r\n" + exe.parent_path().string() + "\r\n" +
                                           exe.filename().string() + "\r\na b c\r\n"))
      << record;
}

// Arrange receives the server and the offered bytes and publishes them in one faulty way.
struct TDownloadFault {
  const char* Name;
  std::function<void(const testsupport::TUpdateServer&, const std::string&)> Arrange;
};

// Every fault must throw, within 20 seconds, and leave the installed updater, its folder, the
// hand-over file and the start record as they were.
TEST(TlindqarupdatermanagerTest, AFailedDownloadKeepsTheInstalledUpdater) {
  TUpdaterSandbox sandbox;
  const std::string installed = VersionedImage({1, 0, 0, 0});
  // 300000 bytes, far more than the 1000 after which the "truncated" fault closes the connection.
  const std::string offered(300000, 'x');
  const std::string exe = "/pelk_download/LindqarUpdater/LindqarUpdater.exe";
  const TDownloadFault faults[] = {
      {"checksum differs", [&](auto& s, auto& b) { s.Publish("LindqarUpdater.exe", b); s.Publish("LindqarUpdater.exe.sha256", std::string(64, 'a') + "  LindqarUpdater.exe\n"); }},
      {"checksum missing", [&](auto& s, auto& b) { s.Publish("LindqarUpdater.exe", b); }},
      {"checksum malformed", [&](auto& s, auto& b) { s.Publish("LindqarUpdater.exe", b); s.Publish("LindqarUpdater.exe.sha256", "not a digest\n"); }},
      {"checksum of another file", [&](auto& s, auto& b) { s.Publish("LindqarUpdater.exe", b); s.Publish("LindqarUpdater.exe.sha256", testsupport::Sha256Hex(b) + "  Other.exe\n"); }},
      {"truncated", [&](auto& s, auto& b) { s.PublishWithChecksum("LindqarUpdater.exe", b); s.SetFaults("{\"" + exe + "\": {\"close_after\": 1000}}"); }},
      {"stalled", [&](auto& s, auto& b) { s.PublishWithChecksum("LindqarUpdater.exe", b); s.SetFaults("{\"" + exe + "\": {\"stall\": 30}}"); }},
      {"status 500", [&](auto& s, auto& b) { s.PublishWithChecksum("LindqarUpdater.exe", b); s.SetFaults("{\"" + exe + "\": {\"status\": 500}}"); }},
      {"not found", [&](auto& s, auto& b) { s.Publish("LindqarUpdater.exe.sha256", testsupport::Sha256Hex(b) + "  LindqarUpdater.exe\n"); }},
  };
  // Before each fault, the installed image is restored, both offered files are deleted and the
  // faults are cleared, so a case sees only its own arrangement.
  for (const auto& fault : faults) {
    sandbox.Install(installed);
    fs::remove(sandbox.Server.FilePath("LindqarUpdater.exe"));
    fs::remove(sandbox.Server.FilePath("LindqarUpdater.exe.sha256"));
    sandbox.Server.SetFaults("{}");
    fault.Arrange(sandbox.Server, offered);
    sandbox.Server.Publish("LindqarUpdaterVersion.txt", "2.0.0");
    vx::TLindqarUpdaterManager manager(vx::lgEnglish);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(manager.UpdateApplication(vx::lqaQuorvel), Exception) << fault.Name;
    // The "stalled" fault holds for 30 seconds, so staying under 20 needs the sandbox's 3-second
    // time-out to cut it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20)) << fault.Name;
    EXPECT_EQ(installed, ReadFileBytes(sandbox.UpdaterExe())) << fault.Name;
    EXPECT_EQ(std::vector<std::string>{"LindqarUpdater.exe"}, sandbox.UpdaterFolderNames()) << fault.Name;
    // Neither file may exist: nothing is handed over or started after a failed download.
    EXPECT_FALSE(fs::exists(sandbox.HandOverFile())) << fault.Name;
    EXPECT_FALSE(fs::exists(sandbox.StartRecord())) << fault.Name;
  }
  // A listing that is wrong, missing or too long to be one gives the checksum message.
  const std::string listing = testsupport::Sha256Hex(offered) + "  LindqarUpdater.exe\n";
  // A well-formed listing of many files that names the updater rightly, only too long to be read.
  std::string longListing;
  // Each line is 64 hex digits plus "  OtherN.exe\n", 77 bytes for a one-digit N and 78 for two;
  // the loop stops after 53 lines at 4124 bytes, so the updater's line starts past the first 4096.
  for (int i = 0; longListing.size() <= 4096; ++i)
    longListing += testsupport::Sha256Hex("file " + std::to_string(i)) + "  Other" + std::to_string(i) + ".exe\n";
  longListing += listing;
  const struct {
    const char* Name;
    std::string Listing;  // "<404>": none
    std::string Faults;
  } listings[] = {
      {"wrong", std::string(64, 'b') + "  LindqarUpdater.exe\n", "{}"},
      {"missing", "<404>", "{}"},
      {"status 500", listing, "{\"" + exe + ".sha256\": {\"status\": 500}}"},
      {"over 4 KiB", longListing, "{}"},
  };
  // The executable is published once, without a listing; only the listing and faults change per
  // row.
  sandbox.Install(installed);
  sandbox.Server.Publish("LindqarUpdater.exe", offered);
  for (const auto& c : listings) {
    fs::remove(sandbox.Server.FilePath("LindqarUpdater.exe.sha256"));
    if (c.Listing != "<404>") sandbox.Server.Publish("LindqarUpdater.exe.sha256", c.Listing);
    sandbox.Server.SetFaults(c.Faults);
    try {
      // Called directly, without the version check, so each row reaches the checksum step.
      vx::TLindqarUpdaterManager(vx::lgEnglish).UpdateLindqarUpdater();
      ADD_FAILURE() << c.Name;
    } catch (const Exception& e) {
      // All four rows, wrong, absent, failed or unread, give the same message.
      EXPECT_EQ(L"The downloaded 'LindqarUpdater.exe' does not match its published checksum.", e.Message) << c.Name;
    }
    EXPECT_EQ(installed, ReadFileBytes(sandbox.UpdaterExe())) << c.Name;
  }
  // The "over 4 KiB" listing is still published, so a French manager fails the same way with the
  // French message.
  try {
    vx::TLindqarUpdaterManager(vx::lgFrench).UpdateLindqarUpdater();
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_NE(0, e.Message.Pos(L"somme de contr\u00f4le")) << e.Message;
  }
}

TEST(TlindqarupdatermanagerTest, AnOversizedOrEndlessDownloadIsCutShort) {
  TUpdaterSandbox sandbox;
  const std::string installed = VersionedImage({1, 0, 0, 0});
  const std::string exe = "/pelk_download/LindqarUpdater/LindqarUpdater.exe";
  {
    // The limits follow the settings (the sandbox's time-out is 3 seconds).
    vx::TLindqarUpdaterManager manager(vx::lgEnglish);
    // 256 << 20 is 268435456 bytes, and 60000 milliseconds is the transfer limit, apart from the
    // 3-second setting.
    EXPECT_EQ(256LL << 20, manager.HttpClient()->MaxReplyBytes);
    EXPECT_EQ(60000, manager.HttpClient()->TransferTimeout);
  }
  // Each row lowers one limit, or none, so a 300000-byte download must break it and name the limit
  // in the message.
  const struct {
    const char* Name;
    std::string Faults;
    long long MaxBytes;
    int Deadline;  // milliseconds, 0: the manager's own
    const char* Expected;
  } cases[] = {
      {"announced beyond the cap", "{}", 100000, 0, "longer than 100000 bytes"},
      {"sent beyond the cap without a length", "{\"" + exe + "\": {\"drip\": 0.01}}", 20000, 0, "longer than 20000 bytes"},
      {"dripping past the deadline", "{\"" + exe + "\": {\"drip\": 0.2}}", 0, 2000, "timed out"},
  };
  for (const auto& c : cases) {
    sandbox.Install(installed);
    sandbox.Server.PublishWithChecksum("LindqarUpdater.exe", std::string(300000, 'x'));
    sandbox.Server.SetFaults(c.Faults);
    vx::TLindqarUpdaterManager manager(vx::lgEnglish);
    // Zero leaves the manager's default in place.
    if (c.MaxBytes) manager.HttpClient()->MaxReplyBytes = c.MaxBytes;
    if (c.Deadline) manager.HttpClient()->TransferTimeout = c.Deadline;
    try {
      manager.UpdateLindqarUpdater();
      ADD_FAILURE() << c.Name;
    } catch (const Exception& e) {
      // Only part of the message is compared, so the exact wording around the number may vary.
      EXPECT_TRUE(Contains(e.Message, c.Expected)) << c.Name << ": " << e.Message;
    }
    EXPECT_EQ(installed, ReadFileBytes(sandbox.UpdaterExe())) << c.Name;
    EXPECT_EQ(std::vector<std::string>{"LindqarUpdater.exe"}, sandbox.UpdaterFolderNames()) << c.Name;
  }
}

TEST(TlindqarupdatermanagerTest, AnUnwritableFolderFailsCleanly) {
  // Root writes into any folder: as root, the case is the second local user's, in a sandbox of theirs.
  const auto other = testsupport::OtherLocalUser();
  TUpdaterSandbox sandbox;
  sandbox.Install(VersionedImage({1, 0, 0, 0}));
  sandbox.Server.PublishWithChecksum("LindqarUpdater.exe", "new");
  if (other) {
    // The copied CA lies inside the sandbox, so it passes to the other user with the tree.
    fs::copy_file(sandbox.Server.CAFile(), sandbox.Path("ca.pem"));
    sandbox.Environment().Set("QUORVEL_UPDATE_CA_FILE", sandbox.Path("ca.pem").string());
    testsupport::GiveTree(sandbox.Path("."), *other);
  }
  // 0555 lets the folder be read and entered but not written, so no new file can be created in it.
  fs::permissions(sandbox.UpdaterFolder(), fs::perms(0555));
  {
    // The scope ends before the permissions are restored below, so they are restored as the test's
    // own user.
    std::optional<testsupport::TActingAs> acting;
    if (other) acting.emplace(*other);
    try {
      vx::TLindqarUpdaterManager(vx::lgEnglish).UpdateLindqarUpdater();
      ADD_FAILURE() << "the update went through";
    } catch (const Exception& e) {
      // The message must carry the system's error text.
      EXPECT_TRUE(Contains(e.Message, "Permission denied")) << e.Message;
    }
  }
  fs::permissions(sandbox.UpdaterFolder(), fs::perms(0755));
  EXPECT_EQ(VersionedImage({1, 0, 0, 0}), ReadFileBytes(sandbox.UpdaterExe()));
}


TEST(TlindqarupdatermanagerTest, AnInstalledUpdaterOfAnotherUserLendsNoPermissionsToTheNewOne) {
  const auto other = testsupport::OtherLocalUser();
  // chown to another user needs root, so the case is skipped otherwise.
  if (!other) GTEST_SKIP() << "only root can make a second local user";
  TUpdaterSandbox sandbox;
  sandbox.Install(VersionedImage({1, 0, 0, 0}));
  ASSERT_EQ(0, ::chown(sandbox.UpdaterExe().c_str(), other->Uid, other->Gid));
  // 04777 sets setuid and every permission on the old file; none of it may pass to the new one.
  ASSERT_EQ(0, ::chmod(sandbox.UpdaterExe().c_str(), 04777));
  sandbox.Server.PublishWithChecksum("LindqarUpdater.exe", "new");
  vx::TLindqarUpdaterManager(vx::lgEnglish).UpdateLindqarUpdater();
  EXPECT_EQ("new", ReadFileBytes(sandbox.UpdaterExe()));
  struct stat st {};
  ASSERT_EQ(0, ::stat(sandbox.UpdaterExe().c_str(), &st));
  // The new file belongs to the user running the update, not to the old file's owner.
  EXPECT_EQ(geteuid(), st.st_uid);
  // umask has no read-only form, so it is set to 0 and set back at once to learn its value.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // With a umask of 022, for example, the expected mode is 0755, with no setuid bit.
  EXPECT_EQ(0777u & ~mask, st.st_mode & 07777);
}
// One way to make the connection fail, with a part of the text the first dialog must show.
struct TConnectionCase {
  const char* Name;
  std::function<void(TUpdaterSandbox&)> Arrange;
  const char* Expected;  // part of the message shown
};

// Each failure must show a message box, then the connection form, and then throw with the caption
// as message.
TEST(TlindqarupdatermanagerTest, FailedConnectionsAreShownThenCancelled) {
  testsupport::TSilentServer silent;
  // A loopback port nothing listens on, so the connection is refused.
  const int closedPort = testsupport::TSmtpServer::UnusedLoopbackPort();
  // "imeout" matches both "Timeout" and "timeout"; the silent server accepts but never answers,
  // and its 2-second time-out is what ends the wait.
  const TConnectionCase cases[] = {
      {"untrusted certificate", [](auto& s) { s.Environment().Set("QUORVEL_UPDATE_CA_FILE", s.Server.OtherCAFile().string()); }, "certificate"},
      {"wrong password", [](auto& s) { s.Environment().Set("QUORVEL_UPDATE_PASSWORD", "wrong"); }, "401"},
      {"closed port", [&](auto& s) { s.Environment().Set("QUORVEL_UPDATE_URL", "https://127.0.0.1:" + std::to_string(closedPort) + "/x/"); }, "127.0.0.1"},
      {"silent server", [&](auto& s) { s.Environment().Set("QUORVEL_UPDATE_URL", "https://127.0.0.1:" + std::to_string(silent.Port()) + "/x/"); s.Environment().Set("QUORVEL_UPDATE_TIMEOUT", "2"); }, "imeout"},
  };
  for (const auto& c : cases) {
    // Each case builds its own sandbox, so the setting Arrange changes does not reach the next
    // case.
    TUpdaterSandbox inner;  // a fresh environment for each case
    inner.Install(VersionedImage({1, 0, 0, 0}));
    c.Arrange(inner);
    vx::TLindqarUpdaterManager manager(vx::lgEnglish);
    const auto start = std::chrono::steady_clock::now();
    try {
      manager.UpdateApplication(vx::lqaQuorvel);
      ADD_FAILURE() << c.Name;
    } catch (const Exception& e) {
      EXPECT_EQ(L"Failed to Connect to the Corvana Server", e.Message) << c.Name;
    }
    // Six seconds leaves room for the silent case's single 2-second wait and no more.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(6)) << c.Name;
    const auto& shown = inner.Dialogs->Shown;
    ASSERT_EQ(2u, shown.size()) << c.Name;
    EXPECT_EQ(TShownDialog::MessageBox, shown[0].Kind);
    EXPECT_EQ(L"Failed to Connect to the Corvana Server", shown[0].Caption);
    EXPECT_TRUE(Contains(shown[0].Text, c.Expected)) << c.Name << ": " << shown[0].Text;
    EXPECT_EQ(TShownDialog::ModalForm, shown[1].Kind);
    EXPECT_EQ(L"HTTP Connection Failed", shown[1].Caption);
    // This includes the wrong-password case, whose 401 text must not echo the credentials.
    ExpectNoPasswordShown(*inner.Dialogs);
    EXPECT_FALSE(fs::exists(inner.HandOverFile()));
  }
}

// Runs check in a child process that sees folder in place of the system's certificate folder
// (/etc/ssl/certs, in a mount namespace of its own); returns what check returned, or "skip: why" when
// this machine does not allow it.
std::string WithSystemCertificates(const fs::path& folder, const std::function<std::string()>& check) {
  return testsupport::TextFromChild([&]() -> std::string {
    // Either failure returns a skip text instead of running check, so a machine without the
    // privilege skips the test rather than failing it; the mount exists only in the child's
    // namespace.
    if (!testsupport::UnshareMounts() || mount(folder.c_str(), "/etc/ssl/certs", nullptr, MS_BIND, nullptr) != 0)
      return std::string("skip: a private mount of /etc/ssl/certs is not allowed here: ") + std::strerror(errno);
    return check();
  });
}

TEST(TlindqarupdatermanagerTest, TheCAFileReplacesTheSystemsCertificates) {
  TUpdaterSandbox sandbox;
  // A system whose certificates include the one the server shows, as a file and hashed in the folder.
  const fs::path system = sandbox.Path("system-certs");
  fs::create_directories(system);
  fs::copy_file(sandbox.Server.CAFile(), system / "standin.pem");
  testsupport::TChildProcess rehash({"/usr/bin/openssl", "rehash", system.string()}, sandbox.Path("rehash.log"));
  // The wait is 30000 milliseconds; the log is shown if rehash fails.
  ASSERT_EQ(0, rehash.WaitForExit(30000)) << ReadFileBytes(sandbox.Path("rehash.log"));
  fs::copy_file(sandbox.Server.CAFile(), system / "ca-certificates.crt");

  // An empty path means the variable is unset, so the system's store applies.
  const std::pair<const char*, std::string> settings[] = {
      {"the system's", ""},
      {"another CA", sandbox.Server.OtherCAFile().string()},
      {"the server's CA", sandbox.Server.CAFile().string()},
  };
  // The settings are changed with setenv and unsetenv inside the child, so the parent's
  // environment stays as it was.
  const std::string report = WithSystemCertificates(system, [&] {
    std::string lines;
    for (const auto& [name, caFile] : settings) {
      if (caFile.empty()) unsetenv("QUORVEL_UPDATE_CA_FILE");
      else setenv("QUORVEL_UPDATE_CA_FILE", caFile.c_str(), 1);
      UnicodeString error;
      // A new manager each time, so it reads the variable as just set.
      const bool accepted = vx::TLindqarUpdaterManager(vx::lgEnglish).TestHttpConnection(error);
      lines += std::string(name) + (accepted ? ": accepted" : ": refused, " + error.ToUtf8()) + "\n";
    }
    return lines;
  });
  if (report.rfind("skip:", 0) == 0) GTEST_SKIP() << report;
  std::istringstream lines(report);
  std::string line;
  for (const char* expected : {"the system's: accepted", "another CA: refused, ", "the server's CA: accepted"}) {
    ASSERT_TRUE(std::getline(lines, line)) << report;
    // find returning 0 means the line begins with the expected text.
    EXPECT_EQ(0u, line.find(expected)) << line;
  }
  // The refusal for the other CA must name the certificate as the reason.
  EXPECT_TRUE(Contains(UnicodeString::FromUtf8(report), "certificate")) << report;
  // The refused server never saw the request, nor the credentials with it.
  EXPECT_EQ(2u, sandbox.Server.Requests().size());
}

TEST(TlindqarupdatermanagerTest, ACAFileTooLargeOrReachedThroughAFolderOthersCanChangeIsNotRead) {
  TUpdaterSandbox sandbox;
  // The server's own certificate, then more than a certificate file may hold: read whole, it would pass.
  std::string large = ReadFileBytes(sandbox.Server.CAFile());
  // 4u << 20 is 4194304; one more byte, padded with newlines after the valid certificate, makes
  // only the size wrong.
  large.resize((4u << 20) + 1, '\n');
  WriteFileBytes(sandbox.Path("large.pem"), large);
  const fs::path shared = sandbox.Path("shared");
  fs::create_directories(shared);
  // 0777 lets any user change the folder; the link in it points at the real CA, so only where the
  // link lives makes it refused.
  fs::permissions(shared, fs::perms(0777));
  fs::create_symlink(sandbox.Server.CAFile(), shared / "ca.pem");
  const std::pair<fs::path, std::string> cases[] = {
      {sandbox.Path("large.pem"), "The file is larger than 4194304 bytes"},
      {shared / "ca.pem", "\"" + (shared / "ca.pem").string() + "\" is a link in a folder other users can change"},
  };
  for (const auto& [path, reason] : cases) {
    sandbox.Environment().Set("QUORVEL_UPDATE_CA_FILE", path.string());
    UnicodeString error;
    EXPECT_FALSE(vx::TLindqarUpdaterManager(vx::lgEnglish).TestHttpConnection(error)) << path;
    EXPECT_TRUE(Contains(error, reason.c_str())) << error;
  }
  // Both refusals happen before any connection reaches the server.
  EXPECT_TRUE(sandbox.Server.Requests().empty());
}

TEST(TlindqarupdatermanagerTest, RetryTriesAgainUntilTheServerAnswers) {
  TUpdaterSandbox sandbox;
  // No version file is published, so no download happens, and once a connection succeeds the
  // installed program is started and writes its record.
  sandbox.Install(testsupport::StandInBytes());
  // Every request under the updater's folder gets 503 until the faults are cleared.
  sandbox.Server.SetFaults(R"({"/pelk_download/LindqarUpdater/": {"status": 503}})");
  int modalShown = 0;
  sandbox.Dialogs->OnModal = [&](TCustomForm& form) {
    // The second time, the server is back before Retry is pressed.
    if (++modalShown == 2) sandbox.Server.SetFaults("{}");
    form.SetModalResult(mrOk);
  };
  vx::TLindqarUpdaterManager manager(vx::lgFrench);
  manager.UpdateApplication(vx::lqaQuorvel);
  EXPECT_EQ(2, modalShown);
  // Shown holds the message box and then the form of the first failure.
  EXPECT_EQ(L"Ne peut se connecter au serveur 'Corvana'", sandbox.Dialogs->Shown.at(0).Caption);
  EXPECT_EQ(L"Ne peut \u00e9tablir une connexion HTTP", sandbox.Dialogs->Shown.at(1).Caption);
  EXPECT_FALSE(sandbox.WaitForStartRecord().empty());
}

TEST(TlindqarupdatermanagerTest, TheProxyCarriesTheConnectionWhenEnabled) {
  TUpdaterSandbox sandbox;
  sandbox.Install(VersionedImage({1, 0, 0, 0}));
  testsupport::TTinyProxy proxy;
  // The proxy is named only for http, in the "http=host:port" form.
  const std::string settings = "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings]\r\n"
                               "\"ProxyServer\"=\"http=127.0.0.1:" + std::to_string(proxy.Port()) + "\"\r\n";

  sandbox.Install(VersionedImage({1, 0, 0, 0}), settings + "\"ProxyEnable\"=dword:00000000\r\n");
  UnicodeString error;
  EXPECT_TRUE(vx::TLindqarUpdaterManager(vx::lgEnglish).TestHttpConnection(error)) << error;
  // Disabled, the proxy is passed by, so its log holds no tunnel request.
  EXPECT_EQ(std::string::npos, proxy.Log().find("CONNECT 127.0.0.1")) << proxy.Log();

  sandbox.Install(VersionedImage({1, 0, 0, 0}), settings + "\"ProxyEnable\"=dword:00000001\r\n");
  EXPECT_TRUE(vx::TLindqarUpdaterManager(vx::lgEnglish).TestHttpConnection(error)) << error;
  // Enabled, the HTTPS connection goes through a CONNECT tunnel to the update server's port.
  EXPECT_NE(std::string::npos, proxy.Log().find("CONNECT 127.0.0.1:" + std::to_string(sandbox.Server.Port()))) << proxy.Log();
}

TEST(TlindqarupdatermanagerTest, AProxyWantingCredentialsOrGoneIsReported) {
  TUpdaterSandbox sandbox;
  // The proxy wants credentials the settings never give, so it answers 407.
  testsupport::TTinyProxy proxy("proxyuser:proxypass");
  const auto registry = [](int port) {
    return "[HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Internet Settings]\r\n"
           "\"ProxyEnable\"=dword:1\r\n\"ProxyServer\"=\"127.0.0.1:" + std::to_string(port) + "\"\r\n";
  };
  sandbox.Install(VersionedImage({1, 0, 0, 0}), registry(proxy.Port()));
  UnicodeString error;
  EXPECT_FALSE(vx::TLindqarUpdaterManager(vx::lgEnglish).TestHttpConnection(error));
  EXPECT_TRUE(Contains(error, "407")) << error;
  // The update account's password must not appear in the proxy error.
  EXPECT_FALSE(Contains(error, Password)) << error;

  // Now the proxy's port has no listener; the error only has to say something.
  sandbox.Install(VersionedImage({1, 0, 0, 0}), registry(testsupport::TSmtpServer::UnusedLoopbackPort()));
  EXPECT_FALSE(vx::TLindqarUpdaterManager(vx::lgEnglish).TestHttpConnection(error));
  EXPECT_FALSE(error.IsEmpty());
}

TEST(TlindqarupdatermanagerTest, SettingsThatCannotBeTrustedAreRefusedBeforeAnyRequest) {
  TUpdaterSandbox sandbox;
  // Each URL must be refused in the constructor with a message naming the fault and the variable,
  // and the password in "user:pw" must never appear in it.
  const std::pair<const char*, const char*> urls[] = {
      {"http://127.0.0.1/pelk/", "https"},
      {"https:///pelk/", "server"},
      {"https://user:pw@127.0.0.1/pelk/", "user name"},
      {"ftp://127.0.0.1/", "https"},
  };
  for (const auto& [url, part] : urls) {
    sandbox.Environment().Set("QUORVEL_UPDATE_URL", url);
    try {
      vx::TLindqarUpdaterManager manager(vx::lgEnglish);
      ADD_FAILURE() << url;
    } catch (const Exception& e) {
      EXPECT_TRUE(Contains(e.Message, part)) << e.Message;
      EXPECT_TRUE(Contains(e.Message, "QUORVEL_UPDATE_URL")) << e.Message;
      EXPECT_FALSE(Contains(e.Message, "pw")) << e.Message;
    }
  }
  // The URL is valid again, so only the time-out is at fault; 0, -1, "ten" and "1.5" are all
  // refused.
  sandbox.Environment().Set("QUORVEL_UPDATE_URL", sandbox.Server.BaseUrl());
  for (const char* timeout : {"0", "-1", "ten", "1.5"}) {
    sandbox.Environment().Set("QUORVEL_UPDATE_TIMEOUT", timeout);
    EXPECT_THROW(vx::TLindqarUpdaterManager(vx::lgEnglish), Exception) << timeout;
  }
  // No refused setting led to a request.
  EXPECT_TRUE(sandbox.Server.Requests().empty());
}

TEST(TlindqarupdatermanagerTest, OnlyAFullPathCountsAsInstalled) {
  TUpdaterSandbox sandbox;
  vx::TLindqarUpdaterManager manager(vx::lgEnglish);
  // Nothing is installed yet and no "Path" is in the registry.
  EXPECT_FALSE(manager.IsLindqarUpdaterInstalled());
  try {
    manager.UpdateApplication(vx::lqaQuorvel);
    ADD_FAILURE();
  } catch (const Exception& e) {
    EXPECT_TRUE(Contains(e.Message, "does not appear to be properly installed")) << e.Message;
  }
  sandbox.Install("x");
  // The bytes "x" are no executable, so only the file's presence is checked.
  EXPECT_TRUE(manager.IsLindqarUpdaterInstalled());
  // Install writes the folder with a trailing "/", yet the name has a single backslash before the
  // file.
  EXPECT_EQ(UnicodeString::FromUtf8(sandbox.UpdaterFolder().string()) + L"\\LindqarUpdater.exe",
            manager.GetLindqarUpdaterExeFileName());  // a single delimiter before the name

  // A relative folder would be looked up from wherever the program runs.
  testsupport::TCurrentDir here(sandbox.Path(""));
  fs::create_directories(sandbox.Path("relative"));
  WriteFileBytes(sandbox.Path("relative/LindqarUpdater.exe"), "x");
  sandbox.WriteRegistry("[HKEY_CURRENT_USER\\Software\\Lindqar\\LindqarUpdater]\r\n\"Path\"=\"relative\"\r\n");
  EXPECT_FALSE(manager.IsLindqarUpdaterInstalled());
  EXPECT_EQ(L"", manager.GetLindqarUpdaterExeFileName());
  EXPECT_TRUE(sandbox.Server.Requests().empty());
}

}  // namespace
