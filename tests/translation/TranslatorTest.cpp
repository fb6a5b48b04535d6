// The translator on a form: switching at run time and design time, its form-file properties, a whole
// form written, read back and switched, the refused second translator (in code and in a form file),
// and the removal warning.
#include <gtest/gtest.h>

#include "platform/vcl/Application.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/VclClasses.h"
#include "translation/Translationclasses.h"
#include "translation/Tstringmanager.h"
#include "translation/Ttranslator.h"

namespace {

// Each test starts with the VCL and translation classes registered; the form-text readings below
// make TForm, TButton, TTranslator and TStringManager from the class names in the text.
class TranslatorTest : public testing::Test {
protected:
  void SetUp() override {
    RegisterVclClasses();
    RegisterTranslationClasses();
  }

  // Makes a control owned by the given owner, which counts it among its components. When the owner
  // is not a TWinControl, the dynamic_cast gives null and the control is left without a parent.
  template <class T>
  T* Add(TComponent* owner, const wchar_t* name, const wchar_t* caption) {
    auto* control = new T(owner);
    control->SetName(name);
    control->SetCaption(caption);
    control->SetParent(dynamic_cast<TWinControl*>(owner));
    return control;
  }

  // Lives for the whole test; the tests read dialogs->Shown to see which message boxes were asked
  // for, with their caption, text and type.
  TScriptedDialogsScope dialogs;
};

TEST_F(TranslatorTest, WholeFormWrittenReadBackAndSwitched) {
  std::unique_ptr<TForm> designed = std::make_unique<TForm>(nullptr);
  designed->SetName(L"FormOptions");
  designed->SetDesigning(true);
  auto* cancel = Add<TButton>(designed.get(), L"ButtonCancel", L"Cancel");
  cancel->SetBounds(374, 148, 92, 30);
  cancel->SetHint(L"Closes\nthe form");
  auto* check = Add<TCheckBox>(designed.get(), L"CheckBox1", L"Keep");
  auto* translator = new TTranslator(designed.get());
  translator->SetName(L"Translator1");
  auto* table = new TStringManager(designed.get());
  table->SetName(L"StringManager1");
  table->EnglishStrings()->SetText(L"Yes\nNo");
  table->FrenchStrings()->SetText(L"Oui\nNon");

  // The first switch of a new translator stores the English texts before it applies French.
  translator->SetLanguage(vx::lgFrench);
  // No French texts were stored yet, so the switch empties the caption. The edits below are then
  // made while the translator is in French, and they are what gets written for French.
  EXPECT_EQ(L"", cancel->Caption());
  cancel->SetCaption(L"Annuler");
  cancel->SetHint(L"Ferme");
  cancel->SetWidth(75);
  check->SetCaption(L"Garder");
  const UnicodeString text = WriteFormText(designed.get());
  // The written text holds the Language property, a header line for each translated control and,
  // for the hint, its line feed as a backslash and n inside the quoted line.
  EXPECT_NE(text.Pos(L"Language = lgFrench"), 0) << text;
  EXPECT_NE(text.Pos(L"'TControl Name : ButtonCancel'"), 0) << text;
  EXPECT_NE(text.Pos(L"' - Hint: Closes\\nthe form'"), 0) << text;

  // A fresh form with no parent or owner is filled only from the written text, so each check below
  // shows what the text alone carries.
  TForm loaded(nullptr);
  ReadFormText(&loaded, text);
  auto* loadedTranslator = loaded.FindComponentAs<TTranslator>(L"Translator1");
  auto* loadedCancel = loaded.FindComponentAs<TButton>(L"ButtonCancel");
  auto* loadedCheck = loaded.FindComponentAs<TCheckBox>(L"CheckBox1");
  ASSERT_TRUE(loadedTranslator && loadedCancel && loadedCheck);
  EXPECT_EQ(vx::lgFrench, loadedTranslator->Language());
  EXPECT_EQ(3, loadedTranslator->TranslatedControls().GetCount());  // the form, the button, the check box
  auto* loadedTable = loaded.FindComponentAs<TStringManager>(L"StringManager1");
  ASSERT_TRUE(loadedTable);
  // The string tables are compared line by line with those of the designed form, in both
  // languages.
  EXPECT_EQ(table->EnglishStrings()->Lines(), loadedTable->EnglishStrings()->Lines());
  EXPECT_EQ(table->FrenchStrings()->Lines(), loadedTable->FrenchStrings()->Lines());

  loadedTranslator->Translate(vx::lgEnglish);
  EXPECT_EQ(L"Cancel", loadedCancel->Caption());
  // The hint was set with a line feed; after the write and the read it comes back with a carriage
  // return in its place.
  EXPECT_EQ(L"Closes\rthe form", loadedCancel->Hint());
  EXPECT_EQ(92, loadedCancel->Width());
  EXPECT_EQ(L"Keep", loadedCheck->Caption());
  loadedTranslator->Translate(vx::lgFrench);
  EXPECT_EQ(L"Annuler", loadedCancel->Caption());
  EXPECT_EQ(L"Ferme", loadedCancel->Hint());
  EXPECT_EQ(75, loadedCancel->Width());
  EXPECT_EQ(L"Garder", loadedCheck->Caption());

  // Reading then writing gives the same text.
  EXPECT_EQ(text, WriteFormText(&loaded));
}

// The Language value is filled in through the %s. The button's caption in the file is the English
// 'Cancel', while the translator's entry also holds a French caption.
const wchar_t* const FrenchForm =
    L"object Form1: TForm\n"
    L"  object Button1: TButton\n"
    L"    Caption = 'Cancel'\n"
    L"  end\n"
    L"  object Translator1: TTranslator\n"
    L"    Language = %s\n"
    L"    Components = (\n"
    L"      'TControl Name : Button1'\n"
    L"      ' English-Section'\n"
    L"      ' - Caption: Cancel'\n"
    L"      ' French-Section'\n"
    L"      ' - Caption: Annuler')\n"
    L"  end\n"
    L"end\n";

TEST_F(TranslatorTest, LanguageIsReadWithoutBeingApplied) {
  TForm form(nullptr);
  ReadFormText(&form, Format(FrenchForm, L"lgFrench"));
  EXPECT_EQ(vx::lgFrench, form.FindComponentAs<TTranslator>(L"Translator1")->Language());
  // The French language is read, but it is not applied: the caption stays as the file set it.
  EXPECT_EQ(L"Cancel", form.FindComponentAs<TButton>(L"Button1")->Caption());

  TForm german(nullptr);
  // lgGerman names no language the reader knows, so the read fails with EReadError.
  EXPECT_THROW(ReadFormText(&german, Format(FrenchForm, L"lgGerman")), EReadError);
}

TEST_F(TranslatorTest, RunTimeReappliesAndFiresDesignTimeDoesNeither) {
  // The same steps run twice, first at run time and then at design time, each time on a new form.
  for (bool designing : {false, true}) {
    TForm form(nullptr);
    form.SetName(L"Form1");
    auto* button = Add<TButton>(&form, L"Button1", L"Cancel");
    auto* translator = new TTranslator(&form);
    translator->TranslatedControls().LoadFromLines({L"TControl Name : Button1", L" English-Section",
                                                    L" - Caption: Cancel", L" French-Section", L" - Caption: Annuler"});
    int fired = 0;
    // Counts the language-change events and checks that the translator itself is the sender of
    // each.
    translator->OnLanguageChange = [&](TObject* sender) {
      EXPECT_EQ(translator, sender);
      ++fired;
    };
    form.SetDesigning(designing);
    // The caption is edited while the translator is already in English, before the switches below.
    button->SetCaption(L"Changed");
    translator->Translate(vx::lgEnglish);
    // Asking for the current language at run time puts the stored "Cancel" back and fires once. At
    // design time it neither applies nor fires, so "Changed" stays.
    EXPECT_EQ(designing ? L"Changed" : L"Cancel", button->Caption());
    EXPECT_EQ(designing ? 0 : 1, fired);
    translator->Translate(vx::lgFrench);
    EXPECT_EQ(L"Annuler", button->Caption());
    EXPECT_EQ(designing ? 0 : 2, fired);
    if (designing) {
      // The edit made before the switch was kept for English.
      translator->Translate(vx::lgEnglish);
      EXPECT_EQ(L"Changed", button->Caption());
    }
  }
}

// A translator on another form switches the string table of the application's main form. The main
// form in place before is put back at the end.
TEST_F(TranslatorTest, MainFormStringTableFollowsRunTimeSwitches) {
  TForm mainForm(nullptr);
  auto* table = new TStringManager(&mainForm);
  int tableEvents = 0;
  table->OnLanguageChange = [&](TObject*) { ++tableEvents; };
  TCustomForm* previous = Application->MainForm();
  Application->SetMainForm(&mainForm);

  TForm dialog(nullptr);
  Add<TButton>(&dialog, L"Button1", L"OK");
  auto* translator = new TTranslator(&dialog);
  // The translator has no entries yet, so the switch to French leaves the table in English.
  translator->Translate(vx::lgFrench);
  EXPECT_EQ(vx::lgEnglish, table->Language()) << "a translator without entries switches nothing";
  // A single header line with no sections is enough for the switch to carry the table along.
  translator->TranslatedControls().LoadFromLines({L"TControl Name : Button1"});
  translator->Translate(vx::lgFrench);
  EXPECT_EQ(vx::lgFrench, table->Language());
  // The table follows the switch without firing its own OnLanguageChange.
  EXPECT_EQ(0, tableEvents);
  Application->SetMainForm(previous);
}

// A control whose text cannot be set, to make a switch fail half-way.
class TFailingButton : public TButton {
  VX_CLASS(TFailingButton, TButton)
public:
  using TButton::TButton;
  // Refuses the text "boom", which is the French caption of the entry below, so the switch fails
  // part-way through the controls.
  void SetText(const UnicodeString& text) override {
    if (text == L"boom") throw EInvalidOperation(L"refused");
    TButton::SetText(text);
  }
};
VX_IMPLEMENT_CLASS(TFailingButton, TButton)

TEST_F(TranslatorTest, AFailedSwitchRestoresScaleAndLeavesTheTranslatorUsable) {
  // The screen is at 144 pixels per inch during the switch and is set back to 96 before the
  // checks. The form is then expected at its 400 by 300 again.
  Screen->SetPixelsPerInch(144);
  TForm form(nullptr);
  form.SetName(L"Form1");
  form.SetBounds(0, 0, 400, 300);
  auto* button = Add<TFailingButton>(&form, L"Button1", L"Cancel");
  button->SetBounds(10, 10, 90, 30);
  auto* translator = new TTranslator(&form);
  translator->TranslatedControls().LoadFromLines({L"TControl Name : Button1", L" English-Section",
                                                  L" - Caption: Cancel", L" French-Section", L" - Caption: boom"});
  EXPECT_THROW(translator->Translate(vx::lgFrench), EInvalidOperation);
  Screen->SetPixelsPerInch(96);
  EXPECT_EQ(400, form.Width());
  EXPECT_EQ(300, form.Height());
  // The failed switch leaves the language at English.
  EXPECT_EQ(vx::lgEnglish, translator->Language());
  button->SetCaption(L"x");
  // At run time, a switch to the current language reapplies the stored English caption over the
  // "x" just set, which shows the translator still works.
  translator->Translate(vx::lgEnglish);
  EXPECT_EQ(L"Cancel", button->Caption());
}

// The form's own layout on resizing runs after a switch gives it the design's size: a handler that
// fails there fails the switch, as any failure of it does, and the program goes on.
TEST_F(TranslatorTest, AResizeHandlerThatFailsAfterASwitchFailsTheSwitch) {
  TForm form(nullptr);
  // In each Position & Size entry, left and top are left empty and width and height are given: 400
  // by 300 in English and 440 by 320 in French.
  ReadFormText(&form, L"object Form1: TForm\n"
                      L"  Width = 400\n"
                      L"  Height = 300\n"
                      L"  object Translator1: TTranslator\n"
                      L"    Components = (\n"
                      L"      'TForm Name : Form1'\n"
                      L"      ' English-Section'\n"
                      L"      ' - Caption: One'\n"
                      L"      ' - Hint: '\n"
                      L"      ' - Position & Size: ,,400,300'\n"
                      L"      ' French-Section'\n"
                      L"      ' - Caption: Un'\n"
                      L"      ' - Hint: '\n"
                      L"      ' - Position & Size: ,,440,320')\n"
                      L"  end\n"
                      L"end\n");
  int resized = 0;
  form.OnResize = [&](TObject*) {
    ++resized;
    throw EInvalidOperation(L"refused");
  };
  auto* translator = form.FindComponentAs<TTranslator>(L"Translator1");
  EXPECT_THROW(translator->Translate(vx::lgFrench), EInvalidOperation);
  // The handler ran once, so the switch stopped at its first failure.
  EXPECT_EQ(1, resized);
  EXPECT_EQ(vx::lgEnglish, translator->Language());
  form.OnResize = nullptr;
  translator->Translate(vx::lgFrench);
  // With the handler gone, the same switch goes through and applies both the French width and the
  // French caption.
  EXPECT_EQ(440, form.Width());
  EXPECT_EQ(L"Un", form.Caption());
}

// Windows for the forms shown, which leave the form's bounds as the form sets them.
struct TPlainPeer : TControlPeer {
  void Changed(TPeerChange) override {}
};
// A widget set whose loop, quit, message processing and modal run do nothing, so showing a form
// returns at once.
struct TPlainWidgetSet : TWidgetSet {
  std::unique_ptr<TControlPeer> CreatePeer(TControl&) override { return std::make_unique<TPlainPeer>(); }
  void Run() override {}
  void Quit() override {}
  void ProcessMessages() override {}
  void RunModal(TCustomForm&) override {}
};

// On a small screen with a panel above and a dock on the left, a shown form switched to a language whose
// size is larger than the work area is brought down to it, as when it was shown: at once when normal,
// and when restored after the switch while maximised. Made in code or read from a form file alike.
TEST_F(TranslatorTest, AShownFormSwitchedToALargerLanguageStaysInsideTheWorkArea) {
  TPlainWidgetSet widgets;
  SetWidgetSet(&widgets);
  Screen->SetSize(1024, 768);
  // The work area is smaller than the 1024 by 768 screen. The French size of 1100 by 800 is larger
  // than the screen itself, so the form has to end up exactly at the work area.
  const TBounds area{48, 30, 976, 738};
  Screen->SetWorkArea(area);
  const std::vector<UnicodeString> geometry = {
      L"TForm Name : Form1", L" English-Section", L" - Caption: One", L" - Hint: ", L" - Position & Size: ,,400,300",
      L" French-Section",    L" - Caption: Un",   L" - Hint: ",         L" - Position & Size: ,,1100,800"};
  // Four cases: made in code or read from a form file, each one shown normal or maximised.
  for (const bool fromFile : {false, true}) {
    for (const bool maximised : {false, true}) {
      const std::string what = std::string(fromFile ? "read from a form file" : "made in code") +
                               (maximised ? ", maximised then restored" : "");
      TForm form(nullptr);
      TTranslator* translator = nullptr;
      if (fromFile) {
        // The file places the form at Left 48 and Top 30 with a size of 400 by 300, the same as
        // the SetBounds of the code-made form.
        UnicodeString text = L"object Form1: TForm\n  Left = 48\n  Top = 30\n  Width = 400\n  Height = 300\n"
                             L"  object Translator1: TTranslator\n    Components = (";
        for (const UnicodeString& line : geometry) text += L"\n      '" + line + L"'";
        ReadFormText(&form, text + L")\n  end\nend\n");
        translator = form.FindComponentAs<TTranslator>(L"Translator1");
      } else {
        form.SetName(L"Form1");
        form.SetBounds(48, 30, 400, 300);
        translator = new TTranslator(&form);
        translator->TranslatedControls().LoadFromLines(geometry);
      }
      // The form is maximised before it is shown and restored only after the switch, so the
      // fitting has to happen at the restore.
      if (maximised) form.SetWindowState(wsMaximized);
      form.Show();
      translator->Translate(vx::lgFrench);
      if (maximised) form.SetWindowState(wsNormal);
      EXPECT_EQ(area, form.Bounds()) << what;
      EXPECT_EQ(L"Un", form.Caption()) << what;
    }
  }
  // Puts back a 1920 by 1080 screen and no widget set for the tests that follow.
  Screen->SetSize(1920, 1080);
  SetWidgetSet(nullptr);
}

TEST_F(TranslatorTest, SecondTranslatorIsRefusedAndHarmless) {
  TForm form(nullptr);
  auto* first = new TTranslator(&form);
  // The refused translator gets no owner (checked below), so the test frees it itself through the
  // unique_ptr.
  std::unique_ptr<TTranslator> second(new TTranslator(&form));
  ASSERT_EQ(1u, dialogs->Shown.size());
  EXPECT_EQ(L"Translator Duplicate", dialogs->Shown[0].Caption);
  EXPECT_EQ(L"This form already has a Translator. \nOnly one Translator per form is permitted.", dialogs->Shown[0].Text);
  EXPECT_EQ(mtError, dialogs->Shown[0].Type);
  // The refusal detaches it from the form: the form keeps exactly one component, the first
  // translator.
  EXPECT_EQ(nullptr, second->Owner());
  EXPECT_EQ(1, form.ComponentCount());
  EXPECT_EQ(first, form.Components(0));
  EXPECT_EQ(nullptr, second->GetTranslatorManager());
  // Although refused, it still gives edit properties and still switches, recording French as its
  // language.
  ASSERT_NE(nullptr, second->EditProperties());
  second->Translate(vx::lgFrench);
  EXPECT_EQ(vx::lgFrench, second->Language());

  // A translator without an owner switches on its own and counts as the only one for a null form.
  TTranslator alone(nullptr);
  alone.Translate(vx::lgFrench);
  EXPECT_TRUE(alone.IsOnlyTranslatorOnForm(nullptr));
}

// The reader frees the refused second translator it created (a leak checker sees it otherwise).
TEST_F(TranslatorTest, SecondTranslatorInAFormFileIsRefusedAndFreed) {
  TForm form(nullptr);
  ReadFormText(&form,
               L"object Form1: TForm\n"
               L"  object Translator1: TTranslator\n"
               L"    Language = lgEnglish\n"
               L"  end\n"
               L"  object Translator2: TTranslator\n"
               L"    Language = lgFrench\n"
               L"  end\n"
               L"end\n");
  ASSERT_EQ(1u, dialogs->Shown.size());
  EXPECT_EQ(L"Translator Duplicate", dialogs->Shown[0].Caption);
  EXPECT_EQ(1, form.ComponentCount());
  EXPECT_NE(nullptr, form.FindComponentAs<TTranslator>(L"Translator1"));
  // The second one is not found by name, so the reader did not leave it on the form.
  EXPECT_EQ(nullptr, form.FindComponent(L"Translator2"));
}

TEST_F(TranslatorTest, FreeingATranslatorItsFormStillOwnsWarns) {
  TForm form(nullptr);
  auto* translator = new TTranslator(&form);
  translator->SetName(L"Translator1");
  // Freeing the translator while the form still owns it shows the removal warning once.
  translator->Free();
  ASSERT_EQ(1u, dialogs->Shown.size());
  EXPECT_EQ(L"Removing TTranslator", dialogs->Shown[0].Caption);
  // Pos counts from 1, so a result of 0 after subtracting 1 means the text begins with this
  // phrase.
  EXPECT_EQ(0, dialogs->Shown[0].Text.Pos(L"The removal of 'Translator1' will cause") - 1);

  // Destroying the form lets go of the translator first: no warning.
  {
    TForm other(nullptr);
    new TTranslator(&other);
  }
  // The count stays at 1, so no second warning was shown.
  EXPECT_EQ(1u, dialogs->Shown.size());
}

}  // namespace
