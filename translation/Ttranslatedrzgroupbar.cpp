#include "translation/Ttranslatedrzgroupbar.h"
