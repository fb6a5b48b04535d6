/*
 * Builds the PDF confirmation dialog from the form text compiled into the program, binds its
 * controls and translates it. The file name is kept in FPdfFileName and written into
 * LabelPdfFileName after every translation, shortened to the label's width, with the whole name as
 * its hint. The checkbox starts as the caller's openFile. On OK, a checked box asks the operating
 * system to open the file, and a warning with the reason follows if that fails.
 */
#include "services/Tformpdfsuccessfullycreated.h"

#include "platform/vcl/BindComponent.h"
#include "platform/os/OpenDocument.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/FileCtrl.h"
#include "platform/vcl/StdCtrls.h"
#include "translation/Translationclasses.h"
#include "translation/Ttranslator.h"

// The text of Tformpdfsuccessfullycreated.dfm, compiled into the library.
extern const char kTformpdfsuccessfullycreatedFormFile[];

namespace vx {

VX_IMPLEMENT_CLASS(TFormPdfSuccessfullyCreated, TForm)

TFormPdfSuccessfullyCreated::TFormPdfSuccessfullyCreated(TComponent* owner, const vx::TLanguage& language,
                                                         const bool& openFile, const UnicodeString& pdfFileName)
    : TForm(owner), FPdfFileName(pdfFileName) {
  RegisterTranslationClasses();
  RegisterMethod(L"ButtonOkClick", TNotifyEvent([this](TObject* sender) { ButtonOkClick(sender); }));
  ReadFormFile(UnicodeString::FromUtf8(kTformpdfsuccessfullycreatedFormFile));
  auto bind = [this](auto*& field, const wchar_t* name) { BindComponent(*this, field, name); };
  bind(Label1, L"Label1");
  bind(LabelPdfFileName, L"LabelPdfFileName");
  bind(ButtonOk, L"ButtonOk");
  bind(CheckBoxDisplayPdf, L"CheckBoxDisplayPdf");
  bind(Translator, L"Translator");

  // The file name label is ours to fill, in every language: the translation puts its design text back.
  Translator->OnLanguageChange = [this](TObject*) { ShowPdfFileName(); };
  Translator->Translate(language);
  CheckBoxDisplayPdf->SetChecked(openFile);
}

void TFormPdfSuccessfullyCreated::ShowPdfFileName() {
  LabelPdfFileName->SetCaption(
      MinimizeName(FPdfFileName, *LabelPdfFileName->Font(), LabelPdfFileName->Width() * 95 / 100));
  LabelPdfFileName->SetHint(FPdfFileName);
}

void TFormPdfSuccessfullyCreated::ButtonOkClick(TObject*) {
  if (!CheckBoxDisplayPdf->Checked()) return;
  UnicodeString reason;
  if (os::OpenDocument(FPdfFileName, reason)) return;
  // Any language other than French gets the English message.
  const bool french = Translator->Language() == vx::lgFrench;
  MessageDlg((french ? L"Aucun programme n'a pu afficher le fichier PDF " : L"No program could be started to display the PDF file ") +
                 ShownQuoted(FPdfFileName) + L".\n" + reason,
             mtWarning, TMsgDlgButtons{mbOK}, 0);
}

}  // namespace vx
