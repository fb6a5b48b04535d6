#include "platform/qt/QtPeerBase.h"

#include <QMenu>
#include <algorithm>

#include "platform/qt/QtMenus.h"
#include "platform/qt/QtPeerHelpers.h"
#include "platform/qt/QtWidgetSet.h"
#include "platform/vcl/Menus.h"

namespace {

QWidget* ParentWidget(const TControl& control) {
  if (!control.Parent()) return nullptr;
  auto* peer = dynamic_cast<TQtPeer*>(control.Parent()->Peer());
  return peer ? peer->Container() : nullptr;
}

}  // namespace

TQtPeer::TQtPeer(TControl& control, QWidget* widget) : FControl(control), FWidget(widget) {
  if (QWidget* parent = ParentWidget(control)) widget->setParent(parent);
  MarkWidget(widget, &control);
  // A control with a pop-up menu shows it where the user asks for a context menu.
  if (control.PopupMenu()) {
    widget->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(widget, &QWidget::customContextMenuRequested, [this](const QPoint& at) {
      TPopupMenu* popup = FControl.PopupMenu();
      if (!popup) return;
      QMenu menu;
      AddMenuItems(&menu, *popup->Items());
      menu.exec(FWidget->mapToGlobal(at));
    });
  }
}

TQtPeer::~TQtPeer() {
  if (!FWidget) return;
  MarkWidget(FWidget, nullptr);
  // The widget may be the one whose signal is running right now: let Qt delete it afterwards.
  FWidget->disconnect();
  FWidget->hide();
  FWidget->deleteLater();
}

void TQtPeer::ApplyAll() {
  for (TPeerChange what : {TPeerChange::Bounds, TPeerChange::Text, TPeerChange::Hint, TPeerChange::Enabled,
                           TPeerChange::Font, TPeerChange::Color, TPeerChange::Items, TPeerChange::ItemIndex,
                           TPeerChange::Checked, TPeerChange::ReadOnly, TPeerChange::ScrollBars,
                           TPeerChange::WordWrap, TPeerChange::Alignment, TPeerChange::Style, TPeerChange::Visible})
    Changed(what);
}

void TQtPeer::ApplyColor() {
  QColor color = ToQColor(ShownColor());
  QPalette palette = FWidget->palette();
  palette.setColor(QPalette::Window, color);
  palette.setColor(QPalette::Base, color);
  FWidget->setPalette(palette);
  FWidget->setAutoFillBackground(true);
}

void TQtPeer::ApplyBounds() { FWidget->setGeometry(FControl.Left(), FControl.Top(), FControl.Width(), FControl.Height()); }

void TQtPeer::Changed(TPeerChange what) {
  // Changes the control makes while taking what the user did are in the widget already.
  if (!FWidget || FUpdating) return;
  FUpdating = true;
  switch (what) {
    case TPeerChange::Bounds: ApplyBounds(); break;
    case TPeerChange::Hint: FWidget->setToolTip(FControl.HintShown() ? HintToQ(FControl.Hint()) : QString()); break;
    case TPeerChange::Visible: FWidget->setVisible(FControl.Visible()); break;
    case TPeerChange::Enabled: FWidget->setEnabled(FControl.Enabled()); break;
    case TPeerChange::Font: FitText(); break;
    case TPeerChange::Color: ApplyColor(); break;
    case TPeerChange::TabOrder:
      if (auto* winControl = dynamic_cast<TWinControl*>(&FControl)) {
        QWidget* previous = nullptr;
        for (TWinControl* child : winControl->TabList()) {
          auto* peer = dynamic_cast<TQtPeer*>(child->Peer());
          if (!peer || !peer->Widget()) continue;
          if (previous) QWidget::setTabOrder(previous, peer->Widget());
          previous = peer->Widget();
        }
      }
      break;
    default: Apply(what);
  }
  if (what == TPeerChange::Bounds || what == TPeerChange::Text) FitText();
  FUpdating = false;
}

void TQtPeer::FitText() {
  QString text;
  int room = 0;
  const QFont font = ToQFont(*FControl.Font());
  const QFont shown = TextToFit(text, room) ? FittedFont(font, text, room) : font;
  if (FWidget->font() != shown) FWidget->setFont(shown);
}

QFont FittedFont(QFont font, const QString& text, int room) {
  constexpr int kNarrowest = 75;  // percent of the normal width
  QString plain = text;
  plain.remove(QLatin1Char('&'));  // mnemonic markers take no room
  const int needed = QFontMetrics(font).horizontalAdvance(plain);
  if (plain.isEmpty() || room <= 0 || needed <= room) return font;
  // Stretched fonts do not scale exactly: narrow on until the text fits or the limit is reached.
  for (int stretch = std::max(kNarrowest, room * 100 / needed); ; --stretch) {
    font.setStretch(stretch);
    if (stretch <= kNarrowest || QFontMetrics(font).horizontalAdvance(plain) <= room) return font;
  }
}

QFont ToQFont(const TFont& f) {
  QFont font(ToQ(f.Name()));
  // A negative height is the character height itself, a positive one includes the leading.
  font.setPixelSize(std::max(1, f.Height() < 0 ? -f.Height() : f.Height() * 4 / 5));
  font.setBold(f.Style() & (1u << fsBold));
  font.setItalic(f.Style() & (1u << fsItalic));
  font.setUnderline(f.Style() & (1u << fsUnderline));
  font.setStrikeOut(f.Style() & (1u << fsStrikeOut));
  return font;
}
