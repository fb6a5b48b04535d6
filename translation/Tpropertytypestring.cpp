/*
 * Registers the holder's class, copies its value between holders, and publishes PropertyValue to
 * form files as an integer that defaults to 0.
 */
#include "translation/Tpropertytypestring.h"

VX_IMPLEMENT_CLASS(TPropertyTypeString, TPersistent)

void TPropertyTypeString::Assign(const TPersistent* source) {
  if (auto* holder = dynamic_cast<const TPropertyTypeString*>(source)) {
    FPropertyValue = holder->FPropertyValue;
    return;
  }
  TPersistent::Assign(source);
}

void TPropertyTypeString::DeclareProperties(TPropertyList& properties) {
  properties.Integer(L"PropertyValue", &TPropertyTypeString::PropertyValue, &TPropertyTypeString::SetPropertyValue)
      .DefaultValue(0LL);
}
