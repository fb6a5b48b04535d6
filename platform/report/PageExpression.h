// The page-text expressions of report templates: string literals in single quotes, Report.CurrentPage
// and Report.TotalPages, joined by '+' ("'Page ' + Report.CurrentPage + ' of  ' +Report.TotalPages").
#pragma once

#include "platform/rtl/UnicodeString.h"

// The text of the expression on page `page` of `total`; raises EConvertError naming what it cannot
// read (an unknown name, an unclosed quote, two terms without '+').
UnicodeString EvaluatePageExpression(const UnicodeString& expression, int page, int total);
