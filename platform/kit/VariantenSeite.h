#pragma once
#include "platform/framework/UseCase.h"
#include "platform/kit/Agent.h"
#include "platform/kit/Gehalten.h"
#include "platform/kit/LoeschFrage.h"
#include "platform/kit/SystemEditor.h"
#include "platform/settings/PageBindings.h"
#include "platform/widgets/Menu.h"
#include "platform/runtime/Id.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/Widgets.h"
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

// The variant list of a system's general tab (outer-frame and sash-type systems): which of its
// commands are enabled, and what new, edit, duplicate, delete and move do to the model's variant
// list (index 0, the base variant, never moves nor goes). The tab hands over its list view,
// what its view does and its variant dialog.
namespace ALU_VariantenSeite {
// 1202 edit (any access), 1214 exclusive access (no unsaved change), with the exclusive access
// 1206 new, 1288 duplicate, 1207 delete, 1203 up, 1204 down. The selected rows decide, wherever
// the focus is.
void UpdateCommand(const T_ListView* l, bool seiteGeaendert, int id, bool& handled, bool& enabled);

struct Sicht {
    std::function<void(bool changed)> listeFuellen;
    std::function<void()> selektNeues;
    std::function<void(int)> selekt;
    std::function<bool(int&)> einzeln;  // the one selected row
    std::function<std::vector<int>()> auswahl;
    std::function<void()> keineAuswahl;
    std::function<void(int)> gespeichert;  // the variant dialog stored variant i itself
};
using Dialog = std::function<bool(bool duplikat)>;

template <class M> auto& Liste(M& m) { return m.GetRahmenVariantenListe(); }
template <class M> using Variante = std::remove_pointer_t<decltype(std::declval<M&>().GetRahmenVariantenListe().pElement(0))>;

// A new variant appended and edited; gone again when the dialog is cancelled.
template <class M> bool Anlegen(M& m, const Sicht& s, const Dialog& dialog) {
    auto& liste = Liste(m);
    liste.AddTail(std::make_unique<Variante<M>>());
    m.SetIndexBldVariante(liste.GetCount() - 1);
    m.m_bNeueVariante = true;
    if (dialog(false)) {
        s.gespeichert(liste.GetCount() - 1);
        s.listeFuellen(true);
        s.selektNeues();
        return true;
    }
    liste.RemoveLast();
    return false;
}

template <class M> bool Bearbeiten(M& m, const Sicht& s, const Dialog& dialog) {
    int i = -1;
    if (!s.einzeln(i)) return false;
    m.SetIndexBldVariante(i);
    m.m_bNeueVariante = false;
    if (!dialog(false)) return false;
    s.gespeichert(i);
    s.listeFuellen(true);
    s.selekt(i);
    return true;
}

// A copy of the selected variant without a short name and with keys of its own; alsNeu: the
// dialog takes it as a new variant (its short name first), else the flag stays as it was.
template <class M> bool Dublizieren(M& m, const Sicht& s, const Dialog& dialog, bool alsNeu = false) {
    int i = -1;
    if (!s.einzeln(i)) return false;
    auto& liste = Liste(m);
    auto kopie = liste.pElement(i)->CreateCopy();
    kopie->SetKurzBez(T_LStringW());
    kopie->SetID(T_KidFactory::GetNewKid());
    kopie->ForgetNestedKeys();
    liste.AddTail(std::move(kopie));
    m.SetIndexBldVariante(liste.GetCount() - 1);
    if (alsNeu) m.m_bNeueVariante = true;
    if (dialog(true)) {
        s.gespeichert(liste.GetCount() - 1);
        s.listeFuellen(true);
        s.selektNeues();
        return true;
    }
    liste.RemoveLast();
    return false;
}

// The selected variants but the base one, after asking; written with the page.
template <class M> bool Loeschen(M& m, const Sicht& s) {
    if (T_MessageBox(L"TST_selektierte_Zeilenloeschen", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal() != T_MessageBox::ResYes)
        return false;
    std::vector<int> rows = s.auswahl();
    std::sort(rows.begin(), rows.end());
    auto& liste = Liste(m);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it > 0 && *it < liste.GetCount()) liste.Delete(*it);
    s.listeFuellen(true);
    if (liste.GetCount() > 0 && !rows.empty()) {
        int i = rows.front();
        if (i >= liste.GetCount()) --i;
        if (i > 0) s.selekt(i);
        else s.keineAuswahl();
    }
    return true;
}

template <class M> bool Verschiebe(M& m, const Sicht& s, bool up) {
    int i = -1;
    if (!s.einzeln(i)) return false;
    if (!Liste(m).MoveElement(i, up)) return false;
    s.listeFuellen(true);
    s.selekt(i);
    return true;
}
}  // namespace ALU_VariantenSeite

// What the general tabs' variant lists share besides the commands: the one selected row, the
// selection kept through a fill, the view's part of a Sicht and the dispatch of the list commands.
namespace ALU_VariantenSeite {
// The list's rows anew; the selected row numbers that still exist stay selected.
void Zeilen(T_ListView* l, T_ListItemList rows);
// The rows of a variant list (short name, description, whether ja(variant) holds as yes or no),
// each carrying its index and key; the selected row numbers that still exist stay selected.
template <class L, class J> void Fuelle(T_ListView* l, const L& liste, J ja) {
    if (!l) return;
    T_ListItemList rows;
    for (int i = 0; i < liste.GetCount(); ++i) {
        const auto& v = *liste.pElement(i);
        T_ListItem row({v.GetKurzBez(), v.GetBezeichnung(), TGetResource().GetText(ja(v) ? L"TST_JA" : L"TST_NEIN")});
        row.data.value = i;
        row.data.id = v.GetID();
        rows.push_back(std::move(row));
    }
    Zeilen(l, std::move(rows));
}
// The one selected row; false (index untouched) for none or several.
bool Einzeln(const T_ListView* l, int& index);
std::vector<int> Auswahl(const T_ListView* l);
void Letzte(T_ListView* l);
// Selects the row when it exists.
void Waehle(T_ListView* l, int index);

// The Sicht of a tab's view (its ListeFuellen, SelektNeuesItem, SetzeSelektItem,
// GibIndexForSelektItem, GibSelektItemListe, VarianteGespeichert and GetListe).
template <class V> Sicht SichtVon(V* v) {
    return {[v](bool changed) { v->ListeFuellen(changed); },
            [v] { v->SelektNeuesItem(); },
            [v](int i) { v->SetzeSelektItem(i); },
            [v](int& i) { return v->GibIndexForSelektItem(i); },
            [v] { return v->GibSelektItemListe(); },
            [v] {
                if (T_ListView* l = v->GetListe()) l->SetSelection({});
            },
            [v](int i) { v->VarianteGespeichert(i); }};
}

// The list's commands and their generic ids on the tab's controller; false for any other id.
// changed: a deletion or move changed the page.
template <class C> bool Befehl(C& c, int id, bool& changed) {
    changed = false;
    switch (id) {
    case 1206: case 50041: c.Variante_Anlegen(); return true;
    case 1202: case 50042: c.Variante_Bearbeiten(); return true;
    case 1288: case 50043: c.Variante_Dublizieren(); return true;
    case 1207: case 50040: changed = c.Variante_Loeschen(); return true;
    case 1203: changed = c.MoveElement(true); return true;
    case 1204: changed = c.MoveElement(false); return true;
    default: return false;
    }
}
}  // namespace ALU_VariantenSeite

namespace ALU_VariantenSeite {
// The variant dialog's check: a short name that no other variant of the list has (eigene: the
// dialog's own index); a refusal is shown through the model.
template <class M> bool PruefeKurzbez(M& m, const T_LStringW& kurzbez, int eigene) {
    const T_LStringW kurz = kurzbez.Trimmed();
    const wchar_t* fehler = nullptr;
    if (kurz.empty()) fehler = L"MAT_BEZEICHNUNG_FEHLT";
    else if (m.IsVarianteKurzbezVergeben(kurz, eigene)) fehler = L"ALU_BEZEICHNUNG_EXIST";
    if (!fehler) return true;
    m.GetErrors().Clear();
    m.GetErrors().AddTailErrKey(fehler);
    m.ShowErrors();
    return false;
}
}  // namespace ALU_VariantenSeite

// What the general tabs' bindings share: the internal version's and construction safety's
// switches and the rows of a combo box from its text keys (row i carries i).
namespace ALU_VariantenSeite {
bool Intern();
bool Sicherheit();
T_ListItemList Eintraege(const std::vector<const wchar_t*>& keys);
}  // namespace ALU_VariantenSeite

// The general tab of a system with variants (outer-frame and sash-type systems): its general data
// as a binding table and the variant list with its buttons, menu and commands. A kind gives its
// panel, the combo boxes the panel must hold, the list's third column and layout key, and says
// how its general data is read and what the third column tells of a variant.
struct T_ALU_VariantenTabArt {
    const wchar_t* panel;
    std::vector<int> auswahlfelder;
    const wchar_t* spalte;
    const wchar_t* layout;
};

template <class Model> class T_ALU_VariantenTabView : public T_ALU_ViewBasis {
    PX_CLASS(T_ALU_VariantenTabView)
public:
    using M = Model;
    using Variante = ALU_VariantenSeite::Variante<M>;
    T_ALU_VariantenTabView(T_Pac_Basis* pac, M* model, T_WidgetContainer* base, T_ALU_VariantenTabArt tab, std::vector<T_Binding<M>> felder)
        : T_ALU_ViewBasis(pac, model, base), m_modell(model), m_bind(*this, [model] { return model; }, std::move(felder)), m_tab(std::move(tab)) {
        if (m_modell) m_modell->AddObserver(this);
    }
    ~T_ALU_VariantenTabView() override {
        if (m_modell) m_modell->RemoveObserver(this);
    }
    bool Create() override {
        if (!m_base || !LoadPanel(m_tab.panel)) return false;
        if (!T_ALU_ViewBasis::Create()) return false;
        if (!GetListe()) return false;
        for (int id : m_tab.auswahlfelder)
            if (!Get<T_ComboBox>(id)) return false;
        GetListe()->SetMultiSelect(true);
        T_TSTUserSettings::GetUserSettings().RegisterView(this);
        m_bind.Attach();
        struct { int button, command; } knoepfe[] = {{6, 1206}, {7, 1288}, {8, 1202}, {9, 1207}, {10, 1203}, {11, 1204}};
        for (auto k : knoepfe) T_TSTCommandFactory::CreatePushButtonCommand(Get<T_PushButton>(k.button), k.command, false);
        SetPacWidgetAccessState(T_TSTUserSettings::GetUserSettings().GetPacAccess());
        return true;
    }
    void CreateMenuAndToolBar() override {
        auto menu = std::make_unique<T_PopupMenu>();
        for (int id : {1206, 1202, 1207, 1288, 1203, 1204}) T_TSTCommandFactory::AddCommandToPopupmenu(*menu, id);
        if (GetListe()) GetListe()->SetContextMenu(std::move(menu));
    }
    void RegisterEvents() override {
        Listen(GetListe(), EVT_NOTIFY, EVC_LIST, [](T_Event& e) {
            if (e.key != EVC_LIST_DBLCLICK) return;
            e.SetProcessed();
            T_TSTCommandFactory::SendCommand(1202);
        });
    }
    void InitEnumData() override {
        if (auto* l = GetListe())
            l->SetColumns({{TGetResource().GetText(L"TST_KURZBEZ"), 150},
                           {TGetResource().GetText(L"TST_BEZEICHNUNG"), 150},
                           {TGetResource().GetText(m_tab.spalte), 150}});
    }
    void UpdateModelData() override { m_bind.UpdateModelData(); }
    void LoadUserData() override {
        if (auto* l = GetListe()) LoadListLayout(m_tab.layout, *l);
    }
    void SaveUserData() override {
        if (auto* l = GetListe()) SaveListLayout(m_tab.layout, *l);
    }
    void Refresh() override {
        if (!m_modell) return;
        if (!m_reload) {
            ListeFuellen(false);
            return;
        }
        m_reload = false;
        LadeAllgemein();
        m_bind.Refresh();
        SetPacWidgetAccessState(m_access);
        ListeFuellen(false);
        SetContentChanged(false);
    }
    void SetFocusOnPacWidget() override {
        if (auto* e = Get<T_Edit>(ID_BEZEICHNUNG)) e->SetFocus();
    }
    void UpdateCommand(int id, bool& handled, bool& enabled) override {
        ALU_VariantenSeite::UpdateCommand(GetListe(), IsContentChanged(), id, handled, enabled);
    }
    void SetPacWidgetAccessState(int state) override {
        m_access = state;
        m_bind.SetAccessState(state);
    }

    void ListeFuellen(bool changed) {
        T_ListView* l = GetListe();
        if (!l || !m_modell) return;
        ALU_VariantenSeite::Fuelle(l, m_modell->GetRahmenVariantenListe(), [this](const Variante& v) { return Hat(v); });
        if (changed) m_gehalten.NachAenderung();
    }
    // Before a command of the list: what the page holds when it has no mark of change is what it read.
    void VorAenderung() { m_gehalten.VorAenderung(); }
    // The variant dialog stored variant i: what was read takes it (by its key; a new one at its
    // place), so a page that holds nothing else unsaved asks nothing. The first variant's
    // designation is the system's, which the dialog stored too: the field shows it as read,
    // unless the user typed another there, which stays; the header shows the stored one.
    void VarianteGespeichert(int i) {
        if (i == 0 && m_modell) {
            m_bind.TakeStored(ID_BEZEICHNUNG);
            m_modell->SetChanged(new IMvcMsg(kALU_KopfNeu));
        }
        m_gehalten.Gespeichert([i](std::vector<Variante>& gelesen, const std::vector<Variante>& jetzt) {
            if (i < 0 || i >= static_cast<int>(jetzt.size())) return;
            const Variante& v = jetzt[static_cast<size_t>(i)];
            auto it = std::find_if(gelesen.begin(), gelesen.end(), [&](const Variante& g) { return g.GetID() == v.GetID(); });
            if (it != gelesen.end()) *it = v;
            else gelesen.insert(gelesen.begin() + std::min(static_cast<std::ptrdiff_t>(i), static_cast<std::ptrdiff_t>(gelesen.size())), v);
        });
    }
    void Reload() {
        m_reload = true;
        Refresh();
    }
    // The one selected row's index; false unless exactly one is selected.
    bool GibIndexForSelektItem(int& index) const { return ALU_VariantenSeite::Einzeln(GetListe(), index); }
    std::vector<int> GibSelektItemListe() const { return ALU_VariantenSeite::Auswahl(GetListe()); }
    void SelektNeuesItem() { ALU_VariantenSeite::Letzte(GetListe()); }
    void SetzeSelektItem(int index) { ALU_VariantenSeite::Waehle(GetListe(), index); }
    T_ListView* GetListe() const { return Get<T_ListView>(ID_VARIANTEN); }
    bool IsReloadPending() const { return m_reload; }

protected:
    enum { ID_BEZEICHNUNG = 5, ID_VARIANTEN = 14 };
    // The open system's general data read again from the store.
    virtual void LadeAllgemein() = 0;
    // What the list's third column says yes to.
    virtual bool Hat(const Variante& v) const = 0;
    M* m_modell;
    int m_access = 1;
    T_PageBindings<M> m_bind;

private:
    // The variants with their nested rows (edges, positions, permissions): a row moved down and
    // up again or a variant confirmed as it came is no change, one nested row changed is.
    std::vector<Variante> Varianten() const {
        std::vector<Variante> out;
        if (!m_modell) return out;
        const auto& liste = m_modell->GetRahmenVariantenListe();
        for (int i = 0; i < liste.GetCount(); ++i) out.push_back(*liste.pElement(i));
        return out;
    }
    T_ALU_VariantenTabArt m_tab;
    bool m_reload = true;
    T_ALU_Gehalten<std::vector<Variante>> m_gehalten{*this, [this] { return Varianten(); }};
};

// The general tab's controller: the variant list's commands, save (the kind's write of general
// data and variants), cancel (read again) and the variant dialog in its run mode.
// View: the kind's tab view, where the kind's controller asks it for more.
template <class M, class Uc, class View = T_ALU_VariantenTabView<M>> class T_ALU_VariantenTabCtrl : public T_ALU_Ctrl<M, Uc> {
public:
    using TabView = View;
    T_ALU_VariantenTabCtrl(Uc* uc, M* m, TabView* v, T_Pac_Basis* pac) : T_ALU_Ctrl<M, Uc>(uc, m, v, pac), m_tabSicht(v) {}
    bool PreDispatchCommand(int) override { return true; }
    // changed: the list was changed (deleted or moved rows).
    virtual void Befehl(int id, bool& handled, bool& changed) { handled = ALU_VariantenSeite::Befehl(*this, id, changed); }
    void DispatchCommand(int id, bool& handled, bool) override {
        bool changed = false;
        m_tabSicht->VorAenderung();
        Befehl(id, handled, changed);
    }
    bool ValidateData() override { return true; }
    bool SaveData() override {
        if (this->IsInValid() || !this->m_modell) return false;
        // Variants taken out of the list go as a delete of them does it: asked first where that
        // reaches beyond them.
        if (!ALU_SpeichernGefragt(*this->m_modell, [this] { return Speichere(); }, L"TST_System")) return false;
        m_tabSicht->SetContentChanged(false);
        // The first variant bears the system's designation: the list and header show the saved one.
        m_tabSicht->ListeFuellen(false);
        this->m_modell->SetChanged(new IMvcMsg(kALU_KopfNeu));
        return true;
    }
    bool RejectData() override {
        if (this->IsInValid()) return false;
        m_tabSicht->Reload();
        return true;
    }
    bool RefreshData() override { return !this->IsInValid() && this->m_modell && this->m_modell->ReloadData(); }
    bool Variante_Anlegen() { return Gueltig() && ALU_VariantenSeite::Anlegen(*this->m_modell, TabSicht(), TabDialog()); }
    bool Variante_Bearbeiten() { return Gueltig() && ALU_VariantenSeite::Bearbeiten(*this->m_modell, TabSicht(), TabDialog()); }
    bool Variante_Dublizieren() { return Gueltig() && ALU_VariantenSeite::Dublizieren(*this->m_modell, TabSicht(), TabDialog(), DuplikatIstNeu()); }
    bool Variante_Loeschen() { return Gueltig() && ALU_VariantenSeite::Loeschen(*this->m_modell, TabSicht()); }
    bool MoveElement(bool up) { return Gueltig() && ALU_VariantenSeite::Verschiebe(*this->m_modell, TabSicht(), up); }

protected:
    // The kind's write of general data and variants; false leaves the errors in the model.
    virtual bool Speichere() = 0;
    // The kind's variant dialog (copy: a duplicate); true when confirmed.
    virtual bool VarianteDialog(T_PacRunMode* laufart, bool duplikat) = 0;
    // Whether the kind's variant dialog takes a duplicate as a new variant.
    virtual bool DuplikatIstNeu() const { return false; }
    TabView* m_tabSicht;

private:
    bool Gueltig() const { return !this->IsInValid() && this->m_modell; }
    ALU_VariantenSeite::Sicht TabSicht() const { return ALU_VariantenSeite::SichtVon(m_tabSicht); }
    ALU_VariantenSeite::Dialog TabDialog() {
        return [this](bool duplikat) {
            return VarianteDialog(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_RAHMENVARI"), duplikat);
        };
    }
};
