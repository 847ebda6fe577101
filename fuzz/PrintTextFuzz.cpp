// Any bytes as a print-text import file under any column mapping: lines or a refusal with its
// reason, never a crash. The first bytes choose the mapping.
#include "platform/business/shell/Drucktexte.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    T_DrucktextAuftrag a;
    a.kennungSpalte = data[0] % 4;  // 0: the key not mapped, always refused
    a.bezeichnungSpalte = data[1] % 4;
    const int sprachen = data[2] % 3;
    for (int i = 0; i < sprachen; ++i) a.sprachSpalten.push_back({i ? L"en" : L"de", data[3 + i] % 5});
    const std::string bytes(reinterpret_cast<const char*>(data) + 6, size - 6);
    std::vector<ALU_Drucktexte::Zeile> zeilen;
    T_Error err;
    const bool ok = ALU_Drucktexte::LeseDatei(bytes, a, zeilen, err);
    if (ok == err.HasErrors()) std::abort();
    if (!ok) return 0;
    if (a.kennungSpalte == 0) std::abort();
    long long last = 0;
    for (const auto& z : zeilen) {
        if (z.nummer <= last || z.texte.size() != a.sprachSpalten.size()) std::abort();
        if (z.kennung.size() > ALU_Drucktexte::kMaxFeld || z.bezeichnung.size() > ALU_Drucktexte::kMaxFeld) std::abort();
        for (const auto& t : z.texte)
            if (t.size() > ALU_Drucktexte::kMaxFeld) std::abort();
        last = z.nummer;
    }
    return 0;
}
