// The kind of a component by the names of its class and ancestors, over the platform's classes and
// stand-ins of the third-party ones; the entry built for each persisted record type.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclClasses.h"
#include "translation/Tcomponenttype.h"
#include "translation/Tstringmanager.h"
#include "translation/Ttranslatedcontrol.h"
#include "translation/Ttranslator.h"

namespace {

// Stand-ins with the class chains of the third-party packs and of a program's own form.
class TRzCustomButton : public TWinControl {
  VX_CLASS(TRzCustomButton, TWinControl)
public:
  using TWinControl::TWinControl;
};
class TRzButton : public TRzCustomButton {
  VX_CLASS(TRzButton, TRzCustomButton)
public:
  using TRzCustomButton::TRzCustomButton;
};
class TRzBitBtn : public TRzButton {
  VX_CLASS(TRzBitBtn, TRzButton)
public:
  using TRzButton::TRzButton;
};
// Derives from TCustomGroupBox. Its subclass TRzRadioGroup is expected as ctRzRadioGroup, apart
// from the platform's TRadioGroup, which is ctRadioGroup.
class TRzCustomRadioGroup : public TCustomGroupBox {
  VX_CLASS(TRzCustomRadioGroup, TCustomGroupBox)
public:
  using TCustomGroupBox::TCustomGroupBox;
};
class TRzRadioGroup : public TRzCustomRadioGroup {
  VX_CLASS(TRzRadioGroup, TRzCustomRadioGroup)
public:
  using TRzCustomRadioGroup::TRzCustomRadioGroup;
};
// Derives straight from TComponent with no control ancestor, yet it is expected as ctGridColumn.
class TcxGridDBColumn : public TComponent {
  VX_CLASS(TcxGridDBColumn, TComponent)
public:
  using TComponent::TComponent;
};
// A TGraphicControl that is expected as ctQRLabel rather than ctLabel.
class TQRLabel : public TGraphicControl {
  VX_CLASS(TQRLabel, TGraphicControl)
public:
  using TGraphicControl::TGraphicControl;
};
// A program's own subclass of TLabel, expected as ctLabel, so a kind is found through ancestors
// and not only by the exact class name.
class TMyLabel : public TLabel {
  VX_CLASS(TMyLabel, TLabel)
public:
  using TLabel::TLabel;
};
// A program's own form class, expected as ctForm like the plain TForm owner.
class TFormOptions : public TForm {
  VX_CLASS(TFormOptions, TForm)
public:
  using TForm::TForm;
};
// A menu item whose kind depends on its name and caption as well as its class (see the last three
// cases below).
class TMenuItem : public TComponent {
  VX_CLASS(TMenuItem, TComponent)
public:
  using TComponent::TComponent;
  UnicodeString Caption() const { return FCaption; }
  void SetCaption(const UnicodeString& caption) { FCaption = caption; }
  // Registers Caption as a string property through the getter and setter above.
  static void DeclareProperties(TPropertyList& properties) {
    properties.String(L"Caption", &TMenuItem::Caption, &TMenuItem::SetCaption);
  }

private:
  UnicodeString FCaption;
};

VX_IMPLEMENT_CLASS(TRzCustomButton, TWinControl)
VX_IMPLEMENT_CLASS(TRzButton, TRzCustomButton)
VX_IMPLEMENT_CLASS(TRzBitBtn, TRzButton)
VX_IMPLEMENT_CLASS(TRzCustomRadioGroup, TCustomGroupBox)
VX_IMPLEMENT_CLASS(TRzRadioGroup, TRzCustomRadioGroup)
VX_IMPLEMENT_CLASS(TcxGridDBColumn, TComponent)
VX_IMPLEMENT_CLASS(TQRLabel, TGraphicControl)
VX_IMPLEMENT_CLASS(TMyLabel, TLabel)
VX_IMPLEMENT_CLASS(TFormOptions, TForm)
VX_IMPLEMENT_CLASS(TMenuItem, TComponent)

TMenuItem* MenuItem(TComponent* owner, const wchar_t* name, const wchar_t* caption) {
  // Passes owner to the constructor, like every component built with new in the cases. The test
  // deletes none of them itself.
  auto* item = new TMenuItem(owner);
  item->SetName(name);
  item->SetCaption(caption);
  return item;
}

// Each case pairs a component with the kind ComponentTypeOf is expected to return for it.
TEST(ComponentType, KindsByClassChain) {
  // The owner is on the stack and is also one of the cases, expected as ctForm.
  TForm owner(nullptr);
  // Built with no owner, so the unique_ptr frees it when the test ends.
  const std::unique_ptr<TFormOptions> options = std::make_unique<TFormOptions>(nullptr);
  struct TCase {
    TComponent* Component;
    TComponentType Kind;
  };
  // TStringManager is expected as ctNotTranslated, while TTranslator has its own kind. Of the menu
  // items, only "File1" with "&File" counts as ctMenuItem. The caption " - " and the empty name
  // both give ctNotTranslated.
  const TCase cases[] = {
      {new TButton(&owner), ctCaptionedControl},
      {new TCheckBox(&owner), ctCaptionedControl},
      {new TRadioButton(&owner), ctCaptionedControl},
      {new TPanel(&owner), ctCaptionedControl},
      {new TRzCustomButton(&owner), ctCaptionedControl},
      {new TRzButton(&owner), ctRzButton},
      {new TRzBitBtn(&owner), ctRzButton},
      {new TRadioGroup(&owner), ctRadioGroup},
      {new TRzRadioGroup(&owner), ctRzRadioGroup},
      {new TListBox(&owner), ctListBox},
      {new TCheckListBox(&owner), ctListBox},
      {new TComboBox(&owner), ctComboBox},
      {new TLabel(&owner), ctLabel},
      {new TMyLabel(&owner), ctLabel},
      {new TEdit(&owner), ctControlWithoutCaption},
      {new TMemo(&owner), ctControlWithoutCaption},
      {new TcxGridDBColumn(&owner), ctGridColumn},
      {new TQRLabel(&owner), ctQRLabel},
      {new TStringManager(&owner), ctNotTranslated},
      {new TTranslator(&owner), ctTranslator},
      {options.get(), ctForm},
      {&owner, ctForm},
      {new TFrame(&owner), ctFrame},
      {MenuItem(&owner, L"File1", L"&File"), ctMenuItem},
      {MenuItem(&owner, L"N1", L" - "), ctNotTranslated},
      {MenuItem(&owner, L"", L"&Edit"), ctNotTranslated},
  };
  // The class name is streamed so a failure shows which case broke.
  for (const TCase& c : cases) EXPECT_EQ(c.Kind, ComponentTypeOf(c.Component)) << c.Component->ClassName();
}

// Forms and frames enter the objects list only as owners; translators and components of no kind never.
TEST(ComponentType, ListedKinds) {
  // Only ctForm, ctFrame, ctQuickReport, ctNotTranslated and ctTranslator are expected unlisted.
  // Every other kind here is expected listed.
  const std::pair<TComponentType, bool> cases[] = {
      {ctForm, false},          {ctFrame, false},         {ctQuickReport, false},
      {ctCaptionedControl, true}, {ctNotTranslated, false}, {ctTranslator, false},
      {ctAngleEdit, true},      {ctMenuItem, true},       {ctRadioGroup, true},
      {ctRzRadioGroup, true},   {ctTabControl, true},     {ctComboBox, true},
      {ctListBox, true},        {ctLabeledEdit, true},    {ctStatusBar, true},
      {ctQRLabel, true},        {ctLabel, true},          {ctControlWithoutCaption, true},
      {ctRzCheckGroup, true},   {ctRzGroupBar, true},     {ctRzGroup, true},
      {ctRzDialogButtons, true}, {ctToolButton, true},    {ctGridColumn, true},
      {ctRzButton, true},       {ctTopoSettings, true},
  };
  // The kind is printed as its integer value on failure.
  for (auto [kind, listed] : cases) EXPECT_EQ(listed, IsListedKind(kind)) << static_cast<int>(kind);
}

// Every entry class writes, as its record type, the name it is built from.
TEST(ComponentType, EveryPersistedTypeReadsBackIntoItsClass) {
  // The same persisted names as EntryFactoryTest's PersistedTypeNames.
  for (const wchar_t* typeName :
       {L"TControl", L"TControlWithoutCaption", L"TCustomComboBox", L"TCustomListBox", L"TcxGridColumn", L"TForm",
        L"TFrame", L"TLabel", L"TLabeledEdit", L"TMenuItem", L"TRadioGroup", L"TRzRadioGroup", L"TRzCheckGroup",
        L"TRzButton", L"TRzDialogButtons", L"TRzGroup", L"TRzGroupItem", L"TRzGroupBar", L"TStatusBar", L"TToolButton", L"TComboBoxItem",
        L"TListBoxItem", L"TRadioGroupItem", L"TRzCheckGroupItem", L"TStatusBarPanel", L"TRzRadioGroupItem",
        L"TTabControlItem", L"TTabControl", L"TTopoSettingsCheckGroup", L"TTopoSettingsRadioGroup",
        L"TTopoSettingsCheckGroupSelectionGroup", L"TTopoSettingsRadioGroupSelectionGroup",
        L"TTopoSettingsCheckGroupConfButton", L"TTopoSettingsRadioGroupConfButton"}) {
    // Builds the entry for a fixed name and the given record type name.
    std::unique_ptr<TTranslatedControl> entry = CreateTranslatedControl(L"Name1", typeName);
    ASSERT_NE(nullptr, entry) << UnicodeString(typeName);
    EXPECT_EQ(typeName, entry->TypeName);
    EXPECT_EQ(L"Name1", entry->NamePath);
    // Rebuilding from the TypeName the entry reports must give the same dynamic class, so writing
    // and reading the name round-trips.
    EXPECT_EQ(typeid(*entry), typeid(*CreateTranslatedControl(L"Name1", entry->TypeName)));
  }
  // The match is case-sensitive: the lowercase form of a known name gives nullptr, just as an
  // unknown name does.
  EXPECT_EQ(nullptr, CreateTranslatedControl(L"Name1", L"tcontrol"));
  EXPECT_EQ(nullptr, CreateTranslatedControl(L"Name1", L"TGadget"));
}

}  // namespace

namespace {

// The platform's own classes, created by name as form files create them, fall into the kinds their
// class chains give.
TEST(ComponentType, PlatformClassesByName) {
  // Registers the platform's classes so FindClass can resolve them by name.
  RegisterVclClasses();
  // TTabSheet is captioned but TPageControl is ctControlWithoutCaption. TQuickRep has its own
  // kind, and TMainMenu is expected as ctNotTranslated.
  const std::pair<const wchar_t*, TComponentType> cases[] = {
      {L"TButton", ctCaptionedControl},      {L"TBitBtn", ctCaptionedControl},
      {L"TSpeedButton", ctCaptionedControl}, {L"TCheckBox", ctCaptionedControl},
      {L"TRadioButton", ctCaptionedControl}, {L"TGroupBox", ctCaptionedControl},
      {L"TStaticText", ctCaptionedControl},  {L"TPanel", ctCaptionedControl},
      {L"TTabSheet", ctCaptionedControl},    {L"TRzPanel", ctCaptionedControl},
      {L"TRzSizePanel", ctCaptionedControl}, {L"TRzGroupBox", ctCaptionedControl},
      {L"TRzTabSheet", ctCaptionedControl},  {L"TRadioGroup", ctRadioGroup},
      {L"TRzRadioGroup", ctRzRadioGroup},    {L"TRzCheckGroup", ctRzCheckGroup},
      {L"TTabControl", ctTabControl},        {L"TRzTabControl", ctTabControl},
      {L"TComboBox", ctComboBox},            {L"TRzComboBox", ctComboBox},
      {L"TListBox", ctListBox},              {L"TCheckListBox", ctListBox},
      {L"TRzListBox", ctListBox},            {L"TRzTabbedListBox", ctListBox},
      {L"TLabeledEdit", ctLabeledEdit},      {L"TStatusBar", ctStatusBar},
      {L"TLabel", ctLabel},                  {L"TEdit", ctControlWithoutCaption},
      {L"TMemo", ctControlWithoutCaption},   {L"TPageControl", ctControlWithoutCaption},
      {L"TRzGroupBar", ctRzGroupBar},        {L"TRzDialogButtons", ctRzDialogButtons},
      {L"TToolButton", ctToolButton},        {L"TRzToolButton", ctToolButton},
      {L"TcxGridColumn", ctGridColumn},      {L"TcxGridDBColumn", ctGridColumn},
      {L"TRzButton", ctRzButton},            {L"TRzBitBtn", ctRzButton},
      {L"TQuickRep", ctQuickReport},         {L"TQRLabel", ctQRLabel},
      {L"TMainMenu", ctNotTranslated},       {L"TFrame", ctFrame},
  };
  TForm owner(nullptr);
  for (const auto& [name, kind] : cases) {
    const TMetaClass* metaClass = FindClass(name);
    // Stops the test at the first name that is not found or cannot be created, because Create is
    // called next.
    ASSERT_TRUE(metaClass && metaClass->CanCreate()) << UnicodeString(name);
    // Each component is created owned by the stack form.
    EXPECT_EQ(kind, ComponentTypeOf(metaClass->Create(&owner))) << UnicodeString(name);
  }
  // The menu item is checked through its meta class. Its caption is then set by property lookup,
  // because Create gives back only a TComponent*.
  const TMetaClass* menuItem = FindClass(L"TMenuItem");
  ASSERT_TRUE(menuItem);
  // The element type is deduced from the first std::tuple, and the second braced list is converted
  // to it. The "-" caption is expected as ctNotTranslated.
  for (auto [name, caption, kind] : {std::tuple{L"Open1", L"&Open", ctMenuItem}, {L"N1", L"-", ctNotTranslated}}) {
    TComponent* item = menuItem->Create(&owner);
    item->SetName(name);
    // The wide literal is wrapped in a UnicodeString as the property value.
    menuItem->FindProperty(L"Caption")->Set(*item, UnicodeString(caption));
    EXPECT_EQ(kind, ComponentTypeOf(item)) << UnicodeString(name);
  }
}

}  // namespace
