// Each service form as the first form a program creates: it makes the classes of its form file known
// itself, whatever the program registered before. Each form is built in a process of its own, started
// afresh, so that forms made by other tests of this program cannot have registered them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>
#include <vector>

#include "services/Tformchartdisplayer.h"
#include "services/Tformemailsettings.h"
#include "services/Tformhttpconnectionfailed.h"
#include "services/Tformpdfsuccessfullycreated.h"
#include "services/Tformprintimage.h"
#include "services/Tformproxiessettings.h"
#include "services/Tformupdatinglindqarupdater.h"
#include "tests/services/window/ServiceWindowFixture.h"

namespace {

using FreshProgram = TServiceWindowTest;

// Runs in the new process: ends it with 0 once the form was built and destroyed, else with 1 and the error.
[[noreturn]] void BuildThenExit(const std::function<void()>& build) {
  try {
    build();
  } catch (const Exception& e) {
    std::fprintf(stderr, "%s\n", e.Message.ToUtf8().c_str());
    std::_Exit(1);
  }
  std::_Exit(0);
}

TEST_F(FreshProgram, EachServiceFormCanBeTheFirstOneCreated) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // a new process, not a copy of this one
  const std::vector<std::pair<const char*, std::function<void()>>> forms = {
      {"chart", [] { TFormChartDisplayer form(nullptr); }},
      {"print", [] { vx::TFormPrintImage form(nullptr, vx::lgFrench); }},
      {"PDF created", [] { vx::TFormPdfSuccessfullyCreated form(nullptr, vx::lgFrench, false, L"/tmp/a.pdf"); }},
      {"proxies", [] { vx::TFormProxiesSettings form(nullptr, vx::ptsAll, vx::lgFrench); }},
      {"e-mail settings",
       [] {
         vx::TEmailSettings record;
         vx::TFormEmailSettings form(nullptr, record, vx::lgFrench);
       }},
      {"connection failed", [] { vx::TFormHttpConnectionFailed form(nullptr, vx::lgFrench); }},
      {"updating", [] { vx::TFormUpdatingLindqarUpdater form(nullptr, vx::lgFrench); }},
  };
  for (const auto& [name, build] : forms) EXPECT_EXIT(BuildThenExit(build), ::testing::ExitedWithCode(0), "") << name;
}

}  // namespace
