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
  const TBounds& NormalBounds() const { return FNormal; }
  // Sets the bounds the form has while its window is normal (or while a design is laid out).
  void SetNormalBounds(const TBounds& bounds) { FNormal = bounds; }
  // Keeps bounds given while the window system sizes the window (maximised, minimised) as the normal
  // ones, for the window to take when it is normal again (TakeBoundsToRestore).
  void KeepBoundsToRestore(const TBounds& bounds);
  // The bounds kept while the window was maximised or minimised, once: none when none were given.
  std::optional<TBounds> TakeBoundsToRestore();
  // Notes that bounds were set on the form itself (its window is normal, or a design is laid out):
  // nothing kept from before is to be restored.
  void NoteBoundsSetOnForm();

  // A design's geometry is laid out between these. BeginLayout keeps the form's bounds before it;
  // EndLayout gives them back and says whether the design set the form's bounds (none when no layout was
  // begun). The normal bounds the design does not set stay as they were; those it sets are kept to
  // restore, as while maximised.
  struct TLayoutEnd {
    TBounds FormBounds;  // the form's before the design
    bool DesignSetBounds = false;
  };
  void BeginLayout(const TBounds& form);
  bool LayingOut() const { return FLayout.has_value(); }
  std::optional<TLayoutEnd> EndLayout();

private:
  struct TLayout {
    TBounds Form;    // the form's before the design
    TBounds Normal;  // the normal bounds before the design
    bool BoundsSet = false;
  };
  TWindowState FState = wsNormal;
  TBounds FNormal;
  bool FNormalToRestore = false;  // bounds were kept to restore since the window was last normal
  std::optional<TLayout> FLayout;
};
