// Centring controls in their parent, one at a time or as a group that keeps its layout.
#pragma once

#include <vector>

#include "platform/vcl/Controls.h"

namespace vx {

enum TCenteringType : int { ctrHorizontal = 0, ctrVertical = 1, ctrBoth = 2 };

// Centres the control in its parent's outer size; a control larger than its parent goes to 0. A control
// without parent stays where it is.
void CenterControl(TCenteringType type, TControl& control);
// Moves the controls together so that the group is centred in the first control's parent, their relative
// positions kept and nothing clamped. Only ctrHorizontal and ctrVertical move anything: a group is
// centred one direction at a time.
void CenterControls(TCenteringType type, std::vector<TControl*> controls);

}  // namespace vx
