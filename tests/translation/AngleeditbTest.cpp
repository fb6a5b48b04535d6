// The angle-entry control: its parts and layout, radians and coordinate texts in and out, the focus
// moving on while the user types, the sign button and its keys, its kinds, languages and enabled state,
// a form file with it read and written back, and the control shown as widgets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/qt/QtFocus.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Palette.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/VclClasses.h"
#include "tests/support/TestSupport.h"
#include "translation/Angleeditb.h"

namespace {

// A control's position and size, compared as a whole; the defaulted == lets EXPECT_EQ compare
// bounds.
struct TBounds {
  int Left, Top, Width, Height;
  bool operator==(const TBounds&) const = default;
};

TBounds BoundsOf(const TControl* c) { return {c->Left(), c->Top(), c->Width(), c->Height()}; }

// Found by argument-dependent lookup, so a failed comparison prints four numbers instead of raw
// bytes.
void PrintTo(const TBounds& b, std::ostream* os) {
  *os << "(" << b.Left << ", " << b.Top << ", " << b.Width << ", " << b.Height << ")";
}

// A form with an edit before the angle control, one after it, and default and cancel buttons.
class AngleEditTest : public testing::Test {
protected:
  // Classes are registered before any control is made, because form files and ClassName depend on
  // them. The children are added in the order Before, Angle, After, Ok, Cancel, which the focus
  // tests rely on.
  void SetUp() override {
    RegisterVclClasses();
    Angleeditb::Register();
    Form = std::make_unique<TForm>(nullptr);
    Before = AddEdit(L"EditBefore");
    Angle = new TAngleEditB(Form.get());
    Angle->SetName(L"AngleEditB1");
    Angle->SetParent(Form.get());
    After = AddEdit(L"EditAfter");
    Ok = AddButton(L"ButtonOk", &OkClicks);
    Ok->SetDefault(true);
    Cancel = AddButton(L"ButtonCancel", &CancelClicks);
    Cancel->SetCancel(true);
    // Checks on every change that the sender is the angle control itself and not one of its inner
    // fields.
    Angle->OnChange = [this](TObject* sender) {
      EXPECT_EQ(Angle, sender);
      ++Changes;
    };
    Angle->OnChangeEditArea = [this](TObject*) { ++AreaChanges; };
    Angle->OnBtnClick = [this](TObject*) { ++ButtonClicks; };
  }

  TEdit* AddEdit(const wchar_t* name) {
    auto* edit = new TEdit(Form.get());
    edit->SetName(name);
    edit->SetParent(Form.get());
    return edit;
  }
  TButton* AddButton(const wchar_t* name, int* clicks) {
    auto* button = new TButton(Form.get());
    button->SetName(name);
    button->SetParent(Form.get());
    button->OnClick = [clicks](TObject*) { ++*clicks; };
    return button;
  }

  // The user types into whatever has the focus.
  bool Type(wchar_t key) {
    // False when the focused control is no edit, for example the sign button, or when the edit
    // refuses the key.
    auto* edit = dynamic_cast<TRzCustomEdit*>(Form->ActiveControl());
    return edit && edit->TypeChar(key);
  }
  // A letter for the control that has the focus: D, M, S the fields, B the sign button, A the edit
  // after the control.
  char FocusLetter() const {
    // '?' covers the edit before the control, the buttons and no focus at all.
    TWinControl* c = Form->ActiveControl();
    if (c == Angle->DegreesEdit) return 'D';
    if (c == Angle->MinutesEdit) return 'M';
    if (c == Angle->SecondsEdit) return 'S';
    if (c == Angle->SignButton) return 'B';
    if (c == After) return 'A';
    return '?';
  }
  // A null sign: the button's caption is not the angle's (a plain angle leaves it alone).
  void ExpectFields(int degrees, int minutes, double seconds, const wchar_t* sign) const {
    EXPECT_EQ(degrees, Angle->GetDegrees());
    EXPECT_EQ(minutes, Angle->GetMinutes());
    EXPECT_DOUBLE_EQ(seconds, Angle->GetSeconds());
    if (sign) {
      EXPECT_EQ(UnicodeString(sign), Angle->SignButton->Caption());
    }
  }

  std::unique_ptr<TForm> Form;
  TEdit* Before = nullptr;
  TAngleEditB* Angle = nullptr;
  TEdit* After = nullptr;
  TButton* Ok = nullptr;
  TButton* Cancel = nullptr;
  int OkClicks = 0, CancelClicks = 0, Changes = 0, AreaChanges = 0, ButtonClicks = 0;
};

TEST_F(AngleEditTest, NewControlIsAPositiveLatitudeInEnglish) {
  TAngleEditB angle(nullptr);
  EXPECT_EQ(L"TAngleEditB", angle.ClassName());
  EXPECT_TRUE(angle.InheritsFrom<TCustomPanel>());
  EXPECT_EQ(L"Veltrane", PalettePage(TAngleEditB::StaticClass()));
  EXPECT_EQ(st_Latitude, angle.ComponentType());
  EXPECT_TRUE(angle.PositiveState());
  EXPECT_TRUE(angle.English());
  EXPECT_TRUE(angle.ButtonVisible());
  EXPECT_TRUE(angle.GetEnabled());
  EXPECT_EQ(TAngleEditB::edsDegrees, angle.GetEditState());
  EXPECT_EQ(L"N", angle.SignButton->Caption());
  EXPECT_EQ(L"00", angle.DegreesEdit->Text());
  EXPECT_EQ(L"00", angle.MinutesEdit->Text());
  EXPECT_EQ(L"00.00", angle.SecondsEdit->Text());
  EXPECT_EQ(L"°", angle.DegreesLabel->Caption());
  EXPECT_EQ(L"'", angle.MinutesLabel->Caption());
  EXPECT_EQ(L"\"", angle.SecondsLabel->Caption());
  EXPECT_EQ(L"", angle.Caption());
  EXPECT_FALSE(angle.TabStop());
  EXPECT_FALSE(angle.ShowHint());
  EXPECT_FALSE(angle.ParentShowHint());
  EXPECT_EQ(clWindow, angle.EditColor());
  EXPECT_EQ(bvRaised, angle.BevelOuter());
  EXPECT_EQ(bvNone, angle.BevelInner());
  // Fields, then the button, in keyboard order.
  EXPECT_EQ(0, angle.DegreesEdit->TabOrder());
  EXPECT_EQ(1, angle.MinutesEdit->TabOrder());
  EXPECT_EQ(2, angle.SecondsEdit->TabOrder());
  EXPECT_EQ(3, angle.SignButton->TabOrder());
  EXPECT_TRUE(angle.SecondsEdit->TabOnEnter());
  EXPECT_FALSE(angle.SignButton->TabOnEnter());
  // The parts are the control's own: a form file of its form does not list them.
  EXPECT_EQ(7, angle.ComponentCount());
  EXPECT_EQ(L"", angle.DegreesEdit->Name());
}

TEST_F(AngleEditTest, NamingTheControlLeavesItsCaptionEmpty) {
  EXPECT_EQ(L"AngleEditB1", Angle->Name());
  EXPECT_EQ(L"", Angle->Caption());
}

// The numbers below can be checked against each other: at 200 wide the button starts at trunc(200
// × 0.83) = 166 and is 200 − 166 − 2 = 32 wide. The edits sit 3 pixels from the top and bottom, so
// 30 high gives 24 and 20 high gives 14.
TEST_F(AngleEditTest, PartsArePlacedFirstByTheWholeWidthThenByEverySize) {
  TAngleEditB angle(nullptr);
  // 145 × 30 as built: each part a fraction of 145 with two pixels after it; the button would start
  // past the right edge and gets no width.
  const std::vector<std::pair<TControl*, TBounds>> initial = {
      {angle.DegreesEdit, {2, 3, 36, 24}},   {angle.DegreesLabel, {40, 5, 8, 19}},
      {angle.MinutesEdit, {50, 3, 31, 24}},  {angle.MinutesLabel, {83, 5, 8, 24}},
      {angle.SecondsEdit, {93, 3, 51, 24}},  {angle.SecondsLabel, {146, 5, 8, 24}},
      {angle.SignButton, {156, 3, 0, 24}}};
  for (const auto& [control, bounds] : initial) EXPECT_EQ(bounds, BoundsOf(control)) << control->ClassName();

  struct TLayout {
    int Width, Height;
    ComponentID Type;
    TBounds Degrees, DegreeLabel, Minutes, MinuteLabel, Seconds, SecondLabel, Button;
  };
  const TLayout layouts[] = {
      // 200 wide: the button takes from trunc(200 × 0.83) = 166; the parts share 164.
      {200, 30, st_Latitude, {2, 3, 41, 24}, {43, 5, 9, 19}, {52, 3, 35, 24}, {87, 5, 9, 19}, {96, 3, 58, 24},
       {154, 5, 9, 19}, {166, 3, 32, 24}},
      // No button: the parts share the whole width but two.
      {200, 30, st_SexaAngle, {2, 3, 49, 24}, {51, 5, 11, 19}, {62, 3, 42, 24}, {104, 5, 11, 19}, {115, 3, 70, 24},
       {185, 5, 11, 19}, {156, 3, 0, 24}},
      // Below the smallest size the control keeps 125 × 20.
      {60, 10, st_Longitude, {2, 3, 25, 14}, {27, 5, 6, 9}, {33, 3, 21, 14}, {54, 5, 6, 9}, {60, 3, 35, 14},
       {95, 5, 6, 9}, {103, 3, 20, 14}},
  };
  for (const TLayout& l : layouts) {
    TAngleEditB a(nullptr);
    a.SetComponentType(l.Type);
    a.SetBounds(0, 0, l.Width, l.Height);
    SCOPED_TRACE(testing::Message() << l.Width << " x " << l.Height << " type " << l.Type);
    // A size below the minimum is raised: 60 × 10 becomes 125 × 20, and the parts are laid out for
    // 125 × 20.
    EXPECT_EQ(std::max(l.Width, TAngleEditB::MinWidth), a.Width());
    EXPECT_EQ(std::max(l.Height, TAngleEditB::MinHeight), a.Height());
    EXPECT_EQ(l.Degrees, BoundsOf(a.DegreesEdit));
    EXPECT_EQ(l.DegreeLabel, BoundsOf(a.DegreesLabel));
    EXPECT_EQ(l.Minutes, BoundsOf(a.MinutesEdit));
    EXPECT_EQ(l.MinuteLabel, BoundsOf(a.MinutesLabel));
    EXPECT_EQ(l.Seconds, BoundsOf(a.SecondsEdit));
    EXPECT_EQ(l.SecondLabel, BoundsOf(a.SecondsLabel));
    EXPECT_EQ(l.Button, BoundsOf(a.SignButton));
  }
}

TEST_F(AngleEditTest, MovingTheControlDoesNotPlaceItsPartsAgain) {
  TAngleEditB angle(nullptr);
  angle.SetBounds(40, 50, 145, 30);
  // Same size, new position: the button keeps its built bounds, width 0, instead of moving to
  // trunc(145 × 0.83).
  EXPECT_EQ((TBounds{156, 3, 0, 24}), BoundsOf(angle.SignButton));
}

TEST_F(AngleEditTest, RadiansToFieldsAndBack) {
  struct TCase {
    ComponentID Type;
    double Radians;
    int Degrees, Minutes;
    double Seconds;
    const wchar_t* Sign;
    const wchar_t* Texts;  // the three fields' texts one after the other
  };
  // π / 180, one degree in radians.
  const double degree = 0.017453292519943295;
  const TCase cases[] = {
      {st_Latitude, -0.5, 28, 38, 52.40, L"S", L"283852.40"},
      // Seconds that round to 60.00 carry into the minutes, and those into the degrees.
      {st_Latitude, 29.99999999 * degree, 30, 0, 0.0, L"N", L"300000.00"},
      {st_Longitude, -(123 + 4.0 / 60 + 5.5 / 3600) * degree, 123, 4, 5.5, L"W", L"1230405.50"},
      {st_Longitude, 0.0, 0, 0, 0.0, L"E", L"0000000.00"},
      {st_SexaAngle, 359.5 * degree, 359, 30, 0.0, nullptr, L"3593000.00"},
  };
  // Trace of the first case: −0.5 rad is −28.6479°; 0.6479 × 60 = 38.873', and 0.873 × 60 =
  // 52.40", with the minus sign shown as S.
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "radians " << c.Radians);
    Angle->SetComponentType(c.Type);
    Angle->SetRadianCoordinates(c.Radians);
    ExpectFields(c.Degrees, c.Minutes, c.Seconds, c.Sign);
    EXPECT_EQ(c.Texts, Angle->DegreesEdit->Text() + Angle->MinutesEdit->Text() + Angle->SecondsEdit->Text());
    // Zero counts as positive, so 0.0 longitude shows E.
    EXPECT_EQ(c.Radians >= 0, Angle->PositiveState());
  }
  Angle->SetComponentType(st_Latitude);
  Angle->SetRadianCoordinates(-0.5);
  // The stored degree factor has twelve significant digits.
  EXPECT_EQ(-0.4999999848553708, Angle->GetRadianCoordinates());
}

TEST_F(AngleEditTest, AnAngleWithoutWholeDegreesIsRefusedAndChangesNothing) {
  // Each value gives a degree count no int can hold: −4e7 rad is about −2.29e9°, beyond
  // −2147483648. It must throw before any field, the text or OnChange is touched.
  Angle->SetRadianCoordinates(0.25);
  const UnicodeString before = Angle->GetCoordinatesValue();
  Changes = 0;
  for (double radians : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                         -std::numeric_limits<double>::infinity(), 1e300, -4e7}) {
    EXPECT_THROW(Angle->SetRadianCoordinates(radians), EConvertError) << radians;
    EXPECT_EQ(before, Angle->GetCoordinatesValue());
  }
  EXPECT_EQ(0, Changes);
}

TEST_F(AngleEditTest, CoordinateTextsInAndOut) {
  struct TCase {
    ComponentID Type;
    bool English;
    const wchar_t* Text;
    int Degrees, Minutes;
    double Seconds;
    const wchar_t* Sign;
  };
  // Fields are cut from the right of the separator: two digits of seconds before the decimals, two
  // of minutes before those, and the rest degrees. So "-12345" is 1°23'45" and "+1234500.25" is
  // 123°45'00.25". A leading minus gives S or W, and in French W is O.
  const TCase cases[] = {
      {st_Latitude, true, L"123456", 12, 34, 56.0, L"N"},
      {st_Longitude, true, L"-0123456.5", 12, 34, 56.5, L"W"},
      {st_Longitude, false, L"-0123456.5", 12, 34, 56.5, L"O"},
      {st_Longitude, true, L"+1234500.25", 123, 45, 0.25, L"E"},
      {st_Latitude, true, L"-12345", 1, 23, 45.0, L"S"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Text);
    Angle->Clear();
    Angle->SetComponentType(c.Type);
    Angle->SetEnglish(c.English);
    Changes = 0;
    Angle->SetCoordinatesValue(c.Text);
    ExpectFields(c.Degrees, c.Minutes, c.Seconds, c.Sign);
    // At least two notices, because the sign and the parsed value each report their change.
    EXPECT_LE(2, Changes) << "the sign's writer and the end of the parse both tell";
  }
  Angle->SetComponentType(st_Latitude);
  Angle->SetDegrees(12);
  Angle->SetMinutes(34);
  Angle->SetSeconds(56.5);
  Angle->SaveAngleSign(false);
  // A negative sign adds a leading minus; the seconds always keep two decimals.
  EXPECT_EQ(L"-123456.50", Angle->GetCoordinatesValue());
  Angle->SaveAngleSign(true);
  EXPECT_EQ(L"123456.50", Angle->GetCoordinatesValue());
}

TEST_F(AngleEditTest, CoordinateTextsThatChangeNothing) {
  Angle->SetCoordinatesValue(L"102030.5");
  Changes = 0;
  // Too short, two separators, nothing left for the degrees or the minutes.
  for (const wchar_t* text : {L"", L"12345", L"12.34.56", L"1.23456", L"0000.5"}) {
    Angle->SetCoordinatesValue(text);
    EXPECT_EQ(L"102030.50", Angle->GetCoordinatesValue()) << text;
  }
  // Parts that are not numbers raise the conversion error before any field changes; so do signs and
  // hexadecimal prefixes inside a part, which the number conversions would take.
  for (const wchar_t* text : {L"12a456", L"12345x.5", L"ab3456", L"12-500", L"+-123456", L"x13456", L"1234-5.5",
                              L"12 3456"}) {
    // Each bad part must throw before any field changes, so the text stays "102030.50".
    EXPECT_THROW(Angle->SetCoordinatesValue(text), EConvertError) << text;
    EXPECT_EQ(L"102030.50", Angle->GetCoordinatesValue()) << text;
  }
  EXPECT_EQ(0, Changes);
  // Counts the separators in the text.
  EXPECT_EQ(2, Angle->GetDotCount(L"1.2.3"));
}

TEST_F(AngleEditTest, TypingMovesTheFocusOnward) {
  struct TCase {
    ComponentID Type;
    TRzNumericEdit* TAngleEditB::*Field;
    const wchar_t* Keys;
    const char* FocusAfterEachKey;
  };
  // One focus letter per key. Longitude "175": 1 and 17 stay within 18, so the focus stays; the
  // third digit fills the field and moves on. Latitude "453012.5": 45 fills the degrees, 30 the
  // minutes, and the seconds take the rest, giving DMMSSSSS.
  const TCase cases[] = {
      {st_Longitude, &TAngleEditB::DegreesEdit, L"20", "DM"},  // 20 > 18: no longitude goes on
      {st_Longitude, &TAngleEditB::DegreesEdit, L"175", "DDM"},
      {st_Latitude, &TAngleEditB::DegreesEdit, L"9", "D"},     // a latitude moves on only when full
      {st_Latitude, &TAngleEditB::DegreesEdit, L"90", "DM"},
      {st_SexaAngle, &TAngleEditB::DegreesEdit, L"37", "DM"},  // 37 > 36
      {st_SexaAngle, &TAngleEditB::DegreesEdit, L"360", "DDM"},
      {st_Latitude, &TAngleEditB::MinutesEdit, L"6", "S"},     // 6 > 5 at once
      {st_Latitude, &TAngleEditB::MinutesEdit, L"59", "MS"},
      {st_Latitude, &TAngleEditB::SecondsEdit, L"12.34", "SSSSB"},
      // Without a sign button the seconds hand the focus to the next control of the form.
      {st_SexaAngle, &TAngleEditB::SecondsEdit, L"12.34", "SSSSA"},
      // The whole angle in one go.
      {st_Latitude, &TAngleEditB::DegreesEdit, L"453012.5", "DMMSSSSS"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.Type << " keys " << UnicodeString(c.Keys));
    // The focus is cleared first so that each case enters its starting field fresh.
    Form->SetActiveControl(nullptr);
    Angle->Clear();
    Angle->SetComponentType(c.Type);
    FocusControl(Angle->*c.Field);
    std::string focus;
    for (const wchar_t* key = c.Keys; *key; ++key) {
      EXPECT_TRUE(Type(*key)) << static_cast<char>(*key);
      focus += FocusLetter();
    }
    EXPECT_EQ(c.FocusAfterEachKey, focus);
  }
  // The last case leaves 45°30'12.5".
  EXPECT_EQ(45, Angle->GetDegrees());
  EXPECT_EQ(30, Angle->GetMinutes());
  EXPECT_DOUBLE_EQ(12.5, Angle->GetSeconds());
}

TEST_F(AngleEditTest, FieldsTakeOnlyWhatFitsThem) {
  FocusControl(Angle->MinutesEdit);
  EXPECT_FALSE(Type(L'-')) << "no minus sign in a field whose minimum is 0";
  EXPECT_FALSE(Type(L'.')) << "no decimals in the minutes";
  EXPECT_FALSE(Type(L'a'));
  EXPECT_EQ(L"00", Angle->MinutesEdit->Text());
  FocusControl(Angle->SecondsEdit);
  // The second separator must be refused.
  for (wchar_t key : std::wstring_view(L"1.2")) EXPECT_TRUE(Type(key));
  EXPECT_FALSE(Type(L'.')) << "one separator";
  // Leaving a field shows its value in the field's format, brought into its range.
  Form->SetActiveControl(nullptr);
  FocusControl(Angle->DegreesEdit);
  EXPECT_TRUE(Type(L'7'));
  FocusControl(Before);
  EXPECT_EQ(L"07", Angle->DegreesEdit->Text());
  FocusControl(Angle->SecondsEdit);
  Angle->SecondsEdit->SelectAll();
  for (wchar_t key : std::wstring_view(L"75")) EXPECT_TRUE(Type(key));
  FocusControl(Before);
  // Typed 75 is beyond the seconds' range and is shown as 59.99, the largest value with two
  // decimals.
  EXPECT_EQ(L"59.99", Angle->SecondsEdit->Text());
}

TEST_F(AngleEditTest, EnteringAndLeavingTheFields) {
  AreaChanges = 0;
  FocusControl(Before);
  // Entering from outside counts one area change and selects the whole text, "00" here, hence
  // length 2.
  FocusControl(Angle->MinutesEdit);
  EXPECT_EQ(TAngleEditB::edsMinutes, Angle->GetEditState());
  EXPECT_EQ(1, AreaChanges);
  EXPECT_EQ(0, Angle->MinutesEdit->SelStart());
  EXPECT_EQ(2, Angle->MinutesEdit->SelLength()) << "the text from position 0 for up to 5 characters";
  EXPECT_TRUE(Angle->Focused());
  FocusControl(Angle->SecondsEdit);
  EXPECT_EQ(TAngleEditB::edsSeconds, Angle->GetEditState());
  EXPECT_EQ(2, AreaChanges);
  // Leaving the seconds ends the editing quietly; leaving any other field keeps the state.
  FocusControl(After);
  // Leaving the seconds resets the state to none without another area change.
  EXPECT_EQ(TAngleEditB::edsNone, Angle->GetEditState());
  EXPECT_EQ(2, AreaChanges);
  EXPECT_FALSE(Angle->Focused());
  // Focusing the panel passes the focus to its first field, the degrees.
  Angle->SetFocus();
  EXPECT_EQ(Angle->DegreesEdit, Form->ActiveControl());
  FocusControl(After);
  EXPECT_EQ(TAngleEditB::edsDegrees, Angle->GetEditState());
  // The panel's own enter and exit events run when the focus comes from outside and goes back.
  int enters = 0, exits = 0;
  Angle->OnEnter = [&](TObject*) { ++enters; };
  Angle->OnExit = [&](TObject*) { ++exits; };
  // Moves between inner parts do not fire the panel's events, so one enter and one exit come only
  // from crossing its edge.
  FocusControl(Angle->MinutesEdit);
  FocusControl(Angle->SignButton);
  FocusControl(Before);
  EXPECT_EQ(1, enters);
  EXPECT_EQ(1, exits);
}

TEST_F(AngleEditTest, SignButtonClicksAndKeys) {
  FocusControl(Angle->SignButton);
  Changes = 0;
  // One click flips the sign, calls OnBtnClick once and reports one change.
  Angle->SignButton->Click();
  EXPECT_FALSE(Angle->PositiveState());
  EXPECT_EQ(L"S", Angle->SignButton->Caption());
  EXPECT_EQ(1, ButtonClicks);
  EXPECT_EQ(1, Changes);
  // Each click of a quick double click counts.
  Angle->SignButton->Click();
  EXPECT_EQ(L"N", Angle->SignButton->Caption());

  // Space counts as a click, the third one.
  PressKey(Angle->SignButton, VK_SPACE);
  EXPECT_EQ(L"S", Angle->SignButton->Caption());
  EXPECT_EQ(3, ButtonClicks);
  // Enter and Escape stay with the button: neither the default nor the cancel button is clicked.
  PressKey(Angle->SignButton, VK_RETURN);
  PressKey(Angle->SignButton, VK_ESCAPE);
  EXPECT_EQ(Angle->SignButton, Form->ActiveControl());
  EXPECT_EQ(0, OkClicks);
  EXPECT_EQ(0, CancelClicks);
  EXPECT_EQ(L"S", Angle->SignButton->Caption());
  // With TabOnEnter, Enter moves on like Tab does.
  Angle->SetTabOnEnter(true);
  EXPECT_TRUE(Angle->SignButton->TabOnEnter());
  PressKey(Angle->SignButton, VK_RETURN);
  EXPECT_EQ(After, Form->ActiveControl());
  EXPECT_EQ(0, OkClicks);
  FocusControl(Angle->SignButton);
  // The reverse Tab step from the button lands on the seconds field, just before it.
  PressKey(Angle->SignButton, VK_TAB, true);
  EXPECT_EQ(Angle->SecondsEdit, Form->ActiveControl()) << "Tab keeps moving the focus";
  // Elsewhere on the form Enter and Escape reach the default and cancel buttons.
  PressKey(After, VK_RETURN);
  PressKey(After, VK_ESCAPE);
  EXPECT_EQ(1, OkClicks);
  EXPECT_EQ(1, CancelClicks);
}

TEST_F(AngleEditTest, EnterInAFieldMovesOnUnlessTheFormHasADefaultButton) {
  Ok->SetDefault(false);
  FocusControl(Angle->DegreesEdit);
  // With no default button, Enter in a field acts like Tab.
  PressKey(Angle->DegreesEdit, VK_RETURN);
  EXPECT_EQ(Angle->MinutesEdit, Form->ActiveControl());
  Ok->SetDefault(true);
  PressKey(Angle->MinutesEdit, VK_RETURN);
  EXPECT_EQ(1, OkClicks);
}

TEST_F(AngleEditTest, SwitchingTheKind) {
  Angle->SetComponentType(st_Longitude);
  // A longitude shows three digits and allows up to 180.
  EXPECT_EQ(L"000", Angle->DegreesEdit->DisplayFormat());
  EXPECT_EQ(3, Angle->DegreesEdit->MaxLength());
  EXPECT_EQ(180, Angle->DegreesEdit->Max());
  Angle->SetDegrees(150);
  Angle->SaveAngleSign(false);
  EXPECT_EQ(L"W", Angle->SignButton->Caption());
  // Back to a latitude: 150 is beyond its 90 and becomes 0.
  Angle->SetComponentType(st_Latitude);
  EXPECT_EQ(0, Angle->GetDegrees());
  EXPECT_EQ(L"00", Angle->DegreesEdit->Text());
  // The sign stays negative, now shown as S, not W.
  EXPECT_EQ(L"S", Angle->SignButton->Caption());
  EXPECT_EQ(90, Angle->DegreesEdit->Max());
  Angle->SetDegrees(45);
  Angle->SetComponentType(st_Longitude);
  EXPECT_EQ(L"045", Angle->DegreesEdit->Text()) << "within range, shown in the new format";
  // A plain angle has no sign button, and its fields spread over the whole width.
  Angle->SetComponentType(st_SexaAngle);
  EXPECT_FALSE(Angle->SignButton->Visible());
  EXPECT_FALSE(Angle->SignButton->Enabled());
  EXPECT_FALSE(Angle->ButtonVisible());
  EXPECT_EQ(360, Angle->DegreesEdit->Max());
  // 141 pixels, the seconds label's right edge, inside the control's 145-pixel width.
  EXPECT_EQ(2 + 35 + 8 + 30 + 8 + 50 + 8, Angle->SecondsLabel->Left() + Angle->SecondsLabel->Width());
  Angle->SetComponentType(st_Latitude);
  EXPECT_TRUE(Angle->SignButton->Visible());
  EXPECT_EQ(L"S", Angle->SignButton->Caption());
}

TEST_F(AngleEditTest, SignLettersInEnglishAndFrench) {
  Angle->SetComponentType(st_Longitude);
  Angle->SaveAngleSign(false);
  EXPECT_EQ(L"W", Angle->SignButton->Caption());
  // French switches English off, so west shows as O; east is E in both.
  Angle->SetFrench(true);
  EXPECT_TRUE(Angle->GetFrench());
  EXPECT_FALSE(Angle->English());
  EXPECT_EQ(L"O", Angle->SignButton->Caption());
  Angle->SaveAngleSign(true);
  EXPECT_EQ(L"E", Angle->SignButton->Caption());
  Angle->SetComponentType(st_Latitude);
  Angle->SaveAngleSign(false);
  EXPECT_EQ(L"S", Angle->SignButton->Caption()) << "latitudes are N and S in both languages";
  Angle->SetEnglish(true);
  EXPECT_EQ(L"S", Angle->SignButton->Caption());
}

TEST_F(AngleEditTest, DisablingMakesTheFieldsReadOnly) {
  Angle->SetEnabled(false);
  EXPECT_FALSE(Angle->GetEnabled());
  for (TRzNumericEdit* edit : {Angle->DegreesEdit, Angle->MinutesEdit, Angle->SecondsEdit}) EXPECT_TRUE(edit->ReadOnly());
  EXPECT_FALSE(Angle->SignButton->Enabled());
  // The panel takes the fields' read-only colour, and enabling brings back clWindow.
  EXPECT_EQ(Angle->DegreesEdit->ReadOnlyColor(), Angle->Color());
  EXPECT_TRUE(Angle->Enabled()) << "the panel itself stays enabled";
  FocusControl(Angle->DegreesEdit);
  EXPECT_FALSE(Type(L'5'));
  EXPECT_EQ(L"00", Angle->DegreesEdit->Text());
  Angle->SetEnabled(true);
  EXPECT_TRUE(Angle->GetEnabled());
  EXPECT_TRUE(Angle->SignButton->Enabled());
  EXPECT_EQ(clWindow, Angle->Color());
}

TEST_F(AngleEditTest, HintsColoursAndClearing) {
  Angle->SetHint(L"Latitude of the site");
  Angle->SetShowHint(true);
  // The hint and ShowHint reach the panel, the button and the three fields, but not the labels.
  for (TControl* c : std::initializer_list<TControl*>{Angle, Angle->SignButton, Angle->DegreesEdit,
                                                      Angle->MinutesEdit, Angle->SecondsEdit}) {
    EXPECT_EQ(L"Latitude of the site", c->Hint());
    EXPECT_TRUE(c->ShowHint());
  }
  EXPECT_EQ(L"", Angle->DegreesLabel->Hint()) << "the labels keep theirs";
  Angle->SetParentShowHint(true);
  EXPECT_TRUE(Angle->ParentShowHint());
  EXPECT_TRUE(Angle->SecondsEdit->ParentShowHint());
  // Turning ShowHint off on the panel also clears its ParentShowHint, but the fields keep theirs.
  Angle->SetShowHint(false);
  EXPECT_FALSE(Angle->ParentShowHint());
  EXPECT_TRUE(Angle->SecondsEdit->ParentShowHint()) << "the fields' own setting is left alone";

  Angle->SetEditColor(clYellow);
  for (TRzNumericEdit* edit : {Angle->DegreesEdit, Angle->MinutesEdit, Angle->SecondsEdit})
    EXPECT_EQ(clYellow, edit->Color());

  Angle->SetRadianCoordinates(-0.5);
  Changes = 0;
  Angle->Clear();
  ExpectFields(0, 0, 0.0, L"N");
  EXPECT_TRUE(Angle->PositiveState());
  // Clear reports each of the three fields and the sign, even where the value was already 0.
  EXPECT_EQ(4, Changes) << "each field and the sign";
}

TEST_F(AngleEditTest, WhileDesigningTheControlStaysStill) {
  // While designing, editing state, field change notices and button clicks are all inert; only
  // SaveAngleSign still reports.
  Form->SetDesigning(true);
  TAngleEditB designed(Form.get());
  EXPECT_EQ(TAngleEditB::edsNone, designed.GetEditState());
  int changes = 0;
  designed.OnChange = [&](TObject*) { ++changes; };
  designed.SetDegrees(12);
  EXPECT_EQ(0, changes) << "a field's change tells nothing while designing";
  designed.SignButton->Click();
  EXPECT_TRUE(designed.PositiveState());
  designed.SaveAngleSign(false);
  EXPECT_EQ(1, changes) << "the sign's writer still tells";
  designed.SetEditState(TAngleEditB::edsMinutes);
  EXPECT_EQ(TAngleEditB::edsNone, designed.GetEditState());
}

TEST_F(AngleEditTest, DestroyingTheFocusedControlLeavesTheFormWithoutAFocus) {
  FocusControl(Angle->MinutesEdit);
  // Deleting the focused control leaves the form with no focus. The next step forward then starts
  // from the first control in tab order, the edit before.
  delete Angle;
  Angle = nullptr;
  EXPECT_EQ(nullptr, Form->ActiveControl());
  SelectNext(Form.get(), true);
  EXPECT_EQ(Before, Form->ActiveControl());
}

// A form file holding the control: read, its values applied through the writers, written back alike.
class TAngleForm : public TForm {
  // Paired with VX_IMPLEMENT_CLASS at the end, so the form can be made by class name when read.
  VX_CLASS(TAngleForm, TForm)
public:
  explicit TAngleForm(TComponent* owner) : TForm(owner) {
    // Registered under its name so that the form file's handler name AngleChange binds to this
    // counter.
    RegisterMethod(L"AngleChange", TNotifyEvent([this](TObject*) { ++Changes; }));
  }
  int Changes = 0;
};

UnicodeString ReadFixture(const char* name) {
  // The same root lookup as FixturePath. A missing file gives empty text, which the caller asserts
  // against.
  const char* root = std::getenv("QUORVEL_FIXTURES");
  std::ifstream in(std::string(root ? root : "tests/fixtures") + "/translation/" + name, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return UnicodeString::FromUtf8(bytes);
}

void ExpectReadAsDesigned(TAngleForm& form) {
  auto* longitude = form.FindComponentAs<TAngleEditB>(L"LongitudeEdit");
  ASSERT_NE(nullptr, longitude);
  EXPECT_EQ(st_Longitude, longitude->ComponentType());
  EXPECT_EQ(150, longitude->GetDegrees());
  EXPECT_EQ(30, longitude->GetMinutes());
  EXPECT_DOUBLE_EQ(15.5, longitude->GetSeconds());
  EXPECT_FALSE(longitude->PositiveState());
  EXPECT_EQ(L"W", longitude->SignButton->Caption());
  EXPECT_EQ(L"Longitude", longitude->DegreesEdit->Hint());
  EXPECT_TRUE(longitude->SecondsEdit->ShowHint());
  EXPECT_EQ(clYellow, longitude->MinutesEdit->Color());
  EXPECT_TRUE(longitude->SignButton->TabOnEnter());
  EXPECT_FALSE(longitude->GetEnabled());
  EXPECT_EQ(200, longitude->Width());
  // 166 = trunc(200 × 0.83): the read width was applied before layout.
  EXPECT_EQ(166, longitude->SignButton->Left()) << "the read size placed the parts";
  EXPECT_FALSE(longitude->Ctl3D());
  auto* angle = form.FindComponentAs<TAngleEditB>(L"AngleEdit");
  ASSERT_NE(nullptr, angle);
  EXPECT_EQ(st_SexaAngle, angle->ComponentType());
  EXPECT_FALSE(angle->SignButton->Visible());
  EXPECT_TRUE(angle->GetEnabled());
  form.Changes = 0;
  angle->SetDegrees(12);
  EXPECT_EQ(1, form.Changes) << "OnChange bound by its method name";
  angle->SetDegrees(0);
}

TEST_F(AngleEditTest, FormFileReadAndWrittenBack) {
  const UnicodeString text = ReadFixture("angle_form.dfm");
  ASSERT_FALSE(text.IsEmpty());
  TAngleForm form(nullptr);
  ReadFormText(&form, text);
  ExpectReadAsDesigned(form);

  // Every line of the file is written back (in the writer's order), and what is written reads the same.
  const UnicodeString written = WriteFormText(&form);
  // UnicodeString indexes start at 1. Each line is searched with its newline, and Pos gives 0 when
  // it is absent. A last line without a newline is not checked.
  int lineStart = 1;
  for (int i = 1; i <= text.Length(); ++i)
    if (text[i] == L'\n') {
      EXPECT_NE(0, written.Pos(text.SubString(lineStart, i - lineStart + 1))) << text.SubString(lineStart, i - lineStart);
      lineStart = i + 1;
    }
  TAngleForm again(nullptr);
  ReadFormText(&again, written);
  ExpectReadAsDesigned(again);
  // A second write must give identical text, so the writer's output is stable.
  EXPECT_EQ(written, WriteFormText(&again));
}

TEST_F(AngleEditTest, UnknownKindInAFormFileIsAReadError) {
  TAngleForm form(nullptr);
  try {
    ReadFormText(&form, ReadFixture("angle_unknown_kind.dfm"));
    FAIL() << "read";
  } catch (const Exception& e) {
    // The error must name both the unknown value and its line, 7.
    EXPECT_NE(0, e.Message.Pos(L"st_Altitude")) << e.Message;
    EXPECT_NE(0, e.Message.Pos(L"7")) << "the line: " << e.Message;
  }
}

TEST_F(AngleEditTest, ShownAsWidgets) {
  int argc = 1;
  char name[] = "translation_tests";
  char* argv[] = {name, nullptr};
  // The platform may change the screen's pixels per inch, so the value is saved and set back after
  // the platform ends.
  const int pixelsPerInch = Screen->PixelsPerInch();
  {
    // The inner block ends the form and its widgets before the platform.
    TQtPlatform platform(argc, argv);
    InstallQtFocusFollower();
    TForm form(nullptr);
    form.SetCaption(L"Angle");
    form.SetClientWidth(260);
    form.SetClientHeight(90);
    auto* latitude = new TAngleEditB(&form);
    latitude->SetParent(&form);
    latitude->SetBounds(10, 10, 200, 30);
    latitude->SetRadianCoordinates(-0.5);
    auto* angle = new TAngleEditB(&form);
    angle->SetParent(&form);
    angle->SetComponentType(st_SexaAngle);
    angle->SetBounds(10, 50, 200, 30);
    angle->SetRadianCoordinates(1.0);
    form.Show();
    // Lets Qt create and place the widgets before their text and geometry are read.
    QApplication::processEvents();

    auto* degrees = qobject_cast<QLineEdit*>(WidgetOf(*latitude->DegreesEdit));
    ASSERT_NE(nullptr, degrees);
    EXPECT_EQ("28", degrees->text());
    // Same bounds as the 200-wide latitude in the layout test.
    EXPECT_EQ(QRect(2, 3, 41, 24), degrees->geometry());
    auto* sign = qobject_cast<QPushButton*>(WidgetOf(*latitude->SignButton));
    ASSERT_NE(nullptr, sign);
    EXPECT_EQ("S", sign->text());
    EXPECT_TRUE(sign->isVisible());
    EXPECT_FALSE(WidgetOf(*angle->SignButton)->isVisible());
    // 1.0 rad is 57.2958°, shown as "057" in three-digit format.
    EXPECT_EQ("057", qobject_cast<QLineEdit*>(WidgetOf(*angle->DegreesEdit))->text());

    // A click on the sign button's widget reaches the control; typing in a field's widget is typing.
    sign->click();
    EXPECT_EQ(L"N", latitude->SignButton->Caption());
    EXPECT_EQ("N", sign->text());
    auto* minutes = qobject_cast<QLineEdit*>(WidgetOf(*latitude->MinutesEdit));
    minutes->setText("7");
    // setText does not emit textEdited, so the signal is emitted by hand to stand for typing.
    emit minutes->textEdited("7");
    EXPECT_EQ(latitude->SecondsEdit, form.ActiveControl()) << "7 minutes: on to the seconds";
    auto* seconds = qobject_cast<QLineEdit*>(WidgetOf(*latitude->SecondsEdit));
    EXPECT_EQ(seconds, WidgetOf(form)->focusWidget()) << "the widgets' focus follows";
    seconds->setText("52.4x");
    emit seconds->textEdited("52.4x");
    // The x is refused and the field's formatted text returns.
    EXPECT_EQ("52.40", seconds->text()) << "what the field does not take goes back";

    // Written beside the test program through PicturePath.
    WidgetOf(form)->grab().save(testsupport::PicturePath("quorvel-angle-edit.png").c_str());
    form.Hide();
    // The focus follower is removed while the platform still exists.
    RemoveQtFocusFollower();
  }
  Screen->SetPixelsPerInch(pixelsPerInch);
}

}  // namespace

VX_IMPLEMENT_CLASS(TAngleForm, TForm)
