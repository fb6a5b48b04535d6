/*
 * Keeps the language the factory's templates are made in; derived factories make and list the
 * templates.
 */
#include "services/Tcharttemplatefactory.h"

namespace vx {

TChartTemplateFactory::TChartTemplateFactory(const TLanguage& language) : FLanguage(language) {}

TChartTemplateFactory::~TChartTemplateFactory() = default;

}  // namespace vx
