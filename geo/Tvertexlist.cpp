#include "geo/Tvertexlist.h"

#include <algorithm>

namespace vx {

TVertexList::TVertexList(const TVertexList &other) { *this = other; }

TVertexList::TVertexList(TVertexList &&other) noexcept
    : FData(std::move(other.FData)), FCapacity(other.FCapacity), FBegin(other.FBegin), FEnd(other.FEnd) {
  other.FCapacity = other.FBegin = other.FEnd = 0;
}

TVertexList &TVertexList::operator=(const TVertexList &other) {
  if (this == &other) return *this;
  // A copy holds just its points: copies are what callers keep.
  const std::size_t n = other.size();
  FData = n ? std::make_unique_for_overwrite<vx::TPoint[]>(n) : nullptr;
  std::copy(other.begin(), other.end(), FData.get());
  FCapacity = FEnd = n;
  FBegin = 0;
  return *this;
}

TVertexList &TVertexList::operator=(TVertexList &&other) noexcept {
  if (this == &other) return *this;
  FData = std::move(other.FData);
  FCapacity = other.FCapacity, FBegin = other.FBegin, FEnd = other.FEnd;
  other.FCapacity = other.FBegin = other.FEnd = 0;
  return *this;
}

// A new block twice the size, most of its spare room on the side that ran out.
void TVertexList::Grow(std::size_t front, std::size_t back) {
  const std::size_t n = size();
  const std::size_t capacity = std::max<std::size_t>(4, 2 * n + front + back);
  const std::size_t spare = capacity - n;
  const std::size_t begin = front ? spare - spare / 4 : spare / 4;
  auto data = std::make_unique_for_overwrite<vx::TPoint[]>(capacity);
  std::copy(this->begin(), this->end(), data.get() + begin);
  FData = std::move(data);
  FCapacity = capacity;
  FBegin = begin;
  FEnd = begin + n;
}

}  // namespace vx
