// E-mail addresses of a message (see MailAddress.h).
#include "platform/net/MailAddress.h"

#include <algorithm>
#include <string_view>

#include "platform/rtl/SysUtils.h"

namespace {

// Splits at the last '@'; an address without one is all user.
int AtPosition(const UnicodeString& address) {
  return address.LastDelimiter(L"@");
}

bool IsPhraseCharacter(wchar_t c) {
  return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c >= 0xA0 ||
         std::wstring_view(L"!#$%&'*+-/=?^_`{|}~. \t").find(c) != std::wstring_view::npos;
}

// Whether a text can stand before "<address>" as a display name: words, dots and blanks, quoted strings
// and comments. An unquoted '@' above all is not one: it is an address run together with the next entry
// (lines of a recipient file joined with nothing), which must not be dropped in silence.
bool IsPhrase(const std::wstring& text) {
  bool quoted = false;
  int comments = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const wchar_t c = text[i];
    if ((c < 32 && c != L'\t') || c == 127 || (c >= 0x80 && c < 0xA0)) return false;
    if (quoted || comments > 0) {
      if (c == L'\\') {
        if (++i == text.size()) return false;
      } else if (quoted) {
        quoted = c != L'"';
      } else if (c == L'(') {
        ++comments;
      } else if (c == L')') {
        --comments;
      }
    } else if (c == L'"') {
      quoted = true;
    } else if (c == L'(') {
      comments = 1;
    } else if (!IsPhraseCharacter(c)) {
      return false;
    }
  }
  return !quoted && comments == 0;
}

// A name that is one quoted string, without its quotes and escapes; any other as it stands.
UnicodeString Unquoted(const UnicodeString& name) {
  const std::wstring& text = name.Std();
  if (text.size() < 2 || text.front() != L'"') return name;
  std::wstring inner;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] == L'"') return i + 1 == text.size() ? UnicodeString(inner) : name;
    if (text[i] == L'\\' && ++i == text.size()) break;
    inner += text[i];
  }
  return name;
}

// The position of the first '<' outside quotes; 0 when there is none.
int OpeningBracket(const UnicodeString& piece) {
  bool quoted = false;
  for (int i = 1; i <= piece.Length(); ++i) {
    if (piece[i] == L'"') quoted = !quoted;
    if (piece[i] == L'<' && !quoted) return i;
  }
  return 0;
}

// "Name <address>" or an address alone. An entry whose name is no display name stays whole as the
// address: it is then no mailbox, and is named as such.
TMailAddress ParseOneAddress(const UnicodeString& piece) {
  const int open = OpeningBracket(piece);
  if (open == 0 || piece[piece.Length()] != L'>') return TMailAddress(piece);
  const UnicodeString name = Trim(piece.SubString(1, open - 1));
  if (!IsPhrase(name.Std())) return TMailAddress(piece);
  return TMailAddress(Trim(piece.SubString(open + 1, piece.Length() - open - 1)), Unquoted(name));
}

}  // namespace

TMailAddress::TMailAddress(const UnicodeString& address, const UnicodeString& name) : Name(name), FAddress(address) {}

void TMailAddress::SetAddress(const UnicodeString& address) {
  FAddress = address;
}

UnicodeString TMailAddress::User() const {
  const int at = AtPosition(FAddress);
  return at == 0 ? FAddress : FAddress.SubString(1, at - 1);
}

UnicodeString TMailAddress::Domain() const {
  const int at = AtPosition(FAddress);
  return at == 0 ? UnicodeString() : FAddress.SubString(at + 1, FAddress.Length() - at);
}

void TMailAddress::SetUser(const UnicodeString& user) {
  const UnicodeString domain = Domain();
  FAddress = domain.IsEmpty() ? user : user + L"@" + domain;
}

void TMailAddress::SetDomain(const UnicodeString& domain) {
  const UnicodeString user = User();
  FAddress = domain.IsEmpty() ? user : user + L"@" + domain;
}

UnicodeString TMailAddress::Text() const {
  return Name.IsEmpty() ? FAddress : Name + L" <" + FAddress + L">";
}

bool net::IsValidMailbox(const UnicodeString& address) {
  const std::wstring& text = address.Std();
  const std::size_t at = text.find(L'@');
  if (at == std::wstring::npos || at == 0 || at + 1 == text.size() || text.find(L'@', at + 1) != std::wstring::npos)
    return false;
  for (const wchar_t c : text)
    if (c <= 32 || c == 127 || c == L'<' || c == L'>' || (c >= 0x80 && c < 0xA0)) return false;
  // The longest local part and path that servers must take; a longer one could not even be composed.
  return UnicodeString(text.substr(0, at)).ToUtf8().size() <= 64 && address.ToUtf8().size() <= 254;
}

void TMailAddressList::SetEMailAddresses(const UnicodeString& text) {
  FItems.clear();
  // Room for every piece at once: a long list would otherwise be moved whole each time it grows. A
  // piece needs a separator after it (but the last) and a character that is neither blank nor one.
  std::size_t separators = 0, filled = 0;
  for (const wchar_t c : text.Std()) {
    if (c == L';' || c == L',')
      ++separators;
    else if (c > L' ')
      ++filled;
  }
  FItems.reserve(std::min(separators + 1, filled));
  UnicodeString piece;
  bool quoted = false, bracketed = false;
  const auto flush = [&] {
    const UnicodeString trimmed = Trim(piece);
    if (!trimmed.IsEmpty())
      FItems.push_back(ParseOneAddress(trimmed));
    piece = UnicodeString();
  };
  for (const wchar_t c : text.Std()) {
    if (c == L'"' && !bracketed)
      quoted = !quoted;
    else if (c == L'<' && !quoted)
      bracketed = true;
    else if (c == L'>' && !quoted)
      bracketed = false;
    if ((c == L';' || c == L',') && !quoted && !bracketed)
      flush();
    else
      piece += c;
  }
  flush();
}

UnicodeString TMailAddressList::EMailAddresses() const {
  UnicodeString text;
  for (const auto& item : FItems)
    text += (text.IsEmpty() ? UnicodeString() : UnicodeString(L", ")) + item.Text();
  return text;
}
