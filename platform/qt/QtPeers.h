// The peers that show controls as Qt widgets: each keeps its widget in step with the control's
// properties, and hands what the user does (clicks, typing, choosing, closing) back to the control.
#pragma once

#include <QFont>
#include <QPointer>
#include <QWidget>

#include "platform/vcl/Controls.h"

class QEventLoop;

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

// The peer of a form: a top-level window whose closing asks the form, and which can run modally.
class TFormPeer : public TQtPeer {
public:
  explicit TFormPeer(TCustomForm& form);
  ~TFormPeer() override;
  void RunModal();
  QWidget* Container() const override { return FClient; }
  int MenuHeight() const;

protected:
  void Apply(TPeerChange what) override;
  void ApplyBounds() override;

private:
  void BuildMenuBar();
  TCustomForm& FForm;
  QWidget* FClient;
  class QMenuBar* FMenuBar = nullptr;
  QEventLoop* FModalLoop = nullptr;
  friend class TFormWidget;
};

// The control font as Qt's.
QFont ToQFont(const TFont& font);

// The forms were laid out in the narrower fonts of the original system: a text that would be cut in
// its room in ours gets the font condensed (down to three quarters) so that it ends inside; a text
// that fits keeps the font as it is.
QFont FittedFont(QFont font, const QString& text, int room);

// Makes the peer for a control by the nearest class of its chain that has a widget.
std::unique_ptr<TQtPeer> MakeQtPeer(TControl& control);

// Makes the peers of controls that libraries built on this one show (the web browser); asked before
// the built-in kinds, it returns null for controls it does not know.
using TQtPeerMaker = std::unique_ptr<TQtPeer> (*)(TControl& control);
void RegisterQtPeerMaker(TQtPeerMaker maker);

// Shows a pop-up menu's items as a Qt menu at a point of the screen; it goes when closed.
void PopupQtMenu(TPopupMenu& menu, const QPoint& at);
