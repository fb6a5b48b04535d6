// RegisterTranslationClasses(): makes the translator, the string table and the angle-entry control
// known to the form-file reader; called once at start by programs whose forms carry them.
#pragma once

void RegisterTranslationClasses();
