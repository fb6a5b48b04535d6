// The entry of a control kind that differs from the others only in which texts and geometry it keeps
// and how it stores its texts: it applies and captures those parts and leaves the rest alone.
#pragma once

#include "translation/Entryparts.h"
#include "translation/Ttranslatedcontrol.h"

class TTranslatedPartsControl : public TTranslatedControl {
public:
  TTranslatedPartsControl(const UnicodeString& name, const wchar_t* typeName, const TEntryParts& parts)
      : TTranslatedPartsControl(name, typeName, parts, parts) {}
  // A kind whose capture keeps its texts in another form than the one it applies.
  TTranslatedPartsControl(const UnicodeString& name, const wchar_t* typeName, const TEntryParts& applied,
                          const TEntryParts& captured);

  // Unlike the base entry, the kinds never rename their entry when capturing.
  void ChangeLanguage(TComponent* component, const vx::TLanguage& language) override;
  void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) override;

protected:
  // Sets the record flags to what the parts keep.
  void KeepOnly(const TEntryParts& parts);

private:
  TEntryParts FApplied;
  TEntryParts FCaptured;
};
