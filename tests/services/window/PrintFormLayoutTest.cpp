// The print form's layout as the user resizes it and switches its language, on an offscreen screen wider
// than any the form is used on: the command panel at every width from the form's smallest to 1920 pixels
// (no control over another, each orientation taking a click where it shows), and the title, description
// and comments centred together with the comments editor as wide as the picture's printed line allows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QRadioButton>
#include <QTest>
#include <memory>
#include <vector>

#include "platform/image/Bitmap.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "services/Tformprintimage.h"
#include "tests/services/window/ServiceWindowFixture.h"

namespace {

class PrintFormLayout : public TServiceWindowTest {
protected:
  PrintFormLayout() : TServiceWindowTest(std::make_unique<testsupport::TOffscreenScreen>(2560, 1440)) {}

  // The form at its normal size, with the picture when there is one.
  std::unique_ptr<vx::TFormPrintImage> Open(vx::TLanguage language, TBitmap* picture) {
    auto form = std::make_unique<vx::TFormPrintImage>(nullptr, language);
    if (picture) form->SetImageOfScreenshot(*picture, L"Coverage");
    form->SetWindowState(wsNormal);
    form->Show();
    testsupport::Settle();
    return form;
  }
  void Resize(vx::TFormPrintImage& form, int clientWidth) {
    form.SetClientWidth(clientWidth);
    testsupport::Settle();
    ASSERT_EQ(clientWidth, WidgetOf(form)->width());
  }
};

const char* NameOf(vx::TLanguage language) { return language == vx::lgFrench ? "French" : "English"; }

// Clicks where the item's button shows, as the user does: whatever lies on top there takes the click.
void ClickWhereShown(QWidget* window, QRadioButton* item) {
  const QPoint at = item->mapTo(window, item->rect().center());
  QWidget* target = window->childAt(at);
  ASSERT_NE(nullptr, target);
  QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window, at));
}

TEST_F(PrintFormLayout, TheCommandPanelKeepsItsControlsApartAndItsOrientationsClickableAtEveryWidth) {
  TBitmap picture(1600, 900);
  picture.Fill(clRed);
  for (vx::TLanguage language : {vx::lgEnglish, vx::lgFrench}) {
    std::unique_ptr<vx::TFormPrintImage> form = Open(language, &picture);
    QWidget* window = WidgetOf(*form);
    const TPanel& panel = *form->PanelCommands;
    const TControl& group = *form->RzRadioGroupOrientation;
    const QList<QRadioButton*> items =
        WidgetOf(group)->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(2, items.size());
    std::vector<int> widths;
    for (int width = form->ClientWidth(); width < 1920; width += 8) widths.push_back(width);
    widths.push_back(1920);
    int placeLeftOfButtons = -1, marginRightOfButtons = -1;
    for (int width : widths) {
      Resize(*form, width);
      const std::string at = std::string(NameOf(language)) + " at " + std::to_string(width);
      ASSERT_EQ(width, panel.Width()) << at;
      int buttonsLeft = width, buttonsRight = 0;
      for (int i = 0; i < panel.ControlCount(); ++i) {
        const TControl& control = *panel.Controls(i);
        EXPECT_TRUE(WidgetOf(panel)->rect().contains(WidgetOf(control)->geometry())) << at << ": " << control.Name() << " inside the panel";
        for (int j = i + 1; j < panel.ControlCount(); ++j)
          EXPECT_FALSE(RectInWindow(control).intersects(RectInWindow(*panel.Controls(j))))
              << at << ": " << control.Name() << " over " << panel.Controls(j)->Name();
        if (&control == &group) continue;
        buttonsLeft = std::min(buttonsLeft, control.Left());
        buttonsRight = std::max(buttonsRight, control.Left() + control.Width());
      }
      for (int item : {0, 1, 0}) {
        ClickWhereShown(window, items[item]);
        EXPECT_EQ(item, form->RzRadioGroupOrientation->ItemIndex()) << at << ": a click on item " << item;
      }
      // Left of the buttons the group keeps one place; right of them it keeps its distance to the edge.
      if (group.Left() + group.Width() <= buttonsLeft) {
        EXPECT_EQ(-1, marginRightOfButtons) << at << ": back left of the buttons on a wider panel";
        if (placeLeftOfButtons < 0) placeLeftOfButtons = group.Left();
        EXPECT_EQ(placeLeftOfButtons, group.Left()) << at;
      } else {
        EXPECT_GE(group.Left(), buttonsRight) << at;
        if (marginRightOfButtons < 0) marginRightOfButtons = width - group.Left() - group.Width();
        EXPECT_EQ(marginRightOfButtons, width - group.Left() - group.Width()) << at;
      }
    }
    EXPECT_GE(placeLeftOfButtons, 0) << NameOf(language) << ": left of the buttons at the smallest width";
    EXPECT_GE(marginRightOfButtons, 0) << NameOf(language) << ": right of the buttons at 1920 pixels";
    window->grab().save(testsupport::PicturePath(std::string("print-commands-1920-") + NameOf(language) + ".png").c_str());
  }
}

// Where the layout puts the controls around the picture, computed from the places the language stores
// for them (the editor's, and the others' offsets from it) and from the picture's printed line: the
// editor is as wide as the line (630 pixels in portrait, 710 in landscape) where the panel has room for
// it with 8 pixels on each side, never narrower than the description field (479), and as it was stored
// (630) without a picture; the group they make is centred in the panel.
struct TStoredPlaces {
  int EditorFromFirst;   // the editor's left edge from the group's, the description's label
  int EditTitleFromEditor;
  int LabelTitleFromEditor;
};

int EditorWidthFor(int orientation, int panelWidth, const TStoredPlaces& places) {
  if (orientation < 0) return 630;
  const int line = orientation == 0 ? 630 : 710;
  return std::max(479, std::min(line, panelWidth - 2 * 8 - places.EditorFromFirst));
}

TEST_F(PrintFormLayout, TitleAndEditorStayCentredTogetherThroughResizesAndSwitches) {
  const TStoredPlaces english{120 - 7, 120 - 120, 83 - 120}, french{136 - 5, 137 - 136, 100 - 136};
  TBitmap landscape(1600, 900), portrait(900, 1600);
  landscape.Fill(clRed);
  portrait.Fill(clBlue);
  const struct {
    const char* name;
    TBitmap* picture;
    int orientation;
  } cases[] = {{"landscape picture", &landscape, 1}, {"portrait picture", &portrait, 0}, {"no picture", nullptr, -1}};
  const struct {
    vx::TLanguage language;  // switched to first, then resized
    int clientWidth;
  } steps[] = {{vx::lgEnglish, 784}, {vx::lgEnglish, 1300}, {vx::lgFrench, 1300}, {vx::lgFrench, 784},
               {vx::lgFrench, 1000}, {vx::lgEnglish, 1000}, {vx::lgEnglish, 784}};
  for (const auto& c : cases) {
    std::unique_ptr<vx::TFormPrintImage> form = Open(vx::lgEnglish, c.picture);
    ASSERT_EQ(c.orientation, c.picture ? form->RzRadioGroupOrientation->ItemIndex() : -1) << c.name;
    for (const auto& step : steps) {
      if (step.language != form->GetLanguage()) form->SetLanguage(step.language);
      Resize(*form, step.clientWidth);
      const std::string at = std::string(c.name) + ", " + NameOf(step.language) + " at " + std::to_string(step.clientWidth);
      const TStoredPlaces& places = step.language == vx::lgFrench ? french : english;
      const int panel = form->PanelPreview->Width();
      const int editorWidth = EditorWidthFor(c.orientation, panel, places);
      const int editorLeft = (panel - (places.EditorFromFirst + editorWidth)) / 2 + places.EditorFromFirst;
      EXPECT_EQ(editorWidth, form->RzRichEditComments->Width()) << at;
      EXPECT_EQ(editorLeft, form->RzRichEditComments->Left()) << at;
      EXPECT_EQ(editorLeft + places.EditTitleFromEditor, form->EditTitle->Left()) << at;
      EXPECT_EQ(editorLeft + places.LabelTitleFromEditor, form->LabelTitle->Left()) << at;
      EXPECT_EQ(form->EditTitle->Left(), RectInWindow(*form->EditTitle).x()) << at << ": shown where it is";
    }
  }
}

}  // namespace
