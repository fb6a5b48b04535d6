// Line lists: TStrings (the operations every list of lines offers) and TStringList (lines in memory).
// Files are read with a byte-order mark choosing UTF-8 or UTF-16 and Windows-1252 otherwise, lines ending
// at CR, LF or CR LF; they are written in Windows-1252 with CR LF after each line, replacing the file.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/UnicodeString.h"

class TStrings {
public:
  virtual ~TStrings() = default;

  virtual int Count() const = 0;
  virtual UnicodeString Get(int index) const = 0;  // raises EStringListError outside 0..Count()-1
  virtual void Put(int index, const UnicodeString& text) = 0;
  virtual void Insert(int index, const UnicodeString& text) = 0;  // 0..Count()
  virtual void Delete(int index) = 0;
  virtual void Clear() = 0;

  UnicodeString operator[](int index) const { return Get(index); }
  UnicodeString Strings(int index) const { return Get(index); }
  virtual int Add(const UnicodeString& text);
  void AddStrings(const TStrings& other);
  virtual void Assign(const TStrings& other);
  int IndexOf(const UnicodeString& text) const;  // without regard to case; -1 when absent
  void Exchange(int a, int b);
  void Move(int from, int to);

  // Every line followed by CR LF, as Windows text has its lines.
  UnicodeString Text() const;
  void SetText(const UnicodeString& text);  // splits at CR, LF or CR LF
  UnicodeString CommaText() const;
  void SetCommaText(const UnicodeString& text);
  UnicodeString DelimitedText(wchar_t delimiter) const;

  // "name=value" lines.
  UnicodeString Names(int index) const;
  UnicodeString ValueFromIndex(int index) const;
  UnicodeString Values(const UnicodeString& name) const;
  void SetValue(const UnicodeString& name, const UnicodeString& value);
  int IndexOfName(const UnicodeString& name) const;

  // Raise EFOpenError or EReadError / EFCreateError or EWriteError naming the file. A file of more than
  // maxBytes is not read whole: EReadError.
  void LoadFromFile(const UnicodeString& fileName, std::size_t maxBytes = std::string::npos);
  void SaveToFile(const UnicodeString& fileName) const;
  void LoadFromBytes(std::string_view bytes);

  // Grouping of changes, for lists whose owner redraws on each change.
  virtual void BeginUpdate() { ++FUpdateCount; }
  virtual void EndUpdate();

protected:
  void RaiseIndexError(int index) const;
  bool Updating() const { return FUpdateCount > 0; }
  virtual void Changed() {}

private:
  int FUpdateCount = 0;
};

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList : public TStrings {
public:
  TStringList() = default;
  TStringList(const TStringList& other) : TStrings(), FLines(other.FLines) {}
  TStringList& operator=(const TStringList& other) {
    FLines = other.FLines;
    Changed();
    return *this;
  }

  int Count() const override { return static_cast<int>(FLines.size()); }
  UnicodeString Get(int index) const override;
  void Put(int index, const UnicodeString& text) override;
  void Insert(int index, const UnicodeString& text) override;
  void Delete(int index) override;
  void Clear() override;
  int Add(const UnicodeString& text) override;

  // Kept sorted without regard to case while Sorted is true; Add then inserts in order.
  bool Sorted() const { return FSorted; }
  void SetSorted(bool sorted);
  TDuplicates Duplicates = dupAccept;
  bool CaseSensitive = false;
  void Sort();
  bool Find(const UnicodeString& text, int& index) const;  // binary search in a sorted list

  // Called after every change (not during BeginUpdate ... EndUpdate, then once at the end).
  std::function<void()> OnChange;

  const std::vector<UnicodeString>& Lines() const { return FLines; }

protected:
  void Changed() override;

private:
  int CompareLines(const UnicodeString& a, const UnicodeString& b) const;
  std::vector<UnicodeString> FLines;
  bool FSorted = false;
};
