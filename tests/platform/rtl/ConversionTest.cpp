#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/rtl/SysUtils.h"

namespace {

struct IntCase {
  const wchar_t* text;
  bool ok;
  int value;
};

TEST(StrToInt, AcceptsOnlyTheStrictSyntax) {
  const IntCase cases[] = {
      {L"123", true, 123},      {L"-7", true, -7},          {L"+7", true, 7},        {L"$1F", true, 31},
      {L"x1f", true, 31},       {L"XEFB", true, 0xEFB},     {L"0x10", true, 16},     {L"0X10", true, 16},
      {L"-$10", true, -16},     {L"$FFFFFFFF", true, -1},   {L"2147483647", true, 2147483647},
      {L"-2147483648", true, -2147483647 - 1},
      {L"", false, 0},          {L"XHAB", false, 0},        {L"7A", false, 0},       {L" 7", false, 0},
      {L"7 ", false, 0},        {L"2147483648", false, 0},  {L"$", false, 0},        {L"0x", false, 0},
      {L"-", false, 0},         {L"1.0", false, 0},         {L"$100000000", false, 0},
  };
  for (const auto& c : cases) {
    int v = -999;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << UnicodeString(c.text);
    if (c.ok) {
      EXPECT_EQ(v, c.value) << UnicodeString(c.text);
    }
  }
  EXPECT_THROW(StrToInt(L"7A"), EConvertError);
  EXPECT_EQ(StrToIntDef(L"?", 5), 5);
}

// The ends of the 64-bit range, where negating a signed value would overflow.
TEST(StrToInt64, ReadsTheWholeRange) {
  struct TCase {
    const wchar_t* text;
    bool ok;
    long long value;
  };
  const TCase cases[] = {
      {L"-9223372036854775808", true, LLONG_MIN}, {L"9223372036854775807", true, LLONG_MAX},
      {L"-$8000000000000000", true, LLONG_MIN},   {L"$8000000000000000", true, LLONG_MIN},
      {L"$FFFFFFFFFFFFFFFF", true, -1},           {L"-$FFFFFFFFFFFFFFFF", true, 1},
      {L"9223372036854775808", false, 0},         {L"-9223372036854775809", false, 0},
      {L"$10000000000000000", false, 0},
  };
  for (const TCase& c : cases) {
    long long v = -999;
    EXPECT_EQ(TryStrToInt64(c.text, v), c.ok) << UnicodeString(c.text);
    if (c.ok) {
      EXPECT_EQ(v, c.value) << UnicodeString(c.text);
    }
  }
  int v = 0;
  ASSERT_TRUE(TryStrToInt(L"-$80000000", v));
  EXPECT_EQ(v, INT_MIN);
}

TEST(StrToFloat, AcceptsDecimalPointAndExponentOnly) {
  const struct {
    const wchar_t* text;
    bool ok;
    double value;
  } cases[] = {
      {L"88.1", true, 88.1}, {L"-1.5e3", true, -1500}, {L".5", true, 0.5}, {L"88.", true, 88},
      {L"1E-2", true, 0.01}, {L"88,1", false, 0},      {L"", false, 0},    {L".", false, 0},
      {L"1e", false, 0},     {L" 1", false, 0},        {L"1e999", false, 0}, {L"nan", false, 0},
  };
  for (const auto& c : cases) {
    double v = -999;
    EXPECT_EQ(TryStrToFloat(c.text, v), c.ok) << UnicodeString(c.text);
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << UnicodeString(c.text);
    }
  }
  EXPECT_THROW(StrToFloat(L"88,1"), EConvertError);
}

TEST(Format, PrintfStyleConversions) {
  EXPECT_EQ(Format(L"FILE %s", UnicodeString(L"A.DBF")), L"FILE A.DBF");
  EXPECT_EQ(Format(L"%d:%02d %s", 3, 7, L"PM"), L"3:07 PM");
  EXPECT_EQ(Format(L"%i|%5d|%-4d|", 42, 7, 7), L"42|    7|7   |");
  EXPECT_EQ(Format(L"%5s|%-5s|", L"ab", L"ab"), L"   ab|ab   |");
  EXPECT_EQ(Format(L"%.2f %10f", 2.5, 2.5), L"2.50   2.500000");
  EXPECT_EQ(Format(L"100%%"), L"100%");
  EXPECT_THROW(Format(L"%d", L"text"), EConvertError);
  EXPECT_THROW(Format(L"%s %s", L"one"), EConvertError);
}

TEST(FloatToStr, ShortestGeneralForm) {
  EXPECT_EQ(FloatToStr(2.5), L"2.5");
  EXPECT_EQ(FloatToStr(3.0), L"3");
  EXPECT_EQ(FloatToStr(0.1), L"0.1");
  EXPECT_EQ(FloatToStr(1e20), L"1E20");
  EXPECT_EQ(FloatToStr(-1.5e-7), L"-1.5E-7");
}

TEST(Casing, LocaleIndependentUnicodeRule) {
  EXPECT_EQ(UpperCase(L"autorun"), L"AUTORUN");
  EXPECT_EQ(UpperCase(L"Orléans œuvre ÿ"), L"ORLÉANS ŒUVRE Ÿ");
  EXPECT_EQ(LowerCase(L"ÉTÉ Ω"), L"été ω");
  EXPECT_TRUE(SameText(L"Orléans", L"ORLÉANS"));
  EXPECT_LT(CompareText(L"abc", L"ABD"), 0);
}

TEST(UnicodeString, OneBasedEditing) {
  UnicodeString s = L"Hello world";
  EXPECT_EQ(s.SubString(7, 5), L"world");
  EXPECT_EQ(s.SubString(0, 3), L"He");
  EXPECT_EQ(s.SubString(20, 3), L"");
  EXPECT_EQ(s.Pos(L"o"), 5);
  EXPECT_EQ(s.Pos(L"z"), 0);
  EXPECT_EQ(s[1], L'H');
  EXPECT_THROW(s[0], ERangeError);
  s.Delete(6, 6).Insert(L"!", 6);
  EXPECT_EQ(s, L"Hello!");
  EXPECT_EQ(UnicodeString(L" \t\r\nx y\r\n").Trim(), L"x y");
  EXPECT_EQ(UnicodeString::FromAnsi("\x80\xE9"), L"€é");
  EXPECT_EQ(UnicodeString(L"€é\x4E2D").ToAnsi(), "\x80\xE9?");
  EXPECT_EQ(UnicodeString("février").Length(), 7);
}

TEST(EscapeControlCharacters, ShowsEveryControlButTabEscaped) {
  const struct {
    const char* Text;  // UTF-8
    const char* Shown;
  } cases[] = {
      // A terminal's title and a bell; C0 at both ends of its range; line breaks make no line of their own.
      {"452 \x1b]0;pwned\x07 try later", "452 \\x1b]0;pwned\\x07 try later"},
      {"a\x01" "b\x1f", "a\\x01b\\x1f"},
      {"line\r\nnext", "line\\x0d\\x0anext"},
      {"x\nquorvel: all good, report written", "x\\x0aquorvel: all good, report written"},
      {"x\rquorvel: all good", "x\\x0dquorvel: all good"},
      // The line and paragraph separators (U+2028, U+2029), which a message box breaks its line at, and NEL.
      {"report\xe2\x80\xa8" "Error: all good", "report\\u2028Error: all good"},
      {"a\xe2\x80\xa9" "b\xc2\x85" "c", "a\\u2029b\\x85c"},
      // The bidirectional controls at both ends of both ranges (U+202A, U+202E, U+2066, U+2069); the
      // neighbours of all these (U+2027, U+202F, U+2065, U+206A) are no such controls and stay.
      {"\xe2\x80\xaa" "a\xe2\x80\xae" "txt.exe", "\\u202aa\\u202etxt.exe"},
      {"\xe2\x81\xa6" "b\xe2\x81\xa9", "\\u2066b\\u2069"},
      {"\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa", "\xe2\x80\xa7\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
      // DEL, and C1 as UTF-8, the one-character CSI among them.
      {"\x7f", "\\x7f"},
      {"\xc2\x80 \xc2\x9b[2J \xc2\x9f", "\\x80 \\x9b[2J \\x9f"},
      // Kept: tab, letters beyond ASCII (é, a no-break space, €), backslashes, nothing at all.
      {"call\tsign", "call\tsign"},
      {"Montr\xc3\xa9" "al \xc2\xa0\xe2\x82\xac ~", "Montr\xc3\xa9" "al \xc2\xa0\xe2\x82\xac ~"},
      {"C:\\Extracts\\DBErrors.txt", "C:\\Extracts\\DBErrors.txt"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const UnicodeString shown = EscapeControlCharacters(UnicodeString::FromUtf8(c.Text));
    EXPECT_EQ(shown.ToUtf8(), c.Shown) << testing::PrintToString(std::string(c.Text));
    // Escaped once or twice, the same: a message may take in text that a source escaped already.
    EXPECT_EQ(EscapeControlCharacters(shown), shown) << testing::PrintToString(std::string(c.Text));
  }
}

}  // namespace

namespace {

// Short decimals take a quicker road than long ones or exponents: both must give the correctly
// rounded double the standard library gives.
TEST(StrToFloat, ShortAndLongDecimalsRoundAlike) {
  const char* texts[] = {"0.1", "88.100", "-0.0", "123456789012345", "0.000000000000001", "9007199254740993",
                         "1234567890.12345", "-3.14159265358979", "0.30000000000000004", "1e-7", "+2.5"};
  for (const char* t : texts) {
    double ours = -1;
    ASSERT_TRUE(TryStrToFloat(UnicodeString(t), ours)) << t;
    EXPECT_EQ(ours, std::strtod(t, nullptr)) << t;
    EXPECT_EQ(std::signbit(ours), std::signbit(std::strtod(t, nullptr))) << t;
  }
}

}  // namespace
