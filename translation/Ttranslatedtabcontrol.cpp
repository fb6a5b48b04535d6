#include "translation/Ttranslatedtabcontrol.h"
