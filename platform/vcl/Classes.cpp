/*
 * Implements the ownership tree of components. Creating a component with an owner inserts it into
 * that owner's list, and the owner keeps an upper-cased name index that InsertComponent, SetName
 * and Unindex keep in step with the names. Removal notifies the owner and every sibling, while
 * insertion notifies only the owner. Destruction marks the component, frees its owned components
 * last to first without notifications, then leaves its own owner. Events are bound by name:
 * handlers registered with RegisterMethod are looked up through the owner chain and handed to the
 * event property's setter.
 */
#include "platform/vcl/Classes.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Filer.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"

VX_IMPLEMENT_CLASS(TPersistent, TObject)
VX_IMPLEMENT_CLASS(TComponent, TPersistent)

void TPersistent::Assign(const TPersistent* source) {
  // The base class accepts no source; a null source is named nil in the message.
  UnicodeString from = source ? source->ClassName() : UnicodeString(L"nil");
  throw EConvertError(L"Cannot assign a " + from + L" to a " + ClassName());
}

UnicodeString TPersistent::GetNamePath() const { return ClassName(); }

bool IsValidIdent(const UnicodeString& text) {
  if (text.IsEmpty()) return false;
  // Indexing runs from 1 to Length, so i > 1 lets a digit appear anywhere but first: "_a1" passes,
  // "1a" fails, and letters outside A to Z fail.
  for (int i = 1; i <= text.Length(); ++i) {
    wchar_t c = text[i];
    bool letter = (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || c == L'_';
    bool digit = c >= L'0' && c <= L'9';
    if (!letter && !(digit && i > 1)) return false;
  }
  return true;
}

TComponent::TComponent(TComponent* owner) {
  // The new component has no name yet, so the rename check in InsertComponent has nothing to
  // compare.
  if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // csDestroying is set first, and owned components are destroyed before this one leaves its
  // owner.
  Destroying();
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::Free() {
  BeforeDestruction();
  delete this;
}

void TComponent::Destroying() { FComponentState << csDestroying; }

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount())
    throw EListError(L"List index out of bounds (" + IntToStr(index) + L")");
  return FComponents[static_cast<size_t>(index)];
}

int TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  auto& list = FOwner->FComponents;
  auto found = std::find(list.begin(), list.end(), this);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void TComponent::SetComponentIndex(int index) {
  if (!FOwner) return;
  auto& list = FOwner->FComponents;
  int current = ComponentIndex();
  // The range is clamped, so with three components 7 becomes 2 and -1 becomes 0; after the erase,
  // 2 is the end of the list.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  list.erase(list.begin() + current);
  list.insert(list.begin() + index, this);
}

void TComponent::InsertComponent(TComponent* component) {
  if (!component) return;
  // The duplicate-name check runs before anything changes, so a failed insert leaves both owners
  // untouched.
  ValidateRename(component, L"", component->FName);
  ValidateInsert(component);
  // Moving from another owner notifies that owner and its other components of the removal.
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  FComponents.push_back(component);
  if (!component->FName.IsEmpty()) FNameIndex[UpperCase(component->FName)] = component;
  component->FOwner = this;
  if (FComponentState.Contains(csDesigning)) component->SetDesigning(true);
  // Only the owner hears of a new component: telling every sibling would make loading a large form
  // quadratic, and references are only ever dropped on removal.
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  auto found = std::find(FComponents.begin(), FComponents.end(), component);
  if (found == FComponents.end()) return;
  // Notification comes while the component is still listed; the iterator is found again because
  // handlers may have changed the list.
  NotifyAll(component, opRemove);
  FComponents.erase(std::find(FComponents.begin(), FComponents.end(), component));
  Unindex(component);
  component->FOwner = nullptr;
}

void TComponent::NotifyAll(TComponent* component, TOperation operation) {
  // An owner that is being destroyed sends no notifications at all.
  if (FComponentState.Contains(csDestroying)) return;
  Notification(component, operation);
  // Iterates over a copy, so a handler may insert or remove components.
  for (TComponent* c : std::vector<TComponent*>(FComponents))
    if (c != component) c->Notification(component, operation);
}

void TComponent::DestroyComponents() {
  // Each component leaves its owner before it is destroyed, so its BeforeDestruction sees no owner.
  while (!FComponents.empty()) {
    TComponent* last = FComponents.back();
    FComponents.pop_back();
    // With its owner cleared first, the child's destructor does not call RemoveComponent, so
    // nobody is notified.
    Unindex(last);
    last->FOwner = nullptr;
    last->Free();
  }
}

TComponent* TComponent::FindComponent(const UnicodeString& name) const {
  if (name.IsEmpty()) return nullptr;
  auto found = FNameIndex.find(UpperCase(name));
  return found == FNameIndex.end() ? nullptr : found->second;
}

void TComponent::Unindex(TComponent* component) {
  auto found = FNameIndex.find(UpperCase(component->FName));
  // The entry is erased only when it points at this component, so it never drops another
  // component's entry.
  if (found != FNameIndex.end() && found->second == component) FNameIndex.erase(found);
}

void TComponent::ValidateRename(TComponent* component, const UnicodeString& oldName, const UnicodeString& newName) {
  // An empty name and a change of case only are never checked, so renaming Edit1 to EDIT1 passes.
  if (!component || newName.IsEmpty() || SameText(oldName, newName)) return;
  TComponent* existing = FindComponent(newName);
  if (existing && existing != component)
    throw EComponentError(L"A component named " + newName + L" already exists");
}

void TComponent::SetName(const UnicodeString& name) {
  if (FName == name) return;
  if (!name.IsEmpty() && !IsValidIdent(name))
    throw EComponentError(L"'" + name + L"' is not a valid component name");
  // The check comes before Unindex, so a rejected name leaves both the index and FName unchanged.
  if (FOwner) {
    FOwner->ValidateRename(this, FName, name);
    FOwner->Unindex(this);
    if (!name.IsEmpty()) FOwner->FNameIndex[UpperCase(name)] = this;
  }
  FName = name;
}

void TComponent::SetDesigning(bool designing, bool setChildren) {
  if (designing) FComponentState << csDesigning;
  else FComponentState >> csDesigning;
  if (setChildren)
    for (TComponent* c : FComponents) c->SetDesigning(designing, true);
}

void TComponent::SetLoading(bool loading) {
  // Loaded clears only csLoading; csReading stays until SetLoading(false).
  if (loading) FComponentState << csLoading << csReading;
  else FComponentState >> csLoading >> csReading;
}

void TComponent::Loaded() { FComponentState >> csLoading; }

const std::any* TComponent::FindMethod(const UnicodeString& name) const {
  auto found = FMethods.find(UpperCase(name));
  // The key is upper-cased; the pair keeps the name as registered, and only the handler is
  // returned.
  return found == FMethods.end() ? nullptr : &found->second.second;
}

UnicodeString TComponent::EventMethodName(const UnicodeString& property) const {
  auto found = FEventMethods.find(UpperCase(property));
  return found == FEventMethods.end() ? UnicodeString() : found->second;
}

void TComponent::SetEventMethodName(const UnicodeString& property, const UnicodeString& method) {
  // An empty method name removes the binding instead of storing an empty one.
  if (method.IsEmpty()) FEventMethods.erase(UpperCase(property));
  else FEventMethods[UpperCase(property)] = method;
}

void TComponent::BindEvent(const UnicodeString& property, const UnicodeString& method) {
  const TPropInfo* info = ClassType().FindProperty(property);
  if (!info || info->Kind != TPropKind::Event)
    throw EComponentError(ClassName() + L" has no event " + property);
  const std::any* handler = nullptr;
  // The nearest component up the owner chain that has the method supplies it.
  for (const TComponent* c = this; c && !handler; c = c->FOwner) handler = c->FindMethod(method);
  if (!handler) throw EComponentError(L"Method " + method + L" not found");
  try {
    // A handler stored with a function type other than the event's makes SetEvent throw
    // std::bad_any_cast; the method name is recorded only after it succeeds.
    info->SetEvent(*this, *handler);
  } catch (const std::bad_any_cast&) {
    throw EComponentError(L"Method " + method + L" does not fit the event " + property);
  }
  SetEventMethodName(property, method);
}

// Left and Top are written together whenever either is non-zero, so a component at 0,40 also
// writes Left = 0.
void TComponent::DefineProperties(TFiler* filer) {
  // A non-visual component keeps its place on the form in the designer; controls have Left and Top
  // of their own and do not come here.
  filer->DefineProperty(
      L"Left", [this](TReader* r) { FDesignLeft = static_cast<int>(r->ReadInteger()); },
      [this](TWriter* w) { w->WriteInteger(FDesignLeft); }, FDesignLeft != 0 || FDesignTop != 0);
  filer->DefineProperty(
      L"Top", [this](TReader* r) { FDesignTop = static_cast<int>(r->ReadInteger()); },
      [this](TWriter* w) { w->WriteInteger(FDesignTop); }, FDesignLeft != 0 || FDesignTop != 0);
}

void TComponent::DeclareProperties(TPropertyList& p) {
  // Descendants get Tag through AllProperties without declaring it again.
  p.Integer(L"Tag", &TComponent::Tag, &TComponent::SetTag).DefaultValue(0LL);
}
