// The vertices of one contour: a single block that grows at either end with room kept on both sides, so a
// line traced from both ends costs few allocations and no more memory than a small multiple of its points.
// While a joining grows it the block may come from the joining's arena; the lines a joining hands out share
// one exact block between them; a copy, or a line that grows, always has a block of its own.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "geo/Tpoint.h"
#include "geo/Tvertexarena.h"

namespace vx {

class TVertexList {
public:
  TVertexList() = default;
  TVertexList(const TVertexList &other);
  TVertexList(TVertexList &&other) noexcept;
  TVertexList &operator=(const TVertexList &other);
  TVertexList &operator=(TVertexList &&other) noexcept;
  ~TVertexList() { Release(); }

  // Blocks come from the arena from now on; only while empty, and the arena must outlive the list.
  void UseArena(TVertexArena *arena) { FArena = arena; }
  // Moves the points of all the lists into one block they share, each holding its part of it.
  static void ShareOneBlock(const std::vector<TVertexList *> &lists);

  std::size_t size() const { return FEnd - FBegin; }
  bool empty() const { return FEnd == FBegin; }
  vx::TPoint &operator[](std::size_t index) { return FData[FBegin + index]; }
  const vx::TPoint &operator[](std::size_t index) const { return FData[FBegin + index]; }
  vx::TPoint &front() { return FData[FBegin]; }
  const vx::TPoint &front() const { return FData[FBegin]; }
  vx::TPoint &back() { return FData[FEnd - 1]; }
  const vx::TPoint &back() const { return FData[FEnd - 1]; }
  const vx::TPoint *begin() const { return FData + FBegin; }
  const vx::TPoint *end() const { return FData + FEnd; }

  void push_front(const vx::TPoint &p) {
    if (FBegin == 0) Grow(1, 0);
    FData[--FBegin] = p;
  }
  void push_back(const vx::TPoint &p) {
    if (FEnd == FCapacity) Grow(0, 1);
    FData[FEnd++] = p;
  }

private:
  void Grow(std::size_t front, std::size_t back);
  void Release();
  void Take(TVertexList &other);

  vx::TPoint *FData = nullptr;
  TVertexArena *FArena = nullptr;        // not owned; null: the heap or a shared block
  std::shared_ptr<const void> FShared;   // the shared block FData lies in, if any
  std::size_t FCapacity = 0;
  std::size_t FBegin = 0;
  std::size_t FEnd = 0;
};

}  // namespace vx
