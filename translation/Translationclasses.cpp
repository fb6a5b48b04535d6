#include "translation/Translationclasses.h"

#include "platform/vcl/ClassInfo.h"
#include "translation/Tstringmanager.h"
#include "translation/Ttranslator.h"

void RegisterTranslationClasses() { RegisterClasses<TTranslator, TStringManager>(); }
