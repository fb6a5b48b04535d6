// Address texts as the recipient list file gives them, and the parts of one address.
#include <gtest/gtest.h>

#include "platform/net/MailAddress.h"

namespace {

struct TAddressCase {
  const char* Name;
  const char* Text;
  std::vector<std::pair<std::string, std::string>> Expected;  // address, name
};

// The case's text in test output, in place of its bytes.
void PrintTo(const TAddressCase& c, std::ostream* out) { *out << testing::PrintToString(std::string(c.Text)); }

class AddressListTest : public testing::TestWithParam<TAddressCase> {};

TEST_P(AddressListTest, ParsesTheAddressText) {
  TMailAddressList list;
  list.Add(TMailAddress("old@example.org"));
  list.SetEMailAddresses(GetParam().Text);
  ASSERT_EQ(list.Count(), static_cast<int>(GetParam().Expected.size()));
  for (int i = 0; i < list.Count(); ++i) {
    EXPECT_EQ(list[i].Address().ToUtf8(), GetParam().Expected[i].first);
    EXPECT_EQ(list[i].Name.ToUtf8(), GetParam().Expected[i].second);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, AddressListTest,
    testing::Values(
        TAddressCase{"Empty", "", {}},
        TAddressCase{"OnlySeparators", " ; ,, ;", {}},
        TAddressCase{"OneAddress", "a@x.org", {{"a@x.org", ""}}},
        TAddressCase{"TwoBySemicolon", "a@x.org;b@y.org", {{"a@x.org", ""}, {"b@y.org", ""}}},
        TAddressCase{"BlanksAndTabsAroundSeparators",
                     "  a@x.org , b@y.org ;\tc@z.org; ",
                     {{"a@x.org", ""}, {"b@y.org", ""}, {"c@z.org", ""}}},
        TAddressCase{"NamedAndBracketed", "Bea Roy <b@y.org>; <c@z.org>",
                     {{"b@y.org", "Bea Roy"}, {"c@z.org", ""}}},
        TAddressCase{"QuotedNameWithComma", "\"Roy, Bea\" <b@y.org>, a@x.org",
                     {{"b@y.org", "Roy, Bea"}, {"a@x.org", ""}}},
        // Lines of a recipient file joined without separators: kept as one address for the server to judge.
        TAddressCase{"LinesRunTogether", "a@x.orgb@y.org", {{"a@x.orgb@y.org", ""}}},
        TAddressCase{"NotAnAddress", "not an address", {{"not an address", ""}}},
        // An address and a named one run together: the name would hide the first address, so the
        // whole entry stays one address, which is no mailbox.
        TAddressCase{"AddressBeforeANamedOne", "a@x.org Bea Roy <b@y.org>;c@z.org",
                     {{"a@x.org Bea Roy <b@y.org>", ""}, {"c@z.org", ""}}},
        TAddressCase{"AddressRunIntoAName", "a@x.orgBea <b@y.org>", {{"a@x.orgBea <b@y.org>", ""}}},
        TAddressCase{"NameWithAColon", "Ops: <b@y.org>", {{"Ops: <b@y.org>", ""}}},
        TAddressCase{"UnclosedQuote", "\"Roy <b@y.org>", {{"\"Roy <b@y.org>", ""}}},
        // What a display name may hold: quoted '@' and escapes, dots, comments, letters beyond ASCII.
        TAddressCase{"QuotedAtSign", "\"a@x.org\" <b@y.org>", {{"b@y.org", "a@x.org"}}},
        TAddressCase{"EscapedQuotes", "\"Bea \\\"B\\\" Roy\" <b@y.org>", {{"b@y.org", "Bea \"B\" Roy"}}},
        TAddressCase{"QuotedAngleBracket", "\"a<b\" <b@y.org>", {{"b@y.org", "a<b"}}},
        TAddressCase{"DotsAndAComment", "B. Roy (night shift) <b@y.org>", {{"b@y.org", "B. Roy (night shift)"}}},
        TAddressCase{"NameBeyondAscii", "\xC3\x89mile Roy <e@y.org>", {{"e@y.org", "\xC3\x89mile Roy"}}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MailAddressTest, AMailboxIsOneAddressWithinTheLengthsServersTake) {
  const std::string local64(64, 'l'), domain(189, 'd');  // 64 + 1 + 189 = 254
  const struct {
    std::string Address;
    bool Valid;
  } cases[] = {
      {"ops@example.org", true},
      {"", false},
      {"@example.org", false},
      {"ops@", false},
      {"ops@a@example.org", false},
      {"ops @example.org", false},
      {"ops@example.org> NOTIFY=NEVER <", false},
      {local64 + "@example.org", true},
      {local64 + "l@example.org", false},
      {local64 + "@" + domain, true},
      {local64 + "@" + domain + "d", false},
      {std::string(988, 'x') + "@example.org", false},
      // Counted in bytes of UTF-8: 32 letters of two bytes fill the local part.
      {[] { std::string s; for (int i = 0; i < 32; ++i) s += "\xC3\xA9"; return s + "@example.org"; }(), true},
      {[] { std::string s; for (int i = 0; i < 33; ++i) s += "\xC3\xA9"; return s + "@example.org"; }(), false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(net::IsValidMailbox(UnicodeString::FromUtf8(c.Address)), c.Valid) << c.Address;
}

TEST(MailAddressTest, UserAndDomainAreThePartsAroundTheLastAt) {
  TMailAddress address("status.bot@example.org");
  EXPECT_EQ(address.User().ToUtf8(), "status.bot");
  EXPECT_EQ(address.Domain().ToUtf8(), "example.org");

  address.SetDomain("mail.example.com");
  EXPECT_EQ(address.Address().ToUtf8(), "status.bot@mail.example.com");
  address.SetUser("checker");
  EXPECT_EQ(address.Address().ToUtf8(), "checker@mail.example.com");

  address.SetAddress("odd@part@host");
  EXPECT_EQ(address.User().ToUtf8(), "odd@part");
  EXPECT_EQ(address.Domain().ToUtf8(), "host");

  address.SetAddress("nodomain");
  EXPECT_EQ(address.User().ToUtf8(), "nodomain");
  EXPECT_EQ(address.Domain().ToUtf8(), "");
  address.SetDomain("example.org");
  EXPECT_EQ(address.Address().ToUtf8(), "nodomain@example.org");
}

TEST(MailAddressTest, TextJoinsNameAndAddress) {
  TMailAddressList list;
  list.SetEMailAddresses("Bea <b@y.org>; a@x.org");
  EXPECT_EQ(list.EMailAddresses().ToUtf8(), "Bea <b@y.org>, a@x.org");
}

}  // namespace
