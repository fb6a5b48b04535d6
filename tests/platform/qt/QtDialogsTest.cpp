// The dialogs service on Qt: message boxes and message dialogs answered by Escape and by the window's
// close as on Windows, and file dialog filters in Qt's form.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/QtDialogs.h"

namespace {

TEST(QtDialogs, FiltersBecomeQtNameFilters) {
  EXPECT_EQ(QtNameFilters(L"PDF File|*.pdf|Images|*.png;*.jpg"),
            (QStringList{"PDF File (*.pdf)", "Images (*.png *.jpg)"}));
  EXPECT_TRUE(QtNameFilters(L"").isEmpty());
  EXPECT_TRUE(QtNameFilters(L"no pattern").isEmpty());
}

enum class TCancelBy { Escape, Close };

// Asks, and once the box is up cancels it as the user would; a box that stays open is then answered
// with Enter (its default button). Tells whether the cancelling left the box open, and the caption of
// the button that answered.
int AskAndCancel(const std::function<int()>& ask, TCancelBy by, bool& stayedOpen, QString& pressed) {
  stayedOpen = false;
  pressed.clear();
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    // Keys reach the focused button first, as the user's do, and travel on to the box.
    QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
    if (by == TCancelBy::Escape) QTest::keyClick(focused, Qt::Key_Escape);
    else box->close();  // the title bar's close button and Alt+F4 ask the window to close
    stayedOpen = box->isVisible();
    if (stayedOpen) QTest::keyClick(focused, Qt::Key_Return);
    if (box->clickedButton()) pressed = box->clickedButton()->text();
    if (box->isVisible()) box->buttons().front()->click();  // never leave the test waiting
  });
  return ask();
}

TEST(QtDialogs, EscapeAndTheCloseAnswerAsTheCancelButtonAndBoxesWithoutOneStayOpen) {
  TQtDialogs dialogs;
  const auto dlg = [&dialogs](TMsgDlgButtons buttons) {
    return [&dialogs, buttons] {
      return static_cast<int>(dialogs.MessageDlg(L"Save?", mtConfirmation, buttons, 0, DefaultMsgDlgButton(buttons)));
    };
  };
  const auto box = [&dialogs](unsigned flags) {
    return [&dialogs, flags] { return dialogs.MessageBox(L"Retry?", L"Station", flags); };
  };
  struct TCase {
    const char* Name;
    std::function<int()> Ask;
    std::optional<int> Cancelled;  // none: Escape and the close leave the box open
    int ByEnter;                   // the default answer, for a box that stays open
    const char* Pressed = nullptr; // the button that answers, where the call returns nothing
  };
  const TCase cases[] = {
      {"MessageDlg OK/Cancel", dlg(mbOKCancel), mrCancel, mrOk},
      {"MessageDlg Yes/No/Cancel", dlg(mbYesNoCancel), mrCancel, mrYes},
      {"MessageDlg Yes/Yes to all/No/No to all/Cancel", dlg(mbYesAllNoAllCancel), mrCancel, mrYes},
      {"MessageDlg OK", dlg({mbOK}), mrOk, mrOk},
      {"MessageDlg Yes/No", dlg(mbYesNo), std::nullopt, mrYes},
      {"MessageDlg Abort/Retry/Ignore", dlg(mbAbortRetryIgnore), std::nullopt, mrAbort},
      {"MessageBox OK", box(MB_OK), IDOK, IDOK},
      {"MessageBox OK/Cancel", box(MB_OKCANCEL), IDCANCEL, IDOK},
      {"MessageBox Retry/Cancel", box(MB_RETRYCANCEL | MB_ICONWARNING), IDCANCEL, IDRETRY},
      {"MessageBox Yes/No/Cancel", box(MB_YESNOCANCEL | MB_DEFBUTTON2), IDCANCEL, IDNO},
      {"MessageBox Yes/No", box(MB_YESNO | MB_ICONQUESTION), std::nullopt, IDYES},
      {"MessageBox Abort/Retry/Ignore", box(MB_ABORTRETRYIGNORE | MB_DEFBUTTON3), std::nullopt, IDIGNORE},
      {"ShowMessage", [&dialogs] { dialogs.ShowMessage(L"Done."); return 0; }, 0, 0, "OK"},
  };
  for (const TCase& c : cases)
    for (TCancelBy by : {TCancelBy::Escape, TCancelBy::Close}) {
      SCOPED_TRACE(std::string(c.Name) + (by == TCancelBy::Escape ? " by Escape" : " by the close"));
      bool stayedOpen = false;
      QString pressed;
      const int answer = AskAndCancel(c.Ask, by, stayedOpen, pressed);
      EXPECT_EQ(stayedOpen, !c.Cancelled);
      EXPECT_EQ(answer, c.Cancelled.value_or(c.ByEnter));
      if (c.Pressed) {
        EXPECT_EQ(pressed.toStdString(), c.Pressed);
      }
    }
}

}  // namespace
