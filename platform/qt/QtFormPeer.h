// The peer of a form.
#pragma once

#include "platform/qt/QtPeerBase.h"

class QEventLoop;

// The peer of a form: a top-level window whose closing asks the form, and which can run modally (as a
// window of the form that opened it). Its frame follows the form's BorderStyle and BorderIcons, its
// state the form's WindowState.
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
  // The window kind and buttons the form's border style and icons ask for; a fixed frame keeps its size.
  void ApplyFrame();
  void ApplyWindowState();
  bool FixedSize() const;
  // Places the menu bar and the client area in the window as it is now.
  void LayOutClient(int width, int height);
  TCustomForm& FForm;
  QWidget* FClient;
  class QMenuBar* FMenuBar = nullptr;
  QEventLoop* FModalLoop = nullptr;
  QPointer<QWidget> FOwner;  // the window a modal form belongs to
  friend class TFormWidget;
};
