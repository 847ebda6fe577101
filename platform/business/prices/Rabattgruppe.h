#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/prices/Preise.h"
#include "platform/runtime/Containers.h"
#include "platform/services/ProviderServer.h"
#include "platform/widgets/Widgets.h"

class T_Pac_Basis;
class T_Uc_ALU_Rabattgruppe;

// One discount group of a profile group: created (Init after the use case was given the
// profile group) or loaded by key. Short names are unique in the profile group, compared
// without regard to case.
class T_Pac_Model_ALU_Rabattgruppe : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Rabattgruppe)
public:
    explicit T_Pac_Model_ALU_Rabattgruppe(IWorkSpace* ws);
    // A private instance of an agent, on the use case's profile group.
    T_Pac_Model_ALU_Rabattgruppe(T_Pac_Basis* agent, T_Uc_ALU_Rabattgruppe* uc);

    // A new group of the use case's profile group, percentage 0.
    void Init();
    void SetRabattgruppeID(const T_ID& id) { m_id = id; }
    bool LadeRabattgruppe();

    T_Velmar_Rabattgruppen& Gruppe() { return m_gruppe.Rec(); }
    T_LStringW GetKurzbezeichnung() const { return m_gruppe.Rec().GetKurzBez(); }
    void SetKurzbezeichnung(const T_LStringW& k) { m_gruppe.Rec().SetKurzBez(k.Trimmed()); }
    T_LStringW GetBezeichnung() const { return m_gruppe.Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_gruppe.Rec().SetBezeichnung(b); }
    double GetProzentsatz() const { return m_gruppe.Rec().GetProzent(); }
    void SetProzentsatz(double p) { m_gruppe.Rec().SetProzent(p); }

    // Another group of the profile group has the model's short name.
    bool RabattgruppeVorhanden();
    bool IsRabattgruppeVorhanden(const T_ID& profilgruppe, const T_LStringW& kurzbez);
    // The short name is there and no other group of the profile group has it; else the reason
    // is in the errors.
    bool Pruefen() { return NameGeht(); }
    // The same for the copy to be in the active profile group (its short name as typed).
    bool PruefenKopie();
    bool InsertRabattgruppe();
    bool UpdateRabattgruppe();
    // Copies the stored group under the new short name.
    bool RabattgruppeSaveAs(const T_ID& quelle, const T_LStringW& neu);
    T_ID GibIDAktiveProfilgruppe() const;

    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    // The short name is there and no other group of the profile group has it (reasons in m_errors).
    bool NameGeht();
    T_Uc_ALU_Rabattgruppe* m_uc = nullptr;
    T_RootPart<T_Velmar_Rabattgruppen> m_gruppe;
    T_ModelParts m_parts{m_gruppe};
    T_ID m_id;
};

class T_Uc_ALU_Rabattgruppe : public T_ALU_ModelUseCase<T_Pac_Model_ALU_Rabattgruppe> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_Rabattgruppe)
    void SetzeIDProfilgruppe(const T_ID& id) { m_profilgruppe = id; }
    const T_ID& GibIDProfilgruppe() const { return m_profilgruppe; }

private:
    T_ID m_profilgruppe;
};

// The lists of the discount-group chooser: the active profile group's discount groups.
class T_Pac_Model_ALU_Version6 : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Version6)
public:
    explicit T_Pac_Model_ALU_Version6(IWorkSpace* ws) : T_Model_Basis(ws) {}
    // First the no-entry row ("TST_KeinEintrag"), then short name, designation and rate of each
    // group by short name.
    void GibListe_RabattGruppen(T_ListItemList& rows) const;
    // The in-glass muntins by their stable number: number, designation, width; the number as
    // the row's index (muntins area).
    void GetListeSprosseImGlas(T_ListItemList& rows) const;
    // The inner-muntin colours by number: number, short name, designation, RAL tone.
    void GetListeFarbenInnenliegendeSprosse(T_ListItemList& rows) const;
    // The roller-shutter catalogue's guide finishes, and its box finishes for the table code
    // "AK" (none for another), by code: "KURZBEZEICHNUNG" the code, "BEZEICHNUNG" (series area).
    void GetListeAusfuehrungRolladen(T_DList<T_ParamContainer>& rows) const;
    void GetListeAusfuehrungRolladenKasten(T_DList<T_ParamContainer>& rows, const T_LStringW& kennung) const;
};

PX_MODEL_USECASE(T_Uc_ALU_Version6, T_Pac_Model_ALU_Version6);
