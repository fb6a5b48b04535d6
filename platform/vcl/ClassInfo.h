// Class information of the component model: each class has a name and a parent class, the names the
// form files and translation records use, so that code can recognise components by the names of their
// class and ancestors; a registry from class name to factory lets form files create components by name.
#pragma once

#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/rtl/UnicodeString.h"

class TComponent;
class TPropertyList;
struct TPropInfo;

class TMetaClass {
public:
  using TFactory = TComponent* (*)(TComponent* owner);
  using TDeclare = void (*)(TPropertyList& properties);

  TMetaClass(const wchar_t* name, const TMetaClass* parent, TFactory factory, TDeclare declare);
  ~TMetaClass();
  TMetaClass(const TMetaClass&) = delete;
  TMetaClass& operator=(const TMetaClass&) = delete;

  const UnicodeString& ClassName() const { return FName; }
  const TMetaClass* ClassParent() const { return FParent; }
  bool InheritsFrom(const TMetaClass& other) const;
  // Whether the form-file reader can create components of this class.
  bool CanCreate() const { return FFactory != nullptr; }
  // A new component owned by owner; raises EComponentError for a class that cannot be created.
  TComponent* Create(TComponent* owner) const;

  // The properties this class declares itself, in declaration order.
  const TPropertyList& OwnProperties() const;
  // Published property of this class or an ancestor, the name compared without regard to case.
  const TPropInfo* FindProperty(const UnicodeString& name) const;
  // Every published property, ancestors' first, each name once (a redeclared property keeps the
  // ancestor's place but the descendant's description).
  const std::vector<const TPropInfo*>& AllProperties() const;

private:
  UnicodeString FName;
  const TMetaClass* FParent;
  TFactory FFactory;
  TDeclare FDeclare;
  mutable std::unique_ptr<TPropertyList> FProperties;
  // Built on first use: classes and their properties do not change once declared.
  mutable std::unique_ptr<std::vector<const TPropInfo*>> FAllProperties;
  mutable std::unique_ptr<std::unordered_map<UnicodeString, const TPropInfo*>> FPropertyIndex;
};

// The root of every class that carries class information.
class TObject {
public:
  virtual ~TObject() = default;
  static const TMetaClass& StaticClass();
  static void DeclareProperties(TPropertyList&) {}
  virtual const TMetaClass& ClassType() const { return StaticClass(); }

  UnicodeString ClassName() const { return ClassType().ClassName(); }
  const TMetaClass* ClassParent() const { return ClassType().ClassParent(); }
  bool InheritsFrom(const TMetaClass& other) const { return ClassType().InheritsFrom(other); }
  template <class T>
  bool InheritsFrom() const { return InheritsFrom(T::StaticClass()); }
};

// Registry from class name to class, used by the form-file reader. Each library registers its
// classes with one call made at start (RegisterVclClasses for this one), so the linker cannot drop them.
void RegisterClass(const TMetaClass& metaClass);
template <class... T>
void RegisterClasses() { (RegisterClass(T::StaticClass()), ...); }
// The registered class of that name (compared without regard to case), or null.
const TMetaClass* FindClass(const UnicodeString& name);

namespace vx::detail {
template <class T>
TMetaClass::TFactory FactoryOf() {
  if constexpr (std::is_constructible_v<T, TComponent*> && !std::is_abstract_v<T>)
    return [](TComponent* owner) -> TComponent* { return new T(owner); };
  else
    return nullptr;
}
}  // namespace vx::detail

// In the class body: VX_CLASS(TButton, TButtonControl). In one source file:
// VX_IMPLEMENT_CLASS(TButton, TButtonControl). A class lists its published properties in a static
// DeclareProperties(TPropertyList&); one that has none simply declares no such function.
#define VX_CLASS(Self, Parent)                                                      \
public:                                                                             \
  using inherited = Parent;                                                         \
  static const TMetaClass& StaticClass();                                           \
  const TMetaClass& ClassType() const override { return Self::StaticClass(); }

#define VX_IMPLEMENT_CLASS(Self, Parent)                                                              \
  const TMetaClass& Self::StaticClass() {                                                             \
    static const TMetaClass metaClass(                                                                \
        L## #Self, &Parent::StaticClass(), vx::detail::FactoryOf<Self>(),                             \
        &Self::DeclareProperties == &Parent::DeclareProperties ? nullptr : &Self::DeclareProperties); \
    return metaClass;                                                                                 \
  }
