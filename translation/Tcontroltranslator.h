// Access to the caption text and the hint of any control, the one way the translation entries read and
// change them.
#pragma once

#include "platform/vcl/Controls.h"

class TControlTranslator : public TControl {
  VX_CLASS(TControlTranslator, TControl)
public:
  explicit TControlTranslator(TComponent* owner) : TControl(owner) {}
  ~TControlTranslator() override = default;

  static UnicodeString GetCaption(const TControl& control) { return control.Text(); }
  // Through the control's text setter, so that the control repaints and runs what a text change runs.
  static void SetCaption(TControl& control, const UnicodeString& text) { control.SetText(text); }
  static UnicodeString GetHint(const TControl& control) { return control.Hint(); }
  static void SetHint(TControl& control, const UnicodeString& hint) { control.SetHint(hint); }
};
