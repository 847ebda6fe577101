#include "platform/business/finishes/AusfGruppenAendern.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/RecordStore.h"
#include "platform/runtime/Archive.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <deque>
#include <map>
#include <unordered_map>
#include <unordered_set>


namespace {
using Row = T_Velmar_ProfAusfuehrungGruppenTab;

// Sets the field where the value differs and notes it; a bulk change over thousands of rows
// compares field by field rather than copying each row to compare it whole.
template <class T> void Setze(Row& row, int feld, const T& wert, std::vector<int>& geaendert) {
    if (row.GetAs<T>(feld) == wert) return;
    row.Set(feld, T_Value(std::in_place_type<T>, wert));
    geaendert.push_back(feld);
}

// The flagged changes on one row; the fields whose values changed go to geaendert.
void AendereZeile(const T_AusfGruppenAenderung& a, const T_ID& vglasTab, Row& row, std::vector<int>& geaendert) {
    geaendert.clear();
    if (a.stangen || a.optKalk) {
        T_Velmar_ProfilStangenlaengeListe stangen;
        int32_t kalk = 0;
        ALU_AusfGruppenWerte::Lesen(row.GetAs<std::vector<uint8_t>>(Row::F_BlobWerte), stangen, kalk);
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
            Setze(row, Row::F_OptimierteKalkulation, kalk, geaendert);
        }
        Setze(row, Row::F_BlobWerte, ALU_AusfGruppenWerte::Schreiben(stangen, kalk), geaendert);
    }
    if (a.verschnitt) Setze(row, Row::F_Verschnitt, a.verschnittProzent, geaendert);
    if (a.vglas) Setze(row, Row::F_VglasTab, vglasTab, geaendert);
    if (a.online) Setze(row, Row::F_OnlineDaten, a.onlineDaten, geaendert);
    std::sort(geaendert.begin(), geaendert.end());
}
}  // namespace

bool AendereProfAusfGruppe(const T_AusfGruppenAenderung& a, const T_ID& vglasTab, T_Velmar_ProfAusfuehrungGruppenTab& row) {
    std::vector<int> geaendert;
    AendereZeile(a, vglasTab, row, geaendert);
    return !geaendert.empty();
}

namespace {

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
    std::unordered_map<T_ID, Profil> profile;
    // Per pass: the rows read of the chosen profiles, in key order, and where each profile's lie.
    struct Pass {
        std::deque<Row> zeilen;
        std::unordered_map<T_ID, std::vector<Row*>> nachProfil;
    };
    // A deque: a pass added keeps the rows of the former ones where their pointers find them.
    std::deque<Pass> paesse;
    std::map<T_ID, T_LStringW> gruppenKurz;
    // The log's text of a changed row, looked up once for the run.
    T_LStringW geaendert;
    // The fields a row's change wrote, reused from row to row.
    std::vector<int> felder;
};

// The glazing table of that short name in the profile group; null when none.
T_ID GetVerglTabAllgNachProfilgruppeUndKurzbez(IWorkSpace& ws, const T_ID& gruppe, const T_LStringW& kurz, T_Error& err) {
    auto t = T_RecordStore::SelectAs<T_Velmar_VglasTabAllg>(ws, {{"Profilgruppe", gruppe}, {"Kurzbezeichnung", kurz}}, {}, err);
    return t.empty() ? T_ID() : t.front()->GetID();
}

// The columns a row's change reads and writes: the key, the profile and the group (named in the
// log), and the flagged fields with what they are compared against. The others stay unread and
// are never written.
std::vector<T_FieldOf<Row>> Spalten(const T_AusfGruppenAenderung& a) {
    std::vector<T_FieldOf<Row>> f{Row::F_ID, Row::F_Profil, Row::F_AusfGruppe};
    if (a.stangen || a.optKalk) f.push_back(Row::F_BlobWerte);
    if (a.optKalk) f.push_back(Row::F_OptimierteKalkulation);
    if (a.verschnitt) f.push_back(Row::F_Verschnitt);
    if (a.vglas) f.push_back(Row::F_VglasTab);
    if (a.online) f.push_back(Row::F_OnlineDaten);
    return f;
}

bool Lesen(const T_AusfGruppenAenderung& a, Stand& st, T_JobStep& step) {
    IWorkSpace& ws = step.WorkSpace();
    T_Error& err = step.Errors();
    const std::unordered_set<T_ID> gewaehlt(a.profile.begin(), a.profile.end());
    T_Velmar_ProfileAllg prof;
    st.profile.reserve(gewaehlt.size());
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
    const std::vector<std::string> spalten = T_RecordStore::Names(Spalten(a));
    // The finish-group rows of the chosen profiles (those of one group, or all of them), read
    // straight into the pass; a row of a profile not chosen is read over by the next.
    auto GetProfilAusfuehrungGruppe_Liste = [&](Stand::Pass& pass, const std::vector<T_FilterOf<Row>>& where) {
        auto gehoert = [&st](const Row& r) { return st.profile.count(r.GetAs<T_ID>(Row::F_Profil)) > 0; };
        const bool gelesen = T_RecordStore::Fetch(ws, Row::StaticDef(), T_RecordStore::Where(where), {}, [&]() -> T_Record& {
            if (!pass.zeilen.empty() && !gehoert(pass.zeilen.back())) return pass.zeilen.back();
            return pass.zeilen.emplace_back();
        }, err, spalten);
        if (!pass.zeilen.empty() && !gehoert(pass.zeilen.back())) pass.zeilen.pop_back();
        for (Row& r : pass.zeilen) pass.nachProfil[r.GetAs<T_ID>(Row::F_Profil)].push_back(&r);
        return gelesen;
    };
    if (a.alle) {
        st.paesse.emplace_back();
        return GetProfilAusfuehrungGruppe_Liste(st.paesse.back(), {});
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
        st.paesse.emplace_back();
        if (!GetProfilAusfuehrungGruppe_Liste(st.paesse.back(), {{"AusfGruppe", gruppe}})) return false;
    }
    return !err.HasErrors();
}

}  // namespace

namespace {
// One profile of one pass: its rows of the pass changed, written and logged where they changed.
// Only the fields that differ from what was read are written, so the indexes of the columns the
// change leaves alone are not touched.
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
    auto rows = st.paesse[pass].nachProfil.find(profil);
    if (rows == st.paesse[pass].nachProfil.end()) return true;
    for (Row* row : rows->second) {
        AendereZeile(a, st.vglasTab, *row, st.felder);
        if (st.felder.empty()) continue;
        if (!T_RecordStore::UpdateFields(step.WorkSpace(), *row, st.felder, step.Errors())) return false;
        auto g = st.gruppenKurz.find(row->GetAs<T_ID>(Row::F_AusfGruppe));
        static const T_LStringW keineGruppe;
        const T_LStringW& gruppe = g == st.gruppenKurz.end() ? keineGruppe : g->second;
        T_LStringW zeile;
        zeile.reserve(p->second.kurz.size() + 1 + gruppe.size() + st.geaendert.size());
        zeile += p->second.kurz;
        zeile += L'/';
        zeile += gruppe;
        zeile += st.geaendert;
        step.Message(zeile);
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
