// E-mail addresses of a message: one address with its display name, and the list parsed from an
// address text such as "a@example.org; Bea <b@example.org>".
#pragma once

#include <vector>

#include "platform/rtl/UnicodeString.h"

class TMailAddress {
public:
  TMailAddress() = default;
  explicit TMailAddress(const UnicodeString& address, const UnicodeString& name = UnicodeString());

  // The address as given, also when malformed: the server judges it. User and Domain are its parts
  // before and after the last '@'; setting one of them rebuilds the address from both.
  UnicodeString Address() const { return FAddress; }
  void SetAddress(const UnicodeString& address);
  UnicodeString User() const;
  void SetUser(const UnicodeString& user);
  UnicodeString Domain() const;
  void SetDomain(const UnicodeString& domain);

  UnicodeString Name;  // display name, may be empty

  // "Name <address>", or the address alone without a name.
  UnicodeString Text() const;

private:
  UnicodeString FAddress;
};

namespace net {
// Whether an address can stand in an SMTP envelope as a mailbox: one '@' between a non-empty local part
// and a non-empty domain, no blank, angle bracket or control character that could end the address early
// and append parameters of its own to the command, and within the lengths servers must take (64 bytes of
// UTF-8 for the local part, 254 for the whole).
bool IsValidMailbox(const UnicodeString& address);
}  // namespace net

class TMailAddressList {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  const TMailAddress& operator[](int index) const { return FItems.at(index); }
  void Add(const TMailAddress& address) { FItems.push_back(address); }
  void Clear() { FItems.clear(); }

  // Replaces the list by the addresses of a text separated by ';' or ',' (outside quotes and angle
  // brackets); each piece is trimmed and empty pieces are dropped. "Name <address>" pieces keep
  // their name; a piece whose name is no display name (an unquoted '@' in it) stays whole as its address.
  void SetEMailAddresses(const UnicodeString& text);
  // The addresses joined by ", ".
  UnicodeString EMailAddresses() const;

  auto begin() const { return FItems.begin(); }
  auto end() const { return FItems.end(); }

private:
  std::vector<TMailAddress> FItems;
};
