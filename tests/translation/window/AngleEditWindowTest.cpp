// The angle-entry control in a shown window, driven as a user drives it: clicks, typing, Tab and
// Enter reach the widgets, and the control's fields, selection and focus follow.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/QtWindows.h"
#include "tests/support/TestSupport.h"
#include "translation/Angleeditb.h"

namespace {

// Registers a testsupport Qt environment with gtest before the tests run; gtest owns it from then
// on.
[[maybe_unused]] ::testing::Environment* const Environment =
    ::testing::AddGlobalTestEnvironment(new testsupport::TQtEnvironment);

// ColorToRGB puts red in the low byte, green in the next and blue in the third. For example,
// 0x00FF8040 becomes red 0x40, green 0x80 and blue 0xFF.
QColor ToQ(TColor color) {
  int rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// A latitude and a button after it, shown and active.
class AngleEditWindowTest : public ::testing::Test {
protected:
  // The angle control has tab order 0 and the button tab order 1, so Tab or Enter from the angle's
  // last part reaches After. ShowActive shows the form and makes it active before each test
  // starts.
  AngleEditWindowTest() {
    Form.SetClientWidth(300);
    Form.SetClientHeight(80);
    Angle = new TAngleEditB(&Form);
    Angle->SetParent(&Form);
    Angle->SetBounds(10, 10, 200, 30);
    Angle->SetTabOrder(0);
    // Counts every change of the entered part of the angle control.
    Angle->OnChangeEditArea = [this](TObject*) { ++AreaChanges; };
    After = new TButton(&Form);
    After->SetParent(&Form);
    After->SetBounds(220, 10, 60, 25);
    After->SetTabOrder(1);
    testsupport::ShowActive(Form);
  }
  // Hides the form so that no shown window is left over for the next test.
  ~AngleEditWindowTest() override { Form.Hide(); }

  // Null when the numeric edit's widget is not a QLineEdit.
  QLineEdit* Field(TRzNumericEdit* edit) const { return qobject_cast<QLineEdit*>(WidgetOf(*edit)); }
  // Sends one key click per character, in order, to the same widget.
  static void Type(QWidget* widget, const char* text) {
    for (const char* c = text; *c; ++c) QTest::keyClick(widget, *c);
  }
  // The focus as the model and as the widgets have it; they must agree.
  TWinControl* Focused() {
    TWinControl* model = Form.ActiveControl();
    // The mismatch is reported at each call through EXPECT, and the model's control is still
    // returned so the test can go on.
    EXPECT_EQ(model ? WidgetOf(*model) : nullptr, QApplication::focusWidget()) << "the widgets' focus differs";
    return model;
  }

  // Declared first, so it is constructed before the controls that the constructor creates with it
  // as their owner.
  TForm Form{nullptr};
  TAngleEditB* Angle = nullptr;
  TButton* After = nullptr;
  int AreaChanges = 0;
};

TEST_F(AngleEditWindowTest, ClickingIntoAFieldEntersItAndSelectsItsText) {
  QLineEdit* minutes = Field(Angle->MinutesEdit);
  // Reset because showing the window already enters the degrees field, as the next test checks.
  AreaChanges = 0;
  // The click lands near the right edge of the field, yet the whole text is selected from 0, two
  // characters long.
  QTest::mouseClick(minutes, Qt::LeftButton, {}, QPoint(minutes->width() - 3, minutes->height() / 2));
  EXPECT_EQ(Angle->MinutesEdit, Focused());
  EXPECT_EQ(TAngleEditB::edsMinutes, Angle->GetEditState());
  EXPECT_EQ(1, AreaChanges);
  EXPECT_EQ(0, Angle->MinutesEdit->SelStart());
  EXPECT_EQ(2, Angle->MinutesEdit->SelLength());
  EXPECT_EQ("00", minutes->selectedText()) << "the widget shows the selection the model holds";
  QTest::keyClick(minutes, '3');
  EXPECT_EQ(L"3", Angle->MinutesEdit->Text()) << "typing replaces the selection";
  EXPECT_EQ("3", minutes->text());
  // Tab leaves the field: it is brought into its format, and the seconds are entered all selected.
  QTest::keyClick(minutes, Qt::Key_Tab);
  EXPECT_EQ(Angle->SecondsEdit, Focused());
  // Leaving the field pads the typed "3" to the two-digit "03".
  EXPECT_EQ(L"03", Angle->MinutesEdit->Text());
  EXPECT_EQ("03", minutes->text());
  QLineEdit* seconds = Field(Angle->SecondsEdit);
  EXPECT_EQ("00.00", seconds->selectedText());
  Type(seconds, ".5");
  EXPECT_EQ(L".5", Angle->SecondsEdit->Text());
  // The caret the user moves is the model's too: Home, then a digit goes in front.
  QTest::keyClick(seconds, Qt::Key_Home);
  EXPECT_EQ(0, Angle->SecondsEdit->SelStart());
  QTest::keyClick(seconds, '4');
  EXPECT_EQ(L"4.5", Angle->SecondsEdit->Text());
  EXPECT_EQ(1, Angle->SecondsEdit->SelStart());
  // Shift+Tab goes back; the minutes field is entered again with its text selected.
  QTest::keyClick(seconds, Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Angle->MinutesEdit, Focused());
  // Leaving the seconds formats "4.5" as "04.50", with two digits on each side of the point.
  EXPECT_EQ(L"04.50", Angle->SecondsEdit->Text());
  EXPECT_EQ("03", minutes->selectedText());
}

TEST_F(AngleEditWindowTest, TypingJumpsOnAndTheNextFieldTakesTheNextDigit) {
  QLineEdit* degrees = Field(Angle->DegreesEdit);
  // The window opens with its first field entered, as the model has it.
  EXPECT_EQ(Angle->DegreesEdit, Focused());
  EXPECT_EQ("00", degrees->selectedText());
  // A latitude's degrees take two digits, so "45" fills the field and focus moves to the minutes,
  // with their text selected.
  Type(degrees, "45");
  EXPECT_EQ(Angle->MinutesEdit, Focused()) << "two digits of a latitude: on to the minutes";
  Type(QApplication::focusWidget(), "3");
  EXPECT_EQ(L"3", Angle->MinutesEdit->Text()) << "the jump selected the minutes, so the digit replaces them";
  Type(QApplication::focusWidget(), "0");
  EXPECT_EQ(Angle->SecondsEdit, Focused());
  // "12.25" fills the seconds in the "00.00" format, which moves focus on to the sign button.
  Type(QApplication::focusWidget(), "12.25");
  EXPECT_EQ(Angle->SignButton, Focused()) << "a full seconds field moves on";
  EXPECT_EQ(L"45", Angle->DegreesEdit->Text());
  EXPECT_EQ(L"30", Angle->MinutesEdit->Text());
  EXPECT_EQ(L"12.25", Angle->SecondsEdit->Text());
}

TEST_F(AngleEditWindowTest, EnterMovesOnFromTheFieldsAndFromTheSignButtonWhenAsked) {
  QLineEdit* degrees = Field(Angle->DegreesEdit);
  QTest::mouseClick(degrees, Qt::LeftButton);
  QTest::keyClick(degrees, Qt::Key_Return);
  EXPECT_EQ(Angle->MinutesEdit, Focused());
  // Keypad Enter moves focus on just as Return does.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(Angle->SecondsEdit, Focused());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(Angle->SignButton, Focused());
  auto* sign = qobject_cast<QPushButton*>(WidgetOf(*Angle->SignButton));
  QTest::keyClick(sign, Qt::Key_Return);
  // With TabOnEnter false, Enter on the sign button neither moves focus nor changes the button.
  EXPECT_EQ(Angle->SignButton, Focused()) << "TabOnEnter is false: Enter stays on the button";
  EXPECT_EQ(L"N", Angle->SignButton->Caption());
  Angle->SetTabOnEnter(true);
  QTest::keyClick(sign, Qt::Key_Return);
  // After has the next tab order, so it takes the focus.
  EXPECT_EQ(After, Focused());
  EXPECT_EQ(L"N", Angle->SignButton->Caption()) << "Enter does not click the sign button";
}

TEST_F(AngleEditWindowTest, ADisabledControlShowsTheReadOnlyColour) {
  QLineEdit* degrees = Field(Angle->DegreesEdit);
  QWidget* panel = WidgetOf(*Angle);
  EXPECT_EQ(ToQ(clWindow), degrees->palette().color(QPalette::Base));
  Angle->SetEnabled(false);
  // Disabling the angle control makes each of its three fields read-only and gives it the
  // button-face colour.
  for (TRzNumericEdit* edit : {Angle->DegreesEdit, Angle->MinutesEdit, Angle->SecondsEdit}) {
    EXPECT_EQ(ToQ(clBtnFace), Field(edit)->palette().color(QPalette::Base));
    EXPECT_TRUE(Field(edit)->isReadOnly());
  }
  EXPECT_EQ(ToQ(clBtnFace), panel->palette().color(QPalette::Window));
  // The panel fills its own background, so its button-face colour is actually painted.
  EXPECT_TRUE(panel->autoFillBackground());
  WidgetOf(Form)->grab().save(testsupport::PicturePath("quorvel-angle-disabled.png").c_str());
  QTest::mouseClick(degrees, Qt::LeftButton);
  // A click into a disabled field does not bring the window colour back.
  EXPECT_EQ(ToQ(clBtnFace), degrees->palette().color(QPalette::Base)) << "also while focused";
  Angle->SetEnabled(true);
  // Enabling the control again restores the window colour on both the field and the panel.
  EXPECT_EQ(ToQ(clWindow), degrees->palette().color(QPalette::Base));
  EXPECT_EQ(ToQ(clWindow), panel->palette().color(QPalette::Window));
  WidgetOf(Form)->grab().save(testsupport::PicturePath("quorvel-angle-window.png").c_str());
}

}  // namespace
