// Entries of single controls: forms, labels and buttons with their caption forms, menu items, grid
// columns, labeled edits with their label, dialog-button panels, and the angle-entry control.
#include "tests/translation/EntryListFixture.h"

#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Angleeditb.h"
#include "translation/Ttranslatedcxgridcolumn.h"
#include "translation/Ttranslatedform.h"

namespace {

class SingleControlEntriesTest : public EntryListFixture {
protected:
  void AddOwner() {
    form.SetName(L"FormMain");
    objects.insert(objects.begin(), {L"FormMain", &form});
    list.SetOwner(&form);
  }
};

// The form's entry records its width and height but leaves Left and Top empty, so applying another
// language resizes the form without moving it.
TEST_F(SingleControlEntriesTest, AFormKeepsItsCaptionHintAndSizeButNotItsPlace) {
  AddOwner();
  form.SetCaption(L"Options");
  form.SetBounds(30, 40, 1036, 726);
  Adjust(vx::lgEnglish);
  ASSERT_EQ(1, list.GetCount());
  EXPECT_EQ(L"TForm", list[0]->TypeName);
  EXPECT_EQ(L" - Position & Size: ,,1036,726", list[0]->GetRecordLines()[4]);
  EXPECT_EQ(L"", list[0]->EnglishProperties.Left);

  // The fields go Caption, Hint, Top, Left, Height, Width; Top 5 and Left 6 are ignored (the form
  // stays at 30,40), and the escaped \n in the hint comes back as a single CR.
  list[0]->FrenchProperties = {L"Réglages", L"Aide\\nici", L"5", L"6", L"700", L"1000"};
  Apply(vx::lgFrench);
  EXPECT_EQ(L"Réglages", form.Caption());
  EXPECT_EQ(L"Aide\rici", form.Hint());
  EXPECT_EQ(30, form.Left());
  EXPECT_EQ(40, form.Top());
  EXPECT_EQ(1000, form.Width());
  EXPECT_EQ(700, form.Height());
}

// Labels and Raize buttons keep their caption's line breaks escaped; tool buttons and group bars keep
// the caption exactly as typed, a backslash and n included.
TEST_F(SingleControlEntriesTest, CaptionFormsByKind) {
  // Each kind takes its own caption path: a raw CR or LF becomes \n for labels and Raize buttons,
  // while tool buttons and group bars are stored and applied untouched.
  auto* label = Add<TLabel>(L"Label1");
  auto* button = Add<TRzBitBtn>(L"RzBitBtn1");
  auto* tool = Add<TToolButton>(L"ToolButton1");
  auto* bar = Add<TRzGroupBar>(L"RzGroupBar1");
  label->SetCaption(L"Two\r\nlines");
  button->SetCaption(L"O\rK");
  tool->SetCaption(L"C:\\new");
  bar->SetCaption(L"Two\rlines");
  Adjust(vx::lgEnglish);
  // Both the CR and the LF of "Two\r\nlines" become \n, so a CR LF pair gives two escapes, not
  // one.
  EXPECT_EQ(L"Two\\n\\nlines", Entry(L"Label1")->EnglishProperties.Caption);
  // A Raize bit button is recorded under the TRzButton type name, not its own class name.
  EXPECT_EQ(L"TRzButton", Entry(L"RzBitBtn1")->TypeName);
  EXPECT_EQ(L"O\\nK", Entry(L"RzBitBtn1")->EnglishProperties.Caption);
  EXPECT_EQ(L"C:\\new", Entry(L"ToolButton1")->EnglishProperties.Caption);
  EXPECT_EQ(L"Two\rlines", Entry(L"RzGroupBar1")->EnglishProperties.Caption);

  // Every entry gets the same escaped French caption so the four kinds can be compared on one
  // input.
  for (int i = 0; i < list.GetCount(); ++i) list[i]->FrenchProperties.Caption = L"a\\nb";
  Apply(vx::lgFrench);
  EXPECT_EQ(L"a\rb", label->Caption());
  EXPECT_EQ(L"a\rb", button->Caption());
  EXPECT_EQ(L"a\\nb", tool->Caption());
  EXPECT_EQ(L"a\\nb", bar->Caption());
}

// A sheet's entry holds the place it had in the other language's page control: the sheet fills its
// page control whatever it holds.
TEST_F(SingleControlEntriesTest, TabSheetsFillTheirPageControlInEitherLanguage) {
  auto* pages = Add<TPageControl>(L"PageControl1");
  pages->SetBounds(8, 8, 360, 200);
  auto* sheet = Add<TTabSheet>(L"TabSheet1");
  sheet->SetPageControl(pages);
  sheet->SetCaption(L"Proxy");
  Adjust(vx::lgEnglish);
  ASSERT_NE(nullptr, Entry(L"TabSheet1"));
  // 352 is the page control's 360 width minus 8.
  EXPECT_EQ(L"352", Entry(L"TabSheet1")->EnglishProperties.Width);
  // Only the page control's French width changes; the sheet's French entry keeps the old 352.
  Entry(L"PageControl1")->FrenchProperties.Width = L"378";
  Entry(L"TabSheet1")->FrenchProperties = {L"Mandataire", L"", L"28", L"4", L"168", L"352"};
  Apply(vx::lgFrench);
  EXPECT_EQ(378, pages->Width());
  EXPECT_EQ(L"Mandataire", sheet->Caption());
  // 370 is the new 378 page width minus 8, not the 352 written in the sheet's entry.
  EXPECT_EQ(370, sheet->Width());
  EXPECT_EQ(pages->Height() - TPageControl::TabHeight - 8, sheet->Height());
}

TEST_F(SingleControlEntriesTest, MenuItemsAndGridColumns) {
  auto* item = Add<TMenuItem>(L"FileOpen1");
  item->SetCaption(L"&Open");
  item->SetHint(L"Open\ra file");
  auto* column = Add<TcxGridColumn>(L"Column1");
  column->SetCaption(L"Name");
  column->SetWidth(100);
  Adjust(vx::lgEnglish);
  // A menu item's record has Caption and Hint but no Position & Size line; its hint CR is escaped,
  // and the French section starts empty.
  EXPECT_EQ((std::vector<UnicodeString>{L"TMenuItem Name : FileOpen1", L" English-Section", L" - Caption: &Open",
                                        L" - Hint: Open\\na file", L" French-Section", L" - Caption: ", L" - Hint: "}),
            Entry(L"FileOpen1")->GetRecordLines());
  // A grid column records only its width, and that width is already copied into the French
  // section.
  EXPECT_EQ((std::vector<UnicodeString>{L"TcxGridColumn Name : Column1", L" English-Section", L" - Caption: Name",
                                        L" - Position & Size: ,,100,", L" French-Section", L" - Caption: ",
                                        L" - Position & Size: ,,100,"}),
            Entry(L"Column1")->GetRecordLines());

  Entry(L"FileOpen1")->FrenchProperties = {L"&Ouvrir", L"Ouvrir\\nun fichier", L"", L"", L"", L""};
  // The French width is left empty, which must not zero the column.
  Entry(L"Column1")->FrenchProperties = {L"Nom", L"", L"", L"", L"", L""};
  Apply(vx::lgFrench);
  EXPECT_EQ(L"&Ouvrir", item->Caption());
  EXPECT_EQ(L"Ouvrir\run fichier", item->Hint());
  EXPECT_EQ(L"Nom", column->Caption());
  EXPECT_EQ(100, column->Width()) << "an empty width keeps the column's";
}

// The labeled edit yields two entries, one for the edit and one named with "->Label" for its
// caption label.
TEST_F(SingleControlEntriesTest, ALabeledEditAndItsLabel) {
  auto* edit = Add<TLabeledEdit>(L"LabeledEdit1");
  edit->SetHint(L"First\rsecond");
  edit->EditLabel()->SetCaption(L"City");
  edit->EditLabel()->SetHint(L"Where\rnow");
  Adjust(vx::lgEnglish);
  ASSERT_EQ((std::vector<UnicodeString>{L"LabeledEdit1", L"LabeledEdit1->Label"}), Names());
  // The edit's own hint stays raw and its size is not copied into French, unlike the label's
  // entry, whose hint is escaped and whose width is copied.
  EXPECT_EQ(L"First\rsecond", list[0]->EnglishProperties.Hint) << "the edit's hint as it is";
  EXPECT_EQ(L"", list[0]->FrenchProperties.Width) << "nothing copied into the other language";
  EXPECT_EQ(L"Where\\nnow", list[1]->EnglishProperties.Hint);
  EXPECT_EQ(list[1]->EnglishProperties.Width, list[1]->FrenchProperties.Width);

  list[1]->FrenchProperties.Caption = L"Ville";
  Apply(vx::lgFrench);
  EXPECT_EQ(L"Ville", edit->EditLabel()->Caption());

  // A form file that lost the label's entry: the next adjustment makes it again.
  std::vector<UnicodeString> lines = list[0]->GetRecordLines();
  // Reloading from the edit's record alone leaves the list without the label's entry.
  list.LoadFromLines(lines);
  Adjust(vx::lgFrench);
  EXPECT_EQ((std::vector<UnicodeString>{L"LabeledEdit1", L"LabeledEdit1->Label"}), Names());
  // Adjusting in French reads the label's current caption, Ville, into the French section of the
  // remade entry.
  EXPECT_EQ(L"Ville", list[1]->FrenchProperties.Caption);
}

// A dialog-button panel yields its own entry plus one per shown button, Cancel before OK in name
// order; hiding Cancel on the second panel leaves it only an OK entry.
TEST_F(SingleControlEntriesTest, DialogButtonsPanelAndItsShownButtons) {
  auto* panel = Add<TRzDialogButtons>(L"RzDialogButtons1");
  panel->SetAlign(alNone);
  panel->SetHint(L"Pick\rone");
  auto* other = Add<TRzDialogButtons>(L"RzDialogButtons10");
  other->SetShowCancelButton(false);
  Adjust(vx::lgEnglish);
  EXPECT_EQ((std::vector<UnicodeString>{L"RzDialogButtons1", L"RzDialogButtons1->Cancel_Btn", L"RzDialogButtons1->OK_Btn",
                                        L"RzDialogButtons10", L"RzDialogButtons10->OK_Btn"}),
            Names());
  EXPECT_EQ(L"Pick\rone", list[0]->EnglishProperties.Hint);
  // The panel itself has no caption; its hint is stored raw.
  EXPECT_EQ(L"", list[0]->EnglishProperties.Caption);
  // The OK button's entry carries the panel's type name and its 75 width in both sections.
  EXPECT_EQ((std::vector<UnicodeString>{L"TRzDialogButtons Name : RzDialogButtons1->OK_Btn", L" English-Section",
                                        L" - Caption: OK", L" - Position & Size: ,,75,", L" French-Section",
                                        L" - Caption: ", L" - Position & Size: ,,75,"}),
            list[2]->GetRecordLines());

  other->SetCaptionOk(L"Fine");
  Entry(L"RzDialogButtons10->OK_Btn")->FrenchProperties.Caption = L"Bien";
  panel->SetCaptionOk(L"Yes");
  // Re-adjusting refreshes the English captions from the controls while keeping the French "Bien"
  // already entered.
  Adjust(vx::lgEnglish);
  EXPECT_EQ(L"Yes", list[2]->EnglishProperties.Caption);
  EXPECT_EQ(L"Fine", Entry(L"RzDialogButtons10->OK_Btn")->EnglishProperties.Caption);
  EXPECT_EQ(L"Bien", Entry(L"RzDialogButtons10->OK_Btn")->FrenchProperties.Caption);

  list[0]->FrenchProperties = {L"", L"Choisir", L"1", L"2", L"30", L"300"};
  list[1]->FrenchProperties = {L"Annuler", L"", L"", L"", L"", L"90"};
  // The OK entry's empty width leaves the button at 75, as the check below shows, while Cancel
  // takes 90.
  list[2]->FrenchProperties = {L"D'accord", L"", L"", L"", L"", L""};
  Apply(vx::lgFrench);
  EXPECT_EQ(L"Annuler", panel->CaptionCancel());
  EXPECT_EQ(90, panel->WidthCancel());
  EXPECT_EQ(L"D'accord", panel->CaptionOk());
  EXPECT_EQ(75, panel->WidthOk());
  EXPECT_EQ(L"Choisir", panel->Hint());
  EXPECT_EQ(300, panel->Width());
  // Top comes from the third field, 1; the panel's width comes from the sixth, 300.
  EXPECT_EQ(1, panel->Top());
}

// The angle control and a plain edit both get a caption-less entry; the sign button's caption
// depends on the language applied.
TEST_F(SingleControlEntriesTest, TheAngleEntryControlShowsItsSignInTheLanguage) {
  auto* angle = Add<TAngleEditB>(L"AngleEdit1");
  angle->SetComponentType(st_Longitude);
  angle->SaveAngleSign(false);
  auto* edit = Add<TEdit>(L"Edit1");
  edit->SetHint(L"Type");
  Adjust(vx::lgEnglish);
  EXPECT_EQ(L"TControlWithoutCaption", Entry(L"AngleEdit1")->TypeName);
  EXPECT_EQ(L"TControlWithoutCaption", Entry(L"Edit1")->TypeName);
  EXPECT_FALSE(Entry(L"Edit1")->TranslateCaption);
  // W is the sign shown for a longitude in English.
  EXPECT_EQ(L"W", angle->SignButton->Caption());
  Apply(vx::lgFrench);
  EXPECT_EQ(L"O", angle->SignButton->Caption());
  // No French hint was entered, so applying French empties the edit's hint, and English brings
  // "Type" back.
  EXPECT_EQ(L"", edit->Hint());
  Apply(vx::lgEnglish);
  EXPECT_EQ(L"W", angle->SignButton->Caption());
  EXPECT_EQ(L"Type", edit->Hint());
}

}  // namespace
