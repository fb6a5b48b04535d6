// Starting a program by its full path: the working folder and the arguments arrive as given, and what
// cannot be started says why.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/os/StartProgram.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;

std::string WaitForFile(const fs::path& path) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < end) {
    if (fs::exists(path) && fs::file_size(path) > 0) return testsupport::ReadFileBytes(path);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return {};
}

TEST(StartProgramTest, RunsInItsFolderWithItsArguments) {
  testsupport::TTempDir folder;
  const fs::path out = folder / "out.txt";
  UnicodeString error;
  // The arguments reach the program one by one: no shell splits or expands them.
  ASSERT_TRUE(os::StartProgram(L"/bin/sh", UnicodeString::FromUtf8(folder.Path().string()),
                               {L"-c", L"pwd > out.tmp; printf '%s|' \"$@\" >> out.tmp; mv out.tmp out.txt", L"sh",
                                L"a b", L"$HOME", L"*"},
                               error))
      << error;
  EXPECT_EQ(fs::canonical(folder.Path()).string() + "\na b|$HOME|*|", WaitForFile(out));
}

TEST(StartProgramTest, WhatCannotStartSaysWhy) {
  testsupport::TTempDir folder;
  testsupport::WriteFileBytes(folder / "data.txt", "not a program");
  UnicodeString error;
  EXPECT_FALSE(os::StartProgram(L"sh", L"", {}, error));  // no PATH search
  EXPECT_NE(0, error.Pos(L"full path")) << error;
  EXPECT_FALSE(os::StartProgram(UnicodeString::FromUtf8((folder / "missing").string()), L"", {}, error));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_FALSE(os::StartProgram(UnicodeString::FromUtf8((folder / "data.txt").string()), L"", {}, error));
  EXPECT_FALSE(error.IsEmpty());
  EXPECT_FALSE(os::StartProgram(L"/bin/true", UnicodeString::FromUtf8((folder / "nowhere").string()), {}, error));
  EXPECT_NE(0, error.Pos(L"nowhere")) << error;
}

}  // namespace
