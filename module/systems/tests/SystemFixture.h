#pragma once
#include "module/choosers/XListen.h"
#include "module/series/SerienInhalt.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/systems/sash/FluegelrahmenSystem.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/UserSettings.h"
#include <functional>
#include <gtest/gtest.h>
#include <vector>

// A command given on a list as the user gives it: the list focused, the rows selected first.
inline bool BefehlAufListe(T_ListView* l, int id, const std::vector<int>& rows = {}) {
    l->SetFocus();
    if (!rows.empty()) {
        EXPECT_TRUE(l->SelectRows(rows));
    }
    return TGetCommandManager().ExecuteCommand(id);
}

// What the system editors' tests share: rows written as another program would, the gestures on
// dialogs and lists, and the user without the exclusive access.
class T_SystemTest : public ModuleTest {
protected:
    template <class BO> T_ID Insert(const std::function<void(decltype(std::declval<BO&>().Rec())&)>& fill) {
        BO bo;
        fill(bo.Rec());
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    void OhneZugriff() {
        T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
        T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
        TGetProfUserManager().SetExclusiveAccess(false);
    }
    static std::vector<T_LStringW> Spalte(const T_ListView* l, int col) {
        std::vector<T_LStringW> out;
        for (int r = 0; r < l->GetRowCount(); ++r) out.push_back(l->GetRow(r).GetColumnText(col));
        return out;
    }
    static bool Tippe(T_DialogWindow& w, int id, const T_LStringW& text) {
        auto* e = w.Find<T_Edit>(id);
        return e && e->Type(text);
    }
    static bool Waehle(T_ListView* l, const T_LStringW& text, int col = 0) {
        for (int r = 0; l && r < l->GetRowCount(); ++r)
            if (l->GetRow(r).GetColumnText(col) == text) return l->SelectRows({r});
        return false;
    }
    static bool Klick(T_DialogWindow& w, int id) {
        auto* b = w.Find<T_PushButton>(id);
        return b && b->Click();
    }
    // Answers the main-profile chooser with the profile of that short name.
    void ProfilWahl(const T_LStringW& kurz) {
        Modal().AnswerDialog(L"TST_Hauptprofile", [kurz](T_DialogWindow& w) {
            return Waehle(w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE), kurz);
        });
    }
};

// A system editor of a profile group (MUSTERBAU, P1) opened as the user opens it: the group's
// systems of one kind in the tree (node kind `knoten`), edit in the content list, the detail
// page shown; the explorer then lists them and a double click opens one.
template <class ExplorerPac, class EditorPac, int knoten> class T_SystemEditorTest : public T_SystemTest {
protected:
    T_ListView* Inhalt() { return main->FindSubPac<T_Pac_ALU_ListeSysteme>()->GetView()->GetListe(); }
    void Start(bool sicherheit = false) {
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(sicherheit);
        StartModule();
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(knoten, L"MUSTERBAU", L"P1", L""));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        ASSERT_TRUE(Inhalt()->SelectRows({0}));
        Inhalt()->SetFocus();
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
        MainModel().SetChanged(L"202");
    }
    ExplorerPac* Explorer() { return main->FindSubPac<ExplorerPac>(); }
    T_ListView* Liste() { return Explorer()->GetView()->GetListe(); }
    EditorPac* Editor() { return main->FindSubPac<EditorPac>(); }
    template <class P> auto* TabView() {
        auto* p = Editor()->template FindSubPac<P>();
        return p ? p->GetView() : nullptr;
    }
    void Oeffne(const T_LStringW& kurz) {
        const int row = Liste()->FindRowByText(0, kurz);
        ASSERT_GE(row, 0) << kurz.ToUtf8();
        ASSERT_TRUE(Liste()->DoubleClickRow(row));
    }
    // Shows the editor's tab that holds the widget, as the user would first.
    void ZeigeTab(T_Widget* w) {
        T_TabContainer* tabs = Editor() ? Editor()->GetView()->GetTabContainer() : nullptr;
        if (!tabs) return;
        for (int t = 1; t <= tabs->GetTabCount(); ++t)
            if (tabs->GetPage(t)->IsAncestorOf(w) && tabs->GetActiveTab() != t) {
                EXPECT_TRUE(tabs->ChooseTab(t));
            }
    }
    bool Befehl(T_ListView* l, int id, std::vector<int> rows = {}) {
        ZeigeTab(l);
        l->SetFocus();
        if (!rows.empty()) {
            EXPECT_TRUE(l->SelectRows(rows));
        }
        return TGetCommandManager().ExecuteCommand(id);
    }
    bool Frei(T_ListView* l, int id) {
        ZeigeTab(l);
        l->SetFocus();
        return TGetCommandManager().IsCommandEnabled(id);
    }
    T_ID SystemNamens(const T_LStringW& kurz) {
        T_Error err;
        auto rows = T_RecordStore::SelectAs<T_Velmar_SystemeAllg>(WorkSpace(), {{T_Velmar_SystemeAllg::F_Kurzbezeichnung, kurz}}, {}, err);
        return rows.empty() ? T_ID() : rows.front()->GetID();
    }
};

// A sash-type system of a series (BEISPIELWERK, BG1, "BS 60") opened as the series' list opens
// it: its kind's list filled, the system of short name `kurz` opened from it. What tells the
// kinds apart is one row of this.
struct T_SashArt {
    int kennung;           // the kind of sash-type system
    const wchar_t* kurz;   // the system the tests open
    int knoten;            // the tree's node kind of the series' systems of this kind
    const wchar_t* code;   // what the series' list sends to open the kind's editor
    const char* nurDiese;  // why the explorer lists only the one system
};

template <class ExplorerPac, class EditorPac, class TabPac> class T_SashArtTest : public T_SystemTest {
protected:
    using M = T_Pac_Model_ALU_SerFluegelrahmen;
    using V = T_ALU_FluegelrahmenVariante;
    explicit T_SashArtTest(const T_SashArt& art) : m_art(art) {}
    // A main profile of the group; zul, where given, fills its permitted usages.
    T_ID Profil(const T_LStringW& kurz, const std::function<void(T_Velmar_ProfilZulVw&)>& zul) {
        const T_ID p = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetKurzbezeichnung(kurz);
            r.SetBezeichnung(L"Profil " + kurz);
            r.SetProfilArt(1);
            r.SetAktiv(1);
            r.SetBreite(40.0);
        });
        if (zul)
            Insert<T_VelmarBO_ProfilZulVw>([&](auto& r) {
                r.SetProfil(p);
                zul(r);
            });
        return p;
    }
    T_TreeView* Baum(int knoten) {
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(knoten, L"BEISPIELWERK", L"BG1", L"BS 60"));
        EXPECT_NE(item, nullptr);
        EXPECT_TRUE(item && tree->GetTreeView()->SelectItem(item));
        return tree->GetTreeView();
    }
    void Start(bool sicherheit = true) {
        T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(sicherheit);
        StartModule();
        // A module stopped before gave its exclusive access back.
        ASSERT_TRUE(env->GrantExclusiveAccess());
        ALU_Fluegelrahmen::UseCase()->SetzeIDProfilgruppe(gruppe);
        ALU_Fluegelrahmen::UseCase()->SetzeIDSerie(serie);
        ALU_Fluegelrahmen::UseCase()->SetzeKurzbezeichnungKennungsystem(m_art.kurz, m_art.kennung);
        Baum(m_art.knoten);
        ASSERT_NE(Explorer(), nullptr);
        MainModel().SetChanged(m_art.code);
        Modell().SetChanged(m_art.code);
        T_ListView* l = Explorer()->GetView()->GetListe();
        ASSERT_EQ(Spalte(l, 0), std::vector<T_LStringW>{m_art.kurz}) << m_art.nurDiese;
        ASSERT_TRUE(l->DoubleClickRow(0));
    }
    M& Modell() { return *ALU_Fluegelrahmen::Modell(); }
    ExplorerPac* Explorer() { return main->FindSubPac<ExplorerPac>(); }
    EditorPac* Editor() { return main->FindSubPac<EditorPac>(); }
    auto* Allgemein() {
        auto* tab = Editor() ? Editor()->template FindSubPac<TabPac>() : nullptr;
        return tab ? tab->GetView() : nullptr;
    }
    T_ListView* Varianten() { return Allgemein()->GetListe(); }
    bool Befehl(int id, std::vector<int> rows = {}) { return BefehlAufListe(Varianten(), id, rows); }
    // The stored variants of a system of this kind, read as the model reads them.
    std::vector<V> Gelesen(const T_LStringW& kurz) {
        T_Uc_ALU_SerFluegelrahmen uc(&WorkSpace());
        uc.SetzeIDSerie(serie);
        uc.SetzeKurzbezeichnungKennungsystem(kurz, m_art.kennung);
        EXPECT_TRUE(uc.GetModel()->LoadSerFlgAllg(m_art.kennung));
        std::vector<V> out;
        auto& l = uc.GetModel()->GetRahmenVariantenListe();
        for (int i = 0; i < l.GetCount(); ++i) out.push_back(*l.pElement(i));
        return out;
    }
    std::vector<V> Gelesen() { return Gelesen(m_art.kurz); }
    auto Systeme(const T_LStringW& kurz) {
        T_Error err;
        return T_RecordStore::SelectAs<T_Velmar_SerFlg>(WorkSpace(), {{T_Velmar_SerFlg::F_Kurzbezeichnung, kurz}}, {}, err);
    }
    const T_SashArt m_art;
    T_ID gruppe, serie, system;
};
