#include "services/Tformupdatinglindqarupdater.h"

#include "platform/rtl/FormatFloat.h"
#include "platform/rtl/SysUtils.h"
#include "services/Formbinding.h"

extern const char kTformupdatinglindqarupdaterFormFile[];

namespace vx {

VX_IMPLEMENT_CLASS(TFormUpdatingLindqarUpdater, TForm)

TFormUpdatingLindqarUpdater::TFormUpdatingLindqarUpdater(TComponent* owner, const TLanguage& language)
    : TForm(owner) {
  LoadServiceForm(*this, kTformupdatinglindqarupdaterFormFile);
  BindComponent(*this, Label1, L"Label1");
  BindComponent(*this, Label2, L"Label2");
  BindComponent(*this, Translator, L"Translator");
  // The translation gives the label its waiting text without the progress.
  Translator->OnLanguageChange = [this](TObject*) {
    FWaitText = Label2->Caption();
    if (FProgressShown) ShowProgress(FReceived, FTotal);
  };
  Translator->Translate(language);
  OnCloseQuery = [this](TObject*, bool& canClose) { canClose = !FDownloading; };
}

void TFormUpdatingLindqarUpdater::ShowProgress(long long received, long long total) {
  FProgressShown = true;
  FReceived = received;
  FTotal = total;
  UnicodeString progress;
  if (total > 0)
    progress = IntToStr(received * 100 / total) + L" %";
  else
    progress = FormatFloat(L"0.0", static_cast<double>(received) / (1024.0 * 1024.0)) +
               LanguageText(Translator->Language(), L" MB", L" Mo");
  Label2->SetCaption(FWaitText + L"  " + progress);
}

}  // namespace vx
