#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/data/Records.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/Archive.h"
#include <functional>
#include <optional>
#include <memory>

template <class BO> using T_ALU_BOListPtr = std::unique_ptr<T_VelmarBOList<BO>>;

using T_VelmarBO_ProfileAllgListe = T_VelmarBOList<T_VelmarBO_ProfileAllg>;
using T_VelmarBO_FalzkzAllgListe = T_VelmarBOList<T_VelmarBO_FalzkzAllg>;
using T_VelmarBO_AusfGruppenListe = T_VelmarBOList<T_VelmarBO_AusfGruppe>;
using T_VelmarBO_AusfuehrungTabListe = T_VelmarBOList<T_VelmarBO_AusfuehrungTab>;
using T_VelmarBO_VglasTabAllgListe = T_VelmarBOList<T_VelmarBO_VglasTabAllg>;
using T_VelmarBO_VglasVarAllgListe = T_VelmarBOList<T_VelmarBO_VglasVarAllg>;
using T_VelmarBO_PreisgruppenListe = T_VelmarBOList<T_VelmarBO_Preisgruppe>;
using T_VelmarBO_AusfPalTechListe = T_VelmarBOList<T_VelmarBO_AusfPalTech>;
using T_VelmarBO_SystemFarbeListe = T_VelmarBOList<T_VelmarBO_SystemFarbe>;
using T_VelmarBO_SystemVorPalObListe = T_VelmarBOList<T_VelmarBO_SystemVorPalOb>;
using T_VelmarBO_VerbinderkennzeichenListe = T_VelmarBOList<T_VelmarBO_Verbinderkennzeichen>;
using T_VelmarBO_TexteEckVbHauptprofilListe = T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>;
using T_VelmarBO_BearbeitungsMakroListe = T_VelmarBOList<T_VelmarBO_BearbeitungsMakro>;

// A condition attribute with its values, in their order.
struct T_ALU_BedingungAttribut {
    T_Velmar_BedingungAttribut attribut;
    std::vector<T_Velmar_BedingungWert> werte;
};

namespace TST {
// Sort order of the sorted list operations: 1 by short name.
using AT_Sortierung = int;
}

// The chooser model: every list a chooser offers, the search pattern, the chosen short name and
// the 3D profile selection. One instance serves every chooser (they are modal).
//
// Lists of profile-group data (profiles, rebate codes, glazing tables and variants, connector
// codes, corner-connection texts) hold the active profile group's rows while the main model
// names one; else every row. Each list operation returns a list the caller owns, or null when
// the database refused the query.
class T_Pac_Model_ALU_Listen : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Listen)
public:
    explicit T_Pac_Model_ALU_Listen(IWorkSpace* ws) : T_Model_Basis(ws) {}

    // ---- the chooser's state
    void SetSuchmuster(const T_LStringW& s) { m_suchmuster = s; }
    const T_LStringW& GetSuchmuster() const { return m_suchmuster; }
    void SetKurzbez(const T_LStringW& k) { m_kurzbez = k; }
    const T_LStringW& GetKurzbez() const { return m_kurzbez; }
    // The colour code list kind 3 lists the finish groups of; the asking page sets it.
    void SetFarbkz(int f) { m_farbkz = f; }
    int GetFarbkz() const { return m_farbkz; }

    // ---- 3D profile selection
    void CreateAuswahl3D() { m_auswahl3D = std::make_unique<T_Kid_Array>(); }
    T_Kid_Array* GetAuswahl3D() const { return m_auswahl3D.get(); }
    void DeleteAuswahl3D() { m_auswahl3D.reset(); }

    // ---- lists
    // Profiles for a selection code: 0 and 10 every kind, 1 to 8 that profile kind, the codes of
    // the system pages the kind they ask for (main profiles, glazing beads, seals, additional
    // profiles). nurAktive 1 leaves inactive profiles out. The records hold what the choosers
    // show and filter by (key, group, short name, designation, kind, active flag, print text);
    // their other fields keep the type defaults.
    T_ALU_BOListPtr<T_VelmarBO_ProfileAllg> GibListeProfile(TST::AT_Sortierung sort, int filter, int nurAktive,
                                                            const T_ID& id1, const T_ID& id2);
    // The same profiles in the same order, each read into one record and handed to each while it
    // holds the row (a chooser over a great many profiles builds no object per row). False, with
    // the errors shown, when the read failed; the rows handed before then are incomplete.
    bool LiesProfile(TST::AT_Sortierung sort, int filter, int nurAktive, const std::function<void(const T_Velmar_ProfileAllg&)>& each);
    // The same read in parts for a long list: the query is taken on the window's thread, the
    // rows may then be read on any thread, at most anzahl of them when it is 0 or more. Errors go
    // to err, not to the user.
    struct T_ProfilAbfrage {
        std::vector<T_FilterOf<T_Velmar_ProfileAllg>> where;
        std::vector<int> kinds;
        TST::AT_Sortierung sort = 1;
    };
    T_ProfilAbfrage ProfilAbfrage(TST::AT_Sortierung sort, int filter, int nurAktive);
    // The one profile of the active group a chooser holds, by key or else by short name, whatever
    // its kind or state: a chooser lists it even where its filter leaves it out.
    T_ProfilAbfrage GehaltenesProfil(const std::optional<T_ID>& id, const std::optional<T_LStringW>& kurz);
    // Counts grenze rows at most when it is 0 or more.
    bool ZaehleProfile(const T_ProfilAbfrage& abfrage, int64_t& anzahl, int64_t grenze = -1);
    static bool LiesProfile(IWorkSpace& ws, const T_ProfilAbfrage& abfrage, int64_t anzahl,
                            const std::function<void(const T_Velmar_ProfileAllg&)>& each, T_Error& err);
    // The same profiles in key order from the key after nach on, anzahl at most: a part of a long
    // list that reads the table's pages in turn.
    static bool LiesProfileAb(IWorkSpace& ws, const T_ProfilAbfrage& abfrage, const T_ID& nach, int64_t anzahl,
                              const std::function<void(const T_Velmar_ProfileAllg&)>& each, T_Error& err);
    T_ALU_BOListPtr<T_VelmarBO_FalzkzAllg> GibListeFalzkz(TST::AT_Sortierung sort, int nurAktive);
    // The finish group standing for every group, or null; the model keeps it.
    T_VelmarBO_AusfGruppe* GetAusfGruppeSterneintrag();
    // Finish groups without the star entry; _Farbkz only those of a colour code.
    T_ALU_BOListPtr<T_VelmarBO_AusfGruppe> GibListeAusfGruppen(TST::AT_Sortierung sort);
    T_ALU_BOListPtr<T_VelmarBO_AusfGruppe> GibListeAusfGruppen_Farbkz(TST::AT_Sortierung sort, int farbkz);
    // Finishes of one table kind (1 two-colour, 2 one-colour, 3 seals, 5 special parts), by number.
    T_ALU_BOListPtr<T_VelmarBO_AusfuehrungTab> GibListeAusfTabellen(int tabellenart);
    T_LStringW GetAusfPalette(const T_ID& palette);
    T_LStringW GibTrennzeichen_Ausfgruppe(const T_ID& ausfGruppe);
    T_ALU_BOListPtr<T_VelmarBO_VglasTabAllg> GibListeVglasTabellen();
    T_ALU_BOListPtr<T_VelmarBO_VglasVarAllg> GibListeAktiverVglasVarianten();
    // Null when there is no manufacturer of that short name.
    T_ALU_BOListPtr<T_VelmarBO_Profilgruppen> GibListeAllerProfilgruppen(const T_LStringW& hersteller);
    T_ALU_BOListPtr<T_VelmarBO_Preisgruppe> GibListePreisGruppen(int farbkz, TST::AT_Sortierung sort);
    T_ALU_BOListPtr<T_VelmarBO_SerienAllg> GibListeAllerAktivenSerien(const T_ID& profilgruppe);
    T_ALU_BOListPtr<T_VelmarBO_AusfPalTech> GibListeAusPaletten();
    T_ALU_BOListPtr<T_VelmarBO_SystemFarbe> GetSystemFarbenListe();
    T_ALU_BOListPtr<T_VelmarBO_SystemVorPalOb> GetSystemVorbehandlungListe() { return SystemListe(L"VORBEHANDLUNG"); }
    T_ALU_BOListPtr<T_VelmarBO_SystemVorPalOb> GetSystemPaletteListe() { return SystemListe(L"PALETTE"); }
    T_ALU_BOListPtr<T_VelmarBO_SystemVorPalOb> GetSystemOberflaecheListe() { return SystemListe(L"OBERFLAECHE"); }
    T_ALU_BOListPtr<T_VelmarBO_SystemVorPalOb> GetSystemWerteDefinitionListe() { return SystemListe(L"WERTEDEFINITION"); }
    T_ALU_BOListPtr<T_VelmarBO_SystemVorPalOb> GetSystemBearbKennungListe() { return SystemListe(L"BEARBKENNUNG"); }
    T_ALU_BOListPtr<T_VelmarBO_Beschichter> GetBeschichterListe();
    // The multilingual print text of a record's print-text blob (empty when it holds none).
    std::vector<uint8_t> GetSystemFarbenDruckText(const T_Archive& blob);
    T_LStringW GetKurzbezSystemVorPalOb_Basiskey(const T_LStringW& basisKey);
    // Null when the profile group has no such attribute.
    std::unique_ptr<T_ALU_BedingungAttribut> GetBedingungAttribut(const T_LStringW& attribut, const T_ID& profilgruppe);
    T_ALU_BOListPtr<T_VelmarBO_Verbinderkennzeichen> GibAktiveListeVerbinderKz();
    T_ALU_BOListPtr<T_VelmarBO_TexteEckVbHauptprofil> GibEckVbHauptprofil();
    T_ALU_BOListPtr<T_VelmarBO_BearbeitungsMakro> GetBearbeitungsMakroListe(const T_ID& bezug);

    // Reading again tells every chooser list to fill itself anew.
    bool ReloadData() override;
    void RefreshData() override {}

    // The profile kinds a selection code stands for; empty: every kind.
    static std::vector<int> ProfilArtenFuerFilter(int filter);

private:
    T_ALU_BOListPtr<T_VelmarBO_SystemVorPalOb> SystemListe(const T_LStringW& art);
    // The active profile group of the main model, null when none is active.
    T_ID AktiveProfilgruppe();
    // The conditions of a profile list; kinds: the kinds it keeps when more than one.
    std::vector<T_FilterOf<T_Velmar_ProfileAllg>> ProfilFilter(int filter, int nurAktive, std::vector<int>& kinds);

    T_LStringW m_suchmuster, m_kurzbez;
    int m_farbkz = 0;
    std::unique_ptr<T_Kid_Array> m_auswahl3D;
    std::unique_ptr<T_VelmarBO_AusfGruppe> m_stern;
    bool m_sternGeladen = false;
};

PX_MODEL_USECASE(T_Uc_ALU_Listen, T_Pac_Model_ALU_Listen);
