// Finding the file a path names without letting another local user redirect it. A name is trusted only
// when no one else can change it, and that holds for every folder on its way: the path is walked one
// component at a time from "/", or for a relative path from the current folder itself (never by its name,
// which may lead elsewhere by now; nothing above it is looked at until a ".." leaves it), each folder held
// open, so nothing can be swapped behind the walk.
//
// A folder someone else can change is one owned by a user other than this process's and other than root,
// or one others may write to (sticky or not), or one that lets another user write through its group or
// its access ACL: its owning group, or a group or user the ACL names, with write (under the ACL's mask)
// and anyone in it but the owner, us and root (PrivateGroup.h). An ACL that cannot be read lets others
// in. A symbolic link met in such a folder is refused, whoever made it: its target is where the other
// user wants this process to go. A link in a folder only we (or root) can change is followed, its target
// walked by the same rule. A path ending in "/" or "/." names a folder.
//
// A ".." is taken from the folder held (never by its name), and followed only back to the very folder the
// walk came through to it (the same device and inode), whoever owns the two: where it leads anywhere
// else, the folder was moved since the walk entered it, and it is refused. A link's target goes back
// through the folders of the link's own path, as the system resolves it. Above the current folder, the
// walk came through the folders the user's shell names it by (PWD), where that name still reaches it.
// Where PWD is missing or leads elsewhere, ".." out of the current folder is followed only where no one
// else can have moved it there: not out of another user's folder (root's are fine), nor out of one others
// can change into a parent others can change, for moving a folder into another needs write on the folder
// itself (its own ".." changes) and on the parents it leaves and enters.
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/rtl/UnicodeString.h"

namespace rtl {

// What to do with a symbolic link at the last component of the path.
enum class TLastLink {
  Follow,          // followed where its folder is trusted; refused in a folder someone else can change
  FollowWhereOurs, // followed where its folder is trusted; the link itself is the place elsewhere
  Keep,            // never followed: the link itself is the place
};

// A name in a folder held open. The name need not exist yet.
class TTrustedPlace {
public:
  TTrustedPlace() = default;
  ~TTrustedPlace();
  TTrustedPlace(TTrustedPlace&& other) noexcept;
  TTrustedPlace& operator=(TTrustedPlace&& other) noexcept;
  TTrustedPlace(const TTrustedPlace&) = delete;
  TTrustedPlace& operator=(const TTrustedPlace&) = delete;

  // Walks the native path (relative ones from the current folder). False, with errno set and Failure()
  // saying why, when a folder on the way is missing or refused, or the path names a folder.
  bool Walk(const std::string& path, TLastLink last);

  // The folder, opened with O_PATH: for the *at calls on the name.
  int Folder() const { return FFolder; }
  const std::string& Name() const { return FName; }
  // The path as walked, links replaced by what they lead to: for messages.
  const std::string& Path() const { return FPath; }
  // Users other than this one and root can change the folder's entries.
  bool Shared() const { return FShared; }
  const UnicodeString& Failure() const { return FFailure; }

  // The status of the name itself (a link is not followed); false with errno when it is not there.
  bool Status(struct stat& status) const;

private:
  bool Fail(int error, const UnicodeString& why);
  // Fails with the system's reason for error, naming the path tried.
  bool FailAt(int error, const std::string& tried);

  int FFolder = -1;
  std::string FName;
  std::string FPath;
  bool FShared = false;
  UnicodeString FFailure;
};

// Whether the file has one name only: a second name in a folder others can change may be theirs.
bool HasOneName(const struct stat& file);

// A native path as messages show it: quoted, its control characters escaped.
UnicodeString ShownPath(const std::string& path);

// The reason given for a folder, FIFO, socket or device (mode; 0 where unknown) in place of a file.
UnicodeString NotRegularFileText(const std::string& path, mode_t mode);

// The reason given for a link that is not followed.
UnicodeString LinkInSharedFolderText(const std::string& path);

}  // namespace rtl
