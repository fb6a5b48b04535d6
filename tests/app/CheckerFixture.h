// A main form built headless in a fresh current folder, with scripted dialogs and drive C: mapped into
// that folder, plus writers for the station tables it checks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/dBaseQuorv.h"
#include "platform/vcl/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

struct TStation {
  std::string CallSign, Channel, Frequency;
};

class TCheckerTest : public testing::Test {
protected:
  TCheckerTest();
  ~TCheckerTest() override;

  void WriteTable(const std::string& name, const std::vector<TStation>& stations) const;
  // count records, every value bad (a numeric call sign, a lettered channel, a comma frequency).
  void WriteBadTable(const std::string& name, int count, int badValuesPerRecord = 3) const;
  void MakeExtractsFolder() const;
  std::vector<UnicodeString> Lines(TStrings* lines) const;

  testsupport::TTempDir Folder;
  testsupport::TCurrentDir InFolder{Folder.Path()};
  TScriptedDialogsScope Dialogs;
  std::unique_ptr<TForm1> Form;
};
