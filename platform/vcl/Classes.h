// The component model: persistent objects and components, the base of every control, form and
// non-visual component (the e-mail components of platform/net derive from TComponent too).
//
// Overview of platform/vcl
// - ClassInfo.h: class names with parents (ClassName, ClassParent, InheritsFrom) and the registry from
//   class name to factory; Properties.h: the published-property table of each class (name, kind,
//   getter, setter, default, stored test), which the form-file reader and writer walk.
// - Classes.h (this unit): TPersistent, TComponent (owner, name, owned components, state, events bound
//   by method name: a form registers its methods with RegisterMethod before reading its form file);
//   Collection.h: item collections; Filer.h: TFiler as the properties a component defines for itself
//   see it (DefineProperty with TReader/TWriter values, DefineBinaryProperty with streams).
// - FormFile.h: the text form file as a tree, parsed from and formatted to text; FormReader.h (TReader,
//   ReadFormText) and FormWriter.h (TWriter, WriteFormText): form files into components and back.
// - Graphics.h (colours, fonts, MulDiv), Controls.h (TControl, TWinControl, alignment, scaling),
//   StdCtrls.h, ExtCtrls.h, Buttons.h, ComCtrls.h, Menus.h, Forms.h (forms, frames), Application.h
//   (TApplication, TScreen), ThirdPartyControls.h (the third-party packs' classes under their names).
// - Dialogs.h: the dialogs service (message boxes, message dialogs, modal forms, file dialogs) with its
//   console implementation; ScriptedDialogs.h: the one tests install.
// - ControlPeer.h: the interface platform/qt implements to show controls; without one installed
//   everything runs headless.
// - VclClasses.h: RegisterVclClasses(), the one registration call of this library. Other libraries
//   register their own classes with RegisterClasses<...>() from a call of their own made at start.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/UnicodeString.h"
#include "platform/vcl/ClassInfo.h"
#include "platform/vcl/Properties.h"

class TFiler;
class TComponent;

using TNotifyEvent = std::function<void(TObject* sender)>;

class TPersistent : public TObject {
  VX_CLASS(TPersistent, TObject)
public:
  // Copies the state of source; raises EConvertError when the classes do not allow it.
  virtual void Assign(const TPersistent* source);
  // Declares the properties the object reads and writes itself in form files.
  virtual void DefineProperties(TFiler* filer) {}
  // The object whose property this one is (a control for its font), for the names in messages.
  virtual TPersistent* GetOwner() const { return nullptr; }
  virtual UnicodeString GetNamePath() const;
};

enum TComponentStateFlag : unsigned {
  csLoading = 1u << 0,
  csReading = 1u << 1,
  csWriting = 1u << 2,
  csDestroying = 1u << 3,
  csDesigning = 1u << 4,
  csAncestor = 1u << 5,
  csUpdating = 1u << 6,
  csFixups = 1u << 7,
  csFreeNotification = 1u << 8,
  csInline = 1u << 9,
  csDesignInstance = 1u << 10,
  csSubComponent = 1u << 11,  // part of another component, which destroys it (a labeled edit's label)
};

class TComponentState {
public:
  TComponentState() = default;
  bool Contains(TComponentStateFlag flag) const { return (FBits & flag) != 0; }
  TComponentState& operator<<(TComponentStateFlag flag) {
    FBits |= flag;
    return *this;
  }
  TComponentState& operator>>(TComponentStateFlag flag) {
    FBits &= ~static_cast<unsigned>(flag);
    return *this;
  }
  unsigned Bits() const { return FBits; }

private:
  unsigned FBits = 0;
};

enum TOperation { opInsert, opRemove };

class TComponent : public TPersistent {
  VX_CLASS(TComponent, TPersistent)
public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  // Destroys the component the way the platform does: BeforeDestruction first, while the component
  // still knows its owner, then the destructor. A plain delete skips BeforeDestruction.
  void Free();
  virtual void BeforeDestruction() {}

  TComponent* Owner() const { return FOwner; }
  TPersistent* GetOwner() const override { return FOwner; }
  UnicodeString GetNamePath() const override { return FName; }

  const UnicodeString& Name() const { return FName; }
  // Raises EComponentError for a name that is not an identifier or that another component of the
  // same owner already has (without regard to case).
  virtual void SetName(const UnicodeString& name);
  int Tag() const { return FTag; }
  void SetTag(int tag) { FTag = tag; }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const;  // raises EListError outside 0..ComponentCount()-1
  int ComponentIndex() const;               // position among the owner's components; -1 without owner
  void SetComponentIndex(int index);
  void InsertComponent(TComponent* component);  // takes ownership; raises on a duplicate name
  void RemoveComponent(TComponent* component);  // gives the component up without destroying it
  void DestroyComponents();
  TComponent* FindComponent(const UnicodeString& name) const;  // without regard to case; null if none
  template <class T>
  T* FindComponentAs(const UnicodeString& name) const { return dynamic_cast<T*>(FindComponent(name)); }

  TComponentState ComponentState() const { return FComponentState; }
  // Design state passes to the components it owns, now and later.
  void SetDesigning(bool designing, bool setChildren = true);
  void SetLoading(bool loading);
  void SetSubComponent(bool value) {
    if (value) FComponentState << csSubComponent;
    else FComponentState >> csSubComponent;
  }
  virtual void Loaded();
  virtual void Notification(TComponent* component, TOperation operation) {}

  // Nesting in form files: a control's parent control, a menu item's menu.
  virtual void SetParentComponent(TComponent* parent) {}
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual bool HasParent() const { return false; }
  // The components written inside this one's block of a form file whose root is root.
  virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {}

  // Event handlers by method name: a form registers its methods so that form files can bind events;
  // RegisterMethod takes the handler as the event's own function type (TNotifyEvent for most).
  template <class F>
  void RegisterMethod(const UnicodeString& name, F handler) {
    FMethods[::UpperCase(name)] = std::make_pair(name, std::any(std::move(handler)));
  }
  // The handler registered under that name (without regard to case), or null.
  const std::any* FindMethod(const UnicodeString& name) const;
  // The method an event property of this component was bound to by name; empty when none.
  UnicodeString EventMethodName(const UnicodeString& property) const;
  void SetEventMethodName(const UnicodeString& property, const UnicodeString& method);
  // Binds an event property to a method of the root (this component or an owner up the chain) by name.
  void BindEvent(const UnicodeString& property, const UnicodeString& method);

  // The properties as its form file listed them when it was read, so that writing it again keeps
  // their order; empty for a component built in code.
  const std::vector<UnicodeString>& ReadOrder() const { return FReadOrder; }
  void SetReadOrder(std::vector<UnicodeString> names) { FReadOrder = std::move(names); }

  // Position a non-visual component has on its form in the designer.
  int DesignLeft() const { return FDesignLeft; }
  int DesignTop() const { return FDesignTop; }
  void SetDesignPosition(int left, int top) {
    FDesignLeft = left;
    FDesignTop = top;
  }
  void DefineProperties(TFiler* filer) override;

  static void DeclareProperties(TPropertyList& properties);

protected:
  // Called while the destructor still sees the whole component.
  void Destroying();
  virtual void ValidateRename(TComponent* component, const UnicodeString& oldName, const UnicodeString& newName);
  virtual void ValidateInsert(TComponent* component) {}

private:
  void NotifyAll(TComponent* component, TOperation operation);
  void Unindex(TComponent* component);

  TComponent* FOwner = nullptr;
  UnicodeString FName;
  int FTag = 0;
  std::vector<TComponent*> FComponents;  // owned
  // The named ones among them by upper-cased name, for FindComponent on large forms.
  std::unordered_map<UnicodeString, TComponent*> FNameIndex;
  TComponentState FComponentState;
  std::map<UnicodeString, std::pair<UnicodeString, std::any>> FMethods;
  std::map<UnicodeString, UnicodeString> FEventMethods;
  int FDesignLeft = 0;
  int FDesignTop = 0;
  std::vector<UnicodeString> FReadOrder;
};

// Whether text is an identifier: a letter or '_' first, then letters, digits and '_'.
bool IsValidIdent(const UnicodeString& text);
