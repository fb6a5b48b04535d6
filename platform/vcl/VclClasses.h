// The one registration call of this library: makes every component class of platform/vcl known to
// the form-file reader by name. Call it at start (ReadFormText calls it too); calling it again does
// nothing new.
#pragma once

void RegisterVclClasses();
