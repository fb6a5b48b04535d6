// Pictures of the component model: TGraphic, the base of every kind of picture (the bitmap of
// platform/image is one), and TPicture, the owned picture an image control shows. The component model
// knows no pixels: each kind of graphic brings its own copy and stream form.
#pragma once

#include <functional>
#include <memory>

#include "platform/rtl/Streams.h"
#include "platform/vcl/Classes.h"

QUORVEL_EXCEPTION(EInvalidGraphic, Exception)

class TGraphic : public TPersistent {
  VX_CLASS(TGraphic, TPersistent)
public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual bool Empty() const = 0;
  // A graphic of the same class holding the same picture.
  virtual std::unique_ptr<TGraphic> Clone() const = 0;
  // The graphic's own stream form; LoadFromStream raises EInvalidGraphic for data it cannot take.
  virtual void SaveToStream(TStream& stream) const = 0;
  virtual void LoadFromStream(TStream& stream) = 0;

  // Called after the picture changed.
  std::function<void()> OnChange;

protected:
  void Changed() const {
    if (OnChange) OnChange();
  }
};

class TPicture : public TPersistent {
  VX_CLASS(TPicture, TPersistent)
public:
  // The graphic shown, or null; the picture owns it.
  TGraphic* Graphic() const { return FGraphic.get(); }
  // Takes ownership of graphic (null empties the picture).
  void SetGraphic(std::unique_ptr<TGraphic> graphic);
  // A copy of graphic, which stays the caller's (null empties the picture).
  void SetGraphic(const TGraphic* graphic);
  int Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int Height() const { return FGraphic ? FGraphic->Height() : 0; }

  // Takes a copy of a picture's or a graphic's content; null empties the picture.
  void Assign(const TPersistent* source) override;
  TPersistent* GetOwner() const override { return FOwner; }
  void SetOwner(TPersistent* owner) { FOwner = owner; }

  std::function<void()> OnChange;

private:
  void Changed();

  std::unique_ptr<TGraphic> FGraphic;
  TPersistent* FOwner = nullptr;
};
