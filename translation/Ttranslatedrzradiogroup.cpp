#include "translation/Ttranslatedrzradiogroup.h"
