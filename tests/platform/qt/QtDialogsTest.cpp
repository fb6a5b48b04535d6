// The dialogs service on Qt: message boxes and message dialogs answered by Escape, by the window's
// close and by Enter as on Windows, every box a window of the form that asked, boxes and file dialogs
// in the application's language, and file dialog filters in Qt's form.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "platform/qt/QtDialogs.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"
#include "tests/support/QtWindows.h"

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
  testsupport::WhenModalIsUp([&](QWidget& window) {
    auto* box = qobject_cast<QMessageBox*>(&window);
    ASSERT_NE(box, nullptr);
    // Keys reach the focused button first, as the user's do, and travel on to the box.
    QWidget* focused = box->focusWidget() ? box->focusWidget() : box;
    if (by == TCancelBy::Escape) QTest::keyClick(focused, Qt::Key_Escape);
    else box->close();  // the title bar's close button and Alt+F4 ask the window to close
    stayedOpen = box->isVisible();
    if (stayedOpen) QTest::keyClick(focused, Qt::Key_Return);
    if (box->clickedButton()) pressed = box->clickedButton()->text();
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
      {"MessageDlg Abort/Retry/Ignore", dlg(mbAbortRetryIgnore), std::nullopt, mrRetry},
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

// Asks; once the box is up, answer looks at it and answers it as the user would. A box still up a moment
// later is rejected, so that the test goes on.
template <class TAsk>
auto AskAndAnswer(TAsk ask, const std::function<void(QDialog& box)>& answer) {
  testsupport::WhenModalIsUp([&](QWidget& window) {
    auto* box = qobject_cast<QDialog*>(&window);
    ASSERT_NE(nullptr, box) << "the modal window is no box";
    answer(*box);
  });
  return ask();
}

// The keys of a user, to the widget that has the focus in the box, the active window (as the box is
// once shown: Alt and a letter are the active window's).
void Press(QDialog& box, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  box.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
  QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, key, modifiers);
}

// A modal window minimised takes its owner along, and the owner restored brings it back.
void ExpectMinimisedAndRestoredWithItsOwner(QWidget& window, QWidget& owner) {
  window.showMinimized();
  testsupport::SettleUntil([&] { return owner.isMinimized(); });
  EXPECT_TRUE(owner.isMinimized()) << "the owner goes with its modal window";
  owner.showNormal();
  testsupport::SettleUntil([&] { return !window.isMinimized(); });
  EXPECT_FALSE(window.isMinimized()) << "the modal window comes back with its owner";
}

// Every box is a window of the form that asked: the one whose handler asks, else the active one, else
// the application's main form. It is transient for that form, modal, with neither a minimise nor a
// maximise button. Minimised all the same, the box takes the form along, and the form restored brings
// the box back.
TEST(QtDialogs, EveryBoxIsAModalWindowOfTheAskingFormWithoutMinimiseOrMaximise) {
  TQtDialogs dialogs;
  TForm main(nullptr), other(nullptr);
  for (TForm* form : {&main, &other}) form->SetBounds(100, 100, 400, 300);
  Application->SetMainForm(&main);
  testsupport::ShowActive(main);
  testsupport::ShowActive(other);
  const struct {
    const char* Name;
    std::function<int()> Ask;
  } asks[] = {
      {"MessageDlg", [&] { return static_cast<int>(dialogs.MessageDlg(L"Save?", mtConfirmation, mbYesNoCancel, 0, mbYes)); }},
      {"MessageBox", [&] { return dialogs.MessageBox(L"Retry?", L"Mail", MB_RETRYCANCEL); }},
      {"ShowMessage", [&] { dialogs.ShowMessage(L"Done."); return 0; }},
      {"file dialog", [&] { TFileDialogRequest request; request.Save = true; return int(dialogs.ExecuteFileDialog(request)); }},
      {"printer dialog",
       [&] { TPrintDialogRequest request; request.Printers = {L"Office", L"Lab"}; return int(dialogs.ExecutePrintDialog(request)); }},
  };
  enum TAsker { ActiveForm, HandlerOfAFormNotActive, NoneActive };
  for (TAsker asker : {ActiveForm, HandlerOfAFormNotActive, NoneActive})
    for (const auto& a : asks) {
      const char* names[] = {" asked by the active form", " asked by the handler of a form not active", " asked with no window active"};
      SCOPED_TRACE(std::string(a.Name) + names[asker]);
      testsupport::ShowActive(asker == ActiveForm ? other : main);
      if (asker == NoneActive) QApplication::setActiveWindow(nullptr);
      QWidget* window = WidgetOf(asker == NoneActive ? main : other);
      const auto ask = [&] {
        int answer = 0;
        if (asker == HandlerOfAFormNotActive) Application->Dispatch(&other, [&] { answer = a.Ask(); });
        else answer = a.Ask();
        return answer;
      };
      AskAndAnswer(ask, [&](QDialog& box) {
        EXPECT_EQ(window, box.parentWidget());
        ASSERT_NE(nullptr, box.windowHandle());
        EXPECT_EQ(window->windowHandle(), box.windowHandle()->transientParent());
        EXPECT_EQ(Qt::ApplicationModal, box.windowModality()) << "every form waits for the answer";
        EXPECT_EQ(Qt::Dialog, box.windowType());
        EXPECT_FALSE(box.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(box.windowFlags() & Qt::WindowCloseButtonHint);
        ExpectMinimisedAndRestoredWithItsOwner(box, *window);
        EXPECT_TRUE(box.isVisible());
        box.reject();
      });
      EXPECT_FALSE(window->isMinimized());
    }
  Application->SetMainForm(nullptr);
  main.Hide();
  other.Hide();
}

// Notes how a form's window is when it is first shown, before the window system sees it.
class TWindowWhenShown : public QObject {
public:
  explicit TWindowWhenShown(const TCustomForm& form) : FForm(form) { qApp->installEventFilter(this); }
  std::optional<Qt::WindowModality> Modality;
  QWindow* TransientParent = nullptr;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (event->type() == QEvent::Show && window && window->isWindow() && ControlOfWidget(window) == &FForm) {
      Modality = window->windowModality();
      TransientParent = window->windowHandle() ? window->windowHandle()->transientParent() : nullptr;
    }
    return false;
  }

private:
  const TCustomForm& FForm;
};

// A form shown modally is what a box is: a window of the form that opened it, modal and transient for
// that form before it is first shown, and a dialog to the window manager, which only then knows whose
// window it is; its title bar keeps the buttons its border asks for. Minimised, it takes the form along,
// and the form restored brings it back.
TEST(QtDialogs, AFormShownModallyIsAModalWindowOfTheFormThatOpensIt) {
  std::unique_ptr<TDialogs> previous = SetDialogs(std::make_unique<TQtDialogs>());
  TForm main(nullptr), opener(nullptr), modal(nullptr);
  for (TForm* form : {&main, &opener, &modal}) form->SetBounds(100, 100, 400, 300);
  Application->SetMainForm(&main);
  testsupport::ShowActive(opener);
  QWidget* owner = WidgetOf(opener);
  for (TFormBorderStyle style : {bsSizeable, bsDialog}) {
    SCOPED_TRACE(style == bsSizeable ? "sizeable" : "dialog");
    modal.SetBorderStyle(style);
    testsupport::ShowActive(main);  // the opener's handler opens it, as its button's would
    TWindowWhenShown whenShown(modal);
    testsupport::WhenModalIsUp([&](QWidget& window) {
      EXPECT_EQ(WidgetOf(modal), &window);
      EXPECT_EQ(Qt::ApplicationModal, whenShown.Modality.value_or(Qt::NonModal)) << "modal as it is first shown";
      EXPECT_EQ(owner->windowHandle(), whenShown.TransientParent) << "transient for its form as it is first shown";
      EXPECT_EQ(owner->windowHandle(), window.windowHandle()->transientParent());
      EXPECT_EQ(Qt::Dialog, window.windowType());
      EXPECT_EQ(style == bsSizeable,
                window.windowFlags().testFlags(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
      ExpectMinimisedAndRestoredWithItsOwner(window, *owner);
      window.close();
    });
    EXPECT_EQ(mrCancel, testsupport::ShowModalFromHandlerOf(opener, modal));
  }
  Application->SetMainForm(nullptr);
  main.Hide();
  opener.Hide();
  SetDialogs(std::move(previous));
}

// The form that asked is freed while its box is up (by a timer's handler, say): the box goes with its
// window, and the question ends as cancelled.
TEST(QtDialogs, AFormFreedWhileItsBoxIsUpTakesTheBoxAlong) {
  TQtDialogs dialogs;
  auto* form = new TForm(nullptr);
  testsupport::ShowActive(*form);
  QPointer<QWidget> box;
  testsupport::WhenModalIsUp([&](QWidget& window) {
    box = &window;
    EXPECT_EQ(WidgetOf(*form), box->parentWidget());
    form->Free();
    testsupport::Settle();
    EXPECT_TRUE(box.isNull()) << "the box outlived its form";
  });
  EXPECT_EQ(mrCancel, dialogs.MessageDlg(L"Save?", mtConfirmation, mbYesNoCancel, 0, mbYes));
}

// Enter answers the default button: Retry in a question of Retry and Cancel, through MessageDlg as
// through MessageBox, as Windows' dialogs have it.
TEST(QtDialogs, EnterInARetryCancelQuestionAnswersRetry) {
  std::unique_ptr<TDialogs> previous = SetDialogs(std::make_unique<TQtDialogs>());
  const auto enter = [](QDialog& box) { Press(box, Qt::Key_Return); };
  EXPECT_EQ(mrRetry, AskAndAnswer([] { return MessageDlg(L"Retry?", mtWarning, TMsgDlgButtons{mbRetry, mbCancel}, 0); }, enter));
  EXPECT_EQ(IDRETRY, AskAndAnswer([] { return Application->MessageBox(L"Retry?", L"Mail", MB_RETRYCANCEL); }, enter));
  SetDialogs(std::move(previous));
}

QStringList ButtonTexts(const QDialog& box) {
  QStringList texts;
  for (const QPushButton* button : box.findChildren<QPushButton*>())
    if (button->isVisible()) texts << button->text();
  return texts;
}

// Switched to French while the program runs, a question speaks French, title and buttons, and answers
// the letters of its buttons, alone or with Alt; a message box without a caption is titled as a French
// Windows titles it. Switched back, it speaks English again.
TEST(QtDialogs, AQuestionSpeaksTheApplicationsLanguageAndAnswersItsLetters) {
  TQtDialogs dialogs;
  const auto ask = [&dialogs] { return dialogs.MessageDlg(L"Save?", mtWarning, mbYesNoCancel, 0, mbYes); };
  Application->SetLanguage(vx::lgFrench);
  EXPECT_EQ(mrNo, AskAndAnswer(ask, [](QDialog& box) {
              EXPECT_EQ(QString("Avertissement"), box.windowTitle());
              EXPECT_EQ((QStringList{"&Oui", "&Non", "Annuler"}), ButtonTexts(box));
              Press(box, Qt::Key_N);
            }));
  EXPECT_EQ(mrYes, AskAndAnswer(ask, [](QDialog& box) { Press(box, Qt::Key_O, Qt::AltModifier); }));
  EXPECT_EQ(IDNO, AskAndAnswer([&dialogs] { return dialogs.MessageBox(L"Save?", L"", MB_YESNOCANCEL | MB_ICONQUESTION); },
                               [](QDialog& box) {
                                 EXPECT_EQ(QString("Erreur"), box.windowTitle());
                                 EXPECT_EQ((QStringList{"&Oui", "&Non", "Annuler"}), ButtonTexts(box));
                                 Press(box, Qt::Key_N, Qt::AltModifier);
                               }));
  Application->SetLanguage(vx::lgEnglish);
  EXPECT_EQ(mrNo, AskAndAnswer(ask, [](QDialog& box) {
              EXPECT_EQ(QString("Warning"), box.windowTitle());
              EXPECT_EQ((QStringList{"&Yes", "&No", "Cancel"}), ButtonTexts(box));
              Press(box, Qt::Key_N);
            }));
}

// The save dialog is Qt's own and speaks the application's language through Qt's translations,
// switched while the program runs; the filter the program gives stays as it is.
TEST(QtDialogs, TheFileDialogSpeaksTheApplicationsLanguage) {
  TQtDialogs dialogs;
  struct TLanguageCase {
    vx::TLanguage Language;
    QString Title, Cancel;
  };
  for (const TLanguageCase& l : {TLanguageCase{vx::lgFrench, "Enregistrer sous", "Annuler"},
                                 TLanguageCase{vx::lgEnglish, "Save As", "Cancel"}}) {
    SCOPED_TRACE(l.Title.toStdString());
    Application->SetLanguage(l.Language);
    TFileDialogRequest request;
    request.Save = true;
    request.Filter = L"PDF file|*.pdf";
    EXPECT_FALSE(AskAndAnswer([&] { return dialogs.ExecuteFileDialog(request); }, [&](QDialog& box) {
      auto* dialog = qobject_cast<QFileDialog*>(&box);
      ASSERT_NE(nullptr, dialog);
      // A desktop's own dialog would speak the desktop's language, not the application's.
      EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
      EXPECT_EQ(l.Title, dialog->windowTitle());
      auto* buttons = dialog->findChild<QDialogButtonBox*>();
      ASSERT_NE(nullptr, buttons);
      EXPECT_EQ(l.Cancel, buttons->button(QDialogButtonBox::Cancel)->text());
      EXPECT_EQ(QStringList{"PDF file (*.pdf)"}, dialog->nameFilters());
      Press(box, Qt::Key_Escape);
    }));
  }
}

// In a box of every button, Alt and the letter of a button answer that button, in either language: no
// two buttons share a letter, as none may in any box.
TEST(QtDialogs, EachButtonsLetterAnswersItInABoxOfEveryButton) {
  TQtDialogs dialogs;
  TMsgDlgButtons every;
  for (TMsgDlgBtn b : MsgDlgButtonOrder) every << b;
  const auto ask = [&dialogs, every] { return dialogs.MessageDlg(L"Copy?", mtConfirmation, every, 0, mbOK); };
  for (vx::TLanguage language : {vx::lgFrench, vx::lgEnglish}) {
    Application->SetLanguage(language);
    for (TMsgDlgBtn b : MsgDlgButtonOrder) {
      const QString caption = QString::fromStdWString(ButtonCaption(b).Std());
      const QKeySequence letter = QKeySequence::mnemonic(caption);
      if (letter.isEmpty()) continue;  // OK and Cancel answer Enter and Escape
      SCOPED_TRACE(caption.toStdString());
      EXPECT_EQ(ModalResultOf(b), AskAndAnswer(ask, [&](QDialog& box) {
                  Press(box, letter[0].key(), letter[0].keyboardModifiers());
                }));
    }
  }
}

}  // namespace
