#pragma once
#include "platform/business/common/AktivPassiv.h"
#include "platform/business/common/ModelParts.h"
#include "platform/data/DynamicData.h"
#include "platform/data/Records.h"
#include "platform/runtime/Report.h"
#include "platform/services/BeschlagsService.h"
#include <functional>
#include <memory>
#include <vector>

// What a sash-type system (sash, compound sash, fixed glazing) owns besides its variants: the
// profiles, seal systems, muntin and glazing variants it permits, its additional profiles, the
// hardware templates it permits per maker and its meeting-stile variants. One instance is held by
// the system's model and read with it; every write checks the exclusive edit access, runs in one
// transaction and leaves the part as stored when it is refused (reasons in Errors()).

// ---- hardware: a maker's record, its entries (one per template) and their conditions

// The link of a condition is kept as a code, never as the text shown, so that a condition reads
// back the same in every language.
class T_BeschlagBedingung {
public:
    enum { VERKN_KEINE = 0, VERKN_UND = 1 };
    // The link as shown: the text of "TST_UND" in the current language, or empty.
    T_LStringW GetVerknuepfung() const;
    // Any non-empty text is the one link there is (and).
    void SetVerknuepfung(const T_LStringW& text) { m_verkn = text.Trimmed().empty() ? VERKN_KEINE : VERKN_UND; }
    int GetVerknuepfungCode() const { return m_verkn; }
    void SetVerknuepfungCode(int c) { m_verkn = c == VERKN_UND ? VERKN_UND : VERKN_KEINE; }
    const T_LStringW& GetAttribut() const { return m_attribut; }
    void SetAttribut(const T_LStringW& v) { m_attribut = v; }
    const T_LStringW& GetOperation() const { return m_operation; }
    void SetOperation(const T_LStringW& v) { m_operation = v; }
    const T_LStringW& GetWert() const { return m_wert; }
    void SetWert(const T_LStringW& v) { m_wert = v; }
    int GetMarker() const { return m_marker; }
    void SetMarker(int m) { m_marker = m; }
    // Equal in every stored field (the duplicate check of the condition editor).
    bool operator==(const T_BeschlagBedingung& o) const = default;

private:
    int m_verkn = VERKN_KEINE;
    T_LStringW m_attribut, m_operation, m_wert;
    int m_marker = 0;
};

class T_BeschlagEntry {
public:
    int32_t GetAktiv() const { return m_aktiv; }
    void SetAktiv(int32_t a) { m_aktiv = a; }
    std::vector<T_BeschlagBedingung>& Bedingungen() { return m_bedingungen; }
    const std::vector<T_BeschlagBedingung>& Bedingungen() const { return m_bedingungen; }
    // The template key: the value of the first condition; empty without one.
    T_LStringW GetVorlage() const { return m_bedingungen.empty() ? T_LStringW() : m_bedingungen.front().GetWert(); }
    bool operator==(const T_BeschlagEntry& o) const = default;

private:
    int32_t m_aktiv = 1;
    std::vector<T_BeschlagBedingung> m_bedingungen;
};
using T_BeschlagEntryListe = std::vector<T_BeschlagEntry>;

// One maker's permitted hardware of the system (the stored record and its entries), as the
// business object of the record with the entries read along.
class T_ALU_ZulBeschlag {
public:
    T_Velmar_SerFlgZulBeschlag& Rec() { return m_rec; }
    const T_Velmar_SerFlgZulBeschlag& GetDataObject(bool = false) const { return m_rec; }
    T_ID GetKid() const { return m_rec.GetID(); }
    T_LStringW GetBeschlagshersteller() const { return m_rec.GetBeschlagshersteller(); }
    T_BeschlagEntryListe* GetParameterListe() { return &m_entries; }
    const T_BeschlagEntryListe* GetParameterListe() const { return &m_entries; }

private:
    T_Velmar_SerFlgZulBeschlag m_rec;
    T_BeschlagEntryListe m_entries;
};
using T_VelmarBO_SerFlgZulBeschlagListe = std::vector<std::unique_ptr<T_ALU_ZulBeschlag>>;

// A row of a hardware list as the tab shows it, and the row's description, matched by key.
struct T_ALU_BeschlagZeile {
    T_ID kid;
    int index = 0;  // the entry's place in its record's list
    T_LStringW hersteller, vorlage, beschreibung;
    int32_t aktiv = 0;
};

using T_VelmarBO_SerFlgZusProfListe = std::vector<const T_Velmar_SerFlgZusProf*>;
using T_VelmarBO_SerFlgZulSystemeListe = T_VelmarBOList<T_VelmarBO_SerFlgZulSysteme>;
using T_VelmarBO_SerFlgZulSprossenVarListe = T_VelmarBOList<T_VelmarBO_SerFlgZulSprossenVar>;
using T_VelmarBO_SerFlgZulVglasvarListe = T_VelmarBOList<T_VelmarBO_SerFlgZulVglasvar>;
using T_VelmarBO_SerFlgStulpListe = std::vector<const T_Velmar_SerFlgStulp*>;

class T_ALU_FlgSysZusatzdaten {
public:
    T_ALU_FlgSysZusatzdaten();
    T_ALU_FlgSysZusatzdaten(const T_ALU_FlgSysZusatzdaten&) = delete;
    T_ALU_FlgSysZusatzdaten& operator=(const T_ALU_FlgSysZusatzdaten&) = delete;

    // Reads everything of the system (group and series name the candidates); a null system
    // empties it. False with the reasons in Errors().
    bool Lade(IWorkSpace* ws, const T_ID& serFlg, const T_ID& serie, const T_ID& gruppe);
    // Reads again what was read last (the editor's reload).
    bool ReloadData();
    // Back to what was read or written last, without reading (a dialog's cancel).
    void RefreshData();
    void Leeren();
    const T_ID& GibIDSerFlg() const { return m_serFlg; }
    IWorkSpace* GetWorkSpace() const { return m_ws; }
    T_Error& GetErrors() { return m_errors; }
    // The system's variants, in their order (the model that holds the variants may answer
    // from memory; by default they are read).
    std::function<std::vector<T_Velmar_FluegelrahmenVariante>()> varianten;
    // Further uses of a profile in the system (its positions and inserts), asked before a
    // deactivation; none by default.
    std::function<bool(const T_ID&)> profilSonstVerwendet;
    std::vector<T_Velmar_FluegelrahmenVariante> GetRahmenVariantenListe() const;

    // ---- permitted profiles: every permitted profile of the series, with the system's state
    std::unique_ptr<T_DynamicDataObjectSequence> GibDynamicListeSerFluegelZulaessigeProf();
    // A compound-sash system's profiles: the same rows, its own permissions.
    std::unique_ptr<T_DynamicDataObjectSequence> GibDynamicListeSerVerbundFluegelZulaessigeProf() { return GibDynamicListeSerFluegelZulaessigeProf(); }
    int GibAktivSysZulProf(const T_ID& profil) const;
    bool IstProfilVerwendet(const T_ID& profil) const;
    // A used profile's deactivation is refused (used set, the profile listed); the batch is
    // written with its last row.
    bool SysZulProfSwitchAktiv(const T_ID& profil, const T_LStringW& kurzbez, int modus, bool& verwendet, T_Report& bericht, bool letzte);

    // ---- seal systems (general systems of kind 1 of the group), muntin variants (the rows held)
    // and glazing variants of the group; each switch is written at once.
    std::vector<T_Velmar_SystemeAllg> GibListeSerFlgZulSysteme();
    int GibAktivZulSystem(const T_ID& system) const;
    bool SysZulSystemSwitchAktiv(const T_ID& system, int modus);
    std::vector<T_Velmar_SerFlgZulSprossenVar> GibListeSerFlgZulSprossenVar() const;
    int GibAktivZulSprossenvar(const T_ID& sprossenvar) const;
    bool SysZulSprossenvarSwitchAktiv(const T_ID& sprossenvar, int modus);
    std::vector<T_Velmar_VglasVarAllg> GibListeSerFlgZulVglasVar();
    int GibAktivZulVerglasungvar(const T_ID& vglasvar) const;
    bool SysZulVerglasungsvarSwitchAktiv(const T_ID& vglasvar, int modus);
    // The texts of a permitted element as its row shows them; false when it is unknown.
    bool GibBezeichnungSystemeAllg(const T_ID& system, T_LStringW& nummer, T_LStringW& bezeichnung, int& lage) const;
    bool GibBezeichnungVerglasungsvarAllg(const T_ID& vglasvar, T_LStringW& kurzbez, T_LStringW& bezeichnung) const;
    // Muntin variants have no table yet: the key's number, no texts, type 0, width 0.
    bool GibBezeichnungSprossenvarAllg(const T_ID& sprossenvar, T_LStringW& bezeichnung, int& nummer, int& typ, T_LStringW& lage) const;
    double GibBreiteSprossenVar(const T_ID& sprossenvar) const;
    T_ChildPart<T_Velmar_SerFlgZulProf>& ZulProfile() { return m_zulProf; }
    T_ChildPart<T_Velmar_SerFlgZulSysteme>& ZulSysteme() { return m_zulSys; }
    T_ChildPart<T_Velmar_SerFlgZulSprossenVar>& ZulSprossenVar() { return m_zulSpr; }
    T_ChildPart<T_Velmar_SerFlgZulVglasvar>& ZulVglasVar() { return m_zulVgl; }

    // ---- additional profiles: a row is known by its number (TabNr), -1 none; the dialog edits
    // the current row as a working copy
    T_VelmarBO_SerFlgZusProfListe GibListeSerFluegelrahmenZusatzprofile() const;
    T_VelmarBO_SerFlgZusProfListe GibSerFlgZusatzprofilNachTabnummer(int nummer) const;
    void SetzeNeuerSatz(bool neu) { m_neuerSatz = neu; }
    bool IstNeuerSatz() const { return m_neuerSatz; }
    void SetzeTabnummer(int n) { m_tabnummer = n; }
    int GibTabnummer() const { return m_tabnummer; }
    // The stored row of that number becomes the working copy (a new row: active, no mounting
    // type, the first variant). False when there is no such row.
    bool LadeSerFlgZusatzprofil(int nummer);
    T_Velmar_SerFlgZusProf& ZusProfZeile() { return m_zusZeile; }
    T_ID GetProfile_ZusProf() const { return m_zusZeile.GetProfil(); }
    void SetProfile_ZusProf(const T_ID& v) { m_zusZeile.SetProfil(v); }
    T_ID GetVariante_ZusProf() const { return m_zusZeile.GetVariante(); }
    void SetVariante_ZusProf(const T_ID& v) { m_zusZeile.SetVariante(v); }
    T_LStringW GetFormel_ZusProf() const { return m_zusZeile.GetFormel(); }
    void SetFormel_ZusProf(const T_LStringW& v) { m_zusZeile.SetFormel(v); }
    int32_t GetWinkel_ZusProf() const { return m_zusZeile.GetWinkel(); }
    void SetWinkel_ZusProf(int32_t v) { m_zusZeile.SetWinkel(v); }
    int32_t GetZuordnungaif_ZusProf() const { return m_zusZeile.GetZuordnungIf(); }
    void SetZuordnungaif_ZusProf(int32_t v) { m_zusZeile.SetZuordnungIf(v); }
    int32_t GetAktiv_ZusProf() const { return m_zusZeile.GetAktiv(); }
    void SetAktiv_ZusProf(int32_t v) { m_zusZeile.SetAktiv(v); }
    int32_t GetMontageart_ZusProf() const { return m_zusZeile.GetMontageart(); }
    void SetMontageart_ZusProf(int32_t v) { m_zusZeile.SetMontageart(v); }
    T_LStringW GetOnline_ZusProf() const { return m_zusZeile.GetOnline(); }
    void SetOnline_ZusProf(const T_LStringW& v) { m_zusZeile.SetOnline(v); }
    T_LStringW GetEigenschaftKey() const { return m_zusZeile.GetEigenschaftKey(); }
    void SetEigenschaftKey(const T_LStringW& v) { m_zusZeile.SetEigenschaftKey(v); }
    T_LStringW GetWertKey() const { return m_zusZeile.GetWertKey(); }
    void SetWertKey(const T_LStringW& v) { m_zusZeile.SetWertKey(v); }
    int32_t GetOperator() const { return m_zusZeile.GetOperator(); }
    void SetOperator(int32_t v) { m_zusZeile.SetOperator(v); }
    // The working copy as a new row (nummer: the new row's number). With alle one row per
    // variant, all in one write: none is inserted when one is refused. Without variants nothing
    // is inserted, and that is no failure.
    bool NeueZeileSerFlgZusatzprofil(int& nummer, bool alle = false);
    bool UpdateSerFlgZusatzprofil();
    bool LoescheZeileFlgSysZusatzprofil(int nummer);
    bool UpdateZusatzprofilAktivPassiv(int nummer, int aktiv);
    T_ChildPart<T_Velmar_SerFlgZusProf>& Zusatzprofile() { return m_zusProf; }

    // ---- permitted hardware per maker
    const T_VelmarBO_SerFlgZulBeschlagListe& GibListeSerFlgZulBeschlaege() const { return m_beschlag; }
    // Removes the entries at the positions (ascending or not) of the record; written at once.
    bool LoescheZulBeschlag(const T_ID& kid, const std::vector<int>& positionen);
    // The stored rows of the maker kid's entries at those places: what their delete takes.
    std::vector<T_ID> GespeicherteEntries(const T_ID& kid, const std::vector<int>& positionen, T_Error& err) const;
    bool ZulBeschlag_SetzeAktivPassiv(const T_ID& kid, const std::vector<int>& positionen, int modus);
    // Adds the entries to the maker's record (made when the system has none); written at once.
    bool InsertUpdateZulBeschlag(const T_LStringW& hersteller, const T_BeschlagEntryListe& entries);
    // The rows of the list, one per entry, in record order, with the descriptions the service
    // gives, matched by maker and key; rows the service does not describe keep an empty one.
    std::vector<T_ALU_BeschlagZeile> GibBeschlagZeilen();
    // The descriptions of the keys the request asks for, in its order; false when the service
    // gives nothing in time. An answer row that matches no key asked is dropped.
    bool GetDesciption_BeschlagsServiceVod(const T_ExchangeItemSequence& anfrage, std::vector<T_LStringW>& beschreibungen);
    // A maker's templates from the service (it chooses the maker); false when it gives nothing
    // in time. Rows without a key or of another maker are dropped.
    bool GetListe_BeschlagsServiceVod(std::vector<T_BeschlagVorlage>& vorlagen, T_LStringW& hersteller);
    // The condition editor's place: the record, the entry and the condition (-1 new).
    void SetzeZulBeschlagAuswahl(const T_ID& kid, int entry, int bedingung);
    T_BeschlagEntryListe* GetParameterListe_ZulBeschlag();
    int GibIDZulBeschlagListenIndex() const { return m_beschlagEntry; }
    int GibBedingungListenIndex() const { return m_beschlagBedingung; }
    // Writes the chosen record's entries as the condition editor left them.
    bool SpeichereZulBeschlag();

    // ---- meeting-stile variants: number 1-99, unique; one standard, which is active
    T_VelmarBO_SerFlgStulpListe GibListeSerFlgStulp() const;
    // The variant of that number becomes the current one (a working copy); false when none.
    bool LadeSerFlgStulp(int nummer);
    void SerFlgStulpLeersetzen();
    void SetzeCopyFrom(bool c) { m_copyFrom = c; }
    bool IstCopyFrom() const { return m_copyFrom; }
    bool SerFlgStulpvarianteVorhanden(int nummer) const;
    T_Velmar_SerFlgStulp& StulpZeile() { return m_stulpZeile; }
    int32_t GetStulpVariante_Stulp() const { return m_stulpZeile.GetStulpVariante(); }
    void SetStulpVariante_Stulp(int32_t v) { m_stulpZeile.SetStulpVariante(v); }
    T_LStringW GetBezeichnung_Stulp() const { return m_stulpZeile.GetBezeichnung(); }
    void SetBezeichnung_Stulp(const T_LStringW& v) { m_stulpZeile.SetBezeichnung(v); }
    T_LStringW GetOnline1_Stulp() const { return m_stulpZeile.GetOnline1(); }
    void SetOnline1_Stulp(const T_LStringW& v) { m_stulpZeile.SetOnline1(v); }
    T_LStringW GetOnline2_Stulp() const { return m_stulpZeile.GetOnline2(); }
    void SetOnline2_Stulp(const T_LStringW& v) { m_stulpZeile.SetOnline2(v); }
    int32_t GetAktiv_Stulp() const { return m_stulpZeile.GetAktiv(); }
    void SetAktiv_Stulp(int32_t v) { m_stulpZeile.SetAktiv(v); }
    int32_t GetStandard_Stulp() const { return m_stulpZeile.GetStandard(); }
    void SetStandard_Stulp(int32_t v) { m_stulpZeile.SetStandard(v); }
    double GetMaxStulpfluegelBreite_Stulp() const { return m_stulpZeile.GetMaxStulpfluegelBreite(); }
    void SetMaxStulpfluegelBreite_Stulp(double v) { m_stulpZeile.SetMaxStulpfluegelBreite(v); }
    int32_t GetBeschlagfalzmass_Stulp() const { return m_stulpZeile.GetBeschlagfalzmass(); }
    void SetBeschlagfalzmass_Stulp(int32_t v) { m_stulpZeile.SetBeschlagfalzmass(v); }
    int32_t GetStulpausfuehrung_Stulp() const { return m_stulpZeile.GetStulpausfuehrung(); }
    void SetStulpausfuehrung_Stulp(int32_t v) { m_stulpZeile.SetStulpausfuehrung(v); }
    T_ID GetProfile_1_Stulp() const { return m_stulpZeile.GetProfile_1(); }
    void SetProfile_1_Stulp(const T_ID& v) { m_stulpZeile.SetProfile_1(v); }
    int32_t GetDichtung_1_Stulp() const { return m_stulpZeile.GetDichtung_1(); }
    void SetDichtung_1_Stulp(int32_t v) { m_stulpZeile.SetDichtung_1(v); }
    T_ID GetProfile_2_Stulp() const { return m_stulpZeile.GetProfile_2(); }
    void SetProfile_2_Stulp(const T_ID& v) { m_stulpZeile.SetProfile_2(v); }
    int32_t GetDichtung_2_Stulp() const { return m_stulpZeile.GetDichtung_2(); }
    void SetDichtung_2_Stulp(int32_t v) { m_stulpZeile.SetDichtung_2(v); }
    T_ID GetProfile_P_Stulp() const { return m_stulpZeile.GetProfile_P(); }
    void SetProfile_P_Stulp(const T_ID& v) { m_stulpZeile.SetProfile_P(v); }
    T_LStringW GetVerb90lu_P_Stulp() const { return m_stulpZeile.GetVerb90lu_P(); }
    void SetVerb90lu_P_Stulp(const T_LStringW& v) { m_stulpZeile.SetVerb90lu_P(v); }
    T_LStringW GetVerb90ro_P_Stulp() const { return m_stulpZeile.GetVerb90ro_P(); }
    void SetVerb90ro_P_Stulp(const T_LStringW& v) { m_stulpZeile.SetVerb90ro_P(v); }
    T_LStringW GetVerblu_P_Stulp() const { return m_stulpZeile.GetVerblu_P(); }
    void SetVerblu_P_Stulp(const T_LStringW& v) { m_stulpZeile.SetVerblu_P(v); }
    T_LStringW GetVerbro_P_Stulp() const { return m_stulpZeile.GetVerbro_P(); }
    void SetVerbro_P_Stulp(const T_LStringW& v) { m_stulpZeile.SetVerbro_P(v); }
    int32_t GetZuordnungaif_P_Stulp() const { return m_stulpZeile.GetZuordnungaif_P(); }
    void SetZuordnungaif_P_Stulp(int32_t v) { m_stulpZeile.SetZuordnungaif_P(v); }
    int32_t GetUeberweg_1_Stulp() const { return m_stulpZeile.GetUeberweg_1(); }
    void SetUeberweg_1_Stulp(const int32_t& v) { m_stulpZeile.SetUeberweg_1(v); }
    int32_t GetUeberweg_2_Stulp() const { return m_stulpZeile.GetUeberweg_2(); }
    void SetUeberweg_2_Stulp(const int32_t& v) { m_stulpZeile.SetUeberweg_2(v); }
    // A compound sash's inner and outer sash on the first (1) and second (2) opening.
    T_ID GetProfile_1_Innen_Stulp() const { return m_stulpZeile.GetProfile_1_Innen(); }
    void SetProfile_1_Innen_Stulp(const T_ID& v) { m_stulpZeile.SetProfile_1_Innen(v); }
    int32_t GetUeberweg_1_Innen_Stulp() const { return m_stulpZeile.GetUeberweg_1_Innen(); }
    void SetUeberweg_1_Innen_Stulp(int32_t v) { m_stulpZeile.SetUeberweg_1_Innen(v); }
    int32_t GetDichtung_1_Innen_Stulp() const { return m_stulpZeile.GetDichtung_1_Innen(); }
    void SetDichtung_1_Innen_Stulp(int32_t v) { m_stulpZeile.SetDichtung_1_Innen(v); }
    T_ID GetProfile_1_Aussen_Stulp() const { return m_stulpZeile.GetProfile_1_Aussen(); }
    void SetProfile_1_Aussen_Stulp(const T_ID& v) { m_stulpZeile.SetProfile_1_Aussen(v); }
    int32_t GetUeberweg_1_Aussen_Stulp() const { return m_stulpZeile.GetUeberweg_1_Aussen(); }
    void SetUeberweg_1_Aussen_Stulp(int32_t v) { m_stulpZeile.SetUeberweg_1_Aussen(v); }
    int32_t GetDichtung_1_Aussen_Stulp() const { return m_stulpZeile.GetDichtung_1_Aussen(); }
    void SetDichtung_1_Aussen_Stulp(int32_t v) { m_stulpZeile.SetDichtung_1_Aussen(v); }
    T_ID GetProfile_2_Innen_Stulp() const { return m_stulpZeile.GetProfile_2_Innen(); }
    void SetProfile_2_Innen_Stulp(const T_ID& v) { m_stulpZeile.SetProfile_2_Innen(v); }
    int32_t GetUeberweg_2_Innen_Stulp() const { return m_stulpZeile.GetUeberweg_2_Innen(); }
    void SetUeberweg_2_Innen_Stulp(int32_t v) { m_stulpZeile.SetUeberweg_2_Innen(v); }
    int32_t GetDichtung_2_Innen_Stulp() const { return m_stulpZeile.GetDichtung_2_Innen(); }
    void SetDichtung_2_Innen_Stulp(int32_t v) { m_stulpZeile.SetDichtung_2_Innen(v); }
    T_ID GetProfile_2_Aussen_Stulp() const { return m_stulpZeile.GetProfile_2_Aussen(); }
    void SetProfile_2_Aussen_Stulp(const T_ID& v) { m_stulpZeile.SetProfile_2_Aussen(v); }
    int32_t GetUeberweg_2_Aussen_Stulp() const { return m_stulpZeile.GetUeberweg_2_Aussen(); }
    void SetUeberweg_2_Aussen_Stulp(int32_t v) { m_stulpZeile.SetUeberweg_2_Aussen(v); }
    int32_t GetDichtung_2_Aussen_Stulp() const { return m_stulpZeile.GetDichtung_2_Aussen(); }
    void SetDichtung_2_Aussen_Stulp(int32_t v) { m_stulpZeile.SetDichtung_2_Aussen(v); }
    // The current variant as a new one (number checked: 1-99, not taken). A standard variant
    // takes the mark from the others.
    bool InsertSerFlgStulp();
    // The current variant written under the number it was loaded with.
    bool UpdateSerFlgStulp();
    // The standard variant is not deleted.
    bool LoescheVarianteFlgSysStulp(int nummer);
    T_ChildPart<T_Velmar_SerFlgStulp>& Stulpvarianten() { return m_stulp; }

    // The tables a take-over can carry, in the order of its flags (profiles, seal systems,
    // muntin variants, glazing variants, hardware, additional profiles).
    static std::vector<const T_TableDef*> UebernahmeTabellen();

private:
    bool Schreibe(T_ModelPart& part);
    bool LiesVarianten(std::vector<T_Velmar_FluegelrahmenVariante>& out, T_Error& err) const;
    // weg: the places of nur's entries removed since it was read, highest first and each once;
    // their stored rows go first.
    bool SchreibeBeschlag(T_ALU_ZulBeschlag* nur, const std::vector<int>& weg = {});
    // The maker's stored entry rows by position.
    static std::vector<std::unique_ptr<T_Velmar_SerFlgBeschlagEntry>> LiesEntries(IWorkSpace& ws, const T_ID& kid, T_Error& err);
    bool LadeBeschlag(IWorkSpace& ws, T_Error& err);
    bool StandardAbgebbar() const;
    bool PruefeStulp(const T_Velmar_SerFlgStulp& s, bool neu);
    void StandardAbgeben(const T_ID& ausser);
    T_Velmar_SerFlgStulp* StulpNachNummer(int nummer);
    T_ALU_ZulBeschlag* BeschlagNachKid(const T_ID& kid);

    IWorkSpace* m_ws = nullptr;
    T_ID m_serFlg, m_serie, m_gruppe, m_serFlgGelesen;
    T_Error m_errors;
    T_ChildPart<T_Velmar_SerFlgZulProf> m_zulProf{T_Velmar_SerFlgZulProf::F_SerFlg, std::nullopt};
    T_ChildPart<T_Velmar_SerFlgZulSysteme> m_zulSys{T_Velmar_SerFlgZulSysteme::F_SerFlg, std::nullopt};
    T_ChildPart<T_Velmar_SerFlgZulSprossenVar> m_zulSpr{T_Velmar_SerFlgZulSprossenVar::F_SerFlg, std::nullopt};
    T_ChildPart<T_Velmar_SerFlgZulVglasvar> m_zulVgl{T_Velmar_SerFlgZulVglasvar::F_SerFlg, std::nullopt};
    T_ChildPart<T_Velmar_SerFlgZusProf> m_zusProf{T_Velmar_SerFlgZusProf::F_SerFlg, std::nullopt};
    T_ChildPart<T_Velmar_SerFlgStulp> m_stulp{T_Velmar_SerFlgStulp::F_SerFlg, std::nullopt};
    T_VelmarBO_SerFlgZulBeschlagListe m_beschlag, m_beschlagGelesen;
    bool m_neuerSatz = false, m_copyFrom = false;
    int m_tabnummer = -1;
    T_Velmar_SerFlgZusProf m_zusZeile;
    T_Velmar_SerFlgStulp m_stulpZeile;
    T_ID m_stulpKey;  // the stored variant the working copy was loaded from
    T_ID m_beschlagKid;
    int m_beschlagEntry = -1, m_beschlagBedingung = -1;
};

namespace ALU_SerFlg {
// The take-over of a sash-type system's permissions onto others of the series, as one job: the
// chosen kinds of the targets replaced by the source's, in one transaction.
struct T_UebernahmeWahl {
    bool zulProfil = false, dichtsys = false, sprossvar = false, verglasvar = false, beschlag = false, zusatzProfil = false;
};
}  // namespace ALU_SerFlg

// What the model of a sash-type system editor offers the pages built on these data: the model
// that holds the system gives its data.
class I_ALU_FlgSysDaten {
public:
    virtual ~I_ALU_FlgSysDaten() = default;
    virtual T_ALU_FlgSysZusatzdaten& FlgSysDaten() = 0;
};
