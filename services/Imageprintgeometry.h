// Where an image goes on a US Letter page of the image report, and how many comment lines fit under
// it on the first page. Lengths in inches.
//
// The image is scaled to fit its box whole, keeping its proportions: 7.5 wide by 7.2 high on a
// portrait page, 8.6 by 5.5 on a landscape one. A 1400 x 1000 image in portrait: scale =
// min(7.5/1400, 7.2/1000) = 0.005357 inch per pixel, printed 7.5 x 5.357; 35 comment lines fit.
// The arithmetic is in single precision, as the report's own figures are.
#pragma once

namespace vx {

enum TReportOrientation : int { roPortrait = 0, roLandscape = 1 };

struct TImagePrintGeometry {
  float Width = 0;   // inches
  float Height = 0;  // inches
  int CommentLines = 0;
};

// The ratio at and above which an image is printed in landscape.
constexpr double kLandscapeRatio = 1.5;
// The height of one printed comment line, inches.
constexpr float kCommentLineHeight = 0.13f;

// Orientation 0 is portrait, anything else landscape. Width and height are in pixels, both above 0
// (the caller refuses empty images).
TImagePrintGeometry CalculateImagePrintGeometry(int width, int height, int orientation);

// 0 (portrait) for images narrower than 1.5 times their height, else 1 (landscape).
int ChooseReportOrientation(int width, int height);

}  // namespace vx
