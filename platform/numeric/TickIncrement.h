// The round step between the ticks of a graduated axis, shared by the contour plots' ticks and the
// chart's axis labels.
#pragma once

namespace numeric {

// The largest of 1, 1.5, 2, 2.5, 3, 4, 5, 8 and 10 times a power of ten that is at most
// range / (count - 1) (count below 2 counts as 2), so that about count ticks cover the range.
// 0 to 12345.678 in 6 ticks: 2,000. The range must be positive and finite.
double RoundTickIncrement(double range, int count);

}  // namespace numeric
