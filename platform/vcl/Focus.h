// Keyboard focus inside a form and the routing of a key press, as in a Windows dialog: the
// focused control of a form is its ActiveControl, moving the focus runs the exit events of the controls
// left and the enter events of those entered, Tab and the arrows move through the tab order, Enter and
// Escape reach the form's default and cancel buttons unless the focused control asks for them.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/vcl/Forms.h"

// Key codes and the window messages a control's window procedure sees.
enum : unsigned short { VK_BACK = 8, VK_TAB = 9, VK_RETURN = 13, VK_ESCAPE = 27, VK_SPACE = 32,
                        VK_LEFT = 37, VK_UP = 38, VK_RIGHT = 39, VK_DOWN = 40 };
enum : unsigned { WM_SIZE = 0x0005, WM_NEXTDLGCTL = 0x0028, WM_GETDLGCODE = 0x0087, WM_KEYDOWN = 0x0100 };
// Answers to WM_GETDLGCODE: the keys a control wants for itself instead of the form's navigation.
enum : unsigned { DLGC_WANTARROWS = 0x0001, DLGC_WANTTAB = 0x0002, DLGC_WANTALLKEYS = 0x0004,
                  DLGC_WANTCHARS = 0x0080 };

struct TMessage {
  unsigned Msg = 0;
  std::uintptr_t WParam = 0;
  std::intptr_t LParam = 0;
  std::intptr_t Result = 0;
};

// A control with a window procedure of its own; what it does not handle it passes to DefaultWndProc.
class TMessageTarget {
public:
  virtual ~TMessageTarget() = default;
  virtual void WndProc(TMessage& message) = 0;
};
// A control whose widget takes every key itself while it has the focus, as a browser's page does: Tab
// and Shift+Tab go between the page's fields, Enter and Escape to the page, never to the form's
// navigation and buttons.
class TKeyboardOwner {
public:
  virtual ~TKeyboardOwner() = default;
};
// The platform's handling: the keys edits, memos and keyboard owners want, Space clicking a button, a
// form moving the focus on WM_NEXTDLGCTL (WParam 0: onward, else back).
void DefaultWndProc(TWinControl* control, TMessage& message);

// How a control got the focus: by Tab, by Shift+Tab, or any other way. A browser's page entered by
// Tab focuses its first field, by Shift+Tab its last.
enum class TFocusReason { Other, Tab, BackTab };
// The window system's side: told of each control that has got the focus, so that a shown widget
// follows it. None is installed headless.
using TFocusFollower = std::function<void(TWinControl* control, TFocusReason reason)>;
void SetFocusFollower(TFocusFollower follower);

// The control that has the focus on the form holding control, or null.
TWinControl* FocusedControl(const TControl* control);
// Whether the control could take the focus: on a form (shown or not: headless forms never are), itself
// and every parent below the form visible, and all of them enabled.
bool CanFocus(const TWinControl* control);
// Gives control the focus on its form: the form's ActiveControl becomes it first, then the controls
// left (from the old one up to the first common parent) exit, then those entered (from below that
// parent down to control) enter. Nothing for a control that cannot take the focus.
void FocusControl(TWinControl* control, TFocusReason reason = TFocusReason::Other);
// The next control (or the previous one) after current in the form's tab order that has a tab stop,
// shows the focus and can take it, wrapping around; null when there is none.
TWinControl* FindNextControl(TCustomForm* form, TWinControl* current, bool forward);
// Moves the focus of form onward from its focused control.
void SelectNext(TCustomForm* form, bool forward);
// Whether the control takes a navigation key (Tab, an arrow, Enter, Escape) for itself, as its answer
// to WM_GETDLGCODE says; every other key is the control's anyway.
bool WantsKey(TWinControl* control, unsigned short key);
// Sends a message to the control's window procedure (the platform's default one when it has none).
void Perform(TWinControl* control, TMessage& message);
// A key pressed while control has the focus: Tab, the arrows, Enter and Escape go to the form's
// navigation and buttons unless WM_GETDLGCODE says the control wants them; every other key, and a
// wanted one, reaches the control as WM_KEYDOWN.
void PressKey(TWinControl* control, unsigned short key, bool shift = false);
