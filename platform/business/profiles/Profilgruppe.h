#pragma once
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/MultiLanguageText.h"

// The profile group the page edits or the creation dialog creates. One model serves both: the
// page switches it to editing (SetNeu false), the dialog to creating (SetNeu true).
class T_Pac_Model_ALU_Profilgruppe_bearbeiten : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Profilgruppe_bearbeiten)
public:
    explicit T_Pac_Model_ALU_Profilgruppe_bearbeiten(IWorkSpace* ws, const T_ID* hersteller);

    void SetNeu(bool neu) { m_neu = neu; }
    bool IsNeu() const { return m_neu; }
    // The short name the selection tree chose.
    void SetAktuelleProfilgruppe(const T_LStringW& k) { m_aktuelle = k; }
    const T_LStringW& GetAktuelleProfilgruppe() const { return m_aktuelle; }
    // Loads the group of that short name of the active manufacturer; false when there is none
    // (the model then holds an empty group).
    bool GetProfilGruppe(const T_LStringW& kurzbez);
    // Loads the stored group of that key (editing); false when there is none.
    bool GetProfilGruppe_ByKid(const T_ID& id);

    T_LStringW GetKurzBez() const { return m_rec.GetKurzbezeichnung(); }
    T_LStringW GetBezeichnung() const { return m_rec.GetBezeichnung(); }
    T_LStringW GetOnline() const { return m_rec.GetOnline(); }
    int GetAktivPassiv() const { return m_rec.GetAktiv(); }
    T_LStringW GetBildresource() const { return m_rec.GetBildresource(); }
    const T_MultiLanguageRTFText& GetDruckText() const { return m_druckText; }
    const T_Velmar_Profilgruppen& GetRecord() const { return m_rec; }
    // The group's record, for the page's table.
    T_Velmar_Profilgruppen& Rec() { return m_rec; }

    // Creating: a fresh group of the use case's manufacturer, unless one is being entered.
    void InitProfilgruppe();
    // Takes short name, description, active flag and online text of the record over.
    void UpdateModelProfilgruppe(const T_Velmar_Profilgruppen& rec);
    void SetBildresource(const T_LStringW& b) { m_rec.SetBildresource(b); }
    // The print text to change; SetDruckText commits it to the group.
    T_MultiLanguageRTFText& GetDruckTextForChange() { return m_druckTextAenderung; }
    void SetDruckText();

    bool KurzBezeichnungFehlt() const { return m_rec.GetKurzbezeichnung().Trimmed().empty(); }
    // Another group of the manufacturer has this short name (compared without case).
    bool ProfilGruppeVorhanden() const;

    // Both need the module's exclusive edit access; false with the reasons in err.
    bool AnlegenProfilGruppe(T_Error& err);
    bool UpdateProfilGruppe(T_Error& err);

    bool ReloadData() override;
    void RefreshData() override;

private:
    T_ID Hersteller() const;
    bool Pruefe(T_Error& err) const;
    void Uebernehme(const T_Velmar_Profilgruppen& rec);

    const T_ID* m_hersteller;
    bool m_neu = false;
    T_LStringW m_aktuelle;
    T_Velmar_Profilgruppen m_rec, m_geladen;
    T_MultiLanguageRTFText m_druckText{2}, m_druckTextAenderung{2};
};

class T_Uc_ALU_Profilgruppe : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_Profilgruppe)
    PX_UC_CREATE(T_Uc_ALU_Profilgruppe)
public:
    explicit T_Uc_ALU_Profilgruppe(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws, &m_herstellerID) {}
    T_Pac_Model_ALU_Profilgruppe_bearbeiten* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }
    // The manufacturer a new group is created under (the creation dialog sets it).
    T_ID m_herstellerID;
private:
    T_Pac_Model_ALU_Profilgruppe_bearbeiten m_model;
};
