#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/data/BusinessObject.h"
#include "platform/data/Records.h"
#include "platform/framework/Model.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"
#include <functional>
#include <memory>
#include <vector>

// Muntin variants of a profile group: number 1-999 (unique in the group, the short name its
// plain decimal text), muntin type 1-6 fixed at creation, the type's profiles and connections,
// the in-glass muntin (types 5 and 6) by its stable number, and the permitted profiles. Every
// write checks the exclusive edit access and runs in one transaction.

using T_VelmarBO_SysSprossenVarAllgListe = T_VelmarBOList<T_VelmarBO_SysSprossenVarAllg>;
using T_VelmarBO_SprossenVarZulProfListe = T_VelmarBOList<T_VelmarBO_SprossenVarZulProf>;

namespace ALU_Sprossen {
constexpr int kMinNummer = 1;
constexpr int kMaxNummer = 999;
// The number of a short name: plain decimal digits only; 0 for anything else.
int Nummer(const T_LStringW& kurzbez);
// The number as the lists show it: three digits with leading zeros (7 as "007").
T_LStringW NummerText(int nummer);
// The text key of a muntin type (1-6) and of an orientation (0-2).
const wchar_t* TypKey(int typ);
const wchar_t* LageKey(int lage);
// Permits every muntin variant of the profile's group and of the type(s) the profile
// may serve to the profile (a new profile's placement), with the active value given; with alle
// (a profile saved as a copy) every variant of the group, when the profile serves any type. Rows
// it has already stay.
bool InsertSprossenVarZulProfile(IWorkSpace& ws, const T_ID& profil, T_Error& err, int aktiv = 1, bool alle = false);
}  // namespace ALU_Sprossen

class T_Pac_Model_ALU_Sprossenvariante : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Sprossenvariante)
public:
    explicit T_Pac_Model_ALU_Sprossenvariante(IWorkSpace* ws) : T_Model_Basis(ws) {}
    // A private model of a creation or save-as dialog, on the use case's context.
    T_Pac_Model_ALU_Sprossenvariante(void* agent, class T_Uc_ALU_Sprossenvariante* uc);

    bool ReloadData() override;
    void RefreshData() override;
    void Init();

    void SetzeAktuellenSprossentyp(int typ) { m_aktuellerTyp = typ; }
    int GibAktuellenSprossentyp() const { return m_aktuellerTyp; }

    // The general data of the context's variant (group and short name).
    bool LoadSprossenVarAllg();
    // Writes the general data; a number outside 1-999 ("TST_MSG_SPROSSENNR_BEREICH") or another
    // variant's ("TST_SPROSVAR_VORHANDEN") is refused. The type never changes.
    bool UpdateSprossenVarAllg();
    // Inserts a new variant of the general data in the context's group with its type row.
    bool InsertSysSprossenvarAllg();

    // The general data's accessors: name -> field of the variant's record.
#define PX_SPROSS_ALLG(Name, Feld, Typ, Param)                   \
    Typ Get##Name() const { return m_allg.Get##Feld(); }         \
    void Set##Name(Param v) { m_allg.Set##Feld(v); }
    PX_SPROSS_ALLG(Aktiv_Allg, Aktiv, int, int)
    PX_SPROSS_ALLG(Lage_Allg, Lage, int, int)
    PX_SPROSS_ALLG(NrSprossenVariante_Allg, Nummer, int, int)
    PX_SPROSS_ALLG(SprossenTyp_Allg, SprossenTyp, int, int)
    PX_SPROSS_ALLG(Bezeichnung_Allg, Bezeichnung, T_LStringW, const T_LStringW&)
    PX_SPROSS_ALLG(Online_Allg, Online, T_LStringW, const T_LStringW&)
#undef PX_SPROSS_ALLG
    std::vector<uint8_t> GetDruckText() const { return m_allg.GetDruckText(); }
    void SetDruckText(const std::vector<uint8_t>& t) { m_allg.SetDruckText(t); }
    const T_Velmar_SysSprossenVarAllg& Allg() const { return m_allg; }

    // The type pages: each loads the variant's type row and writes it back.
#define PX_SPROSS_TYP(Load, Update, N) \
    bool Load() { return LadeTyp(); }  \
    bool Update() { return SchreibeTyp(N); }
    PX_SPROSS_TYP(LoadSprossentyp1, UpdateSprossentyp1, 1)
    PX_SPROSS_TYP(LoadSprossentyp2, UpdateSprossentyp2, 2)
    PX_SPROSS_TYP(LoadSprossentyp3, UpdateSprossentyp3, 3)
    PX_SPROSS_TYP(LoadSprossentyp4, UpdateSprossentyp4, 4)
    PX_SPROSS_TYP(LoadSprossentyp5, UpdateSprossentyp5, 5)
    PX_SPROSS_TYP(LoadSprossentyp6, UpdateSprossentyp6, 6)
#undef PX_SPROSS_TYP

    // The accessors of each page, declared once: page name -> field of the type row.
#define PX_SPROSS_PROFIL(Lesen, Schreiben, Leeren, Feld)                           \
    T_ID Lesen() const { return m_typ.Get##Feld(); }                              \
    void Schreiben(const T_ID& id) { m_typ.Set##Feld(id); }                       \
    void Leeren() { m_typ.Set##Feld(T_ID()); }
#define PX_SPROSS_TEXT(Name, Feld)                                                \
    T_LStringW Get##Name() const { return m_typ.Get##Feld(); }                    \
    void Set##Name(const T_LStringW& v) { m_typ.Set##Feld(v); }
#include "platform/business/muntins/SprossenTypFelder.def"
#undef PX_SPROSS_PROFIL
#undef PX_SPROSS_TEXT
    double GetEinstandRahmen_Typ3() const { return m_typ.GetEinstandRahmen(); }
    void SetEinstandRahmen_Typ3(double v) { m_typ.SetEinstandRahmen(v); }
    // The in-glass muntin by its stable number as text (empty: none).
    T_LStringW GetSprosseImGlas_Typ5() const { return GlasText(); }
    void SetSprosseImGlas_Typ5(const T_LStringW& t) { SetzeGlas(t); }
    T_LStringW GetSprosseImGlas_Typ6() const { return GlasText(); }
    void SetSprosseImGlas_Typ6(const T_LStringW& t) { SetzeGlas(t); }
    const T_Velmar_SysSprossenVarTyp& Typ() const { return m_typ; }

    T_ID GibIDProfileAllg(const T_LStringW& kurzbez) const;
    bool GibBezeichnungenProfileAllg(const T_ID& profil, T_LStringW& kurzbez, T_LStringW& bezeichnung) const;
    double GibBreiteProfileAllg(const T_ID& profil) const;
    T_LStringW GibMengeneinheitProfileAllg(const T_ID& profil) const;

    const T_LStringW& GibVariantenkurzbez() const { return m_kurzbez; }
    void SetzeVariantenkurzbez(const T_LStringW& k) { m_kurzbez = k; }
    const T_LStringW& GibNeueKurzbezeichnung() const { return m_neueKurzbez; }
    void SetzeNeueKurzbezeichnung(const T_LStringW& k) { m_neueKurzbez = k; }
    const T_ID& GibProfilgruppenID() const { return m_gruppe; }
    void SetzeProfilgruppenID(const T_ID& g) { m_gruppe = g; }
    const T_ID& GibNeueVariantenID() const { return m_neueId; }
    T_ID GibVariantenID() const { return m_allg.GetID(); }

    // Another variant of the group has the new short name's number, or that number.
    bool SprossenvarVorhanden() const;
    bool SprossenvarVorhanden(int nummer) const;
    // The proposal for a new variant: the number after the group's highest (the first free one
    // when 999 is taken); empty when every number is taken.
    T_LStringW HoleNextVariante() const;
    // Copies the loaded variant (general and type data, permitted profiles) under the number of
    // that text; one transaction.
    bool SpeichernUnter(const T_LStringW& neueNummer);
    // Sash-type systems exist in the group's series (activation is offered).
    bool IsSerieFlgVorhanden() const;
    bool IsSerieFluegelVorhanden_forcopy() const { return IsSerieFlgVorhanden(); }
    // The variant a creation or copy just made, for the activation that follows it.
    void SetzeNeueVariantenID(const T_ID& id) { m_neueId = id; }
    // The sash systems of the group's series, by their short names.
    T_VelmarBOList<T_VelmarBO_SerFlg> GibListeSerienFluegel_OrderbyFluegelsystem() const;
    T_LStringW GibKurzbezeichnungSerienAllg(const T_ID& serie) const;
    // The variant's permission in one sash system (made where it has none); checks the access.
    bool UpdateSerFlgZulSprossenvar(const T_ID& serFlg, const T_ID& variante, int aktiv);
    // Grants the variant in every one of those sash systems; one transaction.
    bool SerFlgZulSprossenvarUpdaten(const std::vector<T_ID>& serFlg, const T_ID& variante);

    T_VelmarBO_SysSprossenVarAllgListe* GibListeSprossenvar();
    T_VelmarBO_SysSprossenVarAllgListe* GibListeSprossenvarNachVariante(int nummer);
    // The permitted profiles of the loaded variant with their profile's short name.
    std::unique_ptr<T_VelmarBO_SprossenVarZulProfListe> GibDynamicListeSprossenvarZulProf();
    int GibAktivSprossenvarZulProf(const T_ID& zulProf) const;
    // Switches the permitted profiles to active (1) or passive; one transaction.
    bool SprossenvarZulProfSwitchAktiv(const std::vector<T_ID>& zulProf, int aktiv);

    // The in-glass muntin of that stable number: designation and width; false when there is none.
    bool GetSprosseImGlas(const T_LStringW& nummer, T_LStringW& bezeichnung, T_LStringW& breite) const;
    // The glass product's catalogue of system muntins, where it is installed: its choice gives
    // number, designation and width; its description tells those of a number, and a new number
    // when the catalogue has renumbered that muntin.
    struct T_SystemSprossen {
        std::function<bool(T_LStringW& nummer, T_LStringW& bezeichnung, T_LStringW& breite)> waehlen;
        std::function<bool(int nummer, T_LStringW& bezeichnung, T_LStringW& breite, bool& umnummeriert, T_LStringW& neueNummer)> beschreiben;
    };
    void SetSystemSprossen(T_SystemSprossen katalog) { m_systemSprossen = std::move(katalog); }
    bool HatSystemSprossen() const { return m_systemSprossen.waehlen != nullptr; }
    // A system muntin chosen; false (all empty) when none was or there is no catalogue.
    bool ChooseSystemSprosse(T_LStringW& nummer, T_LStringW& bezeichnung, T_LStringW& breite) const;
    // A stored system muntin described; false when the catalogue does not know it.
    bool GetSystemSprosse_Data(int nummer, T_LStringW& bezeichnung, T_LStringW& breite, bool& umnummeriert,
                               T_LStringW& neueNummer) const;

private:
    bool LadeTyp();
    bool SchreibeTyp(int typ);
    T_LStringW GlasText() const;
    void SetzeGlas(const T_LStringW& t);
    bool NummerPruefen(int nummer, const T_ID& eigene, const wchar_t* vorhandenKey);

    T_ID m_gruppe, m_neueId;
    T_LStringW m_kurzbez, m_neueKurzbez;
    int m_aktuellerTyp = 0;
    T_Velmar_SysSprossenVarAllg m_allg, m_allgGeladen;
    T_Velmar_SysSprossenVarTyp m_typ, m_typGeladen;
    std::unique_ptr<T_VelmarBO_SysSprossenVarAllgListe> m_liste;
    T_SystemSprossen m_systemSprossen;
};

class T_Uc_ALU_Sprossenvariante : public T_ALU_ModelUseCase<T_Pac_Model_ALU_Sprossenvariante> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_Sprossenvariante)
    void SetzeVariantenkurzbez(const T_LStringW& k) {
        m_kurzbez = k;
        m_model.SetzeVariantenkurzbez(k);
    }
    void SetzeProfilgruppenID(const T_ID& g) {
        m_gruppe = g;
        m_model.SetzeProfilgruppenID(g);
    }
    const T_LStringW& GibVariantenkurzbez() const { return m_kurzbez; }
    const T_ID& GibProfilgruppenID() const { return m_gruppe; }
    T_ID GibVariantenID() const { return m_model.GibVariantenID(); }
    // Deletes the variant with its type row and permitted profiles; false when refused (the
    // reason in the model's errors).
    bool LoescheSprossenvariante(const T_ID& variante);

private:
    T_LStringW m_kurzbez;
    T_ID m_gruppe;
};
