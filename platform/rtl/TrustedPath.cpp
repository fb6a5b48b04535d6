#include "platform/rtl/TrustedPath.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <deque>
#include <optional>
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

// The path a walk tried, for messages: the place reached and the components still to come.
std::string TriedPath(const std::string& at, const std::deque<std::string>& pending) {
  std::string tried = at;
  for (const std::string& part : pending) tried += "/" + part;
  return tried;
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

// Users other than us and root can change a folder through a group, unless its members are the folder's
// owner, us and root alone (a user-private group, or a user's own group on an administrator's folder).
// Each group is judged once per walk.
class TGroupJudge {
public:
  bool IsOthers(gid_t group, uid_t owner) {
    for (const auto& known : FKnown)
      if (known.Group == group && known.Owner == owner) return known.Others;
    const bool others = GroupLetsInOthers(group, owner);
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

// A folder's access ACL, read from the folder held: opened for reading where we may, which needs no
// /proc, else through the descriptor's name there.
class TFolderAcl {
public:
  explicit TFolderAcl(int folder) {
    const int readable = openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (readable >= 0) {
      FAcl = acl_get_fd(readable);
      FError = errno;
      close(readable);
    } else {
      FAcl = acl_get_file(DescriptorPath(folder).c_str(), ACL_TYPE_ACCESS);
      FError = errno;
    }
  }
  ~TFolderAcl() {
    if (FAcl) acl_free(FAcl);
  }
  TFolderAcl(const TFolderAcl&) = delete;
  TFolderAcl& operator=(const TFolderAcl&) = delete;

  // The file system keeps no ACLs: the mode bits are all there is.
  bool Unsupported() const { return !FAcl && (FError == ENOTSUP || FError == EOPNOTSUPP); }

  // Calls see(tag, id) for each entry that lets its user or group write (the mask not applied; id is the
  // named user's or group's); false when the ACL could not be read.
  template <typename TSee>
  bool ForEachWriter(const TSee& see) const {
    if (!FAcl) return false;
    acl_entry_t entry;
    for (int got = acl_get_entry(FAcl, ACL_FIRST_ENTRY, &entry); got == 1;
         got = acl_get_entry(FAcl, ACL_NEXT_ENTRY, &entry)) {
      acl_tag_t tag;
      acl_permset_t permissions;
      if (acl_get_tag_type(entry, &tag) != 0 || acl_get_permset(entry, &permissions) != 0) return false;
      if (acl_get_perm(permissions, ACL_WRITE) != 1) continue;
      unsigned id = 0;
      if (tag == ACL_USER || tag == ACL_GROUP) {
        void* qualifier = acl_get_qualifier(entry);
        if (!qualifier) return false;
        id = tag == ACL_USER ? *static_cast<uid_t*>(qualifier) : *static_cast<gid_t*>(qualifier);
        acl_free(qualifier);
      }
      see(tag, id);
    }
    return true;
  }

private:
  acl_t FAcl = nullptr;
  int FError = 0;
};

// Whether a folder whose group bits let write (the ACL's mask, where it has one) lets others write
// through its owning group or an ACL's named user or group. An ACL that cannot be read counts as letting
// them.
bool GroupOrAclLetsOthersWrite(const TOpenFolder& folder, TGroupJudge& groups) {
  const struct stat& status = folder.Status;
  const TFolderAcl acl(folder.Fd);
  if (acl.Unsupported()) return groups.IsOthers(status.st_gid, status.st_uid);
  bool others = false;
  const bool read = acl.ForEachWriter([&](acl_tag_t tag, unsigned id) {
    if (tag == ACL_USER) others = others || (id != status.st_uid && !IsOursOrRoot(id));
    if (tag == ACL_GROUP) others = others || groups.IsOthers(id, status.st_uid);
    if (tag == ACL_GROUP_OBJ) others = others || groups.IsOthers(status.st_gid, status.st_uid);
  });
  return !read || others;
}

// Whether users other than us and root can change the entries of the folder.
bool IsFolderOthersCanChange(const TOpenFolder& folder, TGroupJudge& groups) {
  const struct stat& status = folder.Status;
  if (!IsOursOrRoot(status.st_uid) || (status.st_mode & S_IWOTH) != 0) return true;
  if ((status.st_mode & S_IWGRP) == 0) return false;
  return GroupOrAclLetsOthersWrite(folder, groups);
}

bool IsSameFolder(const struct stat& one, const struct stat& other) {
  return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

// The folders above the current one as the user's shell names it (PWD), from "/" down, where walking that
// name reaches the current folder itself; none where PWD is missing, not plain or leads elsewhere. getcwd
// would name where the folder is now, not where the user put it.
std::vector<struct stat> FoldersAboveByShell(const struct stat& current) {
  const char* named = std::getenv("PWD");
  struct stat status {};
  if (!named || named[0] != '/' || stat(named, &status) != 0 || !IsSameFolder(status, current)) return {};
  std::deque<std::string> parts;
  PushComponents(named, parts);
  std::vector<struct stat> above;
  std::string folder = "/";
  for (const std::string& part : parts) {
    if (part == "." || part == "..") return {};
    if (stat(folder.c_str(), &status) != 0) return {};
    above.push_back(status);
    folder += (folder == "/" ? "" : "/") + part;
  }
  return above;
}

// Whether the folder just left by "..", of this owner, may have been moved by someone else: then the
// parent reached need not be the one the path meant. Moving a folder into another needs write on the
// folder itself (its ".." changes) and on both parents; the parent reached is where it is now. So a
// folder others can change, now in a parent others can change, may have been moved there; one of another
// user's counts as moved wherever it is, theirs to write as it is.
bool MayHaveBeenMoved(uid_t leftOwner, bool leftShared, const TOpenFolder& parent, TGroupJudge& groups) {
  return !IsOursOrRoot(leftOwner) || (leftShared && IsFolderOthersCanChange(parent, groups));
}

UnicodeString LeavesMovableFolderText(const std::string& path) {
  return ShownPath(path) + L" leaves a folder other users can move";
}

UnicodeString LeavesMovedFolderText(const std::string& path) {
  return ShownPath(path) + L" leaves a folder that was moved";
}

}  // namespace

bool HasOneName(const struct stat& file) { return file.st_nlink == 1; }

UnicodeString ShownPath(const std::string& path) { return ShownQuoted(UnicodeString::FromUtf8(path)); }

UnicodeString NotRegularFileText(const std::string& path, mode_t mode) {
  const wchar_t* kind = S_ISDIR(mode)                    ? L" is a folder"
                        : S_ISFIFO(mode)                 ? L" is a FIFO"
                        : S_ISSOCK(mode)                 ? L" is a socket"
                        : S_ISCHR(mode) || S_ISBLK(mode) ? L" is a device"
                                                         : L"";
  return ShownPath(path) + kind + (*kind ? L", not a regular file" : L" is not a regular file");
}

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

bool TTrustedPlace::FailAt(int error, const std::string& tried) {
  return Fail(error, ShownPath(tried) + L": " + SystemErrorText(error));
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
  std::string shown = relative ? CurrentFolderShown() : std::string();  // the folder's path ("" for the root)
  if (!folder.Open(AT_FDCWD, relative ? "." : "/")) return FailAt(errno, TriedPath(shown, pending));
  // The folders the walk came through to the one held, as ".." should find them again; above the current
  // folder (while the walk is still under it), those the user's shell names, once a ".." leaves it.
  std::vector<struct stat> cameThrough;
  std::optional<struct stat> start;
  if (relative) start = folder.Status;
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
      // Taken from the folder held, never by its name, and followed back to where the walk came from.
      const struct stat left = folder.Status;
      if (cameThrough.empty() && start) cameThrough = FoldersAboveByShell(*std::exchange(start, std::nullopt));
      if (!folder.Open(folder.Fd, "..")) return FailAt(errno, TriedPath(at, pending));
      if (!cameThrough.empty()) {
        const bool back = IsSameFolder(folder.Status, cameThrough.back());
        cameThrough.pop_back();
        if (!back) return Fail(EPERM, LeavesMovedFolderText(at));
      } else if (!IsSameFolder(folder.Status, left) && MayHaveBeenMoved(left.st_uid, shared, folder, groups)) {
        // Out of the current folder, where the shell does not say where it was: it may have been moved.
        return Fail(EPERM, LeavesMovableFolderText(at));
      }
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
      const struct stat from = folder.Status;
      if (!folder.Open(folder.Fd, part.c_str())) return FailAt(errno, TriedPath(at, pending));
      cameThrough.push_back(from);
      shown = at;
      continue;
    }
    if (shared) return Fail(EPERM, LinkInSharedFolderText(at));
    if (++links > kMostLinks) return FailAt(ELOOP, TriedPath(at, pending));
    std::string target;
    if (!ReadLink(folder.Fd, part, target)) return FailAt(errno, TriedPath(at, pending));
    // The target is walked from the link's folder, or from "/": its ".." goes back through the folders of
    // the link's own path, as the system resolves it.
    PushComponents(target, pending);
    if (target.front() == '/') {
      if (!folder.Open(AT_FDCWD, "/")) return FailAt(errno, TriedPath("", pending));
      cameThrough.clear();
      start.reset();
      shown.clear();
    }
  }
  // The path names a folder, not a name in one ("/", "a/..", "a/").
  return FailAt(EISDIR, shown.empty() ? "/" : shown);
}

}  // namespace rtl
