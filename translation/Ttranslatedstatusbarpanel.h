// The entry of one panel of a status bar: its text and its width.
#pragma once

#include "translation/Ttranslatedtextitem.h"

class TTranslatedStatusBarPanel : public TTranslatedTextItem {
public:
  // An index of -1 takes the index from the digits that end the name.
  TTranslatedStatusBarPanel(const UnicodeString& name, int index);
  // The panel texts of the bar, none for a component of another class.
  static TItemTexts TextsOf(TComponent* component);

  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;

protected:
  TItemTexts Texts(TComponent* component) const override { return TextsOf(component); }

private:
  // The panel of the entry, null when the bar has no such panel.
  static class TStatusPanel* Panel(TComponent* component, int index);
};
