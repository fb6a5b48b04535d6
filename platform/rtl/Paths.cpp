/*
 * Maps Windows-style paths onto the Linux file system and splits them into pieces. ToNativePath
 * turns a drive letter into a root folder taken from the environment and turns backslashes into
 * slashes. Each file function that takes a path passes it through ToNativePath before calling the
 * system or std::filesystem. The Extract functions work on the path text alone, with positions
 * counted from 1.
 */
#include "platform/rtl/Paths.h"

#include "platform/rtl/CodePage.h"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace rtl {

std::string ToNativePath(const UnicodeString& path) {
  std::wstring p = path.Std();
  std::string prefix;
  if (p.size() >= 2 && p[1] == L':' &&
      ((p[0] >= L'A' && p[0] <= L'Z') || (p[0] >= L'a' && p[0] <= L'z'))) {
    std::string variable = "QUORVEL_DRIVE_";
    // Lower-case letters are upper-cased by subtracting 32, so "c:" and "C:" read the same
    // variable.
    variable += static_cast<char>(p[0] >= L'a' ? p[0] - 32 : p[0]);
    const char* root = std::getenv(variable.c_str());
    prefix = root && *root ? root : "/";
    p.erase(0, 2);
    if (!p.empty() && p[0] != L'\\' && p[0] != L'/' && prefix.back() != '/') prefix += '/';
    // Joins root and rest with exactly one slash. "C:\Extracts\x.txt" with no variable set gives
    // "/" plus "\Extracts\x.txt"; one slash is dropped, and the result is "/Extracts/x.txt".
    if (!p.empty() && (p[0] == L'\\' || p[0] == L'/') && prefix.back() == '/') prefix.pop_back();
  }
  for (wchar_t& c : p)
    if (c == L'\\') c = L'/';
  return prefix + WideToUtf8(p);
}

UnicodeString SystemErrorText(int code) {
  return UnicodeString::FromUtf8(std::error_code(code, std::generic_category()).message());
}

UnicodeString LastSystemErrorText() { return SystemErrorText(errno); }

std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace rtl

namespace {
const UnicodeString kDelimiters = L"\\/:";
const UnicodeString kPathDelimiters = L"\\/";
}  // namespace

UnicodeString ExtractFilePath(const UnicodeString& path) {
  return path.SubString(1, path.LastDelimiter(kDelimiters));
}

UnicodeString ExtractFileDir(const UnicodeString& path) {
  int i = path.LastDelimiter(kDelimiters);
  // Drops the trailing delimiter except after a drive: "C:\Data\x.txt" gives "C:\Data", but
  // "C:\x.txt" keeps "C:\" because the character before it is ':'.
  if (i > 1 && path.IsDelimiter(kPathDelimiters, i) && !path.IsDelimiter(kDelimiters, i - 1)) --i;
  return path.SubString(1, i);
}

UnicodeString ExtractFileName(const UnicodeString& path) {
  return path.SubString(path.LastDelimiter(kDelimiters) + 1, path.Length());
}

UnicodeString ExtractFileExt(const UnicodeString& path) {
  // Folder delimiters are in the set so that a dot in a folder name is not taken as an extension:
  // "C:\a.b\c" has none.
  int i = path.LastDelimiter(L".\\/:");
  if (i > 0 && path[i] == L'.') return path.SubString(i, path.Length());
  return UnicodeString();
}

UnicodeString ChangeFileExt(const UnicodeString& path, const UnicodeString& extension) {
  int i = path.LastDelimiter(L".\\/:");
  // With no extension, the new one is appended to the whole path.
  if (i == 0 || path[i] != L'.') i = path.Length() + 1;
  return path.SubString(1, i - 1) + extension;
}

UnicodeString IncludeTrailingPathDelimiter(const UnicodeString& path) {
  if (!path.IsEmpty() && path.IsDelimiter(kPathDelimiters, path.Length())) return path;
  return path + L"\\";
}

UnicodeString ExcludeTrailingPathDelimiter(const UnicodeString& path) {
  UnicodeString p = path;
  if (!p.IsEmpty() && p.IsDelimiter(kPathDelimiters, p.Length())) p.Delete(p.Length(), 1);
  return p;
}

bool FileExists(const UnicodeString& path) {
  std::error_code ec;
  auto status = std::filesystem::status(rtl::ToNativePath(path), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool DirectoryExists(const UnicodeString& path) {
  std::error_code ec;
  return std::filesystem::is_directory(rtl::ToNativePath(path), ec);
}

bool DeleteFile(const UnicodeString& path) { return ::unlink(rtl::ToNativePath(path).c_str()) == 0; }

bool RenameFile(const UnicodeString& from, const UnicodeString& to) {
  return std::rename(rtl::ToNativePath(from).c_str(), rtl::ToNativePath(to).c_str()) == 0;
}

bool ForceDirectories(const UnicodeString& path) {
  std::error_code ec;
  // The error is not returned. Success means the folder exists afterwards, which includes a folder
  // that already existed.
  std::filesystem::create_directories(rtl::ToNativePath(path), ec);
  return DirectoryExists(path);
}

UnicodeString GetCurrentDir() {
  std::error_code ec;
  return UnicodeString::FromUtf8(std::filesystem::current_path(ec).string());
}

bool SetCurrentDir(const UnicodeString& path) { return ::chdir(rtl::ToNativePath(path).c_str()) == 0; }
