/*
 * Implements the base control and the windowed control. TControl holds geometry, text, hint, font
 * and colour, and reports each change to its widget through NotifyPeer. TWinControl keeps its
 * child controls and a separate tab list, frees its children when destroyed, and lays them out in
 * AlignControls. Widgets exist only under an installed widget set and a parent that already has
 * one. They are created from the parent down and destroyed from the children up. Realign runs
 * after changes of bounds, visibility or alignment, but not while loading, destroying, aligning or
 * inside DisableAlign/EnableAlign. Fonts and colours flow down through ParentFontChanged and
 * ParentColorChanged.
 */
#include "platform/vcl/Controls.h"

#include <algorithm>
#include <climits>

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Filer.h"
#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/SizeConstraints.h"

VX_IMPLEMENT_CLASS(TControl, TComponent)
VX_IMPLEMENT_CLASS(TWinControl, TControl)

namespace {
// Null means headless: CreatePeer then makes no widgets.
TWidgetSet* InstalledWidgetSet = nullptr;
}

TWidgetSet* WidgetSet() { return InstalledWidgetSet; }
void SetWidgetSet(TWidgetSet* widgetSet) { InstalledWidgetSet = widgetSet; }

const TEnumInfo& AlignIdents() {
  static const TEnumInfo names{L"alNone", L"alTop", L"alBottom", L"alLeft", L"alRight", L"alClient", L"alCustom"};
  return names;
}

const TEnumInfo& AlignmentIdents() {
  static const TEnumInfo names{L"taLeftJustify", L"taRightJustify", L"taCenter"};
  return names;
}

const TEnumInfo& ModalResultIdents() {
  static const TEnumInfo names{{L"mrNone", mrNone},         {L"mrOk", mrOk},         {L"mrCancel", mrCancel},
                               {L"mrAbort", mrAbort},       {L"mrRetry", mrRetry},   {L"mrIgnore", mrIgnore},
                               {L"mrYes", mrYes},           {L"mrNo", mrNo},         {L"mrClose", mrClose},
                               {L"mrHelp", mrHelp},         {L"mrTryAgain", mrTryAgain}, {L"mrContinue", mrContinue},
                               {L"mrAll", mrAll},           {L"mrNoToAll", mrNoToAll}, {L"mrYesToAll", mrYesToAll}};
  return names;
}

// ---- TControl ----

TControl::TControl(TComponent* owner)
    : TComponent(owner), FFont(std::make_unique<TFont>()), FConstraints(std::make_unique<TSizeConstraints>()) {
  FFont->SetOwner(this);
  // A constraint change reapplies the current bounds so that ConstrainSize in SetBounds enforces
  // the new limits at once.
  FFont->OnChange = [this] { FontChanged(); };
  FConstraints->SetOwner(this);
  FConstraints->OnChange = [this] {
    const TBounds b = BoundsToChange();
    SetBounds(b.Left, b.Top, b.Width, b.Height);
  };
}

TControl::~TControl() {
  // The widget is released before the control leaves its parent's lists.
  FPeer.reset();
  if (FParent) FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent) {
  if (parent == FParent) return;
  // Walks up from the new parent: if A contains B, A->SetParent(B) meets A on the way and raises
  // before anything moves.
  for (TWinControl* p = parent; p; p = p->Parent())
    if (p == this) throw EInvalidOperation(L"A control cannot have itself as its parent");
  // The widget is dropped before the move and rebuilt under the new parent only if that parent has
  // one.
  DestroyPeer();
  if (FParent) FParent->RemoveControl(this);
  if (parent) {
    parent->InsertControl(this);
    // Inherited font and colour are taken from the new parent before a widget is built for them.
    if (FParentFont) ParentFontChanged();
    if (FParentColor) ParentColorChanged();
    if (parent->Peer()) CreatePeer();
  }
}

void TControl::SetParentComponent(TComponent* parent) {
  // A parent that is not windowed is ignored.
  if (auto* winControl = dynamic_cast<TWinControl*>(parent)) SetParent(winControl);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetName(const UnicodeString& name) {
  // A new control shows its name until it is given a text of its own.
  bool textFollows = !ComponentState().Contains(csLoading) && FText == Name() &&
                     (!Owner() || !Owner()->ComponentState().Contains(csLoading));
  TComponent::SetName(name);
  if (textFollows) SetText(name);
}

void TControl::SetLeft(int value) {
  // Each single-coordinate setter goes through SetBounds, so constraints, peer notice, realignment
  // and OnResize all apply.
  const TBounds b = BoundsToChange();
  SetBounds(value, b.Top, b.Width, b.Height);
}

void TControl::SetTop(int value) {
  const TBounds b = BoundsToChange();
  SetBounds(b.Left, value, b.Width, b.Height);
}

void TControl::SetWidth(int value) {
  const TBounds b = BoundsToChange();
  SetBounds(b.Left, b.Top, value, b.Height);
}

void TControl::SetHeight(int value) {
  const TBounds b = BoundsToChange();
  SetBounds(b.Left, b.Top, b.Width, value);
}

void TControl::ConstrainSize(int& width, int& height) const { FConstraints->Constrain(width, height); }

void TControl::SetBounds(int left, int top, int width, int height) {
  // Constraints apply before the comparison, so a size clamped back to the current one changes
  // nothing.
  ConstrainSize(width, height);
  if (left == FLeft && top == FTop && width == FWidth && height == FHeight) return;
  bool resized = width != FWidth || height != FHeight;
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  NotifyPeer(TPeerChange::Bounds);
  BoundsChanged();
  // A pure move fires no OnResize, and loading fires none at all.
  if (resized && OnResize && !ComponentState().Contains(csLoading)) OnResize(this);
}

// The widget already has these bounds, so nothing is sent back to it and no constraints are
// applied.
void TControl::UpdateBoundsFromPeer(int left, int top, int width, int height) {
  bool resized = width != FWidth || height != FHeight;
  FLeft = left;
  FTop = top;
  FWidth = width;
  FHeight = height;
  BoundsChanged();
  if (resized && OnResize) OnResize(this);
}

void TControl::BoundsChanged() {
  // Only an aligned child moving or resizing asks its parent to lay out again.
  if (FParent && FAlign != alNone) FParent->Realign();
}

void TControl::SetText(const UnicodeString& text) {
  if (text == FText) return;
  FText = text;
  NotifyPeer(TPeerChange::Text);
  TextChanged();
}

// Text typed in the widget is stored without being echoed to it.
void TControl::UpdateTextFromPeer(const UnicodeString& text) {
  if (text == FText) return;
  FText = text;
  TextChanged();
}

void TControl::SetHint(const UnicodeString& hint) {
  if (hint == FHint) return;
  FHint = hint;
  NotifyPeer(TPeerChange::Hint);
}

bool TControl::HintShown() const {
  // Climbs while controls inherit: ShowHint false and ParentShowHint true under a parent with
  // ShowHint true shows hints; the climb stops at the first control that does not inherit.
  for (const TControl* c = this; c; c = c->FParentShowHint ? c->FParent : nullptr)
    if (c->FShowHint) return true;
  return false;
}

namespace {
// The tooltips of a control and of everything inside it follow a change of its hint settings.
void HintSettingsChanged(const TControl* control) {
  control->NotifyPeer(TPeerChange::Hint);
  if (auto* win = dynamic_cast<const TWinControl*>(control))
    for (int i = 0; i < win->ControlCount(); ++i) HintSettingsChanged(win->Controls(i));
}
}  // namespace

void TControl::SetShowHint(bool value) {
  if (value == FShowHint) return;
  FShowHint = value;
  HintSettingsChanged(this);
}

void TControl::SetParentShowHint(bool value) {
  if (value == FParentShowHint) return;
  FParentShowHint = value;
  HintSettingsChanged(this);
}

void TControl::SetVisible(bool visible) {
  if (visible == FVisible) return;
  FVisible = visible;
  NotifyPeer(TPeerChange::Visible);
  // Hidden controls take no room in the layout outside design time, so visibility moves the
  // aligned siblings.
  if (FParent && FAlign != alNone) FParent->Realign();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == FEnabled) return;
  FEnabled = enabled;
  NotifyPeer(TPeerChange::Enabled);
}

void TControl::SetAlign(TAlign align) {
  if (align == FAlign) return;
  FAlign = align;
  // Realigns even when the new value is alNone, since the space the control held is freed.
  if (FParent) FParent->Realign();
}

void TControl::FontChanged() {
  // A font change that is not the parent's font being copied in means the control now has a font
  // of its own.
  if (!FSettingParentFont) FParentFont = false;
  NotifyPeer(TPeerChange::Font);
}

void TControl::ParentFontChanged() {
  if (!FParent || !FParentFont) return;
  // The flag keeps the FontChanged triggered by this Assign from clearing ParentFont.
  FSettingParentFont = true;
  FFont->Assign(FParent->Font());
  FSettingParentFont = false;
}

void TControl::SetParentFont(bool value) {
  FParentFont = value;
  if (value) ParentFontChanged();
}

void TControl::SetColor(TColor color) {
  // Any explicit colour, even the current one, stops inheriting.
  FParentColor = false;
  if (color == FColor) return;
  FColor = color;
  ColorChanged();
}

void TControl::ParentColorChanged() {
  // An unchanged colour stops here, so no ColorChanged cascade runs through the children.
  if (!FParent || !FParentColor || FColor == FParent->Color()) return;
  FColor = FParent->Color();
  ColorChanged();
}

void TControl::SetParentColor(bool value) {
  FParentColor = value;
  if (value) ParentColorChanged();
}

void TControl::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == FPopupMenu) FPopupMenu = nullptr;
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::ChangeScale(int numerator, int denominator) {
  if (numerator == denominator) return;
  // The edges are scaled rather than the size, so controls that touched still touch: left 10,
  // width 20 at 3/2 becomes left 15, width 30.
  int x = MulDiv(FLeft, numerator, denominator);
  int y = MulDiv(FTop, numerator, denominator);
  int w = MulDiv(FLeft + FWidth, numerator, denominator) - x;
  int h = MulDiv(FTop + FHeight, numerator, denominator) - y;
  SetBounds(x, y, w, h);
  // An inherited font is left alone, because it arrives from the parent.
  if (!FParentFont) FFont->SetHeight(MulDiv(FFont->Height(), numerator, denominator));
}

bool TControl::CanHavePeer() const { return FParent && FParent->Peer(); }

void TControl::CreatePeer() {
  // Does nothing if a widget exists, no widget set is installed, or the parent has no widget.
  if (FPeer || !WidgetSet() || !CanHavePeer()) return;
  FPeer = WidgetSet()->CreatePeer(*this);
}

void TControl::DestroyPeer() { FPeer.reset(); }

void TControl::DefineProperties(TFiler* filer) {
  // Not TComponent's: a control's Left and Top are its published geometry.
  static const wchar_t* names[] = {L"ExplicitLeft", L"ExplicitTop", L"ExplicitWidth", L"ExplicitHeight"};
  for (int i = 0; i < 4; ++i)
    filer->DefineProperty(
        names[i],
        [this, i](TReader* r) {
          // Values read here are kept with a flag. That flag is passed along with the writer, so
          // only values that were read go back out.
          FExplicit[i] = static_cast<int>(r->ReadInteger());
          FHasExplicit[i] = true;
        },
        [this, i](TWriter* w) { w->WriteInteger(FExplicit[i]); }, FHasExplicit[i]);
}

void TControl::DeclareProperties(TPropertyList& p) {
  static const TEnumInfo anchors{L"akLeft", L"akTop", L"akRight", L"akBottom"};
  p.Integer(L"Left", &TControl::Left, &TControl::SetLeft);
  p.Integer(L"Top", &TControl::Top, &TControl::SetTop);
  p.Integer(L"Width", &TControl::Width, &TControl::SetWidth);
  p.Integer(L"Height", &TControl::Height, &TControl::SetHeight);
  p.Enum(L"Align", &TControl::Align, &TControl::SetAlign, AlignIdents()).DefaultValue(static_cast<long long>(alNone));
  p.Set(L"Anchors", &TControl::Anchors, &TControl::SetAnchors, anchors)
      .DefaultValue(static_cast<long long>(DefaultAnchors));
  p.Integer(L"Color", &TControl::Color, &TControl::SetColor, &ColorIdents()).StoredWhen([](const TObject& o) {
    auto& c = static_cast<const TControl&>(o);
    // Color is stored only when the control does not inherit and differs from its default colour.
    return !c.ParentColor() && c.Color() != c.FDefaultColor;
  });
  p.Boolean(L"Enabled", &TControl::Enabled, &TControl::SetEnabled).DefaultValue(1LL);
  p.Object(L"Constraints", &TControl::Constraints);
  p.Object(L"Font", &TControl::Font).StoredWhen([](const TObject& o) {
    return !static_cast<const TControl&>(o).ParentFont();
  });
  p.String(L"Hint", &TControl::Hint, &TControl::SetHint);
  // A colour of its own is written as Color, which clears ParentColor on reading anyway.
  p.Boolean(L"ParentColor", &TControl::ParentColor, &TControl::SetParentColor).StoredWhen([](const TObject& o) {
    auto& c = static_cast<const TControl&>(o);
    // Example: default ParentColor true and a colour of its own: ParentColor differs but Color is
    // not the default, so only Color is written. With ParentColor false and the default colour,
    // ParentColor false is written.
    return c.ParentColor() != c.FDefaultParentColor && (c.ParentColor() || c.Color() == c.FDefaultColor);
  });
  p.Boolean(L"ParentFont", &TControl::ParentFont, &TControl::SetParentFont).DefaultValue(1LL);
  p.Component(L"PopupMenu", &TControl::PopupMenu, &TControl::SetPopupMenu);
  p.Boolean(L"ParentShowHint", &TControl::ParentShowHint, &TControl::SetParentShowHint).DefaultValue(1LL);
  p.Boolean(L"ShowHint", &TControl::ShowHint, &TControl::SetShowHint).DefaultValue(0LL);
  p.Boolean(L"Visible", &TControl::Visible, &TControl::SetVisible).DefaultValue(1LL);
  p.Event(L"OnClick", &TControl::OnClick);
  p.Event(L"OnDblClick", &TControl::OnDblClick);
  p.Event(L"OnResize", &TControl::OnResize);
}

// ---- TWinControl ----

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() {
  // A windowed control takes its child controls with it, as a Windows window takes its child windows.
  Destroying();
  // Destroying marks the state first, so RemoveControl and Realign skip layout during the
  // teardown.
  DestroyPeer();
  while (!FControls.empty()) {
    // Children are taken from the back and detached first, so a child's destructor does not remove
    // itself again; subcomponents are left for whatever owns them.
    TControl* child = FControls.back();
    RemoveControl(child);
    if (!child->ComponentState().Contains(csSubComponent)) child->Free();
  }
}

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount()) throw EListError(L"List index out of bounds (" + IntToStr(index) + L")");
  return FControls[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  FControls.push_back(control);
  control->FParent = this;
  // Every child joins FControls; windowed ones also join the end of the tab list.
  if (auto* win = dynamic_cast<TWinControl*>(control)) FTabList.push_back(win);
  if (control->Align() != alNone) Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  auto found = std::find(FControls.begin(), FControls.end(), control);
  if (found == FControls.end()) return;
  FControls.erase(found);
  auto tab = std::find(FTabList.begin(), FTabList.end(), control);
  if (tab != FTabList.end()) FTabList.erase(tab);
  control->FParent = nullptr;
  // No layout while this control is being destroyed.
  if (control->Align() != alNone && !ComponentState().Contains(csDestroying)) Realign();
}

int TWinControl::TabOrder() const {
  if (!FParent) return -1;
  auto& list = FParent->FTabList;
  auto found = std::find(list.begin(), list.end(), this);
  // The tab order is the position in the parent's tab list.
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (ComponentState().Contains(csLoading)) {
    // The siblings are not all there yet: the parent sorts them once everything is read.
    FLoadingTabOrder = order;
    return;
  }
  if (!FParent) return;
  auto& list = FParent->FTabList;
  int current = TabOrder();
  if (current < 0) return;
  // An order out of range moves the control to the end: with three siblings, order 7 gives target
  // 2.
  int target = order < 0 || order >= static_cast<int>(list.size()) ? static_cast<int>(list.size()) - 1 : order;
  list.erase(list.begin() + current);
  list.insert(list.begin() + target, this);
  FParent->NotifyPeer(TPeerChange::TabOrder);
}

void TWinControl::Loaded() {
  // Stable sort by the order read; controls with none read sort last in insertion order. A read 1,
  // B none, C read 0 gives C, A, B.
  std::stable_sort(FTabList.begin(), FTabList.end(), [](const TWinControl* a, const TWinControl* b) {
    int ka = a->FLoadingTabOrder < 0 ? INT_MAX : a->FLoadingTabOrder;
    int kb = b->FLoadingTabOrder < 0 ? INT_MAX : b->FLoadingTabOrder;
    return ka < kb;
  });
  TComponent::Loaded();
  // Realign was skipped throughout loading, so the anchor baseline is reset and layout runs once
  // here.
  ForgetAnchorSize();
  Realign();
}

void TWinControl::ScaleBy(int numerator, int denominator) {
  // The control keeps its place; its size and everything inside it scale.
  int left = FLeft;
  int top = FTop;
  ChangeScale(numerator, denominator);
  SetBounds(left, top, FWidth, FHeight);
}

void TWinControl::ChangeScale(int numerator, int denominator) {
  if (numerator == denominator) return;
  // Alignment is held off while scaling, so layout runs once at EnableAlign rather than after each
  // child.
  DisableAlign();
  // The copy keeps the loop independent of list changes made while children are scaled.
  for (TControl* child : std::vector<TControl*>(FControls)) child->ChangeScale(numerator, denominator);
  TControl::ChangeScale(numerator, denominator);
  ForgetAnchorSize();
  EnableAlign();
}

void TWinControl::EnableAlign() {
  // Calls nest: only the EnableAlign that brings the count to zero realigns.
  if (FAlignDisabled > 0 && --FAlignDisabled == 0) Realign();
}

void TWinControl::Realign() {
  // FAligning stops re-entry: a child's SetBounds reaches BoundsChanged and would call this
  // parent's Realign again.
  if (FAlignDisabled > 0 || FAligning || ComponentState().Contains(csLoading) ||
      ComponentState().Contains(csDestroying))
    return;
  FAligning = true;
  try {
    AlignControls();
  } catch (...) {
    // Reset before rethrowing, or later layout would be blocked for good.
    FAligning = false;
    throw;
  }
  FAligning = false;
}

void TWinControl::AlignControls() {
  int left = 0, top = 0, right = ClientWidth(), bottom = ClientHeight();
  // Children anchored to the right or bottom edge keep their distance to it as the client area
  // changes; anchored to both sides they stretch.
  if (FAnchorWidth >= 0 && (right != FAnchorWidth || bottom != FAnchorHeight)) {
    const int dw = right - FAnchorWidth, dh = bottom - FAnchorHeight;
    for (TControl* c : std::vector<TControl*>(FControls)) {
      if (c->Align() != alNone) continue;
      const TAnchors anchors = c->Anchors();
      int l = c->Left(), t = c->Top(), w = c->Width(), h = c->Height();
      // Client grows from 400 to 500, dw 100: a child at left 300 anchored right only moves to
      // 400; one anchored left and right with width 80 grows to 180.
      if (anchors & (1u << akRight)) (anchors & (1u << akLeft)) ? w += dw : l += dw;
      if (anchors & (1u << akBottom)) (anchors & (1u << akTop)) ? h += dh : t += dh;
      if (l != c->Left() || t != c->Top() || w != c->Width() || h != c->Height())
        c->SetBounds(l, t, std::max(0, w), std::max(0, h));
    }
  }
  FAnchorWidth = right;
  FAnchorHeight = bottom;
  // Anchors track the whole client size; alignment uses the area AdjustClientRect leaves.
  AdjustClientRect(left, top, right, bottom);
  auto aligned = [&](TAlign align) {
    std::vector<TControl*> result;
    for (TControl* c : FControls)
      if (c->Align() == align && (c->Visible() || ComponentState().Contains(csDesigning))) result.push_back(c);
    return result;
  };
  // Controls of one alignment keep their order along the edge they are stacked against.
  auto byTop = [](TControl* a, TControl* b) { return a->Top() < b->Top(); };
  // Bottom-aligned controls sort by bottom edge, lowest first, so the lowest one sits against the
  // edge.
  auto byBottom = [](TControl* a, TControl* b) { return a->Top() + a->Height() > b->Top() + b->Height(); };
  auto byLeft = [](TControl* a, TControl* b) { return a->Left() < b->Left(); };
  auto byRight = [](TControl* a, TControl* b) { return a->Left() + a->Width() > b->Left() + b->Width(); };
  auto tops = aligned(alTop);
  std::stable_sort(tops.begin(), tops.end(), byTop);
  // Client 300 high, alTop heights 20 and 30: tops at 0 and 20, top becomes 50; an alBottom of 19
  // goes to 281; an alClient gets top 50, height 231.
  for (TControl* c : tops) {
    c->SetBounds(left, top, std::max(0, right - left), c->Height());
    top += c->Height();
  }
  auto bottoms = aligned(alBottom);
  std::stable_sort(bottoms.begin(), bottoms.end(), byBottom);
  for (TControl* c : bottoms) {
    bottom -= c->Height();
    c->SetBounds(left, bottom, std::max(0, right - left), c->Height());
  }
  auto lefts = aligned(alLeft);
  std::stable_sort(lefts.begin(), lefts.end(), byLeft);
  for (TControl* c : lefts) {
    c->SetBounds(left, top, c->Width(), std::max(0, bottom - top));
    left += c->Width();
  }
  auto rights = aligned(alRight);
  std::stable_sort(rights.begin(), rights.end(), byRight);
  for (TControl* c : rights) {
    right -= c->Width();
    c->SetBounds(right, top, c->Width(), std::max(0, bottom - top));
  }
  // Every client-aligned control gets the same remaining rectangle, unsorted.
  for (TControl* c : aligned(alClient)) c->SetBounds(left, top, std::max(0, right - left), std::max(0, bottom - top));
}

void TWinControl::BoundsChanged() {
  TControl::BoundsChanged();
  // A change of this control's own size lays its children out again.
  Realign();
}

void TWinControl::FontChanged() {
  TControl::FontChanged();
  // Each child copies the font only if its ParentFont is set.
  for (TControl* c : FControls) c->ParentFontChanged();
}

void TWinControl::ColorChanged() {
  TControl::ColorChanged();
  for (TControl* c : FControls) c->ParentColorChanged();
}

void TWinControl::CreatePeer() {
  // The parent's widget comes first, since the widget set builds a child's widget under its
  // parent's.
  TControl::CreatePeer();
  if (!FPeer) return;
  for (TControl* c : FControls) c->CreatePeer();
  // The keyboard goes through the children in tab order, which the children's widgets now allow.
  NotifyPeer(TPeerChange::TabOrder);
}

void TWinControl::DestroyPeer() {
  // Children's widgets go before this one, the reverse of creation.
  for (TControl* c : FControls) c->DestroyPeer();
  TControl::DestroyPeer();
}

void TWinControl::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // Only children owned by root are passed on to proc.
  for (TControl* c : FControls)
    if (c->Owner() == root) proc(c);
}

void TWinControl::DeclareProperties(TPropertyList& p) {
  p.Integer(L"TabOrder", &TWinControl::TabOrder, &TWinControl::SetTabOrder).DefaultValue(-1LL);
  p.Boolean(L"TabStop", &TWinControl::TabStop, &TWinControl::SetTabStop).StoredWhen([](const TObject& o) {
    // TabStop is written only when it differs from this class's DefaultTabStop.
    return static_cast<const TWinControl&>(o).TabStop() != static_cast<const TWinControl&>(o).DefaultTabStop();
  });
  p.Event(L"OnEnter", &TWinControl::OnEnter);
  p.Event(L"OnExit", &TWinControl::OnExit);
}
