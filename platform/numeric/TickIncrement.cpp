#include "platform/numeric/TickIncrement.h"

#include <cmath>

namespace numeric {

double RoundTickIncrement(double range, int count) {
  static const double Steps[] = {10, 8, 5, 4, 3, 2.5, 2, 1.5, 1};
  if (count < 2) count = 2;
  // The small excess keeps a range that is an exact multiple of a step on that step despite rounding.
  const double raw = range * 1.00001 / (count - 1);
  const double e = raw >= 1 ? std::trunc(std::log10(raw)) : std::trunc(std::log10(raw)) - 1;
  const double p = std::pow(10.0, e);
  for (double step : Steps)
    if (step * p <= raw) return step * p;
  return p;
}

}  // namespace numeric
