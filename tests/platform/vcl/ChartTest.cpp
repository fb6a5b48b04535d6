/*
 * Checks the chart component in two ways. First, a chart form fixture is read, checked, written
 * back to text and read into a fresh form, which must pass the same checks. Second, series and
 * charts must unlink from each other when either one is destroyed. ExpectChartFormState holds the
 * shared checks, so the first read and the reread are held to one standard.
 */
#include "platform/vcl/Chart.h"

#include <gtest/gtest.h>

#include "platform/vcl/FormReader.h"
#include "platform/vcl/FormWriter.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/VclClasses.h"
#include "tests/support/TestSupport.h"

namespace {

// The fixture bytes are decoded as UTF-8, so the reader receives the form text as a UnicodeString.
UnicodeString ChartForm() {
  return UnicodeString::FromUtf8(testsupport::ReadFileBytes(testsupport::FixturePath("platform/vcl/forms/chart_form.dfm")));
}

// ASSERT_ failures return only from this helper. The calling test then goes on to its next step.
void ExpectChartFormState(TForm& form) {
  auto* chart = form.FindComponentAs<TChart>(L"Chart");
  ASSERT_NE(chart, nullptr);
  ASSERT_EQ(chart->SeriesCount(), 2);
  auto* line = dynamic_cast<TLineSeries*>(chart->Series(0));
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->Owner(), &form);
  EXPECT_EQ(line->Title(), L"Field strength");
  EXPECT_EQ(line->SeriesColor(), clRed);
  EXPECT_TRUE(line->Pointer()->Visible());
  EXPECT_FALSE(chart->Series(1)->Active());
  EXPECT_EQ(chart->SeriesColorOf(*chart->Series(1)), clGreen);  // the second colour of the chart's own
  EXPECT_EQ(chart->Legend()->Left(), 90);
  EXPECT_EQ(chart->Legend()->CheckBoxesStyle(), cbsRadio);
  EXPECT_FALSE(chart->TopAxis()->Visible());
  EXPECT_EQ(chart->BottomAxis()->AxisValuesFormat(), L"#,##0.##");
  EXPECT_EQ(chart->Zoom()->Pen()->Style(), psDot);
  EXPECT_TRUE(chart->Zoom()->Animated());
  EXPECT_EQ(form.FindComponentAs<TChartPreviewer>(L"ChartPreviewer")->Chart(), chart);
  // Options is a bit set indexed by the option enum, and the shift picks the cpoPrintPanel bit,
  // which must be clear.
  EXPECT_EQ(form.FindComponentAs<TChartPreviewer>(L"ChartPreviewer")->Options() & (1u << cpoPrintPanel), 0u);
}

TEST(Chart, FormFileKeepsTheChartItsSeriesAndSettingsThroughARoundTrip) {
  // Registration comes before reading so the reader can create the chart, series and previewer by
  // class name.
  RegisterVclClasses();
  TForm form(nullptr);
  ReadFormText(&form, ChartForm());
  ExpectChartFormState(form);
  TForm again(nullptr);
  // Writing and rereading into a second form shows that every state checked by the helper survives
  // WriteFormText.
  ReadFormText(&again, WriteFormText(&form));
  ExpectChartFormState(again);
}

TEST(Chart, SeriesAndChartForgetEachOtherWhicheverGoesFirst) {
  TForm form(nullptr);
  auto* chart = new TChart(&form);
  auto* series = new TLineSeries(&form);
  series->SetParentChart(chart);
  auto* other = new TChart(&form);
  series->SetParentChart(other);  // moves
  EXPECT_EQ(chart->SeriesCount(), 0);
  EXPECT_EQ(other->SeriesCount(), 1);
  // Deleting the series takes it out of the chart that holds it, and the chart's count drops to
  // zero.
  delete series;
  EXPECT_EQ(other->SeriesCount(), 0);
  auto* kept = new TPointSeries(&form);
  kept->SetParentChart(other);
  delete other;
  // Deleting the chart clears the series' link, so ParentChart reads null and does not point at
  // the freed chart.
  EXPECT_EQ(kept->ParentChart(), nullptr);
  kept->AddXY(1, 2);  // a series without chart still holds its points
  EXPECT_EQ(kept->Count(), 1);
}

}  // namespace
