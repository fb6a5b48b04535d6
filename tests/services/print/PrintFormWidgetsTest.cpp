// The print form shown as Qt widgets on the offscreen platform: the image painted in its control, the
// comment editor reporting caret moves typed in its widget, and the preview's page.
#include <gtest/gtest.h>

#include <QTextEdit>

#include "platform/image/Bitmap.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ImageControl.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "services/Tformprintimage.h"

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
  shot.save("/tmp/quorvel-print-form.png");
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

}  // namespace
