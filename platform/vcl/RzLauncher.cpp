// The program launcher (see RzLauncher.h).
#include "platform/vcl/RzLauncher.h"

#include "platform/os/StartProgram.h"
#include "platform/vcl/Properties.h"

VX_IMPLEMENT_CLASS(TRzLauncher, TComponent)

namespace {

// Splits a command line into arguments at spaces and tabs outside double quotes. The quotes
// themselves are dropped. For example, a "b c" "" gives a, then b c, then an empty argument,
// because a quote alone starts an argument.
std::vector<UnicodeString> SplitParameters(const UnicodeString& text) {
  std::vector<UnicodeString> arguments;
  UnicodeString current;
  bool quoted = false, started = false;
  for (wchar_t c : text.Std()) {
    // A quote in mid-word only toggles quoting: ab"c d"e stays one argument, abc de.
    if (c == L'"') {
      quoted = !quoted;
      started = true;
    } else if (!quoted && (c == L' ' || c == L'\t')) {
      if (started) arguments.push_back(current);
      current = UnicodeString();
      // Runs of blanks add no empty arguments, because started is false after the first blank.
      started = false;
    } else {
      current += c;
      started = true;
    }
  }
  // The last argument has no blank after it.
  if (started) arguments.push_back(current);
  return arguments;
}

}  // namespace

bool TRzLauncher::Launch() {
  // Cleared first so that an earlier error does not remain after a later call. os::StartProgram is
  // handed the field by reference and may set it.
  FLastError = UnicodeString();
  return os::StartProgram(FFileName, FStartDir, SplitParameters(FParameters), FLastError);
}

void TRzLauncher::DeclareProperties(TPropertyList& p) {
  // A function-local static, because the property table keeps a pointer to these identifiers after
  // the call returns.
  static const TEnumInfo showModes{L"smNormal", L"smMaximized", L"smMinimized"};
  p.String(L"Action", &TRzLauncher::Action, &TRzLauncher::SetAction).DefaultValue(UnicodeString(L"Open"));
  p.String(L"FileName", &TRzLauncher::FileName, &TRzLauncher::SetFileName).DefaultValue(UnicodeString());
  p.String(L"Parameters", &TRzLauncher::Parameters, &TRzLauncher::SetParameters).DefaultValue(UnicodeString());
  p.Enum(L"ShowMode", &TRzLauncher::ShowMode, &TRzLauncher::SetShowMode, showModes)
      .DefaultValue(static_cast<long long>(smNormal));
  p.String(L"StartDir", &TRzLauncher::StartDir, &TRzLauncher::SetStartDir).DefaultValue(UnicodeString());
  p.Boolean(L"WaitUntilFinished", &TRzLauncher::WaitUntilFinished, &TRzLauncher::SetWaitUntilFinished)
      .DefaultValue(false);
}
