#pragma once
#include "platform/business/common/ElementDialog.h"
#include "platform/framework/Settings.h"
#include "platform/kit/Agent.h"
#include "platform/kit/Kontextmenue.h"
#include "platform/kit/VariantenSeite.h"
#include "platform/settings/Formats.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Menu.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include <initializer_list>
#include <utility>
#include <vector>

// The rows of a variant's positions (edges, mullion and transom, frame-insert positions) as the
// variant dialogs and the take-over sources show them: position, profile number, description,
// width, and what a kind shows beside.
namespace ALU_Positionen {
inline T_LStringW Text(const wchar_t* key) { return key ? TGetResource().GetText(key) : T_LStringW(); }
// The edge's text by its code (1 top … 4 right); null for another code.
inline const wchar_t* KantenText(int code) {
    switch (code) {
    case 1: return L"TST_OBEN";
    case 2: return L"TST_UNTEN";
    case 3: return L"TST_LINKS";
    case 4: return L"TST_RECHTS";
    default: return nullptr;
    }
}
inline std::vector<T_ListView::Column> Spalten() {
    return {{Text(L"TST_LAGE"), 150}, {Text(L"TST_PROFILNUMMER"), 150}, {Text(L"TST_BEZEICHNUNG"), 150}, {Text(L"TST_BREITE"), 150}};
}
// An edge list's columns: the connections at its two ends and, last, what it holds (letzte).
inline std::vector<T_ListView::Column> KantenSpalten(const wchar_t* letzte) {
    auto cols = Spalten();
    for (const wchar_t* k : {L"TST_VERBINDUNGLU", L"TST_VERBINDUNGRO", letzte}) cols.push_back({Text(k), 150});
    return cols;
}
// One row carrying its index; no width without a profile.
template <class M>
T_ListItem Zeile(M& m, const wchar_t* lage, const T_ID& profil, int index, std::initializer_list<T_LStringW> weitere = {}) {
    T_LStringW kurz, bez;
    m.GibBezeichnungenProfileAllg(profil, kurz, bez);
    std::vector<T_LStringW> felder{Text(lage), kurz, bez,
                                   profil.IsValid() ? T_TSTFormatFactory::GetMass_DoubleFormat().Format(m.GibBreiteProfileAllg(profil)) : T_LStringW()};
    felder.insert(felder.end(), weitere.begin(), weitere.end());
    T_ListItem row(std::move(felder));
    row.data.value = index;
    return row;
}
}  // namespace ALU_Positionen

// The variant dialog of a system with variants (outer-frame and sash-type systems): short name,
// description and print text of the variant, the list of its edges or positions and a second list
// (mullion and transom, frame-insert positions), each with edit, empty and take over. A kind gives
// its panel and ids, user data keys, buttons and the second list's commands (the first list's are
// 1951 edit, 1952 empty, 1943 take over).
struct T_ALU_VarianteDialogArt {
    const wchar_t* panel;
    const wchar_t* geometrie;
    int idKurzbez, idRahmen /* 0: no first list */, idZweite;
    const wchar_t* layoutRahmen;
    const wchar_t* layoutZweite;
    std::vector<std::pair<int, int>> knoepfe;  // button, command
    int zweiteBearbeiten, zweiteLeeren, zweiteUebernehmen;
    const wchar_t* rahmenLetzte;  // the first list's last column
};

template <class Model> class T_ALU_VarianteDialogView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_VarianteDialogView)
public:
    using M = Model;
    using Var = ALU_VariantenSeite::Variante<M>;
    enum { ID_BEZEICHNUNG = 2, ID_DRUCKTEXT = 4 };
    // The dialog holds the model's current variant by its key.
    T_ALU_VarianteDialogView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, bool duplikat, const T_ALU_VarianteDialogArt& dlg)
        : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_duplikat(duplikat), m_dlg(dlg) {
        if (m_modell) {
            m_modell->AddObserver(this);
            if (auto* v = m_modell->GetRahmenVariantenListe().pElement(m_modell->GetIndexBldVariante())) m_key = v->GetID();
        }
    }
    ~T_ALU_VarianteDialogView() override {
        if (m_modell) m_modell->RemoveObserver(this);
    }
    Var* Variante() const {
        if (!m_modell) return nullptr;
        auto& liste = m_modell->GetRahmenVariantenListe();
        return liste.pElement(liste.IndexOf(m_key));
    }
    bool Create() override {
        if (!m_base || !LoadPanel(m_dlg.panel)) return false;
        if (!T_ALU_ViewBasis::Create()) return false;
        if ((m_dlg.idRahmen && !Rahmenliste()) || !Zweitliste()) return false;
        if (auto* l = Rahmenliste()) l->SetMultiSelect(true);
        Zweitliste()->SetMultiSelect(true);
        if (auto* e = Get<T_Edit>(m_dlg.idKurzbez)) e->SetValidator(T_Uc_Basis::CreateKeyValidator(20));
        for (auto [button, command] : m_dlg.knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(button), command, false);
        // Delete empties the selected positions of the list it is pressed in.
        if (auto* l = Rahmenliste()) {
            auto menu = Knopfmenue({1951, 1952, 1943});
            menu->SetKey(1952, T_MenuItem::kDeleteKey);
            l->SetContextMenu(std::move(menu));
        }
        auto menu = Knopfmenue({m_dlg.zweiteBearbeiten, m_dlg.zweiteLeeren, m_dlg.zweiteUebernehmen});
        menu->SetKey(m_dlg.zweiteLeeren, T_MenuItem::kDeleteKey);
        Zweitliste()->SetContextMenu(std::move(menu));
        return true;
    }
    // A double click edits the row.
    void RegisterEvents() override {
        for (auto [liste, befehl] : {std::pair{m_dlg.idRahmen, 1951}, std::pair{m_dlg.idZweite, m_dlg.zweiteBearbeiten}}) {
            if (!liste) continue;
            const int cmd = befehl;
            Listen(liste, EVT_NOTIFY, EVC_LIST, [cmd](T_Event& e) {
                if (e.key != EVC_LIST_DBLCLICK) return;
                e.SetProcessed();
                T_TSTCommandFactory::SendCommand(cmd);
            });
        }
    }
    void InitEnumData() override {
        if (auto* l = Rahmenliste()) l->SetColumns(ALU_Positionen::KantenSpalten(m_dlg.rahmenLetzte));
        if (auto* l = Zweitliste()) l->SetColumns(ALU_Positionen::Spalten());
    }
    void Update(T_Observable* source, IMvcMsg*) override {
        if (source == m_modell) Redraw(false);
    }
    // The fields and lists once, from the variant as the dialog found it.
    void Refresh() override {
        if (!m_erstesRefresh || !m_modell) return;
        m_erstesRefresh = false;
        Var* v = Variante();
        if (!v) return;
        if (auto* e = Get<T_Edit>(m_dlg.idKurzbez)) {
            e->SetText(v->GetKurzBez());
            if (!m_modell->m_bNeueVariante && !m_duplikat) e->SetReadOnly(true);
        }
        if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetText(v->GetBezeichnung());
        if (auto* r = Get<T_MultilanguageRTF>(ID_DRUCKTEXT)) {
            T_Archive text;
            if (v->GetDrucktext().GetMultilanguageText(text)) r->LoadFromArchive(text);
            else r->Clear();
        }
        FuelleRahmen();
        FuelleZweite();
        SetContentChanged(false);
    }
    void SetFocusOnPacWidget() override {
        if (auto* e = Get<T_Edit>(m_modell && m_modell->m_bNeueVariante ? m_dlg.idKurzbez : int(ID_BEZEICHNUNG))) e->SetFocus();
    }
    void LoadUserData() override {
        LoadDialogPlacement(m_dlg.geometrie);
        if (auto* l = Rahmenliste()) LoadListLayout(m_dlg.layoutRahmen, *l);
        if (auto* l = Zweitliste()) LoadListLayout(m_dlg.layoutZweite, *l);
    }
    void SaveUserData() override {
        SaveDialogPlacement(m_dlg.geometrie);
        if (auto* l = Rahmenliste()) SaveListLayout(m_dlg.layoutRahmen, *l);
        if (auto* l = Zweitliste()) SaveListLayout(m_dlg.layoutZweite, *l);
    }
    // Edit wants one selected row of its list, empty and take over at least one, wherever the
    // focus is: the button pressed takes it from the list.
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        auto zahl = [](const T_ListView* l, bool eins) {
            const size_t n = l ? l->GetSelection().size() : 0;
            return eins ? n == 1 : n >= 1;
        };
        if (id == m_dlg.zweiteBearbeiten) {
            handled = true;
            enabled = zahl(Zweitliste(), true);
        } else if (id == m_dlg.zweiteLeeren || id == m_dlg.zweiteUebernehmen) {
            handled = true;
            enabled = zahl(Zweitliste(), false);
        } else if (m_dlg.idRahmen && id == 1951) {
            handled = true;
            enabled = zahl(Rahmenliste(), true);
        } else if (m_dlg.idRahmen && (id == 1952 || id == 1943)) {
            handled = true;
            enabled = zahl(Rahmenliste(), false);
        }
    }
    // The dialog ignores the access state: its confirmation is where a write is refused.
    void SetPacWidgetAccessState(int) override {}

    T_LStringW GetKurzBezeichnung() const {
        auto* e = Get<T_Edit>(m_dlg.idKurzbez);
        return e ? e->GetText() : T_LStringW();
    }
    // The fields into the variant; false (nothing written) when the print text cannot be read.
    bool UpdateCheckModelData() {
        Var* v = Variante();
        auto* kurz = Get<T_Edit>(m_dlg.idKurzbez);
        auto* bez = Get<T_Edit>(ID_BEZEICHNUNG);
        auto* druck = Get<T_MultilanguageRTF>(ID_DRUCKTEXT);
        if (!v || !kurz || !bez || !druck) return false;
        // Only a print text the user changed goes back: a stored one is not written anew.
        T_Archive archiv;
        T_MultiLanguageRTFText text(2);
        const bool geaendert = druck->IsModified();
        if (geaendert && (!druck->SaveToArchive(archiv) || !text.SetMultilanguageText(archiv))) return false;
        v->SetKurzBez(kurz->GetText().Trimmed());
        v->SetBezeichnung(bez->GetText());
        if (m_modell->GetRahmenVariantenListe().IndexOf(v->GetID()) == 0) m_modell->SetBezeichnung_Allg(bez->GetText());
        if (geaendert) v->SetDrucktext(text);
        return true;
    }
    // The one selected row of a list; false (index untouched) for none or several.
    bool EinzelnRahmen(int& index) const { return Einzeln(Rahmenliste(), index); }
    bool EinzelnZweite(int& index) const { return Einzeln(Zweitliste(), index); }
    // Whether the user chose in the second list after the first.
    bool ZweiteZuletztGewaehlt() const {
        auto* l = Zweitliste();
        return l && T_ListView::ChosenLast({l, Rahmenliste()}) == l;
    }
    void FuelleRahmen() {
        if (Var* v = Variante()) Fuelle(Rahmenliste(), RahmenZeilen(*v));
    }
    void FuelleZweite() {
        if (Var* v = Variante()) Fuelle(Zweitliste(), ZweiteZeilen(*v));
    }
    // The selected positions of the first list emptied.
    void LeereRahmen() {
        if (Var* v = Variante()) Leere(Rahmenliste(), v->GetRahmenLagen());
        FuelleRahmen();
    }
    // The first list's operations, alike in every kind: its one selected row, its selected rows,
    // filled again, its selected positions emptied.
    bool GibIndexForSelektItem_Rahmen(int& index) const { return EinzelnRahmen(index); }
    void GibSelektItemListe_Rahmen(T_ListItemList& rows) const {
        rows.clear();
        if (auto* l = Rahmenliste())
            for (int r : l->GetSelection()) rows.push_back(l->GetRow(r));
    }
    void ListeFuellen_Rahmen() { FuelleRahmen(); }
    void Rahmen_Leersetzen() { LeereRahmen(); }
    // The take-over from the position the source dialog chose (the model's take-over index).
    virtual void Rahmen_Overtake() = 0;
    virtual void UebernimmZweite() = 0;

protected:
    virtual T_ListItemList RahmenZeilen(Var& v) = 0;
    virtual T_ListItemList ZweiteZeilen(Var& v) = 0;
    T_ListView* Rahmenliste() const { return m_dlg.idRahmen ? Get<T_ListView>(m_dlg.idRahmen) : nullptr; }
    T_ListView* Zweitliste() const { return Get<T_ListView>(m_dlg.idZweite); }
    // The menu of these commands, each entry with the text of the button bound to it.
    std::unique_ptr<T_PopupMenu> Knopfmenue(std::initializer_list<int> befehle) const {
        std::vector<std::pair<const T_Widget*, int>> menue;
        for (int id : befehle) {
            const T_Widget* knopf = nullptr;
            for (auto [button, command] : m_dlg.knoepfe)
                if (command == id) knopf = Get<T_PushButton>(button);
            menue.emplace_back(knopf, id);
        }
        return ALU_Knopfmenue(menue);
    }
    // The indexes the selected rows carry, those below n.
    static std::vector<size_t> Gewaehlt(const T_ListView* l, size_t n) {
        std::vector<size_t> out;
        if (l)
            for (int r : l->GetSelection()) {
                const auto i = static_cast<size_t>(l->GetRow(r).data.value);
                if (i < n) out.push_back(i);
            }
        return out;
    }
    // The model's take-over index when it names one of n positions, else -1.
    int Quelle(int n) const {
        const int q = m_modell ? m_modell->GetIndexOvertakeRahmen() : -1;
        return q >= 0 && q < n ? q : -1;
    }

    // The selected positions of a list emptied (lagen: the variant's positions it shows).
    template <class L> static void Leere(const T_ListView* l, L& lagen) {
        for (size_t i : Gewaehlt(l, lagen.size())) lagen[i].LeerSetzen();
    }
    M* m_modell;

private:
    static bool Einzeln(const T_ListView* l, int& index) {
        if (!l || l->GetSelection().size() != 1) return false;
        index = static_cast<int>(l->GetRow(l->GetFirstSelected()).data.value);
        return true;
    }
    static void Fuelle(T_ListView* l, T_ListItemList rows) {
        if (!l) return;
        const auto sel = l->GetSelection();
        l->SetRows(std::move(rows));
        l->SetSelection(sel);
    }
    bool m_duplikat;
    const T_ALU_VarianteDialogArt& m_dlg;
    bool m_erstesRefresh = true;
    T_ID m_key;
};

// The variant dialog's controller: the commands of both lists (delete and edit of the tool bar go
// to the list the user chose in last), emptying after a question, the take-over source, the short-name
// check, save of this variant only and cancel, which puts the variant back with everything the
// sub-dialogs changed in it.
// View: the kind's dialog view, which the kind's controller asks for more.
template <class M, class Uc, class View = T_ALU_VarianteDialogView<M>> class T_ALU_VarianteDialogCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    using DialogView = View;
    using Var = typename DialogView::Var;
    T_ALU_VarianteDialogCtrl(Uc* uc, M* m, DialogView* v, T_Pac_Basis* pac, const T_ALU_VarianteDialogArt& dlg)
        : T_ALU_Ctrl<M, Uc>(uc, m, v, pac), m_sicht(v), m_dlg(dlg) {
        if (m) m_element = T_ALU_Element<Var>::InPart(m->GetRahmenVariantenListe(), m->GetIndexBldVariante());
    }
    bool PreDispatchCommand(int) override { return true; }
    void DispatchCommand(int id, bool& handled, bool) override {
        handled = true;
        if (!m_dlg.idRahmen) {
            // One list: its commands and the tool bar's delete and edit are its own.
            if (id == 50040) id = m_dlg.zweiteLeeren;
            if (id == 50042) id = m_dlg.zweiteBearbeiten;
        } else if (id == 50040) {
            id = m_sicht->ZweiteZuletztGewaehlt() ? m_dlg.zweiteLeeren : 1952;
        } else if (id == 50042) {
            id = m_sicht->ZweiteZuletztGewaehlt() ? m_dlg.zweiteBearbeiten : 1951;
        }
        if (id == m_dlg.zweiteBearbeiten) ZweiteBearbeiten();
        else if (id == m_dlg.zweiteLeeren) ZweiteLeeren();
        else if (id == m_dlg.zweiteUebernehmen) ZweiteUebernehmen();
        else if (m_dlg.idRahmen && id == 1951) RahmenBearbeiten();
        else if (m_dlg.idRahmen && id == 1952) RahmenLage_LeerSetzen();
        else if (m_dlg.idRahmen && id == 1943) Uebernehmen_Rahmen();
        else handled = false;
    }
    bool ValidateData() override { return !this->IsInValid() && ALU_VariantenSeite::PruefeKurzbez(*this->m_modell, m_sicht->GetKurzBezeichnung(), Index()); }
    bool SaveData() override {
        if (this->IsInValid()) return false;
        // Nothing the fields could not deliver is stored, nor reported as stored.
        if (!m_sicht->UpdateCheckModelData()) return false;
        // This variant only: what the general tab holds unsaved (deleted or moved variants, its
        // fields) stays its own to save.
        if (!SpeichereVariante(Index())) {
            this->m_modell->ShowErrors();
            return false;
        }
        return true;
    }
    bool RejectData() override {
        if (this->IsInValid()) return false;
        m_element.Restore();
        return true;
    }
    // The dialog works on the variant in memory: reading the model again would drop it.
    bool RefreshData() override { return !this->IsInValid(); }
    // The first list's selected positions emptied, after the user agreed.
    bool RahmenLage_LeerSetzen() { return Leeren([this] { m_sicht->Rahmen_Leersetzen(); }); }
    // The take-over into the first list's selected positions, from the source the user chooses.
    virtual bool Uebernehmen_Rahmen() = 0;
    // The second list's commands, each the kind's named operation.
    virtual void ZweiteBearbeiten() = 0;
    virtual void ZweiteLeeren() = 0;
    virtual void ZweiteUebernehmen() = 0;

protected:
    // The first list's edit, the kind's named operation.
    virtual void RahmenBearbeiten() = 0;
    virtual bool SpeichereVariante(int index) = 0;
    // The variant's index now, wherever a reload moved it; the sub-dialogs find it by the model's
    // index, so it is set before each opens.
    int Index() const { return this->m_modell->GetRahmenVariantenListe().IndexOf(m_element.Key()); }
    void Aktuell() { this->m_modell->SetIndexBldVariante(Index()); }
    // The selected rows emptied after the user agreed.
    template <class F> bool Leeren(F leere) {
        if (this->IsInValid()) return false;
        if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
            return false;
        leere();
        return true;
    }
    // The take-over source Q (first list or second) in its run mode, then the take-over.
    template <class Q> bool Uebernahme(bool rahmen) {
        if (this->IsInValid()) return false;
        Aktuell();
        this->m_modell->SetIndexOvertakeRahmen(-1);
        Q dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_LEER"), this->m_pac, rahmen);
        if (!dlg.Start()) return false;
        if (rahmen) m_sicht->Rahmen_Overtake();
        else m_sicht->UebernimmZweite();
        return true;
    }
    DialogView* m_sicht;

private:
    const T_ALU_VarianteDialogArt& m_dlg;
    // The variant as the dialog found it: cancel puts it back, with everything the sub-dialogs
    // changed in it.
    T_ALU_Element<Var> m_element;
};

// A kind's names of its variant dialog's second list, in one line of its view:
//   PX_VARIANTE_ZWEITE(GibIndex, FokusAufListe, ListeFuellen, Leersetzen, Overtake);
// its one selected row, whether the user chose in it last, filled again; and the two the kind writes: its
// selected positions emptied, the take-over into them.
#define PX_VARIANTE_ZWEITE(Index, Fokus, Fuellen, Leeren, Uebernehmen)                       \
    bool Index(int& index) const { return EinzelnZweite(index); }                            \
    bool Fokus() const { return ZweiteZuletztGewaehlt(); }                                   \
    void Fuellen() { FuelleZweite(); }                                                       \
    void Leeren();                                                                           \
    void Uebernehmen();                                                                      \
    void UebernimmZweite() override { Uebernehmen(); }

// The same for its controller: the names of the second list's edit, its emptying after the user
// agreed and its take-over, and the view's emptying:
//   PX_VARIANTE_ZWEITE_CTRL(Bearbeiten, LeerSetzen, Uebernehmen, SichtLeersetzen);
#define PX_VARIANTE_ZWEITE_CTRL(Bearbeiten, LeerSetzen, Uebernehmen, SichtLeersetzen)         \
    bool LeerSetzen() { return Leeren([this] { m_sicht->SichtLeersetzen(); }); }            \
    bool Uebernehmen();                                                                      \
    void ZweiteBearbeiten() override { Bearbeiten(); }                                       \
    void ZweiteLeeren() override { LeerSetzen(); }                                           \
    void ZweiteUebernehmen() override { Uebernehmen(); }
