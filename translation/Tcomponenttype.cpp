/*
 * Maps a live component to a translation kind by walking its class chain upward against a table of
 * class names. Maps a record's persisted type name to a factory that builds the matching entry.
 * Because the class table is searched once per ancestor, starting at the most derived class, a
 * subclass's own row wins over an ancestor's row. Menu items get an extra check on their name and
 * caption. The factory table is scanned in order with exact comparison.
 */
#include "translation/Tcomponenttype.h"

#include <functional>
#include <utility>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Classes.h"
#include "translation/Ttranslatedcomboboxitem.h"
#include "translation/Ttranslatedcontrol.h"
#include "translation/Ttranslatedcontrolwithoutcaption.h"
#include "translation/Ttranslatedcustomcombobox.h"
#include "translation/Ttranslatedcustomlistbox.h"
#include "translation/Ttranslatedcxgridcolumn.h"
#include "translation/Ttranslatedform.h"
#include "translation/Ttranslatedframe.h"
#include "translation/Ttranslatedlabel.h"
#include "translation/Ttranslatedlabelededit.h"
#include "translation/Ttranslatedlistboxitem.h"
#include "translation/Ttranslatedmenuitem.h"
#include "translation/Ttranslatedradiogroup.h"
#include "translation/Ttranslatedradiogroupitem.h"
#include "translation/Ttranslatedrzbutton.h"
#include "translation/Ttranslatedrzcheckgroup.h"
#include "translation/Ttranslatedrzcheckgroupitem.h"
#include "translation/Ttranslatedrzdialogbuttons.h"
#include "translation/Ttranslatedrzgroup.h"
#include "translation/Ttranslatedrzgroupbar.h"
#include "translation/Ttranslatedrzgroupitem.h"
#include "translation/Ttranslatedrzradiogroup.h"
#include "translation/Ttranslatedrzradiogroupitem.h"
#include "translation/Ttranslatedstatusbar.h"
#include "translation/Ttranslatedstatusbarpanel.h"
#include "translation/Ttranslatedtabcontrol.h"
#include "translation/Ttranslatedtabcontrolitem.h"
#include "translation/Ttranslatedtoolbutton.h"
#include "translation/Ttranslatedtoposettingsconfigurationbutton.h"
#include "translation/Ttranslatedtoposettingsselectiongroup.h"

namespace {

struct TKindOfClass {
  const wchar_t* ClassName;
  TComponentType Kind;
};

// Listed classes decide before any listed ancestor: the walk starts at the most derived class.
const TKindOfClass KindsOfClasses[] = {
    {L"TForm", ctForm},
    {L"TFrame", ctFrame},
    {L"TQuickRep", ctQuickReport},
    {L"TButtonControl", ctCaptionedControl},
    {L"TSpeedButton", ctCaptionedControl},
    {L"TPanel", ctCaptionedControl},
    {L"TRzPanel", ctCaptionedControl},
    {L"TRzSizePanel", ctCaptionedControl},
    {L"TGroupBox", ctCaptionedControl},
    {L"TRzGroupBox", ctCaptionedControl},
    {L"TStaticText", ctCaptionedControl},
    {L"TTabSheet", ctCaptionedControl},
    {L"TRzTabSheet", ctCaptionedControl},
    {L"TRzCustomButton", ctCaptionedControl},
    {L"TTranslator", ctTranslator},
    {L"TAngleEditB", ctAngleEdit},
    {L"TMenuItem", ctMenuItem},
    {L"TCustomRadioGroup", ctRadioGroup},
    {L"TRzCustomRadioGroup", ctRzRadioGroup},
    {L"TTabControl", ctTabControl},
    {L"TRzTabControl", ctTabControl},
    {L"TComboBox", ctComboBox},
    {L"TRzComboBox", ctComboBox},
    {L"TListBox", ctListBox},
    {L"TCheckListBox", ctListBox},
    {L"TRzListBox", ctListBox},
    {L"TRzTabbedListBox", ctListBox},
    {L"TLabeledEdit", ctLabeledEdit},
    {L"TStatusBar", ctStatusBar},
    {L"TQRLabel", ctQRLabel},
    {L"TLabel", ctLabel},
    {L"TRzCustomCheckGroup", ctRzCheckGroup},
    {L"TRzGroupBar", ctRzGroupBar},
    {L"TRzGroup", ctRzGroup},
    {L"TRzDialogButtons", ctRzDialogButtons},
    {L"TRzToolButton", ctToolButton},
    {L"TToolButton", ctToolButton},
    {L"TcxGridColumn", ctGridColumn},
    {L"TcxGridDBColumn", ctGridColumn},
    {L"TRzButton", ctRzButton},
    {L"TRzBitBtn", ctRzButton},
    {L"TTopoSettingsCheckGroup", ctTopoSettings},
    {L"TTopoSettingsRadioGroup", ctTopoSettings},
};

using TEntryFactory = std::function<std::unique_ptr<TTranslatedControl>(const UnicodeString& name)>;

// Builds entry class T from the record name alone; the lambda captures nothing, so every row's
// factory is stateless.
template <class T>
TEntryFactory Make() {
  return [](const UnicodeString& name) { return std::make_unique<T>(name); };
}

// The selector's entries know which of its two variants they stand for.
template <class T, TTopoSettingsType Type>
TEntryFactory MakeTopo() {
  // The variant is fixed at compile time: the "TTopoSettingsRadioGroupConfButton" row builds a
  // configuration-button entry with tsRadioGroup.
  return [](const UnicodeString& name) { return std::make_unique<T>(name, Type); };
}

// Item entries take their index from the digits that end their name.
template <class T>
TEntryFactory MakeItem() {
  // The factory passes -1 as the index and hands the name over unchanged.
  return [](const UnicodeString& name) { return std::make_unique<T>(name, -1); };
}

// Persisted type names and the entry class each builds; every entry class writes its own row's name,
// so that what the framework writes reads back into the same class. Each entry kind adds its row here.
const std::pair<const wchar_t*, TEntryFactory> EntryFactories[] = {
    {L"TControl", Make<TTranslatedControl>()},
    {L"TControlWithoutCaption", Make<TTranslatedControlWithoutCaption>()},
    {L"TCustomComboBox", Make<TTranslatedCustomComboBox>()},
    {L"TCustomListBox", Make<TTranslatedCustomListBox>()},
    {L"TcxGridColumn", Make<TTranslatedcxGridColumn>()},
    {L"TForm", Make<TTranslatedForm>()},
    {L"TFrame", Make<TTranslatedFrame>()},
    {L"TLabel", Make<TTranslatedLabel>()},
    {L"TLabeledEdit", Make<TTranslatedLabeledEdit>()},
    {L"TMenuItem", Make<TTranslatedMenuItem>()},
    {L"TRadioGroup", Make<TTranslatedRadioGroup>()},
    {L"TRzRadioGroup", Make<TTranslatedRzRadioGroup>()},
    {L"TRzCheckGroup", Make<TTranslatedRzCheckGroup>()},
    {L"TRzButton", Make<TTranslatedRzButton>()},
    {L"TRzDialogButtons", Make<TTranslatedRzDialogButtons>()},
    {L"TRzGroup", Make<TTranslatedRzGroup>()},
    {L"TRzGroupItem", MakeItem<TTranslatedRzGroupItem>()},
    {L"TRzGroupBar", Make<TTranslatedRzGroupBar>()},
    {L"TStatusBar", Make<TTranslatedStatusBar>()},
    {L"TToolButton", Make<TTranslatedToolButton>()},
    {L"TComboBoxItem", MakeItem<TTranslatedComboBoxItem>()},
    {L"TListBoxItem", MakeItem<TTranslatedListBoxItem>()},
    {L"TRadioGroupItem", MakeItem<TTranslatedRadioGroupItem>()},
    {L"TRzCheckGroupItem", MakeItem<TTranslatedRzCheckGroupItem>()},
    {L"TStatusBarPanel", MakeItem<TTranslatedStatusBarPanel>()},
    {L"TRzRadioGroupItem", MakeItem<TTranslatedRzRadioGroupItem>()},
    {L"TTabControlItem", MakeItem<TTranslatedTabControlItem>()},
    {L"TTabControl", Make<TTranslatedTabControl>()},
    {L"TTopoSettingsCheckGroup", MakeTopo<TTranslatedTopoSettings, tsCheckGroup>()},
    {L"TTopoSettingsRadioGroup", MakeTopo<TTranslatedTopoSettings, tsRadioGroup>()},
    {L"TTopoSettingsCheckGroupSelectionGroup", MakeTopo<TTranslatedTopoSettingsSelectionGroup, tsCheckGroup>()},
    {L"TTopoSettingsRadioGroupSelectionGroup", MakeTopo<TTranslatedTopoSettingsSelectionGroup, tsRadioGroup>()},
    {L"TTopoSettingsCheckGroupConfButton", MakeTopo<TTranslatedTopoSettingsConfigurationButton, tsCheckGroup>()},
    {L"TTopoSettingsRadioGroupConfButton", MakeTopo<TTranslatedTopoSettingsConfigurationButton, tsRadioGroup>()},
};

}  // namespace

// Looks the property up by name in the class's property information. It returns empty when the
// property is absent, is not a string property, or has no getter. Otherwise it takes the
// UnicodeString out of the value the getter returns.
UnicodeString PublishedText(const TComponent* component, const UnicodeString& property) {
  const TPropInfo* info = component->ClassType().FindProperty(property);
  if (!info || info->Kind != TPropKind::String || !info->Get) return UnicodeString();
  return std::get<UnicodeString>(info->Get(*component));
}

// A class with no listed name anywhere in its chain gives ctControlWithoutCaption when TControl is
// among its ancestors, and ctNotTranslated otherwise.
TComponentType ComponentTypeOf(const TComponent* component) {
  bool control = false;
  for (const TMetaClass* c = &component->ClassType(); c; c = c->ClassParent()) {
    // Names are trimmed, then compared exactly and with case.
    const UnicodeString name = Trim(c->ClassName());
    // Remembered while the walk goes on to the more general ancestors; it is used only when no
    // listed class matches.
    if (name == L"TControl") control = true;
    for (const TKindOfClass& row : KindsOfClasses) {
      if (name != row.ClassName) continue;
      // Any matched row other than a menu item returns at once, so the first listed class met on
      // the way up decides.
      if (row.Kind != ctMenuItem) return row.Kind;
      // Unnamed menu items and separators carry nothing to translate.
      const bool named = !Trim(component->Name()).IsEmpty();
      // The caption is trimmed, so a caption of " - " counts as a separator too. A named item with
      // caption "&Open" gives ctMenuItem, while one with caption "-", or any item with an empty
      // name, gives ctNotTranslated.
      return named && Trim(PublishedText(component, L"Caption")) != L"-" ? ctMenuItem : ctNotTranslated;
    }
  }
  return control ? ctControlWithoutCaption : ctNotTranslated;
}

// This relies on the enum's numbering: 3 and everything from 6 to 25 are listed, including
// ctQRLabel (15) and ctControlWithoutCaption (17). Form 0, frame 1, quick report 2, not-translated
// 4 and translator 5 are left out, and renumbering the enum changes the result.
bool IsListedKind(TComponentType kind) { return kind == ctCaptionedControl || kind >= ctAngleEdit; }

// Returns a fresh entry owned by the caller from the first row whose name matches. Class names
// that are not persisted names, such as "TQRLabel" or "TCustomRadioGroup", give null.
std::unique_ptr<TTranslatedControl> CreateTranslatedControl(const UnicodeString& name, const UnicodeString& typeName) {
  for (const auto& [persisted, factory] : EntryFactories)
    if (typeName == persisted) return factory(name);
  return nullptr;
}
