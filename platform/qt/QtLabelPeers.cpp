#include "platform/qt/QtLabelPeers.h"

#include <QLabel>
#include <algorithm>

#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/StdCtrls.h"

namespace {

class TLabelPeer : public TTypedPeer<QLabel> {
public:
  explicit TLabelPeer(TCustomLabel& label) : TTypedPeer(label, new QLabel), FLabel(label) {}

protected:
  // A label sized to its text where it was designed may need more room in the fonts of this system:
  // it grows away from the side it is aligned to, as its text does.
  void ApplyBounds() override {
    int width = FLabel.Width(), left = FLabel.Left();
    if (FLabel.AutoSize() && !FLabel.WordWrap()) width = std::max(width, FTyped->sizeHint().width());
    if (FLabel.Alignment() == taRightJustify) left -= width - FLabel.Width();
    if (FLabel.Alignment() == taCenter) left -= (width - FLabel.Width()) / 2;
    FTyped->setGeometry(left, FLabel.Top(), width, FLabel.Height());
  }
  // Its own width, where a label sized to its text at design keeps it (condensed a little: it may sit
  // close to its neighbours); a longer text grows up to the parent's edges.
  bool TextToFit(QString& text, int& room) const override {
    if (FLabel.WordWrap()) return false;
    text = FTyped->text();
    room = FLabel.Width();
    const int needed = QFontMetrics(ToQFont(*FLabel.Font())).horizontalAdvance(QString(text).remove(QLatin1Char('&')));
    if (FLabel.AutoSize() && FLabel.Parent() && needed * 3 / 4 > room) {
      const int parentWidth = FLabel.Parent()->ClientWidth();
      const int right = FLabel.Left() + FLabel.Width();
      room = FLabel.Alignment() == taRightJustify ? right
             : FLabel.Alignment() == taCenter      ? FLabel.Width() + 2 * std::min(FLabel.Left(), parentWidth - right)
                                                   : parentWidth - FLabel.Left();
    }
    room -= FTyped->contentsMargins().left() + FTyped->contentsMargins().right();
    return true;
  }
  void FitText() override {
    TQtPeer::FitText();
    ApplyBounds();
  }
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) {
      FTyped->setText(CaptionToQ(FLabel.Caption()));
      ApplyBounds();
    }
    if (what == TPeerChange::WordWrap) FTyped->setWordWrap(FLabel.WordWrap());
    if (what == TPeerChange::Alignment) {
      Qt::Alignment horizontal = ToQAlignment(FLabel.Alignment()) & Qt::AlignHorizontal_Mask;
      FTyped->setAlignment(horizontal | Qt::AlignTop);
    }
  }

private:
  TCustomLabel& FLabel;
};

// A caption in a box of its own (a status bar's pane).
class TCaptionPeer : public TTypedPeer<QLabel> {
public:
  explicit TCaptionPeer(TControl& control) : TTypedPeer(control, new QLabel) {
    FTyped->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  }

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(ToQ(FControl.Caption()));
  }
  bool TextToFit(QString& text, int& room) const override {
    text = FTyped->text();
    room = FTyped->contentsRect().width() - 4;
    return true;
  }
};

// A static text shows its caption as a label does.
class TStaticTextPeer : public TTypedPeer<QLabel> {
public:
  explicit TStaticTextPeer(TControl& text) : TTypedPeer(text, new QLabel) {}

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(ToQ(FControl.Caption()));
  }
};

}  // namespace

std::unique_ptr<TQtPeer> MakeLabelPeer(TCustomLabel& label) { return std::make_unique<TLabelPeer>(label); }
std::unique_ptr<TQtPeer> MakeStaticTextPeer(TControl& text) { return std::make_unique<TStaticTextPeer>(text); }
std::unique_ptr<TQtPeer> MakeCaptionPeer(TControl& control) { return std::make_unique<TCaptionPeer>(control); }
