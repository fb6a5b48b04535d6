// The checker's main window: checks the two station tables, shows their figures, keeps the report and
// the error lines, saves the error report and sends the status e-mail; under "AUTORUN" it does all of
// that by itself when first shown and closes.
#pragma once

#include <chrono>

#include "app/RunOutcome.h"
#include "app/Settings.h"
#include "platform/net/IdMessage.h"
#include "platform/net/IdSMTP.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"

class TForm1 : public TForm {
  VX_CLASS(TForm1, TForm)
public:
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TButton* Button1 = nullptr;
  TEdit* edtINVALIDCallsigns = nullptr;
  TEdit* edtINVALIDChannel = nullptr;
  TEdit* edtFILENAME = nullptr;
  TLabel* Label1 = nullptr;
  TEdit* edtTOTALRecords = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TMemo* Memo1 = nullptr;
  TIdMessage* IdMessage1 = nullptr;
  TLabel* Label5 = nullptr;
  TEdit* edtFREQ = nullptr;
  TIdSMTP* smtpMAIL = nullptr;
  TMemo* memoERRORS = nullptr;
  TButton* Button2 = nullptr;

  explicit TForm1(TComponent* owner);

  void FormShow(TObject* sender);
  void Button1Click(TObject* sender);
  void Button2Click(TObject* sender);

  void WriteReportHeader();
  void CheckStationFile(const UnicodeString& fileName);
  void ReportBadCallSign(const UnicodeString& value);
  void ReportBadChannel(const UnicodeString& value);
  void ReportBadFrequency(const UnicodeString& value);
  void AddErrorLine(const UnicodeString& line);
  void SaveErrorReport();
  void PrepareStatusEmail();
  void SendStatusEmail();

  int GetTotalErrors() const { return TotalErrors; }
  // What the steps run so far came to.
  const TRunOutcome& Outcome() const { return FOutcome; }
  // The exit status of an unattended run: 1 once a step failed, a table was unreadable or a
  // recipient was not reached.
  int ExitStatus() const { return JudgeRun(FOutcome, TotalErrors).ExitStatus; }
  // Without a display nobody can close the window: a failing unattended step then ends the run.
  bool EndRunOnFailure = false;
  // How long a check runs between two repaints of the window with the records checked so far.
  std::chrono::milliseconds ProgressInterval{100};

private:
  void BindComponents();
  void RunUnattended();
  void ReportUnreadableTable(const UnicodeString& fileName, const UnicodeString& failure);
  void LeaveOutInvalidRecipients();
  struct TBadValues {
    int CallSigns, Channels, Frequencies;
  };
  // The table's name and its bad values in the window's edits.
  void ShowFigures(const UnicodeString& fileName, const TBadValues& bad);
  // Shows how far the check of a table has come and lets the window respond; true once the window was
  // closed meanwhile, which ends the check and its sequence.
  bool ShowProgress(const UnicodeString& fileName, const TBadValues& bad, int recordsChecked);
  bool Stopped() const { return FStopped; }
  // Gives the buttons back once a sequence that showed progress is over.
  void EndSequence();
  // A sequence of steps, ended however it ends.
  struct TSequence {
    TForm1& Form;
    ~TSequence() { Form.EndSequence(); }
  };

  TMailSettings FMailSettings;  // read from the environment once, when the form is made
  int TotalErrors = 0;
  UnicodeString ErrorLine;
  UnicodeString CurrentCallSign;
  TRunOutcome FOutcome;
  std::chrono::steady_clock::time_point FNextProgress;
  bool FButtonsHeld = false;  // disabled while a sequence lets the window respond
  bool FStopped = false;      // the window was closed during the sequence
  TWinControl* FFocusBeforeHold = nullptr;
  TWinControl* FFocusAfterHold = nullptr;
};

extern TForm1* Form1;
// What followed the program name on the command line.
extern UnicodeString CommandLine;
