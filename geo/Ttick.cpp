#include "geo/Ttick.h"

#include <cmath>
#include <limits>

#include "platform/rtl/Exception.h"
#include "platform/numeric/TickIncrement.h"

namespace vx {

TTicks::TTicks(double min, double max, int count, bool log) { SetValue(min, max, count, log); }

void TTicks::SetValue(double min, double max, int count, bool log) {
  if (count < 2) count = 2;
  if (log && !(min > 0 && max > 0))
    throw Exception("Ticks: a logarithmic axis needs a positive minimum and maximum");
  const double newMin = log ? std::log10(min) : min;
  const double newMax = log ? std::log10(max) : max;
  const double range = std::fabs(newMax - newMin);
  // An empty range has no round step at all, and a non-finite one none worth drawing.
  if (!std::isfinite(range)) throw Exception("Ticks: the axis range is not finite");
  if (range == 0) throw Exception("Ticks: the axis range is empty");

  const double inc = numeric::RoundTickIncrement(range, count);
  double needed = std::trunc(range / inc);
  if (needed * inc < range) needed += 1;
  if (needed > std::numeric_limits<int>::max()) throw Exception("Ticks: too many ticks for the axis range");

  IsLog = log;
  Min = newMin;
  Max = newMax;
  Inc = newMax < newMin ? -inc : inc;
  Count = static_cast<int>(needed);
}

double TTicks::operator[](int index) const {
  const double k = Inc >= 0 ? std::trunc(Min / Inc + 1e-8) : std::trunc(Min / Inc - 1e-8);
  if (!IsLog) return (index + k) * Inc;
  // A log tick is the round value near 10^((index + k) Inc), taken from the linear ticks of the decades
  // around it.
  const double lo = std::pow(10.0, (index + k - 1) * Inc);
  const double hi = std::pow(10.0, (index + k + 1) * Inc);
  return TTicks(lo, hi, 10, false)[2];
}

}  // namespace vx
