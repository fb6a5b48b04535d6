#include "translation/Ttranslatedtoolbutton.h"
