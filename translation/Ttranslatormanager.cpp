/*
 * Gathers the translator owner's components into a name-sorted objects list and hands it to the
 * translator's entries, either to bring them in line with the components or to apply a language.
 * At design time, unnamed components are named and reported on the way. Language application runs
 * with the owner scaled to 96 pixels per inch and always scales it back, even on failure. Each
 * caller fills the objects list afresh, and TranslateComponents empties it after use. The
 * design-time services work on the entries directly: copying geometry, copying letterless
 * captions, a completeness check and a terminology search in the browser.
 */
#include "translation/Ttranslatormanager.h"

#include <algorithm>
#include <cstdlib>

#include "platform/os/OpenDocument.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "translation/Ttranslator.h"

namespace {

// Letters as the C library classifies them in its default locale.
bool IsCLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// Percent-encoding of the UTF-8 bytes, as a query value must be sent.
UnicodeString EncodeQueryValue(const UnicodeString& text) {
  // Each UTF-8 byte outside the unreserved set becomes '%' and two hex digits. For example, "é" is
  // bytes 0xC3 0xA9, which gives "%C3%A9", and a space gives "%20".
  static const char hex[] = "0123456789ABCDEF";
  UnicodeString encoded;
  for (unsigned char byte : text.ToUtf8()) {
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
        byte == '-' || byte == '_' || byte == '.' || byte == '~') {
      encoded += static_cast<wchar_t>(byte);
    } else {
      encoded += L'%';
      // High nibble first: 0xC3 >> 4 is 12, giving 'C', and 0xC3 & 15 is 3, giving '3'.
      encoded += static_cast<wchar_t>(hex[byte >> 4]);
      encoded += static_cast<wchar_t>(hex[byte & 15]);
    }
  }
  return encoded;
}

}  // namespace

TTranslatorManager::TTranslatorManager(TTranslator& translator)
    : ParentTranslator(&translator), ObjectsList(std::make_unique<TObjectsList>()) {
  // GetTTranslatorOwner overwrites the kind only for a form, frame or quick report, so any other
  // owner leaves OwnerType at its initial -1.
  TComponentType kind = OwnerType;
  TranslatorOwner = GetTTranslatorOwner(kind);
  OwnerType = kind;
}

TTranslatorManager::~TTranslatorManager() = default;

bool TTranslatorManager::Designing() const { return ParentTranslator->ComponentState().Contains(csDesigning); }
TTranslatedControlsList& TTranslatorManager::Entries() const { return ParentTranslator->TranslatedControls(); }
vx::TLanguage TTranslatorManager::Language() const { return ParentTranslator->Language(); }

TComponent* TTranslatorManager::GetTTranslatorOwner(TComponentType& kind) {
  TComponent* owner = ParentTranslator->Owner();
  if (owner) {
    const TComponentType ownerKind = ComponentTypeOf(owner);
    if (ownerKind == ctForm || ownerKind == ctFrame || ownerKind == ctQuickReport) kind = ownerKind;
  }
  return owner;
}

// ---- the objects list ----

void TTranslatorManager::AddComponentsToObjectsList() {
  // The list is rebuilt from scratch, so a component deleted since the last call drops out.
  ObjectsList->clear();
  if (!TranslatorOwner) return;
  UnicodeString report;
  int unnamed = 0;
  bool renaming = true;
  for (int i = 0; i < TranslatorOwner->ComponentCount(); ++i) {
    TComponent* component = TranslatorOwner->Components(i);
    if (!IsListedKind(ComponentTypeOf(component))) continue;
    // Only design time renames; at run time an unnamed component is simply left out of the list.
    if (Designing() && component->Name().IsEmpty()) {
      // After one refusal the form is read-only: the others are only reported.
      if (renaming) renaming = NameUnnamedComponent(component);
      report += GetComponentPositionInfo(component) + L"\n";
      ++unnamed;
    }
    // A name made only of blanks is not listed, nor is a component whose renaming was refused.
    if (!Trim(component->Name()).IsEmpty()) ObjectsList->push_back({component->Name(), component});
  }
  // A stable sort keeps the owner's component order among names that compare equal.
  std::stable_sort(ObjectsList->begin(), ObjectsList->end(),
                   [](const TNamedComponent& a, const TNamedComponent& b) { return TranslationNamePrecedes(a.Name, b.Name); });
  // The owner is inserted after sorting so it always comes first. A quick-report owner gets no
  // entry of its own.
  if (OwnerType == ctForm || OwnerType == ctFrame)
    ObjectsList->insert(ObjectsList->begin(), TNamedComponent{TranslatorOwner->Name(), TranslatorOwner});
  if (unnamed > 0) {
    UnicodeString text = L"There was " + IntToStr(unnamed) + L" unnamed component(s) found.\n";
    if (renaming)
      text += L"TTranslator has renamed every unnamed component\n\n";
    else
      text += L"TTranslator can not rename any unnamed component because this form is 'Read Only'.\n"
              L"TTranslator will not handle these components until they are named:\n";
    Dialogs().MessageBox(text + report, L"Translator Message", MB_ICONWARNING);
  }
}

bool TTranslatorManager::NameUnnamedComponent(TComponent* component) {
  // The first character of the class name is dropped: "TButton" gives "Button", and the loop tries
  // RN_Button1, RN_Button2 and so on until FindComponent finds nothing.
  const UnicodeString base = component->ClassName().SubString(2, component->ClassName().Length());
  UnicodeString candidate;
  for (int n = 1;; ++n) {
    candidate = L"RN_" + base + IntToStr(n);
    if (!TranslatorOwner->FindComponent(candidate)) break;
  }
  try {
    component->SetName(candidate);
    return true;
  } catch (const EComponentError&) {
    return false;  // the name is refused: the component stays unnamed and is reported
  }
}

UnicodeString TTranslatorManager::GetComponentPositionInfo(TComponent* component) {
  const UnicodeString name = Trim(component->Name());
  // An unnamed component is identified by its index among the owner's components, such as
  // "Component[7]".
  UnicodeString line = L" - " + component->ClassName() + L" " +
                       (name.IsEmpty() ? L"Component[" + IntToStr(component->ComponentIndex()) + L"]" : name);
  // Only controls have a place on the form; a grid column, for one, has none.
  if (auto* control = dynamic_cast<TControl*>(component)) {
    const UnicodeString parent = control->Parent() ? Trim(control->Parent()->Name()) : UnicodeString();
    line += L": ( Top: " + IntToStr(control->Top()) + L" Left: " + IntToStr(control->Left()) + L" Parent: " + parent +
            L")";
  }
  return line;
}

void TTranslatorManager::InitializeTranslatorManager() {
  AddComponentsToObjectsList();
  if (Designing()) Entries().AdjustList(*ObjectsList, Language());
}

void TTranslatorManager::UpdateTranslatedControls() {
  AddComponentsToObjectsList();
  Entries().AdjustList(*ObjectsList, Language());
}

// ---- applying a language ----

bool TTranslatorManager::IsTranslatorOwnerScaled() {
  // Walks up the ownership chain to the first form and uses its Scaled setting. A form-kind
  // component that is not a TCustomForm, or no form at all, counts as scaled.
  for (TComponent* c = TranslatorOwner; c; c = c->Owner())
    if (ComponentTypeOf(c) == ctForm) {
      auto* form = dynamic_cast<TCustomForm*>(c);
      return form ? form->Scaled() : true;
    }
  return true;
}

// The list is emptied on success and on failure alike, so it never holds pointers past the
// translation.
void TTranslatorManager::TranslateComponents(const vx::TLanguage& language) {
  InitializeTranslatorManager();
  try {
    ApplyEntries(*ObjectsList, language);
  } catch (...) {
    ObjectsList->clear();
    throw;
  }
  ObjectsList->clear();
}

void TTranslatorManager::TranslateOwner(const vx::TLanguage& language) {
  // A one-item list is passed, so the stored objects list is left untouched.
  if (TranslatorOwner) ApplyEntries({TNamedComponent{TranslatorOwner->Name(), TranslatorOwner}}, language);
}

void TTranslatorManager::ApplyEntries(const TObjectsList& objects, const vx::TLanguage& language) {
  // The stored geometry is in 96-dpi units: the owner is brought back to 96 pixels per inch while it is
  // applied. Only a windowed control can be scaled.
  auto* owner = dynamic_cast<TWinControl*>(TranslatorOwner);
  // With no screen object, 96 is assumed, which makes the scaling a no-op; a zero reading skips
  // scaling altogether.
  const int ppi = Screen ? Screen->PixelsPerInch() : 96;
  const bool scaled = owner && ppi > 0 && IsTranslatorOwnerScaled();
  // ScaleBy(96, ppi) multiplies by 96/ppi. At 144 ppi, a 300-pixel width becomes 200 while the
  // entries are applied, and ScaleBy(ppi, 96) brings it back to 300.
  if (scaled) owner->ScaleBy(96, ppi);
  try {
    Entries().ChangeLanguage(objects, language);
  } catch (...) {
    if (scaled) owner->ScaleBy(ppi, 96);
    throw;
  }
  if (scaled) owner->ScaleBy(ppi, 96);
}

TComponent* TTranslatorManager::GetTStringManager(TComponent* component) {
  if (!component) return nullptr;
  for (int i = 0; i < component->ComponentCount(); ++i) {
    TComponent* owned = component->Components(i);
    // The class chain is walked by name, so a class derived from TStringManager also matches.
    for (const TMetaClass* c = &owned->ClassType(); c; c = c->ClassParent())
      if (c->ClassName() == L"TStringManager") return owned;
  }
  return nullptr;
}

// ---- design-time services ----

void TTranslatorManager::CopyComponentsProperties(bool position, bool size) {
  TTranslatedControlsList& entries = Entries();
  for (int i = 0; i < entries.GetCount(); ++i) {
    if (position) entries[i]->CopyPositionFrom(Language());
    if (size) entries[i]->CopySizeFrom(Language());
  }
}

bool TTranslatorManager::IsNonAlphaText(const UnicodeString& text) {
  // An empty text is not counted as letterless. "123" or "..." is letterless, and so is a text
  // whose only letters fall outside A to Z.
  return !text.IsEmpty() && std::none_of(text.Std().begin(), text.Std().end(), IsCLetter);
}

void TTranslatorManager::CopyNonAlphaCaption(bool ask) {
  const vx::TLanguage language = Language();
  const UnicodeString question =
      UnicodeString(L"The value of '%s' caption is '%s'.\n") +
      (language == vx::lgEnglish ? L"Do you want to copy it from English to French?"
                                 : L"Do you want to copy it from French to English?");
  // Without asking, the answer starts at Yes to All, so no dialog appears and every letterless
  // caption is copied.
  TModalResult answer = ask ? mrNone : mrYesToAll;
  TTranslatedControlsList& entries = Entries();
  for (int i = 0; i < entries.GetCount(); ++i) {
    TTranslatedControl& entry = *entries[i];
    const UnicodeString source = entry.Properties(language).Caption;
    // Only captions that differ between the two languages are offered.
    if (IsNonAlphaText(source) && entry.EnglishProperties.Caption != entry.FrenchProperties.Caption) {
      if (answer != mrYesToAll)
        answer = MessageDlg(Format(question, entry.NamePath, source), mtInformation,
                            TMsgDlgButtons{mbYes, mbNo, mbNoToAll, mbYesToAll}, 0);
      if (answer == mrYes || answer == mrYesToAll)
        entry.Properties(TTranslatedControl::OtherLanguage(language)).Caption = source;
    }
    // No to All stops the loop, while No skips only this entry.
    if (answer == mrNoToAll) break;
  }
}

void TTranslatorManager::ValidateFormIsCompletelyTranslated() {
  // Kind 0 stands for a caption and 1 for a hint; -1 in both means nothing is missing.
  FirstUntranslatedIndex = -1;
  FirstUntranslatedKind = -1;
  UnicodeString captions, hints;
  TTranslatedControlsList& entries = Entries();
  for (int i = 0; i < entries.GetCount(); ++i) {
    const TTranslatedControl& entry = *entries[i];
    auto check = [&](const UnicodeString& english, const UnicodeString& french, int kind, UnicodeString& list) {
      // A gap means exactly one side is blank after trimming. English "OK" with French "  " is
      // flagged; both blank or both filled pass.
      if (Trim(english).IsEmpty() == Trim(french).IsEmpty()) return;
      // The index and kind of the first gap are kept. Within one entry the caption is checked
      // first, so it wins over the hint.
      if (FirstUntranslatedIndex == -1) FirstUntranslatedIndex = i;
      if (FirstUntranslatedKind == -1) FirstUntranslatedKind = kind;
      list += L"\n\t" + Trim(entry.NamePath);
    };
    check(entry.EnglishProperties.Caption, entry.FrenchProperties.Caption, 0, captions);
    check(entry.EnglishProperties.Hint, entry.FrenchProperties.Hint, 1, hints);
  }
  if (Trim(captions).IsEmpty() && Trim(hints).IsEmpty()) {
    Dialogs().MessageBox(L"Form is completely Translated", L"", MB_OK);
    return;
  }
  UnicodeString text;
  if (!Trim(captions).IsEmpty()) text += L"Captions of these controls are no translated: " + captions + L"\n";
  if (!Trim(hints).IsEmpty()) text += L"Hints of these controls are no translated: " + hints;
  Dialogs().MessageBox(text, L"Form is not Completely Translated Warning", MB_ICONWARNING);
}

UnicodeString TTranslatorManager::VendrikSearchAddress(const UnicodeString& text, vx::TLanguage language) {
  // A non-empty environment variable replaces the built-in base address.
  const char* configured = std::getenv("QUORVEL_TERMINOLOGY_URL");
  const UnicodeString base = configured && *configured ? UnicodeString(configured) : UnicodeString(L"https://vendrik.example/search?");
  // The search index follows the language the text is written in.
  const wchar_t* index = language == vx::lgEnglish ? L"ent" : L"frt";
  return base + Format(L"lang=eng&i=1&index=%s&__index=%s&srchtxt=%s&comencsrch.x=0&comencsrch.y=0", index, index,
                       EncodeQueryValue(text));
}

void TTranslatorManager::SearchInVendrik(const UnicodeString& text, vx::TLanguage language) {
  // The look-up reports nothing when the browser cannot be started.
  UnicodeString reason;
  // The failure reason is filled in but not shown to the user.
  os::OpenDocument(VendrikSearchAddress(text, language), reason);
}
