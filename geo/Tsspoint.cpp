/*
 * A point keeps all three coordinates and does its arithmetic on all of them. The dimension only
 * decides comparisons and which checks set the error code.
 */
#include "geo/Tsspoint.h"

#include "geo/Tssvector.h"

#include <algorithm>

namespace vx::ss {

int TSsPoint::setdim(int n)
{
  switch (n) {
  case 1:
    // Dropped coordinates are zeroed because the operators always work on x, y and z.
    y = z = 0;
    break;
  case 2:
    z = 0;
    break;
  case 3:
    break;
  default:
    error = ssDimensionError;
    return -1;
  }
  return dimension = n;
}

bool TSsPoint::operator==(TSsPoint other) const
{
  // Points of different dimension are never equal, even with the same coordinates.
  if (dimension != other.dimension)
    return false;
  switch (dimension) {
  case 1:
    return x == other.x;
  case 2:
    return x == other.x && y == other.y;
  default:
    return x == other.x && y == other.y && z == other.z;
  }
}

TSsVector TSsPoint::operator-(TSsPoint other) const
{
  TSsVector v(x - other.x, y - other.y, z - other.z);
  // The result takes the larger dimension. Its error code starts clear and does not inherit either
  // operand's.
  v.dimension = std::max(dimension, other.dimension);
  return v;
}

TSsPoint TSsPoint::operator+(TSsVector v) const
{
  TSsPoint p(x + v.x, y + v.y, z + v.z);
  p.dimension = std::max(dimension, v.dimension);
  return p;
}

TSsPoint TSsPoint::operator-(TSsVector v) const
{
  TSsPoint p(x - v.x, y - v.y, z - v.z);
  p.dimension = std::max(dimension, v.dimension);
  return p;
}

TSsPoint& TSsPoint::operator+=(TSsVector v)
{
  x += v.x;
  y += v.y;
  z += v.z;
  dimension = std::max(dimension, v.dimension);
  return *this;
}

TSsPoint& TSsPoint::operator-=(TSsVector v)
{
  x -= v.x;
  y -= v.y;
  z -= v.z;
  dimension = std::max(dimension, v.dimension);
  return *this;
}

double TSsPoint::isLeft(TSsPoint p1, TSsPoint p2)
{
  // On a dimension error the value is still computed from x and y.
  if (dimension != 2 || p1.dimension != 2 || p2.dimension != 2)
    error = ssDimensionError;
  // Example: this point (0,1), p1 (0,0), p2 (1,0) gives 0·(-1) - 1·(-1) = 1. The point lies north
  // of an eastward line, which is its left.
  return (p1.x - x) * (p2.y - y) - (p2.x - x) * (p1.y - y);
}

const wchar_t* TSsPoint::errstr() const
{
  switch (error) {
  case ssNoError:
    return L"no error";
  case ssDimensionError:
    return L"error: invalid dimension for operation";
  case ssNotAffineError:
    return L"error: TSsPoint sum is not affine";
  default:
    return L"error: unknown err value";
  }
}

} // namespace vx::ss
