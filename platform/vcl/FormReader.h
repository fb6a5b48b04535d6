// Reading a form file into components: the root's own properties, then each "object" block as a
// component created with the root as owner (and its enclosing object as parent) before its
// properties are read, events bound by method name, properties the component defines for itself
// looked up before published ones, and Loaded called on every component at the end.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/vcl/Classes.h"
#include "platform/vcl/Filer.h"
#include "platform/vcl/FormFile.h"

class TReader : public TFiler {
public:
  explicit TReader(TComponent* root) : FRoot(root) {}

  // For the readers of defined properties: the values of the property in order, lists entered
  // with ReadListBegin and left with ReadListEnd. A value of another type raises EReadError.
  TFormValueType NextValue() const;
  long long ReadInteger();
  double ReadFloat();  // an integer is accepted too
  UnicodeString ReadString();
  UnicodeString ReadIdent();
  bool ReadBoolean();  // the identifiers True and False
  void ReadListBegin();
  bool EndOfList() const;
  void ReadListEnd();

  void DefineProperty(const UnicodeString& name, TReaderProc readData, TWriterProc writeData,
                      bool hasData) override;
  void DefineBinaryProperty(const UnicodeString& name, TStreamProc readData, TStreamProc writeData,
                            bool hasData) override;
  TComponent* Root() const override { return FRoot; }
  // The component being read (the root while its own properties are read).
  TComponent* Current() const { return FCurrent; }

  // Reads tree into the root; raises EReadError naming the component, the property and the line.
  void ReadRoot(const TFormObject& tree);

private:
  struct TCursor {
    const TFormValue* Items;
    size_t Count;
    size_t Position;
  };
  struct TFixup {
    TObject* Instance;
    const TPropInfo* Property;
    UnicodeString Name;
    int Line;
  };

  const TFormValue& Take(TFormValueType expected);
  [[noreturn]] void Invalid() const;
  void ReadChild(TComponent* parent, const TFormObject& object);
  void ReadProperties(TPersistent& instance, const std::vector<TFormProperty>& properties, TComponent* component,
                      const UnicodeString& path);
  // Reads one property; a failure names the property's place (path + name) and its own line.
  void ReadPlaced(TPersistent& instance, const TFormProperty& property, TComponent* component,
                  const UnicodeString& path);
  void ReadProperty(TPersistent& instance, const UnicodeString& name, const TFormValue& value, TComponent* component);
  bool ReadDefined(TPersistent& instance, const UnicodeString& name, const TFormValue& value);
  void ReadPublished(TPersistent& instance, const TPropInfo& info, const TFormValue& value, TComponent* component);
  void ReadCollection(TPersistent& collection, const TFormValue& value, TComponent* component);

  TComponent* FRoot;
  TComponent* FCurrent = nullptr;
  std::vector<TComponent*> FLoaded;
  // Components created that no owner took: read like the others, then freed with the reader.
  std::vector<std::unique_ptr<TComponent>> FUnowned;
  UnicodeString FPlace;  // the place of the property being read, for the items of a collection
  std::vector<TFixup> FFixups;
  // Defined-property look-up: the name sought, the value to hand over, and whether it was taken.
  UnicodeString FPropName;
  const TFormValue* FPropValue = nullptr;
  bool FPropFound = false;
  std::vector<TCursor> FCursors;
};

// Reads a text form file into root. Raises EParserError ("... on line N") on text that is not a form
// file and EReadError ("Error reading Form1.Button1.Caption on line N: ...") on a property or a
// component that cannot be read.
void ReadFormText(TComponent* root, const UnicodeString& text);
