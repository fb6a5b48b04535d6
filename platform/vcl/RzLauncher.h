// The program launcher component (class TRzLauncher). "Open" starts the program whose full path is
// FileName, in StartDir, with Parameters split at blanks (quotes keep blanks together): no shell reads
// them and no PATH search picks the program. The window state and waiting settings are kept for form
// files and have no effect here.
#pragma once

#include "platform/vcl/Classes.h"

enum TShowMode { smNormal, smMaximized, smMinimized };

class TRzLauncher : public TComponent {
  VX_CLASS(TRzLauncher, TComponent)
public:
  explicit TRzLauncher(TComponent* owner) : TComponent(owner) {}

  UnicodeString Action() const { return FAction; }
  void SetAction(const UnicodeString& value) { FAction = value; }
  UnicodeString FileName() const { return FFileName; }
  void SetFileName(const UnicodeString& value) { FFileName = value; }
  UnicodeString Parameters() const { return FParameters; }
  void SetParameters(const UnicodeString& value) { FParameters = value; }
  UnicodeString StartDir() const { return FStartDir; }
  void SetStartDir(const UnicodeString& value) { FStartDir = value; }
  TShowMode ShowMode() const { return FShowMode; }
  void SetShowMode(TShowMode value) { FShowMode = value; }
  bool WaitUntilFinished() const { return FWaitUntilFinished; }
  void SetWaitUntilFinished(bool value) { FWaitUntilFinished = value; }

  // False, with the reason in LastError, when the program could not be started.
  bool Launch();
  UnicodeString LastError() const { return FLastError; }

  static void DeclareProperties(TPropertyList& properties);

private:
  UnicodeString FAction = L"Open";
  UnicodeString FFileName;
  UnicodeString FParameters;
  UnicodeString FStartDir;
  TShowMode FShowMode = smNormal;
  bool FWaitUntilFinished = false;
  UnicodeString FLastError;
};
