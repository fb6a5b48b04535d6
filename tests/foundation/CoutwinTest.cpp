/*
 * Tests the shared WCout message stream, with dialogs captured by a scripted scope instead of
 * shown. Text and values pile up in its buffer, and manipulators decide what happens to it: waShow
 * makes a box, dialog modes pick the box's kind, waQuietOn drops everything, Read hands the text
 * back, and Precis and Justify format doubles. WCout lives across tests, so the fixture discards
 * its buffer and resets its formatting before and after each one.
 */
#include <gtest/gtest.h>

#include "foundation/Coutwin.h"
#include "platform/vcl/ScriptedDialogs.h"

namespace {

class WCoutTest : public testing::Test {
protected:
  // Discarding first drops any text an earlier test left pending, and -1 selects the default
  // precision and width.
  void SetUp() override { WCout << waDiscard << waQuietOff << wdmPlain << Precis(-1) << Justify(-1); }
  void TearDown() override { WCout << waDiscard << wdmPlain << Precis(-1) << Justify(-1); }
  // Records every box WCout raises in Shown, in the order raised, so the tests can inspect kind,
  // type, text and buttons.
  TScriptedDialogsScope dialogs;
};

TEST_F(WCoutTest, ShowsOneBoxPerMessageInTheModeChosen) {
  // A dialog mode given before waShow makes the box a MessageDlg of that type with only an OK
  // button; with no mode the box is a plain Message.
  WCout << L"Unable to open the file " << UnicodeString(L"A.DBF") << wdmError << waShow;
  WCout << L"plain " << 42 << static_cast<short>(-3) << L'!' << waShow;
  ASSERT_EQ(dialogs->Shown.size(), 2u);
  EXPECT_EQ(dialogs->Shown[0].Kind, TShownDialog::MessageDlg);
  EXPECT_EQ(dialogs->Shown[0].Type, mtError);
  EXPECT_EQ(dialogs->Shown[0].Text, L"Unable to open the file A.DBF");
  EXPECT_TRUE(dialogs->Shown[0].Buttons == TMsgDlgButtons{mbOK});
  EXPECT_EQ(dialogs->Shown[1].Kind, TShownDialog::Message);
  EXPECT_EQ(dialogs->Shown[1].Text, L"plain 42-3!");
}

TEST_F(WCoutTest, EmptyShowsKeepAPendingMode) {
  // A show with nothing pending raises no box but keeps the warning mode for the next message,
  // which then uses it once.
  WCout << wdmWarning << waShow;
  EXPECT_TRUE(dialogs->Shown.empty());
  WCout << L"careful" << waShow;
  ASSERT_EQ(dialogs->Shown.size(), 1u);
  EXPECT_EQ(dialogs->Shown[0].Type, mtWarning);
  WCout << L"again" << waShow;
  EXPECT_EQ(dialogs->Shown[1].Kind, TShownDialog::Message);  // a mode applies to one message
}

TEST_F(WCoutTest, LoneLineFeedsShowDependingOnTheirType) {
  // A lone wide literal line feed shows nothing when the buffer is empty, while a UnicodeString
  // line feed shows even an empty text.
  WCout << L"\n";
  EXPECT_TRUE(dialogs->Shown.empty());
  WCout << UnicodeString(L"\n");  // counted first, so even an empty text is shown
  ASSERT_EQ(dialogs->Shown.size(), 1u);
  EXPECT_EQ(dialogs->Shown[0].Text, L"");
  // With text pending, either kind of line feed shows the held text without the line feed itself.
  WCout << L"held" << L"\n";
  WCout << L"also held" << UnicodeString(L"\n");
  ASSERT_EQ(dialogs->Shown.size(), 3u);
  EXPECT_EQ(dialogs->Shown[1].Text, L"held");
  EXPECT_EQ(dialogs->Shown[2].Text, L"also held");
}

TEST_F(WCoutTest, ShowsBeforeTheTextWouldPass3000Characters) {
  const UnicodeString piece(std::wstring(700, L'x'));
  // The fifth piece would take the buffer from 2800 to 3500 characters, past 3000, so the first
  // 2800 are shown before it is added, and waShow then shows the last 700.
  for (int i = 0; i < 5; ++i) WCout << piece;  // 3500 characters in all
  WCout << waShow;
  ASSERT_EQ(dialogs->Shown.size(), 2u);
  EXPECT_EQ(dialogs->Shown[0].Text.Length(), 2800);
  EXPECT_EQ(dialogs->Shown[1].Text.Length(), 700);
  WCout << UnicodeString(std::wstring(5000, L'y')) << waShow;  // longer than the buffer: cut, never overrun
  // A text longer than the whole buffer is shown at one character less than kBufferSize.
  EXPECT_EQ(dialogs->Shown.back().Text.Length(), TWCout::kBufferSize - 1);
}

TEST_F(WCoutTest, MoreThanFiftyLinesShowAtTheNextAction) {
  // 51 lines of one letter and a line feed, 102 characters, pass the fifty-line limit, yet no box
  // appears until the next manipulator, here waQuietOff.
  for (int i = 0; i < 51; ++i) WCout << L"l" << waNewLine;
  EXPECT_TRUE(dialogs->Shown.empty());
  WCout << waQuietOff;
  ASSERT_EQ(dialogs->Shown.size(), 1u);
  EXPECT_EQ(dialogs->Shown[0].Text.Length(), 102);
}

TEST_F(WCoutTest, QuietDiscardsAndReadTakesTheText) {
  // While quiet, the text, the mode and the show request are all dropped.
  WCout << waQuietOn << L"hidden" << wdmError << waShow << waQuietOff;
  EXPECT_TRUE(dialogs->Shown.empty());
  WCout << L"kept";
  UnicodeString copy;
  // Copying WCout into a string leaves its text in place, while Read returns it and empties the
  // buffer, so a second Read gives an empty string.
  copy << WCout;
  EXPECT_EQ(copy, L"kept");
  EXPECT_EQ(WCout.Read(), L"kept");
  EXPECT_EQ(WCout.Read(), L"");
}

TEST_F(WCoutTest, WritesDoublesByPrecisionAndWidth) {
  const struct {
    short precision, width;
    double value;
    const wchar_t* text;
  } cases[] = {
      {-1, -1, 2.5, L"2.5"},  {-1, -1, 3.0, L"3."},        {-1, -1, 0.25, L"0.25"}, {-1, -1, 0.0, L"0."},
      {2, -1, 2.5, L"2.50"},  {2, -1, 3.0, L"3.00"},       {2, -1, 0.25, L"0.25"},  {-1, 10, 2.5, L"  2.500000"},
      {1, 6, -2.25, L"  -2.2"},
  };
  for (const auto& c : cases) {
    // With precision -1 a double takes its shortest form, with a trailing point for whole values;
    // a width alone brings six decimals and right-justifies with blanks, so 2.5 in width 10 gives
    // two blanks then 2.500000.
    WCout << Precis(c.precision) << Justify(c.width) << c.value;
    EXPECT_EQ(WCout.Read(), c.text) << c.value;
  }
  // The 1.5 and the blank take 4 characters; the long text of 1e300 is cut to 63 characters.
  WCout << Precis(-1) << Justify(-1) << 1.5f << L' ' << 1e300;  // too long for the scratch: cut
  EXPECT_EQ(WCout.Read().Length(), 4 + 63);
  // Calling a Precis clamps its argument to the range 0 to 10.
  Precis p(0);
  EXPECT_EQ(p(-4), 0);
  EXPECT_EQ(p(12), 10);
}

}  // namespace
