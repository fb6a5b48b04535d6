// CTest's fixture for the second local user: "make" before the tests that may need it, "remove" after
// them, whatever their results. Without root it does nothing (the tests then skip those cases).
#include <cstdio>
#include <cstring>
#include <exception>

#include "tests/support/TestSupport.h"

int main(int argc, char** argv) {
  try {
    if (argc == 2 && std::strcmp(argv[1], "make") == 0) {
      testsupport::MakeOtherLocalUserForTheRun();
      return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "remove") == 0) {
      testsupport::RemoveOtherLocalUser();
      return 0;
    }
    std::fputs("usage: quorvel_other_user make|remove\n", stderr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
  }
  return 1;
}
