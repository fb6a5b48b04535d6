// A translation entry: the English and French caption, hint and geometry of one control (or of one part
// of a control), applied to and captured from the control, and stored as a record of text lines in the
// translator's "Components" property. The base of every entry kind and the entry of captioned controls.
#pragma once

#include <vector>

#include "platform/rtl/Language.h"
#include "platform/rtl/UnicodeString.h"

class TComponent;
class TWriter;
class TRecordLineReader;

// The texts of one language of one entry. Geometry is decimal text in 96-dpi units, empty when not kept.
struct TComponentProperties {
  UnicodeString Caption;
  UnicodeString Hint;  // line breaks stored as backslash and n
  UnicodeString Top;
  UnicodeString Left;
  UnicodeString Height;
  UnicodeString Width;
};

class TTranslatedControl {
public:
  explicit TTranslatedControl(const UnicodeString& name);
  virtual ~TTranslatedControl() = default;
  TTranslatedControl(const TTranslatedControl&) = delete;
  TTranslatedControl& operator=(const TTranslatedControl&) = delete;

  // Applies the language's texts and geometry to the component.
  virtual void ChangeLanguage(TComponent* component, const vx::TLanguage& language);
  // Captures the component's current state into the language.
  virtual void AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language);

  // First capture of a new entry: the current language from the control, the same geometry in both.
  void SetStartingValues(TComponent* component, vx::TLanguage language);
  void CopyPositionFrom(vx::TLanguage language);
  void CopySizeFrom(vx::TLanguage language);
  // "top,left,width,height" into the properties' geometry.
  static void GetSizePositionFrom(const UnicodeString& geometry, TComponentProperties& properties);

  // The lines of the record, header first.
  std::vector<UnicodeString> GetRecordLines() const;
  void WriteDataToDfmFile(TWriter* writer) const;
  // Reads the lines that follow the record's header, stopping after the record's last line; a line that
  // opens the next record is left for the caller.
  void ReadDataFromDfmFile(TRecordLineReader& lines);

  static void ClearProperties(TComponentProperties& properties);
  static UnicodeString ChangeAsciiCode13ToBackslashN(const UnicodeString& text);
  static UnicodeString ChangeBackslashNToAsciiCode13(const UnicodeString& text);
  static void ConvertAsciiCode10ToAsciiCode13(UnicodeString& text);

  TComponentProperties& Properties(vx::TLanguage language) {
    return language == vx::lgEnglish ? EnglishProperties : FrenchProperties;
  }
  const TComponentProperties& Properties(vx::TLanguage language) const {
    return language == vx::lgEnglish ? EnglishProperties : FrenchProperties;
  }
  static vx::TLanguage OtherLanguage(vx::TLanguage language) {
    return language == vx::lgEnglish ? vx::lgFrench : vx::lgEnglish;
  }

  bool TranslateCaption = true;
  bool TranslateHint = true;
  bool TranslateTop = true;
  bool TranslateLeft = true;
  bool TranslateHeight = true;
  bool TranslateWidth = true;
  UnicodeString NamePath;
  TComponentProperties EnglishProperties;
  TComponentProperties FrenchProperties;
  UnicodeString TypeName = L"TControl";

private:
  UnicodeString GeometryText(const TComponentProperties& properties) const;
};
