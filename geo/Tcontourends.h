// The contours of one level by the cells their end vertices fall in: an open table of (cell, contour)
// pairs, a cell listed once per end that lies in it.
#pragma once

#include <cstddef>
#include <vector>

namespace vx {

class TContourEnds {
public:
  struct TCell {
    double X, Y;
  };

  void Add(TCell cell, int id);
  void Remove(TCell cell, int id);  // one mention
  void AppendTo(TCell cell, std::vector<int> &ids) const;

private:
  struct TSlot {
    double X, Y;
    int Id;  // -1: free
  };

  std::size_t Home(TCell cell) const;
  void Rehash(std::size_t capacity);

  std::vector<TSlot> FSlots;
  std::size_t FCount = 0;
  int FShift = 64;
};

}  // namespace vx
