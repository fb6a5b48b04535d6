// The small files of the update server, read as the updater client expects them: the version text
// "M.m.r" (one digit each) and the published checksum of the updater in sha256sum's format.
#pragma once

#include <string>
#include <string_view>

#include "platform/rtl/UnicodeString.h"

namespace vx {

// The longest version text and checksum listing read from the server. A longer one is refused, not cut
// short: with a longer version text the check answers "no update", and a longer listing counts as
// missing, so the updater is not replaced.
constexpr std::size_t kMaxVersionTextBytes = 4096;
constexpr std::size_t kMaxChecksumTextBytes = 4096;
// No reply of the update server, the updater itself included, may be longer than this.
constexpr long long kMaxDownloadBytes = 256LL << 20;
// A whole request to the update server may take this many times the time-out setting.
constexpr int kTransferTimeoutFactor = 20;

struct TUpdaterVersion {
  int Major = 0, Minor = 0, Release = 0;
};

// Characters 1, 3 and 5 of the text are the three numbers, one digit each; false when the text is
// shorter than 5 characters or one of them is not a digit ("10.1.0" is not a version).
bool ParseUpdaterVersionText(std::string_view text, TUpdaterVersion& version);

// The digest published for fileName in a sha256sum listing ("<64 hex digits>  name" or " *name", one a
// line): in lower case, or empty when the listing is damaged or does not name the file.
std::string ChecksumForFile(std::string_view listing, std::string_view fileName);

}  // namespace vx
