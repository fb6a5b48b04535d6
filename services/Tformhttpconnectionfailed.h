// The dialog after a failed test of the update server: Retry (modal result 1), Cancel (2, also closing
// the window) and a view of the current HTTP proxy settings, as often as the user likes.
#pragma once

#include "platform/rtl/Language.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "translation/Ttranslator.h"

namespace vx {

class TFormHttpConnectionFailed : public TForm {
  VX_CLASS(TFormHttpConnectionFailed, TForm)
public:
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TButton* ButtonProxySettings = nullptr;
  TButton* ButtonRetry = nullptr;
  TButton* ButtonCancel = nullptr;
  TTranslator* Translator = nullptr;

  TFormHttpConnectionFailed(TComponent* owner, const TLanguage& language);

  // Completes "Unable to connect to" with the update server's address.
  void ShowServerAddress(const UnicodeString& address);
  void ButtonProxySettingsClick(TObject* sender);

private:
  void AppendServerAddress();

  UnicodeString FServerAddress;
};

}  // namespace vx
