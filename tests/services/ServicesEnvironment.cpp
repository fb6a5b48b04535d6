// The Qt application and the registered classes that the forms and charts of these tests need,
// made once for the whole program.
#include "platform/vcl/VclClasses.h"
#include "tests/support/QtWindows.h"
#include "translation/Translationclasses.h"

namespace {

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new testsupport::TQtEnvironment([] {
  RegisterVclClasses();
  RegisterTranslationClasses();
}));

}  // namespace
