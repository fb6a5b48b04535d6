/*
 * Keeps two string lists, English and French, that are read at the same index; the current
 * language picks which list answers. Each list is saved in the form file as a binary property
 * through its own read and write pair. The language is an enumerated property whose setter does
 * not raise the change event.
 */
#include "translation/Tstringmanager.h"

#include "platform/rtl/StringsStream.h"
#include "platform/vcl/Filer.h"

VX_IMPLEMENT_CLASS(TStringManager, TComponent)

const TEnumInfo& vx::LanguageIdents() {
  static const TEnumInfo idents{L"lgEnglish", L"lgFrench"};
  return idents;
}

TStringManager::TStringManager(TComponent* owner)
    : TComponent(owner), FEnglishStrings(std::make_unique<TStringList>()), FFrenchStrings(std::make_unique<TStringList>()) {}

TStringManager::~TStringManager() = default;

void TStringManager::Translate(vx::TLanguage language) {
  if (language == FLanguage) return;
  FLanguage = language;
  // At design time the language changes but the event stays silent. At run time the event fires
  // after FLanguage is set, so a handler that calls GetString already gets the new language's
  // texts.
  if (!ComponentState().Contains(csDesigning) && OnLanguageChange) OnLanguageChange(this);
}

UnicodeString TStringManager::GetString(int index) const {
  if (index < 0 || index >= GetCount()) return UnicodeString();
  switch (FLanguage) {
    case vx::lgEnglish: return FEnglishStrings->Get(index);
    case vx::lgFrench: return FFrenchStrings->Get(index);
  }
  return UnicodeString();
}

void TStringManager::DefineProperties(TFiler* filer) {
  TComponent::DefineProperties(filer);
  filer->DefineBinaryProperty(
      L"EnglishStringList", [this](TStream* s) { ReadDataEnglishStringList(s); },
      [this](TStream* s) { WriteDataEnglishStringList(s); }, true);
  filer->DefineBinaryProperty(
      L"FrenchStringList", [this](TStream* s) { ReadDataFrenchStringList(s); },
      [this](TStream* s) { WriteDataFrenchStringList(s); }, true);
}

void TStringManager::ReadDataEnglishStringList(TStream* stream) { LoadStringsFromStream(*FEnglishStrings, *stream); }
void TStringManager::WriteDataEnglishStringList(TStream* stream) { SaveStringsToStream(*FEnglishStrings, *stream); }
void TStringManager::ReadDataFrenchStringList(TStream* stream) { LoadStringsFromStream(*FFrenchStrings, *stream); }
void TStringManager::WriteDataFrenchStringList(TStream* stream) { SaveStringsToStream(*FFrenchStrings, *stream); }

void TStringManager::DeclareProperties(TPropertyList& properties) {
  properties.Enum(L"Language", &TStringManager::Language, &TStringManager::ChangeLanguage, vx::LanguageIdents())
      .DefaultValue(static_cast<long long>(vx::lgEnglish));
  properties.Object(L"EditTranslationLayout", &TStringManager::EditTranslationLayout);
  properties.Event(L"OnLanguageChange", &TStringManager::OnLanguageChange);
}
