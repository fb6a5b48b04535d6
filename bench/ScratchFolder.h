// The folder a benchmark program's files go to: made afresh under the temporary folder the first time (no
// name another user could have taken first), removed with everything in it as the program ends.
#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace bench {

inline const std::filesystem::path& ScratchFolder() {
  static const struct TScratch {
    std::filesystem::path Path;
    TScratch() {
      std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-bench-XXXXXX").string();
      if (!mkdtemp(pattern.data())) std::abort();
      Path = pattern;
    }
    ~TScratch() {
      std::error_code ec;
      std::filesystem::remove_all(Path, ec);
    }
  } scratch;
  return scratch.Path;
}

}  // namespace bench
