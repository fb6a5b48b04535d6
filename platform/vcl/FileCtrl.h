// Shortening a file name to a width on the screen: "/home/ann/reports/2026/plot.pdf" becomes
// "/.../reports/2026/plot.pdf", then "/.../2026/plot.pdf", leading folders giving way first and the
// name itself always kept. Widths are measured in the font through the widget set when one is
// installed.
#pragma once

#include "platform/rtl/UnicodeString.h"
#include "platform/vcl/Graphics.h"

// Without a window system to measure: about half the font's height per character.
int EstimateTextWidth(const TFont& font, const UnicodeString& text);
// The width of text in font, in pixels: measured by the widget set, else estimated from the height.
int TextWidth(const TFont& font, const UnicodeString& text);

// Backslash or slash, whichever the name uses, separates its folders.
UnicodeString MinimizeName(const UnicodeString& fileName, const TFont& font, int maxWidth);
