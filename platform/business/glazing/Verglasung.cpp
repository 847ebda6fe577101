/*
 * Maintains glazing tables, whose rows assign profiles and an identifier to a glass thickness
 * within a profile group, table and variant. A row with thickness 0 only marks a variant as
 * assigned to a table; rows above 0 carry the data, and the take-over relies on that split. The
 * models edit a copy of a record beside its last loaded state, and put their duplicate checks and
 * writes into one transaction. The two background jobs, take-over and bulk change, read and
 * resolve everything in their preparation and pass it to the writing steps through a shared state,
 * so the preparation has to run first.
 */
#include "platform/business/glazing/Verglasung.h"
#include "platform/settings/Formats.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/choosers/Standardtexte.h"
#include "platform/business/shell/MainModel.h"
#include "platform/data/FieldLimits.h"
#include <algorithm>
#include <cmath>
#include <cwchar>
#include <map>
#include <unordered_map>
#include <unordered_set>

namespace {

using VRow = T_Velmar_VglasTab;
T_Uc_ALU_Pexum* MainUc() { return TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum"); }
// The null ID when the main use case is not there.
T_ID AktiveGruppe() {
    T_Uc_ALU_Pexum* uc = MainUc();
    return uc ? uc->GibIDAktiveProfilgruppe() : T_ID();
}

// Two thicknesses are the same when they show the same (one decimal).
bool GleicheDicke(double a, double b) { return std::fabs(a - b) < 0.05; }

// Rows come thinnest first and include the assignment row, which with its thickness of 0 leads the
// list. Callers that want real thicknesses have to allow for it.
std::vector<std::unique_ptr<VRow>> ZeilenDerVariante(IWorkSpace& ws, const T_ID& gruppe, const T_ID& tabelle, const T_ID& variante,
                                                      T_Error& err) {
    return T_RecordStore::SelectAs<VRow>(ws, {{"Profilgruppe", gruppe}, {"VglasTabAllg", tabelle}, {"Variante", variante}},
                                          {{"Glasdicke"}}, err);
}

// Short names of profiles by key, read once each.
class T_Namen {
public:
    explicit T_Namen(IWorkSpace& ws) : m_ws(ws) {}
    // The reference points into the map and stays valid while later names are added, because an
    // unordered_map does not move its elements. A profile that cannot be read is kept under an
    // empty name and not read again.
    const T_LStringW& Profil(const T_ID& id) {
        static const T_LStringW leer;
        if (!id.IsValid()) return leer;
        auto it = m_namen.find(id);
        if (it == m_namen.end()) it = m_namen.emplace(id, ALU_Verglasung::ProfilKurzbez(m_ws, id)).first;
        return it->second;
    }
    const T_LStringW& Kennung(const T_ID& id) {
        static const T_LStringW leer;
        if (!id.IsValid()) return leer;
        auto it = m_namen.find(id);
        if (it == m_namen.end()) {
            T_Error err;
            auto k = T_RecordStore::LoadAs<T_Velmar_TextVerglasungskennung>(m_ws, id, err);
            it = m_namen.emplace(id, k ? k->GetText() : T_LStringW()).first;
        }
        return it->second;
    }

private:
    IWorkSpace& m_ws;
    std::unordered_map<T_ID, T_LStringW> m_namen;
};

}  // namespace

// ==== helpers

// With one decimal, in the separator of the user's language.
T_LStringW ALU_Verglasung::Dicke(double glasdicke) { return T_TSTFormatFactory::GetIntFormatWith(1).Format(glasdicke); }

// Takes a comma or a point as the separator: where the C locale's point applies, "6,5" and "6.5"
// both give 6.5. On false, out keeps its old value. Zero and negative numbers pass here; the
// limits are checked when the row is written.
bool ALU_Verglasung::ParseDicke(const T_LStringW& text, double& out) {
    std::wstring s = text.Trimmed();
    std::replace(s.begin(), s.end(), L',', L'.');
    if (s.empty()) return false;
    wchar_t* end = nullptr;
    const double d = std::wcstod(s.c_str(), &end);
    // wcstod stops at the first character it cannot use and accepts "inf" and "nan". Requiring the
    // end of the text refuses "24 mm" and "1.234,5", and the finite check refuses the rest.
    if (!end || *end != L'\0' || !std::isfinite(d)) return false;
    out = d;
    return true;
}

// Gives an ID for exactly one hit; no hit and several hits both give the null ID. A caller that
// must tell a failed read from an unknown name passes fehler and looks at it afterwards.
T_ID ALU_Verglasung::ProfilNachKurzbez(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez, T_Error* fehler) {
    if (kurzbez.Trimmed().empty()) return T_ID();
    T_Error eigener;
    T_Error& err = fehler ? *fehler : eigener;
    auto p = T_RecordStore::SelectAs<T_Velmar_ProfileAllg>(
        ws, {{"Profilgruppe", profilgruppe}, {"Kurzbezeichnung", kurzbez.Trimmed(), T_Filter::SameShortName}}, {}, err);
    return p.size() == 1 ? p.front()->GetID() : T_ID();
}

T_LStringW ALU_Verglasung::ProfilKurzbez(IWorkSpace& ws, const T_ID& profil) {
    if (!profil.IsValid()) return T_LStringW();
    T_Error err;
    auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(ws, profil, err);
    return p ? p->GetKurzbezeichnung() : T_LStringW();
}

bool ALU_Verglasung::LoescheTabelle(IWorkSpace& ws, const T_ID& tabelle, T_Error& err) {
    if (!ALU_CheckWriteAccess(err)) return false;
    // One transaction, so that the table and what is deleted along with it go together or not at
    // all.
    return ALU_InTransaction(ws, err, [&](IWorkSpace& w, T_Error& e) {
        return ALU_DeleteWithOwned(w, T_Velmar_VglasTabAllg::StaticDef(), tabelle, e);
    });
}

namespace {
// One hook for the whole process, null until it is set, so users of the getter have to test it
// before calling.
T_ALU_VerglTabUebernahme g_uebernahme = nullptr;
}

void ALU_SetVerglTabUebernahme(T_ALU_VerglTabUebernahme uebernahme) { g_uebernahme = uebernahme; }
T_ALU_VerglTabUebernahme ALU_GetVerglTabUebernahme() { return g_uebernahme; }

// Finds tables whose rows can be taken over: it looks for variants of the same short name in all
// profile groups, then counts the rows with a thickness in each table that uses one. After an
// error the list is empty rather than partial, and err holds the reason.
std::vector<ALU_Verglasung::T_UebernahmeQuelle> ALU_Verglasung::UebernahmeQuellen(IWorkSpace& ws, const T_ID& tabelle,
                                                                                   const T_LStringW& variante, T_Error& err) {
    std::vector<T_UebernahmeQuelle> out;
    if (variante.Trimmed().empty()) return out;
    auto varianten = T_RecordStore::SelectAs<T_Velmar_VglasVarAllg>(
        ws, {{"Kurzbezeichnung", variante.Trimmed(), T_Filter::SameShortName}}, {}, err);
    if (err.HasErrors()) return {};
    for (const auto& v : varianten) {
        std::map<T_ID, int> proTabelle;
        for (const auto& z : T_RecordStore::SelectAs<T_Velmar_VglasTab>(ws, {{"Variante", v->GetID()}}, {}, err)) {
            // The target table is no source for itself.
            if (z->GetVglasTabAllg() == tabelle) continue;
            // The entry is made even for an assignment row, so a table can end with a count of 0.
            // Rows of 0, 6 and 8 mm count as 2.
            int& n = proTabelle[z->GetVglasTabAllg()];
            if (z->GetGlasdicke() > 0) ++n;
        }
        if (err.HasErrors()) return {};
        for (const auto& [t, n] : proTabelle) {
            auto tab = T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(ws, t, err);
            auto gruppe = T_RecordStore::LoadAs<T_Velmar_Profilgruppen>(ws, v->GetProfilgruppe(), err);
            if (err.HasErrors()) return {};
            // A table holding just the assignment row has nothing to hand over, and one that no
            // longer exists cannot be named.
            if (!tab || n == 0) continue;
            out.push_back({v->GetProfilgruppe(), t, v->GetID(), gruppe ? gruppe->GetKurzbezeichnung() : T_LStringW(),
                           tab->GetKurzbezeichnung(), n});
        }
    }
    std::sort(out.begin(), out.end(), [](const T_UebernahmeQuelle& x, const T_UebernahmeQuelle& y) {
        return std::tie(x.gruppeKurzbez, x.tabelleKurzbez) < std::tie(y.gruppeKurzbez, y.tabelleKurzbez);
    });
    return out;
}

namespace {
// What the take-over's steps share: the copies, made in the preparation.
struct T_UebernahmeLauf {
    // Entry i is the copy of source row i and is written by insert step i, so the order must not
    // change after the preparation.
    std::vector<T_Velmar_VglasTab> neu;
    T_ID variante;  // the target's variant
};
}  // namespace

// Builds the job without writing anything. Just the keys of the source rows are read here, with
// failures going to err; the rows themselves are read in the preparation, whose errors go to the
// job step. The lambdas capture by value because they run after this function has returned.
T_BackgroundJob ALU_Verglasung::UebernahmeJob(IWorkSpace& ws, const T_ID& gruppe, const T_ID& tabelle, const T_LStringW& variante,
                                              const T_UebernahmeQuelle& quelle, T_Error& err) {
    T_BackgroundJob job;
    job.titleKey = L"TST_VERGLTAB_UEBERNEHMEN";
    job.logName = L"VELMAR_verglasungstabelle_uebernehmen";
    job.parameterLines = {T_JobStep::Parameter(L"TST_Verglasungsvariante", variante),
                          T_JobStep::Parameter(L"TST_VERGLTAB_UEBERNOMMEN_AUS", quelle.gruppeKurzbez + L"/" + quelle.tabelleKurzbez)};
    // The source's rows with a thickness, one item each; the assignment row is the target's own.
    std::vector<T_ID> quellZeilen;
    for (const auto& z : T_RecordStore::SelectAs<T_Velmar_VglasTab>(ws, {{"VglasTabAllg", quelle.tabelle}, {"Variante", quelle.variante}},
                                                                      {{"Glasdicke"}}, err))
        if (z->GetGlasdicke() > 0) quellZeilen.push_back(z->GetID());
    // Preparation and steps are separate closures, so they share ownership of the state.
    auto lauf = std::make_shared<T_UebernahmeLauf>();
    const T_LStringW kurz = variante.Trimmed(), quellName = quelle.tabelleKurzbez;
    // Every row is read and every name resolved before the transaction: a row the group cannot
    // name refuses the whole.
    job.prepare = [gruppe, tabelle, kurz, quellName, quellZeilen, lauf](T_JobStep& s) {
        IWorkSpace& w = s.WorkSpace();
        T_Error& e = s.Errors();
        if (!ALU_CheckWriteAccess(e)) return false;
        auto ziel = T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(w, tabelle, e);
        if (e.HasErrors()) return false;
        // The table must belong to the given group, since the copies are written with both keys
        // and would otherwise contradict their table.
        if (!ziel || ziel->GetProfilgruppe() != gruppe) {
            e.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
            return false;
        }
        auto zielVar = T_RecordStore::SelectAs<T_Velmar_VglasVarAllg>(
            w, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", kurz, T_Filter::SameShortName}}, {}, e);
        if (e.HasErrors()) return false;
        // Neither a missing nor an ambiguous short name is accepted, as the first step deletes
        // rows by this variant's key.
        if (zielVar.size() != 1) {
            e.AddTailErrKey(L"TST_MSG_VGLASVAR_FEHLT", kurz);
            return false;
        }
        lauf->variante = zielVar.front()->GetID();
        // Refused before any step runs: with no source rows the first step would still clear the
        // variant and nothing would replace its rows.
        if (quellZeilen.empty()) {
            e.AddTailErrKey(L"TST_MSG_VERGLTAB_KEINE_ZEILEN", quellName);
            return false;
        }
        // Source key to target key, so a profile used in many rows is resolved once.
        std::map<T_ID, T_ID> profile, kennungen;
        // Translates a profile of the source group into the one of the same short name in the
        // target group. A null ID is a valid answer and stands for an empty field; nullopt means
        // failure, with the message already in e.
        auto profil = [&](const T_ID& id) -> std::optional<T_ID> {
            if (!id.IsValid()) return T_ID();
            auto it = profile.find(id);
            if (it != profile.end()) return it->second;
            const T_LStringW name = ProfilKurzbez(w, id);
            const T_ID hier = ProfilNachKurzbez(w, gruppe, name, &e);
            if (!hier.IsValid()) {
                // A failed read has left its own message, so this one is added only when the name
                // is unknown or ambiguous. A profile without a readable name is reported by its
                // key.
                if (!e.HasErrors()) e.AddTailErrKey(L"TST_MSG_PROFIL_NICHT_IN_GRUPPE", name.empty() ? T_LStringW::Number(id.GetValue()) : name);
                return std::nullopt;
            }
            return profile[id] = hier;
        };
        // Works like profil, but identifiers are matched between groups by their number, not by
        // their text: number 3 of the source group becomes number 3 of the target group.
        auto kennung = [&](const T_ID& id) -> std::optional<T_ID> {
            if (!id.IsValid()) return T_ID();
            auto it = kennungen.find(id);
            if (it != kennungen.end()) return it->second;
            auto k = T_RecordStore::LoadAs<T_Velmar_TextVerglasungskennung>(w, id, e);
            if (e.HasErrors()) return std::nullopt;
            // The 0 is just a filler for a missing source record; the !k test below refuses that
            // case whatever the query finds.
            const int nummer = k ? k->GetNummer() : 0;
            auto hier = T_RecordStore::SelectAs<T_Velmar_TextVerglasungskennung>(w, {{"Profilgruppe", gruppe}, {"Nummer", nummer}}, {}, e);
            if (e.HasErrors()) return std::nullopt;
            if (!k || hier.empty()) {
                e.AddTailErrKey(L"TST_MSG_VERGLASUNGSKENNUNG_FEHLT", T_LStringW::Number(static_cast<long long>(nummer)));
                return std::nullopt;
            }
            return kennungen[id] = hier.front()->GetID();
        };
        // Starts empty so that the indexes stay in step with quellZeilen even if the preparation
        // runs again.
        lauf->neu.clear();
        for (const T_ID& id : quellZeilen) {
            auto z = T_RecordStore::LoadAs<T_Velmar_VglasTab>(w, id, e);
            if (e.HasErrors()) return false;
            // The keys were collected when the job was built, so a row may have been deleted
            // since. The whole run is refused then, not just this row.
            if (!z) {
                e.AddTailErrKey(L"TST_MSG_VGLASZEILE_FEHLT", T_LStringW::Number(static_cast<long long>(id.GetValue())));
                return false;
            }
            // A fresh record has no key of its own, so the insert creates a new row and the source
            // row stays untouched.
            T_Velmar_VglasTab n;
            n.SetProfilgruppe(gruppe);
            n.SetVglasTabAllg(tabelle);
            n.SetVariante(lauf->variante);
            n.SetGlasdicke(z->GetGlasdicke());
            // The six fields all hold profile keys and go through one translation. The identifier
            // refers to another table and is handled after the loop.
            for (int f : {T_Velmar_VglasTab::F_GlasleisteInn, T_Velmar_VglasTab::F_DichtungInn, T_Velmar_VglasTab::F_GlasleisteAus,
                          T_Velmar_VglasTab::F_DichtungAus, T_Velmar_VglasTab::F_Glasfalzleiste, T_Velmar_VglasTab::F_Glasfalzdaemmung}) {
                auto hier = profil(std::get<T_ID>(z->Get(f)));
                if (!hier) return false;
                n.Set(f, T_Value(*hier));
            }
            auto k = kennung(z->GetVerglasungskennung());
            if (!k) return false;
            n.SetVerglasungskennung(*k);
            lauf->neu.push_back(std::move(n));
        }
        return true;
    };
    // The variant's rows with a thickness give way; its assignment row stays.
    job.items.push_back({T_LStringW(), [tabelle, lauf](T_JobStep& s) {
                             int64_t weg = 0;
                             // Has to be the first step: the filter takes all rows of the variant
                             // above 0, so run later it would delete the copies just inserted.
                             // With rows of 0, 6 and 8 mm, the 6 and 8 go and the 0 stays.
                             return T_RecordStore::DeleteWhere(s.WorkSpace(), T_Velmar_VglasTab::StaticDef(),
                                                               {{"VglasTabAllg", tabelle}, {"Variante", lauf->variante}, {"Glasdicke", 0.0, T_Filter::Gt}},
                                                               weg, s.Errors());
                         }});
    // One step a row, so progress and log name each thickness.
    for (size_t i = 0; i < quellZeilen.size(); ++i)
        job.items.push_back({T_LStringW(), [i, lauf](T_JobStep& s) {
                                 T_Velmar_VglasTab& n = lauf->neu[i];
                                 const T_LStringW dicke = Dicke(n.GetGlasdicke());
                                 s.Progress(dicke);
                                 if (!T_RecordStore::Insert(s.WorkSpace(), n, s.Errors())) return false;
                                 s.Message(T_JobStep::Text(L"TST_VERGLTAB_ZEILE_UEBERNOMMEN", dicke));
                                 return true;
                             }});
    return job;
}

// Runs the take-over and reports through err and, if given, result. A failure while the job is
// being built ends the call before the runner starts, and result is then left as it was.
bool ALU_Verglasung::VarianteUebernehmen(IWorkSpace* ws, const T_ID& gruppe, const T_ID& tabelle, const T_LStringW& variante,
                                         const T_UebernahmeQuelle& quelle, T_Error& err, T_JobResult* result) {
    if (!ws) return false;
    T_BackgroundJob job = UebernahmeJob(*ws, gruppe, tabelle, variante, quelle, err);
    if (err.HasErrors()) return false;
    T_JobResult local;
    T_JobResult& res = result ? *result : local;
    const bool ok = T_BackgroundJobRunner::Run(std::move(job), ws, &res);
    // A cancel is the user's own: nothing to tell.
    if (!ok) err.Append(res.errors);
    // A failure without any message still gets a general one, so the user is not left with a bare
    // false.
    if (!ok && !res.cancelled && !err.HasErrors()) err.AddTailErrKey(L"TDI32_DB_FEHLER");
    return ok;
}

// ==== rows

void T_Pac_Model_ALU_VerglTab::Init() {
    // Resets the record, its comparison copy, the flags and the messages. The selected group,
    // table, variant and thickness stay as they were set.
    m_zeile = VRow();
    m_geladen = VRow();
    m_neu = m_saveAs = false;
    m_errors.Clear();
}

T_ID T_Pac_Model_ALU_VerglTab::GetAktiveProfilgruppe() const { return AktiveGruppe(); }

// Prepares the row to edit: a blank one carrying the selected keys, replaced by the stored row if
// the thickness is already there. The result is true in either case, so a new row shows by its
// missing ID.
bool T_Pac_Model_ALU_VerglTab::SetTabelle() {
    m_zeile = VRow();
    m_zeile.SetProfilgruppe(m_gruppe);
    m_zeile.SetVglasTabAllg(m_tabelle);
    m_zeile.SetVariante(m_variante);
    m_zeile.SetGlasdicke(m_dicke);
    // A thickness of 0 is not looked up, as it would find the assignment row and offer it for
    // editing.
    if (m_ws && m_dicke > 0) {
        auto bo = GetVerglTabListeNachProfilgruppeVglasTabVarianteUndGlasDicke(m_gruppe, m_tabelle, m_variante, m_dicke);
        if (bo) m_zeile = bo->GetRecord();
    }
    m_geladen = m_zeile;
    return true;
}

bool T_Pac_Model_ALU_VerglTab::InsertData() { return Schreiben(true); }
bool T_Pac_Model_ALU_VerglTab::UpdateData() { return Schreiben(false); }

// Shared by insert and update. Cheap checks come first and outside the transaction; the duplicate
// check runs inside it, next to the write it protects. The model's state changes only after
// success, so a refused row keeps what the user entered.
bool T_Pac_Model_ALU_VerglTab::Schreiben(bool neu) {
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    // Written as a negation so that NaN is refused as well.
    if (!(m_zeile.GetGlasdicke() > 0.0)) {
        m_errors.AddTailErrKey(L"TST_MSG_GlasDickeGroesserNull");
        return false;
    }
    // The field takes up to 999.9 mm (to one decimal), as every import does.
    const T_TableDef& t = VRow::StaticDef();
    // The limits come from the field definition; a field without limits is not checked.
    if (const auto r = ALU_NumberRange(t, t.fields[VRow::F_Glasdicke]); r && !r->Takes(m_zeile.GetGlasdicke())) {
        m_errors.AddTailErrKey(L"TST_MSG_GlasDicke_Bereich", ALU_Verglasung::Dicke(m_zeile.GetGlasdicke()));
        return false;
    }
    VRow rec = m_zeile;
    // The selection decides where the row belongs, whatever keys the edited record carries.
    rec.SetProfilgruppe(m_gruppe);
    rec.SetVglasTabAllg(m_tabelle);
    rec.SetVariante(m_variante);
    // Dropping the key turns a loaded row into a new one instead of touching the original.
    if (neu) rec.SetID(T_ID());
    else if (!rec.GetID().IsValid()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        // The row itself is skipped by its key, so saving it with an unchanged thickness works. A
        // new row has no key and is compared with all. Against a stored 6.0, 6.04 is a duplicate
        // and 6.1 is not.
        for (auto& z : ZeilenDerVariante(w, m_gruppe, m_tabelle, m_variante, e))
            if (z->GetID() != rec.GetID() && GleicheDicke(z->GetGlasdicke(), rec.GetGlasdicke())) {
                e.AddTailErrKey(L"TST_MSG_Glasdicke_vorhanden", ALU_Verglasung::Dicke(rec.GetGlasdicke()));
                return false;
            }
        // Checked after the loop, because a failed read would otherwise look like a variant
        // without duplicates.
        if (e.HasErrors()) return false;
        return neu ? T_RecordStore::Insert(w, rec, e) : T_RecordStore::Update(w, rec, e);
    });
    if (!ok) return false;
    m_zeile = rec;
    m_geladen = rec;
    // Keeps the selection on the saved row, so that a following SetTabelle finds it again.
    m_dicke = rec.GetGlasdicke();
    return true;
}

T_LStringW T_Pac_Model_ALU_VerglTab::GetProfilKurzbezNachKID(const T_ID& profil) const {
    return m_ws ? ALU_Verglasung::ProfilKurzbez(*m_ws, profil) : T_LStringW();
}

T_ID T_Pac_Model_ALU_VerglTab::GetProfilIDNachKurzbez(const T_ID& gruppe, const T_LStringW& kurzbez) const {
    return m_ws ? ALU_Verglasung::ProfilNachKurzbez(*m_ws, gruppe, kurzbez) : T_ID();
}

std::unique_ptr<T_VelmarBO_VglasTab> T_Pac_Model_ALU_VerglTab::GetVerglTabListeNachProfilgruppeVglasTabVarianteUndGlasDicke(
    const T_ID& gruppe, const T_ID& tabelle, const T_ID& variante, double dicke) {
    if (!m_ws) return nullptr;
    T_Error err;
    // Matches by displayed thickness, not by exact value: asked for 6.0, a stored 6.02 is found.
    // Null stands for no match and for a failed read alike.
    for (auto& z : ZeilenDerVariante(*m_ws, gruppe, tabelle, variante, err))
        if (GleicheDicke(z->GetGlasdicke(), dicke)) return std::make_unique<T_VelmarBO_VglasTab>(*z);
    return nullptr;
}

T_ALU_View_VglasTabListe T_Pac_Model_ALU_VerglTab::Get_View_VerglTabListeNachProfilgruppeVglasTabUndVariante(const T_ID& gruppe,
                                                                                                              const T_ID& tabelle,
                                                                                                              const T_ID& variante,
                                                                                                              int sortierung) {
    T_ALU_View_VglasTabListe out;
    if (!m_ws) return out;
    T_Error err;
    auto zeilen = ZeilenDerVariante(*m_ws, gruppe, tabelle, variante, err);
    // The query sorts thinnest first; 2 reverses that and any other value keeps it. The assignment
    // row is part of the list, first or last accordingly.
    if (sortierung == 2) std::reverse(zeilen.begin(), zeilen.end());
    // Lives for this one call, so a profile used in many rows is read once and the next call sees
    // renamed profiles.
    T_Namen namen(*m_ws);
    for (const auto& z : zeilen) {
        T_ALU_View_VglasTab v;
        v.id = z->GetID();
        v.glasdicke = z->GetGlasdicke();
        v.glasleisteInn = namen.Profil(z->GetGlasleisteInn());
        v.dichtungInn = namen.Profil(z->GetDichtungInn());
        v.glasleisteAus = namen.Profil(z->GetGlasleisteAus());
        v.dichtungAus = namen.Profil(z->GetDichtungAus());
        v.glasfalzleiste = namen.Profil(z->GetGlasfalzleiste());
        v.glasfalzdaemmung = namen.Profil(z->GetGlasfalzdaemmung());
        v.kennung = namen.Kennung(z->GetVerglasungskennung());
        out.push_back(std::move(v));
    }
    return out;
}

T_VelmarBOList<T_VelmarBO_VglasTabAllg> T_Pac_Model_ALU_VerglTab::GetListeAllerAllgVerglTab(const T_ID& gruppe) {
    if (!m_ws) return {};
    T_Error err;
    return T_VelmarBOList<T_VelmarBO_VglasTabAllg>(T_VelmarBO_VglasTabAllg::Select(*m_ws, {{"Profilgruppe", gruppe}}, {{"Kurzbezeichnung"}}, err));
}

std::vector<T_ALU_VariantenKnoten> T_Pac_Model_ALU_VerglTab::GetListeAllerZugeordnetenVarianten(const T_ID& gruppe, const T_ID& tabelle) {
    std::vector<T_ALU_VariantenKnoten> out;
    if (!m_ws) return out;
    T_Error err;
    // The rows in the order they were written (their keys ascend).
    auto zeilen = T_RecordStore::SelectAs<VRow>(*m_ws, {{"Profilgruppe", gruppe}, {"VglasTabAllg", tabelle}}, {{"ID"}}, err);
    for (const auto& z : zeilen) {
        // A run of rows of one variant becomes a single node: A, A, B gives A, B.
        if (!out.empty() && out.back().variante == z->GetVariante()) continue;
        out.push_back(T_ALU_VariantenKnoten{z->GetVariante(), GetVariantenKbz(z->GetVariante())});
    }
    return out;
}

T_ID T_Pac_Model_ALU_VerglTab::GetVglasTabID(const T_ID& gruppe, const T_LStringW& kurzbez) const {
    if (!m_ws) return T_ID();
    T_Error err;
    auto r = T_RecordStore::SelectAs<T_Velmar_VglasTabAllg>(
        *m_ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", kurzbez.Trimmed(), T_Filter::SameShortName}}, {}, err);
    return r.empty() ? T_ID() : r.front()->GetID();
}

// Finds the variant within one group by its trimmed short name. The null ID covers no match, a
// failed read and a missing workspace.
T_ID T_Pac_Model_ALU_VerglTab::GetVariantenID(const T_ID& gruppe, const T_LStringW& kurzbez) const {
    if (!m_ws) return T_ID();
    T_Error err;
    auto r = T_RecordStore::SelectAs<T_Velmar_VglasVarAllg>(
        *m_ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", kurzbez.Trimmed(), T_Filter::SameShortName}}, {}, err);
    return r.empty() ? T_ID() : r.front()->GetID();
}

T_LStringW T_Pac_Model_ALU_VerglTab::GetVariantenKbz(const T_ID& variante) const {
    if (!m_ws || !variante.IsValid()) return T_LStringW();
    T_Error err;
    auto v = T_RecordStore::LoadAs<T_Velmar_VglasVarAllg>(*m_ws, variante, err);
    return v ? v->GetKurzbezeichnung() : T_LStringW();
}

// Any row counts, including the assignment row, so a variant without thicknesses is present as
// well.
bool T_Pac_Model_ALU_VerglTab::IsVerglVarVorhanden(const T_ID& gruppe, const T_ID& tabelle, const T_ID& variante) {
    if (!m_ws) return false;
    int64_t n = 0;
    T_Error err;
    T_RecordStore::CountAs<VRow>(*m_ws, {{"Profilgruppe", gruppe}, {"VglasTabAllg", tabelle}, {"Variante", variante}}, n, err);
    return n > 0;
}

bool T_Pac_Model_ALU_VerglTab::GetListeAllerAktivenVglasVarianten(T_ListItemList& out, const T_ID& gruppe) {
    if (!m_ws) return false;
    T_Error err;
    // Items are appended to what out already holds. Each shows short name and description and
    // carries the variant's key as its data.
    for (auto& v : T_RecordStore::SelectAs<T_Velmar_VglasVarAllg>(*m_ws, {{"Profilgruppe", gruppe}, {"Aktiv", T_Value(std::in_place_type<int32_t>, 1)}},
                                                                  {{"Kurzbezeichnung"}}, err))
        out.emplace_back(std::vector<T_LStringW>{v->GetKurzbezeichnung(), v->GetBezeichnung()}, T_ListItemData{v->GetID()});
    return !err.HasErrors();
}

bool T_Pac_Model_ALU_VerglTab::GibListeVerglasungskennungen(T_ListItemList& out) {
    if (!m_ws) return false;
    T_Error err;
    for (auto& k : T_RecordStore::SelectAs<T_Velmar_TextVerglasungskennung>(*m_ws, {{"Profilgruppe", m_gruppe}}, {{"Nummer"}}, err))
        out.emplace_back(std::vector<T_LStringW>{k->GetText()}, T_ListItemData{k->GetID()});
    return !err.HasErrors();
}

std::unique_ptr<T_VelmarBO_VglasTabAllg> T_Pac_Model_ALU_VerglTab::GetVerglTabAllgDaten(const T_ID& tabelle) {
    if (!m_ws) return nullptr;
    T_Error err;
    auto r = T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(*m_ws, tabelle, err);
    return r ? std::make_unique<T_VelmarBO_VglasTabAllg>(*r) : nullptr;
}

std::unique_ptr<T_VelmarBO_VglasVarAllg> T_Pac_Model_ALU_VerglTab::GetVerglVarAllgDaten(const T_ID& variante) {
    if (!m_ws) return nullptr;
    T_Error err;
    auto r = T_RecordStore::LoadAs<T_Velmar_VglasVarAllg>(*m_ws, variante, err);
    return r ? std::make_unique<T_VelmarBO_VglasVarAllg>(*r) : nullptr;
}

// Resolves the entered short name, checks that the variant is active and not yet in the table, and
// writes the assignment row that ties the two together.
bool T_Pac_Model_ALU_VerglTab::VarianteZuordnen() {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    const T_ID variante = GetVariantenID(m_gruppe, m_variantenKurzbez);
    // Only an active variant of the group is assigned.
    T_Error lesen;
    // Uses its own error object, so a failed read ends in the same message as an unknown or
    // inactive variant.
    auto rec = variante.IsValid() ? T_RecordStore::LoadAs<T_Velmar_VglasVarAllg>(*m_ws, variante, lesen) : nullptr;
    if (!rec || rec->GetAktiv() != 1) {
        m_errors.AddTailErrKey(L"TST_VGLVAR_FEHLT");
        return false;
    }
    if (IsVerglVarVorhanden(m_gruppe, m_tabelle, variante)) {
        m_errors.AddTailErrKey(L"TST_MSG_VVAR_VORHANDEN", m_variantenKurzbez);
        return false;
    }
    VRow z;
    z.SetProfilgruppe(m_gruppe);
    z.SetVglasTabAllg(m_tabelle);
    z.SetVariante(variante);
    // Thickness 0 makes this the assignment row. Schreiben refuses that value, so such a row does
    // not come from the normal editing path.
    z.SetGlasdicke(0.0);
    if (!ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) { return T_RecordStore::Insert(w, z, e); })) return false;
    // Selected only once the row is written; after a failure the former variant stays selected.
    m_variante = variante;
    return true;
}

// Copies the rows of one variant to another within the same table. The target must not have any
// row there yet, not even an assignment row, so nothing is merged or overwritten.
bool T_Pac_Model_ALU_VerglTab::VerglasungsVarianteSpeichernUnter(const T_ID& gruppe, const T_ID& tabelle, const T_ID& quelle,
                                                                 const T_ID& ziel) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    if (!ziel.IsValid()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    if (IsVerglVarVorhanden(gruppe, tabelle, ziel)) {
        m_errors.AddTailErrKey(L"TST_MSG_VVar_zugeordnet", GetVariantenKbz(ziel));
        return false;
    }
    return ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        // Read in key order, so the copies are written in the order of their originals. The
        // assignment row is among them, which makes the target variant assigned too.
        auto zeilen = T_RecordStore::SelectAs<VRow>(w, {{"Profilgruppe", gruppe}, {"VglasTabAllg", tabelle}, {"Variante", quelle}}, {{"ID"}}, e);
        if (e.HasErrors()) return false;
        for (auto& z : zeilen) {
            // Without its key the loaded record is inserted as a new row.
            z->SetID(T_ID());
            z->SetVariante(ziel);
            if (!T_RecordStore::Insert(w, *z, e)) return false;
        }
        return true;
    });
}

// ==== rows through the use case

std::unique_ptr<T_VelmarBO_VglasTab> T_Uc_ALU_VerglTab::GibVerglTab(const T_ID& zeile) {
    if (!m_ws) return nullptr;
    T_Error err;
    auto r = T_RecordStore::LoadAs<VRow>(*m_ws, zeile, err);
    return r ? std::make_unique<T_VelmarBO_VglasTab>(*r) : nullptr;
}

// Removes the table record itself, unlike DeleteVerglTab, which deletes its rows and leaves the
// record. Messages end up in the model's errors, where the caller reads them.
bool T_Uc_ALU_VerglTab::DeleteVerglTabAllg(const T_ID& tabelle) {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    return m_ws && ALU_Verglasung::LoescheTabelle(*m_ws, tabelle, err);
}

bool T_Uc_ALU_VerglTab::DeleteVerglTab(const T_ID& gruppe, const T_ID& tabelle) {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    int64_t n = 0;
    // Takes the rows of all variants, assignment rows included; afterwards no variant is assigned
    // to the table any more.
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& w, T_Error& e) {
        return T_RecordStore::DeleteWhereAs<VRow>(w, {{"Profilgruppe", gruppe}, {"VglasTabAllg", tabelle}}, n, e);
    });
}

bool T_Uc_ALU_VerglTab::DeleteVerglVarianten(const T_ID& gruppe, const T_ID& tabelle, const T_ID& variante) {
    T_Error& err = m_model.GetErrors();
    err.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    int64_t n = 0;
    // The assignment row goes too, so the variant disappears from this table, while its own record
    // and its rows in other tables remain.
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& w, T_Error& e) {
        return T_RecordStore::DeleteWhereAs<VRow>(w, {{"Profilgruppe", gruppe}, {"VglasTabAllg", tabelle}, {"Variante", variante}}, n, e);
    });
}

bool T_Uc_ALU_VerglTab::DeleteVerglTabGlasdicke(const T_ID& zeile, const T_ID& tabelle) {
    T_Error& err = m_model.GetErrors();
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    int64_t n = 0;
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& w, T_Error& e) {
        // The table is part of the filter, so a key that belongs to another table deletes nothing.
        return T_RecordStore::DeleteWhereAs<VRow>(w, {{"ID", zeile}, {"VglasTabAllg", tabelle}}, n, e);
    });
}

// ==== general data of tables and variants

template <class R> bool T_ALU_VerglAllgModel<R>::SetTabelle() {
    m_rec = R();
    // A new record starts as active; a stored one replaces this with its own state.
    m_rec.SetAktiv(1);
    // Without a group or a short name there is nothing to look up, and the blank record stays.
    if (m_ws && m_gruppe.IsValid() && !m_kurzbez.Trimmed().empty()) {
        auto r = GetVerglTabAllgNachProfilgruppeUndKurzbez(m_gruppe, m_kurzbez);
        if (r) m_rec = *r;
    }
    m_geladen = m_rec;
    return true;
}

template <class R> std::unique_ptr<R> T_ALU_VerglAllgModel<R>::GetVerglTabAllgNachProfilgruppeUndKurzbez(const T_ID& gruppe,
                                                                                                        const T_LStringW& kurzbez) {
    if (!m_ws) return nullptr;
    T_Error err;
    auto r = T_RecordStore::SelectAs<R>(*m_ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", kurzbez.Trimmed(), T_Filter::SameShortName}},
                                        {}, err);
    return r.empty() ? nullptr : std::move(r.front());
}

// Writes the edited record as a new one in the selected group. The optional extra runs after the
// insert in the same transaction, so it can use the new key, and its failure takes the record back
// as well.
template <class R> bool T_ALU_VerglAllgModel<R>::InsertData(const std::function<bool(IWorkSpace&, const R&, T_Error&)>& extra) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    // Changes go to a copy, so a refused insert leaves m_rec as the user entered it.
    R rec = m_rec;
    rec.SetID(T_ID());
    rec.SetProfilgruppe(m_gruppe);
    if (rec.GetKurzbezeichnung().Trimmed().empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    // The check, the record and what belongs to it in one transaction: either all is written or nothing.
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        auto da = T_RecordStore::SelectAs<R>(
            w, {{"Profilgruppe", m_gruppe}, {"Kurzbezeichnung", rec.GetKurzbezeichnung(), T_Filter::SameShortName}}, {}, e);
        if (e.HasErrors()) return false;
        if (!da.empty()) {
            // The message comes from the concrete model, as tables and variants share this code.
            e.AddTailErrKey(VorhandenKey(), rec.GetKurzbezeichnung());
            return false;
        }
        if (!T_RecordStore::Insert(w, rec, e)) return false;
        return !extra || extra(w, rec, e);
    });
    if (!ok) return false;
    m_rec = rec;
    m_geladen = rec;
    m_neueKurzbez = rec.GetKurzbezeichnung();
    // The lookup name follows the saved record, so a later SetTabelle loads it.
    m_kurzbez = rec.GetKurzbezeichnung();
    return true;
}

template <class R> bool T_ALU_VerglAllgModel<R>::UpdateData() {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    // An update needs a record that was loaded or inserted before.
    if (!m_rec.GetID().IsValid()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    if (m_rec.GetKurzbezeichnung().Trimmed().empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        auto da = T_RecordStore::SelectAs<R>(
            w, {{"Profilgruppe", m_rec.GetProfilgruppe()}, {"Kurzbezeichnung", m_rec.GetKurzbezeichnung(), T_Filter::SameShortName}}, {}, e);
        if (e.HasErrors()) return false;
        // The record itself turns up in the result when its name is unchanged; only a hit with
        // another key is a duplicate.
        for (auto& r : da)
            if (r->GetID() != m_rec.GetID()) {
                e.AddTailErrKey(VorhandenKey(), m_rec.GetKurzbezeichnung());
                return false;
            }
        return T_RecordStore::Update(w, m_rec, e);
    });
    if (!ok) return false;
    m_geladen = m_rec;
    m_neueKurzbez = m_rec.GetKurzbezeichnung();
    m_kurzbez = m_rec.GetKurzbezeichnung();
    return true;
}

// The template's members are defined in this source file, so other files can link only against the
// record types instantiated here. A further type needs its own line.
template class T_ALU_VerglAllgModel<T_Velmar_VglasTabAllg>;
template class T_ALU_VerglAllgModel<T_Velmar_VglasVarAllg>;

// The first argument is ignored. Without a use case the model has no workspace, and its operations
// then fail or return nothing.
T_Pac_Model_ALU_VerglTabAllg::T_Pac_Model_ALU_VerglTabAllg(void*, T_Uc_ALU_VerglTabAllg* uc)
    : T_ALU_VerglAllgModel(uc ? uc->GetWorkSpace() : nullptr) {}

T_ID T_Pac_Model_ALU_VerglTabAllg::GetAktiveProfilgruppe() const { return AktiveGruppe(); }

// Copies the loaded table under a new short name together with its rows. The model stays on the
// original; after success just m_neueKurzbez changes, which lets the caller find the copy.
bool T_Pac_Model_ALU_VerglTabAllg::SaveAs(const T_LStringW& neueKurzbez) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    const T_LStringW name = neueKurzbez.Trimmed();
    if (name.empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    if (!m_rec.GetID().IsValid()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const T_ID quelle = m_rec.GetID();
    const T_ID gruppe = m_rec.GetProfilgruppe();
    // Taken from the record in memory, so edits not yet saved go into the copy and not into the
    // original.
    T_Velmar_VglasTabAllg kopie = m_rec;
    const bool ok = ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        auto da = T_RecordStore::SelectAs<T_Velmar_VglasTabAllg>(
            w, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", name, T_Filter::SameShortName}}, {}, e);
        if (e.HasErrors()) return false;
        if (!da.empty()) {
            e.AddTailErrKey(L"TST_MSG_VTab_vorhanden", name);
            return false;
        }
        kopie.SetID(T_ID());
        kopie.SetKurzbezeichnung(name);
        if (!T_RecordStore::Insert(w, kopie, e)) return false;
        // Filtered by table alone, so the rows of all variants come along: two variants with an
        // assignment row each and five thicknesses in total make seven copies.
        auto zeilen = T_RecordStore::SelectAs<VRow>(w, {{"VglasTabAllg", quelle}}, {{"ID"}}, e);
        if (e.HasErrors()) return false;
        for (auto& z : zeilen) {
            z->SetID(T_ID());
            // The insert above has given the copy its key, which is why the table has to be
            // written before its rows.
            z->SetVglasTabAllg(kopie.GetID());
            if (!T_RecordStore::Insert(w, *z, e)) return false;
        }
        return true;
    });
    if (ok) m_neueKurzbez = name;
    return ok;
}

std::unique_ptr<T_VelmarBO_VglasTabAllg> T_Uc_ALU_VerglTabAllg::GibVerglTabAllg(const T_ID& tabelle) {
    if (!m_ws) return nullptr;
    T_Error err;
    auto r = T_RecordStore::LoadAs<T_Velmar_VglasTabAllg>(*m_ws, tabelle, err);
    return r ? std::make_unique<T_VelmarBO_VglasTabAllg>(*r) : nullptr;
}

T_LStringW T_Uc_ALU_VerglTabAllg::GibKurzbezVerglTabAllg(const T_ID& tabelle) {
    auto r = GibVerglTabAllg(tabelle);
    return r ? r->GetRecord().GetKurzbezeichnung() : T_LStringW();
}

T_ID T_Pac_Model_ALU_VerglVariantenAllg::GetAktiveProfilgruppe() const { return AktiveGruppe(); }

T_VelmarBOList<T_VelmarBO_SerienAllg> T_Pac_Model_ALU_VerglVariantenAllg::GetListeAllerSerien(const T_ID& gruppe) {
    if (!m_ws) return {};
    T_Error err;
    return T_VelmarBOList<T_VelmarBO_SerienAllg>(T_VelmarBO_SerienAllg::Select(*m_ws, {{"Profilgruppe", gruppe}}, {{"Kurzbezeichnung"}}, err));
}

T_VelmarBOList<T_VelmarBO_SerFlg> T_Pac_Model_ALU_VerglVariantenAllg::GetListeAllerSerienFluegelSysteme(const T_ID& serie) {
    if (!m_ws) return {};
    T_Error err;
    return T_VelmarBOList<T_VelmarBO_SerFlg>(T_VelmarBO_SerFlg::Select(*m_ws, {{"Serie", serie}}, {{"Kurzbezeichnung"}}, err));
}

// Writes the link between a system and a variant: an existing one is updated, a missing one
// inserted, so repeated calls do not add a second. It opens no transaction and relies on the
// caller's.
bool ALU_Verglasung::InsertSerieFlgZulVglasVar(IWorkSpace& ws, const T_ID& serFlg, const T_ID& variante, int aktiv, T_Error& err) {
    using Z = T_Velmar_SerFlgZulVglasvar;
    auto rows = T_RecordStore::SelectAs<Z>(ws, {{Z::F_SerFlg, serFlg}, {Z::F_Vglasvar, variante}}, {}, err);
    if (err.HasErrors()) return false;
    // Starting from the stored record keeps its key and its other fields on an update.
    Z z = rows.empty() ? Z() : *rows.front();
    z.SetSerFlg(serFlg);
    z.SetVglasvar(variante);
    // Any value other than 0 is stored as 1.
    z.SetAktiv(aktiv ? 1 : 0);
    return rows.empty() ? T_RecordStore::Insert(ws, z, err) : T_RecordStore::Update(ws, z, err);
}

// Links the variant to the systems of all series in its profile group. The variant must already
// have its key, and the caller provides the transaction, since a failure midway leaves earlier
// links written.
bool ALU_Verglasung::VerglasungVarianteInFlgSystemeAnlegen(IWorkSpace& ws, const T_Velmar_VglasVarAllg& variante, int aktiv, T_Error& err) {
    for (auto& serie : T_RecordStore::SelectAs<T_Velmar_SerienAllg>(ws, {{"Profilgruppe", variante.GetProfilgruppe()}}, {}, err)) {
        for (auto& flg : T_RecordStore::SelectAs<T_Velmar_SerFlg>(ws, {{"Serie", serie->GetID()}}, {}, err))
            if (!InsertSerieFlgZulVglasVar(ws, flg->GetID(), variante.GetID(), aktiv, err)) return false;
        // A failed read yields no systems and would pass for an empty series without this check.
        if (err.HasErrors()) return false;
    }
    return !err.HasErrors();
}

bool T_Pac_Model_ALU_VerglVariantenAllg::UpdateSerieFlgZulVglasVar(const T_ID& serFlg, const T_ID& variante, int aktiv) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    return ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) { return ALU_Verglasung::InsertSerieFlgZulVglasVar(w, serFlg, variante, aktiv, e); });
}

// Activates the variant in the systems of the given series. Series not in the list keep their
// links as they are; nothing is switched off here. An empty list succeeds without writing.
bool T_Pac_Model_ALU_VerglVariantenAllg::VerglasungVarianteInFlgSystemeUpdaten(const std::vector<T_ID>& serien, const T_ID& variante) {
    m_errors.Clear();
    if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
    if (variante.IsNull()) {
        m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    return ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
        for (const T_ID& serie : serien) {
            for (auto& flg : T_RecordStore::SelectAs<T_Velmar_SerFlg>(w, {{"Serie", serie}}, {}, e))
                if (!ALU_Verglasung::InsertSerieFlgZulVglasVar(w, flg->GetID(), variante, 1, e)) return false;
            if (e.HasErrors()) return false;
        }
        return true;
    });
}

T_LStringW T_Uc_ALU_VerglVariantenAllg::GibKurzbezVerglVariantenAllg(const T_ID& variante) {
    if (!m_ws || !variante.IsValid()) return T_LStringW();
    T_Error err;
    auto v = T_RecordStore::LoadAs<T_Velmar_VglasVarAllg>(*m_ws, variante, err);
    return v ? v->GetKurzbezeichnung() : T_LStringW();
}

bool T_Uc_ALU_VerglVariantenAllg::LoescheVariante(const T_ID& variante, T_Error& err) {
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    // Goes through the same cascading delete as a table, in one transaction. Messages are added to
    // the caller's err, not to the model's.
    return ALU_InTransaction(*m_ws, err, [&](IWorkSpace& w, T_Error& e) {
        return ALU_DeleteWithOwned(w, T_Velmar_VglasVarAllg::StaticDef(), variante, e);
    });
}

// ==== bulk change

void T_WorkerThread_VerglTabDatenAendern::AenderungenUebernehmen(VRow& z, const Werte& a) {
    using W = T_ALU_VerglTabDatenAendern;
    // Three cases a field: not ticked leaves it alone, ticked with a valid key sets it, and ticked
    // without one empties it.
    auto setze = [&](int wahl, void (VRow::*set)(T_ID), void (VRow::*leer)()) {
        if (!a.aendern[wahl]) return;
        if (a.wert[wahl].IsValid()) (z.*set)(a.wert[wahl]);
        else (z.*leer)();
    };
    setze(W::GlasleisteInn, &VRow::SetGlasleisteInn, &VRow::SetGlasleisteInnEmpty);
    setze(W::DichtungInn, &VRow::SetDichtungInn, &VRow::SetDichtungInnEmpty);
    setze(W::GlasleisteAus, &VRow::SetGlasleisteAus, &VRow::SetGlasleisteAusEmpty);
    setze(W::DichtungAus, &VRow::SetDichtungAus, &VRow::SetDichtungAusEmpty);
    setze(W::Glasfalzleiste, &VRow::SetGlasfalzleiste, &VRow::SetGlasfalzleisteEmpty);
    setze(W::Glasfalzdaemmung, &VRow::SetGlasfalzdaemmung, &VRow::SetGlasfalzdaemmungEmpty);
    setze(W::Verglasungskennung, &VRow::SetVerglasungskennung, &VRow::SetVerglasungskennungEmpty);
}

namespace {

// Indexed by the choice, like the field list in the constructor; the orders have to stay the same
// or the log names the wrong field.
const wchar_t* const kLogLabel[T_ALU_VerglTabDatenAendern::kAnzahl] = {
    L"TST_GLASLEISTEINNEN", L"TST_DICHTUNGINNEN", L"TST_GLASLEISTEAUSSEN", L"TST_DICHTUNGAUSSEN",
    L"TST_GLASFALZPROFIL_INNEN", L"TST_PROFILART_DICHTUNG5", L"ALU_VERGLASUNGSKENNUNG"};

}  // namespace

// The state the run shares between its steps: the rows as read in the preparation, by position,
// and the resolved values per profile group.
struct T_WorkerThread_VerglTabDatenAendern::Lauf {
    // Position n here, in namen and in the list of chosen keys means the same row.
    std::vector<std::unique_ptr<VRow>> zeilen;
    std::vector<T_LStringW> namen;  // "table/variant/thickness" of each row
    // One short name can stand for a different profile in each group, hence a set of values for
    // each.
    std::map<T_ID, Werte> proGruppe;
    std::vector<int> felder;  // the ticked fields of the row
};

// Writes the rows from von up to but not including bis. Neighbouring rows of one profile group
// share their new values and go out as one statement; groups A, A, B, A make three statements.
bool T_WorkerThread_VerglTabDatenAendern::DatenAendern(Lauf& lauf, size_t von, size_t bis, const T_LStringW& geaendert, T_JobStep& s) {
    s.Progress(lauf.namen[von]);
    for (size_t n = von; n < bis;) {
        VRow& erste = *lauf.zeilen[n];
        const T_ID gruppe = erste.GetProfilgruppe();
        // Only the first row of a run is changed in memory, as the carrier of the values that the
        // statement then sets for the whole run.
        AenderungenUebernehmen(erste, lauf.proGruppe[gruppe]);
        // Only the ticked fields: the rows' other columns and their indexes stay.
        std::vector<T_Value> werte;
        // Same order as felder, because fields and values are matched by position.
        for (int f : lauf.felder) werte.push_back(erste.Get(f));
        std::vector<T_ID> keys;
        size_t ende = n;
        for (; ende < bis && lauf.zeilen[ende]->GetProfilgruppe() == gruppe; ++ende) keys.push_back(lauf.zeilen[ende]->GetID());
        if (!T_RecordStore::UpdateFieldsOfKeys(s.WorkSpace(), VRow::StaticDef(), lauf.felder, werte, keys, s.Errors())) return false;
        // Logged after the run's update has succeeded. The loop also moves n to the start of the
        // next run, which is what ends the outer loop.
        for (; n < ende; ++n) s.Message(lauf.namen[n] + geaendert);
    }
    return true;
}

// The result is reduced to its T_BackgroundJob base, so whatever the steps need must live in the
// shared state and not in members of the derived class.
T_BackgroundJob T_ALU_VerglTabDatenAendern::CreateWorkerThread() const { return T_WorkerThread_VerglTabDatenAendern(m_auswahl, m_zeilen); }

// Sets up the whole job: the ticked fields, the log lines, the preparation and the write steps.
// Nothing is read from the tables to be changed until the preparation runs. A null list of rows
// gives a job without steps.
T_WorkerThread_VerglTabDatenAendern::T_WorkerThread_VerglTabDatenAendern(const T_ALU_VerglTabDatenAendern::Auswahl& a,
                                                                         const T_SList<T_ID>* m_zeilen) {
    using W = T_ALU_VerglTabDatenAendern;
    T_BackgroundJob& job = *this;
    job.titleKey = L"TST_VERGLTABELLEN_DATEN_AENDERN";
    job.logName = L"VELMAR_verglasungstabellen_aendern";
    job.parameterLines.push_back(T_JobStep::Text(L"TST_VGLASTAB_DATEN_ZU_AENDERN"));
    auto lauf = std::make_shared<Lauf>();
    // Translates a choice into its column by index, so the entries must follow the order of the
    // choices.
    const int felder[W::kAnzahl] = {VRow::F_GlasleisteInn, VRow::F_DichtungInn, VRow::F_GlasleisteAus, VRow::F_DichtungAus,
                                 VRow::F_Glasfalzleiste, VRow::F_Glasfalzdaemmung, VRow::F_Verglasungskennung};
    for (int i = 0; i < W::kAnzahl; ++i)
        if (a.aendern[i]) lauf->felder.push_back(felder[i]);
    std::vector<T_ID> ids;
    // Copied, so the job does not depend on the caller's list while it runs.
    if (m_zeilen) ids.assign(m_zeilen->begin(), m_zeilen->end());
    // A changed row's line: its name, the length unit and the text, joined as they are.
    T_LStringW einheit;
    int nachkomma = 0;
    T_TSTFormatFactory::GetEinheit_mm_AusKCSService(einheit, nachkomma);
    const T_LStringW geaendert = einheit + T_JobStep::Text(L"TST_DATEN_GEAENDERT");

    // Every row is read and every short name resolved before the transaction writes anything.
    job.prepare = [a, lauf, ids](T_JobStep& s) {
        if (!ALU_CheckWriteAccess(s.Errors())) return false;
        IWorkSpace& w = s.WorkSpace();
        T_Error& e = s.Errors();
        std::unordered_map<T_ID, T_LStringW> tabellen, varianten;
        // Looks up a table's or variant's name once. A failed read leaves an empty name in the
        // cache, which does no harm, since the error ends the run before a row is added.
        auto name = [&](std::unordered_map<T_ID, T_LStringW>& cache, const T_TableDef& def, const T_ID& id) -> const T_LStringW& {
            auto it = cache.find(id);
            if (it == cache.end()) {
                auto r = T_RecordStore::Load(w, def, id, e);
                it = cache.emplace(id, r ? ALU_Parts::RecordName(*r) : T_LStringW()).first;
            }
            return it->second;
        };
        lauf->zeilen.reserve(ids.size());
        // The rows of a table are read in one query when its first chosen row is met: the
        // chosen rows are mostly those of one table variant.
        std::unordered_map<T_ID, std::unique_ptr<VRow>> vorrat;
        // Tables already fetched whole. A row of such a table that is not in the stock is read
        // alone, without repeating the query.
        std::unordered_set<T_ID> gelesen;
        for (const T_ID& id : ids) {
            std::unique_ptr<VRow> z;
            auto it = vorrat.find(id);
            if (it != vorrat.end()) {
                z = std::move(it->second);
                // The entry has just been moved from; left in place, a key chosen twice would find
                // an empty pointer and be reported as missing.
                vorrat.erase(it);
            } else {
                z = T_RecordStore::LoadAs<VRow>(w, id, e);
                if (e.HasErrors()) return false;
                if (z && gelesen.insert(z->GetVglasTabAllg()).second) {
                    // With rows 11, 12 and 13 of one table chosen, 11 is loaded alone, this query
                    // brings the others, and 12 and 13 then come from the stock.
                    for (auto& r : T_RecordStore::SelectAs<VRow>(w, {{"VglasTabAllg", z->GetVglasTabAllg()}}, {}, e))
                        if (r->GetID() != id) vorrat.emplace(r->GetID(), std::move(r));
                    if (e.HasErrors()) return false;
                }
            }
            if (!z) {
                e.AddTailErrKey(L"TST_MSG_VGLASZEILE_FEHLT", T_LStringW::Number(static_cast<long long>(id.GetValue())));
                return false;
            }
            // The short names are resolved once a group, at its first row. A name this group does
            // not have refuses the run before anything is written.
            if (!lauf->proGruppe.count(z->GetProfilgruppe())) {
                Werte r;
                // Covers the profile choices; the identifier has to remain the last choice for
                // this bound to hold.
                for (int i = 0; i < W::Verglasungskennung; ++i) {
                    r.aendern[i] = a.aendern[i];
                    // A ticked choice with an empty name keeps its null key, which later empties
                    // the field.
                    if (!a.aendern[i] || a.kurzbez[i].Trimmed().empty()) continue;
                    r.wert[i] = ALU_Verglasung::ProfilNachKurzbez(w, z->GetProfilgruppe(), a.kurzbez[i], &e);
                    if (e.HasErrors()) return false;
                    if (!r.wert[i].IsValid()) {
                        e.AddTailErrKey(L"TST_MSG_PROFIL_NICHT_IN_GRUPPE", a.kurzbez[i]);
                        return false;
                    }
                }
                r.aendern[W::Verglasungskennung] = a.aendern[W::Verglasungskennung];
                // The identifier was chosen by key, not by name, so it is the same for all groups.
                r.wert[W::Verglasungskennung] = a.kennung;
                lauf->proGruppe.emplace(z->GetProfilgruppe(), r);
            }
            const T_LStringW tabelle = name(tabellen, T_Velmar_VglasTabAllg::StaticDef(), z->GetVglasTabAllg());
            const T_LStringW variante = name(varianten, T_Velmar_VglasVarAllg::StaticDef(), z->GetVariante());
            // A read that failed refuses the run rather than log a row under no name.
            if (e.HasErrors()) return false;
            // Name and row are added together and only after all checks, which keeps their
            // positions equal.
            lauf->namen.push_back(tabelle + L"/" + variante + L"/" + ALU_Verglasung::Dicke(z->GetGlasdicke()));
            lauf->zeilen.push_back(std::move(z));
        }
        return true;
    };
    // One line a ticked choice; the identifier by its text.
    for (int i = 0; i < W::kAnzahl; ++i) {
        if (!a.aendern[i]) continue;
        // Up to DichtungAus an empty name is logged as "no entry"; the later profile choices show
        // the name as it stands.
        T_LStringW wert;
        if (i == W::Verglasungskennung) {
            if (auto* tuc = TGetUcServer().Get<T_Uc_ALU_TextVerglasungskennung>())
                if (auto k = tuc->GetTextVerglasungskennungByID(a.kennung)) wert = k->GetText();
        }
        else if (i <= W::DichtungAus && a.kurzbez[i].Trimmed().empty()) wert = T_JobStep::Text(L"TST_KeinEintrag");
        else wert = a.kurzbez[i];
        job.parameterLines.push_back(T_JobStep::Text(kLogLabel[i]) + T_JobStep::Text(L"TST_AENDERN_NACH") + L" " + wert);
    }
    // A thousand rows an item: the rows of one profile group take the same values, so each run
    // of them is one statement.
    constexpr size_t kJeSchritt = 1000;
    job.items.reserve(ids.size() / kJeSchritt + 1);
    // For 2500 rows the steps cover 0 to 999, 1000 to 1999 and 2000 to 2499. The positions fit the
    // rows read in the preparation, because that adds one row a key or refuses the run.
    for (size_t von = 0; von < ids.size(); von += kJeSchritt) {
        const size_t bis = std::min(ids.size(), von + kJeSchritt);
        job.items.push_back({T_LStringW(), [lauf, von, bis, geaendert](T_JobStep& s) { return DatenAendern(*lauf, von, bis, geaendert, s); }});
    }
}


// Builds and runs the job in one call; without a workspace it returns false and result is not
// touched.
bool T_ALU_VerglTabDatenAendern::VerglTabDatenAendern(IWorkSpace* ws, T_JobResult* result) const {
    return ws && T_BackgroundJobRunner::Run(CreateWorkerThread(), ws, result);
}
