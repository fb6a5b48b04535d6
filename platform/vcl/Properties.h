// Published properties: for each class a table of its properties (name, kind, getter, setter,
// default, stored test), which the form-file reader and writer walk generically.
#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "platform/rtl/UnicodeString.h"

class TObject;
class TPersistent;
class TStrings;
class TCollection;
class TComponent;

enum class TPropKind {
  Integer,     // long long; may have identifiers for some values (colours, character sets)
  Float,       // double
  Boolean,     // 0 or 1, written False / True
  Enum,        // ordinal, written by identifier
  Set,         // bit mask of ordinals, written [a, b]
  String,      // text
  Strings,     // a line list, written as "Name.Strings = ( ... )"
  Object,      // a persistent object whose own properties are written as "Name.Sub = ..."
  Collection,  // a collection, written as "Name = < item ... end >"
  Component,   // a reference to another component, written by its name
  Event,       // a handler, written by the name of the method it was bound to
};

// Identifiers of an enumeration (ordinal = position) or of an integer's special values.
class TEnumInfo {
public:
  TEnumInfo(std::initializer_list<const wchar_t*> names);
  TEnumInfo(std::initializer_list<std::pair<const wchar_t*, long long>> namedValues);
  // The value of an identifier (compared without regard to case), or nothing.
  std::optional<long long> ValueOf(const UnicodeString& name) const;
  // The identifier of a value, or nothing.
  std::optional<UnicodeString> NameOf(long long value) const;
  int Count() const { return static_cast<int>(FNames.size()); }

private:
  std::vector<std::pair<UnicodeString, long long>> FNames;
};

using TPropValue = std::variant<long long, double, UnicodeString>;

struct TPropInfo {
  UnicodeString Name;
  TPropKind Kind = TPropKind::Integer;
  const TEnumInfo* Names = nullptr;  // identifiers of Enum and Set, optional for Integer
  // Scalar kinds (Integer, Float, Boolean, Enum, Set, String, Component by name).
  std::function<TPropValue(const TObject&)> Get;
  std::function<void(TObject&, const TPropValue&)> Set;
  // Object and Collection kinds: the owned object; Strings kind: the line list.
  std::function<TPersistent*(TObject&)> GetObject;
  std::function<TStrings*(TObject&)> GetStrings;
  // Event kind: binds a handler (a std::function inside the any) or clears it with an empty any;
  // tells whether one is bound.
  std::function<void(TObject&, const std::any&)> SetEvent;
  std::function<bool(const TObject&)> HasEvent;
  // Component kind: the name of the referenced component and its resolution after loading.
  std::function<void(TObject&, TComponent*)> SetComponent;
  std::function<TComponent*(const TObject&)> GetComponent;
  std::optional<TPropValue> Default;            // not written when the value equals it
  std::function<bool(const TObject&)> Stored;   // not written when it says false

  bool IsStored(const TObject& instance) const { return !Stored || Stored(instance); }
  TPropInfo& DefaultValue(TPropValue value) {
    Default = std::move(value);
    return *this;
  }
  TPropInfo& StoredWhen(std::function<bool(const TObject&)> test) {
    Stored = std::move(test);
    return *this;
  }
};

// The properties one class declares, with typed helpers that wrap member functions.
class TPropertyList {
public:
  const std::vector<TPropInfo>& Items() const { return FItems; }
  const TPropInfo* Find(const UnicodeString& name) const;

  TPropInfo& Add(TPropInfo info);

  // Getter and setter may come from different classes of the chain (a getter of a base class and a
  // setter that a descendant overrides).
  template <class CG, class CS, class V>
  TPropInfo& Integer(const wchar_t* name, V (CG::*get)() const, void (CS::*set)(V), const TEnumInfo* idents = nullptr) {
    TPropInfo& p = Scalar<CG, CS, V, long long>(name, TPropKind::Integer, get, set);
    p.Names = idents;
    return p;
  }
  template <class CG, class CS>
  TPropInfo& Float(const wchar_t* name, double (CG::*get)() const, void (CS::*set)(double)) {
    return Scalar<CG, CS, double, double>(name, TPropKind::Float, get, set);
  }
  template <class CG, class CS>
  TPropInfo& Boolean(const wchar_t* name, bool (CG::*get)() const, void (CS::*set)(bool)) {
    return Scalar<CG, CS, bool, long long>(name, TPropKind::Boolean, get, set);
  }
  template <class CG, class CS, class E>
  TPropInfo& Enum(const wchar_t* name, E (CG::*get)() const, void (CS::*set)(E), const TEnumInfo& names) {
    TPropInfo& p = Scalar<CG, CS, E, long long>(name, TPropKind::Enum, get, set);
    p.Names = &names;
    return p;
  }
  template <class CG, class CS, class S>
  TPropInfo& Set(const wchar_t* name, S (CG::*get)() const, void (CS::*set)(S), const TEnumInfo& names) {
    TPropInfo& p = Scalar<CG, CS, S, long long>(name, TPropKind::Set, get, set);
    p.Names = &names;
    return p;
  }
  template <class CG, class CS>
  TPropInfo& String(const wchar_t* name, UnicodeString (CG::*get)() const, void (CS::*set)(const UnicodeString&)) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::String;
    p.Get = [get](const TObject& o) { return TPropValue((dynamic_cast<const CG&>(o).*get)()); };
    p.Set = [set](TObject& o, const TPropValue& v) { (dynamic_cast<CS&>(o).*set)(std::get<UnicodeString>(v)); };
    return Add(std::move(p));
  }
  template <class C, class L>
  TPropInfo& Strings(const wchar_t* name, L* (C::*get)() const) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Strings;
    p.GetStrings = [get](TObject& o) -> TStrings* { return (dynamic_cast<C&>(o).*get)(); };
    return Add(std::move(p));
  }
  template <class C, class O>
  TPropInfo& Object(const wchar_t* name, O* (C::*get)() const) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Object;
    p.GetObject = [get](TObject& o) -> TPersistent* { return (dynamic_cast<C&>(o).*get)(); };
    return Add(std::move(p));
  }
  template <class C, class O>
  TPropInfo& Collection(const wchar_t* name, O* (C::*get)() const) {
    TPropInfo& p = Object(name, get);
    p.Kind = TPropKind::Collection;
    return p;
  }
  template <class C, class R>
  TPropInfo& Component(const wchar_t* name, R* (C::*get)() const, void (C::*set)(R*)) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Component;
    p.GetComponent = [get](const TObject& o) -> TComponent* { return (dynamic_cast<const C&>(o).*get)(); };
    p.SetComponent = [set](TObject& o, TComponent* c) {
      R* typed = c ? dynamic_cast<R*>(c) : nullptr;
      if (c && !typed) throw std::bad_cast();
      (dynamic_cast<C&>(o).*set)(typed);
    };
    return Add(std::move(p));
  }
  // An event held in a public std::function member (OnClick and its kin).
  template <class C, class F>
  TPropInfo& Event(const wchar_t* name, F C::*member) {
    TPropInfo p;
    p.Name = name;
    p.Kind = TPropKind::Event;
    p.SetEvent = [member](TObject& o, const std::any& handler) {
      dynamic_cast<C&>(o).*member = handler.has_value() ? std::any_cast<F>(handler) : F();
    };
    p.HasEvent = [member](const TObject& o) { return static_cast<bool>(dynamic_cast<const C&>(o).*member); };
    return Add(std::move(p));
  }

private:
  template <class CG, class CS, class V, class Stored>
  TPropInfo& Scalar(const wchar_t* name, TPropKind kind, V (CG::*get)() const, void (CS::*set)(V)) {
    TPropInfo p;
    p.Name = name;
    p.Kind = kind;
    p.Get = [get](const TObject& o) { return TPropValue(static_cast<Stored>((dynamic_cast<const CG&>(o).*get)())); };
    p.Set = [set](TObject& o, const TPropValue& v) {
      Stored value = std::get<Stored>(v);
      // A number too large for the property would come out as another number.
      if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>)
        if (value < static_cast<Stored>(std::numeric_limits<V>::min()) ||
            value > static_cast<Stored>(std::numeric_limits<V>::max()))
          throw std::out_of_range("value out of range");
      (dynamic_cast<CS&>(o).*set)(static_cast<V>(value));
    };
    return Add(std::move(p));
  }

  std::vector<TPropInfo> FItems;
};
