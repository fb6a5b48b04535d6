/*
 * Holds the program-wide Application and Screen objects and the TApplication methods behind them:
 * Run shows the main form and hands control to the widget set's message loop until Terminate.
 * Event handlers run through Dispatch, which pushes the handler's form on FHandlingForms; forms
 * released meanwhile wait in FReleased and are freed only once that stack is empty, from Dispatch
 * or ProcessMessages. Forget scrubs a form being destroyed from all three places that point at it.
 * HandleException must be called inside a catch block and routes the exception to OnException or
 * the error box.
 */
#include "platform/vcl/Application.h"

#include <unistd.h>

#include <algorithm>
#include <climits>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

VX_IMPLEMENT_CLASS(TApplication, TComponent)
VX_IMPLEMENT_CLASS(TScreen, TComponent)

TApplication* Application = new TApplication(nullptr);
// Both globals are made during static initialisation with no owner, so nothing frees them through
// ownership.
TScreen* Screen = new TScreen(nullptr);

TApplication::TApplication(TComponent* owner) : TComponent(owner) {}

TApplication::~TApplication() = default;

void TApplication::Run() {
  // Show runs through Dispatch so an exception from it reaches HandleException, and a form
  // released while showing is freed as soon as it returns.
  if (FMainForm && FShowMainForm && !FTerminated) Dispatch(FMainForm, [this] { FMainForm->Show(); });
  // A Terminate called before Run, even from the main form's Show, keeps the loop from starting.
  if (!FTerminated && WidgetSet()) WidgetSet()->Run();
}

void TApplication::Terminate() {
  // The flag is set before Quit, so a later Run neither shows the main form nor enters the loop.
  FTerminated = true;
  if (WidgetSet()) WidgetSet()->Quit();
}

void TApplication::ProcessMessages() {
  if (WidgetSet()) WidgetSet()->ProcessMessages();
  // While any Dispatch is still running, a released form may still be in its handler, so the
  // freeing waits for the outermost Dispatch.
  if (FHandlingForms.empty()) FreeReleasedForms();
}

void TApplication::ReleaseForm(TCustomForm* form) {
  // A form released twice is listed once and so freed once.
  if (form && std::find(FReleased.begin(), FReleased.end(), form) == FReleased.end()) FReleased.push_back(form);
}

void TApplication::CancelRelease(TCustomForm* form) { std::erase(FReleased, form); }

void TApplication::FreeReleasedForms() {
  while (!FReleased.empty()) {
    // The form is popped before Free, so if its destruction calls Forget, CancelRelease finds
    // nothing left to remove; the last form released is freed first.
    TCustomForm* form = FReleased.back();
    FReleased.pop_back();
    form->Free();
  }
}

UnicodeString TApplication::ExeName() const {
  char path[PATH_MAX];
  // readlink does not append a terminator, so the length it returns bounds the view. On failure
  // the first command-line argument is used, or an empty string when there are none.
  ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
  if (length > 0) return UnicodeString::FromUtf8(std::string_view(path, static_cast<size_t>(length)));
  return FArguments.empty() ? UnicodeString() : FArguments.front();
}

void TApplication::SetLanguage(vx::TLanguage language) {
  // Any language other than English is taken as French; setting the current language again tells
  // the widget set nothing.
  language = language == vx::lgEnglish ? vx::lgEnglish : vx::lgFrench;
  if (language == FLanguage) return;
  FLanguage = language;
  if (WidgetSet()) WidgetSet()->LanguageChanged(language);
}

UnicodeString TApplication::Title() const {
  if (!FTitle.IsEmpty()) return FTitle;
  // The program's file name without folder and extension.
  UnicodeString name = ExeName();
  // Positions are 1-based as SubString takes them: for "/usr/bin/tool.bin" the slash is at 9,
  // leaving "tool.bin"; the dot is at 5, giving "tool". Since dot must exceed 1, a name such as
  // ".cfg" is kept whole.
  int slash = name.LastDelimiter(L"/\\");
  name = name.SubString(slash + 1, name.Length());
  int dot = name.LastDelimiter(L".");
  return dot > 1 ? name.SubString(1, dot - 1) : name;
}

void TApplication::SetArguments(int argc, const char* const* argv) {
  FArguments.clear();
  // A null argv entry becomes an empty string, so argument i still sits at index i.
  for (int i = 0; i < argc; ++i) FArguments.push_back(UnicodeString::FromUtf8(argv[i] ? argv[i] : ""));
}

UnicodeString TApplication::ParamStr(int index) const {
  // Index 0 comes from ExeName, not from the stored arguments.
  if (index == 0) return ExeName();
  // A negative or too-large index gives an empty string rather than an error.
  if (index < 0 || index >= static_cast<int>(FArguments.size())) return UnicodeString();
  return FArguments[static_cast<size_t>(index)];
}

UnicodeString TApplication::CommandLineTail() const {
  UnicodeString tail;
  for (size_t i = 1; i < FArguments.size(); ++i) {
    if (i > 1) tail += L' ';
    const UnicodeString& arg = FArguments[i];
    // For the arguments prog, a, b c and an empty one, the tail is: a "b c" "".
    if (arg.IsEmpty() || arg.Pos(L" ") > 0 || arg.Pos(L"\t") > 0) tail += L"\"" + arg + L"\"";
    else tail += arg;
  }
  return tail;
}

void TApplication::HandleException(TObject* sender) {
  try {
    // Rethrows the exception being handled; called with none active, this ends the program through
    // std::terminate.
    throw;
  } catch (const EAbort&) {
    // Silent by design: EAbort ends an operation without a message.
  } catch (const Exception& e) {
    if (OnException) OnException(sender, e);
    else ShowException(e);
  } catch (const std::exception& e) {
    // A standard library exception is turned into an Exception, so OnException handlers see a
    // single type.
    Exception wrapped(ShownFailure(e));
    if (OnException) OnException(sender, wrapped);
    else ShowException(wrapped);
  } catch (...) {
    // An exception of any other type is reported with an empty message.
    Exception wrapped{UnicodeString()};
    if (OnException) OnException(sender, wrapped);
    else ShowException(wrapped);
  }
}

void TApplication::ShowException(const Exception& e) {
  UnicodeString text = e.Message;
  // A period is added only when the last character's code exceeds '.': "Disk full" becomes "Disk
  // full.", while "Done." and "Stop!" stay as they are.
  if (!text.IsEmpty() && text[text.Length()] > L'.') text += L'.';
  Dialogs().MessageBox(text, Title(), MB_OK | MB_ICONSTOP);
}

int TApplication::MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags) {
  return Dialogs().MessageBox(text, caption, flags);
}

void TApplication::Notification(TComponent* component, TOperation operation) {
  // Drops the pointer when the main form is removed, so Run never shows a freed form.
  if (operation == opRemove && component == FMainForm) FMainForm = nullptr;
}

void TApplication::Forget(TCustomForm* form) {
  if (FMainForm == form) FMainForm = nullptr;
  CancelRelease(form);
  // Handler entries are set to null rather than erased, so each Dispatch's pop_back still removes
  // its own entry, and HandlingForm returns null for a freed form.
  std::replace(FHandlingForms.begin(), FHandlingForms.end(), form, static_cast<TCustomForm*>(nullptr));
}

TCustomForm* TApplication::FormOfSender(TObject* sender) {
  // A control gives its parent form; failing that, the owner chain is climbed from the sender
  // itself to the first form.
  if (auto* control = dynamic_cast<TControl*>(sender))
    if (TCustomForm* form = GetParentForm(control)) return form;
  for (auto* component = dynamic_cast<TComponent*>(sender); component; component = component->Owner())
    if (auto* form = dynamic_cast<TCustomForm*>(component)) return form;
  return nullptr;
}

TOtherFormsDisabled::TOtherFormsDisabled(const TCustomForm* keep) {
  for (int i = 0; i < Screen->FormCount(); ++i) {
    TCustomForm* form = Screen->Forms(i);
    // Only forms enabled now are disabled and remembered, so forms that were already disabled stay
    // disabled afterwards.
    if (form != keep && form->Enabled()) {
      form->SetEnabled(false);
      FDisabled.push_back(form);
    }
  }
}

// Re-enables each remembered form only while Screen still lists it, so a form freed meanwhile is
// not touched.
TOtherFormsDisabled::~TOtherFormsDisabled() {
  // A form destroyed meanwhile has left the screen's list.
  for (TCustomForm* form : FDisabled)
    for (int i = 0; i < Screen->FormCount(); ++i)
      if (Screen->Forms(i) == form) form->SetEnabled(true);
}
