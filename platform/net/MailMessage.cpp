// An e-mail message (see MailMessage.h).
#include "platform/net/MailMessage.h"

#include "platform/net/MailMime.h"

namespace {

// The usual three priority headers, for the mail readers that look at one or another of them.
std::string PriorityHeaders(TMessagePriority priority) {
  // Indexed by TMessagePriority in its declared order, so mpHighest (0) gives "X-Priority: 1" and
  // mpNormal (2) gives "3 (Normal)"; each entry already ends in CR LF and is appended as it
  // stands.
  static const char* const headers[] = {
      "X-Priority: 1 (Highest)\r\nImportance: high\r\nX-MSMail-Priority: High\r\n",
      "X-Priority: 2 (High)\r\nImportance: high\r\nX-MSMail-Priority: High\r\n",
      "X-Priority: 3 (Normal)\r\nImportance: normal\r\nX-MSMail-Priority: Normal\r\n",
      "X-Priority: 4 (Low)\r\nImportance: low\r\nX-MSMail-Priority: Low\r\n",
      "X-Priority: 5 (Lowest)\r\nImportance: low\r\nX-MSMail-Priority: Low\r\n",
  };
  return headers[priority];
}

}  // namespace

UnicodeString TMailMessage::EnvelopeSender() const {
  // The sender's address wins; the from address is used only when the sender's is empty, and
  // control characters are stripped either way.
  return net::CleanAddress(Sender.Address().IsEmpty() ? From.Address() : Sender.Address());
}

std::vector<UnicodeString> TMailMessage::EnvelopeRecipients() const {
  std::vector<UnicodeString> addresses;
  for (const TMailAddressList* list : {&Recipients, &CCList, &BccList})
    for (const auto& item : *list) {
      // Cleaning can leave an address empty; such addresses are skipped, and duplicates across the
      // three lists stay in.
      const UnicodeString address = net::CleanAddress(item.Address());
      if (!address.IsEmpty()) addresses.push_back(address);
    }
  return addresses;
}

std::string TMailMessage::Compose(TDateTime date) const {
  // The author header falls back to the sender when From is empty, so a message with only a sender
  // still gets a From line.
  const TMailAddress& author = From.Address().IsEmpty() ? Sender : From;
  const net::TEncodedBody body = net::EncodeBody(Body);
  std::string data = "Date: " + net::MailDate(date) + "\r\n";
  if (!author.Address().IsEmpty()) data += net::AddressHeader("From", author) + "\r\n";
  // Sender appears only when it differs from the author, which also keeps it out when it stood in
  // for an empty From.
  if (!Sender.Address().IsEmpty() && Sender.Address() != author.Address())
    data += net::AddressHeader("Sender", Sender) + "\r\n";
  if (ReplyTo.Count() > 0) data += net::AddressHeader("Reply-To", ReplyTo) + "\r\n";
  // To is written even for an empty list, unlike Cc and Reply-To.
  data += net::AddressHeader("To", Recipients) + "\r\n";
  if (CCList.Count() > 0) data += net::AddressHeader("Cc", CCList) + "\r\n";
  data += net::TextHeader("Subject", Subject) + "\r\n";
  data += PriorityHeaders(Priority);
  data += "MIME-Version: 1.0\r\n";
  data += "Content-Type: text/plain; charset=utf-8\r\n";
  data += "Content-Transfer-Encoding: " + body.TransferEncoding + "\r\n";
  // The empty line ends the headers; the body text carries its own CR LF after every line.
  data += "\r\n";
  return data + body.Text;
}
