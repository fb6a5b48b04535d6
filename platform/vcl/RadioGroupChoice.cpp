/*
 * Keeps the chosen index of a radio group in step with its items and tells the group's peer of
 * each change.
 */
#include "platform/vcl/RadioGroupChoice.h"

TRadioGroupChoice::TRadioGroupChoice(TControl& group)
    : FGroup(group), FItems(std::make_unique<TControlItems>([this] {
        // While reading, the index is kept as read, since the items may arrive later.
        if (!Reading() && FIndex >= FItems->Count()) FIndex = -1;
        FGroup.NotifyPeer(TPeerChange::Items);
      })) {}

bool TRadioGroupChoice::Choose(int index, const std::function<bool(int newIndex)>& allow) {
  const bool reading = Reading();
  if (!reading) index = ItemIndexInRange(index, FItems->Count());
  if (index == FIndex) return false;
  if (!reading && allow && !allow(index)) {
    // The peer is told even on a refusal, so that the widget switches back.
    FGroup.NotifyPeer(TPeerChange::ItemIndex);  // the widget shows the item kept
    return false;
  }
  FIndex = index;
  FGroup.NotifyPeer(TPeerChange::ItemIndex);
  // A choice set while reading is stored but not reported as a change.
  return !reading;
}

void TRadioGroupChoice::Loaded() {
  FIndex = ItemIndexInRange(FIndex, FItems->Count());
  FGroup.NotifyPeer(TPeerChange::ItemIndex);
}
