/*
 * Gives form files their identifiers for colours and character sets, turns colours into RGB
 * values, rounds scaled integers the way MulDiv does, and carries TFont's state. Each TFont setter
 * compares first and calls Changed only when the value really differs, so OnChange reaches the
 * owning control once per real change. Size is not stored: it is worked out from Height and
 * PixelsPerInch through MulDiv, and setting it writes Height. Assign copies a whole font with a
 * single notification, and DeclareProperties ties the font's fields to their names in form files.
 */
#include "platform/vcl/Graphics.h"

#include <cstdlib>

VX_IMPLEMENT_CLASS(TFont, TPersistent)

const TEnumInfo& ColorIdents() {
  // A function-local static is built once, on the first call, and every caller shares the same
  // table by reference.
  static const TEnumInfo idents{
      {L"clBlack", clBlack}, {L"clMaroon", clMaroon}, {L"clGreen", clGreen}, {L"clOlive", clOlive},
      {L"clNavy", clNavy}, {L"clPurple", clPurple}, {L"clTeal", clTeal}, {L"clGray", clGray},
      {L"clSilver", clSilver}, {L"clRed", clRed}, {L"clLime", clLime}, {L"clYellow", clYellow},
      {L"clBlue", clBlue}, {L"clFuchsia", clFuchsia}, {L"clAqua", clAqua}, {L"clWhite", clWhite},
      {L"clNone", clNone}, {L"clDefault", clDefault}, {L"clScrollBar", clScrollBar},
      {L"clBackground", clBackground}, {L"clActiveCaption", clActiveCaption},
      {L"clInactiveCaption", clInactiveCaption}, {L"clMenu", clMenu}, {L"clWindow", clWindow},
      {L"clWindowFrame", clWindowFrame}, {L"clMenuText", clMenuText}, {L"clWindowText", clWindowText},
      {L"clCaptionText", clCaptionText}, {L"clActiveBorder", clActiveBorder},
      {L"clInactiveBorder", clInactiveBorder}, {L"clAppWorkSpace", clAppWorkSpace},
      {L"clHighlight", clHighlight}, {L"clHighlightText", clHighlightText}, {L"clBtnFace", clBtnFace},
      {L"clBtnShadow", clBtnShadow}, {L"clGrayText", clGrayText}, {L"clBtnText", clBtnText},
      {L"clInactiveCaptionText", clInactiveCaptionText}, {L"clBtnHighlight", clBtnHighlight},
      {L"cl3DDkShadow", cl3DDkShadow}, {L"cl3DLight", cl3DLight}, {L"clInfoText", clInfoText},
      {L"clInfoBk", clInfoBk}, {L"clHotLight", clHotLight},
      {L"clGradientActiveCaption", clGradientActiveCaption},
      {L"clGradientInactiveCaption", clGradientInactiveCaption}, {L"clMenuHighlight", clMenuHighlight},
      {L"clMenuBar", clMenuBar}};
  return idents;
}

int ColorToRGB(TColor color) {
  // Any value whose high byte is not 0xFF is an ordinary colour and keeps only its low 24 bits:
  // clNone (0x1FFFFFFF) gives 0xFFFFFF and clDefault (0x20000000) gives 0.
  if ((static_cast<unsigned>(color) & 0xFF000000u) != 0xFF000000u) return color & 0xFFFFFF;
  // The classic defaults of the system colours, by index.
  static const int system[] = {0xC8C8C8, 0x000000, 0xD1B499, 0xDBCDBF, 0xF0F0F0, 0xFFFFFF, 0x646464,
                               0x000000, 0x000000, 0x000000, 0xB4B4B4, 0xFCF7F4, 0xABABAB, 0xFF9933,
                               0xFFFFFF, 0xF0F0F0, 0xA0A0A0, 0x6D6D6D, 0x000000, 0x000000, 0xFFFFFF,
                               0x696969, 0xE3E3E3, 0x000000, 0xE1FFFF, 0xB5B5B5, 0xCC6600, 0xEAD1B9,
                               0xF2E4D7, 0xFF9933, 0xF0F0F0};
  // The low byte indexes the 31-entry table (0 to 30); a larger index, such as SystemColor(40),
  // gives 0.
  unsigned index = static_cast<unsigned>(color) & 0xFFu;
  return index < sizeof system / sizeof system[0] ? system[index] : 0;
}

// Built once, like ColorIdents; the numbers are the values form files store under these names.
const TEnumInfo& CharsetIdents() {
  static const TEnumInfo idents{{L"ANSI_CHARSET", 0},     {L"DEFAULT_CHARSET", 1},   {L"SYMBOL_CHARSET", 2},
                                {L"MAC_CHARSET", 77},     {L"SHIFTJIS_CHARSET", 128}, {L"HANGEUL_CHARSET", 129},
                                {L"JOHAB_CHARSET", 130},  {L"GB2312_CHARSET", 134},   {L"CHINESEBIG5_CHARSET", 136},
                                {L"GREEK_CHARSET", 161},  {L"TURKISH_CHARSET", 162},  {L"VIETNAMESE_CHARSET", 163},
                                {L"HEBREW_CHARSET", 177}, {L"ARABIC_CHARSET", 178},   {L"BALTIC_CHARSET", 186},
                                {L"RUSSIAN_CHARSET", 204}, {L"THAI_CHARSET", 222},    {L"EASTEUROPE_CHARSET", 238},
                                {L"OEM_CHARSET", 255}};
  return idents;
}

int MulDiv(int value, int numerator, int denominator) {
  // A zero denominator gives -1 instead of dividing.
  if (denominator == 0) return -1;
  // The product is taken in 64 bits, so two large ints do not overflow before the division.
  long long product = static_cast<long long>(value) * numerator;
  long long d = denominator;
  // The result is negative when exactly one of product and denominator is negative; the rounding
  // works on the magnitudes and the sign is put back at the end.
  bool negative = (product < 0) != (d < 0);
  long long a = std::llabs(product), b = std::llabs(d);
  // Adding half the divisor before the truncating division rounds halves away from zero: MulDiv(3,
  // 1, 2) gives (3 + 1) / 2 = 2, and MulDiv(-11, 72, 96) gives -((792 + 48) / 96) = -8.
  long long q = (a + b / 2) / b;
  return static_cast<int>(negative ? -q : q);
}

TFont::TFont() = default;

void TFont::Changed() {
  if (OnChange) OnChange();
}

void TFont::SetName(const UnicodeString& name) {
  // An empty name is ignored and the font keeps its current one; the same name raises no
  // notification.
  if (name.IsEmpty() || FName == name) return;
  FName = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (FHeight == height) return;
  FHeight = height;
  Changed();
}

// With the defaults (Height -11 at 96), MulDiv(-11, 72, 96) is -8, so Size is 8.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

// Goes through SetHeight, so OnChange fires only if the height moves: SetSize(8) at 96 gives
// -MulDiv(8, 96, 72) = -((768 + 36) / 72) = -11.
void TFont::SetSize(int size) { SetHeight(-MulDiv(size, FPixelsPerInch, 72)); }

void TFont::SetColor(TColor color) {
  if (FColor == color) return;
  FColor = color;
  Changed();
}

void TFont::SetStyle(TFontStyles style) {
  if (FStyle == style) return;
  FStyle = style;
  Changed();
}

void TFont::SetCharset(TFontCharset charset) {
  if (FCharset == charset) return;
  FCharset = charset;
  Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (FPitch == pitch) return;
  FPitch = pitch;
  Changed();
}

// PixelsPerInch, the owner and OnChange are not compared.
bool TFont::Equals(const TFont& other) const {
  return FName == other.FName && FHeight == other.FHeight && FColor == other.FColor && FStyle == other.FStyle &&
         FCharset == other.FCharset && FPitch == other.FPitch;
}

void TFont::Assign(const TPersistent* source) {
  // A source that is not a TFont is passed to TPersistent::Assign.
  auto* other = dynamic_cast<const TFont*>(source);
  if (!other) return TPersistent::Assign(source);
  // PixelsPerInch is checked here as well, because Equals leaves it out; a font that matches in
  // every field returns without notifying.
  if (Equals(*other) && FPixelsPerInch == other->FPixelsPerInch) return;
  // The fields are written directly instead of through the setters, so one Changed call follows
  // instead of up to six, and an empty name is copied as it stands; OnChange and the owner stay
  // this font's own.
  FName = other->FName;
  FHeight = other->FHeight;
  FColor = other->FColor;
  FStyle = other->FStyle;
  FCharset = other->FCharset;
  FPitch = other->FPitch;
  FPixelsPerInch = other->FPixelsPerInch;
  Changed();
}

void TFont::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo styles{L"fsBold", L"fsItalic", L"fsUnderline", L"fsStrikeOut"};
  static const TEnumInfo pitches{L"fpDefault", L"fpVariable", L"fpFixed"};
  // Charset and Color are read and written by the identifiers in the tables above, and Style as a
  // set of the names in styles.
  p.Integer(L"Charset", &TFont::Charset, &TFont::SetCharset, &CharsetIdents());
  p.Integer(L"Color", &TFont::Color, &TFont::SetColor, &ColorIdents());
  p.Integer(L"Height", &TFont::Height, &TFont::SetHeight);
  p.String(L"Name", &TFont::Name, &TFont::SetName);
  p.Enum(L"Pitch", &TFont::Pitch, &TFont::SetPitch, pitches).DefaultValue(static_cast<long long>(fpDefault));
  p.Set(L"Style", &TFont::Style, &TFont::SetStyle, styles);
  // Size follows Height and is never written, but older files may carry it.
  p.Integer(L"Size", &TFont::Size, &TFont::SetSize).StoredWhen([](const TObject&) { return false; });
}
