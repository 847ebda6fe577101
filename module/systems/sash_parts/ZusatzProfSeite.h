#pragma once
#include "module/profiles/variants/BedingungsBlock.h"
#include "platform/business/systems/SerFluegelrahmen.h"
#include "platform/kit/Named.h"
#include "platform/kit/TabSteuerung.h"
#include "platform/settings/UserSettings.h"
#include <functional>
#include <memory>
#include <vector>

class T_ALU_FormelKlasse;

// The additional-profiles tab and its row dialog, one pair for every system that owns such rows
// (outer-frame, sash, compound-sash and fixed-glazing systems). A row is known by its number in
// its system; the row dialog edits the model's working copy, which the model writes at once
// behind the exclusive edit access. What tells the systems apart is a T_ALU_ZusProfArt: the
// messages of the hosting editor, the profile chooser, the formula class and how the rows are
// read and written (I_ALU_ZusProfDaten over the hosting model).

// One row as the pages show and edit it, whichever table holds it.
struct T_ALU_ZusProfZeile {
    int64_t nummer = -1;
    T_ID system, variante, profil;
    T_LStringW formel, online, eigenschaftKey, wertKey;
    int32_t winkel = 0, zuordnung = 0, aktiv = 1, montageart = -1, op = 0;
};

// What every kind's rows give alike: the fields of a stored row (its number, system and variant
// are the kind's), a profile's texts from the model of profiles, the variants offered.
namespace ALU_ZusProf {
template <class R> T_ALU_ZusProfZeile Felder(const R& r) {
    T_ALU_ZusProfZeile z;
        z.profil = r.GetProfil();
        z.formel = r.GetFormel();
        z.online = r.GetOnline();
        z.eigenschaftKey = r.GetEigenschaftKey();
        z.wertKey = r.GetWertKey();
        z.winkel = r.GetWinkel();
        z.zuordnung = r.GetZuordnungIf();
        z.aktiv = r.GetAktiv();
        z.montageart = r.GetMontageart();
        z.op = r.GetOperator();
        return z;
}
// A row into a working copy's setters, all but the operator. A copy of a kind without variants
// has no variant setter; the sash data names the assignment's setter its own way.
template <class W> void Setze(W& w, const T_ALU_ZusProfZeile& z) {
    w.SetProfile_ZusProf(z.profil);
    if constexpr (requires { w.SetVariante_ZusProf(z.variante); }) w.SetVariante_ZusProf(z.variante);
    w.SetFormel_ZusProf(z.formel);
    w.SetOnline_ZusProf(z.online);
    w.SetWinkel_ZusProf(z.winkel);
    if constexpr (requires { w.SetZuordnungIf_ZusProf(z.zuordnung); }) w.SetZuordnungIf_ZusProf(z.zuordnung);
    else w.SetZuordnungaif_ZusProf(z.zuordnung);
    w.SetAktiv_ZusProf(z.aktiv);
    w.SetMontageart_ZusProf(z.montageart);
    w.SetEigenschaftKey(z.eigenschaftKey);
    w.SetWertKey(z.wertKey);
}
template <class M> void Texte(M& m, const T_ID& profil, T_LStringW& kurz, T_LStringW& bez, double& breite, T_LStringW& einheit) {
    m.GibBezeichnungenProfileAllg(profil, kurz, bez);
    breite = profil.IsValid() ? m.GibBreiteProfileAllg(profil) : 0.0;
    einheit = profil.IsValid() ? m.GibMengeneinheitProfileAllg(profil) : T_LStringW();
}
// Each variant's key with "short name  description".
template <class L> std::vector<std::pair<T_ID, T_LStringW>> Varianten(L& v) {
    std::vector<std::pair<T_ID, T_LStringW>> out;
    for (int i = 0; i < v.GetCount(); ++i) out.emplace_back(v.pElement(i)->GetID(), v.pElement(i)->GetKurzBez() + L"  " + v.pElement(i)->GetBezeichnung());
    return out;
}
}  // namespace ALU_ZusProf

// The rows of the open system as the model that holds them gives them.
class I_ALU_ZusProfDaten {
public:
    virtual ~I_ALU_ZusProfDaten() = default;
    // In the order the tab lists them.
    virtual std::vector<T_ALU_ZusProfZeile> Zeilen() = 0;
    virtual T_LStringW VariantenText(const T_ALU_ZusProfZeile& z) = 0;
    virtual bool Loesche(int64_t nummer) = 0;
    virtual bool AktivPassiv(int64_t nummer, int aktiv) = 0;
    // The refusals of the last write.
    virtual T_Error& Fehler() = 0;
    // Which row the dialog works on: a new one, or the stored row of that number.
    virtual void SetzeAuswahl(bool neu, int64_t nummer) = 0;
    virtual bool IstNeu() const = 0;
    // The row chosen becomes the working copy (a new one: active, no mounting kind, the first
    // variant) and is given back.
    virtual T_ALU_ZusProfZeile Lade() = 0;
    virtual void Setze(const T_ALU_ZusProfZeile& z) = 0;
    virtual T_ALU_ZusProfZeile Kopie() const = 0;
    // The working copy inserted (with alle once per variant, all or none) or written back.
    virtual bool Schreibe(bool alle) = 0;
    // The system's variants: key and shown text, in their order.
    virtual std::vector<std::pair<T_ID, T_LStringW>> Varianten() = 0;
    virtual T_ID ProfilVon(const T_LStringW& kurzbez) = 0;
    virtual T_ID Profilgruppe() = 0;
    virtual T_ID System() = 0;
    virtual T_ID Serie() = 0;
    virtual void ProfilTexte(const T_ID& profil, T_LStringW& kurz, T_LStringW& bez, double& breite, T_LStringW& einheit) = 0;
};

struct T_ALU_ZusProfArt {
    const wchar_t* ladeCode = L"";  // the hosting editor opened a system
    const wchar_t* tabCode = L"";   // the user switched tabs
    const wchar_t* saveCode = L"";  // the save-as request (1212)
    const wchar_t* layout = L"";    // the list's layout key
    const wchar_t* dialogLayout = L"";
    const wchar_t* profilLaufart = L"";
    int profilFilter = 0;
    bool verbund = false;
    int kennung = 0;  // the sash-type kind; 0 for an outer frame
    // The rows belong to a variant of the system (no variant: its column and widgets are hidden).
    bool varianten = true;
    std::function<std::unique_ptr<T_ALU_FormelKlasse>()> formel;
    std::function<std::unique_ptr<I_ALU_ZusProfDaten>(T_Model_Basis*)> daten;
    // The text above the list; none when empty.
    std::function<T_LStringW(T_Model_Basis*)> hinweis;
    // Runs the row dialog (run mode, the tab's agent): true when confirmed.
    std::function<bool(T_PacRunMode*, T_Pac_Basis*)> dialog;
    // The rows of a sash-type system of that kind (1 sash, 2 compound sash, 3 fixed glazing).
    static const T_ALU_ZusProfArt& Fluegelsystem(int kennung);
};

namespace ALU_ZusProf {
// The adapter of a sash-type model (any kind).
std::unique_ptr<I_ALU_ZusProfDaten> FlgDaten(T_Model_Basis* m);
T_LStringW GibMontageartText(int code);
}  // namespace ALU_ZusProf

class T_ALU_ZusProfTabView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_ZusProfTabView)
public:
    enum { ID_LABEL = 1, ID_LOESCHEN = 3, ID_BEARBEITEN = 4, ID_NEU = 5, ID_LISTE = 6 };
    enum { CMD_BEARBEITEN = 1202, CMD_NEU = 1206, CMD_LOESCHEN = 1207, CMD_AKTIVIEREN = 4712, CMD_DEAKTIVIEREN = 4713 };
    enum { COL_AKTIV = 8 };
    T_ALU_ZusProfTabView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const T_ALU_ZusProfArt& art);
    ~T_ALU_ZusProfTabView() override;
    const T_ALU_ZusProfArt& Art() const { return m_art; }
    PX_HOOKS(Create, CreateMenuAndToolBar, RegisterEvents, Update, Refresh, UpdateCommand, LoadUserData, SaveUserData, SetFocusOnPacWidget)
    void SetPacWidgetAccessState(int) override {}

    void ListeFuellen(bool ersteWaehlen);
    void SetzeInhalt(const T_ALU_ZusProfZeile& zeile, T_ListItem& item);
    void AnListeAnhaengen(int64_t nummer);
    void EntferneItem(int64_t nummer);
    bool GibIndexFuerSelektItem(int& index) const;
    int64_t GibTabnummerFuerIndex(int index) const;
    bool GibAlleTabNummernFuerSelektItem(std::vector<T_LStringW>& nummern) const;
    void ListeAktivPassivUpdaten(int64_t nummer, int aktiv);
    void SelektNeuesItem();
    T_ListView* GetListe() const { return m_liste; }
    bool IstNeuLadenVorgemerkt() const { return m_neuLaden; }

private:
    T_Model_Basis* m_modell;
    const T_ALU_ZusProfArt& m_art;
    std::unique_ptr<I_ALU_ZusProfDaten> m_daten;
    T_ListView* m_liste = nullptr;
    // Set until the first fill: the page is made after the system it shows was opened.
    bool m_neuLaden = true;
};

class T_ALU_ZusProfTabCtrl : public T_ALU_TabCtrl<T_ALU_ZusProfTabView> {
    PX_CLASS(T_ALU_ZusProfTabCtrl)
public:
    T_ALU_ZusProfTabCtrl(T_Uc_Basis* uc, T_Model_Basis* model, T_ALU_ZusProfTabView* view, T_Pac_Basis* pac);
    PX_HOOKS(DispatchCommand)
    void Bearbeiten();
    void NeueZeileAnhaengen();
    void LoescheZeilen();
    void ZusatzprofileAktiv() { AktivSetzen(1); }
    void ZusatzprofilePassiv() { AktivSetzen(0); }
    bool IstVerbund() const { return m_tab->Art().verbund; }

protected:
    T_ALU_GenericIds GenericIds() const override { return {1206, 1207, 1202, 1212}; }

private:
    void AktivSetzen(int aktiv);
    bool Dialog();
    std::unique_ptr<I_ALU_ZusProfDaten> m_daten;
};

// The tab's agent on the use case Uc; the named agents give their kind.
template <class Uc, class View = T_ALU_ZusProfTabView, class Ctrl = T_ALU_ZusProfTabCtrl> using T_ALU_ZusProfTab = T_ALU_SeitenAgent<Uc, View, Ctrl>;

// ---- the row dialog

class T_ALU_ZusProfDlgView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_ZusProfDlgView)
public:
    enum {
        ID_BREITE = 9, ID_EINHEIT = 10, ID_BEZEICHNUNG = 11, ID_AKTIV = 12, ID_ONLINE = 13, ID_PROFIL = 14, ID_FORMEL = 15,
        ID_VARIANTE = 16, ID_WINKEL = 18, ID_ZUORDNUNG = 19, ID_ALLE = 22, ID_ATTRIBUT = 24, ID_OPERATOR = 25, ID_WERT = 26,
        ID_MONTAGEART = 28, ID_FORMEL_EDITOR = 115
    };
    T_ALU_ZusProfDlgView(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const T_ALU_ZusProfArt& art);
    ~T_ALU_ZusProfDlgView() override;
    const T_ALU_ZusProfArt& Art() const { return m_art; }
    I_ALU_ZusProfDaten& Daten() { return *m_daten; }
    PX_HOOKS(Create, InitEnumData, RegisterEvents, Update, Refresh, UpdateModelData, UpdateCommand, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(m_art.dialogLayout); }
    void SaveUserData() override { SaveDialogPlacement(m_art.dialogLayout); }

    T_LStringW GetFormel() const;
    void SetzeFormel(const T_LStringW& formel);
    void SetzeProfilbezeichnung(const T_LStringW& kurzbez);
    // The short name the profile button shows.
    T_LStringW GetProfilKurzbez() const;
    void SetEigenschaftAttribut(const T_LStringW& kurzbez, const T_LStringW& key) { m_bedingung.SetEigenschaftAttribut(kurzbez, key); }
    void SetEigenschaftWert(const T_LStringW& kurzbez, const T_LStringW& key) { m_bedingung.SetEigenschaftWert(kurzbez, key); }
    const T_LStringW& GetAttribut() const { return m_bedingung.GetAttribut(); }
    const T_LStringW& GetEigenschaftKey() const { return m_bedingung.GetEigenschaftKey(); }
    const T_LStringW& GetWert() const { return m_bedingung.GetWert(); }
    const T_LStringW& GetWertKey() const { return m_bedingung.GetWertKey(); }
    bool AlleVarianten() const;
    bool ChooseButton_EigenschaftAttribut_HasFocus() const { return m_bedingung.ChooseButton_EigenschaftAttribut_HasFocus(); }
    bool ChooseButton_EigenschaftWert_HasFocus() const { return m_bedingung.ChooseButton_EigenschaftWert_HasFocus(); }
    T_ALU_BedingungsBlock& Bedingung() { return m_bedingung; }

private:
    void ZeigeProfil(const T_ID& id);
    T_Model_Basis* m_modell;
    const T_ALU_ZusProfArt& m_art;
    std::unique_ptr<I_ALU_ZusProfDaten> m_daten;
    T_ALU_BedingungsBlock m_bedingung;
    bool m_geladen = false;
};

class T_ALU_ZusProfDlgCtrl : public T_ALU_ModelCtrl<T_Model_Basis, T_Uc_Basis> {
    PX_CLASS(T_ALU_ZusProfDlgCtrl)
public:
    T_ALU_ZusProfDlgCtrl(T_Uc_Basis* uc, T_Model_Basis* model, T_ALU_ZusProfDlgView* view, T_Pac_Basis* pac)
        : T_ALU_ModelCtrl(uc, model, view, pac), m_dlg(view) {}
    bool PreDispatchCommand(int) override { return true; }
    PX_HOOKS(DispatchCommand, ValidateData, SaveData)
    void OnButtonSelectProfile();
    void OnButtonSelectFormel();
    void OnButtonSelectAttribut() { m_dlg->Bedingung().OnButtonSelectAttribut(m_pac); }
    void OnButtonSelectWert() { m_dlg->Bedingung().OnButtonSelectWert(m_pac); }
    void OnChooseButton_DeleteEigenschaftAttribut() { m_dlg->Bedingung().OnChooseButton_DeleteEigenschaftAttribut(); }
    void OnChooseButton_DeleteEigenschaftWert() { m_dlg->Bedingung().OnChooseButton_DeleteEigenschaftWert(); }
    bool IstVerbund() const { return m_dlg->Art().verbund; }

private:
    T_ALU_ZusProfDlgView* m_dlg;
};

template <class Uc, class View = T_ALU_ZusProfDlgView, class Ctrl = T_ALU_ZusProfDlgCtrl>
class T_ALU_ZusProfDialog : public T_ALU_Agent<Uc, View, Ctrl, 0> {
public:
    T_ALU_ZusProfDialog(T_PacRunMode* runMode, T_Pac_Basis* parent) : T_ALU_Agent<Uc, View, Ctrl, 0>(runMode, parent) {}
    ~T_ALU_ZusProfDialog() override { T_Pac_Basis::Stop(); }
    bool Stop() override { return true; }

protected:
    template <class... A> bool Baue(A&&... extra) { return this->Installiere(std::forward<A>(extra)...); }
};

// An editor's add-on profiles tab and its row dialog, named over the shared pages on its art.
//   PX_NAMED_ZUSPROF_TAB(T_Pac_X, T_Pac_View_X, T_Pac_Ctrl_X, Uc, art);
//   PX_NAMED_ZUSPROF_DIALOG(T_Pac_X, T_Pac_View_X, T_Pac_Ctrl_X, Uc, art);
#define PX_NAMED_ZUSPROF_TAB(Name, View, Ctrl, Uc, art)                                      \
    PX_NAMED_VIEW(View, T_ALU_ZusProfTabView, art);                                          \
    PX_NAMED(Ctrl, T_ALU_ZusProfTabCtrl);                                                    \
    PX_NAMED_BUILT(Name, T_ALU_ZusProfTab<Uc, View, Ctrl>)
#define PX_NAMED_ZUSPROF_DIALOG(Name, View, Ctrl, Uc, art)                                   \
    PX_NAMED_VIEW(View, T_ALU_ZusProfDlgView, art);                                          \
    PX_NAMED(Ctrl, T_ALU_ZusProfDlgCtrl);                                                    \
    PX_NAMED_BUILT(Name, T_ALU_ZusProfDialog<Uc, View, Ctrl>)

// ---- the sash-type systems' names: the compound-sash flag (or the kind) chooses the codes

class T_Pac_View_ALU_FlgSysZusatzProf : public T_ALU_ZusProfTabView {
    PX_CLASS(T_Pac_View_ALU_FlgSysZusatzProf)
public:
    T_Pac_View_ALU_FlgSysZusatzProf(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, bool verbund)
        : T_ALU_ZusProfTabView(pac, model, base, T_ALU_ZusProfArt::Fluegelsystem(verbund ? ALU_FLGSYS_VERBUND : ALU_FLGSYS_FLUEGEL)) {}
    T_Pac_View_ALU_FlgSysZusatzProf(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const T_ALU_ZusProfArt& art)
        : T_ALU_ZusProfTabView(pac, model, base, art) {}
};
PX_NAMED(T_Pac_Ctrl_ALU_FlgSysZusatzProf, T_ALU_ZusProfTabCtrl);
class T_Pac_ALU_FlgSysZusatzProf : public T_ALU_ZusProfTab<T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FlgSysZusatzProf, T_Pac_Ctrl_ALU_FlgSysZusatzProf> {
    PX_CLASS(T_Pac_ALU_FlgSysZusatzProf)
public:
    T_Pac_ALU_FlgSysZusatzProf(T_PacRunMode* runMode, T_Pac_Basis* parent, bool verbund = false) : T_ALU_SeitenAgent(runMode, parent) { Baue(verbund); }

protected:
    // For a named agent of another kind (fixed glazing): its own class name places the page.
    struct Fuer {};
    T_Pac_ALU_FlgSysZusatzProf(T_PacRunMode* runMode, T_Pac_Basis* parent, Fuer) : T_ALU_SeitenAgent(runMode, parent) {}
};

class T_Pac_View_ALU_FlgsysZusatzProfilBearbeiten : public T_ALU_ZusProfDlgView {
    PX_CLASS(T_Pac_View_ALU_FlgsysZusatzProfilBearbeiten)
public:
    T_Pac_View_ALU_FlgsysZusatzProfilBearbeiten(T_Pac_Basis* pac, T_Model_Basis* model, T_WidgetContainer* base, const T_ALU_ZusProfArt& art)
        : T_ALU_ZusProfDlgView(pac, model, base, art) {}
};
PX_NAMED(T_Pac_Ctrl_ALU_FlgsysZusatzProfilBearbeiten, T_ALU_ZusProfDlgCtrl);
class T_Pac_ALU_FlgsysZusatzProfilBearbeiten
    : public T_ALU_ZusProfDialog<T_Uc_ALU_SerFluegelrahmen, T_Pac_View_ALU_FlgsysZusatzProfilBearbeiten, T_Pac_Ctrl_ALU_FlgsysZusatzProfilBearbeiten> {
    PX_CLASS(T_Pac_ALU_FlgsysZusatzProfilBearbeiten)
public:
    T_Pac_ALU_FlgsysZusatzProfilBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, bool verbund)
        : T_Pac_ALU_FlgsysZusatzProfilBearbeiten(runMode, parent, T_ALU_ZusProfArt::Fluegelsystem(verbund ? ALU_FLGSYS_VERBUND : ALU_FLGSYS_FLUEGEL)) {}
    T_Pac_ALU_FlgsysZusatzProfilBearbeiten(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ALU_ZusProfArt& art)
        : T_ALU_ZusProfDialog(runMode, parent) {
        Baue(art);
    }
};
