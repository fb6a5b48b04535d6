// The widget set on Qt: makes the peer widget of each kind of control and runs Qt's event loop.
#pragma once

#include "platform/vcl/ControlPeer.h"

class QWidget;

class TQtWidgetSet : public TWidgetSet {
public:
  std::unique_ptr<TControlPeer> CreatePeer(TControl& control) override;
  void Run() override;
  void Quit() override;
  void ProcessMessages() override;
  void RunModal(TCustomForm& form) override;
  void Popup(TPopupMenu& menu, int x, int y) override;
  int TextWidth(const TFont& font, const UnicodeString& text) override;

private:
  // Qt remembers an exit asked for outside its loop and would end every later loop at once, modal
  // ones included: only a running main loop is asked to end.
  bool FRunning = false;
};

// The widget showing control, or null while it has none (its form is not shown).
QWidget* WidgetOf(const TControl& control);
// The control a widget shows: the nearest one among the widget and its parents within its window
// (a part of a control's widget, such as a combo box's edit, belongs to that control); null for
// widgets that show no control (message boxes, pop-ups).
TControl* ControlOfWidget(const QWidget* widget);
// Marks widget as showing control (null: no longer).
void MarkWidget(QWidget* widget, TControl* control);
