/*
 * Translates a Raize group's caption and hint through the shared parts and handles its size
 * itself. The height it keeps and sets is the group's opened height, read and written through the
 * group's own accessors.
 */
#include "translation/Ttranslatedrzgroup.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ThirdPartyControls.h"

TTranslatedRzGroup::TTranslatedRzGroup(const UnicodeString& name)
    : TTranslatedPartsControl(name, L"TRzGroup", {tfAsStored, tfAsStored, false, false}) {
  // Size is applied and captured by this class's overrides, so its flags are set here after the
  // base constructor has run.
  TranslateHeight = TranslateWidth = true;
}

void TTranslatedRzGroup::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  // The base applies caption and hint first; the size follows only for a real Raize group.
  TTranslatedPartsControl::ChangeLanguage(component, language);
  auto* group = dynamic_cast<TRzGroup*>(component);
  if (!group) return;
  const TComponentProperties& properties = Properties(language);
  group->SetOpenedHeight(StoredNumber(properties.Height, group->OpenedHeight()));
  group->SetWidth(StoredNumber(properties.Width, group->Width()));
}

void TTranslatedRzGroup::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  TTranslatedPartsControl::AdjustComponentLanguageProperties(component, language);
  auto* group = dynamic_cast<TRzGroup*>(component);
  if (!group) return;
  // Both sizes are stored as decimal text, e.g. an opened height of 120 becomes "120".
  Properties(language).Height = Format(L"%i", group->OpenedHeight());
  Properties(language).Width = Format(L"%i", group->Width());
}
