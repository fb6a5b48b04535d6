/*
 * One entry class serves both a labeled edit and its bound label. The name fixes, at construction,
 * which part sets are applied and captured. Every call is then redirected to the edit or to its
 * label before the shared parts code runs.
 */
#include "translation/Ttranslatedlabelededit.h"

#include "platform/vcl/ExtCtrls.h"

namespace {

// Any name that holds "->Label" counts, so "Edit1->Label" is the label's entry.
bool IsLabelName(const UnicodeString& name) { return name.Pos(L"->Label") > 0; }

const TEntryParts LabelParts{tfEscaped, tfEscaped, false, true};
const TEntryParts EditApplied{tfNone, tfEscaped, true, true};
const TEntryParts EditCaptured{tfNone, tfAsStored, true, true};

}  // namespace

TTranslatedLabeledEdit::TTranslatedLabeledEdit(const UnicodeString& name)
    : TTranslatedPartsControl(name, L"TLabeledEdit", IsLabelName(name) ? LabelParts : EditApplied,
                              IsLabelName(name) ? LabelParts : EditCaptured),
      IsLabelEntry(IsLabelName(name)) {}

TComponent* TTranslatedLabeledEdit::Target(TComponent* edit) const {
  if (!IsLabelEntry) return edit;
  auto* labeled = dynamic_cast<TCustomLabeledEdit*>(edit);
  // A component that is not a labeled edit yields null here. The parts code's cast then fails, and
  // nothing is applied or captured.
  return labeled ? labeled->EditLabel() : nullptr;
}

void TTranslatedLabeledEdit::ChangeLanguage(TComponent* component, const vx::TLanguage& language) {
  TTranslatedPartsControl::ChangeLanguage(Target(component), language);
}

void TTranslatedLabeledEdit::AdjustComponentLanguageProperties(TComponent* component, const vx::TLanguage& language) {
  TTranslatedPartsControl::AdjustComponentLanguageProperties(Target(component), language);
}
