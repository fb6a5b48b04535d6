// What each step of a check and its mailing came to, and what follows from that alone: the status
// e-mail's subject and priority and the exit status of an unattended run.
#pragma once

#include <vector>

#include "platform/net/MailMessage.h"
#include "platform/rtl/UnicodeString.h"

// Tables with more bad values than this are judged probably corrupted, their reading stops early, and
// the error lines of later tables are no longer kept.
constexpr int kErrorLimit = 100;

struct TTableOutcome {
  UnicodeString FileName;
  bool Read = false;
  UnicodeString Failure;  // why it could not be read
};

enum TReportState { rsNotDue, rsWritten, rsFailed };

// Recipient entries left out as malformed: how many there were, and the first few, which the message
// names (a list of thousands would bury everything else on standard error).
struct TLeftOutRecipients {
  static constexpr std::size_t kNamed = 20;
  std::vector<UnicodeString> Named;  // the first kNamed entries, as written
  int Count = 0;
  void Add(const UnicodeString& entry) {
    if (Named.size() < kNamed) Named.push_back(entry);
    ++Count;
  }
};

struct TMailOutcome {
  bool Tried = false;
  bool Sent = false;                      // the server took the message for at least one recipient
  UnicodeString Failure;                  // why it was not sent, or the connection not ended cleanly
  bool RecipientListMissing = false;
  TLeftOutRecipients Invalid;             // recipient addresses left out as malformed
  std::vector<UnicodeString> Refused;     // recipients the server refused, with its reply
};

struct TRunOutcome {
  std::vector<TTableOutcome> Tables;  // every table checked, in order
  TReportState Report = rsNotDue;
  UnicodeString ReportFailure;
  TMailOutcome Mail;
  bool StepRaised = false;  // a step ended with a failure nobody foresaw
};

struct TRunVerdict {
  bool SetsSubject = false;  // exactly one error leaves the message's subject and priority as they were
  UnicodeString Subject;
  TMessagePriority Priority = mpNormal;
  int ExitStatus = 0;
};

// Tables that could not be read weigh as the worst corruption; any step that failed, or a recipient
// who was not reached, fails the run.
TRunVerdict JudgeRun(const TRunOutcome& outcome, int totalErrors);
