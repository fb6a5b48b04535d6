// While the new updater downloads, the notice shows its progress and the program's messages keep
// running (a timer fires mid-download), the other windows take no input, and the notice stays open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <algorithm>
#include <set>
#include <QTimer>

#include "platform/qt/QtPlatform.h"
#include "platform/vcl/Application.h"
#include "services/Tformupdatinglindqarupdater.h"
#include "tests/services/updater/UpdaterFixture.h"

namespace {

TEST(DownloadProgressTest, MessagesRunAndTheNoticeShowsProgress) {
  int argc = 1;
  char name[] = "services_updater_tests";
  char* argv[] = {name, nullptr};
  TQtPlatform platform(argc, argv);
  testsupport::TUpdaterSandbox sandbox;
  sandbox.Install(testsupport::VersionedImage({1, 0, 0, 0}));
  // 2 MB in pieces of 64 KiB, a pause after each: about two seconds of download.
  const std::string offered(2 << 20, 'u');
  sandbox.Server.PublishWithChecksum("LindqarUpdater.exe", offered);
  sandbox.Server.SetFaults(R"({"/pelk_download/LindqarUpdater/LindqarUpdater.exe": {"pace": 0.06}})");

  TForm* other = nullptr;
  Application->CreateForm(other);
  other->Show();
  int ticks = 0, ticksWhileDisabled = 0;
  std::vector<UnicodeString> progress;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    ++ticks;
    if (!other->Enabled()) ++ticksWhileDisabled;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible() || window->windowTitle() != "New Version of LindqarUpdater Available") continue;
      for (QLabel* label : window->findChildren<QLabel*>())
        if (label->text().startsWith("Please wait")) progress.push_back(UnicodeString(label->text().toStdWString()));
      window->close();  // refused while the download runs
      EXPECT_TRUE(window->isVisible());
    }
  });
  timer.start(50);
  vx::TLindqarUpdaterManager(vx::lgEnglish).UpdateLindqarUpdater();
  timer.stop();

  EXPECT_EQ(offered, testsupport::ReadFileBytes(sandbox.UpdaterExe()));
  EXPECT_GT(ticksWhileDisabled, 5) << ticks;
  EXPECT_TRUE(other->Enabled());
  // The percentage moved while the download ran.
  std::set<UnicodeString> distinct(progress.begin(), progress.end());
  EXPECT_GT(distinct.size(), 3u);
  EXPECT_TRUE(std::any_of(progress.begin(), progress.end(), [](const UnicodeString& p) { return p.Pos(L" %") != 0; }));
  delete other;
}

}  // namespace
