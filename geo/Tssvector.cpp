/*
 * Vector arithmetic on three coordinates. Each result gets its dimension set explicitly, and the
 * two-dimensional-only operators record a dimension error on the left operand while still
 * returning a value.
 */
#include "geo/Tssvector.h"

#include <algorithm>

namespace vx::ss {

namespace {

// The three-double constructor makes dimension 3; this helper puts the intended dimension back.
TSsVector WithDimension(TSsVector v, int dimension)
{
  v.dimension = dimension;
  return v;
}

} // namespace

TSsVector TSsVector::operator-() const
{
  return WithDimension(TSsVector(-x, -y, -z), dimension);
}

TSsVector TSsVector::operator~()
{
  if (dimension != 2)
    error = ssDimensionError;
  // z is carried over unchanged, and the result is returned even when the error is set.
  return WithDimension(TSsVector(-y, x, z), dimension);
}

TSsVector TSsVector::operator+(TSsVector w) const
{
  return WithDimension(TSsVector(x + w.x, y + w.y, z + w.z), std::max(dimension, w.dimension));
}

TSsVector TSsVector::operator-(TSsVector w) const
{
  return WithDimension(TSsVector(x - w.x, y - w.y, z - w.z), std::max(dimension, w.dimension));
}

double TSsVector::operator*(TSsVector w) const
{
  // Lower-dimension vectors rely on their unused coordinates being zero.
  return x * w.x + y * w.y + z * w.z;
}

double TSsVector::operator|(TSsVector w)
{
  if (dimension != 2)
    error = ssDimensionError;
  return x * w.y - y * w.x;
}

TSsVector TSsVector::operator^(TSsVector w) const
{
  // The result always has dimension 3, from the constructor.
  return TSsVector(y * w.z - z * w.y, z * w.x - x * w.z, x * w.y - y * w.x);
}

TSsVector& TSsVector::operator*=(double c)
{
  x *= c;
  y *= c;
  z *= c;
  return *this;
}

TSsVector& TSsVector::operator/=(double c)
{
  x /= c;
  y /= c;
  z /= c;
  return *this;
}

// The compound forms keep the object's error code.
TSsVector& TSsVector::Replace(const TSsVector& v)
{
  x = v.x;
  y = v.y;
  z = v.z;
  dimension = v.dimension;
  return *this;
}

TSsVector& TSsVector::operator+=(TSsVector w)
{
  // Replace copies coordinates and dimension, so the sum's fresh error code is dropped.
  return Replace(*this + w);
}

TSsVector& TSsVector::operator-=(TSsVector w)
{
  return Replace(*this - w);
}

TSsVector& TSsVector::operator^=(TSsVector w)
{
  return Replace(*this ^ w);
}

void TSsVector::normalize()
{
  const double length = len();
  // A zero vector is left as it is instead of being divided by zero.
  if (length != 0)
    *this /= length;
}

} // namespace vx::ss
