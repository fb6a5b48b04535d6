#include "platform/qt/QtLabelPeers.h"

#include <QLabel>
#include <algorithm>

#include "platform/qt/QtPeerHelpers.h"
#include "platform/vcl/StdCtrls.h"

namespace {

class TLabelPeer : public TTypedPeer<QLabel> {
public:
  explicit TLabelPeer(TCustomLabel& label) : TTypedPeer(label, NewPlainLabel()), FLabel(label) {}

protected:
  // A label sized to its text where it was designed may need more room in the fonts of this system:
  // it grows away from the side it is aligned to, as its text does, and down to the height its font
  // needs, but an auto-sized one never beyond its parent's client area. A text too long for that even
  // condensed wraps.
  void ApplyBounds() override {
    const QSize text = TextSize();
    int width = FLabel.Width(), left = FLabel.Left();
    if (FLabel.AutoSize() && !FLabel.WordWrap()) width = std::max(width, text.width());
    if (FLabel.Alignment() == taRightJustify) left -= width - FLabel.Width();
    if (FLabel.Alignment() == taCenter) left -= (width - FLabel.Width()) / 2;
    if (FLabel.Parent()) {
      int from = 0, to = 0;
      Span(from, to);
      const int right = std::min(left + width, to);
      left = std::max(left, from);
      width = std::max(0, right - left);
    }
    FTyped->setWordWrap(FLabel.WordWrap() || text.width() > width);
    // An auto-sized label takes the height of its lines; any label at least the height of one.
    int height = std::max(FLabel.Height(), QFontMetrics(FTyped->font()).height());
    if (FLabel.AutoSize()) height = std::max(height, FTyped->wordWrap() ? FTyped->heightForWidth(width) : text.height());
    if (const TWinControl* parent = FLabel.Parent())
      height = std::min(height, std::max(FLabel.Height(), parent->ClientHeight() - FLabel.Top()));
    FTyped->setGeometry(left, FLabel.Top(), width, height);
  }
  // A label of a fixed size has its own width, condensed into it; an auto-sized one grows with its text up
  // to its parent's edges, and is condensed only where it would pass them.
  bool TextToFit(QString& text, int& room) const override {
    if (FLabel.WordWrap()) return false;
    text = FTyped->text();
    room = FLabel.Width();
    if (FLabel.AutoSize() && FLabel.Parent()) {
      int from = 0, to = 0;
      Span(from, to);
      const auto inSpan = [&](int x) { return std::clamp(x, from, to); };
      const int centre = inSpan(FLabel.Left() + FLabel.Width() / 2);
      room = FLabel.Alignment() == taRightJustify ? inSpan(FLabel.Left() + FLabel.Width()) - from
             : FLabel.Alignment() == taCenter     ? 2 * std::min(centre - from, to - centre)
                                                  : to - inSpan(FLabel.Left());
    }
    room -= FTyped->contentsMargins().left() + FTyped->contentsMargins().right();
    return true;
  }
  // A text that condensing does not bring inside (a long address in a heading) takes a smaller size,
  // down to two thirds of its own, before it wraps.
  void FitText() override {
    TQtPeer::FitText();
    QString text;
    int room = 0;
    if (TextToFit(text, room) && room > 0) {
      text.remove(QLatin1Char('&'));
      QFont font = FTyped->font();
      const int smallest = std::max(8, font.pixelSize() * 2 / 3);
      while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
      if (font != FTyped->font()) FTyped->setFont(font);
    }
    ApplyBounds();
  }
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) {
      FTyped->setText(CaptionToQ(FLabel.Caption()));
      ApplyBounds();
    }
    if (what == TPeerChange::WordWrap) ApplyBounds();
    if (what == TPeerChange::Alignment) {
      Qt::Alignment horizontal = ToQAlignment(FLabel.Alignment()) & Qt::AlignHorizontal_Mask;
      FTyped->setAlignment(horizontal | Qt::AlignTop);
    }
  }

private:
  // Where across its parent's client area the label may show: an auto-sized one between the parent's
  // edges, one of a fixed size in its own place too.
  void Span(int& from, int& to) const {
    from = 0;
    to = FLabel.Parent()->ClientWidth();
    if (FLabel.AutoSize()) return;
    from = std::min(from, FLabel.Left());
    to = std::max(to, FLabel.Left() + FLabel.Width());
  }
  // The room the text takes on one line in the font the label shows (lines of their own stay apart).
  QSize TextSize() const {
    const QMargins margins = FTyped->contentsMargins();
    return QFontMetrics(FTyped->font()).size(0, FTyped->text()) +
           QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
  }

  TCustomLabel& FLabel;
};

// A caption in a box of its own (a status bar's pane).
class TCaptionPeer : public TTypedPeer<QLabel> {
public:
  explicit TCaptionPeer(TControl& control) : TTypedPeer(control, NewPlainLabel()) {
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
  explicit TStaticTextPeer(TControl& text) : TTypedPeer(text, NewPlainLabel()) {}

protected:
  void Apply(TPeerChange what) override {
    if (what == TPeerChange::Text) FTyped->setText(ToQ(FControl.Caption()));
  }
};

}  // namespace

std::unique_ptr<TQtPeer> MakeLabelPeer(TCustomLabel& label) { return std::make_unique<TLabelPeer>(label); }
std::unique_ptr<TQtPeer> MakeStaticTextPeer(TControl& text) { return std::make_unique<TStaticTextPeer>(text); }
std::unique_ptr<TQtPeer> MakeCaptionPeer(TControl& control) { return std::make_unique<TCaptionPeer>(control); }
