/*
 * An image control's peer: a widget that paints the control's bitmap into the rectangle its
 * placement gives, smoothly scaled, and repaints only when the control reports a style change.
 */
#include "platform/qt/QtImagePeer.h"

#include <QPainter>

#include "platform/image/Bitmap.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/ImageControl.h"

namespace {

// An image control: its picture painted where the control's settings place it.
class TImageWidget : public QWidget {
public:
  explicit TImageWidget(TImage& image) : FImage(image) {}

protected:
  void paintEvent(QPaintEvent*) override {
    auto* bitmap = dynamic_cast<const TBitmap*>(FImage.Picture()->Graphic());
    // A graphic that is not a bitmap, or an empty bitmap, leaves the widget unpainted.
    if (!bitmap || bitmap->Empty()) return;
    const TImage::TPlacement p = FImage.PicturePlacement();
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The image is stretched or shrunk to fill the placement's width and height.
    painter.drawImage(QRect(p.Left, p.Top, p.Width, p.Height), bitmap->Image());
  }

private:
  TImage& FImage;
};

class TImagePeer : public TTypedPeer<TImageWidget> {
public:
  explicit TImagePeer(TImage& image) : TTypedPeer(image, new TImageWidget(image)) {}

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Style) FTyped->update();
  }
};

}  // namespace

std::unique_ptr<TQtPeer> MakeImagePeer(TImage& image) { return std::make_unique<TImagePeer>(image); }
