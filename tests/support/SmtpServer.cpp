// A real SMTP server for the e-mail tests (see SmtpServer.h).
#include "tests/support/SmtpServer.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace testsupport {
namespace {

const char* const PythonPath = "/usr/bin/python3";  // Debian's, which has aiosmtpd; not whatever PATH finds

// Only the ASCII letters change, so UTF-8 bytes pass through untouched and the locale plays no
// part.
std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  return text;
}

// With no blank line, find gives npos and substr keeps the whole data, so a message without a body
// is all head.
std::string HeadOf(const std::string& data) {
  return data.substr(0, data.find("\r\n\r\n"));
}

// Lines are split on '\n' alone; empty lines, including the one after a trailing newline, are
// dropped.
std::vector<std::string> NonEmptyLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// Gathers 6 bits per alphabet character and puts out a byte once 8 are pending: "QQ==" gives 12
// bits after the two Q's, count drops to 4 and (bits >> 4) & 0xFF is 0x41, 'A'. Bits shifted out
// of the top are never read again.
std::string DecodeBase64(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  unsigned bits = 0;
  int count = 0;
  for (char c : text) {
    const auto at = alphabet.find(c);
    if (at == std::string::npos) continue;  // padding
    bits = (bits << 6) | unsigned(at);
    count += 6;
    if (count >= 8) {
      count -= 8;
      out += char((bits >> count) & 0xFF);
    }
  }
  return out;
}

// '_' stands for a space and "=XX" for a hex byte, so "=C3=A9" yields the two bytes 0xC3 0xA9; an
// '=' followed by fewer than two characters is kept as it is.
std::string DecodeQ(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '_') {
      out += ' ';
    } else if (text[i] == '=' && i + 2 < text.size()) {
      out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

std::string TReceivedMail::Header(const std::string& name) const {
  // Gather the fields, a line that starts with a blank continuing the field above it.
  std::vector<std::string> fields;
  const std::string head = HeadOf(Data);
  // The condition is <= so that a last line without CR LF is read too; at then passes the end by 2
  // and the loop stops. An empty head gives one empty field.
  for (std::size_t at = 0; at <= head.size();) {
    std::size_t end = head.find("\r\n", at);
    if (end == std::string::npos) end = head.size();
    const std::string line = head.substr(at, end - at);
    // A continuation keeps its leading blank, so "Subject: a" followed by " b" unfolds to
    // "Subject: a b".
    if (!fields.empty() && !line.empty() && (line[0] == ' ' || line[0] == '\t'))
      fields.back() += line;
    else
      fields.push_back(line);
    at = end + 2;
  }
  const std::string wanted = LowerAscii(name) + ":";
  for (const auto& field : fields)
    if (LowerAscii(field.substr(0, wanted.size())) == wanted) {
      const std::string value = field.substr(wanted.size());
      // When the value is only blanks, find_first_not_of gives npos and min clamps it to the size,
      // which gives an empty string.
      return value.substr(std::min(value.find_first_not_of(" \t"), value.size()));
    }
  return {};
}

bool TReceivedMail::HasHeader(const std::string& name) const {
  // The prepended CR LF lets the first field match in the same way as the others, and only at the
  // start of a line.
  return ("\r\n" + LowerAscii(HeadOf(Data))).find("\r\n" + LowerAscii(name) + ":") != std::string::npos;
}

std::string TReceivedMail::DecodedHeader(const std::string& name) const {
  // Groups capture the encoding letter and the encoded text; the charset is matched but not used.
  static const std::regex word(R"(=\?[^?]+\?([BbQq])\?([^?]*)\?=)");
  const std::string raw = Header(name);
  std::string out;
  auto last = raw.cbegin();
  bool afterWord = false;
  for (std::sregex_iterator it(raw.begin(), raw.end(), word), end; it != end; ++it) {
    const std::string between(last, (*it)[0].first);
    // Blanks between two encoded words are not part of the text.
    if (!(afterWord && between.find_first_not_of(" \t") == std::string::npos)) out += between;
    const std::string kind = (*it)[1].str(), text = (*it)[2].str();
    out += (kind == "B" || kind == "b") ? DecodeBase64(text) : DecodeQ(text);
    last = (*it)[0].second;
    afterWord = true;
  }
  // The rest after the last word, or the whole value when no word matched.
  out.append(last, raw.cend());
  return out;
}

std::string TReceivedMail::Body() const {
  const auto at = Data.find("\r\n\r\n");
  return at == std::string::npos ? std::string() : Data.substr(at + 4);
}

TSmtpServer::TSmtpServer(const std::vector<std::string>& rejectedRecipients, const std::string& account,
                         const std::vector<std::string>& stallAt, const std::string& rejectReply) {
  const std::string script = (fs::path(QUORVEL_TEST_SUPPORT_DIR) / "SmtpServer.py").string();
  // The folder comes first; the server's port and messages are read back from it.
  std::vector<std::string> args{PythonPath, script, FFolder.Path().string()};
  for (const auto& address : rejectedRecipients) {
    args.push_back("--reject-rcpt");
    args.push_back(address);
  }
  if (!rejectReply.empty()) {
    args.push_back("--reject-reply");
    args.push_back(rejectReply);
  }
  if (!account.empty()) {
    args.push_back("--auth");
    args.push_back(account);
  }
  for (const auto& command : stallAt) {
    args.push_back("--stall-at");
    args.push_back(command);
  }

  // The server must not outlive a test program that crashed: the child process sees to that.
  FProcess = std::make_unique<TChildProcess>(args, FFolder / "server.log");

  // The appearance of the port file ends the wait. A process that has already ended fails at once;
  // on timeout the log is read before Stop, which ends the process.
  const auto end = std::chrono::steady_clock::now() + kOtherProcessDeadline;
  while (!fs::exists(FFolder / "port")) {
    if (!FProcess->Running()) throw std::runtime_error("the SMTP test server ended at start:\n" + Log());
    if (std::chrono::steady_clock::now() > end) {
      const std::string text = "the SMTP test server did not start in time:\n" + Log();
      Stop();
      throw std::runtime_error(text);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // stoi reads the leading digits, so a trailing newline in the file does no harm.
  FPort = std::stoi(ReadFileBytes(FFolder / "port"));
}

TSmtpServer::~TSmtpServer() {
  Stop();
}

void TSmtpServer::Stop() {
  FProcess.reset();
}

std::vector<TReceivedMail> TSmtpServer::Messages() const {
  std::vector<TReceivedMail> mails;
  // Counting from 1, reading stops at the first number without a ".done" file, so the messages
  // come back in order and without gaps.
  for (int n = 1; fs::exists(FFolder / (std::to_string(n) + ".done")); ++n) {
    const std::string base = std::to_string(n);
    TReceivedMail mail;
    mail.MailFrom = ReadFileBytes(FFolder / (base + ".from"));
    mail.Recipients = NonEmptyLines(ReadFileBytes(FFolder / (base + ".rcpt")));
    mail.Data = ReadFileBytes(FFolder / (base + ".data"));
    mails.push_back(std::move(mail));
  }
  return mails;
}

std::vector<TReceivedMail> TSmtpServer::WaitForMessages(std::size_t count, std::chrono::milliseconds timeout) const {
  const auto end = std::chrono::steady_clock::now() + timeout;
  auto mails = Messages();
  // Polls every 10 ms and returns what is there at the timeout, which may be fewer than count: the
  // caller checks the size.
  while (mails.size() < count && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    mails = Messages();
  }
  return mails;
}

std::string TSmtpServer::Log() const {
  return fs::exists(FFolder / "server.log") ? ReadFileBytes(FFolder / "server.log") : std::string();
}

int TSmtpServer::UnusedLoopbackPort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) throw std::runtime_error("cannot open a socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  // Port 0 in the zeroed address lets the kernel choose a free port, which getsockname reads back;
  // the socket is closed before returning, so nothing listens on it.
  const bool found = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                     getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
  close(fd);
  if (!found) throw std::runtime_error("cannot find a free loopback port");
  return ntohs(address.sin_port);
}

}  // namespace testsupport
