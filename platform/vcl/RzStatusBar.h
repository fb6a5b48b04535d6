// The third-party status bar and its panes under the names forms store: a bar aligned to the bottom
// that holds panes, each a caption in a box of its own (the chart form shows the cursor's values there).
#pragma once

#include "platform/vcl/ThirdPartyControls.h"

class TRzStatusBar : public TRzCustomPanel {
  VX_CLASS(TRzStatusBar, TRzCustomPanel)
public:
  explicit TRzStatusBar(TComponent* owner);
};

class TRzCustomStatusPane : public TGraphicControl {
  VX_CLASS(TRzCustomStatusPane, TGraphicControl)
public:
  explicit TRzCustomStatusPane(TComponent* owner);
  static void DeclareProperties(TPropertyList& properties);
};

class TRzStatusPane : public TRzCustomStatusPane {
  VX_CLASS(TRzStatusPane, TRzCustomStatusPane)
public:
  using TRzCustomStatusPane::TRzCustomStatusPane;
};

void RegisterRzStatusBarClasses();
