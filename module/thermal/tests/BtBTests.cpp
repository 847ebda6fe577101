/*
 * Checks the Bt/B diagram list, its editor and its duplicate dialog through the running module
 * against a real record store. The fixture inserts the master data and then starts the module; a
 * test adds its diagrams, selects a kind node in the tree, queues the answers to the coming
 * dialogs and messages, and runs a command by its number. The outcome is read both from the list
 * and freshly from the database. Answers must be queued before the command, because the modal
 * dialogs run inside it. Tests that change data first need the exclusive edit access.
 */
#include "module/shell/AuswahlBaum.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "module/thermal/BtBEditor.h"
#include "module/thermal/BtBListe.h"
#include "module/thermal/UfDuplizieren.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <fstream>

namespace {

using LV = T_Pac_View_ALU_ListeUfBtBDiagramm;
using EV = T_Pac_View_ALU_UfBtbDiagrammEdit;
using DV = T_Pac_View_UfBtBDiagramm_Duplizieren;

// Expected texts are looked up by key, so the tests do not depend on the wording of the resources.
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// The maker MUSTERBAU with the profile group P1 and its series S1 and S2; the group's glazing
// codes 1 "G1" and 2 "G2", the seal systems D-1 and D-2, the insulation zones Z-1 and Z-2.
class BtBDiagrams : public ModuleTest {
protected:
    // The lambda fills the record before it is inserted, and the new key is returned. The check is
    // an EXPECT because googletest's ASSERT macros cannot be used in a function that returns a
    // value.
    template <class BO, class F> T_ID Insert(F fill) {
        BO bo;
        fill(bo.Rec());
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // The order follows the keys: the group needs the maker's, and series, glazing codes, systems
    // and zones need the group's. The module starts last and so finds all of them in place.
    void Start() {
        const T_ID hersteller = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"MUSTERBAU"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>([&](auto& r) {
            r.SetHersteller(hersteller);
            r.SetKurzbezeichnung(L"P1");
            r.SetAktiv(1);
        });
        // Each pair names a series and the member that receives its key. The short name is
        // captured by an explicit copy because C++17 does not let a lambda capture a structured
        // binding by default.
        for (auto [kurz, ziel] : {std::pair{L"S1", &s1}, std::pair{L"S2", &s2}})
            *ziel = Insert<T_VelmarBO_SerienAllg>([&, k = kurz](auto& r) {
                r.SetProfilgruppe(gruppe);
                r.SetKurzbezeichnung(k);
                r.SetAktiv(1);
            });
        for (int n : {1, 2})
            Insert<T_VelmarBO_TextVerglasungskennung>([&](auto& r) {
                r.SetProfilgruppe(gruppe);
                r.SetNummer(n);
                r.SetKennung(L"G" + T_LStringW::Number(n));
            });
        d1 = System(L"D-1");
        d2 = System(L"D-2");
        z1 = Zone(L"Z-1");
        z2 = Zone(L"Z-2");
        StartModule();
    }
    T_ID System(const wchar_t* kurz) {
        return Insert<T_VelmarBO_SystemeAllg>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetArt(1);
            r.SetKurzbezeichnung(kurz);
            r.SetBezeichnung(T_LStringW(L"Dichtung ") + kurz);
            r.SetAktiv(1);
        });
    }
    T_ID Zone(const wchar_t* kurz) {
        return Insert<T_VelmarBO_ProfilDaemmzone>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetKurzbezeichnung(kurz);
            r.SetBezeichnung(T_LStringW(L"Zone ") + kurz);
        });
    }
    // The optional function runs last, so a test can add fields or override the ones set here; an
    // empty one is skipped.
    T_ID Diagramm(const T_ID& serie, int art, const wchar_t* kurz, std::function<void(T_Velmar_UfBtBDiagramm&)> mehr = {}) {
        return Insert<T_VelmarBO_UfBtBDiagramm>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetSerie(serie);
            r.SetKennung(art);
            r.SetKurzbezeichnung(kurz);
            r.SetBezeichnung(T_LStringW(L"Diagramm ") + kurz);
            if (mehr) mehr(r);
        });
    }
    // Reads the record anew from the database, so a test sees what was stored and not what a
    // dialog or the list still holds.
    std::unique_ptr<T_Velmar_UfBtBDiagramm> Laden(const T_ID& id) {
        T_Error err;
        return T_RecordStore::LoadAs<T_Velmar_UfBtBDiagramm>(WorkSpace(), id, err);
    }
    // The order by short name is what lets tests address a row by index, such as rows[1] for NEU
    // after ALT.
    std::vector<std::unique_ptr<T_Velmar_UfBtBDiagramm>> Alle() {
        T_Error err;
        return T_RecordStore::SelectAs<T_Velmar_UfBtBDiagramm>(WorkSpace(), {}, {{"Kurzbezeichnung"}}, err);
    }
    T_Pac_View_ALU_AuswahlBaum* Tree() { return main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView(); }
    // A click on the Bt/B node of that kind below S1.
    void Knoten(int art, const wchar_t* serie = L"S1") {
        // The node's code is 90 plus the kind, so kind 5 is looked up under 95. A failed ASSERT
        // leaves only this helper, and the calling test goes on.
        T_TreeItem* item = Tree()->FindeKnoten(ALU_ExpListItemData(90 + art, L"MUSTERBAU", L"P1", serie));
        ASSERT_NE(item, nullptr) << art;
        ASSERT_TRUE(Tree()->GetTreeView()->SelectItem(item));
    }
    LV* Liste() { return main->FindSubPac<T_Pac_ALU_ListeUfBtBDiagramm>()->GetView(); }
    T_ListView* Zeilen() { return Liste()->GetListe(); }
    bool Exec(int id) {
        // The focus decides whom a command is meant for: 1200 creates a diagram from the list
        // here, and one test runs it with the focus on the tree.
        Zeilen()->SetFocus();
        return TGetCommandManager().ExecuteCommand(id);
    }
    bool Enabled(int id) {
        Zeilen()->SetFocus();
        return TGetCommandManager().IsCommandEnabled(id);
    }
    // Selects a list row by its record key; Waehlen below, one letter longer, chooses an entry of
    // a combo box.
    void Waehle(const T_ID& id) {
        const int row = Zeilen()->FindRowById(id);
        ASSERT_GE(row, 0);
        ASSERT_TRUE(Zeilen()->SelectRows({row}));
    }
    T_ID Selektiert() {
        T_ID id;
        Liste()->GetIDFuerSelektItem(id);
        return id;
    }
    // The result can serve directly as the dialog's answer, where true confirms and false gives
    // up. A missing field therefore does not count as confirmed.
    static bool Tippen(T_DialogWindow& w, int id, const T_LStringW& text) {
        auto* e = w.Find<T_Edit>(id);
        return e && e->Type(text);
    }
    // The box's entry whose text starts with that text.
    static bool Waehlen(T_DialogWindow& w, int id, const T_LStringW& anfang) {
        auto* b = w.Find<T_ComboBox>(id);
        if (!b) return false;
        // Entries read like "Z-2 | Zone Z-2", so the short name is enough to find one. The first
        // match wins: "G1" would also accept an entry "G10" that stood before it.
        for (size_t i = 0; i < b->GetEntries().size(); ++i)
            if (b->GetEntries()[i].text.rfind(anfang, 0) == 0) return b->Choose(static_cast<int>(i));
        return false;
    }
    static T_LStringW Aktuell(T_DialogWindow& w, int id) {
        auto* b = w.Find<T_ComboBox>(id);
        // A missing box and a box without a current entry both give an empty text, so the index is
        // never negative.
        return b && b->GetCurrent() >= 0 ? b->GetEntries()[static_cast<size_t>(b->GetCurrent())].text : T_LStringW();
    }
    T_ID gruppe, s1, s2, d1, d2, z1, z2;
};

// Each kind node gives the list its kind, header and columns, and only that kind's diagrams of
// the active series; a code of no kind leaves everything as it was.
TEST_F(BtBDiagrams, AKindNodeShowsItsKindsDiagramsWithItsColumns) {
    Start();
    // Seven kinds in two series make 14 diagrams, of which a node may show exactly one.
    for (int art = 0; art < 7; ++art) {
        Diagramm(s1, art, (L"K" + T_LStringW::Number(art)).c_str());
        Diagramm(s2, art, (L"FREMD" + T_LStringW::Number(art)).c_str());
    }
    // The flag zweite tells whether the kind has a second zone and a seal system; the two columns
    // appear or disappear together.
    struct Fall { int art; const wchar_t* titel; const wchar_t* zone1; bool zweite; };
    for (const Fall& f : {Fall{0, L"ALU_UF_PROFILKOMBINATION_RAHMEN_FIB", L"TST_BLENDRAHMEN_PROFIL", false},
                          Fall{1, L"ALU_UF_PROFILKOMBINATION_RAHMEN_FLG", L"TST_BLENDRAHMEN_PROFIL", true},
                          Fall{2, L"ALU_UF_PROFILKOMBINATION_FLG_PFORIE_FLG", L"TST_PFOSTEN_PROFIL", true},
                          Fall{3, L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FIB", L"TST_PFOSTEN_PROFIL", false},
                          Fall{4, L"ALU_UF_PROFILKOMBINATION_FIB_PFORIE_FLG", L"TST_PFOSTEN_PROFIL", true},
                          Fall{5, L"ALU_UF_PROFILKOMBINATION_SPROSSE", L"ALU_SPROSSENPROFIL", false},
                          Fall{6, L"ALU_UF_PROFILKOMBINATION_FLG_STULP_FLG", L"TST_STULPPROFIL", true}}) {
        SCOPED_TRACE(f.art);
        Knoten(f.art);
        EXPECT_EQ(Liste()->GetUfBtBDiagrammArt(), f.art);
        EXPECT_EQ(Liste()->Get<T_Label>(LV::ID_TITEL)->GetText(),
                  Text(L"ALU_INHALT_BTB_DIAGRAMME") + L" [" + Text(f.titel) + L"]");
        const auto& cols = Zeilen()->GetColumns();
        EXPECT_EQ(cols[LV::SP_ZONE1].caption, Text(f.zone1));
        EXPECT_EQ(cols[LV::SP_ZONE2].hidden, !f.zweite);
        EXPECT_EQ(cols[LV::SP_DICHTSYS].hidden, !f.zweite);
        ASSERT_EQ(Zeilen()->GetRowCount(), 1);
        // The name proves both filters at once: another kind would show a different number, the
        // other series the prefix FREMD.
        EXPECT_EQ(Zeilen()->GetRow(0).GetColumnText(0), L"K" + T_LStringW::Number(f.art));
        EXPECT_EQ(Zeilen()->GetSelection(), std::vector<int>{0});
    }
    // This code belongs to a combination kind and not to a Bt/B kind, so the list has to stay on
    // kind 6, the last one of the loop.
    MainModel().SetChanged(L"UF_RAHMEN_FIB");
    EXPECT_EQ(Liste()->GetUfBtBDiagrammArt(), 6);
    EXPECT_EQ(Zeilen()->GetRowCount(), 1);
}

// The cells: zones as short name and name, "no entry" without a zone, the seal system only where
// it applies, the glazing code's text.
TEST_F(BtBDiagrams, TheCellsNameZonesSealSystemAndGlazingCode) {
    Start();
    // Only the first zone is set, so one row shows a filled zone cell beside one that has to say
    // "no entry".
    Diagramm(s1, 1, L"A", [&](auto& r) {
        r.SetDaemmzone1(z1);
        r.SetDichtungsSystem(d2);
        r.SetVerglasungskennung(2);
    });
    // Kind 0 has neither a second zone nor a seal system, yet both are stored here to show that a
    // stored value does not bring the cell back.
    Diagramm(s1, 0, L"B", [&](auto& r) {
        r.SetDaemmzone2(z2);
        r.SetDichtungsSystem(d1);
    });
    Knoten(1);
    ASSERT_EQ(Zeilen()->GetRowCount(), 1);
    const T_ListItem& a = Zeilen()->GetRow(0);
    EXPECT_EQ(a.GetColumnText(LV::SP_ZONE1), L"Z-1 | Zone Z-1");
    EXPECT_EQ(a.GetColumnText(LV::SP_ZONE2), Text(L"TST_KeinEintrag"));
    EXPECT_EQ(a.GetColumnText(LV::SP_DICHTSYS), L"D-2 | Dichtung D-2");
    EXPECT_EQ(a.GetColumnText(LV::SP_VERGLKENNUNG), L"G2");
    Knoten(0);
    ASSERT_EQ(Zeilen()->GetRowCount(), 1);
    // An unset zone the kind does have reads "no entry", while the cell of a field it does not
    // have stays empty.
    EXPECT_EQ(Zeilen()->GetRow(0).GetColumnText(LV::SP_ZONE1), Text(L"TST_KeinEintrag"));
    EXPECT_EQ(Zeilen()->GetRow(0).GetColumnText(LV::SP_DICHTSYS), L"") << "no seal system for this kind";
}

// A new muntin diagram from the tree's new command: the kind's fields, the first rows and zero
// as defaults; the two fields the kind has not keep nothing; the list selects the new diagram.
TEST_F(BtBDiagrams, ANewDiagramFromTheTreeIsSavedWithTheKindsFieldsAndSelected) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // An existing diagram makes the final selection meaningful: the list must move to the new row
    // and not just take the only one.
    Diagramm(s1, 5, L"ALT");
    Knoten(5);
    Modal().AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Label>(EV::ID_ZONE1_TEXT)->GetText(), Text(L"ALU_SPROSSENPROFIL"));
        // The captions have to vanish along with their fields, or labels would stand there without
        // anything to fill in.
        for (int id : {EV::ID_ZONE2, EV::ID_DICHTSYS, EV::ID_ZONE2_TEXT, EV::ID_DICHTSYS_TEXT, EV::ID_DICHTSYS_TEXT2})
            EXPECT_FALSE(w.FindById(id)->IsVisible()) << id;
        EXPECT_EQ(Aktuell(w, EV::ID_VERGLKENNUNG), L"G1");
        EXPECT_EQ(Aktuell(w, EV::ID_ZONE1), L"Z-1 | Zone Z-1");
        EXPECT_EQ(w.Find<T_Edit>(EV::ID_FAKTOR)->GetText(), L"0,000");
        EXPECT_TRUE(Tippen(w, EV::ID_KURZBEZ, L"NEU"));
        EXPECT_TRUE(Tippen(w, EV::ID_BEZ, L"Neues Diagramm"));
        // The choices differ from the defaults G1 and Z-1 checked above, so the stored values
        // prove that the input was used.
        EXPECT_TRUE(Waehlen(w, EV::ID_VERGLKENNUNG, L"G2"));
        EXPECT_TRUE(Waehlen(w, EV::ID_ZONE1, L"Z-2"));
        // Numbers are typed with a decimal comma: "1,25" has to be stored as 1.25 and "-0,5" as
        // -0.5.
        EXPECT_TRUE(Tippen(w, EV::ID_FAKTOR, L"1,25"));
        EXPECT_TRUE(Tippen(w, EV::ID_KONSTANTE, L"-0,5"));
        return true;
    });
    // With the focus on the tree, the same command number has to reach the editor by way of the
    // selected node.
    Tree()->GetTreeView()->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto rows = Alle();
    ASSERT_EQ(rows.size(), 2u);
    // ALT sorts before NEU, so the new diagram is the second row.
    const T_Velmar_UfBtBDiagramm& n = *rows[1];
    EXPECT_EQ(n.GetKurzbezeichnung(), L"NEU");
    EXPECT_EQ(n.GetBezeichnung(), L"Neues Diagramm");
    EXPECT_EQ(n.GetKennung(), 5);
    EXPECT_EQ(n.GetSerie(), s1);
    EXPECT_EQ(n.GetProfilgruppe(), gruppe);
    EXPECT_EQ(n.GetVerglasungskennung(), 2);
    EXPECT_EQ(n.GetDaemmzone1(), z2);
    EXPECT_FALSE(n.GetDaemmzone2().IsValid());
    EXPECT_FALSE(n.GetDichtungsSystem().IsValid()) << "a field the kind has not is not written";
    EXPECT_DOUBLE_EQ(n.GetFaktor(), 1.25);
    EXPECT_DOUBLE_EQ(n.GetKonstante(), -0.5);
    EXPECT_EQ(Zeilen()->GetRowCount(), 2);
    EXPECT_EQ(Selektiert(), n.GetID());
}

// The checks before a save, in order: a short name, then one no other diagram of the series and
// kind has; a diagram saved under its own short name is not refused.
TEST_F(BtBDiagrams, SavingChecksTheShortNameAndNotAgainstTheDiagramItself) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // A and B share series and kind, C differs in kind and D in series, so only A and B can block
    // a short name here.
    const T_ID a = Diagramm(s1, 2, L"A");
    Diagramm(s1, 2, L"B");
    Diagramm(s1, 3, L"C");
    Diagramm(s2, 2, L"D");
    Knoten(2);
    // One dialog is answered three times, since a refusal leaves it open. The empty name is
    // refused first, then "b", which counts as the existing B because case is ignored, and C is
    // accepted.
    Modal().AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [](T_DialogWindow&) { return true; })
        .AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk)
        .AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [](T_DialogWindow& w) { return Tippen(w, EV::ID_KURZBEZ, L"b"); })
        .AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk)
        .AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [](T_DialogWindow& w) { return Tippen(w, EV::ID_KURZBEZ, L"C"); });
    ASSERT_TRUE(Exec(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    for (const auto& m : Modal().Messages()) EXPECT_EQ(m.captionKey, L"ALU_UF_BT/B_DIAGRAMME");
    // Four diagrams were inserted and one was created; the two refused attempts must have left
    // nothing behind.
    EXPECT_EQ(Alle().size(), 5u) << "C of another kind and D of another series do not count";

    Waehle(a);
    Modal().AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(EV::ID_KURZBEZ)->GetText(), L"A");
        // Only the designation changes, so the save meets the diagram's own short name A in the
        // database and has to accept it.
        return Tippen(w, EV::ID_BEZ, L"Anders");
    });
    ASSERT_TRUE(Exec(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Laden(a)->GetBezeichnung(), L"Anders");
    EXPECT_EQ(Selektiert(), a);
}

// A stored value the boxes do not offer (a glazing code without text, a zone and a seal system of
// another group), and the fields the kind hides, are kept when the diagram is saved.
TEST_F(BtBDiagrams, EditingKeepsStoredValuesTheBoxesCannotShowAndHiddenFields) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // No zone record has this key, so the box has no entry for it.
    const T_ID fremdeZone(987654321);
    const T_ID a = Diagramm(s1, 0, L"A", [&](auto& r) {
        // The fixture has texts for the codes 1 and 2 only, so 7 is a value the box cannot offer.
        r.SetVerglasungskennung(7);
        r.SetDaemmzone1(fremdeZone);
        // Kind 0 hides these two fields, and a save must not clear what is stored in them.
        r.SetDaemmzone2(z2);
        r.SetDichtungsSystem(d2);
        r.SetFaktor(2.5);
    });
    const T_ID b = Diagramm(s1, 1, L"B");
    Knoten(0);
    Waehle(a);
    Modal().AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [](T_DialogWindow& w) {
        // The placeholder @(1) is filled with the stored number, so the user sees that the code is
        // 7 although it has no text.
        EXPECT_EQ(Aktuell(w, EV::ID_VERGLKENNUNG), Text(L"ALU_BTB_WERT_UNBEKANNT").Replaced(L"@(1)", L"7"));
        EXPECT_EQ(w.Find<T_Edit>(EV::ID_FAKTOR)->GetText(), L"2,500");
        return Tippen(w, EV::ID_BEZ, L"Geaendert");
    });
    ASSERT_TRUE(Exec(1202));
    // The designation shows that the save took place; the other values show that it wrote back
    // what the dialog could not display.
    auto r = Laden(a);
    EXPECT_EQ(r->GetBezeichnung(), L"Geaendert");
    EXPECT_EQ(r->GetVerglasungskennung(), 7);
    EXPECT_EQ(r->GetDaemmzone1(), fremdeZone);
    EXPECT_EQ(r->GetDaemmzone2(), z2);
    EXPECT_EQ(r->GetDichtungsSystem(), d2);
    EXPECT_DOUBLE_EQ(r->GetFaktor(), 2.5);

    // A diagram without zones and seal system keeps them empty.
    Knoten(1);
    Waehle(b);
    Modal().AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [](T_DialogWindow& w) {
        // The box has to show "no entry" and not its first zone, because a mere change of the
        // designation would otherwise store that zone.
        EXPECT_EQ(Aktuell(w, EV::ID_ZONE1), Text(L"TST_KeinEintrag"));
        return Tippen(w, EV::ID_BEZ, L"Auch");
    });
    ASSERT_TRUE(Exec(1202));
    r = Laden(b);
    EXPECT_FALSE(r->GetDaemmzone1().IsValid());
    EXPECT_FALSE(r->GetDaemmzone2().IsValid());
    EXPECT_FALSE(r->GetDichtungsSystem().IsValid());
    EXPECT_TRUE(Modal().AllAnswered());
}

// A write the database refuses is no save: the dialog says so and stays open with the input,
// and nothing is stored.
TEST_F(BtBDiagrams, ARefusedWriteKeepsTheDialogOpen) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Knoten(4);
    // The fault is set after the preparation, so the first commit it meets is the dialog's save
    // and none of the inserts.
    auto fault = std::make_unique<T_InjectedFault>(WorkSpace(), T_Fault::NthCommit(1));
    Modal().AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [](T_DialogWindow& w) { return Tippen(w, EV::ID_KURZBEZ, L"NEU"); })
        .AnswerMessage(L"", T_MessageBox::ResOk)
        .AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [&](T_DialogWindow& w) {
            // The dialog comes back with the typed name still in place; answering false then
            // leaves it without a second attempt.
            EXPECT_EQ(w.Find<T_Edit>(EV::ID_KURZBEZ)->GetText(), L"NEU");
            return false;
        });
    ASSERT_TRUE(Exec(1200));
    // Without this check the test could pass although the save had never reached the commit.
    EXPECT_TRUE(fault->Fired());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(Alle().empty());
    EXPECT_EQ(Zeilen()->GetRowCount(), 0);
}

// Delete asks once under the combinations' caption and removes the selected diagrams; no keeps
// them.
TEST_F(BtBDiagrams, DeleteAsksOnceAndRemovesTheSelectedDiagrams) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    Diagramm(s1, 6, L"A");
    Diagramm(s1, 6, L"B");
    Diagramm(s1, 6, L"C");
    Knoten(6);
    // Rows 0 and 2 leave a gap, so the deletion has to follow the selection and not a continuous
    // range; B between them must survive.
    ASSERT_TRUE(Zeilen()->SelectRows({0, 2}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    ASSERT_TRUE(Exec(1201));
    // After the answer no, all three diagrams are still stored, and the selection still serves the
    // second attempt.
    EXPECT_EQ(Alle().size(), 3u);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Exec(1201));
    ASSERT_EQ(Alle().size(), 1u);
    EXPECT_EQ(Alle()[0]->GetKurzbezeichnung(), L"B");
    ASSERT_EQ(Zeilen()->GetRowCount(), 1);
    EXPECT_EQ(Modal().Messages().back().captionKey, L"ALU_UF_PROFILKOMBINATION");
}

// The duplicate: the source's names shown, its name offered; an empty short name and a taken
// one (the source's own among them) refused under the dialog's caption; a free one copies the
// diagram with an empty name, and the list selects the copy.
TEST_F(BtBDiagrams, DuplicateCopiesUnderANewShortNameAndSelectsTheCopy) {
    Start();
    ASSERT_TRUE(env->GrantExclusiveAccess());
    // The fields get recognisable values, so that one the copy leaves out shows up in the
    // comparisons below.
    const T_ID a = Diagramm(s1, 1, L"A", [&](auto& r) {
        r.SetDaemmzone1(z1);
        r.SetDaemmzone2(z2);
        r.SetDichtungsSystem(d1);
        r.SetVerglasungskennung(2);
        r.SetFaktor(0.75);
        r.SetKonstante(3.0);
    });
    Diagramm(s1, 1, L"B");
    Knoten(1);
    Waehle(a);
    // Here too one dialog is answered three times. "a" is refused because of the source A: unlike
    // in the editor, the source's own short name counts as taken.
    Modal().AnswerDialog(L"ALU_UF_BTBDIAGRAMM_DUPLIZIEREN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(DV::ID_KURZBEZ)->GetText(), L"A");
        EXPECT_EQ(w.Find<T_Edit>(DV::ID_BEZ)->GetText(), L"Diagramm A");
        EXPECT_EQ(w.Find<T_Edit>(DV::ID_NEU_BEZ)->GetText(), L"Diagramm A");
        EXPECT_EQ(w.Find<T_Edit>(DV::ID_NEU_KURZBEZ)->GetText(), L"");
        return true;
    })
        .AnswerMessage(L"ROLL_MSG_KURZBEZEICHNUNG_EMPTY", T_MessageBox::ResOk)
        .AnswerDialog(L"ALU_UF_BTBDIAGRAMM_DUPLIZIEREN", [](T_DialogWindow& w) { return Tippen(w, DV::ID_NEU_KURZBEZ, L"a"); })
        .AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk)
        .AnswerDialog(L"ALU_UF_BTBDIAGRAMM_DUPLIZIEREN", [](T_DialogWindow& w) {
            // The designation is offered as "Diagramm A" and is cleared on purpose, since only the
            // short name is required.
            return Tippen(w, DV::ID_NEU_KURZBEZ, L"KOPIE") && Tippen(w, DV::ID_NEU_BEZ, L"");
        });
    ASSERT_TRUE(Exec(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    for (const auto& m : Modal().Messages()) EXPECT_EQ(m.captionKey, L"ALU_UF_BTBDIAGRAMM_DUPLIZIEREN");
    auto rows = Alle();
    ASSERT_EQ(rows.size(), 3u);
    // Sorted by short name the rows are A, B and KOPIE, so the copy is the third.
    const T_Velmar_UfBtBDiagramm& k = *rows[2];
    EXPECT_EQ(k.GetKurzbezeichnung(), L"KOPIE");
    EXPECT_EQ(k.GetBezeichnung(), L"");
    EXPECT_EQ(k.GetKennung(), 1);
    EXPECT_EQ(k.GetSerie(), s1);
    EXPECT_EQ(k.GetDaemmzone1(), z1);
    EXPECT_EQ(k.GetDaemmzone2(), z2);
    EXPECT_EQ(k.GetDichtungsSystem(), d1);
    EXPECT_EQ(k.GetVerglasungskennung(), 2);
    EXPECT_DOUBLE_EQ(k.GetFaktor(), 0.75);
    EXPECT_DOUBLE_EQ(k.GetKonstante(), 3.0);
    // The source has to keep its short name; duplicating must not rename it.
    EXPECT_EQ(Laden(a)->GetKurzbezeichnung(), L"A");
    EXPECT_EQ(Selektiert(), k.GetID());
}

// Without the exclusive edit access the list offers edit and report only, and the editor shows
// the diagram without letting it be changed.
TEST_F(BtBDiagrams, WithoutExclusiveAccessDiagramsAreShownNotChanged) {
    // The exclusive access is deliberately not requested here, unlike in the tests that change
    // data.
    Start();
    Diagramm(s1, 3, L"A");
    Knoten(3);
    Waehle(Alle()[0]->GetID());
    // Edit stays available because it is also the way to look at a diagram; the dialog itself then
    // blocks the input.
    EXPECT_TRUE(Enabled(1202));
    EXPECT_TRUE(Enabled(50450));
    // A row is selected at this point, so a missing selection cannot be the reason why these
    // commands are disabled.
    for (int id : {1200, 1201, 1212, 50040, 50041, 50043}) EXPECT_FALSE(Enabled(id)) << id;
    Modal().AnswerDialog(L"ALU_UF_BT/B_DIAGRAMME", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(EV::ID_KURZBEZ)->IsReadOnly());
        EXPECT_TRUE(w.Find<T_Edit>(EV::ID_FAKTOR)->IsReadOnly());
        EXPECT_FALSE(w.Find<T_ComboBox>(EV::ID_VERGLKENNUNG)->IsEnabled());
        // Answering false closes the dialog without trying to save.
        return false;
    });
    ASSERT_TRUE(Exec(1202));
    EXPECT_TRUE(Modal().AllAnswered());
}

}  // namespace

// The report command shows the list as it stands, without the exclusive access.
TEST_F(BtBDiagrams, TheReportShowsTheListedDiagrams) {
    Start();
    Diagramm(s1, 6, L"BERICHT-A");
    Diagramm(s1, 6, L"BERICHT-B");
    Knoten(6);
    // The exclusive access is not requested, so the command has to be enabled for a user who may
    // only read.
    ASSERT_TRUE(Enabled(LV::CMD_BERICHT));
    ASSERT_TRUE(Exec(LV::CMD_BERICHT));
    ASSERT_EQ(Modal().OpenedDocuments().size(), 1u);
    // The report is opened as a document, so the test reads the file behind it and searches its
    // whole text for the short names, independent of the layout.
    std::ifstream in(Modal().OpenedDocuments().front().ToUtf8());
    const std::string html((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(html.find("BERICHT-A"), std::string::npos);
    EXPECT_NE(html.find("BERICHT-B"), std::string::npos);
}
