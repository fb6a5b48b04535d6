/*
 * Builds the failed-connection dialog from its stored form text, binds its named controls to
 * fields and translates it. The server address is kept in FServerAddress and added to Label1 when
 * the caller shows it and again after each translation, because a translation resets the caption.
 * The proxy button opens a proxy settings dialog modally.
 */
#include "services/Tformhttpconnectionfailed.h"

#include <memory>

#include "services/Formbinding.h"
#include "services/Tformproxiessettings.h"

extern const char kTformhttpconnectionfailedFormFile[];

namespace vx {

VX_IMPLEMENT_CLASS(TFormHttpConnectionFailed, TForm)

TFormHttpConnectionFailed::TFormHttpConnectionFailed(TComponent* owner, const TLanguage& language)
    : TForm(owner) {
  RegisterMethod(L"ButtonProxySettingsClick",
                 TNotifyEvent([this](TObject* sender) { ButtonProxySettingsClick(sender); }));
  LoadServiceForm(*this, kTformhttpconnectionfailedFormFile);
  BindComponent(*this, Label1, L"Label1");
  BindComponent(*this, Label2, L"Label2");
  BindComponent(*this, ButtonProxySettings, L"ButtonProxySettings");
  BindComponent(*this, ButtonRetry, L"ButtonRetry");
  BindComponent(*this, ButtonCancel, L"ButtonCancel");
  BindComponent(*this, Translator, L"Translator");
  // The translation gives the label its text without the address.
  Translator->OnLanguageChange = [this](TObject*) { AppendServerAddress(); };
  Translator->Translate(language);
}

void TFormHttpConnectionFailed::ShowServerAddress(const UnicodeString& address) {
  FServerAddress = address;
  AppendServerAddress();
}

void TFormHttpConnectionFailed::AppendServerAddress() {
  if (!FServerAddress.IsEmpty()) Label1->SetCaption(Label1->Caption() + L" " + FServerAddress);
}

void TFormHttpConnectionFailed::ButtonProxySettingsClick(TObject*) {
  // The proxy dialog opens on the HTTP proxies in this dialog's current language; the unique_ptr
  // frees it once it closes, so each click makes a new one.
  auto form = std::make_unique<TFormProxiesSettings>(this, ptsHttp, Translator->Language());
  form->ShowModal();
}

}  // namespace vx
