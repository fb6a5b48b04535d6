/*
 * Gives the classes of this group their behaviour: radio and check groups with their items,
 * buttons and dialog button bars that pass a modal result to their form, tab and page controls,
 * group bars, and grid views linked to their columns. Each control tells its peer through
 * NotifyPeer what changed (items, item index, checked state). DeclareProperties lists the
 * properties that form files keep, with the defaults used when a form file leaves one out. Grid
 * views and their table items point at each other, and each side keeps that link consistent when
 * it is re-parented or destroyed.
 */
#include "platform/vcl/ThirdPartyControls.h"

#include <algorithm>

// Each line names a class and then the base class it derives from, building the class chains the
// rest of the program looks classes up by.
VX_IMPLEMENT_CLASS(TRzCustomPanel, TCustomPanel)
VX_IMPLEMENT_CLASS(TRzPanel, TRzCustomPanel)
VX_IMPLEMENT_CLASS(TRzSizePanel, TRzCustomPanel)
VX_IMPLEMENT_CLASS(TRzCustomGroupBox, TCustomGroupBox)
VX_IMPLEMENT_CLASS(TRzGroupBox, TRzCustomGroupBox)
VX_IMPLEMENT_CLASS(TRzCustomRadioGroup, TRzCustomGroupBox)
VX_IMPLEMENT_CLASS(TRzRadioGroup, TRzCustomRadioGroup)
VX_IMPLEMENT_CLASS(TRzCustomCheckGroup, TRzCustomGroupBox)
VX_IMPLEMENT_CLASS(TRzCheckGroup, TRzCustomCheckGroup)
VX_IMPLEMENT_CLASS(TRzCustomButton, TCustomControl)
VX_IMPLEMENT_CLASS(TRzButton, TRzCustomButton)
VX_IMPLEMENT_CLASS(TRzBitBtn, TRzButton)
VX_IMPLEMENT_CLASS(TRzTabCollectionItem, TCollectionItem)
VX_IMPLEMENT_CLASS(TRzCustomTabControl, TCustomControl)
VX_IMPLEMENT_CLASS(TRzTabControl, TRzCustomTabControl)
VX_IMPLEMENT_CLASS(TRzTabSheet, TCustomControl)
VX_IMPLEMENT_CLASS(TRzPageControl, TRzCustomTabControl)
VX_IMPLEMENT_CLASS(TRzCustomComboBox, TCustomComboBox)
VX_IMPLEMENT_CLASS(TRzComboBox, TRzCustomComboBox)
VX_IMPLEMENT_CLASS(TRzCustomListBox, TCustomListBox)
VX_IMPLEMENT_CLASS(TRzListBox, TRzCustomListBox)
VX_IMPLEMENT_CLASS(TRzTabbedListBox, TRzListBox)
VX_IMPLEMENT_CLASS(TRzGroupBar, TCustomControl)
VX_IMPLEMENT_CLASS(TRzGroupItem, TCollectionItem)
VX_IMPLEMENT_CLASS(TRzGroup, TCustomControl)
VX_IMPLEMENT_CLASS(TRzDialogButtons, TRzCustomPanel)
VX_IMPLEMENT_CLASS(TRzToolButton, TGraphicControl)
VX_IMPLEMENT_CLASS(TcxComponent, TComponent)
VX_IMPLEMENT_CLASS(TcxControl, TCustomControl)
VX_IMPLEMENT_CLASS(TcxGrid, TcxControl)
VX_IMPLEMENT_CLASS(TcxCustomGridView, TcxComponent)
VX_IMPLEMENT_CLASS(TcxGridTableView, TcxCustomGridView)
VX_IMPLEMENT_CLASS(TcxGridDBTableView, TcxGridTableView)
VX_IMPLEMENT_CLASS(TcxCustomGridTableItem, TcxComponent)
VX_IMPLEMENT_CLASS(TcxGridColumn, TcxCustomGridTableItem)
VX_IMPLEMENT_CLASS(TcxGridDBColumn, TcxGridColumn)
VX_IMPLEMENT_CLASS(TCustomQuickRep, TCustomPanel)
VX_IMPLEMENT_CLASS(TQuickRep, TCustomQuickRep)
VX_IMPLEMENT_CLASS(TQRPrintable, TCustomPanel)
VX_IMPLEMENT_CLASS(TQRCustomLabel, TQRPrintable)
VX_IMPLEMENT_CLASS(TQRLabel, TQRCustomLabel)

namespace {
// Items of a collection item class with one text, compared and copied by it.
template <class T>
void AssignText(T& target, const TPersistent* source, UnicodeString (T::*get)() const,
                void (T::*set)(const UnicodeString&)) {
  // A source of another class goes to TCollectionItem::Assign. Otherwise the one text is copied
  // through the setter, so the setter's Changed() still runs.
  auto* other = dynamic_cast<const T*>(source);
  if (!other) return target.TCollectionItem::Assign(source);
  (target.*set)((other->*get)());
}
}  // namespace

// The group box publishes only Caption; its subclasses declare their own properties.
void TRzCustomGroupBox::DeclareProperties(TPropertyList& p) { DeclareCaption(p); }

// A radio group created in code starts at 185 by 105.
TRzCustomRadioGroup::TRzCustomRadioGroup(TComponent* owner) : TRzCustomGroupBox(owner) {
  SetBounds(0, 0, 185, 105);
  // The keyboard reaches the group's buttons through it: Tab to the chosen one, arrows between them.
  InitTabStop(true);
}

// OnChanging gets the proposed index and may clear allowed to refuse it. FChoice.Choose is given
// that check, and OnChange fires only when Choose reports true.
void TRzCustomRadioGroup::SetItemIndex(int index) {
  const auto allow = [this](int newIndex) {
    bool allowed = true;
    if (OnChanging) OnChanging(this, newIndex, allowed);
    return allowed;
  };
  if (FChoice.Choose(index, allow) && OnChange) OnChange(this);
}

void TRzCustomRadioGroup::SetColumns(int value) {
  // Never fewer than one column: 0 or -3 both become 1. The peer is told Items because the column
  // count changes how the buttons are laid out.
  FColumns = std::max(1, value);
  NotifyPeer(TPeerChange::Items);
}

// The base class finishes loading before FChoice gets its own Loaded call.
void TRzCustomRadioGroup::Loaded() {
  TRzCustomGroupBox::Loaded();
  FChoice.Loaded();
}

void TRzCustomRadioGroup::DeclareProperties(TPropertyList& p) {
  // The declared defaults match the state a new group starts in: Columns 1 and ItemIndex -1
  // (nothing chosen).
  p.Integer(L"Columns", &TRzCustomRadioGroup::Columns, &TRzCustomRadioGroup::SetColumns).DefaultValue(1LL);
  p.Event(L"OnChange", &TRzCustomRadioGroup::OnChange);
  p.Event(L"OnChanging", &TRzCustomRadioGroup::OnChanging);
  p.Integer(L"ItemIndex", &TRzCustomRadioGroup::ItemIndex, &TRzCustomRadioGroup::SetItemIndex).DefaultValue(-1LL);
  p.Strings(L"Items", &TRzCustomRadioGroup::Items);
}

TRzCustomCheckGroup::TRzCustomCheckGroup(TComponent* owner)
    : TRzCustomGroupBox(owner), FItems(std::make_unique<TControlItems>([this] {
        // FChecked follows the item count after every change to the items. Added items start
        // unchecked, and flags past the new end are dropped. Flags belong to positions, not texts:
        // after inserting an item at index 0, the flag that was at position 0 stays at position 0.
        FChecked.resize(static_cast<size_t>(FItems->Count()), false);
        NotifyPeer(TPeerChange::Items);
      })) {
  SetBounds(0, 0, 185, 105);
}

bool TRzCustomCheckGroup::ItemChecked(int index) const {
  FItems->Get(index);  // raises for an index out of range
  return FChecked[static_cast<size_t>(index)];
}

void TRzCustomCheckGroup::SetItemChecked(int index, bool checked) {
  // The same check as in ItemChecked runs first. Because FChecked is kept as long as the items, an
  // index Get accepts is also within FChecked.
  FItems->Get(index);
  FChecked[static_cast<size_t>(index)] = checked;
  NotifyPeer(TPeerChange::Checked);
}

void TRzCustomCheckGroup::DeclareProperties(TPropertyList& p) { p.Strings(L"Items", &TRzCustomCheckGroup::Items); }

TRzCustomButton::TRzCustomButton(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 75, 25);
  InitTabStop(true);
}

void TRzCustomButton::DeclareProperties(TPropertyList& p) { DeclareCaption(p); }

// The form receives the modal result before the base Click runs.
void TRzButton::Click() {
  PassModalResult(this, FModalResult);
  TRzCustomButton::Click();
}

void TRzButton::DeclareProperties(TPropertyList& p) {
  // DeclareKeys adds Cancel and Default. ModalResult is read through the modal-result identifier
  // table, so a form file can hold a name instead of a number.
  DeclareKeys(p);
  p.Integer(L"ModalResult", &TRzButton::ModalResult, &TRzButton::SetModalResult, &ModalResultIdents())
      .DefaultValue(static_cast<long long>(mrNone));
}

void TRzTabCollectionItem::SetCaption(const UnicodeString& caption) {
  FCaption = caption;
  // Changed() reaches the owning collection, whose OnChange (see TRzTabControl) refreshes the
  // peer.
  Changed();
}

void TRzTabCollectionItem::Assign(const TPersistent* source) {
  AssignText(*this, source, &TRzTabCollectionItem::Caption, &TRzTabCollectionItem::SetCaption);
}

void TRzTabCollectionItem::DeclareProperties(TPropertyList& p) {
  p.String(L"Caption", &TRzTabCollectionItem::Caption, &TRzTabCollectionItem::SetCaption);
  p.String(L"Hint", &TRzTabCollectionItem::Hint, &TRzTabCollectionItem::SetHint);
}

TRzCustomTabControl::TRzCustomTabControl(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 289, 193);
  InitTabStop(true);
}

TRzTabControl::TRzTabControl(TComponent* owner)
    : TRzCustomTabControl(owner), FTabs(std::make_unique<TOwnedCollection<TRzTabCollectionItem>>(this)) {
  // On any change to the tabs, the peer refreshes its tabs, then Realign lays the children out
  // again.
  FTabs->OnChange = [this] {
    NotifyPeer(TPeerChange::Items);
    Realign();
  };
}

// Setting the current index does nothing. No range check is made, so any integer is kept and
// passed to the peer. OnChange is held back while csLoading is set, so a TabIndex read from a form
// file does not run the user's handler.
void TRzTabControl::SetTabIndex(int index) {
  if (index == FTabIndex) return;
  FTabIndex = index;
  NotifyPeer(TPeerChange::ItemIndex);
  if (OnChange && !ComponentState().Contains(csLoading)) OnChange(this);
}

void TRzTabControl::DeclareProperties(TPropertyList& p) {
  p.Integer(L"TabIndex", &TRzTabControl::TabIndex, &TRzTabControl::SetTabIndex).DefaultValue(0LL);
  p.Collection(L"Tabs", &TRzTabControl::Tabs);
  p.Event(L"OnChange", &TRzTabControl::OnChange);
}

void TRzTabSheet::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  p.Boolean(L"TabVisible", &TRzTabSheet::TabVisible, &TRzTabSheet::SetTabVisible).DefaultValue(true);
}

// Only children that are TRzTabSheet are touched: the one equal to page is shown and every other
// sheet is hidden. A null page, or one that is not a child, hides all sheets but is still stored
// as FActivePage.
void TRzPageControl::SetActivePage(TRzTabSheet* page) {
  FActivePage = page;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* sheet = dynamic_cast<TRzTabSheet*>(Controls(i))) sheet->SetVisible(sheet == page);
}

void TRzPageControl::SetTabsVisible(bool visible) {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* sheet = dynamic_cast<TRzTabSheet*>(Controls(i))) sheet->SetTabVisible(visible);
}

// True as soon as any sheet shows its tab. A page control with no sheets, or with every tab
// hidden, returns false.
bool TRzPageControl::ShowsFocus() const {
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* sheet = dynamic_cast<TRzTabSheet*>(Controls(i)); sheet && sheet->TabVisible()) return true;
  return false;
}

TRzGroupBar::TRzGroupBar(TComponent* owner) : TCustomControl(owner) {
  SetBounds(0, 0, 150, 300);
  // alLeft matches the declared default for Align, so a form file that leaves Align out keeps the
  // bar on the left.
  SetAlign(alLeft);
}

void TRzGroupBar::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  p.Enum(L"Align", &TControl::Align, &TControl::SetAlign, AlignIdents()).DefaultValue(static_cast<long long>(alLeft));
}

void TRzGroupItem::SetCaption(const UnicodeString& caption) {
  FCaption = caption;
  Changed();
}

void TRzGroupItem::Assign(const TPersistent* source) {
  AssignText(*this, source, &TRzGroupItem::Caption, &TRzGroupItem::SetCaption);
}

void TRzGroupItem::DeclareProperties(TPropertyList& p) {
  p.String(L"Caption", &TRzGroupItem::Caption, &TRzGroupItem::SetCaption);
}

TRzGroup::TRzGroup(TComponent* owner)
    : TCustomControl(owner), FItems(std::make_unique<TOwnedCollection<TRzGroupItem>>(this)) {
  // Adding, removing or editing an item only refreshes the peer's items; the layout is not
  // realigned here.
  FItems->OnChange = [this] { NotifyPeer(TPeerChange::Items); };
  SetBounds(0, 0, 150, 100);
}

void TRzGroup::DeclareProperties(TPropertyList& p) {
  DeclareCaption(p);
  p.Collection(L"Items", &TRzGroup::Items);
  p.Integer(L"OpenedHeight", &TRzGroup::OpenedHeight, &TRzGroup::SetOpenedHeight).DefaultValue(0LL);
}

TRzDialogButtons::TRzDialogButtons(TComponent* owner) : TRzCustomPanel(owner) {
  SetBounds(0, 0, 300, 36);
  // Both settings here match the Align and BevelOuter defaults declared below.
  SetAlign(alBottom);
  SetBevelOuter(bvNone);
}

// Button indices are 1-based: 1 is OK, 2 is Cancel and 3 is Help, stored at slots 0 to 2. Outside
// 1 to 3 the getters return an empty text, 0 or false, and the setters do nothing.
UnicodeString TRzDialogButtons::ButtonCaption(int index) const {
  return index >= 1 && index <= 3 ? FCaptions[index - 1] : UnicodeString();
}

void TRzDialogButtons::SetButtonCaption(int index, const UnicodeString& caption) {
  if (index < 1 || index > 3) return;
  FCaptions[index - 1] = caption;
  NotifyPeer(TPeerChange::Items);
}

int TRzDialogButtons::ButtonWidth(int index) const { return index >= 1 && index <= 3 ? FWidths[index - 1] : 0; }

void TRzDialogButtons::SetButtonWidth(int index, int width) {
  if (index < 1 || index > 3) return;
  FWidths[index - 1] = width;
  NotifyPeer(TPeerChange::Items);
}

bool TRzDialogButtons::ButtonShown(int index) const { return index >= 1 && index <= 3 && FShown[index - 1]; }

void TRzDialogButtons::SetButtonShown(int index, bool shown) {
  if (index < 1 || index > 3) return;
  FShown[index - 1] = shown;
  NotifyPeer(TPeerChange::Items);
}

// For example, index 2 passes FResults[1] to the form and then calls OnClickCancel if one is set.
// The modal result always goes first.
void TRzDialogButtons::ClickButton(int index) {
  if (index < 1 || index > 3) return;
  PassModalResult(this, FResults[index - 1]);
  const TNotifyEvent& handler = index == 1 ? OnClickOk : index == 2 ? OnClickCancel : OnClickHelp;
  if (handler) handler(this);
}

void TRzDialogButtons::DeclareProperties(TPropertyList& p) {
  using D = TRzDialogButtons;
  p.Enum(L"Align", &TControl::Align, &TControl::SetAlign, AlignIdents()).DefaultValue(static_cast<long long>(alBottom));
  p.Enum(L"BevelOuter", &TCustomPanel::BevelOuter, &TCustomPanel::SetBevelOuter, BevelCutIdents())
      .DefaultValue(static_cast<long long>(bvNone));
  p.String(L"CaptionOk", &D::CaptionOk, &D::SetCaptionOk).DefaultValue(UnicodeString(L"OK"));
  p.String(L"CaptionCancel", &D::CaptionCancel, &D::SetCaptionCancel).DefaultValue(UnicodeString(L"Cancel"));
  p.String(L"CaptionHelp", &D::CaptionHelp, &D::SetCaptionHelp).DefaultValue(UnicodeString(L"&Help"));
  p.Integer(L"WidthOk", &D::WidthOk, &D::SetWidthOk).DefaultValue(75LL);
  p.Integer(L"WidthCancel", &D::WidthCancel, &D::SetWidthCancel).DefaultValue(75LL);
  p.Integer(L"WidthHelp", &D::WidthHelp, &D::SetWidthHelp).DefaultValue(75LL);
  // The Boolean defaults are given as numbers: 1 for shown and 0 for hidden.
  p.Boolean(L"ShowOKButton", &D::ShowOKButton, &D::SetShowOKButton).DefaultValue(1LL);
  p.Boolean(L"ShowCancelButton", &D::ShowCancelButton, &D::SetShowCancelButton).DefaultValue(1LL);
  p.Boolean(L"ShowHelpButton", &D::ShowHelpButton, &D::SetShowHelpButton).DefaultValue(0LL);
  p.Integer(L"ModalResultOk", &D::ModalResultOk, &D::SetModalResultOk, &ModalResultIdents())
      .DefaultValue(static_cast<long long>(mrOk));
  p.Integer(L"ModalResultCancel", &D::ModalResultCancel, &D::SetModalResultCancel, &ModalResultIdents())
      .DefaultValue(static_cast<long long>(mrCancel));
  p.Integer(L"ModalResultHelp", &D::ModalResultHelp, &D::SetModalResultHelp, &ModalResultIdents())
      .DefaultValue(static_cast<long long>(mrNone));
  p.Event(L"OnClickOk", &D::OnClickOk);
  p.Event(L"OnClickCancel", &D::OnClickCancel);
  p.Event(L"OnClickHelp", &D::OnClickHelp);
}

TRzToolButton::TRzToolButton(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 25, 25); }

void TRzToolButton::DeclareProperties(TPropertyList& p) { DeclareCaption(p); }

// Views are found among root's components rather than this grid's own, by checking that their
// parent component is this grid. A null root skips the search, and the base class's children
// follow.
void TcxGrid::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  for (int i = 0; root && i < root->ComponentCount(); ++i)
    if (root->Components(i)->GetParentComponent() == this && dynamic_cast<TcxCustomGridView*>(root->Components(i)))
      proc(root->Components(i));
  TcxControl::GetChildren(proc, root);
}

TcxCustomGridView::~TcxCustomGridView() {
  // Items left behind forget this view, so their later SetParentComponent or destructor never
  // erases from a destroyed list.
  for (TcxCustomGridTableItem* item : FItems) item->FView = nullptr;
}

void TcxCustomGridView::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  // Only items owned by root are reported; items with another owner are skipped.
  for (TcxCustomGridTableItem* item : FItems)
    if (item->Owner() == root) proc(item);
}

// Detaching on destruction keeps the view's list free of pointers to destroyed items.
TcxCustomGridTableItem::~TcxCustomGridTableItem() { SetParentComponent(nullptr); }

void TcxCustomGridTableItem::SetParentComponent(TComponent* parent) {
  // The item leaves its old view before joining the new one. Re-parenting to the same view
  // therefore leaves one entry, moved to the end. A parent that is not a view leaves the item
  // detached, with FView null.
  if (FView) std::erase(FView->FItems, this);
  FView = dynamic_cast<TcxCustomGridView*>(parent);
  if (FView) FView->FItems.push_back(this);
}

void TcxCustomGridTableItem::DeclareProperties(TPropertyList& p) {
  p.String(L"Caption", &TcxCustomGridTableItem::Caption, &TcxCustomGridTableItem::SetCaption);
  p.Boolean(L"Visible", &TcxCustomGridTableItem::Visible, &TcxCustomGridTableItem::SetVisible).DefaultValue(1LL);
  // A new column is visible and 64 wide unless the form file says otherwise.
  p.Integer(L"Width", &TcxCustomGridTableItem::Width, &TcxCustomGridTableItem::SetWidth).DefaultValue(64LL);
}
