#include "services/Tformprintimage.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "foundation/Centercontrol.h"
#include "foundation/Diskdirectoryutil.h"
#include "platform/vcl/BindComponent.h"
#include "platform/image/Bitmap.h"
#include "platform/report/ReportComponents.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Paths.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/DBClient.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ImageControl.h"
#include "platform/vcl/RichEdit.h"
#include "platform/vcl/RzLabel.h"
#include "platform/vcl/RzNumericEdit.h"
#include "platform/vcl/SizeConstraints.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "services/Getzoomtofitpagewidth_percent.h"
#include "services/Imageprintgeometry.h"
#include "services/Imagereporttemplate.h"
#include "services/Tbitmaptofile.h"
#include "services/Tformpdfsuccessfullycreated.h"
#include "translation/Translationclasses.h"
#include "translation/Ttranslator.h"

// The text of Tformprintimage.dfm, compiled into the library.
extern const char kTformprintimageFormFile[];

namespace vx {

VX_IMPLEMENT_CLASS(TFormPrintImage, TForm)

namespace {

enum TFormText { txMissingFile, txUnopenedFile, txUnreadableFile, txPdfFailed, txPrintFailed };

// English, then French.
const wchar_t* const kTexts[][2] = {
    {L"The image file %s does not exist.", L"Le fichier d'image %s n'existe pas."},
    {L"The image file %s cannot be opened: %s.", L"Le fichier d'image %s ne peut pas \u00eatre ouvert : %s."},
    {L"The image file %s cannot be read: it is damaged, too large, or not a PNG, BMP or JPEG image.",
     L"Le fichier d'image %s est illisible : il est endommag\u00e9, trop grand, ou n'est pas une image PNG, BMP ou JPEG."},
    {L"The PDF file could not be created.", L"Le fichier PDF n'a pas pu \u00eatre cr\u00e9\u00e9."},
    {L"The report could not be printed.", L"Le rapport n'a pas pu \u00eatre imprim\u00e9."},
};

// A title proposed as a file name: separators and the characters file systems refuse become '_'.
UnicodeString FileNameFromTitle(const UnicodeString& title) {
  std::wstring name = title.Std();
  for (wchar_t& c : name)
    if (c < 32 || std::wstring(L"\\/:*?\"<>|").find(c) != std::wstring::npos) c = L'_';
  return UnicodeString(name);
}

// "9:05 " in English, "9h05 " in French: hours without a leading zero.
UnicodeString TimeText(TDateTime now, vx::TLanguage language) {
  int hour = 0, minute = 0, second = 0, ms = 0;
  DecodeTime(now, hour, minute, second, ms);
  return IntToStr(hour) + (language == vx::lgEnglish ? L":" : L"h") + (minute < 10 ? L"0" : L"") + IntToStr(minute) + L" ";
}

// The room kept on each side of the controls centred under the picture.
constexpr int kPictureMargin = 8;
// The room kept between the controls of the command panel, as the stored form has it between its buttons.
constexpr int kCommandSpacing = 6;

QImage PictureOf(const TPersistent* picture) {
  auto* bitmap = dynamic_cast<const TBitmap*>(picture);
  return bitmap ? bitmap->Image() : QImage();
}

}  // namespace

TFormPrintImage::TFormPrintImage(TComponent* owner, vx::TLanguage language) : TForm(owner) {
  RegisterTranslationClasses();
  RegisterReportClasses();
  RegisterMethod(L"PanelPreviewResize", TNotifyEvent([this](TObject* s) { PanelPreviewResize(s); }));
  RegisterMethod(L"RzRadioGroupOrientationChanging",
                 TRzRadioGroupChangingEvent([this](TObject* s, int i, bool& allow) { RzRadioGroupOrientationChanging(s, i, allow); }));
  RegisterMethod(L"RzRichEditCommentsLineColChange",
                 TRzLineColChangeEvent([this](TObject* s, int line, int column) { RzRichEditCommentsLineColChange(s, line, column); }));
  RegisterMethod(L"RzBitBtnSaveasPDFClick", TNotifyEvent([this](TObject* s) { RzBitBtnSaveasPDFClick(s); }));
  RegisterMethod(L"RzBitBtnPrintClick", TNotifyEvent([this](TObject* s) { RzBitBtnPrintClick(s); }));
  RegisterMethod(L"RzBitBtnCancelClick", TNotifyEvent([this](TObject* s) { RzBitBtnCancelClick(s); }));
  ReadFormFile(UnicodeString::FromUtf8(kTformprintimageFormFile));
  BindComponents();
  PanelCommands->OnResize = [this](TObject*) {
    if (!FApplyingDesign) LayOutCommands();
  };
  RvProject->SetProject(MakeImageReportProject(), ImageReportViewConnections());
  RvProject->SetPictureConversion(PictureOf);
  SetLanguage(language);
  FImage = nullptr;
  RzRadioGroupOrientation->SetItemIndex(-1);
}

TFormPrintImage::~TFormPrintImage() {
  // The preview must let the image go before the image does.
  if (ImagePreview) ImagePreview->Picture()->SetGraphic(static_cast<const TGraphic*>(nullptr));
  FImage = nullptr;
}

void TFormPrintImage::BindComponents() {
  auto bind = [this](auto*& field, const wchar_t* name) { BindComponent(*this, field, name); };
  bind(PanelPreview, L"PanelPreview");
  bind(ImagePreview, L"ImagePreview");
  bind(LabelTitle, L"LabelTitle");
  bind(EditTitle, L"EditTitle");
  bind(RzLabelImageDescription, L"RzLabelImageDescription");
  bind(RzEditDescription, L"RzEditDescription");
  bind(LabelComments, L"LabelComments");
  bind(RzRichEditComments, L"RzRichEditComments");
  bind(LabelWarning, L"LabelWarning");
  bind(PanelCommands, L"PanelCommands");
  bind(RzRadioGroupOrientation, L"RzRadioGroupOrientation");
  bind(RzBitBtnSaveasPDF, L"RzBitBtnSaveasPDF");
  bind(RzBitBtnPrint, L"RzBitBtnPrint");
  bind(RzBitBtnCancel, L"RzBitBtnCancel");
  bind(RvProject, L"RvProject");
  bind(RvSystem, L"RvSystem");
  bind(RvRenderPDF, L"RvRenderPDF");
  bind(RvDataSetConnectionReport, L"RvDataSetConnectionReport");
  bind(RvDataSetConnectionComments, L"RvDataSetConnectionComments");
  bind(ClientDataSetReport, L"ClientDataSetReport");
  bind(ClientDataSetComments, L"ClientDataSetComments");
  bind(ClientDataSetReportTitle, L"ClientDataSetReportTitle");
  bind(ClientDataSetReportDateCreated, L"ClientDataSetReportDateCreated");
  bind(ClientDataSetReportImage, L"ClientDataSetReportImage");
  bind(ClientDataSetReportImageWidth, L"ClientDataSetReportImageWidth");
  bind(ClientDataSetReportImageHeight, L"ClientDataSetReportImageHeight");
  bind(ClientDataSetReportImageDescription, L"ClientDataSetReportImageDescription");
  bind(ClientDataSetCommentsLine, L"ClientDataSetCommentsLine");
  bind(RzSaveDialogPdf, L"RzSaveDialogPdf");
  bind(Translator, L"Translator");
}

UnicodeString TFormPrintImage::Text(int index) const { return kTexts[index][GetLanguage() == vx::lgEnglish ? 0 : 1]; }

void TFormPrintImage::ShowImage(TBitmap* image) {
  FImage = image;
  ImagePreview->Picture()->SetGraphic(static_cast<const TGraphic*>(image));
}

void TFormPrintImage::SetImageFromFileName(const UnicodeString& fileName) {
  // A folder exists all the same: the reading says what it is.
  if (!vx::FileExistsNoMsg(fileName) && !DirectoryExists(fileName)) {
    MessageDlg(Format(Text(txMissingFile), ShownQuoted(fileName)), mtError, TMsgDlgButtons{mbOK}, 0);
    return;
  }
  UnicodeString failure;
  std::unique_ptr<TBitmap> loaded = vx::TBitmapToFile::LoadFrom(fileName, &failure);
  if (!loaded || loaded->Empty()) {
    const UnicodeString shown = ShownQuoted(fileName);
    const UnicodeString text = failure.IsEmpty() ? Format(Text(txUnreadableFile), shown)
                                                 : Format(Text(txUnopenedFile), shown, failure);
    MessageDlg(text, mtError, TMsgDlgButtons{mbOK}, 0);
    return;
  }
  ShowImage(nullptr);
  FOwnedImage = std::move(loaded);
  ShowImage(FOwnedImage.get());
  EditTitle->SetText(ChangeFileExt(ExtractFileName(fileName), UnicodeString()));
  SelectReportOrientation();
}

void TFormPrintImage::SetImageOfScreenshot(TBitmap& bitmap, const UnicodeString& title) {
  if (bitmap.Empty()) throw EInvalidOperation(L"The image to print is empty");
  ShowImage(&bitmap);
  FOwnedImage.reset();
  EditTitle->SetText(title);
  SelectReportOrientation();
}

void TFormPrintImage::SetImageDescription(const UnicodeString& text) { RzEditDescription->SetText(text); }

UnicodeString TFormPrintImage::GetImageDescription() const { return RzEditDescription->Text(); }

void TFormPrintImage::SetLanguage(const vx::TLanguage& language) {
  // The language gives the centred controls their places one by one while the panel changes size:
  // centring in between would move some of them and not others. Centre once they all stand.
  FApplyingDesign = true;
  try {
    Translator->Translate(language);
  } catch (...) {
    FApplyingDesign = false;
    throw;
  }
  FApplyingDesign = false;
  // The language's places are the design's: the layouts are made again from them. The orientation
  // group stands where its anchors put it, at its distance from the panel's right edge.
  FOrientationRightMargin = PanelCommands->Width() - RzRadioGroupOrientation->Left() - RzRadioGroupOrientation->Width();
  LayOutCommands();
  LayOutAroundPicture(ShownOrientation());
}

vx::TLanguage TFormPrintImage::GetLanguage() const { return Translator->Language(); }

TModalResult TFormPrintImage::ShowModal() {
  if (!FImage) return mrCancel;
  return TForm::ShowModal();
}

void TFormPrintImage::SelectReportOrientation() {
  if (!FImage) return;
  RzRadioGroupOrientation->SetItemIndex(ChooseReportOrientation(FImage->Width(), FImage->Height()));
}

void TFormPrintImage::CalculateReportInformation(int orientation) {
  if (orientation == roPortrait) CalculateReportInformationInPortrait();
  else CalculateReportInformationInLandscape();
}

void TFormPrintImage::CalculateReportInformationInPortrait() { ApplyGeometry(roPortrait); }

void TFormPrintImage::CalculateReportInformationInLandscape() { ApplyGeometry(roLandscape); }

void TFormPrintImage::ApplyGeometry(int orientation) {
  // Nothing to compute without an image: its size divides.
  if (!FImage || FImage->Empty()) return;
  const TImagePrintGeometry g = CalculateImagePrintGeometry(FImage->Width(), FImage->Height(), orientation);
  FImageWidth = g.Width;
  FImageHeight = g.Height;
  FCommentLines = g.CommentLines;
}

void TFormPrintImage::RzRadioGroupOrientationChanging(TObject*, int newIndex, bool& allowChange) {
  allowChange = true;
  if (!FImage || newIndex < 0) return;
  CalculateReportInformation(newIndex);
  LayOutAroundPicture(newIndex);
}

void TFormPrintImage::LayOutAroundPicture(int orientation) {
  if (orientation >= 0) {
    const int width = CommentsEditorWidth(orientation);
    TSizeConstraints* c = RzRichEditComments->Constraints();
    c->SetMinWidth(0);
    c->SetMaxWidth(width);
    c->SetMinWidth(width);
  }
  vx::CenterControls(vx::ctrHorizontal, CentredControls());
}

int TFormPrintImage::CommentsEditorWidth(int orientation) const {
  // The editor is about as wide as a printed comment line, as far as the room beside the controls
  // around the picture goes (less than that at the form's smallest size in landscape): the group they
  // make may be as wide as the panel between its margins, or as the other controls make it already.
  int first = INT_MAX, othersRight = INT_MIN;
  for (const TControl* control : CentredControls()) {
    first = std::min(first, control->Left());
    if (control != RzRichEditComments) othersRight = std::max(othersRight, control->Left() + control->Width());
  }
  const int groupWidth = std::max(PanelPreview->Width() - 2 * kPictureMargin, othersRight - first);
  const int room = first + groupWidth - RzRichEditComments->Left();
  const double k = Screen->PixelsPerInch() / 96.0;
  const int line = static_cast<int>((orientation == roPortrait ? 630 : 710) * k);
  // Never narrower than the description's field above it, however little room the panel leaves.
  return std::max(RzEditDescription->Width(), std::min(line, room));
}

void TFormPrintImage::LayOutCommands() {
  // The orientation group follows the panel's right edge, as its anchors say, where that leaves it
  // right of every button; on a narrower panel it keeps the place it has at the panel's smallest width,
  // left of the buttons.
  TRzRadioGroup& group = *RzRadioGroupOrientation;
  int buttonsLeft = INT_MAX, buttonsRight = INT_MIN;
  for (int i = 0; i < PanelCommands->ControlCount(); ++i) {
    const TControl* control = PanelCommands->Controls(i);
    if (control == &group || !control->Visible()) continue;
    buttonsLeft = std::min(buttonsLeft, control->Left());
    buttonsRight = std::max(buttonsRight, control->Left() + control->Width());
  }
  const auto leftAtWidth = [&](int panelWidth) { return panelWidth - FOrientationRightMargin - group.Width(); };
  const int storedSmallest = PanelCommands->Constraints()->MinWidth();
  const int smallest = storedSmallest > 0 ? storedSmallest : PanelCommands->Width();
  const int following = leftAtWidth(PanelCommands->Width());
  group.SetLeft(following >= buttonsRight + kCommandSpacing
                    ? following
                    : std::min(leftAtWidth(smallest), buttonsLeft - kCommandSpacing - group.Width()));
}

std::vector<TControl*> TFormPrintImage::CentredControls() const {
  return {RzRichEditComments, LabelComments, LabelWarning, RzLabelImageDescription, RzEditDescription, LabelTitle, EditTitle};
}

void TFormPrintImage::PanelPreviewResize(TObject*) {
  if (!FApplyingDesign) LayOutAroundPicture(ShownOrientation());
}

int TFormPrintImage::ShownOrientation() const { return FImage ? RzRadioGroupOrientation->ItemIndex() : -1; }

void TFormPrintImage::RzRichEditCommentsLineColChange(TObject*, int line, int) {
  const int n = RzRichEditComments->Lines()->Count();
  const int m = FCommentLines;
  LabelWarning->SetVisible(n >= m || line == m);
  RzRichEditComments->SelAttributes()->SetColor(line < m ? clWindowText : clRed);
}

UnicodeString TFormPrintImage::GetReportName() const {
  return UnicodeString(L"Report") + (GetLanguage() == vx::lgEnglish ? L"English" : L"French");
}

UnicodeString TFormPrintImage::GetReportPage() const {
  return GetReportName() + L".Page" + (GetLanguage() == vx::lgEnglish ? L"En" : L"Fr") +
         (RzRadioGroupOrientation->ItemIndex() == roPortrait ? L"Portrait" : L"Landscape");
}

void TFormPrintImage::FillOutInformation() {
  const TDateTime now = Now();
  const UnicodeString dateText = DateToStr(now) + L" - " + TimeText(now, GetLanguage());

  ClientDataSetReport->DisableControls();
  try {
    ClientDataSetReport->Insert();
    ClientDataSetReportTitle->SetAsString(EditTitle->Text());
    ClientDataSetReportDateCreated->SetAsString(dateText);
    ClientDataSetReportImage->SetAsObject(FImage);
    ClientDataSetReportImageDescription->SetAsString(RzEditDescription->Text());
    ClientDataSetReportImageHeight->SetAsFloat(FImageHeight);
    ClientDataSetReportImageWidth->SetAsFloat(FImageWidth);
    ClientDataSetReport->Post();
  } catch (...) {
    ClientDataSetReport->EnableControls();
    throw;
  }
  ClientDataSetReport->EnableControls();

  // Each line goes in before the one inserted just before it: the dataset ends in the editor's order.
  TStrings* lines = RzRichEditComments->Lines();
  for (int i = lines->Count() - 1; i >= 0; --i) {
    ClientDataSetComments->Insert();
    ClientDataSetCommentsLine->SetAsString(lines->Get(i));
    ClientDataSetComments->Post();
  }
}

void TFormPrintImage::EndRun() {
  RvProject->Close();
  ClientDataSetReport->EmptyDataSet();
  ClientDataSetComments->EmptyDataSet();
}

bool TFormPrintImage::RunReport(const UnicodeString& failure) {
  bool done = false;
  UnicodeString error;
  // Whatever happens, the next run starts from a closed project and empty datasets.
  try {
    FillOutInformation();
    RvProject->Open();
    RvProject->SelectReport(GetReportName());
    RvProject->SetFirstPage(GetReportPage());
    done = RvProject->Execute();
  } catch (const Exception& e) {
    error = e.Message;
  } catch (...) {
    EndRun();
    throw;
  }
  EndRun();
  if (!error.IsEmpty()) MessageDlg(failure + L"\n" + error, mtError, TMsgDlgButtons{mbOK}, 0);
  return done;
}

void TFormPrintImage::RzBitBtnPrintClick(TObject*) {
  if (!FImage) return;
  const int orientation = RzRadioGroupOrientation->ItemIndex() == roPortrait ? 0 : 1;
  RvSystem->SetDefaultDest(rdPreview);
  RvSystem->SetAllowSetup(true);
  RvSystem->SetPreviewZoom(GetZoomToFitPageWidth_percent(orientation));
  // Only a printed report ends the form; a preview closed unprinted or an error keeps it and its texts.
  if (!RunReport(Text(txPrintFailed))) return;
  SetModalResult(mrOk);
  Close();
}

void TFormPrintImage::RzBitBtnSaveasPDFClick(TObject*) {
  if (!FImage) return;
  RzSaveDialogPdf->SetFileName(FileNameFromTitle(EditTitle->Text()));
  RzSaveDialogPdf->SetDefaultExt(L"pdf");
  if (!RzSaveDialogPdf->Execute()) return;
  const UnicodeString fileName = RzSaveDialogPdf->FileName();
  RvSystem->SetDefaultDest(rdFile);
  RvSystem->SetRenderObject(RvRenderPDF);
  RvSystem->SetOutputFileName(fileName);
  RvSystem->SetAllowSetup(false);
  if (!RunReport(Text(txPdfFailed))) return;
  {
    auto confirmation = std::make_unique<TFormPdfSuccessfullyCreated>(this, GetLanguage(), true, fileName);
    confirmation->ShowModal();
  }
  SetModalResult(mrOk);
  Close();
}

void TFormPrintImage::RzBitBtnCancelClick(TObject*) { SetModalResult(mrCancel); }

}  // namespace vx
