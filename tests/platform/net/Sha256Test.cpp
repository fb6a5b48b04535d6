// SHA-256 against the published known answers, whole and fed in pieces that straddle the 64-byte blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>

#include "platform/net/Sha256.h"

namespace {

// Hashes the whole string in one Update and returns the digest as hex.
std::string DigestOf(const std::string& data) {
  TSha256 digest;
  digest.Update(data.data(), data.size());
  return digest.HexDigest();
}

// Shared by both tests: one million 'a' bytes and the known digest for them.
const std::string MillionA(1000000, 'a');
const char* const MillionADigest = "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0";

TEST(Sha256, KnownAnswers) {
  const struct {
    std::string Message;
    const char* Digest;
  } cases[] = {
      {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
      {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
      // 56 bytes: the length no longer fits the first block.
      {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
       "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
      {MillionA, MillionADigest},
  };
  for (const auto& c : cases) {
    // Only the first 60 characters are traced, so the million-byte case does not flood the output.
    SCOPED_TRACE(c.Message.substr(0, 60));
    EXPECT_EQ(c.Digest, DigestOf(c.Message));
  }
}

TEST(Sha256, PiecesOfAnySizeGiveTheWholeDigest) {
  TSha256 digest;
  // The sizes include an empty piece and pieces just under, at and over 64 and 128 bytes, so
  // pieces start and end at varied offsets within a block.
  const std::size_t sizes[] = {1, 0, 63, 2, 64, 65, 127, 55, 129, 4096, 7};
  std::size_t at = 0;
  for (int k = 0; at < MillionA.size(); ++k) {
    // The last piece is cut short so the total is exactly one million bytes.
    const std::size_t size = std::min(sizes[k % std::size(sizes)], MillionA.size() - at);
    digest.Update(MillionA.data() + at, size);
    at += size;
  }
  EXPECT_EQ(MillionADigest, digest.HexDigest());
}

}  // namespace
