#pragma once
#include "platform/business/shell/MainModel.h"
#include "platform/framework/Component.h"
#include "platform/kit/Agent.h"
#include "platform/settings/UserSettings.h"
#include <functional>
#include <optional>
#include <vector>

// The content list of a series or profile group on the panel "ALU_SYSTEME_LISTERECHTS": the
// systems of one kind with short name, active text and description. One class for every such
// list; what differs (codes, rows, deletion, print texts, dialogs) is a row of this kind.
struct T_ALU_InhaltListeArt {
    // A show code of the main model: the list's kind and the label's text key.
    struct Zeigen {
        const wchar_t* code;
        int art;
        const wchar_t* titel;
    };
    // What a selection kind of the main model does: its edit code (main model) and how the
    // chosen system is named for its editor; the dialogs it offers (null: disabled).
    struct Namen {
        T_ID gruppe, serie;
        T_LStringW kurz;
        int art;  // the list's kind
    };
    using Benennen = std::function<T_Model_Basis*(const Namen&)>;  // the model to send the load code through
    using Neu = std::function<bool(T_Pac_Basis* pac, const Namen&, T_LStringW& neu)>;
    using Kopieren = std::function<bool(T_Pac_Basis* pac, const Namen&, T_LStringW& neu)>;
    struct Auswahl {
        int kennung;              // selection kind of the main model
        const wchar_t* bearbeiten;  // edit code through the main model, and load code through the editor's model
        int anhaengenArt;          // the kind a new or copied system is appended with
        Benennen benennen;         // null: the editor is not built yet (the load code goes nowhere)
        Neu neu;
        Kopieren kopieren;
    };
    using Zeilen = std::function<T_ListItemList(T_Uc_ALU_Pexum&, int art)>;
    using Zeile = std::function<std::optional<T_ListItem>(T_Uc_ALU_Pexum&, const T_LStringW& kurz, int art)>;
    using ProID = std::function<bool(T_Uc_ALU_Pexum&, const T_ID&)>;
    // The targets, with the group and series of the list and its kind.
    using Uebernehmen = std::function<void(T_Pac_Basis*, const Namen&, const T_SList<T_ID>&)>;
    using Massen = std::function<void(T_Pac_Basis*, const T_Kid_Array&)>;

    const wchar_t* klasse;
    const wchar_t* layout;           // the list layout's key in the user settings
    std::vector<Zeigen> zeigen;      // tested in this order, the first found wins
    const wchar_t* neuCode;          // the tree's new request
    std::vector<const wchar_t*> laden;  // the tree's load requests
    const wchar_t* loeschenFrage;    // text key of the delete question
    const wchar_t* berichtTitel;
    bool mitSerie;                   // a series' list (else a profile group's)
    std::vector<Auswahl> auswahl;
    Zeilen zeilen;
    Zeile zeile;
    ProID loeschen;
    ProID drucktext;
    Uebernehmen uebernehmen;         // null: take-over disabled
    std::function<bool(int art)> uebernehmenBei;  // the kinds take-over is offered for (null: all)
    bool mitMassen = false;          // the list answers bulk editing
    Massen massen;                   // null: disabled
    const wchar_t* loeschenTitel = nullptr;  // caption of the delete question (null: "TST_System")
};

class T_ALU_InhaltListeView;

class T_ALU_InhaltListeCtrl;

// The agent; a named list is a thin class that installs its named view and controller.
class T_ALU_InhaltListe : public T_Pac_Basis {
    PX_CLASS(T_ALU_InhaltListe)
public:
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_ALU_InhaltListeView* GetView() const;
    T_ALU_InhaltListeCtrl* GetCtrl() const;

protected:
    using T_Pac_Basis::T_Pac_Basis;
    // Called by the named agent's constructor, which gives the list its class name.
    template <class View, class Ctrl> void Installiere(const T_ALU_InhaltListeArt& art) {
        T_Uc_ALU_Pexum* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
        if (!uc) return;
        auto* view = new View(this, uc, GetBaseWidgetForMyView(this), art);
        auto* ctrl = new Ctrl(uc, view, this);
        view->SetCtrl(ctrl);
        if (InstallViewAndCtrl(view, ctrl)) view->CreateMenuAndToolBar();
    }
};

// What the kit's list pages share: the program model observed, the list of records of the panel
// (several rows may be selected, a double click on a row edits it), its layout kept per user
// and the report of its rows.
class T_ALU_ListenView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_ListenView)
public:
    enum { ID_LISTE = 5 };
    enum { CMD_BEARBEITEN = 1202 };
    T_ALU_ListenView(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base, const wchar_t* layout, const wchar_t* berichtTitel);
    ~T_ALU_ListenView() override;
    PX_HOOKS(SaveUserData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    void OnListviewDblClicked(T_Event& e);
    // Takes the row of a deleted record out of the list.
    void EntferneItem(const T_ID& id);
    bool ContentToReport() const;
    T_ListView* GetListe() const { return m_liste; }

protected:
    // The panel's list; false without one.
    bool NimmListe();
    T_Uc_ALU_Pexum* m_uc;
    T_Pac_Model_ALU_Pexum* m_model;
    T_ListView* m_liste = nullptr;

private:
    const wchar_t* m_layout;
    const wchar_t* m_berichtTitel;
};

class T_ALU_InhaltListeView : public T_ALU_ListenView {
    PX_CLASS(T_ALU_InhaltListeView)
public:
    enum { ID_BEARBEITEN = 1, ID_LOESCHEN = 2, ID_NEU = 3, ID_TITEL = 4, ID_LISTE = 5, ID_KOPIEREN = 6, ID_UEBERNEHMEN = 8,
           ID_DRUCKTEXT = 9 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_UEBERNEHMEN = 1209, CMD_KOPIEREN = 1212,
           CMD_DRUCKTEXT = 1247, CMD_MASSEN = 1299, CMD_BERICHT = 50450 };
    T_ALU_InhaltListeView(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base, const T_ALU_InhaltListeArt& art);
    PX_HOOKS(Create, InitEnumData, RegisterEvents, CreateMenuAndToolBar, LoadUserData, Update, UpdateCommand)

    void ListeFuellen();
    void ListeUpdaten(const T_LStringW&) {}
    void AnListeAnhaengen(const T_LStringW& kurz, int art);
    bool GibIDFuerSelektItems(T_SList<T_ID>& ids) const;
    bool GetSelectItemList(T_Kid_Array& ids) const;
    bool GibKurzbezeichnungFuerSelektItem(T_LStringW& kurz) const;
    T_LStringW GibKurzbezFirstItem() const;
    // The short name of the one selected row, else of the first row.
    T_LStringW GibKurzbezGewaehlt() const;
    void OnEventContextMenu(T_Event& e) { e.SetProcessed(); }
    int GibKennung() const { return m_art; }
    const T_ALU_InhaltListeArt& Art() const { return m_def; }

private:
    const T_ALU_InhaltListeArt& m_def;
    int m_art = 0;
};

class T_ALU_InhaltListeCtrl : public T_ALU_ModelCtrl<T_Pac_Model_ALU_Pexum, T_Uc_ALU_Pexum> {
    PX_CLASS(T_ALU_InhaltListeCtrl)
public:
    T_ALU_InhaltListeCtrl(T_Uc_ALU_Pexum* uc, T_ALU_InhaltListeView* view, T_Pac_Basis* pac);
    ~T_ALU_InhaltListeCtrl() override;
    void Update(T_Observable* source, IMvcMsg* msg) override;
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return !IsInValid(); }
    bool IsInValid() const { return !m_uc || !m_liste; }

    void Neu();
    void Loeschen();
    void Bearbeiten();
    void BearbeitenAktualisieren();
    void Kopieren();
    void Uebernehmen();
    void SyncDrucktextWithBezeichnung();
    void MassenBearbeitung();
    // The selection kind's row; null for a kind the list has none for.
    const T_ALU_InhaltListeArt::Auswahl* Auswahl() const;

private:
    bool Namen(T_ALU_InhaltListeArt::Namen& n, const T_LStringW& kurz) const;
    T_Uc_ALU_Pexum* m_uc;
    T_ALU_InhaltListeView* m_liste;
};

// Shows the visible columns and every row of a list as a report with the title of that key;
// false without a list.
bool ALU_ListenBericht(const T_ListView* list, const wchar_t* titel);
