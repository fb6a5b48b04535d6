// The component palette: the page each component class is offered on in the designer. Registering a
// class there also makes it known to the form-file reader.
#pragma once

#include <initializer_list>

#include "platform/vcl/ClassInfo.h"

void RegisterComponents(const UnicodeString& page, std::initializer_list<const TMetaClass*> classes);
// The page a class was registered on; empty when it is on none.
UnicodeString PalettePage(const TMetaClass& metaClass);
