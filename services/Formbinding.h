// Loading a form of this folder from its form file compiled into the program; its published components
// are found by name through BindComponent.
#pragma once

#include "platform/vcl/BindComponent.h"
#include "platform/vcl/Forms.h"

namespace vx {

// Makes the component classes of these forms known to the reader (once), then reads the form file.
void LoadServiceForm(TCustomForm& form, const char* formFileUtf8);

}  // namespace vx
