/*
 * Tracks a form's normal bounds and whether kept bounds are still to be restored. It also brackets
 * a design's layout, so the normal bounds come back afterwards unless the design set bounds
 * itself.
 */
#include "platform/vcl/WindowPlacement.h"

void TWindowPlacement::KeepBoundsToRestore(const TBounds& bounds) {
  if (bounds == FNormal) return;
  FNormal = bounds;
  FNormalToRestore = true;
}

void TWindowPlacement::NoteBoundsSetOnForm() {
  if (FLayout) FLayout->BoundsSet = true;
  else FNormalToRestore = false;
}

std::optional<TBounds> TWindowPlacement::TakeBoundsToRestore() {
  if (!FNormalToRestore) return std::nullopt;
  FNormalToRestore = false;
  return FNormal;
}

void TWindowPlacement::BeginLayout(const TBounds& form) { FLayout = TLayout{form, FNormal, false}; }

std::optional<TWindowPlacement::TLayoutEnd> TWindowPlacement::EndLayout() {
  if (!FLayout) return std::nullopt;
  const TLayout layout = *FLayout;
  FLayout.reset();
  // With no bounds set during layout, the earlier normal bounds return. Otherwise a changed value
  // is flagged for restoring.
  if (!layout.BoundsSet) FNormal = layout.Normal;
  else if (FNormal != layout.Normal) FNormalToRestore = true;
  return TLayoutEnd{layout.Form, layout.BoundsSet};
}
