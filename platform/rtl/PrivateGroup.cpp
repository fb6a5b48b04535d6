#include "platform/rtl/PrivateGroup.h"

#include <grp.h>
#include <gshadow.h>
#include <pwd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace rtl {

TNextAccount NextAccount = getpwent_r;

namespace {

// Calls lookup(buffer) with a buffer that grows while the entry does not fit; its error, 0 when found.
template <typename TLookup>
int WithBuffer(std::vector<char>& buffer, const TLookup& lookup) {
  if (buffer.empty()) buffer.resize(4096);
  for (;;) {
    const int error = lookup(buffer);
    if (error != ERANGE || buffer.size() >= (1u << 24)) return error;
    buffer.resize(buffer.size() * 2);
  }
}

// The account database, open to be read one entry after another, and closed on every way out.
class TAccountList {
public:
  TAccountList() { setpwent(); }
  ~TAccountList() { endpwent(); }
  TAccountList(const TAccountList&) = delete;
  TAccountList& operator=(const TAccountList&) = delete;

  // The next account; 0 with found set, ENOENT after the last, another error when the read failed.
  int Next(passwd*& found) {
    return WithBuffer(FBuffer, [&](std::vector<char>& b) { return NextAccount(&FAccount, b.data(), b.size(), &found); });
  }

private:
  std::vector<char> FBuffer;
  passwd FAccount{};
};

// Who has the group as primary group, as far as the account database says.
enum class TPrimaryUsers {
  Nobody,
  OwnerAlone,
  OthersOrUnknown,  // an account besides the owner, or a read that failed before the end of the list
};

TPrimaryUsers PrimaryUsersOf(gid_t group, uid_t owner) {
  TAccountList accounts;
  TPrimaryUsers users = TPrimaryUsers::Nobody;
  for (;;) {
    passwd* found = nullptr;
    const int error = accounts.Next(found);
    if (error == ENOENT) return users;  // no more accounts
    if (error != 0 || !found) return TPrimaryUsers::OthersOrUnknown;
    if (found->pw_gid != group) continue;
    if (found->pw_uid != owner) return TPrimaryUsers::OthersOrUnknown;
    users = TPrimaryUsers::OwnerAlone;
  }
}

// Whether a group password lets in anyone who knows it: not empty, not locked ("!") or disabled ("*"),
// and not the "x" that says it is kept in the shadow file.
bool IsUsablePassword(const char* password) {
  return password && password[0] != '\0' && password[0] != '!' && password[0] != '*' &&
         std::string_view(password) != "x";
}

// Whether anyone may join the group by its password (newgrp, sg), member or not: a password in the group
// file, or in the shadow file where this process may read it (root may).
bool HasGroupPassword(const struct group& entry) {
  if (IsUsablePassword(entry.gr_passwd)) return true;
  std::vector<char> buffer;
  sgrp shadow{};
  sgrp* found = nullptr;
  return WithBuffer(buffer, [&](std::vector<char>& b) {
           return getsgnam_r(entry.gr_name, &shadow, b.data(), b.size(), &found);
         }) == 0 &&
         found && IsUsablePassword(found->sg_passwd);
}

}  // namespace

bool IsOwnersPrivateGroup(gid_t group, uid_t owner) {
  std::vector<char> buffer;
  passwd account{};
  passwd* ownerAccount = nullptr;
  if (WithBuffer(buffer, [&](std::vector<char>& b) {
        return getpwuid_r(owner, &account, b.data(), b.size(), &ownerAccount);
      }) != 0 ||
      !ownerAccount)
    return false;
  const std::string ownerName = ownerAccount->pw_name;
  std::vector<char> groupBuffer;
  struct group entry {};
  struct group* found = nullptr;
  if (WithBuffer(groupBuffer, [&](std::vector<char>& b) {
        return getgrgid_r(group, &entry, b.data(), b.size(), &found);
      }) != 0 ||
      !found || HasGroupPassword(*found))
    return false;
  bool ownerListed = false;
  for (char** name = found->gr_mem; name && *name; ++name) {
    if (ownerName != *name) return false;
    ownerListed = true;
  }
  switch (PrimaryUsersOf(group, owner)) {
    case TPrimaryUsers::Nobody: return ownerListed;
    case TPrimaryUsers::OwnerAlone: return true;
    case TPrimaryUsers::OthersOrUnknown: break;
  }
  return false;
}

}  // namespace rtl
