#include "platform/business/series/SerVerweisTabelle.h"
#include "platform/data/RecordStore.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <map>

using Model = T_Pac_Model_ALU_SerVerweisTabelle;
using R = T_Velmar_SerVerweisTabelle;

Model::T_Pac_Model_ALU_SerVerweisTabelle(IWorkSpace* ws) : T_Model_Basis(ws) { m_parts.Add(m_rollladen); }

T_ID Model::Ref(int first, int pos) const {
    if (pos < 0 || pos >= POSITIONEN) return {};
    return m_eintrag.Rec().GetAs<T_ID>(first + pos);
}

void Model::SetRef(int first, int pos, const T_ID& id) {
    if (pos < 0 || pos >= POSITIONEN) return;
    m_eintrag.Rec().Set(first + pos, T_Value(std::in_place_type<T_ID>, id));
}

void Model::GetSerienVerweisTabelle() {
    m_errors.Clear();
    m_parts.Clear();
    if (m_ws && m_serie.IsValid() && m_ausf.IsValid()) {
        auto rows = T_RecordStore::SelectAs<R>(*m_ws, {{"Serie", m_serie}, {"Ausf", m_ausf}}, {}, m_errors);
        if (!rows.empty() && m_parts.Load(m_ws, rows.front()->GetID(), m_errors)) return;
    }
    // None stored yet: the empty entry of the finish, stored by the first write.
    m_parts.Clear();
    m_eintrag.Rec().SetSerie(m_serie);
    m_eintrag.Rec().SetAusf(m_ausf);
    m_parts.TakeSnapshot();
}

bool Model::ReloadData() {
    GetSerienVerweisTabelle();
    return !m_errors.HasErrors();
}

bool Model::UpdateSerienVerweisTabelle() {
    m_errors.Clear();
    R& rec = m_eintrag.Rec();
    if (!m_ws || !rec.GetSerie().IsValid() || !rec.GetAusf().IsValid()) {
        m_errors.AddTailErrKey(L"ALU_MSG_VERWEISTAB_KEIN_EINTRAG");
        return false;
    }
    for (int i = 0; i < m_rollladen.Count(); ++i) m_rollladen.At(i)->SetSort(i);
    if (rec.GetID().IsValid()) return m_parts.Write(m_ws, rec, {}, true, m_errors);
    // The first write of the finish's entry; another one stored meanwhile is not doubled.
    int64_t n = 0;
    if (!T_RecordStore::CountAs<R>(*m_ws, {{"Serie", rec.GetSerie()}, {"Ausf", rec.GetAusf()}}, n, m_errors)) return false;
    if (n > 0) {
        m_errors.AddTailErrKey(L"ALU_MSG_DATENSATZ_GEAENDERT");
        return false;
    }
    return m_parts.Insert(m_ws, rec, m_errors);
}

bool Model::IsHerstellerIsAvailable(const T_LStringW& hersteller, int index) const {
    const int own = index >= 0 ? index : m_rollladen.Count() - 1;
    const T_LStringW name = hersteller.Trimmed();
    for (int i = 0; i < m_rollladen.Count(); ++i)
        if (i != own && m_rollladen.At(i)->GetHersteller().Trimmed() == name) return true;
    return false;
}

bool Model::ChooseSystemFarbe(T_LStringW& name, T_LStringW& aussen, T_LStringW& innen, bool typ5) {
    return m_systemFarbe && m_systemFarbe(name, aussen, innen, typ5);
}

std::unique_ptr<T_Velmar_AusfuehrungTab> Model::Ausf(const T_ID& id) {
    if (!m_ws || id.IsNull()) return nullptr;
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
    auto a = Ausf(id);
    if (!a) return {};
    T_LStringW bez = Palette(a->GetPalette1());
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
    std::map<T_ID, T_LStringW> paletten;
    for (auto& p : T_RecordStore::SelectAs<T_Velmar_AusfPalTech>(*m_ws, {}, {}, err)) paletten[p->GetID()] = p->GetAusftext();
    std::map<T_ID, std::pair<T_LStringW, T_LStringW>> gruppen;
    for (auto& g : T_RecordStore::SelectAs<T_Velmar_AusfGruppe>(*m_ws, {}, {}, err))
        gruppen[g->GetID()] = {g->GetKurzbezeichnung(), g->GetTrennzeichen()};
    for (auto& a : T_RecordStore::SelectAs<T_Velmar_AusfuehrungTab>(*m_ws, {{"Tabellenart", 1}}, {{"AusfNr"}}, err)) {
        const auto g = gruppen.find(a->GetAusfGruppe());
        const T_LStringW aussen = paletten[a->GetPalette1()], innen = paletten[a->GetPalette2()];
        const T_LStringW trenn = g != gruppen.end() && !g->second.second.empty() ? g->second.second : T_LStringW(L"/");
        T_ListItem row({T_TSTFormatFactory::GetFormatAusfuehrungsNr(a->GetAusfNr()), g != gruppen.end() ? g->second.first : T_LStringW(),
                        aussen + trenn + innen, aussen, innen});
        row.data.id = a->GetID();
        rows.push_back(std::move(row));
    }
    return rows;
}

T_ListItemList Model::GibListeSerieAktiveAusfuehrungen(int art) {
    T_ListItemList rows = GibListViewVerweisTabelle(m_profilgruppe, m_serie, art);
    for (T_ListItem& row : rows) row.texts = {row.Text(0) + L" | " + row.Text(2)};
    return rows;
}

bool T_Uc_ALU_SerVerweisTabelle::GibListeAllerVerweise(IWorkSpace& ws, const T_ID& serie,
                                                       std::vector<std::unique_ptr<T_VelmarBOBase>>& out, T_Error& err) {
    auto eintraege = T_VelmarBO_SerVerweisTabelle::Select(ws, {{"Serie", serie}}, {}, err);
    if (err.HasErrors()) return false;
    for (auto& e : eintraege) {
        const T_ID id = e->GetKid();
        out.push_back(std::move(e));
        for (auto& r : T_VelmarBO_VerweistabelleRollladen::Select(ws, {{"Verweis", id}}, {{"Sort"}}, err)) out.push_back(std::move(r));
        if (err.HasErrors()) return false;
    }
    return true;
}
