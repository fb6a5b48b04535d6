/*
 * Turns a run's outcome and its total error count into the status e-mail's subject and priority
 * and the exit status. The subject follows from the count and from whether every table was read;
 * the exit status follows from the table reads, the report, the mailing and any unforeseen step
 * failure.
 */
#include "app/RunOutcome.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

TRunVerdict JudgeRun(const TRunOutcome& outcome, int totalErrors) {
  TRunVerdict verdict;
  const bool unreadable =
      std::any_of(outcome.Tables.begin(), outcome.Tables.end(), [](const TTableOutcome& t) { return !t.Read; });
  verdict.SetsSubject = true;
  // An unread table or more than kErrorLimit errors ranks worst: 101 errors gives corruption
  // indicated, 11 to 100 possible corruption, 2 to 10 a count in the subject.
  if (unreadable || totalErrors > kErrorLimit) {
    verdict.Subject = L"!!! ERROR !!!  dBase File corruption indicated ";
    verdict.Priority = mpHigh;
  } else if (totalErrors > 10) {
    verdict.Subject = L"!!! dBase File corruption possible ";
    verdict.Priority = mpHigh;
  } else if (totalErrors >= 2) {
    verdict.Subject = Format(L"!!! dBase File Errors !!! (%d errors)", totalErrors);
  } else if (totalErrors == 0) {
    verdict.Subject = L"dBase files fine (no errors)";
  } else {
    verdict.SetsSubject = false;
  }

  const TMailOutcome& mail = outcome.Mail;
  const bool mailFailed = !mail.Tried || !mail.Sent || !mail.Failure.IsEmpty() || mail.RecipientListMissing ||
                          mail.Invalid.Count > 0 || !mail.Refused.empty();
  const bool failed = unreadable || outcome.Report == rsFailed || mailFailed || outcome.StepRaised;
  verdict.ExitStatus = failed ? 1 : 0;
  return verdict;
}
