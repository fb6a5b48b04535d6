/*
 * Runs poppler's command-line tools through the shell and parses what they print. Run gathers a
 * command's whole output, and Quote wraps a path in single quotes for the command line. Info,
 * Pages, PageSize, Text and Fonts each build on these two. Every command sends its error output
 * into the same stream, so the parsers see it as well. Raster has pdftoppm write one page as a PPM
 * file next to the PDF, then reads the binary RGB bytes into a TRaster.
 */
#include "tests/services/print/PdfTools.h"

#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>

namespace pdftools {

std::string Run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  // A pipe that cannot be opened gives an empty string, which Pages turns into -1 and PageSize
  // into "".
  if (!pipe) return out;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  pclose(pipe);
  return out;
}

std::string Quote(const std::filesystem::path& path) { return "'" + path.string() + "'"; }

std::string Info(const std::filesystem::path& pdf) { return Run("pdfinfo " + Quote(pdf) + " 2>&1"); }

int Pages(const std::filesystem::path& pdf) {
  std::smatch m;
  const std::string info = Info(pdf);
  // -1 when pdfinfo's output, error text included, has no "Pages:" line.
  return std::regex_search(info, m, std::regex("Pages:\\s+(\\d+)")) ? std::stoi(m[1]) : -1;
}

std::string PageSize(const std::filesystem::path& pdf) {
  std::smatch m;
  const std::string info = Info(pdf);
  return std::regex_search(info, m, std::regex("Page size:\\s+([0-9.]+ x [0-9.]+ pts)")) ? std::string(m[1]) : "";
}

std::string Text(const std::filesystem::path& pdf) { return Run("pdftotext -layout " + Quote(pdf) + " - 2>&1"); }

std::vector<std::string> Fonts(const std::filesystem::path& pdf) {
  std::istringstream lines(Run("pdffonts " + Quote(pdf) + " 2>&1"));
  std::vector<std::string> fonts;
  std::string line;
  int row = 0;
  // The first two lines of pdffonts' output are its column titles and rule, so they are skipped;
  // blank lines are dropped.
  while (std::getline(lines, line))
    if (++row > 2 && !line.empty()) fonts.push_back(line);
  return fonts;
}

unsigned TRaster::Pixel(int x, int y) const {
  // Rows of three bytes per pixel: at Width 425, pixel (2, 1) starts at byte (1 * 425 + 2) * 3 =
  // 1281.
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)) * 3;
  return (unsigned(Rgb[i]) << 16) | (unsigned(Rgb[i + 1]) << 8) | unsigned(Rgb[i + 2]);
}

TRaster Raster(const std::filesystem::path& pdf, int page, int dpi) {
  const std::filesystem::path out = pdf.parent_path() / ("raster" + std::to_string(page));
  Run("pdftoppm -r " + std::to_string(dpi) + " -f " + std::to_string(page) + " -l " + std::to_string(page) +
      " -singlefile " + Quote(pdf) + " " + Quote(out));
  TRaster raster;
  std::ifstream in(out.string() + ".ppm", std::ios::binary);
  std::string magic;
  int maxValue = 0;
  in >> magic >> raster.Width >> raster.Height >> maxValue;
  // Skips the one whitespace byte after the header's maximum value, where the binary pixels begin.
  in.get();
  // A missing output file or a header that is not P6 gives an empty raster.
  if (magic != "P6" || raster.Width <= 0 || raster.Height <= 0) return TRaster();
  raster.Rgb.resize(static_cast<size_t>(raster.Width) * static_cast<size_t>(raster.Height) * 3);
  in.read(reinterpret_cast<char*>(raster.Rgb.data()), static_cast<std::streamsize>(raster.Rgb.size()));
  return raster;
}

}  // namespace pdftools
