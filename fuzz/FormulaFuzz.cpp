// Any text as a formula typed with either decimal separator: accepted or refused, never a crash.
// An accepted formula's stored form is accepted again and gives itself back, its display form
// reads back to the same stored form, and it calculates to a finite number or refuses to.
#include "platform/framework/Formel.h"
#include <cmath>
#include <cstdlib>

namespace {
// A class over a small vocabulary, as a formula class gives one.
class T_FuzzFormel : public T_Formel {
public:
    T_FuzzFormel() {
        m_vars.SetCaseSensitive(false);
        for (const wchar_t* n : {L"GS", L"SD", L"SZ", L"E", L"TA01", L"AUF1"}) m_vars.SetValue(n, T_FormularValue());
    }
    const T_FormularValueVarList* GetFormelVars() const override { return &m_vars; }
private:
    T_FormularValueVarList m_vars;
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    const wchar_t decimal = data[0] % 2 ? L',' : L'.';
    const T_LStringW text = T_LStringW::FromUtf8(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
    T_FuzzFormel formel;
    T_Error err;
    if (!formel.SetFormelByTranslation(text, decimal, err)) {
        if (err.IsEmpty() || !formel.GetFormel().empty()) std::abort();
        return 0;
    }
    const T_LStringW stored = formel.GetFormel();
    T_FuzzFormel again;
    if (!again.SetFormel(stored, err) || again.GetFormel() != stored) std::abort();
    T_FuzzFormel shown;
    if (!shown.SetFormelByTranslation(formel.GetFormelByTranslation(decimal), decimal, err) || shown.GetFormel() != stored) std::abort();
    if (stored.empty()) return 0;
    T_FormularValueVarList werte;
    werte.SetCaseSensitive(false);
    for (const wchar_t* n : {L"GS", L"SD", L"SZ", L"E", L"TA01", L"AUF1"}) werte.SetValue(n, T_FormularValue(static_cast<double>(data[0])));
    T_FormularValue result;
    T_Error calcErr;
    if (formel.Calc(werte, result, calcErr) && !std::isfinite(result.GetDouble())) std::abort();
    return 0;
}
