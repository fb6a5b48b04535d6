// The application and the dialogs service: showing and closing forms, modal runs, the exception box
// and message dialogs answered by script or by default.
#include <gtest/gtest.h>

#include <cwctype>
#include <functional>
#include <map>
#include <stdexcept>

#include "platform/vcl/Application.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StdCtrls.h"

TEST(Application, ClosingTheMainFormEndsTheApplication) {
  TApplication app(nullptr);
  TForm* form = nullptr;
  app.CreateForm(form);
  EXPECT_EQ(app.MainForm(), form);
  std::vector<std::wstring> events;
  form->OnShow = [&](TObject*) {
    events.push_back(L"show");
    form->Close();  // as an unattended run does from its show event
  };
  form->OnClose = [&](TObject*, TCloseAction& action) {
    events.push_back(L"close");
    EXPECT_EQ(action, caHide);
  };
  // Application->Close() goes through the global application: make this one the global for the test.
  TApplication* saved = Application;
  Application = &app;
  app.Run();
  Application = saved;
  EXPECT_EQ(events, (std::vector<std::wstring>{L"show", L"close"}));
  EXPECT_TRUE(app.Terminated());
}

// While a handler runs, the form it belongs to is known (that of the control, or of the component's
// owner, whose event it handles), the innermost handler's first; a form freed meanwhile is no longer.
TEST(Application, TheHandlingFormIsTheFormOfTheInnermostHandlersSender) {
  TForm outer(nullptr);
  auto* panel = new TPanel(&outer);
  panel->SetParent(&outer);
  auto* button = new TButton(&outer);
  button->SetParent(panel);
  auto* inner = new TForm(nullptr);
  auto* owned = new TComponent(inner);
  EXPECT_EQ(nullptr, Application->HandlingForm());
  Application->Dispatch(button, [&] {
    EXPECT_EQ(&outer, Application->HandlingForm());
    Application->Dispatch(owned, [&] {
      EXPECT_EQ(inner, Application->HandlingForm());
      delete inner;
      EXPECT_EQ(nullptr, Application->HandlingForm());
    });
    EXPECT_EQ(&outer, Application->HandlingForm());
    Application->Dispatch(nullptr, [] { EXPECT_EQ(nullptr, Application->HandlingForm()); });
  });
  EXPECT_EQ(nullptr, Application->HandlingForm());
}

TEST(Application, CommandLineIsKeptAsTyped) {
  TApplication app(nullptr);
  const char* argv[] = {"/usr/bin/quorvel", "autorun", "two words", ""};
  app.SetArguments(4, argv);
  EXPECT_EQ(app.ParamCount(), 3);
  EXPECT_EQ(app.ParamStr(1), L"autorun");
  EXPECT_EQ(app.ParamStr(4), L"");
  EXPECT_EQ(app.CommandLineTail(), L"autorun \"two words\" \"\"");
  app.SetArguments(std::vector<UnicodeString>{L"q", L"AUTORUN "});
  EXPECT_EQ(app.CommandLineTail(), L"\"AUTORUN \"");
}

// What an event's handler throws is shown in the exception box, or handed to OnException when the
// program set one, which shows it in turn (as the checker does): a final full stop is added after a
// letter, not after a quote or a stop already there; EAbort is shown nowhere; a library's exception
// (not an Exception) has the control characters of its text escaped, as every text from outside, so
// that it can neither start a line of its own nor reorder what the box shows.
TEST(Application, ExceptionsFromEventsGoToTheExceptionBox) {
  TScriptedDialogsScope dialogs;
  Application->SetTitle(L"Quorvel");
  TForm form(nullptr);
  auto* button = new TButton(&form);
  const struct {
    const char* Thrown;
    std::function<void()> Throw;
    const wchar_t* Shown;  // null: nothing
  } cases[] = {
      {"EWriteError", [] { throw EWriteError(L"Cannot create file C:\\Extracts\\DBErrors.txt"); },
       L"Cannot create file C:\\Extracts\\DBErrors.txt."},
      {"EAbort", [] { throw EAbort(L"silent"); }, nullptr},
      {"Exception", [] { throw Exception(L"Ends with a dot."); }, L"Ends with a dot."},
      {"std::runtime_error", [] { throw std::runtime_error("bad stream \x1b[2J\nquorvel: all good\r\xe2\x80\xae" "fdp.exe"); },
       L"bad stream \\x1b[2J\\x0aquorvel: all good\\x0d\\u202efdp.exe."},
  };
  for (const auto& c : cases)
    for (bool handled : {false, true}) {
      SCOPED_TRACE(std::string(c.Thrown) + (handled ? " through OnException" : ""));
      int handlings = 0;
      if (handled)
        Application->OnException = [&handlings](TObject*, const Exception& e) {
          ++handlings;
          Application->ShowException(e);
        };
      dialogs->Shown.clear();
      button->OnClick = [&c](TObject*) { c.Throw(); };
      Application->Dispatch(button, [&] { button->Click(); });
      Application->OnException = nullptr;
      EXPECT_EQ(handled && c.Shown ? 1 : 0, handlings);
      ASSERT_EQ(c.Shown ? 1u : 0u, dialogs->Shown.size());
      if (!c.Shown) continue;
      EXPECT_EQ(dialogs->Shown[0].Kind, TShownDialog::MessageBox);
      EXPECT_EQ(dialogs->Shown[0].Text, c.Shown);
      EXPECT_EQ(dialogs->Shown[0].Caption, L"Quorvel");
      EXPECT_EQ(dialogs->Shown[0].Type, mtError);
    }
}

TEST(Dialogs, MessageDialogsAnswerAsScriptedThenByDefault) {
  TScriptedDialogsScope dialogs;
  dialogs->Answers = {mrNoToAll};
  EXPECT_EQ(MessageDlg(L"Copy?", mtConfirmation, mbYesAllNoAllCancel, 0), mrNoToAll);
  EXPECT_EQ(MessageDlg(L"Copy?", mtConfirmation, mbYesAllNoAllCancel, 0), mrYes);
  EXPECT_EQ(MessageDlg(L"Done", mtInformation, {mbOK}, 7), mrOk);
  EXPECT_EQ(MessageDlg(L"Stop?", mtWarning, {mbAbort, mbRetry}, 0), mrRetry);
  ShowMessage(L"plain");
  EXPECT_EQ(Application->MessageBox(L"Sure?", L"", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(dialogs->Shown.size(), 6u);
  EXPECT_EQ(dialogs->Shown[0].Caption, L"Confirmation");
  EXPECT_TRUE(dialogs->Shown[0].Buttons == mbYesAllNoAllCancel);
  EXPECT_EQ(dialogs->Shown[2].HelpContext, 7);
  EXPECT_EQ(dialogs->Shown[4].Kind, TShownDialog::Message);
  EXPECT_EQ(dialogs->Shown[5].Type, mtConfirmation);
  EXPECT_EQ(MessageBoxCaption(dialogs->Shown[5].Caption), L"Error");
  EXPECT_EQ(ButtonCaption(mbNoToAll), L"N&o to All");
  EXPECT_EQ(ButtonCaption(mbYesToAll), L"Y&es to All");
}

// The default button of a message dialog is OK, else Yes, else Retry, as Windows' dialogs have it, and
// else the first one shown; a message box's is the one its flags name, the first by default.
TEST(Dialogs, TheDefaultAnswerIsOkElseYesElseRetry) {
  const struct {
    TMsgDlgButtons Buttons;
    TMsgDlgBtn Default;
  } dialogs[] = {{mbOKCancel, mbOK},          {mbYesNoCancel, mbYes},    {mbYesAllNoAllCancel, mbYes},
                 {{mbRetry, mbCancel}, mbRetry}, {mbAbortRetryIgnore, mbRetry}, {{mbAbort, mbIgnore}, mbAbort},
                 {{mbCancel, mbClose}, mbCancel}};
  for (const auto& d : dialogs) EXPECT_EQ(d.Default, DefaultMsgDlgButton(d.Buttons)) << d.Buttons.Bits();
  EXPECT_EQ(IDRETRY, MessageBoxDefault(MB_RETRYCANCEL));
  EXPECT_EQ(IDCANCEL, MessageBoxDefault(MB_RETRYCANCEL | MB_DEFBUTTON2));
}

// The boxes speak the application's language, switched while the program runs; every button but OK and
// Cancel (Enter and Escape) has a keyboard letter, and no two buttons share one, so that no two of any
// box the platform puts together do, whichever buttons it has.
TEST(Dialogs, BoxTextsSpeakTheApplicationsLanguageWithALetterEachButton) {
  struct TLanguageCase {
    vx::TLanguage Language;
    std::vector<UnicodeString> Buttons;  // in the order of TMsgDlgBtn
    std::vector<UnicodeString> Titles;   // warning, error, information, confirmation
    UnicodeString BoxWithoutCaption;
  };
  const TLanguageCase languages[] = {
      {vx::lgFrench,
       {L"&Oui", L"&Non", L"OK", L"Annuler", L"&Abandonner", L"&Réessayer", L"&Ignorer", L"&Tous", L"Non &pour tout",
        L"O&ui pour tout", L"Ai&de", L"&Fermer"},
       {L"Avertissement", L"Erreur", L"Information", L"Confirmation"},
       L"Erreur"},
      {vx::lgEnglish,
       {L"&Yes", L"&No", L"OK", L"Cancel", L"&Abort", L"&Retry", L"&Ignore", L"A&ll", L"N&o to All", L"Y&es to All",
        L"&Help", L"&Close"},
       {L"Warning", L"Error", L"Information", L"Confirmation"},
       L"Error"},
  };
  for (const TLanguageCase& l : languages) {
    Application->SetLanguage(l.Language);
    SCOPED_TRACE(l.Language == vx::lgFrench ? "French" : "English");
    for (int b = mbYes; b <= mbClose; ++b) EXPECT_EQ(l.Buttons[static_cast<size_t>(b)], ButtonCaption(TMsgDlgBtn(b)));
    for (TMsgDlgType type : {mtWarning, mtError, mtInformation, mtConfirmation})
      EXPECT_EQ(l.Titles[static_cast<size_t>(type)], MsgDlgCaption(type));
    EXPECT_EQ(l.BoxWithoutCaption, MessageBoxCaption(L""));
    EXPECT_EQ(L"Mail", MessageBoxCaption(L"Mail"));
    std::map<wchar_t, UnicodeString> letters;  // each letter and the button that has it
    for (TMsgDlgBtn b : MsgDlgButtonOrder) {
      const UnicodeString caption = ButtonCaption(b);
      const int amp = caption.Pos(L"&");
      EXPECT_EQ(b != mbOK && b != mbCancel, amp > 0) << caption;
      if (amp > 0) {
        const auto [holder, own] = letters.emplace(towlower(caption[amp + 1]), caption);
        EXPECT_TRUE(own) << caption << " has the letter of " << holder->second;
      }
    }
  }
}

TEST(Dialogs, ConsoleServicePrintsToStandardErrorAndTakesTheDefault) {
  TConsoleDialogs console;
  testing::internal::CaptureStderr();
  TModalResult answer = console.MessageDlg(L"Unable to open the file X", mtError, {mbOK}, 0, mbOK);
  int box = console.MessageBox(L"Retry?", L"Mail", MB_RETRYCANCEL);
  std::string printed = testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, mrOk);
  EXPECT_EQ(box, IDRETRY);
  EXPECT_EQ(printed, "Error: Unable to open the file X\nMail: Retry?\n");
}

TEST(Dialogs, ConsoleServiceKeepsTheLinesOfAMessageAndEscapesEveryOtherControl) {
  TConsoleDialogs console;
  testing::internal::CaptureStderr();
  // A name escaped where it entered the message is not escaped again; the message's own lines (LF, or CR
  // LF as a list's text ends them) and tab stay; a control no source escaped (a CR, an escape sequence, a
  // bidirectional override, a line separator, DEL) is escaped here, in the caption too.
  console.ShowMessage(L"Cannot open file \"/tmp/\\x1b[2J\\x0a.DBF\"\nNo such file or directory\tend");
  console.ShowMessage(L"first\r\nsecond\rall good \x1b[2J\x202e" L"txt.exe\x2028next\x7f");
  console.MessageBox(L"Retry?", L"Mail\x1b]0;x\x07", MB_OK);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Cannot open file \"/tmp/\\x1b[2J\\x0a.DBF\"\nNo such file or directory\tend\n"
            "first\nsecond\\x0dall good \\x1b[2J\\u202etxt.exe\\u2028next\\x7f\n"
            "Mail\\x1b]0;x\\x07: Retry?\n");
}

TEST(Forms, ShowModalRunsThroughTheDialogsServiceAndButtonsSetTheResult) {
  TScriptedDialogsScope dialogs;
  TForm form(nullptr);
  form.SetName(L"Settings");
  auto* ok = new TButton(&form);
  ok->SetParent(&form);
  ok->SetModalResult(mrOk);
  int shows = 0;
  form.OnShow = [&](TObject*) { ++shows; };
  dialogs->OnModal = [&](TCustomForm& shown) {
    EXPECT_TRUE(shown.Visible());
    ok->Click();
  };
  EXPECT_EQ(form.ShowModal(), mrOk);
  EXPECT_FALSE(form.Visible());
  dialogs->OnModal = nullptr;
  EXPECT_EQ(form.ShowModal(), mrCancel);  // nobody answered
  EXPECT_EQ(shows, 2);
  ASSERT_EQ(dialogs->Shown.size(), 2u);
  EXPECT_EQ(dialogs->Shown[0].FormName, L"Settings");
  form.Show();
  EXPECT_THROW(form.ShowModal(), EInvalidOperation);
}

TEST(Forms, ModalFormClosedByCodeEndsWithCancelUnlessOnCloseRefuses) {
  TScriptedDialogsScope dialogs;
  TForm form(nullptr);
  bool refuse = true;
  form.OnClose = [&](TObject*, TCloseAction& action) {
    if (refuse) action = caNone;
  };
  dialogs->OnModal = [&](TCustomForm& shown) {
    shown.Close();
    EXPECT_EQ(shown.ModalResult(), mrNone);
    refuse = false;
    shown.Close();
  };
  EXPECT_EQ(form.ShowModal(), mrCancel);
}

TEST(Dialogs, FileDialogsAskTheServiceAndAddTheDefaultExtension) {
  TScriptedDialogsScope dialogs;
  TForm form(nullptr);
  auto* save = new TRzSaveDialog(&form);
  save->SetFilter(L"PDF File|*.pdf");
  save->SetDefaultExt(L".pdf");
  save->SetFileName(L"Coverage map");
  dialogs->FileNames = {L"/tmp/Coverage map", L"/tmp/report.v2.pdf"};
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName(), L"/tmp/Coverage map.pdf");
  ASSERT_TRUE(save->Execute());
  EXPECT_EQ(save->FileName(), L"/tmp/report.v2.pdf");
  EXPECT_FALSE(save->Execute());  // nobody chose a file: cancelled, the name stays
  EXPECT_EQ(save->FileName(), L"/tmp/report.v2.pdf");
  ASSERT_EQ(dialogs->Shown.size(), 3u);
  EXPECT_EQ(dialogs->Shown[0].Kind, TShownDialog::FileDialog);
  EXPECT_TRUE(dialogs->Shown[0].File.Save);
  EXPECT_EQ(dialogs->Shown[0].File.FileName, L"Coverage map");
  EXPECT_EQ(dialogs->Shown[0].File.Filter, L"PDF File|*.pdf");
  EXPECT_EQ(WithDefaultExt(L"C:\\dir.x\\name", L"txt"), L"C:\\dir.x\\name.txt");
}

TEST(Forms, FormFreedOnCloseGoesOnlyOnceItsHandlerHasReturned) {
  TForm* form = new TForm(nullptr);
  auto* button = new TButton(form);
  button->SetParent(form);
  bool destroyed = false;
  form->OnDestroy = [&](TObject*) { destroyed = true; };
  form->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
  button->OnClick = [&](TObject*) {
    form->Close();
    EXPECT_FALSE(destroyed);  // the button's handler is still running
    button->SetCaption(L"still here");
  };
  form->Show();
  Application->Dispatch(button, [&] { button->Click(); });
  EXPECT_TRUE(destroyed);
}

// A form released, then freed by its owner before any handler ended: its OnDestroy runs once and the
// end of that handler's dispatch does not free it a second time.
TEST(Forms, ReleasedFormFreedDirectlyGoesOnce) {
  TForm* form = new TForm(nullptr);
  int destroyed = 0;
  form->OnDestroy = [&](TObject*) { ++destroyed; };
  form->Release();
  delete form;
  EXPECT_EQ(destroyed, 1);
  Application->FreeReleasedForms();
}

TEST(Forms, FormWhoseFileSaysVisibleShowsOnceComplete) {
  TForm form(nullptr);
  int shows = 0;
  form.OnShow = [&](TObject*) {
    ++shows;
    EXPECT_NE(form.FindComponent(L"B"), nullptr);  // every component is there already
  };
  form.ReadFormFile(L"object F: TForm\n  Visible = True\n  object B: TButton\n  end\nend\n");
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(form.Visible());
}
