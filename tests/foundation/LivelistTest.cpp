/*
 * Tests vx::TCCHotList, which holds stations of five texts and, once sorted by call sign or by
 * city, fills a bound TListBox with the stations whose key starts with a prefix, then reads back
 * the station on the selected line. The fixture adds eight stations and binds a box. Sorting
 * clears the box, and adding a station makes the list unsorted again. While unsorted, searches and
 * reads of the selection do nothing.
 */
#include "foundation/Livelist.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/vcl/ScriptedDialogs.h"

namespace {

// Every line of the box, in order.
std::vector<UnicodeString> Lines(const TListBox& box) {
  std::vector<UnicodeString> lines;
  for (int i = 0; i < box.Items()->Count(); ++i) lines.push_back(box.Items()->Get(i));
  return lines;
}

// The call signs on the box's lines, in order.
std::vector<UnicodeString> CallSigns(const TListBox& box) {
  std::vector<UnicodeString> calls;
  // Takes the first 13 characters of each line, trimmed on the right.
  for (const UnicodeString& line : Lines(box)) calls.push_back(line.SubString(1, 13).TrimRight());
  return calls;
}

using Calls = std::vector<UnicodeString>;

class HotList : public ::testing::Test {
protected:
  void SetUp() override {
    // Mixed case and accented cities let the searches show which comparisons ignore case and
    // accents.
    const wchar_t* stations[][5] = {
        {L"CKAC", L"730", L"Montreal", L"50", L"AM"},   {L"CBFT", L"2", L"Montréal", L"100", L"TV"},
        {L"CIRA", L"91.5", L"Orléans", L"3", L"FM"},    {L"CBOT", L"4", L"Ottawa", L"100", L"TV"},
        {L"CJRC", L"1150", L"Orleans", L"", L"AM"},     {L"cfcf", L"12", L"Montréal", L"325", L"TV"},
        {L"CBF", L"95.1", L"ORFORD", L"10", L"FM"},     {L"CHLF", L"1", L"Orlfoo", L"1", L"FM"},
    };
    for (auto& s : stations) list.AddItemToList(s[0], s[1], s[2], s[3], s[4]);
    list.BindListBox(box);
  }

  TListBox box{nullptr};
  vx::TCCHotList list;
};

TEST_F(HotList, SearchesByCallSignAsStored) {
  list.Sort(vx::soCallSign);
  // A call-sign search upper-cases the prefix but compares it with the call signs as stored, so cb
  // finds the three CB stations.
  list.ShowItemsStartingBy(L"cb");
  EXPECT_EQ(CallSigns(box), (Calls{L"CBF", L"CBFT", L"CBOT"}));
  list.ShowItemsStartingBy(L"CF");  // the call sign stored in lower case never matches
  EXPECT_EQ(CallSigns(box), Calls{});
  // cfcf sorts between CBOT and CHLF but does not match C: the walk ends there.
  list.ShowItemsStartingBy(L"c");
  EXPECT_EQ(CallSigns(box), (Calls{L"CBF", L"CBFT", L"CBOT"}));
  list.ShowItemsStartingBy(L"CI");
  EXPECT_EQ(CallSigns(box), (Calls{L"CIRA"}));
}

TEST_F(HotList, SearchesByCityWithoutCaseOrAccents) {
  list.Sort(vx::soCity);
  // A city search ignores case and accents on both sides, so orl and ORLÉ both match Orleans and
  // Orléans, while only orl also matches Orlfoo.
  list.ShowItemsStartingBy(L"orl");
  EXPECT_EQ(CallSigns(box), (Calls{L"CJRC", L"CIRA", L"CHLF"}));  // Orleans, Orléans, Orlfoo
  list.ShowItemsStartingBy(L"ORLÉ");
  EXPECT_EQ(CallSigns(box), (Calls{L"CJRC", L"CIRA"}));
  list.ShowItemsStartingBy(L"montré");
  EXPECT_EQ(CallSigns(box), (Calls{L"CKAC", L"CBFT", L"cfcf"}));
  list.ShowItemsStartingBy(L"Quebec");
  EXPECT_TRUE(Lines(box).empty());
}

TEST_F(HotList, LinesAreLaidOutInColumns) {
  list.SortByCity();
  list.ShowItemsStartingBy(L"orle");
  // Each line gives the call sign, Text2 right-aligned, Text5, Text4 right-aligned and then the
  // city; an empty Text4 leaves its column blank.
  EXPECT_EQ(Lines(box), (std::vector<UnicodeString>{L"CJRC           1150   AM       Orleans",
                                                    L"CIRA           91.5   FM     3 Orléans"}));
}

TEST_F(HotList, NothingHappensWhileUnsortedOrEmpty) {
  list.ShowItemsStartingBy(L"C");  // never sorted
  EXPECT_TRUE(Lines(box).empty());
  list.SortByCallSign();
  list.ShowItemsStartingBy(L"CB");
  // Adding a station makes the list unsorted, so the box keeps its lines and searches are ignored,
  // even with an empty prefix.
  list.AddItemToList(L"CBMT", L"6", L"Montréal", L"", L"TV");
  list.ShowItemsStartingBy(L"CK");  // unsorted again: the box keeps what it showed
  EXPECT_EQ(CallSigns(box), (Calls{L"CBF", L"CBFT", L"CBOT"}));
  list.ShowItemsStartingBy(L"");
  EXPECT_EQ(CallSigns(box), (Calls{L"CBF", L"CBFT", L"CBOT"}));
  // Sorting again clears the box before the next search.
  list.SortByCallSign();
  EXPECT_TRUE(Lines(box).empty());
  list.ShowItemsStartingBy(L"CBM");
  EXPECT_EQ(CallSigns(box), (Calls{L"CBMT"}));
  // ClearList empties both the list and the box, so later searches find nothing.
  list.ClearList();
  EXPECT_TRUE(Lines(box).empty());
  list.ShowItemsStartingBy(L"C");
  EXPECT_TRUE(Lines(box).empty());
}

TEST_F(HotList, InvalidSortOrderIsRefusedButStored) {
  TScriptedDialogsScope dialogs;
  list.Sort(static_cast<vx::TCCSortOrder>(5));  // before any sort: still unsorted
  list.ShowItemsStartingBy(L"C");
  EXPECT_TRUE(Lines(box).empty());
  list.SortByCallSign();
  list.ShowItemsStartingBy(L"CB");
  // Each invalid order shows the same message, which is why two boxes are recorded.
  list.Sort(static_cast<vx::TCCSortOrder>(5));
  EXPECT_EQ(CallSigns(box), (Calls{L"CBF", L"CBFT", L"CBOT"}));  // nothing sorted or cleared
  ASSERT_EQ(dialogs->Shown.size(), 2u);
  EXPECT_EQ(dialogs->Shown[0].Kind, TShownDialog::Message);
  EXPECT_EQ(dialogs->Shown[0].Text, UnicodeString(L"Invalid sort order specified"));
  // Still sorted by call sign, but searched by city: the walk stops at the first miss after a match.
  list.ShowItemsStartingBy(L"ORLE");
  EXPECT_EQ(CallSigns(box), (Calls{L"CIRA", L"CJRC"}));
  list.ShowItemsStartingBy(L"MONT");
  EXPECT_EQ(CallSigns(box), (Calls{L"CBFT"}));
}

TEST_F(HotList, SelectedStationTexts) {
  list.SortByCity();
  list.ShowItemsStartingBy(L"orl");
  UnicodeString call = L"-", text2 = L"-", city = L"-", text4 = L"-", text5 = L"-";
  // With no line selected, reading the selection throws out_of_range and leaves the texts as they
  // were.
  EXPECT_THROW(list.GetListBoxSelectedItem(call, text2, city, text4, text5), std::out_of_range);
  // Index 1 is the second line shown, the Orléans station.
  box.SetItemIndex(1);
  list.GetListBoxSelectedItem(call, text2, city, text4, text5);
  EXPECT_EQ((Calls{call, text2, city, text4, text5}), (Calls{L"CIRA", L"91.5", L"Orléans", L"3", L"FM"}));
  UnicodeString c3, t3, city3;
  box.SetItemIndex(0);
  // The three-argument form fills only the call sign, Text2 and the city.
  list.GetListBoxSelectedItem(c3, t3, city3);
  EXPECT_EQ((Calls{c3, t3, city3}), (Calls{L"CJRC", L"1150", L"Orleans"}));

  // A line of the box that the hot list did not show.
  box.Items()->Add(L"added by hand");
  box.SetItemIndex(3);
  EXPECT_THROW(list.GetListBoxSelectedItem(c3, t3, city3), std::out_of_range);

  list.AddItemToList(L"CHOT", L"40", L"Gatineau", L"", L"TV");  // unsorted: nothing read
  box.SetItemIndex(0);
  UnicodeString untouched = L"-";
  list.GetListBoxSelectedItem(untouched, t3, city3);
  EXPECT_EQ(untouched, UnicodeString(L"-"));
}

TEST_F(HotList, BindingAndUnbinding) {
  TListBox other(nullptr);
  other.Items()->Add(L"kept");
  // Binding in the constructor keeps the box's lines, while BindListBox later clears them.
  vx::TCCHotList bound(other);
  EXPECT_EQ(Lines(other), (std::vector<UnicodeString>{L"kept"}));
  bound.AddItemToList(L"CBFT", L"2", L"Montréal", L"100", L"TV");
  bound.SortByCallSign();
  bound.ShowItemsStartingBy(L"C");
  EXPECT_EQ(CallSigns(other), (Calls{L"CBFT"}));
  // Unbinding leaves the box as it was; with no box bound, searches and selection reads do
  // nothing.
  bound.UnBindAssociatedListBox();
  EXPECT_EQ(CallSigns(other), (Calls{L"CBFT"}));
  bound.ShowItemsStartingBy(L"C");  // no box: nothing to do
  UnicodeString call = L"-", text2, city;
  bound.GetListBoxSelectedItem(call, text2, city);
  EXPECT_EQ(call, UnicodeString(L"-"));
  bound.BindListBox(other);
  EXPECT_TRUE(Lines(other).empty());
}

TEST(Station, OrdersByCallSignCaseSensitively) {
  // Stations order by call sign alone and case-sensitively: an empty call sign comes first and
  // upper case comes before lower case.
  EXPECT_TRUE(vx::TCC(L"", L"", L"", L"", L"") < vx::TCC(L"A", L"", L"", L"", L""));
  EXPECT_TRUE(vx::TCC(L"CBFT", L"", L"", L"", L"") < vx::TCC(L"cbft", L"", L"", L"", L""));
  EXPECT_FALSE(vx::TCC(L"CKAC", L"", L"", L"", L"") < vx::TCC(L"CBFT", L"", L"", L"", L""));
  // The constructor stores its texts as call sign, Text2, City, Text4 and Text5, in that order.
  vx::TCC station(L"CBFT", L"2", L"Montréal", L"100", L"TV");
  EXPECT_EQ(station.City, UnicodeString(L"Montréal"));
  EXPECT_EQ(station.Text2, UnicodeString(L"2"));
  EXPECT_EQ(station.Text4, UnicodeString(L"100"));
  EXPECT_EQ(station.Text5, UnicodeString(L"TV"));
}

}  // namespace
