// The widget set on Qt: makes the peer widget of each kind of control and runs Qt's event loop.
#pragma once

#include <memory>

#include "platform/vcl/ControlPeer.h"

class QTranslator;
class QWidget;

class TQtWidgetSet : public TWidgetSet {
public:
  // Speaks the application's language from the start.
  TQtWidgetSet();
  ~TQtWidgetSet() override;
  std::unique_ptr<TControlPeer> CreatePeer(TControl& control) override;
  void Run() override;
  void Quit() override;
  void ProcessMessages() override;
  void RunModal(TCustomForm& form) override;
  void Popup(TPopupMenu& menu, int x, int y) override;
  int TextWidth(const TFont& font, const UnicodeString& text) override;
  void PrintChart(const TCustomChart& chart, const TPrintDialogRequest& choice) override;
  void SaveChartAsPdf(const TCustomChart& chart, const UnicodeString& fileName) override;
  // Qt's own texts (standard buttons, file dialogs) in the language, from the system's Qt translations.
  void LanguageChanged(vx::TLanguage language) override;

private:
  // Qt remembers an exit asked for outside its loop and would end every later loop at once, modal
  // ones included: only a running main loop is asked to end.
  bool FRunning = false;
  std::unique_ptr<QTranslator> FQtTexts;
};

// The widget showing control, or null while it has none (its form is not shown).
QWidget* WidgetOf(const TControl& control);
// The control a widget shows: the nearest one among the widget and its parents within its window
// (a part of a control's widget, such as a combo box's edit, belongs to that control); null for
// widgets that show no control (message boxes, pop-ups).
TControl* ControlOfWidget(const QWidget* widget);
// Marks widget as showing control (null: no longer).
void MarkWidget(QWidget* widget, TControl* control);
