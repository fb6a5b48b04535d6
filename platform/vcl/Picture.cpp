#include "platform/vcl/Picture.h"

VX_IMPLEMENT_CLASS(TGraphic, TPersistent)
VX_IMPLEMENT_CLASS(TPicture, TPersistent)

void TPicture::SetGraphic(std::unique_ptr<TGraphic> graphic) {
  FGraphic = std::move(graphic);
  // The graphic may be drawn on after it was given: the picture hears of that too.
  if (FGraphic) FGraphic->OnChange = [this] { Changed(); };
  Changed();
}

void TPicture::SetGraphic(const TGraphic* graphic) { SetGraphic(graphic ? graphic->Clone() : nullptr); }

void TPicture::Assign(const TPersistent* source) {
  if (!source) SetGraphic(std::unique_ptr<TGraphic>());
  else if (auto* picture = dynamic_cast<const TPicture*>(source)) SetGraphic(picture->Graphic());
  else if (auto* graphic = dynamic_cast<const TGraphic*>(source)) SetGraphic(graphic);
  else TPersistent::Assign(source);
}

void TPicture::Changed() {
  if (OnChange) OnChange();
}
