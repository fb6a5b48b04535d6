// Point of one to three dimensions for the polyline simplification. Errors are not raised: the point
// keeps an error code that operations set and callers may read.
#pragma once

namespace vx::ss {

class TSsVector;

enum { ssNoError = 0, ssDimensionError = 1, ssNotAffineError = 2 };

class TSsPoint {
public:
  int dimension = 3;
  int error = ssNoError;
  double x = 0, y = 0, z = 0;

  TSsPoint() = default;
  TSsPoint(int a) : dimension(1), x(a) {}
  TSsPoint(double a) : dimension(1), x(a) {}
  TSsPoint(int a, int b) : dimension(2), x(a), y(b) {}
  TSsPoint(double a, double b) : dimension(2), x(a), y(b) {}
  TSsPoint(int a, int b, int c) : dimension(3), x(a), y(b), z(c) {}
  TSsPoint(double a, double b, double c) : dimension(3), x(a), y(b), z(c) {}
  // The first n coordinates from the array; any n but 1, 2 or 3 leaves them 0 and sets the error.
  TSsPoint(int n, const int* a) : dimension(n) { Fill(n, a); }
  TSsPoint(int n, const double* a) : dimension(n) { Fill(n, a); }

  int dim() const { return dimension; }
  void clerr() { error = ssNoError; }
  int geterr() const { return error; }
  // Returns the new dimension, or -1 (error set) for a dimension other than 1, 2 or 3.
  int setdim(int n);

  bool operator==(TSsPoint other) const;
  bool operator!=(TSsPoint other) const { return !(*this == other); }

  TSsVector operator-(TSsPoint other) const;
  TSsPoint operator+(TSsVector v) const;
  TSsPoint operator-(TSsVector v) const;
  TSsPoint& operator+=(TSsVector v);
  TSsPoint& operator-=(TSsVector v);

  // Positive when this point lies left of the line from p1 to p2, zero on it. Two-dimensional only.
  double isLeft(TSsPoint p1, TSsPoint p2);
  const wchar_t* errstr() const;

private:
  template <typename T>
  void Fill(int n, const T* a)
  {
    if (n < 1 || n > 3) {
      error = ssDimensionError;
      return;
    }
    double* coords[] = {&x, &y, &z};
    for (int i = 0; i < n; ++i)
      *coords[i] = a[i];
  }
};

} // namespace vx::ss
