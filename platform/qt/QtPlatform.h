// Start of the window system: whether a display is there, Qt's offscreen platform when it is not,
// and the object that owns the Qt application and installs the widget set and dialogs for its life.
#pragma once

#include <memory>

class QApplication;
class TQtWidgetSet;

// Whether DISPLAY or WAYLAND_DISPLAY names a display.
bool HasDisplay();
// Without a display, selects Qt's offscreen platform (unless QT_QPA_PLATFORM already names one), so
// that forms can be built and shown where nobody sees them; with one, the offscreen platform as the
// fallback for a display that cannot be reached; with a display or without, a private runtime folder
// when the session names none. Call before the Qt application exists.
void PrepareQtPlatform();
// Whether the Qt application runs on a display somebody sees (not on the offscreen platform).
bool ShowsWindows();

class TQtPlatform {
public:
  // Creates the Qt application (argc and argv must outlive the object), installs the Qt widget set,
  // and on a display that was reached the Qt dialogs (without one the console dialogs stay); sets
  // Screen's resolution from the primary screen.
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
