/*
 * Tests that vx::ShowMsg sends the text, the caption and the Windows MB_ flags through the
 * scripted dialogs service, maps the icon flag to a dialog type, and returns the scripted answer.
 */
#include "foundation/Showmsg.h"

#include <gtest/gtest.h>

#include "platform/vcl/ScriptedDialogs.h"

namespace {

TEST(ShowMsg, GoesThroughTheDialogsServiceWithTheWindowsFlags) {
  TScriptedDialogsScope dialogs;
  // Only one answer is scripted, so the second call returns IDCANCEL.
  dialogs->Answers = {IDNO};
  EXPECT_EQ(vx::ShowMsg(L"Replace the program?", L"Update", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_EQ(vx::ShowMsg(L"Done.", L"Update", MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2), IDCANCEL);
  ASSERT_EQ(dialogs->Shown.size(), 2u);
  const TShownDialog& first = dialogs->Shown[0];
  EXPECT_EQ(first.Kind, TShownDialog::MessageBox);
  EXPECT_EQ(first.Text, UnicodeString(L"Replace the program?"));
  EXPECT_EQ(first.Caption, UnicodeString(L"Update"));
  EXPECT_EQ(first.Type, mtConfirmation);
  EXPECT_EQ(first.Flags, unsigned{MB_YESNO | MB_ICONQUESTION});
  EXPECT_EQ(dialogs->Shown[1].Type, mtInformation);
}

}  // namespace
