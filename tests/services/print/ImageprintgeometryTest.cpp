// Where the image goes on the page and how many comment lines follow it; the preview zoom.
#include <gtest/gtest.h>

#include "platform/vcl/Application.h"
#include "services/Getzoomtofitpagewidth_percent.h"
#include "services/Imageprintgeometry.h"

namespace {

struct TGeometryCase {
  int Width, Height, Orientation;
  float Inches[2];  // width, height
  int Lines;
};

TEST(ImagePrintGeometry, SizesAndCommentLines) {
  const TGeometryCase cases[] = {
      {1600, 1000, vx::roLandscape, {8.6f, 5.375f}, 17},
      {1000, 1000, vx::roPortrait, {7.2f, 7.2f}, 21},
      {1000, 1000, vx::roLandscape, {5.5f, 5.5f}, 16},
      // Scaled by height alone this one came out 10.08 inches wide on 8.5-inch paper.
      {1400, 1000, vx::roPortrait, {7.5f, 5.357143f}, 35},
      // Landscape by height alone overflowed the 8.6-inch box below ratio 8.6 / 5.5.
      {1500, 1000, vx::roLandscape, {8.25f, 5.5f}, 16},
      {1, 1, vx::roPortrait, {7.2f, 7.2f}, 21},
  };
  for (const TGeometryCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height << " orientation " << c.Orientation);
    const vx::TImagePrintGeometry g = vx::CalculateImagePrintGeometry(c.Width, c.Height, c.Orientation);
    EXPECT_NEAR(c.Inches[0], g.Width, 1e-4);
    EXPECT_NEAR(c.Inches[1], g.Height, 1e-4);
    EXPECT_EQ(c.Lines, g.CommentLines);
  }
}

TEST(ImagePrintGeometry, AnyProportionStaysInItsBox) {
  for (int orientation : {vx::roPortrait, vx::roLandscape}) {
    const float boxWidth = orientation == vx::roPortrait ? 7.5f : 8.6f;
    const float boxHeight = orientation == vx::roPortrait ? 7.2f : 5.5f;
    for (double ratio = 0.01; ratio <= 100.0; ratio *= 1.07) {
      const int w = ratio >= 1 ? static_cast<int>(1000 * ratio) : 1000;
      const int h = ratio >= 1 ? 1000 : static_cast<int>(1000 / ratio);
      const vx::TImagePrintGeometry g = vx::CalculateImagePrintGeometry(w, h, orientation);
      ASSERT_LE(g.Width, boxWidth * 1.00001f) << w << " x " << h;
      ASSERT_LE(g.Height, boxHeight * 1.00001f) << w << " x " << h;
      // One side fills its box.
      ASSERT_TRUE(std::abs(g.Width - boxWidth) < 1e-3 || std::abs(g.Height - boxHeight) < 1e-3) << w << " x " << h;
      ASSERT_GE(g.CommentLines, 16) << w << " x " << h;
    }
  }
}

TEST(ImagePrintGeometry, OrientationFollowsTheRatio) {
  EXPECT_EQ(vx::roPortrait, vx::ChooseReportOrientation(1400, 1000));
  EXPECT_EQ(vx::roLandscape, vx::ChooseReportOrientation(1500, 1000));
  EXPECT_EQ(vx::roLandscape, vx::ChooseReportOrientation(1600, 1000));
  EXPECT_EQ(vx::roPortrait, vx::ChooseReportOrientation(10, 1000));
}

// The zoom on a screen of that width and resolution; the screen is left as it was.
double ZoomOnScreen(int screenWidth, int ppi, int orientation) {
  const int oldPpi = Screen->PixelsPerInch();
  const int oldWidth = Screen->Width(), oldHeight = Screen->Height();
  Screen->SetSize(screenWidth, 768);
  Screen->SetPixelsPerInch(ppi);
  const double zoom = vx::GetZoomToFitPageWidth_percent(orientation);
  Screen->SetSize(oldWidth, oldHeight);
  Screen->SetPixelsPerInch(oldPpi);
  return zoom;
}

// A few places of the zoom table: the 120 pixels-per-inch column, "other" for any other resolution (not
// only 96), and 100 % for a width the table does not know or an orientation other than 0 and 1.
TEST(ZoomToFitPageWidth, ByScreenWidthAndResolution) {
  struct TRow {
    int Width, Ppi, Orientation;
    double Zoom;
  };
  const TRow rows[] = {
      {1024, 120, 0, 100.8}, {1024, 121, 0, 123.0}, {800, 144, 0, 95.6}, {1152, 120, 1, 80.4},
      {1280, 72, 1, 119.3},  {1366, 120, 0, 100.0}, {1024, 96, 2, 100.0}, {1024, 96, -1, 100.0},
  };
  for (const TRow& r : rows)
    EXPECT_DOUBLE_EQ(r.Zoom, ZoomOnScreen(r.Width, r.Ppi, r.Orientation))
        << r.Width << " px at " << r.Ppi << " ppi, orientation " << r.Orientation;
}

// Every cell of the table, each typed in by hand: a value mistyped in the program shows here.
TEST(ZoomToFitPageWidth, EveryCellOfTheTable) {
  struct TRow {
    int Width;
    double Portrait120, PortraitOther, Landscape120, LandscapeOther;
  };
  const TRow rows[] = {
      {800, 78.2, 95.6, 55.3, 73.9},
      {1024, 100.8, 123.0, 71.3, 95.1},
      {1152, 113.7, 138.7, 80.4, 107.2},
      {1280, 126.6, 154.4, 89.5, 119.3},
  };
  for (const TRow& r : rows) {
    SCOPED_TRACE(testing::Message() << r.Width << " px");
    EXPECT_DOUBLE_EQ(r.Portrait120, ZoomOnScreen(r.Width, 120, vx::roPortrait));
    EXPECT_DOUBLE_EQ(r.PortraitOther, ZoomOnScreen(r.Width, 96, vx::roPortrait));
    EXPECT_DOUBLE_EQ(r.Landscape120, ZoomOnScreen(r.Width, 120, vx::roLandscape));
    EXPECT_DOUBLE_EQ(r.LandscapeOther, ZoomOnScreen(r.Width, 96, vx::roLandscape));
  }
}

}  // namespace
