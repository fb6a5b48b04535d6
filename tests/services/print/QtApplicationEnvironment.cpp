// Fonts, PDF writers and printers need the application object of Qt's GUI: one for the whole program,
// on the offscreen platform, while the component model itself runs headless.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/qt/QtPlatform.h"

namespace {

class TQtApplicationEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    PrepareQtPlatform();  // offscreen without a display
    FApplication = std::make_unique<QApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApplication.reset(); }

private:
  int FArgc = 1;
  char FName[15] = "services_tests";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<QApplication> FApplication;
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new TQtApplicationEnvironment);

}  // namespace
