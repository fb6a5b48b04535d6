/*
 * TStrings builds text and comma forms, name=value lookup, and file loading and saving on Get,
 * Put, Insert, Delete, Clear and Count. TStringList serves these from a vector of lines, kept in
 * order by Find's binary search while Sorted. Its changes call Changed, which fires OnChange only
 * outside BeginUpdate and EndUpdate. These calls nest, so bulk operations report once, at the
 * outermost EndUpdate. Names and IndexOf match without regard to case.
 */
#include "platform/rtl/Strings.h"

#include <algorithm>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SafeWrite.h"
#include "platform/rtl/SysUtils.h"

int TStrings::Add(const UnicodeString& text) {
  Insert(Count(), text);
  return Count() - 1;
}

void TStrings::AddStrings(const TStrings& other) {
  BeginUpdate();
  for (int i = 0; i < other.Count(); ++i) Add(other.Get(i));
  EndUpdate();
}

void TStrings::Assign(const TStrings& other) {
  // Without this, Clear would empty the source before it is copied.
  if (&other == this) return;
  BeginUpdate();
  Clear();
  AddStrings(other);
  EndUpdate();
}

int TStrings::IndexOf(const UnicodeString& text) const {
  for (int i = 0; i < Count(); ++i)
    if (SameText(Get(i), text)) return i;
  return -1;
}

void TStrings::Exchange(int a, int b) {
  // Both are read before either is written; on a sorted TStringList, Put raises EStringListError.
  UnicodeString first = Get(a), second = Get(b);
  BeginUpdate();
  Put(a, second);
  Put(b, first);
  EndUpdate();
}

void TStrings::Move(int from, int to) {
  if (from == to) return;
  UnicodeString line = Get(from);
  BeginUpdate();
  // to counts in the list after the removal: Move(0, 2) on a, b, c gives b, c, a.
  Delete(from);
  Insert(to, line);
  EndUpdate();
}

UnicodeString TStrings::Text() const {
  std::wstring out;
  for (int i = 0; i < Count(); ++i) {
    out += Get(i).Std();
    out += L"\r\n";
  }
  return UnicodeString(std::move(out));
}

void TStrings::SetText(const UnicodeString& text) {
  BeginUpdate();
  Clear();
  const std::wstring& s = text.Std();
  std::size_t start = 0, i = 0;
  while (i < s.size()) {
    if (s[i] == L'\r' || s[i] == L'\n') {
      Add(UnicodeString(s.substr(start, i - start)));
      // CR LF counts as one break, a lone CR or LF as one each: a, CR, CR, b gives a, an empty
      // line and b.
      if (s[i] == L'\r' && i + 1 < s.size() && s[i + 1] == L'\n') ++i;
      start = ++i;
    } else {
      ++i;
    }
  }
  // Text ends every line in CR LF, and a text ending in a break adds no empty last line here, so
  // SetText(Text()) gives the same lines back.
  if (start < s.size()) Add(UnicodeString(s.substr(start)));
  EndUpdate();
}

UnicodeString TStrings::DelimitedText(wchar_t delimiter) const {
  std::wstring out;
  for (int i = 0; i < Count(); ++i) {
    if (i) out += delimiter;
    const UnicodeString item = Get(i);
    const std::wstring& line = item.Std();
    // Empty items and items holding a space, a quote or the delimiter are quoted with inner quotes
    // doubled: he"y becomes "he""y".
    bool quote = line.empty() || line.find_first_of(std::wstring(L" \"") + delimiter) != std::wstring::npos;
    if (!quote) {
      out += line;
      continue;
    }
    out += L'"';
    for (wchar_t c : line) {
      if (c == L'"') out += L'"';
      out += c;
    }
    out += L'"';
  }
  return UnicodeString(std::move(out));
}

UnicodeString TStrings::CommaText() const { return DelimitedText(L','); }

void TStrings::SetCommaText(const UnicodeString& text) {
  BeginUpdate();
  Clear();
  const std::wstring& s = text.Std();
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] <= L' ') ++i;
    if (i >= s.size()) break;
    std::wstring item;
    if (s[i] == L'"') {
      ++i;
      while (i < s.size()) {
        if (s[i] == L'"') {
          // Inside quotes a doubled quote stands for one quote; an unclosed quote takes the rest
          // of the text.
          if (i + 1 < s.size() && s[i + 1] == L'"') {
            item += L'"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += s[i++];
      }
    } else {
      while (i < s.size() && s[i] > L' ' && s[i] != L',') item += s[i++];
    }
    // An unquoted item ends at a blank or comma, so a b,"c,d" gives a, b and c,d; two commas in a
    // row give an empty item, a trailing comma none.
    Add(UnicodeString(item));
    while (i < s.size() && s[i] <= L' ') ++i;
    if (i < s.size() && s[i] == L',') ++i;
  }
  EndUpdate();
}

UnicodeString TStrings::Names(int index) const {
  UnicodeString line = Get(index);
  // Pos is 1-based and 0 without '=', so such a line has an empty name and value; the first '='
  // splits key=a=b into key and a=b.
  int p = line.Pos(L"=");
  return p ? line.SubString(1, p - 1) : UnicodeString();
}

UnicodeString TStrings::ValueFromIndex(int index) const {
  UnicodeString line = Get(index);
  int p = line.Pos(L"=");
  return p ? line.SubString(p + 1, line.Length()) : UnicodeString();
}

int TStrings::IndexOfName(const UnicodeString& name) const {
  for (int i = 0; i < Count(); ++i) {
    UnicodeString line = Get(i);
    int p = line.Pos(L"=");
    if (p && SameText(line.SubString(1, p - 1), name)) return i;
  }
  return -1;
}

UnicodeString TStrings::Values(const UnicodeString& name) const {
  int i = IndexOfName(name);
  return i < 0 ? UnicodeString() : ValueFromIndex(i);
}

void TStrings::SetValue(const UnicodeString& name, const UnicodeString& value) {
  int i = IndexOfName(name);
  // An empty value removes the entry; otherwise the line is rewritten with this call's spelling of
  // the name, so Key=1 set as key to 2 becomes key=2.
  if (value.IsEmpty()) {
    if (i >= 0) Delete(i);
  } else if (i < 0) {
    Add(name + L"=" + value);
  } else {
    Put(i, name + L"=" + value);
  }
}

void TStrings::LoadFromBytes(std::string_view bytes) {
  std::wstring text;
  // A byte-order mark picks UTF-8 or UTF-16 (FF FE little-endian, FE FF big-endian) and is
  // dropped; anything else is read as Windows-1252.
  if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF")
    text = rtl::Utf8ToWide(bytes.substr(3));
  else if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE")
    text = rtl::Utf16ToWide(bytes.substr(2), false);
  else if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF")
    text = rtl::Utf16ToWide(bytes.substr(2), true);
  else
    text = rtl::Windows1252ToWide(bytes);
  SetText(UnicodeString(std::move(text)));
}

void TStrings::LoadFromFile(const UnicodeString& fileName, std::size_t maxBytes) {
  // Only a regular file is opened; more than maxBytes bytes is raised as EReadError rather than
  // loaded.
  rtl::TRegularFile file(fileName);
  const UnicodeString shown = L" file " + ShownQuoted(fileName) + L". ";
  if (!file.IsOpen()) throw EFOpenError(L"Cannot open" + shown + file.Failure());
  std::string bytes;
  UnicodeString failure;
  if (!rtl::ReadAll(file, bytes, failure, maxBytes)) throw EReadError(L"Error reading" + shown + failure);
  LoadFromBytes(bytes);
}

void TStrings::SaveToFile(const UnicodeString& fileName) const {
  // Saved as Windows-1252 with CR LF lines, replacing the old file only once the new one is
  // complete.
  rtl::WriteFileSafely(fileName, rtl::WideToWindows1252(Text().Std()));
}

void TStrings::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TStrings::RaiseIndexError(int index) const {
  throw EStringListError(Format(L"List index out of bounds (%d)", index));
}

UnicodeString TStringList::Get(int index) const {
  if (index < 0 || index >= Count()) RaiseIndexError(index);
  return FLines[static_cast<std::size_t>(index)];
}

void TStringList::Put(int index, const UnicodeString& text) {
  if (index < 0 || index >= Count()) RaiseIndexError(index);
  if (FSorted) throw EStringListError(L"Operation not allowed on sorted list");
  FLines[static_cast<std::size_t>(index)] = text;
  Changed();
}

void TStringList::Insert(int index, const UnicodeString& text) {
  if (index < 0 || index > Count()) RaiseIndexError(index);
  FLines.insert(FLines.begin() + index, text);
  Changed();
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= Count()) RaiseIndexError(index);
  FLines.erase(FLines.begin() + index);
  Changed();
}

void TStringList::Clear() {
  // An already empty list reports no change.
  if (FLines.empty()) return;
  FLines.clear();
  Changed();
}

int TStringList::Add(const UnicodeString& text) {
  if (!FSorted) {
    FLines.push_back(text);
    Changed();
    return Count() - 1;
  }
  int index;
  // Find gives the index that keeps the order, an existing equal line's when found; dupIgnore
  // returns it, dupError raises, anything else inserts the duplicate there.
  if (Find(text, index)) {
    if (Duplicates == dupIgnore) return index;
    if (Duplicates == dupError) throw EStringListError(L"String list does not allow duplicates");
  }
  FLines.insert(FLines.begin() + index, text);
  Changed();
  return index;
}

int TStringList::CompareLines(const UnicodeString& a, const UnicodeString& b) const {
  return CaseSensitive ? CompareStr(a, b) : CompareText(a, b);
}

void TStringList::Sort() {
  // stable_sort keeps equal lines in their order; OnChange fires even when nothing moved.
  std::stable_sort(FLines.begin(), FLines.end(),
                   [this](const UnicodeString& a, const UnicodeString& b) { return CompareLines(a, b) < 0; });
  Changed();
}

void TStringList::SetSorted(bool sorted) {
  if (sorted && !FSorted) Sort();
  FSorted = sorted;
}

bool TStringList::Find(const UnicodeString& text, int& index) const {
  int low = 0, high = Count() - 1;
  bool found = false;
  while (low <= high) {
    int mid = (low + high) / 2;
    int c = CompareLines(FLines[static_cast<std::size_t>(mid)], text);
    if (c < 0) {
      low = mid + 1;
    } else {
      high = mid - 1;
      if (c == 0) {
        found = true;
        // Setting low to mid ends the loop at this match; with dupAccept the search goes on to the
        // first equal line, where Add puts a new duplicate. An empty list gives index 0 and false.
        if (Duplicates != dupAccept) low = mid;
      }
    }
  }
  index = low;
  return found;
}

void TStringList::Changed() {
  if (!Updating() && OnChange) OnChange();
}
