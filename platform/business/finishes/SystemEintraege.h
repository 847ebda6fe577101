#pragma once
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/Widgets.h"

// One catalogue of system elements (the system colours, or one kind of the pretreatments,
// palettes, surfaces, value definitions and processing codes) with its current item, the element
// a list's edit dialog shows. Short names are unique in the catalogue.
template <class R> class T_ALU_SystemEintragModel : public T_Model_Basis {
public:
    using T_Model_Basis::T_Model_Basis;

    // One row per element: short name, long name, base key, active and system entry as texts.
    void GetSystemKomponentenListe(T_ListItemList& rows) {
        rows.clear();
        if (!m_ws) return;
        T_Error err;
        auto ja = [](bool b) { return TGetResource().GetText(b ? L"TST_JA" : L"TST_NEIN"); };
        for (const auto& e : T_RecordStore::SelectAs<R>(*m_ws, Art(), {{"KurzBez"}}, err)) {
            T_ListItem row({e->GetKurzBez(), e->GetLangBez(), e->GetBasisKey(), ja(e->GetAktiv() != 0), ja(e->GetSystemEintrag() != 0)});
            row.data.id = e->GetID();
            // A system entry shows the lock (picture 0), an own one the open lock (1).
            row.picture = e->GetSystemEintrag() != 0 ? 0 : 1;
            rows.push_back(std::move(row));
        }
    }
    // The elements include a system entry.
    bool CheckSystemKomponente(const T_Kid_Array& ids) {
        if (!m_ws) return false;
        T_Error err;
        for (const T_ID& id : ids)
            if (auto e = T_RecordStore::LoadAs<R>(*m_ws, id, err); e && e->GetSystemEintrag() != 0) return true;
        return false;
    }
    // Deletes the elements in one transaction (references to them are cleared).
    bool DeleteSystemKomponenten(const T_Kid_Array& ids) {
        m_errors.Clear();
        if (!m_ws || !ALU_CheckWriteAccess(m_errors)) return false;
        return ALU_InTransaction(*m_ws, m_errors, [&](IWorkSpace& w, T_Error& e) {
            for (const T_ID& id : ids)
                if (!ALU_DeleteWithOwned(w, R::StaticDef(), id, e)) return false;
            return true;
        });
    }
    bool SetCurSystemFarbItem() {
        m_parts.Clear();
        m_hatItem = false;
        return true;
    }
    bool CreateSystemFarbItem() {
        m_parts.Clear();
        NeuesItem(m_item.Rec());
        m_item.Rec().SetAktiv(1);
        m_parts.TakeSnapshot();
        m_neu = m_hatItem = true;
        return true;
    }
    bool SetCurSystemFarbItem(const T_ID& id) {
        m_errors.Clear();
        m_neu = false;
        m_hatItem = id.IsValid() && m_parts.Load(m_ws, id, m_errors);
        return m_hatItem;
    }
    bool InsertSystemKomponente() {
        if (!m_hatItem || !m_neu || !Pruefen()) return false;
        if (!m_parts.Insert(m_ws, m_item.Rec(), m_errors)) return false;
        m_neu = false;
        return true;
    }
    bool UpdateSystemKomponente() { return m_hatItem && !m_neu && Pruefen() && m_parts.Write(m_ws, m_item.Rec(), {}, true, m_errors); }
    // The one write of the edit dialog's confirm.
    bool Speichern() { return m_neu ? InsertSystemKomponente() : UpdateSystemKomponente(); }
    T_ID GetIdCurFarbItem() const { return m_item.Rec().GetID(); }
    void RemoveSystemFarbItem() { SetCurSystemFarbItem(); }
    bool LoadCurSystemKomponente() { return GetIdCurFarbItem().IsValid() && SetCurSystemFarbItem(GetIdCurFarbItem()); }
    // The short name is there and no other element of the catalogue has it.
    bool ValidateSystemKomponente(const T_LStringW& = {}, const T_LStringW& = {}) { return Pruefen(); }
    bool Pruefen() {
        m_errors.Clear();
        const T_LStringW kurz = m_item.Rec().GetKurzBez().Trimmed();
        if (kurz.empty()) {
            m_errors.AddTailErrKey(L"TST_MSG_Kurzbez_Fehlt");
            return false;
        }
        T_Error err;
        std::vector<T_FilterOf<R>> where = Art();
        where.push_back({"KurzBez", kurz});
        for (const auto& e : T_RecordStore::SelectAs<R>(*m_ws, where, {}, err))
            if (e->GetID() != GetIdCurFarbItem()) {
                m_errors.AddTailErrKey(L"ALU_MSG_SYSTEMEINTRAG_VORHANDEN", kurz);
                return false;
            }
        return true;
    }
    bool IsNew() const { return m_neu; }

    R& Item() { return m_item.Rec(); }
    T_LStringW GetCurItemKurzBez() const { return m_item.Rec().GetKurzBez(); }
    void SetCurItemKurzBez(const T_LStringW& v) { m_item.Rec().SetKurzBez(v); }
    T_LStringW GetCurItemLangBez() const { return m_item.Rec().GetLangBez(); }
    void SetCurItemLangBez(const T_LStringW& v) { m_item.Rec().SetLangBez(v); }
    T_LStringW GetCurItemBasisKey() const { return m_item.Rec().GetBasisKey(); }
    void SetCurItemBasisKey(const T_LStringW& v) { m_item.Rec().SetBasisKey(v); }
    bool IstCurItemSystemEntry() const { return m_item.Rec().GetSystemEintrag() != 0; }
    void SetCurItemSystemEntry(bool v) { m_item.Rec().SetSystemEintrag(v ? 1 : 0); }
    bool IstCurItemAktiv() const { return m_item.Rec().GetAktiv() != 0; }
    void SetCurItemAktiv(bool v) { m_item.Rec().SetAktiv(v ? 1 : 0); }
    std::vector<uint8_t> GetCurItemDruckText() const { return m_item.Rec().GetDruckText(); }
    void SetCurItemDruckText(const std::vector<uint8_t>& v) { m_item.Rec().SetDruckText(v); }

    bool ReloadData() override { return !m_hatItem || m_neu || LoadCurSystemKomponente(); }
    void RefreshData() override { m_parts.Restore(); }

protected:
    // The rows of the catalogue among the table's.
    virtual std::vector<T_FilterOf<R>> Art() const { return {}; }
    virtual void NeuesItem(R&) {}
    T_RootPart<R> m_item;
    T_ModelParts m_parts{m_item};
    bool m_neu = false, m_hatItem = false;
};

class T_Pac_Model_SystemFarbe : public T_ALU_SystemEintragModel<T_Velmar_SystemFarbe> {
    PX_CLASS(T_Pac_Model_SystemFarbe)
public:
    using T_ALU_SystemEintragModel::T_ALU_SystemEintragModel;
    T_LStringW GetCurItemRALFarbe() const { return m_item.Rec().GetRalFarbe(); }
    void SetCurItemRALFarbe(const T_LStringW& v) { m_item.Rec().SetRalFarbe(v); }
    int32_t GetCurItemFarbeRot() const { return m_item.Rec().GetFarbeRot(); }
    int32_t GetCurItemFarbeGruen() const { return m_item.Rec().GetFarbeGruen(); }
    int32_t GetCurItemFarbeBlau() const { return m_item.Rec().GetFarbeBlau(); }
    void SetCurItemFarbeRot(int32_t v) { m_item.Rec().SetFarbeRot(v); }
    void SetCurItemFarbeGruen(int32_t v) { m_item.Rec().SetFarbeGruen(v); }
    void SetCurItemFarbeBlau(int32_t v) { m_item.Rec().SetFarbeBlau(v); }
    const wchar_t* GetCaption() const { return L"ALU_SYSTEMFARBEN"; }
};

// One kind of system entries, named by its business-object class name ("VORBEHANDLUNG",
// "PALETTE", "OBERFLAECHE", "WERTEDEFINITION", "BEARBKENNUNG").
class T_Pac_Model_SystemVorPalOb : public T_ALU_SystemEintragModel<T_Velmar_SystemVorPalOb> {
    PX_CLASS(T_Pac_Model_SystemVorPalOb)
public:
    using T_ALU_SystemEintragModel::T_ALU_SystemEintragModel;
    void SetBoClassname(const T_LStringW& n) { m_art = n; }
    const T_LStringW& GetBoClassname() const { return m_art; }
    // The caption key of the kind.
    T_LStringW GetCaption() const { return L"ALU_SYSTEM_" + m_art; }

protected:
    std::vector<T_FilterOf<T_Velmar_SystemVorPalOb>> Art() const override { return {{"Art", m_art}}; }
    void NeuesItem(T_Velmar_SystemVorPalOb& r) override { r.SetArt(m_art); }

private:
    T_LStringW m_art;
};
