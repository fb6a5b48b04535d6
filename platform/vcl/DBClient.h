// Datasets held in memory: TField (string, float, graphic), TDataSet with a current record, inserting,
// editing and posting, and TClientDataSet under the class names form files use. Fields are components
// of the form, written inside their dataset's block; a string field keeps at most Size characters.
// A graphic field borrows the picture it is given (the one who sets it keeps it alive while the
// record lives), so that a large image is not copied into each run.
#pragma once

#include <variant>
#include <vector>

#include "platform/vcl/Classes.h"

QUORVEL_EXCEPTION(EDatabaseError, Exception)

class TDataSet;

enum TFieldType { ftUnknown, ftString, ftFloat, ftGraphic };

class TField : public TComponent {
  VX_CLASS(TField, TComponent)
public:
  using TComponent::TComponent;
  ~TField() override;

  virtual TFieldType DataType() const { return ftUnknown; }
  UnicodeString FieldName() const { return FFieldName; }
  void SetFieldName(const UnicodeString& name) { FFieldName = name; }
  int Size() const { return FSize; }
  void SetSize(int size) { FSize = size; }
  int DisplayWidth() const { return FDisplayWidth > 0 ? FDisplayWidth : FSize; }
  void SetDisplayWidth(int width) { FDisplayWidth = width; }

  TDataSet* DataSet() const { return FDataSet; }
  void SetDataSet(TDataSet* dataSet);
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;

  // The current record's value; raises EDatabaseError outside a record or for the wrong kind.
  bool IsNull() const;
  UnicodeString AsString() const;
  void SetAsString(const UnicodeString& value);
  double AsFloat() const;
  void SetAsFloat(double value);
  // Graphic fields: the picture borrowed, or null.
  TPersistent* AsObject() const;
  void SetAsObject(TPersistent* value);
  void Clear();
  static void DeclareProperties(TPropertyList& properties);

protected:
  int FSize = 0;

private:
  friend class TDataSet;
  UnicodeString FFieldName;
  int FDisplayWidth = 0;
  TDataSet* FDataSet = nullptr;
};

class TStringField : public TField {
  VX_CLASS(TStringField, TField)
public:
  explicit TStringField(TComponent* owner) : TField(owner) { FSize = 20; }
  TFieldType DataType() const override { return ftString; }
};

class TNumericField : public TField {
  VX_CLASS(TNumericField, TField)
public:
  using TField::TField;
};

class TFloatField : public TNumericField {
  VX_CLASS(TFloatField, TNumericField)
public:
  using TNumericField::TNumericField;
  TFieldType DataType() const override { return ftFloat; }
};

class TBlobField : public TField {
  VX_CLASS(TBlobField, TField)
public:
  using TField::TField;
  TFieldType DataType() const override { return ftGraphic; }
};

class TGraphicField : public TBlobField {
  VX_CLASS(TGraphicField, TBlobField)
public:
  using TBlobField::TBlobField;
};

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

class TDataSet : public TComponent {
  VX_CLASS(TDataSet, TComponent)
public:
  using TFieldValue = std::variant<std::monostate, UnicodeString, double, TPersistent*>;

  using TComponent::TComponent;
  ~TDataSet() override;

  bool Active() const { return FActive; }
  void SetActive(bool value);
  void Open() { SetActive(true); }
  // Closing forgets the records.
  void Close() { SetActive(false); }
  TDataSetState State() const;

  int FieldCount() const { return static_cast<int>(FFields.size()); }
  TField* Fields(int index) const { return FFields.at(static_cast<size_t>(index)); }
  TField* FindField(const UnicodeString& name) const;
  // Raises EDatabaseError "Field 'name' not found".
  TField* FieldByName(const UnicodeString& name) const;

  int RecordCount() const { return static_cast<int>(FRecords.size()); }
  // 1-based; 0 when there is no record.
  int RecNo() const { return FRecords.empty() ? 0 : FCurrent + 1; }
  void First();
  void Next();
  bool Eof() const { return FEof; }
  bool IsEmpty() const { return FRecords.empty(); }

  // A new empty record before the current one (Insert) or after the last (Append), posted by Post.
  void Insert();
  void Append();
  void Edit();
  void Post();
  void Cancel();
  void Delete();
  // Removes every record; the dataset stays open.
  void EmptyDataSet();

  // Nothing shows the records: kept for callers that pair them around changes.
  void DisableControls() { ++FDisabled; }
  void EnableControls() { FDisabled = FDisabled > 0 ? FDisabled - 1 : 0; }
  bool ControlsDisabled() const { return FDisabled > 0; }

  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) override;
  void Loaded() override;
  static void DeclareProperties(TPropertyList& properties);

private:
  friend class TField;
  void CheckActive() const;
  void CheckEditing(const TField& field) const;
  const TFieldValue& ValueOf(const TField& field) const;
  void SetValueOf(const TField& field, TFieldValue value);
  int IndexOf(const TField& field) const;

  std::vector<TField*> FFields;  // not owned: the form owns its fields
  std::vector<std::vector<TFieldValue>> FRecords;
  std::vector<TFieldValue> FBuffer;  // the record being inserted or edited
  int FCurrent = 0;
  bool FEof = true;
  bool FActive = false;
  bool FActiveWhenLoaded = false;
  TDataSetState FState = dsInactive;
  int FDisabled = 0;
};

class TCustomClientDataSet : public TDataSet {
  VX_CLASS(TCustomClientDataSet, TDataSet)
public:
  using TDataSet::TDataSet;
};

class TClientDataSet : public TCustomClientDataSet {
  VX_CLASS(TClientDataSet, TCustomClientDataSet)
public:
  using TCustomClientDataSet::TCustomClientDataSet;
};

// Makes the dataset and field classes known to the form-file reader.
void RegisterDBClientClasses();
