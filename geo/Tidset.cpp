/*
 * Insert and Erase keep a word's bit in FUsedWords set exactly while that word holds an id, which
 * NextFrom relies on to find a set bit in whatever word it lands on.
 */
#include "geo/Tidset.h"

#include <bit>

namespace vx {

void TIdSet::Insert(int id) {
  const std::size_t w = static_cast<std::size_t>(id) >> 6;
  if (w >= FWords.size()) {
    // Grows by half again to space out resizes: id 200 is word 3, giving 5 words, covered by one
    // used word.
    FWords.resize(w + 1 + w / 2);
    FUsedWords.resize((FWords.size() + 63) >> 6);
  }
  FWords[w] |= std::uint64_t(1) << (id & 63);
  FUsedWords[w >> 6] |= std::uint64_t(1) << (w & 63);
}

void TIdSet::Erase(int id) {
  const std::size_t w = static_cast<std::size_t>(id) >> 6;
  if (w >= FWords.size()) return;
  FWords[w] &= ~(std::uint64_t(1) << (id & 63));
  if (FWords[w] == 0) FUsedWords[w >> 6] &= ~(std::uint64_t(1) << (w & 63));
}

bool TIdSet::Contains(int id) const {
  const std::size_t w = static_cast<std::size_t>(id) >> 6;
  return w < FWords.size() && (FWords[w] >> (id & 63) & 1);
}

int TIdSet::NextFrom(int from) const {
  if (from < 0) from = 0;
  std::size_t w = static_cast<std::size_t>(from) >> 6;
  if (w >= FWords.size()) return -1;
  if (const std::uint64_t bits = FWords[w] & (~std::uint64_t(0) << (from & 63)))
    return static_cast<int>(w * 64 + std::countr_zero(bits));
  ++w;
  for (std::size_t u = w >> 6; u < FUsedWords.size(); ++u) {
    // Only the first used word is masked, so the search resumes at the word after the one already
    // checked.
    const std::uint64_t used = u == (w >> 6) ? FUsedWords[u] & (~std::uint64_t(0) << (w & 63)) : FUsedWords[u];
    if (!used) continue;
    const std::size_t word = u * 64 + std::countr_zero(used);
    return static_cast<int>(word * 64 + std::countr_zero(FWords[word]));
  }
  return -1;
}

}  // namespace vx
