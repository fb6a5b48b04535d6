#include "translation/Ttranslatedrzcheckgroup.h"
