#include "platform/business/formulas/Formulas.h"
