/*
 * Reads a dBase table from a regular file's descriptor or from a caller's bytes. Open or OpenBytes
 * attaches the storage, then LoadHeader, LoadFields and CheckRecordCount check it in turn; any
 * refusal leaves its reason in FOpenFailure and releases the storage. Field offsets are recomputed
 * from the field lengths, and a map gives each field name its 1-based number. The block walk
 * (First, Next, Eof) and the single-record LoadRecord both fill FRecord, the one current record
 * every field read works on. A field selected by number or name is then read under the trim, quote
 * and length-limit settings; misuse closes the table and throws EDbfError.
 */
#include "foundation/Dbfclass.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <unistd.h>

#include <cerrno>

#include "platform/rtl/CodePage.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/RegularFile.h"
#include "platform/rtl/SysUtils.h"

namespace vx {
namespace {

// Blanks and every control byte count; the byte is read as unsigned so bytes above 127 are kept.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 32; }

void TrimInPlace(std::string& text, bool start, bool end) {
  if (end) {
    auto it = std::find_if_not(text.rbegin(), text.rend(), IsBlankOrControl);
    text.erase(it.base(), text.end());
  }
  if (start) text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), IsBlankOrControl));
}

// The leading number of a text as the C library's atol reads it, without depending on the locale.
long long LeadingInteger(const std::string& text) {
  // Skips the C locale's white space (space, and tab through carriage return). "  -12ab" gives
  // -12, and a text without digits gives 0.
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Out of range, the nearest end of the range, as atol gives it.
  const unsigned long long limit = negative ? 1ULL << 63 : (1ULL << 63) - 1;
  unsigned long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + static_cast<unsigned>(text[i] - '0');
    if (value > limit) value = limit;
  }
  return SignedFromMagnitude(value, negative);
}

// The leading number of a text as atof reads it ('.' decimal separator, optional exponent).
double LeadingFloat(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  double value = 0;
  // The sign is taken off first, so from_chars never sees a leading '+'. A text with no number
  // gives 0, and "-2.5e1x" gives -25.
  auto result = std::from_chars(text.data() + i, text.data() + text.size(), value);
  if (result.ec == std::errc::invalid_argument) return 0;
  return negative ? -value : value;
}

}  // namespace

TDBF::TDBF() = default;

TDBF::TDBF(const UnicodeString& fileName) { Open(fileName); }

TDBF::~TDBF() { Close(); }

bool TDBF::Open(const UnicodeString& fileName) {
  // Reopening closes the previous table first, releasing its storage and caches.
  if (FOpen) Close();
  rtl::TRegularFile file(fileName);
  if (!file.IsOpen()) {
    FOpenFailure = file.Failure() + L".";
    return false;
  }
  FStorageSize = file.Size();
  // The descriptor now belongs to the reader; ReleaseStorage closes it.
  FFile = file.Release();
  return OpenStorage();
}

bool TDBF::OpenBytes(std::string_view bytes) {
  if (FOpen) Close();
  FBytes = bytes.data() ? bytes : std::string_view("", 0);
  FStorageSize = static_cast<long long>(bytes.size());
  return OpenStorage();
}

bool TDBF::OpenStorage() {
  FOpenFailure = UnicodeString();
  // The steps run in this order for two reasons. The descriptors are sized from the header's
  // length, and the count check divides by a record length the header step has already shown to be
  // nonzero.
  if (!LoadHeader() || !LoadFields() || !CheckRecordCount()) {
    ReleaseStorage();
    return false;
  }
  // Only a table that passed all three steps is marked open; Close does nothing for one that is
  // not.
  FOpen = true;
  return true;
}

bool TDBF::Refuse(const UnicodeString& reason) {
  FOpenFailure = reason;
  return false;
}

void TDBF::ReleaseStorage() {
  if (FFile >= 0) ::close(FFile);
  FFile = -1;
  FBytes = std::string_view();
  FStorageSize = 0;
}

void TDBF::Close() {
  if (!FOpen) return;
  ReleaseStorage();
  FRecord.clear();
  FRecord.shrink_to_fit();
  FBlock.clear();
  FBlock.shrink_to_fit();
  FDescriptors.clear();
  FNameIndex.clear();
  // The cached entries point into the index keys just cleared, so they are reset before any later
  // lookup could compare against them.
  FRecentNames.fill(TRecentName{});
  FOpen = false;
}

long long TDBF::ReadAt(long long offset, char* destination, long long count) const {
  if (offset < 0 || count <= 0) return 0;
  if (FFile < 0) {
    if (offset >= static_cast<long long>(FBytes.size())) return 0;
    const long long n = std::min<long long>(count, static_cast<long long>(FBytes.size()) - offset);
    std::memcpy(destination, FBytes.data() + offset, static_cast<std::size_t>(n));
    return n;
  }
  long long done = 0;
  while (done < count) {
    // pread may return fewer bytes than asked, so it repeats until the count is reached or the
    // file ends. Interrupted calls are retried, and an error after some bytes reports those bytes.
    const ssize_t n = ::pread(FFile, destination + done, static_cast<std::size_t>(count - done), offset + done);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      return done > 0 ? done : -1;
    }
    done += n;
  }
  return done;
}

bool TDBF::LoadHeader() {
  const long long got = ReadAt(0, reinterpret_cast<char*>(FHeader.data()), 32);
  // A damaged header must not send the reader outside its buffers: refuse what cannot be a table.
  if (got < 0) return Refuse(L"The file could not be read: " + rtl::LastSystemErrorText() + L".");
  if (got != 32) return Refuse(Format(L"The file ends inside its header (%d bytes).", static_cast<int>(got)));
  if (HeaderLength() < 32)
    return Refuse(Format(L"The header declares a header length of %d bytes.", HeaderLength()));
  if (RecordLength() == 0) return Refuse(L"The header declares a record length of 0 bytes.");
  // Bytes 4 to 7 hold the record count, little-endian; the header and record lengths come from
  // bytes 8 to 11.
  FRecordCount = static_cast<int>(static_cast<uint32_t>(FHeader[4] | (FHeader[5] << 8) | (FHeader[6] << 16)) |
                                  (static_cast<uint32_t>(FHeader[7]) << 24));
  // One 32-byte descriptor per field follows the 32-byte header. A header length of 97 gives (97 -
  // 32) / 32 = 2 fields, and the remaining byte is dropped.
  FFieldCount = static_cast<short>((HeaderLength() - 32) / 32);
  // The record buffer is two bytes longer than a record and starts as blanks.
  FRecord.assign(static_cast<std::size_t>(RecordLength() + 2), ' ');
  FDescriptors.assign(static_cast<std::size_t>(FFieldCount), TFieldDescriptor{});
  return true;
}

bool TDBF::LoadFields() {
  long long offset = 32;
  for (auto& d : FDescriptors) {
    if (ReadAt(offset, reinterpret_cast<char*>(d.Bytes.data()), 32) != 32)
      return Refuse(Format(L"The file ends inside the descriptors of the %d fields its header declares.",
                           static_cast<int>(FFieldCount)));
    offset += 32;
  }
  int position = 1;
  for (auto& d : FDescriptors) {
    // Offsets are computed from the lengths, overwriting bytes 12 and 13, and start at 1, past the
    // record's first byte. Lengths 10 and 5 give offsets 1 and 11 and a final position of 16,
    // which a record length of 16 still allows.
    d.Bytes[12] = static_cast<unsigned char>(position & 0xFF);
    d.Bytes[13] = static_cast<unsigned char>((position >> 8) & 0xFF);
    position += d.Length();
  }
  if (position > RecordLength()) {
    const int last = FDescriptors.empty() ? 0 : FDescriptors.back().Length();
    FOpen = true;  // so that Abort closes the storage
    // Unlike the refusals, this throws EDbfError out of Open after Abort has released the storage.
    Abort(Format(L"Maximum record length exceeded %d\nbufferPos = %d LastField %d\nMAX = %d", position + last,
                 position, last, RecordLength()),
          wdmPlain);
  }
  for (std::size_t i = 0; i < FDescriptors.size(); ++i) {
    const auto& bytes = FDescriptors[i].Bytes;
    std::size_t length = 0;
    while (length < 11 && bytes[length] != 0) ++length;
    // Names end at a zero byte or after 11 bytes; when two fields share a name, the later number
    // wins.
    FNameIndex[rtl::Windows1252ToWide(std::string_view(reinterpret_cast<const char*>(bytes.data()), length))] =
        static_cast<int>(i) + 1;
  }
  return true;
}

bool TDBF::CheckRecordCount() {
  // A count the file contradicts would have the walk judge blanks, or skip records that are there: such
  // a table is damaged. Whole records only: a final end-of-file byte and a cut last record do not count.
  long long data = std::max<long long>(0, FStorageSize - HeaderLength());
  const long long recordLength = RecordLength();
  // A data length one byte past whole records may end in the end-of-file byte 0x1A, which is then
  // not counted; 1 % recordLength keeps this right for a record length of 1. Header 97, record 16
  // and file 146 give data 49; with 0x1A last, 48 remain and 3 records are held.
  if (data > 0 && data % recordLength == 1 % recordLength) {
    char last = 0;
    if (ReadAt(FStorageSize - 1, &last, 1) == 1 && last == '\x1A') --data;
  }
  const long long held = data / recordLength;
  // A declared count above what the file holds passes; the missing records read as blanks.
  if (FRecordCount < 0 || FRecordCount < held)
    return Refuse(Format(L"The header declares %d records; the file holds %d.", FRecordCount, held));
  return true;
}

void TDBF::Abort(const UnicodeString& message, TWCoutDialogMode mode) {
  Close();
  throw EDbfError(message, mode);
}

const TDBF::TFieldDescriptor& TDBF::Descriptor(short field) const {
  // Out-of-range numbers get an all-zero descriptor: offset 0 and length 0.
  static const TFieldDescriptor kNone{};
  if (field < 1 || field > FFieldCount || FDescriptors.empty()) return kNone;
  return FDescriptors[static_cast<std::size_t>(field - 1)];
}

UnicodeString TDBF::GetFieldName(short field) const {
  const auto& bytes = Descriptor(field).Bytes;
  std::size_t length = 0;
  while (length < 11 && bytes[length] != 0) ++length;
  return UnicodeString::FromAnsi(std::string_view(reinterpret_cast<const char*>(bytes.data()), length));
}

char TDBF::GetFieldType(short field) const { return static_cast<char>(Descriptor(field).Bytes[11]); }
int TDBF::GetFieldLength(short field) const { return Descriptor(field).Bytes[16]; }
int TDBF::GetFieldDecimals(short field) const { return Descriptor(field).Bytes[17]; }

TDBF& TDBF::operator[](int field) {
  FLimited = false;
  // Abort throws, so the selection below is reached only for numbers from 1 to FFieldCount.
  if (field <= 0) Abort(L"dBASE Fields start at 1 not 0\nPlease adjust all field numbers..\nAborting program ", wdmError);
  if (field > FFieldCount)
    Abort(Format(L"Field number %d is INVALID\nLast field number is %d\n\nPlease repair..\nAborting program ", field,
                 static_cast<int>(FFieldCount)),
          wdmError);
  FCurrentField = static_cast<short>(field);
  return *this;
}

// A cache hit needs both the same pointer and the same characters, so a buffer reused with new
// text misses and is looked up again.
TDBF& TDBF::SelectField(std::wstring_view name) {
  // A walk selects the same few names for every record: remember where each text was last found, and
  // confirm the name itself before trusting it.
  for (const TRecentName& recent : FRecentNames)
    if (recent.Text == name.data() && recent.Name.size() == name.size() &&
        std::wmemcmp(recent.Name.data(), name.data(), name.size()) == 0)
      return (*this)[recent.Field];
  FLimited = false;
  auto it = FNameIndex.find(name);
  if (it == FNameIndex.end())
    Abort(UnicodeString(name) + L" is NOT a valid Field Name\n\nAborting Application", wdmError);
  // Entries are replaced in turn over the eight slots. Name views the map's key, whose node stays
  // in place until the index is cleared.
  FRecentNames[FNextRecentName++ % FRecentNames.size()] = {name.data(), it->first, it->second};
  return (*this)[it->second];
}

void TDBF::ReadBytesAt(long long offset, char* destination, long long count) {
  // Bytes that lie past the end of the file read as blanks, so a truncated table shows up through its
  // invalid values instead of stale data.
  std::memset(destination, ' ', static_cast<std::size_t>(count));
  // A failed read (-1) leaves the whole range blank.
  ReadAt(offset, destination, count);
}

void TDBF::First() {
  const int recordLength = RecordLength();
  // A record longer than the block is read through a block that holds one record.
  FRecordsPerBlock = std::max(1, kBlockSize / recordLength);
  FBlock.assign(static_cast<std::size_t>(std::max(kBlockSize, recordLength)), ' ');
  FASTLoadRecord(1);
  // Record 1 is loaded even from an empty table, as blanks. With one record, the body reads record
  // 1, Next moves the next record to 3, and Eof (3 > 2) ends the walk after one pass.
  FNextRecord = 2;
}

void TDBF::Next() { FASTLoadRecord(FNextRecord++); }

bool TDBF::Eof() {
  if (static_cast<long long>(FNextRecord) > static_cast<long long>(FRecordCount) + 1) {
    // The freed block also stops FASTLoadRecord, which returns at once on an empty block.
    FBlock.clear();
    FBlock.shrink_to_fit();
    return true;
  }
  return false;
}

void TDBF::FASTLoadRecord(int record) {
  if (FBlock.empty() || record < 1) return;
  const long long recordLength = RecordLength();
  const long long i = record - 1;
  const long long p = i % FRecordsPerBlock;
  // The file is read only at the first record of each block, so records must come in order from
  // First. The last block reads only the records the count leaves; with 320 per block, record 321
  // reads records 321 to 640.
  if (p == 0) {
    long long remaining = static_cast<long long>(FRecordCount) - i;
    if (remaining > 0) {
      long long count = std::min<long long>(remaining, FRecordsPerBlock);
      ReadBytesAt(HeaderLength() + i * recordLength, FBlock.data(), count * recordLength);
    }
  }
  std::memcpy(FRecord.data(), FBlock.data() + p * recordLength, static_cast<std::size_t>(recordLength));
}

int TDBF::LoadRecord(int record) {
  if (record > FRecordCount) return -1;
  if (record < 1) return -2;
  const long long recordLength = RecordLength();
  ReadBytesAt(HeaderLength() + (record - 1LL) * recordLength, FRecord.data(), recordLength);
  return record;
}

TDBF& TDBF::SetMode(TFieldMode mode) {
  FFieldMode = mode;
  return *this;
}

TDBF& TDBF::operator<<(TFieldMode mode) {
  // fmReset restores both modes; any other value sets the field mode only.
  if (mode == fmReset) {
    FFieldMode = fmTrimmed;
    FTextMode = tmPlain;
  } else {
    FFieldMode = mode;
  }
  return *this;
}

TDBF& TDBF::SetTextMode(TTextMode mode) {
  FTextMode = mode;
  return *this;
}

TDBF& TDBF::Max(int count) {
  FLimit = count;
  FLimited = true;
  return *this;
}

void TDBF::LoadField(char* destination, short field) const {
  const auto& d = Descriptor(field);
  std::memcpy(destination, FRecord.data() + d.Offset(), static_cast<std::size_t>(d.Length()));
  destination[d.Length()] = '\0';
}

std::string_view TDBF::FieldText(short field, bool trimmed, int limit) const {
  if (FRecord.empty()) return std::string_view();
  const auto& d = Descriptor(field);
  // Only trimmed reads are limited: a 10-byte field after Max(4) keeps its first 4 bytes before
  // trimming, while a raw read keeps all 10.
  int length = trimmed ? std::min(d.Length(), limit) : d.Length();
  if (length <= 0) return std::string_view();
  const char* start = FRecord.data() + d.Offset();
  std::string_view text(start, static_cast<std::size_t>(length));
  // Without a zero byte, find gives npos and the whole text stays.
  text = text.substr(0, text.find('\0'));
  if (trimmed) {
    while (!text.empty() && IsBlankOrControl(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlankOrControl(text.back())) text.remove_suffix(1);
  }
  return text;
}

void TDBF::LoadFieldTrim(char* destination, short field) const {
  const std::string_view text = FieldText(field, true, TrimLimit());
  std::memcpy(destination, text.data(), text.size());
  destination[text.size()] = '\0';
}

void TDBF::LoadFieldFormat(char* destination, short field, unsigned char flags) const {
  LoadField(destination, field);
  std::string text(destination);
  // A field without any blank is left as LoadField copied it. Flags 2 turn "AB   " into "AB";
  // flags 3 also remove leading blanks and control bytes.
  if (text.find(' ') == std::string::npos) return;
  TrimInPlace(text, (flags & 1) != 0, (flags & 2) != 0);
  std::memcpy(destination, text.c_str(), text.size() + 1);
}

void TDBF::ReadText(char* destination) const {
  const std::string_view text = FieldText(FCurrentField, FFieldMode == fmTrimmed, TrimLimit());
  char* out = destination;
  // Quoting adds two bytes; with the terminator, this is why the buffers need the field length
  // plus 3.
  if (FTextMode) *out++ = '"';
  std::memcpy(out, text.data(), text.size());
  out += text.size();
  if (FTextMode) *out++ = '"';
  *out = '\0';
}

void TDBF::ReadString(UnicodeString& destination) const {
  // Converted straight into the destination, so that a walk reading the same variables allocates nothing.
  const std::string_view text = FieldText(FCurrentField, FFieldMode == fmTrimmed, TrimLimit());
  std::wstring& out = destination.Std();
  const std::size_t quote = FTextMode ? 1 : 0;
  out.resize(text.size() + 2 * quote);
  wchar_t* p = out.data();
  if (quote) *p++ = L'"';
  // Each byte widens through Windows-1252 to one wide character.
  for (char c : text) *p++ = rtl::Windows1252ToWide(static_cast<unsigned char>(c));
  if (quote) *p = L'"';
}

std::string TDBF::NumberText() const {
  // The number scratch holds 63 characters: longer fields are cut there.
  std::string text(FieldText(FCurrentField, true, TrimLimit()));
  if (text.size() > kNumberScratch - 1) text.resize(kNumberScratch - 1);
  return text;
}

int TDBF::ReadInt() const { return static_cast<int>(LeadingInteger(NumberText())); }
double TDBF::ReadDouble() const { return LeadingFloat(NumberText()); }

wchar_t TDBF::ReadChar() const {
  if (FRecord.empty()) return L'\0';
  // Reads the field's first byte; an invalid field number has offset 0 and so yields the record's
  // first byte.
  return static_cast<wchar_t>(static_cast<unsigned char>(FRecord[static_cast<std::size_t>(Descriptor(FCurrentField).Offset())]));
}

TDBF::operator wchar_t*() {
  // The pointer stays valid until the next wchar_t* conversion overwrites FWideValue.
  FWideValue = static_cast<UnicodeString>(*this);
  return const_cast<wchar_t*>(FWideValue.c_str());
}

TDBF::operator UnicodeString() const {
  return UnicodeString::FromAnsi(FieldText(FCurrentField, true, TrimLimit()));
}

TDBF::operator int() const { return ReadInt(); }
TDBF::operator short() const { return static_cast<short>(ReadInt()); }
TDBF::operator double() const { return ReadDouble(); }
TDBF::operator float() const { return static_cast<float>(ReadDouble()); }
TDBF::operator wchar_t() const { return ReadChar(); }

char* operator<<(char* destination, const TDBF& dbf) {
  dbf.ReadText(destination);
  return destination;
}

UnicodeString& operator<<(UnicodeString& destination, const TDBF& dbf) {
  dbf.ReadString(destination);
  return destination;
}

wchar_t* operator<<(wchar_t* destination, const TDBF& dbf) {
  UnicodeString text;
  dbf.ReadString(text);
  // Length plus one copies the terminator too.
  std::wmemcpy(destination, text.c_str(), static_cast<std::size_t>(text.Length()) + 1);
  return destination;
}

wchar_t& operator<<(wchar_t& destination, const TDBF& dbf) { return destination = dbf.ReadChar(); }
int& operator<<(int& destination, const TDBF& dbf) { return destination = dbf.ReadInt(); }
short& operator<<(short& destination, const TDBF& dbf) { return destination = static_cast<short>(dbf.ReadInt()); }
double& operator<<(double& destination, const TDBF& dbf) { return destination = dbf.ReadDouble(); }
float& operator<<(float& destination, const TDBF& dbf) { return destination = static_cast<float>(dbf.ReadDouble()); }

}  // namespace vx
