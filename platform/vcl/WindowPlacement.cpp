#include "platform/vcl/WindowPlacement.h"

void TWindowPlacement::GiveRestored(const TBounds& bounds) {
  if (bounds == FRestored) return;
  FRestored = bounds;
  FRestoredGiven = true;
}

void TWindowPlacement::BoundsSet() {
  if (FLayout) FLayout->BoundsSet = true;
  else FRestoredGiven = false;
}

std::optional<TBounds> TWindowPlacement::TakeRestored() {
  if (!FRestoredGiven) return std::nullopt;
  FRestoredGiven = false;
  return FRestored;
}

void TWindowPlacement::BeginLayout(const TBounds& window) { FLayout = TLayout{window, FRestored, false}; }

bool TWindowPlacement::EndLayout() {
  const TLayout layout = *FLayout;
  FLayout.reset();
  if (!layout.BoundsSet) FRestored = layout.Restored;
  else if (FRestored != layout.Restored) FRestoredGiven = true;
  return layout.BoundsSet;
}
