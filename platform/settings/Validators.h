#pragma once
#include "platform/widgets/Widgets.h"
#include <memory>

// Validators the module's input fields take.
class T_TSTValidatorFactory {
public:
    // Letters (umlauts and ß too), digits, blanks and - _ . / + for series and similar short names.
    static std::shared_ptr<T_Validator> GetErlaubteZeichenFuerSerienName();
};
