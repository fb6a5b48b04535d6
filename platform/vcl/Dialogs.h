// The dialogs service: one interface shows every message box, message dialog and modal form.
// Qt's implementation needs a display; the console one (used when none is installed) prints to
// standard error and takes the default answer; tests install the scripted one (ScriptedDialogs.h).
#pragma once

#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/rtl/UnicodeString.h"
#include "platform/vcl/Controls.h"

class TCustomForm;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp, mbClose };

class TMsgDlgButtons {
public:
  TMsgDlgButtons() = default;
  TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (TMsgDlgBtn b : buttons) *this << b;
  }
  TMsgDlgButtons& operator<<(TMsgDlgBtn b) {
    FBits |= 1u << b;
    return *this;
  }
  bool Contains(TMsgDlgBtn b) const { return (FBits & (1u << b)) != 0; }
  bool Empty() const { return FBits == 0; }
  unsigned Bits() const { return FBits; }
  friend bool operator==(TMsgDlgButtons a, TMsgDlgButtons b) { return a.FBits == b.FBits; }

private:
  unsigned FBits = 0;
};

inline const TMsgDlgButtons mbYesNo{mbYes, mbNo};
inline const TMsgDlgButtons mbYesNoCancel{mbYes, mbNo, mbCancel};
inline const TMsgDlgButtons mbOKCancel{mbOK, mbCancel};
inline const TMsgDlgButtons mbAbortRetryIgnore{mbAbort, mbRetry, mbIgnore};
inline const TMsgDlgButtons mbYesAllNoAllCancel{mbYes, mbYesToAll, mbNo, mbNoToAll, mbCancel};

// The buttons of a message dialog in the order they are shown.
constexpr TMsgDlgBtn MsgDlgButtonOrder[] = {mbYes, mbYesToAll, mbNo, mbNoToAll, mbOK, mbCancel, mbAbort,
                                            mbRetry, mbIgnore, mbAll, mbHelp, mbClose};
TModalResult ModalResultOf(TMsgDlgBtn button);
// The captions and titles of the platform's boxes speak the application's language (Application's
// Language), as a Windows of that language has them.
// Every button but OK and Cancel (Enter and Escape) has a letter of its own.
UnicodeString ButtonCaption(TMsgDlgBtn button);  // "&Yes", "N&o to All", "OK" ...; "&Oui", "Non &pour tout" ...
UnicodeString MsgDlgCaption(TMsgDlgType type);  // "Error", "Confirmation" ...; the title for mtCustom
// OK when present, else Yes, else Retry, as Windows' dialogs have it; else the first button shown.
TMsgDlgBtn DefaultMsgDlgButton(TMsgDlgButtons buttons);
// The button a cancelled dialog (Escape, the window's close) answers with, as on Windows: Cancel when
// present, else the only button; none when there are others, and then the dialog cannot be cancelled.
std::optional<TMsgDlgBtn> CancelMsgDlgButton(TMsgDlgButtons buttons);

// Message box flags and answers, with the values of the Windows API.
enum : unsigned {
  MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
  MB_RETRYCANCEL = 0x5, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONSTOP = 0x10, MB_ICONQUESTION = 0x20,
  MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = 0x40,
  MB_DEFBUTTON1 = 0x0, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200, MB_APPLMODAL = 0x0, MB_TASKMODAL = 0x2000
};
enum : int { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };
// The answers a message box of these flags offers, in order, and the one it gives by default.
std::vector<int> MessageBoxAnswers(unsigned flags);
int MessageBoxDefault(unsigned flags);
// The answer a cancelled message box gives, as on Windows: IDCANCEL when offered, else IDOK for the
// box with OK alone; none for the others (Yes/No, Abort/Retry/Ignore), which cannot be cancelled.
std::optional<int> MessageBoxCancelAnswer(unsigned flags);
// The type of dialog a message box's icon flags amount to (mtCustom without icon).
TMsgDlgType MessageBoxType(unsigned flags);
// The caption a message box shows: its own, or "Error" ("Erreur") as Windows does when it has none.
UnicodeString MessageBoxCaption(const UnicodeString& caption);

// What a file dialog asks: the filter is "Description|*.ext|Description|*.a;*.b".
struct TFileDialogRequest {
  bool Save = false;
  UnicodeString Title;
  UnicodeString Filter;
  int FilterIndex = 1;  // 1-based, as Windows file dialogs count filters
  UnicodeString DefaultExt;
  UnicodeString InitialDir;
  UnicodeString FileName;  // proposed, and the one chosen
};
// What a print dialog asks: the printers the print system lists and the one proposed (its default).
struct TPrintDialogRequest {
  UnicodeString Title;
  std::vector<UnicodeString> Printers;
  UnicodeString PrinterName;  // proposed, and the one chosen
  // Set by the one who answers to print into this PDF file instead of on a printer.
  UnicodeString OutputFile;
  int Copies = 1;
};

// The name with the default extension added when it has none.
UnicodeString WithDefaultExt(const UnicodeString& fileName, const UnicodeString& defaultExt);

class TDialogs {
public:
  virtual ~TDialogs() = default;
  // The plain box with an OK button and the application's title.
  virtual void ShowMessage(const UnicodeString& text) = 0;
  // Returns the modal result of the button chosen (mrYes, mrNoToAll ...).
  virtual TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                  int helpContext, TMsgDlgBtn defaultButton) = 0;
  // Returns the answer chosen (IDOK, IDYES ...).
  virtual int MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) = 0;
  // Called by ShowModal once the form is shown: returns when the form has a ModalResult or is
  // hidden (an implementation that cannot wait sets mrCancel).
  virtual void RunModal(TCustomForm& form) = 0;
  // Asks for a file; true with request.FileName set to the one chosen, false when cancelled.
  virtual bool ExecuteFileDialog(TFileDialogRequest& request) = 0;
  // Asks for a printer; true with the request's choice set, false when cancelled. Without a way to
  // ask, the proposal is taken.
  virtual bool ExecutePrintDialog(TPrintDialogRequest& request) { return true; }
};

// The installed service; the console one when none is.
TDialogs& Dialogs();
// Installs a service and returns the one installed before (null for the console default).
std::unique_ptr<TDialogs> SetDialogs(std::unique_ptr<TDialogs> dialogs);

// Prints every text to standard error and takes the default answer; never waits. Text from outside is
// escaped where it enters a message (EscapeControlCharacters); what reaches standard error is escaped
// once more but for the message's own line breaks and tabs, so no control of a source that forgot can
// reach a terminal.
class TConsoleDialogs : public TDialogs {
public:
  void ShowMessage(const UnicodeString& text) override;
  TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                          TMsgDlgBtn defaultButton) override;
  int MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) override;
  void RunModal(TCustomForm& form) override;
  bool ExecuteFileDialog(TFileDialogRequest& request) override;
};

void ShowMessage(const UnicodeString& text);
TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);
TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                        TMsgDlgBtn defaultButton);

// The file dialog components: they keep the request's settings as properties and ask the dialogs
// service on Execute.
class TCommonDialog : public TComponent {
  VX_CLASS(TCommonDialog, TComponent)
public:
  using TComponent::TComponent;
};

class TOpenDialog : public TCommonDialog {
  VX_CLASS(TOpenDialog, TCommonDialog)
public:
  using TCommonDialog::TCommonDialog;
  UnicodeString FileName() const { return FRequest.FileName; }
  void SetFileName(const UnicodeString& value) { FRequest.FileName = value; }
  UnicodeString Filter() const { return FRequest.Filter; }
  void SetFilter(const UnicodeString& value) { FRequest.Filter = value; }
  int FilterIndex() const { return FRequest.FilterIndex; }
  void SetFilterIndex(int value) { FRequest.FilterIndex = value; }
  UnicodeString DefaultExt() const { return FRequest.DefaultExt; }
  void SetDefaultExt(const UnicodeString& value) { FRequest.DefaultExt = value; }
  UnicodeString InitialDir() const { return FRequest.InitialDir; }
  void SetInitialDir(const UnicodeString& value) { FRequest.InitialDir = value; }
  UnicodeString Title() const { return FRequest.Title; }
  void SetTitle(const UnicodeString& value) { FRequest.Title = value; }
  // True when a file was chosen (FileName then holds it).
  bool Execute();
  static void DeclareProperties(TPropertyList& properties);

protected:
  TFileDialogRequest FRequest;
};

class TSaveDialog : public TOpenDialog {
  VX_CLASS(TSaveDialog, TOpenDialog)
public:
  explicit TSaveDialog(TComponent* owner) : TOpenDialog(owner) { FRequest.Save = true; }
};

class TRzOpenDialog : public TOpenDialog {
  VX_CLASS(TRzOpenDialog, TOpenDialog)
public:
  using TOpenDialog::TOpenDialog;
};

class TRzSaveDialog : public TSaveDialog {
  VX_CLASS(TRzSaveDialog, TSaveDialog)
public:
  using TSaveDialog::TSaveDialog;
};
