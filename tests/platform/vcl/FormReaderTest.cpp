// Form files into components and back: a whole form with its components, events bound by method
// name, properties components define for themselves, errors naming the line, and round trips.
#include <gtest/gtest.h>

#include "platform/vcl/Collection.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {

// TCheckerForm registers methods by name, so "OnShow = FormShow" and "OnClick = Button1Click" in a
// file bind to these lambdas. Shows counts the calls to FormShow, and LastSender records who
// clicked.
class TCheckerForm : public TForm {
  VX_CLASS(TCheckerForm, TForm)
public:
  explicit TCheckerForm(TComponent* owner) : TForm(owner) {
    RegisterMethod(L"FormShow", TNotifyEvent([this](TObject*) { ++Shows; }));
    RegisterMethod(L"Button1Click", TNotifyEvent([this](TObject* sender) { LastSender = sender; }));
  }
  int Shows = 0;
  TObject* LastSender = nullptr;
};

// A component that keeps a language, a list of records and a blob through properties of its own,
// and publishes a property of the same name as one of them to show which one wins.
class TKeeper : public TComponent {
  VX_CLASS(TKeeper, TComponent)
public:
  using TComponent::TComponent;
  // Language is filled only by the defined property "Language". Published backs both published
  // properties, so a published "Language" read from a file would land in Published.
  UnicodeString Language = L"lgEnglish";
  std::vector<UnicodeString> Records;
  std::string Blob;
  UnicodeString Published;
  UnicodeString GetPublished() const { return Published; }
  void SetPublished(const UnicodeString& v) { Published = v; }

  // The file is given three properties of TKeeper's own. The last argument decides whether the
  // writer stores each one: Language and Components always, Blob only when it holds bytes.
  void DefineProperties(TFiler* filer) override {
    TComponent::DefineProperties(filer);
    filer->DefineProperty(
        L"Language", [this](TReader* r) { Language = r->ReadIdent(); },
        [this](TWriter* w) { w->WriteIdent(Language); }, true);
    filer->DefineProperty(
        L"Components",
        [this](TReader* r) {
          Records.clear();
          r->ReadListBegin();
          while (!r->EndOfList()) Records.push_back(r->ReadString());
          r->ReadListEnd();
        },
        [this](TWriter* w) {
          w->WriteListBegin();
          for (const UnicodeString& s : Records) w->WriteString(s);
          w->WriteListEnd();
        },
        true);
    filer->DefineBinaryProperty(
        L"Blob",
        [this](TStream* s) {
          Blob.resize(static_cast<size_t>(s->Size()));
          s->ReadBuffer(Blob.data(), static_cast<long long>(Blob.size()));
        },
        [this](TStream* s) { s->WriteBuffer(Blob.data(), static_cast<long long>(Blob.size())); }, !Blob.empty());
  }
  static void DeclareProperties(TPropertyList& p) {
    // The published "Language" is never stored. Reading goes to the defined property of the same
    // name, so Published keeps the value from "Published = 'p'".
    p.String(L"Language", &TKeeper::GetPublished, &TKeeper::SetPublished).StoredWhen([](const TObject&) {
      return false;
    });
    p.String(L"Published", &TKeeper::GetPublished, &TKeeper::SetPublished);
  }
};

class TPanelItem : public TCollectionItem {
  VX_CLASS(TPanelItem, TCollectionItem)
public:
  using TCollectionItem::TCollectionItem;
  // Width starts at 50. The order of the declarations, Text then Width, is the order the items'
  // properties take in a file.
  int Width = 50;
  int GetWidth() const { return Width; }
  void SetWidth(int w) { Width = w; }
  UnicodeString Text;
  UnicodeString GetText() const { return Text; }
  void SetText(const UnicodeString& t) { Text = t; }
  static void DeclareProperties(TPropertyList& p) {
    p.String(L"Text", &TPanelItem::GetText, &TPanelItem::SetText);
    p.Integer(L"Width", &TPanelItem::GetWidth, &TPanelItem::SetWidth);
  }
};

class TBar : public TWinControl {
  VX_CLASS(TBar, TWinControl)
public:
  // The collection is created with the bar and owned through unique_ptr. It is published only
  // through GetPanels, so reading fills the existing collection.
  explicit TBar(TComponent* owner) : TWinControl(owner), Panels(std::make_unique<TOwnedCollection<TPanelItem>>(this)) {}
  std::unique_ptr<TOwnedCollection<TPanelItem>> Panels;
  TOwnedCollection<TPanelItem>* GetPanels() const { return Panels.get(); }
  static void DeclareProperties(TPropertyList& p) { p.Collection(L"Panels", &TBar::GetPanels); }
};

// The creation order in Panel2 is edtFILENAME, edtINVALIDCallsigns, Memo1, while the TabOrder
// values are 2, 0, 1. In Keeper1, Published comes before the defined properties, and Left and Top
// come last.
const wchar_t* const MainFormText =
    L"object Form1: TCheckerForm\n"
    L"  Left = 0\n"
    L"  Top = 0\n"
    L"  Caption = 'Form1'\n"
    L"  ClientHeight = 565\n"
    L"  ClientWidth = 463\n"
    L"  Color = clBtnFace\n"
    L"  Font.Charset = DEFAULT_CHARSET\n"
    L"  Font.Color = clWindowText\n"
    L"  Font.Height = -11\n"
    L"  Font.Name = 'Tahoma'\n"
    L"  Font.Style = []\n"
    L"  OldCreateOrder = False\n"
    L"  OnShow = FormShow\n"
    L"  PixelsPerInch = 96\n"
    L"  TextHeight = 13\n"
    L"  object Panel1: TPanel\n"
    L"    Left = 0\n"
    L"    Top = 0\n"
    L"    Width = 463\n"
    L"    Height = 41\n"
    L"    Align = alTop\n"
    L"    TabOrder = 0\n"
    L"    object Button1: TButton\n"
    L"      Left = 38\n"
    L"      Top = 10\n"
    L"      Width = 147\n"
    L"      Height = 25\n"
    L"      Caption = 'Check ZOVedeza'\n"
    L"      TabOrder = 0\n"
    L"      OnClick = Button1Click\n"
    L"    end\n"
    L"  end\n"
    L"  object Panel2: TPanel\n"
    L"    Left = 0\n"
    L"    Top = 41\n"
    L"    Width = 463\n"
    L"    Height = 524\n"
    L"    Align = alClient\n"
    L"    TabOrder = 1\n"
    L"    object edtFILENAME: TEdit\n"
    L"      Left = 48\n"
    L"      Top = 32\n"
    L"      Width = 121\n"
    L"      Height = 21\n"
    L"      TabOrder = 2\n"
    L"    end\n"
    L"    object edtINVALIDCallsigns: TEdit\n"
    L"      Left = 128\n"
    L"      Top = 85\n"
    L"      Width = 57\n"
    L"      Height = 21\n"
    L"      TabOrder = 0\n"
    L"    end\n"
    L"    object Memo1: TMemo\n"
    L"      Left = 24\n"
    L"      Top = 186\n"
    L"      Width = 401\n"
    L"      Height = 191\n"
    L"      Lines.Strings = (\n"
    L"        'Memo1')\n"
    L"      ScrollBars = ssVertical\n"
    L"      TabOrder = 1\n"
    L"      WordWrap = False\n"
    L"    end\n"
    L"  end\n"
    L"  object Keeper1: TKeeper\n"
    L"    Published = 'p'\n"
    L"    Language = lgFrench\n"
    L"    Components = (\n"
    L"      'TControl Name : Button1'\n"
    L"      ' English-Section')\n"
    L"    Blob = {\n"
    L"      DEADBEEF}\n"
    L"    Left = 88\n"
    L"    Top = 48\n"
    L"  end\n"
    L"end\n";

}  // namespace

// Each VX_CLASS in the classes above needs its matching VX_IMPLEMENT_CLASS.
VX_IMPLEMENT_CLASS(TCheckerForm, TForm)
VX_IMPLEMENT_CLASS(TKeeper, TComponent)
VX_IMPLEMENT_CLASS(TPanelItem, TCollectionItem)
VX_IMPLEMENT_CLASS(TBar, TWinControl)

class FormReader : public ::testing::Test {
protected:
  // This runs before each test, so the reader can create TKeeper and TBar from the class names in
  // a file.
  void SetUp() override { RegisterClasses<TKeeper, TBar>(); }
};

TEST_F(FormReader, BuildsTheWholeFormWithItsComponentsParentsAndEvents) {
  TCheckerForm form(nullptr);
  form.ReadFormFile(MainFormText);
  EXPECT_EQ(form.Name(), L"Form1");
  EXPECT_EQ(form.Caption(), L"Form1");
  EXPECT_EQ(form.ClientWidth(), 463);
  EXPECT_EQ(form.ClientHeight(), 565);
  EXPECT_EQ(form.Color(), clBtnFace);
  EXPECT_EQ(form.Font()->Name(), L"Tahoma");
  EXPECT_EQ(form.Font()->Height(), -11);
  // csLoading is cleared once the whole file has been read.
  EXPECT_FALSE(form.ComponentState().Contains(csLoading));

  auto* panel1 = form.FindComponentAs<TPanel>(L"Panel1");
  auto* panel2 = form.FindComponentAs<TPanel>(L"Panel2");
  auto* button = form.FindComponentAs<TButton>(L"Button1");
  auto* memo = form.FindComponentAs<TMemo>(L"Memo1");
  ASSERT_TRUE(panel1 && panel2 && button && memo);
  EXPECT_EQ(button->Owner(), &form);
  EXPECT_EQ(button->Parent(), panel1);
  EXPECT_EQ(button->Caption(), L"Check ZOVedeza");
  EXPECT_EQ(memo->Parent(), panel2);
  EXPECT_EQ(memo->Lines()->Count(), 1);
  EXPECT_EQ(memo->Text(), L"Memo1");
  EXPECT_EQ(memo->ScrollBars(), ssVertical);
  EXPECT_FALSE(memo->WordWrap());
  // Aligned panels fill the client area once loading is over.
  EXPECT_EQ(panel2->Top(), 41);
  EXPECT_EQ(panel2->Height(), 524);
  // Tab order as the file gives it, whatever the order of creation.
  std::vector<TWinControl*> tabs = panel2->TabList();
  ASSERT_EQ(tabs.size(), 3u);
  EXPECT_EQ(tabs[0]->Name(), L"edtINVALIDCallsigns");
  EXPECT_EQ(tabs[1]->Name(), L"Memo1");
  EXPECT_EQ(tabs[2]->Name(), L"edtFILENAME");
  EXPECT_EQ(form.FindComponentAs<TEdit>(L"edtFILENAME")->TabOrder(), 2);

  // The bound handlers run: Click passes the button as sender, and Show fires OnShow once.
  button->Click();
  EXPECT_EQ(form.LastSender, button);
  form.Show();
  EXPECT_EQ(form.Shows, 1);
}

TEST_F(FormReader, DefinedPropertiesComeBeforePublishedOnes) {
  TCheckerForm form(nullptr);
  form.ReadFormFile(MainFormText);
  auto* keeper = form.FindComponentAs<TKeeper>(L"Keeper1");
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(keeper->Language, L"lgFrench");
  EXPECT_EQ(keeper->Published, L"p");  // the published "Language" was not used
  EXPECT_EQ(keeper->Records, (std::vector<UnicodeString>{L"TControl Name : Button1", L" English-Section"}));
  EXPECT_EQ(keeper->Blob, "\xDE\xAD\xBE\xEF");
  // Left and Top on a non-visual component become its design position.
  EXPECT_EQ(keeper->DesignLeft(), 88);
  EXPECT_EQ(keeper->DesignTop(), 48);
}

TEST_F(FormReader, ReadingThenWritingGivesTheSameBytes) {
  TCheckerForm first(nullptr);
  first.ReadFormFile(MainFormText);
  // written is not compared with MainFormText. Reading it back and writing again has to give the
  // same bytes.
  UnicodeString written = WriteFormText(&first);
  TCheckerForm second(nullptr);
  second.ReadFormFile(written);
  EXPECT_EQ(WriteFormText(&second), written);
  // What the writer leaves out are defaults: the events and texts are there.
  EXPECT_GT(written.Pos(L"OnShow = FormShow"), 0);
  EXPECT_GT(written.Pos(L"OnClick = Button1Click"), 0);
  EXPECT_GT(written.Pos(L"Language = lgFrench"), 0);
  // Visible was never set away from its default, so it is not written.
  EXPECT_EQ(written.Pos(L"Visible"), 0);
}

TEST_F(FormReader, CollectionsAndNestedPathsRoundTrip) {
  const UnicodeString text =
      L"object Form1: TCheckerForm\n"
      L"  Left = 0\n"
      L"  Top = 0\n"
      L"  ClientHeight = 100\n"
      L"  ClientWidth = 200\n"
      L"  Color = clBtnFace\n"
      L"  Font.Charset = DEFAULT_CHARSET\n"
      L"  Font.Color = clRed\n"
      L"  Font.Height = -13\n"
      L"  Font.Name = 'Arial'\n"
      L"  Font.Style = [fsBold, fsUnderline]\n"
      L"  OldCreateOrder = False\n"
      L"  PixelsPerInch = 96\n"
      L"  TextHeight = 13\n"
      L"  object Bar1: TBar\n"
      L"    Left = 0\n"
      L"    Top = 0\n"
      L"    Width = 200\n"
      L"    Height = 19\n"
      L"    Panels = <\n"
      L"      item\n"
      L"        Text = 'Ready'\n"
      L"        Width = 50\n"
      L"      end\n"
      L"      item\n"
      L"        Width = 80\n"
      L"      end>\n"
      L"    TabOrder = 0\n"
      L"  end\n"
      L"end\n";
  TCheckerForm form(nullptr);
  form.ReadFormFile(text);
  auto* bar = form.FindComponentAs<TBar>(L"Bar1");
  ASSERT_EQ(bar->Panels->Count(), 2);
  EXPECT_EQ(bar->Panels->Items(0)->Text, L"Ready");
  EXPECT_EQ(bar->Panels->Items(1)->Width, 80);
  // Each font style is a bit index into Style.
  EXPECT_EQ(form.Font()->Style(), (1u << fsBold) | (1u << fsUnderline));
  // The writer reproduces the input exactly, including both collection items and the Width = 50 of
  // the first one.
  EXPECT_EQ(WriteFormText(&form), text);
}

TEST_F(FormReader, DamagedFormsNameComponentPropertyAndLine) {
  struct TCase {
    const wchar_t* Body;
    const wchar_t* Message;
  };
  // Each body is wrapped in Form1. The message gives the dotted path of the component and
  // property, the line and the reason. 4294967296 is out of the int range. "b" clashes with "B",
  // so names are compared without regard to case. Collection items are named by their index in
  // brackets. The message for ActiveControl has no "Form1." before it.
  const TCase cases[] = {
      {L"  Colour = clRed\n", L"Error reading Form1.Colour on line 2: Property Colour does not exist"},
      {L"  Font.Size2 = 9\n", L"Error reading Form1.Font.Size2 on line 2: Property Size2 does not exist"},
      {L"  Left = 'ten'\n", L"Error reading Form1.Left on line 2: Invalid property value"},
      {L"  Left = 4294967296\n", L"Error reading Form1.Left on line 2: Invalid property value"},
      {L"  Position = poNowhere\n", L"Error reading Form1.Position on line 2: Invalid property value poNowhere"},
      {L"  OnShow = NoSuchMethod\n", L"Error reading Form1.OnShow on line 2: Method NoSuchMethod not found"},
      {L"  object X: TNoSuchClass\n  end\n", L"Error reading Form1.X on line 2: Class TNoSuchClass not found"},
      {L"  object B: TButton\n  end\n  object b: TEdit\n  end\n",
       L"Error reading Form1.b on line 4: A component named b already exists"},
      {L"  inherited Gone: TButton\n  end\n", L"Error reading Form1.Gone on line 2: Ancestor for 'Gone' not found"},
      {L"  object K: TKeeper\n    Components = 'not a list'\n  end\n",
       L"Error reading Form1.K.Components on line 3: Invalid property value"},
      {L"  object K: TKeeper\n    Blob = 12\n  end\n", L"Error reading Form1.K.Blob on line 3: Invalid property value"},
      {L"  ActiveControl = Nobody\n", L"Error reading ActiveControl on line 2: Component Nobody not found"},
      {L"  object B: TBar\n    Panels = <\n      item\n        Width = 50\n      end\n      item\n"
       L"        Width = 4294967296\n      end>\n  end\n",
       L"Error reading Form1.B.Panels[1].Width on line 8: Invalid property value"},
      {L"  object B: TBar\n    Panels = <\n      item\n        Colour = 1\n      end>\n  end\n",
       L"Error reading Form1.B.Panels[0].Colour on line 5: Property Colour does not exist"},
  };
  for (const TCase& c : cases) {
    TCheckerForm form(nullptr);
    try {
      form.ReadFormFile(UnicodeString(L"object Form1: TCheckerForm\n") + c.Body + L"end\n");
      ADD_FAILURE() << UnicodeString(c.Body) << " was accepted";
    } catch (const EReadError& e) {
      EXPECT_EQ(e.Message, c.Message);
    }
    // A failed read still clears csLoading.
    EXPECT_FALSE(form.ComponentState().Contains(csLoading));
  }
}

TEST_F(FormReader, FormBuiltInCodeWrittenAndReadBackHasTheSameProperties) {
  TCheckerForm built(nullptr);
  built.SetName(L"Built");
  // Quotes, # and a non-ASCII letter all have to survive the writer's escaping.
  built.SetCaption(L"Caption with 'quotes', #hash and \u00e9");
  built.SetClientWidth(300);
  built.SetPosition(poScreenCenter);
  auto* panel = new TPanel(&built);
  panel->SetName(L"Panel1");
  panel->SetParent(&built);
  panel->SetAlign(alTop);
  panel->SetBevelOuter(bvLowered);
  auto* button = new TButton(&built);
  button->SetName(L"Button1");
  button->SetParent(panel);
  button->SetModalResult(mrOk);
  button->SetHint(L"line one\r\nline two");
  button->Font()->SetStyle(1u << fsBold);
  button->BindEvent(L"OnClick", L"Button1Click");
  auto* list = new TListBox(&built);
  list->SetName(L"List1");
  list->SetParent(&built);
  list->Items()->Add(L"");
  list->Items()->Add(L"second");
  list->SetEnabled(false);
  auto* edit = new TEdit(&built);
  edit->SetName(L"Edit1");
  edit->SetParent(&built);
  edit->SetAutoSelect(false);

  UnicodeString text = WriteFormText(&built);
  EXPECT_GT(text.Pos(L"AutoSelect = False"), 0) << text;
  TCheckerForm read(nullptr);
  read.ReadFormFile(text);
  EXPECT_EQ(read.Caption(), built.Caption());
  EXPECT_EQ(read.ClientWidth(), 300);
  EXPECT_EQ(read.Position(), poScreenCenter);
  auto* readPanel = read.FindComponentAs<TPanel>(L"Panel1");
  EXPECT_EQ(readPanel->Align(), alTop);
  EXPECT_EQ(readPanel->BevelOuter(), bvLowered);
  auto* readButton = read.FindComponentAs<TButton>(L"Button1");
  EXPECT_EQ(readButton->Parent(), readPanel);
  EXPECT_EQ(readButton->ModalResult(), mrOk);
  EXPECT_EQ(readButton->Hint(), L"line one\r\nline two");
  EXPECT_EQ(readButton->Font()->Style(), 1u << fsBold);
  // The button's font was changed in code, so after reading it does not follow its parent's font.
  EXPECT_FALSE(readButton->ParentFont());
  readButton->Click();
  EXPECT_EQ(read.LastSender, readButton);
  auto* readList = read.FindComponentAs<TListBox>(L"List1");
  EXPECT_EQ(readList->Items()->Count(), 2);
  EXPECT_EQ(readList->Items()->Get(1), L"second");
  EXPECT_FALSE(readList->Enabled());
  EXPECT_FALSE(read.FindComponentAs<TEdit>(L"Edit1")->AutoSelect());
  // Writing the form that was read back gives the same text.
  EXPECT_EQ(WriteFormText(&read), text);
}

TEST_F(FormReader, PropertiesKeepTheFileOrderAndOthersFollowThePlatformsOrder) {
  // As another designer wrote it: the order is kept on writing.
  const UnicodeString unusual =
      L"object Form1: TCheckerForm\n"
      L"  Caption = 'Odd'\n"
      L"  TextHeight = 13\n"
      L"  Left = 5\n"
      L"  object Button1: TButton\n"
      L"    OnClick = Button1Click\n"
      L"    Caption = 'Go'\n"
      L"    Left = 1\n"
      L"    Top = 2\n"
      L"    Width = 3\n"
      L"    Height = 4\n"
      L"    TabOrder = 0\n"
      L"  end\n"
      L"end\n";
  TCheckerForm form(nullptr);
  form.ReadFormFile(unusual);
  UnicodeString written = WriteFormText(&form);
  // What the file did not list (the top, always written) follows what it did.
  EXPECT_EQ(written.Pos(L"object Form1: TCheckerForm\n  Caption = 'Odd'\n  TextHeight = 13\n  Left = 5\n  Top = 0\n"), 1)
      << written;
  EXPECT_GT(written.Pos(L"    OnClick = Button1Click\n    Caption = 'Go'\n    Left = 1\n"), 0);
  // A control built in code: geometry first, then properties and events alphabetically, as the
  // stored form files have them (the main form's file reads back to the same bytes this way).
  TCheckerForm built(nullptr);
  built.SetName(L"Built");
  auto* button = new TButton(&built);
  button->SetName(L"Button1");
  button->SetParent(&built);
  button->SetBounds(1, 2, 3, 4);
  button->SetTag(7);
  button->BindEvent(L"OnClick", L"Button1Click");
  // Caption is written as 'Button1' although the test never set it.
  UnicodeString text = WriteFormText(&built);
  EXPECT_GT(text.Pos(L"    Tag = 7\n    Left = 1\n    Top = 2\n    Width = 3\n    Height = 4\n"
                     L"    Caption = 'Button1'\n    TabOrder = 0\n    OnClick = Button1Click\n"),
            0)
      << text;
  // The form's own defaults are written after everything set in code.
  EXPECT_GT(text.Pos(L"  OldCreateOrder = False\n  PixelsPerInch = 96\n  TextHeight = 13\n"), 0) << text;
}

TEST_F(FormReader, ListLikeControlsKeepTheirSelectionThoughTheIndexIsWrittenBeforeTheItems) {
  TCheckerForm built(nullptr);
  built.SetName(L"Built");
  auto add = [&built](auto* control, const wchar_t* name) {
    control->SetName(name);
    control->SetParent(&built);
    return control;
  };
  auto* combo = add(new TComboBox(&built), L"Combo1");
  auto* list = add(new TListBox(&built), L"List1");
  auto* radio = add(new TRadioGroup(&built), L"Radio1");
  auto* rzRadio = add(new TRzRadioGroup(&built), L"RzRadio1");
  auto* tabs = add(new TTabControl(&built), L"Tabs1");
  for (TStrings* items : {combo->Items(), list->Items(), radio->Items(), rzRadio->Items(), tabs->Tabs()}) {
    items->Add(L"a");
    items->Add(L"b");
  }
  combo->SetItemIndex(1);
  list->SetItemIndex(1);
  radio->SetItemIndex(1);
  rzRadio->SetItemIndex(1);
  tabs->SetTabIndex(1);
  UnicodeString text = WriteFormText(&built);
  // In the file, ItemIndex comes before the items it selects, so the reader has to apply it once
  // the items are loaded. ASSERT stops the test if the order differs.
  ASSERT_LT(text.Pos(L"ItemIndex = 1"), text.Pos(L"Items.Strings")) << text;

  TCheckerForm read(nullptr);
  read.ReadFormFile(text);
  auto* readCombo = read.FindComponentAs<TComboBox>(L"Combo1");
  EXPECT_EQ(readCombo->ItemIndex(), 1);
  // The combo box's text follows the selected item.
  EXPECT_EQ(readCombo->Text(), L"b");
  EXPECT_EQ(read.FindComponentAs<TListBox>(L"List1")->ItemIndex(), 1);
  EXPECT_EQ(read.FindComponentAs<TRadioGroup>(L"Radio1")->ItemIndex(), 1);
  EXPECT_EQ(read.FindComponentAs<TRzRadioGroup>(L"RzRadio1")->ItemIndex(), 1);
  EXPECT_EQ(read.FindComponentAs<TTabControl>(L"Tabs1")->TabIndex(), 1);
  EXPECT_EQ(WriteFormText(&read), text);
}

TEST_F(FormReader, AnIndexBeyondTheItemsReadSelectsNothingOnceLoaded) {
  // Each index is past the items read: 5 of 2 items, 2 of items 0 to 1, and 3 with no tabs at all.
  // Once loading is over, each gives -1.
  const UnicodeString text =
      L"object Form1: TCheckerForm\n"
      L"  object Combo1: TComboBox\n"
      L"    ItemIndex = 5\n"
      L"    Items.Strings = (\n"
      L"      'a'\n"
      L"      'b')\n"
      L"  end\n"
      L"  object Radio1: TRadioGroup\n"
      L"    ItemIndex = 2\n"
      L"    Items.Strings = (\n"
      L"      'a'\n"
      L"      'b')\n"
      L"  end\n"
      L"  object Tabs1: TTabControl\n"
      L"    TabIndex = 3\n"
      L"  end\n"
      L"end\n";
  TCheckerForm form(nullptr);
  form.ReadFormFile(text);
  EXPECT_EQ(form.FindComponentAs<TComboBox>(L"Combo1")->ItemIndex(), -1);
  EXPECT_EQ(form.FindComponentAs<TRadioGroup>(L"Radio1")->ItemIndex(), -1);
  EXPECT_EQ(form.FindComponentAs<TTabControl>(L"Tabs1")->TabIndex(), -1);
}
