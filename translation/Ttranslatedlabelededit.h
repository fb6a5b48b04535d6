// The two entries of a labeled edit: the edit (hint and geometry; its hint is kept as the edit has it)
// and its bound label, named after the edit with "->Label" (caption, hint and size; the label's place
// follows the edit). Both are given the edit.
#pragma once

#include "translation/Ttranslatedpartscontrol.h"

class TTranslatedLabeledEdit : public TTranslatedPartsControl {
public:
  explicit TTranslatedLabeledEdit(const UnicodeString& name);
  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;

  const bool IsLabelEntry;

private:
  // The control the entry works on: the edit, or the label bound to it.
  TComponent* Target(TComponent* edit) const;
};
