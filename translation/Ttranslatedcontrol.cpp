/*
 * Keeps a control's English and French caption, hint and geometry as text. It moves them between
 * the control and the two property sets, and between the property sets and a record of text lines.
 * The Translate flags choose which fields each method touches. GetRecordLines writes a header, an
 * English section and a French section. ReadDataFromDfmFile reads such a record back once the
 * caller has consumed the header.
 */
#include "translation/Ttranslatedcontrol.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormWriter.h"
#include "translation/Recordlines.h"
#include "translation/Tcontroltranslator.h"

TTranslatedControl::TTranslatedControl(const UnicodeString& name) : NamePath(name) {}

namespace {

// A stored coordinate replaces the control's only when it is a number.
void ApplyCoordinate(const UnicodeString& text, TControl& control, void (TControl::*set)(int)) {
  // A value that is empty or not a whole number, e.g. "" or "12px", leaves the control's
  // coordinate unchanged.
  int value = 0;
  if (TryStrToInt(text, value)) (control.*set)(value);
}

}  // namespace

void TTranslatedControl::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  auto* control = dynamic_cast<TControl*>(component);
  if (!control) return;
  const TComponentProperties properties = Properties(language);
  if (TranslateCaption) TControlTranslator::SetCaption(*control, properties.Caption);
  // Hints are stored with backslash-n for line breaks, and each one turns back into a carriage
  // return here.
  if (TranslateHint) TControlTranslator::SetHint(*control, ChangeBackslashNToAsciiCode13(properties.Hint));
  if (TranslateTop) ApplyCoordinate(properties.Top, *control, &TControl::SetTop);
  if (TranslateLeft) ApplyCoordinate(properties.Left, *control, &TControl::SetLeft);
  if (TranslateWidth) ApplyCoordinate(properties.Width, *control, &TControl::SetWidth);
  if (TranslateHeight) ApplyCoordinate(properties.Height, *control, &TControl::SetHeight);
}

void TTranslatedControl::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  // The name is refreshed before the control check, so a non-control component still renames the
  // entry.
  NamePath = Trim(component->Name());
  auto* control = dynamic_cast<TControl*>(component);
  if (!control) return;
  TComponentProperties& properties = Properties(language);
  if (TranslateCaption) properties.Caption = TControlTranslator::GetCaption(*control);
  if (TranslateHint) properties.Hint = ChangeAsciiCode13ToBackslashN(TControlTranslator::GetHint(*control));
  // Geometry is captured as plain decimal text, e.g. a Top of 24 becomes "24".
  if (TranslateTop) properties.Top = Format(L"%i", control->Top());
  if (TranslateLeft) properties.Left = Format(L"%i", control->Left());
  if (TranslateWidth) properties.Width = Format(L"%i", control->Width());
  if (TranslateHeight) properties.Height = Format(L"%i", control->Height());
}

// Captures the given language, then copies its size and position into the other one. The other
// language's caption and hint are not filled.
void TTranslatedControl::SetStartingValues(TComponent* component, vx::TLanguage language) {
  AdjustComponentLanguageProperties(component, language);
  CopySizeFrom(language);
  CopyPositionFrom(language);
}

void TTranslatedControl::CopyPositionFrom(vx::TLanguage language) {
  const TComponentProperties& from = Properties(language);
  TComponentProperties& to = Properties(OtherLanguage(language));
  to.Top = from.Top;
  to.Left = from.Left;
}

void TTranslatedControl::CopySizeFrom(vx::TLanguage language) {
  const TComponentProperties& from = Properties(language);
  TComponentProperties& to = Properties(OtherLanguage(language));
  to.Height = from.Height;
  to.Width = from.Width;
}

// "10, 20,30,40" gives Top "10", Left "20", Width "30" and Height "40". With fewer commas the
// later fields empty out: "5" gives Height "5" with the rest empty, and "1,2" gives Top "1" and
// Height "2".
void TTranslatedControl::GetSizePositionFrom(const UnicodeString& geometry, TComponentProperties& properties) {
  UnicodeString rest = geometry;
  UnicodeString* fields[] = {&properties.Top, &properties.Left, &properties.Width};
  for (UnicodeString* field : fields) {
    // Once the commas run out, the fields left stay empty and the rest is the height.
    int comma = rest.Pos(L",");
    *field = comma > 0 ? Trim(rest.SubString(1, comma - 1)) : UnicodeString();
    if (comma > 0) rest.Delete(1, comma);
  }
  properties.Height = Trim(rest);
}

UnicodeString TTranslatedControl::GeometryText(const TComponentProperties& properties) const {
  // A field whose flag is off is written empty, so an entry that keeps no geometry gives ",,,".
  return (TranslateTop ? properties.Top : UnicodeString()) + L"," + (TranslateLeft ? properties.Left : UnicodeString()) +
         L"," + (TranslateWidth ? properties.Width : UnicodeString()) + L"," +
         (TranslateHeight ? properties.Height : UnicodeString());
}

std::vector<UnicodeString> TTranslatedControl::GetRecordLines() const {
  std::vector<UnicodeString> lines{TypeName + L" Name : " + NamePath};
  // The reader knows where a record ends only from the kinds of lines it has seen, so both sections
  // carry the geometry line when either has a number in it.
  const UnicodeString english = GeometryText(EnglishProperties);
  const UnicodeString french = GeometryText(FrenchProperties);
  // ",,," has length 3, so a longer text means at least one field holds something.
  const bool geometry = english.Length() > 3 || french.Length() > 3;
  auto section = [&](const wchar_t* title, const TComponentProperties& properties, const UnicodeString& geometryText) {
    lines.push_back(title);
    if (TranslateCaption) lines.push_back(L" - Caption: " + properties.Caption);
    if (TranslateHint) lines.push_back(L" - Hint: " + properties.Hint);
    if (geometry) lines.push_back(L" - Position & Size: " + geometryText);
  };
  section(L" English-Section", EnglishProperties, english);
  section(L" French-Section", FrenchProperties, french);
  return lines;
}

void TTranslatedControl::WriteDataToDfmFile(TWriter* writer) const {
  for (const UnicodeString& line : GetRecordLines()) writer->WriteString(line);
}

void TTranslatedControl::ReadDataFromDfmFile(TRecordLineReader& lines) {
  enum TLineKind { lkEnd, lkSection, lkCaption, lkHint, lkGeometry };
  TComponentProperties working;
  TLineKind kind = lkSection;
  bool french = false;
  bool captionSeen = false, hintSeen = false, geometrySeen = false;
  // The seen flags carry over from the English section. With only caption and hint lines, the
  // French hint ends the record; with no value lines at all, the French title itself does.
  while (kind != lkEnd && !lines.AtEnd()) {
    // The next record's header is only peeked, so the caller reads it.
    if (IsRecordHeader(lines.Peek())) break;
    const UnicodeString line = lines.Read();
    const int colon = line.Pos(L":");
    const UnicodeString label = colon > 0 ? line.SubString(1, colon - 1) : line;
    // A line that matches no label ends the record after it has been consumed.
    kind = lkEnd;
    if (label.Pos(L"Section") > 0) {
      kind = lkSection;
      // Each section starts from empty properties, so French never inherits English texts.
      ClearProperties(working);
      // Any section title without "English" opens the French section.
      french = label.Pos(L"English") == 0;
    }
    if (label.Pos(L"Caption") > 0) {
      kind = lkCaption;
      captionSeen = true;
    }
    if (label.Pos(L"Hint") > 0) {
      kind = lkHint;
      hintSeen = true;
    }
    if (label.Pos(L"Position & Size") > 0) {
      kind = lkGeometry;
      geometrySeen = true;
    }
    // The working set is copied into the section's language after each value line, so a section
    // holding only its title changes nothing.
    if (kind == lkCaption || kind == lkHint || kind == lkGeometry) {
      const UnicodeString value = Trim(colon > 0 ? line.SubString(colon + 1, line.Length()) : line);
      if (kind == lkCaption) working.Caption = value;
      if (kind == lkHint) working.Hint = value;
      if (kind == lkGeometry) GetSizePositionFrom(value, working);
      (french ? FrenchProperties : EnglishProperties) = working;
    }
    // The French section ends with the last kind of line the record has.
    if (french && (kind == lkGeometry || (kind == lkHint && !geometrySeen) ||
                   (kind == lkCaption && !hintSeen && !geometrySeen) || (!captionSeen && !hintSeen && !geometrySeen)))
      kind = lkEnd;
  }
}

void TTranslatedControl::ClearProperties(TComponentProperties& properties) { properties = TComponentProperties(); }

void TTranslatedControl::ConvertAsciiCode10ToAsciiCode13(UnicodeString& text) {
  for (wchar_t& c : text.Std())
    if (c == L'\n') c = L'\r';
}

UnicodeString TTranslatedControl::ChangeAsciiCode13ToBackslashN(const UnicodeString& text) {
  if (text.IsEmpty()) return text;
  UnicodeString copy = text;
  // Line feeds become carriage returns first, so both kinds turn into backslash-n; a CR LF pair
  // yields two.
  ConvertAsciiCode10ToAsciiCode13(copy);
  return StringReplaceAll(copy, L"\r", L"\\n");
}

UnicodeString TTranslatedControl::ChangeBackslashNToAsciiCode13(const UnicodeString& text) {
  // Each backslash-n comes back as a carriage return only.
  return StringReplaceAll(text, L"\\n", L"\r");
}
