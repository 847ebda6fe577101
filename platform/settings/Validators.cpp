#include "platform/settings/Validators.h"
#include <cwctype>

namespace {
class T_CharSetValidator : public T_Validator {
public:
    bool IsAcceptable(const T_LStringW& text) const override {
        for (wchar_t c : text) {
            if (std::iswalnum(static_cast<wint_t>(c))) continue;
            if (c == L'ä' || c == L'ö' || c == L'ü' || c == L'Ä' || c == L'Ö' || c == L'Ü' || c == L'ß') continue;
            if (c == L' ' || c == L'-' || c == L'_' || c == L'.' || c == L'/' || c == L'+') continue;
            return false;
        }
        return true;
    }
};
}

std::shared_ptr<T_Validator> T_TSTValidatorFactory::GetErlaubteZeichenFuerSerienName() {
    static auto v = std::make_shared<T_CharSetValidator>();
    return v;
}
