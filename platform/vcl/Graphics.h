// Colours and fonts of controls: TColor with the platform's named and system colours, and TFont
// (name, height, size, colour, style, character set) that tells its control when it changes.
#pragma once

#include <functional>

#include "platform/vcl/Classes.h"

using TColor = int;

constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000, clOlive = 0x008080,
                 clNavy = 0x800000, clPurple = 0x800080, clTeal = 0x808000, clGray = 0x808080,
                 clSilver = 0xC0C0C0, clRed = 0x0000FF, clLime = 0x00FF00, clYellow = 0x00FFFF,
                 clBlue = 0xFF0000, clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clNone = 0x1FFFFFFF, clDefault = 0x20000000;
// System colours: the high byte marks them, the low byte is the system colour's index.
constexpr TColor SystemColor(int index) { return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(index)); }
constexpr TColor clScrollBar = SystemColor(0), clBackground = SystemColor(1), clActiveCaption = SystemColor(2),
                 clInactiveCaption = SystemColor(3), clMenu = SystemColor(4), clWindow = SystemColor(5),
                 clWindowFrame = SystemColor(6), clMenuText = SystemColor(7), clWindowText = SystemColor(8),
                 clCaptionText = SystemColor(9), clActiveBorder = SystemColor(10),
                 clInactiveBorder = SystemColor(11), clAppWorkSpace = SystemColor(12),
                 clHighlight = SystemColor(13), clHighlightText = SystemColor(14), clBtnFace = SystemColor(15),
                 clBtnShadow = SystemColor(16), clGrayText = SystemColor(17), clBtnText = SystemColor(18),
                 clInactiveCaptionText = SystemColor(19), clBtnHighlight = SystemColor(20),
                 cl3DDkShadow = SystemColor(21), cl3DLight = SystemColor(22), clInfoText = SystemColor(23),
                 clInfoBk = SystemColor(24), clHotLight = SystemColor(26), clGradientActiveCaption = SystemColor(27),
                 clGradientInactiveCaption = SystemColor(28), clMenuHighlight = SystemColor(29),
                 clMenuBar = SystemColor(30);

// The identifiers form files use for colours ("clBtnFace").
const TEnumInfo& ColorIdents();
// The colour as red, green and blue (0x00BBGGRR), system colours by their usual values.
int ColorToRGB(TColor color);

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = unsigned;  // bit (1 << TFontStyle)
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = int;
constexpr TFontCharset ANSI_CHARSET = 0, DEFAULT_CHARSET = 1;
const TEnumInfo& CharsetIdents();

class TFont : public TPersistent {
  VX_CLASS(TFont, TPersistent)
public:
  TFont();

  UnicodeString Name() const { return FName; }
  void SetName(const UnicodeString& name);
  // Height in pixels; negative for the character height without the internal leading.
  int Height() const { return FHeight; }
  void SetHeight(int height);
  // Size in points, from the height at PixelsPerInch.
  int Size() const;
  void SetSize(int size);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles style);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset charset);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch pitch);
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int ppi) { FPixelsPerInch = ppi; }

  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override { return FOwner; }
  void SetOwner(TPersistent* owner) { FOwner = owner; }
  bool Equals(const TFont& other) const;

  std::function<void()> OnChange;
  static void DeclareProperties(TPropertyList& properties);

private:
  void Changed();

  UnicodeString FName = L"Tahoma";
  int FHeight = -11;
  TColor FColor = clWindowText;
  TFontStyles FStyle = 0;
  TFontCharset FCharset = DEFAULT_CHARSET;
  TFontPitch FPitch = fpDefault;
  int FPixelsPerInch = 96;
  TPersistent* FOwner = nullptr;
};

// Windows' MulDiv: value * numerator / denominator rounded to the nearest integer, halves away
// from zero; -1 when the denominator is 0.
int MulDiv(int value, int numerator, int denominator);
