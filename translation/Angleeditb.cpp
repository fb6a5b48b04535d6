/*
 * Implements a panel that edits an angle as degrees, minutes and seconds in three numeric fields
 * beside a sign button, and a button that keeps Enter, Escape and Space to itself. The constructor
 * builds and wires the children, routing each field's enter and change events to its own method.
 * Outside design time the change handlers may move the focus to the next field and then call
 * Changed, which raises OnChange. The sign lives in FPositiveState and is shown on the button
 * according to FComponentType and FEnglish. Radian and text accessors convert to and from the
 * fields, and ReSizeControls redoes the layout whenever the size differs from the last laid-out
 * one.
 */
#include "translation/Angleeditb.h"

#include <cmath>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Palette.h"

VX_IMPLEMENT_CLASS(TMyButton, TButton)
VX_IMPLEMENT_CLASS(TAngleEditB, TCustomPanel)

namespace {

// This is 180/π at full precision and is used only when filling the fields from radians. It is not
// the exact reciprocal of RadiansPerDegree, so a round trip can differ in the last digits.
constexpr double DegreesPerRadian = 57.29577951308232;
// Twelve significant digits, as the radians the program has always stored were computed with it.
constexpr double RadiansPerDegree = 0.0174532925199;
// The fraction of the panel width at which the sign button starts while it is shown; the fields
// and labels share what is left.
constexpr double ButtonShare = 0.83;
// Used both to split the seconds in SetCoordinatesValue and to let the separator through in
// CheckDigits.
constexpr wchar_t DecimalSeparator = L'.';

// The largest whole degrees the fields hold, with room for the carry of rounded seconds.
constexpr double MaxDegrees = 2147483646.0;

// A part of a coordinate text is digits (the seconds with their separator): a sign, blanks or a
// hexadecimal prefix inside it would give a field a value the text never meant ("12-500" is no angle).
void CheckDigits(const UnicodeString& part) {
  // An empty part passes, but SetCoordinatesValue returns before it would check one.
  for (wchar_t c : part.Std())
    if ((c < L'0' || c > L'9') && c != DecimalSeparator)
      throw EConvertError(L"'" + part + L"' is not a part of a coordinate");
}

}  // namespace

// ---- TMyButton ----

void TMyButton::WndProc(TMessage& message) {
  if (message.Msg == WM_GETDLGCODE) {
    // Every key: Enter and Escape stay here instead of clicking the form's default or cancel button.
    message.Result = DLGC_WANTALLKEYS;
    return;
  }
  // Every key-down ends here: Enter may move to the next control, Space clicks, and no key reaches
  // the default handler.
  if (message.Msg == WM_KEYDOWN) {
    if (message.WParam == VK_RETURN && FTabOnEnter)
      if (TCustomForm* form = GetParentForm(this)) {
        // With both parameters zero, the form moves the focus to the next control in tab order.
        TMessage next{WM_NEXTDLGCTL, 0, 0, 0};
        Perform(form, next);
      }
    if (message.WParam == VK_SPACE && OnClick) OnClick(this);
    return;
  }
  DefaultWndProc(this, message);
}

void TMyButton::DeclareProperties(TPropertyList& p) {
  p.Boolean(L"TabOnEnter", &TMyButton::TabOnEnter, &TMyButton::SetTabOnEnter).DefaultValue(0LL);
}

// ---- TAngleEditB ----

TAngleEditB::TAngleEditB(TComponent* owner) : TCustomPanel(owner) {
  // The enter and change handlers are member pointers, so each field calls its own method while
  // all fields share OnExitEditControls.
  auto makeEdit = [this](int tabOrder, void (TAngleEditB::*enter)(TObject*), void (TAngleEditB::*change)(TObject*)) {
    auto* edit = new TRzNumericEdit(this);
    edit->SetParent(this);
    edit->SetParentFont(true);
    edit->SetAutoSelect(true);
    edit->SetAutoSize(false);
    edit->SetTabStop(true);
    edit->SetTabOnEnter(true);
    edit->SetReadOnlyColor(clBtnFace);
    edit->SetReadOnlyColorOnFocus(true);
    edit->SetTabOrder(tabOrder);
    edit->OnEnter = [this, enter](TObject* sender) { (this->*enter)(sender); };
    edit->OnExit = [this](TObject* sender) { OnExitEditControls(sender); };
    edit->OnChange = [this, change](TObject* sender) { (this->*change)(sender); };
    return edit;
  };
  auto makeLabel = [this](const wchar_t* text) {
    auto* label = new TLabel(this);
    label->SetParent(this);
    label->SetParentFont(true);
    label->SetAutoSize(false);
    label->SetAlignment(taCenter);
    label->SetCaption(Trim(text));
    return label;
  };
  // Degrees start with latitude limits (two digits, 0 to 90) until SetComponentType changes them.
  auto setRange = [](TRzNumericEdit* edit, bool integers, const wchar_t* format, int maxLength, double max) {
    edit->SetIntegersOnly(integers);
    edit->SetDisplayFormat(format);
    edit->SetMaxLength(maxLength);
    edit->SetMin(0);
    edit->SetMax(max);
    edit->SetValue(0);
  };
  DegreesEdit = makeEdit(0, &TAngleEditB::OnEnterDegrees, &TAngleEditB::OnDegreeChange);
  setRange(DegreesEdit, true, L"00", 2, 90);
  MinutesEdit = makeEdit(1, &TAngleEditB::OnEnterMinutes, &TAngleEditB::OnMinuteChange);
  setRange(MinutesEdit, true, L"00", 2, 59);
  SecondsEdit = makeEdit(2, &TAngleEditB::OnEnterSeconds, &TAngleEditB::OnSecondChange);
  // Seconds take a fraction, so five characters allow text such as 59.99.
  setRange(SecondsEdit, false, L"00.00", 5, 59.99);
  DegreesLabel = makeLabel(L"°");
  MinutesLabel = makeLabel(L"'");
  SecondsLabel = makeLabel(L"\"");
  SignButton = new TMyButton(this);
  SignButton->SetParent(this);
  SignButton->SetParentFont(true);
  SignButton->SetTabStop(true);
  SignButton->SetTabOrder(3);
  SignButton->OnClick = [this](TObject* sender) { OnButtonClick(sender); };

  FButtonVisible = true;
  // Starts positive, which also sets the button caption for the current component type and calls
  // Changed.
  SaveAngleSign(true);
  FEnglish = true;
  SetCaption(UnicodeString());
  // SetBounds raises this size to MinWidth and MinHeight if it is smaller.
  SetBounds(Left(), Top(), 145, 30);
  SetTabStop(false);
  SetBevelInner(bvNone);
  SetBevelOuter(bvRaised);
  // Must follow SetBounds, because the placement reads the panel's width and height.
  PlaceInitially();
  SetEditState(edsDegrees);
  SetShowHint(false);
  SetEditColor(clWindow);
  // Also passes false to the sign button, so Enter on it does not move the focus on.
  SetTabOnEnter(false);
}

TAngleEditB::~TAngleEditB() {
  // The form must not keep pointing at a field that goes now.
  if (TCustomForm* form = GetParentForm(this); form && Focused()) form->SetActiveControl(nullptr);
  // The pointers are cleared after freeing, so a late ReSizeControls finds DegreesEdit null and
  // returns.
  for (TControl* child : std::initializer_list<TControl*>{DegreesEdit, MinutesEdit, SecondsEdit, DegreesLabel,
                                                          MinutesLabel, SecondsLabel, SignButton})
    child->Free();
  DegreesEdit = MinutesEdit = SecondsEdit = nullptr;
  DegreesLabel = MinutesLabel = SecondsLabel = nullptr;
  SignButton = nullptr;
}

void TAngleEditB::SetName(const UnicodeString& name) {
  // The panel never shows its name as its caption: the fields cover it.
  TComponent::SetName(name);
}

// The constructor's placement, before any size message: fractions of the whole width, a gap of two
// pixels after each part.
void TAngleEditB::PlaceInitially() {
  const int width = Width(), height = Height();
  // Width 145 gives 8-pixel labels and fields of 36, 31 and 51 pixels, so left ends at 156, past
  // the width, and the button gets width 0.
  const int labelWidth = static_cast<int>(width * 0.06);
  int left = 2;
  auto place = [&](TControl* control, int top, int controlWidth, int controlHeight) {
    control->SetBounds(left, top, controlWidth, controlHeight);
    left += controlWidth + 2;
  };
  place(DegreesEdit, 3, static_cast<int>(width * 0.25), height - 6);
  place(DegreesLabel, 5, labelWidth, height - 11);
  place(MinutesEdit, 3, static_cast<int>(width * 0.215), height - 6);
  place(MinutesLabel, 5, labelWidth, height - 6);
  place(SecondsEdit, 3, static_cast<int>(width * 0.355), height - 6);
  place(SecondsLabel, 5, labelWidth, height - 6);
  // At the panel's first size the parts overrun it, which left the button a negative width.
  SignButton->SetBounds(left, 3, std::max(0, width - left - 2), height - 6);
  FLaidOutWidth = width;
  FLaidOutHeight = height;
}

void TAngleEditB::ReSizeControls() {
  if (!DegreesEdit) return;
  const int width = Width(), height = Height();
  if (FButtonVisible) {
    // Width 200 puts the button at 166 with width 32.
    const int buttonLeft = static_cast<int>(width * ButtonShare);
    SignButton->SetBounds(buttonLeft, SignButton->Top(), width - buttonLeft - 2, height - 6);
  }
  // Unlike PlaceInitially, parts here are laid end to end with no gap and keep their current Top.
  const int usable = (FButtonVisible ? static_cast<int>(width * ButtonShare) : width) - 2;
  const int labelWidth = static_cast<int>(usable * 0.06);
  int left = 2;
  auto place = [&](TControl* control, int controlWidth, int controlHeight) {
    control->SetBounds(left, control->Top(), controlWidth, controlHeight);
    left += controlWidth;
  };
  place(DegreesEdit, static_cast<int>(usable * 0.25), height - 6);
  place(DegreesLabel, labelWidth, height - 11);
  place(MinutesEdit, static_cast<int>(usable * 0.215), height - 6);
  place(MinutesLabel, labelWidth, height - 11);
  place(SecondsEdit, static_cast<int>(usable * 0.355), height - 6);
  place(SecondsLabel, labelWidth, height - 11);
  FLaidOutWidth = width;
  FLaidOutHeight = height;
}

void TAngleEditB::SetBounds(int left, int top, int width, int height) {
  // Every size change is clamped, including the constructor's.
  TCustomPanel::SetBounds(left, top, std::max(width, MinWidth), std::max(height, MinHeight));
}

void TAngleEditB::BoundsChanged() {
  // Only the panel's own alignment: its children are placed by ReSizeControls, not aligned.
  TControl::BoundsChanged();
  // Comparing with the last laid-out size skips the relayout when the panel only moves.
  if (Width() != FLaidOutWidth || Height() != FLaidOutHeight) ReSizeControls();
}

void TAngleEditB::CreatePeer() {
  // A window gets its size message when it is made.
  if (!Peer() && WidgetSet() && CanHavePeer()) ReSizeControls();
  TCustomPanel::CreatePeer();
}

void TAngleEditB::Changed() {
  if (OnChange) OnChange(this);
}

// An empty field reads as 0 instead of whatever IntValue gives for no text.
int TAngleEditB::GetDegrees() const { return DegreesEdit->Text().IsEmpty() ? 0 : DegreesEdit->IntValue(); }
void TAngleEditB::SetDegrees(int value) { DegreesEdit->SetIntValue(value); }
int TAngleEditB::GetMinutes() const { return MinutesEdit->Text().IsEmpty() ? 0 : MinutesEdit->IntValue(); }
void TAngleEditB::SetMinutes(int value) { MinutesEdit->SetIntValue(value); }
double TAngleEditB::GetSeconds() const { return SecondsEdit->Text().IsEmpty() ? 0 : SecondsEdit->Value(); }
void TAngleEditB::SetSeconds(double value) { SecondsEdit->SetValue(value); }

void TAngleEditB::SaveAngleSign(bool positive) {
  FPositiveState = positive;
  UpdateButtonCaption();
  // Every sign change raises OnChange, even when the sign stays the same.
  Changed();
}

void TAngleEditB::SetComponentType(ComponentID type) {
  // An unchanged type returns early, so the field limits are rewritten only on a real change.
  if (type == FComponentType) return;
  FComponentType = type;
  UpdateButtonCaption();
  switch (type) {
    case st_Latitude:
      DegreesEdit->SetDisplayFormat(L"00");
      DegreesEdit->SetMaxLength(2);
      DegreesEdit->SetMax(90);
      SetButtonVisibleState(true);
      break;
    case st_Longitude:
      DegreesEdit->SetDisplayFormat(L"000");
      DegreesEdit->SetMaxLength(3);
      DegreesEdit->SetMax(180);
      SetButtonVisibleState(true);
      break;
    case st_SexaAngle:
      DegreesEdit->SetDisplayFormat(L"000");
      DegreesEdit->SetMaxLength(3);
      DegreesEdit->SetMax(360);
      SetButtonVisibleState(false);
      break;
  }
  // A degree value above the new maximum is reset to 0, not clamped. For example, 120 becomes 0
  // when the type changes from longitude to latitude.
  if (DegreesEdit->Value() > DegreesEdit->Max()) DegreesEdit->SetIntValue(0);
}

void TAngleEditB::SetButtonVisibleState(bool visible) {
  // ReSizeControls runs only when visibility actually flips, handing the button's share of the
  // width to the fields or taking it back.
  if (visible == FButtonVisible) return;
  SignButton->SetEnabled(visible);
  SignButton->SetVisible(visible);
  FButtonVisible = visible;
  ReSizeControls();
}

void TAngleEditB::UpdateButtonCaption() {
  switch (FComponentType) {
    case st_Latitude: SignButton->SetCaption(FPositiveState ? L"N" : L"S"); break;
    // With FEnglish false, west is shown as O.
    case st_Longitude: SignButton->SetCaption(FPositiveState ? L"E" : FEnglish ? L"W" : L"O"); break;
    // The caption stays as it is, because SetComponentType hides the button for this type.
    case st_SexaAngle: break;
  }
}

double TAngleEditB::GetRadianCoordinates() const {
  // For example, 45° 30' 36" gives 45.51 degrees, about 0.79430 radians, negated when the sign is
  // negative.
  const double angle =
      (GetDegrees() + GetMinutes() * (1.0 / 60) + GetSeconds() * (1.0 / 3600)) * RadiansPerDegree;
  return FPositiveState ? angle : -angle;
}

void TAngleEditB::Rad2Sexag(double radians, int& degrees, int& minutes, double& seconds) const {
  // Only the magnitude is split, and the caller sets the sign separately.
  const double a = std::fabs(radians * DegreesPerRadian);
  // A NaN, an infinity or a huge angle has no whole degrees the fields could hold.
  if (!(a <= MaxDegrees))
    throw EConvertError(L"The angle cannot be shown in degrees, minutes and seconds");
  degrees = static_cast<int>(a);
  const double b = (a - degrees) * 60;
  minutes = static_cast<int>(b);
  // Rounded to hundredths, the seconds are 59.99 at most unless they reach 60.
  seconds = std::floor((b - minutes) * 6000 + 0.5) * 0.01;
  while (seconds >= 60) {
    seconds -= 60;
    ++minutes;
  }
  while (minutes >= 60) {
    minutes -= 60;
    ++degrees;
  }
}

void TAngleEditB::SetRadianCoordinates(double radians) {
  int degrees = 0, minutes = 0;
  double seconds = 0;
  Rad2Sexag(radians, degrees, minutes, seconds);
  SetDegrees(degrees);
  SetMinutes(minutes);
  SetSeconds(seconds);
  // The sign is taken from the radians because Rad2Sexag returned magnitudes, and zero counts as
  // positive.
  SaveAngleSign(radians >= 0);
  Changed();
}

UnicodeString TAngleEditB::GetCoordinatesValue() const {
  UnicodeString text = FPositiveState ? UnicodeString() : UnicodeString(L"-");
  // The field texts are joined without separators. Texts "45", "30" and "36.00" with a negative
  // sign give "-453036.00", the form that SetCoordinatesValue reads back.
  return text + DegreesEdit->Text() + MinutesEdit->Text() + SecondsEdit->Text();
}

int TAngleEditB::GetDotCount(const UnicodeString& text) const {
  int count = 0;
  for (wchar_t c : text.Std())
    if (c == DecimalSeparator) ++count;
  return count;
}

void TAngleEditB::SetCoordinatesValue(const UnicodeString& value) {
  UnicodeString text = value;
  // Text shorter than six characters is ignored and changes nothing.
  if (text.Length() < 6) return;
  const int separators = GetDotCount(text);
  if (separators > 1) return;
  // Text without a separator gets ".0", so "453036" reads as 45° 30' 36.0".
  if (separators == 0) text += UnicodeString(DecimalSeparator) + L"0";
  // UnicodeString indexes from 1, so text[1] is the first character.
  const bool positive = text[1] != L'-';
  if (text[1] == L'-' || text[1] == L'+') text.Delete(1, 1);
  // The seconds are the two digits before the separator and the decimals after it.
  const int secondsStart = std::max(1, text.Pos(UnicodeString(DecimalSeparator)) - 2);
  const UnicodeString secondsPart = text.SubString(secondsStart, text.Length());
  text.SetLength(secondsStart - 1);
  if (secondsPart.IsEmpty()) return;
  CheckDigits(secondsPart);
  const double seconds = StrToFloat(secondsPart);
  const int minutesStart = std::max(1, text.Length() - 1);
  const UnicodeString minutesPart = text.SubString(minutesStart, 2);
  text.SetLength(minutesStart - 1);
  if (minutesPart.IsEmpty()) return;
  CheckDigits(minutesPart);
  const int minutes = StrToInt(minutesPart);
  // Without degree digits nothing is set, so partly parsed text leaves the fields unchanged.
  if (text.IsEmpty()) return;
  CheckDigits(text);
  const int degrees = StrToInt(text);
  // All parsing and checks come before the first setter, so text that throws leaves the fields as
  // they were.
  SetDegrees(degrees);
  SetMinutes(minutes);
  SetSeconds(seconds);
  SaveAngleSign(positive);
  Changed();
}

void TAngleEditB::SetEditState(EditState state) {
  // At design time the state never changes and OnChangeEditArea is not raised.
  if (Designing() || state == FEditState) return;
  FEditState = state;
  if (OnChangeEditArea) OnChangeEditArea(this);
}

void TAngleEditB::SetHint(const UnicodeString& hint) {
  TControl::SetHint(hint);
  for (TControl* c : std::initializer_list<TControl*>{SignButton, DegreesEdit, MinutesEdit, SecondsEdit})
    c->SetHint(hint);
}

void TAngleEditB::SetShowHint(bool value) {
  TControl::SetShowHint(value);
  for (TControl* c : std::initializer_list<TControl*>{SignButton, DegreesEdit, MinutesEdit, SecondsEdit})
    c->SetShowHint(value);
  // Setting ShowHint detaches the panel itself from its parent's setting; the children keep
  // theirs.
  TControl::SetParentShowHint(false);
}

void TAngleEditB::SetParentShowHint(bool value) {
  TControl::SetParentShowHint(value);
  for (TControl* c : std::initializer_list<TControl*>{SignButton, DegreesEdit, MinutesEdit, SecondsEdit})
    c->SetParentShowHint(value);
}

void TAngleEditB::SetEditColor(TColor color) {
  FEditColor = color;
  for (TRzNumericEdit* edit : {DegreesEdit, MinutesEdit, SecondsEdit}) edit->SetColor(color);
}

void TAngleEditB::SetTabOnEnter(bool value) {
  FTabOnEnter = value;
  SignButton->SetTabOnEnter(value);
}

// Enabled is read from the degrees field alone, which works because SetEnabled sets the read-only
// flag on all three fields together.
bool TAngleEditB::GetEnabled() const { return !DegreesEdit->ReadOnly(); }

void TAngleEditB::SetEnabled(bool enabled) {
  for (TRzNumericEdit* edit : {DegreesEdit, MinutesEdit, SecondsEdit}) edit->SetReadOnly(!enabled);
  SignButton->SetEnabled(enabled);
  SetColor(enabled ? clWindow : DegreesEdit->ReadOnlyColor());
}

// The focus always goes to the degrees field, whichever field was used last.
void TAngleEditB::SetFocus() { FocusControl(DegreesEdit); }

bool TAngleEditB::Focused() const {
  TWinControl* focused = FocusedControl(this);
  // The panel counts as focused when any one of its four focusable children has the focus.
  return focused && (focused == DegreesEdit || focused == MinutesEdit || focused == SecondsEdit || focused == SignButton);
}

void TAngleEditB::Clear() {
  SetDegrees(0);
  SetMinutes(0);
  SetSeconds(0);
  SaveAngleSign(true);
}

void TAngleEditB::SetEnglish(bool english) {
  if (english == FEnglish) return;
  FEnglish = english;
  UpdateButtonCaption();
}

// ---- typing and focus ----

bool TAngleEditB::TypingIn(const TRzNumericEdit* field) const {
  // True only while the field has the focus and nothing is selected, that is, after the user has
  // typed over the selection made by EnterField.
  return FocusedControl(this) == field && field->SelLength() == 0;
}

void TAngleEditB::EnterField(TRzNumericEdit* field, EditState state) {
  SetEditState(state);
  field->SetSelStart(0);
  // Five covers the longest text ("00.00"), so the whole field is selected and the first keystroke
  // replaces it.
  field->SetSelLength(5);
}

void TAngleEditB::OnEnterDegrees(TObject*) { EnterField(DegreesEdit, edsDegrees); }
void TAngleEditB::OnEnterMinutes(TObject*) { EnterField(MinutesEdit, edsMinutes); }
void TAngleEditB::OnEnterSeconds(TObject*) { EnterField(SecondsEdit, edsSeconds); }

void TAngleEditB::OnExitEditControls(TObject*) {
  // Quietly: the user has left the control after its last field.
  if (FEditState == edsSeconds) FEditState = edsNone;
}

void TAngleEditB::OnDegreeChange(TObject*) {
  if (Designing()) return;
  if (TypingIn(DegreesEdit)) {
    // Reaching MaxLength moves on: two digits for a latitude and three for the other types.
    bool moveOn = DegreesEdit->SelStart() >= DegreesEdit->MaxLength();
    // A first digit no angle of the kind can continue moves on at once (19 for a longitude would be 190).
    const int typed = StrToIntDef(DegreesEdit->Text(), 0);
    if ((FComponentType == st_Longitude && typed > 18) || (FComponentType == st_SexaAngle && typed > 36)) moveOn = true;
    if (moveOn) FocusControl(MinutesEdit);
  }
  Changed();
}

void TAngleEditB::OnMinuteChange(TObject*) {
  if (Designing()) return;
  // A first minute digit above 5, such as 7, cannot start a valid minute, so the focus moves on at
  // once.
  if (TypingIn(MinutesEdit) && (MinutesEdit->SelStart() >= 2 || StrToIntDef(MinutesEdit->Text(), 0) > 5))
    FocusControl(SecondsEdit);
  Changed();
}

void TAngleEditB::OnSecondChange(TObject*) {
  if (Designing()) return;
  const bool moveOn = TypingIn(SecondsEdit) && SecondsEdit->SelStart() >= 5;
  Changed();
  // A Tab pressed on the panel: the form moves the focus past the seconds, once the change is told.
  if (moveOn) PressKey(this, VK_TAB);
}

void TAngleEditB::OnButtonClick(TObject*) {
  if (Designing()) return;
  // OnBtnClick sees the sign before it flips.
  if (OnBtnClick) OnBtnClick(this);
  SaveAngleSign(!FPositiveState);
}

void TAngleEditB::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo types{L"st_Latitude", L"st_Longitude", L"st_SexaAngle"};
  p.Integer(L"Degrees", &TAngleEditB::GetDegrees, &TAngleEditB::SetDegrees).DefaultValue(0LL);
  p.Integer(L"Minutes", &TAngleEditB::GetMinutes, &TAngleEditB::SetMinutes).DefaultValue(0LL);
  p.Float(L"Seconds", &TAngleEditB::GetSeconds, &TAngleEditB::SetSeconds).DefaultValue(0.0);
  // SaveAngleSign is the setter, so loading PositiveState also updates the caption and raises
  // OnChange.
  p.Boolean(L"PositiveState", &TAngleEditB::PositiveState, &TAngleEditB::SaveAngleSign).DefaultValue(1LL);
  p.Enum(L"ComponentType", &TAngleEditB::ComponentType, &TAngleEditB::SetComponentType, types)
      .DefaultValue(static_cast<long long>(st_Latitude));
  p.String(L"Hint", &TControl::Hint, &TAngleEditB::SetHint);
  p.Boolean(L"ShowHint", &TControl::ShowHint, &TAngleEditB::SetShowHint).DefaultValue(0LL);
  p.Boolean(L"ParentShowHint", &TControl::ParentShowHint, &TAngleEditB::SetParentShowHint).DefaultValue(0LL);
  p.Integer(L"EditColor", &TAngleEditB::EditColor, &TAngleEditB::SetEditColor, &ColorIdents())
      .DefaultValue(static_cast<long long>(clWindow));
  p.Boolean(L"TabOnEnter", &TAngleEditB::TabOnEnter, &TAngleEditB::SetTabOnEnter).DefaultValue(0LL);
  p.Boolean(L"Enabled", &TAngleEditB::GetEnabled, &TAngleEditB::SetEnabled).DefaultValue(1LL);
  p.Boolean(L"Ctl3D", &TAngleEditB::Ctl3D, &TAngleEditB::SetCtl3D).DefaultValue(1LL);
  p.Boolean(L"ParentCtl3D", &TAngleEditB::ParentCtl3D, &TAngleEditB::SetParentCtl3D).DefaultValue(1LL);
  p.Event(L"OnChangeEditArea", &TAngleEditB::OnChangeEditArea);
  p.Event(L"OnChange", &TAngleEditB::OnChange);
  p.Event(L"OnBtnClick", &TAngleEditB::OnBtnClick);
}

void Angleeditb::Register() { RegisterComponents(L"Veltrane", {&TAngleEditB::StaticClass()}); }
