/*
 * Drives the profile lists, the explorer beside the editor and their commands through the running
 * module, then compares what the widgets show with what the database stores. A test sets up the
 * catalogue and the module, takes exclusive access where a command needs it, clicks a tree node
 * and runs a command. Answers for dialogs and boxes are queued on Modal() before the action that
 * opens them. The map ids leads from the short name a profile started with to its key, and still
 * does so after a rename or a delete. SupportDistancePresets adds presets and stored Ix rows to
 * the same setup.
 */
#include "module/profiles/tests/ProfileFixture.h"
#include "module/choosers/XListen.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Resource.h"
#include <functional>
#include <tuple>
#include <algorithm>
#include "platform/testsupport/FaultInjection.h"

namespace {

using Strings = std::vector<T_LStringW>;

class ProfileLists : public ProfileTest {
protected:
    // Expected captions are looked up by key, so a changed wording in the resources does not break
    // a test.
    T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
    // A null pac counts as not shown: the && stops before the view is touched.
    bool Shown(T_Pac_Basis* pac) { return pac && pac->GetViewBasis()->GetBaseWidget()->IsShown(); }
};

// One list widget serves seven kinds, so title, rows and the length column must change with the
// clicked node. Kind 5 is absent from the table because it has a list of its own, checked after
// the loop.
TEST_F(ProfileLists, EveryKindNodeListsItsProfilesByShortName) {
    Start();
    struct Case { int art; Strings rows; const wchar_t* title; bool laenge; };
    const Case cases[] = {
        {1, {L"HP-100", L"HP-200"}, L"TST_InhaltvonHauptprofile", false},
        {2, {L"GL-10"}, L"TST_InhaltvonGlasleistenprofile", false},
        {3, {L"DI-20"}, L"TST_InhaltvonDichtungsprofile", false},
        {4, {L"BG-1"}, L"ALU_INHALT_PROFILBAUGRUPPE", false},
        {6, {L"VK-1"}, L"ALU_INHALT_VERBUNDKOMPONENTE", false},
        {7, {L"VB-1"}, L"ALU_INHALT_VERBINDER", true},
        {8, {L"RL-1"}, L"ALU_INHALT_ROLLPROFILE", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        Click(Knoten(c.art));
        T_ListView* list = Liste()->GetListe();
        EXPECT_TRUE(list->IsShown());
        EXPECT_EQ(Spalte(list), c.rows);
        EXPECT_EQ(Liste()->Get<T_Label>(4)->GetText(), Text(c.title));
        // Column 3 is visible for kind 7 alone; laenge is true there, so hidden must be its
        // opposite.
        EXPECT_EQ(list->GetColumns().at(3).hidden, !c.laenge);
        EXPECT_EQ(list->GetRow(0).GetColumnText(2), T_TSTFormatFactory::GibAktivText(1));
        if (c.laenge) {
            // The number goes through the same format the application uses, so the check holds
            // whatever decimal sign or precision is set.
            EXPECT_EQ(list->GetRow(0).GetColumnText(3), T_TSTFormatFactory::GetMass_DoubleFormat().Format(120.5));
        }
    }
    // The additional profiles and articles have their list; the profile list's codes leave it alone.
    Click(Knoten(5));
    EXPECT_EQ(Spalte(ZusatzListe()->GetListe()), (Strings{L"ZA-1", L"ZP-1"}));
    Click(Knoten(1));
    // Clicking a node of kind 1 refills the other list only; the rows read for kind 5 must still
    // be there.
    EXPECT_EQ(Spalte(ZusatzListe()->GetListe()), (Strings{L"ZA-1", L"ZP-1"}));
}

// Follows one profile through the three places that must agree: the row selected in the explorer,
// the loaded model and the fields of the editor.
TEST_F(ProfileLists, DoubleClickOpensTheProfileInTheEditor) {
    Start();
    Oeffne(1, L"HP-200");
    EXPECT_EQ(Profil().GetKurzbez(), L"HP-200");
    // The detail page with the explorer list and the editor is in front.
    T_TabContainer* left = main->GetView()->GetTabContainer();
    // Tab 5 is the detail page; tab 1, used further down, is the folder page with the tree.
    EXPECT_EQ(left->GetActiveTab(), 5);
    EXPECT_TRUE(Shown(Editor()));
    EXPECT_EQ(Spalte(Explorer()->GibProfilListe()), (Strings{L"HP-100", L"HP-200"}));
    T_LStringW selected;
    // The call reports through its result whether a row is selected and fills the text only as an
    // out parameter, hence the ASSERT before the comparison.
    ASSERT_TRUE(Explorer()->GibKurzbezeichnungFuerSelektItem(selected));
    EXPECT_EQ(selected, L"HP-200");
    EXPECT_EQ(Explorer()->Get<T_Label>(1)->GetText(), Text(L"TST_Hauptprofile"));
    EXPECT_EQ(Editor()->GetView()->Get<T_Label>(3)->GetText(), L"HP-200");
    EXPECT_EQ(Editor()->GetView()->Get<T_Label>(4)->GetText(), L"Blendrahmen 200");
    EXPECT_EQ(Tab1()->Get<T_Edit>(5)->GetText(), L"Blendrahmen 200");

    // Picking another row in the explorer loads that profile.
    T_ListView* explorer = Explorer()->GibProfilListe();
    // Selecting the row is enough to load the profile; no double click is needed in the explorer,
    // unlike in the folder list.
    ASSERT_TRUE(explorer->SelectRows({explorer->FindRowByText(0, L"HP-100")}));
    EXPECT_EQ(Profil().GetKurzbez(), L"HP-100");
    EXPECT_EQ(Tab1()->Get<T_Edit>(5)->GetText(), L"Blendrahmen 100");

    // Back on the list, the profile opened last is selected again.
    Click(Knoten(1));
    T_LStringW again;
    // HP-200 was opened from this list, but HP-100 was loaded last through the explorer. The
    // selection has to follow the loaded profile, not the row that was double-clicked.
    ASSERT_TRUE(Liste()->GibKurzbezeichnungFuerSelektItem(again));
    EXPECT_EQ(again, L"HP-100");
}

TEST_F(ProfileLists, OpeningTakesTheFirstRowAndAnEmptyListSaysSo) {
    Start();
    Click(Knoten(1));
    // Nothing selected: the open command of the tree's detail tab opens the first row.
    main->GetModel()->SetChanged(new IMvcMsg(L"175"));
    EXPECT_EQ(Profil().GetKurzbez(), L"HP-100");

    // GR2 has no profiles of this kind, so the same command now has no first row to fall back on.
    Click(Knoten(1), L"GR2");
    EXPECT_TRUE(Liste()->GetListe()->GetRowCount() == 0);
    Modal().AnswerMessage(L"TST_KeineEintraegevorhanden", T_MessageBox::ResOk);
    main->GetModel()->SetChanged(new IMvcMsg(L"175"));
    // An answer that was never used would remain in the queue, so this proves that the box really
    // appeared.
    EXPECT_TRUE(Modal().AllAnswered());
}

// The tree's profile overview opens the chosen profile from the profiles folder as from a kind's
// node: no "no entries" box, the editor in front with the profile loaded.
TEST_F(ProfileLists, TheProfileOverviewOpensTheChosenProfileFromEveryProfileNode) {
    Start();
    Exklusiv();
    struct Case { int kind; const wchar_t* caption; const wchar_t* profil; int selectedKind; };
    // Node numbers are 42 plus the kind: GL-10 is of kind 2 and ends on 44, while ZA-1 and ZP-1
    // are of kind 5 and end on 47. 42 itself is the folder above the kinds, so from there the tree
    // selection has to move to the node of the profile.
    for (const Case& c : {Case{42, L"TST_Profile", L"GL-10", 44}, Case{43, L"TST_Hauptprofile", L"HP-200", 43},
                          Case{47, L"TST_Zusatzprofile", L"ZA-1", 47}, Case{42, L"TST_Profile", L"ZP-1", 47}}) {
        SCOPED_TRACE(T_LStringW(c.profil).ToUtf8());
        Click(c.kind);
        TreeView()->GetTreeView()->SetFocus();
        Modal().AnswerDialog(c.caption, [&](T_DialogWindow& w) {
            T_ListView* list = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            int row = list->FindRowByText(0, c.profil);
            // EXPECT is used here since the lambda returns a bool; an ASSERT returns without a
            // value and would not compile.
            EXPECT_GE(row, 0);
            list->SelectRows({row});
            return true;
        });
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1958));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_TRUE(Modal().Messages().empty()) << "no box about an empty list";
        EXPECT_EQ(Profil().GetKurzbez(), T_LStringW(c.profil));
        EXPECT_EQ(main->GetView()->GetTabContainer()->GetActiveTab(), 5);
        EXPECT_TRUE(Shown(Editor()));
        // The cast gives null when the node carries other data or none, so it is checked before
        // the number is read.
        const auto* data = dynamic_cast<const ALU_ExpListItemData*>(TreeView()->GetTreeView()->GetSelected()->GetData());
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->GetKennung(), c.selectedKind) << "the node of the profile's kind";
        // The tree selection moves to the kind of the profile, but the model keeps the node the
        // user clicked. For GL-10 opened from the folder that means 44 in the tree and 42 in the
        // model.
        EXPECT_EQ(MainModel().GibKennungAuswahl(), c.kind);
    }
}

// Kind 5 goes through the list for additional profiles, yet has to end in the same explorer and
// editor with the caption of its own kind.
TEST_F(ProfileLists, AdditionalProfileOpensThroughItsOwnCodes) {
    Start();
    Oeffne(5, L"ZP-1");
    EXPECT_EQ(Profil().GetKurzbez(), L"ZP-1");
    EXPECT_EQ(Explorer()->Get<T_Label>(1)->GetText(), Text(L"TST_Zusatzprofile"));
    EXPECT_EQ(Tab2()->Get<T_Edit>(3)->GetText(), L"ZP-1");
}

// Three rounds on one list: the user declines, the user agrees, and the record is already gone. A
// row may leave the list only when its record was deleted by this command.
TEST_F(ProfileLists, DeleteAsksAndRemovesOnlyWhatTheModelDeleted) {
    Start();
    Exklusiv();
    Click(Knoten(1));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({list->FindRowByText(0, L"HP-100")}));
    ASSERT_TRUE(Enabled(1201));

    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1201));
    EXPECT_EQ(Spalte(list), (Strings{L"HP-100", L"HP-200"}));
    // The database is read as well as the list, since an unchanged list alone would not show that
    // the record survived.
    EXPECT_TRUE(Gespeichert(ids[L"HP-100"]).GetID().IsValid());

    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1201));
    EXPECT_EQ(Spalte(list), (Strings{L"HP-200"}));
    // The key in ids outlives the record, so the lookup still works and comes back with a null ID.
    EXPECT_TRUE(Gespeichert(ids[L"HP-100"]).GetID().IsNull());
    EXPECT_TRUE(GespeicherteVarianten(ids[L"HP-100"]).empty()) << "the variants go with the profile";

    // A profile that another session deleted meanwhile: the deletion is refused, its row stays
    // and the user learns why.
    auto other = env->OpenSecondConnection();
    T_Error err;
    int64_t n = 0;
    // The record is removed behind the list's back. The list is not refreshed here, so HP-200
    // still stands in row 0 and can be selected for the refused deletion.
    ASSERT_TRUE(T_RecordStore::DeleteWhere(*other, T_Velmar_ProfileAllg::StaticDef(), {{"ID", ids[L"HP-200"]}}, n, err));
    ASSERT_TRUE(list->SelectRows({0}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1201));
    EXPECT_EQ(Spalte(list), (Strings{L"HP-200"}));
    EXPECT_TRUE(Modal().AllAnswered());
    // The question comes first and the refusal after it, so the last message is the one that names
    // the reason.
    EXPECT_EQ(Modal().Messages().back().textKey, L"TDI32_RECORD_NOT_FOUND");
}

// Deleting in the explorer also has to deal with the editor, which shows the deleted profile: it
// loads the neighbour, or the page is left when no row remains.
TEST_F(ProfileLists, ExplorerDeleteSelectsTheNeighbourAndAnEmptyListLeaves) {
    Start();
    Exklusiv();
    Oeffne(1, L"HP-200");
    T_ListView* explorer = Explorer()->GibProfilListe();
    // Row 1 is HP-200, as the explorer is sorted by short name.
    ASSERT_TRUE(explorer->SelectRows({1}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1201));
    EXPECT_EQ(Spalte(explorer), (Strings{L"HP-100"}));
    EXPECT_EQ(Profil().GetKurzbez(), L"HP-100") << "the remaining row is selected and loaded";

    // No row is selected by hand for this second deletion; it works on HP-100 because the first
    // one moved the selection there.
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"TST_KeineEintraegevorhanden", T_MessageBox::ResOk);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1201));
    EXPECT_TRUE(Spalte(explorer).empty());
    // With no profile left to edit, the folder page is in front again.
    EXPECT_EQ(main->GetView()->GetTabContainer()->GetActiveTab(), 1);
    EXPECT_TRUE(Modal().AllAnswered());
}

// An open keeps the explorer's rows while nothing changed; whatever changed since shows at the
// next open: the user's own sorting of the list, and what another user wrote meanwhile.
TEST_F(ProfileLists, EveryOpenShowsTheExplorerAsTheDatabaseHasIt) {
    Start();
    T_Error err;
    // A second workspace on the same database file plays the other user: its writes reach the file
    // without passing through the workspace of the module.
    auto andere = T_SqliteWorkSpace::Open(WorkSpace().GetPath(), err);
    ASSERT_TRUE(andere);
    // The record is found by the name it had at the start, whatever it is called now. The lambda
    // returns nothing, as the ASSERT inside requires.
    auto umbenennen = [&](const T_LStringW& alt, const T_LStringW& neu) {
        T_Velmar_ProfileAllg rec = Gespeichert(ids[alt]);
        rec.SetKurzbezeichnung(neu);
        ASSERT_TRUE(T_RecordStore::Update(*andere, rec, err));
    };
    auto anlegen = [&](const T_LStringW& kurz) {
        T_Velmar_ProfileAllg rec;
        // The ID is fixed, so this lambda can serve one insert per test; a second one would use
        // the same key again.
        rec.SetID(T_ID(7100000));
        rec.SetProfilgruppe(gr1);
        rec.SetKurzbezeichnung(kurz);
        rec.SetProfilArt(1);
        rec.SetAktiv(1);
        ASSERT_TRUE(T_RecordStore::Insert(*andere, rec, err));
    };
    auto loeschen = [&](const T_LStringW& kurz) { ASSERT_TRUE(T_RecordStore::Delete(*andere, Gespeichert(ids[kurz]), err)); };
    // Stays null until the first open has run; the cases that use it come later in the table and
    // capture it by reference.
    T_ListView* explorer = nullptr;
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        Strings rows;
    };
    // The cases build on each other and must run in this order. The profile renamed to HP-150 is
    // the one deleted at the end through its old name HP-100, which leaves HP-200 and HP-300.
    const Case cases[] = {
        {"the first open", [] {}, {L"HP-100", L"HP-200"}},
        {"nothing changed", [] {}, {L"HP-100", L"HP-200"}},
        {"the user sorted the explorer the other way", [&] {
             ASSERT_TRUE(explorer->ClickColumnHeader(0));
             // Confirms that the click really reversed the rows; otherwise the ascending order
             // expected after the next open would prove nothing.
             ASSERT_EQ(Spalte(explorer), (Strings{L"HP-200", L"HP-100"}));
         }, {L"HP-100", L"HP-200"}},
        {"another user renamed a profile", [&] { umbenennen(L"HP-100", L"HP-150"); }, {L"HP-150", L"HP-200"}},
        {"another user added a profile", [&] { anlegen(L"HP-300"); }, {L"HP-150", L"HP-200", L"HP-300"}},
        {"another user deleted a profile", [&] { loeschen(L"HP-100"); }, {L"HP-200", L"HP-300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.meanwhile();
        // HP-200 is opened in each round since no case renames or deletes it, so a changed
        // selection can only come from the refresh.
        Oeffne(1, L"HP-200");
        explorer = Explorer()->GibProfilListe();
        EXPECT_EQ(Spalte(explorer), c.rows);
        T_LStringW selected;
        EXPECT_TRUE(Explorer()->GibKurzbezeichnungFuerSelektItem(selected));
        EXPECT_EQ(selected, L"HP-200");
        EXPECT_EQ(Profil().GetKurzbez(), L"HP-200");
    }
}

// Back on the folder page the list keeps the rows it read, in the order the user sorted them,
// while nothing changed them, and reads anew after any change: another user's rename or delete,
// a save here.
TEST_F(ProfileLists, TheFolderListShownAgainKeepsItsRowsUntilSomethingChanged) {
    Start();
    T_Error err;
    auto andere = T_SqliteWorkSpace::Open(WorkSpace().GetPath(), err);
    ASSERT_TRUE(andere);
    // The workspace is a parameter so that the same rename can come from the other user or from
    // this program; both must make the list read again.
    auto umbenennen = [&](IWorkSpace& ws, const T_LStringW& alt, const T_LStringW& neu) {
        T_Velmar_ProfileAllg rec = Gespeichert(ids[alt]);
        rec.SetKurzbezeichnung(neu);
        ASSERT_TRUE(T_RecordStore::Update(ws, rec, err));
    };
    T_ListView* list = nullptr;
    struct Case {
        const char* what;
        std::function<void()> meanwhile;
        Strings rows;
        bool kept;
    };
    // The cases run in sequence on the same list. The rename back passes HP-100 twice: first as
    // the key into ids for the profile now called HP-150, then as its new name.
    const Case cases[] = {
        {"nothing changed", [] {}, {L"HP-100", L"HP-200"}, true},
        {"the user sorted the list the other way", [&] { ASSERT_TRUE(list->ClickColumnHeader(0)); }, {L"HP-200", L"HP-100"}, true},
        {"the user sorted it back", [&] { ASSERT_TRUE(list->ClickColumnHeader(0)); }, {L"HP-100", L"HP-200"}, true},
        {"another user renamed a profile", [&] { umbenennen(*andere, L"HP-100", L"HP-150"); }, {L"HP-150", L"HP-200"}, false},
        {"this program renamed it back", [&] { umbenennen(WorkSpace(), L"HP-100", L"HP-100"); }, {L"HP-100", L"HP-200"}, false},
        {"another user deleted a profile", [&] { ASSERT_TRUE(T_RecordStore::Delete(*andere, Gespeichert(ids[L"HP-100"]), err)); },
         {L"HP-200"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Opening a profile brings the detail page to the front, so the change happens while the
        // folder list is out of view and the click below shows it again.
        Oeffne(1, L"HP-200");
        list = Liste()->GetListe();
        c.meanwhile();
        // Taken after the change and before the click: a sort by the user may alter the content
        // itself, and only what showing the list again does should count.
        const uint64_t before = list->GetContentRevision();
        Click(Knoten(1));
        EXPECT_EQ(Spalte(list), c.rows);
        // Equal rows alone cannot tell kept from reread. An unchanged revision means the rows were
        // left alone, a changed one that they were filled anew.
        EXPECT_EQ(list->GetContentRevision() == before, c.kept);
        T_LStringW selected;
        EXPECT_TRUE(Liste()->GibKurzbezeichnungFuerSelektItem(selected));
        EXPECT_EQ(selected, L"HP-200");
    }
}

// Checks the state of each command first without and then with exclusive access, and after that
// with no selection, with other kinds and with an empty list.
TEST_F(ProfileLists, CommandsFollowTheExclusiveAccessAndTheSelection) {
    Start();
    Click(Knoten(1));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({0}));
    // The flags give the expected state with a row selected: ohne before exclusive access is
    // granted, mit after it. 1202 and 50450 are available in both.
    struct Case { int command; bool ohne; bool mit; };
    // Dialogs of areas not built yet (other bulk changes) stay off.
    const Case cases[] = {{1202, true, true}, {1201, false, true}, {1247, false, true}, {50450, true, true},
                          {1212, false, true}, {1200, false, true}, {1209, false, true}, {1241, false, true},
                          {1299, false, true}, {1388, false, true}};
    // This loop has to stand before Exklusiv(), as the test does not give the access back.
    for (const Case& c : cases) EXPECT_EQ(Enabled(c.command), c.ohne) << c.command;
    Exklusiv();
    for (const Case& c : cases) EXPECT_EQ(Enabled(c.command), c.mit) << c.command;
    // Exclusive access is still held here, so the missing selection is the only reason left for
    // the commands to be off.
    ASSERT_TRUE(list->SelectRows({}));
    EXPECT_FALSE(Enabled(1202));
    EXPECT_FALSE(Enabled(1201));
    EXPECT_FALSE(Enabled(1388)) << "the support distances go to the selected profiles";
    // Main profiles only; an empty list offers it neither.
    for (int art : {2, 3, 4, 6, 7, 8}) {
        Click(Knoten(art));
        // A row is selected so that the command is off because of the kind and not for want of a
        // selection.
        ASSERT_TRUE(Liste()->GetListe()->SelectRows({0}));
        EXPECT_FALSE(Enabled(1388)) << art;
    }
    Click(Knoten(1), L"GR2");
    EXPECT_FALSE(Enabled(1388));
}

// The presets' support distances go to every variant of the selected main profiles, all of them
// or none; the Ix values a variant has stay as they are.
class SupportDistancePresets : public ProfileLists {
protected:
    using Ix = T_Velmar_ProfilvarianteIxWert;
    // The order matters: the preset rows need the key of their parent record, the Ix rows the key
    // of the variant, and the dump must come last so that it records the state before the command.
    // Both main profiles are selected, so a test can run 1388 at once.
    void SetUp() override {
        ProfileLists::SetUp();
        Start();
        Exklusiv();
        T_Error err;
        T_Velmar_VorbelegStatik statik;
        ASSERT_TRUE(T_RecordStore::Insert(WorkSpace(), statik, err));
        // A duplicate and a 0 of another tool are no distances.
        for (int32_t weite : {3000, 1000, 2000, 1000, 0}) {
            T_Velmar_VorbelegStuetzweite g;
            g.SetStatik(statik.GetID());
            g.SetStuetzweite(weite);
            ASSERT_TRUE(T_RecordStore::Insert(WorkSpace(), g, err));
        }
        // HP-100's base variant has its own value at 2000 and one beyond the grid.
        basis100 = GespeicherteVarianten(ids[L"HP-100"]).at(0).GetID();
        // Gives HP-200 a second variant, so that a command reaching just the base variant would be
        // noticed.
        zweite200 = AddVariante(ids[L"HP-200"], 1, 1, L"HP-200-B");
        // Order 0 holds 2000 with 5.5 and order 1 holds 4000 with 7.25. New distances fit before
        // and between them, which forces both rows to new order numbers.
        for (auto [reihe, weite, wert] : {std::tuple{0, 2000, 5.5}, std::tuple{1, 4000, 7.25}}) {
            Ix ix;
            ix.SetVariante(basis100);
            ix.SetReihenfolge(reihe);
            ix.SetStuetzweite(weite);
            ix.SetIxWert(wert);
            ASSERT_TRUE(T_RecordStore::Insert(WorkSpace(), ix, err));
        }
        Click(Knoten(1));
        ASSERT_TRUE(Liste()->GetListe()->SelectRows({0, 1}));
        vorher = Dump();
    }
    // Every Ix row of the catalogue: variant, order, distance, value, key.
    std::vector<std::string> Dump() {
        T_Error err;
        std::vector<std::string> out;
        // The key itself is not printed, since it differs from run to run; "kept" or "new" tells
        // whether the row was there at the start. Values appear with six decimals, 5.5 as
        // 5.500000.
        for (const auto& r : T_RecordStore::SelectAs<Ix>(WorkSpace(), {}, {{Ix::F_Variante}, {Ix::F_Reihenfolge}}, err))
            out.push_back(Name(r->GetVariante()) + "|" + std::to_string(r->GetReihenfolge()) + "|" +
                          std::to_string(r->GetStuetzweite()) + "|" + std::to_string(r->GetIxWert()) + "|" +
                          (Ursprung(r->GetID()) ? "kept" : "new"));
        EXPECT_FALSE(err.HasErrors());
        // Sorting as text makes the result independent of the variant keys. A '-' sorts before
        // '|', so the rows of HP-200-B come before those of HP-200. Order numbers compare as text
        // too, which works while they have one digit.
        std::sort(out.begin(), out.end());
        return out;
    }
    // Searches the stored variants of the known profiles for the key. A base variant carries the
    // short name of its profile, so it prints as HP-100; a key that belongs to none prints as "?".
    std::string Name(const T_ID& variante) {
        for (const auto& [kurz, id] : ids)
            for (const auto& v : GespeicherteVarianten(id))
                if (v.GetID() == variante) return v.GetKurzBez().ToUtf8();
        return "?";
    }
    bool Ursprung(const T_ID& id) {
        // The first call stores the keys present at that moment as the original ones. SetUp
        // triggers it through its dump, after inserting two rows and before a command runs; a
        // first call later would count new rows as original.
        if (erste.empty()) {
            T_Error err;
            for (const auto& r : T_RecordStore::SelectAs<Ix>(WorkSpace(), {}, {}, err)) erste.push_back(r->GetID());
        }
        return std::find(erste.begin(), erste.end(), id) != erste.end();
    }
    T_ID basis100, zweite200;
    // Keys of the Ix rows that existed at the first dump; filled once by Ursprung.
    std::vector<T_ID> erste;
    // The dump taken at the end of SetUp, for the tests in which nothing may change.
    std::vector<std::string> vorher;
};

TEST_F(SupportDistancePresets, EveryVariantOfTheSelectedProfilesGetsTheDistancesItLacks) {
    Modal().AnswerMessage(L"ALU_QST_STUETZWEITEN_VORBELEGEN", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"FRM_AUFTRSTATUS_FERTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1388));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_FALSE(Modal().Messages().empty());
    EXPECT_EQ(Modal().Messages().front().captionKey, L"ALU_STUETZWEITEN_VORBELEGEN");
    // HP-100 lacks 1000 and 3000, the two variants of HP-200 lack all three distances: eight new
    // rows besides the two kept. In HP-100 the 2000 row moves from order 0 to 1 and the 4000 row
    // from 1 to 3, with value and key unchanged.
    EXPECT_EQ(Dump(), (std::vector<std::string>{
                          "HP-100|0|1000|0.000000|new", "HP-100|1|2000|5.500000|kept", "HP-100|2|3000|0.000000|new",
                          "HP-100|3|4000|7.250000|kept", "HP-200-B|0|1000|0.000000|new", "HP-200-B|1|2000|0.000000|new",
                          "HP-200-B|2|3000|0.000000|new", "HP-200|0|1000|0.000000|new", "HP-200|1|2000|0.000000|new",
                          "HP-200|2|3000|0.000000|new"}));
    // Again: nothing is lacking, nothing is written.
    const auto danach = Dump();
    Modal().AnswerMessage(L"ALU_QST_STUETZWEITEN_VORBELEGEN", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"FRM_AUFTRSTATUS_FERTIG", T_MessageBox::ResOk);
    // The log is created directly before the command, so it holds the statements of the second run
    // alone.
    T_WriteLog writes(WorkSpace());
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1388));
    EXPECT_TRUE(writes.Statements().empty());
    EXPECT_EQ(Dump(), danach);
}

TEST_F(SupportDistancePresets, NoWritesNothing) {
    Modal().AnswerMessage(L"ALU_QST_STUETZWEITEN_VORBELEGEN", T_MessageBox::ResNo);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1388));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Dump(), vorher);
}

// The fault strikes at different points of the run. Rows written before it have to disappear
// again, for the profile finished earlier as well as for the one in progress.
TEST_F(SupportDistancePresets, AFailingWriteLeavesEveryProfileAsStored) {
    for (int n : {1, 4, 9}) {
        SCOPED_TRACE(n);
        Modal().AnswerMessage(L"ALU_QST_STUETZWEITEN_VORBELEGEN", T_MessageBox::ResYes);
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);
        {
            // The inner block ends the fault before the dump and before the next round, which need
            // a working database.
            T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(n));
            ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1388));
            // Without this check a fault that never struck could go unnoticed.
            EXPECT_TRUE(fault.Fired());
        }
        EXPECT_TRUE(Modal().AllAnswered());
        for (const auto& m : Modal().Messages()) EXPECT_NE(m.textKey, L"FRM_AUFTRSTATUS_FERTIG") << "no done";
        EXPECT_EQ(Dump(), vorher);
    }
}

// The command covers the profiles and their variants, so one profile text and one variant text are
// checked, on different profiles of the selection.
TEST_F(ProfileLists, PrintTextsComeFromTheDesignations) {
    Start();
    Exklusiv();
    Click(Knoten(1));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({0, 1}));
    Modal().AnswerMessage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"FRM_AUFTRSTATUS_FERTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1247));
    EXPECT_TRUE(Modal().AllAnswered());
    T_MultiLanguageRTFText text;
    // The stored text holds several languages in RTF; it is parsed first so that the plain German
    // text can be compared.
    ASSERT_TRUE(text.SetFromMultiLanguageText(Gespeichert(ids[L"HP-200"]).GetDruckText()));
    EXPECT_EQ(text.GetText(L"de"), L"Blendrahmen 200");
    T_MultiLanguageRTFText variante;
    ASSERT_TRUE(variante.SetFromMultiLanguageText(GespeicherteVarianten(ids[L"HP-100"]).at(0).GetDruckText()));
    EXPECT_EQ(variante.GetText(L"de"), L"Variante HP-100");
}

TEST_F(ProfileLists, ReportShowsTheListContent) {
    Start();
    Click(Knoten(1));
    ASSERT_TRUE(Liste()->GetListe()->SelectRows({0}));
    // 50450 needs no exclusive access, so the test does not ask for it.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(50450));
    ASSERT_EQ(Modal().OpenedDocuments().size(), 1u);
}

// The creation dialog comes back after a refused entry, so three answers are queued for it: no
// short name, one that is taken, and a complete entry.
TEST_F(ProfileLists, NewProfileIsCheckedCreatedAndAppended) {
    Start();
    Exklusiv();
    Vorlage(2, L"Rahmen");
    Click(Knoten(1));
    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow&) { return true; });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    // Typed in lower case on purpose: hp-100 has to collide with the stored HP-100.
    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(4)->Type(L"hp-100"); });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(4)->Type(L"HP-150") && w.Find<T_Edit>(5)->Type(L"Blendrahmen 150") &&
               w.Find<T_PushButton>(9)->Click();
    });
    // The template is chosen in a dialog of its own, opened by button 9 while the third creation
    // dialog is still up; its answer therefore comes last.
    WaehleVorlage(L"Rahmen");
    ASSERT_TRUE(Liste()->Get<T_PushButton>(3)->Click());
    EXPECT_TRUE(Modal().AllAnswered());
    T_ListView* list = Liste()->GetListe();
    EXPECT_EQ(Spalte(list), (Strings{L"HP-100", L"HP-150", L"HP-200"}));
    T_LStringW selected;
    ASSERT_TRUE(Liste()->GibKurzbezeichnungFuerSelektItem(selected));
    EXPECT_EQ(selected, L"HP-150");
    // The new row takes its place in the sort order, between HP-100 and HP-200, which makes it row
    // 1.
    T_ID id = list->GetRow(1).data.id;
    T_Velmar_ProfileAllg rec = Gespeichert(id);
    EXPECT_EQ(rec.GetProfilArt(), 1);
    EXPECT_EQ(rec.GetProfilgruppe(), gr1);
    EXPECT_EQ(rec.GetAktiv(), 1);
    EXPECT_EQ(GespeicherteVarianten(id).size(), 1u) << "a new profile has its base variant";
}

// The kind is never entered: the new profile takes it from the node the explorer was opened from.
TEST_F(ProfileLists, ExplorerCreationSelectsTheNewProfileAndACancelTheOldOne) {
    Start();
    Exklusiv();
    Vorlage(3, L"Glasleiste");
    Oeffne(2, L"GL-10");
    T_ListView* explorer = Explorer()->GibProfilListe();
    ASSERT_TRUE(explorer->SelectRows({0}));
    // Returning false closes the dialog without creating a profile.
    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_EQ(Profil().GetKurzbez(), L"GL-10") << "the profile shown before is loaded again";

    Modal().AnswerDialog(L"TST_Profil_Anlegen", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(4)->Type(L"GL-12") && w.Find<T_PushButton>(9)->Click();
    });
    WaehleVorlage(L"Glasleiste");
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1200));
    EXPECT_EQ(Spalte(explorer), (Strings{L"GL-10", L"GL-12"}));
    EXPECT_EQ(Profil().GetKurzbez(), L"GL-12");
    EXPECT_EQ(Profil().GetProfilArt(), 2) << "the kind of the list node";
    EXPECT_EQ(Tab2()->Get<T_Edit>(3)->GetText(), L"GL-12");
}

TEST_F(ProfileLists, SaveAsCopiesTheProfileWithItsVariants) {
    Catalogue();
    // The second variant is stored between Catalogue and StartModule, so that it exists before the
    // module starts.
    AddVariante(ids[L"HP-200"], 1, 1, L"HP-200-A");
    StartModule();
    Exklusiv();
    Click(Knoten(1));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({list->FindRowByText(0, L"HP-200")}));
    // A main profile: the dialog names every variant anew.
    Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [](T_DialogWindow& w) {
        // The taken name HP-200 is refused, but the variant name typed into the grid must survive:
        // the next round enters only HP-210, and the copy still gets HP-210-A.
        return w.Find<T_Edit>(2)->Type(L"HP-200") && w.Find<T_GridWidget>(3)->EditCell(2, 2, L"HP-210-A");
    });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"HP-210"); });
    // The copy is offered for activation.
    Modal().AnswerDialog(L"TST_Profil_Aktivieren", [](T_DialogWindow&) { return true; });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(list), (Strings{L"HP-100", L"HP-200", L"HP-210"}));
    // HP-210 sorts last, so the copy is row 2.
    T_ID kopie = list->GetRow(2).data.id;
    EXPECT_NE(kopie, ids[L"HP-200"]);
    EXPECT_EQ(Gespeichert(kopie).GetBezeichnung(), L"Blendrahmen 200");
    std::vector<T_LStringW> varianten;
    for (const auto& v : GespeicherteVarianten(kopie)) varianten.push_back(v.GetKurzBez());
    // The base variant takes the new short name of the profile, the second one the name given in
    // the grid.
    EXPECT_EQ(varianten, (Strings{L"HP-210", L"HP-210-A"}));
    EXPECT_EQ(GespeicherteVarianten(ids[L"HP-200"]).size(), 2u) << "the source keeps its variants";
}

}  // namespace
