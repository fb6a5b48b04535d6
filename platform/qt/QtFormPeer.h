// The peer of a form.
#pragma once

#include "platform/qt/QtPeerBase.h"

class QEventLoop;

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
