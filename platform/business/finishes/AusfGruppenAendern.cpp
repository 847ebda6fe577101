#include "platform/business/finishes/AusfGruppenAendern.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/RecordStore.h"
#include "platform/runtime/Archive.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <map>
#include <set>


bool AendereProfAusfGruppe(const T_AusfGruppenAenderung& a, const T_ID& vglasTab, T_Velmar_ProfAusfuehrungGruppenTab& row) {
    const T_Velmar_ProfAusfuehrungGruppenTab vorher = row;
    if (a.stangen || a.optKalk) {
        T_Velmar_ProfilStangenlaengeListe stangen;
        int32_t kalk = 0;
        ALU_AusfGruppenWerte::Lesen(row.GetBlobWerte(), stangen, kalk);
        if (a.stangen) {
            stangen.RemoveAll();
            bool standard = false;
            for (const auto& s : a.stangenListe) {
                if (!(s.GetLaenge() > 0.0)) continue;
                standard = standard || s.GetVerwendung() == ALU_STANGE_STANDARD;
                stangen.AddSorted(std::make_unique<T_Velmar_ProfilStangenlaenge>(s));
            }
            if (!standard && stangen.GetCount() > 0) stangen.GetAt(0).SetVerwendung(ALU_STANGE_STANDARD);
        }
        if (a.optKalk) {
            kalk = a.optimierteKalkulation;
            row.SetOptimierteKalkulation(kalk);
        }
        row.SetBlobWerte(ALU_AusfGruppenWerte::Schreiben(stangen, kalk));
    }
    if (a.verschnitt) row.SetVerschnitt(a.verschnittProzent);
    if (a.vglas) row.SetVglasTab(vglasTab);
    if (a.online) row.SetOnlineDaten(a.onlineDaten);
    return !(row == vorher);
}

namespace {

using Row = T_Velmar_ProfAusfuehrungGruppenTab;

const wchar_t* FarbkzKey(int farbkz) {
    switch (farbkz) {
    case 0: return L"TST_FARBKENNZEICHEN_FARBNEUTRAL";
    case 1: return L"TST_FARBKENNZEICHEN_2FARBIG";
    case 2: return L"TST_FARBKENNZEICHEN_1FARBIG";
    case 3: return L"TST_FARBKENNZEICHEN_DICHTUNGEN";
    case 5: return L"TST_FARBKENNZEICHEN_SONDERTEILE";
    default: return L"TST_ALLE";
    }
}

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// What the passes share, read inside the run's transaction by the first item.
struct Stand {
    bool gelesen = false;
    T_ID vglasTab;
    struct Profil {
        T_LStringW kurz;
        int farbkz = 0;
    };
    std::map<T_ID, Profil> profile;
    // Per pass: the rows of each chosen profile.
    std::vector<std::map<T_ID, std::vector<std::unique_ptr<Row>>>> zeilen;
    std::map<T_ID, T_LStringW> gruppenKurz;
    // The log's text of a changed row, looked up once for the run.
    T_LStringW geaendert;
};

// The glazing table of that short name in the profile group; null when none.
T_ID GetVerglTabAllgNachProfilgruppeUndKurzbez(IWorkSpace& ws, const T_ID& gruppe, const T_LStringW& kurz, T_Error& err) {
    auto t = T_RecordStore::SelectAs<T_Velmar_VglasTabAllg>(ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", kurz}}, {}, err);
    return t.empty() ? T_ID() : t.front()->GetID();
}

bool Lesen(const T_AusfGruppenAenderung& a, Stand& st, T_JobStep& step) {
    IWorkSpace& ws = step.WorkSpace();
    T_Error& err = step.Errors();
    const std::set<T_ID> gewaehlt(a.profile.begin(), a.profile.end());
    T_Velmar_ProfileAllg prof;
    bool ok = T_RecordStore::ForEachAs<T_Velmar_ProfileAllg>(ws, {{"Profilgruppe", a.profilgruppe}}, {}, prof, [&](const T_Velmar_ProfileAllg& p) {
        if (gewaehlt.count(p.GetID())) st.profile[p.GetID()] = {p.GetKurzbezeichnung(), p.GetFarbkennzeichen()};
    }, err, {{"ID"}, {"Kurzbezeichnung"}, {"Farbkennzeichen"}});
    if (!ok) return false;
    if (a.vglas && !a.vglasTab.empty()) {
        st.vglasTab = GetVerglTabAllgNachProfilgruppeUndKurzbez(ws, a.profilgruppe, a.vglasTab, err);
        if (st.vglasTab.IsNull()) {
            if (!err.HasErrors()) err.AddTailErrKey(L"ALU_MSG_VGLASTAB_UNBEKANNT", a.vglasTab);
            return false;
        }
    }
    for (const auto& g : T_RecordStore::SelectAs<T_Velmar_AusfGruppe>(ws, {{"Hersteller", a.hersteller}}, {}, err))
        st.gruppenKurz[g->GetID()] = g->GetKurzbezeichnung();
    // The finish-group rows of the chosen profiles (those of one group, or all of them).
    auto GetProfilAusfuehrungGruppe_Liste = [&](std::map<T_ID, std::vector<std::unique_ptr<Row>>>& out,
                                                const std::vector<T_FilterOf<Row>>& where) {
        Row rec;
        return T_RecordStore::ForEachAs<Row>(ws, where, {}, rec, [&](const Row& r) {
            if (st.profile.count(r.GetProfil())) out[r.GetProfil()].push_back(std::make_unique<Row>(r));
        }, err);
    };
    if (a.alle) {
        st.zeilen.emplace_back();
        return GetProfilAusfuehrungGruppe_Liste(st.zeilen.back(), {});
    }
    // A chosen group's short name to its key; none for a name the manufacturer has not.
    auto ToKid = [&st](const T_LStringW& kurz) {
        T_ID gruppe;
        for (const auto& [id, name] : st.gruppenKurz)
            if (name == kurz) gruppe = id;
        return gruppe;
    };
    for (const auto& kurz : a.gruppen) {
        const T_ID gruppe = ToKid(kurz);
        if (gruppe.IsNull()) {
            err.AddTailErrKey(L"ALU_MSG_AUSFGRUPPE_UNBEKANNT", kurz);
            return false;
        }
        st.zeilen.emplace_back();
        if (!GetProfilAusfuehrungGruppe_Liste(st.zeilen.back(), {{"AusfGruppe", gruppe}})) return false;
    }
    return !err.HasErrors();
}

}  // namespace

namespace {
// Writes the fields of a row that differ from what was read, and only them, so the indexes of
// the columns the change leaves alone are not touched.
bool SchreibeGeaendert(IWorkSpace& ws, const Row& vorher, const Row& row, T_Error& err) {
    const T_TableDef& def = Row::StaticDef();
    std::vector<int> felder;
    for (int f = 0; f < static_cast<int>(def.fields.size()); ++f)
        if (f != def.keyIndex && !(vorher.Get(f) == row.Get(f))) felder.push_back(f);
    return felder.empty() || T_RecordStore::UpdateFields(ws, row, felder, err);
}

// One profile of one pass: its rows of the pass changed, written and logged where they changed.
bool AusfGruppenDatenAendern(const T_AusfGruppenAenderung& a, Stand& st, size_t pass, const T_ID& profil, T_JobStep& step) {
    if (!st.gelesen) {
        st.gelesen = true;
        st.geaendert = Text(L"TST_DATEN_GEAENDERT");
        if (!Lesen(a, st, step)) return false;
    }
    auto p = st.profile.find(profil);
    // A profile gone meanwhile, or of another colour code, is passed over.
    if (p == st.profile.end()) return true;
    step.Progress(p->second.kurz);
    if (a.farbkz != -1 && a.farbkz != p->second.farbkz) return true;
    auto rows = st.zeilen[pass].find(profil);
    if (rows == st.zeilen[pass].end()) return true;
    for (auto& row : rows->second) {
        const Row vorher = *row;
        if (!AendereProfAusfGruppe(a, st.vglasTab, *row)) continue;
        if (!SchreibeGeaendert(step.WorkSpace(), vorher, *row, step.Errors())) return false;
        auto g = st.gruppenKurz.find(row->GetAusfGruppe());
        step.Message(p->second.kurz + L"/" + (g == st.gruppenKurz.end() ? T_LStringW() : g->second) + st.geaendert);
    }
    return true;
}
}  // namespace

namespace {
// Bar lengths are kept in millimetres.
const wchar_t* GetUnitSymbol() { return L"mm"; }
// The bar lengths the change gives, as the log names them: "6000 mm (standard), 6500 mm".
T_LStringW GetStangenlaengenOptimierungListeForChange(const T_AusfGruppenAenderung& a) {
    T_LStringW text;
    for (const auto& s : a.stangenListe) {
        if (!(s.GetLaenge() > 0.0)) continue;
        if (!text.empty()) text += L", ";
        text += T_TSTFormatFactory::GetIntFormatWith(0).Format(s.GetLaenge()) + L" " + GetUnitSymbol();
        if (s.GetVerwendung() == ALU_STANGE_STANDARD) text += L" (" + Text(L"TST_STANDARD") + L")";
        else if (s.GetVerwendung() == ALU_STANGE_FIX) text += L" (" + Text(L"TST_FIX") + L")";
    }
    return text;
}
}  // namespace

T_WorkerThread_AusfGruppenAendern::T_WorkerThread_AusfGruppenAendern(const T_AusfGruppenAenderung& aenderung) {
    T_BackgroundJob& job = *this;
    job.titleKey = L"TST_AUSFGR_DATEN_AENDERN";
    job.logName = L"VELMAR_ausfgruppen_aendern";
    auto geteilt = std::make_shared<const T_AusfGruppenAenderung>(aenderung);
    const T_AusfGruppenAenderung& a = *geteilt;
    job.parameterLines.push_back(Text(L"TST_FORMEL_DATEN_ZU_AENDERN"));
    job.parameterLines.push_back(T_JobStep::Parameter(L"TST_FARBKENNZEICHEN", Text(FarbkzKey(a.farbkz))));
    if (a.alle) job.parameterLines.push_back(T_JobStep::Parameter(L"TST_AUSFUEHRUNGSGRUPPE", Text(L"TST_ALLE")));
    else
        for (const auto& g : a.gruppen) job.parameterLines.push_back(T_JobStep::Parameter(L"TST_AUSFUEHRUNGSGRUPPE", g));
    // Only what the change makes is named.
    const T_LStringW nach = Text(L"TST_AENDERN_NACH");
    const auto prozent = T_TSTFormatFactory::GetPercent_DoubleFormat();
    if (a.stangen) job.parameterLines.push_back(Text(L"ALU_STANGENLAENGEN_OPTIMIERUNG") + nach + L" " + GetStangenlaengenOptimierungListeForChange(a));
    if (a.verschnitt) job.parameterLines.push_back(Text(L"TST_VERSCHNPROZENT") + nach + L" " + prozent.Format(a.verschnittProzent));
    if (a.vglas)
        job.parameterLines.push_back(Text(L"TST_VERGLASUNGSTABELLE") + nach + L" " + (a.vglasTab.empty() ? Text(L"TST_KeinEintrag") : a.vglasTab));
    if (a.online) job.parameterLines.push_back(Text(L"TST_ONLINEDATEN") + nach + L" " + a.onlineDaten);
    if (a.optKalk)
        job.parameterLines.push_back(Text(L"ALU_OPTIMIERTEKALKULATION") + nach + L" " + T_LStringW::Number(static_cast<long long>(a.optimierteKalkulation)));

    auto st = std::make_shared<Stand>();
    job.prepare = [](T_JobStep& step) { return ALU_CheckWriteAccess(step.Errors()); };
    const size_t paesse = a.alle ? 1 : a.gruppen.size();
    for (size_t pass = 0; pass < paesse; ++pass)
        for (const T_ID& profil : a.profile) {
            T_BackgroundJob::Item item;
            item.work = [geteilt, st, pass, profil](T_JobStep& step) { return AusfGruppenDatenAendern(*geteilt, *st, pass, profil, step); };
            job.items.push_back(std::move(item));
        }
}

T_BackgroundJob T_VelmarBO_AusfGruppenAendern::Job() const { return T_WorkerThread_AusfGruppenAendern(m_a); }


bool T_VelmarBO_AusfGruppenAendern::AusfGruppenAendern(IWorkSpace* ws, T_JobResult* result) const {
    const T_BackgroundJob job = Job();
    return T_BackgroundJobRunner::Run(job, ws, result);
}

// ---------------------------------------------------------------- the dialog's model

using MA = T_Pac_Model_ALU_AusfGruppenAendern;

MA::T_Pac_Model_ALU_AusfGruppenAendern(IWorkSpace* ws, int profilArt, std::vector<T_ID> profile) : T_Model_Basis(ws), m_profilArt(profilArt) {
    m_a.profile = std::move(profile);
    m_a.profilArt = profilArt;
}

void MA::SetFarbkennzeichen(int32_t f) {
    if (f != m_a.farbkz) m_a.gruppen.clear();
    m_a.farbkz = f;
}

T_LStringW MA::GetAusfuehrungsgruppenText() const {
    if (m_a.gruppen.empty()) return Text(L"TST_ALLE");
    return m_a.gruppen.size() == 1 ? m_a.gruppen.front() : Text(L"TST_SELEKTIERT");
}

std::vector<std::pair<T_LStringW, bool>> MA::GetCheckableListeAusfuehrungsgruppen() const {
    std::vector<std::pair<T_LStringW, bool>> rows;
    if (!m_ws) return rows;
    T_Error err;
    for (const auto& g : T_RecordStore::SelectAs<T_Velmar_AusfGruppe>(
             *m_ws, {{"Hersteller", m_a.hersteller}, {"Farbkz", T_Value(int32_t(m_a.farbkz))}, {"Stern", false}}, {{"Kurzbezeichnung"}}, err))
        rows.emplace_back(g->GetKurzbezeichnung(), IsAusfGruppeSelektiert(g->GetKurzbezeichnung()));
    return rows;
}

bool MA::IsAusfGruppeSelektiert(const T_LStringW& kurz) const {
    return std::find(m_a.gruppen.begin(), m_a.gruppen.end(), kurz) != m_a.gruppen.end();
}

void MA::SetzeAusfGruppe(int index, bool an) {
    const auto rows = GetCheckableListeAusfuehrungsgruppen();
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    const T_LStringW& kurz = rows[static_cast<size_t>(index)].first;
    auto it = std::find(m_a.gruppen.begin(), m_a.gruppen.end(), kurz);
    if (an && it == m_a.gruppen.end()) m_a.gruppen.push_back(kurz);
    else if (!an && it != m_a.gruppen.end()) m_a.gruppen.erase(it);
}

T_ListItemList MA::GetListeFarbkennzeichen() const {
    T_ListItemList rows;
    for (int code : {-1, 1, 2, 0, 3, 5}) {
        T_ListItem row({Text(FarbkzKey(code))});
        row.data.value = code;
        rows.push_back(std::move(row));
    }
    return rows;
}

bool MA::Pruefen() {
    m_errors.Clear();
    if (!(m_a.stangen || m_a.verschnitt || m_a.vglas || m_a.online || m_a.optKalk)) m_errors.AddTailErrKey(L"TST_MSG_KEINE_DATEN_ZUAENDERN");
    return !m_errors.HasErrors();
}

bool MA::Ausfuehren() {
    m_errors.Clear();
    if (!Pruefen()) return false;
    // No group chosen: every finish group, one pass.
    m_a.alle = m_a.gruppen.empty();
    T_JobResult res;
    const bool ok = T_VelmarBO_AusfGruppenAendern(m_a).AusfGruppenAendern(m_ws, &res);
    if (!ok && !res.cancelled) m_errors.Append(res.errors);
    return ok;
}
