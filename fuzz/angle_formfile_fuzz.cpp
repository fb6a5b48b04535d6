// Fuzz target of form files that carry angle-entry controls and numeric edits: whatever values a file
// gives their properties either load or raise the platform's Exception, and what loads writes back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/rtl/Exception.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/RzNumericEdit.h"
#include "platform/vcl/VclClasses.h"
#include "translation/Angleeditb.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterVclClasses();
  RegisterRzEditClasses();
  Angleeditb::Register();
  const UnicodeString text = UnicodeString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
  TForm form(nullptr);
  try {
    ReadFormText(&form, text);
  } catch (const Exception&) {
    return 0;
  }
  for (int i = 0; i < form.ComponentCount(); ++i)
    if (auto* angle = dynamic_cast<TAngleEditB*>(form.Components(i))) {
      angle->GetRadianCoordinates();
      // Negative fields give texts that are no coordinates: refused, not misread.
      try {
        angle->SetCoordinatesValue(angle->GetCoordinatesValue());
      } catch (const EConvertError&) {
      }
    }
  WriteFormText(&form);
  return 0;
}
