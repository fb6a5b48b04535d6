/*
 * Measures text widths and shortens file paths to fit a width. TextWidth asks the installed widget
 * set and falls back to EstimateTextWidth. MinimizeName splits the path into drive, folder part
 * and file name. It then keeps replacing the leading folder with "...", and finally drops the
 * drive, until the result fits or only the name is left.
 */
#include "platform/vcl/FileCtrl.h"

#include <cstdlib>

#include "platform/vcl/ControlPeer.h"

int EstimateTextWidth(const TFont& font, const UnicodeString& text) {
  // About half the font's height per character, as for Tahoma and Arial.
  const int height = std::abs(font.Height());
  // The height's sign is dropped, and half is rounded up: height -12 and 5 characters give (60 +
  // 1) / 2 = 30.
  return (text.Length() * height + 1) / 2;
}

int TWidgetSet::TextWidth(const TFont& font, const UnicodeString& text) { return EstimateTextWidth(font, text); }

int TextWidth(const TFont& font, const UnicodeString& text) {
  if (TWidgetSet* widgets = WidgetSet()) return widgets->TextWidth(font, text);
  return EstimateTextWidth(font, text);
}

namespace {

// "\a\b\" -> "\...\b\", "...\b\" -> "" : the first folder gives way to an ellipsis.
UnicodeString CutFirstDirectory(UnicodeString s, wchar_t sep) {
  const UnicodeString sepText(std::wstring(1, sep));
  // A root separator is set aside and put back at the end, and an existing "..." step is removed
  // before the next folder is cut. For example, "\...\b\" loses "b\" and becomes "\...\".
  const bool root = !s.IsEmpty() && s[1] == sep;
  if (root) s.Delete(1, 1);
  if (s.SubString(1, 4) == L"..." + sepText) s.Delete(1, 4);
  const int p = s.Pos(sepText);
  if (p != 0) {
    s.Delete(1, p);
    s = L"..." + sepText + s;
  } else {
    s = UnicodeString();
  }
  if (root) s = sepText + s;
  return s;
}

}  // namespace

UnicodeString MinimizeName(const UnicodeString& fileName, const TFont& font, int maxWidth) {
  // Slash is used only when the name has a slash and no backslash; otherwise backslash separates.
  const wchar_t sep = fileName.Pos(L"\\") == 0 && fileName.Pos(L"/") != 0 ? L'/' : L'\\';
  const std::wstring& s = fileName.Std();
  const size_t last = s.rfind(sep);
  UnicodeString dir = last == std::wstring::npos ? UnicodeString() : UnicodeString(s.substr(0, last + 1));
  const UnicodeString name = last == std::wstring::npos ? fileName : UnicodeString(s.substr(last + 1));
  UnicodeString drive;
  // A drive such as "C:" is split from the folder part so it can be dropped last.
  if (dir.Length() >= 2 && dir[2] == L':') {
    drive = dir.SubString(1, 2);
    dir.Delete(1, 2);
  }
  const UnicodeString sepText(std::wstring(1, sep));
  UnicodeString result = fileName;
  // The loop stops once the result fits or nothing but the name is left, so the name itself is
  // never cut and may still be too wide.
  while ((!dir.IsEmpty() || !drive.IsEmpty()) && TextWidth(font, result) > maxWidth) {
    // Once the folders are down to the root ellipsis, the drive and the root separator go
    // together, leaving "...\" before the name.
    if (dir == sepText + L"..." + sepText) {
      drive = UnicodeString();
      dir = L"..." + sepText;
    } else if (dir.IsEmpty()) {
      drive = UnicodeString();
    } else {
      dir = CutFirstDirectory(dir, sep);
    }
    result = drive + dir + name;
  }
  return result;
}
