#include "platform/vcl/Focus.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/StdCtrls.h"

namespace {

// The control and its parents up to the form, innermost first.
std::vector<TWinControl*> ChainOf(TWinControl* control) {
  std::vector<TWinControl*> chain;
  for (TWinControl* c = control; c && !dynamic_cast<TCustomForm*>(c); c = c->Parent()) chain.push_back(c);
  return chain;
}

void Enter(TWinControl* control) {
  if (auto* target = dynamic_cast<TFocusTarget*>(control)) target->DoEnter();
  if (control->OnEnter) control->OnEnter(control);
}

void Exit(TWinControl* control) {
  if (auto* target = dynamic_cast<TFocusTarget*>(control)) target->DoExit();
  if (control->OnExit) control->OnExit(control);
}

// Every windowed control of container in tab order, each followed by its own, as the keyboard walks them.
void AddTabOrder(const TWinControl* container, std::vector<TWinControl*>& list) {
  for (TWinControl* c : container->TabList()) {
    list.push_back(c);
    AddTabOrder(c, list);
  }
}

TWinControl* NextControl(TCustomForm* form, TWinControl* current, bool forward, bool checkTabStop) {
  std::vector<TWinControl*> list;
  AddTabOrder(form, list);
  if (list.empty()) return nullptr;
  auto found = std::find(list.begin(), list.end(), current);
  const int count = static_cast<int>(list.size());
  int start = found == list.end() ? (forward ? -1 : count) : static_cast<int>(found - list.begin());
  for (int step = 1; step <= count; ++step) {
    int index = ((forward ? start + step : start - step) % count + count) % count;
    TWinControl* candidate = list[static_cast<size_t>(index)];
    if (candidate == current) break;
    if ((!checkTabStop || candidate->TabStop()) && candidate->ShowsFocus() && CanFocus(candidate)) return candidate;
  }
  return nullptr;
}

// The push buttons of container and its children, of every maker, until proc says it found one.
bool FindButton(const TWinControl* container, const std::function<bool(TWinControl*, const TPushButtonKeys&)>& proc) {
  for (int i = 0; i < container->ControlCount(); ++i) {
    auto* win = dynamic_cast<TWinControl*>(container->Controls(i));
    if (!win) continue;
    if (auto* keys = dynamic_cast<const TPushButtonKeys*>(win); keys && proc(win, *keys)) return true;
    if (FindButton(win, proc)) return true;
  }
  return false;
}

// The form's answer to a navigation key; false when nothing on it took the key.
bool DialogKey(TCustomForm* form, TWinControl* focused, unsigned short key, bool shift) {
  switch (key) {
    case VK_TAB:
      SelectNext(form, !shift);
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      // The arrows go to the neighbour in tab order whether it has a tab stop or not.
      if (TWinControl* next = NextControl(form, focused, key == VK_RIGHT || key == VK_DOWN, false)) FocusControl(next);
      return true;
    case VK_RETURN:
    case VK_ESCAPE: {
      // Enter clicks the focused button, or the default button when no button has the focus.
      const bool onButton = dynamic_cast<TPushButtonKeys*>(focused) != nullptr;
      TWinControl* chosen = nullptr;
      if (key == VK_RETURN && onButton && CanFocus(focused)) chosen = focused;
      else
        FindButton(form, [&](TWinControl* button, const TPushButtonKeys& keys) {
          const bool fits = key == VK_RETURN ? keys.Default() && !onButton : keys.Cancel();
          if (fits && CanFocus(button)) chosen = button;
          return chosen != nullptr;
        });
      if (chosen) chosen->Click();
      return chosen != nullptr;
    }
    default: return false;
  }
}

unsigned KeyMask(unsigned short key) {
  switch (key) {
    case VK_TAB: return DLGC_WANTTAB;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN: return DLGC_WANTARROWS;
    case VK_RETURN:
    case VK_ESCAPE: return DLGC_WANTALLKEYS;
    default: return 0;
  }
}

}  // namespace

TWinControl* FocusedControl(const TControl* control) {
  TCustomForm* form = GetParentForm(const_cast<TControl*>(control));
  return form ? form->ActiveControl() : nullptr;
}

bool CanFocus(const TWinControl* control) {
  if (!control || !GetParentForm(const_cast<TWinControl*>(control))) return false;
  for (const TWinControl* c = control; c; c = c->Parent())
    if (!c->Visible() && !dynamic_cast<const TCustomForm*>(c)) return false;
    else if (!c->Enabled()) return false;
  return true;
}

namespace {
// A focus move in progress: which control's chain is still entered while handlers run, so that a
// handler moving the focus elsewhere exits only what was really entered.
struct TFocusMove {
  TCustomForm* Form;
  TWinControl* Entered;
  TFocusMove* Outer;
};
TFocusMove* CurrentMove = nullptr;

TFocusFollower& Follower() {
  static TFocusFollower follower;
  return follower;
}

TWinControl* ParentWithin(TWinControl* control) {
  TWinControl* parent = control->Parent();
  return dynamic_cast<TCustomForm*>(parent) ? nullptr : parent;
}
}  // namespace

void FocusControl(TWinControl* control, TFocusReason reason) {
  if (!CanFocus(control)) return;
  TCustomForm* form = GetParentForm(control);
  TWinControl* old = form->ActiveControl();
  for (TFocusMove* m = CurrentMove; m; m = m->Outer)
    if (m->Form == form) {
      old = m->Entered;
      break;
    }
  if (old == control && form->ActiveControl() == control) return;
  // The new control is the active one while the old ones exit, as the screen reports it then.
  form->SetActiveControl(control);
  std::vector<TWinControl*> leaving = old ? ChainOf(old) : std::vector<TWinControl*>();
  std::vector<TWinControl*> entering = ChainOf(control);
  // Controls both chains share (the common parents) neither exit nor enter.
  while (!leaving.empty() && !entering.empty() && leaving.back() == entering.back()) {
    leaving.pop_back();
    entering.pop_back();
  }
  TFocusMove move{form, old, CurrentMove};
  CurrentMove = &move;
  struct TRestore {
    TFocusMove* Outer;
    ~TRestore() { CurrentMove = Outer; }
  } restore{move.Outer};
  for (TWinControl* c : leaving) {
    move.Entered = ParentWithin(c);
    Exit(c);
    // A handler moved the focus elsewhere: the rest is no longer ours to do.
    if (form->ActiveControl() != control) return;
  }
  for (auto c = entering.rbegin(); c != entering.rend(); ++c) {
    move.Entered = *c;
    Enter(*c);
    if (form->ActiveControl() != control) return;
  }
  if (Follower()) Follower()(control, reason);
}

void SetFocusFollower(TFocusFollower follower) { Follower() = std::move(follower); }

TWinControl* FindNextControl(TCustomForm* form, TWinControl* current, bool forward) {
  return form ? NextControl(form, current, forward, true) : nullptr;
}

void SelectNext(TCustomForm* form, bool forward) {
  if (!form) return;
  if (TWinControl* next = FindNextControl(form, form->ActiveControl(), forward))
    FocusControl(next, forward ? TFocusReason::Tab : TFocusReason::BackTab);
}

void DefaultWndProc(TWinControl* control, TMessage& message) {
  switch (message.Msg) {
    case WM_GETDLGCODE:
      if (auto* memo = dynamic_cast<TCustomMemo*>(control))
        message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS | (memo->WantReturns() ? DLGC_WANTALLKEYS : 0u) |
                         (memo->WantTabs() ? DLGC_WANTTAB : 0u);
      else if (dynamic_cast<TCustomEdit*>(control)) message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      else if (dynamic_cast<TKeyboardOwner*>(control))
        message.Result = DLGC_WANTARROWS | DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_WANTCHARS;
      break;
    case WM_KEYDOWN:
      if (dynamic_cast<TPushButtonKeys*>(control) && message.WParam == VK_SPACE) control->Click();
      break;
    case WM_NEXTDLGCTL:
      if (auto* form = dynamic_cast<TCustomForm*>(control)) SelectNext(form, message.WParam == 0);
      break;
    default: break;
  }
}

void Perform(TWinControl* control, TMessage& message) {
  if (auto* target = dynamic_cast<TMessageTarget*>(control)) target->WndProc(message);
  else DefaultWndProc(control, message);
}

bool WantsKey(TWinControl* control, unsigned short key) {
  unsigned mask = KeyMask(key);
  if (!mask) return true;
  TMessage query{WM_GETDLGCODE, 0, 0, 0};
  Perform(control, query);
  return (static_cast<unsigned>(query.Result) & mask) != 0;
}

void PressKey(TWinControl* control, unsigned short key, bool shift) {
  if (!control) return;
  if (!WantsKey(control, key)) {
    TCustomForm* form = GetParentForm(control);
    if (form && DialogKey(form, control, key, shift)) return;
  }
  TMessage down{WM_KEYDOWN, key, 0, 0};
  Perform(control, down);
}
