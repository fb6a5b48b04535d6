// Binding a form's fields to the components its form file made, by name and class.
#pragma once

#include "platform/vcl/Classes.h"

// Sets field to owner's component of that name; raises EComponentError when the form file lacks it or
// it is of another class.
template <class T>
void BindComponent(const TComponent& owner, T*& field, const wchar_t* name) {
  field = owner.FindComponentAs<T>(name);
  if (!field) throw EComponentError(UnicodeString(L"The form file lacks the component ") + name);
}
