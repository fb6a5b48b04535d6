// The one-byte text files that hold patterns: the extension rule, reading, and writing that never
// leaves a half-written file behind.
#pragma once

#include <fstream>
#include <functional>
#include <iosfwd>

#include "platform/rtl/Exception.h"
#include "platform/rtl/UnicodeString.h"

namespace vx {

// The name with the extension appended unless its own extension is that one, letter case ignored.
UnicodeString WithExtension(const UnicodeString& fileName, const UnicodeString& extension);

// Raises Exception("File '<name>' is read-only") for a read-only file.
void CheckWritable(const UnicodeString& fileName);

// Writes the file safely (see rtl::WriteTextFileSafely), so that a failed write leaves an existing file
// whole. Raises Exception naming the file on failure.
void WriteTextFile(const UnicodeString& fileName, const std::function<void(std::wostream&)>& write);

// Raises Exception naming the file when it cannot be opened.
std::wifstream OpenTextFile(const UnicodeString& fileName);

// Empties target with prepare, then reads the file into it. On failure target gets its earlier state
// back, and the Exception says the pattern could not be loaded.
template <typename TTarget>
void LoadPatternFile(TTarget& target, const UnicodeString& fileName, void (TTarget::*prepare)()) {
  const TTarget saved(target);
  try {
    (target.*prepare)();
    std::wifstream stream = OpenTextFile(fileName);
    stream >> target;
  } catch (const Exception& e) {
    target = saved;
    throw Exception(L"Unable to load pattern from file.\n" + e.Message);
  }
}

}  // namespace vx
