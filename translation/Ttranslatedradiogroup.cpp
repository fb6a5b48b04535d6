#include "translation/Ttranslatedradiogroup.h"
