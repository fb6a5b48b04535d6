// Every entry kind on one form: designed in English, switched to French and given French texts,
// written to a form file, read back into a new form and switched to English and to French again. Each
// row is one translated property of one component, checked in both languages after the reload. Shown as
// a window, every text the translator changes reaches the widgets, not only the controls.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>

#include <functional>

#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "platform/vcl/VclClasses.h"
#include "translation/Translationclasses.h"
#include "translation/Ttranslator.h"

namespace {

// One row of the tables below: the component by name, a label used only in failure messages, a
// getter and setter that turn the property into text and back, and the value it must hold in each
// language.
struct TTranslatedProperty {
  const wchar_t* Component;
  const wchar_t* Property;
  // Get returns every property as text, so text and number rows are compared the same way against
  // English and French.
  std::function<UnicodeString(TComponent*)> Get;
  std::function<void(TComponent*, const UnicodeString&)> Set;
  UnicodeString English;
  UnicodeString French;
};

// The component is cast to T& only when Get or Set runs, not when the row is built. A row naming a
// component of another type therefore fails at use with std::bad_cast.
template <class T>
TTranslatedProperty Text(const wchar_t* name, const wchar_t* property, UnicodeString (T::*get)() const,
                         void (T::*set)(const UnicodeString&), UnicodeString english, UnicodeString french) {
  return {name, property, [get](TComponent* c) { return (dynamic_cast<T&>(*c).*get)(); },
          [set](TComponent* c, const UnicodeString& v) { (dynamic_cast<T&>(*c).*set)(v); }, english, french};
}

// An int property kept as text: 484 becomes "484" through IntToStr, Set turns "520" back into 520
// with StrToInt, and Get's IntToStr output is what gets compared.
template <class T>
TTranslatedProperty Number(const wchar_t* name, const wchar_t* property, int (T::*get)() const,
                           void (T::*set)(int), int english, int french) {
  return {name, property, [get](TComponent* c) { return IntToStr((dynamic_cast<T&>(*c).*get)()); },
          [set](TComponent* c, const UnicodeString& v) { (dynamic_cast<T&>(*c).*set)(StrToInt(v)); },
          IntToStr(english), IntToStr(french)};
}

// The text of item index of a string list the component shows.
template <class T>
TTranslatedProperty Line(const wchar_t* name, TStrings* (T::*items)() const, int index, UnicodeString english,
                         UnicodeString french) {
  // The index is captured by value, so each row reads and writes one fixed line of the list. For
  // example, index 1 of "Yes\nNo" is "No".
  return {name, L"item",
          [items, index](TComponent* c) { return (dynamic_cast<T&>(*c).*items)()->Get(index); },
          [items, index](TComponent* c, const UnicodeString& v) { (dynamic_cast<T&>(*c).*items)()->Put(index, v); },
          english, french};
}

// A property of item index of a collection the component holds.
template <class T, class TItem, class TValue>
TTranslatedProperty Member(const wchar_t* name, TOwnedCollection<TItem>* (T::*items)() const, int index,
                           TValue (TItem::*get)() const, void (TItem::*set)(const TValue&), UnicodeString english,
                           UnicodeString french) {
  // The collection item is looked up again on each call. The same row therefore works on the
  // designed form and on the form read back, with no item pointer held between them.
  auto item = [items, index](TComponent* c) { return (dynamic_cast<T&>(*c).*items)()->Items(index); };
  // TValue must convert from and to UnicodeString, because Set passes the row's text and Get's
  // result is compared as text.
  return {name, L"collection item", [item, get](TComponent* c) { return (item(c)->*get)(); },
          [item, set](TComponent* c, const UnicodeString& v) { (item(c)->*set)(v); }, english, french};
}

// The component of that name on the form, the form itself included.
TComponent* Find(TComponent& form, const UnicodeString& name) {
  // FindComponent only searches the components the form owns, so the form's own name is checked
  // first, without regard to case. When neither matches, the result is nullptr.
  return SameText(form.Name(), name) ? &form : form.FindComponent(name);
}

// Every text the window shows: titles, captions, items, tabs.
QStringList TextsShown(QWidget* window) {
  // The window title stands for the form's caption. Each descendant widget then adds the texts of
  // every listed class it belongs to.
  QStringList texts{window->windowTitle()};
  // findChildren searches recursively, so widgets inside group boxes, panels and pages are
  // included. The checks are independent, so one widget can add texts under more than one class.
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    if (auto* list = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    if (auto* tabs = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
  }
  // The list can hold duplicates and empty strings, which is harmless because the test only asks
  // whether a text is contained in it.
  return texts;
}

// Each test gets a fresh form from the fixture. SetUp registers the control and translation
// classes before any form text is written or read.
class EntryKindsFormTest : public testing::Test {
protected:
  void SetUp() override {
    RegisterVclClasses();
    RegisterTranslationClasses();
  }

  // Each component is owned by the form, so FindComponent finds it and the form frees it. Only
  // components that are TControl get the form as parent, so menus, menu items, grid views, columns
  // and the translator stay unparented. The cast to TComponent* lets dynamic_cast start from any
  // T.
  template <class T>
  T* Add(const wchar_t* name) {
    auto* control = new T(form.get());
    control->SetName(name);
    if (auto* c = dynamic_cast<TControl*>(static_cast<TComponent*>(control))) c->SetParent(form.get());
    return control;
  }

  // These names are the ones the rows look up through Find. A row whose component is missing would
  // hand Set a null component.
  void Design() {
    form->SetName(L"FormOptions");
    Add<TLabel>(L"Label1");
    Add<TRzButton>(L"RzButton1");
    Add<TToolButton>(L"ToolButton1");
    Add<TRzGroupBar>(L"RzGroupBar1");
    Add<TEdit>(L"Edit1");
    Add<TLabeledEdit>(L"LabeledEdit1");
    auto* menu = Add<TMainMenu>(L"MainMenu1");
    auto* file = Add<TMenuItem>(L"File1");
    // The item is also put into the menu's items, not only owned by the form.
    menu->Items()->Add(file);
    auto* grid = Add<TcxGrid>(L"Grid1");
    auto* view = Add<TcxGridTableView>(L"GridView1");
    // The view and column are linked through SetParentComponent, since they are not placed as
    // controls.
    view->SetParentComponent(grid);
    Add<TcxGridColumn>(L"Column1")->SetParentComponent(view);
    // Newline-separated text gives one line per item. Rows with index 1 need at least two lines.
    Add<TRadioGroup>(L"RadioGroup1")->Items()->SetText(L"Yes\nNo");
    Add<TRzRadioGroup>(L"RzRadioGroup1")->Items()->SetText(L"Portrait\nLandscape");
    Add<TRzCheckGroup>(L"RzCheckGroup1")->Items()->SetText(L"Roads\nRivers");
    auto* combo = Add<TComboBox>(L"ComboBox1");
    combo->Items()->SetText(L"Red\nGreen");
    // "Green" is selected, and the first test expects index 1 to survive every language switch.
    combo->SetItemIndex(1);
    Add<TListBox>(L"ListBox1")->Items()->SetText(L"North\nSouth");
    Add<TCheckListBox>(L"CheckListBox1")->Items()->SetText(L"East");
    auto* group = Add<TRzGroup>(L"RzGroup1");
    // Two items, so that the Member row for index 1 has an item to write into.
    group->Items()->Add();
    group->Items()->Add();
    Add<TTabControl>(L"TabControl1")->Tabs()->SetText(L"General\nAdvanced");
    auto* rzTabs = Add<TRzTabControl>(L"RzTabControl1");
    rzTabs->Tabs()->Add();
    auto* bar = Add<TStatusBar>(L"StatusBar1");
    // Two panels: panel 1 carries the translated text row, and panel 0 the width row.
    bar->Panels()->Add();
    bar->Panels()->Add();
    auto* buttons = Add<TRzDialogButtons>(L"RzDialogButtons1");
    buttons->SetShowHelpButton(true);
    // The translator is kept so the tests can switch its language. The form owns it.
    translator = Add<TTranslator>(L"Translator1");
  }

  // The translator pointer does not own anything and is set only by Design; the form frees it.
  std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
  TTranslator* translator = nullptr;
  TScriptedDialogsScope dialogs;
};

TEST_F(EntryKindsFormTest, EveryKindSurvivesTheFormFileInBothLanguages) {
  // Every row has different English and French values except RzRadioGroup1's caption,
  // "Orientation" in both. That row passes whichever language is shown.
  const TTranslatedProperty rows[] = {
      Text(L"FormOptions", L"caption", &TControl::Caption, &TControl::SetCaption, L"Options", L"Réglages"),
      Number(L"FormOptions", L"width", &TControl::Width, &TControl::SetWidth, 484, 520),
      Text(L"Label1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Two\rlines", L"Deux\rlignes"),
      Number(L"Label1", L"left", &TControl::Left, &TControl::SetLeft, 10, 14),
      Text(L"RzButton1", L"caption", &TControl::Caption, &TControl::SetCaption, L"&Apply", L"&Appliquer"),
      Text(L"RzButton1", L"hint", &TControl::Hint, &TControl::SetHint, L"Apply\rnow", L"Appliquer\rtout de suite"),
      Text(L"ToolButton1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Open", L"Ouvrir"),
      Text(L"RzGroupBar1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Tasks", L"Tâches"),
      Text(L"Edit1", L"hint", &TControl::Hint, &TControl::SetHint, L"Type here", L"Tapez ici"),
      Number(L"Edit1", L"top", &TControl::Top, &TControl::SetTop, 40, 44),
      Text(L"LabeledEdit1", L"hint", &TControl::Hint, &TControl::SetHint, L"City name", L"Nom de ville"),
      {L"LabeledEdit1", L"label", [](TComponent* c) { return dynamic_cast<TLabeledEdit&>(*c).EditLabel()->Caption(); },
       [](TComponent* c, const UnicodeString& v) { dynamic_cast<TLabeledEdit&>(*c).EditLabel()->SetCaption(v); },
       L"City", L"Ville"},
      Text(L"File1", L"caption", &TMenuItem::Caption, &TMenuItem::SetCaption, L"&File", L"&Fichier"),
      Text(L"File1", L"hint", &TMenuItem::Hint, &TMenuItem::SetHint, L"Files", L"Fichiers"),
      Text(L"Column1", L"caption", &TcxCustomGridTableItem::Caption, &TcxCustomGridTableItem::SetCaption, L"Name",
           L"Nom"),
      Number(L"Column1", L"width", &TcxCustomGridTableItem::Width, &TcxCustomGridTableItem::SetWidth, 100, 120),
      Text(L"RadioGroup1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Answer", L"Réponse"),
      Line(L"RadioGroup1", &TCustomRadioGroup::Items, 0, L"Yes", L"Oui"),
      Line(L"RadioGroup1", &TCustomRadioGroup::Items, 1, L"No", L"Non"),
      Text(L"RzRadioGroup1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Orientation", L"Orientation"),
      Line(L"RzRadioGroup1", &TRzCustomRadioGroup::Items, 1, L"Landscape", L"Paysage"),
      Line(L"RzCheckGroup1", &TRzCustomCheckGroup::Items, 0, L"Roads", L"Routes"),
      Line(L"RzCheckGroup1", &TRzCustomCheckGroup::Items, 1, L"Rivers", L"Rivières"),
      Number(L"RzCheckGroup1", L"height", &TControl::Height, &TControl::SetHeight, 80, 96),
      Line(L"ComboBox1", &TCustomListControl::Items, 0, L"Red", L"Rouge"),
      Line(L"ComboBox1", &TCustomListControl::Items, 1, L"Green", L"Vert"),
      Text(L"ComboBox1", L"hint", &TControl::Hint, &TControl::SetHint, L"Colour", L"Couleur"),
      Line(L"ListBox1", &TCustomListControl::Items, 1, L"South", L"Sud"),
      Line(L"CheckListBox1", &TCustomListControl::Items, 0, L"East", L"Est"),
      Text(L"RzGroup1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Tools", L"Outils"),
      Number(L"RzGroup1", L"opened height", &TRzGroup::OpenedHeight, &TRzGroup::SetOpenedHeight, 120, 140),
      Member(L"RzGroup1", &TRzGroup::Items, 1, &TRzGroupItem::Caption, &TRzGroupItem::SetCaption, L"Print",
             L"Imprimer"),
      Line(L"TabControl1", &TTabControl::Tabs, 1, L"Advanced", L"Avancé"),
      Number(L"TabControl1", L"width", &TControl::Width, &TControl::SetWidth, 414, 426),
      Member(L"RzTabControl1", &TRzTabControl::Tabs, 0, &TRzTabCollectionItem::Caption,
             &TRzTabCollectionItem::SetCaption, L"All", L"Tous"),
      Text(L"StatusBar1", L"simple text", &TStatusBar::SimpleText, &TStatusBar::SetSimpleText, L"Ready", L"Prêt"),
      Member(L"StatusBar1", &TStatusBar::Panels, 1, &TStatusPanel::Text, &TStatusPanel::SetText, L"Line 1",
             L"Ligne 1"),
      {L"StatusBar1", L"panel width", [](TComponent* c) { return IntToStr(dynamic_cast<TStatusBar&>(*c).Panels()->Items(0)->Width()); },
       [](TComponent* c, const UnicodeString& v) { dynamic_cast<TStatusBar&>(*c).Panels()->Items(0)->SetWidth(StrToInt(v)); },
       L"60", L"80"},
      Text(L"RzDialogButtons1", L"cancel", &TRzDialogButtons::CaptionCancel, &TRzDialogButtons::SetCaptionCancel,
           L"Cancel", L"Annuler"),
      Text(L"RzDialogButtons1", L"help", &TRzDialogButtons::CaptionHelp, &TRzDialogButtons::SetCaptionHelp, L"&Help",
           L"&Aide"),
      Number(L"RzDialogButtons1", L"OK width", &TRzDialogButtons::WidthOk, &TRzDialogButtons::SetWidthOk, 75, 90),
      Text(L"RzDialogButtons1", L"hint", &TControl::Hint, &TControl::SetHint, L"Choose", L"Choisir"),
  };
  // The form is put in design state before any component is created or any language is switched.
  form->SetDesigning(true);
  Design();
  // The English texts are set before the switch to French and the French texts after it, so each
  // language's texts are set while that language is current.
  for (const TTranslatedProperty& row : rows) row.Set(Find(*form, row.Component), row.English);

  translator->SetLanguage(vx::lgFrench);
  for (const TTranslatedProperty& row : rows) row.Set(Find(*form, row.Component), row.French);
  // Written after the French texts, so the form text carries the form in French together with the
  // translator's records.
  const UnicodeString text = WriteFormText(form.get());
  EXPECT_NE(0, text.Pos(L"'TForm Name : FormOptions'")) << text;
  // The third field of the position and size line is the width: 520 is the French width, not the
  // English 484.
  EXPECT_NE(0, text.Pos(L"' - Position & Size: ,,520,")) << text;

  // A separate form built only from the text, so everything checked below comes from the form
  // file.
  TForm loaded(nullptr);
  ReadFormText(&loaded, text);
  auto* loadedTranslator = loaded.FindComponentAs<TTranslator>(L"Translator1");
  // The checks below all go through this translator, so the test stops here if it was not read
  // back.
  ASSERT_NE(nullptr, loadedTranslator);
  auto* combo = loaded.FindComponentAs<TComboBox>(L"ComboBox1");
  // English, then French, then English again. Returning to English after French shows that the
  // English texts are restored from the records and not merely left in place.
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench, vx::lgEnglish}) {
    loadedTranslator->Translate(language);
    for (const TTranslatedProperty& row : rows) {
      TComponent* component = Find(loaded, row.Component);
      ASSERT_NE(nullptr, component) << row.Component;
      // The failure message names the component, the property and the language number.
      EXPECT_EQ(language == vx::lgEnglish ? row.English : row.French, row.Get(component))
          << row.Component << " " << row.Property << " in language " << static_cast<int>(language);
    }
    // The combo box's item texts change with each switch, yet the selected index must stay 1.
    EXPECT_EQ(1, combo->ItemIndex()) << "the selection stays across a switch";
  }
  // The records read write back the same.
  loadedTranslator->Translate(vx::lgFrench);
  const UnicodeString rewritten = WriteFormText(&loaded);
  // Only the part from the translator object to the end is compared, so the check covers the
  // records and not how the controls are written.
  auto records = [](const UnicodeString& t) { return t.SubString(t.Pos(L"object Translator1"), t.Length()); };
  EXPECT_EQ(records(text), records(rewritten));
}

// Shown as a window after a language switch, the widgets show what the controls hold: one control of
// each translated kind, every text it shows.
TEST_F(EntryKindsFormTest, AShownWindowShowsTheLanguageItIsSwitchedTo) {
  // Design does not create several of these components (Button1 to SpeedButton1 and TabSheet1);
  // they are added before the texts are set.
  const TTranslatedProperty rows[] = {
      Text(L"FormOptions", L"caption", &TControl::Caption, &TControl::SetCaption, L"Options", L"Réglages"),
      Text(L"Label1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Label", L"Étiquette"),
      Text(L"Button1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Check", L"Vérifier"),
      Text(L"BitBtn1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Close", L"Fermer"),
      Text(L"CheckBox1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Daily", L"Chaque jour"),
      Text(L"RadioButton1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Metric", L"Métrique"),
      Text(L"StaticText1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Static", L"Statique"),
      Text(L"Panel1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Panel", L"Panneau"),
      Text(L"GroupBox1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Group", L"Groupe"),
      Text(L"SpeedButton1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Speed", L"Rapide"),
      Text(L"TabSheet1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Sheet", L"Feuille"),
      Text(L"RzButton1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Apply", L"Appliquer"),
      Text(L"ToolButton1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Open", L"Ouvrir"),
      {L"LabeledEdit1", L"label", [](TComponent* c) { return dynamic_cast<TLabeledEdit&>(*c).EditLabel()->Caption(); },
       [](TComponent* c, const UnicodeString& v) { dynamic_cast<TLabeledEdit&>(*c).EditLabel()->SetCaption(v); },
       L"City", L"Ville"},
      Text(L"RadioGroup1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Answer", L"Réponse"),
      Line(L"RadioGroup1", &TCustomRadioGroup::Items, 1, L"No", L"Non"),
      Line(L"RzRadioGroup1", &TRzCustomRadioGroup::Items, 1, L"Landscape", L"Paysage"),
      Text(L"RzCheckGroup1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Layers", L"Couches"),
      Line(L"RzCheckGroup1", &TRzCustomCheckGroup::Items, 0, L"Roads", L"Routes"),
      Line(L"ComboBox1", &TCustomListControl::Items, 0, L"Red", L"Rouge"),
      Line(L"ListBox1", &TCustomListControl::Items, 1, L"South", L"Sud"),
      Line(L"CheckListBox1", &TCustomListControl::Items, 0, L"East", L"Est"),
      Line(L"TabControl1", &TTabControl::Tabs, 1, L"Advanced", L"Avancé"),
      Text(L"RzGroup1", L"caption", &TControl::Caption, &TControl::SetCaption, L"Tools", L"Outils"),
      Member(L"RzGroup1", &TRzGroup::Items, 1, &TRzGroupItem::Caption, &TRzGroupItem::SetCaption, L"Print",
             L"Imprimer"),
      Member(L"RzTabControl1", &TRzTabControl::Tabs, 0, &TRzTabCollectionItem::Caption,
             &TRzTabCollectionItem::SetCaption, L"All", L"Tous"),
      Member(L"StatusBar1", &TStatusBar::Panels, 1, &TStatusPanel::Text, &TStatusPanel::SetText, L"Line 1",
             L"Ligne 1"),
      Text(L"RzDialogButtons1", L"cancel", &TRzDialogButtons::CaptionCancel, &TRzDialogButtons::SetCaptionCancel,
           L"Cancel", L"Annuler"),
  };
  form->SetDesigning(true);
  Design();
  for (TControl* c : std::initializer_list<TControl*>{
           Add<TButton>(L"Button1"), Add<TBitBtn>(L"BitBtn1"), Add<TCheckBox>(L"CheckBox1"),
           Add<TRadioButton>(L"RadioButton1"), Add<TStaticText>(L"StaticText1"), Add<TPanel>(L"Panel1"),
           Add<TGroupBox>(L"GroupBox1"), Add<TSpeedButton>(L"SpeedButton1")})
    c->SetTop(300);
  // The sheet is placed in a page control so that its caption has a tab where TextsShown can read
  // it.
  Add<TTabSheet>(L"TabSheet1")->SetPageControl(Add<TPageControl>(L"PageControl1"));
  for (const TTranslatedProperty& row : rows) row.Set(Find(*form, row.Component), row.English);
  translator->SetLanguage(vx::lgFrench);
  for (const TTranslatedProperty& row : rows) row.Set(Find(*form, row.Component), row.French);
  const UnicodeString text = WriteFormText(form.get());

  // Writable argc and argv, with argv ending in nullptr. They live for the whole block in which
  // the Qt platform object exists.
  int argc = 1;
  char name[] = "translation_tests";
  char* argv[] = {name, nullptr};
  // The screen's pixels per inch are saved here and put back after the platform is gone, so later
  // tests see the value from before.
  const int pixelsPerInch = Screen->PixelsPerInch();
  {
    // The block ends the shown form's life before the platform's, because locals are destroyed in
    // reverse order.
    TQtPlatform platform(argc, argv);
    TForm shown(nullptr);
    ReadFormText(&shown, text);
    auto* shownTranslator = shown.FindComponentAs<TTranslator>(L"Translator1");
    ASSERT_NE(nullptr, shownTranslator);
    // English is set before the window is shown, so each check in the loop follows a real switch
    // of language on a visible window.
    shownTranslator->Translate(vx::lgEnglish);
    shown.Show();
    for (vx::TLanguage language : {vx::lgFrench, vx::lgEnglish}) {
      shownTranslator->Translate(language);
      // Pending events are processed so that the widgets have taken the new texts before they are
      // read.
      QApplication::processEvents();
      const QStringList texts = TextsShown(WidgetOf(shown));
      for (const TTranslatedProperty& row : rows) {
        const UnicodeString expected = language == vx::lgFrench ? row.French : row.English;
        // The expected text is converted to a QString for contains(), which compares
        // case-sensitively by default.
        EXPECT_TRUE(texts.contains(QString::fromStdWString(expected.Std())))
            << row.Component << " " << row.Property << " does not show " << expected;
      }
    }
    // The window is hidden while the platform still exists.
    shown.Hide();
  }
  Screen->SetPixelsPerInch(pixelsPerInch);
}

// A frame carries its own translator: its entry keeps the hint and the size.
TEST_F(EntryKindsFormTest, AFrameWithItsTranslator) {
  // The frame has no owner and carries its own translator, which the frame owns.
  TFrame frame(nullptr);
  frame.SetName(L"FrameStation");
  frame.SetDesigning(true);
  frame.SetHint(L"Station");
  // 320 by 240 is the English size, and the hint "Station" is the English hint.
  frame.SetBounds(0, 0, 320, 240);
  auto* frameTranslator = new TTranslator(&frame);
  frameTranslator->SetName(L"Translator1");
  // After the switch to French, the hint and width set here become the French values: "Poste" and
  // 400.
  frameTranslator->SetLanguage(vx::lgFrench);
  frame.SetHint(L"Poste");
  frame.SetWidth(400);
  const UnicodeString text = WriteFormText(&frame);
  // The frame's record is written with its own type name, in the same way as a form's.
  EXPECT_NE(0, text.Pos(L"'TFrame Name : FrameStation'")) << text;

  TFrame loaded(nullptr);
  ReadFormText(&loaded, text);
  auto* loadedTranslator = loaded.FindComponentAs<TTranslator>(L"Translator1");
  ASSERT_NE(nullptr, loadedTranslator);
  // English brings back the hint and the width of 320 that were set before the switch.
  loadedTranslator->Translate(vx::lgEnglish);
  EXPECT_EQ(L"Station", loaded.Hint());
  EXPECT_EQ(320, loaded.Width());
  // French then gives back "Poste" and 400 from the same records.
  loadedTranslator->Translate(vx::lgFrench);
  EXPECT_EQ(L"Poste", loaded.Hint());
  EXPECT_EQ(400, loaded.Width());
}

}  // namespace
