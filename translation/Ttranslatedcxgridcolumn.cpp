/*
 * Moves a grid column's caption and width between the column and the entry's record of a language,
 * and leaves alone any component that is not a grid table item. The entry keeps no hint and no
 * place.
 */
#include "translation/Ttranslatedcxgridcolumn.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Entryparts.h"

TTranslatedcxGridColumn::TTranslatedcxGridColumn(const UnicodeString& name) : TTranslatedControl(name) {
  TypeName = L"TcxGridColumn";
  // Caption and width stay marked as translated.
  TranslateHint = TranslateTop = TranslateLeft = TranslateHeight = false;
}

void TTranslatedcxGridColumn::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  auto* column = dynamic_cast<TcxCustomGridTableItem*>(component);
  if (!column) return;
  column->SetCaption(Properties(language).Caption);
  column->SetWidth(StoredNumber(Properties(language).Width, column->Width()));
}

void TTranslatedcxGridColumn::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  auto* column = dynamic_cast<TcxCustomGridTableItem*>(component);
  if (!column) return;
  Properties(language).Caption = column->Caption();
  // The width is stored as decimal text, so 120 is kept as "120".
  Properties(language).Width = Format(L"%i", column->Width());
}
