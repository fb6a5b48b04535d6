// The common base of the makers of chart templates for one language; programs derive their own.
#pragma once

#include <vector>

#include "platform/rtl/Language.h"
#include "platform/rtl/UnicodeString.h"

namespace vx {

class TChartTemplate;

class TChartTemplateFactory {
public:
  explicit TChartTemplateFactory(const TLanguage& language);
  // Derived factories are destroyed through this base; the templates listed stay their owners'.
  virtual ~TChartTemplateFactory();
  TChartTemplateFactory(const TChartTemplateFactory&) = delete;
  TChartTemplateFactory& operator=(const TChartTemplateFactory&) = delete;

  // Makes the factory's templates and lists them in Templates.
  virtual void CreateChartTemplates() = 0;
  // The captions of the templates, for the tabs of the chart-display form, in the factory's language.
  virtual std::vector<UnicodeString> GetChartTemplateCaptions() const = 0;
  // The template shown under a tab; null outside the list.
  virtual TChartTemplate* GetChartTemplate(int index) const = 0;

  TLanguage Language() const { return FLanguage; }

protected:
  TLanguage FLanguage;
  std::vector<TChartTemplate*> Templates;  // not owned
};

}  // namespace vx
