// Whether a group that may write to a folder lets users other than the folder's owner, this process's
// user and root change it. Where every user has a group of their own (user-private groups, umask 002), a
// user's folders are group-writable and still theirs alone; so is an administrator's folder given to a
// user's own group. A group with any other member is other users.
#pragma once

#include <pwd.h>
#include <sys/types.h>

#include <cstddef>

namespace rtl {

// Reads the account database's next entry, as getpwent_r does.
using TNextAccount = int (*)(passwd* account, char* buffer, std::size_t size, passwd** found);

// False only when the group has a member, and every member is the owner, this process's user or root: its
// member list names no one else, no other account has it as its primary group, and it has no password
// that lets in whoever knows it. A group with no member at all (one kept for set-group-ID programs) lets
// in others, and so does any group whose databases cannot be read (nextAccount reads the accounts). A
// password in the shadow file is seen only where this process may read that file (as root).
bool GroupLetsInOthers(gid_t group, uid_t owner, TNextAccount nextAccount = getpwent_r);

}  // namespace rtl
