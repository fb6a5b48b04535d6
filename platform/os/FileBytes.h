// Byte ranges of an open regular file, read on demand and kept while the reader lives: parsers of large
// executables read only the headers and blocks they need. Read through the descriptor, not mapped, so that
// a file cut short by another program meanwhile makes a read fail instead of ending the program.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/rtl/RegularFile.h"
#include "platform/rtl/UnicodeString.h"

namespace os {

class TFileBytes {
public:
  // Reads at most budget bytes of the file in all; the file stays open while this lives.
  TFileBytes(const rtl::TRegularFile& file, std::uint64_t budget);

  // The size of the file when it was opened.
  std::uint64_t Size() const { return FSize; }
  // The bytes at offset, valid while this lives. Nothing when the range lies outside the file or beyond the
  // budget, and from a failed read on (see Failure) nothing at all.
  std::optional<std::string_view> Read(std::uint64_t offset, std::uint64_t size);
  // Why reading failed: the system's reason, or rtl::kFileCutShort; empty while every read succeeded.
  const UnicodeString& Failure() const { return FFailure; }

private:
  struct TBlock {
    std::uint64_t Offset;
    std::string Bytes;
  };

  std::optional<std::string_view> Cached(std::uint64_t offset, std::uint64_t size) const;

  int FFd;
  std::uint64_t FSize;
  std::uint64_t FBudget;
  std::deque<TBlock> FBlocks;  // a deque, so that blocks stay where they are as more are read
  UnicodeString FFailure;
};

}  // namespace os
