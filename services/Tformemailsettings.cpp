/*
 * Edits a borrowed TEmailSettings in a dialog. The constructor loads the form, binds its
 * components, translates it and copies the settings into the controls. OK validates the controls
 * and, only when they pass, writes them back and closes with mrOk. Only ButtonOkClick writes to
 * the settings, so closing the dialog any other way leaves them as they were.
 */
#include "services/Tformemailsettings.h"

#include <cmath>

#include "platform/net/MailAddress.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Application.h"
#include "services/Formbinding.h"

extern const char kTformemailsettingsFormFile[];

namespace vx {
namespace {

// The message box style used for validation errors.
constexpr unsigned MB_ICONERROR = 0x10;

}  // namespace

VX_IMPLEMENT_CLASS(TFormEmailSettings, TForm)

TFormEmailSettings::TFormEmailSettings(TComponent* owner, TEmailSettings& settings, const TLanguage& language)
    : TForm(owner), FSettings(settings) {
  // Handlers are registered under the names the form description uses before the form is loaded.
  RegisterMethod(L"CheckBoxSmtpNeedsAuthentificationClick",
                 TNotifyEvent([this](TObject* sender) { CheckBoxSmtpNeedsAuthentificationClick(sender); }));
  RegisterMethod(L"ButtonOkClick", TNotifyEvent([this](TObject* sender) { ButtonOkClick(sender); }));
  LoadServiceForm(*this, kTformemailsettingsFormFile);
  BindComponent(*this, RzRadioGroupEmailSendingMethod, L"RzRadioGroupEmailSendingMethod");
  BindComponent(*this, GroupBoxSmtp, L"GroupBoxSmtp");
  BindComponent(*this, Label1, L"Label1");
  BindComponent(*this, Label2, L"Label2");
  BindComponent(*this, Label3, L"Label3");
  BindComponent(*this, Label4, L"Label4");
  BindComponent(*this, Label5, L"Label5");
  BindComponent(*this, Label6, L"Label6");
  BindComponent(*this, EditSmtpServerName, L"EditSmtpServerName");
  BindComponent(*this, RzNumericEditSmtpPort, L"RzNumericEditSmtpPort");
  BindComponent(*this, EditSenderName, L"EditSenderName");
  BindComponent(*this, EditSenderEmail, L"EditSenderEmail");
  BindComponent(*this, CheckBoxSmtpNeedsAuthentification, L"CheckBoxSmtpNeedsAuthentification");
  BindComponent(*this, EditSmtpUserName, L"EditSmtpUserName");
  BindComponent(*this, EditSmtpPassword, L"EditSmtpPassword");
  BindComponent(*this, ButtonOk, L"ButtonOk");
  BindComponent(*this, ButtonCancel, L"ButtonCancel");
  BindComponent(*this, Translator, L"Translator");
  SetLanguage(language);
  // Fills the controls from FSettings once the form is loaded and translated.
  UpdateDisplay();
}

void TFormEmailSettings::SetLanguage(const TLanguage& language) {
  // Text() follows the translator's language, so this call also switches the language of the error
  // messages.
  Translator->Translate(language);
}

// In the language the translator speaks, also after a switch made through the translator itself.
UnicodeString TFormEmailSettings::Text(const wchar_t* english, const wchar_t* french) const {
  return LanguageText(Translator->Language(), english, french);
}

void TFormEmailSettings::EnableAuthentificationEdits() {
  // The user name and password edits follow the check box: they are enabled with the window colour
  // when it is ticked and greyed out otherwise.
  const bool enabled = CheckBoxSmtpNeedsAuthentification->Checked();
  for (TEdit* edit : {EditSmtpUserName, EditSmtpPassword}) {
    edit->SetEnabled(enabled);
    edit->SetColor(enabled ? clWindow : clInactiveBorder);
  }
}

void TFormEmailSettings::UpdateDisplay() {
  // Only methods 0 and 1 have a radio button; any other stored value leaves the group's selection
  // as it was loaded.
  if (FSettings.SendingMethod == 0 || FSettings.SendingMethod == 1)
    RzRadioGroupEmailSendingMethod->SetItemIndex(FSettings.SendingMethod);
  EditSmtpServerName->SetText(FSettings.SmtpServerName);
  RzNumericEditSmtpPort->SetValue(FSettings.SmtpPort);
  EditSenderName->SetText(FSettings.SenderName);
  EditSenderEmail->SetText(FSettings.SenderEmail);
  CheckBoxSmtpNeedsAuthentification->SetChecked(FSettings.SmtpNeedsAuthentification);
  // Runs after the check box is set, so the edits' state matches the stored flag.
  EnableAuthentificationEdits();
  EditSmtpUserName->SetText(FSettings.SmtpUserName);
  // Masks the password with asterisks before the text is shown.
  EditSmtpPassword->SetPasswordChar(L'*');
  EditSmtpPassword->SetText(FSettings.SmtpPassword);
}

void TFormEmailSettings::CheckBoxSmtpNeedsAuthentificationClick(TObject*) { EnableAuthentificationEdits(); }

UnicodeString TFormEmailSettings::ValidationError() const {
  // Truncation makes 25.9 count as 25; a NaN fails both comparisons and is rejected like 0 or
  // 70000.
  const double port = std::trunc(RzNumericEditSmtpPort->Value());
  if (!(port >= 1 && port <= 65535))
    return Text(L"The server port must be a whole number from 1 to 65535.",
                L"Le port du serveur doit être un nombre entier de 1 à 65535.");
  // Only sending method 1 needs a server name and a sender address; the port is checked for every
  // method.
  if (RzRadioGroupEmailSendingMethod->ItemIndex() != 1) return UnicodeString();
  if (Trim(EditSmtpServerName->Text()).IsEmpty())
    return Text(L"The SMTP server name must not be empty.", L"Le nom du serveur SMTP ne doit pas être vide.");
  // Surrounding spaces are ignored in both this check and the server name check.
  if (!net::IsValidMailbox(Trim(EditSenderEmail->Text())))
    return Text(L"The sender's e-mail address must have the form name@domain.",
                L"L'adresse courriel de l'expéditeur doit avoir la forme nom@domaine.");
  return UnicodeString();
}

void TFormEmailSettings::ButtonOkClick(TObject*) {
  const UnicodeString error = ValidationError();
  if (!error.IsEmpty()) {
    // The dialog stays open so the user can correct the field.
    Application->MessageBox(error, Caption(), MB_ICONERROR);
    return;
  }
  // No field is written until the whole form has passed validation.
  FSettings.SmtpServerName = EditSmtpServerName->Text();
  // Uses the same truncation as ValidationError, so the stored port is the one that passed the
  // check.
  FSettings.SmtpPort = static_cast<int>(std::trunc(RzNumericEditSmtpPort->Value()));
  FSettings.SenderName = EditSenderName->Text();
  FSettings.SenderEmail = EditSenderEmail->Text();
  FSettings.SmtpNeedsAuthentification = CheckBoxSmtpNeedsAuthentification->Checked();
  FSettings.SmtpUserName = EditSmtpUserName->Text();
  FSettings.SmtpPassword = EditSmtpPassword->Text();
  const int method = RzRadioGroupEmailSendingMethod->ItemIndex();
  // When the radio group holds no valid choice, the stored method is kept.
  if (method == 0 || method == 1) FSettings.SendingMethod = method;
  // Ends the modal run with mrOk, which tells the caller the settings were accepted.
  SetModalResult(mrOk);
}

}  // namespace vx
