/*
 * Gathers text into the fixed wide buffer of the global WCout and shows it in one modal box,
 * either plain or a MessageDlg of the chosen type. The box appears when the text L"\n" or waShow
 * arrives, or when the next piece would push the text past kShowAbove characters. Each show,
 * including a quiet one that only discards, empties the buffer and returns the dialog mode to
 * plain, so a mode applies to one box. Numbers are formatted into the FNumber scratch and appended
 * like text. Read and the conversions hand the text out and empty it.
 */
#include "foundation/Coutwin.h"

#include <cstdio>
#include <cstring>
#include <cwchar>

#include "platform/vcl/Dialogs.h"

TWCout WCout;

TWCout::TWCout() {
  FText[0] = L'\0';
  FNumber[0] = L'\0';
}

void TWCout::PrintMsg() {
  // An empty buffer shows nothing and keeps the chosen dialog mode for the next text.
  if (FLength == 0) return;
  if (!FQuiet) {
    const UnicodeString text(FText);
    switch (FDialogMode) {
      case wdmPlain: ShowMessage(text); break;
      case wdmError: MessageDlg(text, mtError, TMsgDlgButtons() << mbOK, 0); break;
      case wdmInformation: MessageDlg(text, mtInformation, TMsgDlgButtons() << mbOK, 0); break;
      case wdmWarning: MessageDlg(text, mtWarning, TMsgDlgButtons() << mbOK, 0); break;
      case wdmConfirmation: MessageDlg(text, mtConfirmation, TMsgDlgButtons() << mbOK, 0); break;
      default: MessageDlg(text, mtCustom, TMsgDlgButtons() << mbOK, 0); break;
    }
  }
  FDialogMode = wdmPlain;
  FLUSH_All();
}

bool TWCout::Print(const wchar_t* text) {
  // Only the exact one-character text L"\n" is taken as the signal to show; false lets the caller
  // append anything else.
  if (!text || std::wcscmp(text, L"\n") != 0) return false;
  PrintMsg();
  return true;
}

void TWCout::FLUSH_All() {
  FText[0] = L'\0';
  FLength = 0;
  FLines = 0;
}

void TWCout::Append(const wchar_t* piece, int length) {
  // A piece longer than the buffer can hold keeps only what fits.
  if (length > kBufferSize - 1) length = kBufferSize - 1;
  int held = FLength;
  // The box shows before the piece is copied. With 2990 characters held, a 20-character piece
  // shows those 2990 and then starts a new text.
  if (held + length > kShowAbove) {
    PrintMsg();
    held = 0;
  }
  std::wmemcpy(FText + held, piece, static_cast<std::size_t>(length));
  FText[held + length] = L'\0';
  FLength = static_cast<short>(held + length);
}

TWCout& TWCout::operator<<(const wchar_t* text) {
  if (!text) return *this;
  if (Print(text)) return *this;
  Append(text, static_cast<int>(std::wcslen(text)));
  return *this;
}

TWCout& TWCout::operator<<(const UnicodeString& text) {
  if (text == L"\n") {
    // The line feed is counted before it is recognised, so it shows a box even over an empty text.
    if (FLength + 1 > kShowAbove) PrintMsg();
    ++FLength;
    PrintMsg();
    return *this;
  }
  if (!text.IsEmpty()) Append(text.c_str(), text.Length());
  return *this;
}

TWCout& TWCout::operator<<(wchar_t c) {
  Append(&c, 1);
  return *this;
}

TWCout& TWCout::operator<<(int value) {
  std::swprintf(FNumber, 64, L"%d", value);
  Append(FNumber, static_cast<int>(std::wcslen(FNumber)));
  return *this;
}

TWCout& TWCout::operator<<(short value) { return *this << static_cast<int>(value); }

TWCout& TWCout::operator<<(float value) { return *this << static_cast<double>(value); }

TWCout& TWCout::operator<<(double value) {
  // Negative settings mean unset: no width, and printf's usual six decimals.
  const int width = FWidth < 0 ? 0 : FWidth;
  const int precision = FPrecision < 0 ? 6 : FPrecision;
  char text[64];
  int written = std::snprintf(text, sizeof text, "%*.*f", width, precision, value);
  // A number whose text does not fit the scratch is written as far as it fits.
  int length = written < 0 ? 0 : written > 63 ? 63 : written;
  // Applies only under the defaults and only to text that was not cut: 2.5 becomes "2.500000" and
  // then "2.5".
  if (FPrecision < 0 && FWidth < 0 && written == length && std::memchr(text, '.', static_cast<std::size_t>(length))) {
    // Trailing zeros go, the decimal point stays: 2.0 is written "2.".
    while (length > 0 && text[length - 1] == '0') --length;
  }
  // Each byte of the formatted number widens to one wide character.
  for (int i = 0; i < length; ++i) FNumber[i] = static_cast<wchar_t>(static_cast<unsigned char>(text[i]));
  FNumber[length] = L'\0';
  Append(FNumber, length);
  return *this;
}

TWCout& TWCout::operator<<(TWCoutDialogMode mode) {
  FDialogMode = mode;
  return *this;
}

TWCout& TWCout::operator<<(Precis precision) {
  FPrecision = precision.Value();
  return *this;
}

TWCout& TWCout::operator<<(Justify width) {
  FWidth = width.Value();
  return *this;
}

TWCout& TWCout::operator<<(TWCoutAction action) {
  // The line counter is checked before every action, so after more than 50 line breaks the next
  // action first shows what was gathered.
  if (FLines > kMaxLines) {
    PrintMsg();
    FLines = 0;
  }
  switch (action) {
    case waShow: PrintMsg(); break;
    case waNewLine:
      ++FLines;
      Append(L"\n", 1);
      break;
    case waDiscard: FLUSH_All(); break;
    case waQuietOn: FQuiet = true; break;
    case waQuietOff: FQuiet = false; break;
    default: break;
  }
  return *this;
}

UnicodeString TWCout::Read() {
  UnicodeString text(FText);
  FLUSH_All();
  return text;
}

TWCout& TWCout::operator>>(UnicodeString& destination) {
  destination = Read();
  return *this;
}

// Copies the text without emptying it, unlike Read.
UnicodeString& operator<<(UnicodeString& destination, TWCout& stream) {
  destination = UnicodeString(stream.Text());
  return destination;
}

wchar_t* operator<<(wchar_t* destination, TWCout& stream) {
  std::wcscpy(destination, stream.Text());
  return destination;
}
