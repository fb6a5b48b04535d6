/*
 * Implements in-memory datasets and their fields. A field joins a dataset by adding itself to the
 * dataset's field list, and its position in that list is the column it reads and writes in every
 * record. Reads go through ValueOf, which serves the edit buffer while inserting or editing and
 * the current stored record otherwise. Writes go through SetValueOf, which works only in edit or
 * insert state. Insert, Append or Edit fill the buffer, Post moves it into the records and Cancel
 * drops it.
 */
#include "platform/vcl/DBClient.h"

#include <algorithm>

#include "platform/rtl/SysUtils.h"

VX_IMPLEMENT_CLASS(TField, TComponent)
VX_IMPLEMENT_CLASS(TStringField, TField)
VX_IMPLEMENT_CLASS(TNumericField, TField)
VX_IMPLEMENT_CLASS(TFloatField, TNumericField)
VX_IMPLEMENT_CLASS(TBlobField, TField)
VX_IMPLEMENT_CLASS(TGraphicField, TBlobField)
VX_IMPLEMENT_CLASS(TDataSet, TComponent)
VX_IMPLEMENT_CLASS(TCustomClientDataSet, TDataSet)
VX_IMPLEMENT_CLASS(TClientDataSet, TCustomClientDataSet)

// ---- fields ----

TField::~TField() {
  // Keeps the dataset's field list from holding a destroyed field.
  if (FDataSet) std::erase(FDataSet->FFields, this);
}

void TField::SetDataSet(TDataSet* dataSet) {
  if (dataSet == FDataSet) return;
  if (FDataSet) {
    // Removing a field shifts the columns of the fields after it, so leaving an open dataset is
    // refused.
    if (FDataSet->Active()) throw EDatabaseError(L"Cannot change the fields of an open dataset");
    std::erase(FDataSet->FFields, this);
  }
  FDataSet = dataSet;
  if (FDataSet) FDataSet->FFields.push_back(this);
}

TComponent* TField::GetParentComponent() const { return FDataSet; }

void TField::SetParentComponent(TComponent* parent) {
  auto* dataSet = dynamic_cast<TDataSet*>(parent);
  // A null parent is accepted and detaches the field.
  if (parent && !dataSet) throw EComponentError(L"A field belongs in a dataset");
  SetDataSet(dataSet);
}

bool TField::IsNull() const {
  if (!FDataSet) return true;
  // An empty variant is null; so is a column a record does not have, since ValueOf then returns
  // its static empty value.
  return std::holds_alternative<std::monostate>(FDataSet->ValueOf(*this));
}

UnicodeString TField::AsString() const {
  if (!FDataSet) return UnicodeString();
  const TDataSet::TFieldValue& v = FDataSet->ValueOf(*this);
  if (auto* s = std::get_if<UnicodeString>(&v)) return *s;
  // A graphic value gives an empty string.
  if (auto* d = std::get_if<double>(&v)) return FloatToStr(*d);
  return UnicodeString();
}

void TField::SetAsString(const UnicodeString& value) {
  if (!FDataSet) throw EDatabaseError(L"The field " + FFieldName + L" has no dataset");
  // Float fields accept text, converted with StrToFloat.
  if (DataType() == ftFloat) {
    SetAsFloat(StrToFloat(value));
    return;
  }
  if (DataType() != ftString) throw EDatabaseError(L"The field " + FFieldName + L" holds no text");
  // A string field keeps as many characters as its size, as the dataset stores them.
  FDataSet->SetValueOf(*this, FSize > 0 && value.Length() > FSize ? value.SubString(1, FSize) : value);
}

double TField::AsFloat() const {
  if (!FDataSet) return 0;
  const TDataSet::TFieldValue& v = FDataSet->ValueOf(*this);
  if (auto* d = std::get_if<double>(&v)) return *d;
  if (auto* s = std::get_if<UnicodeString>(&v)) return StrToFloat(*s);
  return 0;
}

void TField::SetAsFloat(double value) {
  if (!FDataSet) throw EDatabaseError(L"The field " + FFieldName + L" has no dataset");
  if (DataType() != ftFloat) throw EDatabaseError(L"The field " + FFieldName + L" holds no number");
  FDataSet->SetValueOf(*this, value);
}

TPersistent* TField::AsObject() const {
  if (!FDataSet) return nullptr;
  const TDataSet::TFieldValue& v = FDataSet->ValueOf(*this);
  auto* p = std::get_if<TPersistent*>(&v);
  return p ? *p : nullptr;
}

void TField::SetAsObject(TPersistent* value) {
  if (!FDataSet) throw EDatabaseError(L"The field " + FFieldName + L" has no dataset");
  if (DataType() != ftGraphic) throw EDatabaseError(L"The field " + FFieldName + L" holds no picture");
  // A null picture is stored as the empty variant, so IsNull reports true.
  FDataSet->SetValueOf(*this, value ? TDataSet::TFieldValue(value) : TDataSet::TFieldValue());
}

void TField::Clear() {
  // Without edit or insert state, SetValueOf raises.
  if (FDataSet) FDataSet->SetValueOf(*this, TDataSet::TFieldValue());
}

void TField::DeclareProperties(TPropertyList& p) {
  // DisplayWidth falls back to Size, so only an explicit width is written.
  p.Integer(L"DisplayWidth", &TField::DisplayWidth, &TField::SetDisplayWidth).StoredWhen([](const TObject& o) {
    const auto& f = static_cast<const TField&>(o);
    return f.FDisplayWidth > 0;
  });
  p.String(L"FieldName", &TField::FieldName, &TField::SetFieldName);
  p.Integer(L"Size", &TField::Size, &TField::SetSize).StoredWhen([](const TObject& o) {
    return static_cast<const TField&>(o).DataType() == ftString;
  });
}

// ---- datasets ----

TDataSet::~TDataSet() {
  FActive = false;
  // The fields' destructors then skip erasing themselves from this dataset's destroyed list.
  for (TField* f : FFields) f->FDataSet = nullptr;
}

void TDataSet::SetActive(bool value) {
  if (ComponentState().Contains(csLoading)) {
    // The reader may set Active before the fields exist; Loaded applies it afterwards.
    FActiveWhenLoaded = value;
    return;
  }
  if (value == FActive) return;
  FActive = value;
  // Opening and closing both discard every record and any pending buffer.
  FRecords.clear();
  FBuffer.clear();
  FCurrent = 0;
  FEof = true;
  FState = value ? dsBrowse : dsInactive;
}

void TDataSet::Loaded() {
  TComponent::Loaded();
  if (FActiveWhenLoaded) SetActive(true);
}

TDataSetState TDataSet::State() const { return FState; }

TField* TDataSet::FindField(const UnicodeString& name) const {
  const UnicodeString upper = UpperCase(name);
  for (TField* f : FFields)
    if (UpperCase(f->FieldName()) == upper) return f;
  return nullptr;
}

TField* TDataSet::FieldByName(const UnicodeString& name) const {
  TField* f = FindField(name);
  if (!f) throw EDatabaseError(Name() + L": Field '" + name + L"' not found");
  return f;
}

void TDataSet::CheckActive() const {
  if (!FActive) throw EDatabaseError(Name() + L": Cannot perform this operation on a closed dataset");
}

int TDataSet::IndexOf(const TField& field) const {
  auto it = std::find(FFields.begin(), FFields.end(), &field);
  // A field not in the list gives FFields.size(): ValueOf then returns empty, and SetValueOf's
  // at() throws.
  return static_cast<int>(it - FFields.begin());
}

const TDataSet::TFieldValue& TDataSet::ValueOf(const TField& field) const {
  static const TFieldValue empty;
  const size_t i = static_cast<size_t>(IndexOf(field));
  if (FState == dsInsert || FState == dsEdit) return i < FBuffer.size() ? FBuffer[i] : empty;
  // A record posted before a field was added is shorter than the field list, so that field reads
  // as empty.
  if (FRecords.empty() || i >= FRecords[static_cast<size_t>(FCurrent)].size()) return empty;
  return FRecords[static_cast<size_t>(FCurrent)][i];
}

void TDataSet::SetValueOf(const TField& field, TFieldValue value) {
  if (FState != dsInsert && FState != dsEdit)
    throw EDatabaseError(Name() + L": Dataset not in edit or insert mode");
  FBuffer.at(static_cast<size_t>(IndexOf(field))) = std::move(value);
}

void TDataSet::First() {
  CheckActive();
  FCurrent = 0;
  FEof = FRecords.empty();
}

void TDataSet::Next() {
  CheckActive();
  // At the last record the cursor stays put and only Eof is set.
  if (FCurrent + 1 < RecordCount()) ++FCurrent;
  else FEof = true;
}

void TDataSet::Insert() {
  CheckActive();
  // A pending insert or edit is posted before starting the new one.
  if (FState != dsBrowse) Post();
  FBuffer.assign(FFields.size(), TFieldValue());
  FState = dsInsert;
}

void TDataSet::Append() {
  Insert();
  // With 3 records FCurrent becomes 3; Post clamps it to 3 and the record lands fourth, RecNo 4.
  FCurrent = RecordCount();  // the new record goes after the last
}

void TDataSet::Edit() {
  CheckActive();
  // Editing an empty dataset starts an insert instead.
  if (FRecords.empty()) {
    Insert();
    return;
  }
  // An edit or insert already under way keeps its buffer.
  if (FState != dsBrowse) return;
  FBuffer = FRecords[static_cast<size_t>(FCurrent)];
  // Pads a record stored before later fields were added.
  FBuffer.resize(FFields.size());
  FState = dsEdit;
}

void TDataSet::Post() {
  CheckActive();
  if (FState == dsInsert) {
    // Keeps the insertion point within 0..RecordCount, the end included.
    const int at = std::clamp(FCurrent, 0, RecordCount());
    FRecords.insert(FRecords.begin() + at, std::move(FBuffer));
    FCurrent = at;
  } else if (FState == dsEdit) {
    FRecords[static_cast<size_t>(FCurrent)] = std::move(FBuffer);
  }
  FBuffer.clear();
  FState = dsBrowse;
  FEof = false;
}

void TDataSet::Cancel() {
  if (FState == dsInsert || FState == dsEdit) {
    FBuffer.clear();
    FState = dsBrowse;
    // Cancelling an Append leaves FCurrent past the end; with 3 records it goes from 3 back to 2.
    FCurrent = std::clamp(FCurrent, 0, std::max(0, RecordCount() - 1));
  }
}

void TDataSet::Delete() {
  CheckActive();
  // Drops a pending edit first, so the stored current record is the one removed.
  Cancel();
  if (FRecords.empty()) throw EDatabaseError(Name() + L": Cannot perform this operation on an empty dataset");
  FRecords.erase(FRecords.begin() + FCurrent);
  // Deleting the last record moves to the new last one; an empty dataset gives 0.
  FCurrent = std::clamp(FCurrent, 0, std::max(0, RecordCount() - 1));
  FEof = FRecords.empty();
}

void TDataSet::EmptyDataSet() {
  CheckActive();
  Cancel();
  FRecords.clear();
  FCurrent = 0;
  FEof = true;
}

void TDataSet::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  for (TField* f : FFields)
    if (f->Owner() == root) proc(f);
}

void TDataSet::DeclareProperties(TPropertyList& p) {
  p.Boolean(L"Active", &TDataSet::Active, &TDataSet::SetActive).StoredWhen([](const TObject& o) {
    // Active is written only when true, since false is the default.
    return static_cast<const TDataSet&>(o).Active();
  });
}

void RegisterDBClientClasses() {
  RegisterClasses<TField, TStringField, TNumericField, TFloatField, TBlobField, TGraphicField, TDataSet,
                  TCustomClientDataSet, TClientDataSet>();
}
