// The dialog that says a PDF file was made, shows its name shortened to fit, and can open it in the
// desktop's PDF viewer.
#pragma once

#include "platform/rtl/Language.h"
#include "platform/vcl/Forms.h"

class TButton;
class TCheckBox;
class TLabel;
class TTranslator;

namespace vx {

class TFormPdfSuccessfullyCreated : public TForm {
  VX_CLASS(TFormPdfSuccessfullyCreated, TForm)
public:
  TFormPdfSuccessfullyCreated(TComponent* owner, const vx::TLanguage& language, const bool& openFile,
                              const UnicodeString& pdfFileName);

  // Opens the file when the box is checked (saying so when no viewer starts); the button's modal
  // result closes the dialog.
  void ButtonOkClick(TObject* sender);
  UnicodeString PdfFileName() const { return FPdfFileName; }

  TLabel* Label1 = nullptr;
  TLabel* LabelPdfFileName = nullptr;
  TButton* ButtonOk = nullptr;
  TCheckBox* CheckBoxDisplayPdf = nullptr;
  TTranslator* Translator = nullptr;

private:
  // The file's name shortened to the label's width in the language shown, the whole name as its hint.
  void ShowPdfFileName();

  UnicodeString FPdfFileName;
};

}  // namespace vx
