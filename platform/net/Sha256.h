// SHA-256 over data fed piece by piece, from OpenSSL's libcrypto.
#pragma once

#include <cstddef>
#include <string>

struct evp_md_ctx_st;

class TSha256 {
public:
  TSha256();  // raises Exception when libcrypto cannot start a digest
  ~TSha256();
  TSha256(const TSha256&) = delete;
  TSha256& operator=(const TSha256&) = delete;

  void Update(const void* data, std::size_t size);
  // The 64 lower-case hexadecimal digits of the digest; ends the digest.
  std::string HexDigest();

private:
  evp_md_ctx_st* FContext;
};
