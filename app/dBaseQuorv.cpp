#include "app/dBaseQuorv.h"

#include "app/Datetext.h"
#include "foundation/Coutwin.h"
#include "foundation/Dbfclass.h"
#include "platform/net/MailAddress.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/BindComponent.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Focus.h"

// The text of dBaseQuorv.dfm, compiled into the program.
extern const char kdBaseQuorvFormFile[];

TForm1* Form1 = nullptr;
UnicodeString CommandLine;

VX_IMPLEMENT_CLASS(TForm1, TForm)

namespace {

const wchar_t* const kErrorReportFile = L"C:\\Extracts\\DBErrors.txt";
const wchar_t* const kRecipientsFile = L"dBaseStatusRecipients.txt";
// A recipient list is a few lines: a far larger file (a log written under its name, a huge sparse file)
// is refused, not read whole into memory.
constexpr std::size_t kMaxRecipientListBytes = 1 << 20;

UnicodeString Verdict(int errors, const UnicodeString& fileName) {
  if (errors == 0) return Format(L"The file %s contains no errors", fileName);
  if (errors <= 10) return Format(L"A few errors were encountered in file %s", fileName);
  if (errors <= kErrorLimit) return Format(L"The file %s is possibly corrupted", fileName);
  return Format(L"The file %s is probably corrupted", fileName);
}

// The text of the exception being handled, for the line that follows a step's own message.
UnicodeString CurrentFailure() {
  try {
    throw;
  } catch (const Exception& e) {
    return e.Message;
  } catch (const std::exception& e) {
    return ShownFailure(e);
  } catch (...) {
    return L"An unknown failure";
  }
}

UnicodeString JoinLines(const std::vector<UnicodeString>& lines, const wchar_t* separator) {
  UnicodeString text;
  for (const UnicodeString& line : lines) text += (text.IsEmpty() ? UnicodeString() : UnicodeString(separator)) + line;
  return text;
}

// Started as "quorvel AUTORUN": nobody is at the window.
bool Unattended() { return UpperCase(CommandLine) == L"AUTORUN"; }

}  // namespace

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  RegisterMethod(L"FormShow", TNotifyEvent([this](TObject* sender) { FormShow(sender); }));
  RegisterMethod(L"Button1Click", TNotifyEvent([this](TObject* sender) { Button1Click(sender); }));
  RegisterMethod(L"Button2Click", TNotifyEvent([this](TObject* sender) { Button2Click(sender); }));
  ReadFormFile(UnicodeString::FromUtf8(kdBaseQuorvFormFile));
  BindComponents();
  FMailSettings = ReadMailSettings();
  smtpMAIL->SetHost(FMailSettings.Host);
  smtpMAIL->SetPort(FMailSettings.Port);
  smtpMAIL->SetUsername(FMailSettings.SenderAddress);
  smtpMAIL->SetAuthType(satNone);
  smtpMAIL->SetSessionTimeout(FMailSettings.SessionTimeoutSeconds * 1000);
}

void TForm1::BindComponents() {
  auto bind = [this](auto*& field, const wchar_t* name) { BindComponent(*this, field, name); };
  bind(Panel1, L"Panel1");
  bind(Panel2, L"Panel2");
  bind(Button1, L"Button1");
  bind(edtINVALIDCallsigns, L"edtINVALIDCallsigns");
  bind(edtINVALIDChannel, L"edtINVALIDChannel");
  bind(edtFILENAME, L"edtFILENAME");
  bind(Label1, L"Label1");
  bind(edtTOTALRecords, L"edtTOTALRecords");
  bind(Label2, L"Label2");
  bind(Label3, L"Label3");
  bind(Label4, L"Label4");
  bind(Memo1, L"Memo1");
  bind(IdMessage1, L"IdMessage1");
  bind(Label5, L"Label5");
  bind(edtFREQ, L"edtFREQ");
  bind(smtpMAIL, L"smtpMAIL");
  bind(memoERRORS, L"memoERRORS");
  bind(Button2, L"Button2");
}

void TForm1::FormShow(TObject*) {
  if (!Unattended()) return;
  RunUnattended();
}

void TForm1::RunUnattended() {
  TSequence sequence{*this};
  try {
    WriteReportHeader();
    CheckStationFile(L"ZOVEDEZA.DBF");
    if (!Stopped()) CheckStationFile(L"TVSTATIO.DBF");
    // Closed during the check: nothing more is done, and the run has not done its job.
    if (Stopped()) return;
    try {
      SaveErrorReport();
    } catch (const Exception&) {
      // The alert matters most when the report could not be kept: show why, then mail all the same.
      Application->HandleException(this);
    }
    SendStatusEmail();
  } catch (...) {
    FOutcome.StepRaised = true;
    if (!EndRunOnFailure) throw;  // the window stays open with the failure shown
    Application->HandleException(this);
  }
  Close();
}

void TForm1::Button1Click(TObject*) {
  TSequence sequence{*this};
  WriteReportHeader();
  CheckStationFile(L"ZOVEDEZA.DBF");
  if (!Stopped()) CheckStationFile(L"TVSTATIO.DBF");
  if (!Stopped()) SaveErrorReport();
}

void TForm1::Button2Click(TObject*) { SendStatusEmail(); }

void TForm1::WriteReportHeader() {
  const UnicodeString date = DateText(true);
  TStrings* report = Memo1->Lines();
  report->Add(L"ZOVEDEZA.DBF and TVSTATIO.DBF public files");
  report->Add(L"DATE: " + date);
  report->Add(L"=========== Statistics ===========");
  report->Add(L"");
}

void TForm1::CheckStationFile(const UnicodeString& fileName) {
  vx::TDBF dbf(fileName);
  if (!dbf.IsOpen()) {
    // The reason follows the message on a line of its own, as in the report.
    WCout << L"Unable to open the file " << fileName << waNewLine << dbf.OpenFailure() << wdmError << waShow;
    ReportUnreadableTable(fileName, dbf.OpenFailure());
    return;
  }
  const int totalRecords = dbf.GetTotalRecords();
  int badCallSigns = 0, badChannels = 0, badFrequencies = 0, recordsChecked = 0;
  UnicodeString callSign, channel, frequency;
  FNextProgress = std::chrono::steady_clock::now() + ProgressInterval;
  dbf.First();
  while (!dbf.Eof()) {
    callSign << dbf[L"CALL_SIGN"];
    channel << dbf[L"CHANNEL"];
    frequency << dbf[L"FREQUENCY"];
    CurrentCallSign = callSign;
    int number;
    double value;
    // A call sign that reads as a number is bad; channels and frequencies must read as numbers.
    if (TryStrToInt(callSign, number)) {
      ++badCallSigns;
      ReportBadCallSign(callSign);
    }
    if (!TryStrToInt(channel, number)) {
      ++badChannels;
      ReportBadChannel(channel);
    }
    if (!TryStrToFloat(frequency, value)) {
      ++badFrequencies;
      ReportBadFrequency(frequency);
    }
    ++recordsChecked;
    if (badCallSigns + badChannels + badFrequencies > kErrorLimit && recordsChecked >= kErrorLimit) break;
    if (recordsChecked % 1024 == 0 &&
        ShowProgress(fileName, {badCallSigns, badChannels, badFrequencies}, recordsChecked)) {
      FOutcome.Tables.push_back({fileName, false, L"The check was stopped before the end of the table."});
      return;
    }
    dbf.Next();
  }
  const int errors = badCallSigns + badChannels + badFrequencies;
  TotalErrors += errors;

  ShowFigures(fileName, {badCallSigns, badChannels, badFrequencies});

  TStrings* report = Memo1->Lines();
  report->BeginUpdate();
  report->Add(Format(L"FILE %s", fileName));
  report->Add(L"--------------------------");
  report->Add(Verdict(errors, fileName));
  report->Add(L"---------------------------------------------");
  report->Add(Format(L"Total records = %d", totalRecords));
  report->Add(Format(L"Total Errors = %d", errors));
  if (errors > kErrorLimit) report->Add(L"STOPPED tracking at 100 errors ");
  report->Add(Format(L"There were %d bad callsigns", badCallSigns));
  report->Add(Format(L"There were %d bad channels", badChannels));
  report->Add(Format(L"There were %d bad frequencies", badFrequencies));
  report->Add(L"");
  report->EndUpdate();

  edtTOTALRecords->SetText(Format(L"%i", recordsChecked));
  dbf.Close();
  FOutcome.Tables.push_back({fileName, true, UnicodeString()});
}

void TForm1::ShowFigures(const UnicodeString& fileName, const TBadValues& bad) {
  edtFILENAME->SetText(fileName);
  edtINVALIDCallsigns->SetText(Format(L"%i", bad.CallSigns));
  edtINVALIDChannel->SetText(Format(L"%i", bad.Channels));
  edtFREQ->SetText(Format(L"%i", bad.Frequencies));
}

bool TForm1::ShowProgress(const UnicodeString& fileName, const TBadValues& bad, int recordsChecked) {
  const auto now = std::chrono::steady_clock::now();
  if (now < FNextProgress) return false;
  FNextProgress = now + ProgressInterval;
  // The window answers while the check goes on: a second click must not start another sequence inside
  // this one.
  if (!FButtonsHeld) {
    FButtonsHeld = true;
    FFocusBeforeHold = ActiveControl();
    Button1->SetEnabled(false);
    Button2->SetEnabled(false);
    FFocusAfterHold = ActiveControl();
  }
  ShowFigures(fileName, bad);
  edtTOTALRecords->SetText(Format(L"%i", recordsChecked));
  const bool shown = Visible(), terminated = Application->Terminated();
  Application->ProcessMessages();
  // Closed meanwhile: the main form ends the program, another form hides.
  if ((!terminated && Application->Terminated()) || (shown && !Visible())) FStopped = true;
  return FStopped;
}

void TForm1::EndSequence() {
  FStopped = false;
  if (!FButtonsHeld) return;
  FButtonsHeld = false;
  Button1->SetEnabled(true);
  Button2->SetEnabled(true);
  // A held button gave its focus to the next control: it takes it back unless the user moved it since.
  if (ActiveControl() == FFocusAfterHold && FFocusBeforeHold != FFocusAfterHold) FocusControl(FFocusBeforeHold);
}

void TForm1::ReportUnreadableTable(const UnicodeString& fileName, const UnicodeString& failure) {
  FOutcome.Tables.push_back({fileName, false, failure});
  TStrings* report = Memo1->Lines();
  report->BeginUpdate();
  report->Add(Format(L"FILE %s", fileName));
  report->Add(L"--------------------------");
  report->Add(L"Unable to open the file " + fileName);
  if (!failure.IsEmpty()) report->Add(failure);
  report->Add(L"");
  report->EndUpdate();
}

void TForm1::ReportBadCallSign(const UnicodeString& value) {
  ErrorLine = Format(L"BAD CallSign = \t\t%s", value);
  AddErrorLine(ErrorLine);
}

void TForm1::ReportBadChannel(const UnicodeString& value) {
  ErrorLine = Format(L"Callsign %s \t\tChannel = %s", CurrentCallSign, value);
  AddErrorLine(ErrorLine);
}

void TForm1::ReportBadFrequency(const UnicodeString& value) {
  ErrorLine = Format(L"Callsign %s \t\tFrequency = %s", CurrentCallSign, value);
  AddErrorLine(ErrorLine);
}

void TForm1::AddErrorLine(const UnicodeString& line) {
  if (TotalErrors > kErrorLimit) return;
  memoERRORS->Lines()->Add(line);
}

void TForm1::SaveErrorReport() {
  FOutcome.Report = rsNotDue;
  if (TotalErrors <= kErrorLimit) return;
  try {
    memoERRORS->Lines()->SaveToFile(kErrorReportFile);
    FOutcome.Report = rsWritten;
  } catch (const Exception& e) {
    FOutcome.Report = rsFailed;
    FOutcome.ReportFailure = e.Message;
    // The report is the e-mail's body: whoever reads it learns that the error lines were not kept.
    Memo1->Lines()->Add(L"The error report could not be written: " + e.Message);
    throw;
  }
}

void TForm1::PrepareStatusEmail() {
  for (TIdEMailAddressItem* address : {IdMessage1->Sender(), IdMessage1->From()}) {
    address->SetDomain(FMailSettings.SenderDomain);
    address->SetAddress(FMailSettings.SenderAddress);
    address->SetName(FMailSettings.SenderName);
  }

  const TRunVerdict verdict = JudgeRun(FOutcome, TotalErrors);
  if (verdict.SetsSubject) {
    IdMessage1->SetSubject(verdict.Subject);
    IdMessage1->SetPriority(verdict.Priority);
  }

  TStrings* errors = memoERRORS->Lines();
  if (errors->Count() > 0) {
    TStrings* report = Memo1->Lines();
    report->BeginUpdate();
    report->Add(L"");
    report->Add(L"  ERRORS Encountered");
    report->Add(L"-------------------------");
    report->AddStrings(*errors);
    report->EndUpdate();
  }

  TStringList recipients;
  try {
    recipients.LoadFromFile(kRecipientsFile, kMaxRecipientListBytes);
  } catch (const Exception& e) {
    // The reason follows the message on a line of its own.
    WCout << L"Unable to load file dBaseStatusRecipients.txt ontaining the list of recipients " << waNewLine
          << L"This file must contain emailaddress in the standard format seperated" << waNewLine
          << L"a semicolon " << waNewLine << e.Message << wdmError << waShow;
    // The attempt goes on without recipients and the run counts as failed. A run with a window ends
    // once control is back in the message loop; an unattended run ends as it always does.
    FOutcome.Mail.RecipientListMissing = true;
    if (!Unattended()) Application->Terminate();
  }
  // The lines are joined with nothing between them: only semicolons and commas separate addresses.
  UnicodeString addresses;
  for (int i = 0; i < recipients.Count(); ++i) addresses += recipients[i];
  IdMessage1->Recipients()->SetEMailAddresses(addresses);
  LeaveOutInvalidRecipients();
  IdMessage1->Body()->Assign(*Memo1->Lines());
}

void TForm1::LeaveOutInvalidRecipients() {
  // An address with blanks or angle brackets could carry SMTP parameters of its own into the envelope.
  // One pass keeps the valid addresses and counts the rest: a list of a million bytes stays quick.
  TIdEMailAddressList* recipients = IdMessage1->Recipients();
  TMailAddressList valid;
  TLeftOutRecipients& invalid = FOutcome.Mail.Invalid;
  for (int i = 0; i < recipients->Count(); ++i) {
    const TMailAddress& address = recipients->Items(i)->MailAddress();
    if (net::IsValidMailbox(address.Address()))
      valid.Add(address);
    else
      invalid.Add(address.Address());
  }
  if (invalid.Count == 0) return;
  recipients->SetMailAddresses(valid);
  // One line each, as written but for control characters, which a terminal would obey.
  UnicodeString shown;
  for (const UnicodeString& address : invalid.Named) shown += L"\n" + EscapeControlCharacters(address);
  const int unnamed = invalid.Count - static_cast<int>(invalid.Named.size());
  if (unnamed > 0) shown += Format(L"\n\u2026 and %d more", unnamed);
  ShowMessage(L"These recipient addresses are not valid e-mail addresses and were left out:" + shown);
}

void TForm1::SendStatusEmail() {
  FOutcome.Mail = TMailOutcome();
  PrepareStatusEmail();
  TMailOutcome& mail = FOutcome.Mail;
  mail.Tried = true;
  // Each message of the steps is followed by the reason on a line of its own.
  try {
    smtpMAIL->Connect();
  } catch (...) {
    mail.Failure = CurrentFailure();
    ShowMessage(L"Some error Connecting to E-mail Server\n" + mail.Failure);
    return;
  }
  try {
    smtpMAIL->Send(IdMessage1);
    mail.Sent = true;
  } catch (...) {
    mail.Failure = CurrentFailure();
  }
  mail.Refused = smtpMAIL->RefusedRecipients();
  // Every refused recipient is named, also when the server refused them all.
  std::vector<UnicodeString> reasons;
  if (!mail.Failure.IsEmpty()) reasons.push_back(mail.Failure);
  if (!mail.Refused.empty()) reasons.push_back(L"The server refused " + JoinLines(mail.Refused, L", "));
  if (!reasons.empty())
    ShowMessage(L"There was a problem sending the First E-mail contacts\n" + JoinLines(reasons, L"\n"));
  try {
    smtpMAIL->Disconnect();
  } catch (...) {
    const UnicodeString failure = CurrentFailure();
    if (mail.Failure.IsEmpty()) mail.Failure = failure;
    ShowMessage(L"Some error DIsconnecting from E-mail server\n" + failure);
  }
}
