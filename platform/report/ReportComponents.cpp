/*
 * Implements the report components: a connection that names a dataset, an output system that sends
 * a laid-out document to a file, a printer or a preview, and a project that holds report templates
 * and lays one out. Execute ties them together. The project builds a data view for each connected
 * dataset, lays out the first page, then hands the document to its engine's Output, where
 * DefaultDest picks the route. Each component drops its pointer to a linked component when that
 * component is removed.
 */
#include "platform/report/ReportComponents.h"

#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/ReportStatus.h"
#include "platform/vcl/DBClient.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"

VX_IMPLEMENT_CLASS(TRvDataSetConnection, TComponent)
VX_IMPLEMENT_CLASS(TRvRenderPDF, TComponent)
VX_IMPLEMENT_CLASS(TRvSystem, TComponent)
VX_IMPLEMENT_CLASS(TRvProject, TComponent)

const TEnumInfo& ReportDestIdents() {
  static const TEnumInfo idents{L"rdPreview", L"rdPrinter", L"rdFile"};
  return idents;
}

// ---- connections ----

void TRvDataSetConnection::Notification(TComponent* component, TOperation operation) {
  // LayOut skips connections whose dataset is null, so a removed dataset is simply left out of the
  // report.
  if (operation == opRemove && component == FDataSet) FDataSet = nullptr;
}

void TRvDataSetConnection::DeclareProperties(TPropertyList& p) {
  p.Component(L"DataSet", &TRvDataSetConnection::DataSet, &TRvDataSetConnection::SetDataSet);
  p.Boolean(L"RuntimeVisibility", &TRvDataSetConnection::RuntimeVisibility, &TRvDataSetConnection::SetRuntimeVisibility)
      .DefaultValue(0LL);
}

// ---- output system ----

bool TRvSystem::PrintDocument(const TReportDocument& document) {
  // With AllowSetup set, the user may change the request. Cancelling the dialog prints nothing and
  // returns false.
  TPrintDialogRequest request = PrinterRequest(FTitleSetup);
  if (FAllowSetup && !Dialogs().ExecutePrintDialog(request)) return false;
  // The status window lasts while printing and shows each page with PrintStatusFormat.
  TReportStatus status(FShowStatus, FTitleStatus);
  PrintReport(document, request, FTitlePrinter, [&](int page) { status.ShowPage(FPrintStatusFormat, page); });
  return true;
}

bool TRvSystem::Output(const TReportDocument& document) {
  switch (FDefaultDest) {
    case rdFile: {
      TReportStatus status(FShowStatus, FTitleStatus);
      // File pages are counted with StatusFormat as they are written, not with PrintStatusFormat.
      WriteReportPdf(document, FOutputFileName, FTitlePrinter, [&](int page) { status.ShowPage(FStatusFormat, page); });
      return true;
    }
    case rdPrinter:
      return PrintDocument(document);
    case rdPreview: {
      std::function<bool()> print;
      // The preview gets a print action only when this is allowed. That action goes through
      // PrintDocument, so the setup dialog and the print status apply there too.
      if (FAllowPrintFromPreview) print = [this, &document] { return PrintDocument(document); };
      auto preview = std::make_unique<TReportPreviewForm>(nullptr, document, FTitlePreview, FPreviewZoom, print);
      preview->ShowModal();
      // The result tells whether the preview printed, not whether it was shown.
      return preview->Printed();
    }
  }
  // Reached only for a DefaultDest outside the three cases above.
  return false;
}

void TRvSystem::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == FRenderObject) FRenderObject = nullptr;
}

void TRvSystem::DeclareProperties(TPropertyList& p) {
  p.Boolean(L"AllowPrintFromPreview", &TRvSystem::AllowPrintFromPreview, &TRvSystem::SetAllowPrintFromPreview)
      .DefaultValue(1LL);
  p.Boolean(L"AllowSetup", &TRvSystem::AllowSetup, &TRvSystem::SetAllowSetup).DefaultValue(1LL);
  p.Enum(L"DefaultDest", &TRvSystem::DefaultDest, &TRvSystem::SetDefaultDest, ReportDestIdents())
      .DefaultValue(static_cast<long long>(rdPreview));
  p.String(L"OutputFileName", &TRvSystem::OutputFileName, &TRvSystem::SetOutputFileName);
  p.String(L"PrintStatusFormat", &TRvSystem::PrintStatusFormat, &TRvSystem::SetPrintStatusFormat);
  p.Boolean(L"ShowStatus", &TRvSystem::ShowStatus, &TRvSystem::SetShowStatus).DefaultValue(1LL);
  p.String(L"StatusFormat", &TRvSystem::StatusFormat, &TRvSystem::SetStatusFormat);
  p.Float(L"PreviewZoom", &TRvSystem::PreviewZoom, &TRvSystem::SetPreviewZoom).DefaultValue(100.0);
  p.Component(L"RenderObject", &TRvSystem::RenderObject, &TRvSystem::SetRenderObject);
  p.String(L"TitlePreview", &TRvSystem::TitlePreview, &TRvSystem::SetTitlePreview);
  p.String(L"TitlePrinter", &TRvSystem::TitlePrinter, &TRvSystem::SetTitlePrinter);
  p.String(L"TitleSetup", &TRvSystem::TitleSetup, &TRvSystem::SetTitleSetup);
  p.String(L"TitleStatus", &TRvSystem::TitleStatus, &TRvSystem::SetTitleStatus);
}

// ---- project ----

TRvProject::~TRvProject() = default;

void TRvProject::SetProject(TReportProject project, std::map<UnicodeString, UnicodeString> viewConnections) {
  // Leaves the open state, the selected report and the first page as they were.
  FProject = std::move(project);
  FViewConnections = std::move(viewConnections);
}

void TRvProject::Close() {
  FOpen = false;
  FReport = UnicodeString();
  FFirstPage = UnicodeString();
}

void TRvProject::SelectReport(const UnicodeString& reportName) {
  // Names are checked against the current project, so a wrong name raises here rather than later
  // in LayOut.
  if (!FProject.FindReport(reportName))
    throw EInvalidOperation(L"The report project has no report \"" + reportName + L"\"");
  FReport = reportName;
}

void TRvProject::SetFirstPage(const UnicodeString& fullPageName) {
  if (!FProject.FindPage(fullPageName))
    throw EInvalidOperation(L"The report project has no page \"" + fullPageName + L"\"");
  FFirstPage = fullPageName;
}

TReportDocument TRvProject::LayOut(const TReportPageEvent& onPage) const {
  if (!FOpen) throw EInvalidOperation(L"The report project is not open");
  // A first page set explicitly wins over the selected report. Otherwise the page name is built
  // from the report: report Invoice with FirstPage Main gives "Invoice.Main".
  UnicodeString pageName = FFirstPage;
  if (pageName.IsEmpty()) {
    const TReport* report = FProject.FindReport(FReport);
    if (!report) throw EInvalidOperation(L"No report is selected");
    pageName = report->Name + L"." + report->FirstPage;
  }
  const TReportPage* page = FProject.FindPage(pageName);
  if (!page) throw EInvalidOperation(L"The report project has no page \"" + pageName + L"\"");

  // Each data view reads its connection's dataset as it is now.
  std::map<UnicodeString, std::unique_ptr<TDataSetReportView>> views;
  // A view whose connection is not among the owner's components, or has no dataset, gets no entry,
  // and the layout then finds null for that name. View names are upper-cased here and on lookup,
  // so case never matters.
  for (const auto& [view, connectionName] : FViewConnections) {
    auto* connection = Owner() ? Owner()->FindComponentAs<TRvDataSetConnection>(connectionName) : nullptr;
    if (!connection || !connection->DataSet()) continue;
    views[UpperCase(view)] = std::make_unique<TDataSetReportView>(*connection->DataSet(), FPictureOf);
  }
  return LayOutReport(
      *page,
      [&views](const UnicodeString& name) -> const TReportDataView* {
        auto it = views.find(UpperCase(name));
        return it == views.end() ? nullptr : it->second.get();
      },
      onPage);
}

bool TRvProject::Execute() {
  if (!FEngine) throw EInvalidOperation(L"The report project has no engine");
  // A file's pages are generated as they are written and counted there; the preview's and the
  // printer's here, where they are made. The window goes before the preview or the printer request.
  if (FEngine->DefaultDest() == rdFile) return FEngine->Output(LayOut());
  TReportDocument document;
  {
    // The braces close the status window before Output opens the preview or the print dialog,
    // which is why document is declared outside them.
    TReportStatus status(FEngine->ShowStatus(), FEngine->TitleStatus());
    document = LayOut([&](int page) { status.ShowPage(FEngine->StatusFormat(), page); });
  }
  return FEngine->Output(document);
}

void TRvProject::Notification(TComponent* component, TOperation operation) {
  if (operation == opRemove && component == FEngine) FEngine = nullptr;
}

void TRvProject::DeclareProperties(TPropertyList& p) {
  p.Component(L"Engine", &TRvProject::Engine, &TRvProject::SetEngine);
}

void RegisterReportClasses() {
  RegisterClasses<TRvDataSetConnection, TRvRenderPDF, TRvSystem, TRvProject>();
}
