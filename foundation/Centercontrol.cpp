/*
 * Positions controls inside their parent. A single control goes to the clamped centre start on one
 * or both axes. A group moves by one shift along a single axis, so that the span from its first
 * start to its last end is centred. Neither function does anything when the first or only control
 * has no parent.
 */
#include "foundation/Centercontrol.h"

#include <algorithm>
#include <climits>

namespace vx {
namespace {

// Each size is halved on its own, rounding down. Parent 100 and size 30 give 50 - 15 = 35, while
// size 150 gives -25 and so 0.
int CenteredStart(int parentSize, int size) { return std::max(0, parentSize / 2 - size / 2); }

// The shift that centres the span [first, last) in parentSize.
int Shift(int parentSize, int first, int last) { return (parentSize + first - last) / 2 - first; }

}  // namespace

void CenterControl(TCenteringType type, TControl& control) {
  const TWinControl* parent = control.Parent();
  if (!parent) return;
  if (type == ctrHorizontal || type == ctrBoth) control.SetLeft(CenteredStart(parent->Width(), control.Width()));
  if (type == ctrVertical || type == ctrBoth) control.SetTop(CenteredStart(parent->Height(), control.Height()));
}

void CenterControls(TCenteringType type, std::vector<TControl*> controls) {
  // A group not yet placed in a parent has nothing to be centred in.
  if (controls.empty() || !controls.front()->Parent() || (type != ctrHorizontal && type != ctrVertical)) return;
  const TWinControl& parent = *controls.front()->Parent();
  const bool horizontal = type == ctrHorizontal;
  int first = INT_MAX, last = INT_MIN;
  for (const TControl* control : controls) {
    const int start = horizontal ? control->Left() : control->Top();
    first = std::min(first, start);
    last = std::max(last, start + (horizontal ? control->Width() : control->Height()));
  }
  // Parent 200 with the group spanning 10 to 60 gives (200 + 10 - 60) / 2 - 10 = 65, which moves
  // the group to 75..125.
  const int shift = Shift(horizontal ? parent.Width() : parent.Height(), first, last);
  for (TControl* control : controls) {
    if (horizontal) control->SetLeft(control->Left() + shift);
    else control->SetTop(control->Top() + shift);
  }
}

}  // namespace vx
