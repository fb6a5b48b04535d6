#include "platform/rtl/TextFileStream.h"

#include <cstring>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"

namespace rtl {
namespace {

// A CR that is the last byte read so far is left unread, and the stream reads on, until the next byte
// tells whether it starts a line end. The state remembers that it waits: offered that CR alone once
// more, the stream found no next byte, so the file ends with it.
bool CrWaiting(const std::mbstate_t& state) {
  unsigned char flag;
  std::memcpy(&flag, &state, 1);
  return flag != 0;
}

void SetCrWaiting(std::mbstate_t& state, bool waiting) {
  unsigned char flag = waiting ? 1 : 0;
  std::memcpy(&state, &flag, 1);
}

}  // namespace

TWindows1252TextCodec::result TWindows1252TextCodec::do_out(std::mbstate_t&, const wchar_t* from,
                                                            const wchar_t* fromEnd, const wchar_t*& fromNext,
                                                            char* to, char* toEnd, char*& toNext) const {
  fromNext = from;
  toNext = to;
  while (fromNext < fromEnd) {
    wchar_t c = *fromNext;
    if (c == L'\n') {
      if (toEnd - toNext < 2) return partial;
      *toNext++ = '\r';
      *toNext++ = '\n';
    } else {
      if (toNext == toEnd) return partial;
      int byte = WideToWindows1252(c);
      *toNext++ = byte < 0 ? '?' : static_cast<char>(byte);
    }
    ++fromNext;
  }
  return ok;
}

TWindows1252TextCodec::result TWindows1252TextCodec::do_in(std::mbstate_t& state, const char* from,
                                                           const char* fromEnd, const char*& fromNext,
                                                           wchar_t* to, wchar_t* toEnd,
                                                           wchar_t*& toNext) const {
  fromNext = from;
  toNext = to;
  const bool waited = CrWaiting(state);
  SetCrWaiting(state, false);
  while (fromNext < fromEnd && toNext < toEnd) {
    char byte = *fromNext;
    if (byte == '\r') {
      if (fromNext + 1 == fromEnd) {
        // The last byte of the file is kept as the character it is.
        if (!(waited && fromNext == from)) {
          SetCrWaiting(state, true);
          return partial;
        }
      } else if (fromNext[1] == '\n') {
        ++fromNext;
        byte = '\n';
      }
    }
    ++fromNext;
    *toNext++ = Windows1252ToWide(static_cast<unsigned char>(byte));
  }
  return fromNext == fromEnd ? ok : partial;
}

TWindows1252TextCodec::result TWindows1252TextCodec::do_unshift(std::mbstate_t&, char* to, char*,
                                                                char*& toNext) const {
  toNext = to;
  return ok;
}

int TWindows1252TextCodec::do_length(std::mbstate_t&, const char* from, const char* fromEnd,
                                     std::size_t max) const {
  // The bytes that make up at most max characters, as do_in read them: a CR that ends the bytes it
  // converted was the file's last byte, kept alone.
  const char* next = from;
  for (std::size_t made = 0; next < fromEnd && made < max; ++made) {
    if (*next == '\r' && next + 1 < fromEnd && next[1] == '\n') ++next;
    ++next;
  }
  return static_cast<int>(next - from);
}

std::locale TextFileLocale() {
  static const std::locale locale(std::locale::classic(), new TWindows1252TextCodec);
  return locale;
}

std::wifstream OpenTextFileForReading(const UnicodeString& path) {
  std::wifstream stream;
  stream.imbue(TextFileLocale());
  // The stream opens the very file that was found regular, not whatever the name may point to by now.
  const TRegularFile file(path);
  if (file.IsOpen()) stream.open(file.ReopenPath(), std::ios::in | std::ios::binary);
  return stream;
}

std::wofstream OpenTextFileForWriting(const UnicodeString& path, std::ios::openmode mode) {
  std::wofstream stream;
  stream.imbue(TextFileLocale());
  stream.open(ToNativePath(path), std::ios::out | std::ios::binary | mode);
  return stream;
}

}  // namespace rtl
