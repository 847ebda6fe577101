/*
 * Drives the comparison of the working catalogue with a second tenant's database through commands
 * and answered dialogs, then checks the model's result and the tables themselves. One fixture
 * builds a small catalogue and alters a copy of it; a derived one uses the demo catalogue and its
 * supplier. The main model's state tracks the run: 2 after a determination (1770), 3 after a
 * reconciliation (1773), 4 after a transfer (1775). A dialog's answer is queued before the command
 * that opens it, and its lambda runs while that command executes. Returning true from it confirms
 * the dialog, returning false cancels it.
 */
#include "module/comparison/Vergleich.h"
#include "module/shell/tests/MainCommandFixture.h"
#include "host/HostApp.h"
#include "platform/data/SchemaRegistry.h"
#include "platform/framework/CommandManager.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/framework/Settings.h"
#include "platform/testsupport/FaultInjection.h"
#include <cstring>
#include <fstream>
#include <regex>

namespace fs = std::filesystem;

namespace {
// The working catalogue: every declared table's rows, in a stable order (the work tables of the
// comparison are not part of it).
std::string Catalogue(IWorkSpace& ws) {
    std::string out;
    for (const T_TableDef* def : AllTableDefs()) {
        std::vector<T_Row> rows;
        T_Error err;
        // A table that cannot be queried is left out of the text instead of failing the test, so
        // both texts of a comparison have to be taken under the same conditions.
        if (!ws.Query("SELECT " + def->columnList + " FROM " + QuoteName(def->table) + " ORDER BY 1", {}, rows, err)) continue;
        out += def->table;
        for (const auto& r : rows) {
            out += "\n";
            for (const auto& v : r) out += ValueToText(v).ToUtf8() + "|";
        }
        out += "\n";
    }
    return out;
}

// Sets up a pair with known differences. The working side has profiles P100 and P200 and series S1
// and S2 in group MX70; the second side has P300 in addition, another designation for P200 and no
// S2. A determination therefore has to give P300 to insert, P200 to change and S2 to delete, while
// P100 and S1 are equal. Tests below count on exactly these entries, so a row added here changes
// their expected results.
class Vergleich : public MainCommandTest {
protected:
    void SetUp() override {
        MainCommandTest::SetUp();
        TGetSettings().SetBool(L"MASTER2D", L"stammdatenmandant", true);
        hersteller = AddHersteller(L"MUSTERALU", L"Musteralu Systeme");
        gruppe = AddProfilgruppe(hersteller, L"MX70");
        p100 = AddProfil(WorkSpace(), gruppe, L"P100", L"Rahmen");
        p200 = AddProfil(WorkSpace(), gruppe, L"P200", L"Fluegel");
        AddSerie(WorkSpace(), gruppe, L"S1");
        AddSerie(WorkSpace(), gruppe, L"S2");
        // Has to follow the rows above, since the second tenant starts as a copy of them, and
        // precede StartModule, so that the module starts with the tenant's file already in the
        // settings.
        MakeSecondTenant();
        StartModule();
        TakeAccess();
    }
    void TearDown() override {
        // The use case is asked for first, because it is missing when SetUp stopped before the
        // module started. The second database is closed while its model still exists, before the
        // base tears down.
        if (auto* uc = Uc()) uc->GetModel()->CloseSecond();
        MainCommandTest::TearDown();
    }
    // Returns the new row's id. Failures use EXPECT, because GoogleTest's ASSERT macros return
    // without a value and do not compile in a function that returns one.
    static T_ID AddProfil(IWorkSpace& ws, T_ID gruppe, const T_LStringW& kurz, const T_LStringW& bez) {
        T_Error err;
        T_VelmarBO_ProfileAllg p;
        p.Rec().SetProfilgruppe(gruppe);
        p.Rec().SetKurzbezeichnung(kurz);
        p.Rec().SetBezeichnung(bez);
        EXPECT_TRUE(p.Insert(ws, err)) << ErrorText(err).ToUtf8();
        return p.GetKid();
    }
    static T_ID AddSerie(IWorkSpace& ws, T_ID gruppe, const T_LStringW& kurz) {
        T_Error err;
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(gruppe);
        s.Rec().SetKurzbezeichnung(kurz);
        EXPECT_TRUE(s.Insert(ws, err)) << ErrorText(err).ToUtf8();
        return s.GetKid();
    }
    // The supplier's tenant: the same manufacturer with a new profile, a changed designation and
    // a series less.
    void MakeSecondTenant() {
        T_Error err;
        second = Path("lieferant.db");
        // A failed ASSERT leaves this helper only; SetUp goes on with the next statement after the
        // call.
        ASSERT_TRUE(ALU_BackupDatabase(WorkSpace(), second, err)) << ErrorText(err).ToUtf8();
        auto ws = T_SqliteWorkSpace::Open(second, err);
        ASSERT_TRUE(ws);
        // The group is looked up by its short name in the copy, so the new profile is attached to
        // a row of the database it is written to.
        T_ID g = FindId(*ws, "ALU_PROFILGRUPPEN", L"MX70");
        AddProfil(*ws, g, L"P300", L"Pfosten");
        ASSERT_TRUE(ws->Execute("UPDATE ALU_PROFILEALLG SET BEZEICHNUNG = 'Fluegel neu' WHERE KURZBEZ = 'P200'", {}, err));
        ASSERT_TRUE(ws->Execute("DELETE FROM ALU_SERIENALLG WHERE KURZBEZ = 'S2'", {}, err));
        // Closes the connection before the settings name the file, so the module later opens a
        // database nobody else in the test holds.
        ws.reset();
        TGetSettings().SetMandantDatei(L"LIEFERANT", second);
    }
    // Gives a null id when no row has the short name, which tests use to prove that a row is gone.
    // The table name is joined into the statement because SQL parameters can stand for values but
    // not for identifiers; the short name is bound.
    static T_ID FindId(IWorkSpace& ws, const std::string& table, const T_LStringW& kurz) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(ws.Query("SELECT ID FROM " + table + " WHERE KURZBEZ = ?1", {kurz}, rows, err));
        return rows.empty() ? T_ID() : T_ID(std::get<int64_t>(rows[0][0]));
    }
    // May be null while the use case does not run, which TearDown checks. M() dereferences it
    // unchecked and so belongs after StartModule.
    T_Uc_VelmarDiff* Uc() { return TGetUcServer().Get<T_Uc_VelmarDiff>(); }
    T_Pac_Model_VelmarDiff& M() { return *Uc()->GetModel(); }
    // Position of the first entry with exactly this text, or -1 if there is none.
    static int Pick(T_ComboBox* box, const T_LStringW& text) {
        for (size_t i = 0; i < box->GetEntries().size(); ++i)
            if (box->GetEntries()[i].text == text) return static_cast<int>(i);
        return -1;
    }
    // Answers the data-selection dialog with the manufacturers of both sides; the differences
    // are not shown at once (the user unticks that) unless zeigen.
    void Select(const wchar_t* key, bool zeigen = false) {
        // The manufacturer's name is copied into the lambda, because the answer runs later, when a
        // command opens the dialog. The same answer serves three dialogs, selection,
        // reconciliation and transfer, which is why the tick box is optional and a disabled box is
        // left with what it shows.
        Modal().AnswerDialog(key, [name = herstellerName, zeigen](T_DialogWindow& w) {
            auto* mine = w.Find<T_ComboBox>(T_Pac_View_VelmarDiff_SelectData::ID_HERSTELLER);
            auto* theirs = w.Find<T_ComboBox>(T_Pac_View_VelmarDiff_SelectData::ID_HERSTELLER2);
            EXPECT_TRUE(mine && theirs);
            if (!mine || !theirs) return false;
            if (auto* tick = w.Find<T_CheckBox>(T_Pac_View_VelmarDiff_SelectData::ID_OPTION2)) {
                EXPECT_TRUE(tick->Check(zeigen));
            }
            if (mine->IsEnabled()) {
                EXPECT_TRUE(mine->Choose(Pick(mine, name)));
            }
            if (theirs->IsEnabled()) {
                EXPECT_TRUE(theirs->Choose(Pick(theirs, name)));
            }
            return true;
        });
    }
    // Runs a determination from queueing the answer to checking the state. The answer must be
    // queued before Exec, which opens the dialog. The ASSERT ends this helper only, so a test that
    // must not go on after a failure has to check HasFatalFailure itself.
    void Determine() {
        Select(L"TST_DIFF_SELECT_DATA");
        Exec(1770);
        ASSERT_EQ(MainModel().GetMaster2D_DiffState(), 2) << LastText().ToUtf8();
    }
    // The entries of a kind of data that differ: short name and database action.
    std::map<T_LStringW, int> Differences(const char* kind) {
        // Equal entries are left out, so comparing the whole map also fails on a difference nobody
        // expected. The short name is the key: two differing entries of one kind with the same
        // short name would share a place, and the later one would win.
        std::map<T_LStringW, int> out;
        const T_DiffResult& r = M().GetResult();
        for (const auto& e : r.entries)
            if (std::strcmp(r.kinds[e.kind].def->name, kind) == 0 && e.db != DIFF_DB_GLEICH) out[e.kurz] = e.db;
        return out;
    }
    // The pointer leads into the model's result and holds as long as that result is not built
    // anew; after another determination it has to be fetched again. Null means no entry of that
    // kind has the short name.
    const T_DiffEntry* Entry(const char* kind, const T_LStringW& kurz) {
        const T_DiffResult& r = M().GetResult();
        for (const auto& e : r.entries)
            if (std::strcmp(r.kinds[e.kind].def->name, kind) == 0 && e.kurz == kurz) return &e;
        return nullptr;
    }
    // The panes of a running viewer.
    static T_TreeView* Tree(T_DialogWindow& w) {
        auto* p = w.FindById(T_Pac_View_VelmarDiffViewer::ID_BAUM);
        return p ? p->Find<T_TreeView>(T_Pac_View_VelmarDiffViewerTree::ID_BAUM) : nullptr;
    }
    static T_ListView* List(T_DialogWindow& w) {
        auto* p = w.FindById(T_Pac_View_VelmarDiffViewer::ID_LISTE);
        return p ? p->Find<T_ListView>(T_Pac_View_VelmarDiffViewerListe::ID_LISTE) : nullptr;
    }
    static T_ListView* Detail(T_DialogWindow& w) {
        auto* p = w.FindById(T_Pac_View_VelmarDiffViewer::ID_DETAIL);
        return p ? p->Find<T_ListView>(T_Pac_View_VelmarDiffViewerDetail::ID_LISTE) : nullptr;
    }
    // Finds a node by the start of its text. Callers pass the caption with " (" behind it, so that
    // "AB (" finds "AB (3)" but not "ABC (3)".
    static T_TreeItem* Node(T_TreeView* tree, const std::wstring& start) {
        return tree->FindFirst([&start](const T_TreeItem& i) { return std::wstring(i.GetText()).rfind(start, 0) == 0; });
    }
    // Searches the rows shown at the moment, so the number is good until the list is filled again;
    // -1 means the short name is not listed.
    static int Row(T_ListView* list, const T_LStringW& kurz) {
        for (int r = 0; r < list->GetRowCount(); ++r)
            if (list->GetRow(r).GetColumnText(0) == kurz) return r;
        return -1;
    }
    // Ids of the working side's rows, set in SetUp. The demo fixture skips that SetUp, so they
    // carry no demo rows there.
    T_ID hersteller, gruppe, p100, p200;
    T_LStringW second;
    // Read by Select at the time of the call; the demo fixture replaces it with its own
    // manufacturer.
    T_LStringW herstellerName = L"MUSTERALU";
};

// The demo catalogue and the supplier's tenant the demo writes beside it.
class VergleichDemo : public Vergleich {
protected:
    // Calls the SetUp of MainCommandTest and not that of Vergleich, so the small catalogue with
    // MX70 is not mixed into the demo data. The supplier's database is made from the finished demo
    // catalogue and therefore comes second.
    void SetUp() override {
        MainCommandTest::SetUp();
        TGetSettings().SetBool(L"MASTER2D", L"stammdatenmandant", true);
        T_Error err;
        ASSERT_TRUE(CreateDemoCatalogue(WorkSpace(), err)) << ErrorText(err).ToUtf8();
        second = Path("pexum-lieferant.db");
        ASSERT_TRUE(CreateDemoZweitmandant(WorkSpace(), second, err)) << ErrorText(err).ToUtf8();
        TGetSettings().SetMandantDatei(L"LIEFERANT", second);
        herstellerName = L"ALUMUSTER";
        StartModule();
        TakeAccess();
    }
    // The reconciliation with the supplier, and in its viewer the user sets the series to be
    // removed (1799); more looks further in the viewer.
    void ReconcileRemovingSeries(const T_LStringW& serie, std::function<bool(T_DialogWindow&)> more = {}) {
        // Goes through determination and reconciliation and queues the viewer's answer, which runs
        // in the Exec at the end. As the ASSERT on state 3 leaves only this helper, callers check
        // HasFatalFailure before they rely on the result.
        Determine();
        Select(L"TST_DIFF_ABGLEICH_DATA");
        Exec(1773);
        ASSERT_EQ(MainModel().GetMaster2D_DiffState(), 3) << LastText().ToUtf8();
        Modal().AnswerDialog(L"TST_DIFFVIEW_ABGLEICH_HEADER", [serie, more](T_DialogWindow& w) {
            T_TreeView* tree = Tree(w);
            T_ListView* list = List(w);
            if (!tree || !list) return false;
            EXPECT_TRUE(tree->SelectItem(Node(tree, TGetResource().GetText(L"TST_DIFF_ART_SerienAllg") + L" (")));
            EXPECT_TRUE(list->SelectRows({Row(list, serie)}));
            EXPECT_TRUE(T_TSTCommandFactory::SendCommand(1799));
            // An empty function object converts to false, so without a further look the viewer is
            // simply confirmed; otherwise the callback decides, and it sees the list after command
            // 1799.
            return !more || more(w);
        });
        Exec(1774);
    }
    // The short name of the first (or last) row of a table in the demo's first profile group.
    T_LStringW Kurz(const char* table, bool letzte) {
        // First and last go by id, within the manufacturer's group with the lowest id. Only the
        // sort direction changes with letzte. With no row the result is empty, which the demo test
        // that relies on both names asserts against.
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(WorkSpace().Query(std::string("SELECT KURZBEZ FROM ") + table +
                                          " WHERE PROFILGRUPPE_ID = (SELECT G.ID FROM ALU_PROFILGRUPPEN G JOIN ALU_HERSTELLER H ON "
                                          "G.HERSTELLER_ID = H.ID WHERE H.KURZBEZ = 'ALUMUSTER' ORDER BY G.ID LIMIT 1) ORDER BY ID " +
                                          (letzte ? "DESC" : "ASC") + " LIMIT 1",
                                      {}, rows, err));
        return rows.empty() ? T_LStringW() : std::get<T_LStringW>(rows[0][0]);
    }
};
}  // namespace

// The demo's pair shows each kind of entry: the supplier's new profile, the profile whose
// designation it changed (that field alone) and the series it no longer has.
TEST_F(VergleichDemo, TheDemoPairShowsANewAChangedAndARemovedEntry) {
    const std::string before = Catalogue(WorkSpace());
    const T_LStringW geaendert = Kurz("ALU_PROFILEALLG", false), entfernt = Kurz("ALU_SERIENALLG", true);
    ASSERT_FALSE(geaendert.empty());
    ASSERT_FALSE(entfernt.empty());
    Determine();
    EXPECT_EQ(Catalogue(WorkSpace()), before);
    // The whole map is compared, so a third differing profile would fail as well as a missing one.
    EXPECT_EQ(Differences("ProfileAllg"), (std::map<T_LStringW, int>{{geaendert, DIFF_DB_AENDERN}, {L"NEU-100", DIFF_DB_EINFUEGEN}}));
    EXPECT_EQ(Differences("SerienAllg"), (std::map<T_LStringW, int>{{entfernt, DIFF_DB_LOESCHEN}}));
    const T_DiffEntry* changed = Entry("ProfileAllg", geaendert);
    ASSERT_TRUE(changed);
    // The entry stores indexes of differing fields, not names. Its kind leads to the table
    // definition, whose field list turns the index into "Bezeichnung".
    ASSERT_EQ(changed->fields.size(), 1u);
    EXPECT_STREQ(M().GetResult().kinds[changed->kind].def->fields[changed->fields[0]].name, "Bezeichnung");
}

// An entry of a kind without a short name is listed by what names it to a user (its designation,
// its number), never by the comparison's own counter ("#0").
TEST_F(VergleichDemo, AnEntryWithoutAShortNameIsListedByItsNameNotByACounter) {
    Determine();
    int listed = 0;
    for (const T_DiffEntry& e : M().GetResult().entries) {
        // A kind with a short-name field has an index of 0 or more there and is not the subject of
        // this test.
        if (M().GetResult().kinds[e.kind].kurzField >= 0) continue;
        ++listed;
        EXPECT_NE(e.kurz.rfind(L"#", 0), 0u) << M().GetResult().kinds[e.kind].def->name << ": " << e.kurz.ToUtf8();
    }
    // Without this check the loop would also pass if the demo held no such entry at all.
    EXPECT_GT(listed, 0) << "the demo pair has entries of kinds without a short name";
}

TEST_F(Vergleich, DeterminationFindsEachKindOfEntryAndChangesNothing) {
    // Taken before the command, so that the comparison afterwards covers the determination and
    // nothing else.
    const std::string before = Catalogue(WorkSpace());
    Determine();
    EXPECT_EQ(Catalogue(WorkSpace()), before) << "the working catalogue stays as it was";
    EXPECT_EQ(Differences("ProfileAllg"), (std::map<T_LStringW, int>{{L"P200", DIFF_DB_AENDERN}, {L"P300", DIFF_DB_EINFUEGEN}}));
    EXPECT_EQ(Differences("SerienAllg"), (std::map<T_LStringW, int>{{L"S2", DIFF_DB_LOESCHEN}}));
    // The profile added to the group in the second tenant does not make the group itself differ.
    EXPECT_TRUE(Differences("Profilgruppen").empty());
    const T_DiffEntry* changed = Entry("ProfileAllg", L"P200");
    ASSERT_TRUE(changed);
    ASSERT_EQ(changed->fields.size(), 1u) << "only the designation changed";
    EXPECT_STREQ(M().GetResult().kinds[changed->kind].def->fields[changed->fields[0]].name, "Bezeichnung");
    // Equal entries stay in the result, P100 for one; they are left out by Differences, not by the
    // comparison.
    EXPECT_EQ(M().GetResult().Count(DIFF_DB_GLEICH) > 0, true);
}

TEST_F(Vergleich, TheViewerShowsTreeListFilterAndDetail) {
    Determine();
    // Set at the end of the dialog's answer and checked after Exec. If the viewer did not open, or
    // the answer left early, the checks inside would not have run, and this flag tells.
    bool seen = false;
    Modal().AnswerDialog(L"TST_DIFFVIEW_ERMITTLUNG_HEADER", [this, &seen](T_DialogWindow& w) {
        EXPECT_NE(w.GetText().find(L"MUSTERALU (LIEFERANT)"), T_LStringW::npos) << w.GetText().ToUtf8();
        T_TreeView* tree = Tree(w);
        T_ListView* list = List(w);
        T_ListView* detail = Detail(w);
        if (!tree || !list || !detail) {
            ADD_FAILURE() << "a pane is missing";
            return false;
        }
        EXPECT_TRUE(tree->SelectItem(Node(tree, TGetResource().GetText(L"TST_DIFF_ART_ProfileAllg") + L" (")));
        // P100 belongs to the same kind but is equal on both sides, so the list holds P200 and
        // P300.
        EXPECT_EQ(list->GetRowCount(), 2) << "the changed and the new profile";
        int p200 = Row(list, L"P200");
        EXPECT_TRUE(list->SelectRows({p200}));
        // The row is searched by the field's caption, as its position depends on the field order.
        // Column 1 then has the working value and column 2 the supplier's.
        int bez = -1;
        for (int r = 0; r < detail->GetRowCount(); ++r)
            if (detail->GetRow(r).GetColumnText(0) == TGetResource().GetText(L"TST_DIFF_FELD_Bezeichnung")) bez = r;
        EXPECT_GE(bez, 0);
        if (bez >= 0) {
            EXPECT_EQ(detail->GetRow(bez).GetColumnText(1), T_LStringW(L"Fluegel"));
            EXPECT_EQ(detail->GetRow(bez).GetColumnText(2), T_LStringW(L"Fluegel neu"));
            EXPECT_NE(detail->GetRowBackground(bez), 0u) << "a changed field is marked";
        }
        // The filter narrows the list to the new profile.
        Modal().AnswerDialog(L"TST_DIFF_SUCHFILTER", [](T_DialogWindow& f) {
            return f.Find<T_Edit>(T_Pac_View_VelmarDiffViewerFilter::ID_FILTER1)->Type(L"p3");
        });
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(4950));
        EXPECT_EQ(list->GetRowCount(), 1);
        EXPECT_EQ(list->GetRow(0).GetColumnText(0), T_LStringW(L"P300"));
        // Takes the filter away again: the list returns from one row to two.
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(4951));
        EXPECT_EQ(list->GetRowCount(), 2);
        // Outside the reconciliation there are no data actions.
        EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1793));
        seen = true;
        return true;
    });
    Exec(1771);
    EXPECT_TRUE(seen);
}

// The viewer's report: first in the detail's menu, the entry list's only entry outside update
// mode, and it shows the list. A filter's detail is the entry the list keeps.
TEST_F(Vergleich, TheReportIsOfferedAndTheDetailFollowsTheFilter) {
    Determine();
    bool seen = false;
    Modal().AnswerDialog(L"TST_DIFFVIEW_ERMITTLUNG_HEADER", [this, &seen](T_DialogWindow& w) {
        T_TreeView* tree = Tree(w);
        T_ListView* list = List(w);
        T_ListView* detail = Detail(w);
        if (!tree || !list || !detail) {
            ADD_FAILURE() << "a pane is missing";
            return false;
        }
        // Reduces a context menu to its command ids in order, with 0 for a separator, so that a
        // whole menu can be compared at once. A list without a menu gives an empty vector.
        auto ids = [](T_Widget* l) {
            std::vector<int> out;
            if (l && l->GetContextMenu())
                for (const auto& i : l->GetContextMenu()->items) out.push_back(i.separator ? 0 : i.commandId);
            return out;
        };
        EXPECT_EQ(ids(list), (std::vector<int>{50450}));
        EXPECT_EQ(ids(detail), (std::vector<int>{50450, 0, 4955, 4956, 4957}));
        EXPECT_TRUE(tree->SelectItem(Node(tree, TGetResource().GetText(L"TST_DIFF_ART_ProfileAllg") + L" (")));
        EXPECT_TRUE(list->SelectRows({Row(list, L"P200")}));
        auto* kopf = w.FindById(T_Pac_View_VelmarDiffViewer::ID_DETAIL)->Find<T_Label>(T_Pac_View_VelmarDiffViewerDetail::ID_LABEL);
        EXPECT_NE(kopf->GetText().find(L"P200"), T_LStringW::npos) << kopf->GetText().ToUtf8();
        // Documents are counted relative to this number, so reports opened earlier would not
        // disturb the checks.
        const size_t vorher = Modal().OpenedDocuments().size();
        // Command 50450 is shared by both lists, so the focus is set before either run. The count
        // has to rise by one for the detail and by one more for the list.
        detail->SetFocus();
        EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(50450));
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(50450));
        EXPECT_EQ(Modal().OpenedDocuments().size(), vorher + 1) << "the detail's report is shown";
        list->SetFocus();
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(50450));
        EXPECT_EQ(Modal().OpenedDocuments().size(), vorher + 2) << "the list's report is shown";
        // The filter leaves P300 only: the detail shows it, not P200.
        Modal().AnswerDialog(L"TST_DIFF_SUCHFILTER", [](T_DialogWindow& f) {
            return f.Find<T_Edit>(T_Pac_View_VelmarDiffViewerFilter::ID_FILTER1)->Type(L"p3");
        });
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(4950));
        EXPECT_EQ(list->GetRowCount(), 1);
        // P200 was selected and is filtered out. The heading must name P300 now, and the next line
        // makes sure the old name is not left standing beside it.
        EXPECT_NE(kopf->GetText().find(L"P300"), T_LStringW::npos) << kopf->GetText().ToUtf8();
        EXPECT_EQ(kopf->GetText().find(L"P200"), T_LStringW::npos) << kopf->GetText().ToUtf8();
        // A filter that leaves nothing leaves no detail.
        Modal().AnswerDialog(L"TST_DIFF_SUCHFILTER", [](T_DialogWindow& f) {
            return f.Find<T_Edit>(T_Pac_View_VelmarDiffViewerFilter::ID_FILTER1)->Type(L"gibtsnicht");
        });
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(4950));
        EXPECT_EQ(list->GetRowCount(), 0);
        EXPECT_EQ(detail->GetRowCount(), 0);
        EXPECT_EQ(kopf->GetText().find(L"P300"), T_LStringW::npos) << kopf->GetText().ToUtf8();
        seen = true;
        return true;
    });
    Exec(1771);
    EXPECT_TRUE(seen);
}

// Follows one update from start to end and sets the actions in three ways: on a selected entry,
// through the bulk dialog and through a tree node's dialog. The tables are then read directly, and
// a second determination must find nothing left to do.
TEST_F(Vergleich, ActionsPerEntryNodeAndInBulkAreTransferredAndThenNothingDiffers) {
    Determine();
    Select(L"TST_DIFF_ABGLEICH_DATA");
    Exec(1773);
    ASSERT_EQ(MainModel().GetMaster2D_DiffState(), 3) << LastText().ToUtf8();
    Modal().AnswerDialog(L"TST_DIFFVIEW_ABGLEICH_HEADER", [this](T_DialogWindow& w) {
        T_TreeView* tree = Tree(w);
        T_ListView* list = List(w);
        if (!tree || !list) return false;
        EXPECT_TRUE(tree->SelectItem(Node(tree, TGetResource().GetText(L"TST_DIFF_ART_ProfileAllg") + L" (")));
        // Per entry: the new profile is not inserted, then inserted after all.
        EXPECT_TRUE(list->SelectRows({Row(list, L"P300")}));
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(1795));
        EXPECT_EQ(Entry("ProfileAllg", L"P300")->action, DIFF_DA_NICHT_EINFUEGEN);
        // The row is searched and selected again before the second command, instead of relying on
        // the selection outliving the first.
        EXPECT_TRUE(list->SelectRows({Row(list, L"P300")}));
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(1793));
        EXPECT_EQ(Entry("ProfileAllg", L"P300")->action, DIFF_DA_EINFUEGEN);
        // In bulk: the changed profile takes the designation over, field by field.
        EXPECT_TRUE(list->SelectRows({Row(list, L"P200")}));
        Modal().AnswerDialog(L"TST_DIFF_DETAILED_DATAACTION", [](T_DialogWindow& d) {
            auto* items = d.Find<T_ListView>(T_Pac_View_VelmarDiffViewerMassData::ID_LISTE);
            // One row, because the designation is the one field in which P200 differs.
            EXPECT_EQ(items->GetRowCount(), 1);
            EXPECT_TRUE(items->SelectRows({0}));
            EXPECT_TRUE(T_TSTCommandFactory::SendCommand(1790));
            return true;
        });
        // Opens the bulk dialog queued just above. Its command 1790 acts on the item, and the
        // entry's own action has to follow from it once the dialog is confirmed.
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(1787));
        EXPECT_EQ(Entry("ProfileAllg", L"P200")->action, DIFF_DA_ABGLEICHEN);
        // Per node: the series the supplier dropped goes.
        EXPECT_TRUE(tree->SelectItem(Node(tree, TGetResource().GetText(L"TST_DIFF_ART_SerienAllg") + L" (")));
        Modal().AnswerDialog(L"TST_DIFF_FORDATAACTION", [](T_DialogWindow& d) {
            // The node's dialog is addressed by the control's number, and the choice by its
            // displayed text, which Pick turns into a position.
            auto* removal = d.Find<T_ComboBox>(6);
            EXPECT_TRUE(removal->Choose(Pick(removal, TGetResource().GetText(L"TST_DIFF_DA_8"))));
            return true;
        });
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(1803));
        EXPECT_EQ(Entry("SerienAllg", L"S2")->action, DIFF_DA_ENTFERNEN);
        return true;
    });
    // Everything in the lambda above runs in here; the actions it sets stay in the model for the
    // transfer that follows.
    Exec(1774);
    Select(L"TST_DIFF_STDUPDATEUEBERTRAGEN");
    Exec(1775);
    ASSERT_EQ(MainModel().GetMaster2D_DiffState(), 4) << LastText().ToUtf8();
    EXPECT_FALSE(Uc()->GetLastLog().empty()) << "the transfer wrote its log";

    T_ID p300 = FindId(WorkSpace(), "ALU_PROFILEALLG", L"P300");
    ASSERT_FALSE(p300.IsNull());
    std::vector<T_Row> rows;
    T_Error err;
    // The new row's group must be the id of the working side's own group, which shows that the
    // reference was carried over to a row that exists here.
    ASSERT_TRUE(WorkSpace().Query("SELECT PROFILGRUPPE_ID FROM ALU_PROFILEALLG WHERE ID = ?1", {p300.GetValue()}, rows, err));
    EXPECT_EQ(std::get<int64_t>(rows[0][0]), gruppe.GetValue()) << "the new profile belongs to the working group";
    ASSERT_TRUE(WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_PROFILEALLG WHERE ID = ?1", {p200.GetValue()}, rows, err));
    EXPECT_EQ(std::get<T_LStringW>(rows[0][0]), T_LStringW(L"Fluegel neu"));
    EXPECT_TRUE(FindId(WorkSpace(), "ALU_SERIENALLG", L"S2").IsNull());

    // A fresh comparison is the strongest check of the transfer: the sum over insertions, changes
    // and deletions has to be 0, which allows none of the three.
    Determine();
    EXPECT_EQ(M().GetResult().Count(DIFF_DB_EINFUEGEN) + M().GetResult().Count(DIFF_DB_AENDERN) + M().GetResult().Count(DIFF_DB_LOESCHEN), 0);
}

// Every writing statement of the transfer fails once in turn (the disk is full from there on):
// each failure leaves the catalogue as it was, is shown, and leaves no transferred update.
TEST_F(Vergleich, AFailureInTheTransferLeavesTheWorkingDatabaseAsItWasAndIsReported) {
    Determine();
    Select(L"TST_DIFF_ABGLEICH_DATA");
    Exec(1773);
    ASSERT_EQ(MainModel().GetMaster2D_DiffState(), 3);
    // The removal is written straight into the result instead of going through the viewer, so that
    // a delete is among the statements that get their turn to fail.
    for (auto& e : const_cast<T_DiffResult&>(M().GetResult()).entries)
        if (e.db == DIFF_DB_LOESCHEN) e.action = DIFF_DA_ENTFERNEN;
    const std::string before = Catalogue(WorkSpace());
    std::vector<std::string> unexpected;
    auto keep = Modal().onUnexpected;
    // The failures bring up messages that no test step has queued an answer for. They are
    // collected here for the length of the loop, so that they do not count as errors of the test.
    Modal().onUnexpected = [&unexpected](const std::string& what) { unexpected.push_back(what); };
    int failures = 0;
    bool done = false;
    // In round n the n-th write and those after it fail: round 1 stops the transfer at its first
    // write, round 2 at its second. The first round in which the fault does not fire has let the
    // transfer run to its end, and the loop stops. The bound of 60 keeps it finite; reaching it
    // leaves done false and fails the test.
    for (int n = 1; n < 60 && !done; ++n) {
        SCOPED_TRACE(n);
        // A failed transfer falls back to state 2, so state 3 is set again to let the next round
        // start. The dialog's answer is used up by a round as well and has to be queued anew.
        MainModel().SetDiffStateToSection(3);
        Select(L"TST_DIFF_STDUPDATEUEBERTRAGEN");
        const size_t shown = Modal().Messages().size();
        bool fired = false;
        {
            // The fault lives in this inner block only, so the checks after it read a database
            // that works normally. Whether it fired must be asked before the block ends.
            T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(n));
            Exec(1775);
            fired = fault.Fired();
        }
        if (!fired) {
            done = true;
            break;
        }
        ++failures;
        EXPECT_EQ(Catalogue(WorkSpace()), before);
        // An open transaction would hide a missing rollback: the catalogue could look right on
        // this connection and still be undecided.
        EXPECT_FALSE(WorkSpace().IsInTransaction());
        EXPECT_EQ(MainModel().GetMaster2D_DiffState(), 2) << "a failed transfer is not a transferred update";
        EXPECT_GT(Modal().Messages().size(), shown) << "the failure is reported";
    }
    // The replaced handler refers to a local vector, so the old one has to be back before the test
    // ends.
    Modal().onUnexpected = keep;
    EXPECT_TRUE(done);
    // Guards the loop: with a fault that hardly ever fired, the checks in it would have proved
    // little.
    EXPECT_GT(failures, 3) << "the transfer's own writes were among those that failed";
    EXPECT_EQ(MainModel().GetMaster2D_DiffState(), 4);
    EXPECT_FALSE(FindId(WorkSpace(), "ALU_PROFILEALLG", L"P300").IsNull());
}

// Goes through four unusable files: one that does not exist, one that holds plain text and two
// databases whose schema version is too high or too low. The user must be told the matching reason
// and the file, and the selection dialog must offer no manufacturer from it.
TEST_F(Vergleich, ASecondTenantThatCannotBeReadIsNamedWithWhatIsWrong) {
    std::ofstream(File("text.db")) << "no database\n";
    {
        // Both databases get the full set of tables, so the version number is all that sets them
        // apart from a usable one. The block closes them before the module tries to open them.
        T_Error err;
        auto other = T_SqliteWorkSpace::Open(Path("alt.db"), err);
        ASSERT_TRUE(other);
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*other, AllTableDefs(), err));
        ASSERT_TRUE(other->Execute("PRAGMA user_version = 99", {}, err));
        auto older = T_SqliteWorkSpace::Open(Path("alt0.db"), err);
        ASSERT_TRUE(older);
        ASSERT_TRUE(T_SchemaRegistry::RegisterTables(*older, AllTableDefs(), err));
        ASSERT_TRUE(older->Execute("PRAGMA user_version = 0", {}, err));
    }
    struct Case {
        std::string file;
        const wchar_t* key;
    };
    for (const Case& c : {Case{"fehlt.db", L"TST_MSG_DB_FEHLT"}, Case{"text.db", L"TST_MSG_FREMDE_DATENBANK"},
                          Case{"alt.db", L"TST_MSG_DB_ZU_NEU"}, Case{"alt0.db", L"TST_MSG_DB_ANDERE_VERSION"}}) {
        SCOPED_TRACE(c.file);
        TGetSettings().SetMandantDatei(L"LIEFERANT", Path(c.file));
        // Drops the second database of the round before, so that the command opens the file just
        // named in the settings.
        M().CloseSecond();
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_DIFF_SELECT_DATA", [](T_DialogWindow& w) {
            // After the message the dialog still opens, with an empty list for the second side;
            // returning false cancels it.
            EXPECT_TRUE(w.Find<T_ComboBox>(T_Pac_View_VelmarDiff_SelectData::ID_HERSTELLER2)->GetEntries().empty());
            return false;
        });
        Exec(1770);
        ASSERT_FALSE(Modal().Messages().empty());
        const T_LStringW shown = Modal().Messages().back().text;
        // The first 20 characters are compared, enough to tell the message from the others without
        // depending on how the rest is worded. The path is looked for separately below.
        EXPECT_EQ(shown.find(TGetResource().GetText(c.key, Path(c.file)).substr(0, 20)), 0u) << shown.ToUtf8();
        EXPECT_NE(shown.find(Path(c.file)), T_LStringW::npos) << "the file is named";
    }
}

// A tenant change leaves no manufacturer of the other tenant chosen: confirming then says what is
// missing instead of comparing with a manufacturer the chosen tenant may not have.
TEST_F(Vergleich, ATenantChangeWithoutASecondManufacturerIsRefused) {
    Determine();
    // The new tenant points to the same file and so has the same manufacturer. If the choice is
    // empty afterwards, the tenant change did that, not a name missing on the other side.
    TGetSettings().SetMandantDatei(L"ANDERER", second);
    Modal().AnswerDialog(L"TST_DIFF_ABGLEICH_DATA", [](T_DialogWindow& w) {
        auto* tenants = w.Find<T_ComboBox>(T_Pac_View_VelmarDiff_SelectData::ID_MANDANT);
        auto* theirs = w.Find<T_ComboBox>(T_Pac_View_VelmarDiff_SelectData::ID_HERSTELLER2);
        EXPECT_GE(theirs->GetCurrent(), 0) << "the manufacturer of the determination is preselected";
        EXPECT_TRUE(tenants->Choose(Pick(tenants, L"ANDERER")));
        EXPECT_EQ(theirs->GetCurrent(), -1);
        // Confirms with nothing chosen. This leads to the message queued below and then to the
        // dialog again, which the second answer cancels.
        return true;
    });
    Modal().AnswerMessage(L"TST_DIFF_AUSWAHL_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_DIFF_ABGLEICH_DATA", [](T_DialogWindow&) { return false; });
    Exec(1773);
    EXPECT_EQ(MainModel().GetMaster2D_DiffState(), 2) << "nothing was reconciled";
    EXPECT_TRUE(M().GetSecondHersteller().empty());
}

// Outside the reconciliation the filter's marks are disabled and unticked: confirming it keeps
// the entries the user kept out of the list there.
TEST_F(Vergleich, TheFilterKeepsTheHiddenActionsItDoesNotShow) {
    Determine();
    std::vector<int> hidden(T_Pac_Model_VelmarDiff::AllDataActions().size(), 0);
    // One flag is set in a list otherwise 0, so that a reset to all 0 or to all 1 would both show
    // up in the comparison at the end.
    hidden[1] = 1;
    M().SetDisabledAction(hidden);
    Modal().AnswerDialog(L"TST_DIFFVIEW_ERMITTLUNG_HEADER", [this](T_DialogWindow& w) {
        T_TreeView* tree = Tree(w);
        EXPECT_TRUE(tree->SelectItem(Node(tree, TGetResource().GetText(L"TST_DIFF_ART_ProfileAllg") + L" (")));
        // Confirmed without touching anything: what the filter writes back on its own is the point
        // of the test.
        Modal().AnswerDialog(L"TST_DIFF_SUCHFILTER", [](T_DialogWindow&) { return true; });
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(4950));
        return true;
    });
    Exec(1771);
    EXPECT_EQ(M().GetDisabledAction(), hidden);
}

// Cancelling the presets drops what was switched before the cancel.
TEST_F(Vergleich, CancelledImportPresetsKeepThePresetsAsTheyWere) {
    // Opens the presets, switches the profiles off and ends the dialog as asked. Both runs do the
    // same up to the last step, so a different outcome can come only from confirming or
    // cancelling.
    auto run = [this](bool confirm) {
        Modal().AnswerDialog(L"STDT_DIFF_IMPORTVORGABEN_EDIT", [confirm](T_DialogWindow& w) {
            auto* list = w.Find<T_ListView>(T_Pac_View_VelmarDiffImportVorgaben::ID_LISTE);
            int row = -1;
            for (int r = 0; r < list->GetRowCount(); ++r)
                if (list->GetRow(r).GetColumnText(0) == TGetResource().GetText(L"TST_DIFF_ART_ProfileAllg")) row = r;
            EXPECT_TRUE(list->SelectRows({row}));
            EXPECT_TRUE(T_TSTCommandFactory::SendCommand(1802));
            // The list shows the switch at once, before the dialog is confirmed, so the cancel
            // really has something to take back.
            EXPECT_EQ(list->GetRow(row).GetColumnText(2), TGetResource().GetText(L"TST_DIFF_IV_0"));
            return confirm;
        });
        Exec(1800);
    };
    run(false);
    EXPECT_EQ(M().GetImportVorgabe(L"ProfileAllg"), DIFF_IV_UEBERNEHMEN);
    run(true);
    EXPECT_EQ(M().GetImportVorgabe(L"ProfileAllg"), DIFF_IV_NICHT);
    // The presets decide the proposals of the reconciliation.
    Determine();
    Select(L"TST_DIFF_ABGLEICH_DATA");
    Exec(1773);
    // With the preset off, both proposals turn into their negative form: P300 is not inserted and
    // P200 is not changed.
    EXPECT_EQ(Entry("ProfileAllg", L"P300")->action, DIFF_DA_NICHT_EINFUEGEN);
    EXPECT_EQ(Entry("ProfileAllg", L"P200")->action, DIFF_DA_NICHT_AENDERN);
}

// The table report names a position of the detail: a variant's code or a row past the end names
// nothing, and nothing is shown for it.
TEST_F(Vergleich, TheTableReportIsOnlyMadeForTheTableRow) {
    Determine();
    ASSERT_TRUE(M().StartTreeQuery(T_ID(1)));
    int row = -1;
    // The model is asked directly, without a viewer. GetTextForVListItem fills one item per row,
    // and the row with P200 is remembered.
    for (int r = 0; r < M().GetCountItemListe(); ++r) {
        T_ListItem item;
        M().GetTextForVListItem(r, item);
        if (item.GetColumnText(0) == L"P200") row = r;
    }
    ASSERT_GE(row, 0);
    // The row must be saved as the selection before the detail is asked for, because the detail
    // call itself takes no row.
    M().SaveSelection(row);
    T_ListItemList rows = M().GetDiffDetailItemListe();
    int table = -1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].GetColumnText(1) == TGetResource().GetText(L"TST_DIFF_TABELLE")) table = static_cast<int>(i);
    ASSERT_GE(table, 0);
    // Covers both ends: a code far below zero, -1, the first position after the last row and one
    // far beyond it. With 12 rows the third would be 12, as the valid positions are 0 to 11.
    for (int position : {-7002, -1, static_cast<int>(rows.size()), 1 << 20}) {
        T_Report report;
        EXPECT_FALSE(M().GetDiffDetailTableReport(report, position)) << position;
    }
    T_Report report;
    ASSERT_TRUE(M().GetDiffDetailTableReport(report, table));
    EXPECT_EQ(report.ToHtml().find("<script"), std::string::npos);
}

// The data selection and the viewer's controller and view answer the class-name strings the
// panel and placement code receive, not their type names; the panes are still placed.
TEST_F(Vergleich, TheSelectionAndTheViewerAnswerTheirClassNameStrings) {
    // Finds the running component behind a dialog by comparing window addresses; null if none of
    // the running ones owns it.
    auto running = [](T_DialogWindow& w) -> T_Pac_Basis* {
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (p->GetDialogWindow() == &w) return p;
        return nullptr;
    };
    T_LStringW auswahl;
    Modal().AnswerDialog(L"TST_DIFF_SELECT_DATA", [&](T_DialogWindow& w) {
        if (T_Pac_Basis* p = running(w)) auswahl = p->ClassName();
        // Cancels the selection, since only the name was wanted; the determination proper is
        // started afresh further down.
        return false;
    });
    Exec(1770);
    EXPECT_EQ(auswahl, T_LStringW(L"T_Pac_StdTDiff_SelectData"));
    EXPECT_TRUE(Modal().AllAnswered());

    Determine();
    std::vector<T_LStringW> viewer;
    Modal().AnswerDialog(L"TST_DIFFVIEW_ERMITTLUNG_HEADER", [&](T_DialogWindow& w) {
        T_Pac_Basis* p = running(w);
        if (!p || !p->GetCtrlBasis() || !p->GetViewBasis()) return false;
        // The three names are copied out while the viewer is open, and compared after Exec, when
        // it is closed.
        viewer = {p->ClassName(), p->GetCtrlBasis()->ClassName(), p->GetViewBasis()->ClassName()};
        EXPECT_TRUE(Tree(w) && List(w) && Detail(w)) << "every pane has its place";
        return true;
    });
    Exec(1771);
    // The expected texts stand as the classes answer them, even where they differ from the type's
    // own name, so renaming a type must not change them.
    EXPECT_EQ(viewer, (std::vector<T_LStringW>{L"T_Pac_VelmarDiffViewer", L"T_Pac_Ctrl_StdTDiffViewer", L"T_Pac_Ctrl_VelmarDiffViewer"}));
}

// The demo's supplier dropped a series but kept the rows that name it as the series a finish
// table is valid in. The update viewer shows what the transfer does with every entry: such a row
// is not inserted (the list says why), what a removed series owns goes with it and is shown so,
// and afterwards each entry is where the list said it would be, with no row naming nothing.
TEST_F(VergleichDemo, TheTransferDoesWhatTheUpdateListShowsAndLeavesNothingNamingNothing) {
    const T_LStringW entfernt = Kurz("ALU_SERIENALLG", true);
    // What the list shows per entry (kind and natural key): the action column.
    std::map<std::pair<int, T_LStringW>, T_LStringW> shown;
    ReconcileRemovingSeries(entfernt, [&](T_DialogWindow& w) {
        T_TreeView* tree = Tree(w);
        T_ListView* list = List(w);
        // The predicate accepts the first node met, and the loop below collects whatever the list
        // shows for it, across kinds.
        EXPECT_TRUE(tree->SelectItem(tree->FindFirst([](const T_TreeItem&) { return true; })));
        // The action stands beside the entry's name and kind, in sight.
        if (list->GetColumns().size() < 3) return false;
        EXPECT_EQ(list->GetColumns()[2].caption, TGetResource().GetText(L"TST_DIFF_SP_DATENAKTION"));
        for (int r = 0; r < list->GetRowCount(); ++r) {
            // A row's data value is the entry's index in the result, which leads from the visible
            // text back to the kind and the natural key.
            const T_DiffEntry& e = M().GetResult().entries[static_cast<size_t>(list->GetRow(r).data.value)];
            shown[{e.kind, e.path}] = list->GetRow(r).GetColumnText(2);
        }
        return true;
    });
    ASSERT_FALSE(HasFatalFailure());
    // Texts are compared by their beginning in what follows, because the list may add a reason
    // behind the action's name.
    const T_LStringW insert = T_Pac_Model_VelmarDiff::DataActionText(DIFF_DA_EINFUEGEN),
                     notInsert = T_Pac_Model_VelmarDiff::DataActionText(DIFF_DA_NICHT_EINFUEGEN),
                     keep = T_Pac_Model_VelmarDiff::DataActionText(DIFF_DA_BEHALTEN),
                     remove = T_Pac_Model_VelmarDiff::DataActionText(DIFF_DA_ENTFERNEN);
    // A copy, because the determination near the end replaces the model's result, while the kinds'
    // names are still needed then.
    const T_DiffResult before = M().GetResult();
    int dangling = 0, owned = 0;
    for (const auto& [key, text] : shown) {
        const char* kind = before.kinds[key.first].def->name;
        if (std::strcmp(kind, "AusfTabSerie") == 0 && text.rfind(notInsert, 0) == 0) {
            ++dangling;
            EXPECT_NE(text.find(L"Serie"), T_LStringW::npos) << "the list names the field: " << text.ToUtf8();
        }
        // Something belongs to the removed series if the series appears in its natural key, as in
        // a key containing "SerienAllg:" and the short name. The series' own entry is left out by
        // its kind.
        if (std::strcmp(kind, "SerienAllg") != 0 && key.second.find(L"SerienAllg:" + entfernt) != T_LStringW::npos) {
            ++owned;
            EXPECT_EQ(text.rfind(remove, 0), 0u) << "what the series owns goes with it: " << key.second.ToUtf8() << " " << text.ToUtf8();
        }
    }
    // Both counters must have moved; otherwise the checks in the loop would have passed without
    // meeting a single case.
    EXPECT_GT(dangling, 0) << "the rows naming the dropped series are not inserted";
    EXPECT_GT(owned, 0);

    Select(L"TST_DIFF_STDUPDATEUEBERTRAGEN");
    Exec(1775);
    ASSERT_EQ(MainModel().GetMaster2D_DiffState(), 4) << LastText().ToUtf8();
    std::ifstream logFile(Uc()->GetLastLog().ToUtf8());
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    EXPECT_NE(log.find(TGetResource().GetText(L"TST_DIFF_UEBERSPRUNGEN", T_LStringW()).ToUtf8()), std::string::npos)
        << "the log says what was skipped";

    // No row of the working database names a series or finish table that is not there.
    std::vector<T_Row> rows;
    T_Error err;
    // Counts rows whose series or finish table has no matching id. A row with an empty reference
    // does not count, because NULL NOT IN a filled list gives NULL and not true.
    ASSERT_TRUE(WorkSpace().Query("SELECT COUNT(*) FROM ALU_SERIEZULAUSFUEHRUNG WHERE SERIE_ID NOT IN (SELECT ID FROM ALU_SERIENALLG) OR "
                                  "AUSF_ID NOT IN (SELECT ID FROM ALU_AUSFUEHRUNGTAB)",
                                  {}, rows, err))
        << ErrorText(err).ToUtf8();
    EXPECT_EQ(std::get<int64_t>(rows[0][0]), 0);

    // Each entry is where the list said: inserted ones are on both sides now, the ones not
    // inserted still only in the supplier's, kept ones still here, removed ones gone.
    Determine();
    // The same pair of kind and natural key finds an entry again after the transfer, although the
    // entries were built anew.
    std::map<std::pair<int, T_LStringW>, int> after;
    for (const auto& e : M().GetResult().entries) after[{e.kind, e.path}] = e.db;
    for (const auto& [key, text] : shown) {
        SCOPED_TRACE(before.kinds[key.first].def->name + std::string(" ") + key.second.ToUtf8() + " " + text.ToUtf8());
        auto it = after.find(key);
        // Not inserting is tested before inserting: if one text began with the other, the shorter
        // one tested first would catch both. An insertion counts as done when the entry is equal
        // on both sides, and a removal when neither side has it, so that no entry is found.
        if (text.rfind(notInsert, 0) == 0) {
            EXPECT_TRUE(it != after.end() && it->second == DIFF_DB_EINFUEGEN);
        } else if (text.rfind(insert, 0) == 0) {
            EXPECT_TRUE(it != after.end() && it->second == DIFF_DB_GLEICH);
        } else if (text.rfind(keep, 0) == 0) {
            EXPECT_TRUE(it != after.end() && it->second == DIFF_DB_LOESCHEN);
        } else if (text.rfind(remove, 0) == 0) {
            EXPECT_TRUE(it == after.end());
        }
    }
}

// A supplier's text longer than the editor takes, or a number outside the editor's range, is not
// taken into the comparison: the determination is refused naming table, record and field, and the
// working catalogue stays.
struct T_SupplierLimitCase {
    // Statement run on the supplier's database before the determination, with value bound to its
    // ?1.
    const char* sql;
    T_Value value;
    const wchar_t* message;
    // Parts the message has to contain, including the commas around them, so that a name is
    // matched as a whole item and not inside a longer word.
    const char *table, *field;
};
class VergleichLimits : public Vergleich, public ::testing::WithParamInterface<T_SupplierLimitCase> {};

TEST_P(VergleichLimits, ASupplierValueBeyondWhatItsEditorTakesIsRefused) {
    const T_SupplierLimitCase& c = GetParam();
    {
        // The value is written through a connection of its own, which closes with the block.
        T_Error err;
        auto ws = T_SqliteWorkSpace::Open(second, err);
        ASSERT_TRUE(ws);
        ASSERT_TRUE(ws->Execute(c.sql, {c.value}, err));
    }
    // Comes after the write, so that the determination opens the altered file anew.
    M().CloseSecond();
    const std::string before = Catalogue(WorkSpace());
    Select(L"TST_DIFF_SELECT_DATA");
    Modal().AnswerMessage(c.message, T_MessageBox::ResOk);
    Exec(1770);
    EXPECT_TRUE(Modal().AllAnswered());
    // A refused determination must not reach state 2, from which an update could be started.
    EXPECT_NE(MainModel().GetMaster2D_DiffState(), 2);
    ASSERT_FALSE(Modal().Messages().empty());
    const std::string said = Modal().Messages().back().text.ToUtf8();
    EXPECT_NE(said.find(c.table), std::string::npos) << said;
    EXPECT_NE(said.find(c.field), std::string::npos) << said;
    EXPECT_EQ(Catalogue(WorkSpace()), before);
}

// Every field of every kind the comparison shows reads as a word of the user's language in both
// languages, as its editor names it: never its declared name ("AbzugBld"), a key or a placeholder.
TEST_F(Vergleich, EveryFieldOfEveryKindHasACaptionInBothLanguages) {
    // Flags a text that still looks like a resource key: a known prefix, an underscore anywhere,
    // or an unresolved "@(" placeholder. "Breite" passes, "TST_X" and "a_b" do not.
    const std::wregex keyLike(LR"(^(TST|ALU|TDI32|DLG|FG|ROLL|PRFI)_|_|@\()");
    // A declared name a caption may equal: one plain word ("Breite", "Online").
    const std::wregex plainWord(LR"(^[A-Z][a-z]+$)");
    const T_LStringW before = TGetResource().GetLanguage();
    std::vector<std::string> faults;
    size_t fields = 0;
    // Walks the declarations themselves, so a newly declared field is covered without a change to
    // this test. Faults are collected rather than reported on the spot, to show the total first.
    for (const T_DiffKind& kind : T_VelmarDiffEngine::Kinds())
        for (size_t f = 0; f < kind.def->fields.size(); ++f) {
            const int fi = static_cast<int>(f);
            if (!T_VelmarDiffEngine::ShowsField(kind, fi)) continue;
            ++fields;
            const std::string where = std::string(kind.def->name) + "." + kind.def->fields[f].name;
            const std::wstring name = T_LStringW::FromUtf8(kind.def->fields[f].name);
            const T_LStringW key = T_VelmarDiffEngine::FieldCaptionKey(kind, fi);
            for (const wchar_t* lang : {L"de", L"en"}) {
                // Whether the text exists is asked per language before it is read, so a missing
                // caption is reported as missing and not judged by whatever a lookup would return.
                if (!TGetResource().HasText(key, lang)) {
                    faults.push_back(where + ": no " + T_LStringW(lang).ToUtf8() + " caption");
                    continue;
                }
                TGetResource().SetLanguage(lang);
                const std::wstring text = TGetResource().GetText(key);
                // Equal to the declared name is a fault unless the name is one plain word:
                // "Breite" may stay, while "AbzugBld" has a second capital and is reported.
                if (text.empty() || std::regex_search(text, keyLike) || (text == name && !std::regex_match(name, plainWord)))
                    faults.push_back(where + " (" + T_LStringW(lang).ToUtf8() + "): \"" + T_LStringW(text).ToUtf8() + "\"");
            }
        }
    // The language belongs to the shared resource object, so it has to be set back for the tests
    // that follow.
    TGetResource().SetLanguage(before);
    // A floor for the number of fields looked at, so that an empty or shortened list of kinds
    // cannot pass as free of faults.
    EXPECT_GT(fields, 600u) << "the kinds of the comparison are read from the declarations";
    EXPECT_EQ(faults.size(), 0u) << "fields without a caption of their own; the first of them:";
    // Names at most 20 faults, to keep the output readable; the check before it gives the full
    // number.
    for (size_t i = 0; i < faults.size() && i < 20; ++i) ADD_FAILURE() << faults[i];
}

// Why an entry is not inserted names the field as the user reads it, in the user's language:
// the rows naming a series the update removes are not inserted "(Series names nothing …)".
TEST_F(VergleichDemo, ACauseNamesTheFieldByItsCaption) {
    // Switches to English for this test. The member keeps the old language before the constructor
    // changes it, and the destructor restores it even when an ASSERT leaves the test early.
    struct Language {
        T_LStringW before = TGetResource().GetLanguage();
        Language() { TGetResource().SetLanguage(L"en"); }
        ~Language() { TGetResource().SetLanguage(before); }
    } english;
    ReconcileRemovingSeries(Kurz("ALU_SERIENALLG", true));
    ASSERT_FALSE(HasFatalFailure());
    int causes = 0;
    for (const T_DiffEntry& e : M().GetResult().entries) {
        // Only finish-table rows that will not be inserted are of interest; effective is what the
        // transfer would do with the entry.
        if (std::strcmp(M().GetResult().kinds[e.kind].def->name, "AusfTabSerie") != 0 || e.effective != DIFF_DA_NICHT_EINFUEGEN) continue;
        ++causes;
        EXPECT_EQ(e.cause, T_LStringW(L"Series names nothing in the working database")) << e.path.ToUtf8();
    }
    EXPECT_GT(causes, 0);
}

namespace {
// A finish group only the working database has, with a translated text, named by a finish table
// the update leaves unchanged and by a profile's finish-group row the update overwrites. Removed
// through the list, its entry says which references it clears; the transfer clears exactly those
// (the overwritten row names the supplier's group instead), takes the text along and leaves no row
// naming nothing.
TEST_F(VergleichDemo, ARemovedRowsPlainReferencesAreClearedAsTheListSays) {
    T_Error err;
    // Reads one number. No row and an empty value both give 0, so a check for 0 on a column needs
    // a separate check that the row exists.
    auto zahl = [&](const std::string& sql) {
        std::vector<T_Row> rows;
        EXPECT_TRUE(WorkSpace().Query(sql, {}, rows, err)) << sql << ErrorText(err).ToUtf8();
        return rows.empty() || std::holds_alternative<std::monostate>(rows[0][0]) ? int64_t(0) : std::stoll(ValueToText(rows[0][0]).ToUtf8());
    };
    const T_TableDef& gruppen = *FindTableDef("AusfGruppe");
    const int64_t standard = zahl("SELECT G.ID FROM ALU_AUSFGRUPPE G JOIN ALU_HERSTELLER H ON G.HERSTELLER_ID = H.ID WHERE "
                                  "H.KURZBEZ = 'ALUMUSTER' AND G.KURZBEZ = 'STANDARD'");
    ASSERT_NE(standard, 0);
    const int64_t neu = T_KidFactory::GetNewKid().GetValue();
    std::string spalten;
    // Builds the select list for a copy of the STANDARD row, in the same order as columnList. The
    // id becomes ?1, the short name 'NUR-HIER' and the rest keeps its own column, so columns ID,
    // KURZBEZ, BEZEICHNUNG give ?1, 'NUR-HIER' and the quoted BEZEICHNUNG.
    for (const T_FieldDef& f : gruppen.fields)
        spalten += std::string(spalten.empty() ? "" : ", ") +
                   (std::strcmp(f.column, "ID") == 0 ? "?1" : std::strcmp(f.column, "KURZBEZ") == 0 ? "'NUR-HIER'" : QuoteName(f.column));
    ASSERT_TRUE(WorkSpace().Execute("INSERT INTO ALU_AUSFGRUPPE (" + gruppen.columnList + ") SELECT " + spalten +
                                        " FROM ALU_AUSFGRUPPE WHERE ID = ?2",
                                    {neu, standard}, err))
        << ErrorText(err).ToUtf8();
    const std::string s = std::to_string(standard), n = std::to_string(neu);
    // One finish table and one profile row are taken from those naming STANDARD. Both are pointed
    // at the new group below, and the supplier still has them with STANDARD.
    const int64_t tabelle = zahl("SELECT MIN(ID) FROM ALU_AUSFUEHRUNGTAB WHERE AUSFGRUPPE_ID = " + s);
    const int64_t profilZeile = zahl("SELECT MIN(ID) FROM ALU_PROFAUSFGRUPPENTAB WHERE AUSFGRUPPE_ID = " + s);
    ASSERT_TRUE(tabelle && profilZeile) << "the demo's finish table and profile name STANDARD";
    ASSERT_TRUE(WorkSpace().Execute("UPDATE ALU_AUSFUEHRUNGTAB SET AUSFGRUPPE_ID = " + n + " WHERE ID = " + std::to_string(tabelle), {}, err));
    ASSERT_TRUE(WorkSpace().Execute("UPDATE ALU_PROFAUSFGRUPPENTAB SET AUSFGRUPPE_ID = " + n + " WHERE ID = " + std::to_string(profilZeile), {}, err));
    // Another manufacturer's finish table names the group too; the removal clears it as well.
    const int64_t fremd = T_KidFactory::GetNewKid().GetValue();
    const T_TableDef& tabellen = *FindTableDef("AusfuehrungTab");
    std::string kopie;
    // Same way of copying, with more columns replaced. The pointers from c_str() stay valid,
    // because the temporary strings live until the whole += expression is done.
    for (const T_FieldDef& f : tabellen.fields)
        kopie += std::string(kopie.empty() ? "" : ", ") +
                 (std::strcmp(f.column, "ID") == 0               ? "?1"
                  : std::strcmp(f.column, "HERSTELLER_ID") == 0 ? "(SELECT ID FROM ALU_HERSTELLER WHERE KURZBEZ = 'BEISPIELPROFIL')"
                  : std::strcmp(f.column, "BEZEICHNUNG") == 0   ? "'FREMDE TABELLE'"
                  : std::strcmp(f.column, "AUSFGRUPPE_ID") == 0 ? n.c_str()
                                                                 : QuoteName(f.column).c_str());
    ASSERT_TRUE(WorkSpace().Execute("INSERT INTO ALU_AUSFUEHRUNGTAB (" + tabellen.columnList + ") SELECT " + kopie +
                                        " FROM ALU_AUSFUEHRUNGTAB WHERE ID = ?2",
                                    {fremd, tabelle}, err))
        << ErrorText(err).ToUtf8();
    // Makes sure the copy really belongs to the other manufacturer; if that name were missing, the
    // subquery would give NULL and the later checks would prove less.
    ASSERT_EQ(zahl("SELECT COUNT(*) FROM ALU_AUSFUEHRUNGTAB T JOIN ALU_HERSTELLER H ON T.HERSTELLER_ID = H.ID WHERE T.ID = " +
                   std::to_string(fremd) + " AND H.KURZBEZ = 'BEISPIELPROFIL'"),
              1);
    // The group's designation has a translated text; it goes with the group.
    ASSERT_TRUE(WorkSpace().Execute("INSERT INTO ALU_UEBERSETZUNG (ID, HERSTELLER_ID, TABELLE, DATENSATZ, FELD, SPRACHE, ORIGINAL, TEXT) "
                                    "SELECT ?1, HERSTELLER_ID, 'AusfGruppe', ID, 'Bezeichnung', 'en', BEZEICHNUNG, 'only here' "
                                    "FROM ALU_AUSFGRUPPE WHERE ID = ?2",
                                    {T_KidFactory::GetNewKid().GetValue(), neu}, err))
        << ErrorText(err).ToUtf8();
    ASSERT_EQ(zahl("SELECT COUNT(*) FROM ALU_UEBERSETZUNG WHERE DATENSATZ = " + n), 1);
    std::vector<T_Row> bez;
    // Picks the name by which the list is expected to call the finish table: its designation, or
    // its number if the designation is empty or blank.
    ASSERT_TRUE(WorkSpace().Query("SELECT CASE WHEN TRIM(IFNULL(BEZEICHNUNG, '')) <> '' THEN BEZEICHNUNG ELSE AUSFNR END FROM ALU_AUSFUEHRUNGTAB WHERE ID = ?1", {tabelle}, bez, err));
    const T_LStringW tabellenName = ValueToText(bez.at(0).at(0));

    Determine();
    Select(L"TST_DIFF_ABGLEICH_DATA");
    Exec(1773);
    ASSERT_EQ(MainModel().GetMaster2D_DiffState(), 3) << LastText().ToUtf8();
    T_LStringW shown;
    Modal().AnswerDialog(L"TST_DIFFVIEW_ABGLEICH_HEADER", [&](T_DialogWindow& w) {
        T_TreeView* tree = Tree(w);
        T_ListView* list = List(w);
        if (!tree || !list) return false;
        // The finish table keeps its own group: "do not change".
        EXPECT_TRUE(tree->SelectItem(Node(tree, TGetResource().GetText(L"TST_DIFF_ART_AusfuehrungTab") + L" (")));
        // The finish table is searched by its key in the working data, as e.w is the index of the
        // entry's working row and is negative when there is none.
        int zeile = -1;
        for (int r = 0; r < list->GetRowCount(); ++r) {
            const T_DiffEntry& e = M().GetResult().entries[static_cast<size_t>(list->GetRow(r).data.value)];
            const T_DiffKind& kind = M().GetResult().kinds[e.kind];
            if (e.w >= 0 && ValueToText(M().GetResult().working->rows[e.kind][e.w][kind.def->keyIndex]).ToUtf8() == std::to_string(tabelle))
                zeile = r;
        }
        EXPECT_GE(zeile, 0);
        EXPECT_TRUE(list->SelectRows({zeile}));
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(1794));
        // The group goes.
        EXPECT_TRUE(tree->SelectItem(Node(tree, TGetResource().GetText(L"TST_DIFF_ART_AusfGruppe") + L" (")));
        EXPECT_TRUE(list->SelectRows({Row(list, L"NUR-HIER")}));
        EXPECT_TRUE(T_TSTCommandFactory::SendCommand(1799));
        // Looked up after the command, because the text wanted is the one the list shows for the
        // group once its removal is set.
        const int r = Row(list, L"NUR-HIER");
        if (r < 0 || list->GetColumns().size() < 3) return false;
        shown = list->GetRow(r).GetColumnText(2);
        return true;
    });
    Exec(1774);
    // Two finish tables are expected by name: the one left unchanged and the other manufacturer's
    // copy. The profile row is not counted, since the update gives it another group.
    const T_LStringW uses = L"2 " + TGetResource().GetText(L"ALU_VERWENDUNG_AusfuehrungTab") + L": " + tabellenName + L", FREMDE TABELLE";
    EXPECT_EQ(shown, T_Pac_Model_VelmarDiff::DataActionText(DIFF_DA_ENTFERNEN) + L" (" +
                         TGetResource().GetText(L"TST_DIFF_GRUND_VERWEISE_LEEREN", uses) + L")")
        << "the overwritten profile row names the supplier's group, so only the finish table is named: " << shown.ToUtf8();

    Select(L"TST_DIFF_STDUPDATEUEBERTRAGEN");
    Exec(1775);
    ASSERT_EQ(MainModel().GetMaster2D_DiffState(), 4) << LastText().ToUtf8();
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM ALU_AUSFGRUPPE WHERE ID = " + n), 0) << "the group is removed";
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM ALU_UEBERSETZUNG WHERE DATENSATZ = " + n), 0) << "with its translated text";
    // Shows that the finish table itself is still there. Without it the next check would pass for
    // a deleted row too, because zahl gives 0 in both cases.
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM ALU_AUSFUEHRUNGTAB WHERE ID = " + std::to_string(tabelle)), 1);
    EXPECT_EQ(zahl("SELECT IFNULL(AUSFGRUPPE_ID, 0) FROM ALU_AUSFUEHRUNGTAB WHERE ID = " + std::to_string(tabelle)), 0)
        << "the finish table's reference is cleared";
    EXPECT_EQ(zahl("SELECT IFNULL(AUSFGRUPPE_ID, 0) FROM ALU_AUSFUEHRUNGTAB WHERE ID = " + std::to_string(fremd)), 0)
        << "so is the other manufacturer's";
    // This row is not cleared but overwritten: it names the STANDARD group of the working database
    // again.
    EXPECT_EQ(zahl("SELECT AUSFGRUPPE_ID FROM ALU_PROFAUSFGRUPPENTAB WHERE ID = " + std::to_string(profilZeile)), standard)
        << "the overwritten row names the supplier's group";
    std::vector<T_DanglingReference> dangling;
    // A last look over the declared references as a whole; a reference left behind is reported
    // with its table and column.
    ASSERT_TRUE(ALU_FindDanglingReferences(WorkSpace(), dangling, err));
    for (const auto& d : dangling) ADD_FAILURE() << d.table->name << "." << d.field->column << " names nothing";
}
}  // namespace

// Each case lies just past a limit: 81 characters where 80 are allowed, 10000 where 9999.99 is the
// highest width, and -0.01 below the lowest, 0.
INSTANTIATE_TEST_SUITE_P(
    Vergleich, VergleichLimits,
    ::testing::Values(
        T_SupplierLimitCase{"UPDATE ALU_PROFILEALLG SET BEZEICHNUNG = ?1 WHERE KURZBEZ = 'P300'", T_LStringW(std::wstring(81, L'x')),
                            L"TST_IMPORT_FELD_ZU_LANG", "ProfileAllg, ", ", Bezeichnung, 80"},
        // A profile's width: the editor takes a number from 0 to 9999.99.
        T_SupplierLimitCase{"INSERT INTO ALU_PROFILMASSE (ID, PROFBREITE) VALUES (990001, ?1)", 10000.0, L"TST_IMPORT_ZAHL_AUSSERHALB", "ProfilMasse, ", ", ProfBreite, "},
        T_SupplierLimitCase{"INSERT INTO ALU_PROFILMASSE (ID, PROFBREITE) VALUES (990001, ?1)", -0.01, L"TST_IMPORT_ZAHL_AUSSERHALB", "ProfilMasse, ", ", ProfBreite, "}),
    [](const ::testing::TestParamInfo<T_SupplierLimitCase>& i) {
        // Test names may hold letters, digits and underscores only, hence 9999_99. The last name
        // serves for any index from 2 on, so a fourth case needs a name of its own here to stay
        // unique.
        return std::string(i.index == 0 ? "TextLongerThan80" : i.index == 1 ? "WidthAbove9999_99" : "WidthBelow0");
    });

// The natural keys are made kind by kind, each after every kind its owners name: over the
// declarations every owner's kind comes first (a sash system's permitted muntin variant after
// the variant), and owners that name each other in a ring are refused, naming a kind of it.
TEST(ComparisonKeyOrder, EachKindIsKeyedAfterTheKindsItsOwnersName) {
    const std::vector<T_DiffKind> kinds = T_VelmarDiffEngine::Kinds();
    std::vector<int> order;
    int ring = -1;
    ASSERT_TRUE(T_VelmarDiffEngine::KeyOrder(kinds, order, ring));
    ASSERT_EQ(order.size(), kinds.size());
    // Turns the order round, from position to kind into kind to position. An order of 2, 0, 1
    // gives at = 1, 2, 0: kind 0 comes second, kind 1 third and kind 2 first.
    std::vector<int> at(kinds.size(), -1);
    for (size_t i = 0; i < order.size(); ++i) at[static_cast<size_t>(order[i])] = static_cast<int>(i);
    // For every owner field the kind it refers to is looked up by name, and its position must be
    // lower. All owner fields count, not just the one leading to the parent.
    for (size_t k = 0; k < kinds.size(); ++k)
        for (const T_FieldDef& f : kinds[k].def->fields)
            for (size_t t = 0; t < kinds.size(); ++t)
                if (f.role == PX_OWNER && f.refTable && std::strcmp(f.refTable, kinds[t].def->name) == 0) {
                    EXPECT_LT(at[t], at[k]) << kinds[k].def->name << " is keyed before " << f.refTable;
                }

    // Three made-up tables: A and B both belong to the root, and in addition each names the other
    // as an owner. Going by the root alone they could be ordered; the second owner field closes
    // the ring.
    const T_TableDef root("Wurzel", "WURZEL", {{"ID", T_FieldType::Id, "ID", PX_KEY, ""}});
    const T_TableDef a("A", "A", {{"ID", T_FieldType::Id, "ID", PX_KEY, ""}, {"W", T_FieldType::Id, "W_ID", PX_OWNER, "Wurzel"},
                                  {"B", T_FieldType::Id, "B_ID", PX_OWNER, "B"}});
    const T_TableDef b("B", "B", {{"ID", T_FieldType::Id, "ID", PX_KEY, ""}, {"W", T_FieldType::Id, "W_ID", PX_OWNER, "Wurzel"},
                                  {"A", T_FieldType::Id, "A_ID", PX_OWNER, "A"}});
    std::vector<T_DiffKind> circle(3);
    circle[0].def = &root;
    circle[1].def = &a;
    circle[2].def = &b;
    // Kind 0 is the parent of both, reached through field 1, the reference to the root. The
    // references between A and B are in field 2.
    circle[1].parent = circle[2].parent = 0;
    circle[1].ownerField = circle[2].ownerField = 1;
    EXPECT_FALSE(T_VelmarDiffEngine::KeyOrder(circle, order, ring));
    // Either member of the ring may be named, since it has no beginning; the root is not part of
    // it and must not be.
    EXPECT_TRUE(ring == 1 || ring == 2) << ring;
}
