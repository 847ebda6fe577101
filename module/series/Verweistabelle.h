/*
 * Declares four panels for the finish reference table of a series, each split into an agent, a
 * view that holds the widgets and a controller that takes the commands. The first list works on
 * T_Pac_Model_ALU_Pexum; the explorer list, the entry editor and the modal reference dialog share
 * the model type T_Pac_Model_ALU_SerVerweisTabelle. In the editor, choices go into a working copy
 * inside the view, and a snapshot type with value equality tells whether the page differs from
 * what it held. The editor and the dialog meet in an index into the entry's reference list, where
 * -1 stands for a new reference.
 */
#pragma once
#include "module/muntins/Choosers.h"
#include "platform/business/series/SerVerweisTabelle.h"
#include "platform/business/shell/MainModel.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/Named.h"
#include "platform/settings/Auswaehler.h"
#include "platform/settings/UserSettings.h"
#include <array>
#include <set>

// ---- the finish reference table of a series: the list of its finishes (right-hand panel 4050)

class T_Pac_View_ALU_ListeVerweistab;
// View and controller are declared ahead because the agent macro below names them before their
// definitions.
class T_Pac_Ctrl_ALU_ListeVerweistab;

PX_NAMED_AGENT(T_Pac_ALU_ListeVerweistab, T_Uc_ALU_Pexum, T_Pac_View_ALU_ListeVerweistab, T_Pac_Ctrl_ALU_ListeVerweistab,
    ALU_Agent::Befehle | ALU_Agent::Menue | ALU_Agent::StopLeer);

class T_Pac_View_ALU_ListeVerweistab : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_ListeVerweistab)
public:
    enum { ID_BEARBEITEN = 1, ID_LISTE = 3 };
    enum { CMD_BEARBEITEN = 1202, CMD_FARBEN = 1242, CMD_UEBERNEHMEN = 1243, CMD_BERICHT = 50450 };
    T_Pac_View_ALU_ListeVerweistab(T_Pac_Basis* pac, T_Pac_Model_ALU_Pexum* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_ListeVerweistab() override;
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, InitEnumData, RegisterEvents, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    PX_HOOKS(Update, UpdateCommand)

    void ListeFuellen();
    // The key comes back through id and the bool is a separate answer, so test the result before
    // using id.
    bool GibKIDFuerSelektItem(T_ID& id) const;
    T_ID GibKIDFirstItem() const;
    void GibSelektierteZeilen(T_ListItemList& rows) const;
    bool ContentToReport() const;
    void OnListviewDblClicked(T_Event& e);
    // Marks the event as processed and does nothing else, so this view puts up no context menu of
    // its own here.
    void OnEventContextMenu(T_Event& e) { e.SetProcessed(); }
    T_ListView* GetListe() const { return m_liste; }

private:
    T_Pac_Model_ALU_Pexum* m_mainModel;
    // Null by default, so GetListe() can return null until the list widget has been assigned.
    T_ListView* m_liste = nullptr;
};

class T_Pac_Ctrl_ALU_ListeVerweistab : public T_ALU_ModelCtrl<T_Pac_Model_ALU_Pexum, T_Uc_ALU_Pexum> {
    PX_CLASS(T_Pac_Ctrl_ALU_ListeVerweistab)
public:
    T_Pac_Ctrl_ALU_ListeVerweistab(T_Uc_ALU_Pexum* uc, T_Pac_Model_ALU_Pexum* m, T_Pac_View_ALU_ListeVerweistab* v, T_Pac_Basis* pac);
    ~T_Pac_Ctrl_ALU_ListeVerweistab() override;
    void Update(T_Observable* source, IMvcMsg* msg) override;
    // Answers true for every id; telling the commands apart is left to DispatchCommand().
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    // Writes nothing: the answer depends on IsInValid() alone.
    bool SaveData() override { return !IsInValid(); }

    void VerweistabBearbeiten();
    void VerweistabAktualisieren();
    // The colour tools on the selected finishes' entries.
    void FarbZuordnungenAendern();
    void VerwTabUebernehmen();

private:
    // This is the view, not the list widget. The view has a member of the same name that is the
    // T_ListView, reached from here through GetListe().
    T_Pac_View_ALU_ListeVerweistab* m_liste;
};

// ---- the explorer list of the series' active finishes (detail page 2700)

class T_Pac_View_ALU_SerVerweisTabelleDetail;
class T_Pac_Ctrl_ALU_SerVerweisTabelleDetail;

PX_NAMED_AGENT(T_Pac_ALU_SerVerweisTabelleDetail, T_Uc_ALU_SerVerweisTabelle, T_Pac_View_ALU_SerVerweisTabelleDetail,
    T_Pac_Ctrl_ALU_SerVerweisTabelleDetail);

class T_Pac_View_ALU_SerVerweisTabelleDetail : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_SerVerweisTabelleDetail)
public:
    // Widget and command ids share one enum: 2 is a widget of this page, 1219 a command. Widget
    // ids differ between the views, the list being 3 in the view above and 59 in the editor.
    enum { ID_LISTE = 2, CMD_EINTRAG = 1219 };
    T_Pac_View_ALU_SerVerweisTabelleDetail(T_Pac_Basis* pac, T_Pac_Model_ALU_SerVerweisTabelle* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_SerVerweisTabelleDetail() override;
    bool Create() override;
    // Tells only that the list widget exists, not that it has rows.
    bool InitEnumDataOk() const { return m_liste != nullptr; }
    PX_HOOKS(RegisterEvents, Update, UpdateCommand, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}

    void ListeFuellen();
    void SelektiereEintrag();
    T_ID GibAusfIDFuerSelektItem() const;
    T_ListView* GibAktuelleListView() const { return m_liste; }
    void EntferneSelektItem();
    void OnEventListviewItemDblClicked(T_Event& e);

private:
    T_Pac_Model_ALU_SerVerweisTabelle* m_model;
    T_ListView* m_liste = nullptr;
};

class T_Pac_Ctrl_ALU_SerVerweisTabelleDetail : public T_ALU_ModelCtrl<T_Pac_Model_ALU_SerVerweisTabelle, T_Uc_ALU_SerVerweisTabelle> {
    PX_CLASS(T_Pac_Ctrl_ALU_SerVerweisTabelleDetail)
public:
    // The view is passed on to the base and also kept in m_liste under its own type, so that the
    // commands can call the list methods without a cast.
    T_Pac_Ctrl_ALU_SerVerweisTabelleDetail(T_Uc_ALU_SerVerweisTabelle* uc, T_Pac_Model_ALU_SerVerweisTabelle* m,
                                           T_Pac_View_ALU_SerVerweisTabelleDetail* v, T_Pac_Basis* pac)
        : T_ALU_ModelCtrl(uc, m, v, pac), m_liste(v) {}
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool PreDispatchCommand(int) override { return true; }
    bool SaveData() override { return !IsInValid(); }
    void VerweisTabelleBearbeiten();

private:
    T_Pac_View_ALU_SerVerweisTabelleDetail* m_liste;
};

// ---- the entry editor (right-hand panel 62000)

class T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll;
class T_Pac_Ctrl_ALU_SerVerweisTabelleBearbeitenNewRolll;

class T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll
    : public T_ALU_Agent<T_Uc_ALU_SerVerweisTabelle, T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll,
                         T_Pac_Ctrl_ALU_SerVerweisTabelleBearbeitenNewRolll, ALU_Agent::Befehle | ALU_Agent::Menue> {
    PX_CLASS(T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll)
public:
    T_Pac_ALU_SerVerweisTabelleBearbeitenNewRolll(T_PacRunMode* r, T_Pac_Basis* p);
};

// Edits one entry through copies held in the view: finishes in m_kopie, muntin colours in
// m_sprosseName and m_sprosseBez, deleted references in m_geloescht.
class T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll)
public:
    enum { ID_NUMMER = 14, ID_FARBE_AUSSEN = 15, ID_FARBE_INNEN = 16, ID_SPROSSE6_AUSSEN = 26, ID_SPROSSE6_INNEN = 37,
           ID_SPROSSE5 = 46, ID_SPROSSE6 = 47, ID_FALZ9 = 51, ID_FALZ11 = 52, ID_AUS = 53, ID_LISTE = 59,
           ID_NEU = 55, ID_BEARBEITEN = 56, ID_LOESCHEN = 57 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202 };
    // The values 0, 1 and 2 are the first index into m_kopie. A further side needs a larger outer
    // array there and in Gehalten::kopie.
    enum Seite { AUSSEN, INNEN, FALZ };
    // Ties a widget id to one cell of the working copy: a button with seite INNEN and position 2
    // stands for m_kopie[1][2].
    struct Knopf {
        int id;
        Seite seite;
        int position;
        int art;  // the finish-table kind the chooser offers; 0: shown only
    };
    // The finish-table fields of the page.
    static const std::vector<Knopf>& Knoepfe();
    static const Knopf* FindeKnopf(int id);

    T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll(T_Pac_Basis* pac, T_Pac_Model_ALU_SerVerweisTabelle* model,
                                                      T_WidgetContainer* base);
    ~T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll() override;
    PX_HOOKS(Create, CreatePacCommands, CreateMenuAndToolBar, InitEnumData, RegisterEvents)
    bool UnRegisterEventsOk() { return true; }
    PX_HOOKS(Update, Refresh, UpdateModelData)
    void Reload();
    PX_HOOKS(SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData, SetFocusOnPacWidget)

    void SetChooseButtonSelect(const T_ID& id, const T_LStringW& text, int button);
    void SetChooseButtonLeer(int button);
    void SetChooseButtonSelect_Systemsprosse(const T_LStringW& name, const T_LStringW& aussen, const T_LStringW& innen, int button);
    void GetSprossenSysteme_Typ5(T_LStringW& name, T_LStringW& aussen, T_LStringW& innen) const;
    // The inner-muntin colour number the type-5 or type-6 button holds.
    const T_LStringW& GibSprossenNummer(int button) const { return m_sprosseName[button == ID_SPROSSE5 ? 0 : 1]; }
    void GetSprossenSysteme_Typ6(T_LStringW& name, T_LStringW& aussen, T_LStringW& innen) const;
    // The index in the entry's reference list of the one selected row of list 59, found by the
    // reference's key (the user may have sorted the list); -1 unless exactly one row is selected.
    int GetSelectItemVerweistabelleRollladen() const;
    void GibSelektItemListe(T_ListItemList& rows) const;
    // References deleted on the page: gone from the list, written when the page is saved.
    void LoescheVerweise(const T_ListItemList& rows);
    void RefreshVerweistabelleRollladen();
    // Second half of a pair: VorAenderung() runs ahead of the choice or command, this one once the
    // page enters its changed state. Both only pass the call on to m_gehalten.
    void OnEnterDataChangedState() { m_gehalten.NachAenderung(); }
    // Before a choice or a command of the reference list: without a mark of change the page
    // holds what it read.
    void VorAenderung() { m_gehalten.VorAenderung(); }
    void OnListviewDblClicked(T_Event& e);
    T_ListView* GetListe() const { return m_liste; }
    // Reads the working copy, so a choice not yet saved is included. pos must lie between 0 and
    // POSITIONEN - 1, because it is used as an index directly.
    T_ID GetArbeitskopie(Seite s, int pos) const { return m_kopie[s][pos]; }

private:
    void KopieLaden();
    void ListeFuellen();
    // Hands out the address of the cell itself, so writing through it changes the working copy at
    // once and leaves the model alone. The arrays are members, so the pointer holds as long as the
    // view lives.
    T_ID* Feld(const Knopf& k) { return &m_kopie[k.seite][k.position]; }
    T_Pac_Model_ALU_SerVerweisTabelle* m_model;
    T_ListView* m_liste = nullptr;
    std::array<std::array<T_ID, T_Pac_Model_ALU_SerVerweisTabelle::POSITIONEN>, 3> m_kopie{};
    // Slot 0 belongs to type 5 and slot 1 to type 6. GibSprossenNummer() reads slot 1 for any
    // button other than ID_SPROSSE5.
    std::array<T_LStringW, 2> m_sprosseName, m_sprosseBez;  // types 5 and 6
    // Holds keys and not row numbers, so sorting the list does not disturb it, and entering the
    // same key twice has no further effect.
    std::set<T_ID> m_geloescht;
    // The finishes chosen, the muntin colours with what the type-6 fields show, the references
    // with the ones deleted: a finish chosen and chosen back is no change, a reference changed is.
    struct Gehalten {
        std::array<std::array<T_ID, T_Pac_Model_ALU_SerVerweisTabelle::POSITIONEN>, 3> kopie;
        std::array<T_LStringW, 2> sprosseName, sprosseBez;
        std::vector<T_LStringW> gezeigt;
        std::set<T_ID> geloescht;
        // Whole records and not just keys, so that a reference edited under an unchanged key still
        // makes two snapshots differ.
        std::vector<T_Velmar_VerweistabelleRollladen> verweise;
        // Compares member by member, so a field added to this struct joins the comparison by
        // itself, provided its type has an operator== too. A finish changed from A to B and back
        // to A compares equal again.
        friend bool operator==(const Gehalten&, const Gehalten&) = default;
    };
    // Returns the present state by value, so a snapshot kept earlier does not follow later edits.
    Gehalten Gehalten_() const;
    // Stays the last member: the fields that Gehalten_() reads are then constructed before it and
    // destroyed after it. The lambda captures this, so it stays bound to this one view object. The
    // two ids are the outside and inside fields of type 6.
    T_ALU_Gehalten<Gehalten> m_gehalten{*this, [this] { return Gehalten_(); }, {ID_SPROSSE6_AUSSEN, ID_SPROSSE6_INNEN}};
};

class T_Pac_Ctrl_ALU_SerVerweisTabelleBearbeitenNewRolll
    : public T_ALU_Ctrl<T_Pac_Model_ALU_SerVerweisTabelle, T_Uc_ALU_SerVerweisTabelle> {
    PX_CLASS(T_Pac_Ctrl_ALU_SerVerweisTabelleBearbeitenNewRolll)
public:
    T_Pac_Ctrl_ALU_SerVerweisTabelleBearbeitenNewRolll(T_Uc_ALU_SerVerweisTabelle* uc, T_Pac_Model_ALU_SerVerweisTabelle* m,
                                                      T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll* v, T_Pac_Basis* pac)
        : T_ALU_Ctrl(uc, m, v, pac), m_seite(v) {}
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool PreDispatchCommand(int) override { return true; }
    bool ValidateData() override { return !IsInValid(); }
    PX_HOOKS(SaveData, RejectData)
    bool RefreshData() override { return !IsInValid() && m_modell->ReloadData(); }

    void OnChooseButtonSelect(int button);
    void OnChooseButtonSprosseTyp5oderTyp6(int button);
    void OnCmd_NewRollladenVerweis();
    // GetSelectItemVerweistabelleRollladen() gives -1 unless exactly one row is selected, and the
    // dialog takes -1 as a new reference. An edit therefore has to rule out -1 before opening the
    // dialog.
    void OnCmd_EditRollladenVerweis();
    void OnCmd_KillRollladenVerweis();

private:
    T_Pac_View_ALU_SerVerweisTabelleBearbeitenNewRolll* m_seite;
};

// ---- one roller-shutter reference (modal dialog "ALU_ROLLLADENVERWEISE")

class T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen;
class T_Pac_Ctrl_ALU_SerVerweistabelleBearbeitenEditRollladen;

class T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen
    : public T_ALU_Agent<T_Uc_ALU_SerVerweisTabelle, T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen,
                         T_Pac_Ctrl_ALU_SerVerweistabelleBearbeitenEditRollladen, 0> {
    PX_CLASS(T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen)
public:
    // index: the reference's index in the entry's list, -1 for a new one.
    T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen(T_PacRunMode* r, T_Pac_Basis* p, int& index);
    ~T_Pac_ALU_SerVerweistabelleBearbeitenEditRollladen() override;
};

class T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen)
public:
    // The ids must stay consecutive and in this order, since the slot in m_wert is the id minus
    // ID_HERSTELLER: 5, 6, 7 and 8 give 0, 1, 2 and 3.
    enum { ID_HERSTELLER = 5, ID_FUEHRUNG = 6, ID_KASTEN = 7, ID_BLENDE = 8 };
    T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen(T_Pac_Basis* pac, T_Pac_Model_ALU_SerVerweisTabelle* model,
                                                           T_WidgetContainer* base, int& index);
    PX_HOOKS(Create, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_VERWEISTABROLLLADEN_BEARBEITEN"); }
    // The key must match the one in LoadUserData(), otherwise the stored placement is not found
    // again.
    void SaveUserData() override { SaveDialogPlacement(L"DLG_VERWEISTABROLLLADEN_BEARBEITEN"); }
    void SetFocusOnPacWidget() override;
    void Update(T_Observable* source, IMvcMsg*) override {
        // Notifications from any other source are ignored.
        if (source == m_model) Redraw(true);
    }

    T_LStringW GetHersteller() const;
    void SetHersteller(const T_LStringW& name);
    void SetAusfuehrung(int button, const T_LStringW& code, const T_LStringW& bezeichnung);
    // The finish code a finish button holds (empty for another button).
    T_LStringW GibAusfuehrung(int button) const {
        // ID_KASTEN gives 7 - 5 = 2, so m_wert[2]. The range check comes before the cast, so a
        // smaller id cannot turn into a huge index. ID_HERSTELLER falls outside the range and
        // yields an empty string; the manufacturer has its own getter.
        return button >= ID_FUEHRUNG && button <= ID_BLENDE ? m_wert[static_cast<size_t>(button - ID_HERSTELLER)] : T_LStringW();
    }
    void SetOrgData();
    int GetIndex() const { return m_index; }

private:
    T_Pac_Model_ALU_SerVerweisTabelle* m_model;
    // A copy, although the constructor takes a reference: a later change to the caller's variable
    // is not seen here.
    int m_index;
    // Both arrays have the same four slots, so they can be compared or assigned as a whole.
    std::array<T_LStringW, 4> m_wert, m_org;
};

class T_Pac_Ctrl_ALU_SerVerweistabelleBearbeitenEditRollladen
    : public T_ALU_Ctrl<T_Pac_Model_ALU_SerVerweisTabelle, T_Uc_ALU_SerVerweisTabelle> {
    PX_CLASS(T_Pac_Ctrl_ALU_SerVerweistabelleBearbeitenEditRollladen)
public:
    T_Pac_Ctrl_ALU_SerVerweistabelleBearbeitenEditRollladen(T_Uc_ALU_SerVerweisTabelle* uc, T_Pac_Model_ALU_SerVerweisTabelle* m,
                                                           T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen* v,
                                                           T_Pac_Basis* pac, int& index)
        : T_ALU_Ctrl(uc, m, v, pac), m_dlg(v), m_index(index) {}
    // Claims no command at all; the work of this dialog enters through the choose-button handlers
    // and the validate, save and reject hooks.
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    bool PreDispatchCommand(int) override { return true; }
    bool RefreshData() override { return true; }
    PX_HOOKS(ValidateData, SaveData, RejectData)
    void OnChooseButtonSelectHersteller();
    void OnChooseButtonSelectFarbe(int button);

private:
    // A new reference appended by the confirmation is taken out again.
    void NeueZeileEntfernen();
    T_Pac_View_ALU_SerVerweistabelleBearbeitenEditRollladen* m_dlg;
    // Copied in the constructor and separate from the view's m_index, so changing one does not
    // update the other.
    int m_index;
};

// These three factories share one signature and return the common base type. The modal dialog is
// not among them; its agent's constructor needs an index as well.
T_Pac_Basis* ALU_CreateListeVerweistab(T_PacRunMode* r, T_Pac_Basis* p);
T_Pac_Basis* ALU_CreateSerVerweisTabelleDetail(T_PacRunMode* r, T_Pac_Basis* p);
T_Pac_Basis* ALU_CreateSerVerweisTabelleBearbeitenNewRolll(T_PacRunMode* r, T_Pac_Basis* p);
