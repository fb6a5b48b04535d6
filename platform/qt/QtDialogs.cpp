#include "platform/qt/QtDialogs.h"

#include <algorithm>
#include <optional>

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

#include "platform/vcl/Application.h"
#include "platform/vcl/ControlPeer.h"

namespace {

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
  QMessageBox box(icon, QString::fromStdWString(caption.Std()), QString::fromStdWString(text.Std()));
  std::vector<QPushButton*> buttons;
  for (const TChoice& choice : choices)
    buttons.push_back(box.addButton(QString::fromStdWString(choice.Caption.Std()), QMessageBox::ActionRole));
  if (defaultIndex < buttons.size()) box.setDefaultButton(buttons[defaultIndex]);
  // Set even for a box of one button, which Qt would otherwise take as its escape button by itself.
  if (cancelIndex && *cancelIndex < buttons.size()) box.setEscapeButton(buttons[*cancelIndex]);
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return choices[i].Answer;
  // Ended without a button (never by the user): as cancelled, or by default when it cannot be.
  return choices[cancelIndex.value_or(defaultIndex)].Answer;
}

UnicodeString AnswerCaption(int answer) {
  switch (answer) {
    case IDOK: return L"OK";
    case IDCANCEL: return L"Cancel";
    case IDABORT: return L"&Abort";
    case IDRETRY: return L"&Retry";
    case IDIGNORE: return L"&Ignore";
    case IDYES: return L"&Yes";
    case IDNO: return L"&No";
  }
  return UnicodeString();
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
    choices.push_back({AnswerCaption(answer), answer});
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
  QFileDialog dialog(nullptr, QString::fromStdWString(request.Title.Std()), QString::fromStdWString(request.InitialDir.Std()));
  dialog.setAcceptMode(request.Save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(request.Save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters = QtNameFilters(request.Filter);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
      dialog.selectNameFilter(filters[request.FilterIndex - 1]);
  }
  if (!request.FileName.IsEmpty()) dialog.selectFile(QString::fromStdWString(request.FileName.Std()));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  request.FileName = UnicodeString(dialog.selectedFiles().front().toStdWString());
  request.FilterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
  return true;
}

bool TQtDialogs::ExecutePrintDialog(TPrintDialogRequest& request) {
  QStringList printers;
  for (const UnicodeString& name : request.Printers) printers << QString::fromStdWString(name.Std());
  if (printers.isEmpty()) return true;  // nothing to choose: the caller says that no printer is installed
  int current = static_cast<int>(printers.indexOf(QString::fromStdWString(request.PrinterName.Std())));
  bool ok = false;
  const QString chosen = QInputDialog::getItem(nullptr, QString::fromStdWString(request.Title.Std()),
                                               QString::fromWCharArray(vx::LanguageText(Application->Language(), L"Printer:", L"Imprimante :")), printers, std::max(current, 0), false, &ok);
  if (!ok) return false;
  request.PrinterName = UnicodeString(chosen.toStdWString());
  return true;
}
