#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/framework/UseCase.h"
#include "platform/business/shell/ExpListItemData.h"
#include "platform/business/shell/Drucktexte.h"
#include "platform/data/Records.h"
#include "platform/data/DynamicData.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/WorkerThread.h"
#include "platform/framework/BackgroundJob.h"
#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

class T_VelmarBO_TextEckVbGlasleistenDichtungen;
using T_VelmarBO_BeschichterListe = T_VelmarBOList<T_VelmarBO_Beschichter>;
using T_VelmarBO_HerstellerListe = T_VelmarBOList<T_VelmarBO_Hersteller>;
using T_VelmarBO_ProfilgruppenListe = T_VelmarBOList<T_VelmarBO_Profilgruppen>;
using T_VelmarBO_SerienAllgListe = T_VelmarBOList<T_VelmarBO_SerienAllg>;
// The manufacturer's record as the print-text export reads it.
using T_VelA_Hersteller = T_Velmar_Hersteller;

// The state of the master-data comparison (2 determined, 3 reconciled, 4 transferred, 5 installed).
using AT_Technik2D_DiffStateDef = int;

// The main model: the navigation state the selection tree sets and every list reads.
class T_Pac_Model_ALU_Pexum : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_Pexum)
public:
    explicit T_Pac_Model_ALU_Pexum(IWorkSpace* ws) : T_Model_Basis(ws) {}

    void SetzeAktivenHersteller(const T_LStringW& k) { m_hersteller = k; }
    // The active bar lengths of a profile group, shortest first.
    std::unique_ptr<T_VelmarBOList<T_VelmarBO_Stangenlaenge>> GibAktivListeStangenlaenge(const T_ID& profilgruppe);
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

    // Manufacturer lock. The password is kept only as a salted hash; what is stored gives it
    // back to no one, it only tells whether a typed password is the one (ALU_PasswortPasst).
    bool Hersteller_Sperren(const T_LStringW& kurzbez, bool lock, const T_LStringW& password);
    // What the lock stored for a locked manufacturer; false when it is unknown or not locked.
    bool Hersteller_GetPasswort(const T_LStringW& kurzbez, T_LStringW& password);
    bool Ist_Hersteller_Gesperrt(const T_LStringW& kurzbez);
    // The password dialog's fields; cleared once the dialog's command has used them.
    void Set_Passwort(const T_LStringW& password, const T_LStringW& confirmation) { m_passwort = password; m_passwortB = confirmation; }
    const T_LStringW& Get_Passwort() const { return m_passwort; }
    const T_LStringW& Get_Passwort_B() const { return m_passwortB; }
    void ClearPasswort();

    // ---- the selection tree's content, each list by short name
    // Every coater; the caller owns the list.
    std::unique_ptr<T_VelmarBO_BeschichterListe> GibListeBeschichter();
    // Read when asked; kept by the model until it is asked again for the same owner.
    const T_VelmarBO_HerstellerListe& GibListeHersteller();
    const T_VelmarBO_ProfilgruppenListe& GibListeProfilgruppen(const T_LStringW& hersteller);
    const T_VelmarBO_SerienAllgListe& GibListeSerien(const T_ID& profilgruppe);
    // The same list, shared: it stays as it was for the holder when the model reads again.
    std::shared_ptr<const T_VelmarBO_SerienAllgListe> TeileListeSerien(const T_ID& profilgruppe);
    // Reads every coater, manufacturer, profile group and series at once, one read per table,
    // for a walk over all of them: the tree's levels below answer from it while the data stays
    // unchanged.
    void LadeBaumdaten();
    // Reads as LadeBaumdaten and, while it lives, lets the levels answer from what was read
    // without asking the database whether it changed: one check for a whole walk. Its end
    // gives the rows back.
    class T_Baumaufbau {
    public:
        explicit T_Baumaufbau(T_Pac_Model_ALU_Pexum& model);
        ~T_Baumaufbau();
        T_Baumaufbau(const T_Baumaufbau&) = delete;
        T_Baumaufbau& operator=(const T_Baumaufbau&) = delete;

    private:
        T_Pac_Model_ALU_Pexum& m_model;
    };
    // ---- the selection tree's levels: of each row only what a node shows (key, owner, short
    // name), the rows in one block, in the order of the short names (then keys). Read when asked
    // and kept only until the next level is asked for, so memory follows what the tree opened;
    // while a LadeBaumdaten read holds they answer from it. stand: the data version the rows were
    // read at (-1: the read failed, which the user was told).
    struct T_Baumzeile {
        T_ID id, owner;
        std::wstring_view kurzbez;  // valid while the level it came from lives
    };
    // The rows of one read in the order read: key, owner, the level of the read each goes to and
    // the short name. Rows and names are kept in pieces that never move once written: a long read
    // copies nothing as it grows, and its memory comes back in pieces the allocator hands out
    // again. An ASCII name is kept as its bytes and widened when its level is first looked at
    // (most of a walk's series are never shown). folge holds the levels' rows, each level a
    // range of it.
    class T_Baumblock {
    public:
        struct Zeile {
            T_ID id, owner;
            const void* text;  // ASCII bytes while laenge has kSchmal, else wide characters
            uint32_t laenge;
            uint32_t ebene;
        };
        static constexpr uint32_t kSchmal = 1u << 31;
        // A short name as the read has it: ASCII bytes, or wide text.
        struct Name {
            std::string_view ascii;
            std::wstring_view wide;
            bool istAscii = false;
        };
        void Anhaengen(const T_ID& id, const T_ID& owner, const Name& kurzbez, uint32_t ebene = 0);
        size_t size() const { return m_anzahl; }
        const Zeile& operator[](size_t i) const { return m_zeilen[i / kZeilenJeStueck][i % kZeilenJeStueck]; }
        std::vector<uint32_t> folge;
        // A level (a range of folge) gets its names widened and is put in the order of the short
        // names, then keys, when it is first looked at: a walk over a whole catalogue reads every
        // group's series and shows few of them.
        void Offen(uint32_t begin, uint32_t count);
        bool IstOffen(uint32_t begin) const { return begin < m_offen.size() && m_offen[begin]; }
        void Ordne(uint32_t begin, uint32_t count);

    private:
        Zeile& At(size_t i) { return m_zeilen[i / kZeilenJeStueck][i % kZeilenJeStueck]; }
        // Room for n bytes at the given alignment in the text pieces.
        void* Platz(size_t bytes, size_t align);
        std::vector<bool> m_offen;  // by a level's first place in folge
        static constexpr size_t kZeilenJeStueck = 2048, kTextJeStueck = 16384;
        std::vector<std::unique_ptr<Zeile[]>> m_zeilen;
        std::vector<std::unique_ptr<unsigned char[]>> m_texte;
        size_t m_anzahl = 0, m_textFrei = 0;
        unsigned char* m_textEnde = nullptr;
    };
    // One level: a range of a block's order. Copies share the block.
    class T_Baumebene {
    public:
        T_Baumebene() = default;
        T_Baumebene(std::shared_ptr<T_Baumblock> block, uint32_t begin, uint32_t count)
            : m_block(std::move(block)), m_begin(begin), m_count(count) {}
        T_Baumebene(const T_Baumebene&) = default;
        T_Baumebene& operator=(const T_Baumebene&) = default;
        // A level handed on leaves none behind.
        T_Baumebene(T_Baumebene&& o) noexcept
            : m_block(std::move(o.m_block)), m_begin(std::exchange(o.m_begin, 0)), m_count(std::exchange(o.m_count, 0)) {}
        T_Baumebene& operator=(T_Baumebene&& o) noexcept {
            m_block = std::move(o.m_block);
            m_begin = std::exchange(o.m_begin, 0);
            m_count = std::exchange(o.m_count, 0);
            return *this;
        }
        size_t size() const { return m_count; }
        bool empty() const { return m_count == 0; }
        T_Baumzeile operator[](size_t i) const {
            if (m_block->IstOffen(m_begin)) m_block->Ordne(m_begin, m_count);
            const T_Baumblock::Zeile& z = (*m_block)[m_block->folge[m_begin + i]];
            return {z.id, z.owner, std::wstring_view(static_cast<const wchar_t*>(z.text), z.laenge)};
        }

    private:
        std::shared_ptr<T_Baumblock> m_block;
        uint32_t m_begin = 0, m_count = 0;
    };
    const T_Baumebene& GibEbeneBeschichter(int64_t& stand);
    const T_Baumebene& GibEbeneHersteller(int64_t& stand);
    const T_Baumebene& GibEbeneProfilgruppen(const T_LStringW& hersteller, int64_t& stand);
    const T_Baumebene& GibEbeneSerien(const T_ID& profilgruppe, int64_t& stand);
    // The same rows handed over: out of LadeBaumdaten's read when a T_Baumaufbau lives (each
    // level once), else read as GibEbeneSerien reads them.
    T_Baumebene NimmEbeneSerien(const T_ID& profilgruppe, int64_t& stand);
    // The data version now (-1 when the database does not answer).
    int64_t GibDatenstand() { return m_ws ? m_ws->GetDataVersion() : -1; }
    // Picture file names of the active manufacturer, profile group and series; empty for none.
    T_LStringW GibBildausHersteller();
    T_LStringW GibBildausProfilgruppe();
    T_LStringW GibBildausSerieAllg();
    // The model of the profile-group page.
    T_Model_Basis* GibModelProfilgruppeBearbeiten();
    // The profile kind (1 to 8) of the profile with that short name in the group, -1 for none.
    int GibProfilArtByKurzbezeichnung(const T_ID& profilgruppe, const T_LStringW& kurzbez);
    // ---- the profile lists (defined with the profiles' business area)
    // The profiles of a manufacturer's group of one kind (0 every kind), by short name; with
    // nurKurzbez only those with that short name. Fields "P01_ID", "P01_KURZBEZEICHNUNG",
    // "P01_BEZEICHNUNG", "P01_AKTIV". Never null.
    std::unique_ptr<T_DynamicDataObjectSequence> GibDynamicListeProfile(const T_LStringW& hersteller,
        const T_LStringW& profilgruppe, int sort, int profilArt, bool nurKurzbez, const T_LStringW& kurzbez);
    std::unique_ptr<T_VelmarBOList<T_VelmarBO_ProfileAllg>> GibListeProfile(const T_LStringW& hersteller,
        const T_LStringW& profilgruppe, int sort, int profilArt, bool nurKurzbez, const T_LStringW& kurzbez);
    // The same profiles as GibListeProfile, each handed to each while it is read, in key order:
    // key, short name, designation and active flag only, no object per row. False when the read
    // failed.
    bool LiesListeProfile(const T_LStringW& hersteller, const T_LStringW& profilgruppe, int profilArt,
                          const std::function<void(const T_Velmar_ProfileAllg&)>& each);
    // A long list's rows read in parts that hold the database for a moment each, callable from
    // any thread (nothing of the model is touched): each gets key, short name, designation and
    // active flag. The profiles of the group's kind (any kind outside 1-8) counted; the first
    // `anzahl` by short name without regard to case; `anzahl` from the key after `nach` on, in
    // key order; those of exactly that short name (false when the read failed).
    static bool ZaehleProfile(IWorkSpace& ws, const T_ID& gruppe, int profilArt, int64_t& anzahl, T_Error& err);
    using T_ProfilZeile = std::function<void(const T_ID& id, T_LStringW kurz, T_LStringW bez, int aktiv)>;
    static bool LiesErsteProfile(IWorkSpace& ws, const T_ID& gruppe, int profilArt, int anzahl, const T_ProfilZeile& each, T_Error& err);
    static bool LiesProfileAb(IWorkSpace& ws, const T_ID& gruppe, int profilArt, const T_ID& nach, int anzahl, const T_ProfilZeile& each,
                              T_Error& err);
    static bool LiesProfileMitKurzbez(IWorkSpace& ws, const T_ID& gruppe, int profilArt, const T_LStringW& kurz, const T_ProfilZeile& each,
                                      T_Error& err);
    // The length of a connector profile (its dimensions), 0 when it has none.
    double GetLaengeVerbinder(const T_ID& profil);
    // The connector codes and sets of a profile group by short name (defined with the connectors'
    // business area); the caller owns the list.
    std::unique_ptr<T_VelmarBOList<T_VelmarBO_Verbinderkennzeichen>> GibListeVerbinderKz(const T_ID& profilgruppe);
    std::unique_ptr<T_VelmarBOList<T_VelmarBO_VerbinderSet>> GibListeVerbinderSets(const T_ID& profilgruppe);

    // Keys by short name; null when there is none. A profile group is looked for under its
    // manufacturer, a series under its profile group.
    T_ID GibIDHerstellerKurzbez(const T_LStringW& hersteller);
    T_ID GibIDProfilgruppeKurzbez(const T_LStringW& hersteller, const T_LStringW& profilgruppe);
    T_ID GibIDSerieKurzbez(const T_ID& profilgruppe, const T_LStringW& serie);

    // Deletions with what belongs to the record, in one transaction; true when deleted. The
    // navigation state then points at the folder the record stood in, never at the deleted one.
    bool LoescheBeschichter(const T_LStringW& beschichter);
    bool LoescheHersteller(const T_LStringW& hersteller);
    // The profile group of the active manufacturer.
    bool LoescheProfilgruppe(const T_LStringW& profilgruppe);
    bool LoescheSerie(const T_LStringW& serie, const T_LStringW& hersteller, const T_LStringW& profilgruppe);

private:
    bool BaumdatenGueltig();
    // The series' level of the group in LadeBaumdaten's rows, null for a group it did not read.
    T_Baumebene* SerienAusBaumdaten(const T_ID& profilgruppe);
    // LadeBaumdaten's rows, each level in the order of the short names; empty when not read.
    struct T_Baumdaten {
        T_Baumebene beschichter, hersteller;
        std::map<T_LStringW, T_Baumebene> gruppen;         // by manufacturer short name
        std::vector<std::pair<T_ID, T_Baumebene>> serien;  // by profile group key, in key order
    } m_baumdaten;
    size_t m_serienZuletzt = 0;  // the place in m_baumdaten.serien found last
    T_Baumebene m_ebene;  // the level read last
    bool RunDeletion(const std::function<bool(IWorkSpace&, T_Error&)>& work);

    T_VelmarBO_HerstellerListe m_herstellerListe;
    std::map<T_LStringW, T_VelmarBO_ProfilgruppenListe> m_profilgruppenListen;
    std::map<T_ID, std::shared_ptr<T_VelmarBO_SerienAllgListe>> m_serienListen;
    int64_t m_baumdatenVersion = -1;  // the data version LadeBaumdaten read at, -1 for none
    // The last profile group found by its names, while the data version holds: every tab and
    // list of the profile editor asks for the active group's key.
    struct T_GruppenSchluessel {
        T_LStringW hersteller, profilgruppe;
        int64_t version = -1;
        T_ID id;
    } m_letzteGruppe;
    bool m_imBaumaufbau = false;      // a T_Baumaufbau lives and its read succeeded
    T_LStringW m_passwort, m_passwortB;
    T_LStringW m_hersteller, m_profilgruppe, m_serie;
    TST::AT_Auswahlbaum m_kennung = 0;
    int m_kennungPreisgruppe = 0, m_kennungAusfTab = 0;

    // ---- main commands: comparison state, print texts, lists for the module's commands
public:
    // The comparison state (2 to 5; 0 before any determination), kept across starts.
    AT_Technik2D_DiffStateDef GetMaster2D_DiffState();
    void SetDiffStateToSection(AT_Technik2D_DiffStateDef state);
    // The kind of the client the module works in, from the system settings ("MASTER2D").
    bool GetMaster2D_IsStammdatenMandant() const;
    bool GetMaster2D_IsArbeitsMandant() const;
    // The supplier's client of the comparison, as the determination recorded it.
    static T_LStringW GetMaster2D_Mandant2();
    static void SetMaster2D_Mandant2(const T_LStringW& mandant);
    // The comparison's work tables in the database.
    bool IsTmpTableAvailable();
    bool IsBAKTableAvailable();
    // The tables the module reads exist (the views of the database); false when one is missing.
    bool Check_DBViews();
    // Every manufacturer as a list row (short name, designation; the key in the row data).
    T_ListItemList GetHerstellerListe();
    T_ID GibIDHersteller(const T_LStringW& kurzbez) { return GibIDHerstellerKurzbez(kurzbez); }
    // Print texts: the jobs work on the request below (on the one
    // job runner: progress, cancel, one transaction, all lines of an import or none).
    T_BackgroundJob CreateWorkerThread_Export_Drucktext();
    T_BackgroundJob CreateWorkerThread_Import_Drucktext();
    // The request the print-text dialogs leave here: the export's categories, description flag
    // and languages, the import's column mapping, the file.
    T_DrucktextAuftrag& DrucktextAuftrag() { return m_drucktextAuftrag; }
    std::vector<Export_Info>& GetExportInfos() { return m_drucktextAuftrag.exportInfos; }
    void SetCSV_Datei(const T_LStringW& datei) { m_drucktextAuftrag.datei = datei; }
    const T_LStringW& GetCSV_Datei() const { return m_drucktextAuftrag.datei; }
    int GetAnzahlSpalten_ImportDatei(const T_LStringW& datei) const { return ::GetAnzahlSpalten_ImportDatei(datei); }
    bool GetVorschauzeilen_ImportDatei(const T_LStringW& datei, T_String_Array& zeilen) const {
        return ::GetVorschauzeilen_ImportDatei(datei, zeilen);
    }
    static void SplitString(const T_LStringW& line, T_String_Array& out, wchar_t sep) { ::SplitString(line, out, sep); }
    // The material kind of a profile group by short name (of that manufacturer where one is
    // given); empty when there is no such group.
    T_LStringW GetMaterialArt_AusProfilgruppe(const T_LStringW& profilgruppe, const T_LStringW& hersteller = {});
    // ---- corner connections: the lists of the two corner-connection choosers, kept by the
    // model until it is asked again (the choosers do not own them). Main profiles: the kinds a
    // selection value offers (docs/cornerconnections.md) of the profile's group when a profile
    // is given, else of the active group. Glazing beads and seals: the seals with true, the
    // glazing beads with false, each with the rows of older files that name neither.
    T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>* GibListeEckverbindungen(int auswahl, const T_ID& profil);
    T_VelmarBOList<T_VelmarBO_TextEckVbGlasleistenDichtungen>* GibListeEckverbindungen_Glasleiste(bool dichtung);
private:
    T_DrucktextAuftrag m_drucktextAuftrag;
    std::shared_ptr<void> m_eckvbListe, m_eckvbGlasListe;
};

class T_Uc_ALU_Pexum : public T_ALU_ModelUseCase<T_Pac_Model_ALU_Pexum> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_Pexum)
    const T_LStringW& GibAktivenHersteller() const { return m_model.GibAktivenHersteller(); }
    const T_LStringW& GibAktiveProfilgruppe() const { return m_model.GibAktiveProfilgruppe(); }
    const T_LStringW& GibAktiveSerie() const { return m_model.GibAktiveSerie(); }
    // Keys of the active selection and by short name; null when there is none.
    T_ID GibIDAktiverHersteller() { return m_model.GibIDHerstellerKurzbez(m_model.GibAktivenHersteller()); }
    T_ID GibIDAktiveProfilgruppe() {
        return m_model.GibIDProfilgruppeKurzbez(m_model.GibAktivenHersteller(), m_model.GibAktiveProfilgruppe());
    }
    T_ID GetAktiveSerienID() { return m_model.GibIDSerieKurzbez(GibIDAktiveProfilgruppe(), m_model.GibAktiveSerie()); }
    bool GibIDProfilgruppe(const T_LStringW& hersteller, const T_LStringW& profilgruppe, T_ID& id) {
        id = m_model.GibIDProfilgruppeKurzbez(hersteller, profilgruppe);
        return id.IsValid();
    }
    T_ID GibIDSerie(const T_ID& profilgruppe, const T_LStringW& serie) { return m_model.GibIDSerieKurzbez(profilgruppe, serie); }
    // Every coater; the caller owns the list.
    std::unique_ptr<T_VelmarBO_BeschichterListe> GibListeBeschichter() { return m_model.GibListeBeschichter(); }
    void SetzeKurzbezProfil(const T_LStringW& k) { m_kurzbezProfil = k; }
    const T_LStringW& GibKurzbezProfil() const { return m_kurzbezProfil; }
    // ---- the profile lists (defined with the profiles' business area); each needs the module's
    // exclusive edit access and leaves its reasons in the model's errors when it refuses.
    // Deletes a profile with everything it owns; true when it was deleted.
    bool LoescheProfile(const T_ID& profil);
    // The print texts of the profile and its variants become their designations.
    bool SyncDruckTextWithBezeichnung_ProfileAllg(const T_ID& profil);
    // The variants of the profile get the presets' support distances they lack (Ix value 0).
    bool ProfilvariantenStuetzweitenVorbelegen(const T_ID& profil);
    // The same for several profiles, as one job: all of them or, on a failure or a cancel, none.
    T_BackgroundJob StuetzweitenVorbelegenJob(const std::vector<T_ID>& profile) const;
    // ---- the small records of a profile group (defined with the prices' business area): each
    // deletes the record with what it owns in one transaction, with the exclusive edit access;
    // err says why it refused.
    bool DeleteStangenlaenge(const T_ID& id, T_Error& err);
    bool DeleteLiefervarianten(const T_ID& id, T_Error& err);
    bool DeleteProfilGewichtsKlasse(const T_ID& id, T_Error& err);
    bool DeleteProfilDaemmzone(const T_ID& id, T_Error& err);
    // ---- processing rules (defined with the module's processing area): each deletes the
    // record with what it owns, with the exclusive edit access; err says why it refused.
    bool DeleteBedingungsAttribut(const T_ID& id, T_Error& err);
    bool DeleteBearbeitungsMakro(const T_ID& id, T_Error& err);
    bool DeleteBearbeitungsSystem(const T_ID& id, T_Error& err);
    // ---- connectors (defined with the connectors' business area): a code or set with everything
    // it owns, with the exclusive edit access.
    bool DeleteVerbinderKz(const T_ID& id, T_Error& err);
    bool DeleteVerbinderSet(const T_ID& id, T_Error& err);
private:
    T_LStringW m_kurzbezProfil;

    // ---- main commands
public:
    // Every manufacturer; the caller owns the list.
    std::unique_ptr<T_VelmarBO_HerstellerListe> GibListeAllerHersteller();
    // Deletes data sets whose owner is gone (after an import or a data package); with
    // clearReferences also empties references to rows that are gone. False when refused or failed
    // (the reasons in the model's errors).
    bool CheckTarvoIDsAndDeleteInvalidDataSets(bool clearReferences);
    // Not available in this installation: false, the reason in the model's errors.
    bool Ersetze_Attribut_durchSystemwert();
    bool Renew_T3Tec();
    // The comparison's temporary table is gone (its flag is read from the database anew).
    void ResetIsTmpTableAvailabe() {}
    // ---- formulas
    // The corner-connection texts of main profiles, by code: the active profile group's while
    // one is active, else every group's. The caller owns the list (empty when the read failed).
    std::unique_ptr<T_VelmarBOList<T_VelmarBO_TexteEckVbHauptprofil>> GibListeEckverbindungen();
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

// Whether the typed password, without its outer blanks, is the one a lock stored.
bool ALU_PasswortPasst(const T_LStringW& stored, const T_LStringW& password);
