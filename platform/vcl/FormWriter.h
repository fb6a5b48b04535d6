// Writing components as a form file: the root and every component it owns, each with its published
// properties that are stored and differ from their default (enumerations by identifier, events by
// the name of their method, nested objects as "Font.Name", line lists, collections), then the
// properties it defines for itself.
#pragma once

#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Filer.h"
#include "platform/vcl/FormFile.h"

class TWriter : public TFiler {
public:
  explicit TWriter(TComponent* root) : FRoot(root) {}

  // For the writers of defined properties: each call adds one value; lists nest.
  void WriteInteger(long long value);
  void WriteFloat(double value);
  void WriteString(const UnicodeString& text);
  void WriteIdent(const UnicodeString& ident);
  void WriteBoolean(bool value);
  void WriteListBegin();
  void WriteListEnd();

  void DefineProperty(const UnicodeString& name, TReaderProc readData, TWriterProc writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const UnicodeString& name, TStreamProc readData, TStreamProc writeData,
                            bool hasData) override;
  TComponent* Root() const override { return FRoot; }

  TFormObject WriteRoot();

private:
  void Add(TFormValue value);
  TFormObject WriteComponent(TComponent* component);
  void WriteProperties(TPersistent& instance, const UnicodeString& prefix, TComponent* component,
                       std::vector<TFormProperty>& out);

  TComponent* FRoot;
  std::vector<TFormProperty>* FOut = nullptr;  // where defined properties go
  UnicodeString FPrefix;                       // path of the nested object being written
  std::vector<std::vector<TFormValue>> FValues;
};

// The form file of root as text (see FormatFormText for the layout).
UnicodeString WriteFormText(TComponent* root, const UnicodeString& lineBreak = L"\n");
