/*
 * Finds a selector's configuration button and selection group by walking the components it owns,
 * comparing each trimmed, upper-cased name with an upper-case constant. A missing selector or an
 * unmatched name yields null.
 */
#include "translation/Ttoposettingstranslator.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Controls.h"

namespace {

bool Named(const TComponent* component, const wchar_t* upperName) {
  return UpperCase(Trim(component->Name())) == upperName;
}

}  // namespace

TTopoSettingsTranslator::TTopoSettingsTranslator(TComponent* selector) : FSelector(selector) {}

TControl* TTopoSettingsTranslator::GetConfigurationButton() const {
  if (!FSelector) return nullptr;
  for (int i = 0; i < FSelector->ComponentCount(); ++i) {
    TComponent* panel = FSelector->Components(i);
    if (!Named(panel, L"RZPANELBUTTON")) continue;
    // The first button-named component found ends the search, even when it is not a control and
    // the cast gives null.
    for (int j = 0; j < panel->ComponentCount(); ++j)
      if (Named(panel->Components(j), L"RZBITBTNCONFTOPODB")) return dynamic_cast<TControl*>(panel->Components(j));
  }
  return nullptr;
}

TControl* TTopoSettingsTranslator::GetSelectionGroup() const {
  if (!FSelector) return nullptr;
  for (int i = 0; i < FSelector->ComponentCount(); ++i)
    if (Named(FSelector->Components(i), L"SELECTIONGROUP")) return dynamic_cast<TControl*>(FSelector->Components(i));
  return nullptr;
}
