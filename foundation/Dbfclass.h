// Read-only dBase table reader: parses the header and field descriptors, walks the records in blocks of
// 32000 bytes or loads one record by number, and reads the current field of the current record as text
// or number. Wrong field names or numbers and inconsistent field lengths are errors of the table or of the
// calling program: they are shown and end the process with exit status 1.
#pragma once

#include <array>
#include <cstdint>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

#include "platform/rtl/UnicodeString.h"

namespace vx {

// How string reads copy the stored text. Any nonzero mode stored in the reader counts as raw.
enum TFieldMode : int { fmTrimmed = 0, fmRaw = 1, fmReset = 2 };
// Quoted string reads wrap the text in double quotes (any nonzero value).
enum TTextMode : int { tmPlain = 0, tmQuoted = 1 };

class TDBF {
public:
  TDBF();
  explicit TDBF(const UnicodeString& fileName);
  ~TDBF();
  TDBF(const TDBF&) = delete;
  TDBF& operator=(const TDBF&) = delete;

  bool Open(const UnicodeString& fileName);
  void Close();
  bool IsOpen() const { return FOpen; }
  bool operator!() const { return !FOpen; }

  int GetTotalRecords() const { return FRecordCount; }
  short GetTotalFields() const { return FFieldCount; }
  UnicodeString GetFieldName(short field) const;
  char GetFieldType(short field) const;
  int GetFieldLength(short field) const;
  int GetFieldDecimals(short field) const;

  // Field selection; each clears the length limit.
  TDBF& operator[](int field);
  TDBF& operator[](const UnicodeString& name) { return SelectField(name.Std()); }
  TDBF& operator[](const wchar_t* name) { return SelectField(name ? name : L""); }

  void First();
  void Next();
  bool Eof();

  // Record n without the block cache: n, or -1 above the record count, -2 below 1 (nothing loaded then).
  int LoadRecord(int record);
  int operator<<(int record) { return LoadRecord(record); }

  TDBF& SetMode(TFieldMode mode);
  TDBF& operator<<(TFieldMode mode);
  TDBF& SetTextMode(TTextMode mode);
  TDBF& operator<<(TTextMode mode) { return SetTextMode(mode); }
  TDBF& Max(int count);
  TDBF& operator()(int count) { return Max(count); }

  // Copies of field n of the current record into a buffer of at least the field's length plus 3.
  void LoadField(char* destination, short field) const;        // raw
  void LoadFieldTrim(char* destination, short field) const;    // blanks and controls removed at both ends
  void LoadFieldFormat(char* destination, short field, unsigned char flags) const;  // 2 trims end, 1 start

  // Conversions of the current field.
  operator wchar_t*();
  operator UnicodeString() const;
  operator int() const;
  operator short() const;
  operator double() const;
  operator float() const;
  operator wchar_t() const;

  // Used by the free insertion operators below.
  void ReadText(char* destination) const;  // modes applied, into a caller's buffer
  void ReadString(UnicodeString& destination) const;  // modes applied
  int ReadInt() const;
  double ReadDouble() const;
  wchar_t ReadChar() const;

  // Steps of Open and of the walk.
  bool LoadHeader();
  bool LoadFields();
  void FASTLoadRecord(int record);

private:
  static constexpr int kBlockSize = 32000;
  static constexpr int kNumberScratch = 64;

  struct TFieldDescriptor {
    std::array<unsigned char, 32> Bytes{};
    int Offset() const { return Bytes[12] | (Bytes[13] << 8); }
    int Length() const { return Bytes[16]; }
  };

  int HeaderLength() const { return FHeader[8] | (FHeader[9] << 8); }
  int RecordLength() const { return FHeader[10] | (FHeader[11] << 8); }
  const TFieldDescriptor& Descriptor(short field) const;
  // The field's text in the record buffer, up to a zero byte; trimmed: at most limit bytes, then
  // without blanks and control characters at both ends.
  std::string_view FieldText(short field, bool trimmed, int limit) const;
  int TrimLimit() const { return FLimited ? FLimit : 255; }
  TDBF& SelectField(std::wstring_view name);
  std::string NumberText() const;
  void ReadBytesAt(long long offset, char* destination, long long count);
  [[noreturn]] void Abort();  // closes the table and ends the process with a failure

  std::array<unsigned char, 32> FHeader{};
  std::vector<TFieldDescriptor> FDescriptors;
  std::vector<char> FRecord;
  TFieldMode FFieldMode = fmTrimmed;
  TTextMode FTextMode = tmPlain;
  std::ifstream FFile;
  int FRecordCount = 0;
  short FFieldCount = 0;
  short FCurrentField = 0;
  bool FOpen = false;
  bool FLimited = false;
  int FLimit = 0;
  std::map<std::wstring, int, std::less<>> FNameIndex;
  struct TRecentName {
    const wchar_t* Text = nullptr;  // where the caller's name was
    std::wstring_view Name;         // the name as the index holds it
    int Field = 0;
  };
  std::array<TRecentName, 8> FRecentNames{};
  unsigned FNextRecentName = 0;
  int FRecordsPerBlock = 0;
  int FNextRecord = 0;
  std::vector<char> FBlock;
  UnicodeString FWideValue;  // text behind the wchar_t* conversion
};

char* operator<<(char* destination, const TDBF& dbf);
UnicodeString& operator<<(UnicodeString& destination, const TDBF& dbf);
wchar_t* operator<<(wchar_t* destination, const TDBF& dbf);
wchar_t& operator<<(wchar_t& destination, const TDBF& dbf);
int& operator<<(int& destination, const TDBF& dbf);
short& operator<<(short& destination, const TDBF& dbf);
double& operator<<(double& destination, const TDBF& dbf);
float& operator<<(float& destination, const TDBF& dbf);

}  // namespace vx
