/*
 * Holds the class information and the registry of the component model. Class identity is the
 * address of one TMetaClass per class, and the parent pointers chain up to TObject, whose parent
 * is null. Property tables are built lazily: each class's own list, then the inherited list merged
 * from the root down, then a case-insensitive index over that merged list. The registry is a
 * function-local static map keyed by the upper-cased class name.
 */
#include "platform/vcl/ClassInfo.h"

#include <map>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Properties.h"

TMetaClass::TMetaClass(const wchar_t* name, const TMetaClass* parent, TFactory factory, TDeclare declare)
    : FName(name), FParent(parent), FFactory(factory), FDeclare(declare) {}

TMetaClass::~TMetaClass() = default;

bool TMetaClass::InheritsFrom(const TMetaClass& other) const {
  // The walk starts at this class, so a class inherits from itself; classes are compared by
  // address, not by name.
  for (const TMetaClass* c = this; c; c = c->FParent)
    if (c == &other) return true;
  return false;
}

TComponent* TMetaClass::Create(TComponent* owner) const {
  if (!FFactory) throw EComponentError(L"Cannot create an instance of the class " + FName);
  return FFactory(owner);
}

const TPropertyList& TMetaClass::OwnProperties() const {
  if (!FProperties) {
    FProperties = std::make_unique<TPropertyList>();
    // Declare runs at most once per class; a class without one gets an empty list.
    if (FDeclare) FDeclare(*FProperties);
  }
  return *FProperties;
}

const TPropInfo* TMetaClass::FindProperty(const UnicodeString& name) const {
  if (!FPropertyIndex) {
    FPropertyIndex = std::make_unique<std::unordered_map<UnicodeString, const TPropInfo*>>();
    // AllProperties holds each name once, so emplace never meets a key that is already there.
    for (const TPropInfo* p : AllProperties()) FPropertyIndex->emplace(UpperCase(p->Name), p);
  }
  auto found = FPropertyIndex->find(UpperCase(name));
  return found == FPropertyIndex->end() ? nullptr : found->second;
}

const std::vector<const TPropInfo*>& TMetaClass::AllProperties() const {
  if (FAllProperties) return *FAllProperties;
  std::vector<const TMetaClass*> chain;
  // Inserting at the front puts the root first: for TComponent the chain is TObject, TPersistent,
  // TComponent.
  for (const TMetaClass* c = this; c; c = c->FParent) chain.insert(chain.begin(), c);
  auto result = std::make_unique<std::vector<const TPropInfo*>>();
  for (const TMetaClass* c : chain) {
    for (const TPropInfo& p : c->OwnProperties().Items()) {
      bool replaced = false;
      // A redeclared name overwrites the inherited entry where it stands and is not appended.
      for (const TPropInfo*& known : *result)
        if (SameText(known->Name, p.Name)) {
          known = &p;
          replaced = true;
        }
      if (!replaced) result->push_back(&p);
    }
  }
  FAllProperties = std::move(result);
  return *FAllProperties;
}

const TMetaClass& TObject::StaticClass() {
  static const TMetaClass metaClass(L"TObject", nullptr, nullptr, nullptr);
  return metaClass;
}

namespace {
std::map<UnicodeString, const TMetaClass*>& Registry() {
  static std::map<UnicodeString, const TMetaClass*> registry;
  return registry;
}
}  // namespace

// Registering a second class under the same name replaces the first.
void RegisterClass(const TMetaClass& metaClass) { Registry()[UpperCase(metaClass.ClassName())] = &metaClass; }

const TMetaClass* FindClass(const UnicodeString& name) {
  auto found = Registry().find(UpperCase(name));
  return found == Registry().end() ? nullptr : found->second;
}
