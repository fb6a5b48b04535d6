// Which of a control's texts and geometry an entry kind applies and captures, and in which form its
// texts are stored: the one place where the kinds that differ only in these choices do their work.
#pragma once

#include "translation/Ttranslatedcontrol.h"

class TControl;

// How a text is kept in a record: not at all, exactly as the control has it, or with its line breaks
// written as backslash and n.
enum TTextForm { tfNone, tfAsStored, tfEscaped };

struct TEntryParts {
  TTextForm Caption = tfNone;
  TTextForm Hint = tfNone;
  bool Position = false;  // Top and Left
  bool Size = false;      // Height and Width
};

// Applies the parts in the order caption, hint, Top, Left, Height, Width; a coordinate that is not a
// number leaves the control's value.
void ApplyEntryParts(TControl& control, const TComponentProperties& properties, const TEntryParts& parts);
// Captures the parts; the other fields keep their values.
void CaptureEntryParts(const TControl& control, TComponentProperties& properties, const TEntryParts& parts);
// A stored number, or the current value when the text is none.
int StoredNumber(const UnicodeString& text, int current);
