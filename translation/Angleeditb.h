// TAngleEditB: a raised panel for entering an angle in degrees, minutes and seconds, with a sign button
// (N/S for a latitude, E/W or E/O for a longitude, none for a plain angle); it converts to and from
// radians and a compact coordinate text, moves the focus on while the user types, and shows its sign
// letters in English or French. TMyButton is its sign button.
#pragma once

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Focus.h"
#include "platform/vcl/RzNumericEdit.h"

enum ComponentID { st_Latitude = 0, st_Longitude = 1, st_SexaAngle = 2 };

// The sign button: Enter and Escape pressed on it stay with it instead of reaching the form's default
// and cancel buttons; Enter moves the focus on when TabOnEnter is set, Space clicks.
class TMyButton : public TButton, public TMessageTarget {
  VX_CLASS(TMyButton, TButton)
public:
  explicit TMyButton(TComponent* owner) : TButton(owner) {}
  bool TabOnEnter() const { return FTabOnEnter; }
  void SetTabOnEnter(bool value) { FTabOnEnter = value; }
  void WndProc(TMessage& message) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  bool FTabOnEnter = false;
};

class TAngleEditB : public TCustomPanel {
  VX_CLASS(TAngleEditB, TCustomPanel)
public:
  enum EditState { edsNone = 0, edsDegrees = 1, edsMinutes = 2, edsSeconds = 3 };

  explicit TAngleEditB(TComponent* owner);
  ~TAngleEditB() override;

  int GetDegrees() const;
  void SetDegrees(int value);
  int GetMinutes() const;
  void SetMinutes(int value);
  double GetSeconds() const;
  void SetSeconds(double value);
  bool PositiveState() const { return FPositiveState; }
  // Writer of PositiveState: the sign button follows, then OnChange.
  void SaveAngleSign(bool positive);
  ComponentID ComponentType() const { return FComponentType; }
  void SetComponentType(ComponentID type);

  // The angle the fields show, in radians (negative when PositiveState is false).
  double GetRadianCoordinates() const;
  // Raises EConvertError for an angle whose degrees are not a finite number within the range of int;
  // the fields are unchanged then.
  void SetRadianCoordinates(double radians);
  // Degrees, minutes and seconds (rounded to hundredths) of an angle's magnitude; raises as above.
  void Rad2Sexag(double radians, int& degrees, int& minutes, double& seconds) const;
  // "-" for a negative angle, then the three fields' texts one after the other ("-123456.50").
  UnicodeString GetCoordinatesValue() const;
  // Takes such a text; one that is too short or has more than one decimal separator changes nothing,
  // one whose parts are not plain decimal numbers raises EConvertError and changes nothing either.
  void SetCoordinatesValue(const UnicodeString& value);
  int GetDotCount(const UnicodeString& text) const;

  EditState GetEditState() const { return FEditState; }
  void SetEditState(EditState state);
  bool ButtonVisible() const { return FButtonVisible; }
  void SetButtonVisibleState(bool visible);
  void UpdateButtonCaption();

  // The panel's hint settings, passed on to the sign button and the three fields (not the labels).
  void SetHint(const UnicodeString& hint);
  void SetShowHint(bool value);
  void SetParentShowHint(bool value);
  TColor EditColor() const { return FEditColor; }
  void SetEditColor(TColor color);
  bool TabOnEnter() const { return FTabOnEnter; }
  void SetTabOnEnter(bool value);
  // Enabled is the fields' being editable: the panel itself stays enabled.
  bool GetEnabled() const;
  void SetEnabled(bool enabled) override;

  // The three-dimensional look of older systems: kept for form files, every control here looks alike.
  bool Ctl3D() const { return FCtl3D; }
  void SetCtl3D(bool value) { FCtl3D = value; }
  bool ParentCtl3D() const { return FParentCtl3D; }
  void SetParentCtl3D(bool value) { FParentCtl3D = value; }

  void SetFocus();
  bool Focused() const;
  void Clear();

  bool English() const { return FEnglish; }
  void SetEnglish(bool english);
  bool GetFrench() const { return !FEnglish; }
  void SetFrench(bool french) { SetEnglish(!french); }

  void ReSizeControls();

  // Owned as components of this control, and freed by its destructor.
  TRzNumericEdit* DegreesEdit = nullptr;
  TRzNumericEdit* MinutesEdit = nullptr;
  TRzNumericEdit* SecondsEdit = nullptr;
  TLabel* DegreesLabel = nullptr;
  TLabel* MinutesLabel = nullptr;
  TLabel* SecondsLabel = nullptr;
  TMyButton* SignButton = nullptr;

  TNotifyEvent OnChangeEditArea;
  TNotifyEvent OnChange;
  TNotifyEvent OnBtnClick;

  void SetName(const UnicodeString& name) override;
  // Never smaller than MinWidth × MinHeight.
  void SetBounds(int left, int top, int width, int height) override;
  void CreatePeer() override;
  static void DeclareProperties(TPropertyList& properties);

  static constexpr int MinWidth = 125;
  static constexpr int MinHeight = 20;

protected:
  virtual void OnEnterDegrees(TObject* sender);
  virtual void OnExitEditControls(TObject* sender);
  virtual void OnEnterMinutes(TObject* sender);
  virtual void OnEnterSeconds(TObject* sender);
  virtual void ExecuteDegreeKeyPress(TObject* sender, wchar_t& key) {}
  virtual void ExecuteMinuteKeyPress(TObject* sender, wchar_t& key) {}
  virtual void ExecuteSecondKeyPress(TObject* sender, wchar_t& key) {}
  virtual void OnButtonClick(TObject* sender);
  virtual void OnDegreeChange(TObject* sender);
  virtual void OnMinuteChange(TObject* sender);
  virtual void OnSecondChange(TObject* sender);
  virtual void ExecuteKeyUp(TObject* sender, unsigned short& key, unsigned shift) {}
  // The size message: the fields and the button follow the panel's size.
  void BoundsChanged() override;

private:
  bool Designing() const { return ComponentState().Contains(csDesigning); }
  void Changed();
  // Whether the user is typing in field with the caret at its end (nothing selected).
  bool TypingIn(const TRzNumericEdit* field) const;
  void EnterField(TRzNumericEdit* field, EditState state);
  void PlaceInitially();

  ComponentID FComponentType = st_Latitude;
  EditState FEditState = edsNone;
  bool FEnglish = true;
  bool FButtonVisible = false;
  bool FPositiveState = true;
  TColor FEditColor = clWindow;
  bool FTabOnEnter = false;
  bool FCtl3D = true;
  bool FParentCtl3D = true;
  // The size the parts were last placed for: a move alone does not place them again.
  int FLaidOutWidth = 0;
  int FLaidOutHeight = 0;
};

namespace Angleeditb {
// Puts TAngleEditB on the "Veltrane" page of the component palette, which makes it known to form files.
void Register();
}  // namespace Angleeditb
