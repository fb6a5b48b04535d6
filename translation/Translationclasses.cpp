/*
 * Registers the translator and string-table classes, then the angle-entry control through its own
 * registration function.
 */
#include "translation/Translationclasses.h"

#include "platform/vcl/ClassInfo.h"
#include "translation/Angleeditb.h"
#include "translation/Tstringmanager.h"
#include "translation/Ttranslator.h"

void RegisterTranslationClasses() {
  RegisterClasses<TTranslator, TStringManager>();
  Angleeditb::Register();
}
