// A form's window placement, as Windows keeps one for a window: its state (normal, maximised,
// minimised) and the bounds it has when normal, which bounds given while the window system sizes the
// window become; and, while a design's geometry is laid out, the bounds the form goes back to.
#pragma once

#include <optional>

#include "platform/vcl/Controls.h"

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

class TWindowPlacement {
public:
  TWindowState State() const { return FState; }
  void SetState(TWindowState state) { FState = state; }
  // The bounds the window has when it is normal.
  const TBounds& Restored() const { return FRestored; }
  // Bounds given while the window system sizes the window: the window takes them when it is normal
  // again (TakeRestored).
  void GiveRestored(const TBounds& bounds);
  // The bounds the form has while its window is normal (or while a design is laid out).
  void SetRestored(const TBounds& bounds) { FRestored = bounds; }
  // Bounds were set on the form itself (its window is normal, or a design is laid out).
  void BoundsSet();
  // The bounds given while the window was maximised or minimised, once: none when none were given.
  std::optional<TBounds> TakeRestored();

  // A design's geometry is laid out between these; BeginLayout keeps the form's bounds before it, which
  // Window() gives back, and EndLayout says whether the design set the form's bounds. The restored bounds
  // the design does not set stay as they were; those it sets are given as while maximised.
  void BeginLayout(const TBounds& window);
  bool LayingOut() const { return FLayout.has_value(); }
  const TBounds& Window() const { return FLayout->Window; }
  bool EndLayout();

private:
  struct TLayout {
    TBounds Window;    // the form's before the design
    TBounds Restored;  // the restored bounds before the design
    bool BoundsSet = false;
  };
  TWindowState FState = wsNormal;
  TBounds FRestored;
  bool FRestoredGiven = false;  // since the window was last normal
  std::optional<TLayout> FLayout;
};
