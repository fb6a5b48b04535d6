// Screens of a chosen size for the Qt application a test makes next: Qt's offscreen platform with one
// screen of that size, or a real X server (Xvfb) of that size with a window manager (openbox) that frames
// windows as a desktop does. Either points the environment at its screen while it lives and gives the
// environment back afterwards; make it before the Qt application and end it after.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/TestSupport.h"

namespace testsupport {

class TChildProcess;

// Either kind of screen, kept by a fixture that may have one.
class TTestScreen {
public:
  virtual ~TTestScreen() = default;
};

// Qt's offscreen platform with one screen of width x height at 96 pixels per inch, whose work area is
// the whole screen. Offscreen windows have no title bar: what only a window manager does needs
// TXvfbOpenboxScreen.
class TOffscreenScreen : public TTestScreen {
public:
  TOffscreenScreen(int width, int height);
  ~TOffscreenScreen() override;
  TOffscreenScreen(const TOffscreenScreen&) = delete;
  TOffscreenScreen& operator=(const TOffscreenScreen&) = delete;

private:
  TTempDir FFolder;  // the screen's description
  TEnvironmentScope FEnvironment;
};

// An X server of one screen of width x height on a display number it finds free (taking no network
// connections), and openbox managing it; DISPLAY names it and QT_QPA_PLATFORM asks for xcb while the
// object lives (and no message bus is offered). Where Xvfb or openbox is missing, or does not start, nothing is changed and Failure says
// why: skip the test then.
class TXvfbOpenboxScreen : public TTestScreen {
public:
  TXvfbOpenboxScreen(int width, int height);
  ~TXvfbOpenboxScreen() override;
  TXvfbOpenboxScreen(const TXvfbOpenboxScreen&) = delete;
  TXvfbOpenboxScreen& operator=(const TXvfbOpenboxScreen&) = delete;

  // Empty once the server and the window manager run.
  const std::string& Failure() const { return FFailure; }

private:
  bool StartServer(const std::filesystem::path& program, int width, int height);
  bool StartWindowManager(const std::filesystem::path& program);

  std::string FFailure;
  TTempDir FFolder;  // the programs' output, the display number, the window manager's sign that it started
  std::unique_ptr<TChildProcess> FServer;
  // Ended before the server, while its display is still there.
  std::unique_ptr<TChildProcess> FWindowManager;
  TEnvironmentScope FEnvironment;
};

}  // namespace testsupport
