#include "translation/Ttranslatedcustomcombobox.h"
