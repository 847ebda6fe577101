#pragma once
#include "platform/business/common/ModelUseCase.h"
#include "platform/data/BusinessObject.h"
#include "platform/data/Records.h"
#include "platform/framework/BackgroundJob.h"
#include "platform/framework/Model.h"
#include "platform/framework/UseCase.h"
#include "platform/runtime/Containers.h"
#include "platform/widgets/Widgets.h"
#include <memory>
#include <optional>
#include <vector>

// Glazing tables of a profile group: the general data of tables and of glazing variants, and the
// rows (one per table, variant and glass thickness). Every write checks the exclusive edit access
// and runs in one transaction; a refusal leaves its reasons in the model's errors.

namespace ALU_Verglasung {
// The glass thickness as the lists show it: one decimal.
T_LStringW Dicke(double glasdicke);
// A thickness typed by the user (decimal point or comma); false when it is not a number.
bool ParseDicke(const T_LStringW& text, double& out);
// The profile of the group with that short name (any case); the invalid key when there is none
// (a failed read also, its reason in fehler where given).
T_ID ProfilNachKurzbez(IWorkSpace& ws, const T_ID& profilgruppe, const T_LStringW& kurzbez, T_Error* fehler = nullptr);
T_LStringW ProfilKurzbez(IWorkSpace& ws, const T_ID& profil);
// Deletes a glazing table with all its rows in one transaction.
bool LoescheTabelle(IWorkSpace& ws, const T_ID& tabelle, T_Error& err);

// Where the rows of a table variant can be taken over from: another table (of any group) with
// rows of a variant of the same short name.
struct T_UebernahmeQuelle {
    T_ID gruppe, tabelle, variante;
    T_LStringW gruppeKurzbez, tabelleKurzbez;
    int zeilen = 0;  // rows with a thickness
};
// Every such table but the target, by group and table short name.
std::vector<T_UebernahmeQuelle> UebernahmeQuellen(IWorkSpace& ws, const T_ID& tabelle, const T_LStringW& variante, T_Error& err);
// The rows with a thickness of the target table's variant (the group's variant of that short
// name) replaced by copies of the source's: each profile is the group's profile of the source
// profile's short name, the identifier the group's of the same number. A job of the runner: the
// preparation resolves every name (one the group lacks refuses the whole before anything is
// written), the first item deletes, each further one inserts a copy, all in one transaction.
T_BackgroundJob UebernahmeJob(IWorkSpace& ws, const T_ID& gruppe, const T_ID& tabelle, const T_LStringW& variante,
                              const T_UebernahmeQuelle& quelle, T_Error& err);
// Runs it with progress, cancel and log; true exactly when committed, else the reasons in err
// (none after a cancel).
bool VarianteUebernehmen(IWorkSpace* ws, const T_ID& gruppe, const T_ID& tabelle, const T_LStringW& variante,
                         const T_UebernahmeQuelle& quelle, T_Error& err, T_JobResult* result = nullptr);
}  // namespace ALU_Verglasung

// The take-over of a table variant belongs to the database-tools library, which only the shell
// reaches: the shell sets it at start. True when the table's rows were changed.
class T_Pac_Basis;
using T_ALU_VerglTabUebernahme = bool (*)(T_Pac_Basis* owner, const T_ID& gruppe, const T_ID& tabelle, const T_LStringW& variante);
void ALU_SetVerglTabUebernahme(T_ALU_VerglTabUebernahme uebernahme);
// Null while the shell has set none.
T_ALU_VerglTabUebernahme ALU_GetVerglTabUebernahme();

using T_VelmarBO_VglasTabListe = T_VelmarBOList<T_VelmarBO_VglasTab>;

// A listed row of a table variant: the row's key and thickness and the short names of what it
// names (empty: none).
struct T_ALU_View_VglasTab {
    T_ID id;
    double glasdicke = 0;
    T_LStringW glasleisteInn, dichtungInn, glasleisteAus, dichtungAus, glasfalzleiste, glasfalzdaemmung, kennung;
    T_ID GetID() const { return id; }
    double GetGlasdicke() const { return glasdicke; }
    const T_LStringW& GetGlasleisteInn() const { return glasleisteInn; }
    const T_LStringW& GetDichtungInn() const { return dichtungInn; }
    const T_LStringW& GetGlasleisteAus() const { return glasleisteAus; }
    const T_LStringW& GetDichtungAus() const { return dichtungAus; }
    const T_LStringW& GetGlasfalzleiste() const { return glasfalzleiste; }
    const T_LStringW& GetGlasfalzdaemmung() const { return glasfalzdaemmung; }
    const T_LStringW& GetVerglasungsKennung() const { return kennung; }
};
using T_ALU_View_VglasTabListe = std::vector<T_ALU_View_VglasTab>;

// A variant node of a table: a run of consecutive rows with the same variant.
struct T_ALU_VariantenKnoten {
    T_ID variante;
    T_LStringW kurzbez;
};

class T_Uc_ALU_VerglTab;

// The rows of glazing tables: the context (group, table, variant, thickness), one row being
// edited, and the reads of the tree and the rows page.
class T_Pac_Model_ALU_VerglTab : public T_Model_Basis {
    PX_CLASS(T_Pac_Model_ALU_VerglTab)
public:
    explicit T_Pac_Model_ALU_VerglTab(IWorkSpace* ws) : T_Model_Basis(ws) {}

    void Init();
    void SetNew(bool n) { m_neu = n; }
    bool IsNew() const { return m_neu; }
    void SetSaveAs(bool s) { m_saveAs = s; }
    bool IsSaveAs() const { return m_saveAs; }
    // Loads the row of the context's thickness (none for thickness 0: a new row of the context).
    bool SetTabelle();
    bool ReloadData() override { return SetTabelle(); }
    void RefreshData() override { m_zeile = m_geladen; }
    // Writes the row being edited as a new row (new, duplicate) or over the loaded one; a
    // thickness not above 0 ("TST_MSG_GlasDickeGroesserNull") or one the table variant has in
    // another row ("TST_MSG_Glasdicke_vorhanden") is refused.
    bool InsertData();
    bool UpdateData();

    const T_ID& GetProfilgruppenID() const { return m_gruppe; }
    void SetProfilgruppenID(const T_ID& g) { m_gruppe = g; }
    const T_ID& GetVglasTabAllg() const { return m_tabelle; }
    void SetVglasTabAllg(const T_ID& t) { m_tabelle = t; }
    const T_ID& GetVariante() const { return m_variante; }
    void SetVariante(const T_ID& v) { m_variante = v; }
    double GetGlasdicke() const { return m_zeile.GetGlasdicke(); }
    void SetGlasdicke(double d) { m_zeile.SetGlasdicke(d); }
    // The thickness as the row dialog's field shows and takes it; a text that is no number is
    // taken as 0, which the write refuses.
    T_LStringW GetGlasdickeText() const { return m_zeile.GetGlasdicke() > 0 ? ALU_Verglasung::Dicke(m_zeile.GetGlasdicke()) : T_LStringW(); }
    void SetGlasdickeText(const T_LStringW& t) {
        double d = 0;
        m_zeile.SetGlasdicke(ALU_Verglasung::ParseDicke(t, d) ? d : 0.0);
    }
    // The thickness the row had when it was loaded (0 for a new row).
    double GetGlasDickeOriginal() const { return m_geladen.GetGlasdicke(); }
    void SetGlasDickeOriginal(double d) { m_geladen.SetGlasdicke(d); }
    double GetKontextGlasdicke() const { return m_dicke; }
    void SetKontextGlasdicke(double d) { m_dicke = d; }
    T_ID GetAktiveProfilgruppe() const;
    const T_ID& GetKIDSelektierteVerglTabelle() const { return m_selektiert; }
    void SetKIDSelektierteVerglTabelle(const T_ID& t) { m_selektiert = t; }
    void SetNewKurzbezeichnung(const T_LStringW& k) { m_neueKurzbez = k; }
    const T_LStringW& GetNewKurzbezeichnung() const { return m_neueKurzbez; }

#define PX_VGLAS_REF(Name)                                          \
    T_ID Get##Name() const { return m_zeile.Get##Name(); }          \
    void Set##Name(const T_ID& id) { m_zeile.Set##Name(id); }       \
    void Set##Name##Empty() { m_zeile.Set##Name(T_ID()); }
    PX_VGLAS_REF(GlasleisteInn)
    PX_VGLAS_REF(DichtungInn)
    PX_VGLAS_REF(GlasleisteAus)
    PX_VGLAS_REF(DichtungAus)
    PX_VGLAS_REF(Glasfalzleiste)
    PX_VGLAS_REF(Glasfalzdaemmung)
    PX_VGLAS_REF(Verglasungskennung)
#undef PX_VGLAS_REF
    const T_Velmar_VglasTab& Zeile() const { return m_zeile; }
    T_Velmar_VglasTab& ZeileAendern() { return m_zeile; }

    T_LStringW GetProfilKurzbezNachKID(const T_ID& profil) const;
    T_ID GetProfilIDNachKurzbez(const T_ID& gruppe, const T_LStringW& kurzbez) const;
    // The row of that table variant with that thickness, or null.
    std::unique_ptr<T_VelmarBO_VglasTab> GetVerglTabListeNachProfilgruppeVglasTabVarianteUndGlasDicke(const T_ID& gruppe, const T_ID& tabelle,
                                                                                                     const T_ID& variante, double dicke);
    // The listed rows of a table variant by thickness, ascending (sort 1) or descending (2).
    T_ALU_View_VglasTabListe Get_View_VerglTabListeNachProfilgruppeVglasTabUndVariante(const T_ID& gruppe, const T_ID& tabelle,
                                                                                      const T_ID& variante, int sortierung);
    T_VelmarBOList<T_VelmarBO_VglasTabAllg> GetListeAllerAllgVerglTab(const T_ID& gruppe);
    // The variant nodes of a table: every run of consecutive rows of one variant gives one node.
    std::vector<T_ALU_VariantenKnoten> GetListeAllerZugeordnetenVarianten(const T_ID& gruppe, const T_ID& tabelle);
    T_ID GetVglasTabID(const T_ID& gruppe, const T_LStringW& kurzbez) const;
    T_ID GetVariantenID(const T_ID& gruppe, const T_LStringW& kurzbez) const;
    T_LStringW GetVariantenKbz(const T_ID& variante) const;
    void SetVariantenKurzbez(const T_LStringW& k) { m_variantenKurzbez = k; }
    const T_LStringW& GetVariantenKurzbez() const { return m_variantenKurzbez; }
    bool IsVerglVarVorhanden(const T_ID& gruppe, const T_ID& tabelle, const T_ID& variante);
    bool GetListeAllerAktivenVglasVarianten(T_ListItemList& out, const T_ID& gruppe);
    // One row per glazing identifier of the group, in number order, the key as data.
    bool GibListeVerglasungskennungen(T_ListItemList& out);
    std::unique_ptr<T_VelmarBO_VglasTabAllg> GetVerglTabAllgDaten(const T_ID& tabelle);
    std::unique_ptr<T_VelmarBO_VglasVarAllg> GetVerglVarAllgDaten(const T_ID& variante);
    // Assigns the variant of the short name set by SetVariantenKurzbez to the context's table
    // (a row of thickness 0 that the rows page does not list); refused when it is assigned.
    bool VarianteZuordnen();
    // Copies the source variant's rows of the table to the target variant, which must not be
    // assigned to the table yet; one transaction.
    bool VerglasungsVarianteSpeichernUnter(const T_ID& gruppe, const T_ID& tabelle, const T_ID& quelle, const T_ID& ziel);

private:
    bool Schreiben(bool neu);
    T_ID m_gruppe, m_tabelle, m_variante, m_selektiert;
    double m_dicke = 0;
    bool m_neu = false, m_saveAs = false;
    T_Velmar_VglasTab m_zeile, m_geladen;
    T_LStringW m_neueKurzbez, m_variantenKurzbez;
};

class T_Uc_ALU_VerglTab : public T_ALU_ModelUseCase<T_Pac_Model_ALU_VerglTab> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_VerglTab)
    void SetProfilgruppenID(const T_ID& g) { m_model.SetProfilgruppenID(g); }
    void SetVglasTabAllg(const T_ID& t) { m_model.SetVglasTabAllg(t); }
    void SetVariante(const T_ID& v) { m_model.SetVariante(v); }
    void SetGlasDicke(double d) { m_model.SetKontextGlasdicke(d); }
    void SetVglasTabKid(const T_ID& t) { m_model.SetKIDSelektierteVerglTabelle(t); }
    void SetVglasTabKBez(const T_LStringW& k) { m_kurzbez = k; }
    const T_LStringW& GetVglasTabKBez() const { return m_kurzbez; }
    std::unique_ptr<T_VelmarBO_VglasTab> GibVerglTab(const T_ID& zeile);
    // Deletes the table with all its rows; false (nothing deleted) when refused.
    bool DeleteVerglTabAllg(const T_ID& tabelle);
    bool DeleteVerglTab(const T_ID& gruppe, const T_ID& tabelle);
    // Removes the variant's rows from the table.
    bool DeleteVerglVarianten(const T_ID& gruppe, const T_ID& tabelle, const T_ID& variante);
    bool DeleteVerglTabGlasdicke(const T_ID& zeile, const T_ID& tabelle);

private:
    T_LStringW m_kurzbez;
};

// The general data of a glazing table or a glazing variant (one class over both records).
template <class R> class T_ALU_VerglAllgModel : public T_Model_Basis {
public:
    explicit T_ALU_VerglAllgModel(IWorkSpace* ws) : T_Model_Basis(ws) {}
    void Init() {
        m_rec = R();
        m_geladen = R();
        m_rec.SetAktiv(1);
        m_neu = false;
        m_neueKurzbez.clear();
    }
    void SetNew(bool n) { m_neu = n; }
    bool IsNew() const { return m_neu; }
    // Loads the record of the group and short name set.
    bool SetTabelle();
    bool ReloadData() override { return SetTabelle(); }
    void RefreshData() override { m_rec = m_geladen; }
    // A new record: short name given ("TST_MSG_Kurzbez_Fehlt") and free in the group
    // (kVorhanden), written in one transaction with what the caller adds (extra).
    bool InsertData(const std::function<bool(IWorkSpace&, const R&, T_Error&)>& extra = {});
    bool UpdateData();
    T_ID GetID() const { return m_rec.GetID(); }
    T_LStringW GetKurzbezeichnung() const { return m_rec.GetKurzbezeichnung(); }
    // The short name as loaded (a rename is checked against the others, not against this one).
    T_LStringW GetKurzbez_Original() const { return m_geladen.GetKurzbezeichnung(); }
    void SetKurzbezeichnung(const T_LStringW& k) { m_rec.SetKurzbezeichnung(k.Trimmed()); }
    T_LStringW GetBezeichnung() const { return m_rec.GetBezeichnung(); }
    void SetBezeichnung(const T_LStringW& b) { m_rec.SetBezeichnung(b); }
    T_LStringW GetOnlineFeld() const { return m_rec.GetOnline(); }
    void SetOnlineFeld(const T_LStringW& o) { m_rec.SetOnline(o); }
    int GetAktivPassiv() const { return m_rec.GetAktiv(); }
    void SetAktivPassiv(int a) { m_rec.SetAktiv(a); }
    std::vector<uint8_t> GetDruckText() const { return m_rec.GetDruckText(); }
    void SetDruckText(const std::vector<uint8_t>& t) { m_rec.SetDruckText(t); }
    void SetProfilgruppenID(const T_ID& g) { m_gruppe = g; }
    const T_ID& GetProfilgruppenID() const { return m_gruppe; }
    void SetKurzbez(const T_LStringW& k) { m_kurzbez = k; }
    void SetNewKurzbez(const T_LStringW& k) { m_neueKurzbez = k; }
    const T_LStringW& GetNewKurzbez() const { return m_neueKurzbez; }
    // The record of that group and short name (any case), or null.
    std::unique_ptr<R> GetVerglTabAllgNachProfilgruppeUndKurzbez(const T_ID& gruppe, const T_LStringW& kurzbez);
    const R& Record() const { return m_rec; }

protected:
    virtual const wchar_t* VorhandenKey() const = 0;
    T_ID m_gruppe;
    T_LStringW m_kurzbez, m_neueKurzbez;
    R m_rec, m_geladen;
    bool m_neu = false;
};

class T_Uc_ALU_VerglTabAllg;
class T_Pac_Model_ALU_VerglTabAllg : public T_ALU_VerglAllgModel<T_Velmar_VglasTabAllg> {
    PX_CLASS(T_Pac_Model_ALU_VerglTabAllg)
public:
    explicit T_Pac_Model_ALU_VerglTabAllg(IWorkSpace* ws) : T_ALU_VerglAllgModel(ws) {}
    // A model of a dialog's own on the shared use case's workspace.
    T_Pac_Model_ALU_VerglTabAllg(void* agent, T_Uc_ALU_VerglTabAllg* uc);
    T_ID GetAktiveProfilgruppe() const;
    // Copies the loaded table with all its rows under the new short name; one transaction.
    bool SaveAs(const T_LStringW& neueKurzbez);

private:
    const wchar_t* VorhandenKey() const override { return L"TST_MSG_VTab_vorhanden"; }
};

class T_Uc_ALU_VerglTabAllg : public T_ALU_ModelUseCase<T_Pac_Model_ALU_VerglTabAllg> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_VerglTabAllg)
    void SetProfilgruppenID(const T_ID& g) { m_model.SetProfilgruppenID(g); }
    void SetKurzbez(const T_LStringW& k) { m_model.SetKurzbez(k); }
    std::unique_ptr<T_VelmarBO_VglasTabAllg> GibVerglTabAllg(const T_ID& tabelle);
    T_LStringW GibKurzbezVerglTabAllg(const T_ID& tabelle);
};

namespace ALU_Verglasung {
// The permission row of a glazing variant in a sash-type system, written with that state (made
// where there is none); inside the caller's transaction.
bool InsertSerieFlgZulVglasVar(IWorkSpace& ws, const T_ID& serFlg, const T_ID& variante, int aktiv, T_Error& err);
// A new variant's permissions in every sash-type system of every series of its group, all of
// the state given; inside the insert's transaction.
bool VerglasungVarianteInFlgSystemeAnlegen(IWorkSpace& ws, const T_Velmar_VglasVarAllg& variante, int aktiv, T_Error& err);
}  // namespace ALU_Verglasung

class T_Pac_Model_ALU_VerglVariantenAllg : public T_ALU_VerglAllgModel<T_Velmar_VglasVarAllg> {
    PX_CLASS(T_Pac_Model_ALU_VerglVariantenAllg)
public:
    explicit T_Pac_Model_ALU_VerglVariantenAllg(IWorkSpace* ws) : T_ALU_VerglAllgModel(ws) {}
    T_ID GetAktiveProfilgruppe() const;
    T_VelmarBOList<T_VelmarBO_SerienAllg> GetListeAllerSerien(const T_ID& gruppe);
    T_VelmarBOList<T_VelmarBO_SerFlg> GetListeAllerSerienFluegelSysteme(const T_ID& serie);
    // The variant's permission in one sash-type system, made where it has none; checks the access.
    bool UpdateSerieFlgZulVglasVar(const T_ID& serFlg, const T_ID& variante, int aktiv);
    // Grants the variant in every sash-type system of those series; one transaction.
    bool VerglasungVarianteInFlgSystemeUpdaten(const std::vector<T_ID>& serien, const T_ID& variante);

private:
    const wchar_t* VorhandenKey() const override { return L"TST_MSG_VVar_vorhanden"; }
};

class T_Uc_ALU_VerglVariantenAllg : public T_ALU_ModelUseCase<T_Pac_Model_ALU_VerglVariantenAllg> {
    PX_MODEL_USECASE_OF(T_Uc_ALU_VerglVariantenAllg)
    void SetProfilgruppenID(const T_ID& g) { m_model.SetProfilgruppenID(g); }
    const T_ID& GetProfilgruppenID() const { return m_model.GetProfilgruppenID(); }
    void SetKurzbez(const T_LStringW& k) { m_model.SetKurzbez(k); }
    const T_LStringW& GetNewKurzbez() const { return m_model.GetNewKurzbez(); }
    T_LStringW GibKurzbezVerglVariantenAllg(const T_ID& variante);
    // Deletes the variant with its rows in every table; one transaction.
    bool LoescheVariante(const T_ID& variante, T_Error& err);
};

// The bulk change of chosen fields of many glazing rows: the seven choices (ticked or not; the
// profiles by short name, empty clearing the field; the identifier by key, invalid clearing it)
// and the rows. Every name and row is resolved before anything is written: a short name naming
// no profile of a row's group, or a row that is gone, refuses the run.
class T_ALU_VerglTabDatenAendern {
    PX_CLASS_PLAIN(T_ALU_VerglTabDatenAendern)
public:
    enum Wahl { GlasleisteInn, DichtungInn, GlasleisteAus, DichtungAus, Glasfalzleiste, Glasfalzdaemmung, Verglasungskennung, kAnzahl };
    struct Auswahl {
        bool aendern[kAnzahl] = {};
        T_LStringW kurzbez[Verglasungskennung];
        T_ID kennung;
    };
    T_ALU_VerglTabDatenAendern(const Auswahl& auswahl, const T_SList<T_ID>* zeilen) : m_auswahl(auswahl), m_zeilen(zeilen) {}
    // The run as the job runner takes it.
    T_BackgroundJob CreateWorkerThread() const;
    // Runs it under the progress dialog with its log; true when committed.
    bool VerglTabDatenAendern(IWorkSpace* ws, T_JobResult* result = nullptr) const;
    static T_LStringW GetTempVerzeichnis() { return ::GetTempVerzeichnis(); }

private:
    Auswahl m_auswahl;
    const T_SList<T_ID>* m_zeilen;
};

// The run: the rows read and every short name resolved first, then the rows written in runs
// of a thousand, the whole in the runner's one transaction (a failure or a cancel leaves every
// row as it was). The log names each ticked choice, the identifier by its text.
class T_WorkerThread_VerglTabDatenAendern : public T_BackgroundJob {
public:
    T_WorkerThread_VerglTabDatenAendern(const T_ALU_VerglTabDatenAendern::Auswahl& auswahl, const T_SList<T_ID>* zeilen);

    // The ticked choices' resolved keys (an invalid one clears its field).
    struct Werte {
        bool aendern[T_ALU_VerglTabDatenAendern::kAnzahl] = {};
        T_ID wert[T_ALU_VerglTabDatenAendern::kAnzahl];
    };
    // The ticked choices applied to one row's record.
    static void AenderungenUebernehmen(T_Velmar_VglasTab& zeile, const Werte& werte);

private:
    struct Lauf;
    // Writes the rows von to bis of the run, a statement per run of rows of one profile group.
    static bool DatenAendern(Lauf& lauf, size_t von, size_t bis, const T_LStringW& geaendert, T_JobStep& step);
};
