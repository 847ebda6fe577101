#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/widgets/Widgets.h"
#include <vector>

// The profiles a series permits, listed per usage. A permitted-profile row (ALU_SERZULPROF) is
// one per series and profile and carries an active flag per usage code: a main profile is listed
// under every usage its usage positions give it, and each usage's page reads and switches only
// its own flag (placement and activation set them all alike). Usage codes: 1 doubling, 2 frame, 15 counter, 4 sash, 5 compound, 6 insert,
// 7 coupling, 8 transom, 9 muntin, 10 other (profile kind 1); 14 additional profiles (kind 5).
namespace ALU_SerieZulProfile {
// The profile kind whose rows a usage lists; 0 for a code no page has.
int ProfilArtDerVerwendung(int verwendung);
// The profile's usage positions give it that usage (kind 5 rows need none).
bool HatVerwendung(const T_Velmar_ProfilZulVw& zulVw, int verwendung);
}  // namespace ALU_SerieZulProfile

class T_Pac_Model_ALU_SerieZulProfile : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_SerieZulProfile)
public:
    explicit T_Pac_Model_ALU_SerieZulProfile(IWorkSpace* ws) : T_Model_Basis(ws) {}

    // ---- the navigation state of the selection tree
    T_ID GetAktiveProfilgruppe() const;
    T_ID GetAktiveSerienID() const;
    T_LStringW GetAktiveSerie() const;

    // ---- the query of a page: group, series and its short name
    void SetProfilGrID(const T_ID& id) { m_profilgruppe = id; }
    void SetSerienID(const T_ID& id);
    void SetSerienBez(const T_LStringW& kurz) { m_serienBez = kurz; }
    const T_ID& GetProfilGrID() const { return m_profilgruppe; }
    const T_ID& GetSerienID() const { return m_serie; }
    T_LStringW GetSerienBez() const { return m_serienBez; }
    // The description of the series of the query.
    T_LStringW GetSerienLangBez() const { return m_serienLangBez; }

    // The rows of the query's series for a profile kind and usage: data the permitted-profile
    // row's key; texts profile, width, unit, description, active text. auchInaktive false leaves
    // out profiles that are inactive themselves. Rows of profiles of another group are left out.
    void GibDynamicListeSerieZulProfile(T_ListItemList& rows, int profilArt, int verwendung, bool auchInaktive);

    // One row: loaded, its flag read and set by usage code, written at once.
    bool GetSerieZulProfile(const T_ID& id);
    // The usage's flag: 1 active, 0 inactive; 0 as well when the loaded row is not of the usage's
    // profile kind.
    int GetAktiv(int verwendung) const;
    // Sets the usage's flag only; ignored when the loaded row is not of the usage's profile kind.
    void SetAktiv(int wert, int verwendung);
    // Writes the loaded row (behind the exclusive edit access); false with the reasons in
    // GetErrors(), and the model holds the row as stored again.
    bool UpdateSerieZulProfile(const T_ID& id);

    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    bool PasstZurVerwendung(int verwendung) const;
    T_ID m_profilgruppe, m_serie;
    T_LStringW m_serienBez, m_serienLangBez;
    // The page switches only the flags: they alone are written, onto the row as stored, and a row
    // another session deleted stays deleted.
    T_RootPart<T_Velmar_SerZulProf> m_zul{AktivFelderListe()};
    T_ModelParts m_parts{m_zul};
    static std::vector<T_FieldOf<T_Velmar_SerZulProf>> AktivFelderListe();
};

class T_Uc_ALU_SerieZulProfile : public T_ALU_ModelUseCase<T_Pac_Model_ALU_SerieZulProfile> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_SerieZulProfile)
    // Every permitted-profile row of a series.
    static T_VelmarBOList<T_VelmarBO_SerZulProf> GibListeAllerSerieZulProfile(IWorkSpace& ws, const T_ID& serie, T_Error& err) {
        return T_VelmarBO_SerZulProf::Select(ws, {{"Serie", serie}}, {}, err);
    }
};

// The tab container of the permitted main profiles: its model carries only the tree's code.
class T_Pac_Model_ALU_SerieZulHauptProfile : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_SerieZulHauptProfile)
public:
    explicit T_Pac_Model_ALU_SerieZulHauptProfile(IWorkSpace* ws) : T_Model_Basis(ws) {}
};

PX_MODEL_USECASE(T_Uc_ALU_SerieZulHauptProfile, T_Pac_Model_ALU_SerieZulHauptProfile);
