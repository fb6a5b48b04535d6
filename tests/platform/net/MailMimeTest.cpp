// Header and body forms of a message: folding, encoded words, no header injection, the date.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "platform/net/MailAddress.h"
#include "platform/net/MailMime.h"
#include "platform/rtl/Exception.h"
#include "tests/support/SmtpServer.h"

namespace {

using testsupport::TReceivedMail;

// Reads a header back the way a mail reader does.
TReceivedMail AsMail(const std::string& headers) {
  // Empty envelope sender and recipients; the header text is followed by the blank line that ends
  // the headers, so the parser sees a message with an empty body.
  return TReceivedMail{"", {}, headers + "\r\n\r\n"};
}

// Returns the length of the longest CRLF-separated line; "ab\r\ncde" gives max(2, 3) = 3.
std::size_t LongestLine(const std::string& text) {
  std::size_t longest = 0, start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
    longest = std::max(longest, end - start);
  // The text after the last CRLF is counted as a line too, even without a CRLF of its own.
  return std::max(longest, text.size() - start);
}

TEST(MailMimeTest, AsciiSubjectStaysAsItIsBlanksIncluded) {
  const std::string subject = "!!! ERROR !!!  dBase File corruption indicated ";
  // Plain ASCII is written unchanged, the double blank and the trailing blank included.
  EXPECT_EQ(net::TextHeader("Subject", subject), "Subject: " + subject);
}

TEST(MailMimeTest, LongSubjectIsFoldedAndUnfoldsToTheSameText) {
  std::string subject;
  // Forty words, with two blanks after every third word (i % 3 == 0) and one after the others,
  // give a subject far past 78 characters whose spacing folding must keep.
  for (int i = 0; i < 40; ++i) subject += "word" + std::to_string(i) + (i % 3 ? " " : "  ");
  const std::string header = net::TextHeader("Subject", subject);
  EXPECT_LE(LongestLine(header), 78u);
  EXPECT_NE(header.find("\r\n "), std::string::npos);
  // Unfolding removes the CRLF before each folding blank, so the result must equal the subject
  // exactly.
  EXPECT_EQ(AsMail(header).Header("Subject"), subject);
}

TEST(MailMimeTest, TextThatCannotStandAsItIsBecomesEncodedWords) {
  // Non-ASCII text, text that already looks like an encoded word, a 1200-character word that no
  // fold can shorten, and a long run of two-byte letters.
  const std::string cases[] = {
      "Fichier endommagé: données à vérifier",
      "looks like =?UTF-8?B?eA==?= already",
      std::string(1200, 'x'),  // one word longer than a header line may be
      "ééééééééééééééééééééééééééééééééééééééééééééééééééééééééééééééé",
  };
  for (const auto& subject : cases) {
    const std::string header = net::TextHeader("Subject", UnicodeString::FromUtf8(subject));
    EXPECT_NE(header.find("=?UTF-8?B?"), std::string::npos) << subject;
    EXPECT_LE(LongestLine(header), 78u) << subject;
    // Decoding the encoded words must give back the original UTF-8 bytes.
    EXPECT_EQ(AsMail(header).DecodedHeader("Subject"), subject);
  }
}

TEST(MailMimeTest, LineBreaksInHeaderValuesNeverStartAHeader) {
  const std::string header = net::TextHeader("Subject", "Status\r\nBcc: everyone@example.org\n\nbody");
  // Every run of CR and LF becomes a single blank: "\n\n" before body yields one blank, not two.
  EXPECT_EQ(header, "Subject: Status Bcc: everyone@example.org body");

  TMailAddressList list;
  list.Add(TMailAddress("a@x.org\r\nBcc: everyone@example.org", "Bea\r\nCc: c@x.org"));
  const TReceivedMail mail = AsMail(net::AddressHeader("To", list));
  EXPECT_FALSE(mail.HasHeader("Bcc"));
  EXPECT_FALSE(mail.HasHeader("Cc"));
  // Line breaks are dropped from the address without a blank, while in the name they become a
  // blank and the name is then quoted; no extra header line appears.
  EXPECT_EQ(mail.Header("To"), "\"Bea Cc: c@x.org\" <a@x.orgBcc: everyone@example.org>");
}

TEST(MailMimeTest, AddressTooLongForAnyHeaderLineIsRefused) {
  TMailAddressList list;
  list.Add(TMailAddress(UnicodeString(std::wstring(1200, L'a')) + "@example.org"));
  // An address longer than any header line may be makes AddressHeader throw rather than emit it.
  EXPECT_THROW(net::AddressHeader("To", list), Exception);
}

TEST(MailMimeTest, DisplayNamesArePlainQuotedOrEncoded) {
  EXPECT_EQ(net::EncodePhrase("Station Checker"), "Station Checker");
  // The comma and the quotes force a quoted string, in which each quote and each backslash gets a
  // backslash before it.
  EXPECT_EQ(net::EncodePhrase("Roy, Bea \"B\" \\ Co."), "\"Roy, Bea \\\"B\\\" \\\\ Co.\"");
  const std::string encoded = net::EncodePhrase(UnicodeString::FromUtf8("Hélène"));
  EXPECT_EQ(AsMail("From: " + encoded).DecodedHeader("From"), "Hélène");
  // An empty name gives an empty phrase rather than an empty quoted string.
  EXPECT_EQ(net::EncodePhrase(""), "");
  const std::string longName(300, 'n');
  const std::string folded = net::AddressHeader("From", TMailAddress("a@x.org", UnicodeString(longName)));
  EXPECT_LE(LongestLine(folded), 78u);
  // A 300-character name is folded under 78 characters per line and still decodes to the name
  // followed by the bracketed address.
  EXPECT_EQ(AsMail(folded).DecodedHeader("From"), longName + " <a@x.org>");
}

TEST(MailMimeTest, AddressListIsFoldedAfterCommas) {
  TMailAddressList list;
  std::string expected;
  for (int i = 0; i < 12; ++i) {
    const std::string address = "recipient" + std::to_string(i) + "@example.org";
    list.Add(TMailAddress(address));
    // The unfolded form expected: addresses joined by a comma and a blank.
    expected += (i ? ", " : "") + address;
  }
  const std::string header = net::AddressHeader("To", list);
  EXPECT_LE(LongestLine(header), 78u);
  // Folds fall after a comma, so no address is split across lines.
  EXPECT_NE(header.find(",\r\n "), std::string::npos);
  EXPECT_EQ(AsMail(header).Header("To"), expected);
}

TEST(MailMimeTest, PlainBodyIsSevenBitWithCrLfLines) {
  TStringList lines;
  lines.Add("FILE ZOVEDEZA.DBF");
  lines.Add("");
  lines.Add("BAD CallSign = \t\t123 ");
  const net::TEncodedBody body = net::EncodeBody(lines);
  EXPECT_EQ(body.TransferEncoding, "7bit");
  // Pure ASCII stays 7bit: tabs, the trailing blank and the empty line are kept, and each line
  // ends in CRLF.
  EXPECT_EQ(body.Text, "FILE ZOVEDEZA.DBF\r\n\r\nBAD CallSign = \t\t123 \r\n");
}

TEST(MailMimeTest, BodyOutsidePlainAsciiIsQuotedPrintable) {
  TStringList lines;
  lines.Add(UnicodeString::FromUtf8("Le 5 août 2014 = vérifié "));
  lines.Add(UnicodeString(std::wstring(200, L'x')));
  lines.Add("split\nline");
  const net::TEncodedBody body = net::EncodeBody(lines);
  EXPECT_EQ(body.TransferEncoding, "quoted-printable");
  // '=' becomes =3D, each byte of a two-byte letter becomes =XX, and the blank that ends the line
  // becomes =20 so it is not lost.
  EXPECT_EQ(body.Text.substr(0, body.Text.find("\r\n")), "Le 5 ao=C3=BBt 2014 =3D v=C3=A9rifi=C3=A9=20");
  // The 200-character line has to be broken with soft line breaks to stay within 76 characters.
  EXPECT_LE(LongestLine(body.Text), 76u);
  // A LF inside an entry starts a new body line ending in CRLF.
  EXPECT_NE(body.Text.find("\r\nsplit\r\nline\r\n"), std::string::npos);
}

TEST(MailMimeTest, DateCarriesTheZoneOffsetOfThatMoment) {
  const char* saved = std::getenv("TZ");
  // The old TZ is copied, because the pointer from getenv may not stay valid after setenv.
  const std::string previous = saved ? saved : "";
  const TDateTime moment = EncodeDate(2014, 9, 5) + EncodeTime(15, 7, 9, 0);
  // POSIX TZ with offset zero; tzset makes the change take effect before MailDate runs.
  setenv("TZ", "UTC0", 1);
  tzset();
  EXPECT_EQ(net::MailDate(moment), "Fri, 05 Sep 2014 15:07:09 +0000");
  // POSIX offsets count west as positive, so -5:30 means 5 h 30 min east and prints +0530; QRV3 is
  // 3 h west and prints -0300. The clock time stays 15:07:09 in each zone.
  setenv("TZ", "QRV-5:30", 1);
  tzset();
  EXPECT_EQ(net::MailDate(moment), "Fri, 05 Sep 2014 15:07:09 +0530");
  setenv("TZ", "QRV3", 1);
  tzset();
  EXPECT_EQ(net::MailDate(moment), "Fri, 05 Sep 2014 15:07:09 -0300");
  // Restores or removes TZ and calls tzset so the tests that follow see the zone they started
  // with.
  if (saved)
    setenv("TZ", previous.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
