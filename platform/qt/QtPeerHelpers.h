// What the peers share: texts, colours and alignments as Qt's, and the base of the peers that show
// one kind of widget.
#pragma once

#include <QColor>
#include <QString>
#include <vector>

#include "platform/qt/QtPeerBase.h"

QString ToQ(const UnicodeString& text);
UnicodeString FromQ(const QString& text);

// A caption's or hint's line breaks (CR, LF or CR LF) are line breaks on screen.
QString CaptionToQ(const UnicodeString& text);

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
