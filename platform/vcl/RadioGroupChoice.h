// The items of a radio group and the one chosen among them, as every radio group keeps them.
// A form file stores the index before the items, so while the group is read the index is kept as read;
// when reading ends it is brought into range silently, as reading a form fires no change events.
// Afterwards an index out of range chooses none, and items taken away from under the chosen one leave
// none chosen, silently too.
#pragma once

#include <functional>
#include <memory>

#include "platform/vcl/StdCtrls.h"

class TRadioGroupChoice {
public:
  explicit TRadioGroupChoice(TControl& group);
  TRadioGroupChoice(const TRadioGroupChoice&) = delete;
  TRadioGroupChoice& operator=(const TRadioGroupChoice&) = delete;

  TStrings* Items() const { return FItems.get(); }
  int Index() const { return FIndex; }
  // Whether the choice changed outside reading, so that the group tells its OnChange. allow, when
  // given, is asked first with the new index; a refusal keeps the item chosen and shows it again.
  bool Choose(int index, const std::function<bool(int newIndex)>& allow = {});
  // Reading the group ended.
  void Loaded();

private:
  bool Reading() const { return FGroup.ComponentState().Contains(csLoading); }

  TControl& FGroup;
  std::unique_ptr<TControlItems> FItems;
  int FIndex = -1;
};
