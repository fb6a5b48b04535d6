/*
 * Each TDialogs override fills a TShownDialog with what was asked, picks an answer, appends the
 * record to Shown and returns the answer. Message boxes, message dialogs and modal forms share the
 * Answers queue through NextAnswer. File and print dialogs each have their own queue.
 * TScriptedDialogsScope installs a new service through SetDialogs and puts back the one it
 * replaced when it is destroyed.
 */
#include "platform/vcl/ScriptedDialogs.h"

#include "platform/vcl/Forms.h"

// Answers are taken from the front, in the order the code shows its dialogs. An empty queue gives
// the default answer the caller passes in.
int TScriptedDialogs::NextAnswer(int defaultAnswer) {
  if (Answers.empty()) return defaultAnswer;
  int answer = Answers.front();
  Answers.pop_front();
  return answer;
}

void TScriptedDialogs::ShowMessage(const UnicodeString& text) {
  TShownDialog shown;
  shown.Kind = TShownDialog::Message;
  shown.Text = text;
  shown.Buttons = TMsgDlgButtons{mbOK};
  shown.Answer = NextAnswer(mrOk);
  Shown.push_back(shown);
}

TModalResult TScriptedDialogs::MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons,
                                          int helpContext, TMsgDlgBtn defaultButton) {
  TShownDialog shown;
  shown.Kind = TShownDialog::MessageDlg;
  shown.Text = text;
  shown.Caption = MsgDlgCaption(type);
  shown.Type = type;
  shown.Buttons = buttons;
  shown.HelpContext = helpContext;
  // The default is the given default button when it is among the buttons, else
  // DefaultMsgDlgButton(buttons). A scripted answer replaces it even when it matches none of the
  // buttons.
  shown.Answer = NextAnswer(ModalResultOf(buttons.Contains(defaultButton) ? defaultButton : DefaultMsgDlgButton(buttons)));
  Shown.push_back(shown);
  return shown.Answer;
}

int TScriptedDialogs::MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) {
  TShownDialog shown;
  shown.Kind = TShownDialog::MessageBox;
  shown.Text = text;
  shown.Caption = caption;
  shown.Type = MessageBoxType(flags);
  shown.Flags = flags;
  shown.Answer = NextAnswer(MessageBoxDefault(flags));
  Shown.push_back(shown);
  return shown.Answer;
}

void TScriptedDialogs::RunModal(TCustomForm& form) {
  TShownDialog shown;
  shown.Kind = TShownDialog::ModalForm;
  shown.Caption = form.Caption();
  shown.FormName = form.Name();
  if (OnModal) OnModal(form);
  // A queued answer is taken only when OnModal left the form's ModalResult at mrNone, so a form
  // that OnModal closed does not use up an answer.
  if (form.ModalResult() == mrNone) form.SetModalResult(NextAnswer(mrCancel));
  shown.Answer = form.ModalResult();
  Shown.push_back(shown);
}

bool TScriptedDialogs::ExecuteFileDialog(TFileDialogRequest& request) {
  TShownDialog shown;
  shown.Kind = TShownDialog::FileDialog;
  shown.Caption = request.Title;
  // The request is copied before FileName is filled in, so the record keeps what was asked, not
  // what was chosen.
  shown.File = request;
  bool chosen = !FileNames.empty();
  if (chosen) {
    request.FileName = FileNames.front();
    FileNames.pop_front();
  }
  shown.Answer = chosen ? mrOk : mrCancel;
  Shown.push_back(shown);
  return chosen;
}

bool TScriptedDialogs::ExecutePrintDialog(TPrintDialogRequest& request) {
  TShownDialog shown;
  shown.Kind = TShownDialog::PrintDialog;
  shown.Caption = request.Title;
  shown.Print = request;
  bool chosen = true;
  if (!PrintAnswers.empty()) {
    // The callback is moved out and popped before it runs, so the queue has already moved on while
    // the callback runs.
    auto answer = std::move(PrintAnswers.front());
    PrintAnswers.pop_front();
    chosen = answer(request);
  }
  shown.Answer = chosen ? mrOk : mrCancel;
  Shown.push_back(shown);
  return chosen;
}

TScriptedDialogsScope::TScriptedDialogsScope() {
  auto dialogs = std::make_unique<TScriptedDialogs>();
  // The raw pointer is taken before ownership moves into SetDialogs, and it is the only handle the
  // scope keeps to the scripted service.
  FDialogs = dialogs.get();
  FPrevious = SetDialogs(std::move(dialogs));
}

// Reinstates the service that was in place when the scope was built.
TScriptedDialogsScope::~TScriptedDialogsScope() { SetDialogs(std::move(FPrevious)); }
