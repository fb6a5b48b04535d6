// Owning the polygon clipper's C structures: a polygon made with new whose arrays come from malloc's
// heap, released together by one owning pointer, and the zeroed arrays such a polygon is built from.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/gpc/Gpc.h"

namespace vx {

struct TGpcDeleter {
  void operator()(gpc::gpc_polygon* polygon) const {
    gpc::gpc_free_polygon(polygon);
    delete polygon;
  }
};
using TGpcPolygonPtr = std::unique_ptr<gpc::gpc_polygon, TGpcDeleter>;

// A polygon without contours, to be filled.
inline TGpcPolygonPtr NewGpcPolygon() { return TGpcPolygonPtr(new gpc::gpc_polygon{0, nullptr, nullptr}); }

// count zeroed elements that gpc_free_polygon can release; none for a count of 0.
template <typename T>
T* CAllocate(std::size_t count) {
  if (count == 0) return nullptr;
  void* block = std::calloc(count, sizeof(T));
  if (!block) throw std::bad_alloc();
  return static_cast<T*>(block);
}

}  // namespace vx
