#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"

using T_VelmarBO_BedingungAttributListe = T_VelmarBOList<T_VelmarBO_BedingungAttribut>;
// The values of the attribute being edited, in their order.
using T_Velmar_BedingungWertListe = T_ChildPart<T_Velmar_BedingungWert>;

namespace ALU_Bedingung {
// The six areas of a key, in the chooser's order; an area's text key is "ALU_ATTRIBUT_" + word.
inline constexpr const wchar_t* kBereiche[] = {L"LAYOUT", L"PROFILE", L"CONNECTION", L"WALLBOND", L"ACCESSORY", L"OTHER"};
inline constexpr int kMaxNummer = 30;
// At most this many attributes in one profile group.
inline constexpr int kMaxAttribute = 30;
// The key callers keep: "<area>#<number>"; an attribute stored without an area keeps its
// record key and 0 ("<record key>#0"), as older databases have it.
T_LStringW SchluesselText(const T_Velmar_BedingungAttribut& r);
// The attribute of that key part and number in the group; null when there is none.
std::unique_ptr<T_VelmarBO_BedingungAttribut> Finde(IWorkSpace& ws, const T_ID& gruppe, const T_LStringW& teil, int nummer);
}  // namespace ALU_Bedingung

// One condition attribute of a profile group with its values (created for a group or loaded
// by key), and the attributes of a group for the choosers. Values change in memory and reach
// the database with the attribute.
class T_Pac_Model_ALU_BedingungsAttribut : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_BedingungsAttribut)
public:
    explicit T_Pac_Model_ALU_BedingungsAttribut(IWorkSpace* ws);

    // The group the attribute queries work on (the choosers set it).
    T_ID m_IDProfilgruppe;
    // The number the key-number chooser left.
    int m_nChooserNummer = 0;
    void SetProfilgruppe(const T_ID& gruppe) { m_IDProfilgruppe = gruppe; }
    const T_ID& GetProfilgruppe() const { return m_IDProfilgruppe; }

    // One row per attribute of the group, by short name: short name, designation; the row's
    // text data is the attribute's key (ALU_Bedingung::SchluesselText).
    void GibListeAttribute(T_ListItemList& rows) const;
    bool GibListeBediungsAttribute(T_ListItemList& rows) const {
        GibListeAttribute(rows);
        return m_ws && m_IDProfilgruppe.IsValid();
    }
    // The attributes of a group by short name; the caller owns the list.
    std::unique_ptr<T_VelmarBO_BedingungAttributListe> GibListeBedingungsAttribut(const T_ID& profilgruppe) const;
    // The group's attributes under that area word; the caller owns the list.
    std::unique_ptr<T_VelmarBO_BedingungAttributListe> GibListeBedingungsAttribut_NachKey(const T_LStringW& bereich) const;
    void SetChooserKey(const T_LStringW& k) { m_chooserKey = k; }
    const T_LStringW& GetChooserKey() const { return m_chooserKey; }

    // ---- the attribute being edited
    void SetNeuAnlegen(bool neu) { m_neu = neu; }
    bool IstNeuAnlegen() const { return m_neu; }
    // A new, active attribute of the group, without values.
    void CreateBedingungsAttributItem(const T_ID& profilgruppe);
    bool LoadBedingungsAttribut(const T_ID& id);
    T_Velmar_BedingungAttribut& Attribut() { return m_attr.Rec(); }
    T_LStringW GetKurzbezeichnung() const { return m_attr.Rec().GetAttribut(); }
    void SetKurzbezeichnung(const T_LStringW& k) { m_attr.Rec().SetAttribut(k.Trimmed()); }
    T_LStringW GetBezeichnung() const { return m_attr.Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_attr.Rec().SetBezeichnung(b); }
    bool GetAktiv() const { return m_attr.Rec().GetAktiv() == 1; }
    void SetAktiv(bool a) { m_attr.Rec().SetAktiv(a ? 1 : 0); }
    T_LStringW GetKey() const { return m_attr.Rec().GetKey(); }
    void SetKey(const T_LStringW& k) { m_attr.Rec().SetKey(k); }
    int GetKeynummer() const { return m_attr.Rec().GetKeynummer(); }
    void SetKeynummer(int n) { m_attr.Rec().SetKeynummer(n); }
    T_Velmar_BedingungWertListe& GetWerteListe() { return m_werte; }
    // The values' order is their place in the list; their keys are the definitions' short names.
    void SetzeBlobWerte();
    // The short name of the system value definition of that base key; empty when none has it.
    T_LStringW GetKurzbez_SystemWerteDefinition(const T_LStringW& basisKey) const;
    // Index of another value of the list with the key of the value at index, any case; -1: none.
    int GleicherWertKey(int index) const;
    // Short name, key and values as a stored attribute may have them (reasons in the errors).
    bool Validate();
    bool InsertBedingungsAttribut();
    bool UpdateBedingungsAttribut();
    // Deletes a stored attribute with its values.
    bool DeleteBedingungsAttribut(const T_ID& id, T_Error& err);

    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    T_RootPart<T_Velmar_BedingungAttribut> m_attr;
    T_Velmar_BedingungWertListe m_werte{T_Velmar_BedingungWert::F_Attribut, T_Velmar_BedingungWert::F_Reihenfolge};
    T_ModelParts m_parts{m_attr};
    T_LStringW m_chooserKey;
    bool m_neu = false;
};

PX_MODEL_USECASE(T_Uc_ALU_BedingungsAttribut, T_Pac_Model_ALU_BedingungsAttribut);

// The condition attributes' model under its other name.
using T_Pac_Model_BedingungsAttribut = T_Pac_Model_ALU_BedingungsAttribut;
