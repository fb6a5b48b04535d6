// The image printing form: shows an image (a screenshot the caller holds, or an image file) with a
// title, a one-line description and free comments, and prints it or saves it as a PDF file through
// the image report (Imagereporttemplate.h). The page orientation follows the image's proportions;
// comment lines beyond what fits under the image on the first page turn red in the editor.
#pragma once

#include <memory>
#include <vector>

#include "platform/rtl/Language.h"
#include "platform/vcl/Forms.h"

class TBitmap;
class TClientDataSet;
class TEdit;
class TField;
class TImage;
class TLabel;
class TPanel;
class TRvDataSetConnection;
class TRvProject;
class TRvRenderPDF;
class TRvSystem;
class TRzBitBtn;
class TRzEdit;
class TRzLabel;
class TRzRadioGroup;
class TRzRichEdit;
class TRzSaveDialog;
class TTranslator;

namespace vx {

class TFormPrintImage : public TForm {
  VX_CLASS(TFormPrintImage, TForm)
public:
  // Reads the form's design, applies the language; no image and no orientation yet.
  TFormPrintImage(TComponent* owner, vx::TLanguage language);
  // Frees the image the form loaded itself; a caller's bitmap stays the caller's.
  ~TFormPrintImage() override;

  // Loads an image file (PNG, BMP, JPEG) and makes it the image, titled by the file's name. A file
  // that is missing or gives no image: an error naming it, in the form's language, and the form is
  // left without image (ShowModal then returns Cancel without showing).
  void SetImageFromFileName(const UnicodeString& fileName);
  // Shows the caller's bitmap (which it keeps and must keep alive while the form lives) under the title.
  // Raises EInvalidOperation for an empty bitmap.
  void SetImageOfScreenshot(TBitmap& bitmap, const UnicodeString& title);
  void SetImageDescription(const UnicodeString& text);
  UnicodeString GetImageDescription() const;
  void SetLanguage(const vx::TLanguage& language);
  vx::TLanguage GetLanguage() const;

  // Shows the form until it prints, makes a PDF or is cancelled; Cancel at once, unshown, without image.
  TModalResult ShowModal() override;

  void SelectReportOrientation();
  void CalculateReportInformation(int orientation);
  void CalculateReportInformationInPortrait();
  void CalculateReportInformationInLandscape();
  void FillOutInformation();
  UnicodeString GetReportName() const;
  UnicodeString GetReportPage() const;

  void PanelPreviewResize(TObject* sender);
  void RzRadioGroupOrientationChanging(TObject* sender, int newIndex, bool& allowChange);
  void RzRichEditCommentsLineColChange(TObject* sender, int line, int column);
  void RzBitBtnSaveasPDFClick(TObject* sender);
  void RzBitBtnPrintClick(TObject* sender);
  void RzBitBtnCancelClick(TObject* sender);

  // The image (null until set) and what was computed for it: inches and comment lines.
  TBitmap* Image() const { return FImage; }
  float ImageWidthInches() const { return FImageWidth; }
  float ImageHeightInches() const { return FImageHeight; }
  int CommentLines() const { return FCommentLines; }

  TPanel* PanelPreview = nullptr;
  TImage* ImagePreview = nullptr;
  TLabel* LabelTitle = nullptr;
  TEdit* EditTitle = nullptr;
  TRzLabel* RzLabelImageDescription = nullptr;
  TRzEdit* RzEditDescription = nullptr;
  TLabel* LabelComments = nullptr;
  TRzRichEdit* RzRichEditComments = nullptr;
  TLabel* LabelWarning = nullptr;
  TPanel* PanelCommands = nullptr;
  TRzRadioGroup* RzRadioGroupOrientation = nullptr;
  TRzBitBtn* RzBitBtnSaveasPDF = nullptr;
  TRzBitBtn* RzBitBtnPrint = nullptr;
  TRzBitBtn* RzBitBtnCancel = nullptr;
  TRvProject* RvProject = nullptr;
  TRvSystem* RvSystem = nullptr;
  TRvRenderPDF* RvRenderPDF = nullptr;
  TRvDataSetConnection* RvDataSetConnectionReport = nullptr;
  TRvDataSetConnection* RvDataSetConnectionComments = nullptr;
  TClientDataSet* ClientDataSetReport = nullptr;
  TClientDataSet* ClientDataSetComments = nullptr;
  TField* ClientDataSetReportTitle = nullptr;
  TField* ClientDataSetReportDateCreated = nullptr;
  TField* ClientDataSetReportImage = nullptr;
  TField* ClientDataSetReportImageWidth = nullptr;
  TField* ClientDataSetReportImageHeight = nullptr;
  TField* ClientDataSetReportImageDescription = nullptr;
  TField* ClientDataSetCommentsLine = nullptr;
  TRzSaveDialog* RzSaveDialogPdf = nullptr;
  TTranslator* Translator = nullptr;

private:
  void BindComponents();
  void ShowImage(TBitmap* image);
  void ApplyGeometry(int orientation);
  // The layout around the picture: the comments editor as wide as a printed line in the orientation
  // (-1, no picture: as it is) where the panel has room for it, and the controls around the picture
  // centred with the places the language gave them.
  void LayOutAroundPicture(int orientation);
  // The comments editor's width for a picture in the orientation.
  int CommentsEditorWidth(int orientation) const;
  std::vector<TControl*> CentredControls() const;
  // The command panel's layout: the orientation group beside the buttons, never over them.
  void LayOutCommands();
  // The orientation of the picture shown, -1 without one.
  int ShownOrientation() const;
  // Runs the chosen report to where RvSystem sends it; the project is closed and the datasets are
  // emptied whatever happens. Returns whether it printed or wrote; shows the error (prefixed by
  // failure) and returns false; anything but an Exception goes on to the caller.
  bool RunReport(const UnicodeString& failure);
  // Closes the project and empties the datasets, for the next run.
  void EndRun();
  // A text of the form's language.
  UnicodeString Text(int index) const;

  TBitmap* FImage = nullptr;                // the caller's bitmap, or FOwnedImage
  std::unique_ptr<TBitmap> FOwnedImage;     // one the form loaded itself
  float FImageWidth = 0;                    // inches
  float FImageHeight = 0;                   // inches
  int FCommentLines = 0;
  // The design is being applied (the form file and then a language's geometry, or a language's on a
  // switch): no layout meanwhile, the controls it uses may not all stand yet.
  bool FApplyingDesign = true;
  int FOrientationRightMargin = 0;  // the orientation group's distance from the command panel's right edge, as anchored
};

}  // namespace vx
