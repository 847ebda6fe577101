#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/profiles/ProfilBaugruppe.h"
#include "platform/business/profiles/ProfilStangenlaenge.h"
#include "platform/business/profiles/ProfilVariante.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/FileName.h"
#include "platform/widgets/Widgets.h"
#include <array>
#include <memory>
#include <optional>

// The dimension record and the additional-profile rows of a profile, as the transfer names them.
using T_VelmarBO_ProfMasse = T_VelmarBO_ProfilMasse;
using T_VelmarBO_ProfZusatzprof = T_VelmarBO_ProfZusatzprofil;
// One finish redirection of a profile, as its editor reads and writes it.
using T_Velmar_AusfuehrungsUmlenkung = T_Velmar_ProfAusfUmleitung;

namespace TST {
// Sort order of the sorted list operations: 1 by short name.
using AT_Sortierung = int;
}

using T_VelmarBO_ProfileAllgListe = T_VelmarBOList<T_VelmarBO_ProfileAllg>;
// A row of the price tab: the price's key and the row's marker (0 a price of the profile
// itself, 1 one of a variant) as the value.
using ALU_ProfPreisgruppeListItemData = T_ListItemData;

// What the 3D template editor is given and gives back: the template kind, the template, the
// profile group's designation, the short name, the rebate codes and the variant numbers.
class ProfilImport3D {
public:
    void Init() { *this = ProfilImport3D(); }
    void Set(const ProfilImport3D& other) { *this = other; }
    int vorlagenArt = 0;
    X_Blob vorlage;
    T_LStringW profilgruppe;
    T_LStringW kurzbez;
    T_ID falzkzInn, falzkzAus;
    std::vector<int> variantenNummern;
    // What the editor gives back besides the template: its picture, the rebate codes by short
    // name and the member entries of an assembly.
    X_Blob bild;
    T_LStringW falzkzInnKurz, falzkzAusKurz;
    std::array<T_ALU_Vorlage3DGlied, T_ALU_Vorlage3D::kMaxGlieder> glieder;
    // The chooser's side: the colour code it lists templates for; the chosen template.
    int farbkennzeichen = -1;
    bool gewaehlt = false;
    T_LStringW name;
    T_ID vorlageID;
};

// The usage categories of a profile (groups of usage positions).
enum class T_ALU_VerwendungsKategorie {
    Aufdopplungen, Rahmenprofile, Einleger, Konterprofile, Fluegel1, Fluegel2, FluegelEinleger,
    Kopplungsprofile, Kaempfer, Sprossen, SonstigeProfile, Glasleisten, Rolladen, Dichtungen,
    Verstaerkungen, Zusatzprofile, Anzahl
};

// The shared profile model: the one profile open in the editor with its general data, its
// variants (index 0 the base variant), its usage positions and its dimensions. The explorer
// list, the editor frame and every tab of the editor observe it.
// A profile's usage positions under the names the corner-connection dialogs use.
using T_Velmar_ProfZulVw = T_Velmar_ProfilZulVw;
using T_VelmarBO_ProfZulVw = T_VelmarBO_ProfilZulVw;

class T_Pac_Model_ALU_ProfAllg : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_ProfAllg)
public:
    explicit T_Pac_Model_ALU_ProfAllg(IWorkSpace* ws = nullptr);

    // ---- the navigation state of the selection tree
    // The active profile group of the main model; null when none is active.
    T_ID GetAktiveProfilgruppe() const;
    // The profile kind of the list node chosen in the tree (1 to 8), 0 for none.
    int GetAktiveProfilart() const;
    T_LStringW GibAktiveProfilgruppe_Bez() const;

    // ---- lists
    // The profiles of a group of one kind (0: every kind), by short name; never null. With
    // felder, only those fields are read.
    std::unique_ptr<T_VelmarBO_ProfileAllgListe> GibListeProfile(const T_ID& profilgruppe, TST::AT_Sortierung sort,
                                                                 int profilArt, const std::vector<T_FieldOf<T_Velmar_ProfileAllg>>& felder = {}) const;
    // The same profiles' short names in the same order, each handed to each while it is read:
    // one field, no object per row.
    void LiesKurzbezeichnungen(const T_ID& profilgruppe, int profilArt, const std::function<void(const T_LStringW&)>& each) const;
    // The profile of that short name in the group (compared without case); null when none.
    T_ID GetProfilIDNachKurzbez(const T_ID& profilgruppe, const T_LStringW& kurzbez) const;
    // The same, the whole row; null when none.
    std::unique_ptr<T_VelmarBO_ProfileAllg> GetProfilNachKurzbez(const T_ID& profilgruppe, const T_LStringW& kurzbez) const;
    // Choices of the general tabs: text and data (value: optimised calculation; id: weight class).
    T_ListItemList GetListeOptimiertKalkulation() const;
    T_ListItemList GetListeProfilgewichtsklasse() const;

    // ---- choosing and loading the profile
    void SetProfilbez(const T_LStringW& k) { m_profilbez = k; }
    const T_LStringW& GetProfilbez() const { return m_profilbez; }
    void SetProfilID(const T_ID& id) { m_profilID = id; }
    const T_ID& GetProfilID() const { return m_profilID; }
    // The general data and variants; false (and no profile held) when there is none.
    bool LoadProfilAllg(const T_ID& profilgruppe, const T_LStringW& kurzbez);
    bool LoadProfilAllg_ByKid(const T_ID& id);
    // With the profile's row as just read (not read again).
    bool LoadProfilAllg_ByRecord(T_Velmar_ProfileAllg row);
    bool LoadProfilZulVw(const T_ID& profilgruppe, const T_ID& profil);
    // The designation the profile group gives a main-profile corner connection by its code;
    // empty for a code the group does not know.
    T_LStringW GetVerbindungsartGruppenprofilBezeichnung(const T_LStringW& code) const;
    // A profile's usage positions as stored (a new empty row when it has none); the group
    // says where the profile belongs and is not read further.
    std::unique_ptr<T_VelmarBO_ProfZulVw> GibVerwendungNachKID(const T_ID& profilgruppe, const T_ID& profil) const;
    bool LoadProfilMasse(const T_ID& profilgruppe, const T_ID& profil);
    bool HatProfil() const { return m_profil.GetID().IsValid(); }
    // Prepares the loaded profile for display: a profile without variants gets its base variant.
    void SetData();

    // ---- general data
    int GetProfilArt() const { return m_profil.GetProfilArt(); }
    void SetProfilArt(int art) { m_profil.SetProfilArt(art); }
    void SetProfilart(int art) { SetProfilArt(art); }
    T_LStringW GetKurzbez() const { return m_profil.GetKurzbezeichnung(); }
    void SetKurzbez(const T_LStringW& k) { m_profil.SetKurzbezeichnung(k); }
    T_LStringW GetBezeichnung() const { return m_profil.GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_profil.SetBezeichnung(b); }
    int GetAktivPassiv() const { return m_profil.GetAktiv(); }
    void SetAktivPassiv(int a) { m_profil.SetAktiv(a); }
    T_LStringW GetOnline() const { return m_profil.GetOnline(); }
    void SetOnline(const T_LStringW& o) { m_profil.SetOnline(o); }
    T_LStringW GetKennung() const { return m_profil.GetKennung(); }
    void SetKennung(const T_LStringW& k) { m_profil.SetKennung(k); }
    int GetTypNr() const { return m_profil.GetTypNr(); }
    void SetTypNr(int t) { m_profil.SetTypNr(t); }
    int GetOptimierteKalkulation() const { return m_profil.GetOptimierteKalkulation(); }
    void SetOptimierteKalkulation(int o) { m_profil.SetOptimierteKalkulation(o); }
    T_ID GetProfilgewichtsklasse() const { return m_profil.GetProfilgewichtsklasse(); }
    void SetProfilgewichtsklasse(const T_ID& id) { m_profil.SetProfilgewichtsklasse(id); }
    int GetMengeneinheit() const { return m_profil.GetMengeneinheit(); }
    void SetMengeneinheit(int m) { m_profil.SetMengeneinheit(m); }
    int GetVerbinderSet() const { return m_profil.GetVerbinderSet(); }
    void SetVerbinderSet(int v) { m_profil.SetVerbinderSet(v); }
    bool GetZusatzprofil_Artikel() const { return m_profil.GetZusatzprofilArtikel() == 1; }
    void SetZusatzprofil_Artikel(bool a) { m_profil.SetZusatzprofilArtikel(a ? 1 : 0); }
    X_Blob GetT3TecBlob() const { return m_profil.GetT3TecBlob(); }
    void SetT3TecBlob(const X_Blob& b) { m_profil.SetT3TecBlob(b); }
    X_Blob GetT3PictureBlob() const { return m_profil.GetT3PictureBlob(); }
    void SetT3PictureBlob(const X_Blob& b) { m_profil.SetT3PictureBlob(b); }
    T_ID GetFalzkzInn() const { return m_profil.GetFalzkzInn(); }
    void SetFalzkzInn(const T_ID& id) { m_profil.SetFalzkzInn(id); }
    T_ID GetFalzkzAus() const { return m_profil.GetFalzkzAus(); }
    void SetFalzkzAus(const T_ID& id) { m_profil.SetFalzkzAus(id); }
    // Both rebate codes back to the values last loaded or written.
    void ResetFalzkzInnAus();
    // The rebate code of that short name in the profile's group; null when none.
    T_ID GetIDFalzkennzeichen(const T_LStringW& kurzbez) const;
    // The group the loaded profile belongs to.
    T_ID GetProfilgrID_Allg() const { return m_profil.GetProfilgruppe(); }
    const T_Velmar_ProfileAllg& GetProfilRecord() const { return m_profil; }
    // The general data held when it is that profile's; null otherwise (nothing is read).
    const T_Velmar_ProfileAllg* GibProfilAllgNachKID(const T_ID& id) const {
        return HatProfil() && m_profil.GetID() == id ? &m_profil : nullptr;
    }
    // The model's records, each with its generated accessors (no name can clash across them).
    T_Velmar_ProfileAllg& Allg() { return m_profil; }
    T_Velmar_ProfilZulVw& ZulVw() { return m_zulVw; }
    T_Velmar_ProfilMasse& Masse() { return m_masse; }
    // Whether the model holds changes not yet written.
    bool IsChanged() const { return m_parts.IsChanged(); }

    // ---- variants
    T_Velmar_ProfilVarianteListe& GetListeProfilVarianten() { return m_varianten; }
    const T_Velmar_ProfilVarianteListe& GetListeProfilVarianten() const { return m_varianten; }
    // The base variant (its codes and print text are the profile's); null while there is none.
    T_Velmar_ProfilVariante* BasisVariante() { return m_varianten.GetBasis(); }
    // The variant the variant dialog edits, kept by its key: after a reload the index is where
    // that variant stands now, -1 when it is gone.
    void SetIndexProfilvariante(int index) { m_varianten.SetCurrent(index); }
    int GetIndexProfilvariante() const { return m_varianten.CurrentIndex(); }
    // The short name the variant dialog works with.
    void SetAktuelleKurzbez(const T_LStringW& k) { m_aktuelleKurzbez = k; }
    const T_LStringW& GetAktuelleKurzbez() const { return m_aktuelleKurzbez; }
    // The optimised calculation as the general tab showed it, handed to UpdateProfilAllg.
    int m_OptKalkAnzeige = -1;
    // The variant number a duplicated variant was copied from; -1 for a new or edited variant.
    int m_DuplizierQuelle = -1;

    // ---- conditions of the variants
    // Key of a condition attribute: its record key as text; its number is 0.
    T_LStringW GetAttribut_nachKey(const T_LStringW& key, int nummer, const T_ID& profilgruppe) const;
    T_LStringW GetKey_nachAttribut(const T_LStringW& attribut, const T_ID& profilgruppe, int& nummer) const;
    // The attributes the group offers, one row each with the attribute text in column 0.
    void GetBedingungsPool(const T_ID& profilgruppe, T_ListItemList& out) const;
    T_LStringW GetOperatorSymbol(int op) const;
    T_LStringW GetKurzbezSystemVorPalOb_Basiskey(const T_LStringW& basisKey) const;

    // ---- usage positions (every field of the usage record; also as ZulVw().Get...)
#define PX_PART_DEF "platform/data/tables/ProfilZulVw.def"
#define PX_PART_PREFIX
#define PX_PART_RECORD m_zulVwPart.Rec()
#define PX_PART_YIELD
#include "platform/business/common/ModelPartFields.inc"
    // A category counts as used when one of its positions is set.
    bool IsKategorie(T_ALU_VerwendungsKategorie k) const;
    bool GetKategorieChecked(T_ALU_VerwendungsKategorie k) const { return m_checked[static_cast<int>(k)]; }
    void SetKategorieChecked(T_ALU_VerwendungsKategorie k, bool c) { m_checked[static_cast<int>(k)] = c; }
    // Each category's derived state (Is…) and remembered state (Get… and Set… of the name).
#define PX_PROFMODEL_KATEGORIE(Kat, IsName, Gemerkt)                                          \
    bool IsName() const { return IsKategorie(T_ALU_VerwendungsKategorie::Kat); }             \
    bool Get##Gemerkt() const { return GetKategorieChecked(T_ALU_VerwendungsKategorie::Kat); } \
    void Set##Gemerkt(bool c) { SetKategorieChecked(T_ALU_VerwendungsKategorie::Kat, c); }
    PX_PROFMODEL_KATEGORIE(Aufdopplungen, IsHauptprofilAufdopplungen, HauptprofilAufdopplungenChecked)
    PX_PROFMODEL_KATEGORIE(Rahmenprofile, IsHauptprofilRahmenprofile, HauptprofilRahmenprofileChecked)
    PX_PROFMODEL_KATEGORIE(Einleger, IsHauptprofilEinleger, HauptprofilEinlegerChecked)
    PX_PROFMODEL_KATEGORIE(Konterprofile, IsHauptprofilKonterprofile, HauptprofilKonterprofileChecked)
    PX_PROFMODEL_KATEGORIE(Fluegel1, IsHauptprofilFluegel1Profile, HauptprofilFluegel1profileChecked)
    PX_PROFMODEL_KATEGORIE(Fluegel2, IsHauptprofilFluegel2Profile, HauptprofilFluegel2profileChecked)
    PX_PROFMODEL_KATEGORIE(FluegelEinleger, IsHauptprofilFluegelEinleger, HauptprofilFluegelEinlegerChecked)
    PX_PROFMODEL_KATEGORIE(Kopplungsprofile, IsHauptprofilKopplungsprofile, HauptprofilKopplungsprofileChecked)
    PX_PROFMODEL_KATEGORIE(Kaempfer, IsHauptprofilKaempfer, HauptprofilKaempferChecked)
    PX_PROFMODEL_KATEGORIE(Sprossen, IsHauptprofilSprossen, HauptprofilSprossenChecked)
    PX_PROFMODEL_KATEGORIE(SonstigeProfile, IsHauptprofilSonstigeProfile, HauptprofilSonstigeProfileChecked)
    PX_PROFMODEL_KATEGORIE(Glasleisten, IsGlasleistenprofile, GlasleistenChecked)
    PX_PROFMODEL_KATEGORIE(Rolladen, IsRolladenprofil, RolladenprofileChecked)
    PX_PROFMODEL_KATEGORIE(Dichtungen, IsDichtungsprofile, DichtungenChecked)
    PX_PROFMODEL_KATEGORIE(Verstaerkungen, IsVerstaerkungsprofile, VerstaerkungenChecked)
    PX_PROFMODEL_KATEGORIE(Zusatzprofile, IsZusatzprofile, ZusatzprofileChecked)
#undef PX_PROFMODEL_KATEGORIE
    // At least one usage position is set.
    bool VerwendungAngewaehlt() const;
    const T_Velmar_ProfilZulVw& GetZulVwRecord() const { return m_zulVw; }

    // ---- dimensions (every field of the dimension record; also as Masse().Get...)
#define PX_PART_DEF "platform/data/tables/ProfilMasse.def"
#define PX_PART_PREFIX
#define PX_PART_RECORD m_massePart.Rec()
#define PX_PART_YIELD
#include "platform/business/common/ModelPartFields.inc"
    const T_Velmar_ProfilMasse& GetMasseRecord() const { return m_masse; }
#include "platform/business/profiles/ProfileAllgVerwendungMasse.inc"
#include "platform/business/profiles/ProfileFormeln.inc"
#include "platform/business/profiles/ProfileAusfuehrungen.inc"
#include "platform/business/profiles/ProfileVarianten.inc"
#include "platform/business/profiles/ProfileBaugruppen.inc"
#include "platform/business/profiles/ProfileZusatzprofile.inc"

    // ---- writing (every write needs the module's exclusive edit access; a refusal leaves the
    // database as it was and its reasons in GetErrors())
    // The general data and the whole variant list, in one transaction.
    bool UpdateProfilAllg(const int& optKalkAnzeige);
    // What UpdateProfilAllg deletes, the stored variants gone from the list (and those with a key
    // in auch, about to be taken out), as a delete of them would do it (what goes with them,
    // what loses its reference).
    bool GetLoeschUmfangAllg(T_ALU_LoeschUmfang& out, const std::set<T_ID>& auch = {});
    bool UpdateProfilZulVw();
    bool UpdateProfilMasse();
    // The dimensions an edited 3D template gives.
    bool UpdateProfilMasse_Import(const ProfilImport3D* import);
    // The profile held (with a null key) as a new profile of the active group, with its variants.
    bool InsertData();
    // The same with a chosen 3D template: the profile keeps its document and picture and takes
    // its rebate codes (by short name in the group). A template that does not read is refused.
    bool InsertData(const ProfilImport3D* import);
    // False for a short name a new profile or a copy may not take (empty after trimming, or one
    // the active group has already); the reason is in GetErrors() for ShowErrors.
    bool CheckExistProfilNr(const T_LStringW& kurzbez);
    // Starts a new profile of a kind in the active group (nothing stored yet): active, no variants.
    void InitNeuesProfil(int profilArt, bool artikel);
    // The delivery variant of the base variant InsertData stores a new profile with (null: none).
    T_ID GetBasisLiefervariante() const { return m_basisLiefervariante; }
    void SetBasisLiefervariante(const T_ID& id) { m_basisLiefervariante = id; }
    // The base variant InsertData stores a new profile with: short name (trimmed there),
    // description and delivery variant. The last number asks nothing of a new profile.
    void SetBasisProfilvariante(const T_LStringW& kurz, const T_LStringW& bez, const T_ID& liefervariante, int);
    // A copy of the stored profile the model holds, under a new short name, with everything it
    // owns (variants, conditions, usage, dimensions), written in one transaction; the source is
    // left as it is. The variants take the names handed by SetVariantenListe (trimmed, by their
    // order; none handed: the base variant takes the new short name, the others keep theirs).
    // With mitBezeichnung the copy's designation is the text, else the source's. On success the
    // model holds the copy and its short name is the new short name (GetNewKurzbezeichnung);
    // a refused name or write leaves the model on the source, reasons in GetErrors().
    bool SaveAs(const T_LStringW& kurzbez, const T_LStringW& bezeichnung = {}, bool mitBezeichnung = false);
    // The short names of the held profile's variants, in the order of its variant list.
    std::vector<T_LStringW> GetVariantenListe() const;
    // The new short names of the variants for the next SaveAs, as typed (one per variant).
    void SetVariantenListe(const std::vector<T_LStringW>& neu) { m_neueVarianten = neu; }
    // Those names trimmed: what must pass CheckExistProfilNr.
    std::vector<T_LStringW> GetVarianten_ToCheck() const;
    // Deletes a profile with everything it owns; references to it are cleared.
    bool DeleteProfilAllg(const T_ID& id);
    // Copies the rows that belong to a variant (beyond its conditions and components) to another.
    bool Tabellen_ausVariante_Uebernehmen(const T_ID& quelle, const T_ID& kopie);
    // A renamed profile: series frame systems name profiles by key, so nothing is to be renamed
    // there; the pair is kept for the frame-system editors.
    void TauscheProfil_MapSerRahmenSystemen(const T_LStringW& alt, const T_LStringW& neu);
    const std::vector<std::pair<T_LStringW, T_LStringW>>& GetUmbenennungen() const { return m_umbenennungen; }
    // The template chooser: lists the templates of the kind that serve import->farbkennzeichen
    // (-1: any); true when the user chose one, which then stands in import.
    bool Choose3DVorlage(int vorlagenArt, ProfilImport3D* import);
    // The 3D template editor on a template document: its name, the rebate codes (of the
    // profile's group) and the member entries. True when the user confirmed; import then holds
    // the new document, its picture, the rebate codes (keys and short names) and the entries.
    // A document that does not read is refused with its cause. The flag has no meaning here.
    bool Edit3DVorlage(int vorlagenArt, const X_Blob& vorlage, bool flag, ProfilImport3D* import);

    // The short name a creation or a save as gave the new profile.
    void SetNewKurzbezeichnung(const T_LStringW& k) { m_newKurzbez = k; }
    const T_LStringW& GetNewKurzbezeichnung() const { return m_newKurzbez; }
    // The profiles a list chose for a bulk operation.
    void SetSelectIDs(const T_Kid_Array& ids) { m_selectIDs = ids; }
    const T_Kid_Array& GetSelectIDs() const { return m_selectIDs; }

    // Reads the held profile again from the database; RefreshData restores what was last read.
    bool ReloadData() override;
    void RefreshData() override;
    // Its tabs redraw as after the profile was opened ("180").
    void TellReadAgain() override { SetChanged(L"180"); }

    // ---- lookups of other components
    // Profile number (short name), designation and profile kind of a profile; false when
    // there is no such profile.
    bool GetProfilBezeichnArt_byKID(const T_ID& id, T_LStringW& nummer, T_LStringW& bezeichnung, int& art);
    // The profile's width in mm; 0 when there is no such profile.
    double GetZusatzprofilBreite(const T_ID& id);

    // ---- prices (ProfilPreiseModel.cpp)
#include "platform/business/profiles/ProfileAllgPreise.inc"

    // ---- bar lengths of the finish-group bulk change (ProfilStangenlaenge.cpp)
    // The bar lengths of the active profile group, shortest first; a failed read gives none and
    // leaves its reasons in the model's errors.
    std::vector<std::unique_ptr<T_Velmar_Stangenlaenge>> GibListe_AktuelleStangenlaengen();
    // The bar lengths the bulk change gives every chosen finish group, and the memo of the grid's
    // rows; each exists from its Create to its Delete (null outside).
    void CreateStangenlaengenOptimierungListe();
    void DeleteStangenlaengenOptimierungListe() { m_stangenOptimierung.reset(); }
    T_Velmar_ProfilStangenlaengeListe* GibStangenlaengenOptimierungListe() { return m_stangenOptimierung.get(); }
    void CreateStangenlaengenMerker_OptimierungListe();
    void DeleteStangenlaengenMerker_OptimierungListe() { m_stangenMerker.reset(); }
    T_MerkerStangenOptimierungListe* GibStangenlaengenMerker_OptimierungListe() { return m_stangenMerker.get(); }

private:
    bool MayWrite();
    bool CheckKurzbez(const T_ID& profilgruppe, const T_ID& self);
    bool LadeRestZumProfil(const T_ID& id);
    bool RunWrite(const std::function<bool(IWorkSpace&, T_Error&)>& work);
    void Clear();
    void AddBaugruppenPart();

    // The parts: the general record, its variants, the usage and the dimension record.
    T_RootPart<T_Velmar_ProfileAllg> m_allgPart;
    T_Velmar_ProfilVarianteListe m_varianten;
    T_OnePart<T_Velmar_ProfilZulVw> m_zulVwPart{T_Velmar_ProfilZulVw::F_Profil};
    T_OnePart<T_Velmar_ProfilMasse> m_massePart{T_Velmar_ProfilMasse::F_Profil};
    T_ModelParts m_parts{m_allgPart};
    T_Velmar_ProfileAllg& m_profil = m_allgPart.Rec();
    T_Velmar_ProfilZulVw& m_zulVw = m_zulVwPart.Rec();
    T_Velmar_ProfilMasse& m_masse = m_massePart.Rec();
    // What was last read or written of the general record, for RefreshData.
    T_Velmar_ProfileAllg& m_profilGeladen = m_allgPart.Snapshot();

    T_LStringW m_profilbez, m_aktuelleKurzbez, m_newKurzbez;
    T_ID m_profilID;
    T_ID m_basisLiefervariante;
    T_LStringW m_basisKurz, m_basisBez;  // empty: the profile's own
    bool m_checked[static_cast<int>(T_ALU_VerwendungsKategorie::Anzahl)] = {};
    T_Kid_Array m_selectIDs;
    std::vector<T_LStringW> m_neueVarianten;
    std::vector<std::pair<T_LStringW, T_LStringW>> m_umbenennungen;
    std::unique_ptr<T_Velmar_ProfilStangenlaengeListe> m_stangenOptimierung;
    std::unique_ptr<T_MerkerStangenOptimierungListe> m_stangenMerker;
};

class T_Uc_ALU_ProfileAllg : public T_ALU_ModelUseCase<T_Pac_Model_ALU_ProfAllg> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_ProfileAllg)
    // The profile of that short name in the group (compared without case); null when none.
    std::unique_ptr<T_VelmarBO_ProfileAllg> GibProfilNachKurzbez(const T_ID& profilgruppe, const T_LStringW& kurzbez);
    // The profile of that key; null when there is none (or it could not be read: see err).
    static std::unique_ptr<T_VelmarBO_ProfileAllg> GibProfilNachKid(IWorkSpace& ws, const T_ID& id, T_Error& err) {
        return T_VelmarBO_ProfileAllg::Load(ws, id, err);
    }
    // The profile's row of that finish group (its own, not a variant's); null when none.
    std::unique_ptr<T_VelmarBO_ProfAusfuehrungGruppenTab> GetProfilAusfuehrungGruppe(const T_ID& profilgruppe, const T_ID& profil,
                                                                                     const T_ID& gruppe, int farbkz);
};

// Deletes a profile with what it owns in the caller's transaction; references to it are cleared.
bool ALU_LoescheProfilMitAbhaengigen(IWorkSpace& ws, const T_ID& profil, T_Error& err);
// The presets' support-distance grid: whole numbers above 0, once each, ascending (a stored 0 or
// duplicate is left out). Empty when the presets hold no statics row.
std::vector<int32_t> ALU_Stuetzweitenraster(IWorkSpace& ws, T_Error& err);
// Gives every variant of the profile an Ix row (value 0) for each distance of the grid it lacks,
// in the caller's transaction; rows it has keep their values, distances and keys. Only rows whose
// place in the ascending order moves are written again.
bool ALU_ProfilvariantenStuetzweitenVorbelegen(IWorkSpace& ws, const T_ID& profil, const std::vector<int32_t>& raster,
                                               T_Error& err);
