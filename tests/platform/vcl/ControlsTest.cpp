// Geometry of controls: scaling with the platform's rounding, alignment, fonts following parents,
// and the peer hearing of every change.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/SizeConstraints.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {

// Appends (control name, change kind) to the log owned by the widget set. CreatePeer sets Log and
// Name.
struct TRecordingPeer : TControlPeer {
  std::vector<std::pair<std::wstring, TPeerChange>>* Log;
  std::wstring Name;
  void Changed(TPeerChange what) override { Log->emplace_back(Name, what); }
};

// Records which controls received peers, in creation order, and points each peer at its own Log.
// RunModal returns at once with mrOk, and the loop methods do nothing.
struct TRecordingWidgetSet : TWidgetSet {
  std::vector<std::pair<std::wstring, TPeerChange>> Log;
  std::vector<std::wstring> Created;
  std::unique_ptr<TControlPeer> CreatePeer(TControl& control) override {
    Created.push_back(control.Name().Std());
    auto peer = std::make_unique<TRecordingPeer>();
    peer->Log = &Log;
    peer->Name = control.Name().Std();
    return peer;
  }
  void Run() override {}
  void Quit() override {}
  void ProcessMessages() override {}
  void RunModal(TCustomForm& form) override { form.SetModalResult(mrOk); }
};

// Installs the recording set for one test's scope and uninstalls it on destruction, so the global
// widget set does not outlive it.
struct TInstalledWidgetSet {
  TRecordingWidgetSet Set;
  TInstalledWidgetSet() { SetWidgetSet(&Set); }
  ~TInstalledWidgetSet() { SetWidgetSet(nullptr); }
};

}  // namespace

TEST(Scaling, EdgesAreScaledSoThatNeighboursStayAdjacent) {
  struct TCase {
    int Numerator, Denominator;
    int Left, Top, Width, Height;
    int ExpectLeft, ExpectTop, ExpectWidth, ExpectHeight;
  };
  // Each edge is scaled and the size is taken as a difference of edges. At 144/96: left 38*1.5=57,
  // right 185*1.5=277.5 -> 278, width 221; bottom 35*1.5=52.5 -> 53, height 53-15=38. For the
  // negative row: left -10*1.25=-12.5 -> -13, right -4*1.25=-5, width 8.
  const TCase cases[] = {
      {120, 96, 38, 10, 147, 25, 48, 13, 183, 31},  // 47.5 -> 48; (185*1.25=231.25 -> 231) - 48
      {144, 96, 38, 10, 147, 25, 57, 15, 221, 38},
      {96, 120, 48, 13, 183, 31, 38, 10, 147, 25},  // and back again
      {96, 144, 57, 15, 221, 38, 38, 10, 147, 25},
      {120, 96, 1, 1, 1, 1, 1, 1, 2, 2},            // 1.25 -> 1, 2.5 -> 3 (halves away from zero)
      {120, 96, -10, -3, 6, 6, -13, -4, 8, 8},
  };
  for (const TCase& c : cases) {
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(5, 7, 300, 200);
    auto* button = new TButton(&form);
    button->SetParent(panel);
    button->SetBounds(c.Left, c.Top, c.Width, c.Height);
    panel->ScaleBy(c.Numerator, c.Denominator);
    EXPECT_EQ(panel->Left(), 5);  // the scaled control keeps its own place
    EXPECT_EQ(panel->Top(), 7);
    EXPECT_EQ(button->Left(), c.ExpectLeft) << c.Numerator << "/" << c.Denominator;
    EXPECT_EQ(button->Top(), c.ExpectTop);
    EXPECT_EQ(button->Width(), c.ExpectWidth);
    EXPECT_EQ(button->Height(), c.ExpectHeight);
  }
  // MulDiv rounds halves away from zero (2.5 -> 3, -2.5 -> -3), and a zero denominator yields -1
  // instead of throwing.
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(7, 3, 0), -1);
}

TEST(Scaling, FormDesignedAtAnotherResolutionScalesWhenLoadedAndFontsFollow) {
  // The screen resolution at reading time decides the scaling. The file says 96 and the screen
  // says 120, so everything scales by 120/96. Resetting the screen afterwards shows the form keeps
  // the resolution it was scaled to.
  Screen->SetPixelsPerInch(120);
  TForm form(nullptr);
  form.ReadFormFile(
      L"object F: TForm\n  Left = 0\n  Top = 0\n  ClientHeight = 100\n  ClientWidth = 200\n"
      L"  Font.Height = -11\n  PixelsPerInch = 96\n  TextHeight = 13\n"
      L"  object B: TButton\n    Left = 8\n    Top = 8\n    Width = 75\n    Height = 25\n  end\nend\n");
  Screen->SetPixelsPerInch(96);
  EXPECT_EQ(form.PixelsPerInch(), 120);
  // 200*1.25=250 and 100*1.25=125. The font height -11*1.25=-13.75 rounds to -14, and the button
  // width 75*1.25=93.75 rounds to 94.
  EXPECT_EQ(form.ClientWidth(), 250);
  EXPECT_EQ(form.ClientHeight(), 125);
  EXPECT_EQ(form.Font()->Height(), -14);
  auto* button = form.FindComponentAs<TButton>(L"B");
  EXPECT_EQ(button->Width(), 94);
  EXPECT_EQ(button->Font()->Height(), -14);  // it follows its parent's font
  EXPECT_TRUE(button->ParentFont());

  TForm unscaled(nullptr);
  Screen->SetPixelsPerInch(144);
  // Scaled = False keeps the designed size, though the screen's 144 differs from the file's 96.
  unscaled.ReadFormFile(L"object G: TForm\n  ClientWidth = 200\n  PixelsPerInch = 96\n  Scaled = False\nend\n");
  Screen->SetPixelsPerInch(96);
  EXPECT_EQ(unscaled.ClientWidth(), 200);
}

TEST(Alignment, AlignedControlsShareTheClientAreaInOrder) {
  TForm form(nullptr);
  form.SetClientWidth(400);
  form.SetClientHeight(300);
  // Bounds are set before parenting and aligning, so only the size along the aligned side matters.
  // That is height 40 for top, 30 for bottom and width 50 for left.
  auto make = [&](TAlign align, int size) {
    auto* p = new TPanel(&form);
    p->SetBounds(0, 0, size, size);
    p->SetParent(&form);
    p->SetAlign(align);
    return p;
  };
  TPanel* top = make(alTop, 40);
  TPanel* bottom = make(alBottom, 30);
  TPanel* left = make(alLeft, 50);
  TPanel* client = make(alClient, 10);
  // Top takes rows 0-40 at full width and bottom takes 270-300. Left fills the height between them
  // (230), and client takes x 50-400, so it is 350 wide and 230 high.
  EXPECT_EQ(top->Width(), 400);
  EXPECT_EQ(bottom->Top(), 270);
  EXPECT_EQ(left->Top(), 40);
  EXPECT_EQ(left->Height(), 230);
  EXPECT_EQ(client->Left(), 50);
  EXPECT_EQ(client->Width(), 350);
  EXPECT_EQ(client->Height(), 230);
  form.SetClientWidth(500);  // the window grows: the aligned controls follow
  // 500 minus the left panel's 50 gives 450.
  EXPECT_EQ(client->Width(), 450);
  top->Hide();  // a hidden control gives its room back
  EXPECT_EQ(left->Top(), 0);
  // With top hidden, left starts at 0, and client gets 300 less bottom's 30, so 270.
  EXPECT_EQ(client->Height(), 270);
}

// Anchors count from the design read from the form file (and from a scaled form's new size), whatever
// size the form had before; then the anchored controls follow every change of their parent.
TEST(Alignment, AnchoredControlsKeepTheirDistanceToTheEdges) {
  Screen->SetPixelsPerInch(120);
  TForm form(nullptr);
  form.ReadFormFile(
      L"object F: TForm\n  ClientHeight = 100\n  ClientWidth = 200\n  PixelsPerInch = 96\n"
      L"  object P: TPanel\n    Left = 0\n    Top = 60\n    Width = 200\n    Height = 40\n    Align = alBottom\n"
      L"    object Ok: TButton\n      Left = 120\n      Top = 8\n      Width = 72\n      Height = 24\n"
      L"      Anchors = [akRight, akBottom]\n    end\n  end\n"
      L"  object E: TEdit\n    Left = 8\n    Top = 8\n    Width = 184\n    Height = 20\n"
      L"    Anchors = [akLeft, akTop, akRight]\n  end\nend\n");
  Screen->SetPixelsPerInch(96);
  auto* ok = form.FindComponentAs<TButton>(L"Ok");
  auto* edit = form.FindComponentAs<TEdit>(L"E");
  // 120*1.25=150. The edit's left edge is 8*1.25=10 and its right edge 192*1.25=240, so its width
  // is 230.
  EXPECT_EQ(ok->Left(), 150);  // scaled, not moved
  EXPECT_EQ(edit->Width(), 230);
  form.SetClientWidth(form.ClientWidth() + 100);
  form.SetClientHeight(form.ClientHeight() + 50);
  // The bottom-aligned panel widens by 100, and the right-anchored button moves with it from 150
  // to 250. The edit is anchored on both sides, so it widens from 230 to 330 instead of moving.
  EXPECT_EQ(ok->Left(), 250);
  EXPECT_EQ(ok->Top(), 10) << "the panel is aligned to the bottom: its height did not change";
  EXPECT_EQ(edit->Left(), 10);
  EXPECT_EQ(edit->Width(), 330);
  form.SetClientWidth(form.ClientWidth() - 60);
  EXPECT_EQ(ok->Left(), 190);
  // Shrinking by 60 moves the button back to 190 and narrows the edit to 270.
  EXPECT_EQ(edit->Width(), 270);
}

// An auto-sized label takes the width of its text and keeps the edge it is aligned to: a left-aligned
// one grows to the right, a right-aligned one to the left, its right edge where it was.
TEST(Controls, AnAutoSizedLabelGrowsAwayFromTheEdgeItIsAlignedTo) {
  TForm form(nullptr);
  for (TAlignment alignment : {taLeftJustify, taRightJustify}) {
    TLabel& label = *new TLabel(&form);
    label.SetParent(&form);
    label.SetAlignment(alignment);
    label.SetBounds(100, 8, 40, 17);
    label.SetCaption(L"A caption much wider than forty pixels");
    const std::string what = alignment == taLeftJustify ? "left-aligned" : "right-aligned";
    // The label is auto-sized: its width becomes the caption's TextWidth in its own font, whatever
    // that metric gives.
    EXPECT_EQ(TextWidth(*label.Font(), label.Caption()), label.Width()) << what;
    if (alignment == taLeftJustify) {
      EXPECT_EQ(100, label.Left()) << what;
    }
    else EXPECT_EQ(140, label.Left() + label.Width()) << what;
  }
}

// A form that its Position centres goes to the middle of the screen when it is shown, before its window
// is made, and says where it is.
TEST(Peers, ACentredFormIsPlacedWhenItIsShown) {
  TInstalledWidgetSet widgets;
  // The form has no owner, and poOwnerFormCenter is expected to centre it on the screen just as
  // poScreenCenter does.
  for (TPosition position : {poScreenCenter, poOwnerFormCenter}) {
    TForm form(nullptr);
    form.SetPosition(position);
    form.SetBounds(0, 0, 400, 300);
    form.Show();
    // Integer division, so an odd leftover rounds down.
    EXPECT_EQ((Screen->Width() - 400) / 2, form.Left()) << position;
    EXPECT_EQ((Screen->Height() - 300) / 2, form.Top()) << position;
  }
}

// On a screen whose desktop keeps a panel above and a dock on the left: a form larger than the work area
// is brought down to it when shown, its stored minimum giving way; a centred one starts inside it,
// title bar and all, and a designed one keeps its place.
TEST(Peers, AFormLargerThanTheWorkAreaIsBroughtIntoItWhenShown) {
  TInstalledWidgetSet widgets;
  Screen->SetSize(1024, 768);
  // The work area is given as left, top, width, height and ends at the screen's edges: 48+976=1024
  // and 30+738=768.
  Screen->SetWorkArea({48, 30, 976, 738});
  const struct {
    TPosition position;
    TBounds designed, shown;
  } cases[] = {
      {poScreenCenter, {0, 0, 400, 300}, {48 + 288, 30 + 219, 400, 300}},
      {poOwnerFormCenter, {0, 0, 1046, 771}, {48, 30, 976, 738}},
      {poScreenCenter, {0, 0, 900, 771}, {48 + 38, 30, 900, 738}},
      {poDesigned, {100, 5, 1046, 771}, {100, 5, 976, 738}},
  };
  for (const auto& c : cases) {
    TForm form(nullptr);
    form.SetPosition(c.position);
    // Minimums equal to the designed size show that the constraints give way to the work area.
    form.Constraints()->SetMinWidth(c.designed.Width);
    form.Constraints()->SetMinHeight(c.designed.Height);
    form.SetBounds(c.designed.Left, c.designed.Top, c.designed.Width, c.designed.Height);
    form.Show();
    EXPECT_EQ(c.shown, form.Bounds()) << c.position << " " << c.designed.Width << "x" << c.designed.Height;
  }
  // Puts the global screen size back for later tests.
  Screen->SetSize(1920, 1080);
}

TEST(Peers, WidgetsExistOnlyWhileTheFormIsShownAndHearEveryChange) {
  TInstalledWidgetSet widgets;
  TForm form(nullptr);
  form.SetName(L"F");
  auto* edit = new TEdit(&form);
  edit->SetName(L"E");
  edit->SetParent(&form);
  edit->SetText(L"before");
  // Before Show no peer exists, and the text is only stored.
  EXPECT_TRUE(widgets.Set.Created.empty());
  EXPECT_EQ(edit->Peer(), nullptr);

  form.Show();
  // The form's peer is made before its child's.
  EXPECT_EQ(widgets.Set.Created, (std::vector<std::wstring>{L"F", L"E"}));
  ASSERT_NE(edit->Peer(), nullptr);
  // The log is cleared so only changes made after Show are compared, one entry per setter, in call
  // order. A change to the font's name reaches the peer as Font.
  widgets.Set.Log.clear();
  edit->SetText(L"after");
  edit->SetBounds(1, 2, 3, 4);
  edit->SetEnabled(false);
  edit->Font()->SetName(L"Arial");
  EXPECT_EQ(widgets.Set.Log, (std::vector<std::pair<std::wstring, TPeerChange>>{
                                 {L"E", TPeerChange::Text}, {L"E", TPeerChange::Bounds},
                                 {L"E", TPeerChange::Enabled}, {L"E", TPeerChange::Font}}));
  edit->UpdateTextFromPeer(L"typed");  // what the user typed is not sent back
  EXPECT_EQ(edit->Text(), L"typed");
  // The log is unchanged.
  EXPECT_EQ(widgets.Set.Log.size(), 4u);

  // Hiding drops the peers of the form and of its children.
  form.Hide();
  EXPECT_EQ(edit->Peer(), nullptr);
  EXPECT_EQ(form.Peer(), nullptr);
}

TEST(Controls, MemoLinesAndTextStayTogether) {
  TForm form(nullptr);
  auto* memo = new TMemo(&form);
  memo->Lines()->Add(L"one");
  memo->Lines()->Add(L"two");
  // Lines are joined with CRLF and no trailing break. SetText splits on both LF and CRLF.
  EXPECT_EQ(memo->Text(), L"one\r\ntwo");
  memo->SetText(L"a\nb\r\nc");
  EXPECT_EQ(memo->Lines()->Count(), 3);
  EXPECT_EQ(memo->Lines()->Get(2), L"c");
  memo->UpdateTextFromPeer(L"x\r\ny");
  // Text from the peer is split into lines too.
  EXPECT_EQ(memo->Lines()->Count(), 2);
}

TEST(Controls, ListSelectionStaysWithinTheItems) {
  TForm form(nullptr);
  auto* list = new TListBox(&form);
  list->Items()->Add(L"a");
  list->Items()->Add(L"b");
  list->SetItemIndex(1);
  EXPECT_EQ(list->ItemIndex(), 1);
  list->SetItemIndex(5);
  // An index past the items is not clamped and yields -1. Deleting the selected item also resets
  // it to -1.
  EXPECT_EQ(list->ItemIndex(), -1);
  list->SetItemIndex(1);
  list->Items()->Delete(1);
  EXPECT_EQ(list->ItemIndex(), -1);
  auto* combo = new TComboBox(&form);
  combo->Items()->Add(L"x");
  combo->SetItemIndex(0);
  // Choosing an item copies its text into the combo's Text.
  EXPECT_EQ(combo->Text(), L"x");
  auto* group = new TRadioGroup(&form);
  auto* r1 = new TRadioButton(&form);
  auto* r2 = new TRadioButton(&form);
  r1->SetParent(group);
  r2->SetParent(group);
  r1->SetChecked(true);
  r2->SetChecked(true);
  // Radio buttons in one parent are exclusive: checking r2 unchecks r1.
  EXPECT_FALSE(r1->Checked());
}

// A tab control's aligned children share the room inside its frame, below the row of tabs once it has
// tabs; the first tab added is the chosen one.
TEST(Controls, TabControlsGiveTheirAlignedChildrenTheRoomBelowTheTabs) {
  TForm form(nullptr);
  auto* tabs = new TTabControl(&form);
  auto* rzTabs = new TRzTabControl(&form);
  struct TCase {
    TWinControl* Control;
    std::function<void()> AddTab, ClearTabs;
  };
  // The same checks run on both tab control kinds, which differ only in how a tab is added and
  // cleared.
  for (const TCase& c : {TCase{tabs, [&] { tabs->Tabs()->Add(L"Terrain"); }, [&] { tabs->Tabs()->Clear(); }},
                         TCase{rzTabs, [&] { rzTabs->Tabs()->Add()->SetCaption(L"HTTP"); },
                               [&] { rzTabs->Tabs()->Clear(); }}}) {
    c.Control->SetParent(&form);
    c.Control->SetBounds(0, 0, 300, 200);
    auto* status = new TPanel(&form);
    status->SetParent(c.Control);
    status->SetHeight(19);
    status->SetAlign(alBottom);
    auto* chart = new TPanel(&form);
    chart->SetParent(c.Control);
    chart->SetAlign(alClient);
    const std::string kind = c.Control->ClassName().ToUtf8();
    // A 4-pixel frame on each side gives 300-8=292 wide. The height is 200-8=192 less the 19
    // status rows, so 173.
    EXPECT_EQ((std::vector<int>{4, 4, 292, 173}), (std::vector<int>{chart->Left(), chart->Top(), chart->Width(), chart->Height()})) << kind;
    c.AddTab();
    EXPECT_EQ((std::vector<int>{4, TabRowHeight + 4, 292, 173 - TabRowHeight}),
              (std::vector<int>{chart->Left(), chart->Top(), chart->Width(), chart->Height()})) << kind;
    // The status panel sits at 200-4-19=177 with or without tabs, because only the client child
    // gives up the tab row.
    EXPECT_EQ(177, status->Top()) << kind;
    c.ClearTabs();
    // Clearing the tabs gives the row back.
    EXPECT_EQ(4, chart->Top()) << kind;
  }
  int changes = 0;
  tabs->OnChange = [&](TObject*) { ++changes; };
  tabs->Tabs()->Add(L"Terrain");
  tabs->Tabs()->Add(L"Profile");
  // The first tab added is chosen without firing OnChange.
  EXPECT_EQ(0, tabs->TabIndex());
  EXPECT_EQ(0, changes) << "no tab was chosen by the user";
}

TEST(Controls, PageControlShowsOnlyItsActiveSheetBelowTheTabs) {
  TForm form(nullptr);
  // ActivePage names a sheet that appears later in the text, so it must be resolved after the
  // sheets are read.
  form.ReadFormFile(
      L"object F: TForm\n"
      L"  object Pages1: TPageControl\n    Left = 0\n    Top = 0\n    Width = 300\n    Height = 200\n"
      L"    ActivePage = Specific\n"
      L"    object All: TTabSheet\n      Caption = 'All'\n    end\n"
      L"    object Specific: TTabSheet\n      Caption = 'Specific'\n    end\n  end\nend\n");
  auto* pages = form.FindComponentAs<TPageControl>(L"Pages1");
  auto* all = form.FindComponentAs<TTabSheet>(L"All");
  auto* specific = form.FindComponentAs<TTabSheet>(L"Specific");
  EXPECT_EQ(pages->PageCount(), 2);
  EXPECT_EQ(pages->ActivePage(), specific);
  EXPECT_EQ(pages->ActivePageIndex(), 1);
  EXPECT_FALSE(all->Visible());
  EXPECT_TRUE(specific->Visible());
  // A sheet sits below the tab row and frame and is 300-8 wide.
  EXPECT_EQ(all->Top(), TPageControl::TabHeight + 4);
  EXPECT_EQ(all->Width(), 292);
  int changes = 0;
  pages->OnChange = [&](TObject*) { ++changes; };
  // Switching pages swaps the sheets' visibility and fires OnChange once.
  pages->SetActivePage(all);
  EXPECT_TRUE(all->Visible());
  EXPECT_FALSE(specific->Visible());
  EXPECT_EQ(changes, 1);
  pages->SetWidth(400);
  // Sheets follow the page control's new width: 400-8=392.
  EXPECT_EQ(specific->Width(), 392);
  // The sheets' places and visibility are the page control's: not written for the sheets.
  UnicodeString text = WriteFormText(&form);
  // Pos returns 0 when the text is absent and a position above 0 when it is present.
  EXPECT_EQ(text.Pos(L"Visible"), 0);
  EXPECT_GT(text.Pos(L"ActivePage = All"), 0);
  TForm again(nullptr);
  again.ReadFormFile(text);
  // The written ActivePage = All reads back as index 0.
  EXPECT_EQ(again.FindComponentAs<TPageControl>(L"Pages1")->ActivePageIndex(), 0);
}
