/*
 * Builds the preview window in code and shows the document one page at a time, as a bitmap
 * rendered at the screen resolution times the zoom. ShowPage is the only path that changes the
 * page, and it keeps the label and the page buttons in step. PrintClick runs the print callback
 * and closes the window with mrOk only when it printed.
 */
#include "platform/report/ReportPreview.h"

#include <algorithm>

#include "platform/image/Bitmap.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ImageControl.h"

VX_IMPLEMENT_CLASS(TReportPreviewForm, TForm)

TReportPreviewForm::TReportPreviewForm(TComponent* owner, const TReportDocument& document, const UnicodeString& title,
                                       double zoomPercent, std::function<bool()> print)
    : TForm(owner), FLanguage(Application->Language()), FDocument(document), FZoom(std::clamp(zoomPercent, 10.0, 400.0)), FPrint(std::move(print)) {
  SetName(L"ReportPreviewForm");
  SetCaption(title);
  SetBounds(0, 0, 900, 700);
  SetWindowState(wsMaximized);

  PanelButtons = new TPanel(this);
  PanelButtons->SetName(L"PanelButtons");
  PanelButtons->SetParent(this);
  PanelButtons->SetCaption(UnicodeString());
  PanelButtons->SetBounds(0, 0, 900, 37);
  PanelButtons->SetAlign(alTop);
  int left = 8;
  // Buttons are 75 wide and 83 apart, leaving 8 between them: their lefts are 8, 91, 174 and 257,
  // and the label starts after the last.
  auto button = [&](TButton*& field, const wchar_t* name, const UnicodeString& caption) {
    field = new TButton(this);
    field->SetName(name);
    field->SetParent(PanelButtons);
    field->SetCaption(caption);
    field->SetBounds(left, 6, 75, 25);
    left += 83;
  };
  button(ButtonPrevious, L"ButtonPrevious", Text(L"Previous", L"Précédent"));
  button(ButtonNext, L"ButtonNext", Text(L"Next", L"Suivant"));
  button(ButtonPrint, L"ButtonPrint", Text(L"Print", L"Imprimer"));
  button(ButtonClose, L"ButtonClose", Text(L"Close", L"Fermer"));
  ButtonPrint->SetEnabled(static_cast<bool>(FPrint));
  ButtonClose->SetModalResult(mrCancel);
  ButtonClose->SetCancel(true);  // Escape closes the preview
  LabelPage = new TLabel(this);
  LabelPage->SetName(L"LabelPage");
  LabelPage->SetParent(PanelButtons);
  LabelPage->SetBounds(left + 8, 12, 120, 13);

  // A page at 100 % is taller than most screens: the user scrolls to its top and foot. A page smaller
  // than the window sits in its middle.
  ScrollBoxPage = new TScrollBox(this);
  ScrollBoxPage->SetName(L"ScrollBoxPage");
  ScrollBoxPage->SetParent(this);
  ScrollBoxPage->SetAlign(alClient);
  ScrollBoxPage->SetCenterContents(true);
  ImagePage = new TImage(this);
  ImagePage->SetName(L"ImagePage");
  ImagePage->SetParent(ScrollBoxPage);
  ImagePage->SetCenter(true);

  ButtonPrevious->OnClick = [this](TObject*) { ShowPage(FPage - 1); };
  ButtonNext->OnClick = [this](TObject*) { ShowPage(FPage + 1); };
  ButtonPrint->OnClick = [this](TObject*) { PrintClick(); };
  // FPage starts at -1, so this first call is not skipped as showing the page already shown.
  ShowPage(0);
}

void TReportPreviewForm::ShowPage(int index) {
  // With no pages nothing is drawn and the page index stays -1.
  if (PageCount() == 0) return;
  index = std::clamp(index, 0, PageCount() - 1);
  if (index == FPage) return;
  FPage = index;
  // Example: 96 pixels per inch at 150 % gives 144 dpi, so a Letter page is 1224 by 1584 pixels.
  const double dpi = Screen->PixelsPerInch() * FZoom / 100.0;
  TBitmap page(RenderReportPage(FDocument, FPage, dpi));
  ImagePage->Picture()->SetGraphic(&page);
  // The image takes the bitmap's size, so the scroll box can scroll over a page larger than the
  // window.
  ImagePage->SetBounds(0, 0, page.Width(), page.Height());
  LabelPage->SetCaption(PageText());
  ButtonPrevious->SetEnabled(FPage > 0);
  ButtonNext->SetEnabled(FPage + 1 < PageCount());
}

UnicodeString TReportPreviewForm::PageText() const {
  return L"Page " + IntToStr(FPage + 1) + Text(L" of ", L" de ") + IntToStr(PageCount());
}

const wchar_t* TReportPreviewForm::Text(const wchar_t* english, const wchar_t* french) const {
  return vx::LanguageText(FLanguage, english, french);
}

void TReportPreviewForm::PrintClick() {
  try {
    if (!FPrint()) return;  // the printer request was cancelled: the preview stays
  } catch (const Exception& e) {
    MessageDlg(e.Message, mtError, TMsgDlgButtons{mbOK}, 0);
    return;
  }
  // Only a print that went through closes the preview, with Printed true and modal result mrOk.
  FPrinted = true;
  SetModalResult(mrOk);
}
