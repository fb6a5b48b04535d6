/*
 * Serves byte ranges of one open file from 64 KiB-aligned blocks read with pread and kept in a
 * deque, so that returned views stay valid while the object lives. Read looks in the cached blocks
 * first, then reads whole blocks around the request and charges them to the budget. The first
 * failed read is remembered and makes every later read give nothing.
 */
#include "platform/os/FileBytes.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/rtl/Paths.h"

namespace os {
namespace {

// Headers, tables and blocks lie close together: reading around each request saves most later reads.
constexpr std::uint64_t kBlockBytes = 64 * 1024;

}  // namespace

TFileBytes::TFileBytes(const rtl::TRegularFile& file, std::uint64_t budget)
    : FFd(file.Fd()), FSize(file.IsOpen() ? static_cast<std::uint64_t>(file.Size()) : 0), FBudget(budget) {}

std::optional<std::string_view> TFileBytes::Cached(std::uint64_t offset, std::uint64_t size) const {
  // The latest block first: parsers read on near where they last read.
  for (auto it = FBlocks.rbegin(); it != FBlocks.rend(); ++it) {
    const TBlock& block = *it;
    if (offset >= block.Offset && offset - block.Offset <= block.Bytes.size() &&
        size <= block.Bytes.size() - (offset - block.Offset))
      return std::string_view(block.Bytes).substr(offset - block.Offset, size);
  }
  return std::nullopt;
}

std::optional<std::string_view> TFileBytes::Read(std::uint64_t offset, std::uint64_t size) {
  if (!FFailure.IsEmpty() || offset > FSize || size > FSize - offset) return std::nullopt;
  if (auto cached = Cached(offset, size)) return cached;
  const std::uint64_t start = offset / kBlockBytes * kBlockBytes;
  // Both ends round out to block boundaries, with the end capped at the file size: offset 70000
  // and size 100 read bytes 65536 to 131072.
  const std::uint64_t end = std::min(FSize, (offset + size + kBlockBytes - 1) / kBlockBytes * kBlockBytes);
  if (end - start > FBudget) return std::nullopt;
  std::string bytes(static_cast<std::size_t>(end - start), '\0');
  for (std::size_t done = 0; done < bytes.size();) {
    const ssize_t n = ::pread(FFd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(start + done));
    if (n < 0 && errno == EINTR) continue;
    // Zero bytes before the end means the file shrank since it was opened.
    if (n <= 0) {
      FFailure = n == 0 ? UnicodeString(rtl::kFileCutShort) : rtl::LastSystemErrorText();
      return std::nullopt;
    }
    done += static_cast<std::size_t>(n);
  }
  // The budget counts the block bytes actually read, not the bytes asked for.
  FBudget -= bytes.size();
  FBlocks.push_back({start, std::move(bytes)});
  return std::string_view(FBlocks.back().Bytes).substr(offset - start, size);
}

}  // namespace os
