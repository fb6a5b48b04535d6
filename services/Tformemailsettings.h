// The sending settings of a program that mails (Outlook application or SMTP server) and the dialog that
// edits them: the caller's record changes when OK is pressed on valid values, never on Cancel.
#pragma once

#include "platform/rtl/Language.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/RzNumericEdit.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/ThirdPartyControls.h"
#include "translation/Ttranslator.h"

namespace vx {

struct TEmailSettings {
  int SendingMethod = 0;  // 0 through the Outlook application, 1 through an SMTP server
  UnicodeString SmtpServerName;
  int SmtpPort = 25;
  bool SmtpNeedsAuthentification = false;
  UnicodeString SmtpUserName;
  UnicodeString SmtpPassword;
  UnicodeString SenderEmail;
  UnicodeString SenderName;
};

class TFormEmailSettings : public TForm {
  VX_CLASS(TFormEmailSettings, TForm)
public:
  TRzRadioGroup* RzRadioGroupEmailSendingMethod = nullptr;
  TGroupBox* GroupBoxSmtp = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TEdit* EditSmtpServerName = nullptr;
  TRzNumericEdit* RzNumericEditSmtpPort = nullptr;
  TEdit* EditSenderName = nullptr;
  TEdit* EditSenderEmail = nullptr;
  TCheckBox* CheckBoxSmtpNeedsAuthentification = nullptr;
  TEdit* EditSmtpUserName = nullptr;
  TEdit* EditSmtpPassword = nullptr;
  TButton* ButtonOk = nullptr;
  TButton* ButtonCancel = nullptr;
  TTranslator* Translator = nullptr;

  // The record must outlive the dialog.
  TFormEmailSettings(TComponent* owner, TEmailSettings& settings, const TLanguage& language);

  void SetLanguage(const TLanguage& language);
  void UpdateDisplay();
  void CheckBoxSmtpNeedsAuthentificationClick(TObject* sender);
  // Writes the controls back to the record and closes with OK; values that cannot be sent with are
  // refused with a message naming the field, and the dialog stays open with the record untouched.
  void ButtonOkClick(TObject* sender);

private:
  UnicodeString Text(const wchar_t* english, const wchar_t* french) const;
  void EnableAuthentificationEdits();
  // The first problem of the values shown, in the dialog's language; empty when there is none.
  UnicodeString ValidationError() const;

  TEmailSettings& FSettings;
};

}  // namespace vx
