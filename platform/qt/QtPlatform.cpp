#include "platform/qt/QtPlatform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFont>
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

void PrepareQtPlatform() {
  if (HasDisplay()) return;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Scheduled runs often have no session and so no XDG_RUNTIME_DIR; Qt would warn about it on every
  // run and then use the same private folder that this names.
  if (!std::getenv("XDG_RUNTIME_DIR")) {
    const std::string folder = "/tmp/runtime-" + std::to_string(getuid());
    if (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
  }
}

TQtPlatform::TQtPlatform(int& argc, char** argv) {
  PrepareQtPlatform();
  // Qt's web engine can start only in an application made with shared OpenGL contexts.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  FApplication = std::make_unique<QApplication>(argc, argv);
  // The main form's closing ends the program, not the last window's.
  QApplication::setQuitOnLastWindowClosed(false);
  // Forms were laid out for the Windows user-interface fonts; the Arial-metric font fits their labels.
  for (const char* windowsFont : {"Tahoma", "MS Sans Serif", "Arial"})
    QFont::insertSubstitutions(windowsFont, {"Liberation Sans", "DejaVu Sans"});
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    Screen->SetPixelsPerInch(static_cast<int>(std::lround(screen->logicalDotsPerInch())));
    Screen->SetSize(screen->geometry().width(), screen->geometry().height());
  }
  FWidgetSet = std::make_unique<TQtWidgetSet>();
  SetWidgetSet(FWidgetSet.get());
  InstallQtFocusFollower();
  if (HasDisplay()) {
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
