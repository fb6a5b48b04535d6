// E-mail addresses of a message (see MailAddress.h).
#include "platform/net/MailAddress.h"

#include "platform/rtl/SysUtils.h"

namespace {

// Splits at the last '@'; an address without one is all user.
int AtPosition(const UnicodeString& address) {
  return address.LastDelimiter(L"@");
}

TMailAddress ParseOneAddress(const UnicodeString& piece) {
  const int open = piece.Pos(L"<");
  if (open == 0 || piece[piece.Length()] != L'>')
    return TMailAddress(piece);
  UnicodeString name = Trim(piece.SubString(1, open - 1));
  if (name.Length() >= 2 && name[1] == L'"' && name[name.Length()] == L'"')
    name = name.SubString(2, name.Length() - 2);
  return TMailAddress(Trim(piece.SubString(open + 1, piece.Length() - open - 1)), name);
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
  return true;
}

void TMailAddressList::SetEMailAddresses(const UnicodeString& text) {
  FItems.clear();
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
