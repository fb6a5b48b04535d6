#include "platform/qt/QtDialogs.h"

#include <algorithm>
#include <optional>

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ControlPeer.h"

QWidget* AskingWindow() {
  // The window system may hand the activation back to a form only after its box is gone: a handler
  // that asks twice gets its second box on its own form all the same.
  if (TCustomForm* handling = Application->HandlingForm())
    if (QWidget* window = WidgetOf(*handling); window && window->isVisible()) return window;
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  TCustomForm* main = Application->MainForm();
  return main ? WidgetOf(*main) : nullptr;
}

namespace {

// Minimised by a window system that lets it go on its own, the window takes its owner along; the
// owner restored brings the window back. Neither is left on the screen waiting for the other.
class TOwnerFollower : public QObject {
public:
  TOwnerFollower(QWidget& window, QWidget* owner) : QObject(&window), FWindow(&window), FOwner(owner) {
    window.installEventFilter(this);
    if (owner) owner->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !FOwner) return false;
    // A window manager that minimises the owner with its window tells so a moment later: a request of
    // ours crossing its news would minimise the owner again once the two are restored.
    if (watched == FWindow && FWindow->isMinimized() && !FOwner->isMinimized()) {
      FOwnerToTake = true;
      QTimer::singleShot(kWindowManagerMoment, this, [this] { TakeOwnerAlong(); });
    } else if (watched == FOwner && FOwner->isMinimized()) {
      FOwnerToTake = false;  // the window manager took it along itself
    } else if (watched == FOwner && FWindow->isMinimized()) {
      FWindow->showNormal();
    }
    return false;
  }

private:
  static constexpr int kWindowManagerMoment = 200;  // ms
  void TakeOwnerAlong() {
    if (FOwnerToTake && FOwner && FWindow->isMinimized() && !FOwner->isMinimized()) FOwner->showMinimized();
    FOwnerToTake = false;
  }
  QWidget* FWindow;
  QPointer<QWidget> FOwner;
  bool FOwnerToTake = false;  // minimised alone, the window is to take its owner along
};

}  // namespace

void FollowOwner(QWidget& window, QWidget* owner) { new TOwnerFollower(window, owner); }

namespace {

// Keeps the box's own frame, a dialog's, whose title bar only closes. The box's run makes it modal
// to the whole application before it is shown, as Windows programs' questions are.
void MakeBoxOfAskingWindow(QWidget& box) {
  QWidget* window = AskingWindow();
  box.setParent(window, box.windowFlags());
  FollowOwner(box, window);
}

// A box of the asking window, made on the heap: the window owns it, and a form freed while its box is
// up takes the box along (Run then tells).
template <class TDialog>
class TBox {
public:
  TBox() : FDialog(new TDialog) { MakeBoxOfAskingWindow(*FDialog); }
  ~TBox() { delete FDialog.data(); }
  TBox(const TBox&) = delete;
  TBox& operator=(const TBox&) = delete;
  TDialog* operator->() const { return FDialog.data(); }
  // Shows the box and waits for its answer; false when the box went with its window meanwhile.
  bool Run() {
    FDialog->exec();
    return !FDialog.isNull();
  }

private:
  QPointer<TDialog> FDialog;
};

QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
    case mtWarning: return QMessageBox::Warning;
    case mtError: return QMessageBox::Critical;
    case mtInformation: return QMessageBox::Information;
    case mtConfirmation: return QMessageBox::Question;
    case mtCustom: break;
  }
  return QMessageBox::NoIcon;
}

struct TChoice {
  UnicodeString Caption;
  int Answer;
};

// Shows a box with the buttons in order and returns the answer of the one pressed. Escape and the
// window's close press the cancelling button; a box without one ignores them, as on Windows.
int Ask(const UnicodeString& caption, const UnicodeString& text, QMessageBox::Icon icon,
        const std::vector<TChoice>& choices, size_t defaultIndex, std::optional<size_t> cancelIndex) {
  TBox<QMessageBox> box;
  box->setIcon(icon);
  box->setWindowTitle(QString::fromStdWString(caption.Std()));
  // The message as plain text, as Windows' boxes show theirs. It is the box's one text: an informative
  // text would go to a label of Qt's own that guesses its format.
  box->setTextFormat(Qt::PlainText);
  box->setText(QString::fromStdWString(text.Std()));
  std::vector<QPushButton*> buttons;
  for (const TChoice& choice : choices)
    buttons.push_back(box->addButton(QString::fromStdWString(choice.Caption.Std()), QMessageBox::ActionRole));
  if (defaultIndex < buttons.size()) box->setDefaultButton(buttons[defaultIndex]);
  // Set even for a box of one button, which Qt would otherwise take as its escape button by itself.
  if (cancelIndex && *cancelIndex < buttons.size()) box->setEscapeButton(buttons[*cancelIndex]);
  if (box.Run())
    for (size_t i = 0; i < buttons.size(); ++i)
      if (box->clickedButton() == buttons[i]) return choices[i].Answer;
  // Ended without a button (never by the user): as cancelled, or by default when it cannot be.
  return choices[cancelIndex.value_or(defaultIndex)].Answer;
}

// The message dialog's button that stands for a message box's answer.
TMsgDlgBtn ButtonOfAnswer(int answer) {
  switch (answer) {
    case IDCANCEL: return mbCancel;
    case IDABORT: return mbAbort;
    case IDRETRY: return mbRetry;
    case IDIGNORE: return mbIgnore;
    case IDYES: return mbYes;
    case IDNO: return mbNo;
  }
  return mbOK;
}

}  // namespace

void TQtDialogs::ShowMessage(const UnicodeString& text) {
  Ask(Application->Title(), text, QMessageBox::NoIcon, {{L"OK", mrOk}}, 0, 0);
}

TModalResult TQtDialogs::MessageDlg(const UnicodeString& text, TMsgDlgType type, TMsgDlgButtons buttons, int,
                                    TMsgDlgBtn defaultButton) {
  if (buttons.Empty()) buttons << mbOK;
  const std::optional<TMsgDlgBtn> cancelButton = CancelMsgDlgButton(buttons);
  std::vector<TChoice> choices;
  size_t defaultIndex = 0;
  std::optional<size_t> cancelIndex;
  for (TMsgDlgBtn b : MsgDlgButtonOrder) {
    if (!buttons.Contains(b)) continue;
    if (b == defaultButton) defaultIndex = choices.size();
    if (b == cancelButton) cancelIndex = choices.size();
    choices.push_back({ButtonCaption(b), ModalResultOf(b)});
  }
  return Ask(MsgDlgCaption(type), text, IconOf(type), choices, defaultIndex, cancelIndex);
}

int TQtDialogs::MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) {
  const std::optional<int> cancelAnswer = MessageBoxCancelAnswer(flags);
  std::vector<TChoice> choices;
  size_t defaultIndex = 0;
  std::optional<size_t> cancelIndex;
  for (int answer : MessageBoxAnswers(flags)) {
    if (answer == MessageBoxDefault(flags)) defaultIndex = choices.size();
    if (answer == cancelAnswer) cancelIndex = choices.size();
    choices.push_back({ButtonCaption(ButtonOfAnswer(answer)), answer});
  }
  return Ask(MessageBoxCaption(caption), text, IconOf(MessageBoxType(flags)), choices, defaultIndex, cancelIndex);
}

void TQtDialogs::RunModal(TCustomForm& form) {
  if (WidgetSet()) WidgetSet()->RunModal(form);
  else if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
}

QStringList QtNameFilters(const UnicodeString& filter) {
  QStringList parts = QString::fromStdWString(filter.Std()).split(QLatin1Char('|'));
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << parts[i] + QStringLiteral(" (") + QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                   QLatin1Char(')');
  return filters;
}

bool TQtDialogs::ExecuteFileDialog(TFileDialogRequest& request) {
  TBox<QFileDialog> dialog;
  // Qt's own dialog, not the desktop's: it speaks the application's language (the widget set gives Qt
  // its translations), whatever the desktop speaks.
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  if (!request.Title.IsEmpty()) dialog->setWindowTitle(QString::fromStdWString(request.Title.Std()));
  if (!request.InitialDir.IsEmpty()) dialog->setDirectory(QString::fromStdWString(request.InitialDir.Std()));
  dialog->setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog->setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters = QtNameFilters(request.Filter);
  if (!filters.isEmpty()) {
    dialog->setNameFilters(filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
      dialog->selectNameFilter(filters[request.FilterIndex - 1]);
  }
  if (!request.FileName.IsEmpty()) dialog->selectFile(QString::fromStdWString(request.FileName.Std()));
  if (!dialog.Run() || dialog->result() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) return false;
  request.FileName = UnicodeString(dialog->selectedFiles().front().toStdWString());
  request.FilterIndex = static_cast<int>(filters.indexOf(dialog->selectedNameFilter())) + 1;
  return true;
}

bool TQtDialogs::ExecutePrintDialog(TPrintDialogRequest& request) {
  QStringList printers;
  for (const UnicodeString& name : request.Printers) printers << QString::fromStdWString(name.Std());
  if (printers.isEmpty()) return true;  // nothing to choose: the caller says that no printer is installed
  const int current = static_cast<int>(printers.indexOf(QString::fromStdWString(request.PrinterName.Std())));
  TBox<QInputDialog> dialog;
  dialog->setWindowTitle(QString::fromStdWString(request.Title.Std()));
  dialog->setLabelText(QString::fromWCharArray(vx::LanguageText(Application->Language(), L"Printer:", L"Imprimante :")));
  dialog->setComboBoxItems(printers);
  dialog->setComboBoxEditable(false);
  dialog->setTextValue(printers[std::max(current, 0)]);
  if (!dialog.Run() || dialog->result() != QDialog::Accepted) return false;
  request.PrinterName = UnicodeString(dialog->textValue().toStdWString());
  return true;
}
