/*
 * Tests the chart template's series list, the reset done by InitChartInfoValues, and the
 * destruction of a derived factory through its base. TTestTemplate fills the two abstract methods
 * with no-ops so the base can be instantiated. TTestFactory writes to a flag owned by the test
 * when it is destroyed.
 */
#include "services/Tcharttemplate.h"

#include <memory>

#include <gtest/gtest.h>

#include "services/Tcharttemplatefactory.h"

namespace {

class TTestTemplate : public vx::TChartTemplate {
public:
  void CreateChartSeries(TChart&) override {}
  void FillChartSeries() override {}
};

// These are fake pointers; only their addresses are compared.
TChartSeries* const A = reinterpret_cast<TChartSeries*>(0x1000);
TChartSeries* const B = reinterpret_cast<TChartSeries*>(0x2000);

TEST(TChartTemplate, SeriesListKeepsDuplicatesAndRemovesEveryOccurrence) {
  TTestTemplate t;
  t.AddChartSeries(A);
  t.AddChartSeries(B);
  t.AddChartSeries(A);
  EXPECT_EQ(t.GetChartSeriesList(), (std::list<TChartSeries*>{A, B, A}));
  // Removing A drops both of its entries and keeps B in place.
  t.RemoveChartSeries(A);
  EXPECT_EQ(t.GetChartSeriesList(), (std::list<TChartSeries*>{B}));
  t.RemoveChartSeries(A);  // absent: nothing happens
  t.RemoveChartSeries(B);
  EXPECT_TRUE(t.GetChartSeriesList().empty());
}

TEST(TChartTemplate, InitChartInfoValuesRestoresTheStartValuesButKeepsTheChartName) {
  TTestTemplate t;
  // A fresh template shows the start values that the reset must bring back.
  const TTestTemplate fresh;
  t.Title = t.SubTitle = t.Foot = t.SubFoot = t.TabCaption = L"x";
  t.ChartName = L"Field strength";
  t.View3D = true;
  for (auto& axis : t.AxisInfos) axis = vx::TChartAxisInfo{L"axis", true, false};
  t.LegendInfo = vx::TChartLegendInfo{L"legend", true, true, 10, 20};
  t.AddChartSeries(A);
  t.InitChartInfoValues();
  EXPECT_EQ(t.ChartName, L"Field strength");
  EXPECT_FALSE(t.View3D);
  for (const UnicodeString* text : {&t.Title, &t.SubTitle, &t.Foot, &t.SubFoot, &t.TabCaption}) EXPECT_TRUE(text->IsEmpty());
  // After the reset, axes 0 and 2 are visible and automatic and the other four are neither. A
  // fresh template starts the same way.
  const bool shown[] = {true, false, true, false, false, false};
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(t.AxisInfos[i].Title.IsEmpty());
    EXPECT_EQ(t.AxisInfos[i].Visible, shown[i]) << i;
    EXPECT_EQ(t.AxisInfos[i].Automatic, shown[i]) << i;
    EXPECT_EQ(fresh.AxisInfos[i].Visible, shown[i]) << i;
  }
  EXPECT_TRUE(t.LegendInfo.Title.IsEmpty());
  EXPECT_FALSE(t.LegendInfo.Visible || t.LegendInfo.CheckBoxes);
  // The legend returns to 90 percent from the left and 5 percent from the top.
  EXPECT_EQ(t.LegendInfo.LeftPercent, 90);
  EXPECT_EQ(t.LegendInfo.TopPercent, 5);
  EXPECT_EQ(t.GetChartSeriesList().size(), 1u);  // the series are not settings
}

class TTestFactory : public vx::TChartTemplateFactory {
public:
  TTestFactory(vx::TLanguage language, bool& destroyed) : TChartTemplateFactory(language), FDestroyed(destroyed) {}
  ~TTestFactory() override { FDestroyed = true; }
  // The factory hands out its own member template, so the pointer stays valid as long as the
  // factory lives.
  void CreateChartTemplates() override { Templates.push_back(&FTemplate); }
  std::vector<UnicodeString> GetChartTemplateCaptions() const override { return {L"Un"}; }
  // An index outside the list gives nullptr instead of reading past the end.
  vx::TChartTemplate* GetChartTemplate(int index) const override {
    return index >= 0 && index < static_cast<int>(Templates.size()) ? Templates[static_cast<std::size_t>(index)] : nullptr;
  }

private:
  bool& FDestroyed;
  TTestTemplate FTemplate;
};

TEST(TChartTemplateFactory, DerivedFactoriesAreDestroyedThroughTheBase) {
  bool destroyed = false;
  std::unique_ptr<vx::TChartTemplateFactory> factory = std::make_unique<TTestFactory>(vx::lgFrench, destroyed);
  EXPECT_EQ(factory->Language(), vx::lgFrench);
  factory->CreateChartTemplates();
  EXPECT_NE(factory->GetChartTemplate(0), nullptr);
  EXPECT_EQ(factory->GetChartTemplate(1), nullptr);
  // Deleting through the base pointer runs ~TTestFactory only if the base destructor is virtual.
  // The flag proves that it is.
  factory.reset();
  EXPECT_TRUE(destroyed);
}

}  // namespace
