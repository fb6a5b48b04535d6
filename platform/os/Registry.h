// The registry, read only, from a text file laid out as an exported registry file (a header line,
// "[HKEY_CURRENT_USER\Key\Path]" sections, "name"=value lines with string, dword: and hex: values).
// The file is $QUORVEL_REGISTRY, else $XDG_CONFIG_HOME/quorvel/registry.reg (~/.config/... without it);
// a missing file is an empty registry. Nothing here writes it.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/rtl/Exception.h"
#include "platform/rtl/UnicodeString.h"

QUORVEL_EXCEPTION(ERegistryException, Exception)

enum THKey { HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE, HKEY_USERS, HKEY_CURRENT_CONFIG };

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

struct TRegistryValue {
  TRegDataType Type = rdUnknown;
  UnicodeString Text;     // rdString, rdExpandString
  unsigned Integer = 0;   // rdInteger
};

namespace os {

// Key paths ("HKEY_CURRENT_USER\Software\...", root abbreviations such as HKCU accepted) in upper case,
// each with its values by upper-cased name. Raises ERegistryException naming the line that is damaged.
using TRegistryKeys = std::map<std::wstring, std::map<std::wstring, TRegistryValue>>;
TRegistryKeys ParseRegistryText(std::string_view bytes);

// The file the registry is read from.
UnicodeString RegistryFileName();

}  // namespace os

class TRegistry {
public:
  TRegistry();
  THKey RootKey = HKEY_CURRENT_USER;

  // Never creates a key: canCreate is accepted and ignored, as the file is read only. False when the key
  // is not in the file; raises ERegistryException when the file is damaged or cannot be read.
  bool OpenKey(const UnicodeString& key, bool canCreate);
  bool OpenKeyReadOnly(const UnicodeString& key) { return OpenKey(key, false); }
  void CloseKey();
  bool KeyExists(const UnicodeString& key);
  bool ValueExists(const UnicodeString& name) const;
  TRegDataType GetDataType(const UnicodeString& name) const;
  // An absent value reads as empty; a value of another type raises ERegistryException.
  UnicodeString ReadString(const UnicodeString& name) const;
  // An absent value or one of another type raises ERegistryException.
  int ReadInteger(const UnicodeString& name) const;
  bool ReadBool(const UnicodeString& name) const { return ReadInteger(name) != 0; }

private:
  std::wstring FullKey(const UnicodeString& key) const;
  const TRegistryValue* Find(const UnicodeString& name) const;
  void Load();

  bool FLoaded = false;
  os::TRegistryKeys FKeys;
  const std::map<std::wstring, TRegistryValue>* FCurrent = nullptr;
};
