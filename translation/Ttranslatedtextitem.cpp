/*
 * Applies or captures the text at this entry's index, within whatever item texts the subclass's
 * Texts returns for the component.
 */
#include "translation/Ttranslatedtextitem.h"

TTranslatedTextItem::TTranslatedTextItem(const UnicodeString& name, int index, const wchar_t* typeName)
    : TTranslatedControlItem(name, index) {
  TypeName = typeName;
}

void TTranslatedTextItem::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  const TItemTexts texts = Texts(component);
  // An index below 0 or at or beyond Count, e.g. 4 in a list of 3, changes nothing.
  if (Index >= 0 && Index < texts.Count()) texts.Set(Index, Properties(language).Caption);
}

void TTranslatedTextItem::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  const TItemTexts texts = Texts(component);
  // When the index is out of range, the record keeps its previous caption.
  if (Index >= 0 && Index < texts.Count()) Properties(language).Caption = texts.Get(Index);
}
