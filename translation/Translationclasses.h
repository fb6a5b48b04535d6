// RegisterTranslationClasses(): makes the translator and the string table known to the form-file
// reader; called once at start by programs whose forms carry them.
#pragma once

void RegisterTranslationClasses();
