/*
 * Moves a control's caption, hint, position and size between the control and a stored record, each
 * part only when the entry kind asks for it. Escaped texts have their line breaks written as
 * backslash and n when captured, and turned back into line breaks when applied. Coordinates travel
 * as decimal text.
 */
#include "translation/Entryparts.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Controls.h"
#include "translation/Tcontroltranslator.h"

namespace {

UnicodeString Stored(TTextForm form, const UnicodeString& text) {
  return form == tfEscaped ? TTranslatedControl::ChangeAsciiCode13ToBackslashN(text) : text;
}

UnicodeString Shown(TTextForm form, const UnicodeString& text) {
  return form == tfEscaped ? TTranslatedControl::ChangeBackslashNToAsciiCode13(text) : text;
}

}  // namespace

// StrToIntDef falls back to current when the text is not an integer, so "" or "12a" keeps the
// control's value while "40" gives 40.
int StoredNumber(const UnicodeString& text, int current) { return StrToIntDef(text, current); }

void ApplyEntryParts(TControl& control, const TComponentProperties& properties, const TEntryParts& parts) {
  if (parts.Caption != tfNone) TControlTranslator::SetCaption(control, Shown(parts.Caption, properties.Caption));
  if (parts.Hint != tfNone) TControlTranslator::SetHint(control, Shown(parts.Hint, properties.Hint));
  if (parts.Position) {
    control.SetTop(StoredNumber(properties.Top, control.Top()));
    control.SetLeft(StoredNumber(properties.Left, control.Left()));
  }
  if (parts.Size) {
    control.SetHeight(StoredNumber(properties.Height, control.Height()));
    control.SetWidth(StoredNumber(properties.Width, control.Width()));
  }
}

void CaptureEntryParts(const TControl& control, TComponentProperties& properties, const TEntryParts& parts) {
  if (parts.Caption != tfNone) properties.Caption = Stored(parts.Caption, TControlTranslator::GetCaption(control));
  if (parts.Hint != tfNone) properties.Hint = Stored(parts.Hint, TControlTranslator::GetHint(control));
  if (parts.Position) {
    // "%i" writes a plain decimal integer, the form StoredNumber reads back unchanged when the
    // record is applied.
    properties.Top = Format(L"%i", control.Top());
    properties.Left = Format(L"%i", control.Left());
  }
  if (parts.Size) {
    properties.Height = Format(L"%i", control.Height());
    properties.Width = Format(L"%i", control.Width());
  }
}
