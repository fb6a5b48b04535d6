// Small helpers shared by the geodesy tests.
#pragma once

#include "platform/rtl/Exception.h"

#include <functional>
#include <numbers>
#include <string>

namespace geotest {

inline double Deg(double degrees, double minutes = 0, double seconds = 0)
{
  return (degrees + minutes / 60 + seconds / 3600) * std::numbers::pi / 180;
}

// The message of the platform exception the action raises.
inline std::string MessageOf(const std::function<void()>& action)
{
  try {
    action();
  } catch (const Exception& e) {
    return e.Message.ToUtf8();
  }
  return "no exception";
}

} // namespace geotest
