/*
 * Serves the price side of the profile model: it moves profile prices to and from CSV files, lists
 * and edits the price rows of the loaded profile, and fills the choice lists for colour areas,
 * price groups and discount groups. Methods that read records return early when there is no
 * workspace. One price row can be held in m_preisZeile: LoadProfilPreisgruppen fills it and
 * UpdateProfilPreisGruppe writes it back, so the load has to come first. The methods that change
 * price rows clear m_errors, ask MayWrite and then do their work inside RunWrite.
 */
#include "platform/business/prices/PreisAenderung.h"
#include "platform/business/profiles/ZeilenSortierung.h"
#include "platform/business/prices/ProfilPreise.h"
#include "platform/settings/Formats.h"
#include <algorithm>
#include <map>
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

void T_Pac_Model_ALU_ProfAllg::GetListeCSVTrennzeichen(T_ListItemList& rows) const {
    rows.clear();
    for (const auto& a : ALU_Preisliste::Trennzeichenliste()) {
        T_ListItem row({TGetResource().GetText(a.textKey)});
        row.data.value = a.code;
        rows.push_back(std::move(row));
    }
}

bool T_Pac_Model_ALU_ProfAllg::ExportProfilpreisInCsvDatei(const T_ID& profilgruppe, const int& profilArt,
                                                           const T_FileName& datei, const int& trennzeichen) {
    m_errors.Clear();
    // Without a workspace the export returns false with m_errors empty and shows nothing; only a
    // failed Exportieren leads to ShowErrors.
    if (!m_ws) return false;
    if (ALU_ProfilPreise::Exportieren(*m_ws, profilgruppe, profilArt, datei, trennzeichen, m_errors)) return true;
    ShowErrors();
    return false;
}

bool T_Pac_Model_ALU_ProfAllg::ImportProfilpreisAusCsvDatei(const T_ID& profilgruppe, const int& profilArt,
                                                            const T_FileName& datei, const int& abZeile,
                                                            const int& spalteProfil, const int& spaltePreisgruppe,
                                                            const int& spaltePreis, const int& spalteRabattgruppe,
                                                            const int& trennzeichen) {
    m_errors.Clear();
    // All six values are int and are matched by position alone, so a swapped pair would still
    // compile and take prices from the wrong column. Their order has to match the members of
    // Aufbau.
    ALU_Preisliste::Aufbau a{abZeile, spalteProfil, spaltePreisgruppe, spaltePreis, spalteRabattgruppe, trennzeichen};
    if (ALU_ProfilPreise::Importieren(m_ws, profilgruppe, profilArt, datei, a, m_errors)) return true;
    ShowErrors();
    return false;
}

// ---- the price tab and its dialogs

namespace {

using T_Preis = T_Velmar_ProfPreisgruppen;

// A group that does not load gives a null key. The load error stays in the local err, so callers
// see only the null key.
T_ID HerstellerDerGruppe(IWorkSpace& ws, const T_ID& gruppe) {
    T_Error err;
    auto g = T_RecordStore::LoadAs<T_Velmar_Profilgruppen>(ws, gruppe, err);
    return g ? g->GetHersteller() : T_ID();
}

std::vector<std::unique_ptr<T_Velmar_Preisgruppe>> PreisgruppenVon(IWorkSpace& ws, const T_ID& hersteller, int farbkz) {
    T_Error err;
    std::vector<T_FilterOf<T_Velmar_Preisgruppe>> wo{{"Hersteller", hersteller}};
    // 99 is the code of the "all" row built in GetComboPreisgruppenBereich and means no colour
    // filter. With 2, for example, both the Hersteller and the Farbkz filter apply; with 99 only
    // the first one does.
    if (farbkz != 99) wo.push_back({"Farbkz", farbkz});
    auto list = T_RecordStore::SelectAs<T_Velmar_Preisgruppe>(ws, wo, {}, err);
    // Sorts by short name regardless of case and then by colour code, because the same short name
    // can occur once per colour area. Rows equal in both keep the order of the select.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
        return std::pair(a->GetKurzbezeichnung().Upper(), a->GetFarbkz()) < std::pair(b->GetKurzbezeichnung().Upper(), b->GetFarbkz());
    });
    return list;
}

T_LStringW RabattKurz(IWorkSpace& ws, const T_ID& id) {
    // A price without a discount group, and one whose group does not load, both give empty text,
    // so the list cell stays blank.
    if (id.IsNull()) return {};
    T_Error err;
    auto r = T_RecordStore::LoadAs<T_Velmar_Rabattgruppen>(ws, id, err);
    return r ? r->GetKurzBez() : T_LStringW();
}

}  // namespace

void T_Pac_Model_ALU_ProfAllg::GibListeAusfuehrungenPreisgruppen_Profil(T_ListItemList& rows, int sortierung) const {
    rows.clear();
    if (!m_ws || !HatProfil()) return;
    T_Error err;
    // Maps variant keys to short names from the variants already in memory, which spares a load
    // for each price row.
    std::map<T_ID, T_LStringW> varianten;
    for (int i = 0; i < m_varianten.GetCount(); ++i) {
        const T_Velmar_ProfilVariante& v = *m_varianten.GetAt(i);
        varianten[v.GetID()] = v.GetKurzBez();
    }
    // Caches the texts of each price group by key. A group that fails to load is cached too, with
    // two empty texts, so it is tried once and not again for every further price that refers to
    // it.
    std::map<T_ID, std::pair<T_LStringW, T_LStringW>> gruppen;
    const auto fmt = T_TSTFormatFactory::GetWaehrung_DoubleFormat();
    std::vector<ALU_SortZeile> z;
    for (const auto& p : T_RecordStore::SelectAs<T_Preis>(*m_ws, {{"Profil", m_profil.GetID()}}, {}, err)) {
        auto g = gruppen.find(p->GetPreisgruppe());
        if (g == gruppen.end()) {
            auto pg = T_RecordStore::LoadAs<T_Velmar_Preisgruppe>(*m_ws, p->GetPreisgruppe(), err);
            g = gruppen.emplace(p->GetPreisgruppe(), pg ? std::pair(pg->GetKurzbezeichnung(), pg->GetBezeichnung())
                                                        : std::pair(T_LStringW(), T_LStringW())).first;
        }
        // A price counts as a variant's only when its key is set and belongs to a variant of this
        // profile. Otherwise the row shows the profile's own short name and carries 0 instead of 1
        // in its data.
        const bool variante = p->GetVariante().IsValid() && varianten.count(p->GetVariante());
        T_ListItem row({variante ? varianten[p->GetVariante()] : GetKurzbez(), g->second.first, g->second.second,
                        fmt.Format(p->GetPreis()), RabattKurz(*m_ws, p->GetRabattgruppe())});
        row.data = ALU_ProfPreisgruppeListItemData(p->GetID(), variante ? 1 : 0);
        // The sort text must be taken before the row is moved into the list on the next line;
        // after the move its columns can no longer be relied on. Upper case makes the sorting
        // ignore case.
        T_LStringW v = row.GetColumnText(0).Upper();
        z.push_back({std::move(row), v, g->second.first.Upper()});
    }
    ALU_SortiereZeilen(z, sortierung, rows);
}

bool T_Pac_Model_ALU_ProfAllg::LoadProfilPreisgruppen(const T_ID& id) {
    // Emptied before any check, so a failed load leaves no earlier price behind.
    // UpdateProfilPreisGruppe then finds a null key and refuses to write.
    m_preisZeile = {};
    if (!m_ws || id.IsNull()) return false;
    T_Error err;
    auto p = T_RecordStore::LoadAs<T_Preis>(*m_ws, id, err);
    // A price of another profile is refused, since the variant names below are looked up among the
    // variants of the loaded profile.
    if (!p || p->GetProfil() != m_profil.GetID()) return false;
    m_preisZeile.rec = *p;
    // The profile's own short name is the default; the loop replaces it only when the price names
    // a variant found in m_varianten.
    m_preisZeile.variante = GetKurzbez();
    for (int i = 0; i < m_varianten.GetCount(); ++i)
        if (const auto& v = *m_varianten.GetAt(i); p->GetVariante().IsValid() && v.GetID() == p->GetVariante()) m_preisZeile.variante = v.GetKurzBez();
    if (auto pg = T_RecordStore::LoadAs<T_Velmar_Preisgruppe>(*m_ws, p->GetPreisgruppe(), err)) {
        m_preisZeile.preisgruppe = pg->GetKurzbezeichnung();
        m_preisZeile.bezeichnung = pg->GetBezeichnung();
    }
    m_preisZeile.rabattgruppe = RabattKurz(*m_ws, p->GetRabattgruppe());
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::CheckLoadRabattgruppe(const T_LStringW& kurzbez, T_ID& id) const {
    // The key is reset first, so after a false result the caller holds a null key and not an
    // earlier one.
    id = T_ID();
    if (!m_ws || kurzbez.Trimmed().empty()) return false;
    T_Error err;
    // The loaded profile's own group goes before the active one, as the same short name may stand
    // for different discount groups in different profile groups.
    const T_ID gruppe = m_profil.GetProfilgruppe().IsValid() ? m_profil.GetProfilgruppe() : GetAktiveProfilgruppe();
    auto r = ALU_PreisAenderung::GibRabattgruppeNachKurzbez(*m_ws, gruppe, kurzbez, err);
    if (!r) return false;
    id = r->GetID();
    return true;
}

bool T_Pac_Model_ALU_ProfAllg::UpdateProfilPreisGruppe() {
    m_errors.Clear();
    if (m_preisZeile.rec.GetID().IsNull()) {
        m_errors.AddTailErrKey(L"TST_MSG_KEIN_PREIS");
        return false;
    }
    T_ID rabatt;
    // Blank text is a valid entry: it skips the lookup, leaves rabatt null and so removes the
    // discount group from the price. Text that matches no group stops the write before the held
    // record is changed.
    if (!m_preisZeile.rabattgruppe.Trimmed().empty() && !CheckLoadRabattgruppe(m_preisZeile.rabattgruppe, rabatt)) {
        m_errors.AddTailErrKey(L"SH_KURZBEZ_NOTFOUND");
        return false;
    }
    m_preisZeile.rec.SetRabattgruppe(rabatt);
    if (!MayWrite()) return false;
    return RunWrite([&](IWorkSpace& w, T_Error& e) { return T_RecordStore::Update(w, m_preisZeile.rec, e); });
}

bool T_Pac_Model_ALU_ProfAllg::Update_GridProfilPreisgruppe(const std::vector<T_GridPreis>& zeilen) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    // All rows go through one RunWrite call, and the first row that fails ends it with false. Each
    // price is loaded again by key, so fields the grid does not carry keep their stored values.
    return RunWrite([&](IWorkSpace& w, T_Error& e) {
        for (const T_GridPreis& z : zeilen) {
            auto p = T_RecordStore::LoadAs<T_Preis>(w, z.id, e);
            if (!p || p->GetProfil() != m_profil.GetID()) {
                e.AddTailErrKey(L"TST_MSG_KEIN_PREIS");
                return false;
            }
            // An empty optional means the grid left that value alone. With a stored price of 12.5
            // and only a new discount group in z, preis stays 12.5 and just the group changes;
            // when neither differs, the row is not written at all.
            const double preis = z.preis.value_or(p->GetPreis());
            const T_ID rabatt = z.rabattgruppe.value_or(p->GetRabattgruppe());
            if (p->GetPreis() == preis && p->GetRabattgruppe() == rabatt) continue;
            p->SetPreis(preis);
            p->SetRabattgruppe(rabatt);
            if (!T_RecordStore::Update(w, *p, e)) return false;
        }
        return true;
    });
}

T_ID T_Pac_Model_ALU_ProfAllg::GetProfPreisGrID(const T_ID& profil, const T_ID& preisgruppe) const {
    if (!m_ws) return {};
    T_Error err;
    // Several prices can exist for one profile and price group, one per variant. Only the one
    // without a variant is the profile's own, and when there is none the result is a null key.
    for (const auto& p : T_RecordStore::SelectAs<T_Preis>(*m_ws, {{"Profil", profil}, {"Preisgruppe", preisgruppe}}, {}, err))
        if (p->GetVariante().IsNull()) return p->GetID();
    return {};
}

bool T_Pac_Model_ALU_ProfAllg::ProfilPreisGruppeUebernehmen(const T_ID& id, const T_ID& preisgruppe, const T_ID& variante) {
    return ProfilPreisGruppeUebernehmen(std::vector<T_ID>{id}, preisgruppe, variante);
}

bool T_Pac_Model_ALU_ProfAllg::ProfilPreisGruppeUebernehmen(const std::vector<T_ID>& ids, const T_ID& preisgruppe,
                                                           const T_ID& variante) {
    m_errors.Clear();
    if (!MayWrite()) return false;
    return RunWrite([&](IWorkSpace& w, T_Error& e) {
        // Each target is loaded by key and its own profile decides where the source is searched,
        // so the keys need not belong to the loaded profile. The target keeps its key, price group
        // and variant; only price and discount group are overwritten.
        for (const T_ID& id : ids) {
            auto ziel = T_RecordStore::LoadAs<T_Preis>(w, id, e);
            if (!ziel) {
                e.AddTailErrKey(L"TST_MSG_KEIN_PREIS");
                return false;
            }
            // The source of the same variant; the profile's own price when the variant has none.
            std::unique_ptr<T_Preis> quelle, eigen;
            for (auto& p : T_RecordStore::SelectAs<T_Preis>(w, {{"Profil", ziel->GetProfil()}, {"Preisgruppe", preisgruppe}}, {}, e)) {
                if (p->GetVariante() == variante) quelle = std::move(p);
                else if (p && p->GetVariante().IsNull()) eigen = std::move(p);
            }
            // Example: in the chosen price group a profile has 10.0 without a variant and 12.0 for
            // variant V. Asking for V copies 12.0; asking for a variant without a price falls back
            // to 10.0. If neither exists, the whole call fails.
            if (!quelle) quelle = std::move(eigen);
            if (!quelle) {
                e.AddTailErrKey(L"TST_MSG_PREISGR_FALSCH");
                return false;
            }
            ziel->SetPreis(quelle->GetPreis());
            ziel->SetRabattgruppe(quelle->GetRabattgruppe());
            if (!T_RecordStore::Update(w, *ziel, e)) return false;
        }
        return true;
    });
}

T_ListItemList T_Pac_Model_ALU_ProfAllg::GetListeVarianten() const {
    T_ListItemList rows;
    for (int i = 0; i < m_varianten.GetCount(); ++i) {
        const T_Velmar_ProfilVariante& v = *m_varianten.GetAt(i);
        T_ListItem row({v.GetKurzBez()});
        // The variant at order 0 is handed out with a null key, because prices of the profile
        // itself are stored without a variant. ProfilPreisGruppeUebernehmen can take this key as
        // it is and then finds the profile's own price.
        row.data.id = v.GetReihenfolge() == 0 ? T_ID() : v.GetID();
        rows.push_back(std::move(row));
    }
    return rows;
}

void T_Pac_Model_ALU_ProfAllg::GetComboPreisgruppenBereich(T_ListItemList& rows, int, bool alleZuerst) const {
    rows.clear();
    auto add = [&](int code, const wchar_t* key) {
        T_ListItem row({TGetResource().GetText(key)});
        row.data.value = code;
        rows.push_back(std::move(row));
    };
    // The "all" row goes either first or last, never both. Its 99 must stay the value that
    // PreisgruppenVon tests for.
    if (alleZuerst) add(99, L"TST_ALLE");
    for (int code : {0, 1, 2, 3, 5}) add(code, ALU_PreisAenderung::FarbkennzeichenKey(code));
    if (!alleZuerst) add(99, L"TST_ALLE");
}

void T_Pac_Model_ALU_ProfAllg::GetComboPreisgruppen(T_ListItemList& rows, int farbkz) const {
    rows.clear();
    T_ListItem alle({TGetResource().GetText(L"TST_ALLE")});
    // The value 1 marks the "all" row, whose id is left unset. It is added before the workspace
    // check, so the list has this row even when no groups can be read.
    alle.data.value = 1;
    rows.push_back(std::move(alle));
    if (!m_ws) return;
    for (const auto& pg : PreisgruppenVon(*m_ws, HerstellerDerGruppe(*m_ws, GetAktiveProfilgruppe()), farbkz)) {
        T_ListItem row({pg->GetKurzbezeichnung()});
        row.data.id = pg->GetID();
        rows.push_back(std::move(row));
    }
}

void T_Pac_Model_ALU_ProfAllg::GetComboRabattgruppen(T_ListItemList& rows) const {
    rows.clear();
    // The row of every discount group reads as a word; its key stays the model's.
    T_ListItem alle({TGetResource().GetText(L"TST_ALLE")});
    alle.data.value = 1;
    rows.push_back(std::move(alle));
    if (!m_ws) return;
    T_Error err;
    auto list = T_RecordStore::SelectAs<T_Velmar_Rabattgruppen>(*m_ws, {{"Profilgruppe", GetAktiveProfilgruppe()}}, {}, err);
    // Sorted here and not by the select, so that upper and lower case do not separate the names.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->GetKurzBez().Upper() < b->GetKurzBez().Upper(); });
    for (const auto& r : list) {
        T_ListItem row({r->GetKurzBez()});
        row.data.id = r->GetID();
        rows.push_back(std::move(row));
    }
}

void T_Pac_Model_ALU_ProfAllg::GibCheckableListePreisgruppen(int farbkz, T_ListItemList& rows) const {
    rows.clear();
    // There is no "all" row here, so without a workspace the list is empty; each row that is added
    // can be ticked.
    if (!m_ws) return;
    for (const auto& pg : PreisgruppenVon(*m_ws, HerstellerDerGruppe(*m_ws, GetAktiveProfilgruppe()), farbkz)) {
        T_ListItem row({pg->GetKurzbezeichnung(), pg->GetBezeichnung()});
        row.data.id = pg->GetID();
        row.checkable = true;
        rows.push_back(std::move(row));
    }
}
