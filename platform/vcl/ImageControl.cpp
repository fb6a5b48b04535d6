/*
 * Shows a picture that the image owns, and works out where it goes inside the control's client
 * area. The picture's OnChange and each of the Center, Proportional and Stretch setters lead to
 * PictureChanged, which notifies the peer of a Style change. PicturePlacement builds the rectangle
 * from the picture's size and those three settings whenever it is called.
 */
#include "platform/vcl/ImageControl.h"

#include <algorithm>

VX_IMPLEMENT_CLASS(TImage, TGraphicControl)

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(std::make_unique<TPicture>()) {
  FPicture->SetOwner(this);
  // The lambda captures this, so it must be cleared before the image goes away.
  FPicture->OnChange = [this] { PictureChanged(); };
  // A new image starts at 105 by 105.
  SetBounds(0, 0, 105, 105);
}

// FPicture outlives this body until the members are destroyed, so the callback is cleared first
// and cannot reach the image while it is being torn down.
TImage::~TImage() { FPicture->OnChange = nullptr; }

void TImage::SetCenter(bool value) {
  // The setters do not compare with the old value; each call notifies the peer.
  FCenter = value;
  PictureChanged();
}

void TImage::SetProportional(bool value) {
  FProportional = value;
  PictureChanged();
}

void TImage::SetStretch(bool value) {
  FStretch = value;
  PictureChanged();
}

void TImage::PictureChanged() { NotifyPeer(TPeerChange::Style); }

TImage::TPlacement TImage::PicturePlacement() const {
  const int clientWidth = ClientWidth(), clientHeight = ClientHeight();
  TPlacement p{0, 0, FPicture->Width(), FPicture->Height()};
  // Scaling happens with Stretch, or with Proportional alone only when the picture is wider or
  // taller than the client area.
  if (FStretch || (FProportional && (p.Width > clientWidth || p.Height > clientHeight))) {
    // A picture with a zero side cannot keep its proportions and is stretched to fill the client
    // area.
    if (FProportional && p.Width > 0 && p.Height > 0) {
      // The largest size of the picture's proportions that fits: whichever side limits it.
      const double scale = std::min(double(clientWidth) / p.Width, double(clientHeight) / p.Height);
      // The sizes are truncated, and each is kept at least 1 pixel.
      p.Width = std::max(1, static_cast<int>(p.Width * scale));
      p.Height = std::max(1, static_cast<int>(p.Height * scale));
    } else {
      p.Width = clientWidth;
      p.Height = clientHeight;
    }
  }
  if (FCenter) {
    // When the picture is larger than the client area, the offsets are negative and it overflows
    // equally on both sides; with the 100 by 50 example, Top is 25.
    p.Left = (clientWidth - p.Width) / 2;
    p.Top = (clientHeight - p.Height) / 2;
  }
  return p;
}

void TImage::DeclareProperties(TPropertyList& p) {
  // Each setting has false as its default value.
  p.Boolean(L"Center", &TImage::Center, &TImage::SetCenter).DefaultValue(0LL);
  p.Boolean(L"Proportional", &TImage::Proportional, &TImage::SetProportional).DefaultValue(0LL);
  p.Boolean(L"Stretch", &TImage::Stretch, &TImage::SetStretch).DefaultValue(0LL);
}
