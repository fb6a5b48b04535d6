// Fonts, PDF writers and printers need Qt's GUI application, while the component model runs headless.
#include "tests/support/QtWindows.h"

namespace {

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::TQtGuiEnvironment);

}  // namespace
