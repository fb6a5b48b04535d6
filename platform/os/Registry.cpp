// The read-only registry over its text file (see Registry.h).
#include "platform/os/Registry.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SysUtils.h"

namespace os {
namespace {

// Larger files are not registry exports of ours; refusing them keeps a stray file from eating memory.
constexpr std::size_t kMaxRegistryBytes = 16u << 20;

// Short root names accepted in key headers, each paired with the full name that keys are stored
// under.
const std::pair<const wchar_t*, const wchar_t*> RootNames[] = {
    {L"HKCU", L"HKEY_CURRENT_USER"},   {L"HKLM", L"HKEY_LOCAL_MACHINE"}, {L"HKCR", L"HKEY_CLASSES_ROOT"},
    {L"HKU", L"HKEY_USERS"},           {L"HKCC", L"HKEY_CURRENT_CONFIG"},
};

std::wstring DecodeText(std::string_view bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
    // What the registry editor exports: UTF-16, little end first.
    std::wstring text;
    // Reads 16-bit units after the two mark bytes; a trailing odd byte is dropped.
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      const unsigned unit = static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8);
      // A high surrogate followed by a low one combines into one character: D83D and DE00 give
      // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. An unpaired surrogate is kept as it is.
      if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
        const unsigned low = static_cast<unsigned char>(bytes[i + 2]) | (static_cast<unsigned char>(bytes[i + 3]) << 8);
        if (low >= 0xDC00 && low <= 0xDFFF) {
          text += static_cast<wchar_t>(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
          i += 2;
          continue;
        }
      }
      text += static_cast<wchar_t>(unit);
    }
    return text;
  }
  // Otherwise the text is taken as UTF-8, with its byte order mark dropped if present.
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return UnicodeString::FromUtf8(bytes).Std();
}

std::wstring Upper(std::wstring_view text) { return UpperCase(UnicodeString(text)).Std(); }

std::wstring NormaliseKey(std::wstring_view key) {
  std::wstring path = Upper(key);
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  const auto slash = path.find(L'\\');
  const std::wstring root = path.substr(0, slash);
  for (const auto& [shortName, longName] : RootNames)
    if (root == shortName) return longName + (slash == std::wstring::npos ? std::wstring() : path.substr(slash));
  return path;
}

// Turns the decoded text into keys line by line, throwing ERegistryException with the line number
// at the first line it cannot accept.
class TParser {
public:
  explicit TParser(std::wstring text) : FText(std::move(text)) {}

  TRegistryKeys Parse() {
    std::wistringstream in(FText);
    bool headerSeen = false;
    std::map<std::wstring, TRegistryValue>* section = nullptr;
    for (std::wstring line; std::getline(in, line);) {
      ++FLine;
      StripEnd(line);
      // hex: values continue on the next line after a final backslash.
      while (!line.empty() && line.back() == L'\\' && IsHexValueLine(line)) {
        std::wstring next;
        if (!std::getline(in, next)) break;
        ++FLine;
        StripEnd(next);
        line.pop_back();
        line += UnicodeString(next).TrimLeft().Std();
      }
      const std::wstring trimmed = UnicodeString(line).Trim().Std();
      if (trimmed.empty() || trimmed[0] == L';') continue;
      // The first line that is neither blank nor a ; comment must be one of the two export
      // headers.
      if (!headerSeen) {
        if (trimmed != L"Windows Registry Editor Version 5.00" && trimmed != L"REGEDIT4")
          Fail(L"it does not start like an exported registry file");
        headerSeen = true;
        continue;
      }
      if (trimmed[0] == L'[') {
        if (trimmed.back() != L']') Fail(L"the key name has no closing bracket");
        std::wstring key = trimmed.substr(1, trimmed.size() - 2);
        // [-key] deletes only that exact key from what has been read so far; its subkeys stay.
        // Values after it fail until the next key header.
        if (!key.empty() && key[0] == L'-') {
          FKeys.erase(NormaliseKey(key.substr(1)));
          section = nullptr;
          continue;
        }
        if (key.empty()) Fail(L"the key name is empty");
        // A key seen twice collects the values of both sections, later values replacing earlier
        // ones of the same name.
        section = &FKeys[NormaliseKey(key)];
        continue;
      }
      if (!section) Fail(L"a value stands before any key");
      ParseValue(trimmed, *section);
    }
    return std::move(FKeys);
  }

private:
  // Drops trailing carriage returns, spaces and tabs, so CRLF files and a blank after a
  // continuation backslash still parse.
  static void StripEnd(std::wstring& line) {
    while (!line.empty() && (line.back() == L'\r' || line.back() == L' ' || line.back() == L'\t')) line.pop_back();
  }
  static bool IsHexValueLine(const std::wstring& line) {
    return line.find(L"=hex") != std::wstring::npos;
  }

  [[noreturn]] void Fail(const UnicodeString& why) const {
    throw ERegistryException(L"The registry file " + ShownQuoted(RegistryFileName()) +
                             L" is damaged at line " + UnicodeString(FLine) + L": " + why);
  }

  // A quoted text with \\ and \" escapes, starting at pos (on the quote); pos ends after the closing quote.
  std::wstring Quoted(const std::wstring& line, std::size_t& pos) const {
    // A backslash takes the next character literally, whatever it is, so a backslash before n
    // yields n rather than a newline.
    std::wstring out;
    for (++pos; pos < line.size(); ++pos) {
      if (line[pos] == L'"') {
        ++pos;
        return out;
      }
      if (line[pos] == L'\\' && pos + 1 < line.size()) ++pos;
      out += line[pos];
    }
    // Reaching the end of the line without a closing quote is an error; Fail throws, so nothing is
    // returned.
    Fail(L"a quoted text has no closing quote");
  }

  void ParseValue(const std::wstring& line, std::map<std::wstring, TRegistryValue>& section) {
    std::size_t pos = 0;
    std::wstring name;
    // @ stands for the key's default value, stored under the empty name.
    if (line[0] == L'@') {
      pos = 1;
    } else if (line[0] == L'"') {
      name = Quoted(line, pos);
    } else {
      Fail(L"a value name must stand between double quotes");
    }
    if (pos >= line.size() || line[pos] != L'=') Fail(L"\"=\" must follow the value name");
    const std::wstring data = UnicodeString(line.substr(pos + 1)).Trim().Std();
    // Value names are stored upper-cased, as Find looks them up, so lookups ignore case.
    const std::wstring key = Upper(name);
    // A data of - deletes the value instead of setting it.
    if (data == L"-") {
      section.erase(key);
      return;
    }
    TRegistryValue value;
    if (!data.empty() && data[0] == L'"') {
      std::size_t at = 0;
      value.Type = rdString;
      value.Text = Quoted(data, at);
      if (at != data.size()) Fail(L"something follows the closing quote of a text");
    } else if (data.rfind(L"dword:", 0) == 0) {
      const std::wstring digits = data.substr(6);
      if (digits.empty() || digits.size() > 8 || digits.find_first_not_of(L"0123456789abcdefABCDEF") != std::wstring::npos)
        Fail(L"a dword value needs 1 to 8 hexadecimal digits");
      value.Type = rdInteger;
      // At most 8 hex digits fit in 32 bits, so the conversion cannot overflow: dword:ffffffff
      // gives 4294967295.
      value.Integer = static_cast<unsigned>(std::wcstoul(digits.c_str(), nullptr, 16));
    } else if (data.rfind(L"hex", 0) == 0) {
      ParseHex(data, value);
    } else {
      Fail(L"the value is neither a quoted text, a dword nor hex data");
    }
    section[key] = std::move(value);
  }

  void ParseHex(const std::wstring& data, TRegistryValue& value) const {
    const auto colon = data.find(L':');
    if (colon == std::wstring::npos) Fail(L"hex data needs a colon");
    // The kind is whatever lies between hex and the colon: empty for hex:, (2) for hex(2):.
    const std::wstring kind = data.substr(3, colon - 3);
    std::string bytes;
    std::wistringstream list(data.substr(colon + 1));
    for (std::wstring item; std::getline(list, item, L',');) {
      item = UnicodeString(item).Trim().Std();
      if (item.empty()) continue;
      // Empty items from doubled or trailing commas were skipped above; every other item is one
      // byte of one or two hex digits.
      if (item.size() > 2 || item.find_first_not_of(L"0123456789abcdefABCDEF") != std::wstring::npos)
        Fail(L"hex data must be bytes of two hexadecimal digits separated by commas");
      bytes += static_cast<char>(std::wcstoul(item.c_str(), nullptr, 16));
    }
    if (kind == L"(2)" || kind == L"(1)") {
      // A text held as UTF-16 bytes, ending in a nul.
      std::wstring text;
      // Bytes pair low byte first into UTF-16 units, up to the first nul unit: 41,00,42,00,00,00
      // gives AB. Surrogate pairs are not combined here.
      for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const wchar_t c = static_cast<wchar_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
        if (c == 0) break;
        text += c;
      }
      value.Type = kind == L"(2)" ? rdExpandString : rdString;
      value.Text = text;
    } else if (kind == L"(4)" && bytes.size() == 4) {
      value.Type = rdInteger;
      value.Integer = static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8) |
                      (static_cast<unsigned char>(bytes[2]) << 16) | (unsigned(static_cast<unsigned char>(bytes[3])) << 24);
    } else {
      // Any other kind, or hex(4) of another length, gives the binary type.
      value.Type = rdBinary;
    }
  }

  std::wstring FText;
  TRegistryKeys FKeys;
  int FLine = 0;
};

}  // namespace

TRegistryKeys ParseRegistryText(std::string_view bytes) { return TParser(DecodeText(bytes)).Parse(); }

// The path comes from the registry variable when it is set and non-empty, otherwise from under
// XDG_CONFIG_HOME, otherwise from under HOME's .config. With no HOME, the path starts at /.config.
UnicodeString RegistryFileName() {
  if (const char* path = std::getenv("QUORVEL_REGISTRY"); path && *path) return UnicodeString::FromUtf8(path);
  if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
    return UnicodeString::FromUtf8(std::string(config) + "/quorvel/registry.reg");
  const char* home = std::getenv("HOME");
  return UnicodeString::FromUtf8(std::string(home ? home : "") + "/.config/quorvel/registry.reg");
}

}  // namespace os

TRegistry::TRegistry() = default;

// Reads and parses the file once, and later calls return at once. A failed load throws again on
// the next call, since FLoaded stays false.
void TRegistry::Load() {
  if (FLoaded) return;
  const UnicodeString fileName = os::RegistryFileName();
  const rtl::TRegularFile file(fileName);
  if (!file.IsOpen()) {
    // No file is a registry without keys, as on a fresh account.
    if (file.Error() == ENOENT) {
      FLoaded = true;
      return;
    }
    throw ERegistryException(L"The registry file " + ShownQuoted(fileName) +
                             L" cannot be read: " + file.Failure());
  }
  std::string bytes;
  UnicodeString failure;
  // The 16 MiB limit is passed to ReadAll, and any read failure throws with its reason.
  if (!rtl::ReadAll(file, bytes, failure, os::kMaxRegistryBytes))
    throw ERegistryException(L"The registry file " + ShownQuoted(fileName) +
                             L" cannot be read: " + failure);
  FKeys = os::ParseRegistryText(bytes);
  FLoaded = true;
}

std::wstring TRegistry::FullKey(const UnicodeString& key) const {
  static const wchar_t* const Roots[] = {L"HKEY_CLASSES_ROOT", L"HKEY_CURRENT_USER", L"HKEY_LOCAL_MACHINE",
                                         L"HKEY_USERS", L"HKEY_CURRENT_CONFIG"};
  std::wstring path = UpperCase(key).Std();
  while (!path.empty() && path.front() == L'\\') path.erase(0, 1);
  while (!path.empty() && path.back() == L'\\') path.pop_back();
  return std::wstring(Roots[RootKey]) + (path.empty() ? L"" : L"\\" + path);
}

// Keys are only looked up, never created, so the second argument is ignored. FCurrent points into
// FKeys, which Load fills only once.
bool TRegistry::OpenKey(const UnicodeString& key, bool) {
  Load();
  const auto found = FKeys.find(FullKey(key));
  FCurrent = found == FKeys.end() ? nullptr : &found->second;
  return FCurrent != nullptr;
}

void TRegistry::CloseKey() { FCurrent = nullptr; }

bool TRegistry::KeyExists(const UnicodeString& key) {
  Load();
  return FKeys.count(FullKey(key)) != 0;
}

// Looks up the upper-cased name in the open key; gives nothing when no key is open.
const TRegistryValue* TRegistry::Find(const UnicodeString& name) const {
  if (!FCurrent) return nullptr;
  const auto found = FCurrent->find(UpperCase(name).Std());
  return found == FCurrent->end() ? nullptr : &found->second;
}

bool TRegistry::ValueExists(const UnicodeString& name) const { return Find(name) != nullptr; }

TRegDataType TRegistry::GetDataType(const UnicodeString& name) const {
  const TRegistryValue* value = Find(name);
  return value ? value->Type : rdUnknown;
}

// A missing value reads as empty text, but a value of another type throws.
UnicodeString TRegistry::ReadString(const UnicodeString& name) const {
  const TRegistryValue* value = Find(name);
  if (!value) return UnicodeString();
  if (value->Type != rdString && value->Type != rdExpandString)
    throw ERegistryException(L"Invalid data type for '" + name + L"'");
  return value->Text;
}

// Unlike ReadString, a missing value throws; dwords above 0x7FFFFFFF come back negative.
int TRegistry::ReadInteger(const UnicodeString& name) const {
  const TRegistryValue* value = Find(name);
  if (!value) throw ERegistryException(L"Failed to get data for '" + name + L"'");
  if (value->Type != rdInteger) throw ERegistryException(L"Invalid data type for '" + name + L"'");
  return static_cast<int>(value->Integer);
}
