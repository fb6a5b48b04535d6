#include "platform/qt/QtPlatform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QScreen>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtFocus.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

namespace {

// Scheduled runs, and starts on a display reached without a session (over ssh, for one), have no
// XDG_RUNTIME_DIR; Qt would warn about it on every start and then use a private folder of its own.
void UsePrivateRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR")) return;
  const std::string folder = "/tmp/runtime-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return;
  // Only a folder of our own that nobody else can enter; another user may have made one of that name.
  struct stat info;
  if (lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != getuid()) return;
  if ((info.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) return;
  setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}

// Forms were laid out for the Windows user-interface fonts. Debian's fonts-wine carries a font with
// Tahoma's metrics outside fontconfig's folders: it serves for Tahoma and for MS Sans Serif (the
// package's MS Sans Serif has three bitmap sizes only and cannot be condensed), bold drawn from the
// regular face (the package's bold face draws thin, widely spaced strokes that read as regular text).
// Without it the Arial-metric font stands in, a little wider.
void AddWindowsMetricFonts() {
  const QString tahoma = QStringLiteral("/usr/share/wine/fonts/tahoma.ttf");
  const bool added = QFile::exists(tahoma) && QFontDatabase::addApplicationFont(tahoma) >= 0;
  QStringList standIns{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
  QFont::insertSubstitutions(QStringLiteral("Tahoma"), standIns);
  QFont::insertSubstitutions(QStringLiteral("Arial"), standIns);
  if (added) standIns.prepend(QStringLiteral("Tahoma"));
  QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), standIns);
}

}  // namespace

void PrepareQtPlatform() {
  UsePrivateRuntimeFolder();
  if (!HasDisplay()) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return;
  }
  // A display that is named but cannot be reached (a stale DISPLAY a scheduled run inherited) would end
  // the program inside Qt: fall back to the offscreen platform, which ShowsWindows then tells.
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  if (chosen && *chosen) return;
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* session = std::getenv("XDG_SESSION_TYPE");
  const bool waylandFirst = (wayland && *wayland) || (session && std::string(session) == "wayland");
  setenv("QT_QPA_PLATFORM", waylandFirst ? "wayland;xcb;offscreen" : "xcb;offscreen", 1);
}

bool ShowsWindows() {
  const QString platform = QGuiApplication::platformName();
  return !platform.isEmpty() && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

TQtPlatform::TQtPlatform(int& argc, char** argv) {
  PrepareQtPlatform();
  // Qt's web engine can start only in an application made with shared OpenGL contexts.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  FApplication = std::make_unique<QApplication>(argc, argv);
  // The main form's closing ends the program, not the last window's.
  QApplication::setQuitOnLastWindowClosed(false);
  AddWindowsMetricFonts();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    Screen->SetPixelsPerInch(static_cast<int>(std::lround(screen->logicalDotsPerInch())));
    Screen->SetSize(screen->geometry().width(), screen->geometry().height());
    // The desktop's panels may come and go (or the window manager start) after the program did.
    const auto takeWorkArea = [](const QRect& area) { Screen->SetWorkArea({area.x(), area.y(), area.width(), area.height()}); };
    takeWorkArea(screen->availableGeometry());
    QObject::connect(screen, &QScreen::availableGeometryChanged, FApplication.get(), takeWorkArea);
  }
  FWidgetSet = std::make_unique<TQtWidgetSet>();
  SetWidgetSet(FWidgetSet.get());
  InstallQtFocusFollower();
  if (ShowsWindows()) {
    SetDialogs(std::make_unique<TQtDialogs>());
    FDialogsInstalled = true;
  }
}

TQtPlatform::~TQtPlatform() {
  Application->DestroyComponents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (FDialogsInstalled) SetDialogs(nullptr);
  RemoveQtFocusFollower();
  SetWidgetSet(nullptr);
}
