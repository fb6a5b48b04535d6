// The report engine as components a form carries in its form file: the project (the template and
// the report chosen), the output system (where a run goes: preview, printer or file), the PDF
// renderer, and the connections that hand the form's datasets to the template's data views.
#pragma once

#include <map>
#include <memory>

#include "platform/report/ReportDocument.h"
#include "platform/report/DataSetView.h"
#include "platform/vcl/Classes.h"

class TDataSet;

class TRvDataSetConnection : public TComponent {
  VX_CLASS(TRvDataSetConnection, TComponent)
public:
  using TComponent::TComponent;
  TDataSet* DataSet() const { return FDataSet; }
  void SetDataSet(TDataSet* dataSet) { FDataSet = dataSet; }
  bool RuntimeVisibility() const { return FRuntimeVisible; }
  void SetRuntimeVisibility(bool value) { FRuntimeVisible = value; }
  void Notification(TComponent* component, TOperation operation) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  TDataSet* FDataSet = nullptr;
  bool FRuntimeVisible = false;
};

class TRvRenderPDF : public TComponent {
  VX_CLASS(TRvRenderPDF, TComponent)
public:
  using TComponent::TComponent;
  bool EmbedFonts() const { return true; }
};

enum TReportDest { rdPreview, rdPrinter, rdFile };
const TEnumInfo& ReportDestIdents();

// Where a run goes and with which titles.
class TRvSystem : public TComponent {
  VX_CLASS(TRvSystem, TComponent)
public:
  using TComponent::TComponent;
  TReportDest DefaultDest() const { return FDefaultDest; }
  void SetDefaultDest(TReportDest value) { FDefaultDest = value; }
  // Whether the printer is asked for (through the dialogs service) before printing.
  bool AllowSetup() const { return FAllowSetup; }
  void SetAllowSetup(bool value) { FAllowSetup = value; }
  bool AllowPrintFromPreview() const { return FAllowPrintFromPreview; }
  void SetAllowPrintFromPreview(bool value) { FAllowPrintFromPreview = value; }
  UnicodeString OutputFileName() const { return FOutputFileName; }
  void SetOutputFileName(const UnicodeString& value) { FOutputFileName = value; }
  TRvRenderPDF* RenderObject() const { return FRenderObject; }
  void SetRenderObject(TRvRenderPDF* value) { FRenderObject = value; }
  double PreviewZoom() const { return FPreviewZoom; }
  void SetPreviewZoom(double value) { FPreviewZoom = value; }
  UnicodeString TitleSetup() const { return FTitleSetup; }
  void SetTitleSetup(const UnicodeString& value) { FTitleSetup = value; }
  UnicodeString TitleStatus() const { return FTitleStatus; }
  void SetTitleStatus(const UnicodeString& value) { FTitleStatus = value; }
  UnicodeString TitlePreview() const { return FTitlePreview; }
  void SetTitlePreview(const UnicodeString& value) { FTitlePreview = value; }
  UnicodeString TitlePrinter() const { return FTitlePrinter; }
  void SetTitlePrinter(const UnicodeString& value) { FTitlePrinter = value; }
  // The status window (titled TitleStatus) while pages are generated and printed; "%p" in its texts
  // stands for the page number.
  bool ShowStatus() const { return FShowStatus; }
  void SetShowStatus(bool value) { FShowStatus = value; }
  UnicodeString StatusFormat() const { return FStatusFormat; }
  void SetStatusFormat(const UnicodeString& value) { FStatusFormat = value; }
  UnicodeString PrintStatusFormat() const { return FPrintStatusFormat; }
  void SetPrintStatusFormat(const UnicodeString& value) { FPrintStatusFormat = value; }

  // Sends a laid-out report where DefaultDest says; raises Exception when the file cannot be written
  // or the printer cannot print. Returns false when the user cancelled (the printer request).
  bool Output(const TReportDocument& document);
  void Notification(TComponent* component, TOperation operation) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  bool PrintDocument(const TReportDocument& document);

  TReportDest FDefaultDest = rdPreview;
  bool FAllowSetup = true;
  bool FAllowPrintFromPreview = true;
  UnicodeString FOutputFileName;
  TRvRenderPDF* FRenderObject = nullptr;
  double FPreviewZoom = 100;
  UnicodeString FTitleSetup = L"Output Options";
  UnicodeString FTitleStatus = L"Report Status";
  UnicodeString FTitlePreview = L"Report Preview";
  UnicodeString FTitlePrinter = L"Report";
  bool FShowStatus = true;
  UnicodeString FStatusFormat = L"Generating page %p";
  UnicodeString FPrintStatusFormat = L"Printing page %p";
};

// The template and the report chosen for a run. The template is made by code (SetProject); its data
// views name the connections they read, which are found among the project's owner's components.
class TRvProject : public TComponent {
  VX_CLASS(TRvProject, TComponent)
public:
  using TComponent::TComponent;
  ~TRvProject() override;
  TRvSystem* Engine() const { return FEngine; }
  void SetEngine(TRvSystem* engine) { FEngine = engine; }

  void SetProject(TReportProject project, std::map<UnicodeString, UnicodeString> viewConnections);
  const TReportProject& Project() const { return FProject; }
  // How pictures of graphic fields become images.
  void SetPictureConversion(TDataSetReportView::TPictureOf pictureOf) { FPictureOf = std::move(pictureOf); }

  void Open() { FOpen = true; }
  void Close();
  bool Active() const { return FOpen; }
  // Raises EInvalidOperation naming a report or page the template lacks.
  void SelectReport(const UnicodeString& reportName);
  void SetFirstPage(const UnicodeString& fullPageName);
  // Lays the chosen report out over the connections' datasets as they are now.
  TReportDocument LayOut(const TReportPageEvent& onPage = nullptr) const;
  // Lays out and sends the result to the engine's destination; false when the user cancelled.
  bool Execute();

  void Notification(TComponent* component, TOperation operation) override;
  static void DeclareProperties(TPropertyList& properties);

private:
  TRvSystem* FEngine = nullptr;
  TReportProject FProject;
  std::map<UnicodeString, UnicodeString> FViewConnections;  // data view -> connection component name
  TDataSetReportView::TPictureOf FPictureOf;
  UnicodeString FReport;
  UnicodeString FFirstPage;  // full name
  bool FOpen = false;
};

// Makes the report components known to the form-file reader.
void RegisterReportClasses();
