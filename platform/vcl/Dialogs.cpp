/*
 * Maps message-dialog buttons and Windows-style message-box flags to results, captions, default
 * answers and cancel answers, and sends every dialog request through one replaceable TDialogs
 * service. Dialogs() returns the service installed by SetDialogs, or a process-wide console
 * fallback when none is installed. That fallback prints to standard error and answers with the
 * default. The free ShowMessage and MessageDlg functions and TOpenDialog::Execute all go through
 * Dialogs(), so installing a service changes every caller at once. Console output passes through
 * ConsoleText, which keeps line breaks and runs EscapeControlCharacters on each line.
 */
#include "platform/vcl/Dialogs.h"

#include <algorithm>
#include <iostream>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"

// Each enum button has its own modal result; mrNone is reached only for a value outside
// TMsgDlgBtn.
TModalResult ModalResultOf(TMsgDlgBtn button) {
  switch (button) {
    case mbYes: return mrYes;
    case mbNo: return mrNo;
    case mbOK: return mrOk;
    case mbCancel: return mrCancel;
    case mbAbort: return mrAbort;
    case mbRetry: return mrRetry;
    case mbIgnore: return mrIgnore;
    case mbAll: return mrAll;
    case mbNoToAll: return mrNoToAll;
    case mbYesToAll: return mrYesToAll;
    case mbHelp: return mrHelp;
    case mbClose: return mrClose;
  }
  return mrNone;
}

namespace {
// A text of the platform's boxes in the language the program speaks now.
UnicodeString Spoken(const wchar_t* english, const wchar_t* french) {
  // Reads the language on every call, so a change of Application's language shows on the next
  // caption asked for; Application must exist by then.
  return vx::LanguageText(Application->Language(), english, french);
}
}  // namespace

UnicodeString ButtonCaption(TMsgDlgBtn button) {
  // No two buttons share the letter after '&', in either language, so that no two of a box do, whichever
  // buttons it has: All, Abort and Yes to All (Tous and Oui pour tout) each have their own.
  switch (button) {
    case mbYes: return Spoken(L"&Yes", L"&Oui");
    case mbNo: return Spoken(L"&No", L"&Non");
    // OK carries no accelerator and reads the same in both languages; Cancel below has none
    // either, as Enter and Escape reach them.
    case mbOK: return L"OK";
    case mbCancel: return Spoken(L"Cancel", L"Annuler");
    case mbAbort: return Spoken(L"&Abort", L"&Abandonner");
    case mbRetry: return Spoken(L"&Retry", L"&Réessayer");
    case mbIgnore: return Spoken(L"&Ignore", L"&Ignorer");
    case mbAll: return Spoken(L"A&ll", L"&Tous");
    case mbNoToAll: return Spoken(L"N&o to All", L"Non &pour tout");
    case mbYesToAll: return Spoken(L"Y&es to All", L"O&ui pour tout");
    case mbHelp: return Spoken(L"&Help", L"Ai&de");
    case mbClose: return Spoken(L"&Close", L"&Fermer");
  }
  // Only a value outside the enum gets an empty caption.
  return UnicodeString();
}

UnicodeString MsgDlgCaption(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return Spoken(L"Warning", L"Avertissement");
    case mtError: return Spoken(L"Error", L"Erreur");
    case mtInformation: return Spoken(L"Information", L"Information");
    case mtConfirmation: return Spoken(L"Confirmation", L"Confirmation");
    case mtCustom: break;
  }
  // mtCustom ends here too: its title is the application's title, not a translated word.
  return Application->Title();
}

TMsgDlgBtn DefaultMsgDlgButton(TMsgDlgButtons buttons) {
  // Preference comes first: mbYesNoCancel gives mbYes, mbAbortRetryIgnore gives mbRetry, and
  // mbOKCancel gives mbOK.
  for (TMsgDlgBtn b : {mbOK, mbYes, mbRetry})
    if (buttons.Contains(b)) return b;
  // With none of the three present, the first button in display order wins: {mbNo, mbCancel} gives
  // mbNo.
  for (TMsgDlgBtn b : MsgDlgButtonOrder)
    if (buttons.Contains(b)) return b;
  // An empty set still yields mbOK, a button the set does not hold.
  return mbOK;
}

std::optional<TMsgDlgBtn> CancelMsgDlgButton(TMsgDlgButtons buttons) {
  // Cancel wins whenever present, whatever else the set holds.
  if (buttons.Contains(mbCancel)) return mbCancel;
  std::optional<TMsgDlgBtn> only;
  for (TMsgDlgBtn b : MsgDlgButtonOrder)
    if (buttons.Contains(b)) {
      // A second button means more than one choice, so there is no cancel answer: mbYesNo gives
      // none, {mbOK} gives mbOK, and an empty set also gives none.
      if (only) return std::nullopt;
      only = b;
    }
  return only;
}

std::vector<int> MessageBoxAnswers(unsigned flags) {
  // The low four bits choose the button group; values 6 to 15 fall to the OK-only box.
  switch (flags & 0xF) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case MB_RETRYCANCEL: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int MessageBoxDefault(unsigned flags) {
  std::vector<int> answers = MessageBoxAnswers(flags);
  // Bits 8 to 11 give the 0-based default index. MB_YESNOCANCEL | MB_DEFBUTTON2 picks index 1,
  // IDNO. MB_OKCANCEL | MB_DEFBUTTON3 picks index 2, past the two answers, and falls back to IDOK.
  size_t index = (flags >> 8) & 0xF;
  return index < answers.size() ? answers[index] : answers.front();
}

std::optional<int> MessageBoxCancelAnswer(unsigned flags) {
  const std::vector<int> answers = MessageBoxAnswers(flags);
  // MB_OKCANCEL gives IDCANCEL, MB_OK gives IDOK through the single-answer case, and MB_YESNO
  // gives none.
  if (std::find(answers.begin(), answers.end(), IDCANCEL) != answers.end()) return IDCANCEL;
  if (answers.size() == 1) return answers.front();
  return std::nullopt;
}

TMsgDlgType MessageBoxType(unsigned flags) {
  // Bits 4 to 7 choose the icon; the alias names share values, and any other value such as 0x50
  // means no known icon.
  switch (flags & 0xF0) {
    case MB_ICONERROR: return mtError;
    case MB_ICONQUESTION: return mtConfirmation;
    case MB_ICONWARNING: return mtWarning;
    case MB_ICONINFORMATION: return mtInformation;
    default: return mtCustom;
  }
}

UnicodeString MessageBoxCaption(const UnicodeString& caption) { return caption.IsEmpty() ? Spoken(L"Error", L"Erreur") : caption; }

namespace {
// The installed service lives in a function-local static, created on first use and owning the
// service until it is replaced or the program ends.
std::unique_ptr<TDialogs>& Installed() {
  static std::unique_ptr<TDialogs> installed;
  return installed;
}

// A message for a terminal or a log: its own line breaks (LF, or CR LF as a list's text has them) end its
// lines, and every other control character is escaped once more. Text from outside was escaped where it
// entered the message, so that the window shows it alike; escaping twice changes nothing, and this
// catches what a source let through (a library's own text, say) before it reaches a terminal.
std::string ConsoleText(const UnicodeString& text) {
  // CR LF is folded to LF first, so splitting on LF alone leaves no stray CR to be escaped as a
  // control character.
  const std::wstring lines = StringReplaceAll(text, L"\r\n", L"\n").Std();
  std::string shown;
  // Each segment between line breaks is escaped and converted to UTF-8 on its own, and the LF
  // between segments is written raw. For example, "a\r\nb" becomes "a", then "\n", then "b".
  for (std::size_t start = 0;;) {
    const std::size_t end = lines.find(L'\n', start);
    shown += EscapeControlCharacters(lines.substr(start, end - start)).ToUtf8();
    // A trailing LF leaves an empty last segment, so the output also ends with a line break before
    // the std::endl.
    if (end == std::wstring::npos) return shown;
    shown += '\n';
    start = end + 1;
  }
}

void PrintToStandardError(const UnicodeString& caption, const UnicodeString& text) {
  // The ": " separator appears only when there is a caption; std::endl flushes so the line shows
  // at once.
  std::cerr << (caption.IsEmpty() ? std::string() : ConsoleText(caption) + ": ") << ConsoleText(text) << std::endl;
}
}  // namespace

TDialogs& Dialogs() {
  // The console fallback is built on first call and stays for the program. A reference to an
  // installed service is good only while that service stays installed or its returned owner keeps
  // it alive.
  static TConsoleDialogs console;
  return Installed() ? *Installed() : console;
}

std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs) {
  // The previous service moves to the caller; passing null uninstalls, and Dialogs() falls back to
  // the console.
  std::unique_ptr<TDialogs> previous = std::move(Installed());
  Installed() = std::move(dialogs);
  return previous;
}

void TConsoleDialogs::ShowMessage(const UnicodeString& text) { PrintToStandardError(UnicodeString(), text); }

TModalResult TConsoleDialogs::MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int,
                                         TMsgDlgBtn defaultButton) {
  PrintToStandardError(MsgDlgCaption(type), text);
  // The help context is ignored. A default button outside the set is replaced by
  // DefaultMsgDlgButton, so mbYesNo with mbCancel as default answers mrYes.
  return ModalResultOf(buttons.Contains(defaultButton) ? defaultButton : DefaultMsgDlgButton(buttons));
}

int TConsoleDialogs::MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) {
  PrintToStandardError(MessageBoxCaption(caption), text);
  // The box's own default answer is returned without waiting.
  return MessageBoxDefault(flags);
}

void TConsoleDialogs::RunModal(TCustomForm& form) {
  // Nobody can answer a form without a display: it ends as if cancelled.
  PrintToStandardError(form.Caption(), L"(form shown without a display: cancelled)");
  // A result already set on the form is kept; only mrNone becomes mrCancel.
  if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
}

bool TConsoleDialogs::ExecuteFileDialog(TFileDialogRequest& request) {
  // The fallback title is fixed English, chosen by request.Save, and does not follow the
  // application's language; returning false leaves the request as the caller sent it.
  PrintToStandardError(request.Title.IsEmpty() ? UnicodeString(request.Save ? L"Save As" : L"Open") : request.Title,
                       L"(file dialog shown without a display: cancelled)");
  return false;
}

UnicodeString WithDefaultExt(const UnicodeString& fileName, const UnicodeString& defaultExt) {
  UnicodeString ext = defaultExt;
  // A leading dot is dropped, so ".txt" and "txt" act alike.
  if (!ext.IsEmpty() && ext[1] == L'.') ext.Delete(1, 1);
  // An empty extension or an empty name returns the name unchanged.
  if (ext.IsEmpty() || fileName.IsEmpty()) return fileName;
  int separator = fileName.LastDelimiter(L"/\\");
  int dot = fileName.LastDelimiter(L".");
  // The name already has an extension only when its last dot lies after its last separator.
  // "dir.v2/report" with "txt" gives "dir.v2/report.txt", while "a.b" stays as it is.
  return dot > separator ? fileName : fileName + L"." + ext;
}

VX_IMPLEMENT_CLASS(TCommonDialog, TComponent)
VX_IMPLEMENT_CLASS(TOpenDialog, TCommonDialog)
VX_IMPLEMENT_CLASS(TSaveDialog, TOpenDialog)
VX_IMPLEMENT_CLASS(TRzOpenDialog, TOpenDialog)
VX_IMPLEMENT_CLASS(TRzSaveDialog, TSaveDialog)

bool TOpenDialog::Execute() {
  // The service works on a copy, so a cancelled dialog leaves every setting untouched.
  TFileDialogRequest request = FRequest;
  if (!Dialogs().ExecuteFileDialog(request)) return false;
  // Only the chosen name, with the default extension added, and the filter index are taken back
  // from the answered request.
  FRequest.FileName = WithDefaultExt(request.FileName, FRequest.DefaultExt);
  FRequest.FilterIndex = request.FilterIndex;
  return true;
}

void TOpenDialog::DeclareProperties(TPropertyList& p) {
  p.String(L"DefaultExt", &TOpenDialog::DefaultExt, &TOpenDialog::SetDefaultExt);
  p.String(L"FileName", &TOpenDialog::FileName, &TOpenDialog::SetFileName);
  p.String(L"Filter", &TOpenDialog::Filter, &TOpenDialog::SetFilter);
  // The default of 1 matches TFileDialogRequest's initial FilterIndex, the first filter counted
  // from 1.
  p.Integer(L"FilterIndex", &TOpenDialog::FilterIndex, &TOpenDialog::SetFilterIndex).DefaultValue(1LL);
  p.String(L"InitialDir", &TOpenDialog::InitialDir, &TOpenDialog::SetInitialDir);
  p.String(L"Title", &TOpenDialog::Title, &TOpenDialog::SetTitle);
}

void ShowMessage(const UnicodeString& text) { Dialogs().ShowMessage(text); }

TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
  // The default button is computed here, before the service sees the call, so every service
  // receives a concrete button.
  return Dialogs().MessageDlg(text, type, buttons, helpContext, DefaultMsgDlgButton(buttons));
}

TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                        TMsgDlgBtn defaultButton) {
  return Dialogs().MessageDlg(text, type, buttons, helpContext, defaultButton);
}
