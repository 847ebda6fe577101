#pragma once
#include "platform/business/flgsysdaten/FlgSysDaten.h"
#include "platform/business/systems/SerBlendrahmenSystem.h"
#include "platform/kit/Named.h"
#include "platform/kit/PermissionTab.h"
#include "platform/kit/TabSteuerung.h"
#include "platform/kit/UebernahmeDialog.h"

// A dialog's controller on the caller's working copy: nothing is changed before the confirmation,
// so a cancel restores nothing, and a refresh does not read again (that would drop the copy).
template <class View> class T_ALU_KopieCtrl : public T_ALU_Ctrl<T_Model_Basis, T_Uc_Basis> {
public:
    T_ALU_KopieCtrl(T_Uc_Basis* uc, T_Model_Basis* model, View* view, T_Pac_Basis* pac) : T_ALU_Ctrl(uc, model, view, pac), m_dlg(view) {}
    bool RejectData() override { return !IsInValid(); }
    bool RefreshData() override { return !IsInValid(); }

protected:
    View* m_dlg;
};

// The pages of a sash-type system editor built on the system's data (T_ALU_FlgSysZusatzdaten):
// the four permission tabs (rows of the kit's permission tab), the permitted-hardware tab with
// its add dialog and condition editor, and the meeting-stile tab with its variant dialog and the
// two usage dialogs. The model of the editor gives the data (I_ALU_FlgSysDaten); the sash,
// fixed-glazing and compound-sash editors host the same pages with their own codes.
namespace ALU_FlgSeiten {
T_ALU_FlgSysZusatzdaten* Daten(T_Model_Basis* m);
T_ALU_SystemModelBasis* Profile(T_Model_Basis* m);
bool Exklusiv();
// The codes of the hosting editor: a system opened, a tab change, the save-as; the list layouts
// of its tabs; whether its hardware tab edits conditions (1210).
struct T_Codes {
    const wchar_t* lade = L"280";
    const wchar_t* tab = L"280TAB";
    const wchar_t* save = L"275SAVE";
    const wchar_t* zulProf = L"SERFLGZULPROF";
    const wchar_t* zulDicht = L"SERFLGZULDICHT";
    const wchar_t* zulSprossvar = L"SERFLGZULSPROSSVAR";
    const wchar_t* zulVglasvar = L"SERFLGZULVGLASVAR";
    const wchar_t* beschlag = L"SERFLGZULBESCHLAG";
    bool bedingungen = true;
};
// The sash editor's.
const T_Codes& Codes();
// The fixed-glazing editor's.
const T_Codes& CodesFib();

// Permission rows, one a tab, over the data of a model M, with the codes of the hosting editor.
template <class M, const T_Codes& (*C)() = &Codes> struct Zul {
    using Art = T_ALU_PermissionArt<M>;
    static std::function<T_LStringW()> Key(const wchar_t* key) {
        return [key] { return TGetResource().GetText(key); };
    }
    static Art Basis(const wchar_t* layout, int aktivSpalte) {
        Art a = ALU_Permission::Liste<M>(layout);
        a.aktivSpalte = aktivSpalte;
        a.generisch = {0, 0, 0, 1212};
        a.ladeCode = C().lade;
        a.tabCode = C().tab;
        a.saveCode = C().save;
        return a;
    }
    // The data's refusals reach the model's errors, which the tab shows after the batch.
    static bool Melde(M& m, T_ALU_FlgSysZusatzdaten& d, bool ok) {
        if (!ok && d.GetErrors().HasErrors()) m.GetErrors().Append(d.GetErrors());
        d.GetErrors().Clear();
        return ok;
    }
    static const Art& Profile() {
        static const Art a = [] {
            Art a = Basis(C().zulProf, 4);
            a.spalten = ALU_Permission::ProfilSpalten<M>();
            a.nachher = Art::Nachher::NeueZeilen;
            a.warten = true;
            a.zeilen = [](M& m) {
                T_ListItemList rows;
                auto* d = Daten(&m);
                if (!d) return rows;
                auto seq = d->GibDynamicListeSerFluegelZulaessigeProf();
                for (int i = 0; i < seq->GetCount(); ++i) rows.push_back(SetzeInhalt(*d, seq->GetElement(i), i));
                return rows;
            };
            a.schalten = [](M& m, const T_ListItem& row, int modus, T_ALU_SchaltBericht& bericht, bool letzte) {
                auto* d = Daten(&m);
                if (!d) return false;
                bool verwendet = false;
                const bool ok = d->SysZulProfSwitchAktiv(row.data.id, row.GetColumnText(0), modus, verwendet, bericht.report, letzte);
                bericht.abgelehnt = bericht.abgelehnt || verwendet;
                // A refused deactivation is listed, not an error.
                Melde(m, *d, ok || verwendet);
                return true;
            };
            a.berichtTitel = L"TST_VERWENDETE_PROFILE";
            a.berichtText = L"TST_DEAKTIVIERUNGNICHTMOEGLICH";
            a.berichtCaption = L"TST_PROFILE_VERWENDET";
            return a;
        }();
        return a;
    }
    static T_ListItem SetzeInhalt(T_ALU_FlgSysZusatzdaten& d, const T_DynamicDataObject& o, int index) {
        return ALU_Permission::ProfilZeile(o, index, [&d](const T_ID& profil, const T_LStringW&) { return d.GibAktivSysZulProf(profil); });
    }
    using D = T_ALU_FlgSysZusatzdaten;
    // The rows of one of the data's lists (liste gives it, zeile makes a row with its key), each
    // carrying its place in the list.
    template <class Liste, class Zeile> static T_ListItemList Zeilen(M& m, Liste liste, Zeile zeile) {
        T_ListItemList rows;
        auto* d = Daten(&m);
        if (!d) return rows;
        int i = 0;
        for (const auto& s : liste(*d)) {
            T_ListItem row = zeile(*d, s);
            row.data.value = i++;
            rows.push_back(std::move(row));
        }
        return rows;
    }
    // A row is switched by its key in the data, which also tells its active text.
    template <int (D::*aktiv)(const T_ID&) const, bool (D::*schalte)(const T_ID&, int)> static void Schalter(Art& a) {
        a.schalten = [](M& m, const T_ListItem& row, int modus, T_ALU_SchaltBericht&, bool) {
            auto* d = Daten(&m);
            return d && Melde(m, *d, (d->*schalte)(row.data.id, modus));
        };
        a.aktivText = [](M& m, const T_ListItem& row) { return T_TSTFormatFactory::GibAktivText((Daten(&m)->*aktiv)(row.data.id)); };
    }
    // Rows of short name, designation and active of the data's permitted records.
    template <auto liste, int (D::*aktiv)(const T_ID&) const, bool (D::*schalte)(const T_ID&, int)>
    static Art KurzUndBez(const wchar_t* layout, const wchar_t* kurzKey) {
        Art a = Basis(layout, 2);
        a.spalten = {{Key(kurzKey), 100}, {Key(L"TST_Bezeichnung"), 100}, {Key(L"TST_Aktiv"), 150}};
        a.nachher = Art::Nachher::AmPlatz;
        a.zeilen = [](M& m) {
            return Zeilen(m, [](D& d) -> decltype(auto) { return (d.*liste)(); }, [](D& d, const auto& s) {
                T_ListItem row({s.GetKurzbezeichnung(), s.GetBezeichnung(), T_TSTFormatFactory::GibAktivText((d.*aktiv)(s.GetID()))});
                row.data.id = s.GetID();
                return row;
            });
        };
        Schalter<aktiv, schalte>(a);
        return a;
    }
    static const Art& Dichtsysteme() {
        static const Art a = KurzUndBez<&D::GibListeSerFlgZulSysteme, &D::GibAktivZulSystem, &D::SysZulSystemSwitchAktiv>(C().zulDicht, L"TST_SystemNr");
        return a;
    }
    // Muntin variants: number, type, designation, width and orientation of the variant.
    static const Art& Sprossenvarianten() {
        static const Art a = [] {
            Art a = Basis(C().zulSprossvar, 5);
            a.spalten = {{Key(L"TST_Variante"), 100}, {Key(L"TST_Typ"), 100}, {Key(L"TST_Bezeichnung"), 100}, {Key(L"TST_Profilbreite"), 50, true},
                         {Key(L"TST_Lage"), 100}, {Key(L"TST_Aktiv"), 150}};
            a.nachher = Art::Nachher::AmPlatz;
            a.bilder = ALU_SprossenBilder();
            a.zeilen = [](M& m) {
                return Zeilen(m, [](D& d) -> decltype(auto) { return d.GibListeSerFlgZulSprossenVar(); }, [](D& d, const auto& s) {
                    T_LStringW bez, lage;
                    int nummer = 0, typ = 0;
                    d.GibBezeichnungSprossenvarAllg(s.GetSprossenVar(), bez, nummer, typ, lage);
                    T_ListItem row({T_LStringW::Number(static_cast<long long>(nummer)), T_LStringW::Number(static_cast<long long>(typ)), bez,
                                    T_TSTFormatFactory::GetMass_DoubleFormat().Format(d.GibBreiteSprossenVar(s.GetSprossenVar())), lage,
                                    T_TSTFormatFactory::GibAktivText(s.GetAktiv() == 1 ? 1 : 0)});
                    row.picture = ALU_SprossenBild(typ);
                    row.data.id = s.GetSprossenVar();
                    return row;
                });
            };
            Schalter<&D::GibAktivZulSprossenvar, &D::SysZulSprossenvarSwitchAktiv>(a);
            return a;
        }();
        return a;
    }
    static const Art& Verglasungsvarianten() {
        static const Art a =
            KurzUndBez<&D::GibListeSerFlgZulVglasVar, &D::GibAktivZulVerglasungvar, &D::SysZulVerglasungsvarSwitchAktiv>(C().zulVglasvar, L"TST_Kurzbezeichnung");
        return a;
    }
};
}  // namespace ALU_FlgSeiten

// ======== permitted hardware (tab, add dialog, condition editor)

// The data of a hardware row: the record's key and the entry's place in its list.
struct ALU_BeschlagListItemData {
    T_ID kid;
    int index = 0;
    const T_ID& GetKID() const { return kid; }
    int GetIndex() const { return index; }
    static ALU_BeschlagListItemData Von(const T_ListItem& row) { return {row.data.id, static_cast<int>(row.data.value)}; }
};

// The view of a page with a list over the system's data (a tab, a dialog on the data's copy).
class T_ALU_FlgListenView : public T_ALU_ViewBasis {
public:
    T_ALU_FlgListenView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base) : T_ALU_ViewBasis(pac, model, base), m_modell(model) {}
    T_ListView* GetListe() const { return m_liste; }
    T_ALU_FlgSysZusatzdaten* Daten() const { return ALU_FlgSeiten::Daten(m_modell); }

protected:
    T_Model_Basis* m_modell;
    T_ListView* m_liste = nullptr;
};

class T_Pac_View_ALU_FlgSysZulBeschlag : public T_ALU_FlgListenView {
    PX_CLASS(T_Pac_View_ALU_FlgSysZulBeschlag)
public:
    enum { ID_LISTE = 1, ID_NEU = 2, ID_LOESCHEN = 3, ID_AKTIV = 5, ID_PASSIV = 6 };
    enum { COL_HERSTELLER, COL_VORLAGE, COL_BESCHREIBUNG, COL_AKTIV };
    T_Pac_View_ALU_FlgSysZulBeschlag(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base,
                                     const ALU_FlgSeiten::T_Codes& codes = ALU_FlgSeiten::Codes());
    ~T_Pac_View_ALU_FlgSysZulBeschlag() override;
    const ALU_FlgSeiten::T_Codes& Codes() const { return m_codes; }
    PX_HOOKS(Create, InitEnumData, CreateMenuAndToolBar, RegisterEvents, Update, Refresh, UpdateCommand, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}

    void ListeFuellen();
    void ListeAktualisieren();
    T_ListItemList GetListeBedingungen();
    // Record key -> the selected entries' positions, ascending; false when none is selected.
    bool GibID_IndexFuerSelektItem(std::map<T_ID, std::vector<int>>& auswahl) const;
    bool GibID_IndexFuerSelektItem(T_ID& kid, int& index) const;

private:
    const ALU_FlgSeiten::T_Codes& m_codes;
    T_LStringW m_inaktiv, m_aktiv;
    // The list is read once per opened system, and filled for the one open when the tab is made.
    bool m_neuLaden = true;
};

class T_Pac_Ctrl_ALU_FlgSysZulBeschlag : public T_ALU_TabCtrl<T_Pac_View_ALU_FlgSysZulBeschlag> {
    PX_CLASS(T_Pac_Ctrl_ALU_FlgSysZulBeschlag)
public:
    using T_ALU_TabCtrl::T_ALU_TabCtrl;
    PX_HOOKS(DispatchCommand)
    void BeschlaegeV6_aufnehmen();
    // Opens the condition editor on a new condition of the selected template.
    void BeschlagsBedingungen_bearbeiten();
    void Loeschen();
    void SetzeAktivPassiv(int modus);
    void OnListviewDblClicked();

protected:
    T_ALU_GenericIds GenericIds() const override { return {1213, 1207, 1210, 1212}; }

private:
    void Zeige(T_ALU_FlgSysZusatzdaten& d);
};

template <class Uc> using T_ALU_FlgZulBeschlagTab = T_ALU_SeitenAgent<Uc, T_Pac_View_ALU_FlgSysZulBeschlag, T_Pac_Ctrl_ALU_FlgSysZulBeschlag>;

// Adds templates of one maker: the service chooses the maker and gives its templates as rows
// with check boxes; confirming adds the checked ones, one write per maker.
class T_Pac_View_ALU_FlgZulBeschlagAufnehmen : public T_ALU_FlgListenView {
    PX_CLASS(T_Pac_View_ALU_FlgZulBeschlagAufnehmen)
public:
    enum { ID_HERSTELLER = 2, ID_LISTE = 3, ID_ALLE_AN = 4, ID_ALLE_AUS = 5 };
    T_Pac_View_ALU_FlgZulBeschlagAufnehmen(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base);
    PX_HOOKS(Create, RegisterEvents, Refresh, SetFocusOnPacWidget, SetPacWidgetAccessState, LoadUserData, SaveUserData)
    void OnButtonSelectHersteller();
    void SetCheck(bool an);
    T_ListView* GibListView() const { return m_liste; }

private:
    bool m_geladen = false;
};

class T_Pac_Ctrl_ALU_FlgZulBeschlagAufnehmen : public T_ALU_KopieCtrl<T_Pac_View_ALU_FlgZulBeschlagAufnehmen> {
    PX_CLASS(T_Pac_Ctrl_ALU_FlgZulBeschlagAufnehmen)
public:
    using T_ALU_KopieCtrl::T_ALU_KopieCtrl;
    bool SaveData() override;
};

class T_Pac_ALU_FlgZulBeschlagAufnehmen
    : public T_ALU_Agent<T_Uc_Basis, T_Pac_View_ALU_FlgZulBeschlagAufnehmen, T_Pac_Ctrl_ALU_FlgZulBeschlagAufnehmen, 0, T_Pac_Basis, T_Model_Basis> {
    PX_CLASS(T_Pac_ALU_FlgZulBeschlagAufnehmen)
public:
    T_Pac_ALU_FlgZulBeschlagAufnehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_Basis* uc, T_Model_Basis* model)
        : T_ALU_Agent(runMode, parent) {
        InstalliereAuf(uc, model);
    }
    ~T_Pac_ALU_FlgZulBeschlagAufnehmen() override { T_Pac_Basis::Stop(); }
    bool Stop() override { return true; }
    T_LStringW GebeKurzbezeichnung() const;
};

// One condition of a template: link, attribute, operator and value; in the data's memory, which
// the caller writes when the editor is confirmed.
class T_Pac_View_ALU_FlgsysBeschlagVerknuepf : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_FlgsysBeschlagVerknuepf)
public:
    enum { ID_VERKNUEPFUNG = 5, ID_OPERATOR = 6, ID_ATTRIBUT = 7, ID_WERT = 8 };
    T_Pac_View_ALU_FlgsysBeschlagVerknuepf(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base);
    PX_HOOKS(Create, Refresh, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_FLGSYSBESCHLAGVERKNPF"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_FLGSYSBESCHLAGVERKNPF"); }
    bool IsAttributEingabe_Leer() const;
    bool IsWertEingabe_Leer() const;
    bool IsZeileVorhanden() const;
    void UpdateChecked_ModelData();
    void InitComboBox_Verknuepfung(bool und);
    static const std::vector<std::pair<const wchar_t*, const wchar_t*>>& Operatoren();

private:
    T_BeschlagBedingung Eingabe() const;
    T_Model_Basis* m_modell;
    bool m_neu = false, m_erste = false, m_geladen = false;
};

class T_Pac_Ctrl_ALU_FlgsysBeschlagVerknuepf : public T_ALU_KopieCtrl<T_Pac_View_ALU_FlgsysBeschlagVerknuepf> {
    PX_CLASS(T_Pac_Ctrl_ALU_FlgsysBeschlagVerknuepf)
public:
    using T_ALU_KopieCtrl::T_ALU_KopieCtrl;
    bool ValidateData() override;
    bool SaveData() override { return !IsInValid(); }
};

PX_NAMED_SUBDIALOG(T_Pac_ALU_FlgsysBeschlagVerknuepf, T_Pac_View_ALU_FlgsysBeschlagVerknuepf, T_Pac_Ctrl_ALU_FlgsysBeschlagVerknuepf, 0);

// ======== meeting stiles (tab, variant dialog)

class T_Pac_View_ALU_FlgSysStulp : public T_ALU_FlgListenView {
    PX_CLASS(T_Pac_View_ALU_FlgSysStulp)
public:
    enum { ID_LABEL = 1, ID_LOESCHEN = 3, ID_BEARBEITEN = 4, ID_NEU = 5, ID_LISTE = 6, ID_KOPIE = 7, ID_AKTIV = 8, ID_PASSIV = 9 };
    T_Pac_View_ALU_FlgSysStulp(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base);
    ~T_Pac_View_ALU_FlgSysStulp() override;
    PX_HOOKS(Create, CreateMenuAndToolBar, RegisterEvents, Update, Refresh, UpdateCommand, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}
    void ListeFuellen();
    void AktualisiereItem();
    void AnListeAnhaengen(int nummer);
    void EntferneItem(int nummer);
    // Selects the row of that variant number; false when no row has it.
    bool SelektiereItemByInt32(int nummer);
    bool GibIndexFuerSelektItem(int& index) const;
    int GibTabnummerFuerIndex(int index) const;
    bool GibAlleTabNummernFuerSelektItem(std::vector<int>& nummern) const;
    void SetzeCodes(const ALU_FlgSeiten::T_Codes& c) { m_codes = &c; }
    const ALU_FlgSeiten::T_Codes& Codes() const { return *m_codes; }
    void SetzeLayout(const wchar_t* layout) { m_layout = layout; }

private:
    const ALU_FlgSeiten::T_Codes* m_codes = &ALU_FlgSeiten::Codes();
    const wchar_t* m_layout = L"SERFLGSTULP";
    T_ListItemList Zeilen();
    bool m_neuLaden = true;
};

class T_Pac_Ctrl_ALU_FlgSysStulp : public T_ALU_TabCtrl<T_Pac_View_ALU_FlgSysStulp> {
    PX_CLASS(T_Pac_Ctrl_ALU_FlgSysStulp)
public:
    using T_ALU_TabCtrl::T_ALU_TabCtrl;
    PX_HOOKS(DispatchCommand)
    void Bearbeiten();
    void NeueZeileAnhaengen();
    void Duplizieren();
    void LoescheZeilen();
    void SwitchToAktiv();
    void SwitchToPassiv();

protected:
    T_ALU_GenericIds GenericIds() const override { return {1206, 1207, 1202, 52603}; }

private:
    bool Dialog();
};

template <class Uc> using T_ALU_FlgStulpTab = T_ALU_SeitenAgent<Uc, T_Pac_View_ALU_FlgSysStulp, T_Pac_Ctrl_ALU_FlgSysStulp>;

// The variant dialog edits the data's current stile variant (a working copy); its usage dialogs
// edit that copy too, so a cancel of one of them keeps what the variant dialog holds.
class T_Pac_View_ALU_FlgsysStulpmasse : public T_ALU_FlgListenView {
    PX_CLASS(T_Pac_View_ALU_FlgsysStulpmasse)
public:
    enum { ID_BEARBEITEN = 2, ID_VERWENDUNG = 3, ID_BEZEICHNUNG = 7, ID_NUMMER = 10, ID_AKTIV = 11, ID_STANDARD = 13, ID_MAXBREITE = 15,
           ID_ONLINE1 = 20, ID_ONLINE2 = 21, ID_FALZMASS = 22, ID_AUSFUEHRUNG = 23 };
    // The dialog's panel, the ids of its widgets and the keys of its stored geometry and usage-list
    // layout (null: none kept); a compound-sash system's dialog has a panel of its own.
    struct Maske {
        const wchar_t* panel;
        const wchar_t* geometrie;
        const wchar_t* layout;
        int bearbeiten, verwendung, bezeichnung, nummer, aktiv, standard, maxbreite, online1, online2, falzmass, ausfuehrung;
    };
    static const Maske kFluegel;
    T_Pac_View_ALU_FlgsysStulpmasse(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const Maske& maske = kFluegel);
    PX_HOOKS(Create, InitEnumData, CreateMenuAndToolBar, RegisterEvents, Refresh, UpdateModelData, UpdateCommand, SetFocusOnPacWidget,
             SetPacWidgetAccessState, LoadUserData, SaveUserData)
    void VerwendungenFuellen();
    T_ListItemList VerbundVerwendungen(const T_ALU_FlgSysZusatzdaten& d, const T_ALU_SystemModelBasis* p) const;
    void AktualisiereListe() { VerwendungenFuellen(); }
    // A compound-sash system's variant: its usages are the stile profile and the compound stiles
    // of one and two openings.
    bool Verbund() const;
    bool StandardBeimLaden() const { return m_standardBeimLaden; }

private:
    const Maske& m_maske;
    bool m_geladen = false, m_standardBeimLaden = false;
};

class T_Pac_Ctrl_ALU_FlgsysStulpmasse : public T_ALU_KopieCtrl<T_Pac_View_ALU_FlgsysStulpmasse> {
    PX_CLASS(T_Pac_Ctrl_ALU_FlgsysStulpmasse)
public:
    using T_ALU_KopieCtrl::T_ALU_KopieCtrl;
    bool PreDispatchCommand(int) override { return true; }
    PX_HOOKS(DispatchCommand, ValidateData, SaveData)
    void StulpVerwendungBearbeiten();
};

PX_NAMED_SUBDIALOG(T_Pac_ALU_FlgsysStulpmasse, T_Pac_View_ALU_FlgsysStulpmasse, T_Pac_Ctrl_ALU_FlgsysStulpmasse, ALU_Agent::Menue);

// The stile profile (row 2) and the two stile sashes (rows 0 and 1) of the current variant: one
// dialog class, its row a parameter. Confirming writes into the variant dialog's working copy.
class T_Pac_View_ALU_FlgStulpVerwendung : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_FlgStulpVerwendung)
public:
    enum { ID_PROFIL = 2, ID_BEZEICHNUNG = 4, ID_BREITE = 6, ID_EINHEIT = 8, ID_DICHTUNG = 9, ID_LU90 = 11, ID_RO90 = 13, ID_LU = 14, ID_RO = 15,
           ID_ZUORDNUNG = 17 };
    T_Pac_View_ALU_FlgStulpVerwendung(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, int zeile);
    PX_HOOKS(Create, Refresh, UpdateModelData, RegisterEvents, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void SetzeProfilbezeichnung(const T_LStringW& kurzbez);
    // The chosen profile by its key, never looked up again by its text.
    void SetzeProfil(const T_ID& p) { m_profil = p; }
    const T_ID& Profil() const { return m_profil; }
    void SetzeEckverbindung(int button, const T_LStringW& code) {
        if (auto* b = Get<T_PushButton>(button)) b->SetText(code);
    }
    void SetzeTextChooseButtonEvkvbLUnot90(const T_LStringW& code) { SetzeEckverbindung(ID_LU, code); }
    void SetzeTextChooseButtonEvkvbROnot90(const T_LStringW& code) { SetzeEckverbindung(ID_RO, code); }
    int Zeile() const { return m_zeile; }

private:
    T_Model_Basis* m_modell;
    int m_zeile;
    T_ID m_profil;
    bool m_geladen = false;
};

class T_Pac_Ctrl_ALU_FlgStulpVerwendung : public T_ALU_KopieCtrl<T_Pac_View_ALU_FlgStulpVerwendung> {
    PX_CLASS(T_Pac_Ctrl_ALU_FlgStulpVerwendung)
public:
    T_Pac_Ctrl_ALU_FlgStulpVerwendung(T_Uc_Basis* uc, T_Model_Basis* model, T_Pac_View_ALU_FlgStulpVerwendung* view, T_Pac_Basis* pac, int) : T_ALU_KopieCtrl(uc, model, view, pac) {}
    void OnButtonSelectProfile();
    void OnButtonSelectEckvbLU() { HoleEckverbindung(T_Pac_View_ALU_FlgStulpVerwendung::ID_LU90); }
    void OnButtonSelectEckvbRO() { HoleEckverbindung(T_Pac_View_ALU_FlgStulpVerwendung::ID_RO90); }
    void OnButtonSelectEckvbLUnot90() { HoleEckverbindung(T_Pac_View_ALU_FlgStulpVerwendung::ID_LU); }
    void OnButtonSelectEckvbROnot90() { HoleEckverbindung(T_Pac_View_ALU_FlgStulpVerwendung::ID_RO); }
    void HoleEckverbindung(int button);
};

PX_NAMED_SUBDIALOG(T_ALU_FlgStulpVerwendungDlg, T_Pac_View_ALU_FlgStulpVerwendung, T_Pac_Ctrl_ALU_FlgStulpVerwendung, 0);
using T_Pac_View_ALU_FlgrahmenStulpVW = T_Pac_View_ALU_FlgStulpVerwendung;
using T_Pac_Ctrl_ALU_FlgrahmenStulpVW = T_Pac_Ctrl_ALU_FlgStulpVerwendung;
using T_Pac_View_ALU_FlgStulpVWFluegel = T_Pac_View_ALU_FlgStulpVerwendung;
using T_Pac_Ctrl_ALU_FlgStulpVWFluegel = T_Pac_Ctrl_ALU_FlgStulpVerwendung;
// The stile profile usage (row 2) and the stile usage on a sash (rows 0, 1).
class T_Pac_ALU_FlgrahmenStulpVW : public T_ALU_FlgStulpVerwendungDlg {
    PX_CLASS(T_Pac_ALU_FlgrahmenStulpVW)
public:
    T_Pac_ALU_FlgrahmenStulpVW(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_Basis* uc, T_Model_Basis* model)
        : T_ALU_FlgStulpVerwendungDlg(runMode, parent, uc, model, 2) {}
};
class T_Pac_ALU_FlgStulpVWFluegel : public T_ALU_FlgStulpVerwendungDlg {
    PX_CLASS(T_Pac_ALU_FlgStulpVWFluegel)
public:
    T_Pac_ALU_FlgStulpVWFluegel(T_PacRunMode* runMode, T_Pac_Basis* parent, T_Uc_Basis* uc, T_Model_Basis* model, int zeile)
        : T_ALU_FlgStulpVerwendungDlg(runMode, parent, uc, model, zeile) {}
};

// ======== the named components of the sash-system editor

#include "module/systems/sash/FluegelrahmenSystem.h"

using T_ALU_FlgZul = ALU_FlgSeiten::Zul<T_Pac_Model_ALU_SerFluegelrahmen>;
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_FlgSysZulaessigProf, T_Pac_View_ALU_FlgSysZulaessigProf, T_Pac_Ctrl_ALU_FlgSysZulaessigProf, T_Uc_ALU_SerFluegelrahmen, &T_ALU_FlgZul::Profile);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_FlgSysZulDicht, T_Pac_View_ALU_FlgSysZulDicht, T_Pac_Ctrl_ALU_FlgSysZulDicht, T_Uc_ALU_SerFluegelrahmen, &T_ALU_FlgZul::Dichtsysteme);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_FlgSysZulSprossvar, T_Pac_View_ALU_FlgSysZulSprossvar, T_Pac_Ctrl_ALU_FlgSysZulSprossvar, T_Uc_ALU_SerFluegelrahmen, &T_ALU_FlgZul::Sprossenvarianten);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_FlgSysZulVglasvar, T_Pac_View_ALU_FlgSysZulVglasvar, T_Pac_Ctrl_ALU_FlgSysZulVglasvar, T_Uc_ALU_SerFluegelrahmen, &T_ALU_FlgZul::Verglasungsvarianten);

PX_NAMED_BUILT(T_Pac_ALU_FlgSysZulBeschlag, T_ALU_FlgZulBeschlagTab<T_Uc_ALU_SerFluegelrahmen>);

PX_NAMED_BUILT(T_Pac_ALU_FlgSysStulp, T_ALU_FlgStulpTab<T_Uc_ALU_SerFluegelrahmen>);

// ======== the named components of the fixed-glazing editor: the sash tabs with its codes

using T_ALU_FibZul = ALU_FlgSeiten::Zul<T_Pac_Model_ALU_SerFluegelrahmen, &ALU_FlgSeiten::CodesFib>;
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_FibSysZulaessigProf, T_Pac_View_ALU_FibSysZulaessigProf, T_Pac_Ctrl_ALU_FibSysZulaessigProf, T_Uc_ALU_SerFluegelrahmen, &T_ALU_FibZul::Profile);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_FibSysZulDicht, T_Pac_View_ALU_FibSysZulDicht, T_Pac_Ctrl_ALU_FibSysZulDicht, T_Uc_ALU_SerFluegelrahmen, &T_ALU_FibZul::Dichtsysteme);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_FibSysZulSprossvar, T_Pac_View_ALU_FibSysZulSprossvar, T_Pac_Ctrl_ALU_FibSysZulSprossvar, T_Uc_ALU_SerFluegelrahmen, &T_ALU_FibZul::Sprossenvarianten);
PX_NAMED_PERMISSION_TAB(T_Pac_ALU_FibSysZulVglasvar, T_Pac_View_ALU_FibSysZulVglasvar, T_Pac_Ctrl_ALU_FibSysZulVglasvar, T_Uc_ALU_SerFluegelrahmen, &T_ALU_FibZul::Verglasungsvarianten);

using T_Pac_View_ALU_FibSysZulBeschlag = T_Pac_View_ALU_FlgSysZulBeschlag;
using T_Pac_Ctrl_ALU_FibSysZulBeschlag = T_Pac_Ctrl_ALU_FlgSysZulBeschlag;
class T_Pac_ALU_FibSysZulBeschlag : public T_ALU_FlgZulBeschlagTab<T_Uc_ALU_SerFluegelrahmen> {
    PX_CLASS(T_Pac_ALU_FibSysZulBeschlag)
public:
    T_Pac_ALU_FibSysZulBeschlag(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_SeitenAgent(runMode, parent) {
        Baue(ALU_FlgSeiten::CodesFib());
    }
};

// ======== take-over from another system of the series

class T_Pac_View_ALU_SerFlgUebernehmen : public T_ALU_UebernahmeView {
    PX_CLASS(T_Pac_View_ALU_SerFlgUebernehmen)
public:
    enum { ID_PROFILE = 4, ID_DICHT = 5, ID_SPROSS = 6, ID_VGLAS = 7, ID_BESCHLAG = 8 };
    T_Pac_View_ALU_SerFlgUebernehmen(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base);
    void UpdateModelData() override;
    bool GetCheckZulProfil() const { return m_wahl.zulProfil; }
    bool GetCheckDichtsys() const { return m_wahl.dichtsys; }
    bool GetCheckSprossvar() const { return m_wahl.sprossvar; }
    bool GetCheckVerglasvar() const { return m_wahl.verglasvar; }
    bool GetCheckBeschlag() const { return m_wahl.beschlag; }
    // No widget sets it: additional profiles name their source's variants.
    bool GetCheckZusatzProfil() const { return m_wahl.zusatzProfil; }
    const ALU_SerFlg::T_UebernahmeWahl& Wahl() const { return m_wahl; }

private:
    ALU_SerFlg::T_UebernahmeWahl m_wahl;
};

// Nothing was changed before the confirmation: a cancel restores nothing.
class T_Pac_Ctrl_ALU_SerFlgUebernehmen : public T_ALU_KopieCtrl<T_Pac_View_ALU_SerFlgUebernehmen>, public I_ALU_QuellWahl {
    PX_CLASS(T_Pac_Ctrl_ALU_SerFlgUebernehmen)
public:
    T_Pac_Ctrl_ALU_SerFlgUebernehmen(T_Uc_Basis* uc, T_Model_Basis* model, T_Pac_View_ALU_SerFlgUebernehmen* view, T_Pac_Basis* pac,
                                     const T_SList<T_ID>& ziele, int art)
        : T_ALU_KopieCtrl(uc, model, view, pac), m_ziele(ziele), m_art(art) {}
    void DispatchCommand(int, bool& handled, bool) override { handled = false; }
    PX_HOOKS(ValidateData, SaveData)
    void OnButtonSelectSystem() override;

private:
    const T_SList<T_ID>& m_ziele;
    int m_art;
};

class T_Pac_ALU_SerFlgUebernehmen : public T_Pac_Basis {
    PX_CLASS(T_Pac_ALU_SerFlgUebernehmen)
public:
    // ziele: the caller's, alive while the dialog runs; art the kind of the list's systems.
    T_Pac_ALU_SerFlgUebernehmen(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_SList<T_ID>& ziele, int art);
    ~T_Pac_ALU_SerFlgUebernehmen() override { T_Pac_Basis::Stop(); }
    using T_Pac_Basis::GetPacBaseWidget;
    T_WidgetContainer* GetPacBaseWidget(const T_LStringW&) override { return nullptr; }
    bool Stop() override { return true; }
};
