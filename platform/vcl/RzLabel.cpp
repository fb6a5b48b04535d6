/*
 * Registers the Raize label classes. TRzLabel declares its properties through DeclareCaption.
 */
#include "platform/vcl/RzLabel.h"

VX_IMPLEMENT_CLASS(TRzCustomLabel, TCustomLabel)
VX_IMPLEMENT_CLASS(TRzLabel, TRzCustomLabel)

void TRzLabel::DeclareProperties(TPropertyList& p) { DeclareCaption(p); }
