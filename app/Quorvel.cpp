// Start-up of the checker: the command line, the window system (Qt's offscreen platform when there is
// no display), the main form and the message loop; the one place where a failure the reader cannot go
// on from ends the program.
#include <clocale>
#include <csignal>
#include <cstdio>

#include "app/dBaseQuorv.h"
#include "foundation/Coutwin.h"
#include "foundation/Dbfclass.h"
#include "platform/net/NetClasses.h"
#include "platform/qt/QtPlatform.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/VclClasses.h"

int main(int argc, char** argv) {
  // Standard error may be a pipe whose reader has gone (a scheduler's log), and a scheduler may limit the
  // size of the files a job writes: a message that cannot be written is lost and a report past the limit
  // fails with "File too large", but neither may end the run before its e-mail.
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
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
  if (!ShowsWindows() && UpperCase(CommandLine) != L"AUTORUN") {
    std::fputs("quorvel: no window can be shown: the display named by DISPLAY or WAYLAND_DISPLAY cannot be\n"
               "reached, or QT_QPA_PLATFORM names a platform without one.\n"
               "Only the unattended run, \"quorvel AUTORUN\", works without one.\n",
               stderr);
    return 2;
  }
  // A table the reader cannot go on with ends the program, window or not, once its message was shown;
  // every other failure of an event is shown and the program goes on.
  bool readerGaveUp = false;
  Application->OnException = [&readerGaveUp](TObject*, const Exception& e) {
    const auto* fatal = dynamic_cast<const vx::EDbfError*>(&e);
    if (!fatal) {
      Application->ShowException(e);
      return;
    }
    WCout << fatal->Message << fatal->Mode << waShow;
    readerGaveUp = true;
    Application->Terminate();
  };
  try {
    Application->Initialize();
    Application->CreateForm(Form1);
    Form1->EndRunOnFailure = !ShowsWindows();
    Application->Run();
    if (readerGaveUp) return 1;
    return UpperCase(CommandLine) == L"AUTORUN" ? Form1->ExitStatus() : 0;
  } catch (const Exception& e) {
    Application->ShowException(e);
  } catch (const std::exception& e) {
    Application->ShowException(Exception(ShownFailure(e)));
  } catch (...) {
    Application->ShowException(Exception(L""));
  }
  return 1;
}
