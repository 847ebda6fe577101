#pragma once
#include "platform/business/common/DruckText.h"
#include "platform/business/common/ModelParts.h"
#include "platform/business/common/WriteAccess.h"
#include "platform/business/shell/MainModel.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/kit/Agent.h"
#include "platform/kit/InhaltListe.h"
#include "platform/framework/Component.h"
#include "platform/settings/UserSettings.h"
#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <vector>

// A right-hand list page of the panel "ALU_ALLELISTENRECHTS": a title, one list and the push
// buttons new, edit, delete and save as. Each page is one row of this kind; the page itself is
// one class for all of them.
struct T_ALU_ListPageArt {
    struct Spalte {
        const wchar_t* key;
        int breite;
        bool numerisch = false;
    };
    using Zeilen = std::function<T_ListItemList(T_Uc_ALU_Pexum&)>;
    // The row of a record just written, found by its short name.
    using Zeile = std::function<std::optional<T_ListItem>(T_Uc_ALU_Pexum&, const T_LStringW&)>;
    // A dialog run from the page; true when it wrote. neu: the short name of a new record.
    using Neu = std::function<bool(T_Pac_Basis*, T_Uc_ALU_Pexum&, T_LStringW& neu)>;
    using AufZeile = std::function<bool(T_Pac_Basis*, T_Uc_ALU_Pexum&, const T_ListItem&, T_LStringW& neu)>;
    using Loeschen = std::function<bool(T_Uc_ALU_Pexum&, const T_ID&, T_Error&)>;

    const wchar_t* klasse;        // the component's class name
    const wchar_t* layout;        // the list layout's key in the user settings
    const wchar_t* zeigen;        // main-model code on which the page sets its title and refills
    const wchar_t* anlegen;       // main-model code on which it creates a record; null: none
    const wchar_t* berichtTitel;  // title key of the report
    const wchar_t* loeschenTitel; // caption key of the delete question
    std::vector<Spalte> spalten;
    std::function<const wchar_t*(T_Pac_Model_ALU_Pexum&)> titel;  // title key of the label
    Zeilen zeilen;
    Zeile zeile;
    // A missing dialog keeps its command disabled.
    Neu neu = {};
    AufZeile bearbeiten = {};
    AufZeile kopieren = {};
    Loeschen loeschen = {};
    // Further commands of the page on the keys of the selected rows (generating texts, bringing
    // other tables up to date): each offered with at least one row selected, a writing one only
    // with the exclusive edit access; in the context menu before the report.
    struct Befehl {
        int id;
        bool schreibt;
        std::function<void(T_Pac_Basis*, T_Uc_ALU_Pexum&, const T_SList<T_ID>&)> ausfuehren;
    };
    std::vector<Befehl> befehle{};
    // The use case through whose model the tree sends the page's codes; null: the main model.
    const wchar_t* meldeUseCase = nullptr;
    // Records that open in an editor on the detail page instead of a dialog: edit sends
    // bearbeiten through the main model (the tree shows the page); when the page is active the
    // tree's uebergabe code hands the selected row (else the first) to oeffnen, which names the
    // current short name itself (the row may show it otherwise); an empty list answers "520".
    struct Editor {
        const wchar_t* bearbeiten = nullptr;
        const wchar_t* uebergabe = nullptr;
        // kid: the selected row's key, empty unless exactly one row is selected.
        std::function<void(T_Uc_ALU_Pexum&, const T_ListItem&, const T_ID& kid)> oeffnen;
    };
    Editor editor{};
    // The columns the page hides for what the tree shows now (the kind of table); none: all shown.
    std::function<std::vector<int>(T_Pac_Model_ALU_Pexum&)> verborgen = {};
    // The pictures the rows name by index (16 x 16, loaded in this order); none when empty.
    std::vector<const wchar_t*> bilder{};
    // The page's panel; one with push button 8 binds it to the print texts (1247).
    const wchar_t* panel = L"ALU_ALLELISTENRECHTS";
    // The page hides its save-as button (6) instead of showing it disabled.
    bool speichernUnterVerborgen = false;
    // The context menu's entries in their order, 0 a separator; none: new, edit, delete and save
    // as where the page has their dialog (save as unless hidden), the further commands, a
    // separator and the report.
    std::vector<int> menue{};
};

// A page's row with a context menu of its own (entries in order, 0 a separator).
inline T_ALU_ListPageArt ALU_MitMenue(T_ALU_ListPageArt art, std::vector<int> menue) {
    art.menue = std::move(menue);
    return art;
}

// Print texts from the names of the records of ids, after the user agreed: each by sync; done
// is said only when every one was renewed, else the reasons.
void ALU_DruckTexteAusNamen(const T_SList<T_ID>& ids, const std::function<bool(const T_ID&, T_Error&)>& sync);

// The print text of the record R of id in the program's language from its designation, the other
// languages' texts kept; needs the exclusive access, one transaction.
template <class R> bool ALU_DruckTextAusBezeichnung(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err) {
    return ALU_DruckTextAus<R>(uc.GetModel()->GetWorkSpace(), id, err, [](const R& r) { return r.GetBezeichnung(); });
}

// The model that carries a page's codes (the main model's unless the row names a use case).
T_Model_Basis* ALU_ListPageMeldeModell(const T_ALU_ListPageArt& art, T_Uc_ALU_Pexum* uc);

class T_ALU_ListPageView;

// What the kit's list page shares with the other pages of its layout (a title, one list, the push
// buttons new, edit, delete and save as, and a report of the rows).

// The tool bar's delete, new, edit and save-as commands stand for a page's own.
int ALU_ListPageBefehl(int id);

// The start of a page's Create: its panel loaded and built, the view registered for the access
// state and each push button (id, command) bound to its command; false without base or panel.
bool ALU_ListPageAnlegen(T_ALU_ViewBasis& view, const wchar_t* panel, std::initializer_list<std::pair<int, int>> knoepfe);
// The same for a page of this page's own ids: the push buttons new, edit, delete and save as,
// and the title of that key.
bool ALU_ListPageAnlegen(T_ALU_ViewBasis& view, const wchar_t* panel, const wchar_t* titel);

// What a page offers of new, edit, delete and save as (it has the dialog, a kind is shown).
struct T_ALU_ListPageAngebot {
    bool neu, bearbeiten, loeschen, speichernUnter;
};
// The state of the page's four commands and its report (the tool bar's standing for the page's
// own): the offered ones, a writing one only with the exclusive access, edit and save as on one
// selected row, delete on at least one. A page answers for all five also where it offers none;
// false for another id (handled and enabled then false).
bool ALU_ListPageZustand(int id, const T_ListView* liste, const T_ALU_ListPageAngebot& angebot, bool& handled, bool& enabled);

// The agent: one class for every page, named by its row.
class T_ALU_ListPage : public T_Pac_Basis {
    PX_CLASS_STATIC(T_ALU_ListPage)
public:
    T_ALU_ListPage(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ALU_ListPageArt& art);
    // The page's own name: the parent places it by that name.
    const T_LStringW& ClassName() const override { return m_name; }
    const T_LStringW& LowerClassName() const override { return m_lower; }
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    T_ALU_ListPageView* GetView() const;

private:
    T_LStringW m_name, m_lower;
};

// A page under its own class, with its row.
template <const T_ALU_ListPageArt& (*Art)()> class T_ALU_ListPageOf : public T_ALU_ListPage {
public:
    T_ALU_ListPageOf(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_ListPage(runMode, parent, Art()) {}
};

class T_ALU_ListPageView : public T_ALU_ListenView {
    PX_CLASS(T_ALU_ListPageView)
public:
    enum { ID_BEARBEITEN = 1, ID_LOESCHEN = 2, ID_NEU = 3, ID_TITEL = 4, ID_LISTE = 5, ID_SPEICHERN_UNTER = 6, ID_DRUCKTEXTE = 8 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_SPEICHERN_UNTER = 1212, CMD_DRUCKTEXTE = 1247,
           CMD_BERICHT = 50450 };

    T_ALU_ListPageView(T_Pac_Basis* pac, T_Uc_ALU_Pexum* uc, T_WidgetContainer* base, const T_ALU_ListPageArt& art);
    ~T_ALU_ListPageView() override;
    PX_HOOKS(Create, InitEnumData, RegisterEvents, CreateMenuAndToolBar, LoadUserData, Update, UpdateCommand)

    void TitelUpdaten();
    void ListeFuellen();
    // Renews the rows' texts in place.
    void ListeUpdaten();
    // Appends the record of that short name in sorted place and selects it.
    void AnListeAnhaengen(const T_LStringW& kurzbez);
    // The one selected row; null when not exactly one is selected.
    const T_ListItem* EineZeile() const;
    // The key of the one selected row; false unless exactly one is selected.
    bool GibIDFuerSelektItem(T_ID& id) const;
    // The keys of the selected rows; false when none is.
    bool GibSelektItemIDs(T_SList<T_ID>& ids) const { return m_liste && GetIDForSelektItems(ids, *m_liste); }
    int GibAnzahl() const { return m_liste ? m_liste->GetRowCount() : 0; }
    // Its short name (first column), key or number (the row's value); false unless one is selected.
    bool GibKurzbezFuerSelektItem(T_LStringW& kurzbez) const;
    bool GibKidFuerSelektItem(T_ID& id) const;
    // The key of the one selected row; empty unless exactly one is selected.
    T_ID GetKIDForSelektItem() const;
    bool GibBezugFuerSelektItem(int& bezug) const;
    const T_ALU_ListPageArt& Art() const { return m_art; }

private:
    const T_ALU_ListPageArt& m_art;
    T_Model_Basis* m_melde;
};

// What a page's controller shares: the model of the page's codes observed, cancel and refresh on
// the program model, and the page's commands, each run on its id (or the tool bar's for it).
class T_ALU_ListenCtrl : public T_ALU_ModelCtrl<T_Pac_Model_ALU_Pexum, T_Uc_ALU_Pexum> {
public:
    T_ALU_ListenCtrl(T_Uc_ALU_Pexum* uc, T_ALU_ListenView* view, T_Pac_Basis* pac, T_Model_Basis* melde);
    ~T_ALU_ListenCtrl() override;
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool flag) override;
    bool SaveData() override { return !IsInValid(); }
    bool IsInValid() const { return !m_uc || !m_seite; }

protected:
    // The page's new, delete, edit, save-as and report handlers for DispatchCommand, set by the
    // page's constructor.
    template <class C>
    void SetzeBefehle(void (C::*neu)(), void (C::*loeschen)(), void (C::*bearbeiten)(), void (C::*speichernUnter)(),
                      std::function<void()> bericht) {
        C* c = static_cast<C*>(this);
        using V = T_ALU_ListPageView;
        m_befehle = {{V::CMD_NEU, [c, neu] { (c->*neu)(); }},
                     {V::CMD_LOESCHEN, [c, loeschen] { (c->*loeschen)(); }},
                     {V::CMD_BEARBEITEN, [c, bearbeiten] { (c->*bearbeiten)(); }},
                     {V::CMD_SPEICHERN_UNTER, [c, speichernUnter] { (c->*speichernUnter)(); }},
                     {V::CMD_BERICHT, std::move(bericht)}};
    }
    T_Uc_ALU_Pexum* m_uc;
    T_Model_Basis* m_melde;

private:
    T_ALU_ListenView* m_seite;
    std::vector<std::pair<int, std::function<void()>>> m_befehle;
};

class T_ALU_ListPageCtrl : public T_ALU_ListenCtrl {
    PX_CLASS(T_ALU_ListPageCtrl)
public:
    T_ALU_ListPageCtrl(T_Uc_ALU_Pexum* uc, T_ALU_ListPageView* view, T_Pac_Basis* pac);
    void Update(T_Observable* source, IMvcMsg* msg) override;
    void DispatchCommand(int id, bool& handled, bool flag) override;

    void Neu();
    void Bearbeiten();
    void BearbeitenAktualisieren();
    void SpeichernUnter();
    void Loeschen();

private:
    T_ALU_ListPageView* m_liste;
};

// The row of a record for these pages: key as data, texts in column order, index its position.
T_ListItem ALU_ListenZeile(const T_ID& id, std::vector<T_LStringW> texte, int index);

// The page's one row of a short name from a row query by short name (empty: all rows); none
// unless exactly one row has it.
inline T_ALU_ListPageArt::Zeile ALU_EineZeile(T_ListItemList (*zeilen)(T_Uc_ALU_Pexum&, const T_LStringW&)) {
    return [zeilen](T_Uc_ALU_Pexum& uc, const T_LStringW& kurz) -> std::optional<T_ListItem> {
        T_ListItemList rows = zeilen(uc, kurz);
        if (rows.size() != 1) return std::nullopt;
        return std::move(rows.front());
    };
}

// Runs the dialog D of a page (run mode of key, the page's agent, then args) modally; true when
// it wrote, with the short name that name gives (null: none) in neu.
template <class D, class... A>
bool ALU_ListenDialog(const wchar_t* key, T_Pac_Basis* pac, T_LStringW& neu, T_LStringW (D::*name)() const, A&&... args) {
    D dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(key), pac, std::forward<A>(args)...);
    if (!dlg.Start()) return false;
    if (name) neu = (dlg.*name)();
    return true;
}

// New, edit and save as of a page whose records open in the dialog D (the run mode of key; D made
// with the page's agent, then no key for a new record and the row's key otherwise, then extra):
// new and save as give the short name that name gives (D named: name may be a base's).
template <class D, class... A>
T_ALU_ListPageArt::Neu ALU_NeuImDialog(const wchar_t* key, std::type_identity_t<T_LStringW (D::*)() const> name, A... extra) {
    return [=](T_Pac_Basis* pac, T_Uc_ALU_Pexum&, T_LStringW& neu) { return ALU_ListenDialog<D>(key, pac, neu, name, T_ID(), extra...); };
}
template <class D, class... A> T_ALU_ListPageArt::AufZeile ALU_BearbeitenImDialog(const wchar_t* key, A... extra) {
    return [=](T_Pac_Basis* pac, T_Uc_ALU_Pexum&, const T_ListItem& row, T_LStringW& neu) {
        return ALU_ListenDialog<D>(key, pac, neu, nullptr, row.data.GetKIDData(), extra...);
    };
}
template <class D>
T_ALU_ListPageArt::AufZeile ALU_KopierenImDialog(const wchar_t* key, std::type_identity_t<T_LStringW (D::*)() const> name) {
    return [=](T_Pac_Basis* pac, T_Uc_ALU_Pexum&, const T_ListItem& row, T_LStringW& neu) {
        return ALU_ListenDialog<D>(key, pac, neu, name, row.data.GetKIDData());
    };
}

// A page's rows, its row of a short name and its deletion from the model of the use case Uc:
// zeilen gives the rows of a short name (empty: every row).
template <class Uc, class M = T_ALU_ModelOf<Uc>> T_ALU_ListPageArt::Zeilen ALU_ZeilenVon(T_ListItemList (M::*zeilen)(const T_LStringW&)) {
    return [zeilen](T_Uc_ALU_Pexum&) {
        M* m = ALU_Modell<Uc>();
        return m ? (m->*zeilen)({}) : T_ListItemList();
    };
}
template <class Uc, class M = T_ALU_ModelOf<Uc>> T_ALU_ListPageArt::Zeile ALU_ZeileVon(T_ListItemList (M::*zeilen)(const T_LStringW&)) {
    return [zeilen](T_Uc_ALU_Pexum&, const T_LStringW& kurz) -> std::optional<T_ListItem> {
        M* m = ALU_Modell<Uc>();
        T_ListItemList rows = m ? (m->*zeilen)(kurz) : T_ListItemList();
        if (rows.size() != 1) return std::nullopt;
        return std::move(rows.front());
    };
}
template <class Uc, class M = T_ALU_ModelOf<Uc>> T_ALU_ListPageArt::Loeschen ALU_LoeschenVon(bool (M::*loeschen)(const T_ID&, T_Error&)) {
    return [loeschen](T_Uc_ALU_Pexum&, const T_ID& id, T_Error& err) {
        M* m = ALU_Modell<Uc>();
        return m && (m->*loeschen)(id, err);
    };
}

// The right-hand lists of the panel "ALU_ALLELISTENRECHTS" under their former names.
using T_ALU_ListeRechtsArt = T_ALU_ListPageArt;
using T_ALU_ListeRechts = T_ALU_ListPage;
using T_ALU_ListeRechtsView = T_ALU_ListPageView;
using T_ALU_ListeRechtsCtrl = T_ALU_ListPageCtrl;
