// Windows-style paths on Linux. Our units build paths such as "C:\Extracts\DBErrors.txt": a backslash is
// a separator, and a drive "X:" maps to the folder named by the environment variable QUORVEL_DRIVE_X
// (default "/"). Every file function of the platform takes such paths.
#pragma once

#include <string>

#include "platform/rtl/UnicodeString.h"

namespace rtl {

// The native (UTF-8) path for a Windows-style or native path.
std::string ToNativePath(const UnicodeString& path);
// The system's text for errno (or the given code).
UnicodeString LastSystemErrorText();
UnicodeString SystemErrorText(int code);
// A name under which the open file can be opened once more, whatever happens meanwhile to its own names.
std::string DescriptorPath(int fd);

}  // namespace rtl

// Path pieces, with '\', '/' and ':' as delimiters, so that the Windows paths in stored settings and
// files split as ours do.
UnicodeString ExtractFilePath(const UnicodeString& path);  // with its trailing delimiter
UnicodeString ExtractFileDir(const UnicodeString& path);   // without it
UnicodeString ExtractFileName(const UnicodeString& path);
UnicodeString ExtractFileExt(const UnicodeString& path);   // with its dot
UnicodeString ChangeFileExt(const UnicodeString& path, const UnicodeString& extension);
UnicodeString IncludeTrailingPathDelimiter(const UnicodeString& path);
UnicodeString ExcludeTrailingPathDelimiter(const UnicodeString& path);

bool FileExists(const UnicodeString& path);       // a file, not a folder
bool DirectoryExists(const UnicodeString& path);
bool DeleteFile(const UnicodeString& path);
bool RenameFile(const UnicodeString& from, const UnicodeString& to);
bool ForceDirectories(const UnicodeString& path);
UnicodeString GetCurrentDir();
bool SetCurrentDir(const UnicodeString& path);
