#pragma once
#include "platform/framework/UseCase.h"

namespace TST {
// Selection kind of a node of the selection tree (0..96).
using AT_Auswahlbaum = int;
}

// The main model: the navigation state the selection tree sets and every list reads.
class T_Pac_Model_ALU_Pexum : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Pexum)
public:
    explicit T_Pac_Model_ALU_Pexum(IWorkSpace* ws) : T_Model_Basis(ws) {}

    void SetzeAktivenHersteller(const T_LStringW& k) { m_hersteller = k; }
    void SetzeAktiveProfilgruppe(const T_LStringW& k) { m_profilgruppe = k; }
    void SetzeAktiveSerie(const T_LStringW& k) { m_serie = k; }
    void SetzeKennungAuswahl(TST::AT_Auswahlbaum k) { m_kennung = k; }
    void SetzeKennungPreisgruppe(int k) { m_kennungPreisgruppe = k; }
    void SetzeKennungAusfTab(int k) { m_kennungAusfTab = k; }
    const T_LStringW& GibAktivenHersteller() const { return m_hersteller; }
    const T_LStringW& GibAktiveProfilgruppe() const { return m_profilgruppe; }
    const T_LStringW& GibAktiveSerie() const { return m_serie; }
    TST::AT_Auswahlbaum GibKennungAuswahl() const { return m_kennung; }
    int GibKennungPreisgruppe() const { return m_kennungPreisgruppe; }
    int GibKennungAusfTab() const { return m_kennungAusfTab; }

    // The client's languages: codes and names, from the texts the installation carries.
    void GetSprachenFromMandantLng(T_LStringW& defaultCode, T_LStringW& defaultName,
                                   T_String_Array& codes, T_String_Array& names);

    bool ReloadData() override { return true; }
    void RefreshData() override {}

    // Manufacturer lock. The password is kept only as a salted hash; it cannot be read back,
    // only checked. An empty password is refused.
    bool Hersteller_Sperren(const T_LStringW& kurzbez, bool lock, const T_LStringW& password);
    bool Hersteller_PasswortPruefen(const T_LStringW& kurzbez, const T_LStringW& password);
    bool Ist_Hersteller_Gesperrt(const T_LStringW& kurzbez);
    // The password dialog's fields; cleared once the dialog's command has used them.
    void Set_Passwort(const T_LStringW& password, const T_LStringW& confirmation) { m_passwort = password; m_passwortB = confirmation; }
    const T_LStringW& Get_Passwort() const { return m_passwort; }
    const T_LStringW& Get_Passwort_B() const { return m_passwortB; }
    void ClearPasswort();

private:
    T_LStringW m_passwort, m_passwortB;
    T_LStringW m_hersteller, m_profilgruppe, m_serie;
    TST::AT_Auswahlbaum m_kennung = 0;
    int m_kennungPreisgruppe = 0, m_kennungAusfTab = 0;
};

class T_Uc_ALU_Pexum : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_Pexum)
    PX_UC_CREATE(T_Uc_ALU_Pexum)
public:
    explicit T_Uc_ALU_Pexum(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}
    T_Pac_Model_ALU_Pexum* GetModel() { return &m_model; }
    T_Model_Basis* GetModelBasis() override { return &m_model; }
    const T_LStringW& GibAktivenHersteller() const { return m_model.GibAktivenHersteller(); }
    const T_LStringW& GibAktiveProfilgruppe() const { return m_model.GibAktiveProfilgruppe(); }
    const T_LStringW& GibAktiveSerie() const { return m_model.GibAktiveSerie(); }
    void SetzeKurzbezProfil(const T_LStringW& k) { m_kurzbezProfil = k; }
    const T_LStringW& GibKurzbezProfil() const { return m_kurzbezProfil; }
private:
    T_Pac_Model_ALU_Pexum m_model;
    T_LStringW m_kurzbezProfil;
};

// The user's rights in the product.
class T_Uc_ALU_FSP : public T_Uc_Basis {
    PX_CLASS(T_Uc_ALU_FSP)
    PX_UC_CREATE(T_Uc_ALU_FSP)
public:
    explicit T_Uc_ALU_FSP(IWorkSpace* ws) : T_Uc_Basis(ws), m_model(ws) {}
    // The rights level the host grants; "USER_ACCESS_ADMIN" raises it.
    int GetUserAccess() const;
    T_Model_Basis* GetModelBasis() override { return &m_model; }
private:
    T_Model_Basis m_model;
};
