/*
 * Looks the zoom up by the exact screen width in a fixed table, picking the column by orientation
 * and by whether Screen reports 120 pixels per inch.
 */
#include "services/Getzoomtofitpagewidth_percent.h"

#include "platform/vcl/Application.h"

namespace vx {

namespace {

struct TZoomRow {
  int ScreenWidth;
  double Portrait120, PortraitOther, Landscape120, LandscapeOther;
};

constexpr TZoomRow kZoomTable[] = {
    {800, 78.2, 95.6, 55.3, 73.9},
    {1024, 100.8, 123.0, 71.3, 95.1},
    {1152, 113.7, 138.7, 80.4, 107.2},
    {1280, 126.6, 154.4, 89.5, 119.3},
};

}  // namespace

double GetZoomToFitPageWidth_percent(const int& orientation) {
  if (orientation != 0 && orientation != 1) return 100.0;
  const bool large = Screen->PixelsPerInch() == 120;
  for (const TZoomRow& row : kZoomTable) {
    // For example, a 1024-pixel screen at 96 ppi in portrait gives 123.0, while a 1366-pixel
    // screen matches no row and gives 100.
    if (row.ScreenWidth != Screen->Width()) continue;
    if (orientation == 0) return large ? row.Portrait120 : row.PortraitOther;
    return large ? row.Landscape120 : row.LandscapeOther;
  }
  return 100.0;
}

}  // namespace vx
