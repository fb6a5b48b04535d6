// The application object (forms, message loop, command line, exception box) and the screen.
#pragma once

#include <vector>

#include "platform/rtl/Language.h"
#include "platform/vcl/Forms.h"

class TApplication : public TComponent {
  VX_CLASS(TApplication, TComponent)
public:
  explicit TApplication(TComponent* owner);
  ~TApplication() override;

  void Initialize() {}
  // Creates a form owned by the application; the first one created becomes the main form.
  template <class T>
  void CreateForm(T*& reference) {
    reference = new T(this);
    if (!FMainForm) FMainForm = reference;
  }
  TCustomForm* MainForm() const { return FMainForm; }
  void SetMainForm(TCustomForm* form) { FMainForm = form; }
  bool ShowMainForm() const { return FShowMainForm; }
  void SetShowMainForm(bool value) { FShowMainForm = value; }

  // Shows the main form and runs the message loop until Terminate; without a widget set there is no
  // loop to run and Run returns once the main form has been shown.
  void Run();
  void Terminate();
  bool Terminated() const { return FTerminated; }
  void ProcessMessages();

  // The language the user interface speaks now: the one forms were last translated to. The platform's
  // own windows (the report preview) and the window system's standard dialogs speak it too.
  vx::TLanguage Language() const { return FLanguage; }
  void SetLanguage(vx::TLanguage language);

  UnicodeString Title() const;
  void SetTitle(const UnicodeString& title) { FTitle = title; }
  UnicodeString ExeName() const;

  // The command line: argument 0 is the program.
  void SetArguments(int argc, const char* const* argv);
  void SetArguments(const std::vector<UnicodeString>& arguments) { FArguments = arguments; }
  int ParamCount() const { return FArguments.empty() ? 0 : static_cast<int>(FArguments.size()) - 1; }
  UnicodeString ParamStr(int index) const;
  // What followed the program name, the arguments joined by one blank each and an argument with
  // blanks (or an empty one) between double quotes, as a Windows command line writes it.
  UnicodeString CommandLineTail() const;

  // Runs an event handler: an exception it raises goes to HandleException instead of further.
  // Forms released meanwhile are freed once the outermost handler has returned.
  template <class F>
  void Dispatch(TObject* sender, F&& handler) {
    FHandlingForms.push_back(FormOfSender(sender));
    try {
      handler();
    } catch (...) {
      HandleException(sender);
    }
    FHandlingForms.pop_back();
    if (FHandlingForms.empty()) FreeReleasedForms();
  }
  // The form whose event handler runs now (the innermost one's): the form of the control or component
  // whose event it handles; null outside handlers, or when that is on no form. The boxes it asks are
  // its window's.
  TCustomForm* HandlingForm() const { return FHandlingForms.empty() ? nullptr : FHandlingForms.back(); }
  // Frees the form later, when no event handler of it can still be running (Release, caFree).
  void ReleaseForm(TCustomForm* form);
  // The form is being freed otherwise: it is no longer to be freed later.
  void CancelRelease(TCustomForm* form);
  void FreeReleasedForms();
  // Called inside a catch block: OnException when assigned, else the exception box.
  void HandleException(TObject* sender);
  // The exception box: the message (with a final '.' added as the platform does) under the
  // application's title, with the error icon.
  void ShowException(const Exception& e);
  std::function<void(TObject* sender, const Exception& e)> OnException;

  int MessageBox(const UnicodeString& text, const UnicodeString& caption, unsigned flags);

  void Notification(TComponent* component, TOperation operation) override;
  // A form being destroyed, whoever owns it.
  void Forget(TCustomForm* form);

private:
  static TCustomForm* FormOfSender(TObject* sender);
  TCustomForm* FMainForm = nullptr;
  bool FShowMainForm = true;
  bool FTerminated = false;
  UnicodeString FTitle;
  vx::TLanguage FLanguage = vx::lgEnglish;
  std::vector<UnicodeString> FArguments;
  // One per handler running, the innermost last (null where it belongs to no form, or its form was freed).
  std::vector<TCustomForm*> FHandlingForms;
  std::vector<TCustomForm*> FReleased;
};

class TScreen : public TComponent {
  VX_CLASS(TScreen, TComponent)
public:
  explicit TScreen(TComponent* owner) : TComponent(owner) {}
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // A new size makes the whole screen the work area, until SetWorkArea says otherwise.
  void SetSize(int width, int height) {
    FWidth = width;
    FHeight = height;
    FWorkArea = {0, 0, width, height};
  }
  // The part of the screen that windows are given, without the desktop's panels and docks: where a
  // maximised form goes and where a centred one is placed.
  const TBounds& WorkArea() const { return FWorkArea; }
  void SetWorkArea(const TBounds& area) { FWorkArea = area; }
  // Every form that exists now, whoever owns it, in the order they were made.
  int FormCount() const { return static_cast<int>(FForms.size()); }
  TCustomForm* Forms(int index) const { return FForms.at(static_cast<size_t>(index)); }
  void AddForm(TCustomForm* form) { FForms.push_back(form); }
  void RemoveForm(TCustomForm* form) { std::erase(FForms, form); }

private:
  std::vector<TCustomForm*> FForms;
  int FPixelsPerInch = 96;
  int FWidth = 1920;
  int FHeight = 1080;
  TBounds FWorkArea{0, 0, 1920, 1080};
};

// While a long run goes on (a download, a report) nobody should start another action: every form but
// the one showing its progress takes no input for the life of the object.
class TOtherFormsDisabled {
public:
  explicit TOtherFormsDisabled(const TCustomForm* keep);
  ~TOtherFormsDisabled();
  TOtherFormsDisabled(const TOtherFormsDisabled&) = delete;
  TOtherFormsDisabled& operator=(const TOtherFormsDisabled&) = delete;

private:
  std::vector<TCustomForm*> FDisabled;
};

extern TApplication* Application;
extern TScreen* Screen;
