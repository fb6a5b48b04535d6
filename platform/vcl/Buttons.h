// Speed buttons and bitmap buttons.
#pragma once

#include "platform/vcl/StdCtrls.h"

// Down, Flat and GroupIndex are stored as plain values: SetDown changes only this button, whatever
// its GroupIndex.
class TSpeedButton : public TGraphicControl {
  VX_CLASS(TSpeedButton, TGraphicControl)
public:
  // Every speed button starts at 23 by 22 pixels.
  explicit TSpeedButton(TComponent* owner);
  bool Flat() const { return FFlat; }
  void SetFlat(bool value) { FFlat = value; }
  int GroupIndex() const { return FGroupIndex; }
  void SetGroupIndex(int value) { FGroupIndex = value; }
  bool Down() const { return FDown; }
  void SetDown(bool value) { FDown = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  bool FFlat = false;
  int FGroupIndex = 0;
  bool FDown = false;
};

// The order is relied on: SetKind indexes its modal-result table by these values, and the Kind
// property's names list follows them.
enum TBitBtnKind { bkCustom, bkOK, bkCancel, bkHelp, bkYes, bkNo, bkClose, bkAbort, bkRetry, bkIgnore, bkAll };

class TBitBtn : public TButton {
  VX_CLASS(TBitBtn, TButton)
public:
  explicit TBitBtn(TComponent* owner) : TButton(owner) {}
  TBitBtnKind Kind() const { return FKind; }
  void SetKind(TBitBtnKind kind);
  static void DeclareProperties(TPropertyList& properties);

private:
  // Starts as bkCustom, the property's default, so a form file without Kind leaves the modal
  // result untouched.
  TBitBtnKind FKind = bkCustom;
};
