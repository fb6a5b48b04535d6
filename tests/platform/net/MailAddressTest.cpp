// Address texts as the recipient list file gives them, and the parts of one address.
#include <gtest/gtest.h>

#include "platform/net/MailAddress.h"

namespace {

struct TAddressCase {
  const char* Text;
  std::vector<std::pair<std::string, std::string>> Expected;  // address, name
};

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
        TAddressCase{"", {}},
        TAddressCase{" ; ,, ;", {}},
        TAddressCase{"a@x.org", {{"a@x.org", ""}}},
        TAddressCase{"a@x.org;b@y.org", {{"a@x.org", ""}, {"b@y.org", ""}}},
        TAddressCase{"  a@x.org , b@y.org ;\tc@z.org; ", {{"a@x.org", ""}, {"b@y.org", ""}, {"c@z.org", ""}}},
        TAddressCase{"Bea Roy <b@y.org>; <c@z.org>", {{"b@y.org", "Bea Roy"}, {"c@z.org", ""}}},
        TAddressCase{"\"Roy, Bea\" <b@y.org>, a@x.org", {{"b@y.org", "Roy, Bea"}, {"a@x.org", ""}}},
        // Lines of a recipient file joined without separators: kept as one address for the server to judge.
        TAddressCase{"a@x.orgb@y.org", {{"a@x.orgb@y.org", ""}}},
        TAddressCase{"not an address", {{"not an address", ""}}}));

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
