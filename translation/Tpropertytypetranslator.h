// The value behind a translator's EditProperties: a number that gives the property a type of its own, so
// that design-time tooling can offer an editor for it. The program never reads it.
#pragma once

#include "platform/vcl/Classes.h"

class TPropertyTypeTranslator : public TPersistent {
  VX_CLASS(TPropertyTypeTranslator, TPersistent)
public:
  TPropertyTypeTranslator() = default;
  ~TPropertyTypeTranslator() override = default;

  // Copies PropertyValue from a holder of the same class; anything else is refused as the platform does.
  void Assign(const TPersistent* source) override;

  short PropertyValue() const { return FPropertyValue; }
  void SetPropertyValue(short value) { FPropertyValue = value; }

  static void DeclareProperties(TPropertyList& properties);

private:
  short FPropertyValue = 0;
};
