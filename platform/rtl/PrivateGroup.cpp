#include "platform/rtl/PrivateGroup.h"

#include <grp.h>
#include <gshadow.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace rtl {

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
  explicit TAccountList(TNextAccount next) : FNext(next) { setpwent(); }
  ~TAccountList() { endpwent(); }
  TAccountList(const TAccountList&) = delete;
  TAccountList& operator=(const TAccountList&) = delete;

  // The next account; 0 with found set, ENOENT after the last, another error when the read failed.
  int Next(passwd*& found) {
    return WithBuffer(FBuffer, [&](std::vector<char>& b) { return FNext(&FAccount, b.data(), b.size(), &found); });
  }

private:
  TNextAccount FNext;
  std::vector<char> FBuffer;
  passwd FAccount{};
};

// The users whose doings in a folder are its owner's own affair: the owner, this process's user and root.
bool IsOwnerUsOrRoot(uid_t user, uid_t owner) { return user == owner || user == geteuid() || user == 0; }

// Who has the group as primary group, as far as the account database says.
enum class TPrimaryUsers {
  Nobody,
  OwnerUsOrRoot,    // one or more, each of them the owner, this process's user or root
  OthersOrUnknown,  // an account besides those, or a read that failed before the end of the list
};

TPrimaryUsers PrimaryUsersOf(gid_t group, uid_t owner, TNextAccount next) {
  TAccountList accounts(next);
  TPrimaryUsers users = TPrimaryUsers::Nobody;
  for (;;) {
    passwd* found = nullptr;
    const int error = accounts.Next(found);
    if (error == ENOENT) return users;  // no more accounts
    if (error != 0 || !found) return TPrimaryUsers::OthersOrUnknown;
    if (found->pw_gid != group) continue;
    if (!IsOwnerUsOrRoot(found->pw_uid, owner)) return TPrimaryUsers::OthersOrUnknown;
    users = TPrimaryUsers::OwnerUsOrRoot;
  }
}

// Whether the account of this name is the owner, this process's user or root; false when it is not known.
bool IsMemberOwnerUsOrRoot(const char* name, uid_t owner) {
  std::vector<char> buffer;
  passwd account{};
  passwd* found = nullptr;
  return WithBuffer(buffer,
                    [&](std::vector<char>& b) { return getpwnam_r(name, &account, b.data(), b.size(), &found); }) ==
             0 &&
         found && IsOwnerUsOrRoot(found->pw_uid, owner);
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
  return WithBuffer(buffer,
                    [&](std::vector<char>& b) {
                      return getsgnam_r(entry.gr_name, &shadow, b.data(), b.size(), &found);
                    }) == 0 &&
         found && IsUsablePassword(found->sg_passwd);
}

}  // namespace

bool GroupLetsInOthers(gid_t group, uid_t owner, TNextAccount nextAccount) {
  std::vector<char> buffer;
  struct group entry {};
  struct group* found = nullptr;
  if (WithBuffer(buffer, [&](std::vector<char>& b) { return getgrgid_r(group, &entry, b.data(), b.size(), &found); }) !=
          0 ||
      !found || HasGroupPassword(*found))
    return true;
  bool listed = false;
  for (char** name = found->gr_mem; name && *name; ++name) {
    if (!IsMemberOwnerUsOrRoot(*name, owner)) return true;
    listed = true;
  }
  switch (PrimaryUsersOf(group, owner, nextAccount)) {
    case TPrimaryUsers::Nobody: return !listed;
    case TPrimaryUsers::OwnerUsOrRoot: return false;
    case TPrimaryUsers::OthersOrUnknown: break;
  }
  return true;
}

}  // namespace rtl
