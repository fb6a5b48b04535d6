// Access to the parts of a topographic-database selector (a group box that owns a panel holding its
// configuration button, and its selection group), found by their names. It borrows the selector and
// owns nothing; the selector's own caption, hint and geometry are those of any control.
#pragma once

class TComponent;
class TControl;

class TTopoSettingsTranslator {
public:
  explicit TTopoSettingsTranslator(TComponent* selector);

  // The button named "RzBitBtnConfTopoDB" on a panel named "RzPanelButton" that the selector owns.
  TControl* GetConfigurationButton() const;
  // The owned component named "SelectionGroup".
  TControl* GetSelectionGroup() const;

private:
  TComponent* FSelector;
};
