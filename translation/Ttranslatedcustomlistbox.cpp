#include "translation/Ttranslatedcustomlistbox.h"
