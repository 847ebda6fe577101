#include "platform/business/processing/BearbeitungsSystem.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/DataTools.h"
#include "platform/widgets/Resource.h"
#include <algorithm>

using Model = T_Pac_Model_ALU_BearbeitungsSystem_Bearbeiten;

namespace {
// The profile kinds a system may apply to.
constexpr int kProfilTypen = 12;
// The fields a filter's conditions name: the profile's own, by their stored names.
constexpr std::pair<const wchar_t*, const wchar_t*> kFelder[] = {
    {L"PROFILART", L"ALU_FELD_PROFILART"}, {L"KURZBEZ", L"ALU_FELD_KURZBEZ"},     {L"BREITE", L"ALU_FELD_BREITE"},
    {L"HOEHE", L"ALU_FELD_HOEHE"},         {L"FARBKZ", L"ALU_FELD_FARBKZ"},       {L"LAENGE", L"ALU_FELD_LAENGE"}};
constexpr const wchar_t* kAktionen[] = {L"ALU_AKTION_ANWENDEN", L"ALU_AKTION_AUSSCHLIESSEN"};
}  // namespace

namespace ALU_Bearbeitung {
T_VelmarBO_BearbeitungsSystemListe Systeme(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez) {
    T_Error err;
    auto list = T_VelmarBO_BearbeitungsSystem::Select(ws, {{"Profilgruppe", profilgruppe}}, {}, err);
    if (!kurzbez.empty())
        std::erase_if(list, [&](const auto& bo) { return !bo->GetRecord().GetKurzBez().Trimmed().EqualsNoCase(kurzbez.Trimmed()); });
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a->GetRecord().GetKurzBez().Upper() < b->GetRecord().GetKurzBez().Upper(); });
    return list;
}
}  // namespace ALU_Bearbeitung

Model::T_Pac_Model_ALU_BearbeitungsSystem_Bearbeiten(IWorkSpace* ws) : T_Model_Basis(ws) { m_parts.Add(m_filter); }

void Model::SetCurBearbeitungsSystem(bool neu, const T_ID& id) {
    m_neu = neu;
    if (!neu) LoadBearbeitungsSystem(id);
}

void Model::CreateBearbeitungsSystem(const T_ID& profilgruppe) {
    m_parts.Clear();
    m_system.Rec().SetProfilgruppe(profilgruppe);
    m_system.Rec().SetAktiv(1);
    m_parts.TakeSnapshot();
}

bool Model::LoadBearbeitungsSystem(const T_ID& id) {
    m_errors.Clear();
    return id.IsValid() && m_parts.Load(m_ws, id, m_errors);
}

T_LStringW Model::GetSystemBearbKennungKey_ByKid(const T_ID& id) const {
    if (!m_ws || !id.IsValid()) return {};
    T_Error err;
    auto bo = T_VelmarBO_SystemVorPalOb::Load(*m_ws, id, err);
    return bo && bo->GetRecord().GetArt() == L"BEARBKENNUNG" ? bo->GetRecord().GetKurzBez() : T_LStringW();
}

T_ID Model::GetSystemBearbKennungKid_ByKey(const T_LStringW& kurzbez) const {
    if (!m_ws || kurzbez.empty()) return {};
    T_Error err;
    for (const auto& bo : T_VelmarBO_SystemVorPalOb::Select(*m_ws, {{"Art", T_LStringW(L"BEARBKENNUNG")}}, {}, err))
        if (bo->GetRecord().GetKurzBez() == kurzbez) return bo->GetKid();
    return {};
}

bool Model::GetProfilTypenValues(std::vector<T_LStringW>& werte, T_LStringW& aktuell) const {
    werte.clear();
    for (int i = 1; i <= kProfilTypen; ++i) werte.push_back(T_LStringW::Number(static_cast<long long>(i)));
    aktuell = GetProfilTypenString();
    return true;
}

std::vector<T_LStringW> Model::ProfilTypen(const T_LStringW& s) {
    std::vector<T_LStringW> out;
    size_t start = 0;
    while (start <= s.size()) {
        size_t end = s.find(L';', start);
        if (end == T_LStringW::npos) end = s.size();
        T_LStringW teil = T_LStringW(s.substr(start, end - start)).Trimmed();
        if (!teil.empty()) out.push_back(teil);
        start = end + 1;
    }
    return out;
}

void Model::GetBearbeitungsFilterListe(T_ListItemList& rows) const {
    rows.clear();
    for (int i = 0; i < m_filter.Count(); ++i) {
        const T_Velmar_BearbeitungsFilter& f = *m_filter.At(i);
        const int aktion = f.GetAktion();
        T_ListItem row({f.GetBezeichnung(),
                        aktion >= 0 && aktion < static_cast<int>(std::size(kAktionen)) ? TGetResource().GetText(kAktionen[aktion]) : T_LStringW(),
                        GetBearbeitungsMakroKey_ByKid(f.GetMakro())});
        row.data.id = f.GetID();
        row.data.value = i;
        rows.push_back(std::move(row));
    }
}

std::unique_ptr<T_FieldContainerDef> Model::GetBearbeitungsFieldContinerDef() const {
    auto def = std::make_unique<T_FieldContainerDef>();
    for (auto [name, caption] : kFelder) def->Add(name, caption);
    return def;
}

void Model::GetBearbeitungsFilterAktionListe(T_ListItemList& rows) const {
    rows.clear();
    for (size_t i = 0; i < std::size(kAktionen); ++i) rows.push_back(T_ListItem({TGetResource().GetText(kAktionen[i])}, T_ListItemData(T_ID(), static_cast<int64_t>(i))));
}

T_LStringW Model::GetBearbeitungsMakroKey_ByKid(const T_ID& id) const {
    if (!m_ws || !id.IsValid()) return {};
    T_Error err;
    auto bo = T_VelmarBO_BearbeitungsMakro::Load(*m_ws, id, err);
    return bo ? bo->GetRecord().GetKurzBez() : T_LStringW();
}

T_ID Model::GetBearbeitungsMakroKid_ByKey(const T_LStringW& kurzbez) const {
    if (!m_ws || kurzbez.empty()) return {};
    auto list = ALU_Bearbeitung::Makros(*m_ws, m_system.Rec().GetProfilgruppe(), kurzbez);
    return list.empty() ? T_ID() : list.front()->GetKid();
}

bool Model::LeseBedingung(const T_Velmar_BearbeitungsFilter& f, T_QueryObject& qo, T_Error& err) const {
    return qo.FromBlob(f.GetBedingung(), *GetBearbeitungsFieldContinerDef(), err);
}

void Model::GetCurFilterQueryItemListe(const T_QueryObject& qo, T_ListItemList& rows) {
    rows.clear();
    for (int i = 0; i < qo.GetEntryCount(); ++i) {
        const T_QueryObjectEntryBase* e = qo.GetEntry(i);
        const T_LStringW verkn = i == 0 ? T_LStringW()
                                        : TGetResource().GetText(e->verknuepfung == T_QueryObjectEntryBase::Und ? L"ALU_UND" : L"ALU_ODER");
        rows.push_back(T_ListItem({verkn, e->Text()}, T_ListItemData(T_ID(), i)));
    }
}

bool Model::IsMyLoadedKeyStillUnique() const {
    if (!m_ws) return false;
    for (const auto& bo : ALU_Bearbeitung::Systeme(*m_ws, m_system.Rec().GetProfilgruppe(), GetKurzBezeichnung()))
        if (bo->GetKid() != m_system.Rec().GetID()) return false;
    return true;
}

bool Model::CheckBearbeitungsSystem(const T_LStringW& kurzbez, const T_ID& profilgruppe) const {
    return m_ws && !kurzbez.Trimmed().empty() && !ALU_Bearbeitung::Systeme(*m_ws, profilgruppe, kurzbez).empty();
}

bool Model::Pruefen() {
    m_errors.Clear();
    if (GetKurzBezeichnung().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else if (!IsMyLoadedKeyStillUnique()) m_errors.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
    else if (!m_system.Rec().GetBearbKennung().IsValid()) m_errors.AddTailErrKey(L"ALU_MSG_BEARBEITUNGSKENNUNG_FEHLT");
    else if (ProfilTypen(GetProfilTypenString()).empty()) m_errors.AddTailErrKey(L"ALU_MSG_PROFILTYPEN_FEHLT");
    return !m_errors.HasErrors();
}

bool Model::InsertBearbeitungsSystem() {
    if (!Pruefen()) return false;
    if (!m_parts.Insert(m_ws, m_system.Rec(), m_errors)) return false;
    m_neu = false;
    return true;
}

bool Model::UpdateBearbeitungsSystem() {
    if (!Pruefen()) return false;
    return m_parts.Write(m_ws, m_system.Rec(), {}, true, m_errors);
}

bool Model::PruefenKopie() {
    m_errors.Clear();
    if (m_neueKurzbez.Trimmed().empty()) m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
    else if (CheckBearbeitungsSystem(m_neueKurzbez, m_IDProfilgruppe)) m_errors.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
    return !m_errors.HasErrors();
}

bool Model::SpeichernUnter(const T_LStringW& neu) {
    m_errors.Clear();
    if (!m_ws) return false;
    if (neu.Trimmed().empty()) {
        m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
        return false;
    }
    auto quelle = T_RecordStore::LoadAs<T_Velmar_BearbeitungsSystem>(*m_ws, m_IDQuelle, m_errors);
    if (!quelle) {
        if (!m_errors.HasErrors()) m_errors.AddTailErrKey(L"TDI32_RECORD_NOT_FOUND");
        return false;
    }
    const T_ID gruppe = m_IDProfilgruppe.IsValid() ? m_IDProfilgruppe : quelle->GetProfilgruppe();
    if (CheckBearbeitungsSystem(neu, gruppe)) {
        m_errors.AddTailErrKey(L"ALU_KURZBEZ_SCHON_VORHANDEN");
        return false;
    }
    const T_TableDef& def = T_Velmar_BearbeitungsSystem::StaticDef();
    const int feld = def.Resolve("KurzBez"), gr = def.Resolve("Profilgruppe");
    const T_ID quellID = m_IDQuelle;
    T_ID kopie;
    return m_parts.CopyStored(m_ws, def, quellID,
                              [&](T_Record& r) {
                                  if (r.GetID() != quellID) return;
                                  r.Set(feld, T_Value(neu.Trimmed()));
                                  r.Set(gr, T_Value(gruppe));
                              },
                              kopie, m_errors);
}

bool Model::DeleteBearbeitungsSystem(const T_ID& id, T_Error& err) {
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    return ALU_DeleteWithOwned(*m_ws, T_Velmar_BearbeitungsSystem::StaticDef(), id, err);
}

bool Model::ReloadData() {
    if (m_neu || !m_system.Rec().GetID().IsValid()) return true;
    return LoadBearbeitungsSystem(m_system.Rec().GetID());
}

void Model::GetBearbeitungsFilterDisplayables(T_ListViewColumnDefArray& cols) const {
    cols = {{TGetResource().GetText(L"TST_Bezeichnung"), 200}, {TGetResource().GetText(L"ALU_AKTION"), 120},
            {TGetResource().GetText(L"ALU_BEARBEITUNGSMAKRO"), 150}};
}

void Model::GetFilterQueryItemDisplayables(T_ListViewColumnDefArray& cols) const {
    cols = {{TGetResource().GetText(L"ALU_VERKNUEPFUNG"), 60}, {TGetResource().GetText(L"PRFI_BEDINGUNGEN"), 300}};
}
