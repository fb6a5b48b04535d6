// The preview of a laid-out report: a modal form of the component model showing one page at a time
// at the zoom asked for, with buttons to turn pages, print (when allowed) and close. Tests script it
// through the dialogs service like any modal form. It speaks the application's language; Escape closes it.
#pragma once

#include <functional>

#include "platform/report/ReportDocument.h"
#include "platform/rtl/Language.h"
#include "platform/vcl/Forms.h"

class TButton;
class TImage;
class TLabel;
class TPanel;
class TScrollBox;

class TReportPreviewForm : public TForm {
  VX_CLASS(TReportPreviewForm, TForm)
public:
  // print runs the printing (asking for the printer) and returns whether it printed; it may raise,
  // and the error is then shown while the preview stays open.
  TReportPreviewForm(TComponent* owner, const TReportDocument& document, const UnicodeString& title,
                     double zoomPercent, std::function<bool()> print);

  int PageIndex() const { return FPage; }
  int PageCount() const { return FDocument.PageCount(); }
  void ShowPage(int index);
  // The page shown, as the label says it: "Page 1 of 2" ("Page 1 de 2" in French).
  UnicodeString PageText() const;
  bool Printed() const { return FPrinted; }

  TPanel* PanelButtons = nullptr;
  TButton* ButtonPrevious = nullptr;
  TButton* ButtonNext = nullptr;
  TButton* ButtonPrint = nullptr;
  TButton* ButtonClose = nullptr;
  TLabel* LabelPage = nullptr;
  TScrollBox* ScrollBoxPage = nullptr;
  TImage* ImagePage = nullptr;

private:
  void PrintClick();
  const wchar_t* Text(const wchar_t* english, const wchar_t* french) const;

  vx::TLanguage FLanguage;
  const TReportDocument& FDocument;
  double FZoom;
  std::function<bool()> FPrint;
  int FPage = -1;
  bool FPrinted = false;
};
