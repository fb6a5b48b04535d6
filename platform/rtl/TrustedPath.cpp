#include "platform/rtl/TrustedPath.h"

#include <fcntl.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>
#include <utility>
#include <vector>

#include "platform/rtl/Paths.h"
#include "platform/rtl/PrivateGroup.h"
#include "platform/rtl/SysUtils.h"

namespace rtl {

namespace {

// As many links as the system itself follows for one name.
constexpr int kMostLinks = 40;

// The components of a path, in order, before those still pending. "" names nothing, except at the end:
// there, like a last ".", it says the path names a folder ("f/" is not the file f).
void PushComponents(const std::string& path, std::deque<std::string>& pending) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t slash = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, slash - start);
    if (!part.empty()) parts.push_back(part);
    start = slash + 1;
  }
  if (!path.empty() && path.back() == '/') parts.push_back(".");
  pending.insert(pending.begin(), parts.begin(), parts.end());
}

// Where the current folder is, for messages only: nothing is looked up by it.
std::string CurrentFolderShown() {
  char* current = getcwd(nullptr, 0);
  std::string shown = current && current[0] == '/' ? current : ".";
  std::free(current);
  return shown == "/" ? std::string() : shown;
}

std::string ParentOf(const std::string& shown) {
  const auto slash = shown.rfind('/');
  return slash == std::string::npos ? std::string() : shown.substr(0, slash);
}

bool ReadLink(int folder, const std::string& name, std::string& target) {
  std::vector<char> text(PATH_MAX);
  const ssize_t length = readlinkat(folder, name.c_str(), text.data(), text.size());
  if (length < 0) return false;
  if (length == 0 || static_cast<std::size_t>(length) >= text.size()) {
    errno = length == 0 ? ENOENT : ENAMETOOLONG;
    return false;
  }
  target.assign(text.data(), static_cast<std::size_t>(length));
  return true;
}

// A folder opened for walking, with its status.
struct TOpenFolder {
  int Fd = -1;
  struct stat Status {};

  ~TOpenFolder() { Close(); }
  void Close() {
    if (Fd >= 0) close(Fd);
    Fd = -1;
  }
  // Takes the folder at name in from (or the path itself when from is AT_FDCWD); false with errno.
  bool Open(int from, const char* name) {
    const int fd = openat(from, name, O_PATH | O_NOFOLLOW | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat status {};
    const int error = fstat(fd, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
    if (error != 0) {
      close(fd);
      errno = error;
      return false;
    }
    Close();
    Fd = fd;
    Status = status;
    return true;
  }
  int Release() {
    const int fd = Fd;
    Fd = -1;
    return fd;
  }
};

// Users other than us and root can change a folder through its group, unless the group is the owner's
// alone (a user-private group). Each group is judged once per walk.
class TGroupJudge {
public:
  bool IsOthers(gid_t group, uid_t owner) {
    for (const auto& known : FKnown)
      if (known.Group == group && known.Owner == owner) return known.Others;
    const bool others = !IsOwnersPrivateGroup(group, owner);
    FKnown.push_back({group, owner, others});
    return others;
  }

private:
  struct TKnown {
    gid_t Group;
    uid_t Owner;
    bool Others;
  };
  std::vector<TKnown> FKnown;
};

bool IsOursOrRoot(uid_t owner) { return owner == geteuid() || owner == 0; }

// Whether the folder carries an access ACL beyond its mode bits: its group bits are then the ACL's mask,
// what its named users and groups may do at most, not what its group may. One that cannot be looked at
// counts as there.
bool HasExtendedAcl(int folder) {
  if (getxattr(DescriptorPath(folder).c_str(), "system.posix_acl_access", nullptr, 0) >= 0) return true;
  return errno != ENODATA && errno != EOPNOTSUPP;
}

// Whether users other than us and root can change the entries of the folder.
bool IsFolderOthersCanChange(const TOpenFolder& folder, TGroupJudge& groups) {
  const struct stat& status = folder.Status;
  if (!IsOursOrRoot(status.st_uid) || (status.st_mode & S_IWOTH) != 0) return true;
  if ((status.st_mode & S_IWGRP) == 0) return false;
  return HasExtendedAcl(folder.Fd) || groups.IsOthers(status.st_gid, status.st_uid);
}

// Whether the folder just left by "..", of this owner, may have been moved by someone else: then the
// parent reached need not be the one the path meant. Moving a folder into another needs write on the
// folder itself (its ".." changes) and on both parents; the parent reached is where it is now. So a
// folder others can change, now in a parent others can change, may have been moved there; one of
// another user's counts as moved wherever it is, theirs to write as it is.
bool MayHaveBeenMoved(uid_t leftOwner, bool leftShared, const TOpenFolder& parent, TGroupJudge& groups) {
  return !IsOursOrRoot(leftOwner) || (leftShared && IsFolderOthersCanChange(parent, groups));
}

UnicodeString LeavesMovableFolderText(const std::string& path) {
  return ShownPath(path) + L" leaves a folder other users can move";
}

}  // namespace

bool HasOneName(const struct stat& file) { return file.st_nlink == 1; }

UnicodeString ShownPath(const std::string& path) { return ShownQuoted(UnicodeString::FromUtf8(path)); }

UnicodeString LinkInSharedFolderText(const std::string& path) {
  return ShownPath(path) + L" is a link in a folder other users can change";
}

TTrustedPlace::~TTrustedPlace() {
  if (FFolder >= 0) close(FFolder);
}

TTrustedPlace::TTrustedPlace(TTrustedPlace&& other) noexcept { *this = std::move(other); }

TTrustedPlace& TTrustedPlace::operator=(TTrustedPlace&& other) noexcept {
  if (this == &other) return *this;
  if (FFolder >= 0) close(FFolder);
  FFolder = std::exchange(other.FFolder, -1);
  FName = std::move(other.FName);
  FPath = std::move(other.FPath);
  FShared = other.FShared;
  FFailure = std::move(other.FFailure);
  return *this;
}

bool TTrustedPlace::Fail(int error, const UnicodeString& why) {
  FFailure = why;
  errno = error;
  return false;
}

bool TTrustedPlace::Status(struct stat& status) const {
  return fstatat(FFolder, FName.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

bool TTrustedPlace::Walk(const std::string& path, TLastLink last) {
  *this = TTrustedPlace();
  if (path.empty()) return Fail(ENOENT, SystemErrorText(ENOENT));
  std::deque<std::string> pending;
  PushComponents(path, pending);
  // A relative path starts at the current folder itself: its name may lead elsewhere by now.
  const bool relative = path.front() != '/';
  TOpenFolder folder;
  if (!folder.Open(AT_FDCWD, relative ? "." : "/")) return Fail(errno, LastSystemErrorText());
  std::string shown = relative ? CurrentFolderShown() : std::string();  // the folder's path ("" for the root)
  TGroupJudge groups;
  int links = 0;
  while (!pending.empty()) {
    const std::string part = pending.front();
    pending.pop_front();
    const bool lastPart = pending.empty();
    if (part == ".") continue;
    const std::string at = shown + "/" + part;
    const bool shared = IsFolderOthersCanChange(folder, groups);
    if (part == "..") {
      // Taken from the folder held, never by its name.
      const uid_t leftOwner = folder.Status.st_uid;
      if (!folder.Open(folder.Fd, "..")) return Fail(errno, LastSystemErrorText());
      if (MayHaveBeenMoved(leftOwner, shared, folder, groups)) return Fail(EPERM, LeavesMovableFolderText(at));
      shown = ParentOf(shown);
      continue;
    }
    struct stat entry {};
    const bool link = fstatat(folder.Fd, part.c_str(), &entry, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(entry.st_mode);
    if (lastPart && (!link || last == TLastLink::Keep || (last == TLastLink::FollowWhereOurs && shared))) {
      FFolder = folder.Release();
      FName = part;
      FPath = at;
      FShared = shared;
      return true;
    }
    if (!link) {
      // Opened without following: a link put there since is not a folder.
      if (!folder.Open(folder.Fd, part.c_str())) return Fail(errno, LastSystemErrorText());
      shown = at;
      continue;
    }
    if (shared) return Fail(EPERM, LinkInSharedFolderText(at));
    if (++links > kMostLinks) return Fail(ELOOP, SystemErrorText(ELOOP));
    std::string target;
    if (!ReadLink(folder.Fd, part, target)) return Fail(errno, LastSystemErrorText());
    PushComponents(target, pending);
    if (target.front() == '/') {
      if (!folder.Open(AT_FDCWD, "/")) return Fail(errno, LastSystemErrorText());
      shown.clear();
    }
  }
  // The path names a folder, not a name in one ("/", "a/..", "a/").
  return Fail(EISDIR, SystemErrorText(EISDIR));
}

}  // namespace rtl
