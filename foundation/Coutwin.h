// A console-like stream for a windowed program: pieces of text, numbers and line breaks are collected
// and shown in one modal message box on request. The one instance is the global WCout.
#pragma once

#include "platform/rtl/UnicodeString.h"

enum TWCoutDialogMode : int { wdmPlain = 0, wdmError = 1, wdmInformation = 2, wdmWarning = 3, wdmConfirmation = 4 };
enum TWCoutAction : int { waShow = 0, waNewLine = 1, waDiscard = 2, waQuietOn = 3, waQuietOff = 4 };

// Decimals for the floating-point numbers that follow (clamped to 0..10 by operator()).
class Precis {
public:
  explicit Precis(short value) : FValue(value) {}
  short operator()(short value) { return FValue = value < 0 ? 0 : value > 10 ? 10 : value; }
  short Value() const { return FValue; }

private:
  short FValue;
};

// Field width for the floating-point numbers that follow.
class Justify {
public:
  explicit Justify(short value) : FValue(value) {}
  short operator()(short value) { return FValue = value; }
  short Value() const { return FValue; }

private:
  short FValue;
};

class TWCout {
public:
  static constexpr int kBufferSize = 3024;
  static constexpr int kShowAbove = 3000;
  static constexpr int kMaxLines = 50;

  TWCout();

  TWCout& operator<<(const UnicodeString& text);
  TWCout& operator<<(const wchar_t* text);
  TWCout& operator<<(wchar_t c);
  TWCout& operator<<(int value);
  TWCout& operator<<(short value);
  TWCout& operator<<(float value);
  TWCout& operator<<(double value);
  TWCout& operator<<(TWCoutDialogMode mode);
  TWCout& operator<<(TWCoutAction action);
  TWCout& operator<<(Precis precision);
  TWCout& operator<<(Justify width);

  void PrintMsg();
  bool Print(const wchar_t* text);
  void FLUSH_All();
  UnicodeString Read();
  UnicodeString operator*() { return Read(); }
  operator UnicodeString() { return Read(); }
  TWCout& operator>>(UnicodeString& destination);
  operator wchar_t*() { return FText; }

  const wchar_t* Text() const { return FText; }

private:
  void Append(const wchar_t* piece, int length);

  TWCoutDialogMode FDialogMode = wdmPlain;
  wchar_t FText[kBufferSize];
  wchar_t FNumber[64];
  short FLength = 0;
  short FPrecision = -1;
  short FWidth = -1;
  bool FQuiet = false;
  short FLines = 0;
};

UnicodeString& operator<<(UnicodeString& destination, TWCout& stream);
wchar_t* operator<<(wchar_t* destination, TWCout& stream);

extern TWCout WCout;
