#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/Containers.h"
#include "platform/widgets/Widgets.h"
#include <map>

using T_VelmarBO_KomponentenpreisgruppeListe = T_VelmarBOList<T_VelmarBO_Komponentenpreisgruppe>;
// An outside map: per number of the outside component price group, its two price groups.
using T_KomponentenPreisgruppenAussenMap = T_Map<int, T_Velmar_KomponentenPreisgruppenAussen>;

// One component price group of a manufacturer, loaded by its number, with its two outside maps.
class T_Pac_Model_ALU_KomponentenPreisgruppe : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_KomponentenPreisgruppe)
public:
    explicit T_Pac_Model_ALU_KomponentenPreisgruppe(IWorkSpace* ws) : T_Model_Basis(ws) {}

    bool LoadKomponentenPreisgruppe(const T_ID& hersteller, int bezug);
    bool IsGeladen() const { return m_gruppe.Rec().GetID().IsValid(); }
    T_Velmar_Komponentenpreisgruppe& Gruppe() { return m_gruppe.Rec(); }
    int GetBezug() const { return m_gruppe.Rec().GetBezug(); }
    T_LStringW GetBezeichnung() const { return m_gruppe.Rec().GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_gruppe.Rec().SetBezeichnung(b); }
    // The name as loaded: a name kept as it was is never refused for another group's.
    T_LStringW GetOrgBezeichnung() const { return m_gruppe.Loaded().GetBezeichnung(); }
    // The fields of the loaded group as the dialog edits them.
    T_ID GetAusfuehrungsgruppe() const { return m_gruppe.Rec().GetAusfuehrungsgruppe(); }
    void SetAusfuehrungsgruppe(const T_ID& v) { m_gruppe.Rec().SetAusfuehrungsgruppe(v); }
    T_ID GetPreisgruppeEinfarbigProfil() const { return m_gruppe.Rec().GetPreisgruppeEinfarbigProfil(); }
    void SetPreisgruppeEinfarbigProfil(const T_ID& v) { m_gruppe.Rec().SetPreisgruppeEinfarbigProfil(v); }
    T_ID GetPreisgruppeEinfarbigProfilPF() const { return m_gruppe.Rec().GetPreisgruppeEinfarbigProfilPF(); }
    void SetPreisgruppeEinfarbigProfilPF(const T_ID& v) { m_gruppe.Rec().SetPreisgruppeEinfarbigProfilPF(v); }
    T_ID GetPreisgruppeEinfarbigOberfl() const { return m_gruppe.Rec().GetPreisgruppeEinfarbigOberfl(); }
    void SetPreisgruppeEinfarbigOberfl(const T_ID& v) { m_gruppe.Rec().SetPreisgruppeEinfarbigOberfl(v); }
    T_ID GetPreisgruppeEinfarbigOberflPF() const { return m_gruppe.Rec().GetPreisgruppeEinfarbigOberflPF(); }
    void SetPreisgruppeEinfarbigOberflPF(const T_ID& v) { m_gruppe.Rec().SetPreisgruppeEinfarbigOberflPF(v); }
    T_ID GetPreisgruppeZweifarbigProfil() const { return m_gruppe.Rec().GetPreisgruppeZweifarbigProfil(); }
    void SetPreisgruppeZweifarbigProfil(const T_ID& v) { m_gruppe.Rec().SetPreisgruppeZweifarbigProfil(v); }
    T_ID GetPreisgruppeZweifarbigProfilPF() const { return m_gruppe.Rec().GetPreisgruppeZweifarbigProfilPF(); }
    void SetPreisgruppeZweifarbigProfilPF(const T_ID& v) { m_gruppe.Rec().SetPreisgruppeZweifarbigProfilPF(v); }
    T_ID GetPreisgruppeZweifarbigOberfl() const { return m_gruppe.Rec().GetPreisgruppeZweifarbigOberfl(); }
    void SetPreisgruppeZweifarbigOberfl(const T_ID& v) { m_gruppe.Rec().SetPreisgruppeZweifarbigOberfl(v); }
    T_ID GetPreisgruppeZweifarbigOberflPF() const { return m_gruppe.Rec().GetPreisgruppeZweifarbigOberflPF(); }
    void SetPreisgruppeZweifarbigOberflPF(const T_ID& v) { m_gruppe.Rec().SetPreisgruppeZweifarbigOberflPF(v); }
    T_LStringW GetBestellcodeEinfarbigOberfl() const { return m_gruppe.Rec().GetBestellcodeEinfarbigOberfl(); }
    void SetBestellcodeEinfarbigOberfl(const T_LStringW& v) { m_gruppe.Rec().SetBestellcodeEinfarbigOberfl(v); }
    T_LStringW GetBestellcodeZweifarbigOberfl() const { return m_gruppe.Rec().GetBestellcodeZweifarbigOberfl(); }
    void SetBestellcodeZweifarbigOberfl(const T_LStringW& v) { m_gruppe.Rec().SetBestellcodeZweifarbigOberfl(v); }
    T_LStringW GetBestellcodeZweifarbigOberflAussen() const { return m_gruppe.Rec().GetBestellcodeZweifarbigOberflAussen(); }
    void SetBestellcodeZweifarbigOberflAussen(const T_LStringW& v) { m_gruppe.Rec().SetBestellcodeZweifarbigOberflAussen(v); }
    // The map of surfaces (true) or of profiles (false).
    T_KomponentenPreisgruppenAussenMap& Aussen(bool oberflaeche) { return oberflaeche ? m_oberflaeche : m_profile; }

    // Rows of the manufacturer's price groups of a colour code (data: the key), an empty row first.
    bool GetListeAllerPreisGruppen(T_ListItemList& rows, const T_ID& hersteller, int farbkz);
    // Rows of the finish groups, an empty row first.
    bool GetListeAllerAusfuehrungsgruppen(T_ListItemList& rows, const T_ID& hersteller);
    // The names of the manufacturer's groups by number (position n: number n; empty where none).
    bool GetListeKomponentenPreisGruppenByHersteller(T_String_Array& names, const T_ID& hersteller);
    bool IsBezeichnungVorhanden(const T_ID& hersteller, const T_LStringW& name);
    // Writes the loaded group and both maps in one transaction; refused when none is loaded or
    // when the name was changed to one another group of the manufacturer has.
    bool Update_KomponentenPreisgruppe(T_Error& err);

    bool ReloadData() override;
    void RefreshData() override;

private:
    bool LadeKarten(IWorkSpace& ws, T_Error& err);
    T_RootPart<T_Velmar_Komponentenpreisgruppe> m_gruppe;
    T_ModelParts m_parts{m_gruppe};
    T_KomponentenPreisgruppenAussenMap m_profile, m_oberflaeche, m_profileGeladen, m_oberflaecheGeladen;
};

class T_Uc_ALU_KomponentenPreisgruppe : public T_ALU_ModelUseCase<T_Pac_Model_ALU_KomponentenPreisgruppe> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_KomponentenPreisgruppe)
    // The manufacturer the tree made current.
    void SetHersteller(const T_ID& h) { m_hersteller = h; }
    const T_ID& GetHersteller() const { return m_hersteller; }

private:
    T_ID m_hersteller;
};
