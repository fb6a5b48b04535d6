// A dataset seen by a report: its records in order, its fields by name. Pictures come from graphic
// fields through a conversion the caller gives, since the dataset only borrows them.
#pragma once

#include <functional>

#include "platform/report/ReportTemplate.h"
#include "platform/vcl/DBClient.h"

class TDataSetReportView : public TReportDataView {
public:
  using TPictureOf = std::function<QImage(const TPersistent* picture)>;
  // The records are read when the view is made: the report sees the dataset as it was then.
  TDataSetReportView(TDataSet& dataSet, TPictureOf pictureOf);

  int RecordCount() const override { return static_cast<int>(FRecords.size()); }
  UnicodeString Text(int record, const UnicodeString& field) const override;
  std::optional<double> Float(int record, const UnicodeString& field) const override;
  QImage Picture(int record, const UnicodeString& field) const override;

private:
  struct TValue {
    UnicodeString Text;
    std::optional<double> Number;
    const TPersistent* Picture = nullptr;
  };
  const TValue* Find(int record, const UnicodeString& field) const;

  std::vector<UnicodeString> FNames;  // upper-cased field names
  std::vector<std::vector<TValue>> FRecords;
  TPictureOf FPictureOf;
};
