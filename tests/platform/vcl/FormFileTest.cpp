// The text form file: values of every kind, the canonical layout the writer produces, and the
// error each damaged file gets.
#include <gtest/gtest.h>

#include <climits>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/FormFile.h"
#include "tests/support/TestSupport.h"

namespace {

// ValueOf scans the object's properties for an exact name and returns the first match. A missing
// property throws, so the test fails instead of going on with no value.
const TFormValue& ValueOf(const TFormObject& o, const wchar_t* name) {
  for (const TFormProperty& p : o.Properties)
    if (p.Name == name) return p.Value;
  throw std::runtime_error("no such property");
}

}  // namespace

TEST(FormFile, ParsesEveryKindOfValue) {
  // The text uses CRLF line endings, which the parser accepts like "\n".
  TFormObject root = ParseFormText(
      L"object Form1: TForm1\r\n"
      L"  Count = -12\r\n"
      L"  Mask = $1F\r\n"
      L"  Ratio = 1.5E3\r\n"
      L"  Caption = 'It''s'#13#10'two' +\r\n"
      L"    ' lines'\r\n"
      L"  Euro = #8364\r\n"
      L"  Align = alTop\r\n"
      L"  Font.Style = [fsBold, fsItalic]\r\n"
      L"  Empty = []\r\n"
      L"  Lines.Strings = (\r\n"
      L"    'one'\r\n"
      L"    'two')\r\n"
      L"  Data = {\r\n"
      L"    00FF10}\r\n"
      L"  Panels = <\r\n"
      L"    item\r\n"
      L"      Width = 50\r\n"
      L"    end\r\n"
      L"    item\r\n"
      L"    end>\r\n"
      L"  object Child: TPanel\r\n"
      L"  end\r\n"
      L"end\r\n");
  EXPECT_EQ(root.Name, L"Form1");
  EXPECT_EQ(root.ClassName, L"TForm1");
  EXPECT_EQ(ValueOf(root, L"Count").Integer, -12);
  // A $ prefix is hexadecimal: $1F is 31.
  EXPECT_EQ(ValueOf(root, L"Mask").Integer, 31);
  EXPECT_EQ(ValueOf(root, L"Ratio").Type, TFormValueType::Float);
  // 1.5E3 is read as a Float, not an Integer: 1500.
  EXPECT_DOUBLE_EQ(ValueOf(root, L"Ratio").Float, 1500.0);
  // Inside quotes, '' is one quote. #13#10 adds CR and LF. A trailing + joins the string on the
  // next line: It's, CRLF, two, " lines".
  EXPECT_EQ(ValueOf(root, L"Caption").Text, L"It's\r\ntwo lines");
  // #8364 is a character code; it gives the single character U+20AC.
  EXPECT_EQ(ValueOf(root, L"Euro").Text, L"\u20AC");
  // A bare identifier such as alTop is kept as its text.
  EXPECT_EQ(ValueOf(root, L"Align").Text, L"alTop");
  EXPECT_EQ(ValueOf(root, L"Font.Style").Names, (std::vector<UnicodeString>{L"fsBold", L"fsItalic"}));
  EXPECT_TRUE(ValueOf(root, L"Empty").Names.empty());
  ASSERT_EQ(ValueOf(root, L"Lines.Strings").Items.size(), 2u);
  EXPECT_EQ(ValueOf(root, L"Lines.Strings").Items[1].Text, L"two");
  // Each pair of hex digits between braces becomes one byte. The length 3 is passed so the leading
  // zero byte stays in the std::string.
  EXPECT_EQ(ValueOf(root, L"Data").Bytes, std::string("\x00\xFF\x10", 3));
  ASSERT_EQ(ValueOf(root, L"Panels").Collection.size(), 2u);
  // Collection items hold their own properties; the second item has none.
  EXPECT_EQ(ValueOf(root, L"Panels").Collection[0].Properties[0].Value.Integer, 50);
  ASSERT_EQ(root.Children.size(), 1u);
  EXPECT_EQ(root.Children[0].Line, 22);
}

TEST(FormFile, IntegersReachTheEndsOfTheRange) {
  TFormObject root = ParseFormText(
      L"object Form1: TForm1\n"
      L"  Low = -$8000000000000000\n"
      L"  LowDecimal = -9223372036854775808\n"
      L"  High = $7FFFFFFFFFFFFFFF\n"
      L"  Wrapped = $FFFFFFFFFFFFFFFF\n"
      L"end\n");
  // $8000000000000000 alone is one past LLONG_MAX, yet with its minus sign it is accepted as
  // LLONG_MIN, in hex and in decimal alike.
  EXPECT_EQ(ValueOf(root, L"Low").Integer, LLONG_MIN);
  EXPECT_EQ(ValueOf(root, L"LowDecimal").Integer, LLONG_MIN);
  EXPECT_EQ(ValueOf(root, L"High").Integer, LLONG_MAX);
  // A hex value with all 64 bits set reads as -1 instead of being refused as too large.
  EXPECT_EQ(ValueOf(root, L"Wrapped").Integer, -1);
}

TEST(FormFile, FormattingAParsedCanonicalFileGivesTheSameBytes) {
  // The text is already in the writer's layout. A quote inside a string becomes #39. Non-ASCII and
  // control characters become #codes. Floats keep a fraction, as in 2.0. A string longer than 64
  // characters is split into 64-character pieces joined by +. Binary data is written 32 bytes per
  // line.
  const UnicodeString text =
      L"object Form1: TForm1\n"
      L"  Caption = 'It'#39's'\n"
      L"  Hint = #233't'#233' '#13#10\n"
      L"  Ratio = 0.1\n"
      L"  Whole = 2.0\n"
      L"  Long = \n"
      L"    '0123456789012345678901234567890123456789012345678901234567890123' +\n"
      L"    '456789'\n"
      L"  Items.Strings = (\n"
      L"    'a'\n"
      L"    '')\n"
      L"  Components = (\n"
      L"    (\n"
      L"      1\n"
      L"      lgFrench))\n"
      L"  Style = [fsBold]\n"
      L"  Data = {\n"
      L"    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F\n"
      L"    20}\n"
      L"  Columns = <\n"
      L"    item\n"
      L"      Caption = 'x'\n"
      L"    end>\n"
      L"  Empty = <>\n"
      L"  inherited Panel1: TPanel\n"
      L"    object Button1: TButton\n"
      L"      Left = -3\n"
      L"    end\n"
      L"  end\n"
      L"end\n";
  // Formatting the parsed text has to reproduce it byte for byte, inherited objects and empty
  // collections included.
  EXPECT_EQ(FormatFormText(ParseFormText(text)), text);
  UnicodeString crlf = StringReplaceAll(text, L"\n", L"\r\n");
  // With "\r\n" as the line ending the output is the same text with every "\n" replaced.
  EXPECT_EQ(FormatFormText(ParseFormText(text), L"\r\n"), crlf);
}

TEST(FormFile, DamagedFilesGetAnErrorNamingTheLine) {
  struct TCase {
    const char* File;
    const wchar_t* Message;
  };
  // Each fixture breaks the file in one way. The message names the problem and the 1-based line
  // where the parser found it.
  const TCase cases[] = {
      {"empty.dfm", L"'object' expected on line 1"},
      {"missing_end.dfm", L"'end' expected on line 5"},
      {"unterminated_string.dfm", L"Unterminated string on line 2"},
      {"bad_binary.dfm", L"Invalid binary value on line 3"},
      {"no_equals.dfm", L"'=' expected on line 3"},
      {"bad_char_code.dfm", L"Invalid character code on line 2"},
      {"huge_integer.dfm", L"Integer value too large on line 2"},
      {"open_list.dfm", L"')' expected on line 4"},
      {"plus_without_string.dfm", L"String expected on line 3"},
      {"trailing_text.dfm", L"End of file expected on line 3"},
      {"deep_nesting.dfm", L"Form file nested too deeply on line 2"},
  };
  for (const TCase& c : cases) {
    std::string bytes = testsupport::ReadFileBytes(testsupport::FixturePath(std::string("platform/vcl/damaged/") + c.File));
    try {
      ParseFormText(UnicodeString::FromUtf8(bytes));
      // ADD_FAILURE does not stop the loop, so every fixture is checked. Only EParserError is
      // caught, and any other exception fails the test.
      ADD_FAILURE() << c.File << " was accepted";
    } catch (const EParserError& e) {
      EXPECT_EQ(e.Message, c.Message) << c.File;
    }
  }
}
