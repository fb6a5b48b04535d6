// The window-system side of controls: a control's properties live in the control, and a peer (a real
// widget) exists only while its form is shown. Every setter tells the peer what changed. platform/qt
// installs a widget set; without one everything runs headless.
#pragma once

#include <memory>

#include "platform/rtl/Language.h"
#include "platform/rtl/UnicodeString.h"

class TControl;
class TCustomChart;
class TCustomForm;
class TPopupMenu;
class TFont;
struct TPrintDialogRequest;

enum class TPeerChange {
  Bounds, Text, Hint, Visible, Enabled, Font, Color, Items, ItemIndex, Checked, ReadOnly, ScrollBars,
  WordWrap, TabOrder, Alignment, Style, ModalResult, Selection
};

class TControlPeer {
public:
  virtual ~TControlPeer() = default;
  virtual void Changed(TPeerChange what) = 0;
};

class TWidgetSet {
public:
  virtual ~TWidgetSet() = default;
  // A peer for control; its parent's peer exists already (a form has none).
  virtual std::unique_ptr<TControlPeer> CreatePeer(TControl& control) = 0;
  // Runs the message loop until Quit.
  virtual void Run() = 0;
  virtual void Quit() = 0;
  // Lets pending messages run, then returns.
  virtual void ProcessMessages() = 0;
  // Runs a nested loop while the form is shown modally; returns when it closes or its ModalResult is set.
  virtual void RunModal(TCustomForm& form) = 0;
  // Shows a pop-up menu at a point of the screen without waiting for the choice.
  virtual void Popup(TPopupMenu& menu, int x, int y) {}
  // The width of text drawn in font, in pixels; a widget set that cannot measure estimates it.
  virtual int TextWidth(const TFont& font, const UnicodeString& text);
  // A chart on one page of the printer chosen (or in the PDF file the choice names), and in a PDF file
  // of its own. Raise Exception when that fails, and always without a window system to draw it.
  virtual void PrintChart(const TCustomChart& chart, const TPrintDialogRequest& choice);
  virtual void SaveChartAsPdf(const TCustomChart& chart, const UnicodeString& fileName);
  // The user interface speaks another language now: the window system's own texts follow.
  virtual void LanguageChanged(vx::TLanguage language) {}
};

// The installed widget set, or null (headless). The caller keeps ownership.
TWidgetSet* WidgetSet();
void SetWidgetSet(TWidgetSet* widgetSet);
