/*
 * Turns the text of a form file into a TFormObject tree and writes such a tree back as text.
 * TFormParser is a recursive-descent reader whose methods all share one position and one line
 * counter over the text. ParseRoot reads exactly one object, ParseObject and ParseItem hand each
 * entry between header and "end" to ParseBody, and ParseValue picks the kind of value by its first
 * character. Every error throws EParserError carrying the current line, and a depth counter bounds
 * the recursion. TFormFormatter walks the tree the other way, appending to one buffer with two
 * blanks of indentation per level and the caller's line break.
 */
#include "platform/vcl/FormFile.h"

#include <charconv>
#include <cmath>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

// Each factory sets Type and the one field that type uses; every other field keeps its default,
// and Line stays 0.
TFormValue TFormValue::MakeInteger(long long value) {
  TFormValue v;
  v.Type = TFormValueType::Integer;
  v.Integer = value;
  return v;
}

TFormValue TFormValue::MakeFloat(double value) {
  TFormValue v;
  v.Type = TFormValueType::Float;
  v.Float = value;
  return v;
}

TFormValue TFormValue::MakeString(const UnicodeString& text) {
  TFormValue v;
  v.Type = TFormValueType::String;
  v.Text = text;
  return v;
}

TFormValue TFormValue::MakeIdent(const UnicodeString& ident) {
  TFormValue v;
  v.Type = TFormValueType::Ident;
  v.Text = ident;
  return v;
}

// The last return is reached only for a Type outside the enumerators.
const wchar_t* TFormValue::TypeName() const {
  switch (Type) {
    case TFormValueType::Integer: return L"integer";
    case TFormValueType::Float: return L"float";
    case TFormValueType::String: return L"string";
    case TFormValueType::Ident: return L"identifier";
    case TFormValueType::Set: return L"set";
    case TFormValueType::List: return L"list";
    case TFormValueType::Binary: return L"binary";
    case TFormValueType::Collection: return L"collection";
  }
  return L"value";
}

namespace {

// Identifiers are ASCII only: a letter or underscore first, then letters, digits or underscores.
bool IsIdentStart(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_'; }
bool IsIdentChar(wchar_t c) { return IsIdentStart(c) || (c >= L'0' && c <= L'9'); }
bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
// Returns -1 for any non-hex character, which the callers take as the end of a digit run or as an
// error.
int HexDigit(wchar_t c) {
  if (c >= L'0' && c <= L'9') return c - L'0';
  if (c >= L'A' && c <= L'F') return c - L'A' + 10;
  if (c >= L'a' && c <= L'f') return c - L'a' + 10;
  return -1;
}

class TFormParser {
public:
  explicit TFormParser(const UnicodeString& text) : FText(text.Std()) {}

  // The text must hold exactly one top-level object; anything but blanks after its "end" fails
  // with "End of file expected".
  TFormObject ParseRoot() {
    SkipBlanks();
    TFormObject root = ParseObject();
    SkipBlanks();
    if (!AtEnd()) Fail(L"End of file expected");
    return root;
  }

private:
  [[noreturn]] void Fail(const UnicodeString& what) const { FailAt(what, FLine); }
  [[noreturn]] static void FailAt(const UnicodeString& what, int line) {
    throw EParserError(what + L" on line " + IntToStr(line));
  }

  bool AtEnd() const { return FPos >= FText.size(); }
  // Past the end Peek gives L'\0', which no character test here accepts, so lookahead needs no
  // bounds check.
  wchar_t Peek(size_t ahead = 0) const { return FPos + ahead < FText.size() ? FText[FPos + ahead] : L'\0'; }
  // Counts each line feed into FLine; it indexes FText directly, so callers call it only when not
  // at the end.
  void Advance() {
    if (FText[FPos] == L'\n') ++FLine;
    ++FPos;
  }
  // Every character up to and including the space counts as blank, so tabs, carriage returns and
  // other control characters are skipped too.
  void SkipBlanks() {
    while (!AtEnd() && FText[FPos] <= L' ') Advance();
  }
  // Blanks before c are allowed; what names the thing in the message, as in "']' expected".
  void Expect(wchar_t c, const wchar_t* what) {
    SkipBlanks();
    if (Peek() != c) Fail(UnicodeString(what) + L" expected");
    Advance();
  }

  // An identifier; with dotted, a property path such as Font.Name.
  UnicodeString ReadIdent(const wchar_t* what, bool dotted = false) {
    SkipBlanks();
    if (!IsIdentStart(Peek())) Fail(UnicodeString(what) + L" expected");
    // With dotted, a dot is taken only when an identifier start follows it: "Font.Name" is read
    // whole, while in "Font. x" reading stops before the dot.
    size_t start = FPos;
    while (!AtEnd() && (IsIdentChar(Peek()) || (dotted && Peek() == L'.' && IsIdentStart(Peek(1))))) Advance();
    return UnicodeString(FText.substr(start, FPos - start));
  }

  // Compares without regard to case and consumes nothing, and matches only a whole word: "End"
  // matches "end", but "Ending" or "end.X" do not, since an identifier character or a dot follows.
  bool PeekKeyword(const wchar_t* keyword) const {
    size_t n = std::wstring_view(keyword).size();
    if (FPos + n > FText.size()) return false;
    for (size_t i = 0; i < n; ++i)
      if (UpCaseChar(FText[FPos + i]) != UpCaseChar(keyword[i])) return false;
    return !IsIdentChar(Peek(n)) && Peek(n) != L'.';
  }

  // Damaged files must not exhaust the stack through endless nesting.
  class TDepth {
  public:
    // ParseObject and ParseValue each hold one TDepth while they run, so the count is the number
    // of objects and values currently open; entering the 201st fails. The destructor gives the
    // level back even when an exception unwinds.
    explicit TDepth(TFormParser& parser) : FParser(parser) {
      if (++FParser.FDepth > MaxDepth) FParser.Fail(L"Form file nested too deeply");
    }
    ~TDepth() { --FParser.FDepth; }

  private:
    TFormParser& FParser;
  };
  static constexpr int MaxDepth = 200;

  TFormObject ParseObject() {
    TDepth depth(*this);
    TFormObject object;
    // Line is that of the keyword, since the caller has already skipped the blanks before it.
    object.Line = FLine;
    if (PeekKeyword(L"object")) object.Kind = TFormObject::Object;
    else if (PeekKeyword(L"inherited")) object.Kind = TFormObject::Inherited;
    else if (PeekKeyword(L"inline")) object.Kind = TFormObject::Inline;
    else Fail(L"'object' expected");
    // Consumes the keyword PeekKeyword just matched, so this error text never shows.
    ReadIdent(L"'object'");
    // "object Button1: TButton" gives Name Button1 and ClassName TButton; "object TButton" alone
    // leaves Name empty.
    UnicodeString first = ReadIdent(L"Component name");
    SkipBlanks();
    if (Peek() == L':') {
      Advance();
      object.Name = first;
      object.ClassName = ReadIdent(L"Class name");
    } else {
      object.ClassName = first;
    }
    SkipIndex();
    // An entry that starts with one of the three keywords is a child object and anything else is a
    // property, so the keywords themselves cannot serve as undotted property names.
    ParseBody([&] {
      if (PeekKeyword(L"object") || PeekKeyword(L"inherited") || PeekKeyword(L"inline"))
        object.Children.push_back(ParseObject());
      else
        object.Properties.push_back(ParseProperty());
    });
    return object;
  }

  // "[n]" after a class name or "item": a creation index, which file order makes unnecessary.
  void SkipIndex() {
    // The number in brackets is checked by ParseNumber and then dropped.
    SkipBlanks();
    if (Peek() != L'[') return;
    Advance();
    ParseNumber();
    Expect(L']', L"']'");
  }

  // The entries of an object or an item, up to its "end".
  template <class F>
  void ParseBody(F entry) {
    // Each call of entry consumes one whole entry or throws, so the loop always moves forward;
    // running out of text before "end" fails.
    for (;;) {
      SkipBlanks();
      if (AtEnd()) Fail(L"'end' expected");
      if (PeekKeyword(L"end")) {
        ReadIdent(L"'end'");
        return;
      }
      entry();
    }
  }

  TFormProperty ParseProperty() {
    TFormProperty property;
    // The property's line is that of its name; its value may run onto later lines.
    property.Line = FLine;
    property.Name = ReadIdent(L"Property name", true);
    Expect(L'=', L"'='");
    property.Value = ParseValue();
    return property;
  }

  // The first character chooses the kind: a quote or '#' starts a string, a digit, sign or '$' a
  // number, a letter or underscore a possibly dotted identifier, and '[', '(', '{' and '<' a set,
  // list, binary value or collection.
  TFormValue ParseValue() {
    TDepth depth(*this);
    SkipBlanks();
    TFormValue value;
    value.Line = FLine;
    wchar_t c = Peek();
    if (c == L'\'' || c == L'#') {
      value.Type = TFormValueType::String;
      value.Text = ParseString();
    } else if (IsDigit(c) || c == L'-' || c == L'+' || c == L'$') {
      value = ParseNumber();
    } else if (IsIdentStart(c)) {
      value.Type = TFormValueType::Ident;
      value.Text = ReadIdent(L"Identifier", true);
    } else if (c == L'[') {
      Advance();
      value.Type = TFormValueType::Set;
      SkipBlanks();
      // An empty set "[]" is allowed; names are undotted and separated by commas, and a comma must
      // be followed by another name.
      if (Peek() != L']') {
        for (;;) {
          value.Names.push_back(ReadIdent(L"Identifier"));
          SkipBlanks();
          if (Peek() == L']') break;
          Expect(L',', L"','");
        }
      }
      Advance();
    } else if (c == L'(') {
      Advance();
      value.Type = TFormValueType::List;
      // List items are separated only by blanks, not commas, and may be any value including
      // another list, as in "(1 'a' (2 3))".
      for (;;) {
        SkipBlanks();
        if (AtEnd()) Fail(L"')' expected");
        if (Peek() == L')') break;
        value.Items.push_back(ParseValue());
      }
      Advance();
    } else if (c == L'{') {
      Advance();
      value.Type = TFormValueType::Binary;
      value.Bytes = ParseBinary();
    } else if (c == L'<') {
      Advance();
      value.Type = TFormValueType::Collection;
      for (;;) {
        SkipBlanks();
        if (AtEnd()) Fail(L"'>' expected");
        if (Peek() == L'>') break;
        // Each element of a collection must be an "item ... end" block.
        value.Collection.push_back(ParseItem());
      }
      Advance();
    } else if (AtEnd()) {
      Fail(L"Property value expected");
    } else {
      Fail(UnicodeString(L"Invalid property value '") + c + L"'");
    }
    return value;
  }

  TFormCollectionItem ParseItem() {
    TFormCollectionItem item;
    item.Line = FLine;
    if (!PeekKeyword(L"item")) Fail(L"'item' expected");
    ReadIdent(L"'item'");
    SkipIndex();
    ParseBody([&] { item.Properties.push_back(ParseProperty()); });
    return item;
  }

  // An optional sign comes first, then either '$' and hex digits, which always give an integer, or
  // decimal digits; the text is checked here and converted with std::from_chars below.
  TFormValue ParseNumber() {
    SkipBlanks();
    TFormValue value;
    value.Line = FLine;
    size_t start = FPos;
    if (Peek() == L'-' || Peek() == L'+') Advance();
    // At most 16 hex digits, so the magnitude fits in 64 bits; the sign, if any, is FText[start].
    // "$FF" gives a magnitude of 255, and Type keeps its default, Integer.
    if (Peek() == L'$') {
      Advance();
      unsigned long long n = 0;
      int digits = 0;
      while (HexDigit(Peek()) >= 0) {
        if (++digits > 16) Fail(L"Integer value too large");
        n = n * 16 + static_cast<unsigned>(HexDigit(Peek()));
        Advance();
      }
      if (digits == 0) Fail(L"Hexadecimal digit expected");
      value.Integer = SignedFromMagnitude(n, FText[start] == L'-');
      return value;
    }
    if (!IsDigit(Peek())) Fail(L"Number expected");
    bool isFloat = false;
    while (IsDigit(Peek())) Advance();
    // A dot makes a float only with a digit after it, so in "12." the number ends at 12 and the
    // dot is left for the caller.
    if (Peek() == L'.' && IsDigit(Peek(1))) {
      isFloat = true;
      Advance();
      while (IsDigit(Peek())) Advance();
    }
    // An exponent counts only with a digit, or a sign and a digit, after the 'e'; otherwise the
    // 'e' stays unread and trips the check at the end, as in "12e".
    if ((Peek() == L'e' || Peek() == L'E') &&
        (IsDigit(Peek(1)) || ((Peek(1) == L'-' || Peek(1) == L'+') && IsDigit(Peek(2))))) {
      isFloat = true;
      // These two steps consume the 'e' and the digit or sign after it; the loop reads the
      // remaining digits.
      Advance();
      Advance();
      while (IsDigit(Peek())) Advance();
    }
    // The accepted characters are all ASCII, so narrowing them to char loses nothing; a leading
    // '+' is removed because std::from_chars does not accept one.
    std::string digits;
    for (size_t i = start; i < FPos; ++i) digits += static_cast<char>(FText[i]);
    if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
    const char* first = digits.data();
    const char* last = digits.data() + digits.size();
    if (isFloat) {
      value.Type = TFormValueType::Float;
      auto result = std::from_chars(first, last, value.Float);
      // std::from_chars fails on a value out of range, such as "1e999" for a double or
      // "9223372036854775808" for a long long.
      if (result.ec != std::errc() || result.ptr != last) Fail(L"Invalid floating-point value");
      // A trailing lowercase c, d or s after a float is read and dropped, so the value keeps no
      // trace of it.
      if (Peek() == L'c' || Peek() == L'd' || Peek() == L's') Advance();  // currency, date, single
    } else {
      auto result = std::from_chars(first, last, value.Integer);
      if (result.ec != std::errc() || result.ptr != last) Fail(L"Integer value too large");
    }
    // A number must not run straight into an identifier character: "12px" fails here.
    if (IsIdentChar(Peek())) Fail(L"Invalid number");
    return value;
  }

  // Quoted parts and #nnn characters, adjacent or joined by '+', possibly across lines.
  UnicodeString ParseString() {
    // Quoted parts may not cross a line; inside them a doubled quote stands for one quote, so
    // 'it''s' gives it's.
    std::wstring text;
    for (;;) {
      SkipBlanks();
      if (Peek() == L'\'') {
        Advance();
        for (;;) {
          if (AtEnd() || Peek() == L'\n' || Peek() == L'\r') Fail(L"Unterminated string");
          wchar_t c = Peek();
          Advance();
          if (c == L'\'') {
            if (Peek() != L'\'') break;
            Advance();
          }
          text += c;
        }
      } else if (Peek() == L'#') {
        Advance();
        unsigned long code = 0;
        int digits = 0;
        // '#' is followed by decimal digits or by '$' and hex digits, at most nine; the code must
        // be a Unicode scalar value, so surrogate codes and anything above 0x10FFFF fail.
        if (Peek() == L'$') {
          Advance();
          while (HexDigit(Peek()) >= 0 && digits < 9) {
            code = code * 16 + static_cast<unsigned>(HexDigit(Peek()));
            Advance();
            ++digits;
          }
        } else {
          while (IsDigit(Peek()) && digits < 9) {
            code = code * 10 + static_cast<unsigned>(Peek() - L'0');
            Advance();
            ++digits;
          }
        }
        if (digits == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) Fail(L"Invalid character code");
        text += static_cast<wchar_t>(code);
      } else {
        break;
      }
      // Parts written next to each other belong together; across blanks only a '+' joins them.
      if (Peek() == L'\'' || Peek() == L'#') continue;
      size_t savedPos = FPos;
      int savedLine = FLine;
      SkipBlanks();
      if (Peek() != L'+') {
        FPos = savedPos;
        FLine = savedLine;
        break;
      }
      Advance();
      SkipBlanks();
      // After a '+' another quoted part or '#' code must follow, possibly on a later line.
      if (Peek() != L'\'' && Peek() != L'#') Fail(L"String expected");
    }
    return UnicodeString(std::move(text));
  }

  // Bytes are pairs of hex digits; blanks may separate pairs but not the two digits of one pair,
  // so an odd number of digits fails.
  std::string ParseBinary() {
    std::string bytes;
    for (;;) {
      SkipBlanks();
      if (AtEnd()) Fail(L"'}' expected");
      if (Peek() == L'}') {
        Advance();
        return bytes;
      }
      int high = HexDigit(Peek());
      if (high < 0) Fail(L"Invalid binary value");
      Advance();
      int low = HexDigit(Peek());
      if (low < 0) Fail(L"Invalid binary value");
      Advance();
      bytes += static_cast<char>(high * 16 + low);
    }
  }

  const std::wstring& FText;
  size_t FPos = 0;
  int FLine = 1;
  int FDepth = 0;
};

// ---- formatting ----

constexpr int LineLength = 64;
// Binary values start a new line every 32 bytes, that is every 64 hex digits.
constexpr int BytesPerLine = 32;

// Appends everything to FOut; FBreak ends each line, and indentation is two blanks per nesting
// level.
class TFormFormatter {
public:
  explicit TFormFormatter(const UnicodeString& lineBreak) : FBreak(lineBreak.Std()) {}

  // The name and colon are written only for a named object, matching the parser's "object TButton"
  // form; all properties come before all children, so a file that mixed them is not written back
  // in its own order.
  void WriteObject(const TFormObject& object, int indent) {
    Indent(indent);
    FOut += object.Kind == TFormObject::Inherited ? L"inherited " : object.Kind == TFormObject::Inline ? L"inline " : L"object ";
    if (!object.Name.IsEmpty()) FOut += object.Name.Std() + L": ";
    FOut += object.ClassName.Std();
    FOut += FBreak;
    WriteProperties(object.Properties, indent + 2);
    for (const TFormObject& child : object.Children) WriteObject(child, indent + 2);
    Indent(indent);
    FOut += L"end";
    FOut += FBreak;
  }

  std::wstring Result() { return std::move(FOut); }

private:
  void Indent(int indent) { FOut.append(static_cast<size_t>(indent), L' '); }
  void NewLine(int indent) {
    FOut += FBreak;
    Indent(indent);
  }

  // Each property takes one line at indent; a value that spans lines continues two blanks deeper.
  void WriteProperties(const std::vector<TFormProperty>& properties, int indent) {
    for (const TFormProperty& p : properties) {
      Indent(indent);
      FOut += p.Name.Std() + L" = ";
      WriteValue(p.Value, indent);
      FOut += FBreak;
    }
  }

  void WriteValue(const TFormValue& v, int indent) {
    switch (v.Type) {
      // Integers are written in decimal, so a value read from "$FF" comes back as 255.
      case TFormValueType::Integer: FOut += std::to_wstring(v.Integer); break;
      case TFormValueType::Float: WriteFloat(v.Float); break;
      case TFormValueType::Ident: FOut += v.Text.Std(); break;
      case TFormValueType::String: WriteString(v.Text.Std(), indent + 2); break;
      // A set goes on one line, as "[a, b]".
      case TFormValueType::Set:
        FOut += L'[';
        for (size_t i = 0; i < v.Names.size(); ++i) FOut += (i ? L", " : L"") + v.Names[i].Std();
        FOut += L']';
        break;
      // Each list item begins a new line two blanks deeper, and ')' follows the last item on its
      // line; an empty list is "()".
      case TFormValueType::List:
        FOut += L'(';
        for (const TFormValue& item : v.Items) {
          NewLine(indent + 2);
          WriteValue(item, indent + 2);
        }
        FOut += L')';
        break;
      case TFormValueType::Binary: {
        // Each byte becomes two uppercase hex digits.
        static const wchar_t* hex = L"0123456789ABCDEF";
        FOut += L'{';
        for (size_t i = 0; i < v.Bytes.size(); ++i) {
          if (i % BytesPerLine == 0) NewLine(indent + 2);
          auto b = static_cast<unsigned char>(v.Bytes[i]);
          FOut += hex[b >> 4];
          FOut += hex[b & 15];
        }
        FOut += L'}';
        break;
      }
      // Each item is written as "item", its properties two further blanks deeper, and "end", with
      // '>' right after the last "end".
      case TFormValueType::Collection:
        FOut += L'<';
        for (const TFormCollectionItem& item : v.Collection) {
          NewLine(indent + 2);
          FOut += L"item";
          FOut += FBreak;
          WriteProperties(item.Properties, indent + 4);
          Indent(indent + 2);
          FOut += L"end";
        }
        FOut += L'>';
        break;
    }
  }

  // std::to_chars gives the shortest text that reads back to the same double; ".0" is added when
  // that text has neither a dot nor an exponent, so 2.0 is written "2.0" and parses back as a
  // float, not an integer.
  void WriteFloat(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".e") == std::string::npos) text += ".0";
    for (char c : text) FOut += static_cast<wchar_t>(c);
  }

  // Printable ASCII goes between quotes, everything else (the quote included) as #nnn; a text
  // longer than a line starts on a line of its own and is cut into lines joined by '+'.
  void WriteString(const std::wstring& w, int indent) {
    // For a text of 100 printable characters: being longer than 64 it starts on a new line, the
    // first run stops when i - lineStart reaches 64 and is written as one quoted part followed by
    // " +", and the last 36 characters form the second line.
    size_t length = w.size();
    if (length == 0) {
      FOut += L"''";
      return;
    }
    if (length > LineLength) NewLine(indent);
    size_t i = 0;
    size_t lineStart = 0;
    while (i < length) {
      bool lineBreak = false;
      // A run of printable ASCII stops at the first other character, at the end, or when the line
      // holds 64 characters.
      if (w[i] >= L' ' && w[i] != L'\'' && w[i] <= 127) {
        size_t j = i;
        do ++i;
        while (i < length && w[i] >= L' ' && w[i] != L'\'' && w[i] <= 127 && i - lineStart < LineLength);
        if (i - lineStart >= LineLength) lineBreak = true;
        FOut += L'\'';
        FOut.append(w, j, i - j);
        FOut += L'\'';
      } else {
        FOut += L'#';
        // Any other character, the quote included, becomes its decimal code, so "it's" is written
        // 'it'#39's'. lineStart counts characters of w, not of output, so a line of many codes can
        // be longer than 64 output characters.
        FOut += std::to_wstring(static_cast<unsigned long>(w[i]));
        ++i;
        if (i - lineStart >= LineLength) lineBreak = true;
      }
      if (lineBreak && i < length) {
        FOut += L" +";
        NewLine(indent);
        lineStart = i;
      }
    }
  }

  std::wstring FBreak;
  std::wstring FOut;
};

}  // namespace

TFormObject ParseFormText(const UnicodeString& text) { return TFormParser(text).ParseRoot(); }

UnicodeString FormatFormText(const TFormObject& root, const UnicodeString& lineBreak) {
  TFormFormatter formatter(lineBreak);
  formatter.WriteObject(root, 0);
  return UnicodeString(formatter.Result());
}
