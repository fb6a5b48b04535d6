// One-byte text files opened as wide file streams: each character is one Windows-1252 byte, lines are
// written with CR LF, as Windows text files have them, and read from CR LF or LF.
#pragma once

#include <cwchar>
#include <fstream>
#include <ios>
#include <locale>

#include "platform/rtl/UnicodeString.h"

namespace rtl {

// The conversion of such files: Windows-1252 bytes, CR LF line ends. Characters that Windows-1252 cannot
// hold are written as '?'. A CR that is not followed by LF is kept, the last byte of a file included.
class TWindows1252TextCodec : public std::codecvt<wchar_t, char, std::mbstate_t> {
public:
  explicit TWindows1252TextCodec(std::size_t refs = 0) : std::codecvt<wchar_t, char, std::mbstate_t>(refs) {}

protected:
  result do_out(std::mbstate_t& state, const wchar_t* from, const wchar_t* fromEnd, const wchar_t*& fromNext,
                char* to, char* toEnd, char*& toNext) const override;
  result do_in(std::mbstate_t& state, const char* from, const char* fromEnd, const char*& fromNext,
               wchar_t* to, wchar_t* toEnd, wchar_t*& toNext) const override;
  result do_unshift(std::mbstate_t& state, char* to, char* toEnd, char*& toNext) const override;
  int do_encoding() const noexcept override { return 0; }  // a line end is two bytes for one character
  bool do_always_noconv() const noexcept override { return false; }
  int do_length(std::mbstate_t& state, const char* from, const char* fromEnd, std::size_t max) const override;
  int do_max_length() const noexcept override { return 2; }
};

// The classic locale with TWindows1252TextCodec for wide characters.
std::locale TextFileLocale();

// The file (Windows-style paths accepted) opened for reading or writing; check is_open() as with any
// file stream (errno then says why). Reading opens only a regular file (see RegularFile.h). Writing
// truncates unless the mode says std::ios::app.
std::wifstream OpenTextFileForReading(const UnicodeString& path);
std::wofstream OpenTextFileForWriting(const UnicodeString& path, std::ios::openmode mode = std::ios::trunc);

}  // namespace rtl
