// Start-up of the checker: the command line, the window system (Qt's offscreen platform when there is
// no display), the main form and the message loop.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/dBaseQuorv.h"
#include "platform/net/NetClasses.h"
#include "platform/qt/QtPlatform.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/VclClasses.h"

namespace {

// Scheduled runs often have no session and so no XDG_RUNTIME_DIR; the window system would warn about it
// on every run and then use the same private folder that this names.
void UsePrivateRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR")) return;
  const std::string folder = "/tmp/runtime-" + std::to_string(getuid());
  if (mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST) setenv("XDG_RUNTIME_DIR", folder.c_str(), 0);
}

}  // namespace

int main(int argc, char** argv) {
  // Numbers are read and written with '.' as the decimal separator, whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  Application->SetArguments(argc, argv);
  CommandLine = Application->CommandLineTail();
  if (!HasDisplay() && UpperCase(CommandLine) != L"AUTORUN") {
    std::fputs("quorvel: there is no display (DISPLAY and WAYLAND_DISPLAY are not set).\n"
               "Only the unattended run, \"quorvel AUTORUN\", works without one.\n",
               stderr);
    return 2;
  }

  if (!HasDisplay()) UsePrivateRuntimeFolder();
  RegisterVclClasses();
  RegisterNetClasses();
  TQtPlatform platform(argc, argv);
  std::setlocale(LC_NUMERIC, "C");
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->EndRunOnFailure = !HasDisplay();
    Application->Run();
    return Form1->RunFailed() ? 1 : 0;
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (const std::exception& e) {
    Application->ShowException(Exception(UnicodeString::FromUtf8(e.what())));
  } catch (...) {
    Application->ShowException(Exception(L""));
  }
  return 1;
}
