/*
 * Reads two texts from the update server. The version is taken from fixed digit positions. The
 * checksum comes from a scan of the listing line by line, which accepts LF or CRLF ends and skips
 * blank lines.
 */
#include "services/Updaterfiles.h"

#include <cctype>

namespace vx {

bool ParseUpdaterVersionText(std::string_view text, TUpdaterVersion& version) {
  if (text.size() < 5) return false;
  int numbers[3];
  for (int i = 0; i < 3; ++i) {
    // Only positions 0, 2 and 4 are checked, so the separators are never looked at: "1x2y3" gives
    // 1.2.3.
    const char c = text[static_cast<std::size_t>(2 * i)];
    if (c < '0' || c > '9') return false;
    numbers[i] = c - '0';
  }
  version = {numbers[0], numbers[1], numbers[2]};
  return true;
}

std::string ChecksumForFile(std::string_view listing, std::string_view fileName) {
  std::string found;
  while (!listing.empty()) {
    const auto end = listing.find('\n');
    std::string_view line = listing.substr(0, end);
    listing = end == std::string_view::npos ? std::string_view() : listing.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (line.empty()) continue;
    // Each line must hold 64 characters, then a space, then a space or '*'. One line of any other
    // shape empties the result for the whole listing.
    if (line.size() < 66 || line[64] != ' ' || (line[65] != ' ' && line[65] != '*')) return std::string();
    std::string digest(line.substr(0, 64));
    for (char& c : digest) {
      if (!std::isxdigit(static_cast<unsigned char>(c))) return std::string();
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // The name must match exactly, case included, from column 66 to the line end.
    if (line.substr(66) != fileName) continue;
    // Two different digests for one name leave nothing to trust.
    if (!found.empty() && found != digest) return std::string();
    found = digest;
  }
  return found;
}

}  // namespace vx
