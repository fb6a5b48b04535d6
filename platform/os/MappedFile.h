// A file mapped read-only into memory, so that parsers of large executables touch only the pages they read.
#pragma once

#include <string_view>

#include "platform/rtl/UnicodeString.h"

namespace os {

class TMappedFile {
public:
  // Windows-style paths accepted; a missing, unreadable or non-regular file gives an unopened mapping.
  explicit TMappedFile(const UnicodeString& path);
  ~TMappedFile();
  TMappedFile(const TMappedFile&) = delete;
  TMappedFile& operator=(const TMappedFile&) = delete;

  bool IsOpen() const { return FOpen; }
  std::string_view Bytes() const { return {static_cast<const char*>(FAddress), FSize}; }

private:
  void* FAddress = nullptr;
  std::size_t FSize = 0;
  bool FOpen = false;
};

}  // namespace os
