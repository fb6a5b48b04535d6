// An e-mail message: sender, from address, recipients, subject, priority and plain-text body, and the
// data that goes to the server for it.
#pragma once

#include <string>
#include <vector>

#include "platform/net/MailAddress.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Strings.h"
#include "platform/rtl/UnicodeString.h"

enum TMessagePriority { mpHighest, mpHigh, mpNormal, mpLow, mpLowest };

// How attachments would be encoded; kept as a setting, a plain-text message has none.
enum TMessageEncoding { meDefault, meMIME, meUU, meXX };

class TMailMessage {
public:
  TMailAddress Sender;  // who sends; the envelope sender unless empty
  TMailAddress From;    // who wrote it; the sender stands in when empty
  TMailAddressList Recipients;
  TMailAddressList CCList;
  TMailAddressList BccList;  // in the envelope only, never in the headers
  TMailAddressList ReplyTo;
  UnicodeString Subject;
  TMessagePriority Priority = mpNormal;
  TStringList Body;

  // Design-time settings, kept for the forms that name them.
  UnicodeString AttachmentEncoding = "MIME";
  TMessageEncoding Encoding = meDefault;
  bool ConvertPreamble = true;

  // The envelope sender: the sender's address, or the from address when there is no sender.
  UnicodeString EnvelopeSender() const;
  // Every address the message goes to: recipients, copies and blind copies, without empty ones.
  std::vector<UnicodeString> EnvelopeRecipients() const;
  // Headers and body as they go to the server, CR LF line ends, dated with the given local time.
  std::string Compose(TDateTime date) const;
};
