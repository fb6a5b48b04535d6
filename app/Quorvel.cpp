// Start-up of the checker: the command line, the window system (Qt's offscreen platform when there is
// no display), the main form and the message loop.
#include <clocale>
#include <cstdio>

#include "app/dBaseQuorv.h"
#include "platform/net/NetClasses.h"
#include "platform/qt/QtPlatform.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/VclClasses.h"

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
