/*
 * Takes over the dependent rows of one T_Velmar_SerFlg record into others and answers hardware
 * template queries from the local catalogue table. The job builder resolves the source by its
 * short name, keeps the targets of the same kind, and hands both to ALU_Uebernahme::Job with the
 * list of child tables to carry. The catalogue service stands apart from that: GibVorlagen settles
 * on a maker first and then lists its templates, while GibBeschreibungen looks up requested keys.
 * Both compare the clock with the deadline as they go, so a false result can come with a partly
 * filled list.
 */
#include "platform/business/flgsysdaten/FlgSysUebernahme.h"
#include <set>

namespace ALU_SerFlg {
T_ID GibIDSerFlg(IWorkSpace& ws, const T_ID& serie, int art, const T_LStringW& kurzbez) {
    if (serie.IsNull() || kurzbez.Trimmed().empty()) return T_ID();
    T_Error err;
    // Series and kind narrow the query; the name is compared here with both sides trimmed, so
    // padding in a stored name does not matter. The first match wins.
    for (auto& s : T_RecordStore::SelectAs<T_Velmar_SerFlg>(
             ws, {{T_Velmar_SerFlg::F_Serie, serie}, {T_Velmar_SerFlg::F_Art, T_Value(std::in_place_type<int32_t>, art)}}, {}, err))
        if (s->GetKurzbezeichnung().Trimmed() == kurzbez.Trimmed()) return s->GetID();
    return T_ID();
}

std::vector<T_ALU_UebernahmeTeil> UebernahmeTeile(const T_UebernahmeWahl& wahl) {
    std::vector<T_ALU_UebernahmeTeil> teile;
    // An entry pairs a label key with the child table and the field in it that points back to the
    // owning system. With zulProfil and beschlag set, the list holds those two, in this order.
    if (wahl.zulProfil) teile.push_back({L"TST_ZULAESSIGE_PROFILE", &T_Velmar_SerFlgZulProf::StaticDef(), T_Velmar_SerFlgZulProf::F_SerFlg});
    if (wahl.dichtsys) teile.push_back({L"TST_DICHTSYSTEME", &T_Velmar_SerFlgZulSysteme::StaticDef(), T_Velmar_SerFlgZulSysteme::F_SerFlg});
    if (wahl.sprossvar)
        teile.push_back({L"TST_SPROSSENVARIANTEN", &T_Velmar_SerFlgZulSprossenVar::StaticDef(), T_Velmar_SerFlgZulSprossenVar::F_SerFlg});
    if (wahl.verglasvar)
        teile.push_back({L"TST_VERGLASUNGSVARIANTEN", &T_Velmar_SerFlgZulVglasvar::StaticDef(), T_Velmar_SerFlgZulVglasvar::F_SerFlg});
    if (wahl.beschlag) teile.push_back({L"TST_BESCHLAEGE", &T_Velmar_SerFlgZulBeschlag::StaticDef(), T_Velmar_SerFlgZulBeschlag::F_SerFlg});
    return teile;
}

T_BackgroundJob CreateWorkerThread_SerFluegelsystem_Uebernehmen(IWorkSpace& ws, const std::vector<T_ID>& ziele, const T_ID& serie,
                                                                 const T_LStringW& quelleKurzbez, int art, const T_UebernahmeWahl& wahl) {
    // Looked up with the same art that filters the targets below, so source and targets agree in
    // kind.
    const T_ID quelle = GibIDSerFlg(ws, serie, art, quelleKurzbez);
    std::vector<ALU_Uebernahme::Ziel> z;
    T_Error err;
    for (const T_ID& id : ziele) {
        auto s = T_RecordStore::LoadAs<T_Velmar_SerFlg>(ws, id, err);
        // Only systems of the same kind take the source's data.
        if (s && s->GetArt() == art) z.push_back({id, s->GetKurzbezeichnung()});
    }
    return ALU_Uebernahme::Job(L"TST_DATENUEBERNEHMEN", L"SerFlgUebernahme", quelle, quelleKurzbez, std::move(z), UebernahmeTeile(wahl));
}
}  // namespace ALU_SerFlg

std::vector<T_LStringW> T_ALU_LokalerBeschlagsService::GibHersteller() {
    std::vector<T_LStringW> out;
    std::set<T_LStringW> gesehen;
    T_Error err;
    // The query sorts by maker and the set lets a name through once: A, A, B gives A, B.
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_BeschlagKatalog>(m_ws, {}, {{T_Velmar_BeschlagKatalog::F_Hersteller}}, err))
        if (gesehen.insert(r->GetHersteller()).second) out.push_back(r->GetHersteller());
    return out;
}

bool T_ALU_LokalerBeschlagsService::GibVorlagen(T_LStringW& hersteller, std::vector<T_BeschlagVorlage>& vorlagen, Frist frist) {
    vorlagen.clear();
    if (hersteller.Trimmed().empty()) {
        const auto alle = GibHersteller();
        if (alle.empty()) return false;
        T_LStringW h = alle.front();
        // Without a chooser h stays the first maker; a chooser that declines ends the call with
        // hersteller unchanged.
        if (m_wahl && !m_wahl(alle, h)) return false;
        hersteller = h;
    }
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_BeschlagKatalog>(m_ws, {{T_Velmar_BeschlagKatalog::F_Hersteller, hersteller}},
                                                                      {{T_Velmar_BeschlagKatalog::F_Vorlage}}, err)) {
        if (std::chrono::steady_clock::now() > frist) return false;
        vorlagen.push_back({r->GetHersteller(), r->GetVorlage(), r->GetBeschreibung()});
    }
    // A maker without templates counts as a failure, too.
    return !err.HasErrors() && !vorlagen.empty();
}

bool T_ALU_LokalerBeschlagsService::GibBeschreibungen(const T_ExchangeItemSequence& anfrage, std::vector<T_BeschlagVorlage>& antwort,
                                                       Frist frist) {
    antwort.clear();
    const std::vector<T_BeschlagVorlage> keys = ALU_Beschlag::Schluessel(anfrage);
    T_Error err;
    for (const auto& k : keys) {
        if (std::chrono::steady_clock::now() > frist) return false;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_BeschlagKatalog>(
                 m_ws, {{T_Velmar_BeschlagKatalog::F_Hersteller, k.hersteller}, {T_Velmar_BeschlagKatalog::F_Vorlage, k.vorlage}}, {}, err)) {
            // One answer a key at most; a key the catalogue lacks adds none, so positions in
            // antwort need not match those of the request.
            antwort.push_back({r->GetHersteller(), r->GetVorlage(), r->GetBeschreibung()});
            break;
        }
    }
    return !err.HasErrors();
}
