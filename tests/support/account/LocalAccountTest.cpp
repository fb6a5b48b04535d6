// The tests' own local accounts: leftovers of killed runs, runs at once, and holders that are killed.
// Each test works on an account name of its own, never on the second local user of the run.
#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/ChildProcess.h"
#include "tests/support/LocalAccount.h"
#include "tests/support/TestSupport.h"

namespace {

using testsupport::RemoveTestAccountWhenUnused;
using testsupport::TTestAccount;

bool Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()) == 0; }

class LocalAccountTest : public testing::Test {
protected:
  void SetUp() override {
    if (geteuid() != 0) GTEST_SKIP() << "only root can make local users";
  }
  void TearDown() override {
    if (geteuid() != 0) return;
    Shell("userdel " + Name);
    Shell("groupdel " + Name);
    for (const char* kind : {"in-use", "changing"}) unlink(testsupport::TestAccountFile(Name, kind).c_str());
  }
  // An account as the tests make it, or as someone else did.
  std::string UserAdd(const std::string& comment) const {
    return "useradd --system --no-create-home --shell /usr/sbin/nologin --comment '" + comment + "' " + Name;
  }

  const std::string Name = "quorvel-t" + std::to_string(getpid());
  const std::string Ours = "Made by the Quorvel tests";
};

TEST_F(LocalAccountTest, ALeftoverOfTheTestsOwnMakingIsUsedOrReplacedAndGoesWithTheLastHolder) {
  const struct {
    const char* Name;
    std::string Leftover;  // the command that left it; "": none
  } cases[] = {
      {"nothing left", ""},
      {"a group without its account, as a run killed inside userdel leaves it", "groupadd --system " + Name},
      {"an account of the tests' making", UserAdd(Ours)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    if (!c.Leftover.empty()) {
      ASSERT_TRUE(Shell(c.Leftover));
    }
    const passwd* left = getpwnam(Name.c_str());
    const std::optional<uid_t> leftUid = left ? std::optional<uid_t>(left->pw_uid) : std::nullopt;
    {
      const TTestAccount account(Name);
      const passwd* made = getpwnam(Name.c_str());
      const group* own = getgrnam(Name.c_str());
      ASSERT_TRUE(made && own);
      EXPECT_EQ(made->pw_gecos, Ours);
      EXPECT_EQ(account.User().Uid, made->pw_uid);
      EXPECT_EQ(account.User().Gid, own->gr_gid);
      if (leftUid) {
        EXPECT_EQ(account.User().Uid, *leftUid);
      }
    }
    EXPECT_FALSE(getpwnam(Name.c_str()));
    EXPECT_FALSE(getgrnam(Name.c_str()));
  }
}

TEST_F(LocalAccountTest, AnAccountOrGroupOfSomeoneElsesIsLeftAlone) {
  // Their account is used as it is; their group (with a member) is not taken for a leftover.
  ASSERT_TRUE(Shell(UserAdd("A person")));
  {
    const TTestAccount account(Name);
    EXPECT_EQ(account.User().Uid, getpwnam(Name.c_str())->pw_uid);
  }
  EXPECT_TRUE(getpwnam(Name.c_str()));
  EXPECT_TRUE(RemoveTestAccountWhenUnused(Name));
  EXPECT_TRUE(getpwnam(Name.c_str()));

  ASSERT_TRUE(Shell("userdel " + Name) && Shell("groupadd --system --users root " + Name));
  try {
    const TTestAccount account(Name);
    ADD_FAILURE() << "made over their group";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "cannot make the local user " + Name + ": a group of that name is someone else's");
  }
  EXPECT_TRUE(getgrnam(Name.c_str()));
  EXPECT_FALSE(getpwnam(Name.c_str()));
}

TEST_F(LocalAccountTest, TwoRunsAtOnceNeverTakeTheAccountFromEachOther) {
  std::optional<TTestAccount> first(std::in_place, Name);
  {
    const TTestAccount second(Name);
    EXPECT_EQ(second.User().Uid, first->User().Uid);
  }
  EXPECT_TRUE(getpwnam(Name.c_str())) << "the second run's end took the account from the first";
  EXPECT_FALSE(RemoveTestAccountWhenUnused(Name));
  EXPECT_TRUE(getpwnam(Name.c_str())) << "the second run's fixture took the account from the first";
  first.reset();
  EXPECT_FALSE(getpwnam(Name.c_str()));
}

TEST_F(LocalAccountTest, MakersAtOnceShareOneAccountAndKilledHoldersLetGo) {
  testsupport::TTempDir dir;
  testsupport::TActCount holding;
  std::vector<std::unique_ptr<testsupport::TChildProcess>> holders;
  const int count = 4;
  for (int n = 0; n < count; ++n)
    holders.push_back(std::make_unique<testsupport::TChildProcess>([&, n] {
      std::string said;
      try {
        const TTestAccount account(Name);
        said = std::to_string(account.User().Uid);
        testsupport::WriteFileBytes(dir / std::to_string(n), said);
        holding.Add();
        for (;;) pause();  // until killed, without letting go on the way out
      } catch (const std::exception& e) {
        testsupport::WriteFileBytes(dir / std::to_string(n), e.what());
        holding.Add();
      }
    }));
  ASSERT_TRUE(holding.WaitFor(count)) << "not every maker got to the account";
  const passwd* made = getpwnam(Name.c_str());
  ASSERT_TRUE(made);
  for (int n = 0; n < count; ++n) EXPECT_EQ(testsupport::ReadFileBytes(dir / std::to_string(n)), std::to_string(made->pw_uid));
  EXPECT_FALSE(RemoveTestAccountWhenUnused(Name));
  holders.clear();  // each ended by a signal, as a killed run is: none lets go on its way out
  EXPECT_TRUE(RemoveTestAccountWhenUnused(Name));
  EXPECT_FALSE(getpwnam(Name.c_str()));
}

}  // namespace
