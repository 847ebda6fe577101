#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/processing/BearbeitungsMakro.h"
#include "platform/framework/QueryObject.h"
#include "platform/widgets/Widgets.h"

using T_VelmarBO_BearbeitungsSystemListe = T_VelmarBOList<T_VelmarBO_BearbeitungsSystem>;
// A list's columns: caption, width, numeric.
using T_ListViewColumnDefArray = std::vector<T_ListView::Column>;
// Gives the list those columns.
inline void ApplyColumnInfoToListview(T_ListView& list, T_ListViewColumnDefArray cols) { list.SetColumns(std::move(cols)); }
using T_Velmar_BearbeitungsFilterListe = T_ChildPart<T_Velmar_BearbeitungsFilter>;

// One processing system of a profile group with its ordered filters (created for a group or
// loaded by key). Filters change in memory and reach the database with the system; cancelling
// the system restores them. Short names are unique in the group without regard to case.
class T_Pac_Model_ALU_BearbeitungsSystem_Bearbeiten
    : public T_ALU_BearbeitungsModel<T_Velmar_BearbeitungsSystem, T_VelmarBO_BearbeitungsSystem> {
    PX_CLASS(T_Pac_Model_ALU_BearbeitungsSystem_Bearbeiten)
public:
    explicit T_Pac_Model_ALU_BearbeitungsSystem_Bearbeiten(IWorkSpace* ws) : T_ALU_BearbeitungsModel(ws) { m_parts.Add(m_filter); }

    void SetCurBearbeitungsSystem(bool neu, const T_ID& id);
    void CreateBearbeitungsSystem(const T_ID& profilgruppe) { Anlegen(profilgruppe); }
    bool LoadBearbeitungsSystem(const T_ID& id) { return LadeSatz(id); }
    T_Velmar_BearbeitungsSystem& System() { return m_satz.Rec(); }
    void SetSysBearbKennung(const T_ID& id) { m_satz.Rec().SetBearbKennung(id); }
    T_ID SysBearbKennung() const { return m_satz.Rec().GetBearbKennung(); }
    T_LStringW GetSystemBearbKennungKey_ByKid(const T_ID& id) const;

    // The profile types: every value that can be chosen and the ";"-joined values stored.
    bool GetProfilTypenValues(std::vector<T_LStringW>& werte, T_LStringW& aktuell) const;
    T_LStringW GetProfilTypenString() const { return m_satz.Rec().GetProfiltypen(); }
    void SetProfilTypenString(const T_LStringW& s) { m_satz.Rec().SetProfiltypen(s); }
    // The stored values of a ";"-joined string, each whole (1 is not in "12").
    static std::vector<T_LStringW> ProfilTypen(const T_LStringW& s);

    // ---- the filters (in memory until the system is stored)
    T_Velmar_BearbeitungsFilterListe& Filter() { return m_filter; }
    // The current filter: none, or the one of that key (false when the list has none such).
    void SetCurBearbeitungsFilter() { m_filter.SetCurrent(-1); }
    bool SetCurBearbeitungsFilter(const T_ID& id) {
        m_filter.SetCurrentKey(id);
        return m_filter.Current() != nullptr;
    }
    T_ID GetIdCurBearbeitungsFilter() { return m_filter.Current() ? m_filter.Current()->GetID() : T_ID(); }
    // A new filter at the end, current; RemoveBearbeitungsFilter takes a new one out again.
    bool CreateBearbeitungsFilter() {
        m_filter.Add();
        return true;
    }
    bool RemoveBearbeitungsFilter() { return m_filter.Remove(m_filter.CurrentIndex()); }
    bool DeleteBearbeitungsFilter() { return m_filter.Delete(m_filter.CurrentIndex()); }
    bool DuplicateBearbeitungsFilter() { return m_filter.Duplicate(m_filter.CurrentIndex()) >= 0; }
    // A filter dialog commits its copy into the list itself: nothing is left to take over.
    bool InsertBearbeitungsFilter() { return m_filter.Current() != nullptr; }
    bool UpdateBearbeitungsFilter() { return m_filter.Current() != nullptr; }
    // Of the current filter; empty or nothing without one.
    T_LStringW GetBearbeitungsFilter_Bezeichnung() { return m_filter.Current() ? m_filter.Current()->GetBezeichnung() : T_LStringW(); }
    void SetBearbeitungsFilter_Bezeichnung(const T_LStringW& b) {
        if (m_filter.Current()) m_filter.Current()->SetBezeichnung(b);
    }
    int GetBearbeitungsFilter_Aktion() { return m_filter.Current() ? m_filter.Current()->GetAktion() : 0; }
    void SetBearbeitungsFilter_Aktion(int a) {
        if (m_filter.Current()) m_filter.Current()->SetAktion(a);
    }
    // The columns of the filter list and of a filter's condition list.
    void GetBearbeitungsFilterDisplayables(T_ListViewColumnDefArray& cols) const;
    void GetFilterQueryItemDisplayables(T_ListViewColumnDefArray& cols) const;
    bool MoveUpBearbeitungsFilter(int& i) { return m_filter.Move(i, -1) && (--i, true); }
    bool MoveDownBearbeitungsFilter(int& i) { return m_filter.Move(i, +1) && (++i, true); }
    void GetBearbeitungsFilterListe(T_ListItemList& rows) const;
    // What the filters' conditions may name.
    std::unique_ptr<T_FieldContainerDef> GetBearbeitungsFieldContinerDef() const;
    void GetBearbeitungsFilterAktionListe(T_ListItemList& rows) const;
    T_LStringW GetBearbeitungsMakroKey_ByKid(const T_ID& id) const;
    T_ID GetBearbeitungsMakroKid_ByKey(const T_LStringW& kurzbez) const;
    // A filter's condition tree and back; a tree that does not read is empty (reason in err).
    bool LeseBedingung(const T_Velmar_BearbeitungsFilter& f, T_QueryObject& qo, T_Error& err) const;
    void SchreibeBedingung(T_Velmar_BearbeitungsFilter& f, const T_QueryObject& qo) const { f.SetBedingung(qo.ToBlob()); }
    // The rows of a tree: combination, condition.
    static void GetCurFilterQueryItemListe(const T_QueryObject& qo, T_ListItemList& rows);

    bool CheckBearbeitungsSystem(const T_LStringW& kurzbez, const T_ID& profilgruppe) const { return KurzbezVergeben(kurzbez, profilgruppe); }
    // Short name there and free, a code and profile types chosen (reasons in the errors).
    bool Pruefen();
    bool InsertBearbeitungsSystem() { return Pruefen() && Einfuegen(); }
    bool UpdateBearbeitungsSystem() { return Pruefen() && Schreiben(); }
    // The duplicate dialog's short name as typed.
    T_LStringW GetNeueKurzBez() const { return m_neueKurzbez; }
    void SetNeueKurzBez(const T_LStringW& k) { m_neueKurzbez = k; }
    bool DeleteBearbeitungsSystem(const T_ID& id, T_Error& err);

private:
    T_Velmar_BearbeitungsFilterListe m_filter{T_Velmar_BearbeitungsFilter::F_System, T_Velmar_BearbeitungsFilter::F_Reihenfolge};
};

PX_MODEL_USECASE(T_Uc_ALU_BearbeitungsSystem, T_Pac_Model_ALU_BearbeitungsSystem_Bearbeiten);

namespace ALU_Bearbeitung {
inline T_VelmarBO_BearbeitungsSystemListe Systeme(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez = {}) {
    return T_Pac_Model_ALU_BearbeitungsSystem_Bearbeiten::InGruppe(ws, profilgruppe, kurzbez);
}
inline T_VelmarBO_BearbeitungsSystemListe GibListeBearbeitungsSystem(IWorkSpace& ws, const T_ID& profilgruppe) { return Systeme(ws, profilgruppe); }
}
