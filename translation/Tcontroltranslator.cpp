/*
 * Registers the class's runtime information; every accessor is defined inline.
 */
#include "translation/Tcontroltranslator.h"

VX_IMPLEMENT_CLASS(TControlTranslator, TControl)
