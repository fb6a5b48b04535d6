/*
 * Looks up identifiers of enumerations and properties of a class by linear search, comparing names
 * with SameText. When a name or value occurs twice, the first match wins.
 */
#include "platform/vcl/Properties.h"

#include "platform/rtl/SysUtils.h"

TEnumInfo::TEnumInfo(std::initializer_list<const wchar_t*> names) {
  long long ordinal = 0;
  // Ordinals follow list order: {L"smNormal", L"smMaximized", L"smMinimized"} gives 0, 1, 2.
  for (const wchar_t* name : names) FNames.emplace_back(name, ordinal++);
}

TEnumInfo::TEnumInfo(std::initializer_list<std::pair<const wchar_t*, long long>> namedValues) {
  for (const auto& [name, value] : namedValues) FNames.emplace_back(name, value);
}

std::optional<long long> TEnumInfo::ValueOf(const UnicodeString& name) const {
  for (const auto& [known, value] : FNames)
    if (SameText(known, name)) return value;
  return std::nullopt;
}

std::optional<UnicodeString> TEnumInfo::NameOf(long long value) const {
  for (const auto& [name, known] : FNames)
    if (known == value) return name;
  return std::nullopt;
}

const TPropInfo* TPropertyList::Find(const UnicodeString& name) const {
  for (const TPropInfo& p : FItems)
    if (SameText(p.Name, name)) return &p;
  return nullptr;
}

TPropInfo& TPropertyList::Add(TPropInfo info) {
  FItems.push_back(std::move(info));
  // push_back may reallocate the vector, so the returned reference lasts only until the next Add.
  // That is why DefaultValue and StoredWhen are chained at once.
  return FItems.back();
}
