// Fuzz target for the status e-mail's outside input: a recipient list file, whose text also serves as
// subject, display name and body here. Whatever it holds, the composed message must keep CR LF line
// ends, lines the server accepts, and only the headers the message writes itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/net/MailMessage.h"
#include "platform/rtl/Exception.h"

namespace {

bool IsOwnHeader(std::string_view line) {
  static const char* const names[] = {"Date:", "From:", "Sender:", "Reply-To:", "To:", "Cc:", "Subject:",
                                      "X-Priority:", "Importance:", "X-MSMail-Priority:", "MIME-Version:",
                                      "Content-Type:", "Content-Transfer-Encoding:"};
  for (const char* name : names)
    if (line.substr(0, std::string_view(name).size()) == name) return true;
  return !line.empty() && (line[0] == ' ' || line[0] == '\t');  // a folded continuation
}

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TStringList lines;
  try {
    lines.LoadFromBytes(bytes);
  } catch (const Exception&) {
    return 0;
  }
  TMailMessage message;
  UnicodeString joined;
  for (int i = 0; i < lines.Count(); ++i) joined += lines[i];
  message.Recipients.SetEMailAddresses(joined);
  message.Sender.SetAddress(lines.Count() > 1 ? lines[1] : UnicodeString("checker@example.org"));
  message.Sender.Name = lines.Count() > 0 ? lines[0] : UnicodeString();
  message.Subject = UnicodeString::FromUtf8(bytes);
  message.Body.Assign(lines);
  std::string text;
  try {
    text = message.Compose(EncodeDate(2014, 9, 5));
  } catch (const Exception&) {
    return 0;  // an address too long for any header: refused with a clear message
  }

  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') Check(i + 1 < text.size() && text[i + 1] == '\n');
    if (text[i] == '\n') Check(i > 0 && text[i - 1] == '\r');
  }
  const std::size_t headEnd = text.find("\r\n\r\n");
  Check(headEnd != std::string::npos);
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    Check(end != std::string::npos && end - at <= 998);
    if (at < headEnd) Check(IsOwnHeader(std::string_view(text).substr(at, end - at)));
    at = end + 2;
  }
  return 0;
}
