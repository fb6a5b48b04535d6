// The text forms of an Internet message (RFC 5322, RFC 2045, RFC 2047): header values kept on single
// header lines, folded and encoded when needed, the date, and the plain-text body.
#pragma once

#include <string>

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/UnicodeString.h"

class TMailAddress;
class TMailAddressList;

namespace net {

// A text for one header line: every run of CR and LF becomes one blank, so that a value can never
// start a header of its own.
UnicodeString JoinLines(const UnicodeString& text);
// An address for the envelope and the headers: control characters removed, for the same reason.
UnicodeString CleanAddress(const UnicodeString& address);

// "Name: value" for a free text (a subject), without the final CR LF: plain ASCII folded at blanks,
// anything else as UTF-8 encoded words.
std::string TextHeader(const std::string& name, const UnicodeString& text);
// "Name: mailbox, mailbox" for addresses, folded at blanks; raises Exception for an address too long
// for any header line.
std::string AddressHeader(const std::string& name, const TMailAddressList& addresses);
std::string AddressHeader(const std::string& name, const TMailAddress& address);
// A display name as a phrase: as it is, quoted, or as encoded words.
std::string EncodePhrase(const UnicodeString& name);

// "Sun, 13 Dec 2026 07:55:36 +0100" for a local time, with the offset the system's time zone has then.
std::string MailDate(TDateTime local);

// The body lines as UTF-8 with CR LF after each line, and the transfer encoding they need: "7bit"
// when every line is short printable ASCII, "quoted-printable" otherwise.
struct TEncodedBody {
  std::string TransferEncoding;
  std::string Text;
};
TEncodedBody EncodeBody(const TStrings& lines);

}  // namespace net
