// A text form file as a tree: objects with their properties and children, and property values
// (integers, floats, identifiers, strings, sets, lists, binary data, item collections). Parsing keeps
// the line of each element for error messages; formatting writes the canonical text that parsing
// accepts, so that formatting a parsed canonical file gives the same bytes.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/UnicodeString.h"

enum class TFormValueType { Integer, Float, String, Ident, Set, List, Binary, Collection };

struct TFormProperty;

struct TFormCollectionItem {
  std::vector<TFormProperty> Properties;
  int Line = 0;
};

struct TFormValue {
  TFormValueType Type = TFormValueType::Integer;
  long long Integer = 0;
  double Float = 0;
  UnicodeString Text;                           // String and Ident
  std::vector<UnicodeString> Names;             // Set
  std::vector<TFormValue> Items;                // List
  std::string Bytes;                            // Binary
  std::vector<TFormCollectionItem> Collection;  // Collection
  int Line = 0;

  static TFormValue MakeInteger(long long value);
  static TFormValue MakeFloat(double value);
  static TFormValue MakeString(const UnicodeString& text);
  static TFormValue MakeIdent(const UnicodeString& ident);
  // A readable name of the type, for messages.
  const wchar_t* TypeName() const;
};

struct TFormProperty {
  UnicodeString Name;  // may be a path: "Font.Name"
  TFormValue Value;
  int Line = 0;
};

struct TFormObject {
  enum TKind { Object, Inherited, Inline };
  TKind Kind = Object;
  UnicodeString Name;
  UnicodeString ClassName;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
  int Line = 0;
};

// Raises EParserError with the line number ("... on line 12") on text that is not a form file.
TFormObject ParseFormText(const UnicodeString& text);
// Two blanks of indentation per level, each line ended by lineBreak.
UnicodeString FormatFormText(const TFormObject& root, const UnicodeString& lineBreak = L"\n");
