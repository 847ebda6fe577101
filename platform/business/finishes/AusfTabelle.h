#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/runtime/Containers.h"
#include "platform/business/finishes/Ausfuehrungen.h"

class T_Uc_ALU_AusfTabelle;

// The kinds of finish table (there is no kind 4).
enum T_ALU_AusfTabArt : int { ALU_AUSFTAB_2FARBIG = 1, ALU_AUSFTAB_1FARBIG = 2, ALU_AUSFTAB_DICHTUNG = 3, ALU_AUSFTAB_SONDER = 5 };

// A series row of the validity list: a new table (or a copy) is valid in the ticked series.
struct ALU_AusfTabellenData {
    ALU_AusfTabellenData(const T_ID& gruppe, const T_ID& serie) : m_gruppe(gruppe), m_serie(serie) {}
    const T_ID& GetProfilgruppenID() const { return m_gruppe; }
    const T_ID& GetSerienID() const { return m_serie; }
    T_ID m_gruppe, m_serie;
    T_LStringW text;  // "profile group / series"
    bool an = true;
};

// One finish table of a manufacturer and kind: new (number 0), loaded by number, or loaded and
// to be saved as a copy under a new number. The series a table is valid in are rows it owns.
class T_Pac_Model_ALU_AusfTabelle : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_AusfTabelle)
public:
    explicit T_Pac_Model_ALU_AusfTabelle(IWorkSpace* ws);
    T_Pac_Model_ALU_AusfTabelle(T_Pac_Basis* agent, T_Uc_ALU_AusfTabelle* uc);

    // A new table of the use case's manufacturer and kind, with the next free number and every
    // series of the manufacturer's profile groups ticked.
    void Init();
    // Loads the use case's table by manufacturer, kind and number.
    bool SetTabelle();
    void SetNew(bool n) { m_neu = n; }
    void SetSaveAs(bool s);
    bool IsNew() const { return m_neu; }
    bool IsSaveAs() const { return m_saveAs; }

    T_Velmar_AusfuehrungTab& GetAktuelleAusftab() { return m_tab.Rec(); }
    const T_ID& GetHerstellerID() const { return m_hersteller; }
    int GetKennung() const { return m_art; }
    T_ID GetID() const { return m_tab.Rec().GetID(); }
    int32_t GetAusfTabNr() const { return m_tab.Rec().GetAusfNr(); }
    void SetAusfTabNr(int32_t n) { m_tab.Rec().SetAusfNr(n); }
    // The number after the highest of the manufacturer's tables of the kind.
    int32_t GetNextAusfTabNr();
    std::unique_ptr<T_Velmar_AusfuehrungTab> GetAusfTabNachVKTabelleUndAusfTabNr(const T_ID& hersteller, int art, int nummer);

    // The outside finish of the standard coating; a two-colour table's inside finish follows it.
    T_ID GetStandardBeschichtungAusfAussen() const { return m_tab.Rec().GetPalette1(); }
    void SetStandardBeschichtungAusfAussen(const T_ID& p);
    T_ID GetStandardBeschichtungAusfInnen() const { return m_tab.Rec().GetPalette2(); }
    void SetStandardBeschichtungAusfInnen(const T_ID& p) { m_tab.Rec().SetPalette2(p); }
    // The one finish of a one-colour, seal or special-part table's standard coating: both sides.
    void SetStandardBeschichtungAusf(const T_ID& p) {
        m_tab.Rec().SetPalette1(p);
        m_tab.Rec().SetPalette2(p);
    }
    // One-colour tables have one pretreatment, palette, surface and colour, kept on both sides.
    T_ID GetSystemVorbeh() const { return m_tab.Rec().GetVorbehAussen(); }
    void SetSystemVorbeh(const T_ID& v) { m_tab.Rec().SetVorbehAussen(v); m_tab.Rec().SetVorbehInnen(v); }
    T_ID GetSystemPalette() const { return m_tab.Rec().GetPaletteAussen(); }
    void SetSystemPalette(const T_ID& v) { m_tab.Rec().SetPaletteAussen(v); m_tab.Rec().SetPaletteInnen(v); }
    T_ID GetSystemOberfl() const { return m_tab.Rec().GetOberflAussen(); }
    void SetSystemOberfl(const T_ID& v) { m_tab.Rec().SetOberflAussen(v); m_tab.Rec().SetOberflInnen(v); }
    T_ID GetSystemFarbe() const { return m_tab.Rec().GetFarbeAussen(); }
    void SetSystemFarbe(const T_ID& v) { m_tab.Rec().SetFarbeAussen(v); m_tab.Rec().SetFarbeInnen(v); }

    // The table's fields by the names the editors use.
    T_ID GetAusfGruppeID() const { return m_tab.Rec().GetAusfGruppe(); }
    void SetAusfGruppeID(const T_ID& v) { m_tab.Rec().SetAusfGruppe(v); }
    T_LStringW GetOhneBeschichtungBestellcode() const { return m_tab.Rec().GetOhneBestellcode(); }
    void SetOhneBeschichtungBestellcode(const T_LStringW& v) { m_tab.Rec().SetOhneBestellcode(v); }
    T_ID GetOhneBeschichtungPreisgruppe() const { return m_tab.Rec().GetOhnePreisgruppe(); }
    void SetOhneBeschichtungPreisgruppe(const T_ID& v) { m_tab.Rec().SetOhnePreisgruppe(v); }
    T_ID GetOhneBeschichtungPreisgruppePF() const { return m_tab.Rec().GetOhnePreisgruppePF(); }
    void SetOhneBeschichtungPreisgruppePF(const T_ID& v) { m_tab.Rec().SetOhnePreisgruppePF(v); }
    int32_t GetStandardBeschichtungAktiv() const { return m_tab.Rec().GetStdAktiv(); }
    void SetStandardBeschichtungAktiv(int32_t v) { m_tab.Rec().SetStdAktiv(v); }
    T_LStringW GetStandardBeschichtungBestellcode() const { return m_tab.Rec().GetStdBestellcode(); }
    void SetStandardBeschichtungBestellcode(const T_LStringW& v) { m_tab.Rec().SetStdBestellcode(v); }
    T_ID GetStandardPreigruppeProfil() const { return m_tab.Rec().GetStdPgProfil(); }
    void SetStandardPreigruppeProfil(const T_ID& v) { m_tab.Rec().SetStdPgProfil(v); }
    T_ID GetStandardPreigruppeProfilPF() const { return m_tab.Rec().GetStdPgProfilPF(); }
    void SetStandardPreigruppeProfilPF(const T_ID& v) { m_tab.Rec().SetStdPgProfilPF(v); }
    T_ID GetStandardPreigruppeOberflaeche() const { return m_tab.Rec().GetStdPgOberfl(); }
    void SetStandardPreigruppeOberflaeche(const T_ID& v) { m_tab.Rec().SetStdPgOberfl(v); }
    T_ID GetStandardPreigruppeOberflaechePF() const { return m_tab.Rec().GetStdPgOberflPF(); }
    void SetStandardPreigruppeOberflaechePF(const T_ID& v) { m_tab.Rec().SetStdPgOberflPF(v); }
    T_ID GetStandardKomponentenPreisgruppeAussen() const { return m_tab.Rec().GetKompPgAussen(); }
    void SetStandardKomponentenPreisgruppeAussen(const T_ID& v) { m_tab.Rec().SetKompPgAussen(v); }
    T_ID GetStandardKomponentenPreisgruppeInnen() const { return m_tab.Rec().GetKompPgInnen(); }
    void SetStandardKomponentenPreisgruppeInnen(const T_ID& v) { m_tab.Rec().SetKompPgInnen(v); }
    int32_t GetSonderBeschichtungAktiv() const { return m_tab.Rec().GetSonderAktiv(); }
    void SetSonderBeschichtungAktiv(int32_t v) { m_tab.Rec().SetSonderAktiv(v); }
    T_ID GetSystemVorbehAussen() const { return m_tab.Rec().GetVorbehAussen(); }
    void SetSystemVorbehAussen(const T_ID& v) { m_tab.Rec().SetVorbehAussen(v); }
    T_ID GetSystemVorbehInnen() const { return m_tab.Rec().GetVorbehInnen(); }
    void SetSystemVorbehInnen(const T_ID& v) { m_tab.Rec().SetVorbehInnen(v); }
    T_ID GetSystemPaletteAussen() const { return m_tab.Rec().GetPaletteAussen(); }
    void SetSystemPaletteAussen(const T_ID& v) { m_tab.Rec().SetPaletteAussen(v); }
    T_ID GetSystemPaletteInnen() const { return m_tab.Rec().GetPaletteInnen(); }
    void SetSystemPaletteInnen(const T_ID& v) { m_tab.Rec().SetPaletteInnen(v); }
    T_ID GetSystemOberflAussen() const { return m_tab.Rec().GetOberflAussen(); }
    void SetSystemOberflAussen(const T_ID& v) { m_tab.Rec().SetOberflAussen(v); }
    T_ID GetSystemOberflInnen() const { return m_tab.Rec().GetOberflInnen(); }
    void SetSystemOberflInnen(const T_ID& v) { m_tab.Rec().SetOberflInnen(v); }
    T_ID GetSystemFarbeAussen() const { return m_tab.Rec().GetFarbeAussen(); }
    void SetSystemFarbeAussen(const T_ID& v) { m_tab.Rec().SetFarbeAussen(v); }
    T_ID GetSystemFarbeInnen() const { return m_tab.Rec().GetFarbeInnen(); }
    void SetSystemFarbeInnen(const T_ID& v) { m_tab.Rec().SetFarbeInnen(v); }
    int32_t GetGueltigfuer() const { return m_tab.Rec().GetGueltigfuer(); }
    void SetGueltigfuer(int32_t v) { m_tab.Rec().SetGueltigfuer(v); }
    int32_t GetChangeVorbeh() const { return m_tab.Rec().GetChangeVorbeh(); }
    void SetChangeVorbeh(int32_t v) { m_tab.Rec().SetChangeVorbeh(v); }
    int32_t GetChangePalette() const { return m_tab.Rec().GetChangePalette(); }
    void SetChangePalette(int32_t v) { m_tab.Rec().SetChangePalette(v); }
    int32_t GetChangeOberfl() const { return m_tab.Rec().GetChangeOberfl(); }
    void SetChangeOberfl(int32_t v) { m_tab.Rec().SetChangeOberfl(v); }
    int32_t GetChangeFarbe() const { return m_tab.Rec().GetChangeFarbe(); }
    void SetChangeFarbe(int32_t v) { m_tab.Rec().SetChangeFarbe(v); }
    // The manufacturer's profile groups, in short-name order.
    std::vector<std::unique_ptr<T_Velmar_Profilgruppen>> GetListeAllerProfilGruppen(const T_ID& hersteller);

    // The rows of the combo boxes: a no-entry row first, then the manufacturer's rows. A group's
    // row carries its technical code as its integer.
    void GetListeAllerAusfuehrungsGruppen(T_ListItemList& rows, const T_ID& hersteller);
    void GetListeAllerPreisGruppen(T_ListItemList& rows, const T_ID& hersteller, int art);
    // The palette is one for both sides and every group: side and filter (a group's technical
    // code) narrow nothing; the rows are read anew at each call.
    void GetListeAllerAusfuehrungsPaletten(T_ListItemList& rows, const T_ID& hersteller, int seite, int filter);
    // The stored group; none when it no longer exists.
    std::unique_ptr<T_Velmar_AusfGruppe> GibAusfuehrungsGruppe(const T_ID& gruppe);
    void GetKomponentenPreisgruppenListe(const T_ID& hersteller, T_ListItemList& rows);
    // The system entries of a kind ("VORBEHANDLUNG", "PALETTE", "OBERFLAECHE").
    void GetSystemEintragListe(T_ListItemList& rows, const wchar_t* art);
    void GetSystemVorbehandlungListe(T_ListItemList& rows) { GetSystemEintragListe(rows, L"VORBEHANDLUNG"); }
    void GetSystemPaletteListe(T_ListItemList& rows) { GetSystemEintragListe(rows, L"PALETTE"); }
    void GetSystemOberflaecheListe(T_ListItemList& rows) { GetSystemEintragListe(rows, L"OBERFLAECHE"); }
    // The rows of the validity: 0 all, 1 the standard coating, 2 the special coating.
    void GetGueltigkeit(T_ListItemList& rows);
    T_LStringW GetKurzbez_SystemFarbe(const T_ID& id);

    // The series list of a new table or copy (empty for an edited table).
    std::vector<ALU_AusfTabellenData>& Serien() { return m_serienAuswahl; }
    // Ticks or unticks one series row.
    void InsertSerieZulAusfuehrungen(const T_ID& gruppe, const T_ID& serie, const T_ID& tabelle, int art, bool an);
    // The series the stored table is valid in.
    std::vector<T_ID> GueltigeSerien() const;

    // Number above 0, group set, the standard coating's finishes (of a two-colour or one-colour
    // table when the coating is active; a seal or special-part table always needs its one
    // finish); reasons in the errors.
    bool Pruefen();
    // The number of a new table or copy free as well; then the write, with one validity row per
    // ticked series (every series when the construction safety is off).
    bool Speichern();
    bool InsertData() { return (m_neu || m_saveAs) && Speichern(); }
    bool UpdateData() { return !m_neu && !m_saveAs && Speichern(); }
    bool ReloadData() override;
    void RefreshData() override { m_parts.Restore(); }

private:
    void SerienFuellen();
    // The validity rows of a new table or copy: the ticked series, or every one.
    void AusfuehrungInSerienAnlegen();
    T_Uc_ALU_AusfTabelle* m_uc = nullptr;
    T_RootPart<T_Velmar_AusfuehrungTab> m_tab;
    T_ChildPart<T_Velmar_AusfTabSerie> m_gueltig{T_Velmar_AusfTabSerie::F_Ausf, std::nullopt};
    T_ModelParts m_parts{m_tab};
    std::vector<ALU_AusfTabellenData> m_serienAuswahl;
    T_ID m_hersteller;
    int m_art = ALU_AUSFTAB_2FARBIG;
    bool m_neu = true, m_saveAs = false;
};

class T_Uc_ALU_AusfTabelle : public T_ALU_ModelUseCase<T_Pac_Model_ALU_AusfTabelle> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_AusfTabelle)
    void SetHersteller(const T_ID& h) { m_hersteller = h; }
    const T_ID& GetHersteller() const { return m_hersteller; }
    void SetKennung(int k) { m_art = k; }
    int GetKennung() const { return m_art; }
    void SetAusfTabNr(int n) { m_nr = n; }
    int GetAusfTabNr() const { return m_nr; }
    // Brings the series' finish reference tables up to date from the given two-colour tables:
    // every series a table is valid in gets its entry of that finish where it has none. One
    // transaction with the access check; the reason of a refusal is in the model's errors.
    bool VerweistablleAktualisieren(T_SList<T_ID> tabellen);

private:
    T_ID m_hersteller;
    int m_art = ALU_AUSFTAB_2FARBIG, m_nr = 0;
};
