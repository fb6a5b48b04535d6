/*
 * Ties push buttons, check boxes and radio buttons to their controls through typed peers. Each
 * peer creates its Qt widget, passes its clicks to the control through Dispatch, and in Apply
 * copies the caption into the widget, along with the check state for the two kinds that toggle.
 * All three give a caption the same room: the control's width less the widget's chrome as
 * ButtonChrome measures it.
 */
#include "platform/qt/QtButtonPeers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/StdCtrls.h"

int ButtonChrome(const QAbstractButton& button) {
  if (qobject_cast<const QPushButton*>(&button)) {
    // A push button's size hint has a smallest width of its own: ask the style about an empty one.
    QStyleOptionButton option;
    option.initFrom(&button);
    // The style's size for empty contents is the frame and margins alone, including any smallest
    // width the style imposes.
    return button.style()->sizeFromContents(QStyle::CT_PushButton, &option, QSize(0, 0), &button).width();
  }
  // For check and radio boxes the chrome is the size hint's width less the caption's drawn width,
  // with the mnemonic marker not counted as text.
  return button.sizeHint().width() - button.fontMetrics().size(Qt::TextShowMnemonic, button.text()).width();
}

bool ButtonTextToFit(const QAbstractButton& button, const TControl& control, QString& text, int& room) {
  text = button.text();
  // room is negative when the control is narrower than the chrome; the result is always true.
  room = control.Width() - ButtonChrome(button);
  return true;
}

namespace {

// Every kind of push button: the standard ones, the third-party ones, speed and tool buttons.
class TButtonPeer : public TTypedPeer<QPushButton> {
public:
  explicit TButtonPeer(TControl& button) : TTypedPeer(button, new QPushButton) {
    // Qt's signal does not reach the control directly: the click goes through Dispatch.
    QObject::connect(FTyped, &QPushButton::clicked, [this] { Dispatch([this] { FControl.Click(); }); });
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(CaptionToQ(FControl.Caption()));
  }
  bool TextToFit(QString& text, int& room) const override { return ButtonTextToFit(*FTyped, FControl, text, room); }
};

class TCheckBoxPeer : public TTypedPeer<QCheckBox> {
public:
  explicit TCheckBoxPeer(TCheckBox& box) : TTypedPeer(box, new QCheckBox), FBox(box) {
    // The toggle Qt has already made is not taken as the state: Apply sets the widget from the
    // control's state on a Checked change.
    QObject::connect(FTyped, &QCheckBox::clicked, [this] { Dispatch([this] { FBox.Toggle(); }); });
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(CaptionToQ(FBox.Caption()));
    if (what == TPeerChange::Checked) {
      // Tristate is set before the state, so that a grayed control can show as partially checked.
      FTyped->setTristate(FBox.AllowGrayed());
      FTyped->setCheckState(FBox.State() == cbChecked   ? Qt::Checked
                            : FBox.State() == cbGrayed ? Qt::PartiallyChecked
                                                       : Qt::Unchecked);
    }
  }
  bool TextToFit(QString& text, int& room) const override { return ButtonTextToFit(*FTyped, FControl, text, room); }

private:
  TCheckBox& FBox;
};

class TRadioButtonPeer : public TTypedPeer<QRadioButton> {
public:
  explicit TRadioButtonPeer(TRadioButton& button) : TTypedPeer(button, new QRadioButton), FButton(button) {
    // The control unchecks its siblings itself.
    FTyped->setAutoExclusive(false);
    // A click only ever checks this button; it never unchecks it.
    QObject::connect(FTyped, &QRadioButton::clicked, [this] { Dispatch([this] { FButton.SetChecked(true); }); });
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(CaptionToQ(FButton.Caption()));
    if (what == TPeerChange::Checked) FTyped->setChecked(FButton.Checked());
  }
  bool TextToFit(QString& text, int& room) const override { return ButtonTextToFit(*FTyped, FControl, text, room); }

private:
  TRadioButton& FButton;
};

}  // namespace

// The check box and radio button peers keep a reference to the control they are given.
std::unique_ptr<TQtPeer> MakeButtonPeer(TControl& button) { return std::make_unique<TButtonPeer>(button); }
std::unique_ptr<TQtPeer> MakeCheckBoxPeer(TCheckBox& box) { return std::make_unique<TCheckBoxPeer>(box); }
std::unique_ptr<TQtPeer> MakeRadioButtonPeer(TRadioButton& button) { return std::make_unique<TRadioButtonPeer>(button); }
