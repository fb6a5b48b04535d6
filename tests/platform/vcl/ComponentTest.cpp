// Class information and the component model: ancestor chains, the class registry, ownership, names
// and the order of destruction.
#include <gtest/gtest.h>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclClasses.h"

namespace {

// Follows ClassParent from the object's own class until null, so the list starts with the class's
// own name and ends with the root.
std::vector<std::wstring> Chain(const TObject& o) {
  std::vector<std::wstring> names;
  for (const TMetaClass* c = &o.ClassType(); c; c = c->ClassParent()) names.push_back(c->ClassName().Std());
  return names;
}

// A form class declared only in this test, so the macros can be shown to give it its own name and
// TForm as parent.
class TDerivedForm : public TForm {
  VX_CLASS(TDerivedForm, TForm)
public:
  using TForm::TForm;
};

// Records what its BeforeDestruction saw.
class TWatched : public TComponent {
  VX_CLASS(TWatched, TComponent)
public:
  // FLog is held by reference, so the vector must outlive every TWatched that writes to it.
  TWatched(TComponent* owner, std::vector<std::wstring>& log) : TComponent(owner), FLog(log) {}
  // Logs whether an owner is still attached when destruction begins, which shows the owner
  // detaches its components before destroying them.
  void BeforeDestruction() override { FLog.push_back(Name().Std() + (Owner() ? L" owned" : L" free")); }

private:
  std::vector<std::wstring>& FLog;
};

}  // namespace

VX_IMPLEMENT_CLASS(TDerivedForm, TForm)
VX_IMPLEMENT_CLASS(TWatched, TComponent)

TEST(ClassInfo, AncestorChainsAreThoseTheFormFilesName) {
  TComponent owner(nullptr);
  // Each control is owned by owner and destroyed with it at the end of the test. Index 1 of a
  // chain is the direct parent.
  EXPECT_EQ(Chain(*new TButton(&owner)), (std::vector<std::wstring>{L"TButton", L"TButtonControl", L"TWinControl",
                                                                      L"TControl", L"TComponent", L"TPersistent",
                                                                      L"TObject"}));
  EXPECT_EQ(Chain(*new TCheckBox(&owner))[1], L"TButtonControl");
  EXPECT_EQ(Chain(*new TRadioButton(&owner))[1], L"TButtonControl");
  EXPECT_EQ(Chain(*new TRadioGroup(&owner))[1], L"TCustomRadioGroup");
  EXPECT_EQ(Chain(*new TLabel(&owner))[2], L"TGraphicControl");
  auto* checkList = new TCheckListBox(&owner);
  EXPECT_TRUE(checkList->InheritsFrom<TCustomListBox>());
  EXPECT_FALSE(checkList->InheritsFrom<TListBox>());
  auto* form = new TDerivedForm(&owner);
  EXPECT_EQ(form->ClassName(), L"TDerivedForm");
  EXPECT_EQ(form->ClassParent()->ClassName(), L"TForm");
  EXPECT_TRUE(form->InheritsFrom<TCustomForm>());
}

TEST(ClassInfo, RegistryFindsRegisteredClassesWithoutRegardToCase) {
  RegisterVclClasses();
  ASSERT_NE(FindClass(L"tbutton"), nullptr);
  EXPECT_EQ(FindClass(L"TBUTTON"), &TButton::StaticClass());
  EXPECT_EQ(FindClass(L"TNoSuchThing"), nullptr);
  // TPersistent cannot be created from its class entry. TMemo can, and Create hands the owner on
  // to the new component.
  EXPECT_FALSE(TPersistent::StaticClass().CanCreate());
  TComponent owner(nullptr);
  TComponent* made = FindClass(L"TMemo")->Create(&owner);
  EXPECT_EQ(made->ClassName(), L"TMemo");
  EXPECT_EQ(made->Owner(), &owner);
}

TEST(Component, OwnerListsItsComponentsInOrderAndFindsThemWithoutRegardToCase) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName(L"First");
  b->SetName(L"Second");
  EXPECT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(owner.Components(1), b);
  EXPECT_EQ(b->ComponentIndex(), 1);
  EXPECT_EQ(owner.FindComponent(L"sEcOnD"), b);
  EXPECT_EQ(owner.FindComponent(L""), nullptr);
  // Two components give valid indexes 0 and 1, so index 2 throws EListError rather than returning
  // null.
  EXPECT_THROW(owner.Components(2), EListError);
  b->SetComponentIndex(0);
  EXPECT_EQ(owner.Components(0), b);
  // RemoveComponent only detaches, so a must be deleted by hand.
  owner.RemoveComponent(a);
  EXPECT_EQ(a->Owner(), nullptr);
  EXPECT_EQ(owner.ComponentCount(), 1);
  delete a;
}

TEST(Component, NamesMustBeIdentifiersAndUniqueWithinTheOwner) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName(L"Edit1");
  // A leading digit, a space, a hyphen and a non-ASCII letter are each rejected, with the quoted
  // name in the message.
  for (const wchar_t* bad : {L"1Edit", L"Edit 1", L"Edit-1", L"Édit"}) {
    try {
      b->SetName(bad);
      ADD_FAILURE() << "accepted " << UnicodeString(bad);
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message, L"'" + UnicodeString(bad) + L"' is not a valid component name");
    }
  }
  try {
    // Uniqueness ignores case, so EDIT1 clashes with Edit1 under the same owner.
    b->SetName(L"EDIT1");
    ADD_FAILURE();
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message, L"A component named EDIT1 already exists");
  }
  a->SetName(L"EDIT1");  // a new spelling of its own name is fine
  b->SetName(L"_edit_2");
  EXPECT_EQ(b->Name(), L"_edit_2");
}

TEST(Component, OwnerDetachesEachComponentBeforeDestroyingIt) {
  std::vector<std::wstring> log;
  {
    TComponent owner(nullptr);
    auto* a = new TWatched(&owner, log);
    a->SetName(L"A");
    auto* b = new TWatched(&owner, log);
    b->SetName(L"B");
    auto* c = new TWatched(&owner, log);
    c->SetName(L"C");
    c->Free();  // freed explicitly: still owned when it learns of it
    EXPECT_EQ(owner.ComponentCount(), 2);
  }
  // C logs while still owned because it was freed explicitly. At scope end the owner destroys B,
  // then A, and detaches each first, so both log free.
  EXPECT_EQ(log, (std::vector<std::wstring>{L"C owned", L"B free", L"A free"}));
}

TEST(Component, DesignStateReachesOwnedComponentsNowAndLater) {
  TComponent owner(nullptr);
  auto* before = new TComponent(&owner);
  // csDesigning is passed to components already owned and to those created afterwards, without
  // setting csLoading.
  owner.SetDesigning(true);
  auto* after = new TComponent(&owner);
  EXPECT_TRUE(before->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(after->ComponentState().Contains(csDesigning));
  EXPECT_FALSE(after->ComponentState().Contains(csLoading));
}

TEST(Component, EventsBindToMethodsRegisteredByNameUpTheOwnerChain) {
  TForm form(nullptr);
  int clicks = 0;
  form.RegisterMethod(L"Button1Click", TNotifyEvent([&](TObject*) { ++clicks; }));
  // A method whose signature is not TNotifyEvent, used below to show that binding checks the kind.
  form.RegisterMethod(L"WrongKind", std::function<void(int)>([](int) {}));
  auto* button = new TButton(&form);
  // Event and method names are matched without regard to case, and the spelling given is kept, as
  // EventMethodName shows.
  button->BindEvent(L"onclick", L"BUTTON1CLICK");
  button->Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->EventMethodName(L"OnClick"), L"BUTTON1CLICK");
  // Binding throws for an unknown method, for a method of the wrong signature, and for a property
  // that is not an event.
  EXPECT_THROW(button->BindEvent(L"OnClick", L"Missing"), EComponentError);
  EXPECT_THROW(button->BindEvent(L"OnClick", L"WrongKind"), EComponentError);
  EXPECT_THROW(button->BindEvent(L"Caption", L"Button1Click"), EComponentError);
}

TEST(Control, NewControlShowsItsNameUntilGivenATextOfItsOwn) {
  TForm form(nullptr);
  auto* button = new TButton(&form);
  button->SetName(L"Button1");
  // The caption tracks the name only until SetCaption gives it a text of its own.
  EXPECT_EQ(button->Caption(), L"Button1");
  button->SetName(L"Button2");
  EXPECT_EQ(button->Caption(), L"Button2");
  button->SetCaption(L"OK");
  button->SetName(L"Button3");
  EXPECT_EQ(button->Caption(), L"OK");
}

TEST(Control, ParentDestroysItsChildControlsAndTheOwnerForgetsThem) {
  TForm form(nullptr);
  auto* panel = new TPanel(&form);
  auto* edit = new TEdit(&form);
  edit->SetParent(panel);
  panel->SetParent(&form);
  // Both controls are owned by the form, though only the panel is its child. Deleting the panel
  // destroys the edit as the panel's child, and both leave the form's lists.
  EXPECT_EQ(form.ComponentCount(), 2);
  delete panel;
  EXPECT_EQ(form.ComponentCount(), 0);
  EXPECT_EQ(form.ControlCount(), 0);
}

TEST(Control, ControlCannotBecomeItsOwnAncestor) {
  TForm form(nullptr);
  auto* outer = new TPanel(&form);
  auto* inner = new TPanel(&form);
  inner->SetParent(outer);
  // Parenting outer to inner would make a cycle. Parenting a control to itself is rejected too.
  EXPECT_THROW(outer->SetParent(inner), EInvalidOperation);
  EXPECT_THROW(outer->SetParent(outer), EInvalidOperation);
}
