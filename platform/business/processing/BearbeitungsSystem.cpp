/*
 * Supplies the editor of a processing system with its lists and texts, and checks and deletes the
 * system. Filters come from m_filter, and their conditions are unpacked from a blob by
 * LeseBedingung and then shown by GetCurFilterQueryItemListe. Both go through Felder, so reading
 * and display use the same field names. The row builders and the column definitions at the end
 * depend on each other by position.
 */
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
// The position is the action number a filter stores: 0 applies, 1 excludes. Reordering would
// change the meaning of stored filters.
constexpr const wchar_t* kAktionen[] = {L"ALU_AKTION_ANWENDEN", L"ALU_AKTION_AUSSCHLIESSEN"};
}  // namespace

// For a new system only the flag is set; id is not used.
void Model::SetCurBearbeitungsSystem(bool neu, const T_ID& id) {
    m_neu = neu;
    if (!neu) LoadBearbeitungsSystem(id);
}

// An entry whose Art is not "BEARBKENNUNG" gives an empty text, even though it loads.
T_LStringW Model::GetSystemBearbKennungKey_ByKid(const T_ID& id) const {
    if (!m_ws || !id.IsValid()) return {};
    T_Error err;
    auto bo = T_VelmarBO_SystemVorPalOb::Load(*m_ws, id, err);
    return bo && bo->GetRecord().GetArt() == L"BEARBKENNUNG" ? bo->GetRecord().GetKurzBez() : T_LStringW();
}

// Offers "1" to "12"; aktuell is the stored text as it is, which may name several kinds separated
// by semicolons.
bool Model::GetProfilTypenValues(std::vector<T_LStringW>& werte, T_LStringW& aktuell) const {
    werte.clear();
    for (int i = 1; i <= kProfilTypen; ++i) werte.push_back(T_LStringW::Number(static_cast<long long>(i)));
    aktuell = GetProfilTypenString();
    return true;
}

// Splits at semicolons, trims, and drops empty parts: "1; 3;;" gives "1" and "3". Range and
// duplicates are not checked.
std::vector<T_LStringW> Model::ProfilTypen(const T_LStringW& s) {
    std::vector<T_LStringW> out;
    size_t start = 0;
    // A start equal to the size is one last, empty part. After it start is size + 1, which ends
    // the loop.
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
        // The number comes from the record, so it is checked before it indexes kAktionen; an
        // unknown one shows an empty text.
        const int aktion = f.GetAktion();
        T_ListItem row({f.GetBezeichnung(),
                        aktion >= 0 && aktion < static_cast<int>(std::size(kAktionen)) ? TGetResource().GetText(kAktionen[aktion]) : T_LStringW(),
                        GetBearbeitungsMakroKey_ByKid(f.GetMakro())});
        row.data.id = f.GetID();
        // Position in m_filter, valid only until that list changes.
        row.data.value = i;
        rows.push_back(std::move(row));
    }
}

namespace {
T_FieldContainerDef Felder() {
    T_FieldContainerDef def;
    for (auto [name, caption] : kFelder) def.Add(name, caption);
    return def;
}
}  // namespace

std::unique_ptr<T_FieldContainerDef> Model::GetBearbeitungsFieldContinerDef() const { return std::make_unique<T_FieldContainerDef>(Felder()); }

// Each row carries its index as value, the same number GetAktion returns.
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

// Searches only the profile group of the current system, so that group must be set in the record
// first.
T_ID Model::GetBearbeitungsMakroKid_ByKey(const T_LStringW& kurzbez) const {
    if (!m_ws || kurzbez.empty()) return {};
    auto list = ALU_Bearbeitung::Makros(*m_ws, m_satz.Rec().GetProfilgruppe(), kurzbez);
    return list.empty() ? T_ID() : list.front()->GetKid();
}

// The temporary definition lives until the end of the full expression, so it outlasts the FromBlob
// call.
bool Model::LeseBedingung(const T_Velmar_BearbeitungsFilter& f, T_QueryObject& qo, T_Error& err) const {
    return qo.FromBlob(f.GetBedingung(), *GetBearbeitungsFieldContinerDef(), err);
}

// An entry's link joins it to the one before, so the first row shows none. Every link other than
// Und is shown as "or".
void Model::GetCurFilterQueryItemListe(const T_QueryObject& qo, T_ListItemList& rows) {
    rows.clear();
    const T_FieldContainerDef felder = Felder();
    for (int i = 0; i < qo.GetEntryCount(); ++i) {
        const T_QueryObjectEntryBase* e = qo.GetEntry(i);
        const T_LStringW verkn = i == 0 ? T_LStringW()
                                        : TGetResource().GetText(e->verknuepfung == T_QueryObjectEntryBase::Und ? L"ALU_UND" : L"ALU_ODER");
        rows.push_back(T_ListItem({verkn, e->Text(felder)}, T_ListItemData(T_ID(), i)));
    }
}

// PruefenKopf must come first because it clears m_errors. If it fails, the profile kinds are not
// looked at. A text such as " ; " counts as no kind.
bool Model::Pruefen() {
    if (!PruefenKopf()) return false;
    if (ProfilTypen(GetProfilTypenString()).empty()) m_errors.AddTailErrKey(L"ALU_MSG_PROFILTYPEN_FEHLT");
    return !m_errors.HasErrors();
}

bool Model::DeleteBearbeitungsSystem(const T_ID& id, T_Error& err) {
    if (!m_ws || !ALU_CheckWriteAccess(err)) return false;
    return ALU_DeleteWithOwned(*m_ws, T_Velmar_BearbeitungsSystem::StaticDef(), id, err);
}

// Same order as the texts in GetBearbeitungsFilterListe: name, action, macro.
void Model::GetBearbeitungsFilterDisplayables(T_ListViewColumnDefArray& cols) const {
    cols = {{TGetResource().GetText(L"TST_Bezeichnung"), 200}, {TGetResource().GetText(L"ALU_AKTION"), 120},
            {TGetResource().GetText(L"ALU_BEARBEITUNGSMAKRO"), 150}};
}

// Matches the two texts of each row in GetCurFilterQueryItemListe: link, then condition.
void Model::GetFilterQueryItemDisplayables(T_ListViewColumnDefArray& cols) const {
    cols = {{TGetResource().GetText(L"ALU_VERKNUEPFUNG"), 60}, {TGetResource().GetText(L"PRFI_BEDINGUNGEN"), 300}};
}
