// A dialogs service for tests: records every box, dialog and modal form shown and answers them
// as scripted (the default answer once the script runs out).
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/Dialogs.h"

struct TShownDialog {
  enum TKind { Message, MessageDlg, MessageBox, ModalForm, FileDialog, PrintDialog };
  TKind Kind = Message;
  UnicodeString Text;
  UnicodeString Caption;      // message boxes: as given; modal forms: the form's caption
  TMsgDlgType Type = mtCustom;
  TMsgDlgButtons Buttons;     // message dialogs
  int HelpContext = 0;
  unsigned Flags = 0;         // message boxes
  UnicodeString FormName;     // modal forms
  TFileDialogRequest File;    // file dialogs: what was asked
  TPrintDialogRequest Print;  // print dialogs: what was asked
  int Answer = 0;             // the modal result or message box answer given
};

class TScriptedDialogs : public TDialogs {
public:
  std::vector<TShownDialog> Shown;
  // Answers given in turn: modal results for dialogs and forms, IDOK/IDYES... for message boxes.
  std::deque<int> Answers;
  // Runs for a modal form while it is shown (it may set fields and click buttons); the form's
  // ModalResult afterwards is the answer, else the next scripted answer, else mrCancel.
  std::function<void(TCustomForm& form)> OnModal;
  // File names chosen in turn by file dialogs; once none is left a file dialog is cancelled.
  std::deque<UnicodeString> FileNames;
  // Answers print dialogs in turn (it may change the request and returns false to cancel); once
  // none is left the proposal is taken.
  std::deque<std::function<bool(TPrintDialogRequest& request)>> PrintAnswers;

  void ShowMessage(const UnicodeString& text) override;
  TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                          TMsgDlgBtn defaultButton) override;
  int MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) override;
  void RunModal(TCustomForm& form) override;
  bool ExecuteFileDialog(TFileDialogRequest& request) override;
  bool ExecutePrintDialog(TPrintDialogRequest& request) override;

private:
  int NextAnswer(int defaultAnswer);
};

// Installs a scripted service for the life of the object and puts the previous one back after.
class TScriptedDialogsScope {
public:
  TScriptedDialogsScope();
  ~TScriptedDialogsScope();
  TScriptedDialogsScope(const TScriptedDialogsScope&) = delete;
  TScriptedDialogsScope& operator=(const TScriptedDialogsScope&) = delete;
  TScriptedDialogs& operator*() const { return *FDialogs; }
  TScriptedDialogs* operator->() const { return FDialogs; }

private:
  TScriptedDialogs* FDialogs;
  std::unique_ptr<TDialogs> FPrevious;
};
