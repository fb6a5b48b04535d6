// Forms and frames: TCustomForm (caption, client size, position, show, close, modal runs, scaling
// from its design resolution) with TForm, and TFrame; GetParentForm.
#pragma once

#include "platform/vcl/Controls.h"
#include "platform/vcl/WindowPlacement.h"

class TMainMenu;

class TScrollingWinControl : public TWinControl {
  VX_CLASS(TScrollingWinControl, TWinControl)
public:
  using TWinControl::TWinControl;
  bool AutoScroll() const { return FAutoScroll; }
  void SetAutoScroll(bool value) { FAutoScroll = value; }
  static void DeclareProperties(TPropertyList& properties);

private:
  bool FAutoScroll = true;
};

enum TPosition {
  poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter, poDesktopCenter,
  poMainFormCenter, poOwnerFormCenter
};
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = unsigned;
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

class TCustomForm : public TScrollingWinControl {
  VX_CLASS(TCustomForm, TScrollingWinControl)
public:
  // The window frame around the client area, as a sizeable window has it at 96 pixels per inch, and
  // the thin one of a dialog (bsDialog), which the dialogs' outer sizes were designed with.
  static constexpr int FrameWidth = 16;
  static constexpr int FrameHeight = 39;
  static constexpr int DialogFrameWidth = 6;
  static constexpr int DialogFrameHeight = 27;
  int WindowFrameWidth() const { return FBorderStyle == bsDialog ? DialogFrameWidth : FrameWidth; }
  int WindowFrameHeight() const { return FBorderStyle == bsDialog ? DialogFrameHeight : FrameHeight; }

  explicit TCustomForm(TComponent* owner);
  ~TCustomForm() override;

  // Reads the form's design from its form file text (components, properties, events bound to the
  // methods the form registered); raises EParserError or EReadError naming the line.
  void ReadFormFile(const UnicodeString& text);

  int ClientWidth() const override { return Width() - WindowFrameWidth(); }
  int ClientHeight() const override { return Height() - WindowFrameHeight(); }
  void SetClientWidth(int value) override { SetWidth(value + WindowFrameWidth()); }
  void SetClientHeight(int value) override { SetHeight(value + WindowFrameHeight()); }

  TPosition Position() const { return FPosition; }
  void SetPosition(TPosition value) { FPosition = value; }
  TFormBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TFormBorderStyle value);
  TBorderIcons BorderIcons() const { return FBorderIcons; }
  void SetBorderIcons(TBorderIcons value);
  TWindowState WindowState() const { return FPlacement.State(); }
  // Back to wsNormal, the window takes the bounds set while it was maximised or minimised.
  void SetWindowState(TWindowState value);
  // Whether the user can resize the window, and so maximise it.
  bool Sizeable() const { return FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin; }
  // While the window is maximised or minimised, its size is the window system's: bounds set then are the
  // ones it is restored to, and the form keeps the window's.
  void SetBounds(int left, int top, int width, int height) override;
  // A design's geometry (a language's) is given to a form between these: the form and its controls are
  // laid out at the size the form file gave it (a form made in code, at its normal size) and take the
  // design's places and size, brought down to the work area as a form being shown is. A form shown
  // normally takes the design's size (its window keeps its place); a maximised or minimised one takes
  // it as its restored bounds and is laid out to the window the user sees again, as if it had been
  // restored, changed and maximised again. A form that the design gives no size keeps the one it had.
  // EndDesignLayout is true when the form took the design's size: its own layout on resizing (OnResize)
  // is then to run once more, by the caller, where an exception from it can pass.
  void BeginDesignLayout();
  bool EndDesignLayout();
  TFormStyle FormStyle() const { return FFormStyle; }
  void SetFormStyle(TFormStyle value) { FFormStyle = value; }
  bool KeyPreview() const { return FKeyPreview; }
  void SetKeyPreview(bool value) { FKeyPreview = value; }
  bool Scaled() const { return FScaled; }
  void SetScaled(bool value) { FScaled = value; }
  // The resolution the form's geometry is expressed in: its design resolution while the form file
  // is read, the screen's once a scaled form has been scaled to it.
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
  int TextHeight() const { return FTextHeight; }
  void SetTextHeight(int value) { FTextHeight = value; }
  bool OldCreateOrder() const { return FOldCreateOrder; }
  void SetOldCreateOrder(bool value) { FOldCreateOrder = value; }
  // The menu bar shown above the client area.
  TMainMenu* Menu() const { return FMenu; }
  void SetMenu(TMainMenu* menu);
  TWinControl* ActiveControl() const { return FActiveControl; }
  void SetActiveControl(TWinControl* control) { FActiveControl = control; }

  void SetVisible(bool visible) override;
  // Asks OnCloseQuery, then OnClose decides: the main form ends the application, a modal form
  // ends its modal run, another form hides (or is freed with caFree).
  void Close();
  virtual bool CloseQuery();
  // Hides the form and frees it once the event handler running now has returned.
  void Release();
  // Shows the form and waits until it closes or gets a ModalResult; returns that result.
  virtual TModalResult ShowModal();
  bool Modal() const { return FModal; }
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult value);
  void ChangeScale(int numerator, int denominator) override;
  bool CanHavePeer() const override { return true; }
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  // PixelsPerInch and TextHeight are the form's own, written after its published properties.
  void DefineProperties(TFiler* filer) override;

  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnActivate;
  TNotifyEvent OnDeactivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;
  static void DeclareProperties(TPropertyList& properties);

protected:
  TBounds BoundsToChange() const override;
  void BoundsChanged() override;
  // A smallest size larger than the screen's work area gives way to the work area.
  void ConstrainSize(int& width, int& height) const override;

private:
  // Whether the shown window has the size the window system gives it: maximised or minimised.
  bool SizedByWindowState() const;
  // A form larger than the screen's work area is brought down to it; one whose Position centres it goes
  // to the middle of the work area (before its window is made).
  void PlaceOnScreen();
  // The bounds no wider or taller than the work area, and centred in it when centre is set: a centred
  // form never starts above or left of it, as Windows keeps a centred form's title bar on the screen.
  static TBounds FittedToWorkArea(TBounds bounds, bool centre);
  TPosition FPosition = poDefaultPosOnly;
  TFormBorderStyle FBorderStyle = bsSizeable;
  TBorderIcons FBorderIcons = (1u << biSystemMenu) | (1u << biMinimize) | (1u << biMaximize);
  TFormStyle FFormStyle = fsNormal;
  bool FKeyPreview = false;
  bool FScaled = true;
  int FPixelsPerInch;
  int FTextHeight = 13;
  bool FOldCreateOrder = false;
  TWinControl* FActiveControl = nullptr;
  TMainMenu* FMenu = nullptr;
  bool FModal = false;
  bool FClosing = false;
  bool FShowWhenLoaded = false;
  TModalResult FModalResult = mrNone;
  TWindowPlacement FPlacement;
  int FDesignWidth = 0, FDesignHeight = 0;  // as the form file gave them, once it is read
};

// A box whose children may reach beyond it: scroll bars then show the rest.
class TScrollBox : public TScrollingWinControl {
  VX_CLASS(TScrollBox, TScrollingWinControl)
public:
  using TScrollingWinControl::TScrollingWinControl;
  // Whether what it holds sits in its middle, across and down, where it is smaller than the box
  // (a page in a preview); else it starts at the top left.
  bool CenterContents() const { return FCenterContents; }
  void SetCenterContents(bool value) {
    FCenterContents = value;
    NotifyPeer(TPeerChange::Alignment);
  }

private:
  bool FCenterContents = false;
};

class TForm : public TCustomForm {
  VX_CLASS(TForm, TCustomForm)
public:
  using TCustomForm::TCustomForm;
};

class TCustomFrame : public TScrollingWinControl {
  VX_CLASS(TCustomFrame, TScrollingWinControl)
public:
  explicit TCustomFrame(TComponent* owner);
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
};

class TFrame : public TCustomFrame {
  VX_CLASS(TFrame, TCustomFrame)
public:
  using TCustomFrame::TCustomFrame;
};

// The form a control sits on, or null.
TCustomForm* GetParentForm(TControl* control);
