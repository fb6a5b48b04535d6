// The class names the translation units recognise, with the ancestors that decide their kind, and a
// form of them read and written back.
#include <gtest/gtest.h>

#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "platform/vcl/VclClasses.h"

namespace {

// The class is looked up among the registered classes, and a name that is not registered gives
// false. The walk starts at the class itself, so Descends(X, X) is true. It then follows
// ClassParent until the chain ends and compares names only.
bool Descends(const wchar_t* className, const wchar_t* ancestor) {
  const TMetaClass* c = FindClass(className);
  if (!c) return false;
  for (; c; c = c->ClassParent())
    if (c->ClassName() == ancestor) return true;
  return false;
}

}  // namespace

TEST(ThirdPartyControls, EveryRecognisedClassNameExistsWithItsAncestors) {
  // The classes must be registered before FindClass can find any of them.
  RegisterVclClasses();
  // Each pair names a class and one ancestor it must have. The TRzPanel pair is checked the other
  // way round below.
  const std::pair<const wchar_t*, const wchar_t*> chains[] = {
      {L"TButton", L"TButtonControl"},     {L"TCheckBox", L"TButtonControl"},
      {L"TRadioButton", L"TButtonControl"}, {L"TBitBtn", L"TButtonControl"},
      {L"TRadioGroup", L"TCustomRadioGroup"}, {L"TSpeedButton", L"TControl"},
      {L"TRzPanel", L"TPanel"} /* no */,    {L"TRzSizePanel", L"TCustomPanel"},
      {L"TRzGroupBox", L"TCustomGroupBox"}, {L"TRzRadioGroup", L"TRzCustomRadioGroup"},
      {L"TRzCheckGroup", L"TRzCustomCheckGroup"}, {L"TRzBitBtn", L"TRzButton"},
      {L"TRzButton", L"TRzCustomButton"},   {L"TRzTabControl", L"TControl"},
      {L"TRzTabSheet", L"TControl"},        {L"TRzComboBox", L"TCustomComboBox"},
      {L"TRzTabbedListBox", L"TRzListBox"}, {L"TRzListBox", L"TCustomListBox"},
      {L"TRzGroupBar", L"TControl"},        {L"TRzGroup", L"TControl"},
      {L"TRzDialogButtons", L"TCustomPanel"}, {L"TRzToolButton", L"TControl"},
      {L"TToolButton", L"TControl"},        {L"TTabControl", L"TControl"},
      {L"TTabSheet", L"TControl"},          {L"TStatusBar", L"TControl"},
      {L"TLabeledEdit", L"TCustomEdit"},    {L"TStaticText", L"TControl"},
      {L"TcxGridDBColumn", L"TcxGridColumn"}, {L"TcxGridColumn", L"TComponent"},
      {L"TQuickRep", L"TControl"},          {L"TQRLabel", L"TControl"},
      {L"TMenuItem", L"TComponent"},        {L"TFrame", L"TControl"},
  };
  for (const auto& [name, ancestor] : chains) {
    // TRzPanel must sit under TCustomPanel but not under TPanel. The ancestor listed for it in the
    // table is the one it must not have.
    if (std::wstring_view(name) == L"TRzPanel") {
      EXPECT_TRUE(Descends(name, L"TCustomPanel"));
      EXPECT_FALSE(Descends(name, L"TPanel"));
      continue;
    }
    EXPECT_TRUE(Descends(name, ancestor)) << UnicodeString(name) << " under " << UnicodeString(ancestor);
  }
  // Kinds the translation units tell apart must not fall under one another.
  EXPECT_FALSE(Descends(L"TCheckListBox", L"TListBox"));
  // TRzRadioGroup was shown above to descend from TRzCustomRadioGroup. Here it must not also
  // descend from the standard group base, so a test for that base never matches it.
  EXPECT_FALSE(Descends(L"TRzRadioGroup", L"TCustomRadioGroup"));
  // Grid columns are components only, with no control among their ancestors.
  EXPECT_FALSE(Descends(L"TcxGridColumn", L"TControl"));
  EXPECT_FALSE(Descends(L"TMenuItem", L"TControl"));
  EXPECT_FALSE(Descends(L"TQRLabel", L"TLabel"));
}

// The text is laid out exactly as the writer writes it, so the final comparison checks the whole
// round trip character for character. The form's "PopupMenu = Popup1" names a component that
// appears further down, so the reference must be resolved after Popup1 has been read.
TEST(ThirdPartyControls, FormOfThemReadsAndWritesBack) {
  const UnicodeString text =
      L"object F: TForm\n"
      L"  Left = 0\n"
      L"  Top = 0\n"
      L"  ClientHeight = 200\n"
      L"  ClientWidth = 300\n"
      L"  Color = clBtnFace\n"
      L"  Font.Charset = DEFAULT_CHARSET\n"
      L"  Font.Color = clWindowText\n"
      L"  Font.Height = -11\n"
      L"  Font.Name = 'Tahoma'\n"
      L"  Font.Style = []\n"
      L"  OldCreateOrder = False\n"
      L"  PopupMenu = Popup1\n"
      L"  PixelsPerInch = 96\n"
      L"  TextHeight = 13\n"
      L"  object Tabs1: TRzTabControl\n"
      L"    Left = 0\n"
      L"    Top = 0\n"
      L"    Width = 300\n"
      L"    Height = 100\n"
      L"    TabOrder = 0\n"
      L"    Tabs = <\n"
      L"      item\n"
      L"        Caption = 'Proxy'\n"
      L"      end\n"
      L"      item\n"
      L"        Caption = 'All'\n"
      L"      end>\n"
      L"    object Group1: TRzRadioGroup\n"
      L"      Left = 8\n"
      L"      Top = 8\n"
      L"      Width = 185\n"
      L"      Height = 60\n"
      L"      Caption = 'Orientation'\n"
      L"      ItemIndex = 1\n"
      L"      Items.Strings = (\n"
      L"        'Portrait'\n"
      L"        'Landscape')\n"
      L"      TabOrder = 0\n"
      L"    end\n"
      L"  end\n"
      L"  object Buttons1: TRzDialogButtons\n"
      L"    Left = 0\n"
      L"    Top = 164\n"
      L"    Width = 300\n"
      L"    Height = 36\n"
      L"    CaptionCancel = 'Annuler'\n"
      L"    TabOrder = 1\n"
      L"    WidthOk = 92\n"
      L"  end\n"
      L"  object Bar1: TStatusBar\n"
      L"    Left = 0\n"
      L"    Top = 145\n"
      L"    Width = 300\n"
      L"    Height = 19\n"
      L"    Panels = <\n"
      L"      item\n"
      L"        Text = 'Ready'\n"
      L"        Width = 50\n"
      L"      end>\n"
      L"    TabOrder = 2\n"
      L"  end\n"
      L"  object Edit1: TLabeledEdit\n"
      L"    Left = 100\n"
      L"    Top = 120\n"
      L"    Width = 121\n"
      L"    Height = 21\n"
      L"    EditLabel.Width = 65\n"
      L"    EditLabel.Height = 17\n"
      L"    EditLabel.Caption = 'Server'\n"
      L"    TabOrder = 3\n"
      L"  end\n"
      L"  object Popup1: TPopupMenu\n"
      L"    object MenuItemSelectAll: TMenuItem\n"
      L"      Caption = '&Select All'\n"
      L"    end\n"
      L"    object N1: TMenuItem\n"
      L"      Caption = '-'\n"
      L"    end\n"
      L"  end\n"
      L"  object View1: TcxGridDBTableView\n"
      L"    object View1Column1: TcxGridDBColumn\n"
      L"      Caption = 'Call sign'\n"
      L"      Width = 80\n"
      L"    end\n"
      L"  end\n"
      L"end\n";
  TForm form(nullptr);
  form.ReadFormFile(text);
  auto* tabs = form.FindComponentAs<TRzTabControl>(L"Tabs1");
  // The Tabs collection holds its two items in text order, counted from 0, so item 1 is 'All'.
  ASSERT_EQ(tabs->Tabs()->Count(), 2);
  EXPECT_EQ(tabs->Tabs()->Items(1)->Caption(), L"All");
  auto* group = form.FindComponentAs<TRzRadioGroup>(L"Group1");
  // Group1 is nested inside Tabs1 in the text, which makes the tab control its parent.
  EXPECT_EQ(group->Parent(), tabs);
  EXPECT_EQ(group->ItemIndex(), 1);  // read before its items, kept all the same
  auto* buttons = form.FindComponentAs<TRzDialogButtons>(L"Buttons1");
  // Button 2 takes its caption from CaptionCancel and button 1 its width from WidthOk. Button 3 is
  // not shown with these properties.
  EXPECT_EQ(buttons->ButtonCaption(2), L"Annuler");
  EXPECT_EQ(buttons->ButtonWidth(1), 92);
  EXPECT_FALSE(buttons->ButtonShown(3));
  EXPECT_EQ(form.FindComponentAs<TLabeledEdit>(L"Edit1")->EditLabel()->Caption(), L"Server");
  auto* popup = form.FindComponentAs<TPopupMenu>(L"Popup1");
  ASSERT_EQ(popup->Items()->Count(), 2);
  // The second item, captioned '-', reads as a separator line.
  EXPECT_TRUE(popup->Items()->Items(1)->IsLine());
  EXPECT_EQ(form.PopupMenu(), popup);
  auto* view = form.FindComponentAs<TcxGridDBTableView>(L"View1");
  ASSERT_EQ(view->ItemCount(), 1);
  EXPECT_EQ(view->Items(0)->Caption(), L"Call sign");
  // Any property written in another order, in another format, or added when it was not in the text
  // makes this comparison fail.
  EXPECT_EQ(WriteFormText(&form), text);

  delete popup;  // a control forgets the menu that is gone
  // Deleting the menu clears the form's own reference to it, so the form holds no dangling
  // pointer.
  EXPECT_EQ(form.PopupMenu(), nullptr);
}
