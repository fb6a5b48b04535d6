// What the print form needs of the controls: size constraints, the Raize radio group's changing event,
// the rich edit's caret event and selection colour, Raize labels in form files, and file names shortened
// to a width.
#include <gtest/gtest.h>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/RzLabel.h"
#include "platform/vcl/SizeConstraints.h"
#include "platform/vcl/ThirdPartyControls.h"

namespace {

// The width starts at 500 and the new minimum of 600 raises it at once. A width of 900 is then cut
// to the new maximum of 700. A request for 100 is raised back to 600. The maximum height of 50
// cuts the height of 100 that SetBounds gave.
TEST(SizeConstraints, BoundsStayWithinTheLimits) {
  TForm form(nullptr);
  TPanel panel(&form);
  panel.SetBounds(0, 0, 500, 100);
  panel.Constraints()->SetMinWidth(600);
  EXPECT_EQ(600, panel.Width()) << "a new limit applies at once";
  panel.SetWidth(900);
  panel.Constraints()->SetMaxWidth(700);
  EXPECT_EQ(700, panel.Width());
  panel.SetWidth(100);
  EXPECT_EQ(600, panel.Width());
  panel.Constraints()->SetMaxHeight(50);
  EXPECT_EQ(50, panel.Height());
  panel.Constraints()->SetMaxWidth(500);  // below the minimum: the minimum wins
  EXPECT_EQ(600, panel.Width());
}

// Each object in the text gives its properties in the order the writer uses. This lets the written
// text be searched for the same lines that were read.
TEST(SizeConstraints, ReadAndWrittenInFormFiles) {
  const UnicodeString text =
      L"object Form1: TForm\n"
      L"  object Panel1: TPanel\n"
      L"    Width = 630\n"
      L"    Constraints.MaxWidth = 630\n"
      L"    Constraints.MinWidth = 630\n"
      L"  end\n"
      L"  object Label1: TRzLabel\n"
      L"    Caption = 'Image Description:'\n"
      L"  end\n"
      L"end\n";
  TForm form(nullptr);
  ReadFormText(&form, text);
  auto* panel = form.FindComponentAs<TPanel>(L"Panel1");
  ASSERT_NE(nullptr, panel);
  // 800 is above the MaxWidth of 630 read from the text, so the width stays at 630. This shows the
  // constraints were applied and not only stored.
  panel->SetWidth(800);
  EXPECT_EQ(630, panel->Width());
  EXPECT_EQ(L"Image Description:", form.FindComponentAs<TRzLabel>(L"Label1")->Caption());
  const UnicodeString written = WriteFormText(&form);
  EXPECT_NE(0, written.Pos(L"Constraints.MaxWidth = 630")) << written;
  EXPECT_NE(0, written.Pos(L"Caption = 'Image Description:'")) << written;
}

// The first SetItemIndex(1) is asked about with index 1, is allowed, and fires OnChange. After
// allow turns false, the request for 0 is asked about but refused. The index therefore stays at 1
// and OnChange does not fire a second time.
TEST(RzRadioGroup, ChangingIsAskedFirstAndMayRefuse) {
  TForm form(nullptr);
  TRzRadioGroup group(&form);
  group.Items()->Add(L"Portrait");
  group.Items()->Add(L"Landscape");
  std::vector<int> asked;
  bool allow = true;
  int changed = 0;
  group.OnChanging = [&](TObject* sender, int index, bool& allowChange) {
    EXPECT_EQ(&group, sender);
    asked.push_back(index);
    allowChange = allow;
  };
  group.OnChange = [&](TObject*) { ++changed; };
  group.SetItemIndex(1);
  group.SetItemIndex(1);  // no change, no question
  allow = false;
  group.SetItemIndex(0);
  EXPECT_EQ(1, group.ItemIndex());
  EXPECT_EQ((std::vector<int>{1, 0}), asked);
  EXPECT_EQ(1, changed);
}

TEST(RzRichEdit, CaretMovesAreReportedAndClampedToTheLines) {
  TForm form(nullptr);
  TRzRichEdit edit(&form);
  edit.SetText(L"one\r\ntwo");
  std::vector<std::pair<int, int>> moves;
  edit.OnLineColChange = [&](TObject*, int line, int column) { moves.emplace_back(line, column); };
  edit.SetCaretPos(1, 2);
  edit.UpdateCaretFromPeer(9, -3);
  EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 2}, {2, 0}}), moves);
  edit.SelAttributes()->SetColor(clRed);
  EXPECT_EQ(clRed, edit.SelAttributes()->Color());
  EXPECT_EQ(2, edit.Lines()->Count());
}

// A width of 1000 fits the whole name. At exactly the measured width of "/.../2026/plot.pdf" that
// form is returned. One pixel less also drops "2026". A Windows path keeps its drive, and a bare
// name is returned as it is.
TEST(MinimizeName, LeadingFoldersGiveWayToAnEllipsis) {
  TFont font;  // 11 pixels: about 6 pixels a character without a window system
  const UnicodeString name = L"/home/ann/reports/2026/plot.pdf";
  EXPECT_EQ(name, MinimizeName(name, font, 1000));
  // The expected width is measured with the same font, so the checks do not depend on how many
  // pixels a character takes.
  const int width = TextWidth(font, L"/.../2026/plot.pdf");
  EXPECT_EQ(L"/.../2026/plot.pdf", MinimizeName(name, font, width));
  EXPECT_EQ(L"/.../plot.pdf", MinimizeName(name, font, width - 1));
  EXPECT_EQ(L"plot.pdf", MinimizeName(name, font, 1)) << "the name itself is always kept";
  EXPECT_EQ(L"C:\\...\\beta\\c.pdf", MinimizeName(L"C:\\alpha\\beta\\c.pdf", font, TextWidth(font, L"C:\\...\\beta\\c.pdf")));
  EXPECT_EQ(L"c.pdf", MinimizeName(L"c.pdf", font, 1));
}

}  // namespace
