// The value behind a string table's EditTranslationLayout: a number that gives the property a type of its
// own, so that design-time tooling can offer an editor for it. The program never reads it.
#pragma once

#include "platform/vcl/Classes.h"

class TPropertyTypeString : public TPersistent {
  VX_CLASS(TPropertyTypeString, TPersistent)
public:
  TPropertyTypeString() = default;
  ~TPropertyTypeString() override = default;

  // Copies PropertyValue from a holder of the same class; anything else is refused as the platform does.
  void Assign(const TPersistent* source) override;

  int PropertyValue() const { return FPropertyValue; }
  void SetPropertyValue(int value) { FPropertyValue = value; }

  static void DeclareProperties(TPropertyList& properties);

private:
  int FPropertyValue = 0;
};
