/*
 * Loads, changes and stores the entry that assigns finishes to the colour areas of one series in
 * one finish, together with its ordered list of roller-shutter references. The key is the pair
 * m_serie and m_ausf: GetSerienVerweisTabelle reads the entry for it, or prepares an empty one,
 * and the changing methods work on that entry in memory. UpdateSerienVerweisTabelle stores a
 * single entry, while EintraegeAendern loads, changes and stores several within one transaction.
 * Loading clears m_errors, so errors that must survive a reload have to be saved first. The
 * remaining methods build display texts and lists of finishes from the palette, group and
 * roller-shutter tables.
 */
#include "platform/business/series/SerVerweisTabelle.h"
#include "platform/business/prices/Rabattgruppe.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/RecordStore.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <map>

using Model = T_Pac_Model_ALU_SerVerweisTabelle;
using R = T_Velmar_SerVerweisTabelle;

// Adding the references to m_parts makes them follow the entry when it is cleared, loaded, written
// or inserted.
Model::T_Pac_Model_ALU_SerVerweisTabelle(IWorkSpace* ws) : T_Model_Basis(ws) { m_parts.Add(m_rollladen); }

// The fields of one side lie one after the other in the record, so first is the field of position
// 0 and pos the offset. A position outside 0 to POSITIONEN - 1 would hit a foreign field and gives
// an empty id instead.
T_ID Model::Ref(int first, int pos) const {
    if (pos < 0 || pos >= POSITIONEN) return {};
    return m_eintrag.Rec().GetAs<T_ID>(first + pos);
}

void Model::SetRef(int first, int pos, const T_ID& id) {
    // Out of range is ignored without an error; ZuordnungAendern reports an unknown area itself
    // before it gets here.
    if (pos < 0 || pos >= POSITIONEN) return;
    m_eintrag.Rec().Set(first + pos, T_Value(std::in_place_type<T_ID>, id));
}

void Model::GetSerienVerweisTabelle() {
    m_errors.Clear();
    m_parts.Clear();
    if (m_ws && m_serie.IsValid() && m_ausf.IsValid()) {
        auto rows = T_RecordStore::SelectAs<R>(*m_ws, {{"Serie", m_serie}, {"Ausf", m_ausf}}, {}, m_errors);
        // If several rows match, the first is taken. A failed load falls through to the empty
        // entry as well, with the cause left in m_errors.
        if (!rows.empty() && m_parts.Load(m_ws, rows.front()->GetID(), m_errors)) return;
    }
    // None stored yet: the empty entry of the finish, stored by the first write.
    m_parts.Clear();
    // Only the two keys are set. The missing id later tells UpdateSerienVerweisTabelle that this
    // entry has to be inserted.
    m_eintrag.Rec().SetSerie(m_serie);
    m_eintrag.Rec().SetAusf(m_ausf);
    // Taken after the keys are set, so that they belong to the initial state.
    m_parts.TakeSnapshot();
}

bool Model::ReloadData() {
    GetSerienVerweisTabelle();
    // A finish without a stored entry is no failure; only errors while reading are.
    return !m_errors.HasErrors();
}

bool Model::UpdateSerienVerweisTabelle() {
    m_errors.Clear();
    R& rec = m_eintrag.Rec();
    // The keys are taken from the record and not from m_serie and m_ausf, since the record is what
    // gets written.
    if (!m_ws || !rec.GetSerie().IsValid() || !rec.GetAusf().IsValid()) {
        m_errors.AddTailErrKey(L"ALU_MSG_VERWEISTAB_KEIN_EINTRAG");
        return false;
    }
    // The order in the list is what counts: Sort is renumbered from 0, closing gaps after a
    // removal.
    for (int i = 0; i < m_rollladen.Count(); ++i) m_rollladen.At(i)->SetSort(i);
    if (rec.GetID().IsValid()) return m_parts.Write(m_ws, rec, {}, true, m_errors);
    // The first write of the finish's entry; another one stored meanwhile is not doubled.
    int64_t n = 0;
    // A failed count returns here, since n would still be 0 and would look like "no entry yet".
    if (!T_RecordStore::CountAs<R>(*m_ws, {{"Serie", rec.GetSerie()}, {"Ausf", rec.GetAusf()}}, n, m_errors)) return false;
    if (n > 0) {
        m_errors.AddTailErrKey(L"ALU_MSG_DATENSATZ_GEAENDERT");
        return false;
    }
    return m_parts.Insert(m_ws, rec, m_errors);
}

bool Model::IsHerstellerIsAvailable(const T_LStringW& hersteller, int index) const {
    // A negative index stands for the last row: with three rows and -1, row 2 is skipped and rows
    // 0 and 1 are compared. In an empty list own becomes -1 and the result is false.
    const int own = index >= 0 ? index : m_rollladen.Count() - 1;
    const T_LStringW name = hersteller.Trimmed();
    for (int i = 0; i < m_rollladen.Count(); ++i)
        if (i != own && m_rollladen.At(i)->GetHersteller().Trimmed() == name) return true;
    return false;
}

bool Model::ChooseSystemFarbe(T_LStringW& name, T_LStringW& aussen, T_LStringW& innen, bool typ5) {
    // Without a registered callback the answer is false, the same as for a choice not made.
    return m_systemFarbe && m_systemFarbe(name, aussen, innen, typ5);
}

std::unique_ptr<T_Velmar_AusfuehrungTab> Model::Ausf(const T_ID& id) {
    if (!m_ws || id.IsNull()) return nullptr;
    // Load errors stay local; callers only test the pointer.
    T_Error err;
    return T_RecordStore::LoadAs<T_Velmar_AusfuehrungTab>(*m_ws, id, err);
}

T_LStringW Model::Palette(const T_ID& id) {
    if (!m_ws || id.IsNull()) return {};
    T_Error err;
    auto p = T_RecordStore::LoadAs<T_Velmar_AusfPalTech>(*m_ws, id, err);
    return p ? p->GetAusftext() : T_LStringW();
}

T_LStringW Model::AusfText(const T_ID& id) {
    // A non-null result also proves that m_ws is set, so it is used below without a test.
    auto a = Ausf(id);
    if (!a) return {};
    T_LStringW bez = Palette(a->GetPalette1());
    // Table kind 1 has two palettes, outside and inside; for other kinds the first alone is the
    // text. Palettes "Weiss" and "Grau" without a group give "Weiss/Grau", preceded by the number
    // and a bar.
    if (a->GetTabellenart() == 1) {
        T_Error err;
        auto g = a->GetAusfGruppe().IsValid() ? T_RecordStore::LoadAs<T_Velmar_AusfGruppe>(*m_ws, a->GetAusfGruppe(), err) : nullptr;
        bez = bez + (g ? g->GetTrennzeichen() : T_LStringW(L"/")) + Palette(a->GetPalette2());
    }
    return T_TSTFormatFactory::GetFormatAusfuehrungsNr(a->GetAusfNr()) + L" | " + bez;
}

T_LStringW Model::GetAusfNr() {
    auto a = Ausf(m_eintrag.Rec().GetAusf());
    return a ? T_TSTFormatFactory::GetFormatAusfuehrungsNr(a->GetAusfNr()) : T_LStringW();
}

T_LStringW Model::GetFarbeAussen() {
    auto a = Ausf(m_eintrag.Rec().GetAusf());
    return a ? Palette(a->GetPalette1()) : T_LStringW();
}

T_LStringW Model::GetFarbeInnen() {
    auto a = Ausf(m_eintrag.Rec().GetAusf());
    return a ? Palette(a->GetPalette2()) : T_LStringW();
}

T_ListItemList Model::GibListViewVerweisTabelle(const T_ID&, const T_ID& serie, int) {
    T_ListItemList rows;
    if (!m_ws || serie.IsNull()) return rows;
    T_Error err;
    // Palettes and groups are read once into maps, which saves several lookups for each finish in
    // the loop.
    std::map<T_ID, T_LStringW> paletten;
    for (auto& p : T_RecordStore::SelectAs<T_Velmar_AusfPalTech>(*m_ws, {}, {}, err)) paletten[p->GetID()] = p->GetAusftext();
    std::map<T_ID, std::pair<T_LStringW, T_LStringW>> gruppen;
    for (auto& g : T_RecordStore::SelectAs<T_Velmar_AusfGruppe>(*m_ws, {}, {}, err))
        gruppen[g->GetID()] = {g->GetKurzbezeichnung(), g->GetTrennzeichen()};
    for (auto& a : T_RecordStore::SelectAs<T_Velmar_AusfuehrungTab>(*m_ws, {{"Tabellenart", 1}}, {{"AusfNr"}}, err)) {
        const auto g = gruppen.find(a->GetAusfGruppe());
        // The index operator yields an empty text for a palette id that is not in the map.
        const T_LStringW aussen = paletten[a->GetPalette1()], innen = paletten[a->GetPalette2()];
        const T_LStringW trenn = g != gruppen.end() && !g->second.second.empty() ? g->second.second : T_LStringW(L"/");
        // The column order is relied on elsewhere: GibListeSerieAktiveAusfuehrungen picks the
        // number from column 0 and the combined colour from column 2.
        T_ListItem row({T_TSTFormatFactory::GetFormatAusfuehrungsNr(a->GetAusfNr()), g != gruppen.end() ? g->second.first : T_LStringW(),
                        aussen + trenn + innen, aussen, innen});
        row.data.id = a->GetID();
        rows.push_back(std::move(row));
    }
    return rows;
}

T_ListItemList Model::GibListeSerieAktiveAusfuehrungen(int art) {
    T_ListItemList rows = GibListViewVerweisTabelle(m_profilgruppe, m_serie, art);
    // The right side is evaluated before texts is replaced, so the old columns can still be read.
    // The row's id is kept, so the single-column row still leads to its finish.
    for (T_ListItem& row : rows) row.texts = {row.GetColumnText(0) + L" | " + row.GetColumnText(2)};
    return rows;
}

// Appends to out without clearing it: an entry, directly followed by its references in Sort order,
// then the next entry. After a failure out may hold part of the list.
bool T_Uc_ALU_SerVerweisTabelle::GibListeAllerSerienVerweisTab(IWorkSpace& ws, const T_ID& serie,
                                                       std::vector<std::unique_ptr<T_VelmarBOBase>>& out, T_Error& err) {
    auto eintraege = T_VelmarBO_SerVerweisTab::Select(ws, {{"Serie", serie}}, {}, err);
    if (err.HasErrors()) return false;
    for (auto& e : eintraege) {
        // The id is saved first because e is empty once it has been moved.
        const T_ID id = e->GetKid();
        out.push_back(std::move(e));
        for (auto& r : T_VelmarBO_VerweistabelleRollladen::Select(ws, {{"Verweis", id}}, {{"Sort"}}, err)) out.push_back(std::move(r));
        if (err.HasErrors()) return false;
    }
    return true;
}

// ---- colour tools

void Model::GetComboFarbBereich(T_ListItemList& rows) const {
    rows.clear();
    for (int i = 0; i < POSITIONEN; ++i) {
        T_ListItem row({TGetResource().GetText(L"ALU_FARBBEREICH_" + T_LStringW::Number(static_cast<long long>(i)))});
        // The index is the area number that ZuordnungAendern expects as bereich.
        row.SetIndex(i);
        rows.push_back(std::move(row));
    }
}

bool Model::ZuordnungAendern(const int& bereich, const int& innen, const int& aussen, const int& falz, const T_ID& ausf,
                             const T_LStringW& kbez) {
    R& rec = m_eintrag.Rec();
    switch (bereich) {
    // These areas return before the position test and never reach the id fields. Without
    // references the loop does nothing and the result is still true.
    case 5: case 12: case 13:
        // A roller-shutter finish is a number of the roller-shutter maker's, in each reference.
        for (int i = 0; i < m_rollladen.Count(); ++i) {
            T_Velmar_VerweistabelleRollladen& r = *m_rollladen.At(i);
            if (bereich == 5) r.SetRollladenFuehrung(kbez);
            else if (bereich == 12) r.SetKasten(kbez);
            else r.SetKastenBlende(kbez);
        }
        return true;
    case 6:
        rec.SetSprosseTyp5(kbez);
        // The long name, and for area 7 the two sides, come from m_puffer, which has to be filled
        // before the call.
        rec.SetSprosseTyp5Bez(m_puffer.lbez);
        return true;
    case 7:
        rec.SetSprosseTyp6(kbez);
        rec.SetSprosseTyp6Bez(m_puffer.lbez);
        rec.SetSprosseTyp6Aussen(m_puffer.sprosseAussen);
        rec.SetSprosseTyp6Innen(m_puffer.sprosseInnen);
        return true;
    default:
        break;
    }
    if (bereich < 0 || bereich >= POSITIONEN) {
        m_errors.AddTailErrKey(L"ALU_MSG_FARBBEREICH_UNBEKANNT");
        return false;
    }
    // The three flags work independently: with aussen and innen at 1 and falz at 0, two ids are
    // set and the rebate's stays as it was.
    if (aussen) SetAusfIDAussen(bereich, ausf);
    if (innen) SetAusfIDInnen(bereich, ausf);
    if (falz) SetAusfIDFalz(bereich, ausf);
    return true;
}

// Copies into the entry in memory only; storing is left to the caller, for instance through
// EintraegeAendern.
bool Model::AusfuehrungAusSerieUebernehmen(const T_ID& quellSerie) {
    if (!m_ws || quellSerie.IsNull()) return false;
    auto quellen = T_RecordStore::SelectAs<R>(*m_ws, {{"Serie", quellSerie}, {"Ausf", m_ausf}}, {}, m_errors);
    // A finish the other series has no entry of keeps its own.
    if (quellen.empty()) return !m_errors.HasErrors();
    const R& q = *quellen.front();
    R& rec = m_eintrag.Rec();
    // Empty ids are copied too, so a position the source leaves open is cleared here.
    for (int pos = 0; pos < POSITIONEN; ++pos) {
        SetAusfIDAussen(pos, q.GetAs<T_ID>(R::F_Aussen0 + pos));
        SetAusfIDInnen(pos, q.GetAs<T_ID>(R::F_Innen0 + pos));
        SetAusfIDFalz(pos, q.GetAs<T_ID>(R::F_Falz0 + pos));
    }
    rec.SetSprosseTyp5(q.GetSprosseTyp5());
    rec.SetSprosseTyp5Bez(q.GetSprosseTyp5Bez());
    rec.SetSprosseTyp6(q.GetSprosseTyp6());
    rec.SetSprosseTyp6Bez(q.GetSprosseTyp6Bez());
    rec.SetSprosseTyp6Aussen(q.GetSprosseTyp6Aussen());
    rec.SetSprosseTyp6Innen(q.GetSprosseTyp6Innen());
    auto refs = T_RecordStore::SelectAs<T_Velmar_VerweistabelleRollladen>(*m_ws, {{"Verweis", q.GetID()}}, {{"Sort"}}, m_errors);
    // Tested before RemoveAll, so a failed read does not cost the entry its present references.
    if (m_errors.HasErrors()) return false;
    m_rollladen.RemoveAll();
    for (const auto& r : refs) {
        T_Velmar_VerweistabelleRollladen neu = *r;
        // For an entry not yet stored this id is still empty; Schreiben sets it again once the id
        // exists.
        neu.SetVerweis(rec.GetID());
        m_rollladen.Add(std::move(neu));
    }
    return true;
}

bool Model::Schreiben(IWorkSpace& ws, T_Error& err) {
    R& rec = m_eintrag.Rec();
    if (!rec.GetSerie().IsValid() || !rec.GetAusf().IsValid()) {
        err.AddTailErrKey(L"ALU_MSG_VERWEISTAB_KEIN_EINTRAG");
        return false;
    }
    // The id must exist before the loop, because the references point to it.
    if (rec.GetID().IsNull()) rec.SetID(T_KidFactory::GetNewKid());
    for (int i = 0; i < m_rollladen.Count(); ++i) {
        m_rollladen.At(i)->SetSort(i);
        m_rollladen.At(i)->SetVerweis(rec.GetID());
    }
    // The entry goes first, and its references are stored only if that succeeded.
    return m_eintrag.Store(ws, rec.GetID(), err) && m_rollladen.Store(ws, rec.GetID(), err);
}

// Applies aendern to the entry of each listed finish and stores it. A single failure ends the loop
// and makes the whole call fail.
bool Model::EintraegeAendern(const std::vector<T_ID>& ausf, const std::function<bool(Model&)>& aendern) {
    m_errors.Clear();
    if (!m_ws) {
        m_errors.AddTailErrKey(L"TDI32_NO_WORKSPACE");
        return false;
    }
    if (!ALU_CheckWriteAccess(m_errors)) return false;
    const T_ID gemerkt = m_ausf;
    T_Error err;
    const bool ok = ALU_InTransaction(*m_ws, err, [&](IWorkSpace& ws, T_Error& e) {
        for (const T_ID& id : ausf) {
            m_ausf = id;
            GetSerienVerweisTabelle();
            // m_errors is tested on both sides of aendern: before, for a failed load, and after,
            // because the function may return true and still have added an error.
            if (m_errors.HasErrors() || !aendern(*this) || m_errors.HasErrors() || !Schreiben(ws, e)) return false;
        }
        return true;
    });
    // Errors from storing were collected in err; they are added to m_errors by kind, so that keys
    // keep their value and details their text.
    for (const auto& x : err.GetEntries()) {
        if (x.kind == T_Error::Kind::Key) m_errors.AddTailErrKey(x.text, x.value);
        else if (x.kind == T_Error::Kind::Detail) m_errors.AddTailDetailError(x.text, x.detail);
        else m_errors.AddTailError(x.text);
    }
    // Makes sure a failure has at least one message, even if aendern just returned false.
    if (!ok && !m_errors.HasErrors()) m_errors.AddTailErrKey(L"ALU_MSG_VERWEISTAB_NICHT_GEAENDERT");
    // The entry shown before is read again as stored.
    T_Error keep = m_errors;
    // Restored before the reload, which reads by m_ausf; keep is needed because that reload clears
    // m_errors.
    m_ausf = gemerkt;
    GetSerienVerweisTabelle();
    m_errors = keep;
    return ok;
}

namespace {
void RollladenAusfuehrungen(IWorkSpace* ws, const wchar_t* art, T_DList<T_ParamContainer>& rows) {
    // Emptied before the workspace test, so a caller never sees rows from an earlier call.
    rows.clear();
    if (!ws) return;
    T_Error err;
    for (auto& r : T_RecordStore::SelectAs<T_Velmar_RollladenAusfuehrung>(*ws, {{"Art", T_LStringW(art)}}, {{"Code"}}, err)) {
        T_ParamContainer p;
        p.Set(L"KURZBEZEICHNUNG", r->GetCode());
        p.Set(L"BEZEICHNUNG", r->GetBezeichnung());
        rows.push_back(std::move(p));
    }
}
}  // namespace

void T_Pac_Model_ALU_Version6::GetListeAusfuehrungRolladen(T_DList<T_ParamContainer>& rows) const {
    RollladenAusfuehrungen(m_ws, L"R", rows);
}

void T_Pac_Model_ALU_Version6::GetListeAusfuehrungRolladenKasten(T_DList<T_ParamContainer>& rows, const T_LStringW& kennung) const {
    // Only the identification "AK" has box finishes to offer; for others the list is emptied and
    // not left as it was.
    if (kennung != L"AK") {
        rows.clear();
        return;
    }
    RollladenAusfuehrungen(m_ws, L"K", rows);
}
