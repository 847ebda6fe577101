#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include <functional>

using T_Velmar_Preisgruppen = T_Velmar_Preisgruppe;
using T_VelmarBO_Preisgruppen = T_VelmarBO_Preisgruppe;
using T_VelmarBO_PreisgruppenListe = T_VelmarBOList<T_VelmarBO_Preisgruppe>;
using T_VelmarBO_RabattgruppenListe = T_VelmarBOList<T_VelmarBO_Rabattgruppen>;
using T_VelmarBO_ProfPreisgruppenListe = T_VelmarBOList<T_VelmarBO_ProfPreisgruppen>;

// Reading and writing of price groups, discount groups and prices that several models share.
// Short names are compared without regard to case (German rules).
namespace ALU_Preise {

// One write job: runs fn in one transaction after the write-access check; all or nothing.
bool Schreiben(IWorkSpace* ws, T_Error& err, const std::function<bool(IWorkSpace&, T_Error&)>& fn);

// The manufacturer's price groups of a colour code by short name, or those of one short name.
T_VelmarBO_PreisgruppenListe Preisgruppen(IWorkSpace& ws, const T_ID& hersteller, int farbkz,
                                         const T_LStringW& kurzbez = {});
// Deletes a price group with the prices kept in it; refused while a component price group uses it.
bool LoeschePreisgruppe(IWorkSpace* ws, const T_ID& id, T_Error& err);

// The discount groups of a profile group by short name, or those of one short name.
T_VelmarBO_RabattgruppenListe Rabattgruppen(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez = {});
// Deletes a discount group; refused while a price names it.
bool LoescheRabattgruppe(IWorkSpace* ws, const T_ID& id, T_Error& err);

}  // namespace ALU_Preise

// The price-group model of the editor and the copy dialog: one group of a manufacturer and
// colour code (a model part), loaded by short name.
class T_Pac_Model_ALU_Preisgruppen_bearbeiten : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Preisgruppen_bearbeiten)
public:
    explicit T_Pac_Model_ALU_Preisgruppen_bearbeiten(IWorkSpace* ws) : T_Model_Basis(ws) {}

    void SetEmpty();
    int GetKennung() const { return m_gruppe.Rec().GetFarbkz(); }
    void SetKennung(int k) {
        m_gruppe.Rec().SetFarbkz(k);
        m_gruppe.Snapshot().SetFarbkz(k);
    }
    void SetHersteller(const T_ID& h) {
        m_gruppe.Rec().SetHersteller(h);
        m_gruppe.Snapshot().SetHersteller(h);
    }
    const T_LStringW& GetPreisgruppenBez() const { return m_angefragt; }
    void SetPreisgruppenBez(const T_LStringW& k) { m_angefragt = k; }
    const T_LStringW& GetOrgKurzBez() const { return m_org; }
    void SetOrgKurzbez(const T_LStringW& k) { m_org = k; }
    bool GetNeu() const { return m_neu; }
    void SetNeu(bool n) { m_neu = n; }
    T_Velmar_Preisgruppe& Gruppe() { return m_gruppe.Rec(); }
    T_LStringW GetKurzBez() const { return m_gruppe.Rec().GetKurzbezeichnung(); }
    void SetKurzBez(const T_LStringW& k) { m_gruppe.Rec().SetKurzbezeichnung(k.Trimmed()); }
    T_LStringW GetBezeichnung() const { return m_gruppe.Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_gruppe.Rec().SetBezeichnung(b); }

    // Loads the group of that short name; false (fields kept) when there is none.
    bool GetPreisgruppe(const T_ID& hersteller, int farbkz, const T_LStringW& kurzbez);
    bool KurzBezeichnungFehlt() const { return GetKurzBez().Trimmed().empty(); }
    // A group of the model's manufacturer and colour code has the model's short name.
    bool PreisgruppeVorhanden();
    bool PreisGruppeVorhanden(const T_ID& hersteller, int farbkz, const T_LStringW& kurzbez);
    bool AnlegenPreisgruppe(T_Error& err);
    bool UpdatePreisgruppe(T_Error& err);
    // The group (a new one, a copy to be or a stored one) has a short name that no other group
    // of its manufacturer and colour code has; else the reason is in the errors.
    bool Pruefen();
    // Checks and writes the new or stored group in one transaction; refusals in the errors.
    bool Speichern();
    // Copies the group with its prices under the new short name, in one transaction; refusals
    // in the errors.
    bool PreisgruppeSaveAs(const T_ID& hersteller, int farbkz, const T_LStringW& quelle, const T_LStringW& neu);

    bool ReloadData() override;
    void RefreshData() override;

private:
    T_RootPart<T_Velmar_Preisgruppe> m_gruppe;
    T_ModelParts m_parts{m_gruppe};
    T_LStringW m_angefragt, m_org;
    bool m_neu = true;
};

PX_MODEL_USECASE(T_Uc_ALU_Preisgruppe, T_Pac_Model_ALU_Preisgruppen_bearbeiten);
