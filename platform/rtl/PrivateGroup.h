// Whether a group that may write to a folder lets anyone but the folder's owner change it. Where every
// user has a group of their own (user-private groups, umask 002), a user's folders are group-writable and
// still theirs alone; a group with a second member is other users.
#pragma once

#include <pwd.h>
#include <sys/types.h>

#include <cstddef>

namespace rtl {

// True only when the owner is the group's one member: the group's member list names no one else, no
// other account has it as its primary group, and it has no password that lets in whoever knows it. A
// group with no member at all (one kept for set-group-ID programs) is not the owner's, and neither is any
// group whose databases cannot be read. A password in the shadow file is seen only where this process
// may read that file (as root).
bool IsOwnersPrivateGroup(gid_t group, uid_t owner);

// Reads the account database's next entry, as getpwent_r does (which it is). Tests put in a reader that
// fails midway; nothing else changes it.
using TNextAccount = int (*)(passwd* account, char* buffer, std::size_t size, passwd** found);
extern TNextAccount NextAccount;

}  // namespace rtl
