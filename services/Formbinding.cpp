/*
 * Registers the reader's component classes once, through a function-local static, and reads the
 * form file on every call.
 */
#include "services/Formbinding.h"

#include "platform/vcl/VclClasses.h"
#include "translation/Translationclasses.h"

namespace vx {

void LoadServiceForm(TCustomForm& form, const char* formFileUtf8) {
  static const bool registered = [] {
    RegisterVclClasses();
    RegisterTranslationClasses();
    return true;
  }();
  (void)registered;
  form.ReadFormFile(UnicodeString::FromUtf8(formFileUtf8));
}

}  // namespace vx
