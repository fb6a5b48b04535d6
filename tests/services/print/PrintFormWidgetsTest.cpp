// The print form shown as Qt widgets on the offscreen platform: the image painted in its control, the
// comment editor reporting caret moves typed in its widget, the preview's page, and the report status
// window while pages are generated and printed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

#include "platform/image/Bitmap.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportStatus.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ImageControl.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "services/Tformpdfsuccessfullycreated.h"
#include "services/Tformprintimage.h"
#include "tests/support/TestSupport.h"

namespace {

// Installs the Qt widget set for one test.
class TWidgetSetScope {
public:
  TWidgetSetScope() { SetWidgetSet(&FWidgets); }
  ~TWidgetSetScope() { SetWidgetSet(nullptr); }

private:
  TQtWidgetSet FWidgets;
};

TEST(PrintFormWidgets, ImageShownAndCaretMovesReported) {
  TWidgetSetScope widgets;
  TBitmap picture(400, 300);
  picture.Fill(clBlue);
  vx::TFormPrintImage form(nullptr, vx::lgEnglish);
  form.SetImageOfScreenshot(picture, L"Shown");
  form.SetWindowState(wsNormal);
  form.SetBounds(0, 0, 800, 577);
  form.Show();
  QWidget* window = WidgetOf(form);
  ASSERT_NE(nullptr, window);
  const QImage shot = window->grab().toImage();
  shot.save(testsupport::PicturePath("quorvel-print-form.png").c_str());
  // The middle of the image control is the picture's blue.
  QWidget* image = WidgetOf(*form.ImagePreview);
  ASSERT_NE(nullptr, image);
  const QPoint centre = image->mapTo(window, image->rect().center());
  EXPECT_EQ(qRgb(0, 0, 255), shot.pixel(centre)) << std::hex << shot.pixel(centre);

  auto* editor = dynamic_cast<QTextEdit*>(WidgetOf(*form.RzRichEditComments));
  ASSERT_NE(nullptr, editor);
  int moves = 0;
  int lastLine = -1;
  form.RzRichEditComments->OnLineColChange = [&](TObject* sender, int line, int column) {
    form.RzRichEditCommentsLineColChange(sender, line, column);
    ++moves;
    lastLine = line;
  };
  QString lines;
  for (int i = 0; i < form.CommentLines(); ++i) lines += QStringLiteral("line\n");
  editor->setPlainText(lines);
  editor->moveCursor(QTextCursor::End);
  EXPECT_GT(moves, 0);
  EXPECT_EQ(form.CommentLines(), lastLine);
  EXPECT_TRUE(form.LabelWarning->Visible());
  EXPECT_EQ(clRed, form.RzRichEditComments->SelAttributes()->Color());
  EXPECT_EQ(QColor(Qt::red), editor->textColor()) << "what is typed next is red";
  form.Hide();
}

// What the user sees of the status window while a run goes on: its texts as shown on screen, one
// entry per change, and whether the form that started the run took input meanwhile.
class TStatusWatch {
public:
  explicit TStatusWatch(TCustomForm& starter) : FStarter(starter) {
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Look(); });
    FTimer.start(0);
  }
  std::vector<std::string> Texts;
  bool StarterEnabled = false;

  // No status window is left, on screen or as a form.
  static bool Gone() {
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->isVisible() && window->windowTitle() == QStringLiteral("Report Status")) return false;
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (dynamic_cast<TReportStatusForm*>(Screen->Forms(i))) return false;
    return true;
  }

private:
  void Look() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (!window->isVisible() || window->windowTitle() != QStringLiteral("Report Status")) continue;
      for (QLabel* label : window->findChildren<QLabel*>()) {
        const std::string text = label->text().toStdString();
        if (!text.empty() && (Texts.empty() || Texts.back() != text)) Texts.push_back(text);
      }
      StarterEnabled = StarterEnabled || FStarter.Enabled();
    }
  }
  TCustomForm& FStarter;
  QTimer FTimer;
};

TEST(PrintFormWidgets, StatusWindowWhileGeneratingAndPrinting) {
  TWidgetSetScope widgets;
  TScriptedDialogsScope dialogs;
  testsupport::TTempDir temp;
  TBitmap picture(1000, 1000);
  picture.Fill(clBlue);
  UnicodeString comments;
  for (int i = 1; i <= 60; ++i) comments += L"Comment line " + IntToStr(i) + L"\r\n";  // two pages

  auto run = [&](auto&& script) {
    vx::TFormPrintImage form(nullptr, vx::lgEnglish);
    form.SetImageOfScreenshot(picture, L"Status");
    form.RzRichEditComments->SetText(comments);
    TStatusWatch watch(form);
    dialogs->OnModal = [&](TCustomForm& shown) { script(form, shown); };
    form.ShowModal();
    EXPECT_TRUE(TStatusWatch::Gone());
    EXPECT_FALSE(watch.StarterEnabled) << "the form took input during the run";
    EXPECT_TRUE(form.Enabled());
    return watch.Texts;
  };
  using TTexts = std::vector<std::string>;

  dialogs->FileNames = {UnicodeString::FromUtf8((temp / "status.pdf").string())};
  EXPECT_EQ((TTexts{"Generating page 1", "Generating page 2"}), run([](vx::TFormPrintImage& form, TCustomForm& shown) {
              if (&shown == &form) form.RzBitBtnSaveasPDF->Click();
              if (auto* done = dynamic_cast<vx::TFormPdfSuccessfullyCreated*>(&shown)) {
                done->CheckBoxDisplayPdf->SetChecked(false);
                done->ButtonOk->Click();
              }
            }));

  // Printing from the preview into a file: the pages made for the preview, then the pages printed.
  dialogs->PrintAnswers.push_back([&](TPrintDialogRequest& request) {
    request.OutputFile = UnicodeString::FromUtf8((temp / "printed.pdf").string());
    return true;
  });
  EXPECT_EQ((TTexts{"Generating page 1", "Generating page 2", "Printing page 1", "Printing page 2"}),
            run([](vx::TFormPrintImage& form, TCustomForm& shown) {
              if (&shown == &form) form.RzBitBtnPrint->Click();
              if (auto* preview = dynamic_cast<TReportPreviewForm*>(&shown)) {
                EXPECT_TRUE(TStatusWatch::Gone()) << "the status window left before the preview";
                // The page at 100 % is taller than the window: it starts at its top, the rest scrolls.
                auto* area = qobject_cast<QScrollArea*>(WidgetOf(*preview->ScrollBoxPage));
                ASSERT_NE(nullptr, area);
                QApplication::processEvents();
                EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
                EXPECT_EQ(QPoint(0, 0), WidgetOf(*preview->ImagePage)->pos());
                preview->ButtonPrint->Click();
              }
            }));

  // A failed run takes its window along, and the form takes input again.
  testsupport::WriteFileBytes(temp / "file", "not a folder");
  dialogs->FileNames = {UnicodeString::FromUtf8((temp / "file" / "status.pdf").string())};
  run([](vx::TFormPrintImage& form, TCustomForm& shown) {
    if (&shown != &form) return;
    form.RzBitBtnSaveasPDF->Click();
    EXPECT_TRUE(TStatusWatch::Gone());
    form.RzBitBtnCancel->Click();
  });
  EXPECT_TRUE(std::any_of(dialogs->Shown.begin(), dialogs->Shown.end(),
                          [](const TShownDialog& d) { return d.Kind == TShownDialog::MessageDlg && d.Type == mtError; }));
}

}  // namespace
