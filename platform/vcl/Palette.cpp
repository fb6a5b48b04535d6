/*
 * Maps each registered component class to its palette page in a function-local map, which is built
 * on first use. Registering a class again moves it to the new page.
 */
#include "platform/vcl/Palette.h"

#include <map>

namespace {
std::map<const TMetaClass*, UnicodeString>& Pages() {
  static std::map<const TMetaClass*, UnicodeString> pages;
  return pages;
}
}  // namespace

void RegisterComponents(const UnicodeString& page, std::initializer_list<const TMetaClass*> classes) {
  for (const TMetaClass* metaClass : classes) {
    RegisterClass(*metaClass);
    Pages()[metaClass] = page;
  }
}

UnicodeString PalettePage(const TMetaClass& metaClass) {
  auto found = Pages().find(&metaClass);
  return found == Pages().end() ? UnicodeString() : found->second;
}
