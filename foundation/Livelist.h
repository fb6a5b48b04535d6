// A hot list of stations for incremental search in a list box: the stations whose call sign or city
// begins with what the user has typed so far are shown, and the selected one's texts handed back.
#pragma once

#include <vector>

#include "platform/rtl/UnicodeString.h"
#include "platform/vcl/StdCtrls.h"

namespace vx {

class TCC {
public:
  TCC() = default;
  TCC(const UnicodeString& callSign, const UnicodeString& text2, const UnicodeString& city,
      const UnicodeString& text4, const UnicodeString& text5)
      : CallSign(callSign), City(city), Text2(text2), Text4(text4), Text5(text5) {}

  // By call sign, case-sensitive.
  bool operator<(const TCC& other) const;

  UnicodeString CallSign;
  UnicodeString City;
  UnicodeString Text2, Text4, Text5;  // the caller's, carried along and shown in the line
};

enum TCCSortOrder : int { soCallSign = 0, soCity = 1 };

class TCCHotList {
public:
  TCCHotList() = default;
  // The box is bound with its lines left as they are.
  explicit TCCHotList(TListBox& listBox) : FListBox(&listBox) {}

  // Binding clears the box; unbinding leaves its lines.
  void BindListBox(TListBox& listBox);
  void UnBindAssociatedListBox();

  // Adding or clearing makes the list unsorted: searching and reading the selection then do nothing
  // until the next sort.
  void AddItemToList(const UnicodeString& callSign, const UnicodeString& text2, const UnicodeString& city,
                     const UnicodeString& text4, const UnicodeString& text5);
  void ClearList();

  // soCallSign or soCity; any other order is refused with a message and stored all the same.
  void Sort(TCCSortOrder order);
  void SortByCallSign();
  void SortByCity();

  // Shows the records whose call sign (in call-sign order) or city (otherwise, letter case and accents
  // ignored) begins with the typed text.
  void ShowItemsStartingBy(const UnicodeString& typed);
  void DisplayItemsUsingListBox(const TCC& item);

  // The texts of the record on the selected line; raises std::out_of_range when no shown line is
  // selected.
  void GetListBoxSelectedItem(UnicodeString& callSign, UnicodeString& text2, UnicodeString& city,
                              UnicodeString& text4, UnicodeString& text5) const;
  void GetListBoxSelectedItem(UnicodeString& callSign, UnicodeString& text2, UnicodeString& city) const;

private:
  const TCC* SelectedItem() const;
  void ClearShown();

  bool FSorted = false;
  TCCSortOrder FSortOrder = soCallSign;
  std::vector<TCC> FItems;
  // Copies of the shown records in line order, so that no later change to the items can leave a line
  // pointing at a record that is gone.
  std::vector<TCC> FShown;
  TListBox* FListBox = nullptr;
};

}  // namespace vx
