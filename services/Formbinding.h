// Loading a form of this folder from its form file compiled into the program, and finding its
// published components by name.
#pragma once

#include <type_traits>

#include "platform/rtl/Exception.h"
#include "platform/vcl/Forms.h"

namespace vx {

// Makes the component classes of these forms known to the reader (once), then reads the form file.
void LoadServiceForm(TCustomForm& form, const char* formFileUtf8);

template <class T>
void BindComponent(TComponent& owner, T*& field, const wchar_t* name) {
  field = owner.FindComponentAs<T>(name);
  if (!field) throw EComponentError(UnicodeString(L"The form file lacks the component ") + name);
}

}  // namespace vx
