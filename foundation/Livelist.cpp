/*
 * Keeps station records in a vector, sorts them by call sign or by accent-free city, and fills a
 * bound list box with the run of records whose key starts with the typed text. FShown mirrors the
 * box's lines one for one, and that is how a selected line index is turned back into a record. A
 * search needs a sort first, because the run can only be found, and cut short, in the order the
 * last sort produced.
 */
#include "foundation/Livelist.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/Removeaccents.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

namespace vx {
namespace {

// Cities are searched in upper case without accents, so they are sorted by that same key (Orléans next
// to Orleans), the accented form after the plain one.
UnicodeString SearchKey(const UnicodeString& text) {
  UnicodeString key = UpperCase(text);
  RemoveUpperCaseAccents(key);
  return key;
}

int CompareCities(const UnicodeString& a, const UnicodeString& b) {
  int byKey = CompareText(SearchKey(a), SearchKey(b));
  return byKey != 0 ? byKey : CompareText(a, b);
}

}  // namespace

// Case-sensitive CompareStr, unlike the case-insensitive CompareText ordering that SortByCallSign
// uses for the list.
bool TCC::operator<(const TCC& other) const { return CompareStr(CallSign, other.CallSign) < 0; }

void TCCHotList::ClearShown() {
  if (FListBox) FListBox->Items()->Clear();
  FShown.clear();
}

void TCCHotList::BindListBox(TListBox& listBox) {
  FListBox = &listBox;
  // The box is cleared after the pointer is set, so it is the newly bound box that is emptied.
  ClearShown();
}

void TCCHotList::UnBindAssociatedListBox() {
  FShown.clear();
  FListBox = nullptr;
}

void TCCHotList::AddItemToList(const UnicodeString& callSign, const UnicodeString& text2, const UnicodeString& city,
                               const UnicodeString& text4, const UnicodeString& text5) {
  FItems.emplace_back(callSign, text2, city, text4, text5);
  FSorted = false;
}

void TCCHotList::ClearList() {
  FItems.clear();
  ClearShown();
  FSorted = false;
}

void TCCHotList::Sort(TCCSortOrder order) {
  if (order == soCallSign) SortByCallSign();
  else if (order == soCity) SortByCity();
  else ShowMessage(L"Invalid sort order specified");
  FSortOrder = order;
}

void TCCHotList::SortByCallSign() {
  // The lines of the previous search are dropped; a later search refills the box and FShown in the
  // new order.
  ClearShown();
  std::stable_sort(FItems.begin(), FItems.end(),
                   [](const TCC& a, const TCC& b) { return CompareText(a.CallSign, b.CallSign) < 0; });
  FSortOrder = soCallSign;
  FSorted = true;
}

void TCCHotList::SortByCity() {
  ClearShown();
  std::stable_sort(FItems.begin(), FItems.end(), [](const TCC& a, const TCC& b) {
    int byCity = CompareCities(a.City, b.City);
    return byCity != 0 ? byCity < 0 : CompareText(a.CallSign, b.CallSign) < 0;
  });
  FSortOrder = soCity;
  FSorted = true;
}

void TCCHotList::ShowItemsStartingBy(const UnicodeString& typed) {
  if (!FSorted || !FListBox || typed.IsEmpty()) return;
  ClearShown();
  const bool byCallSign = FSortOrder == soCallSign;
  // Call signs are compared as stored: the typed text is upper-cased, the call signs are not.
  const UnicodeString prefix = byCallSign ? UpperCase(typed) : SearchKey(typed);
  bool matched = false;
  FListBox->Items()->BeginUpdate();
  for (const TCC& item : FItems) {
    const UnicodeString candidate = byCallSign ? item.CallSign : SearchKey(item.City);
    // SubString clips at the candidate's end, so a candidate shorter than the prefix never
    // matches.
    if (candidate.SubString(1, prefix.Length()) == prefix) {
      matched = true;
      DisplayItemsUsingListBox(item);
    } else if (matched) {
      break;
    }
  }
  FListBox->Items()->EndUpdate();
}

void TCCHotList::DisplayItemsUsingListBox(const TCC& item) {
  if (!FListBox) return;
  // Pushed in the same order as the line is added, which keeps FShown's index equal to the box's
  // line index.
  FShown.push_back(item);
  // The call sign is left-aligned in 13 columns, Text5 in 3, Text4 right-aligned in 4, and the
  // city comes last.
  FListBox->Items()->Add(Format(L"%-13s  %s   %-3s %4s %s", item.CallSign, item.Text2, item.Text5, item.Text4,
                                item.City));
}

const TCC* TCCHotList::SelectedItem() const {
  if (!FSorted || !FListBox) return nullptr;
  const int line = FListBox->ItemIndex();
  // ItemIndex is -1 when no line is selected; this range test catches that along with any index
  // past the shown records.
  if (line < 0 || static_cast<std::size_t>(line) >= FShown.size())
    throw std::out_of_range("no station of the hot list is selected");
  return &FShown[static_cast<std::size_t>(line)];
}

void TCCHotList::GetListBoxSelectedItem(UnicodeString& callSign, UnicodeString& text2, UnicodeString& city,
                                        UnicodeString& text4, UnicodeString& text5) const {
  const TCC* item = SelectedItem();
  // When the list is unsorted or unbound, the outputs are left as they were.
  if (!item) return;
  callSign = item->CallSign;
  text2 = item->Text2;
  city = item->City;
  text4 = item->Text4;
  text5 = item->Text5;
}

void TCCHotList::GetListBoxSelectedItem(UnicodeString& callSign, UnicodeString& text2, UnicodeString& city) const {
  const TCC* item = SelectedItem();
  if (!item) return;
  callSign = item->CallSign;
  text2 = item->Text2;
  city = item->City;
}

}  // namespace vx
