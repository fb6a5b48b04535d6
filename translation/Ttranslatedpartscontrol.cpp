/*
 * Gives the part-set entries their shared behaviour. One set chooses what is written into a
 * control and another what is read back from it. Components that are not controls are skipped both
 * ways.
 */
#include "translation/Ttranslatedpartscontrol.h"

#include "platform/vcl/Controls.h"

TTranslatedPartsControl::TTranslatedPartsControl(const UnicodeString& name, const wchar_t* typeName,
                                                 const TEntryParts& applied, const TEntryParts& captured)
    : TTranslatedControl(name), FApplied(applied), FCaptured(captured) {
  TypeName = typeName;
  // The Translate flags follow only the applied set. A captured set that differs, as in a labeled
  // edit's, does not change which parts are marked translated.
  KeepOnly(applied);
}

void TTranslatedPartsControl::KeepOnly(const TEntryParts& parts) {
  TranslateCaption = parts.Caption != tfNone;
  TranslateHint = parts.Hint != tfNone;
  TranslateTop = TranslateLeft = parts.Position;
  // Position sets both top and left, and Size sets both height and width.
  TranslateHeight = TranslateWidth = parts.Size;
}

void TTranslatedPartsControl::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  if (auto* control = dynamic_cast<TControl*>(component)) ApplyEntryParts(*control, Properties(language), FApplied);
}

void TTranslatedPartsControl::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  if (auto* control = dynamic_cast<TControl*>(component)) CaptureEntryParts(*control, Properties(language), FCaptured);
}
