// Read-only dBase table reader: parses the header and field descriptors, walks the records in blocks of
// 32000 bytes or loads one record by number, and reads the current field of the current record as text
// or number. Wrong field names or numbers and inconsistent field lengths are errors of the table or of the
// calling program: they raise EDbfError, which the program turns into its message and a failed run.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <memory>
#include <vector>

#include "foundation/Coutwin.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/UnicodeString.h"

namespace vx {

// A condition the reader cannot go on from: its message (lines separated by line feeds) and the dialog
// mode it is shown in.
class EDbfError : public Exception {
public:
  EDbfError(const UnicodeString& message, TWCoutDialogMode mode) : Exception(message), Mode(mode) {}
  TWCoutDialogMode Mode;
};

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

  // Opens only a regular file, without blocking on anything else. False, with the reason in
  // OpenFailure, when the file cannot be opened or its header is damaged: cut short, impossible lengths,
  // or a record count that is negative or smaller than the records the file holds.
  bool Open(const UnicodeString& fileName);
  // The same from bytes in memory, which the caller keeps unchanged while the table is open.
  bool OpenBytes(std::string_view bytes);
  void Close();
  // Why the last Open failed, one sentence; empty after a successful one.
  const UnicodeString& OpenFailure() const { return FOpenFailure; }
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
  bool OpenStorage();  // the header and descriptors of the file or bytes just attached
  bool Refuse(const UnicodeString& reason);
  bool CheckRecordCount();
  void ReleaseStorage();
  // Bytes that could be read at offset (fewer near the end of the file, -1 on a failed read).
  long long ReadAt(long long offset, char* destination, long long count) const;
  void ReadBytesAt(long long offset, char* destination, long long count);
  [[noreturn]] void Abort(const UnicodeString& message, TWCoutDialogMode mode);  // closes, raises EDbfError

  std::array<unsigned char, 32> FHeader{};
  std::vector<TFieldDescriptor> FDescriptors;
  std::vector<char> FRecord;
  TFieldMode FFieldMode = fmTrimmed;
  TTextMode FTextMode = tmPlain;
  int FFile = -1;               // the table's file, or
  std::string_view FBytes;       // the table's bytes in memory
  long long FStorageSize = 0;
  UnicodeString FOpenFailure;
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
