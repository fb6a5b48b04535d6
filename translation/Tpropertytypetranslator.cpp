/*
 * Registers the holder's class, copies its value between holders, and publishes the short
 * PropertyValue to form files through an integer property that defaults to 0.
 */
#include "translation/Tpropertytypetranslator.h"

VX_IMPLEMENT_CLASS(TPropertyTypeTranslator, TPersistent)

void TPropertyTypeTranslator::Assign(const TPersistent* source) {
  if (auto* holder = dynamic_cast<const TPropertyTypeTranslator*>(source)) {
    FPropertyValue = holder->FPropertyValue;
    return;
  }
  TPersistent::Assign(source);
}

void TPropertyTypeTranslator::DeclareProperties(TPropertyList& properties) {
  properties
      .Integer(L"PropertyValue", &TPropertyTypeTranslator::PropertyValue, &TPropertyTypeTranslator::SetPropertyValue)
      .DefaultValue(0LL);
}
