// Records of translation entries inside the "Components" lines: every shape of flags written and read
// back in the middle of other records, hint line breaks, geometry parsing and item numbering.
#include <gtest/gtest.h>

#include "translation/Recordlines.h"
#include "translation/Ttranslatedcontrolitem.h"
#include "translation/Ttranslatedcontrolslist.h"

namespace {

using Lines = std::vector<UnicodeString>;

// Copies one entry's record lines onto the end of the stream, so several records can be laid one
// after another as a stored file holds them.
void Append(Lines& lines, const TTranslatedControl& entry) {
  Lines record = entry.GetRecordLines();
  lines.insert(lines.end(), record.begin(), record.end());
}

// A fully populated entry, the neighbour that must survive whatever precedes it.
std::unique_ptr<TTranslatedControl> Neighbour(const UnicodeString& name) {
  auto entry = std::make_unique<TTranslatedControl>(name);
  // The values fill Caption, Hint, Top, Left, Height and Width in that order, so this neighbour's
  // Height is 30 and its Width is 92.
  entry->EnglishProperties = {L"Cancel", L"Close it", L"148", L"374", L"30", L"92"};
  entry->FrenchProperties = {L"Annuler", L"Fermer", L"120", L"344", L"25", L"75"};
  return entry;
}

// Each of the six fields is compared on its own, so a failure names the field that moved.
void ExpectSame(const TComponentProperties& want, const TComponentProperties& got) {
  EXPECT_EQ(want.Caption, got.Caption);
  EXPECT_EQ(want.Hint, got.Hint);
  EXPECT_EQ(want.Top, got.Top);
  EXPECT_EQ(want.Left, got.Left);
  EXPECT_EQ(want.Height, got.Height);
  EXPECT_EQ(want.Width, got.Width);
}

// One combination of the six Translate flags, with a name that labels the test instance.
struct TFlagShape {
  const char* Name;
  bool Caption, Hint, Top, Left, Height, Width;
};

// The shape's name in test output, in place of its bytes.
void PrintTo(const TFlagShape& shape, std::ostream* out) { *out << shape.Name; }

class RecordShapeTest : public testing::TestWithParam<TFlagShape> {};

// The flags decide which lines the middle record writes. Reading must stop exactly where that
// record ends: taking too few lines or too many would change the two full neighbours.
TEST_P(RecordShapeTest, ReadsBackBetweenOtherRecords) {
  const TFlagShape& shape = GetParam();
  TTranslatedControl entry(L"Middle");
  entry.TranslateCaption = shape.Caption;
  entry.TranslateHint = shape.Hint;
  entry.TranslateTop = shape.Top;
  entry.TranslateLeft = shape.Left;
  entry.TranslateHeight = shape.Height;
  entry.TranslateWidth = shape.Width;
  // The hint holds a literal backslash and n, the stored form of a line break, and must come back
  // unchanged.
  entry.EnglishProperties = {L"Server :", L"Line one\\nLine two", L"10", L"20", L"30", L"40"};
  // French without geometry: the record must still end where it ends.
  entry.FrenchProperties = {L"Serveur :", L"Ligne", L"", L"", L"", L""};

  Lines lines;
  // With full records before and after it, an over-read of the middle record would swallow the
  // header of Omega, and an under-read would leave its lines to be misread.
  Append(lines, *Neighbour(L"Alpha"));
  Append(lines, entry);
  Append(lines, *Neighbour(L"Omega"));

  TTranslatedControlsList list;
  list.LoadFromLines(lines);
  // Three entries are expected; a mis-parse would drop a record or split one into two.
  ASSERT_EQ(3, list.GetCount());
  EXPECT_EQ(L"Alpha", list[0]->NamePath);
  EXPECT_EQ(L"Middle", list[1]->NamePath);
  EXPECT_EQ(L"Omega", list[2]->NamePath);
  for (unsigned i : {0u, 2u}) {
    // Neighbour(L"") is used only for the expected values, because the name does not enter the
    // properties.
    ExpectSame(Neighbour(L"")->EnglishProperties, list[i]->EnglishProperties);
    ExpectSame(Neighbour(L"")->FrenchProperties, list[i]->FrenchProperties);
  }
  const TTranslatedControl& middle = *list[1];
  // A property whose flag is off is not written, so it reads back empty. For CaptionOnly the
  // expected English Top is "" rather than "10".
  auto kept = [](bool flag, const wchar_t* value) { return flag ? UnicodeString(value) : UnicodeString(); };
  EXPECT_EQ(kept(shape.Caption, L"Server :"), middle.EnglishProperties.Caption);
  EXPECT_EQ(kept(shape.Hint, L"Line one\\nLine two"), middle.EnglishProperties.Hint);
  EXPECT_EQ(kept(shape.Top, L"10"), middle.EnglishProperties.Top);
  EXPECT_EQ(kept(shape.Left, L"20"), middle.EnglishProperties.Left);
  EXPECT_EQ(kept(shape.Height, L"30"), middle.EnglishProperties.Height);
  EXPECT_EQ(kept(shape.Width, L"40"), middle.EnglishProperties.Width);
  // The French geometry is empty in any case, so only caption and hint are checked for French.
  EXPECT_EQ(kept(shape.Caption, L"Serveur :"), middle.FrenchProperties.Caption);
  EXPECT_EQ(kept(shape.Hint, L"Ligne"), middle.FrenchProperties.Hint);

  // Writing what was read, with the flags of the kind, gives the same lines.
  list[1]->TranslateCaption = shape.Caption;
  // The read entry's flags are set back to the shape's before writing, since the comparison needs
  // the same lines to be emitted.
  list[1]->TranslateHint = shape.Hint;
  list[1]->TranslateTop = shape.Top;
  list[1]->TranslateLeft = shape.Left;
  list[1]->TranslateHeight = shape.Height;
  list[1]->TranslateWidth = shape.Width;
  // The whole list is written, so this also checks that the order Alpha, Middle, Omega is kept.
  EXPECT_EQ(lines, list.GetLines());
}

// The five shapes cover all flags on, all off, one flag, an adjacent pair and a pair with a gap.
// Each instance is named after its Name field.
INSTANTIATE_TEST_SUITE_P(Shapes, RecordShapeTest,
                         testing::Values(TFlagShape{"AllSix", true, true, true, true, true, true},
                                         TFlagShape{"CaptionOnly", true, false, false, false, false, false},
                                         TFlagShape{"HeightAndWidth", false, false, false, false, true, true},
                                         TFlagShape{"CaptionAndWidth", true, false, false, false, false, true},
                                         TFlagShape{"None", false, false, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(TranslatedControlRecord, WritesTheStoredLayout) {
  TTranslatedControl form(L"FormEmailSettings");
  form.TypeName = L"TForm";
  // With Top and Left off, their fields are written empty. The line orders Top, Left, Width,
  // Height, so Height 354 and Width 287 give ",,287,354".
  form.TranslateTop = form.TranslateLeft = false;
  form.EnglishProperties = {L"Email Settings", L"", L"", L"", L"354", L"287"};
  form.FrenchProperties = {L"Paramètres", L"", L"", L"", L"", L""};
  EXPECT_EQ((Lines{L"TForm Name : FormEmailSettings", L" English-Section", L" - Caption: Email Settings", L" - Hint: ",
                   L" - Position & Size: ,,287,354", L" French-Section", L" - Caption: Paramètres", L" - Hint: ",
                   L" - Position & Size: ,,,"}),
            form.GetRecordLines());

  // An entry built from a name alone writes the type TControl and caption and hint lines for both
  // sections, with no geometry line.
  TTranslatedControl empty(L"Button1");
  EXPECT_EQ((Lines{L"TControl Name : Button1", L" English-Section", L" - Caption: ", L" - Hint: ", L" French-Section",
                   L" - Caption: ", L" - Hint: "}),
            empty.GetRecordLines());
}

// Records written by earlier versions may lack the French geometry line: the next header must not be
// taken for a line of the record.
TEST(TranslatedControlRecord, StopsAtTheNextHeader) {
  TTranslatedControlsList list;
  list.LoadFromLines({L"TControl Name : A", L" English-Section", L" - Caption: One", L" - Hint: ",
                      L" - Position & Size: 1,2,3,4", L" French-Section", L" - Caption: Un", L" - Hint: ",
                      L"TControl Name : B", L" English-Section", L" - Caption: Two", L" French-Section",
                      L" - Caption: Deux"});
  // A's French section has no geometry line, so it ends at B's header. B has no hint lines at all.
  ASSERT_EQ(2, list.GetCount());
  EXPECT_EQ(L"Un", list[0]->FrenchProperties.Caption);
  // With no French geometry line, Top stays empty.
  EXPECT_EQ(L"", list[0]->FrenchProperties.Top);
  EXPECT_EQ(L"B", list[1]->NamePath);
  EXPECT_EQ(L"Deux", list[1]->FrenchProperties.Caption);
}

TEST(TranslatedControlRecord, ReadingStopsWhereTheRecordEnds) {
  struct TCase {
    Lines Body;
    size_t Taken;  // lines of the body the record takes
  };
  // Taken is the number of lines the record consumes. In the first two cases a second Caption or
  // Hint after the French one is left for the next reader. In the last case the unknown Colour
  // line is consumed.
  const TCase cases[] = {
      {{L" English-Section", L" - Caption: A", L" French-Section", L" - Caption: B", L" - Caption: C"}, 4},
      {{L" English-Section", L" - Hint: A", L" - Position & Size: 1,2,3,4", L" French-Section", L" - Hint: B",
        L" - Position & Size: 5,6,7,8", L" - Hint: C"},
       6},
      {{L" English-Section", L" French-Section", L" - Caption: C"}, 2},
      // An unknown line ends the record and is taken.
      {{L" English-Section", L" - Colour: red", L" - Caption: C"}, 2},
  };
  for (const TCase& c : cases) {
    TRecordLineReader reader(c.Body);
    TTranslatedControl entry(L"X");
    entry.ReadDataFromDfmFile(reader);
    // The lines still unread are counted by reading the reader to its end.
    size_t left = 0;
    while (!reader.AtEnd()) {
      reader.Read();
      ++left;
    }
    // The second body line is printed to tell the failing case apart.
    EXPECT_EQ(c.Body.size() - c.Taken, left) << c.Body[1];
  }
}

TEST(TranslatedControlRecord, ValuesLoseOnlyTheLabelAndOuterBlanks) {
  // The caption contains the words of other labels and the hint contains a colon. Only the leading
  // label and the outer spaces may be removed.
  TRecordLineReader reader({L" English-Section", L" - Caption:   Hint Section Position & Size  ",
                            L" - Hint: a:b", L" French-Section", L" - Caption: Server :", L" - Hint: x"});
  TTranslatedControl entry(L"X");
  entry.ReadDataFromDfmFile(reader);
  EXPECT_EQ(L"Hint Section Position & Size", entry.EnglishProperties.Caption);
  EXPECT_EQ(L"a:b", entry.EnglishProperties.Hint);
  EXPECT_EQ(L"Server :", entry.FrenchProperties.Caption);
  // All six lines are consumed.
  EXPECT_TRUE(reader.AtEnd());
}

TEST(TranslatedControlRecord, HintLineBreaks) {
  struct TCase {
    const wchar_t* Hint;
    const wchar_t* Stored;
    const wchar_t* Applied;
  };
  // CR and LF each become a literal \n when stored, and CRLF becomes two of them. Applying turns
  // each \n into CR, so "one\r\ntwo" ends as "one\r\rtwo". An empty hint stays empty.
  const TCase cases[] = {
      {L"one\rtwo", L"one\\ntwo", L"one\rtwo"},
      {L"one\ntwo", L"one\\ntwo", L"one\rtwo"},
      {L"one\r\ntwo", L"one\\n\\ntwo", L"one\r\rtwo"},
      {L"", L"", L""},
  };
  for (const TCase& c : cases) {
    const UnicodeString stored = TTranslatedControl::ChangeAsciiCode13ToBackslashN(c.Hint);
    EXPECT_EQ(c.Stored, stored);
    TTranslatedControl entry(L"X");
    entry.EnglishProperties.Hint = stored;
    TTranslatedControlsList list;
    // The stored hint is sent through a record and read back before it is converted, so the stored
    // form must also survive writing and reading.
    list.LoadFromLines(entry.GetRecordLines());
    EXPECT_EQ(c.Applied, TTranslatedControl::ChangeBackslashNToAsciiCode13(list[0]->EnglishProperties.Hint));
  }
}

TEST(TranslatedControlRecord, GeometryText) {
  struct TCase {
    const wchar_t* Text;
    TComponentProperties Want;  // Caption, Hint, Top, Left, Height, Width
  };
  // The text fills Top, Left and Width only when a comma ends each value; the remainder, trimmed,
  // becomes Height. So "7" gives Height 7, " 10 , 20 " gives Top 10 and Height 20, and "1,2,3,4,5"
  // gives Height "4,5".
  const TCase cases[] = {
      {L"1,2,3,4", {L"", L"", L"1", L"2", L"4", L"3"}},
      {L" 10 , 20 ", {L"", L"", L"10", L"", L"20", L""}},
      {L",,484,217", {L"", L"", L"", L"", L"217", L"484"}},
      {L"7", {L"", L"", L"", L"", L"7", L""}},
      {L"1,2,3,4,5", {L"", L"", L"1", L"2", L"4,5", L"3"}},
  };
  for (const TCase& c : cases) {
    TTranslatedControl entry(L"X");
    // The x values check that every geometry field is overwritten, including by empty values. The
    // Caption value checks that the caption is left alone.
    TComponentProperties got{L"keep", L"keep", L"x", L"x", L"x", L"x"};
    entry.GetSizePositionFrom(c.Text, got);
    EXPECT_EQ(L"keep", got.Caption);
    got.Caption = got.Hint = L"";
    ExpectSame(c.Want, got);
  }
}

// The two language hooks do nothing, so the item's constructor and naming can be tested without
// components.
class TTestItem : public TTranslatedControlItem {
public:
  using TTranslatedControlItem::TTranslatedControlItem;
  void ChangeLanguage(TComponent*, const vx::TLanguage&) override {}
  void AdjustComponentLanguageProperties(TComponent*, const vx::TLanguage&) override {}
};

TEST(TranslatedControlItem, IndexFromAndIntoTheName) {
  // The index comes from the digits after "Item" in the name. Non-digits give 0. An index of 0 or
  // more passed in wins over the name.
  EXPECT_EQ(12, TTestItem(L"CB->Item012", -1).Index);
  EXPECT_EQ(0, TTestItem(L"CB->ItemA12", -1).Index);
  EXPECT_EQ(1234, TTestItem(L"CB->Item1234", -1).Index);
  EXPECT_EQ(7, TTestItem(L"CB->Item012", 7).Index);

  TTestItem item(L"CB->Item1000", -1);
  // A new item translates only its caption.
  EXPECT_FALSE(item.TranslateHint || item.TranslateTop || item.TranslateLeft || item.TranslateWidth ||
               item.TranslateHeight);
  EXPECT_TRUE(item.TranslateCaption);
  // SetIndex rewrites the name with the number padded to three digits, using more digits when the
  // number needs them. The new name parses back to the same index.
  item.SetIndex(5);
  EXPECT_EQ(L"CB->Item005", item.NamePath);
  item.SetIndex(1001);
  EXPECT_EQ(L"CB->Item1001", item.NamePath);
  EXPECT_EQ(1001, TTestItem(item.NamePath, -1).Index);

  // Numbers below 1000 are zero-padded to three digits; 1000 keeps its four.
  for (auto [number, digits] : {std::pair{0, L"000"}, {7, L"007"}, {42, L"042"}, {123, L"123"}, {1000, L"1000"}})
    EXPECT_EQ(digits, TTranslatedControlsList::SetItemIndexNumber(number));
}

}  // namespace
