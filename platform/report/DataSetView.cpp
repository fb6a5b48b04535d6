/*
 * Copies a dataset's records into memory when the view is built, then answers a report's lookups
 * by record number and by field name, ignoring case. Each cell keeps its text, a number when it is
 * a non-null float field, and for graphic fields a pointer to the dataset's picture object. That
 * picture becomes a QImage only when it is asked for.
 */
#include "platform/report/DataSetView.h"

#include "platform/rtl/SysUtils.h"

TDataSetReportView::TDataSetReportView(TDataSet& dataSet, TPictureOf pictureOf) : FPictureOf(std::move(pictureOf)) {
  // Names are read even from a closed dataset, so fields resolve while RecordCount is 0.
  for (int f = 0; f < dataSet.FieldCount(); ++f) FNames.push_back(UpperCase(dataSet.Fields(f)->FieldName()));
  if (!dataSet.Active()) return;
  // Reading moves the dataset's cursor to its end, and the cursor is not put back.
  for (dataSet.First(); !dataSet.Eof(); dataSet.Next()) {
    std::vector<TValue> record;
    for (int f = 0; f < dataSet.FieldCount(); ++f) {
      TField* field = dataSet.Fields(f);
      TValue value;
      // Graphic fields keep no text. A null float field leaves Number empty, so Float returns
      // nullopt for it.
      if (field->DataType() == ftGraphic) value.Picture = field->AsObject();
      else value.Text = field->AsString();
      if (field->DataType() == ftFloat && !field->IsNull()) value.Number = field->AsFloat();
      record.push_back(std::move(value));
    }
    FRecords.push_back(std::move(record));
  }
}

const TDataSetReportView::TValue* TDataSetReportView::Find(int record, const UnicodeString& field) const {
  if (record < 0 || record >= RecordCount()) return nullptr;
  const UnicodeString upper = UpperCase(field);
  for (size_t f = 0; f < FNames.size(); ++f)
    if (FNames[f] == upper) return &FRecords[static_cast<size_t>(record)][f];
  return nullptr;
}

UnicodeString TDataSetReportView::Text(int record, const UnicodeString& field) const {
  const TValue* v = Find(record, field);
  return v ? v->Text : UnicodeString();
}

std::optional<double> TDataSetReportView::Float(int record, const UnicodeString& field) const {
  const TValue* v = Find(record, field);
  return v ? v->Number : std::nullopt;
}

QImage TDataSetReportView::Picture(int record, const UnicodeString& field) const {
  const TValue* v = Find(record, field);
  if (!v || !v->Picture || !FPictureOf) return QImage();
  return FPictureOf(v->Picture);
}
