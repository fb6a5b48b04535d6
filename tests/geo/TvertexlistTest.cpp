#include "geo/Tidset.h"
#include "geo/Tlargestorage.h"
#include "geo/Tvertexarena.h"
#include "geo/Tvertexlist.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <random>
#include <set>
#include <vector>

using vx::TPoint;
using vx::TVertexList;

namespace {

std::vector<double> Xs(const TVertexList &list) {
  std::vector<double> xs;
  for (const TPoint &p : list) xs.push_back(p.X);
  return xs;
}

std::vector<double> Xs(const std::deque<TPoint> &points) {
  std::vector<double> xs;
  for (const TPoint &p : points) xs.push_back(p.X);
  return xs;
}

}  // namespace

// Lines grown at both ends, on the heap or from an arena, keep their points in order; copies, and lines
// handed out in one shared block, outlive the arena and grow on their own.
TEST(TVertexList, GrowsAtBothEndsAndOutlivesItsArena) {
  std::mt19937 random(3);
  for (bool arena : {false, true}) {
    auto blocks = std::make_unique<vx::TVertexArena>();
    std::vector<TVertexList> lists(20);
    std::vector<std::deque<TPoint>> expected(20);
    for (TVertexList &list : lists)
      if (arena) list.UseArena(blocks.get());
    for (int step = 0; step < 20000; ++step) {
      const std::size_t k = random() % lists.size();
      const TPoint p(step, -step);
      if (random() % 3 == 0) {
        lists[k].push_front(p);
        expected[k].push_front(p);
      } else {
        lists[k].push_back(p);
        expected[k].push_back(p);
      }
      if (random() % 500 == 0) {  // a line joined into another gives its block back
        lists[k] = TVertexList();
        if (arena) lists[k].UseArena(blocks.get());
        expected[k].clear();
      }
    }
    const TVertexList copy = lists[0];
    std::vector<TVertexList *> all;
    for (TVertexList &list : lists) all.push_back(&list);
    TVertexList::ShareOneBlock(all);
    blocks.reset();
    for (std::size_t k = 0; k < lists.size(); ++k) EXPECT_EQ(Xs(lists[k]), Xs(expected[k])) << arena << " " << k;
    EXPECT_EQ(Xs(copy), Xs(expected[0]));

    lists[1].push_front(TPoint(-1, 0));  // its own block now; its neighbours in the shared one stay
    expected[1].push_front(TPoint(-1, 0));
    lists[1][1].X = 0.5;
    expected[1][1].X = 0.5;
    for (std::size_t k = 0; k < 3; ++k) EXPECT_EQ(Xs(lists[k]), Xs(expected[k])) << arena << " " << k;
  }
}

// Blocks under 2 MB come from the heap, larger ones on huge-page boundaries; either way every point of
// them can be written and read back, and a moved block belongs to its new owner alone.
TEST(TPointStorage, EveryPointUsableAndLargeBlocksOnHugePageBoundaries) {
  EXPECT_EQ(vx::TPointStorage(0).Data(), nullptr);
  for (std::size_t count : {std::size_t(1), std::size_t(131071), std::size_t(131072), std::size_t(300001)}) {
    vx::TPointStorage storage(count);
    ASSERT_NE(storage.Data(), nullptr);
    EXPECT_EQ(storage.Count(), count);
    for (std::size_t k = 0; k < count; ++k) storage.Data()[k] = TPoint(k, -double(k));
    const vx::TPointStorage moved(std::move(storage));
    EXPECT_EQ(storage.Data(), nullptr);
    EXPECT_EQ(moved.Data()[count - 1].X, double(count - 1));
    EXPECT_EQ(moved.Data()[count / 2].Y, -double(count / 2));
    if (count * sizeof(TPoint) >= (std::size_t(1) << 21)) {
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(moved.Data()) % (std::uintptr_t(1) << 21), 0u) << count;
    }
  }
}

TEST(TIdSet, NextFromAsAnOrderedSet) {
  std::mt19937 random(5);
  vx::TIdSet ids;
  std::set<int> expected;
  EXPECT_EQ(ids.NextFrom(0), -1);
  for (int step = 0; step < 20000; ++step) {
    // Ids clustered low with a few far out, so that whole words and words of words lie empty.
    const int id = random() % 10 == 0 ? static_cast<int>(random() % 300000) : static_cast<int>(random() % 200);
    if (random() % 2) {
      ids.Insert(id);
      expected.insert(id);
    } else {
      ids.Erase(id);
      expected.erase(id);
    }
    const int from = static_cast<int>(random() % 300100);
    const auto next = expected.lower_bound(from);
    ASSERT_EQ(ids.NextFrom(from), next == expected.end() ? -1 : *next) << "step " << step;
    ASSERT_EQ(ids.Contains(id), expected.count(id) == 1);
  }
}
