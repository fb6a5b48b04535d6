// Small helpers of the antenna tests: fixture files, byte comparisons and expected failures.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "platform/rtl/Exception.h"
#include "tests/support/TestSupport.h"

namespace antennatest {

inline std::string Fixture(const std::string& name) {
  return testsupport::ReadFileBytes(testsupport::FixturePath("antenna/" + name));
}

inline UnicodeString FixtureName(const std::string& name) {
  return UnicodeString::FromUtf8(testsupport::FixturePath("antenna/" + name).string());
}

// The message of the Exception that action raises; a test failure when it raises none.
inline UnicodeString FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Exception& e) {
    return e.Message;
  }
  ADD_FAILURE() << "no Exception was raised";
  return UnicodeString();
}

using testsupport::TFileSizeLimit;

// A damaged text and the message its reading fails with.
struct TReadFailure {
  const wchar_t* text;
  UnicodeString message;
};

// Reads text into target, expecting the Exception of the case.
template <typename TTarget>
void ExpectReadFailure(const TReadFailure& c, TTarget& target) {
  std::wistringstream in(c.text);
  EXPECT_EQ(FailureOf([&] { in >> target; }), c.message) << c.text;
}

inline bool StartsWith(const UnicodeString& text, const UnicodeString& start) {
  return text.Std().starts_with(start.Std());
}

}  // namespace antennatest
