// The Raize label: a label under its own class names, which form files and the translation units use.
#pragma once

#include "platform/vcl/StdCtrls.h"

class TRzCustomLabel : public TCustomLabel {
  VX_CLASS(TRzCustomLabel, TCustomLabel)
public:
  using TCustomLabel::TCustomLabel;
};

class TRzLabel : public TRzCustomLabel {
  VX_CLASS(TRzLabel, TRzCustomLabel)
public:
  using TRzCustomLabel::TRzCustomLabel;
  static void DeclareProperties(TPropertyList& properties);
};
