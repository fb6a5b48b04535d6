// The platform's string: a small value class over std::wstring with the member functions our units use.
// Character positions are 1-based in SubString, Pos, Delete, Insert and [], as our units count them.
#pragma once

#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

class UnicodeString {
public:
  UnicodeString() = default;
  UnicodeString(const wchar_t* text);  // a null pointer gives the empty string
  UnicodeString(const wchar_t* text, int length);
  UnicodeString(std::wstring text) : FData(std::move(text)) {}
  UnicodeString(std::wstring_view text) : FData(text) {}
  // Narrow literals and texts in our sources are UTF-8; one-byte Windows texts go through FromAnsi.
  UnicodeString(const char* utf8);
  UnicodeString(const std::string& utf8);
  explicit UnicodeString(wchar_t c) : FData(1, c) {}
  explicit UnicodeString(int value);
  explicit UnicodeString(unsigned value);
  explicit UnicodeString(long value);
  explicit UnicodeString(long long value);
  explicit UnicodeString(double value);  // as FloatToStr

  static UnicodeString FromAnsi(std::string_view windows1252);
  static UnicodeString FromUtf8(std::string_view utf8);
  std::string ToAnsi() const;  // Windows-1252; characters it cannot hold become '?'
  std::string ToUtf8() const;

  const wchar_t* c_str() const { return FData.c_str(); }
  const wchar_t* w_str() const { return FData.c_str(); }
  const std::wstring& Std() const { return FData; }
  std::wstring& Std() { return FData; }
  operator std::wstring_view() const { return FData; }

  int Length() const { return static_cast<int>(FData.size()); }
  bool IsEmpty() const { return FData.empty(); }
  UnicodeString& SetLength(int length);

  // 1-based; raises ERangeError outside 1..Length().
  wchar_t& operator[](int index);
  wchar_t operator[](int index) const;

  // 1-based; a start below 1 counts from 1, the count is cut at the end.
  UnicodeString SubString(int index, int count) const;
  int Pos(const UnicodeString& sub) const;  // 1-based, 0 when absent
  int LastDelimiter(const UnicodeString& delimiters) const;  // 1-based, 0 when none
  bool IsDelimiter(const UnicodeString& delimiters, int index) const;
  UnicodeString& Delete(int index, int count);
  UnicodeString& Insert(const UnicodeString& text, int index);

  UnicodeString UpperCase() const;  // every letter, by one locale-independent rule
  UnicodeString LowerCase() const;
  UnicodeString Trim() const;       // characters of code 32 and below at both ends
  UnicodeString TrimLeft() const;
  UnicodeString TrimRight() const;

  int ToInt() const;                    // strict, raises EConvertError
  int ToIntDef(int defaultValue) const;
  double ToDouble() const;              // strict, '.' decimal separator, raises EConvertError

  UnicodeString& operator+=(const UnicodeString& other) { FData += other.FData; return *this; }
  UnicodeString& operator+=(wchar_t c) { FData += c; return *this; }
  friend UnicodeString operator+(UnicodeString a, const UnicodeString& b) { return a += b; }
  friend UnicodeString operator+(UnicodeString a, const wchar_t* b) { return a += UnicodeString(b); }
  friend UnicodeString operator+(const wchar_t* a, const UnicodeString& b) { return UnicodeString(a) += b; }
  friend UnicodeString operator+(UnicodeString a, wchar_t b) { return a += b; }

  friend bool operator==(const UnicodeString& a, const UnicodeString& b) { return a.FData == b.FData; }
  friend bool operator==(const UnicodeString& a, const wchar_t* b) { return a.FData == (b ? b : L""); }
  friend auto operator<=>(const UnicodeString& a, const UnicodeString& b) { return a.FData <=> b.FData; }

  friend std::wostream& operator<<(std::wostream& os, const UnicodeString& s) { return os << s.FData; }
  friend std::ostream& operator<<(std::ostream& os, const UnicodeString& s) { return os << s.ToUtf8(); }

private:
  std::wstring FData;
};

using String = UnicodeString;

template <>
struct std::hash<UnicodeString> {
  std::size_t operator()(const UnicodeString& s) const noexcept { return std::hash<std::wstring>()(s.Std()); }
};
