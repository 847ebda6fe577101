#pragma once
#include "platform/business/common/AktivPassiv.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/business/series/SystemUseCases.h"
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "platform/data/DynamicData.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Widgets.h"
#include <array>
#include <functional>
#include <vector>

class T_Pac_Basis;
using T_VelmarBO_SysKoppZusatzprofListe = T_VelmarBOList<T_VelmarBO_SysKoppZusatzprof>;
// The coupling table's rows as the model holds them: the rows of the system, in their order.
using T_Velmar_KoppTab_RahmenListe = T_ChildPart<T_Velmar_KoppTab_Rahmen>;
using T_Velmar_KoppTab_KopplungListe = T_ChildPart<T_Velmar_KoppTab_Kopplung>;

namespace ALU_Kopp {
// The system kind of window coupling systems among the general systems of a profile group.
constexpr int kArt = 3;
// The template kind of coupling templates in the store of 3D templates.
constexpr int kVorlagenArt = T_ALU_Vorlage3D::kKopplungsArt;
constexpr int kSlots = T_ALU_Vorlage3D::Kopplung::kSlots;
// The chooser list kind of the coupling systems of the active profile group.
constexpr int kListentyp = 13;
}  // namespace ALU_Kopp

// The 3D template of a coupling system: the template document of the store of 3D templates
// (kind 12) whose "coupling" part names two frames, exactly ten coupling slots and the overall
// width; the document itself is the 3D drawing, its picture PNG or SVG.
class KoppsysImport3D {
public:
    struct Rahmen {
        T_LStringW profil, kennung;
    };
    struct Slot {
        T_LStringW profil, kennung;
        bool massgebend = false, varBreite = false;
    };
    KoppsysImport3D() = default;
    void Init() { *this = KoppsysImport3D(); }
    void Set(const KoppsysImport3D& o) { *this = o; }
    // Reads a template document; false with "ALU_VORLAGE_UNGUELTIG" (and the cause) or
    // "ALU_KOPP_BILD_UNGUELTIG", and this template unchanged, for one that does not parse.
    bool Lesen(const X_Blob& dokument, T_Error& err);
    // A document of this template (what the demo and the tests store).
    X_Blob Dokument() const;
    // This template as the template editor edits it.
    T_ALU_Vorlage3D Vorlage3D() const;

    T_LStringW profilgruppeBez;  // filled in before a template is chosen or edited
    T_LStringW kurzbezeichnung;
    T_LStringW name;
    X_Blob vorlage;  // the 3D drawing: the template document
    X_Blob bild;     // the picture of the coupling system
    double breite = 0;
    std::array<Rahmen, 2> rahmen;  // left/top, right/bottom
    std::array<Slot, ALU_Kopp::kSlots> slots;
    bool gelesen = false;  // a template was read
};

// The window coupling system the use case names (profile group and short name): general data,
// overall width, template and picture, the coupling table, its permitted and add-on profiles.
// One instance behind every component of the editor; the create and save-as dialogs build their
// own on the same use case. Every write checks the exclusive edit access and runs in one
// transaction.
class T_Pac_Model_ALU_FensterKopp : public T_ALU_SystemModelBasis {
    PX_CLASS(T_Pac_Model_ALU_FensterKopp)
public:
    T_Pac_Model_ALU_FensterKopp(IWorkSpace* ws, T_Uc_ALU_FensterKopp* uc);
    T_Pac_Model_ALU_FensterKopp(T_Pac_Basis* agent, T_Uc_ALU_FensterKopp* uc);
    T_Uc_ALU_FensterKopp* GetUseCase() const { return m_uc; }

    // ---- systems
    T_ID GibIDProfilgruppe() const;
    // The coupling systems of the use case's profile group, by short name; the model keeps them.
    T_VelmarBO_SystemeAllgListe& GibListeFensterKoppSystem();
    T_LStringW GibAktuelleKurzbezeichnung() const { return m_root.Rec().GetKurzbezeichnung(); }
    T_LStringW GibAktuelleLangbezeichnung() const { return m_root.Rec().GetBezeichnung(); }
    T_ID GibIDSystem() const { return m_root.Rec().GetID(); }
    void SetzeNeueKurzbezeichnung(const T_LStringW& k) { m_neueKurzbez = k; }
    const T_LStringW& GibNeueKurzbezeichnung() const { return m_neueKurzbez; }
    T_ID GibNeueSystemID() const;
    bool GibIDSystemAllg(const T_LStringW& kurz, T_ID& id);
    bool SystemKurzbezVorhanden(const T_LStringW& kurz);
    bool SystemKurzbezVorhanden();
    // Outer-frame systems in the series of the group in which a coupling system may be permitted.
    bool IsSerieBldvorhanden();
    bool Exist_SerBld() { return IsSerieBldvorhanden(); }

    // ---- general data
    // Reads the coupling system the use case names with its rows; an empty one when there is none.
    bool LoadFensterKoppSysAllg();
    // A new, empty coupling system (active, any position) of the use case's profile group.
    void Init();
    T_LStringW GetKurzbezeichnung_Allg() const { return m_root.Rec().GetKurzbezeichnung(); }
    T_LStringW GetBezeichnung_Allg() const { return m_root.Rec().GetBezeichnung(); }
    T_LStringW GetOnline_Allg() const { return m_root.Rec().GetOnline(); }
    int GetAktiv_Allg() const { return m_root.Rec().GetAktiv(); }
    int GetLage_Allg() const { return m_root.Rec().GetLage(); }
    double GetBreite_Allg() const { return m_daten.Rec().GetBreite(); }
    void SetKurzbezeichnung_Allg(const T_LStringW& v) { m_root.Rec().SetKurzbezeichnung(v); }
    void SetBezeichnung_Allg(const T_LStringW& v) { m_root.Rec().SetBezeichnung(v); }
    void SetOnline_Allg(const T_LStringW& v) { m_root.Rec().SetOnline(v); }
    void SetAktiv_Allg(const int& v) { m_root.Rec().SetAktiv(v); }
    // 0 any, 1 horizontal, 2 vertical; another value is kept out.
    void SetLage_Allg(const int& v);
    void SetBreite_Allg(const double& v) { m_daten.Rec().SetBreite(v); }
    const T_MultiLanguageRTFText& GetDruckText() const { return m_druckText; }
    T_MultiLanguageRTFText& GetDruckTextForChange() { return m_druckText; }
    void SetDruckText() { m_root.Rec().SetDruckText(m_druckText.ToBlob()); }
    X_Blob Get3DBlob() const { return m_daten.Rec().GetVorlage(); }
    void Set3DBlob(const X_Blob& b) { m_daten.Rec().SetVorlage(b); }
    X_Blob GetPictureBlob() const { return m_daten.Rec().GetBild(); }
    void SetPictureBlob(const X_Blob& b) { m_daten.Rec().SetBild(b); }
    // Writes the system with its width, template, picture, frame and coupling rows in one
    // transaction (short name trimmed, not empty, unique in the group).
    bool UpdateFensterKoppSysAllg();
    // The general data as last read or written (a cancelled general tab).
    void RestoreAllg();

    // ---- creating and copying
    T_LStringW GibAktiveProfilgruppe_Bez() const;
    // Offers the coupling templates of the catalogue, where the user may also make one (stored
    // at once); the chosen one is read into the template.
    bool Choose3DVorlage(KoppsysImport3D& vorlage);
    // The template editor: a new document for the drawing; false when cancelled or refused.
    bool Edit3DVorlage(const X_Blob& dokument, bool, KoppsysImport3D& vorlage);
    // Inserts the general data held as a new system of that kind with its frame and coupling
    // rows from the template, in one transaction; refused without a template.
    bool InsertSystemAllg(int art, const T_ID&, const T_ID&, KoppsysImport3D& vorlage);
    // Copies the system the use case names with all it owns (not where it is permitted) under
    // the new short name, in one transaction; false with the reasons in the errors.
    bool SpeichernUnter(const T_LStringW& neu);
    // An editor in place of the template editor (a tool that makes the document); none: the
    // template editor, which also reads a template from a file and writes one.
    using T_Editor = std::function<bool(const X_Blob& dokument, X_Blob& neu)>;
    static void SetEdit3DVorlageHook(T_Editor editor);
    // How the template editor shows a coupling template: width, frames and slots of the group's
    // profiles, a file read or written checked as a coupling system reads it.
    T_ALU_Vorlage3DForm VorlagenForm() const;

    // ---- coupling table
    T_Velmar_KoppTab_RahmenListe& GetRahmenliste() { return m_rahmen; }
    T_Velmar_KoppTab_KopplungListe& GetKopplungliste() { return m_kopplung; }
    // The rows of the table and the width, template and picture as last read or written (a
    // cancelled page).
    void RestoreTabelle();
    T_ID GibIDProfileAllg(const T_LStringW& kurz) const;

    // ---- permitted profiles
    std::unique_ptr<T_DynamicDataObjectSequence> GibDynamicListeSystemZulProf();
    int GibAktiveZulProf(const T_LStringW& kurz);
    // Switches one permitted profile (0 passive, 1 active, 2 over) and writes it at once; a
    // profile the system uses is not made passive: it is reported and the flag set.
    bool SysZulProfSwitchAktiv(const T_ID& profil, const T_LStringW& kurz, TST::AT_AktivPassiv modus, bool& verwendet,
                               T_ALU_SchaltBericht& bericht, bool letzte);
    // Whether the coupling table or an add-on profile of the system uses the profile.
    bool IstProfilVerwendet(const T_ID& profil);

    // ---- add-on profiles
    T_VelmarBO_SysKoppZusatzprofListe& GibListeFensterKoppZusatzprofile();
    T_VelmarBO_SysKoppZusatzprofListe& GibFennKoppZusatzprofilNachTabnummer(int tab);
    void SetzeTabnummer(int tab) { m_tab = tab; }
    int GibTabnummer() const { return m_tab; }
    // The add-on profile of that number becomes the current one; -1 prepares a new one.
    bool LadeFennKoppZusatzprofil(int tab);
    T_ID GetProfile_ZusProf() const { return m_zus.GetProfil(); }
    T_LStringW GetFormel_ZusProf() const { return m_zus.GetFormel(); }
    int GetWinkel_ZusProf() const { return m_zus.GetWinkel(); }
    int GetZuordnungIf_ZusProf() const { return m_zus.GetZuordnungIf(); }
    int GetAktiv_ZusProf() const { return m_zus.GetAktiv(); }
    T_LStringW GetOnline_ZusProf() const { return m_zus.GetOnline(); }
    int GetMontageart_ZusatzProf() const { return m_zus.GetMontageart(); }
    int GetOperator() const { return m_zus.GetOperator(); }
    T_LStringW GetEigenschaftKey() const { return m_zus.GetEigenschaftKey(); }
    T_LStringW GetWertKey() const { return m_zus.GetWertKey(); }
    void SetProfile_ZusProf(const T_ID& v) { m_zus.SetProfil(v); }
    void SetFormel_ZusProf(const T_LStringW& v) { m_zus.SetFormel(v); }
    void SetWinkel_ZusProf(const int& v) { m_zus.SetWinkel(v); }
    void SetZuordnungIf_ZusProf(const int& v) { m_zus.SetZuordnungIf(v); }
    void SetAktiv_ZusProf(const int& v) { m_zus.SetAktiv(v); }
    void SetOnline_ZusProf(const T_LStringW& v) { m_zus.SetOnline(v); }
    void SetMontageart_ZusProf(const int& v) { m_zus.SetMontageart(v); }
    void SetOperator(const int& v) { m_zus.SetOperator(v); }
    void SetEigenschaftKey(const T_LStringW& v) { m_zus.SetEigenschaftKey(v); }
    void SetWertKey(const T_LStringW& v) { m_zus.SetWertKey(v); }
    const T_Velmar_SysKoppZusatzprof& ZusProf() const { return m_zus; }
    // The current add-on profile written (its number) or inserted (the next free number).
    bool UpdateFennKoppZusatzprofil();
    bool NeueZeileFennKoppZusatzprofil(int& neu);
    bool LoescheZeileFennKoppZusatzprofil(int tab);
    bool UpdateZusatzprofilAktivPassiv(int tab, int aktiv);
    T_ListItemList GetOperatorenBedingung() const;
    T_LStringW GetAttribut_nachKey(const T_LStringW& text, int nummer, const T_ID& gruppe);
    T_LStringW GetKurzbezSystemVorPalOb_Basiskey(const T_LStringW& key);
    T_ID GetAktiveProfilgruppe() const { return GibIDProfilgruppe(); }

    // ---- series
    T_VelmarBO_SerBldListe GibListeSerienBlendrahmen_Sort();
    T_LStringW GibKurzbezeichnungSerienAllg(const T_ID& serie);
    // Permits the coupling system in one outer-frame system.
    bool UpdateSerBldZulKopp(const T_ID& serBld, const T_ID& system, int aktiv);
    // All of them in one transaction: none is written when one is refused.
    bool SerBldZulKoppUpdaten(const std::vector<T_ID>& serBld, const T_ID& system);

    bool ReloadData() override;
    void RefreshData() override;
    bool HasChanged() const { return m_parts.IsChanged(); }

private:
    bool Pruefe(const T_ID& ausser);
    void NachLaden();
    T_Uc_ALU_FensterKopp* m_uc;
    T_RootPart<T_Velmar_SystemeAllg> m_root;
    T_OnePart<T_Velmar_SysKoppDaten> m_daten{T_Velmar_SysKoppDaten::F_System};
    T_ChildPart<T_Velmar_KoppTab_Rahmen> m_rahmen{T_Velmar_KoppTab_Rahmen::F_System, T_Velmar_KoppTab_Rahmen::F_Reihenfolge};
    T_ChildPart<T_Velmar_KoppTab_Kopplung> m_kopplung{T_Velmar_KoppTab_Kopplung::F_System, T_Velmar_KoppTab_Kopplung::F_Reihenfolge};
    T_ModelParts m_parts{m_root};
    T_MultiLanguageRTFText m_druckText;
    T_LStringW m_neueKurzbez;
    T_VelmarBO_SystemeAllgListe m_systeme;
    T_VelmarBO_SysKoppZusatzprofListe m_zusListe, m_zusEiner;
    T_Velmar_SysKoppZusatzprof m_zus;
    int m_tab = -1;
};

namespace ALU_Kopp {
// The take-over of permitted and add-on profiles of the source system (by short name in the use
// case's group) onto the targets, as one job: one transaction over all targets.
T_BackgroundJob Uebernahme(T_Uc_ALU_FensterKopp& uc, const T_SList<T_ID>& ziele, const T_LStringW& quelle, bool zulProfile,
                           bool zusatzProfile);
// The chooser list of the group's coupling systems.
void RegistriereSystemListe();
}  // namespace ALU_Kopp
