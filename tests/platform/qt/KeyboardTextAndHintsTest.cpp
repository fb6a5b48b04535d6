// What a user meets in shown forms beyond clicks: the focus made by clicking or Tab reaching the
// controls, Enter and Escape reaching the buttons of every maker, tab controls with no tab passed by,
// Tab and Enter in memos, line breaks in captions and hints, hints only where ShowHint says,
// and page controls' sheets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Focus.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "platform/vcl/VclClasses.h"
#include "tests/support/QtWindows.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::AddControl;
using testsupport::ShowActive;

TEST(ShownForms, FocusMadeByTheUserRunsTheControlsEnterAndExit) {
  TForm form(nullptr);
  auto* first = AddControl<TEdit>(form, &form, 10, 10, 100, 21);
  auto* second = AddControl<TEdit>(form, &form, 10, 40, 100, 21);
  std::wstring log;
  for (TEdit* edit : {first, second}) {
    edit->OnEnter = [&log, edit, first](TObject*) { log += edit == first ? L"+1" : L"+2"; };
    edit->OnExit = [&log, edit, first](TObject*) { log += edit == first ? L"-1" : L"-2"; };
  }
  ShowActive(form);
  EXPECT_EQ(first, form.ActiveControl());
  // Showing the form already focuses the first edit and logs "+1", so only the moves the user
  // makes are counted from here.
  log.clear();
  QTest::mouseClick(WidgetOf(*second), Qt::LeftButton);
  EXPECT_EQ(second, form.ActiveControl());
  EXPECT_EQ(L"-1+2", log);
  // Tab from the last of the two edits wraps round to the first, so each move logs the old
  // control's exit before the new one's enter, and the two moves give "-1+2-2+1".
  QTest::keyClick(WidgetOf(*second), Qt::Key_Tab);
  EXPECT_EQ(first, form.ActiveControl());
  // The form's ActiveControl and Qt's focus widget must agree, or keys would reach a control the
  // form does not think is active.
  EXPECT_EQ(WidgetOf(*first), QApplication::focusWidget());
  EXPECT_EQ(L"-1+2-2+1", log);
  form.Hide();
}

TEST(ShownForms, AShownFormFocusesItsActiveControl) {
  TForm form(nullptr);
  AddControl<TEdit>(form, &form, 10, 10, 100, 21);
  auto* second = AddControl<TEdit>(form, &form, 10, 40, 100, 21);
  // The active control is set before the form is shown, and showing must focus it rather than the
  // first edit in tab order.
  form.SetActiveControl(second);
  ShowActive(form);
  EXPECT_EQ(second, form.ActiveControl());
  EXPECT_EQ(WidgetOf(*second), QApplication::focusWidget());
  form.Hide();
}

// Enter clicks the focused button, else the default one, and Escape the cancel one, whoever made the
// button: Raize buttons are read with Default and Cancel from the form file as standard buttons are.
TEST(ShownForms, EnterAndEscapeClickRaizeButtonsAsTheFormFileSets) {
  // Called before ReadFormText, which makes each object from the class name written in the form
  // text.
  RegisterVclClasses();
  TForm form(nullptr);
  // Builds the text of one TRzBitBtn; for example ButtonOk at 10 gets "Left = 10" followed by its
  // Default, ModalResult and TabOrder lines.
  const auto button = [](const wchar_t* name, int left, const wchar_t* settings) {
    return UnicodeString(L"  object ") + name + L": TRzBitBtn\n    Left = " + IntToStr(left) +
           L"\n    Top = 50\n    Width = 75\n    Height = 25\n" + settings + L"  end\n";
  };
  ReadFormText(&form, UnicodeString(L"object Form1: TForm\n  ClientHeight = 100\n  ClientWidth = 300\n"
                                    L"  object Edit1: TEdit\n    Left = 10\n    Top = 10\n    Width = 121\n"
                                    L"    Height = 21\n    TabOrder = 0\n  end\n") +
                          button(L"ButtonOk", 10, L"    Default = True\n    ModalResult = 1\n    TabOrder = 1\n") +
                          button(L"ButtonCancel", 90, L"    Cancel = True\n    ModalResult = 2\n    TabOrder = 2\n") +
                          button(L"ButtonYes", 170, L"    ModalResult = 6\n    TabOrder = 3\n") + L"end\n");
  // In each case a control is focused, a key is pressed and a modal result is expected: a focused
  // button answers Enter itself, so ButtonYes gives mrYes, while with Edit1 focused Enter falls to
  // the default ButtonOk.
  const struct {
    const wchar_t* focused;
    Qt::Key key;
    TModalResult result;
  } cases[] = {
      {L"Edit1", Qt::Key_Return, mrOk},       {L"Edit1", Qt::Key_Escape, mrCancel},
      {L"ButtonYes", Qt::Key_Return, mrYes},  {L"ButtonYes", Qt::Key_Escape, mrCancel},
      {L"ButtonCancel", Qt::Key_Return, mrCancel},
  };
  for (const auto& c : cases) {
    // The form is shown again each round because the round before ends with Hide.
    ShowActive(form);
    FocusControl(form.FindComponentAs<TWinControl>(c.focused));
    // The result is reset so that only this key press can set it.
    form.SetModalResult(mrNone);
    // The key goes to Qt's focus widget, where a user's key would go.
    QTest::keyClick(QApplication::focusWidget(), c.key);
    EXPECT_EQ(c.result, form.ModalResult()) << UnicodeString(c.focused) << " key " << c.key;
    form.Hide();
  }
}

// A tab control shows the focus on its tabs: with none showing, the window opens on the next control
// and Tab passes it by, until it has a tab again.
TEST(ShownForms, TheKeyboardPassesByTabControlsWithNoTabShowing) {
  TForm form(nullptr);
  form.SetClientWidth(300);
  form.SetClientHeight(200);
  auto* tabs = AddControl<TRzTabControl>(form, &form, 0, 0, 300, 150);
  auto* pages = AddControl<TRzPageControl>(form, tabs, 4, 4, 280, 100);
  auto* sheet = new TRzTabSheet(&form);
  sheet->SetParent(pages);
  pages->SetActivePage(sheet);
  // With its tabs hidden, the page control shows no tab either, so neither tab-bearing control can
  // take the focus.
  pages->SetTabsVisible(false);
  auto* edit = AddControl<TEdit>(form, sheet, 10, 10, 100, 21);
  auto* button = AddControl<TButton>(form, &form, 10, 160, 75, 25);
  ShowActive(form);
  EXPECT_EQ(edit, form.ActiveControl());
  EXPECT_EQ(WidgetOf(*edit), QApplication::focusWidget());
  // From the edit, Tab goes to the button, and the next Tab comes back to the edit, passing by
  // both tab controls.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(button, form.ActiveControl());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(edit, form.ActiveControl());
  // Once it has a tab the tab control can be focused, so Backtab from the edit reaches it.
  tabs->Tabs()->Add()->SetCaption(L"HTTP");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(tabs, form.ActiveControl());
  // Qt's focus sits on the tab control widget's focus proxy rather than on the widget itself.
  EXPECT_EQ(WidgetOf(*tabs)->focusProxy(), QApplication::focusWidget());
  form.Hide();
}

TEST(ShownForms, TabAndEnterInAMemoFollowWantTabsAndWantReturns) {
  // The first row types nothing and moves on to the button, and the last row neither types nor
  // moves; clicks stays 0 in every row, so Enter never clicks the button.
  const struct {
    bool wantTabs, wantReturns;
    Qt::Key key;
    const char* typed;     // what the memo then holds
    bool focusMovesOn;
  } cases[] = {
      {false, true, Qt::Key_Tab, "", true},
      {true, true, Qt::Key_Tab, "\t", false},
      {false, true, Qt::Key_Return, "\n", false},
      {false, false, Qt::Key_Return, "", false},
  };
  for (const auto& c : cases) {
    TForm form(nullptr);
    auto* memo = AddControl<TMemo>(form, &form, 10, 10, 200, 100);
    auto* after = AddControl<TButton>(form, &form, 10, 120, 75, 25);
    memo->SetWantTabs(c.wantTabs);
    memo->SetWantReturns(c.wantReturns);
    int clicks = 0;
    after->OnClick = [&](TObject*) { ++clicks; };
    ShowActive(form);
    // The click gives the memo the focus, so the key that follows reaches it.
    QTest::mouseClick(WidgetOf(*memo), Qt::LeftButton);
    QTest::keyClick(WidgetOf(*memo), c.key);
    // Names the case in failure messages, for example "WantReturns Enter".
    const std::string what = std::string(c.wantTabs ? "WantTabs " : "") + (c.wantReturns ? "WantReturns " : "") +
                             (c.key == Qt::Key_Tab ? "Tab" : "Enter");
    EXPECT_EQ(c.typed, qobject_cast<QPlainTextEdit*>(WidgetOf(*memo))->toPlainText().toStdString()) << what;
    // The cast gives both arms of the conditional one type.
    EXPECT_EQ(c.focusMovesOn ? static_cast<TWinControl*>(after) : memo, form.ActiveControl()) << what;
    EXPECT_EQ(0, clicks) << what;
    form.Hide();
  }
}

TEST(ShownForms, LineBreaksInCaptionsAndHintsShowAsLineBreaks) {
  TForm form(nullptr);
  // Without ShowHint on the form, the label that follows it would have an empty tooltip.
  form.SetShowHint(true);
  auto* label = AddControl<TLabel>(form, &form, 10, 10, 120, 30);
  label->SetAutoSize(false);
  // A lone carriage return shows as a line break, as does the pair and a lone line feed in the
  // hint.
  label->SetCaption(L"First line\rSecond line");
  label->SetHint(L"Une ligne\r\nUne autre\nEt la fin");
  auto* button = AddControl<TButton>(form, &form, 10, 50, 120, 40);
  button->SetCaption(L"Check\r\nZOVedeza");
  form.Show();
  auto* labelWidget = qobject_cast<QLabel*>(WidgetOf(*label));
  EXPECT_EQ("First line\nSecond line", labelWidget->text());
  // A sizeHint taller than one and a half lines shows that the label lays out two lines, not one.
  EXPECT_GT(labelWidget->sizeHint().height(), labelWidget->fontMetrics().height() * 3 / 2) << "two lines";
  EXPECT_EQ("Une ligne\nUne autre\nEt la fin", testsupport::ShownText(labelWidget->toolTip()));
  EXPECT_EQ("Check\nZOVedeza", qobject_cast<QPushButton*>(WidgetOf(*button))->text());
  // A caption changed after the form is shown must reach the widget.
  label->SetCaption(L"Premi\u00e8re ligne\r\nDeuxi\u00e8me ligne");  // a language switch while shown
  EXPECT_EQ(QString::fromUtf8("Premi\u00e8re ligne\nDeuxi\u00e8me ligne"), labelWidget->text());
  // The picture is saved for a person to look at; nothing here checks it.
  WidgetOf(form)->grab().save(testsupport::PicturePath("quorvel-two-lines.png").c_str());
  form.Hide();
}

TEST(ShownForms, HintsShowOnlyWhereShowHintSaysSo) {
  TForm form(nullptr);
  form.SetHint(L"The form");
  auto* panel = AddControl<TPanel>(form, &form, 0, 0, 300, 100);
  panel->SetHint(L"The panel");
  auto* inherits = AddControl<TEdit>(form, panel, 10, 10, 100, 21);
  inherits->SetHint(L"Follows the panel");
  auto* own = AddControl<TEdit>(form, panel, 10, 40, 100, 21);
  own->SetHint(L"Its own");
  own->SetShowHint(true);
  // With ParentShowHint off, own keeps its own ShowHint and shows its hint while the form and
  // panel show none.
  own->SetParentShowHint(false);
  auto* off = AddControl<TButton>(form, panel, 120, 10, 75, 25);
  off->SetHint(L"Never");
  // With ParentShowHint off and ShowHint never set, off shows no tooltip at any step.
  off->SetParentShowHint(false);
  form.Show();
  auto tip = [](TControl* c) { return testsupport::ShownText(WidgetOf(*c)->toolTip()); };
  EXPECT_EQ("", tip(&form));
  EXPECT_EQ("", tip(panel));
  EXPECT_EQ("", tip(inherits));
  EXPECT_EQ("Its own", tip(own));
  EXPECT_EQ("", tip(off));
  panel->SetShowHint(true);  // reaches the controls that follow the panel
  EXPECT_EQ("The panel", tip(panel));
  EXPECT_EQ("Follows the panel", tip(inherits));
  EXPECT_EQ("", tip(off));
  form.SetShowHint(true);
  EXPECT_EQ("The form", tip(&form));
  // The panel still follows the form, which now shows hints, so its own false value is not what
  // counts yet.
  panel->SetShowHint(false);
  EXPECT_EQ("Follows the panel", tip(inherits)) << "the panel follows the form";
  // Only now does the panel's own false value apply, and inherits, following the panel, loses its
  // tooltip.
  panel->SetParentShowHint(false);
  EXPECT_EQ("", tip(inherits));
  form.Hide();
}

TEST(ShownForms, PageSheetsFillTheirFramedPageControlWhateverPlaceTheyAreGiven) {
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(250);
  auto* pages = AddControl<TPageControl>(form, &form, 10, 10, 352, 200);
  auto* sheet = new TTabSheet(&form);
  sheet->SetCaption(L"Proxy");
  sheet->SetPageControl(pages);
  form.Show();
  // A French entry widens the page control, then the sheet's own entry gives it its English place.
  pages->SetWidth(370);
  // The sheet is asked for 344 wide but takes 362, the page control's 370 less 4 at each side; its
  // left and top stay 4 and 28.
  sheet->SetBounds(4, 28, 344, 168);
  EXPECT_EQ(362, sheet->Width());
  EXPECT_EQ(QRect(4, 28, 362, 168), WidgetOf(*sheet)->geometry());
  pages->SetHeight(220);
  // Height works the same way: 220 less the top of 28 and 4 below gives 188, as 200 gave 168
  // before.
  EXPECT_EQ(188, sheet->Height());
  // Only a direct child of the page control's widget is looked for.
  auto* frame = WidgetOf(*pages)->findChild<QFrame*>(QString(), Qt::FindDirectChildrenOnly);
  ASSERT_NE(nullptr, frame) << "the sheets sit in a frame";
  EXPECT_NE(QFrame::NoFrame, frame->frameShape());
  // The sheet's rectangle must lie inside the frame's rectangle.
  EXPECT_TRUE(frame->geometry().contains(WidgetOf(*sheet)->geometry()));
  WidgetOf(form)->grab().save(testsupport::PicturePath("quorvel-page-control.png").c_str());
  form.Hide();
}

}  // namespace
