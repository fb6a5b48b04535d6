#include "translation/Ttranslatedrzbutton.h"
