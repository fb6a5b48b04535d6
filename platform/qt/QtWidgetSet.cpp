/*
 * Connects the control library's widget set to Qt. Peers come from MakeQtPeer; the main loop and
 * message pumping run on QApplication; modal runs and pop-ups go to the form peer and PopupQtMenu.
 * A dynamic property on a widget ties it back to its control, and ControlOfWidget finds that
 * control by walking up the widget's parents. Text widths, chart printing and PDF saving are
 * handed to Qt font metrics and the chart code.
 */
#include "platform/qt/QtWidgetSet.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLibraryInfo>
#include <QTranslator>
#include <QVariant>

#include "platform/qt/QtChart.h"
#include "platform/qt/QtPeers.h"
#include "platform/vcl/Application.h"

TQtWidgetSet::TQtWidgetSet() { LanguageChanged(Application->Language()); }

// Removes its translator from the application as it goes.
TQtWidgetSet::~TQtWidgetSet() = default;

void TQtWidgetSet::LanguageChanged(vx::TLanguage language) {
  // The old translator goes first, so changing to English leaves Qt with no translator. Destroying
  // the QTranslator also removes it from the application.
  FQtTexts.reset();
  if (language == vx::lgEnglish) return;
  // FQtTexts keeps the translator only if it both loaded and was installed. Otherwise it is
  // destroyed when the function returns.
  auto texts = std::make_unique<QTranslator>();
  // Without the translations installed Qt speaks English, as before.
  if (texts->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
      QCoreApplication::installTranslator(texts.get()))
    FQtTexts = std::move(texts);
}

std::unique_ptr<TControlPeer> TQtWidgetSet::CreatePeer(TControl& control) { return MakeQtPeer(control); }

void TQtWidgetSet::Run() {
  // If the application was told to end before the loop starts, exec is skipped. Quit could not
  // have stopped the loop, because it only asks a running loop to exit.
  if (Application->Terminated()) return;
  FRunning = true;
  QApplication::exec();
  FRunning = false;
}

void TQtWidgetSet::Quit() {
  if (FRunning) QCoreApplication::exit(0);
}

void TQtWidgetSet::ProcessMessages() {
  QCoreApplication::processEvents();
  // Widgets of forms that were hidden meanwhile go now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TQtWidgetSet::RunModal(TCustomForm& form) {
  // A form without a form peer cannot run modally. It comes back cancelled, unless a result was
  // already set.
  if (auto* peer = dynamic_cast<TFormPeer*>(form.Peer())) peer->RunModal();
  else if (form.ModalResult() == mrNone) form.SetModalResult(mrCancel);
}

void TQtWidgetSet::Popup(TPopupMenu& menu, int x, int y) { PopupQtMenu(menu, QPoint(x, y)); }

QWidget* WidgetOf(const TControl& control) {
  // Only a Qt peer has a widget, so no peer, or a peer of another kind, gives null.
  auto* peer = dynamic_cast<TQtPeer*>(control.Peer());
  return peer ? peer->Widget() : nullptr;
}

namespace {
constexpr const char* kControlProperty = "quorvelControl";
}

void MarkWidget(QWidget* widget, TControl* control) {
  // The control's address is stored as a void* in a dynamic property. Null stores an invalid
  // QVariant, which ControlOfWidget reads as unmarked.
  widget->setProperty(kControlProperty, control ? QVariant::fromValue(static_cast<void*>(control)) : QVariant());
}

TControl* ControlOfWidget(const QWidget* widget) {
  // The walk checks the window widget itself and then stops, so a part inside a window never takes
  // the control of whatever that window is parented to.
  for (const QWidget* w = widget; w; w = w->parentWidget()) {
    QVariant value = w->property(kControlProperty);
    if (value.isValid()) return static_cast<TControl*>(value.value<void*>());
    if (w->isWindow()) break;
  }
  return nullptr;
}

void TQtWidgetSet::PrintChart(const TCustomChart& chart, const TPrintDialogRequest& choice) { ::PrintChart(chart, choice); }

void TQtWidgetSet::SaveChartAsPdf(const TCustomChart& chart, const UnicodeString& fileName) {
  ::SaveChartAsPdf(chart, fileName);
}

int TQtWidgetSet::TextWidth(const TFont& font, const UnicodeString& text) {
  // The result is the pen's horizontal advance in pixels, which can differ from the width of the
  // inked glyphs.
  return QFontMetrics(ToQFont(font)).horizontalAdvance(QString::fromStdWString(text.Std()));
}
