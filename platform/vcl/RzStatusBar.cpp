/*
 * The constructors set the default placement: the bar is aligned to the bottom at 300 by 19, and
 * each pane is aligned left at 100 by 19, so panes stack from the bar's left side. A pane stores
 * only its Caption in form files.
 */
#include "platform/vcl/RzStatusBar.h"

VX_IMPLEMENT_CLASS(TRzStatusBar, TRzCustomPanel)
VX_IMPLEMENT_CLASS(TRzCustomStatusPane, TGraphicControl)
VX_IMPLEMENT_CLASS(TRzStatusPane, TRzCustomStatusPane)

TRzStatusBar::TRzStatusBar(TComponent* owner) : TRzCustomPanel(owner) {
  SetAlign(alBottom);
  SetBounds(0, 0, 300, 19);
}

TRzCustomStatusPane::TRzCustomStatusPane(TComponent* owner) : TGraphicControl(owner) {
  SetAlign(alLeft);
  SetBounds(0, 0, 100, 19);
}

void TRzCustomStatusPane::DeclareProperties(TPropertyList& p) {
  p.String(L"Caption", &TControl::Caption, &TControl::SetCaption);
}

void RegisterRzStatusBarClasses() { RegisterClasses<TRzStatusBar, TRzCustomStatusPane, TRzStatusPane>(); }
