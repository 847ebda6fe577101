#pragma once
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"

// The maker identifier of one series of the manufacturer being edited.
class T_TarvoSerienID {
public:
    T_TarvoSerienID(const T_ID& serie, const T_LStringW& kurzbez, const T_LStringW& bezeichnung, const T_LStringW& tarvoID)
        : m_serie(serie), m_kurzbez(kurzbez), m_bezeichnung(bezeichnung), m_tarvoID(tarvoID) {}
    const T_ID& GetSerienID() const { return m_serie; }
    const T_LStringW& GetSerienKurzbez() const { return m_kurzbez; }
    const T_LStringW& GetSerienBezeichnung() const { return m_bezeichnung; }
    const T_LStringW& GetSerienTarvoID() const { return m_tarvoID; }
    void SetSerienTarvoID(const T_LStringW& id) { m_tarvoID = id; }
private:
    T_ID m_serie;
    T_LStringW m_kurzbez, m_bezeichnung, m_tarvoID;
};
using T_TarvoSerienIDListe = std::vector<T_TarvoSerienID>;

// The maker's own identifiers of a manufacturer and its series: texts, kept in the
// manufacturer's and the series' records.
class T_Pac_Model_ALU_VerwaltungID : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_VerwaltungID)
public:
    using T_Model_Basis::T_Model_Basis;
    const T_LStringW& GetTarvoHerstellerID() const { return m_herstellerID; }
    void SetTarvoHerstellerID(const T_LStringW& id) { m_herstellerID = id; }

    void CreateTarvoSerienIDListe() { m_liste = std::make_unique<T_TarvoSerienIDListe>(); }
    // The manufacturer's identifier and one entry per series of its profile groups, by profile
    // group and series short name.
    bool FillSerienIDListe(const T_ID& hersteller);
    // Writes the manufacturer's and every series' identifier in one transaction; false with the
    // reasons in the model's errors when the database refused.
    bool SaveTarvoIDs(const T_ID& hersteller);
    void DeleteTarvoSerienIDListe() { m_liste.reset(); }
    T_TarvoSerienIDListe* GetTarvoSerienIDListe() const { return m_liste.get(); }

    bool ReloadData() override { return m_hersteller.IsNull() || FillSerienIDListe(m_hersteller); }
    void RefreshData() override {}
private:
    T_ID m_hersteller;
    T_LStringW m_herstellerID;
    std::unique_ptr<T_TarvoSerienIDListe> m_liste;
};

class T_Uc_ALU_VerwaltungID : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_VerwaltungID)
    PX_UC_CREATE(T_Uc_ALU_VerwaltungID)
public:
    explicit T_Uc_ALU_VerwaltungID(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}
    T_Pac_Model_ALU_VerwaltungID* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }
private:
    T_Pac_Model_ALU_VerwaltungID m_model;
};
