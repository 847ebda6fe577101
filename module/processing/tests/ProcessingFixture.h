/*
 * Seeds a workspace with master data, starts the module on it and lets tests act as the user does
 * through tree, lists and commands. Start has to run before the other helpers are of use: it fills
 * the IDs and the code map from which derived tests build their own records. Knoten then brings up
 * a list page, Run and Enabled go through the command manager, and Gespeichert and Werte read the
 * stored rows directly, so a test can compare the database with what the lists show.
 */
#pragma once
#include "module/shell/AuswahlBaum.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/choosers/XListen.h"
#include "platform/framework/CommandManager.h"
#include "platform/kit/ListPage.h"
#include "platform/widgets/Resource.h"
#include <map>

// MUSTERBAU with the profile groups P1 and P2, three system value definitions (two of them named
// alike but for the case of their letters) and two system processing codes.
class ProcessingTest : public ModuleTest {
protected:
    // The callback fills the object's own record in place, so it has to take it by reference. A
    // failed insert marks the test as failed without ending it, and the ID is returned either way.
    template <class BO, class F> T_ID Insert(F fill) {
        BO bo;
        fill(bo.Rec());
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // The manufacturer comes before the groups because Gruppe stores its ID in each group.
    void Start() {
        musterbau = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"MUSTERBAU"); });
        p1 = Gruppe(L"P1");
        p2 = Gruppe(L"P2");
        // Only the first element names its type; the braced ones after it are converted to that
        // pair.
        for (const auto& eintrag : {std::pair{L"ROT", L"BK-ROT"}, {L"rot", L"BK-ROT2"}, {L"BLAU", L"BK-BLAU"}})
            Insert<T_VelmarBO_SystemVorPalOb>([&eintrag](auto& r) {
                const auto& [kurz, basis] = eintrag;
                r.SetArt(L"WERTEDEFINITION");
                r.SetKurzBez(kurz);
                r.SetLangBez(T_LStringW(L"Definition ") + kurz);
                r.SetBasisKey(basis);
            });
        for (const auto& eintrag : {std::pair{L"FRAESEN", L"BK-FR"}, {L"BOHREN", L"BK-BO"}})
            kennung[eintrag.first] = Insert<T_VelmarBO_SystemVorPalOb>([&eintrag](auto& r) {
                const auto& [kurz, basis] = eintrag;
                r.SetArt(L"BEARBKENNUNG");
                r.SetKurzBez(kurz);
                r.SetLangBez(T_LStringW(L"Kennung ") + kurz);
                r.SetBasisKey(basis);
            });
        StartModule();
    }
    T_ID Gruppe(const T_LStringW& kurz) {
        return Insert<T_VelmarBO_Profilgruppen>([&](auto& r) {
            r.SetHersteller(musterbau);
            r.SetKurzbezeichnung(kurz);
            r.SetAktiv(1);
        });
    }
    T_ID Attribut(const T_ID& gruppe, const T_LStringW& kurz, const T_LStringW& key, int nummer, int aktiv = 1) {
        return Insert<T_VelmarBO_BedingungAttribut>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetAttribut(kurz);
            r.SetBezeichnung(L"Attribut " + kurz);
            r.SetKey(key);
            r.SetKeynummer(nummer);
            r.SetAktiv(aktiv);
        });
    }
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    // Null when no page has that class name or its view is of another type; Knoten asserts against
    // that.
    T_ALU_ListPageView* Seite(const wchar_t* klasse) {
        for (auto& c : main->GetSubPacs())
            if (c->ClassName() == klasse) return dynamic_cast<T_ALU_ListPageView*>(c->GetViewBasis());
        return nullptr;
    }
    // The user clicks the node of that kind below MUSTERBAU and the group, then the list's first
    // row (the list is shown without a selection).
    void Knoten(int kind, const T_LStringW& gruppe, T_ALU_ListPageView* seite) {
        // A failed ASSERT in this helper leaves only the helper; the calling test runs on.
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        if (!tree->GetTreeView()->IsShown()) {
            ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
        }
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(kind, L"MUSTERBAU", gruppe, {}));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
        ASSERT_NE(seite, nullptr);
        seite->GetListe()->SetFocus();
        if (seite->GetListe()->GetRowCount() > 0) {
            ASSERT_TRUE(seite->GetListe()->SelectRows({0}));
        }
    }
    // A null list gives an empty column, so a missing widget shows up as a failed comparison and
    // not as a crash.
    static std::vector<T_LStringW> Spalte(const T_ListView* list, int col = 0) {
        std::vector<T_LStringW> out;
        for (int r = 0; list && r < list->GetRowCount(); ++r) out.push_back(list->GetRow(r).GetColumnText(col));
        return out;
    }
    static bool Klick(T_DialogWindow& w, int id) {
        auto* b = w.Find<T_PushButton>(id);
        return b && b->Click();
    }
    bool Run(int command) { return TGetCommandManager().ExecuteCommand(command); }
    bool Enabled(int command) { return TGetCommandManager().IsCommandEnabled(command); }
    // Sorted by Attribut, so that tests can address the rows by index.
    std::vector<T_Velmar_BedingungAttribut> Gespeichert(const T_ID& gruppe) {
        T_Error err;
        std::vector<T_Velmar_BedingungAttribut> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_BedingungAttribut>(WorkSpace(), {{"Profilgruppe", gruppe}}, {{"Attribut"}}, err))
            out.push_back(*r);
        return out;
    }
    std::vector<T_Velmar_BedingungWert> Werte(const T_ID& attribut) {
        T_Error err;
        std::vector<T_Velmar_BedingungWert> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_BedingungWert>(WorkSpace(), {{"Attribut", attribut}}, {{"Reihenfolge"}}, err))
            out.push_back(*r);
        return out;
    }
    static T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
    T_ID musterbau, p1, p2;
    // IDs of the processing codes by short name. Looking up an unknown name with [] adds an empty
    // ID and does not fail.
    std::map<T_LStringW, T_ID> kennung;
};

