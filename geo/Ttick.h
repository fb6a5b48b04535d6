// Graduation of a plot axis: a round increment chosen for the range and a wished number of ticks,
// and the value of any tick, on a linear or a base-10 logarithmic axis.
#pragma once

namespace vx {

class TTicks {
public:
  TTicks() = default;
  TTicks(double min, double max, int count, bool log);

  // Raises Exception for an empty or non-finite range, and for a log axis whose ends are not positive.
  void SetValue(double min, double max, int count, bool log);

  // Tick 0 is the multiple of the increment at or just before the start, toward zero; the index is
  // not limited to the count.
  double operator[](int index) const;

  double ReturnMin() const { return Min; }
  double ReturnMax() const { return Max; }
  double ReturnInc() const { return Inc; }
  int ReturnCount() const { return Count; }

private:
  double Min = 0.0;  // on a log axis, its base-10 logarithm
  double Max = 0.0;
  double Inc = 0.0;  // negative when Max < Min
  int Count = 0;
  bool IsLog = false;
};

}  // namespace vx
