#pragma once
#include "platform/framework/UseCase.h"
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
// 1206 new, 1288 duplicate, 1207 delete, 1203 up, 1204 down. Rows count only while the list has
// the focus.
void UpdateCommand(const T_ListView* l, bool seiteGeaendert, int id, bool& handled, bool& enabled);

struct Sicht {
    std::function<void(bool changed)> listeFuellen;
    std::function<void()> selektNeues;
    std::function<void(int)> selekt;
    std::function<bool(int&)> einzeln;  // the one selected row
    std::function<std::vector<int>()> auswahl;
    std::function<void()> bezeichnung;  // the name field again from the model
    std::function<void()> keineAuswahl;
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
    if (i == 0) s.bezeichnung();
    s.listeFuellen(true);
    s.selekt(i);
    return true;
}

// A copy of the selected variant without a short name and with keys of its own.
template <class M> bool Dublizieren(M& m, const Sicht& s, const Dialog& dialog) {
    int i = -1;
    if (!s.einzeln(i)) return false;
    auto& liste = Liste(m);
    auto kopie = liste.pElement(i)->CreateCopy();
    kopie->SetKurzBez(T_LStringW());
    kopie->SetID(T_KidFactory::GetNewKid());
    kopie->ForgetNestedKeys();
    liste.AddTail(std::move(kopie));
    m.SetIndexBldVariante(liste.GetCount() - 1);
    if (dialog(true)) {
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
// GibIndexForSelektItem, GibSelektItemListe, Bezeichnung_Aktualisieren and GetListe).
template <class V> Sicht SichtVon(V* v) {
    return {[v](bool changed) { v->ListeFuellen(changed); },
            [v] { v->SelektNeuesItem(); },
            [v](int i) { v->SetzeSelektItem(i); },
            [v](int& i) { return v->GibIndexForSelektItem(i); },
            [v] { return v->GibSelektItemListe(); },
            [v] { v->Bezeichnung_Aktualisieren(); },
            [v] {
                if (T_ListView* l = v->GetListe()) l->SetSelection({});
            }};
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
