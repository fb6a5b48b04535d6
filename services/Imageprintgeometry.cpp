#include "services/Imageprintgeometry.h"

#include <algorithm>

namespace vx {

namespace {

struct TPageBox {
  float BoxWidth, BoxHeight;  // where the image may go
  float PageHeight;           // the page's height in this orientation
  float Above;                // title and margins above the image, with the comments heading
};

constexpr TPageBox kPortrait{7.5f, 7.2f, 11.0f, 0.93f + 0.2f};
constexpr TPageBox kLandscape{8.6f, 5.5f, 8.5f, 0.79f + 0.2f};

}  // namespace

TImagePrintGeometry CalculateImagePrintGeometry(int width, int height, int orientation) {
  const TPageBox& box = orientation == roPortrait ? kPortrait : kLandscape;
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  // The smaller scale keeps both sides inside the box, whatever the proportions.
  const float scale = std::min(box.BoxWidth / w, box.BoxHeight / h);
  TImagePrintGeometry g;
  g.Height = h * scale;
  g.Width = w * scale;
  const float used = box.Above + g.Height;  // rounded to single precision before it is subtracted
  g.CommentLines = static_cast<int>((box.PageHeight - used) / kCommentLineHeight + 1.0f);
  return g;
}

int ChooseReportOrientation(int width, int height) {
  const double ratio = static_cast<double>(width) / static_cast<double>(height);
  return ratio < kLandscapeRatio ? roPortrait : roLandscape;
}

}  // namespace vx
