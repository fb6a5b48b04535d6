#include "platform/vcl/Forms.h"

#include <algorithm>

#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/SizeConstraints.h"
#include "platform/vcl/StdCtrls.h"

VX_IMPLEMENT_CLASS(TScrollingWinControl, TWinControl)
VX_IMPLEMENT_CLASS(TCustomForm, TScrollingWinControl)
VX_IMPLEMENT_CLASS(TForm, TCustomForm)
VX_IMPLEMENT_CLASS(TScrollBox, TScrollingWinControl)
VX_IMPLEMENT_CLASS(TCustomFrame, TScrollingWinControl)
VX_IMPLEMENT_CLASS(TFrame, TCustomFrame)

void TScrollingWinControl::DeclareProperties(TPropertyList& p) {
  p.Boolean(L"AutoScroll", &TScrollingWinControl::AutoScroll, &TScrollingWinControl::SetAutoScroll)
      .DefaultValue(1LL);
}

TCustomForm* GetParentForm(TControl* control) {
  TControl* top = control;
  while (top && top->Parent()) top = top->Parent();
  return dynamic_cast<TCustomForm*>(top);
}

TCustomForm::TCustomForm(TComponent* owner) : TScrollingWinControl(owner), FPixelsPerInch(Screen->PixelsPerInch()) {
  FVisible = false;
  SetParentFont(false);
  SetBounds(0, 0, 320 + FrameWidth, 240 + FrameHeight);
  Screen->AddForm(this);
}

TCustomForm::~TCustomForm() {
  // The menu outlives this part of the form while the components are destroyed.
  if (FMenu) FMenu->OnChange = nullptr;
  // Freed now, a released form is no longer to be freed when the OnDestroy handler's dispatch ends.
  Application->CancelRelease(this);
  if (OnDestroy) Application->Dispatch(this, [this] { OnDestroy(this); });
  Application->Forget(this);
  Screen->RemoveForm(this);
}

void TCustomForm::ReadFormFile(const UnicodeString& text) {
  ReadFormText(this, text);
  if (OnCreate) OnCreate(this);
  // A form whose file says Visible = True shows once it is complete.
  if (FShowWhenLoaded) {
    FShowWhenLoaded = false;
    Show();
  }
}

void TCustomForm::Loaded() {
  TScrollingWinControl::Loaded();
  // A form designed at another resolution grows or shrinks to the screen's.
  int screenPpi = Screen->PixelsPerInch();
  if (FScaled && FPixelsPerInch > 0 && FPixelsPerInch != screenPpi) ScaleBy(screenPpi, FPixelsPerInch);
  FPixelsPerInch = screenPpi;
  FDesignWidth = Width();
  FDesignHeight = Height();
}

void TCustomForm::ChangeScale(int numerator, int denominator) {
  if (numerator == denominator) return;
  // A form scales its client area; its frame stays as the window system draws it.
  int clientWidth = MulDiv(ClientWidth(), numerator, denominator);
  int clientHeight = MulDiv(ClientHeight(), numerator, denominator);
  DisableAlign();
  for (int i = 0; i < ControlCount(); ++i) Controls(i)->ChangeScale(numerator, denominator);
  SetBounds(Left(), Top(), clientWidth + WindowFrameWidth(), clientHeight + WindowFrameHeight());
  Font()->SetHeight(MulDiv(Font()->Height(), numerator, denominator));
  ForgetAnchorSize();
  EnableAlign();
}

void TCustomForm::SetBorderStyle(TFormBorderStyle value) {
  if (value == FBorderStyle) return;
  FBorderStyle = value;
  Realign();  // the frame's width changes the client area
  NotifyPeer(TPeerChange::Style);
}

void TCustomForm::SetBorderIcons(TBorderIcons value) {
  if (value == FBorderIcons) return;
  FBorderIcons = value;
  NotifyPeer(TPeerChange::Style);
}

void TCustomForm::SetWindowState(TWindowState value) {
  if (value == FPlacement.State()) return;
  FPlacement.SetState(value);
  NotifyPeer(TPeerChange::Style);
  if (SizedByWindowState()) return;
  if (const std::optional<TBounds> restored = FPlacement.TakeBoundsToRestore())
    SetBounds(restored->Left, restored->Top, restored->Width, restored->Height);
}

bool TCustomForm::SizedByWindowState() const {
  const TWindowState state = FPlacement.State();
  return Peer() && !FPlacement.LayingOut() && (state == wsMinimized || (state == wsMaximized && Sizeable()));
}

void TCustomForm::ConstrainSize(int& width, int& height) const {
  const TBounds& area = Screen->WorkArea();
  Constraints()->ConstrainOnScreen(width, height, area.Width, area.Height);
}

void TCustomForm::SetBounds(int left, int top, int width, int height) {
  if (SizedByWindowState()) {
    ConstrainSize(width, height);
    FPlacement.KeepBoundsToRestore({left, top, width, height});
    return;
  }
  FPlacement.NoteBoundsSetOnForm();
  TScrollingWinControl::SetBounds(left, top, width, height);
}

TBounds TCustomForm::BoundsToChange() const {
  return SizedByWindowState() ? FPlacement.NormalBounds() : TScrollingWinControl::BoundsToChange();
}

void TCustomForm::BoundsChanged() {
  if (!SizedByWindowState()) FPlacement.SetNormalBounds(Bounds());
  TScrollingWinControl::BoundsChanged();
}

void TCustomForm::BeginDesignLayout() {
  if (FPlacement.LayingOut()) return;
  const TBounds start = SizedByWindowState() ? FPlacement.NormalBounds() : Bounds();
  FPlacement.BeginLayout(Bounds());
  // The design's geometry is made for the form's size as it was designed (a form made without a form
  // file has no other than its normal one): the form and its controls start from there (the window stays
  // as it is).
  const bool designed = FDesignWidth > 0;
  UpdateBoundsFromPeer(start.Left, start.Top, designed ? FDesignWidth : start.Width,
                       designed ? FDesignHeight : start.Height);
}

bool TCustomForm::EndDesignLayout() {
  if (!FPlacement.LayingOut()) return false;
  // A design larger than the screen's work area is brought down to it, as the form was when it was shown.
  FPlacement.SetNormalBounds(FittedToWorkArea(FPlacement.NormalBounds(), false));
  const std::optional<TWindowPlacement::TLayoutEnd> end = FPlacement.EndLayout();
  if (!end) return false;
  if (end->DesignSetBounds && !SizedByWindowState()) {
    // A normal window takes the design's size where it is: now, even when the form already had it
    // before it started from the form file's. The form's own layout on resizing is to run once more,
    // now that its controls are aligned to that size.
    const TBounds fitted = FittedToWorkArea(Bounds(), false);
    TScrollingWinControl::SetBounds(fitted.Left, fitted.Top, fitted.Width, fitted.Height);
    FPlacement.NoteBoundsSetOnForm();
    NotifyPeer(TPeerChange::Bounds);
    return true;
  }
  const TBounds& before = end->FormBounds;
  UpdateBoundsFromPeer(before.Left, before.Top, before.Width, before.Height);
  return false;
}

void TCustomForm::PlaceOnScreen() {
  // Centred once, when it is shown: a form that changes size later stays where it is (or was put).
  const bool centred = FPosition == poScreenCenter || FPosition == poDesktopCenter || FPosition == poMainFormCenter ||
                       FPosition == poOwnerFormCenter;
  const TBounds placed = FittedToWorkArea(Bounds(), centred);
  SetBounds(placed.Left, placed.Top, placed.Width, placed.Height);
}

TBounds TCustomForm::FittedToWorkArea(TBounds bounds, bool centre) {
  const TBounds& area = Screen->WorkArea();
  if (area.Width <= 0 || area.Height <= 0) return bounds;
  bounds.Width = std::min(bounds.Width, area.Width);
  bounds.Height = std::min(bounds.Height, area.Height);
  if (centre) {
    bounds.Left = area.Left + (area.Width - bounds.Width) / 2;
    bounds.Top = area.Top + (area.Height - bounds.Height) / 2;
  }
  return bounds;
}

void TCustomForm::SetVisible(bool visible) {
  if (ComponentState().Contains(csLoading)) {
    FShowWhenLoaded = visible;
    return;
  }
  if (visible == FVisible) return;
  FVisible = visible;
  if (visible) {
    if (OnShow) OnShow(this);
    // OnShow may have closed the form again.
    if (!FVisible) return;
    PlaceOnScreen();
    CreatePeer();
    NotifyPeer(TPeerChange::Visible);
  } else {
    NotifyPeer(TPeerChange::Visible);
    DestroyPeer();
    if (OnHide) OnHide(this);
  }
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::Close() {
  if (FClosing) return;
  FClosing = true;
  struct TReset {
    bool& Flag;
    ~TReset() { Flag = false; }
  } reset{FClosing};
  if (FModal) {
    // A modal form closed by the user or by code ends its run with mrCancel unless it has a result.
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    if (OnClose) OnClose(this, action);
    if (action == caNone) return;
    if (FModalResult == mrNone) SetModalResult(mrCancel);
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application->MainForm() == this) Application->Terminate();
  else if (action == caHide || action == caMinimize) Hide();
  else Release();
}

void TCustomForm::Release() {
  Hide();
  Application->ReleaseForm(this);
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || FModal) throw EInvalidOperation(L"Cannot make a visible window modal");
  FModal = true;
  FModalResult = mrNone;
  struct TEnd {
    TCustomForm& Form;
    ~TEnd() {
      Form.FModal = false;
      Form.Hide();
    }
  } end{*this};
  Show();
  if (FModalResult == mrNone && FVisible) Dialogs().RunModal(*this);
  if (Application->Terminated() && FModalResult == mrNone) FModalResult = mrCancel;
  return FModalResult;
}

void TCustomForm::SetModalResult(TModalResult value) {
  if (value == FModalResult) return;
  FModalResult = value;
  NotifyPeer(TPeerChange::ModalResult);
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (menu == FMenu) return;
  if (FMenu) FMenu->OnChange = nullptr;
  FMenu = menu;
  if (FMenu) FMenu->OnChange = [this] { NotifyPeer(TPeerChange::Items); };
  NotifyPeer(TPeerChange::Items);
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TScrollingWinControl::Notification(component, operation);
  if (operation == opRemove && component == FActiveControl) FActiveControl = nullptr;
  if (operation == opRemove && component == FMenu) SetMenu(nullptr);
}

void TCustomForm::DefineProperties(TFiler* filer) {
  TScrollingWinControl::DefineProperties(filer);
  filer->DefineProperty(
      L"PixelsPerInch", [this](TReader* r) { FPixelsPerInch = static_cast<int>(r->ReadInteger()); },
      [this](TWriter* w) { w->WriteInteger(FPixelsPerInch); }, true);
  filer->DefineProperty(
      L"TextHeight", [this](TReader* r) { FTextHeight = static_cast<int>(r->ReadInteger()); },
      [this](TWriter* w) { w->WriteInteger(FTextHeight); }, true);
}

void TCustomForm::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // Controls first, then the components that have no parent control (e-mail components, translators).
  TScrollingWinControl::GetChildren(proc, root);
  if (root != this) return;
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
}

void TCustomForm::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo positions{L"poDesigned",       L"poDefault",       L"poDefaultPosOnly",
                                   L"poDefaultSizeOnly", L"poScreenCenter", L"poDesktopCenter",
                                   L"poMainFormCenter", L"poOwnerFormCenter"};
  static const TEnumInfo borderStyles{L"bsNone", L"bsSingle", L"bsSizeable", L"bsDialog", L"bsToolWindow",
                                      L"bsSizeToolWin"};
  static const TEnumInfo borderIcons{L"biSystemMenu", L"biMinimize", L"biMaximize", L"biHelp"};
  static const TEnumInfo windowStates{L"wsNormal", L"wsMinimized", L"wsMaximized"};
  static const TEnumInfo formStyles{L"fsNormal", L"fsMDIChild", L"fsMDIForm", L"fsStayOnTop"};
  auto never = [](const TObject&) { return false; };
  // The outer size follows the client size, which is what the file keeps.
  p.Integer(L"Width", &TControl::Width, &TControl::SetWidth).StoredWhen(never);
  p.Integer(L"Height", &TControl::Height, &TControl::SetHeight).StoredWhen(never);
  p.Integer(L"Color", &TControl::Color, &TControl::SetColor, &ColorIdents());
  // A form has no parent to take its font and colour from.
  p.Boolean(L"ParentColor", &TControl::ParentColor, &TControl::SetParentColor).StoredWhen(never);
  p.Boolean(L"ParentFont", &TControl::ParentFont, &TControl::SetParentFont).StoredWhen(never);
  p.Object(L"Font", &TControl::Font);
  DeclareCaption(p);
  p.Integer(L"ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight);
  p.Integer(L"ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth);
  p.Set(L"BorderIcons", &TCustomForm::BorderIcons, &TCustomForm::SetBorderIcons, borderIcons)
      .DefaultValue(static_cast<long long>((1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize)));
  p.Enum(L"BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle, borderStyles)
      .DefaultValue(static_cast<long long>(bsSizeable));
  p.Enum(L"FormStyle", &TCustomForm::FormStyle, &TCustomForm::SetFormStyle, formStyles)
      .DefaultValue(static_cast<long long>(fsNormal));
  p.Boolean(L"KeyPreview", &TCustomForm::KeyPreview, &TCustomForm::SetKeyPreview).DefaultValue(0LL);
  p.Boolean(L"OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder);
  p.Enum(L"Position", &TCustomForm::Position, &TCustomForm::SetPosition, positions)
      .DefaultValue(static_cast<long long>(poDefaultPosOnly));
  p.Boolean(L"Scaled", &TCustomForm::Scaled, &TCustomForm::SetScaled).DefaultValue(1LL);
  p.Enum(L"WindowState", &TCustomForm::WindowState, &TCustomForm::SetWindowState, windowStates)
      .DefaultValue(static_cast<long long>(wsNormal));
  p.Component(L"ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
  p.Component(L"Menu", &TCustomForm::Menu, &TCustomForm::SetMenu);
  p.Boolean(L"Visible", &TControl::Visible, &TControl::SetVisible).DefaultValue(0LL);
  p.Event(L"OnActivate", &TCustomForm::OnActivate);
  p.Event(L"OnClose", &TCustomForm::OnClose);
  p.Event(L"OnCloseQuery", &TCustomForm::OnCloseQuery);
  p.Event(L"OnCreate", &TCustomForm::OnCreate);
  p.Event(L"OnDeactivate", &TCustomForm::OnDeactivate);
  p.Event(L"OnDestroy", &TCustomForm::OnDestroy);
  p.Event(L"OnHide", &TCustomForm::OnHide);
  p.Event(L"OnShow", &TCustomForm::OnShow);
}

TCustomFrame::TCustomFrame(TComponent* owner) : TScrollingWinControl(owner) { SetBounds(0, 0, 320, 240); }

void TCustomFrame::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  TScrollingWinControl::GetChildren(proc, root);
  if (root != this) return;
  for (int i = 0; i < ComponentCount(); ++i)
    if (!Components(i)->HasParent()) proc(Components(i));
}


