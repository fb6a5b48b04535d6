#include "translation/Ttranslatedlabel.h"
