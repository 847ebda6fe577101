#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"

// One series of the manufacturer being edited, with its maker identifier.
class T_TarvoSerienID : public T_Velmar_SerienAllg {
public:
    T_ID GetSerienID() const { return GetID(); }
    T_LStringW GetSerienKurzbez() const { return GetKurzbezeichnung(); }
    T_LStringW GetSerienBezeichnung() const { return GetBezeichnung(); }
    T_LStringW GetSerienTarvoID() const { return GetTarvoID(); }
    void SetSerienTarvoID(const T_LStringW& id) { SetTarvoID(id); }
};
// The series of the manufacturer's profile groups, by group and series short name: rows the
// manufacturer reaches through its groups; only their identifier is written.
using T_TarvoSerienIDListe = T_ReachedPart<T_TarvoSerienID>;

// The maker's own identifiers of a manufacturer and its series: texts, kept in the
// manufacturer's and the series' records. A maker-internal tool: written whatever the access.
class T_Pac_Model_ALU_VerwaltungID : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_VerwaltungID)
public:
    explicit T_Pac_Model_ALU_VerwaltungID(IWorkSpace* ws);
    T_LStringW GetTarvoHerstellerID() const { return m_hersteller.Rec().GetTarvoID(); }
    void SetTarvoHerstellerID(const T_LStringW& id) { m_hersteller.Rec().SetTarvoID(id); }

    void CreateTarvoSerienIDListe() { m_parts.Clear(); }
    // The manufacturer's identifier and one entry per series of its profile groups.
    bool FillSerienIDListe(const T_ID& hersteller);
    // Writes the manufacturer's and every changed series' identifier in one transaction; false
    // with the reasons in the model's errors when the database refused.
    bool SaveTarvoIDs(const T_ID& hersteller);
    void DeleteTarvoSerienIDListe() { m_parts.Clear(); }
    T_TarvoSerienIDListe* GetTarvoSerienIDListe() { return &m_serien; }

    bool ReloadData() override { return m_id.IsNull() || FillSerienIDListe(m_id); }
    void RefreshData() override { m_parts.Restore(); }
private:
    T_ID m_id;
    T_RootPart<T_Velmar_Hersteller> m_hersteller{{T_Velmar_Hersteller::F_TarvoID}};
    T_TarvoSerienIDListe m_serien{T_TarvoSerienIDListe::Via::Of<T_Velmar_Profilgruppen>(T_Velmar_Profilgruppen::F_Hersteller,
                                   T_Velmar_Profilgruppen::F_Kurzbezeichnung),
                                  T_Velmar_SerienAllg::F_Profilgruppe, T_Velmar_SerienAllg::F_Kurzbezeichnung,
                                  {T_Velmar_SerienAllg::F_TarvoID}};
    T_ModelParts m_parts{m_hersteller};
};

PX_MODEL_USECASE(T_Uc_ALU_VerwaltungID, T_Pac_Model_ALU_VerwaltungID);
