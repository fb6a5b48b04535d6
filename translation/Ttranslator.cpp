#include "translation/Ttranslator.h"

#include <vector>

#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Forms.h"
#include "translation/Tstringmanager.h"

VX_IMPLEMENT_CLASS(TTranslator, TComponent)

namespace {

// The geometry of a language is a design of its own: while it is applied (the form's size, then its
// controls in any order) no anchored control moves with its parent, and the places it ends with are
// where the anchors start from. The form gets it from the size its form file gave it, whatever its size
// now; a maximised one then lays it out to its window again.
class TLayoutHeld {
public:
  explicit TLayoutHeld(TComponent* form) : FForm(dynamic_cast<TCustomForm*>(form)) {
    if (!form) return;
    if (FForm) FForm->BeginDesignLayout();
    if (auto* control = dynamic_cast<TWinControl*>(form)) FHeld.push_back(control);
    for (int i = 0; i < form->ComponentCount(); ++i)
      if (auto* control = dynamic_cast<TWinControl*>(form->Components(i))) FHeld.push_back(control);
    for (TWinControl* control : FHeld) control->DisableAlign();
  }
  // Ends the layout, and runs the form's own layout on resizing where the form took the design's size:
  // here, where an exception from that handler can pass.
  void End() {
    if (Release() && FForm->OnResize) FForm->OnResize(FForm);
  }
  // On the way out of a failure the layout ends all the same, without the handler.
  ~TLayoutHeld() { Release(); }
  TLayoutHeld(const TLayoutHeld&) = delete;
  TLayoutHeld& operator=(const TLayoutHeld&) = delete;

private:
  // Whether the form took the design's size.
  bool Release() {
    if (FEnded) return false;
    FEnded = true;
    for (TWinControl* control : FHeld) control->ForgetAnchorSize();
    // Parents after their children were placed: the form last.
    for (auto it = FHeld.rbegin(); it != FHeld.rend(); ++it) (*it)->EnableAlign();
    return FForm && FForm->EndDesignLayout();
  }

  TCustomForm* FForm;
  std::vector<TWinControl*> FHeld;
  bool FEnded = false;
};

}  // namespace

TTranslator::TTranslator(TComponent* owner) : TComponent(owner) {
  if (IsOnlyTranslatorOnForm(owner)) {
    FTranslatedControls.SetOwner(owner);
    FTranslatorManager = std::make_unique<TTranslatorManager>(*this);
    return;
  }
  Dialogs().MessageBox(L"This form already has a Translator. \nOnly one Translator per form is permitted.",
                       L"Translator Duplicate", MB_ICONERROR);
  owner->RemoveComponent(this);
}

TTranslator::~TTranslator() = default;

void TTranslator::Loaded() {
  TComponent::Loaded();
  if (ComponentState().Contains(csDesigning) || !FTranslatorManager || !dynamic_cast<TCustomForm*>(Owner())) return;
  // Laid out as a switch lays it out: the anchored controls move from the form file's places.
  TLayoutHeld held(Owner());
  FTranslatorManager->TranslateOwner(FLanguage);
  held.End();
}

bool TTranslator::IsOnlyTranslatorOnForm(TComponent* owner) const {
  if (!owner) return true;
  const int self = ComponentIndex();
  for (int i = 0; i < owner->ComponentCount(); ++i)
    if (i != self && owner->Components(i)->ClassName() == L"TTranslator") return false;
  return true;
}

void TTranslator::BeforeDestruction() {
  if (!Owner()) return;
  Dialogs().MessageBox(L"The removal of '" + Name() +
                           L"' will cause the lost of the information of the inactive language\n"
                           L"of this form. To conserve this information, close the form WITHOUT saving and reopen it",
                       L"Removing TTranslator", MB_ICONWARNING);
}

void TTranslator::SetLanguage(vx::TLanguage language) {
  if (FBusy) return;
  const bool designing = ComponentState().Contains(csDesigning);
  if (designing && language == FLanguage) return;
  // A new translator at design time first captures the language being left, so that the next save
  // does not store those texts under the other language.
  if (designing && FTranslatorManager && FTranslatedControls.GetCount() == 0)
    FTranslatorManager->InitializeTranslatorManager();
  if (FTranslatorManager && FTranslatedControls.GetCount() > 0) {
    FBusy = true;
    try {
      TLayoutHeld held(designing ? nullptr : Owner());
      FTranslatorManager->TranslateComponents(language);
      if (!designing && Application)
        if (auto* table = dynamic_cast<TStringManager*>(TTranslatorManager::GetTStringManager(Application->MainForm())))
          table->ChangeLanguage(language);
      held.End();
    } catch (...) {
      FBusy = false;
      throw;
    }
    FBusy = false;
  }
  FLanguage = language;
  // The language a form is translated to is the one the user interface speaks from now on.
  if (!designing && Application) Application->SetLanguage(language);
  if (!designing && OnLanguageChange) OnLanguageChange(this);
}

void TTranslator::GetPositionSizeFrom(const UnicodeString& geometry, TComponentProperties& properties) {
  TTranslatedControl::GetSizePositionFrom(geometry, properties);
}

// ---- form file ----

void TTranslator::DefineProperties(TFiler* filer) {
  TComponent::DefineProperties(filer);
  filer->DefineProperty(
      L"Language", [this](TReader* r) { ReadDataLanguage(r); }, [this](TWriter* w) { WriteDataLanguage(w); }, true);
  filer->DefineProperty(
      L"Components", [this](TReader* r) { ReadControlTranslation(r); },
      [this](TWriter* w) { WriteControlTranslation(w); }, true);
}

void TTranslator::ReadDataLanguage(TReader* reader) {
  const UnicodeString ident = reader->ReadIdent();
  const auto value = vx::LanguageIdents().ValueOf(ident);
  if (!value) throw EReadError(L"Invalid property value: " + ident + L" is no language");
  FLanguage = static_cast<vx::TLanguage>(*value);
}

void TTranslator::WriteDataLanguage(TWriter* writer) {
  const auto ident = vx::LanguageIdents().NameOf(FLanguage);
  writer->WriteIdent(ident ? *ident : UnicodeString(L"lgFrench"));
}

void TTranslator::ReadControlTranslation(TReader* reader) { FTranslatedControls.LoadFromDfm(reader); }

void TTranslator::WriteControlTranslation(TWriter* writer) {
  if (FTranslatorManager) FTranslatorManager->UpdateTranslatedControls();
  FTranslatedControls.SaveToDfm(writer);
}

void TTranslator::DeclareProperties(TPropertyList& properties) {
  properties.Object(L"EditProperties", &TTranslator::EditProperties);
  // Stored through the defined property "Language", which is read without applying it.
  properties.Enum(L"Language", &TTranslator::Language, &TTranslator::SetLanguage, vx::LanguageIdents())
      .StoredWhen([](const TObject&) { return false; });
  properties.Event(L"OnLanguageChange", &TTranslator::OnLanguageChange);
}
