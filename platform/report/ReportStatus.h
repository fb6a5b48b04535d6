// The status window of a report run: a small window saying which page is being generated or
// printed ("Generating page 3"), kept painted while the run goes on. The other windows take no input
// meanwhile, and the window goes when the run ends, also when it fails.
#pragma once

#include <memory>

#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

class TLabel;

class TReportStatusForm : public TForm {
  VX_CLASS(TReportStatusForm, TForm)
public:
  TReportStatusForm(TComponent* owner, const UnicodeString& title);
  TLabel* LabelStatus = nullptr;
};

// The status text of a page: "%p" of the format replaced by the page number.
UnicodeString ReportStatusText(const UnicodeString& format, int page);

// The status of one run: the window appears at the first page reported and goes with the object.
class TReportStatus {
public:
  // Without show nothing appears (the output system's ShowStatus off).
  TReportStatus(bool show, const UnicodeString& title);
  ~TReportStatus();
  TReportStatus(const TReportStatus&) = delete;
  TReportStatus& operator=(const TReportStatus&) = delete;

  void ShowPage(const UnicodeString& format, int page);

private:
  bool FShow;
  UnicodeString FTitle;
  std::unique_ptr<TReportStatusForm> FForm;
  std::unique_ptr<TOtherFormsDisabled> FOthersDisabled;
};
