// The base of every peer that shows a control as a Qt widget, and the control font as Qt's.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include "platform/vcl/Application.h"
#include "platform/vcl/Controls.h"

class TQtPeer : public TControlPeer {
public:
  TQtPeer(TControl& control, QWidget* widget);
  ~TQtPeer() override;
  TQtPeer(const TQtPeer&) = delete;
  TQtPeer& operator=(const TQtPeer&) = delete;

  QWidget* Widget() const { return FWidget; }
  // Where child controls' widgets go (a form's client area, below its menu bar).
  virtual QWidget* Container() const { return FWidget; }
  void Changed(TPeerChange what) override;
  // Brings every property of the control to the widget (once, after creation).
  void ApplyAll();
  // The widget has got or lost the keyboard focus.
  virtual void FocusChanged() {}

protected:
  // What a kind of widget does beyond geometry, hint, visibility, enablement, font and colour.
  virtual void Apply(TPeerChange what) {}
  virtual void ApplyBounds();
  // The face colour the widget shows.
  virtual TColor ShownColor() const { return FControl.Color(); }
  // The one-line text the widget shows and the room it has for it; false for kinds without one.
  virtual bool TextToFit(QString& text, int& room) const { return false; }
  // Gives the widget the control's font, condensed when its text would be cut (FittedFont).
  virtual void FitText();
  void ApplyColor();
  // Runs a handler of the control's, with exceptions going to the application's exception box.
  template <class F>
  void Dispatch(F&& handler);

  TControl& FControl;
  QPointer<QWidget> FWidget;
  bool FUpdating = false;  // a change the peer is making itself: not reported back
};

template <class F>
void TQtPeer::Dispatch(F&& handler) {
  Application->Dispatch(&FControl, std::forward<F>(handler));
}

// The control font as Qt's.
QFont ToQFont(const TFont& font);

// The stored forms were laid out in the narrower fonts of Windows: a text that would be cut in
// its room in ours gets the font condensed (down to three quarters) so that it ends inside; a text
// that fits keeps the font as it is.
QFont FittedFont(QFont font, const QString& text, int room);
