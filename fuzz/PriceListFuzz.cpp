// Any bytes as a price-list file under any layout: rows or refusals, never a crash. The first
// bytes choose the layout; a file read whole in the export's own layout comes back the same
// through the writer.
#include "platform/business/prices/Preisliste.h"
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    ALU_Preisliste::Aufbau a;
    a.trennzeichen = data[0] % 4;  // 3: no separator the dialogs offer
    a.abZeile = data[1] % 4;
    a.spalteProfil = data[2] % 6 - 1;
    a.spaltePreisgruppe = data[3] % 6 - 1;
    a.spaltePreis = data[4] % 6 - 1;
    a.spalteRabattgruppe = data[5] % 6 - 1;
    std::string_view file(reinterpret_cast<const char*>(data) + 6, size - 6);
    ALU_Preisliste::Gelesen g = ALU_Preisliste::Lesen(file, a);

    int last = 0;
    for (const auto& z : g.zeilen) {
        if (z.zeile <= last || z.profil.empty() || z.preisgruppe.empty()) std::abort();
        if (z.profil.size() > ALU_Preisliste::MaxKurzbez || z.preisgruppe.size() > ALU_Preisliste::MaxKurzbez) std::abort();
        if (z.preis.has_value() != (a.spaltePreis > 0) || z.rabattgruppe.has_value() != (a.spalteRabattgruppe > 0)) std::abort();
        last = z.zeile;
    }

    const bool exportLayout = a.abZeile == 2 && a.spalteProfil == 1 && a.spaltePreisgruppe == 2 && a.spaltePreis == 3 &&
                              a.spalteRabattgruppe == 4 && a.trennzeichen != 3;
    if (!exportLayout || !g.fehler.empty()) return 0;
    std::vector<ALU_Preisliste::Eintrag> rows;
    for (const auto& z : g.zeilen) rows.push_back({z.profil, z.preisgruppe, *z.preis, *z.rabattgruppe, z.farbkennung.value_or(0)});
    ALU_Preisliste::Gelesen back = ALU_Preisliste::Lesen(ALU_Preisliste::Schreiben(rows, a.trennzeichen), a);
    if (!back.fehler.empty() || back.zeilen.size() != rows.size()) std::abort();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& z = back.zeilen[i];
        if (z.profil != rows[i].profil || z.preisgruppe != rows[i].preisgruppe || *z.preis != rows[i].preis ||
            *z.rabattgruppe != rows[i].rabattgruppe || z.farbkennung != rows[i].farbkennung)
            std::abort();
    }
    return 0;
}
