#include "translation/Ttranslatedframe.h"
