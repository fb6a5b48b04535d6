// The translator's manager: the objects list, naming unnamed components at design time, the switch at
// 96 pixels per inch, and the design-time services on the entries.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/os/OpenDocument.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/support/TestSupport.h"
#include "translation/Tstringmanager.h"
#include "translation/Ttranslator.h"

namespace {

// A control the designer will not rename, as on a read-only form.
class TLockedEdit : public TEdit {
  VX_CLASS(TLockedEdit, TEdit)
public:
  using TEdit::TEdit;
  // Every rename is counted and then fails with EComponentError, as it does on a form that cannot
  // be renamed.
  void SetName(const UnicodeString& name) override {
    ++Attempts;
    throw EComponentError(L"read-only form: " + name);
  }
  // Static so the count spans all instances; each test resets it.
  static inline int Attempts = 0;
};
VX_IMPLEMENT_CLASS(TLockedEdit, TEdit)

class TMyStringManager : public TStringManager {
  VX_CLASS(TMyStringManager, TStringManager)
public:
  using TStringManager::TStringManager;
};
VX_IMPLEMENT_CLASS(TMyStringManager, TStringManager)

class TranslatorManagerTest : public testing::Test {
protected:
  template <class T>
  T* Add(const wchar_t* name, const wchar_t* caption = L"") {
    // The control is owned and parented by the form. An empty name leaves it unnamed.
    auto* control = new T(&form);
    if (*name) control->SetName(name);
    control->SetCaption(caption);
    control->SetParent(&form);
    return control;
  }
  TTranslatorManager& Manager() { return *translator->GetTranslatorManager(); }
  std::vector<UnicodeString> ObjectNames() {
    std::vector<UnicodeString> names;
    for (const TNamedComponent& object : Manager().Objects()) names.push_back(object.Name);
    return names;
  }
  void Load(std::vector<UnicodeString> lines) { translator->TranslatedControls().LoadFromLines(std::move(lines)); }

  // The scope records each dialog shown and supplies scripted answers to dialogs that ask.
  TScriptedDialogsScope dialogs;
  TForm form{nullptr};
  TTranslator* translator = nullptr;
  void SetUp() override {
    form.SetName(L"zForm");
    // The translator is owned by the form, whose name it sees as its owner.
    translator = new TTranslator(&form);
    translator->SetName(L"Translator1");
  }
};

TEST_F(TranslatorManagerTest, ObjectsListStartsWithTheOwnerThenSortedTranslatables) {
  Add<TButton>(L"X_A");
  Add<TButton>(L"X0");
  Add<TRadioGroup>(L"X");
  Add<TEdit>(L"aEdit");
  Add<TButton>(L"");
  new TStringManager(&form);
  Manager().AddComponentsToObjectsList();
  // The owner comes first, then the names in ordinal upper-case order: AEDIT, X, X0, X_A, because
  // '0' sorts before '_'. The unnamed button and the string table are left out.
  EXPECT_EQ((std::vector<UnicodeString>{L"zForm", L"aEdit", L"X", L"X0", L"X_A"}), ObjectNames());
  // The form is not designing, so the unnamed button is neither renamed nor reported.
  EXPECT_TRUE(dialogs->Shown.empty()) << "nothing is named or reported at run time";
  EXPECT_EQ(ctForm, Manager().OwnerType);

  TFrame frame(nullptr);
  frame.SetName(L"Frame1");
  auto* onFrame = new TTranslator(&frame);
  new TButton(&frame);
  // On a frame the unnamed button is left out, so only the frame itself is listed.
  onFrame->GetTranslatorManager()->AddComponentsToObjectsList();
  ASSERT_EQ(1u, onFrame->GetTranslatorManager()->Objects().size());
  EXPECT_EQ(&frame, onFrame->GetTranslatorManager()->Objects()[0].Component);
}

TEST_F(TranslatorManagerTest, UnnamedComponentsAreNamedAndReportedAtDesignTime) {
  form.SetDesigning(true);
  Add<TButton>(L"RN_Button1");
  auto* unnamed = Add<TButton>(L"");
  unnamed->SetBounds(7, 5, 75, 25);
  Manager().AddComponentsToObjectsList();
  // RN_Button1 is taken, so the next free number is 2. SetBounds(7, 5, ...) sets Left 7 and Top 5,
  // which the report shows.
  EXPECT_EQ(L"RN_Button2", unnamed->Name());
  EXPECT_EQ((std::vector<UnicodeString>{L"zForm", L"RN_Button1", L"RN_Button2"}), ObjectNames());
  ASSERT_EQ(1u, dialogs->Shown.size());
  EXPECT_EQ(L"Translator Message", dialogs->Shown[0].Caption);
  EXPECT_EQ(mtWarning, dialogs->Shown[0].Type);
  EXPECT_EQ(L"There was 1 unnamed component(s) found.\nTTranslator has renamed every unnamed component\n\n"
            L" - TButton RN_Button2: ( Top: 5 Left: 7 Parent: zForm)\n",
            dialogs->Shown[0].Text);
}

TEST_F(TranslatorManagerTest, ReadOnlyFormIsReportedAndTriedOnce) {
  form.SetDesigning(true);
  TLockedEdit::Attempts = 0;
  Add<TLockedEdit>(L"");
  Add<TLockedEdit>(L"");
  Manager().AddComponentsToObjectsList();
  // After the first rename fails, no further rename is attempted. Both edits are listed by number,
  // and neither enters the objects list.
  EXPECT_EQ(1, TLockedEdit::Attempts);
  EXPECT_EQ((std::vector<UnicodeString>{L"zForm"}), ObjectNames());
  ASSERT_EQ(1u, dialogs->Shown.size());
  EXPECT_EQ(L"There was 2 unnamed component(s) found.\n"
            L"TTranslator can not rename any unnamed component because this form is 'Read Only'.\n"
            L"TTranslator will not handle these components until they are named:\n"
            L" - TLockedEdit Component[1]: ( Top: 0 Left: 0 Parent: zForm)\n"
            L" - TLockedEdit Component[2]: ( Top: 0 Left: 0 Parent: zForm)\n",
            dialogs->Shown[0].Text);
}

TEST_F(TranslatorManagerTest, PositionInfoOfAComponentThatIsNoControl) {
  TStringManager table(&form);
  // A component that is no control is reported by class and number only, with no Top, Left or
  // Parent.
  EXPECT_EQ(L" - TStringManager Component[1]", Manager().GetComponentPositionInfo(&table));
}

TEST_F(TranslatorManagerTest, StoredGeometryIsAppliedInNinetySixDpiUnits) {
  struct TCase {
    int Ppi;
    bool Scaled;
    int Left, Top, Width, Height;
  };
  // The stored geometry is in 96 ppi units and is scaled by ppi/96 on a scaled form. At 120 ppi,
  // 80 becomes 100 and 30 becomes 37.5, which is expected as 38. An unscaled form takes the stored
  // values as they are.
  const TCase cases[] = {
      {96, true, 80, 40, 100, 30},
      {120, true, 100, 50, 125, 38},
      {144, true, 120, 60, 150, 45},
      {144, false, 80, 40, 100, 30},
  };
  for (const TCase& c : cases) {
    Screen->SetPixelsPerInch(c.Ppi);
    form.SetScaled(c.Scaled);
    form.SetBounds(0, 0, 416, 339);
    TButton button(nullptr);
    button.SetName(L"Button1");
    // Inserting the button into the form's components lets the manager find it by name. It is
    // removed at the end of the loop because the button is destroyed with each iteration.
    form.InsertComponent(&button);
    button.SetParent(&form);
    button.SetBounds(300, 200, 10, 10);
    // "40,80,100,30" reads as Top 40, Left 80, Width 100 and Height 30.
    Load({L"TControl Name : Button1", L" English-Section", L" - Caption: OK", L" - Position & Size: 40,80,100,30",
          L" French-Section", L" - Caption: OK", L" - Position & Size: 40,80,100,30"});
    Manager().TranslateComponents(vx::lgEnglish);
    EXPECT_EQ(c.Left, button.Left()) << c.Ppi;
    EXPECT_EQ(c.Top, button.Top()) << c.Ppi;
    EXPECT_EQ(c.Width, button.Width()) << c.Ppi;
    EXPECT_EQ(c.Height, button.Height()) << c.Ppi;
    // The objects list built for applying the language is empty again afterwards.
    EXPECT_TRUE(Manager().Objects().empty());
    button.SetParent(nullptr);
    form.RemoveComponent(&button);
  }
  // The screen density is restored for the tests that follow.
  Screen->SetPixelsPerInch(96);
}

// A translator on something that is no windowed control (a data module) applies its texts unscaled.
TEST_F(TranslatorManagerTest, OwnerThatIsNoWindowedControlIsNotScaled) {
  // At 144 ppi a scaled form would grow the width, so a width of 60 shows that no scaling took
  // place.
  Screen->SetPixelsPerInch(144);
  TComponent module(nullptr);
  module.SetName(L"DataModule1");
  auto* onModule = new TTranslator(&module);
  auto* button = new TButton(&module);
  button->SetName(L"Button1");
  // With no form as owner, both the owner type and the first untranslated kind read -1.
  EXPECT_EQ(-1, static_cast<int>(onModule->GetTranslatorManager()->OwnerType));
  EXPECT_EQ(-1, onModule->GetTranslatorManager()->FirstUntranslatedKind);
  onModule->TranslatedControls().LoadFromLines(
      {L"TControl Name : Button1", L" English-Section", L" - Caption: OK", L" - Position & Size: 4,8,60,20",
       L" French-Section", L" - Caption: D'accord", L" - Position & Size: 4,8,60,20"});
  onModule->Translate(vx::lgFrench);
  Screen->SetPixelsPerInch(96);
  EXPECT_EQ(L"D'accord", button->Caption());
  EXPECT_EQ(60, button->Width());
}

TEST_F(TranslatorManagerTest, ScalingFollowsTheFirstFormUpTheOwners) {
  // Scaling follows the form's Scaled property. A translator with no owner counts as scaled.
  EXPECT_TRUE(Manager().IsTranslatorOwnerScaled());
  form.SetScaled(false);
  EXPECT_FALSE(Manager().IsTranslatorOwnerScaled());
  TTranslator ownerless(nullptr);
  EXPECT_TRUE(ownerless.GetTranslatorManager()->IsTranslatorOwnerScaled());
}

TEST_F(TranslatorManagerTest, StringTableOfAFormIsFoundByClassName) {
  // No owner, or an owner without a string table, gives nullptr.
  EXPECT_EQ(nullptr, TTranslatorManager::GetTStringManager(nullptr));
  EXPECT_EQ(nullptr, TTranslatorManager::GetTStringManager(&form));
  auto* table = new TMyStringManager(&form);
  EXPECT_EQ(table, TTranslatorManager::GetTStringManager(&form));
}

std::vector<UnicodeString> Captions(const wchar_t* name, const wchar_t* english, const wchar_t* french) {
  return {UnicodeString(L"TControl Name : ") + name, L" English-Section", UnicodeString(L" - Caption: ") + english,
          L" French-Section", UnicodeString(L" - Caption: ") + french};
}

TEST_F(TranslatorManagerTest, LetterlessCaptionsAreCopiedIntoTheOtherLanguage) {
  auto load = [&] {
    std::vector<UnicodeString> lines;
    // A is all digits, B has letters, C is a dash, and D already has French.
    for (auto record : {Captions(L"A", L"999", L""), Captions(L"B", L"OK", L""), Captions(L"C", L"-", L""),
                        Captions(L"D", L"42", L"42")})
      lines.insert(lines.end(), record.begin(), record.end());
    Load(lines);
  };
  load();
  // Without asking, captions with no letters are copied into an empty French caption: A and C get
  // theirs, B stays empty and D is untouched.
  Manager().CopyNonAlphaCaption(false);
  auto& list = translator->TranslatedControls();
  EXPECT_EQ(L"999", list[0]->FrenchProperties.Caption);
  EXPECT_EQ(L"", list[1]->FrenchProperties.Caption);
  EXPECT_EQ(L"-", list[2]->FrenchProperties.Caption);
  EXPECT_TRUE(dialogs->Shown.empty());

  load();
  // The answer NoToAll to the first question ends the asking, so only one dialog appears and
  // nothing is copied.
  dialogs->Answers = {mrNoToAll};
  Manager().CopyNonAlphaCaption(true);
  ASSERT_EQ(1u, dialogs->Shown.size());
  EXPECT_EQ(L"The value of 'A' caption is '999'.\nDo you want to copy it from English to French?", dialogs->Shown[0].Text);
  EXPECT_EQ((TMsgDlgButtons{mbYes, mbNo, mbNoToAll, mbYesToAll}), dialogs->Shown[0].Buttons);
  EXPECT_EQ(L"", list[0]->FrenchProperties.Caption);
  EXPECT_EQ(L"", list[2]->FrenchProperties.Caption);

  // Empty text does not count. Digits, spaces and a percent sign count. Any letter makes the text
  // not count.
  EXPECT_FALSE(TTranslatorManager::IsNonAlphaText(L""));
  EXPECT_TRUE(TTranslatorManager::IsNonAlphaText(L"12 %"));
  EXPECT_FALSE(TTranslatorManager::IsNonAlphaText(L"1a"));
}

TEST_F(TranslatorManagerTest, CompletenessCheckRecordsTheFirstProblem) {
  std::vector<UnicodeString> lines;
  auto add = [&](const wchar_t* name, const wchar_t* caption, const wchar_t* hint) {
    for (const UnicodeString& line : {UnicodeString(L"TControl Name : ") + name, UnicodeString(L" English-Section"),
                                      UnicodeString(L" - Caption: X"), UnicodeString(L" - Hint: H"),
                                      UnicodeString(L" French-Section"), UnicodeString(L" - Caption: ") + caption,
                                      UnicodeString(L" - Hint: ") + hint})
      lines.push_back(line);
  };
  add(L"E0", L"x", L"h");
  add(L"E1", L"x", L"h");
  add(L"E2", L"x", L"h");
  add(L"E3", L"x", L"");
  add(L"E4", L"x", L"h");
  add(L"E5", L"", L"h");
  Load(lines);
  Manager().ValidateFormIsCompletelyTranslated();
  // E3, with no French hint, is the first problem in list order, so the index is 3 and the kind is
  // 1. E5's missing caption is listed too, captions before hints.
  EXPECT_EQ(3, Manager().FirstUntranslatedIndex);
  EXPECT_EQ(1, Manager().FirstUntranslatedKind);
  ASSERT_EQ(1u, dialogs->Shown.size());
  EXPECT_EQ(L"Form is not Completely Translated Warning", dialogs->Shown[0].Caption);
  EXPECT_EQ(L"Captions of these controls are no translated: \n\tE5\nHints of these controls are no translated: \n\tE3",
            dialogs->Shown[0].Text);

  // Once every entry is translated, both markers return to -1 and a plain OK box with an empty
  // caption reports success.
  Load(Captions(L"E0", L"A", L"B"));
  Manager().ValidateFormIsCompletelyTranslated();
  EXPECT_EQ(-1, Manager().FirstUntranslatedIndex);
  EXPECT_EQ(-1, Manager().FirstUntranslatedKind);
  ASSERT_EQ(2u, dialogs->Shown.size());
  EXPECT_EQ(L"Form is completely Translated", dialogs->Shown[1].Text);
  EXPECT_EQ(L"", dialogs->Shown[1].Caption);
  EXPECT_EQ(static_cast<unsigned>(MB_OK), dialogs->Shown[1].Flags);
}

TEST_F(TranslatorManagerTest, CopyingGeometryFromTheCurrentLanguage) {
  Load({L"TControl Name : A", L" English-Section", L" - Position & Size: 1,2,3,4", L" French-Section",
        L" - Position & Size: 5,6,7,8"});
  Manager().CopyComponentsProperties(true, false);
  const TComponentProperties& french = translator->TranslatedControls()[0]->FrenchProperties;
  // The French values 5,6,7,8 give Top 5, Left 6, Width 7 and Height 8. With these arguments only
  // Top and Left take the English 1 and 2.
  EXPECT_EQ((std::vector<UnicodeString>{L"1", L"2", L"7", L"8"}),
            (std::vector<UnicodeString>{french.Top, french.Left, french.Width, french.Height}));
}

TEST(TerminologyLookUp, AddressCarriesTheEncodedTextAndTheIndexCode) {
  // The base address comes from this variable. The text is percent-encoded as UTF-8, so è becomes
  // %C3%A8, space %20, & %26, ; %3B and = %3D. French selects the index code frt and English the
  // code ent.
  setenv("QUORVEL_TERMINOLOGY_URL", "https://terms.test/srch?", 1);
  EXPECT_EQ(L"https://terms.test/srch?lang=eng&i=1&index=frt&__index=frt&srchtxt=cr%C3%A8me%20br%C3%BBl%C3%A9e%20%26"
            L"%20%3Bx%3D1&comencsrch.x=0&comencsrch.y=0",
            TTranslatorManager::VendrikSearchAddress(L"crème brûlée & ;x=1", vx::lgFrench));
  EXPECT_NE(0, TTranslatorManager::VendrikSearchAddress(L"Cancel", vx::lgEnglish).Pos(L"index=ent&__index=ent"));
  // The variable is cleared so the base address does not reach other tests.
  unsetenv("QUORVEL_TERMINOLOGY_URL");
}

// The address reaches the opener as one argument, whatever it holds; no shell sees it.
TEST(TerminologyLookUp, OpenerGetsTheAddressAsOneArgument) {
  testsupport::TTempDir dir;
  const auto script = dir / "opener.sh";
  const auto out = dir / "argument.txt";
  // The script writes the argument count and the first argument to a side file, then moves it into
  // place, so polling never sees a half-written file.
  std::ofstream(script) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << (dir / "partial").string() << "\"\nmv \""
                        << (dir / "partial").string() << "\" \"" << out.string() << "\"\n";
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);
  setenv("QUORVEL_OPEN_COMMAND", script.c_str(), 1);
  // Spaces, a semicolon, a command substitution and quotes would split the address or run a
  // command if a shell parsed it. The expected output is one argument, unchanged.
  const UnicodeString address = L"https://x.test/?q=a b;$(touch pwned)'\"";
  UnicodeString reason;
  EXPECT_TRUE(os::OpenDocument(address, reason)) << reason;
  // The opener may finish after OpenDocument returns, so the test polls for up to 500 times 10 ms.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_EQ("1|" + address.ToUtf8(), testsupport::ReadFileBytes(out));
  // An opener path that does not exist makes OpenDocument return false with a reason.
  setenv("QUORVEL_OPEN_COMMAND", (dir / "missing").c_str(), 1);
  EXPECT_FALSE(os::OpenDocument(address, reason));
  // The failure names the opener and the system's reason.
  EXPECT_NE(0, reason.Pos(L"missing")) << reason;
  EXPECT_NE(0, reason.Pos(L"No such file")) << reason;
  unsetenv("QUORVEL_OPEN_COMMAND");
}

}  // namespace
