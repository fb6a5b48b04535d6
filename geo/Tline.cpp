/*
 * Undirected segment equality, built on the tolerant point comparison.
 */
#include "geo/Tline.h"

namespace vx {

bool TLine::operator==(const TLine& other) const
{
  return (P1 == other.P1 && P2 == other.P2) || (P1 == other.P2 && P2 == other.P1);
}

} // namespace vx
