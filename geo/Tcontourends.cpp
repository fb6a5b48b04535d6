#include "geo/Tcontourends.h"

#include <bit>
#include <cstdint>

namespace vx {

namespace {

bool SameCell(double x, double y, TContourEnds::TCell cell) { return x == cell.X && y == cell.Y; }

}  // namespace

std::size_t TContourEnds::Home(TCell cell) const {
  // Adding 0.0 makes a negative zero positive, so that both hash alike.
  const std::uint64_t x = std::bit_cast<std::uint64_t>(cell.X + 0.0), y = std::bit_cast<std::uint64_t>(cell.Y + 0.0);
  const std::uint64_t h = ((x * 0x9e3779b97f4a7c15ULL) ^ (x >> 29) ^ y) * 0xc2b2ae3d27d4eb4fULL;
  return static_cast<std::size_t>((h ^ (h >> 31)) >> FShift);
}

void TContourEnds::Rehash(std::size_t capacity) {
  std::vector<TSlot> old = std::move(FSlots);
  FSlots.assign(capacity, TSlot{0, 0, -1});
  FShift = 64 - std::countr_zero(capacity);
  FCount = 0;
  for (const TSlot &s : old)
    if (s.Id >= 0) Add({s.X, s.Y}, s.Id);
}

void TContourEnds::Add(TCell cell, int id) {
  // Growing fourfold keeps the number of fresh blocks, each a round of page faults, small.
  if (2 * (FCount + 1) > FSlots.size()) Rehash(FSlots.empty() ? 256 : 4 * FSlots.size());
  const std::size_t mask = FSlots.size() - 1;
  std::size_t k = Home(cell);
  while (FSlots[k].Id >= 0) k = (k + 1) & mask;
  FSlots[k] = {cell.X, cell.Y, id};
  ++FCount;
}

void TContourEnds::Remove(TCell cell, int id) {
  if (FSlots.empty()) return;
  const std::size_t mask = FSlots.size() - 1;
  std::size_t k = Home(cell);
  for (;; k = (k + 1) & mask) {
    const TSlot &s = FSlots[k];
    if (s.Id < 0) return;
    if (s.Id == id && SameCell(s.X, s.Y, cell)) break;
  }
  // Slots after the freed one move back into it when their home lies at or before it.
  for (std::size_t next = (k + 1) & mask;; next = (next + 1) & mask) {
    const TSlot &s = FSlots[next];
    if (s.Id < 0) break;
    const std::size_t home = Home({s.X, s.Y});
    if (((next - home) & mask) >= ((next - k) & mask)) {
      FSlots[k] = s;
      k = next;
    }
  }
  FSlots[k].Id = -1;
  --FCount;
}

void TContourEnds::AppendTo(TCell cell, std::vector<int> &ids) const {
  if (FSlots.empty()) return;
  const std::size_t mask = FSlots.size() - 1;
  for (std::size_t k = Home(cell); FSlots[k].Id >= 0; k = (k + 1) & mask)
    if (SameCell(FSlots[k].X, FSlots[k].Y, cell)) ids.push_back(FSlots[k].Id);
}

}  // namespace vx
