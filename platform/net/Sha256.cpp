// SHA-256 from libcrypto (see Sha256.h).
#include "platform/net/Sha256.h"

#include <openssl/evp.h>

#include "platform/rtl/Exception.h"

// The context is created and started here; on failure it is freed before throwing, because a
// destructor never runs for an object whose constructor threw.
TSha256::TSha256() : FContext(EVP_MD_CTX_new()) {
  if (!FContext || EVP_DigestInit_ex(FContext, EVP_sha256(), nullptr) != 1) {
    EVP_MD_CTX_free(FContext);
    throw Exception("The SHA-256 digest could not be started");
  }
}

TSha256::~TSha256() { EVP_MD_CTX_free(FContext); }

void TSha256::Update(const void* data, std::size_t size) {
  if (EVP_DigestUpdate(FContext, data, size) != 1) throw Exception("The SHA-256 digest failed");
}

std::string TSha256::HexDigest() {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // Finalising ends the digest; for SHA-256 the length is 32 bytes, which gives the 64 digits.
  if (EVP_DigestFinal_ex(FContext, digest, &length) != 1) throw Exception("The SHA-256 digest failed");
  static const char Digits[] = "0123456789abcdef";
  std::string text;
  // Each byte gives two digits, high nibble first: 0xAB becomes "ab".
  for (unsigned i = 0; i < length; ++i) {
    text += Digits[digest[i] >> 4];
    text += Digits[digest[i] & 15];
  }
  return text;
}
