/*
 * Answers existence, read-only, modification-time and temporary-folder queries with stat on the
 * native path from rtl::ToNativePath, and reads or sets PATH in the process environment. A path
 * with '*' or '?' is not statted directly but matched against the entries of its folder. A failed
 * query gives false; a failure to set PATH or to find the temporary folder raises Exception with
 * the system's text.
 */
#include "foundation/Diskdirectoryutil.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"

namespace vx {
namespace {

// stat follows symbolic links, so a link to a file counts and a dangling link does not; devices
// and pipes count as files.
bool IsRegularOrOther(const std::string& native) {
  struct stat st;
  return ::stat(native.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// A search with wildcards in the last component only, as Windows file searches take them: the
// callers' patterns are written that way.
bool AnyFileMatches(const std::string& native) {
  std::string::size_type slash = native.rfind('/');
  std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : native.substr(0, slash));
  std::string pattern = slash == std::string::npos ? native : native.substr(slash + 1);
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return false;
  bool found = false;
  while (dirent* entry = ::readdir(dir)) {
    // FNM_PERIOD keeps '*' and '?' from matching a leading dot, so hidden entries, "." and ".."
    // are skipped unless the pattern itself starts with a dot.
    if (::fnmatch(pattern.c_str(), entry->d_name, FNM_PERIOD) == 0 &&
        IsRegularOrOther(folder + "/" + entry->d_name)) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

}  // namespace

bool DirectoryExistsNoMsg(const UnicodeString& path) { return DirectoryExists(path); }

bool FileExistsNoMsg(const UnicodeString& path) {
  if (path.IsEmpty()) return false;
  const std::string native = rtl::ToNativePath(path);
  if (native.find_first_of("*?") != std::string::npos) return AnyFileMatches(native);
  return IsRegularOrOther(native);
}

bool IsFileReadOnly(const UnicodeString& path) {
  if (!FileExistsNoMsg(path)) return false;
  struct stat st;
  if (::stat(rtl::ToNativePath(path).c_str(), &st) != 0) return false;
  // Mode 0444 is read-only and 0644 is not: any one of the three write bits makes the file
  // writable here.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

UnicodeString GetEnvPath() {
  const char* value = std::getenv("PATH");
  return value ? UnicodeString::FromUtf8(value) : UnicodeString();
}

bool SetEnvPath(const UnicodeString& value) {
  if (::setenv("PATH", value.ToUtf8().c_str(), 1) != 0) throw Exception(rtl::LastSystemErrorText());
  return true;
}

bool FileAge(const UnicodeString& path, TDateTime& age) {
  struct stat st;
  if (::stat(rtl::ToNativePath(path).c_str(), &st) != 0 || S_ISDIR(st.st_mode)) return false;
  TDateTime whole = UnixToLocalDateTime(st.st_mtim.tv_sec);
  // tv_nsec converted to days: 500000000 ns is 500 ms, so 500 / 86400000 of a day is added to the
  // whole seconds.
  age = TDateTime(whole.Val + st.st_mtim.tv_nsec / 1e6 / 86400000.0);
  return true;
}

}  // namespace vx

UnicodeString GetTempPathW() {
  const char* tmp = std::getenv("TMPDIR");
  // An empty TMPDIR counts as unset. Trailing slashes are then dropped, so "/var/tmp//" becomes
  // "/var/tmp", while a lone "/" stays.
  std::string folder = tmp && *tmp ? tmp : "/tmp";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  struct stat st;
  if (::stat(folder.c_str(), &st) != 0) throw Exception(rtl::LastSystemErrorText());
  if (!S_ISDIR(st.st_mode)) throw Exception(rtl::SystemErrorText(ENOTDIR));
  return UnicodeString::FromUtf8(folder);
}
