// The two points of a set furthest apart by great-circle distance, found among a few candidates: the
// same pair the search over every pair would give, ties going to the first pair in order.
#pragma once

#include <vector>

#include "geo/Tgeocoord.h"

namespace vx {

// Pairs (i, j), i < j, are taken in order and a later pair wins only when it lies strictly further. With
// fewer than two points first and second are -1 and the distance -1.
void FurthestApartPair(const std::vector<const TGeoCoord *> &points, int &first, int &second, double &distance_km);

// The same by the search over every pair: quadratic, for small sets.
void FurthestApartPairByEveryPair(const std::vector<const TGeoCoord *> &points, int &first, int &second,
                                  double &distance_km);

}  // namespace vx
