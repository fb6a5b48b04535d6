// The Qt application and the registered classes that the forms and charts of these tests need,
// made once for the whole program.
#include <memory>

#include <gtest/gtest.h>

#include "platform/qt/QtPlatform.h"
#include "platform/vcl/VclClasses.h"
#include "translation/Translationclasses.h"

namespace {

class TServicesEnvironment : public testing::Environment {
public:
  void SetUp() override {
    RegisterVclClasses();
    RegisterTranslationClasses();
    PrepareQtPlatform();
    FPlatform = std::make_unique<TQtPlatform>(FArgc, FArgv);
  }
  void TearDown() override { FPlatform.reset(); }

private:
  int FArgc = 1;
  char FName[16] = "services_tests";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<TQtPlatform> FPlatform;
};

[[maybe_unused]] testing::Environment* const environment = testing::AddGlobalTestEnvironment(new TServicesEnvironment);

}  // namespace
