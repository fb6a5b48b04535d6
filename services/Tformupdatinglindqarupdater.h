// The notice shown while a new version of the updater program is downloaded: it shows the progress,
// cannot be closed while the download runs, and is destroyed by the updater client once it is over.
#pragma once

#include "platform/rtl/Language.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "translation/Ttranslator.h"

namespace vx {

class TFormUpdatingLindqarUpdater : public TForm {
  VX_CLASS(TFormUpdatingLindqarUpdater, TForm)
public:
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TTranslator* Translator = nullptr;

  TFormUpdatingLindqarUpdater(TComponent* owner, const TLanguage& language);

  // From now on until the form is destroyed the user cannot close it.
  void BeginDownload() { FDownloading = true; }
  // "35 %" when the length is known, else the megabytes received so far.
  void ShowProgress(long long received, long long total);

private:
  UnicodeString FWaitText;
  bool FDownloading = false;
  // The last progress shown, shown again in another language.
  bool FProgressShown = false;
  long long FReceived = 0;
  long long FTotal = 0;
};

}  // namespace vx
