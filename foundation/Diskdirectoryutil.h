// File, folder and environment helpers that never raise the system's critical-error boxes
// (Linux shows none, so they are plain tests here), the PATH variable and the temporary folder.
#pragma once

#include "platform/rtl/DateTime.h"
#include "platform/rtl/UnicodeString.h"

namespace vx {

bool DirectoryExistsNoMsg(const UnicodeString& path);
// True when a file (not a folder) matches the path; '*' and '?' in the last component match any file.
bool FileExistsNoMsg(const UnicodeString& path);
// True when the file exists and nobody may write it (no write permission bit).
bool IsFileReadOnly(const UnicodeString& path);
UnicodeString GetEnvPath();
bool SetEnvPath(const UnicodeString& value);  // raises Exception with the system's message on failure
// The file's last-modification time in local time; false (date-time untouched) when there is none.
bool FileAge(const UnicodeString& path, TDateTime& age);

}  // namespace vx

// The user's temporary folder without trailing delimiter ($TMPDIR, else /tmp); raises Exception when it
// does not exist.
UnicodeString GetTempPathW();
