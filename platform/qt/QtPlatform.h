// Start of the window system: whether a display is there, Qt's offscreen platform when it is not,
// and the object that owns the Qt application and installs the widget set and dialogs for its life.
#pragma once

#include <memory>

class QApplication;
class TQtWidgetSet;

// Whether DISPLAY or WAYLAND_DISPLAY names a display.
bool HasDisplay();
// Without a display, selects Qt's offscreen platform (unless QT_QPA_PLATFORM already names one), so
// that forms can be built and shown where nobody sees them; with a display or without, a private
// runtime folder when the session names none. Call before the Qt application exists.
void PrepareQtPlatform();

class TQtPlatform {
public:
  // Creates the Qt application (argc and argv must outlive the object), installs the Qt widget set,
  // and with a display the Qt dialogs (without one the console dialogs stay); sets Screen's
  // resolution from the primary screen.
  TQtPlatform(int& argc, char** argv);
  // Destroys the application's forms while Qt still runs, then uninstalls everything.
  ~TQtPlatform();
  TQtPlatform(const TQtPlatform&) = delete;
  TQtPlatform& operator=(const TQtPlatform&) = delete;

private:
  std::unique_ptr<QApplication> FApplication;
  std::unique_ptr<TQtWidgetSet> FWidgetSet;
  bool FDialogsInstalled = false;
};
