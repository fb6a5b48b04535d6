// The string table: texts by index in the current language, switching with and without the event, its
// lists saved as the form file stores them, and the property holders.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Streams.h"
#include "translation/Tpropertytypestring.h"
#include "translation/Tpropertytypetranslator.h"
#include "translation/Tstringmanager.h"

namespace {

// GetString returns the line at the index in the current language's list, and an empty string for
// an empty table, an index past either end, or a language other than English and French.
TEST(StringManager, GetString) {
  TStringManager table(nullptr);
  EXPECT_EQ(0, table.GetCount());
  EXPECT_EQ(L"", table.GetString(0));

  table.EnglishStrings()->SetText(L"Yes\nNo\nMaybe");
  table.FrenchStrings()->SetText(L"Oui\nNon\nPeut-être");
  struct TCase {
    vx::TLanguage Language;
    int Index;
    const wchar_t* Text;
  };
  // Index 3 is one past the three French lines, -1 is before the first, and language 2 is neither
  // English nor French; all three give "".
  const TCase cases[] = {
      {vx::lgEnglish, 0, L"Yes"}, {vx::lgFrench, 1, L"Non"},  {vx::lgFrench, 3, L""},
      {vx::lgFrench, -1, L""},    {vx::lgEnglish, 2, L"Maybe"}, {static_cast<vx::TLanguage>(2), 1, L""},
  };
  for (const TCase& c : cases) {
    table.ChangeLanguage(c.Language);
    EXPECT_EQ(c.Text, table.GetString(c.Index)) << c.Language << " " << c.Index;
    // The index operator must give the same text as GetString.
    EXPECT_EQ(c.Text, table[c.Index]);
  }
}

// Translate fires OnLanguageChange, with the table as sender, only when the language really
// changes and not while designing; ChangeLanguage switches without firing.
TEST(StringManager, TranslateFiresOnlyOnAChangeAtRunTime) {
  TStringManager table(nullptr);
  int fired = 0;
  TObject* sender = nullptr;
  table.OnLanguageChange = [&](TObject* s) {
    ++fired;
    sender = s;
  };
  // Translating to English does not fire, because the table is already in English.
  table.Translate(vx::lgEnglish);
  EXPECT_EQ(0, fired);
  table.Translate(vx::lgFrench);
  EXPECT_EQ(1, fired);
  EXPECT_EQ(&table, sender);
  table.ChangeLanguage(vx::lgEnglish);
  EXPECT_EQ(1, fired);

  // While designing, the language still switches to French but the event is held back.
  table.SetDesigning(true);
  table.Translate(vx::lgFrench);
  EXPECT_EQ(vx::lgFrench, table.Language());
  EXPECT_EQ(1, fired);
}

// Each language's list is written to and read back from its own stream.
TEST(StringManager, ListsRoundTripThroughStreams) {
  TStringManager table(nullptr);
  table.EnglishStrings()->SetText(L"First\n\nThird line");
  table.FrenchStrings()->SetText(L"Première\n≥ deux\nTroisième");
  TMemoryStream english, french;
  table.WriteDataEnglishStringList(&english);
  table.WriteDataFrenchStringList(&french);
  // As the platform's string list saves itself: one byte a character while Windows-1252 holds them all,
  // else UTF-8 after its byte-order mark; CR LF after every line.
  auto bytes = [](const TMemoryStream& stream) { return std::string(stream.Bytes().begin(), stream.Bytes().end()); };
  EXPECT_EQ("First\r\n\r\nThird line\r\n", bytes(english));
  EXPECT_EQ("\xEF\xBB\xBFPremi\xC3\xA8re\r\n\xE2\x89\xA5 deux\r\nTroisi\xC3\xA8me\r\n", bytes(french));
  // With the ≥ line gone, every remaining character fits one byte, so no byte-order mark is
  // written and è is the single byte E8.
  table.FrenchStrings()->SetText(L"Première");
  TMemoryStream oneByte;
  table.WriteDataFrenchStringList(&oneByte);
  EXPECT_EQ("Premi\xE8re\r\n", bytes(oneByte));
  // The three French lines are set again so the check after reading compares against what the
  // french stream holds.
  table.FrenchStrings()->SetText(L"Première\n≥ deux\nTroisième");

  TStringManager copy(nullptr);
  // The old line shows that reading replaces a list's contents rather than adding to them.
  copy.FrenchStrings()->SetText(L"old");
  // Writing left both streams at their end, so they are rewound before reading.
  english.SetPosition(0);
  french.SetPosition(0);
  copy.ReadDataEnglishStringList(&english);
  copy.ReadDataFrenchStringList(&french);
  EXPECT_EQ(table.EnglishStrings()->Lines(), copy.EnglishStrings()->Lines());
  EXPECT_EQ(table.FrenchStrings()->Lines(), copy.FrenchStrings()->Lines());
}

// Assign copies PropertyValue between holders of the same class and throws EConvertError when the
// source is the other class.
TEST(PropertyHolders, AssignCopiesTheValueFromTheSameClassOnly) {
  TPropertyTypeString a, b;
  a.SetPropertyValue(7);
  b.Assign(&a);
  EXPECT_EQ(7, b.PropertyValue());
  TPropertyTypeTranslator c, d;
  c.SetPropertyValue(7);
  d.Assign(&c);
  EXPECT_EQ(7, d.PropertyValue());
  EXPECT_THROW(d.Assign(&a), EConvertError);
}

}  // namespace
