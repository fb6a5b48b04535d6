// Controls: TControl (geometry, caption, hint, visibility, alignment, font, colour) and TWinControl
// (child controls, tab order, alignment of children, scaling). Each setter updates the peer.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/ControlPeer.h"
#include "platform/vcl/Graphics.h"

class TWinControl;
class TPopupMenu;
class TSizeConstraints;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient, alCustom };
enum TAnchorKind { akLeft, akTop, akRight, akBottom };
using TAnchors = unsigned;  // bits (1 << TAnchorKind)
constexpr TAnchors DefaultAnchors = (1u << akLeft) | (1u << akTop);
enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TModalResultValue {
  mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7,
  mrClose = 8, mrHelp = 9, mrTryAgain = 10, mrContinue = 11, mrAll = 12, mrNoToAll = 13, mrYesToAll = 14
};
using TModalResult = int;

const TEnumInfo& AlignIdents();
const TEnumInfo& AlignmentIdents();
const TEnumInfo& ModalResultIdents();

// A control's place and size: in its parent's client area, or a form's on the screen.
struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  bool operator==(const TBounds&) const = default;
};

// A control told when the focus enters or leaves it (before its OnEnter and OnExit run).
class TFocusTarget {
public:
  virtual ~TFocusTarget() = default;
  virtual void DoEnter() {}
  virtual void DoExit() {}
};

class TControl : public TComponent {
  VX_CLASS(TControl, TComponent)
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  TWinControl* Parent() const { return FParent; }
  virtual void SetParent(TWinControl* parent);
  void SetParentComponent(TComponent* parent) override;
  TComponent* GetParentComponent() const override;
  bool HasParent() const override { return true; }
  void SetName(const UnicodeString& name) override;

  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  TBounds Bounds() const { return {FLeft, FTop, FWidth, FHeight}; }
  // Each changes one of the bounds that BoundsToChange gives, keeping the others.
  void SetLeft(int value);
  void SetTop(int value);
  void SetWidth(int value);
  void SetHeight(int value);
  virtual void SetBounds(int left, int top, int width, int height);
  virtual int ClientWidth() const { return FWidth; }
  virtual int ClientHeight() const { return FHeight; }
  virtual void SetClientWidth(int value) { SetWidth(value); }
  virtual void SetClientHeight(int value) { SetHeight(value); }

  // Caption and Text are the same text, a Windows window's text: the stored forms set either.
  UnicodeString Caption() const { return FText; }
  void SetCaption(const UnicodeString& text) { SetText(text); }
  UnicodeString Text() const { return FText; }
  virtual void SetText(const UnicodeString& text);
  UnicodeString Hint() const { return FHint; }
  void SetHint(const UnicodeString& hint);
  bool ShowHint() const { return FShowHint; }
  void SetShowHint(bool value);
  bool ParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool value);
  // Whether the hint shows as a tooltip: ShowHint set here, or taken from the parent through
  // ParentShowHint (a control whose ShowHint was read as true shows it whatever ParentShowHint says,
  // since setting ShowHint clears ParentShowHint, whatever order the stored forms give them in).
  bool HintShown() const;

  bool Visible() const { return FVisible; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return FEnabled; }
  virtual void SetEnabled(bool enabled);
  TAlign Align() const { return FAlign; }
  void SetAlign(TAlign align);
  TAnchors Anchors() const { return FAnchors; }
  void SetAnchors(TAnchors anchors) { FAnchors = anchors; }

  // The smallest and largest size the control takes; SetBounds keeps within them.
  TSizeConstraints* Constraints() const { return FConstraints.get(); }

  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* font) { FFont->Assign(font); }
  bool ParentFont() const { return FParentFont; }
  void SetParentFont(bool value);
  TColor Color() const { return FColor; }
  void SetColor(TColor color);
  bool ParentColor() const { return FParentColor; }
  void SetParentColor(bool value);

  TPopupMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }
  void Notification(TComponent* component, TOperation operation) override;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnResize;
  // Runs OnClick; a button also passes its ModalResult to its form.
  virtual void Click();

  // Resizes and moves the control by numerator/denominator, with the platform's rounding: edges are
  // scaled, so that adjacent controls stay adjacent.
  virtual void ChangeScale(int numerator, int denominator);

  TControlPeer* Peer() const { return FPeer.get(); }
  // Creates the widget (and its children's) when a widget set is installed and the parent has one.
  virtual void CreatePeer();
  virtual bool CanHavePeer() const;
  virtual void DestroyPeer();
  void NotifyPeer(TPeerChange what) const {
    if (FPeer) FPeer->Changed(what);
  }
  // Geometry changes the peer reports (the user resized a window) without echoing them back.
  void UpdateBoundsFromPeer(int left, int top, int width, int height);
  // A text the user typed, taken without echoing it back.
  virtual void UpdateTextFromPeer(const UnicodeString& text);

  void DefineProperties(TFiler* filer) override;
  static void DeclareProperties(TPropertyList& properties);

protected:
  friend class TWinControl;
  // The bounds that setting one of Left, Top, Width and Height changes: the control's own.
  virtual TBounds BoundsToChange() const { return Bounds(); }
  // The size brought within the control's Constraints, which SetBounds keeps it in.
  virtual void ConstrainSize(int& width, int& height) const;
  virtual void TextChanged() {}
  virtual void BoundsChanged();
  virtual void FontChanged();
  virtual void ColorChanged() { NotifyPeer(TPeerChange::Color); }
  // A parent's font or colour reaching the controls that follow it.
  void ParentFontChanged();
  void ParentColorChanged();
  // Defaults in the form file: a class sets what it stores when unchanged.
  TColor FDefaultColor = clBtnFace;
  bool FDefaultParentColor = true;

  TWinControl* FParent = nullptr;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  UnicodeString FText;
  std::unique_ptr<TControlPeer> FPeer;
  bool FVisible = true;

private:
  UnicodeString FHint;
  bool FShowHint = false;
  bool FParentShowHint = true;
  bool FEnabled = true;
  TAlign FAlign = alNone;
  TAnchors FAnchors = DefaultAnchors;
  std::unique_ptr<TFont> FFont;
  std::unique_ptr<TSizeConstraints> FConstraints;
  bool FParentFont = true;
  bool FSettingParentFont = false;
  TColor FColor = clBtnFace;
  bool FParentColor = true;
  TPopupMenu* FPopupMenu = nullptr;
  // Explicit* values a newer designer writes; kept so that reading then writing changes nothing.
  int FExplicit[4] = {0, 0, 0, 0};
  bool FHasExplicit[4] = {false, false, false, false};
};

class TWinControl : public TControl {
  VX_CLASS(TWinControl, TControl)
public:
  explicit TWinControl(TComponent* owner);
  ~TWinControl() override;

  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int index) const;
  void InsertControl(TControl* control);
  void RemoveControl(TControl* control);

  // Position among the parent's windowed controls in keyboard order; -1 without parent.
  int TabOrder() const;
  void SetTabOrder(int order);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool value) { FTabStop = value; }
  // Whether the control shows where the focus is when it has it; the keyboard passes by one that
  // cannot (a tab control with no tab showing).
  virtual bool ShowsFocus() const { return true; }
  // The windowed children in tab order.
  std::vector<TWinControl*> TabList() const { return FTabList; }

  void ScaleBy(int numerator, int denominator);
  void ChangeScale(int numerator, int denominator) override;

  // Lays out the children that have an alignment; suspended while loading or between
  // DisableAlign and EnableAlign.
  void Realign();
  void DisableAlign() { ++FAlignDisabled; }
  void EnableAlign();
  // The children's places as they are now are their design: the next change of the client area
  // moves the anchored ones from here (after loading, scaling or a translator's geometry).
  void ForgetAnchorSize() { FAnchorWidth = FAnchorHeight = -1; }

  void CreatePeer() override;
  void DestroyPeer() override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  void Loaded() override;

  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;
  static void DeclareProperties(TPropertyList& properties);

  bool DefaultTabStop() const { return FDefaultTabStop; }

protected:
  void BoundsChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  virtual void AlignControls();
  // The part of the client area that the aligned children share (a tab control keeps its tabs and
  // frame for itself); all of it by default.
  virtual void AdjustClientRect(int& left, int& top, int& right, int& bottom) const {}
  // Controls that take the focus by default (buttons, edits) start with TabStop set.
  void InitTabStop(bool value) { FTabStop = FDefaultTabStop = value; }

private:
  friend class TControl;
  std::vector<TControl*> FControls;   // not owned: the owner destroys them
  std::vector<TWinControl*> FTabList;
  bool FTabStop = false;
  bool FDefaultTabStop = false;
  int FAlignDisabled = 0;
  bool FAligning = false;
  int FLoadingTabOrder = -1;
  int FAnchorWidth = -1, FAnchorHeight = -1;  // the client area the children's anchors were kept at
};
