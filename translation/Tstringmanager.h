// The string table: a non-visual component holding the program's texts in English and in French by
// index, and the identifiers under which form files store a vx::TLanguage.
#pragma once

#include <memory>

#include "platform/rtl/Language.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Strings.h"
#include "platform/vcl/Classes.h"
#include "translation/Tpropertytypestring.h"

namespace vx {
// "lgEnglish" and "lgFrench", for language properties in form files.
const TEnumInfo& LanguageIdents();
}  // namespace vx

class TStringManager : public TComponent {
  VX_CLASS(TStringManager, TComponent)
public:
  explicit TStringManager(TComponent* owner);
  ~TStringManager() override;

  // Switches the language and, at run time, tells OnLanguageChange; the same language does nothing.
  void Translate(vx::TLanguage language);
  // Sets the language without telling anyone (what form files and translators use).
  void ChangeLanguage(vx::TLanguage language) { FLanguage = language; }
  vx::TLanguage Language() const { return FLanguage; }

  // The text of the index in the current language; empty outside 0..GetCount()-1 and for a language
  // that is neither English nor French.
  UnicodeString GetString(int index) const;
  UnicodeString operator[](int index) const { return GetString(index); }
  int GetCount() const { return FEnglishStrings->Count(); }

  TStringList* EnglishStrings() const { return FEnglishStrings.get(); }
  TStringList* FrenchStrings() const { return FFrenchStrings.get(); }

  TPropertyTypeString* EditTranslationLayout() const { return FEditTranslationLayout; }
  void SetEditTranslationLayout(TPropertyTypeString* value) { FEditTranslationLayout = value; }

  TNotifyEvent OnLanguageChange;

  void DefineProperties(TFiler* filer) override;
  void ReadDataEnglishStringList(TStream* stream);
  void WriteDataEnglishStringList(TStream* stream);
  void ReadDataFrenchStringList(TStream* stream);
  void WriteDataFrenchStringList(TStream* stream);

  static void DeclareProperties(TPropertyList& properties);

private:
  vx::TLanguage FLanguage = vx::lgEnglish;
  std::unique_ptr<TStringList> FEnglishStrings;
  std::unique_ptr<TStringList> FFrenchStrings;
  TPropertyTypeString* FEditTranslationLayout = nullptr;  // not owned
};
