// Line lists saved to and loaded from byte streams, as a list stores itself inside a form file: the lines
// each followed by CR LF, in Windows-1252 when every character fits, otherwise in UTF-8 behind its
// byte-order mark so that no text is lost; loading accepts what TStrings::LoadFromBytes accepts.
#pragma once

#include "platform/rtl/Streams.h"
#include "platform/rtl/Strings.h"

void SaveStringsToStream(const TStrings& lines, TStream& stream);
// Replaces the lines by the text from the stream's position to its end.
void LoadStringsFromStream(TStrings& lines, TStream& stream);
