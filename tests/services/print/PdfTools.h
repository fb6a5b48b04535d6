// Reading PDF files back with poppler's tools: page count and size, text, fonts, and page pixels.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pdftools {

// The standard output of a command run through the shell; the paths given are quoted by the caller.
std::string Run(const std::string& command);
std::string Quote(const std::filesystem::path& path);

std::string Info(const std::filesystem::path& pdf);  // pdfinfo
int Pages(const std::filesystem::path& pdf);
std::string PageSize(const std::filesystem::path& pdf);  // "612 x 792 pts"
std::string Text(const std::filesystem::path& pdf);      // pdftotext -layout
// One line per font of pdffonts' table (its header removed).
std::vector<std::string> Fonts(const std::filesystem::path& pdf);

struct TRaster {
  int Width = 0, Height = 0;
  std::vector<unsigned char> Rgb;
  // 0xRRGGBB
  unsigned Pixel(int x, int y) const;
};
// Page (1-based) at dpi, through pdftoppm.
TRaster Raster(const std::filesystem::path& pdf, int page, int dpi);

}  // namespace pdftools
