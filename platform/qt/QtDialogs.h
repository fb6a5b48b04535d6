// The dialogs service on Qt: message boxes and message dialogs as Qt message boxes with the
// platform's button captions, and modal forms run in a nested event loop. Every box (and file and
// printer dialog), and every form shown modally, is a window of the asking window (AskingWindow):
// transient for it and modal before it is shown, so that the window manager keeps it above that window;
// a box's title bar only closes, as Windows' message boxes' do.
#pragma once

#include <QStringList>

#include "platform/vcl/Dialogs.h"

class QWidget;

// The window a box belongs to: the shown form whose event handler asks (Application's HandlingForm),
// else the active window (a box that asked in turn, say), else the modal one being run, else the
// application's main form while it is shown; null when none is.
QWidget* AskingWindow();

// The window is one of owner's (null: of none): minimised by a window system that lets it go on its own,
// it takes its owner along, and the owner restored brings it back.
void FollowOwner(QWidget& window, QWidget* owner);

class TQtDialogs : public TDialogs {
public:
  void ShowMessage(const UnicodeString& text) override;
  TModalResult MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext,
                          TMsgDlgBtn defaultButton) override;
  int MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) override;
  void RunModal(TCustomForm& form) override;
  bool ExecuteFileDialog(TFileDialogRequest& request) override;
  // A list of the installed printers to choose from.
  bool ExecutePrintDialog(TPrintDialogRequest& request) override;
};

// "PDF File|*.pdf|All|*.*" as Qt's name filters: "PDF File (*.pdf)", "All (*.*)".
QStringList QtNameFilters(const UnicodeString& filter);
