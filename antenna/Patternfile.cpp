// The one-byte text files that hold patterns.
#include "antenna/Patternfile.h"

#include <cerrno>

#include "foundation/Diskdirectoryutil.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SafeWrite.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFileStream.h"

namespace vx {

// The extensions are compared in upper case, so "site.horantpat" with ".HorAntPat" comes back
// unchanged, while "site.txt" becomes "site.txt.HorAntPat".
UnicodeString WithExtension(const UnicodeString& fileName, const UnicodeString& extension) {
  if (UpperCase(ExtractFileExt(fileName)) == UpperCase(extension)) return fileName;
  return fileName + extension;
}

void CheckWritable(const UnicodeString& fileName) {
  if (IsFileReadOnly(fileName)) throw Exception(L"File '" + EscapeControlCharacters(fileName) + L"' is read-only");
}

// Only the safe write's create and stream errors become messages naming the file; any other
// exception passes through as it is.
void WriteTextFile(const UnicodeString& fileName, const std::function<void(std::wostream&)>& write) {
  try {
    rtl::WriteTextFileSafely(fileName, write);
  } catch (const EFCreateError& e) {
    throw Exception(L"Unable to create file '" + EscapeControlCharacters(fileName) + L"': " + e.Message);
  } catch (const EStreamError& e) {
    throw Exception(L"Unable to write file '" + EscapeControlCharacters(fileName) + L"': " + e.Message);
  }
}

std::wifstream OpenTextFile(const UnicodeString& fileName) {
  std::wifstream stream = rtl::OpenTextFileForReading(fileName);
  if (!stream.is_open()) {
    throw Exception(L"Unable to open file '" + EscapeControlCharacters(fileName) + L"': " +
                    rtl::OpenFailureText(errno));
  }
  // std::wifstream is move-only, so the open stream is moved out to the caller, whose scope then
  // owns and closes it.
  return stream;
}

}  // namespace vx
