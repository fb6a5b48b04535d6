// The print form and its report preview as real windows on the offscreen platform: both open maximised,
// a French run speaks French in the preview and in Qt's own dialogs, Escape closes the preview, and the page
// sits in the middle of a window wider than it.
// Leaves a picture of the French preview in /tmp to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScreen>
#include <QTest>

#include "platform/image/Bitmap.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/report/ReportPreview.h"
#include "platform/vcl/ImageControl.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "services/Tformprintimage.h"
#include "tests/support/TestSupport.h"

namespace {

class ReportPreviewWindow : public ::testing::Test {
protected:
  ReportPreviewWindow() : FPlatform(FArgc, FArgv) {}

  int FArgc = 1;
  char FName[32] = "services_window_tests";
  char* FArgv[2] = {FName, nullptr};
  TQtPlatform FPlatform;
  TScriptedDialogsScope FDialogs;
};

// The gaps around the page in the preview's view: left, right, top, bottom.
struct TPageGaps {
  int Left, Right, Top, Bottom;
};
TPageGaps PageGaps(const TReportPreviewForm& preview) {
  QWidget* page = WidgetOf(*preview.ImagePage);
  auto* area = qobject_cast<QScrollArea*>(WidgetOf(*preview.ScrollBoxPage));
  if (!page || !area) return {-1, -1, -1, -1};
  const QRect shown(page->mapTo(area->viewport(), QPoint(0, 0)), page->size());
  const QRect view = area->viewport()->rect();
  return {shown.left(), view.right() - shown.right(), shown.top(), view.bottom() - shown.bottom()};
}

// The text Qt's own Cancel button shows in the language loaded now.
QString QtCancelText() {
  QDialogButtonBox box(QDialogButtonBox::Cancel);
  return box.button(QDialogButtonBox::Cancel)->text();
}

TEST_F(ReportPreviewWindow, FrenchPreviewOpensMaximisedSpeaksFrenchAndEscapeClosesIt) {
  TBitmap picture(800, 500);
  picture.Fill(clBlue);
  vx::TFormPrintImage form(nullptr, vx::lgFrench);
  form.SetImageOfScreenshot(picture, L"Aperçu");
  EXPECT_EQ(QStringLiteral("Annuler"), QtCancelText()) << "Qt's French texts are loaded";
  int previews = 0;
  FDialogs->OnModal = [&](TCustomForm& shown) {
    QApplication::processEvents();
    QWidget* window = WidgetOf(shown);
    ASSERT_NE(nullptr, window);
    EXPECT_EQ(window->screen()->availableGeometry(), window->frameGeometry()) << shown.Name().ToUtf8();
    if (&shown == &form) {
      form.RzBitBtnPrint->Click();
      if (form.ModalResult() == mrNone) form.RzBitBtnCancel->Click();
      return;
    }
    auto* preview = dynamic_cast<TReportPreviewForm*>(&shown);
    ASSERT_NE(nullptr, preview);
    ++previews;
    EXPECT_EQ(L"Précédent", preview->ButtonPrevious->Caption());
    EXPECT_EQ(L"Suivant", preview->ButtonNext->Caption());
    EXPECT_EQ(L"Imprimer", preview->ButtonPrint->Caption());
    EXPECT_EQ(L"Fermer", preview->ButtonClose->Caption());
    EXPECT_EQ(L"Page 1 de 1", preview->PageText());
    EXPECT_EQ(QStringLiteral("Fermer"), qobject_cast<QPushButton*>(WidgetOf(*preview->ButtonClose))->text());
    QApplication::processEvents();  // the scroll bars the smaller design size needed go away
    const TPageGaps gaps = PageGaps(*preview);
    EXPECT_GE(gaps.Left, 0);
    EXPECT_NEAR(gaps.Left, gaps.Right, 1) << "the page sits in the middle across";
    window->grab().save(testsupport::PicturePath("quorvel-report-preview-fr.png").c_str());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(nullptr, focused);
    QTest::keyClick(focused, Qt::Key_Escape);
    EXPECT_EQ(mrCancel, preview->ModalResult()) << "Escape closes the preview";
  };
  EXPECT_EQ(mrCancel, form.ShowModal());
  EXPECT_EQ(1, previews);

  // Back in English, Qt speaks English again.
  form.SetLanguage(vx::lgEnglish);
  EXPECT_EQ(QStringLiteral("Cancel"), QtCancelText());
}

TEST_F(ReportPreviewWindow, APageSmallerThanTheWindowSitsInItsMiddleALargerOneAtItsTopLeft) {
  TReportDocument document;
  document.Pages.resize(1);
  TReportPreviewForm small(nullptr, document, L"Small", 25, nullptr);
  small.Show();
  QApplication::processEvents();
  TPageGaps gaps = PageGaps(small);
  EXPECT_GT(gaps.Left, 0);
  EXPECT_NEAR(gaps.Left, gaps.Right, 1);
  EXPECT_GT(gaps.Top, 0);
  EXPECT_NEAR(gaps.Top, gaps.Bottom, 1);

  TReportPreviewForm large(nullptr, document, L"Large", 400, nullptr);
  large.Show();
  QApplication::processEvents();
  gaps = PageGaps(large);
  EXPECT_EQ(0, gaps.Left) << "scrolled to its top left, with the rest to scroll to";
  EXPECT_EQ(0, gaps.Top);
}

}  // namespace
