// Whether a group that may write to a folder lets anyone but the folder's owner change it. Where every
// user has a group of their own (user-private groups, umask 002), a user's folders are group-writable and
// still theirs alone; a group with a second member is other users.
#pragma once

#include <sys/types.h>

namespace rtl {

// True only when the owner is the group's one member: the group's member list names no one else, and no
// other account has it as its primary group. A group with no member at all (one kept for set-group-ID
// programs) is not the owner's, and neither is any group whose databases cannot be read.
bool IsOwnersPrivateGroup(gid_t group, uid_t owner);

}  // namespace rtl
