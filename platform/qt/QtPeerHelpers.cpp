#include "platform/qt/QtPeerHelpers.h"

#include <QLabel>

#include "platform/rtl/Strings.h"

QString ToQ(const UnicodeString& text) { return QString::fromStdWString(text.Std()); }
UnicodeString FromQ(const QString& text) { return UnicodeString(text.toStdWString()); }

QString CaptionToQ(const UnicodeString& text) {
  return ToQ(StringReplaceAll(StringReplaceAll(text, L"\r\n", L"\n"), L"\r", L"\n"));
}

QLabel* NewPlainLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  return label;
}

QString HintToQ(const UnicodeString& hint) {
  const QString text = CaptionToQ(hint);
  if (text.isEmpty()) return QString();
  // Starting with a tag the widget set knows, the tooltip is always markup, in which the text is
  // escaped; a paragraph of "pre" keeps every blank and never wraps, as a plain tooltip, and each line
  // break is one of markup, a last one included.
  return QStringLiteral("<p style=\"white-space:pre\">") +
         text.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>")) + QStringLiteral("</p>");
}

QString MemoToQ(const UnicodeString& text) { return ToQ(StringReplaceAll(text, L"\r\n", L"\n")); }
UnicodeString MemoFromQ(const QString& text) { return StringReplaceAll(FromQ(text), L"\n", L"\r\n"); }

QColor ToQColor(TColor color) {
  int rgb = ColorToRGB(color);
  return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

Qt::Alignment ToQAlignment(TAlignment alignment) {
  switch (alignment) {
    case taRightJustify: return Qt::AlignRight | Qt::AlignVCenter;
    case taCenter: return Qt::AlignHCenter | Qt::AlignVCenter;
    default: return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

std::vector<UnicodeString> LinesOf(const TStrings& lines) {
  std::vector<UnicodeString> result;
  for (int i = 0; i < lines.Count(); ++i) result.push_back(lines.Get(i));
  return result;
}
