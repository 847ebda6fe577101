/*
 * Keeps the preset records and the two statics lists in memory between loading, editing and
 * saving. Loads fill a working copy and a baseline; setters and the row dialog change only the
 * working copy, RefreshData goes back to the baseline, and a successful update moves the baseline
 * forward. Updates go through Write, which checks the access and opens the transaction. Wind-load
 * rows are edited through a separate current row that is copied in and out of the list, so it has
 * to be created or set before it can be added or written back.
 */
#include "platform/business/presets/Vorbelegung.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"
#include <algorithm>
#include <set>

using Model = T_Pac_Model_ALU_Vorbelegung;

// ---- grid

void T_SortInt32Array::AddSortiert(int32_t* value) {
    // Ownership is taken before any return, so the element is freed for a duplicate too; null is
    // ignored.
    std::unique_ptr<int32_t> own(value);
    if (!own) return;
    // The first element not less than the value is both the duplicate check and the insertion
    // point: 1200 into {1000, 1500} finds 1500 and goes before it.
    auto at = std::lower_bound(m_values.begin(), m_values.end(), *own);
    if (at != m_values.end() && *at == *own) return;
    m_values.insert(at, *own);
}

bool T_SortInt32Array::Contains(int32_t v) const { return IndexOf(v) >= 0; }

int T_SortInt32Array::IndexOf(int32_t v) const {
    // The binary search relies on the ascending order that AddSortiert keeps.
    auto at = std::lower_bound(m_values.begin(), m_values.end(), v);
    return at != m_values.end() && *at == v ? static_cast<int>(at - m_values.begin()) : -1;
}

void T_SortInt32Array::RemoveAtIndices(const T_Int32_Array& indices) {
    // Indices mean positions before the removal, so the survivors are collected anew instead of
    // erasing one by one: {800, 1000, 1200} with indices 2, 0, 2, 7 leaves {1000}.
    std::set<int32_t> gone(indices.begin(), indices.end());
    std::vector<int32_t> keep;
    for (int i = 0; i < GetCount(); ++i)
        if (!gone.count(i)) keep.push_back(m_values[i]);
    m_values = std::move(keep);
}

// ---- model

Model::T_Pac_Model_ALU_Vorbelegung(IWorkSpace* ws) : T_Model_Basis(ws) {}

bool Model::MayWrite(T_Error& err) { return ALU_CheckWriteAccess(err); }

bool Model::ReloadData() {
    // Stops at the first area that fails; the areas after it keep their present state. Each load
    // clears the errors first, so those left belong to the last area tried.
    return LoadVorbelegungAnsch() && LoadVorbelegungAusf() && LoadVorbelegungBogen() && LoadVorbelegungSonst() &&
           LoadVorbelegungStatik();
}

void Model::RefreshData() {
    m_anschl.Restore();
    m_ausf.Restore();
    m_bogen.Restore();
    m_sonst.Restore();
    m_statik.Restore();
    m_windlast = m_windlastGeladen;
    m_raster = m_rasterGeladen;
    ResetItemListeWindlastBerechnung();
}

// The common path of all updates: old errors go first, and without a workspace or write access the
// work is never called.
bool Model::Write(const std::function<bool(IWorkSpace&, T_Error&)>& work) {
    m_errors.Clear();
    if (!m_ws) {
        m_errors.AddTailErrKey(L"TDI32_DB_FEHLER");
        return false;
    }
    if (!MayWrite(m_errors)) return false;
    return ALU_InTransaction(*m_ws, m_errors, work);
}

// Statics is not generated here because its loader also reads the two lists.
#define PX_AREA(Area, member)                                                       \
    bool Model::LoadVorbelegung##Area() {                                            \
        m_errors.Clear();                                                            \
        return m_ws && member.Load(*m_ws, m_errors);                                 \
    }
PX_AREA(Ansch, m_anschl)
PX_AREA(Ausf, m_ausf)
PX_AREA(Bogen, m_bogen)
PX_AREA(Sonst, m_sonst)
#undef PX_AREA

bool Model::UpdateVorbelegungAnschl() {
    if (!Write([this](IWorkSpace& ws, T_Error& e) { return m_anschl.Store(ws, e); })) return false;
    // Only after Write has succeeded: this makes the record the baseline for Restore and for the
    // comparison copy that the next Store hands to Upsert.
    m_anschl.Stored();
    return true;
}

bool Model::UpdateVorbelegungAusf() {
    // Checked before Write, so a refusal opens no transaction. Blanks at the ends do not count: "
    // 1234 " passes, "12345" is refused.
    if (m_ausf.Rec().GetRolladenleiste().Trimmed().size() > 4) {
        m_errors.Clear();
        m_errors.AddTailErrKey(L"ALU_MSG_ROLLADENLEISTE_ZU_LANG", m_ausf.Rec().GetRolladenleiste());
        return false;
    }
    if (!Write([this](IWorkSpace& ws, T_Error& e) { return m_ausf.Store(ws, e); })) return false;
    m_ausf.Stored();
    return true;
}

bool Model::UpdateVorbelegungBogen() {
    if (!Write([this](IWorkSpace& ws, T_Error& e) { return m_bogen.Store(ws, e); })) return false;
    m_bogen.Stored();
    return true;
}

bool Model::UpdateVorbelegungSonst() {
    if (!Write([this](IWorkSpace& ws, T_Error& e) { return m_sonst.Store(ws, e); })) return false;
    m_sonst.Stored();
    return true;
}

bool Model::LoadVorbelegungStatik() {
    m_errors.Clear();
    if (!m_ws || !m_statik.Load(*m_ws, m_errors)) return false;
    // Without a stored statics row this is a newly made key, so the selects below find no rows and
    // both lists become empty.
    const T_ID owner = m_statik.Rec().GetID();
    auto rows = T_RecordStore::SelectAs<T_Velmar_VorbelegWindlast>(
        *m_ws, {{T_Velmar_VorbelegWindlast::F_Statik, owner}},
        {{T_Velmar_VorbelegWindlast::F_Position}, {T_Velmar_VorbelegWindlast::F_ID}}, m_errors);
    if (m_errors.HasErrors()) return false;
    auto grid = T_RecordStore::SelectAs<T_Velmar_VorbelegStuetzweite>(
        *m_ws, {{T_Velmar_VorbelegStuetzweite::F_Statik, owner}}, {{T_Velmar_VorbelegStuetzweite::F_Stuetzweite}}, m_errors);
    if (m_errors.HasErrors()) return false;
    // The lists are replaced only after both selects succeeded; a failed read leaves the earlier
    // lists in place.
    m_windlast.clear();
    for (auto& r : rows) {
        T_WindlastBerechnung w;
        // Assigns the record part only; the derived class adds accessors but no data, so the row
        // is complete.
        static_cast<T_Velmar_VorbelegWindlast&>(w) = *r;
        m_windlast.push_back(std::move(w));
    }
    m_raster.RemoveAll();
    // A grid of another tool's making may hold 0 or a value twice: neither is a support distance.
    for (auto& g : grid)
        if (g->GetStuetzweite() != 0) m_raster.AddSortiert(new int32_t(g->GetStuetzweite()));
    m_windlastGeladen = m_windlast;
    m_rasterGeladen = m_raster;
    ResetItemListeWindlastBerechnung();
    return true;
}

bool Model::UpdateVorbelegungStatik() {
    const bool ok = Write([this](IWorkSpace& ws, T_Error& e) {
        if (!m_statik.Store(ws, e)) return false;
        // Read after Store, which may have put the key of an already existing row into the record;
        // the list rows must refer to that key.
        const T_ID owner = m_statik.Rec().GetID();
        // The rows belong to the one statics row and keep their keys: a row as stored is not
        // written, a changed one is updated in place, one gone from the list is deleted.
        using W = T_Velmar_VorbelegWindlast;
        using S = T_Velmar_VorbelegStuetzweite;
        if (!ALU_Parts::StoreOwnedRows<W>(ws, m_windlast, W::F_Statik, W::F_Position, owner, e)) return false;
        auto raster = T_RecordStore::SelectAs<S>(ws, {{S::F_Statik, owner}}, {}, e);
        if (e.HasErrors()) return false;
        int64_t gone = 0;
        std::set<int32_t> gespeichert;
        for (const auto& r : raster) {
            // The insert succeeds only for the first row of a value, so duplicates are deleted
            // like values no longer in the grid. Stored 1000, 1000, 1500 with grid {1000, 2000}:
            // one 1000 stays, the other and 1500 are deleted, and 2000 is inserted below.
            if (m_raster.Contains(r->GetStuetzweite()) && gespeichert.insert(r->GetStuetzweite()).second) continue;
            if (!T_RecordStore::DeleteWhereAs<S>(ws, {{S::F_ID, r->GetID()}}, gone, e)) return false;
        }
        for (int32_t v : m_raster.Values()) {
            if (gespeichert.count(v)) continue;
            S rec;
            rec.SetID(T_KidFactory::GetNewKid());
            rec.SetStatik(owner);
            rec.SetStuetzweite(v);
            if (!T_RecordStore::Insert(ws, rec, e)) return false;
        }
        return true;
    });
    if (!ok) return false;
    m_statik.Stored();
    m_windlastGeladen = m_windlast;
    m_rasterGeladen = m_raster;
    return true;
}

bool Model::IsStatikListenChanged() const {
    // Equal sizes are settled first, so the loop can index both lists. Rows are compared by
    // position, so a changed order counts as a change; the scalar statics values are not looked
    // at.
    if (!(m_raster == m_rasterGeladen) || m_windlast.size() != m_windlastGeladen.size()) return true;
    for (size_t i = 0; i < m_windlast.size(); ++i)
        if (!(static_cast<const T_Record&>(m_windlast[i]) == static_cast<const T_Record&>(m_windlastGeladen[i]))) return true;
    return false;
}

std::vector<int32_t> Model::GibGespeichertesStuetzweitenraster() const {
    std::vector<int32_t> out;
    if (!m_ws) return out;
    T_Error err;
    // A local record and a local error object keep the tab's unsaved edits and the model's errors
    // untouched.
    T_VorbelegSatz<T_Velmar_VorbelegStatik> statik;
    if (!statik.Load(*m_ws, err) || !statik.IsStored()) return out;
    T_SortInt32Array grid;
    for (auto& g : T_RecordStore::SelectAs<T_Velmar_VorbelegStuetzweite>(
             *m_ws, {{T_Velmar_VorbelegStuetzweite::F_Statik, statik.Rec().GetID()}}, {}, err))
        if (g->GetStuetzweite() != 0) grid.AddSortiert(new int32_t(g->GetStuetzweite()));
    return grid.Values();
}

// ---- wind-load rows

void Model::GetListeWindlastBerechnung(T_ListItemList& rows) const {
    for (size_t i = 0; i < m_windlast.size(); ++i) {
        const auto& w = m_windlast[i];
        T_ListItem row({w.GetWindlastKennung(), T_LStringW::Number(static_cast<long long>(w.GetRahmendurchbiegung())),
                        T_TSTFormatFactory::GetPascal_IntFormat().FormatInt(w.GetBemessungswindlast())});
        row.SetIndex(static_cast<int>(i));
        rows.push_back(std::move(row));
    }
}

const T_WindlastBerechnung* Model::GetWindlastBerechnung(int i) const {
    // The pointer goes into the vector and is valid only until the list is next changed.
    return i >= 0 && i < GetAnzahlWindlastBerechnung() ? &m_windlast[i] : nullptr;
}

void Model::CreateItemListeWindlastBerechnung() {
    m_current = std::make_unique<T_WindlastBerechnung>();
    m_currentIndex = -1;
}

bool Model::SetItemListeWindlastBerechnung(int& index) {
    const T_WindlastBerechnung* w = GetWindlastBerechnung(index);
    if (!w) {
        ResetItemListeWindlastBerechnung();
        return false;
    }
    // A copy, so edits reach the list only through UpdateItemListeWindlastBerechnung.
    m_current = std::make_unique<T_WindlastBerechnung>(*w);
    m_currentIndex = index;
    return true;
}

bool Model::AddItemListeWindlastBerechnung(int& index) {
    if (!m_current) return false;
    m_windlast.push_back(*m_current);
    ResetItemListeWindlastBerechnung();
    // Taken after the append: with three rows before, the new one has index 3.
    index = GetAnzahlWindlastBerechnung() - 1;
    return true;
}

bool Model::UpdateItemListeWindlastBerechnung(int& index) {
    if (!m_current || !GetWindlastBerechnung(index)) return false;
    m_windlast[index] = *m_current;
    ResetItemListeWindlastBerechnung();
    return true;
}

bool Model::IsValidWindlastKennung(T_LStringW& message) const {
    if (!m_current) return false;
    // Blanks at the ends and case are ignored, so " a1" collides with "A1". For a new row
    // m_currentIndex is -1 and every list row is compared.
    const T_LStringW kennung = m_current->GetWindlastKennung().Trimmed();
    if (kennung.empty()) {
        message = TGetResource().GetText(L"ALU_MSG_WINDLASTKENNUNG_FEHLT");
        return false;
    }
    for (int i = 0; i < GetAnzahlWindlastBerechnung(); ++i) {
        // The row being edited is a copy of its own list row, which is no other row.
        if (i == m_currentIndex) continue;
        if (m_windlast[i].GetWindlastKennung().Trimmed().Upper() == kennung.Upper()) {
            message = TGetResource().GetText(L"ALU_MSG_WINDLASTKENNUNG_VORHANDEN");
            message = message.Replaced(L"@(1)", kennung);
            return false;
        }
    }
    return true;
}

void Model::KillItemListeWindlastBerechnung(const T_Int32_Array& indices) {
    std::set<int32_t> gone(indices.begin(), indices.end());
    std::vector<T_WindlastBerechnung> keep;
    for (int i = 0; i < GetAnzahlWindlastBerechnung(); ++i)
        if (!gone.count(i)) keep.push_back(m_windlast[i]);
    m_windlast = std::move(keep);
}

// ---- finishes

T_LStringW Model::GibAusfTabelle_AusfTextPal(const T_ID& tabelle) const {
    if (!m_ws || tabelle.IsNull()) return {};
    T_Error err;
    auto t = T_RecordStore::LoadAs<T_Velmar_AusfuehrungTab>(*m_ws, tabelle, err);
    // Two steps, from the finish table to its first palette and on to that palette's text; a
    // missing link at either gives an empty text.
    if (!t || t->GetPalette1().IsNull()) return {};
    auto p = T_RecordStore::LoadAs<T_Velmar_AusfPalTech>(*m_ws, t->GetPalette1(), err);
    return p ? p->GetAusftext() : T_LStringW();
}

T_LStringW Model::GibAusfTabNummer(T_ID& tabelle) const {
    if (!m_ws || tabelle.IsNull()) return {};
    T_Error err;
    auto t = T_RecordStore::LoadAs<T_Velmar_AusfuehrungTab>(*m_ws, tabelle, err);
    return t ? T_TSTFormatFactory::GetFormatAusfuehrungsNr(t->GetAusfNr()) : T_LStringW();
}

// Without a chooser set the result is false and both texts stay as they were.
bool Model::ChooseSystem_Profilfarbe(T_LStringW& name, T_LStringW& text) { return m_systemFarbe && m_systemFarbe(name, text); }
