// The text forms of an Internet message (see MailMime.h).
#include "platform/net/MailMime.h"

#include <cstdio>
#include <ctime>
#include <vector>

#include "platform/net/MailAddress.h"
#include "platform/rtl/Exception.h"

namespace net {
namespace {

// Soft limit of a header or body line; lines must never pass the hard one.
constexpr std::size_t SoftLineLimit = 78;
constexpr std::size_t HardLineLimit = 998;
// Bytes of text in one encoded word, so that a word with its markers stays within 76 characters.
constexpr std::size_t EncodedWordBytes = 36;

std::string Base64(const std::string& bytes) {
  static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
    unsigned group = 0;
    for (std::size_t k = 0; k < 3; ++k)
      group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
    for (std::size_t k = 0; k < 4; ++k)
      out += k <= n ? alphabet[(group >> (18 - 6 * k)) & 0x3F] : '=';
  }
  return out;
}

// Printable ASCII and tabs only.
bool IsPlainAscii(const std::string& utf8) {
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 127 || (byte < 32 && byte != '\t')) return false;
  }
  return true;
}

// Texts that a reader would not take as they stand in a header: non-ASCII, control characters, or
// something that looks like an encoded word already.
bool NeedsEncodedWords(const std::string& utf8) {
  return !IsPlainAscii(utf8) || utf8.find("=?") != std::string::npos;
}

// UTF-8 encoded words separated by blanks, never splitting a character between two words. Readers
// drop the blanks between encoded words, so the header may be folded at each of them.
std::string EncodedWords(const std::string& utf8) {
  std::string out, chunk;
  const auto flush = [&] {
    if (!out.empty()) out += " ";
    out += "=?UTF-8?B?" + Base64(chunk) + "?=";
    chunk.clear();
  };
  for (std::size_t i = 0; i < utf8.size();) {
    std::size_t length = 1;
    while (i + length < utf8.size() && (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80) ++length;
    if (chunk.size() + length > EncodedWordBytes && !chunk.empty()) flush();
    chunk.append(utf8, i, length);
    i += length;
  }
  if (!chunk.empty()) flush();
  return out;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// "Name: value" folded before blanks that a non-blank follows (a line of blanks alone would not be a
// fold), keeping lines within the soft limit where the words allow. Empty when some word is too long
// even for the hard limit.
std::string FoldedHeader(const std::string& name, const std::string& value) {
  const std::string line = name + ": " + value;
  const std::size_t valueStart = name.size() + 1;
  std::string out;
  std::size_t lineLength = 0, longest = 0, start = 0;
  const auto append = [&](std::size_t end) {
    const std::size_t length = end - start;
    if (lineLength > 0 && lineLength + length > SoftLineLimit) {
      out += "\r\n";
      lineLength = 0;
    }
    out.append(line, start, length);
    lineLength += length;
    longest = std::max(longest, lineLength);
    start = end;
  };
  for (std::size_t i = valueStart + 1; i + 1 < line.size(); ++i)
    if (IsBlank(line[i]) && !IsBlank(line[i + 1])) append(i);
  append(line.size());
  return longest > HardLineLimit ? std::string() : out;
}

bool IsAtomCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string("!#$%&'*+-/=?^_`{|}~ ").find(c) != std::string::npos;
}

std::string Mailbox(const TMailAddress& address) {
  const std::string spec = CleanAddress(address.Address()).ToUtf8();
  const std::string phrase = EncodePhrase(address.Name);
  return phrase.empty() ? spec : phrase + " <" + spec + ">";
}

std::string QuotedPrintableLine(const std::string& line) {
  static const char hex[] = "0123456789ABCDEF";
  std::string out;
  std::size_t lineLength = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto byte = static_cast<unsigned char>(line[i]);
    const bool last = i + 1 == line.size();
    std::string token(1, line[i]);
    // A blank at the end of a line would be lost on the way; everything outside printable ASCII is coded.
    if (byte == '=' || byte >= 127 || (byte < 32 && byte != '\t') || (last && IsBlank(line[i])))
      token = std::string{'=', hex[byte >> 4], hex[byte & 15]};
    if (lineLength + token.size() > 75) {
      out += "=\r\n";
      lineLength = 0;
    }
    out += token;
    lineLength += token.size();
  }
  return out;
}

// The lines split wherever one holds a CR or LF of its own, as UTF-8.
std::vector<std::string> BodyLines(const TStrings& lines) {
  std::vector<std::string> out;
  for (int i = 0; i < lines.Count(); ++i) {
    const std::string text = lines.Get(i).ToUtf8();
    std::string current;
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (text[k] == '\r' || text[k] == '\n') {
        if (text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
        out.push_back(current);
        current.clear();
      } else {
        current += text[k];
      }
    }
    out.push_back(current);
  }
  return out;
}

}  // namespace

UnicodeString JoinLines(const UnicodeString& text) {
  UnicodeString out;
  bool inBreak = false;
  for (const wchar_t c : text.Std()) {
    const bool isBreak = c == L'\r' || c == L'\n';
    if (isBreak && !inBreak) out += L' ';
    if (!isBreak) out += c;
    inBreak = isBreak;
  }
  return out;
}

UnicodeString CleanAddress(const UnicodeString& address) {
  UnicodeString out;
  for (const wchar_t c : address.Std())
    if (c >= 32 && c != 127) out += c;
  return out;
}

std::string TextHeader(const std::string& name, const UnicodeString& text) {
  const std::string value = JoinLines(text).ToUtf8();
  const std::string folded = NeedsEncodedWords(value) ? std::string() : FoldedHeader(name, value);
  return folded.empty() ? FoldedHeader(name, EncodedWords(value)) : folded;
}

std::string EncodePhrase(const UnicodeString& name) {
  const std::string phrase = JoinLines(name).ToUtf8();
  // A word too long for a line could not be folded; encoded words can.
  std::size_t word = 0, longestWord = 0;
  for (const char c : phrase) longestWord = std::max(longestWord, word = IsBlank(c) ? 0 : word + 1);
  if (NeedsEncodedWords(phrase) || longestWord > SoftLineLimit) return EncodedWords(phrase);
  bool plain = true;
  for (const char c : phrase) plain = plain && IsAtomCharacter(c);
  if (plain) return phrase;
  std::string quoted = "\"";
  for (const char c : phrase) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

std::string AddressHeader(const std::string& name, const TMailAddressList& addresses) {
  std::string value;
  for (const auto& address : addresses) value += (value.empty() ? "" : ", ") + Mailbox(address);
  const std::string folded = FoldedHeader(name, value);
  // Only an address far beyond what any server takes can fill a whole header line.
  if (folded.empty()) throw Exception(UnicodeString::FromUtf8("An address of the " + name + " header is too long to send"));
  return folded;
}

std::string AddressHeader(const std::string& name, const TMailAddress& address) {
  TMailAddressList list;
  list.Add(address);
  return AddressHeader(name, list);
}

std::string MailDate(TDateTime local) {
  static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  int year, month, day, hour, minute, second, millisecond;
  DecodeDate(local, year, month, day);
  DecodeTime(local, hour, minute, second, millisecond);
  // The zone's offset at that moment, summer time included.
  std::tm moment{};
  moment.tm_year = year - 1900;
  moment.tm_mon = month - 1;
  moment.tm_mday = day;
  moment.tm_hour = hour;
  moment.tm_min = minute;
  moment.tm_sec = second;
  moment.tm_isdst = -1;
  mktime(&moment);
  const long offset = moment.tm_gmtoff / 60;
  const long absolute = offset < 0 ? -offset : offset;
  char text[64];
  std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d %c%02ld%02ld", days[DayOfWeek(local) - 1], day,
                months[month - 1], year, hour, minute, second, offset < 0 ? '-' : '+', absolute / 60, absolute % 60);
  return text;
}

TEncodedBody EncodeBody(const TStrings& lines) {
  const std::vector<std::string> body = BodyLines(lines);
  bool plain = true;
  for (const auto& line : body) plain = plain && line.size() <= HardLineLimit && IsPlainAscii(line);
  TEncodedBody encoded{plain ? "7bit" : "quoted-printable", {}};
  for (const auto& line : body) encoded.Text += (plain ? line : QuotedPrintableLine(line)) + "\r\n";
  return encoded;
}

}  // namespace net
