/*
 * Reads the FileVersion string of a file's version information and splits it into four integers.
 */
#include "foundation/Getprojectversionnumber.h"

#include <string>

#include "platform/os/FileVersion.h"
#include "platform/os/VersionInfo.h"
#include "platform/rtl/SysUtils.h"

namespace vx {

UnicodeString GetProjectVersionNumber(const UnicodeString& fileName) {
  const std::string block = os::ReadFileVersionInfo(fileName);
  UnicodeString version;
  if (block.empty() || !os::QueryVersionText(block, L"\\StringFileInfo\\040904E4\\FileVersion", version))
    return UnicodeString();
  return version;
}

void GetProjectVersionNumber(const UnicodeString& fileName, int& major, int& minor, int& release, int& build) {
  UnicodeString rest = GetProjectVersionNumber(fileName);
  if (rest.IsEmpty()) {
    major = minor = release = build = 0;
    return;
  }
  for (int* part : {&major, &minor, &release}) {
    int dot = rest.Pos(L".");
    *part = StrToInt(rest.SubString(1, dot - 1));
    rest = rest.SubString(dot + 1, rest.Length());
  }
  build = StrToInt(rest);
}

}  // namespace vx
