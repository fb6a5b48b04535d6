// What the peers share: texts, colours and alignments as Qt's, and the base of the peers that show
// one kind of widget.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "platform/qt/QtPeerBase.h"

class QLabel;

QString ToQ(const UnicodeString& text);
UnicodeString FromQ(const QString& text);

// A caption's or hint's line breaks (CR, LF or CR LF) are line breaks on screen.
QString CaptionToQ(const UnicodeString& text);

// Every text the platform shows is plain text, as on the platform it stands for: a tag or an entity in
// a caption, a message or a hint (a file name, a server's reply) shows as it is, never as markup.
// A label for a caption, a panel's or a status bar's text: it never takes its text for markup, as the
// widget set's labels do by default with a text whose first line holds a tag or "&lt;".
QLabel* NewPlainLabel(QWidget* parent = nullptr);
// A hint as a tooltip's text (tooltips have no plain mode, and take a text that looks like markup for
// markup): the hint escaped inside markup that keeps its blanks and line breaks, so that the tooltip
// shows exactly the hint; no tooltip for an empty one.
QString HintToQ(const UnicodeString& hint);

// Lines in the widget end in LF, in the memo's text in CR LF.
QString MemoToQ(const UnicodeString& text);
UnicodeString MemoFromQ(const QString& text);

QColor ToQColor(TColor color);
Qt::Alignment ToQAlignment(TAlignment alignment);

std::vector<UnicodeString> LinesOf(const TStrings& lines);

template <class W>
class TTypedPeer : public TQtPeer {
public:
  TTypedPeer(TControl& control, W* widget) : TQtPeer(control, widget), FTyped(widget) {}

protected:
  W* Typed() const { return FTyped; }
  W* FTyped;
};
