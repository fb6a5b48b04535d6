/*
 * Evaluates the expression in one left-to-right scan that alternates between expecting a term and
 * expecting '+'. Literal text is copied as it stands, the two page names become decimal numbers,
 * and anything else raises EConvertError.
 */
#include "platform/report/PageExpression.h"

#include <cwctype>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

UnicodeString EvaluatePageExpression(const UnicodeString& expression, int page, int total) {
  const std::wstring& s = expression.Std();
  UnicodeString result;
  size_t i = 0;
  // Turns false after each term and true after each '+'. For example, "'a' + 'b'" gives "ab",
  // while "'a' 'b'" fails at the second quote.
  bool wantTerm = true;
  auto fail = [&](const wchar_t* what) {
    throw EConvertError(UnicodeString(what) + L" in the page text \"" + expression + L"\"");
  };
  while (true) {
    while (i < s.size() && std::iswspace(s[i])) ++i;
    if (i == s.size()) break;
    if (!wantTerm) {
      if (s[i] != L'+') fail(L"A '+' is missing");
      ++i;
      wantTerm = true;
      continue;
    }
    if (s[i] == L'\'') {
      // '' inside a literal stands for one quote.
      ++i;
      while (true) {
        if (i == s.size()) fail(L"A quote is not closed");
        if (s[i] == L'\'') {
          if (i + 1 < s.size() && s[i + 1] == L'\'') {
            result += L"'";
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        result += UnicodeString(std::wstring(1, s[i]));
        ++i;
      }
    } else {
      size_t start = i;
      while (i < s.size() && (std::iswalnum(s[i]) || s[i] == L'.' || s[i] == L'_')) ++i;
      const UnicodeString name = UpperCase(UnicodeString(s.substr(start, i - start)));
      if (name == L"REPORT.CURRENTPAGE") result += IntToStr(page);
      else if (name == L"REPORT.TOTALPAGES") result += IntToStr(total);
      else fail(L"An unknown name");
    }
    wantTerm = false;
  }
  // A trailing '+' fails here, and so does text made only of spaces. The empty expression gives
  // empty text.
  if (wantTerm && !s.empty()) fail(L"A term is missing");
  return result;
}
