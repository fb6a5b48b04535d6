// The local accounts the tests make for themselves. One account is shared by every test program that
// runs at the same time, of one run of the tests or of several (two build folders, a plain and a
// sanitizer build): each holds it while it uses it, and the last to let go removes it. Holding is a
// shared lock on a file of the account's, so a program that is killed lets go with its last breath.
#pragma once

#include <string>

#include "tests/support/TestSupport.h"

namespace testsupport {

// The name of the second local user of the tests.
inline constexpr const char* kOtherLocalUserName = "quorvel-other";

// Holds the account of that name (lower-case letters, digits, '-' and '_') for the life of the object:
// made when missing, waiting while another program removes it; an account of that name is used as it is,
// and a group of that name left by an account of the tests' own making is replaced. On destruction the
// account is removed when the tests made it and nothing else holds it. Only root may make accounts.
class TTestAccount {
public:
  explicit TTestAccount(const std::string& name);
  ~TTestAccount();
  TTestAccount(const TTestAccount&) = delete;
  TTestAccount& operator=(const TTestAccount&) = delete;
  const TLocalUser& User() const { return FUser; }

private:
  std::string FName;
  int FHold = -1;
  TLocalUser FUser{};
};

// Removes the account of that name when the tests made it and nothing holds it, with a group of that
// name left without its account; false when something holds it, which is then left alone.
bool RemoveTestAccountWhenUnused(const std::string& name);

// A file the tests keep about the account (its locks, the process holding it for a run): kind is a
// name of the caller's ("in-use", "run-1234"). They live in a folder of root's under /run.
std::string TestAccountFile(const std::string& name, const std::string& kind);

}  // namespace testsupport
