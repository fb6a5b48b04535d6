// A set of small non-negative ids kept as bits, with a second layer of bits marking the words in use, so
// that finding the next id from a given one skips long empty stretches a word of words at a time.
#pragma once

#include <cstdint>
#include <vector>

namespace vx {

class TIdSet {
public:
  void Insert(int id);
  void Erase(int id);
  bool Contains(int id) const;
  // The smallest id in the set not below from, or -1.
  int NextFrom(int from) const;

private:
  std::vector<std::uint64_t> FWords;
  std::vector<std::uint64_t> FUsedWords;
};

}  // namespace vx
