// Keyboard focus and key routing on a form, and the Raize edits that follow the user's typing.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Focus.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/RzNumericEdit.h"
#include "platform/vcl/VclClasses.h"

namespace {

// Add creates a T with new, passing owner to its constructor, then names it and gives it parent.
// The returned pointer is not owned by the caller.
template <class T>
T* Add(TWinControl* parent, TComponent* owner, const wchar_t* name) {
  auto* control = new T(owner);
  control->SetName(name);
  control->SetParent(parent);
  return control;
}

// Edit1, then a panel without a tab stop holding Edit2, a hidden Edit3, a disabled Edit4 and Button1,
// then Edit5 without a tab stop and Edit6.
class FocusTest : public testing::Test {
protected:
  // The order of creation is the order the tab walk follows. Edit3, which is hidden, and Edit4,
  // which is disabled, get no handlers because they never take the focus. Every other control logs
  // "+Name" when entered and "-Name" when left.
  void SetUp() override {
    Edit1 = Add<TEdit>(&Form, &Form, L"Edit1");
    Panel = Add<TPanel>(&Form, &Form, L"Panel1");
    Edit2 = Add<TEdit>(Panel, &Form, L"Edit2");
    Edit3 = Add<TEdit>(Panel, &Form, L"Edit3");
    Edit3->SetVisible(false);
    Edit4 = Add<TEdit>(Panel, &Form, L"Edit4");
    Edit4->SetEnabled(false);
    Button1 = Add<TButton>(Panel, &Form, L"Button1");
    Edit5 = Add<TEdit>(&Form, &Form, L"Edit5");
    Edit5->SetTabStop(false);
    Edit6 = Add<TEdit>(&Form, &Form, L"Edit6");
    // Panel is in the list, so entering and leaving the container shows up in the log next to its
    // children.
    for (TWinControl* c : std::initializer_list<TWinControl*>{Edit1, Panel, Edit2, Button1, Edit5, Edit6}) {
      c->OnEnter = [this](TObject* sender) { Log += L"+" + static_cast<TComponent*>(sender)->Name().Std(); };
      c->OnExit = [this](TObject* sender) { Log += L"-" + static_cast<TComponent*>(sender)->Name().Std(); };
    }
  }
  // Walk calls SelectNext steps times and records the active control's name after each step, each
  // name followed by a space.
  std::wstring Walk(bool forward, int steps) {
    std::wstring names;
    for (int i = 0; i < steps; ++i) {
      SelectNext(&Form, forward);
      names += Form.ActiveControl()->Name().Std() + L" ";
    }
    return names;
  }

  TForm Form{nullptr};
  TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
  TPanel* Panel;
  TButton* Button1;
  std::wstring Log;
};

TEST_F(FocusTest, TabWalksIntoContainersAndSkipsWhatCannotTakeTheFocus) {
  FocusControl(Edit1);
  // Going forward from Edit1, the panel has no tab stop, so the walk goes into it and stops at
  // Edit2. It skips the hidden Edit3 and the disabled Edit4 to reach Button1, skips Edit5 to reach
  // Edit6, and then wraps around to Edit1.
  EXPECT_EQ(L"Edit2 Button1 Edit6 Edit1 ", Walk(true, 4));
  // Going backward from Edit1 wraps to Edit6 and visits the same controls in reverse.
  EXPECT_EQ(L"Edit6 Button1 Edit2 Edit1 ", Walk(false, 4));
  // The arrows reach a control without a tab stop too.
  FocusControl(Button1);
  // VK_DOWN moves to the next control in creation order even though it has no tab stop, so focus
  // goes from Button1 to Edit5.
  PressKey(Button1, VK_DOWN);
  EXPECT_EQ(Edit5, Form.ActiveControl());
  FocusControl(Edit4);
  EXPECT_EQ(Edit5, Form.ActiveControl()) << "a disabled control does not take the focus";
}

TEST_F(FocusTest, EnterAndExitEventsRunUpToTheCommonParent) {
  FocusControl(Edit1);
  FocusControl(Edit2);
  FocusControl(Button1);
  FocusControl(Edit6);
  // Edit1 to Edit2 leaves Edit1 and enters Panel1, then Edit2. Edit2 and Button1 share Panel1, so
  // only they leave and enter. Moving to Edit6 leaves Button1 and then Panel1, because Edit6 lies
  // outside it.
  EXPECT_EQ(L"+Edit1-Edit1+Panel1+Edit2-Edit2+Button1-Button1-Panel1+Edit6", Log);
}

TEST_F(FocusTest, AnExitHandlerThatMovesTheFocusWins) {
  FocusControl(Edit1);
  // This replaces Edit1's logging exit handler, so no "-Edit1" appears. The handler is set only
  // after Edit1 already has the focus.
  Edit1->OnExit = [this](TObject*) { FocusControl(Edit6); };
  Log.clear();
  FocusControl(Edit2);
  EXPECT_EQ(Edit6, Form.ActiveControl());
  EXPECT_EQ(L"+Edit6", Log) << "Edit2 and its panel were never entered, so they do not exit";
  // Moving on while entering: the panel was entered and exits, Edit2 was not.
  Edit1->OnExit = nullptr;
  // Edit1's OnEnter is still the logging handler from SetUp, so it logs "+Edit1" once Panel1 sends
  // the focus back.
  Panel->OnEnter = [this](TObject*) {
    Log += L"+Panel1";
    FocusControl(Edit1);
  };
  Log.clear();
  FocusControl(Edit2);
  EXPECT_EQ(Edit1, Form.ActiveControl());
  EXPECT_EQ(L"-Edit6+Panel1-Panel1+Edit1", Log);
}

TEST_F(FocusTest, EnterAndEscapeReachTheButtons) {
  int clicks1 = 0, defaultClicks = 0, cancelClicks = 0;
  Button1->OnClick = [&](TObject*) { ++clicks1; };
  auto* ok = Add<TButton>(&Form, &Form, L"ButtonOk");
  ok->SetDefault(true);
  ok->OnClick = [&](TObject*) { ++defaultClicks; };
  auto* cancel = Add<TButton>(&Form, &Form, L"ButtonCancel");
  cancel->SetCancel(true);
  cancel->OnClick = [&](TObject*) { ++cancelClicks; };
  // Enter in an edit clicks the default button ok.
  PressKey(Edit1, VK_RETURN);
  PressKey(Button1, VK_RETURN);  // a focused button is the one Enter clicks
  // Space on a focused button clicks it, so Button1 ends with two clicks: one from Enter and one
  // from Space.
  PressKey(Button1, VK_SPACE);
  // Escape clicks the visible cancel button.
  PressKey(Edit1, VK_ESCAPE);
  EXPECT_EQ(2, clicks1);
  EXPECT_EQ(1, defaultClicks);
  EXPECT_EQ(1, cancelClicks);
  cancel->SetVisible(false);
  PressKey(Edit1, VK_ESCAPE);
  EXPECT_EQ(1, cancelClicks) << "a hidden cancel button is not clicked";
}

TEST_F(FocusTest, NothingMovesOffAForm) {
  TEdit lone(nullptr);
  // lone has no parent form, so the focus has nowhere to be recorded; after Tab, FocusedControl
  // still reports nullptr.
  FocusControl(&lone);
  PressKey(&lone, VK_TAB);
  EXPECT_EQ(nullptr, FocusedControl(&lone));
}

TEST(RzNumericEdit, TypingAndValues) {
  TForm form(nullptr);
  auto* edit = Add<TRzNumericEdit>(&form, &form, L"Edit1");
  edit->SetDisplayFormat(L"00.0");
  edit->SetIntegersOnly(false);
  edit->SetMaxLength(4);
  // Changing DisplayFormat shows the current value 0 again in the new format.
  EXPECT_EQ(L"00.0", edit->Text()) << "the value 0 shown in the new format";
  int changes = 0;
  edit->OnChange = [&](TObject*) { ++changes; };
  FocusControl(edit);
  // Entering selects all 4 characters of "00.0", so the first typed key replaces the whole text.
  EXPECT_EQ(4, edit->SelLength()) << "selected on entry";
  // Each accepted key fires OnChange once: four keys give four changes, and the refused '7' gives
  // none.
  for (wchar_t key : std::wstring_view(L"12.5")) EXPECT_TRUE(edit->TypeChar(key));
  EXPECT_FALSE(edit->TypeChar(L'7')) << "beyond MaxLength";
  EXPECT_EQ(4, changes);
  EXPECT_DOUBLE_EQ(12.5, edit->Value());
  // With the caret after "12.5", VK_BACK removes the '5'.
  EXPECT_TRUE(edit->TypeChar(VK_BACK));
  EXPECT_EQ(L"12.", edit->Text());
  edit->SetSelStart(0);
  EXPECT_FALSE(edit->TypeChar(VK_BACK)) << "nothing before the caret";
  EXPECT_FALSE(edit->TypeChar(L'-')) << "no sign while the range has no negative values";
  edit->SetMin(-10);
  edit->SetMax(10);
  // Once SetMin(-10) allows negative values, '-' is accepted at caret 0: "12." becomes "-12.".
  EXPECT_TRUE(edit->TypeChar(L'-'));
  EXPECT_EQ(L"-12.", edit->Text());
  // Leaving the edit clamps -12 to Min -10 and shows it in format "00.0".
  edit->DoExit();
  EXPECT_EQ(L"-10.0", edit->Text()) << "brought into the range when left";

  edit->SetText(L"-");
  // A lone sign gives the value 0.
  EXPECT_EQ(0, edit->Value());
  edit->SetValue(3e12);
  // IntValue saturates: 3e12 is above the largest int, so it reports that largest int.
  EXPECT_EQ(std::numeric_limits<int>::max(), edit->IntValue());
  // NaN is refused with EConvertError.
  EXPECT_THROW(edit->SetValue(std::numeric_limits<double>::quiet_NaN()), EConvertError);
  edit->SetReadOnly(true);
  EXPECT_FALSE(edit->TypeChar(L'1'));
}

TEST(RzNumericEdit, TextFromTheWidgetIsTypingWithTheFocus) {
  TForm form(nullptr);
  auto* other = Add<TEdit>(&form, &form, L"Edit0");
  auto* edit = Add<TRzNumericEdit>(&form, &form, L"Edit1");
  FocusControl(other);
  // Text coming from the native widget counts as typing. It moves the focus to the edit and puts
  // the caret after "42", at 2, with nothing selected.
  edit->UpdateTextFromPeer(L"42");
  EXPECT_EQ(edit, form.ActiveControl());
  EXPECT_EQ(2, edit->SelStart());
  EXPECT_EQ(0, edit->SelLength());
  // This edit keeps the settings it was built with. Each of these texts is refused, and the
  // previous "42" stays.
  for (const wchar_t* refused : {L"4x", L"-4", L"4.5"}) {
    edit->UpdateTextFromPeer(refused);
    EXPECT_EQ(L"42", edit->Text()) << refused;
  }
}

TEST(RzNumericEdit, FormFileRoundTrip) {
  // The reader creates components by class name, so both sets of classes are registered before
  // reading.
  RegisterVclClasses();
  RegisterRzEditClasses();
  const UnicodeString text =
      L"object Form1: TForm\n  Left = 0\n  Top = 0\n  object Edit1: TRzNumericEdit\n    Left = 8\n    Top = 8\n"
      L"    Width = 121\n    Height = 21\n    TabOnEnter = True\n    TabOrder = 0\n    DisplayFormat = '0.00'\n"
      L"    IntegersOnly = False\n    Max = 59.99\n    Value = 12.5\n  end\nend\n";
  TForm form(nullptr);
  ReadFormText(&form, text);
  auto* edit = form.FindComponentAs<TRzNumericEdit>(L"Edit1");
  ASSERT_NE(nullptr, edit);
  // The value 12.5 is shown in format '0.00'.
  EXPECT_EQ(L"12.50", edit->Text());
  EXPECT_DOUBLE_EQ(59.99, edit->Max());
  EXPECT_TRUE(edit->TabOnEnter());
  const UnicodeString written = WriteFormText(&form);
  // The writer stores the value 12.5, not the displayed "12.50", and keeps DisplayFormat in
  // quotes.
  EXPECT_NE(0, written.Pos(L"Value = 12.5\n")) << written;
  EXPECT_NE(0, written.Pos(L"DisplayFormat = '0.00'\n")) << written;
}

}  // namespace
