#pragma once
#include "module/coaters/Beschichter.h"
#include "platform/kit/ChildList.h"
#include "platform/kit/NamedEditor.h"
#include "platform/kit/RecordDialog.h"
#include "platform/data/FieldLimits.h"
#include "platform/widgets/ColorDialog.h"

using M_Rabatt = T_Pac_Model_BeschichterRabatt;
using R_Rabatt = T_Velmar_BeschichterRabatt;
using M_Preisgruppe = T_Pac_Model_BeschichterPreisgruppe;
using M_Ausfpal = T_Pac_Model_BeschichterAusfpal;

// ---- the three lists of a coater (palette entries, price groups, discount groups)

const T_ALU_ListPageArt& ALU_ListeAusfpalBeschArt();
const T_ALU_ListPageArt& ALU_ListePreisgrBeschArt();
const T_ALU_ListPageArt& ALU_ListeRabgrupBeschichterArt();
using T_Pac_ALU_ListeAusfpal_Besch = T_ALU_ListPageOf<&ALU_ListeAusfpalBeschArt>;
using T_Pac_View_ALU_ListeAusfpal_Besch = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListeAusfpal_Besch = T_ALU_ListPageCtrl;
using T_Pac_ALU_ListePreisgr_Besch = T_ALU_ListPageOf<&ALU_ListePreisgrBeschArt>;
using T_Pac_View_ALU_ListePreisgr_Besch = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListePreisgr_Besch = T_ALU_ListPageCtrl;
using T_Pac_ALU_ListeRabgrupBeschichter = T_ALU_ListPageOf<&ALU_ListeRabgrupBeschichterArt>;
using T_Pac_View_ALU_ListeRabgrupBeschichter = T_ALU_ListPageView;
using T_Pac_Ctrl_ALU_ListeRabgrupBeschichter = T_ALU_ListPageCtrl;
T_Pac_Basis* ALU_CreateListeAusfpalBesch(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListePreisgrBesch(T_PacRunMode* runMode, T_Pac_Basis* parent);
T_Pac_Basis* ALU_CreateListeRabgrupBeschichter(T_PacRunMode* runMode, T_Pac_Basis* parent);

// The list commands by their names.
bool NeueAusfpaletteAnlegen(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, T_LStringW& neu);
bool AusfpaletteBearbeiten(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu);
bool AusfpaletteSpeichernUnter(T_Pac_Basis* pac, T_Uc_ALU_Pexum& uc, const T_ListItem& row, T_LStringW& neu);
bool AusfpaletteLoeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err);
bool PreisgruppeLoeschen(T_Uc_ALU_Pexum& uc, const T_ID& id, T_Error& err);

// ---- discount groups: editor (a model of its own) and save as (the shared model)

// A new group (no key) or the group of that key, of the coater the tree chose.
class T_Pac_ALU_RabgrupBearbeiten_Beschichter : public T_ALU_RecordDialog<T_Uc_ALU_BeschichterRabatt> {
    PX_CLASS(T_Pac_ALU_RabgrupBearbeiten_Beschichter)
public:
    T_Pac_ALU_RabgrupBearbeiten_Beschichter(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& gruppe);
    T_LStringW GibKurzbezeichnung() const { return m_modell ? m_modell->GetCurItemKurzBez() : T_LStringW(); }
};
using T_Pac_View_ALU_RabgrupBearbeiten_Beschichter = T_ALU_RecordView<M_Rabatt>;
using T_Pac_Ctrl_ALU_RabgrupBearbeiten_Beschichter = T_ALU_RecordCtrl<M_Rabatt>;

// The save-as dialogs of a coater's groups and entries: one short name, the copy is the model's
// (kopieren); the dialog's geometry and caption tell one from another.
template <class Uc> struct T_ALU_BeschichterSaveAsArt {
    const wchar_t* geometrie;
    const wchar_t* caption;
    bool (T_ALU_ModelOf<Uc>::*kopieren)(const T_ID&, const T_LStringW&);
};
template <class Uc, const T_ALU_BeschichterSaveAsArt<Uc>& art> class T_ALU_BeschichterSaveAs : public T_ALU_RecordDialog<Uc> {
public:
    T_ALU_BeschichterSaveAs(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& quelle);
    T_LStringW GibKurzbezeichnung() const { return m_kopie; }
    const T_LStringW& GetNeu() const { return m_neu; }
    void SetNeu(const T_LStringW& n) { m_neu = n; }

private:
    T_LStringW m_neu, m_kopie;
};
inline constexpr T_ALU_BeschichterSaveAsArt<T_Uc_ALU_BeschichterRabatt> kALU_RabattGrSaveAs{
    L"DLG_RABATTGRSAVEAS_BESCH", L"TST_RABATTGRUPPE_SAVEAS", &M_Rabatt::RabattGrSaveAs};
inline constexpr T_ALU_BeschichterSaveAsArt<T_Uc_ALU_BeschichterPreisgruppe> kALU_PreisGrSaveAs{
    L"DLG_PREISGRSAVEAS_BESCH", L"ALU_PREISGRUPPE_SAVEAS", &M_Preisgruppe::PreisGrSaveAs};
inline constexpr T_ALU_BeschichterSaveAsArt<T_Uc_ALU_BeschichterAusfpal> kALU_AusfpalSaveAs{
    L"DLG_RABATTGRSAVEAS", L"ALU_AUSFPALETTE_SAVEAS", &M_Ausfpal::AusfpalSaveAs};

PX_NAMED(T_Pac_ALU_RabattGrSaveAs_Beschichter, T_ALU_BeschichterSaveAs<T_Uc_ALU_BeschichterRabatt, kALU_RabattGrSaveAs>);
PX_NAMED(T_Pac_ALU_PreisGrSaveAs_Beschichter, T_ALU_BeschichterSaveAs<T_Uc_ALU_BeschichterPreisgruppe, kALU_PreisGrSaveAs>);
PX_NAMED(T_Pac_ALU_AusfpalSaveAs_Beschichter, T_ALU_BeschichterSaveAs<T_Uc_ALU_BeschichterAusfpal, kALU_AusfpalSaveAs>);
using T_Pac_View_ALU_RabattGrSaveAs_Beschichter = T_ALU_RecordView<M_Rabatt>;
using T_Pac_Ctrl_ALU_RabattGrSaveAs_Beschichter = T_ALU_RecordCtrl<M_Rabatt>;
using T_Pac_View_ALU_PreisGrSaveAs_Beschichter = T_ALU_RecordView<M_Preisgruppe>;
using T_Pac_Ctrl_ALU_PreisGrSaveAs_Beschichter = T_ALU_RecordCtrl<M_Preisgruppe>;
using T_Pac_View_ALU_AusfpalSaveAs_Beschichter = T_ALU_RecordView<M_Ausfpal>;
using T_Pac_Ctrl_ALU_AusfpalSaveAs_Beschichter = T_ALU_RecordCtrl<M_Ausfpal>;

// ---- a coater's record with a list of entries: a price group, a palette entry

namespace ALU_Beschichter {
inline bool Exklusiv() { return T_TSTUserSettings::GetUserSettings().IsUserExclusiv(); }
// ok, or false with the model's reasons (where it gives any) shown under the caption.
inline bool Angenommen(T_Model_Basis& m, bool ok, const wchar_t* caption) {
    if (!ok && m.GetErrors().HasErrors()) ShowErrors(m.GetErrors(), caption, T_MessageBox::Information);
    return ok;
}
}  // namespace ALU_Beschichter

// What tells one such record from the other: the model's mark of a new record and how it reads,
// inserts and updates the record; the panel, the widgets of short name, designation and list, the
// caption of its messages and the keys of the dialog's placement and of the list's layout.
template <class M> struct T_ALU_BeschichterSatzArt {
    bool M::*neu;
    bool (M::*laden)(const T_ID&);
    bool (M::*einfuegen)();
    bool (M::*aendern)();
    const wchar_t* panel;
    int kurzbez, bez, liste;
    const wchar_t* titel;
    const wchar_t* dialog;
    const wchar_t* layout;
    // The record's table and its short-name field: the short name takes what the field is declared to.
    const T_TableDef& (*tabelle)();
    int kurzbezFeld;
};

// The record's view: made with its key (none for a new record); the record is read once, the
// short name is given only to a new one.
template <class M, class R, const T_ALU_BeschichterSatzArt<M>& art> class T_ALU_BeschichterSatzView : public T_ALU_ViewBasis {
public:
    bool Create() override {
        if (!m_base || !LoadPanel(art.panel) || !T_ALU_ViewBasis::Create()) return false;
        const T_TableDef& t = art.tabelle();
        if (auto* e = GetEdit(art.kurzbez))
            e->SetValidator(T_Uc_Basis::CreateKeyValidator(static_cast<int>(ALU_MaxTextLength(t, t.fields[static_cast<size_t>(art.kurzbezFeld)]))));
        if (auto* l = Get<T_ListView>(art.liste)) l->SetMultiSelect(true);
        m_liste.Create();
        SetPacWidgetAccessState(ALU_Beschichter::Exklusiv() ? 0 : 1);
        return Get<T_ListView>(art.liste) != nullptr;
    }
    void SetFocusOnPacWidget() override {
        if (auto* e = GetEdit(IstNeu() ? art.kurzbez : art.bez)) e->SetFocus();
    }
    void LoadUserData() override { ALU_LadeDialogMitListe(*this, art.dialog, art.layout, Get<T_ListView>(art.liste)); }
    void SaveUserData() override { ALU_SpeichereDialogMitListe(*this, art.dialog, art.layout, Get<T_ListView>(art.liste)); }

protected:
    using Liste = T_ALU_ChildList<R>;
    // The list's entries, columns, commands, row dialog and delete question.
    T_ALU_BeschichterSatzView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, const T_ID& satz, std::function<T_ChildPart<R>*()> part,
                              std::vector<typename Liste::Column> spalten, typename Liste::Commands befehle,
                              typename Liste::RowDialog dialog, const wchar_t* frage)
        : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_satz(satz),
          m_liste(*this, art.liste, std::move(part), std::move(spalten), std::move(befehle), std::move(dialog), frage) {}
    bool IstNeu() const { return m_modell->*art.neu; }
    // False once it was read: a refresh leaves what the user typed.
    bool Lade() {
        if (m_geladen) return false;
        m_geladen = true;
        if (IstNeu()) m_modell->CreateBeschichterItem();
        else (m_modell->*art.laden)(m_satz);
        return true;
    }
    M* m_modell;
    T_ID m_satz;
    bool m_geladen = false;
    Liste m_liste;
};

// The record's controller: the model's check and its insert or update, a refused one shown under
// the caption and keeping the dialog open; cancel reads the record again.
template <class M, class View, const T_ALU_BeschichterSatzArt<M>& art> class T_ALU_BeschichterSatzCtrl : public T_ALU_SichtCtrl<M, View> {
public:
    using T_ALU_SichtCtrl<M, View>::T_ALU_SichtCtrl;
    bool ValidateData() override {
        return !this->IsInValid() && ALU_Beschichter::Angenommen(*this->m_modell, this->m_modell->ValidateBeschichter(), art.titel);
    }
    bool SaveData() override {
        if (this->IsInValid()) return false;
        M& m = *this->m_modell;
        return ALU_Beschichter::Angenommen(m, (m.*(m.*art.neu ? art.einfuegen : art.aendern))(), art.titel);
    }
    bool RejectData() override { return this->Verworfen(); }
    bool RefreshData() override { return !this->IsInValid(); }
};

// The record's agent: made for a new record or the record of that key; the record's short name
// once the dialog ends.
template <class Uc, class View, class Ctrl, const T_ALU_BeschichterSatzArt<T_ALU_ModelOf<Uc>>& art>
class T_ALU_BeschichterSatz : public T_ALU_EigenAgent<Uc, View, Ctrl, ALU_Agent::Befehle> {
public:
    T_LStringW GibKurzbezeichnung() const {
        auto* m = this->Modell();
        return m ? m->GetCurItemKurzBez() : T_LStringW();
    }

protected:
    using T_ALU_EigenAgent<Uc, View, Ctrl, ALU_Agent::Befehle>::T_ALU_EigenAgent;
    // Called by the named agent's constructor: the view's place is found by its class name.
    void Oeffne(const T_ID& satz, bool neu) {
        if (auto* m = this->Modell()) m->*art.neu = neu;
        this->Installiere(satz);
    }
};

// The named agent; it declares its view and controller.
//   PX_BESCHICHTER_SATZ(T_Pac_X, Uc, T_Pac_View_X, T_Pac_Ctrl_X, art);   made (runMode, parent, key, neu)
#define PX_BESCHICHTER_SATZ(Name, Uc, View, Ctrl, art)                                       \
    PX_NAMED_DECLARES(Uc, View, Ctrl);                                                        \
    class Name : public T_ALU_BeschichterSatz<Uc, View, Ctrl, art> {                          \
        PX_CLASS(Name)                                                                        \
    public:                                                                                   \
        Name(T_PacRunMode* runMode, T_Pac_Basis* parent, const T_ID& satz, bool neu)          \
            : T_ALU_BeschichterSatz<Uc, View, Ctrl, art>(runMode, parent) {                   \
            this->Oeffne(satz, neu);                                                          \
        }                                                                                     \
    }

// ---- price groups with their length and girth prices

using T_ALU_PreisElement = T_ALU_Element<T_Velmar_PreisgestaltungEntry>;
inline constexpr T_ALU_BeschichterSatzArt<M_Preisgruppe> kALU_PreisgruppeSatz{
    &M_Preisgruppe::m_neueGruppe, &M_Preisgruppe::LoadBeschichterPreisGr_ByKid, &M_Preisgruppe::InsertPreisGr_Beschichter,
    &M_Preisgruppe::UpdatePreisGr_Beschichter, L"ALU_BESCHICHTER_PREISGRUPPE", 2, 4, 5, L"TST_PREISGRUPPE_BEARBEITEN",
    L"DLG_PREISGRUPPE_BESCH", L"PREISGRUPPE_BESCH", &T_Velmar_BeschichterPreisgruppe::StaticDef, T_Velmar_BeschichterPreisgruppe::F_KurzBez};

PX_BESCHICHTER_SATZ(T_Pac_ALU_Preisgruppe_Beschichter, T_Uc_ALU_BeschichterPreisgruppe, T_Pac_View_ALU_Preisgruppe_Beschichter,
                    T_Pac_Ctrl_ALU_Preisgruppe_Beschichter, kALU_PreisgruppeSatz);

class T_Pac_View_ALU_Preisgruppe_Beschichter
    : public T_ALU_BeschichterSatzView<M_Preisgruppe, T_Velmar_PreisgestaltungEntry, kALU_PreisgruppeSatz> {
    PX_CLASS(T_Pac_View_ALU_Preisgruppe_Beschichter)
public:
    enum { ID_KURZBEZ = 2, ID_BEZ = 4, ID_LISTE = 5, ID_ABWICKLUNG = 6, ID_LAENGE = 7, ID_BEARBEITEN = 8, ID_LOESCHEN = 9 };
    enum { CMD_ABWICKLUNG = 1357, CMD_LAENGE = 1358, CMD_BEARBEITEN = 1202, CMD_LOESCHEN = 1201 };
    T_Pac_View_ALU_Preisgruppe_Beschichter(T_Pac_Basis* pac, M_Preisgruppe* model, T_WidgetContainer* base, const T_ID& gruppe);
    PX_HOOKS(CreatePacCommands, Refresh, UpdateModelData, SetPacWidgetAccessState, UpdateCommand)
    T_ALU_ChildList<T_Velmar_PreisgestaltungEntry>& ListePreise() { return m_liste; }
};

class T_Pac_Ctrl_ALU_Preisgruppe_Beschichter : public T_ALU_BeschichterSatzCtrl<M_Preisgruppe, T_Pac_View_ALU_Preisgruppe_Beschichter, kALU_PreisgruppeSatz> {
    PX_CLASS(T_Pac_Ctrl_ALU_Preisgruppe_Beschichter)
public:
    using T_ALU_BeschichterSatzCtrl::T_ALU_BeschichterSatzCtrl;
    void DispatchCommand(int id, bool& handled, bool) override;
    bool AbwicklungsPreisAnlegen();
    bool LaengenPreisAnlegen();
    bool PreisBearbeiten();
    bool Preisliste_Loeschen();
    bool LaengenPreisBearbeiten(T_ALU_PreisElement& e);
    bool AbwicklungsPreisBearbeiten(T_ALU_PreisElement& e);

private:
    int m_neueArt = 1;
};

// One price of the group being edited, in memory: a length price (Laenge) or a girth price.
class T_ALU_PreisEintragView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_PreisEintragView)
public:
    enum { ID_BEZ = 2, ID_PREIS = 3, ID_MIN_ABWICKLUNG = 4, ID_WEITERE_LAENGE = 5, ID_PROZENT = 6, ID_ABWICKLUNGSART = 9 };
    T_ALU_PreisEintragView(T_Pac_Basis* pac, M_Preisgruppe* model, T_WidgetContainer* base, T_ALU_PreisElement& preis, bool laenge);
    PX_HOOKS(Create, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(m_laenge ? L"DLG_LAENGENPREIS" : L"DLG_ABWICKLUNGSPREIS"); }
    void SaveUserData() override { SaveDialogPlacement(m_laenge ? L"DLG_LAENGENPREIS" : L"DLG_ABWICKLUNGSPREIS"); }
    T_ALU_PreisElement& Preis() { return m_preis; }

private:
    T_ALU_PreisElement& m_preis;
    bool m_laenge;
    bool m_geladen = false;
};

class T_ALU_PreisEintragCtrl : public T_ALU_EntwurfCtrl<M_Preisgruppe, T_ALU_PreisEintragView, &T_ALU_PreisEintragView::Preis> {
    PX_CLASS(T_ALU_PreisEintragCtrl)
public:
    using T_ALU_EntwurfCtrl::T_ALU_EntwurfCtrl;
    bool ValidateData() override;
};

template <bool Laenge>
class T_ALU_PreisEintrag : public T_ALU_EigenAgent<T_Uc_ALU_BeschichterPreisgruppe, T_ALU_PreisEintragView, T_ALU_PreisEintragCtrl, 0> {
public:
    T_ALU_PreisEintrag(T_PacRunMode* runMode, T_Pac_Basis* parent, T_ALU_PreisElement& preis) : T_ALU_EigenAgent(runMode, parent) {
        Installiere(preis, Laenge);
    }
};
// A price dialog under its names: the agent of its kind, the view and controller the shared ones.
#define PX_BESCHICHTER_PREIS(Name, View, Ctrl, laenge) \
    PX_NAMED(Name, T_ALU_PreisEintrag<laenge>);        \
    using View = T_ALU_PreisEintragView;               \
    using Ctrl = T_ALU_PreisEintragCtrl
PX_BESCHICHTER_PREIS(T_Pac_ALU_Laengenpreis, T_Pac_View_ALU_Laengenpreis, T_Pac_Ctrl_ALU_Laengenpreis, true);
PX_BESCHICHTER_PREIS(T_Pac_ALU_Abwicklungspreis, T_Pac_View_ALU_Abwicklungspreis, T_Pac_Ctrl_ALU_Abwicklungspreis, false);

// ---- palette entries with their finish variants

using T_ALU_VarianteElement = T_ALU_Element<T_Velmar_AusfVariantenterm>;

inline constexpr T_ALU_BeschichterSatzArt<M_Ausfpal> kALU_AusfpaletteSatz{
    &M_Ausfpal::m_neuerEintrag, &M_Ausfpal::LoadCurAusfpalette_Beschichter, &M_Ausfpal::InsertAusfpalette_Beschichter,
    &M_Ausfpal::UpdateAusfpalette_Beschichter, L"ALU_BESCHICHTER_AUSFPALETTE", 2, 3, 10, L"TST_AUSFUEHRUNGSPALETTE", L"DLG_AUSFPALBES",
    L"AUSFPALBES", &T_Velmar_BeschichterAusfpal::StaticDef, T_Velmar_BeschichterAusfpal::F_KurzBez};

PX_BESCHICHTER_SATZ(T_Pac_ALU_Ausfpalette_Beschichter, T_Uc_ALU_BeschichterAusfpal, T_Pac_View_ALU_Ausfpalette_Beschichter,
                    T_Pac_Ctrl_ALU_Ausfpalette_Beschichter, kALU_AusfpaletteSatz);

class T_Pac_View_ALU_Ausfpalette_Beschichter : public T_ALU_BeschichterSatzView<M_Ausfpal, T_Velmar_AusfVariantenterm, kALU_AusfpaletteSatz> {
    PX_CLASS(T_Pac_View_ALU_Ausfpalette_Beschichter)
public:
    enum { ID_KURZBEZ = 2, ID_BEZ = 3, ID_RAL = 4, ID_ROT = 5, ID_GRUEN = 6, ID_BLAU = 7, ID_ELOXAL = 8, ID_SYSTEMFARBE = 9, ID_LISTE = 10,
           ID_NEU = 11, ID_BEARBEITEN = 12, ID_LOESCHEN = 13, ID_DUPLIZIEREN = 14, ID_FARBWAHL = 15, ID_DRUCKTEXT = 16 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202, CMD_DUPLIZIEREN = 1288, CMD_HOCH = 1213, CMD_RUNTER = 1214,
           CMD_FARBE = 1242 };
    T_Pac_View_ALU_Ausfpalette_Beschichter(T_Pac_Basis* pac, M_Ausfpal* model, T_WidgetContainer* base, const T_ID& eintrag);
    PX_HOOKS(Create, CreatePacCommands, RegisterEvents, Refresh, UpdateModelData, SetPacWidgetAccessState, UpdateCommand)
    // The colour fields as the model holds them.
    void RefreshRGBFarbe();
    void OnRGBFarbeChanged();
    // The colour the fields show, each part held to 0..255.
    T_ColorValue GetFarbe() const;
    void SetzeWerte();
    T_ALU_ChildList<T_Velmar_AusfVariantenterm>& ListeVarianten() { return m_liste; }

private:
    // A colour field's number as typed.
    int Anteil(int id) const;
};

class T_Pac_Ctrl_ALU_Ausfpalette_Beschichter : public T_ALU_BeschichterSatzCtrl<M_Ausfpal, T_Pac_View_ALU_Ausfpalette_Beschichter, kALU_AusfpaletteSatz> {
    PX_CLASS(T_Pac_Ctrl_ALU_Ausfpalette_Beschichter)
public:
    using T_ALU_BeschichterSatzCtrl::T_ALU_BeschichterSatzCtrl;
    void DispatchCommand(int id, bool& handled, bool) override;
    bool NeuAusfVariante() { return m_sicht->ListeVarianten().Neu(); }
    bool AusfVarianteBearbeiten() { return m_sicht->ListeVarianten().Bearbeiten(); }
    bool AusfVariante_Loeschen() { return m_sicht->ListeVarianten().Loeschen(); }
    bool AusfVariante_MoveElement(int delta) { return m_sicht->ListeVarianten().Bewegen(delta); }
    // Duplicates the selected variant under a designation asked for.
    bool Variante_Duplizieren();
    // The system colour the entry stands for, from the split-bar chooser.
    void ChooseColor();
    // The entry's own colour from the colour dialog.
    bool FarbeWaehlen();
};

// One finish variant of the entry being edited, in memory.
PX_NAMED_OWN_DIALOG(T_Pac_ALU_AusfVarianten_Beschichter, T_Uc_ALU_BeschichterAusfpal, T_Pac_View_ALU_AusfVarianten_Beschichter,
                T_Pac_Ctrl_ALU_AusfVarianten_Beschichter, ALU_Agent::Befehle);

class T_Pac_View_ALU_AusfVarianten_Beschichter : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_AusfVarianten_Beschichter)
public:
    enum { ID_BEZ = 2, ID_TEXT = 4, ID_VORBEHANDLUNG = 17, ID_PALETTE = 18, ID_OBERFLAECHE = 19, ID_OP_VORBEHANDLUNG = 20, ID_AUSFTEXT = 25, ID_FARBE = 27,
           ID_BESTELLCODE = 28, ID_NEU = 29, ID_BEARBEITEN = 30, ID_LOESCHEN = 31, ID_LISTE = 34, ID_PREISGRUPPE = 38 };
    enum { CMD_NEU = 1200, CMD_LOESCHEN = 1201, CMD_BEARBEITEN = 1202 };
    T_Pac_View_ALU_AusfVarianten_Beschichter(T_Pac_Basis* pac, M_Ausfpal* model, T_WidgetContainer* base, T_ALU_VarianteElement& variante);
    PX_HOOKS(Create, InitEnumData, CreatePacCommands, RegisterEvents, Refresh, UpdateModelData, SetFocusOnPacWidget, SetPacWidgetAccessState, UpdateCommand, LoadUserData, SaveUserData)
    void ListePreisgruppen();
    void SetButtonSystemVorbehandlung(const T_LStringW& kurz, const T_LStringW& key) { SetzeBedingung(0, kurz, key); }
    void SetButtonSystemPalette(const T_LStringW& kurz, const T_LStringW& key) { SetzeBedingung(1, kurz, key); }
    void SetButtonSystemOberflaeche(const T_LStringW& kurz, const T_LStringW& key) { SetzeBedingung(2, kurz, key); }
    T_Velmar_AusfVariantenterm& GetVariantenTerm() { return m_variante.Draft(); }
    T_ALU_VarianteElement& Variante() { return m_variante; }
    int SelektiertesPaar() const;
    // Condition i as the button shows it and the base key it holds.
    std::pair<T_LStringW, T_LStringW> Bedingung(int i) const;

private:
    void SetzeBedingung(int i, const T_LStringW& kurz, const T_LStringW& key);
    M_Ausfpal* m_modell;
    T_ALU_VarianteElement& m_variante;
    bool m_geladen = false;
    T_LStringW m_systemWerte[3];
    // The coater's price groups as the box lists them (read with its entries).
    T_ListItemList m_preisgruppen;
};

// A variant's controller: a save writes into the entry's variant list; a cancelled dialog leaves
// the variant as it was.
class T_Pac_Ctrl_ALU_AusfVarianten_Beschichter
    : public T_ALU_EntwurfCtrl<M_Ausfpal, T_Pac_View_ALU_AusfVarianten_Beschichter, &T_Pac_View_ALU_AusfVarianten_Beschichter::Variante> {
    PX_CLASS(T_Pac_Ctrl_ALU_AusfVarianten_Beschichter)
public:
    using T_ALU_EntwurfCtrl::T_ALU_EntwurfCtrl;
    bool ValidateData() override;
    void DispatchCommand(int id, bool& handled, bool) override;
    bool PreisAnlegen();
    bool PreisBearbeiten();
    bool Preisliste_Loeschen();
    void OnButtonSelectSystemVorbehandlung() { Waehlen(0, 25); }
    void OnButtonSelectSystemPalette() { Waehlen(1, 26); }
    void OnButtonSelectSystemOberflaeche() { Waehlen(2, 27); }
    bool CheckBezeichnung();
    bool CheckEditBezeichnung() { return CheckBezeichnung(); }
    // A condition with a value names an entry of its kind that exists.
    bool CheckSystemVorbehandlung() { return CheckBedingung(0); }
    bool CheckSystemPalette() { return CheckBedingung(1); }
    bool CheckSystemOberflaeche() { return CheckBedingung(2); }

private:
    void Waehlen(int bedingung, int listenart);
    bool CheckBedingung(int i);
};

// The price-group and discount-group pair of a variant: two combo boxes of the coater's groups.
PX_NAMED_OWN_DIALOG(T_Pac_ALU_AusfPreisgr_Beschichter, T_Uc_ALU_BeschichterAusfpal, T_Pac_View_ALU_AusfPreisgr_Beschichter,
                T_Pac_Ctrl_ALU_AusfPreisgr_Beschichter, 0);

class T_Pac_View_ALU_AusfPreisgr_Beschichter : public T_ALU_ViewBasis {
    PX_CLASS(T_Pac_View_ALU_AusfPreisgr_Beschichter)
public:
    enum { ID_PREISGRUPPE = 2, ID_RABATTGRUPPE = 3 };
    T_Pac_View_ALU_AusfPreisgr_Beschichter(T_Pac_Basis* pac, M_Ausfpal* model, T_WidgetContainer* base, T_Velmar_AusfPreisgruppenEntry& paar);
    PX_HOOKS(Create, InitEnumData, Refresh, UpdateModelData, SetPacWidgetAccessState)
    void LoadUserData() override { LoadDialogPlacement(L"DLG_AUSFPREISGR"); }
    void SaveUserData() override { SaveDialogPlacement(L"DLG_AUSFPREISGR"); }
    T_Velmar_AusfPreisgruppenEntry& Paar() { return m_paar; }

private:
    M_Ausfpal* m_modell;
    T_Velmar_AusfPreisgruppenEntry& m_paar;
    T_ListItemList m_preis, m_rabatt;
    bool m_geladen = false;
};

// The dialog writes nothing itself: its caller takes the pair it was made with.
PX_NAMED(T_Pac_Ctrl_ALU_AusfPreisgr_Beschichter, T_ALU_LeerCtrl<M_Ausfpal>);

// Duplicates a variant in memory under a new designation.
class T_Pac_ALU_AusfVarianteSaveAs_Beschichter : public T_ALU_RecordDialog<T_Uc_ALU_BeschichterAusfpal> {
    PX_CLASS(T_Pac_ALU_AusfVarianteSaveAs_Beschichter)
public:
    T_Pac_ALU_AusfVarianteSaveAs_Beschichter(T_PacRunMode* runMode, T_Pac_Basis* parent, int quelle);
    const T_LStringW& GetNeu() const { return m_neu; }
    void SetNeu(const T_LStringW& n) { m_neu = n; }
    // The copy's position in the variant list; -1 unless it was made.
    int GetKopie() const { return m_kopie; }

private:
    T_LStringW m_neu;
    int m_kopie = -1;
};
using T_Pac_View_ALU_AusfVarianteSaveAs_Beschichter = T_ALU_RecordView<M_Ausfpal>;
using T_Pac_Ctrl_ALU_AusfVarianteSaveAs_Beschichter = T_ALU_RecordCtrl<M_Ausfpal>;
