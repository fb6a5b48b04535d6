#include "platform/report/ReportStatus.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/StdCtrls.h"

VX_IMPLEMENT_CLASS(TReportStatusForm, TForm)

TReportStatusForm::TReportStatusForm(TComponent* owner, const UnicodeString& title) : TForm(owner) {
  SetName(L"ReportStatusForm");
  SetCaption(title);
  SetBorderStyle(bsDialog);
  SetBorderIcons(0);
  SetPosition(poScreenCenter);
  SetClientWidth(260);
  SetClientHeight(60);
  LabelStatus = new TLabel(this);
  LabelStatus->SetName(L"LabelStatus");
  LabelStatus->SetParent(this);
  LabelStatus->SetAutoSize(false);
  LabelStatus->SetAlignment(taCenter);
  LabelStatus->SetBounds(8, 22, 244, 16);
  LabelStatus->SetCaption(UnicodeString());
}

UnicodeString ReportStatusText(const UnicodeString& format, int page) {
  return StringReplaceAll(format, L"%p", IntToStr(page));
}

TReportStatus::TReportStatus(bool show, const UnicodeString& title) : FShow(show), FTitle(title) {}

TReportStatus::~TReportStatus() {
  // The other forms take input again before the window goes, so that one of them gets the focus.
  FOthersDisabled.reset();
  if (FForm) FForm->Hide();
}

void TReportStatus::ShowPage(const UnicodeString& format, int page) {
  if (!FShow) return;
  if (!FForm) {
    FForm = std::make_unique<TReportStatusForm>(nullptr, FTitle);
    FForm->LabelStatus->SetCaption(ReportStatusText(format, page));
    FForm->Show();
    FOthersDisabled = std::make_unique<TOtherFormsDisabled>(FForm.get());
  } else {
    FForm->LabelStatus->SetCaption(ReportStatusText(format, page));
  }
  // Once a page: the window paints and the system does not count the program as hanging.
  Application->ProcessMessages();
}
