/*
 * Reads one line and returns its value after the expected key, or raises an Exception naming that
 * key; every failure is rewrapped with a common prefix.
 */
#include "foundation/Getnextrecord.h"

#include <stdexcept>
#include <string>

#include "platform/rtl/Exception.h"

namespace vx {
namespace {

const wchar_t* const kFailed = L"vx::GetNextRecord has failed.\n";

}  // namespace

void GetNextRecord(std::wistream& stream, const UnicodeString& key, UnicodeString& value) {
  try {
    std::wstring line;
    std::getline(stream, line, L'\n');
    const std::wstring& k = key.Std();
    // Only the first key-length characters are compared, so a shorter line, including the empty
    // one read at end of stream, does not match.
    if (line.compare(0, k.size(), k) == 0) {
      value = UnicodeString(line.substr(k.size())).TrimRight();
      return;
    }
    // The variable is named without the colon that ends every key of our files.
    int colon = key.LastDelimiter(L":");
    // LastDelimiter gives a 1-based position, or 0 without a colon. This logic_error ends in the
    // catch-all as "Undefined error", while key "Type:" gives "Variable Type Not Found".
    if (colon == 0) throw std::logic_error("key without colon");
    throw Exception(L"Variable " + key.SubString(1, colon - 1) + L" Not Found");
  } catch (const Exception& e) {
    throw Exception(kFailed + e.Message);
  } catch (...) {
    throw Exception(UnicodeString(kFailed) + L"Undefined error");
  }
}

}  // namespace vx
