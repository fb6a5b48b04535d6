#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QFont>
#include <QScreen>
#include <cmath>
#include <cstdlib>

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
  if (!HasDisplay()) setenv("QT_QPA_PLATFORM", "offscreen", 0);
}

TQtPlatform::TQtPlatform(int& argc, char** argv) {
  PrepareQtPlatform();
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
