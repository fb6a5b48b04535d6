// Helpers every test program may use: fixture paths, a temporary folder removed afterwards, file bytes.
#pragma once

#include <sys/resource.h>

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/rtl/UnicodeString.h"

namespace testsupport {

// tests/fixtures/<relative>.
std::filesystem::path FixturePath(const std::string& relative);

std::string ReadFileBytes(const std::filesystem::path& path);
void WriteFileBytes(const std::filesystem::path& path, const std::string& bytes);

// Environment variables set or unset for the life of the object, each given back as it was before.
class TEnvironmentScope {
public:
  TEnvironmentScope() = default;
  ~TEnvironmentScope() { Restore(); }
  TEnvironmentScope(const TEnvironmentScope&) = delete;
  TEnvironmentScope& operator=(const TEnvironmentScope&) = delete;
  void Set(const std::string& name, const std::string& value);
  void Unset(const std::string& name);
  // Gives every variable back as it was now, before the object ends.
  void Restore();

private:
  void Remember(const std::string& name);
  std::map<std::string, std::optional<std::string>> FSaved;
};

// A fresh folder under the system's temporary folder, removed with everything in it on destruction.
class TTempDir {
public:
  TTempDir();
  ~TTempDir();
  TTempDir(const TTempDir&) = delete;
  TTempDir& operator=(const TTempDir&) = delete;
  const std::filesystem::path& Path() const { return FPath; }
  std::filesystem::path operator/(const std::string& name) const { return FPath / name; }
  UnicodeString Native(const std::string& name) const { return UnicodeString::FromUtf8((FPath / name).string()); }

private:
  std::filesystem::path FPath;
};

// Where a test leaves a picture of a window to look at: the folder "pictures" beside the test program,
// made when missing; never a fixed name under /tmp, where another user may have put something first.
std::string PicturePath(const std::string& name);

// Changes the current folder for the life of the object.
class TCurrentDir {
public:
  explicit TCurrentDir(const std::filesystem::path& path);
  ~TCurrentDir();

private:
  std::filesystem::path FPrevious;
};

// Files written while it lives fail past limit bytes, as on a full disk.
class TFileSizeLimit {
public:
  explicit TFileSizeLimit(rlim_t limit);
  ~TFileSizeLimit();
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
  rlimit FSaved{};
  void (*FHandler)(int);
};

// A second local user for files and links that someone else planted: made with useradd the first time
// any test asks, and held until the program ends (see LocalAccount.h: test programs and runs at once
// share it, and the last to let go removes it; CTest's fixture quorvel_other_user holds it for the whole
// run). None when this process is not root. An account of that name the tests did not make is used and
// left alone.
struct TLocalUser {
  uid_t Uid;
  gid_t Gid;
};
std::optional<TLocalUser> OtherLocalUser();

// While it lives, this process acts as the user (its effective user and group, no other groups), for
// cases that root would pass whatever the permissions; root again afterwards.
class TActingAs {
public:
  explicit TActingAs(const TLocalUser& user);
  ~TActingAs();
  TActingAs(const TActingAs&) = delete;
  TActingAs& operator=(const TActingAs&) = delete;

private:
  std::vector<gid_t> FGroups;
};

// Gives the folder and everything in it to the user.
void GiveTree(const std::filesystem::path& folder, const TLocalUser& user);

}  // namespace testsupport
