// The antenna pattern on wide text streams and in ".HorAntPat" and ".VerAntPat" files: the current
// format (version 3) that is written, and every older format that is still read.
#include <cmath>
#include <istream>
#include <ostream>
#include <string>

#include "antenna/Patternfile.h"
#include "antenna/Patternstream.h"
#include "antenna/Tantennapattern.h"
#include "foundation/Diskdirectoryutil.h"
#include "foundation/Extractdate.h"
#include "foundation/Getnextrecord.h"
#include "foundation/Stringtostream.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace vx {

namespace {

const wchar_t OldFormatFailure[] = L"Unknown or no longer supported version of pattern file";
// Files with a higher version are read as this version; see operator>>.
constexpr int CurrentVersion = 3;

TAntennaPatternType TypeCode(int code) {
  // A code outside the enumeration, such as type 7, makes the load fail rather than being cast
  // unchecked.
  return static_cast<TAntennaPatternType>(CheckCode(code, aptBrief, aptUndefined, L"pattern type"));
}

TGainUnits UnitCode(int code) {
  return static_cast<TGainUnits>(CheckCode(code, guDB, guRelativePower, L"gain unit"));
}

// A theoretical pattern always has a theoretical type; one that names none is of an unknown type.
TAntennaPatternTheoreticalType TheoTypeCode(int code) {
  CheckCode(code, attOmni, attIsotropic, L"theoretical type");
  // Example: code 21, attNotApplicable, comes back as attUnknown.
  return code == attNotApplicable ? attUnknown : static_cast<TAntennaPatternTheoreticalType>(code);
}

std::wstring ReadLine(std::wistream& is) {
  std::wstring line;
  // getline fails only when nothing at all can be read, so an empty line in the middle of the file
  // comes back as an empty string.
  if (!std::getline(is, line)) throw Exception(L"Unexpected end of file\n");
  return line;
}

// The whole days of the date, as the file stores them; a date that is no number of days (NaN, an
// infinity, beyond the calendar's 9999-12-31) cannot be written.
long long DateDays(const TDateTime& date) {
  constexpr double FirstDay = -693593.0, LastDay = 2958465.0;  // 0001-01-01 and 9999-12-31
  // Written as a negated conjunction so that NaN, which fails both comparisons, is rejected too.
  // The upper bound adds one day, so any time on the last day passes.
  if (!(date.Val >= FirstDay && date.Val < LastDay + 1))
    throw Exception(L"The date is not a calendar date, which the file cannot store");
  // Truncation drops the time of day, so 2.75 is stored as day 2 and read back as midnight.
  return static_cast<long long>(std::trunc(date.Val));
}

int ReadCount(const UnicodeString& text) {
  const int count = StrToInt(Trim(text));
  // Zero is allowed and gives a pattern without points.
  if (count < 0) throw Exception(L"Invalid point count\n");
  return count;
}

}  // namespace

std::wostream& operator<<(std::wostream& os, const TAntennaPattern& pattern) {
  // Each label is one word ending in a colon, and the reader skips it with a single ReadWord. The
  // field order here must match ReadCurrentFormat exactly.
  WriteLabel(os, L"AntennaPattern_Version: ");
  os << CurrentVersion << L'\n';
  WriteLabel(os, L"CallSignBanner: ");
  WriteStringToStream(os, pattern.CallSignBanner());
  os << L'\n';
  WriteLabel(os, L"Type: ");
  os << static_cast<int>(pattern.Type()) << L'\n';
  WriteLabel(os, L"Date: ");
  // DateDays throws for a date that is not a calendar date, which stops the write part-way.
  os << DateDays(pattern.Date()) << L'\n';
  WriteLabel(os, L"Unit: ");
  os << static_cast<int>(pattern.Unit()) << L'\n';
  WriteLabel(os, L"Imported: ");
  os << (pattern.getImported() ? 1 : 0) << L'\n';
  WriteLabel(os, L"PattKey: ");
  os << pattern.PattKey() << L'\n';
  WriteLabel(os, L"TheoType: ");
  os << static_cast<int>(pattern.TheoType()) << L'\n';
  WriteLabel(os, L"Description: ");
  WriteStringToStream(os, pattern.Description());
  os << L'\n';
  // The datasheet and then the base points follow the header fields, as version 2 and later read
  // them.
  os << pattern.Datasheet();
  return os << static_cast<const TPattern&>(pattern);
}

std::wistream& operator>>(std::wistream& is, TAntennaPattern& pattern) {
  try {
    // An empty stream has an empty first line, which no format starts with.
    std::wstring line;
    std::getline(is, line);
    const UnicodeString firstLine = Trim(UnicodeString(line));
    const UnicodeString currentTag = L"AntennaPattern_Version:";
    // Example: "AntennaPattern_Version: 3" has a 23-character tag, so the text from character 24
    // is " 3", which trims to 3.
    if (firstLine.SubString(1, currentTag.Length()) == currentTag) {
      const int version = StrToInt(Trim(firstLine.SubString(currentTag.Length() + 1, firstLine.Length())));
      if (version < 1) throw Exception(L"Invalid version\n");
      // A version above the current one is read as the current format; versions 1 and 2 skip the
      // fields they lack.
      pattern.ReadCurrentFormat(is, version < CurrentVersion ? version : CurrentVersion);
    } else {
      pattern.LoadFromOldFormat(is, firstLine);
    }
  } catch (const Exception& e) {
    throw Exception(L"Unable to load antenna pattern from stream.\n" + e.Message);
  } catch (...) {
    throw Exception(L"Unable to load antenna pattern from stream.\nAn undefined error has occured.");
  }
  return is;
}

void TAntennaPattern::ReadCurrentFormat(std::wistream& is, int version) {
  Reset();
  // Each ReadWord without a failure text discards the label word that comes before the value.
  ReadWord(is);
  FCallSignBanner = ReadStringFromStream(is);
  ReadWord(is);
  const TAntennaPatternType type = TypeCode(ReadInt(is));
  ReadWord(is);
  const int day = ReadInt(is);
  ReadWord(is);
  const TGainUnits unit = UnitCode(ReadInt(is));
  // Only version 3 stores the imported flag; older files keep the false that Reset gave.
  if (version >= 3) {
    ReadWord(is);
    FImported = ReadInt(is) != 0;
  }
  ReadWord(is);
  FPattKey = ReadInt(is);
  ReadWord(is);
  const TAntennaPatternTheoreticalType theoType = TheoTypeCode(ReadInt(is));
  ReadWord(is);
  FDescription = ReadStringFromStream(is);
  if (version >= 2) is >> FDatasheet;
  is >> static_cast<TPattern&>(*this);

  // Type, date, unit and theoretical type are applied only after the base points are read. The
  // points are then either kept as the file gave them or recomputed.
  FType = type;
  FDate = TDateTime(day);
  FUnit = unit;
  // A theoretical type counts only on a theoretical pattern. Example: type 2 with TheoType 8 gives
  // attBay08 and computed points. TheoType 21 gives attUnknown and keeps the file's points. A
  // brief pattern always gets attNotApplicable.
  FTheoType = type == aptTheoretical ? theoType : attNotApplicable;
  const bool computed = type == aptTheoretical && FTheoType != attUnknown;
  SetExplicitPoints(!computed);
  if (computed) CalculateTheoAntPat();
}

void TAntennaPattern::LoadFromOldFormat(std::wistream& is, const UnicodeString& firstLine) {
  const UnicodeString keyedTag = L"[ANTENNAPATTERNv";
  int version = 0;
  if (firstLine.SubString(1, keyedTag.Length()) == keyedTag) {
    // Only the single character after the 16-character tag is read, so "[ANTENNAPATTERNv2" gives
    // 2. A first line without the tag leaves 0 and selects the fixed-column layout.
    version = StrToInt(firstLine.SubString(keyedTag.Length() + 1, 1));
  }
  if (version == 1 || version == 2) {
    LoadKeyedFormat(is, version);
  } else if (version == 0) {
    try {
      LoadFixedColumnFormat(is, firstLine);
    } catch (const Exception& e) {
      throw Exception(UnicodeString(OldFormatFailure) + L"\n" + e.Message);
    } catch (...) {
      throw Exception(OldFormatFailure);
    }
  } else {
    throw Exception(OldFormatFailure);
  }
}

void TAntennaPattern::LoadKeyedFormat(std::wistream& is, int version) {
  Reset();
  const bool keyed = version == 2;
  UnicodeString value;
  // Version 2 looks each record up by its key, while version 1 passes an empty key for every
  // record. An empty value leaves the default from Reset in place.
  GetNextRecord(is, keyed ? L"CallSignBanner:" : L"", value);
  if (!value.IsEmpty()) FCallSignBanner = value;
  GetNextRecord(is, keyed ? L"Type:" : L"", value);
  if (!value.IsEmpty()) FType = TypeCode(StrToInt(Trim(value)));
  GetNextRecord(is, keyed ? L"Date:" : L"", value);
  // "00/00/00" marks a missing date, so the date from Reset stays.
  if (!value.IsEmpty() && Trim(value) != UnicodeString(L"00/00/00")) FDate = ExtractDateYY_MM_DD(value);
  GetNextRecord(is, keyed ? L"Unit:" : L"", value);
  if (!value.IsEmpty()) FUnit = UnitCode(StrToInt(Trim(value)));
  GetNextRecord(is, keyed ? L"PattKey:" : L"", value);
  if (!value.IsEmpty()) FPattKey = StrToInt(Trim(value));

  is >> static_cast<TPattern&>(*this);
  GetNextRecord(is, L"", value);

  // The theoretical type is set directly here rather than through SetTheoType, so the points read
  // from the file are not recomputed.
  if (FType == aptTheoretical) {
    // Vertical theoretical patterns were named BAY-nn after their number of bays.
    int bays = 0;
    if (GetOrientation() == poHorizontal) {
      FTheoType = attOmni;
    } else if (TryStrToInt(FCallSignBanner.SubString(5, 2), bays)) {
      FTheoType = TheoTypeCode(bays);
    } else {
      FTheoType = attUnknown;
    }
    FCallSignBanner = UnicodeString();
  }
}

void TAntennaPattern::LoadFixedColumnFormat(std::wistream& is, const UnicodeString& firstLine) {
  // Everything is read into a local pattern and copied in only at the end, so a failure part-way
  // leaves this pattern as it was.
  TAntennaPattern read;
  read.SetCallSignBanner(Trim(firstLine.SubString(1, 12)), Trim(firstLine.SubString(14, 2)));
  const UnicodeString header = ReadLine(is);
  // Column 1 holds H for horizontal, and any other letter means vertical. Columns 5–16 hold the
  // kind.
  read.SetOrientation(header.SubString(1, 1) == UnicodeString(L"H") ? poHorizontal : poVertical);
  const UnicodeString kind = Trim(header.SubString(5, 12));
  if (kind == UnicodeString(L"PRECISE")) {
    read.SetType(aptPrecise);
  } else if (kind == UnicodeString(L"BRIEF")) {
    read.SetType(aptBrief);
  } else if (kind == UnicodeString(L"THEORETICAL")) {
    read.SetType(aptTheoretical);
  } else {
    read.SetType(aptUndefined);
  }
  // The file counts units from 1, so digit 2 becomes guRelativeField. The unit is set while the
  // pattern has no points, so nothing is converted.
  read.SetUnit(UnitCode(StrToInt(header.SubString(18, 1)) - 1));
  const UnicodeString date = header.SubString(24, header.Length());
  const int yy = StrToInt(Trim(date.SubString(1, 2)));
  const int month = StrToInt(Trim(date.SubString(4, 2)));
  const int day = StrToInt(Trim(date.SubString(7, 2)));
  // Two-digit years above 69 belong to the 1900s and the rest to the 2000s: 85 gives 1985 and 05
  // gives 2005.
  read.SetDate(EncodeDate(yy > 69 ? 1900 + yy : 2000 + yy, month, day));
  // Columns 20–22 hold the number of point lines that follow the header.
  const int count = ReadCount(header.SubString(20, 3));
  for (int i = 0; i < count; ++i) {
    const UnicodeString line = ReadLine(is);
    // Each point line reads "angle,value", so "90.0, -3.5" gives angle 90 and value -3.5.
    const int comma = line.Pos(L",");
    TPolarPoint point;
    point.SetAngle(StrToFloat(Trim(comma > 0 ? line.SubString(1, comma - 1) : UnicodeString())));
    point.SetValue(StrToFloat(Trim(line.SubString(comma + 1, line.Length()))));
    read.Add(point, true);
  }
  *this = read;
}

void TAntennaPattern::SaveToFile(const UnicodeString& fileName) const {
  const bool horizontal = GetOrientation() == poHorizontal;
  // The extension follows the orientation: a horizontal pattern goes to ".HorAntPat" and a
  // vertical one to ".VerAntPat".
  const UnicodeString name = WithExtension(fileName, horizontal ? L".HorAntPat" : L".VerAntPat");
  try {
    CheckSingleLine(FCallSignBanner, L"The call sign and banner");
    CheckSingleLine(FDescription, L"The description");
    // DateDays is called only for its check. All checks run before WriteTextFile, so any failing
    // one stops the save before the file is written.
    DateDays(FDate);
    FDatasheet.CheckSavable();
    CheckWritable(name);
    WriteTextFile(name, [this](std::wostream& os) { os << *this; });
  } catch (const Exception& e) {
    throw Exception(L"Unable to save antenna pattern.\n" + e.Message);
  }
}

void TAntennaPattern::LoadFromFile(const UnicodeString& fileName) {
  if (!FileExistsNoMsg(fileName)) {
    throw Exception(L"File '" + EscapeControlCharacters(fileName) +
                    L"' does not exist.\nCannot load antenna pattern.\n");
  }
  // The existence check comes first so that a missing file gets its own message. LoadPatternFile
  // then resets the pattern, reads it, and restores the earlier state on failure.
  LoadPatternFile(*this, fileName, &TAntennaPattern::Reset);
}

}  // namespace vx
