/*
 * Drives the commands of the selection tree in a started module and checks what they do to tree
 * nodes, database rows, posted codes and messages. The tests share records the fixture stores
 * before the module starts: manufacturer ALUMUSTER with groups GR1 and GR2, series S1 and S9,
 * profile HP1 and coater BESCH. A test selects a node with Click, then issues a command through
 * Exec (focus and command manager) or Dispatch (straight to the controller). Dialogs open while
 * the command runs, so their answers have to be queued before it. Results are read back on two
 * sides, Node for the tree and Rows for the database, since a command can get one right and the
 * other wrong.
 */
#include "module/shell/tests/ModuleFixture.h"
#include "module/choosers/Hersteller.h"
#include "module/choosers/XListen.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/LibraryProxies.h"
#include "module/shell/Passwort.h"
#include "module/shell/TreeRecords.h"
#include "module/series/SerienAllg.h"
#include "platform/business/profiles/ProfilPlatzierung.h"
#include "platform/core/UserManager.h"
#include "platform/framework/CommandManager.h"
#include "platform/runtime/SingletonManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"

namespace {

// Fixture with the seeded records and the helpers that play the user. Many tests count whole
// tables against the seed (one manufacturer, two groups, two series, one coater), so a further
// record added in SetUp changes their expected numbers.
class TreeCommands : public ModuleTest {
protected:
    // The insert order follows the keys: the groups store the manufacturer's key, and the series
    // and the profile store a group's key. All rows are in the database before StartModule.
    void SetUp() override {
        ModuleTest::SetUp();
        alumuster = Add<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"ALUMUSTER"); });
        gr1 = Add<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(alumuster); r.SetKurzbezeichnung(L"GR1"); });
        gr2 = Add<T_VelmarBO_Profilgruppen>([&](auto& r) { r.SetHersteller(alumuster); r.SetKurzbezeichnung(L"GR2"); });
        s1 = Add<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gr1); r.SetKurzbezeichnung(L"S1"); r.SetBezeichnung(L"Serie 1"); });
        // S9 lies in the other group on purpose: the name tests use it to show that a short name
        // taken in GR2 is refused in GR1 too. Its key is not kept because the tests refer to it by
        // name.
        Add<T_VelmarBO_SerienAllg>([&](auto& r) { r.SetProfilgruppe(gr2); r.SetKurzbezeichnung(L"S9"); });
        // Designation and manufacturer are filled so that a copy can be told from its source: the
        // designation must come from the dialog, the manufacturer key from the source.
        besch = Add<T_VelmarBO_Beschichter>([&](auto& r) { r.SetKurzbezeichnung(L"BESCH"); r.SetBezeichnung(L"Beschichtung"); r.SetHerstellerRefKey(alumuster); });
        Add<T_VelmarBO_ProfileAllg>([&](auto& r) { r.SetProfilgruppe(gr1); r.SetKurzbezeichnung(L"HP1"); r.SetProfilArt(1); });
        StartModule();
        // Write access for the commands under test. The tests about a lost lease take it back with
        // SetExclusiveAccess(false).
        ASSERT_TRUE(env->GrantExclusiveAccess());
        // Drops the codes gathered so far, so that a test reads just those its own steps cause.
        TakeMainCodes();
    }
    // Inserts one row and returns its key for use in dependent rows. BO is named by the caller and
    // F is deduced; the fill lambdas take auto& because the record type differs with BO. A failed
    // insert is recorded as a test failure but does not stop the test.
    template <class BO, class F> T_ID Add(F fill) {
        BO bo;
        fill(bo.Rec());
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // Reads from the database rather than from the tree, so it shows what was really stored.
    // Without a filter it returns the whole table, which the counting checks rely on.
    template <class BO> std::vector<std::unique_ptr<BO>> Rows(const std::vector<T_FilterOf<typename BO::Record>>& where = {}) {
        T_Error err;
        return BO::Select(WorkSpace(), where, {}, err);
    }
    // View and controller are looked up afresh on each call instead of being kept in the fixture.
    T_Pac_View_ALU_AuswahlBaum* View() { return main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView(); }
    T_Pac_Ctrl_ALU_AuswahlBaum* Ctrl() { return main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetCtrl(); }
    // Finds a node by its kind and up to three names from the top level down; levels a kind does
    // not use stay empty. Series S1 is Node(61, ALUMUSTER, GR1, S1), group GR1 is Node(10,
    // ALUMUSTER, GR1), and a coater has its own name in the first place, as in Node(1, BESCH). The
    // result is null when no node matches, and the tests use that to prove absence.
    T_TreeItem* Node(int kind, const T_LStringW& h = {}, const T_LStringW& p = {}, const T_LStringW& s = {}) {
        return View()->FindeKnoten(ALU_ExpListItemData(kind, h, p, s));
    }
    // The user clicks the node and gives the tree the focus.
    void Click(int kind, const T_LStringW& h = {}, const T_LStringW& p = {}, const T_LStringW& s = {}) {
        // The assertions below leave only this helper, not the calling test, because a fatal
        // googletest failure returns from the function it stands in.
        T_TreeItem* item = Node(kind, h, p, s);
        ASSERT_NE(item, nullptr) << "no node of kind " << kind;
        ASSERT_TRUE(View()->GetTreeView()->SelectItem(item));
        View()->GetTreeView()->SetFocus();
        // Selecting a node can itself post codes; they are discarded here so that the next
        // TakeMainCodes sees the command's alone.
        TakeMainCodes();
    }
    // The user issues the command in the tree (the focus is back there after a dialog).
    bool Exec(int id) {
        // The focus is set on every call, not just in Click, since an earlier dialog may have
        // taken it. The return value is the command manager's answer; the lock and data package
        // commands do their work and still answer false.
        View()->GetTreeView()->SetFocus();
        return TGetCommandManager().ExecuteCommand(id);
    }
    // The controller's own answer, also for commands no view enables.
    bool Dispatch(int id) {
        // Starts as true, so a false result means that the controller itself cleared the flag.
        bool handled = true;
        Ctrl()->DispatchCommand(id, handled, false);
        return handled;
    }
    // Static, so the queued answer lambdas can call it without capturing the fixture.
    static void Type(T_DialogWindow& w, int id, const T_LStringW& text) {
        T_Edit* e = w.Find<T_Edit>(id);
        ASSERT_NE(e, nullptr);
        // Emptied first so that the text replaces what is there: after a refusal the dialog comes
        // back with the previous entry still in it.
        e->SetText(L"");
        EXPECT_TRUE(e->Type(text));
    }
    // Answers a short-name dialog (creation or save-as) with the texts given.
    void AnswerName(const T_LStringW& key, const T_LStringW& kurz, const T_LStringW& bez = {}, bool confirm = true) {
        // The lambda runs later, when the dialog opens, and the parameters are gone by then; hence
        // the captures by value. Its result closes the dialog: true confirms, false cancels.
        Modal().AnswerDialog(key, [kurz, bez, confirm](T_DialogWindow& w) {
            // A new series is created on the series page's own fields.
            using S = T_Pac_View_ALU_SerienAllg;
            using B = T_Pac_View_ALU_Beschichter_anlegen;
            // The layout is told by a control that belongs to it, not by the dialog key, because
            // TST_Serien_anlegen is the key both for creating a series and for copying one. A
            // dialog with neither marker control is taken as the save-as dialog.
            const bool serie = w.Find<T_Edit>(S::ID_ONLINE) != nullptr;
            // A new coater is created on its own panel (kind and manufacturer beside the names).
            const bool beschichter = w.Find<T_ComboBox>(B::ID_ART) != nullptr;
            // The ids come from three different classes; the int casts give the nested conditional
            // a single type.
            Type(w, serie ? int(S::ID_KURZBEZ) : beschichter ? int(B::ID_KURZBEZ) : int(T_Pac_View_ALU_SaveAs::ID_KURZBEZ), kurz);
            // An empty designation leaves the field untouched instead of clearing it, so the
            // dialog's own content goes through.
            if (!bez.empty()) Type(w, serie ? int(S::ID_BEZEICHNUNG) : beschichter ? int(B::ID_BEZ) : int(T_Pac_View_ALU_SaveAs::ID_BEZ), bez);
            return confirm;
        });
    }
    std::vector<T_LStringW> CodesOf(const wchar_t* useCase) {
        // Reading also empties the list. A call whose result is ignored therefore serves as a
        // reset before the command under test.
        T_Model_Basis* m = TGetUcServer().GetUseCase(useCase)->GetModelBasis();
        std::vector<T_LStringW> codes = m->GetSentCodes();
        m->ClearSentCodes();
        return codes;
    }
    // Keys of the seeded rows, used to check references such as a new series' group or a copied
    // coater's manufacturer.
    T_ID alumuster, gr1, gr2, s1, besch;
};

}  // namespace

// On these nodes the new command posts a code, and an observing list reacts by opening its
// creation dialog. Each case is run twice, as 1200 through the command manager and as 50041 at the
// controller, and both have to post the same code.
TEST_F(TreeCommands, NewOnAListNodePostsItsCodeAndLeavesTheTreeAlone) {
    // listDialog: the creation dialog the observing list opens (cancelled here).
    struct Case { int kind; std::vector<T_LStringW> names; const wchar_t* code; const wchar_t* useCase; const wchar_t* listDialog; };
    // A null useCase means the code is expected at the main model, otherwise at the model of the
    // use case named. Kind 47 thus looks for 170Z among the main codes, while kind 3 looks for 73B
    // at T_Uc_ALU_BeschichterRabatt.
    const std::vector<Case> cases = {
        {44, {L"ALUMUSTER", L"GR1"}, L"170", nullptr, L"TST_Profil_Anlegen"},
        {43, {L"ALUMUSTER", L"GR1"}, L"170", nullptr, L"TST_Profil_Anlegen"},
        {47, {L"ALUMUSTER", L"GR1"}, L"170Z", nullptr, L"TST_Profil_Anlegen"},
        {48, {L"ALUMUSTER", L"GR1"}, L"170V", nullptr, L"ALU_VERBUNDKOMP_ANLEGEN"},
        {3, {L"BESCH"}, L"73B", L"T_Uc_ALU_BeschichterRabatt", L"TST_RABATTGRUPPE_ANLEGEN"},
        {4, {L"BESCH"}, L"41B", L"T_Uc_ALU_BeschichterPreisgruppe", L"TST_PREISGRUPPE_BEARBEITEN"},
        {5, {L"BESCH"}, L"23B", L"T_Uc_ALU_BeschichterAusfpal", L"TST_AUSFUEHRUNGSPALETTE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        T_LStringW h = c.names.size() > 0 ? c.names[0] : T_LStringW();
        T_LStringW p = c.names.size() > 1 ? c.names[1] : T_LStringW();
        Click(c.kind, h, p);
        // Click empties only the main model's codes, so those of the use case are reset
        // separately.
        if (c.useCase) CodesOf(c.useCase);
        // Taken before the command; an unchanged count afterwards shows that the tree appended
        // nothing by itself.
        size_t children = Node(c.kind, h, p)->GetChildren().size();
        // One queued answer serves one opening of the dialog, so this is called again before the
        // second command.
        auto cancelList = [&] {
            if (c.listDialog) Modal().AnswerDialog(c.listDialog, [](T_DialogWindow&) { return false; });
        };
        cancelList();
        EXPECT_TRUE(Exec(1200));
        std::vector<T_LStringW> codes = c.useCase ? CodesOf(c.useCase) : TakeMainCodes();
        ASSERT_FALSE(codes.empty());
        // Only the first code is fixed; further codes may follow it. The assertion above keeps
        // front() from being called on an empty vector.
        EXPECT_EQ(codes.front(), T_LStringW(c.code));
        EXPECT_EQ(Node(c.kind, h, p)->GetChildren().size(), children) << "the list creates the record, not the tree";
        // The tool bar's new is the same command where the tree carries it out.
        cancelList();
        EXPECT_TRUE(Dispatch(50041));
        codes = c.useCase ? CodesOf(c.useCase) : TakeMainCodes();
        ASSERT_FALSE(codes.empty());
        EXPECT_EQ(codes.front(), T_LStringW(c.code));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    // The loop cancels the lists' dialogs, and no message box may have appeared along the way.
    EXPECT_TRUE(Modal().Messages().empty());
}

// Checks the negative side at the controller: a command that does not fit the node reports
// unhandled, asks nothing and changes no rows. Dispatch is used because it returns the
// controller's own flag.
TEST_F(TreeCommands, CommandsOutsideTheTableAndUnbuiltDialogsStayUnhandled) {
    Click(70, L"ALUMUSTER", L"GR1", L"S1");
    EXPECT_FALSE(Dispatch(50041)) << "no new on the Uf folder";
    EXPECT_FALSE(Dispatch(1200));
    // The take-over opens its dialog there; cancelled, it takes nothing over.
    Modal().AnswerDialog(L"TST_OVERTAKE_UFPROFILKOMBINATIONEN", [](T_DialogWindow&) { return false; });
    // Counts as handled although the dialog was cancelled: handled says that the command belongs
    // to the node, not that anything was changed.
    EXPECT_TRUE(Dispatch(1962));
    EXPECT_TRUE(Modal().AllAnswered());
    Click(43, L"ALUMUSTER", L"GR1");
    // The delete commands 50040 and 1201 and the copy command 50043, as the other tests use them,
    // have no meaning on this list node.
    for (int id : {50040, 50043, 1201}) EXPECT_FALSE(Dispatch(id)) << id;
    Click(10, L"ALUMUSTER", L"GR1");
    EXPECT_FALSE(Dispatch(50043)) << "copy is for coaters and series";
    EXPECT_TRUE(Modal().Messages().empty()) << "nothing was asked";
    EXPECT_EQ(Rows<T_VelmarBO_Profilgruppen>().size(), 2u);
}

// Each record is first spared with No through 1201 and then deleted with Yes through 50040. One
// pass covers both ways to the command and shows that the question decides, not the command.
TEST_F(TreeCommands, DeleteAsksAndDeletesOnlyOnYes) {
    struct Case { int kind; std::vector<T_LStringW> names; const wchar_t* question; std::function<size_t()> count; };
    // The manufacturer has to come last: the series and group nodes are addressed through its
    // name, and it must still be there for them. The series and group counters filter by name
    // because other rows remain; the coater and the manufacturer are alone in their tables, so the
    // plain count goes from 1 to 0.
    const std::vector<Case> cases = {
        {61, {L"ALUMUSTER", L"GR1", L"S1"}, L"TST_SOLLSERIELOESCHEN", [&] { return Rows<T_VelmarBO_SerienAllg>({{"Kurzbezeichnung", T_LStringW(L"S1")}}).size(); }},
        {10, {L"ALUMUSTER", L"GR2"}, L"TST_PROFILGRUPPELOESCHEN", [&] { return Rows<T_VelmarBO_Profilgruppen>({{"Kurzbezeichnung", T_LStringW(L"GR2")}}).size(); }},
        {1, {L"BESCH"}, L"ALU_BESCHICHTERLOESCHEN", [&] { return Rows<T_VelmarBO_Beschichter>().size(); }},
        {7, {L"ALUMUSTER"}, L"TST_Herstellerloeschen", [&] { return Rows<T_VelmarBO_Hersteller>().size(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Supplies an empty name for the levels a kind does not have; the manufacturer case gives
        // ALUMUSTER and two empty names.
        auto name = [&](size_t i) { return c.names.size() > i ? c.names[i] : T_LStringW(); };
        Click(c.kind, name(0), name(1), name(2));
        Modal().AnswerMessage(c.question, T_MessageBox::ResNo);
        EXPECT_TRUE(Exec(1201));
        EXPECT_EQ(c.count(), 1u) << "no: nothing deleted";
        // The node must survive a No, and it is also needed for the second command, which works on
        // the same selection.
        EXPECT_NE(Node(c.kind, name(0), name(1), name(2)), nullptr);
        // The tool bar's delete asks the same question.
        Modal().AnswerMessage(c.question, T_MessageBox::ResYes);
        EXPECT_TRUE(Dispatch(50040));
        EXPECT_EQ(c.count(), 0u);
        EXPECT_EQ(Node(c.kind, name(0), name(1), name(2)), nullptr);
    }
    EXPECT_TRUE(Modal().AllAnswered());
}

// Creation is tried on the coater folder (kind 0, new node of kind 1) and on a series folder (kind
// 60, new node of kind 61). Both refuse in the same manner but with their own dialog and message
// keys.
TEST_F(TreeCommands, NewCoaterAndSeriesRefuseEmptyAndExistingNamesThenAppendTheNode) {
    struct Case { int kind; std::vector<T_LStringW> names; const wchar_t* key; const wchar_t* missing; T_LStringW existing; };
    const std::vector<Case> cases = {
        {0, {}, L"ALU_BESCHICHTER_ANLEGEN", L"ALU_MSG_Kurzbez_Fehlt", L"BESCH"},
        {60, {L"ALUMUSTER", L"GR1"}, L"TST_Serien_anlegen", L"TST_MSG_Kurzbez_Fehlt", L"S1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        auto name = [&](size_t i) { return c.names.size() > i ? c.names[i] : T_LStringW(); };
        Click(c.kind, name(0), name(1));
        // The first run is cancelled with a usable name typed in, so only the cancelling can keep
        // X out of the table.
        AnswerName(c.key, L"X", {}, false);
        EXPECT_TRUE(Exec(1200));
        // Blanks alone count as a missing name. From here the answers form one sequence for a
        // single command: blank name, message, taken name, message, good name.
        AnswerName(c.key, L"   ");
        Modal().AnswerMessage(c.missing, T_MessageBox::ResOk);
        AnswerName(c.key, c.existing);
        Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
        AnswerName(c.key, L"NEU", L"Neu angelegt");
        EXPECT_TRUE(Exec(1200));
        EXPECT_TRUE(Modal().AllAnswered());
        // back() on the next line needs at least one message.
        ASSERT_FALSE(Modal().Messages().empty());
        EXPECT_NE(Modal().Messages().back().text.find(c.existing), T_LStringW::npos) << "the message names the short name";
        T_TreeItem* added = c.kind == 0 ? Node(1, L"NEU") : Node(61, L"ALUMUSTER", L"GR1", L"NEU");
        EXPECT_NE(added, nullptr);
        // The test does not click the new node; the command has to move the selection itself.
        EXPECT_EQ(View()->GetTreeView()->GetSelected(), added) << "the new node is selected";
    }
    auto coaters = Rows<T_VelmarBO_Beschichter>({{"Kurzbezeichnung", T_LStringW(L"NEU")}});
    ASSERT_EQ(coaters.size(), 1u);
    EXPECT_EQ(coaters[0]->GetRecord().GetBezeichnung(), L"Neu angelegt");
    auto series = Rows<T_VelmarBO_SerienAllg>({{"Kurzbezeichnung", T_LStringW(L"NEU")}});
    ASSERT_EQ(series.size(), 1u);
    EXPECT_EQ(series[0]->GetRecord().GetProfilgruppe(), gr1);
    // Two is BESCH plus NEU. X, the blank name and the second BESCH would each have raised the
    // count.
    EXPECT_EQ(Rows<T_VelmarBO_Beschichter>().size(), 2u) << "the cancelled and the refused inserted nothing";
}

// Covers the two creations whose dialogs have their own fields and so cannot use AnswerName.
// Success has to show as a node and as a row.
TEST_F(TreeCommands, NewManufacturerAndProfileGroupGoThroughTheirDialogs) {
    Click(6);
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_KURZBEZ)->Type(L"PLIMBROCK"));
        EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_BEZEICHNUNG)->Type(L"Plimbrock Metallbau"));
        return true;
    });
    EXPECT_TRUE(Exec(1200));
    EXPECT_NE(Node(7, L"PLIMBROCK"), nullptr);
    EXPECT_EQ(Rows<T_VelmarBO_Hersteller>({{"Kurzbezeichnung", T_LStringW(L"PLIMBROCK")}}).size(), 1u);

    Click(9, L"ALUMUSTER");
    // The result of Type is also the dialog's answer, so a field that does not take the text
    // cancels the dialog and the checks below fail.
    Modal().AnswerDialog(L"TST_Profilgruppe_anlegen", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"GR3"); });
    EXPECT_TRUE(Exec(1200));
    EXPECT_NE(Node(10, L"ALUMUSTER", L"GR3"), nullptr);
    auto groups = Rows<T_VelmarBO_Profilgruppen>({{"Kurzbezeichnung", T_LStringW(L"GR3")}});
    ASSERT_EQ(groups.size(), 1u);
    // The group has to carry the key of the manufacturer whose folder was clicked.
    EXPECT_EQ(groups[0]->GetRecord().GetHersteller(), alumuster);
    EXPECT_TRUE(Modal().AllAnswered());
}

// Runs one command through two refusals to a cancel, then makes two copies, one by 1212 and one by
// 50043. The second part shows that both ways share one save-as controller and that the source
// record is left as it was.
TEST_F(TreeCommands, CopyingACoaterAppendsTheCopyAndUsesOneControllerPerProcess) {
    // The counter may already be above zero here, so only the difference taken at the end is
    // meaningful.
    int before = T_ALU_BeschichterSaveAsControler::Constructions();
    Click(1, L"BESCH");
    // An existing short name is refused without asking again.
    Modal().AnswerDialog(L"ALU_BESCHICHTERDUPLIZIEREN", [](T_DialogWindow& w) {
        // The dialog offers nothing of the source: BESCH and its designation must not appear as
        // suggestions.
        EXPECT_EQ(w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ)->GetText(), L"") << "the short name starts empty";
        EXPECT_EQ(w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_BEZ)->GetText(), L"");
        return w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ)->Type(L"BESCH");
    });
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    // The refusals keep the dialog open: the user tries again in it, then cancels.
    AnswerName(L"ALU_BESCHICHTERDUPLIZIEREN", L"  ");
    Modal().AnswerMessage(L"ALU_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    AnswerName(L"ALU_BESCHICHTERDUPLIZIEREN", L"KOPIE0", L"", false);
    EXPECT_TRUE(Exec(1212));
    // One row is BESCH alone; neither the refused names nor KOPIE0, typed and then cancelled, were
    // stored.
    EXPECT_EQ(Rows<T_VelmarBO_Beschichter>().size(), 1u);

    AnswerName(L"ALU_BESCHICHTERDUPLIZIEREN", L"KOPIE1", L"Erste Kopie");
    EXPECT_TRUE(Exec(1212));
    EXPECT_EQ(View()->GetTreeView()->GetSelected(), Node(1, L"KOPIE1")) << "the copy is selected";
    // After the first copy the selection stands on KOPIE1, so the source has to be selected again
    // or the second run would copy the copy.
    Click(1, L"BESCH");
    AnswerName(L"ALU_BESCHICHTERDUPLIZIEREN", L"KOPIE2");
    EXPECT_TRUE(Dispatch(50043));
    EXPECT_NE(Node(1, L"KOPIE2"), nullptr);
    EXPECT_TRUE(Modal().AllAnswered());

    EXPECT_EQ(T_ALU_BeschichterSaveAsControler::Constructions() - before, 1) << "one instance for both copies";
    // The controller lives in the process-wide singleton registry under this module and class
    // name, which is how the second copy finds the first one's instance.
    EXPECT_TRUE(T_SingletonManager::Get().Contains(L"dovizi32", L"T_ALU_BeschichterSaveAsControler"));
    auto copies = Rows<T_VelmarBO_Beschichter>({{"Kurzbezeichnung", T_LStringW(L"KOPIE1")}});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0]->GetKid(), besch);
    EXPECT_EQ(copies[0]->GetRecord().GetBezeichnung(), L"Erste Kopie");
    // The copy holds the same manufacturer key as its source, so both coaters refer to one
    // manufacturer record.
    EXPECT_EQ(copies[0]->GetRecord().GetHerstellerRefKey(), alumuster) << "the manufacturer is not copied";
    auto second = Rows<T_VelmarBO_Beschichter>({{"Kurzbezeichnung", T_LStringW(L"KOPIE2")}});
    ASSERT_EQ(second.size(), 1u);
    // The source is called Beschichtung, and no designation was typed for KOPIE2. An empty value
    // shows that the source's text does not slip in.
    EXPECT_EQ(second[0]->GetRecord().GetBezeichnung(), L"") << "the copy carries the designation typed";
    T_Error err;
    // Loaded afresh by key, so the check sees the stored row.
    auto source = T_VelmarBO_Beschichter::Load(WorkSpace(), besch, err);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetRecord().GetKurzbezeichnung(), L"BESCH") << "the source keeps its name";
    EXPECT_EQ(source->GetRecord().GetBezeichnung(), L"Beschichtung");
}

// The short name of a series is unique over all groups, not just within its own. S1 lies in GR1,
// yet S9 from GR2 is refused, and the following S1K is accepted.
TEST_F(TreeCommands, CopyingASeriesRefusesANameOfAnyGroupAndAppendsTheCopy) {
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    AnswerName(L"TST_Serien_anlegen", L"S9");  // a series of GR2
    Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
    // The refusal keeps the dialog open; the user cancels it.
    AnswerName(L"TST_Serien_anlegen", L"S1K", L"", false);
    EXPECT_TRUE(Exec(1212));
    // Still S1 and S9: the name S1K had been typed but the dialog was cancelled.
    EXPECT_EQ(Rows<T_VelmarBO_SerienAllg>().size(), 2u);

    AnswerName(L"TST_Serien_anlegen", L"S1K", L"Kopie von S1");
    EXPECT_TRUE(Exec(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_NE(Node(61, L"ALUMUSTER", L"GR1", L"S1K"), nullptr);
    auto copies = Rows<T_VelmarBO_SerienAllg>({{"Kurzbezeichnung", T_LStringW(L"S1K")}});
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0]->GetKid(), s1);
    // The copy stays in the group of its source.
    EXPECT_EQ(copies[0]->GetRecord().GetProfilgruppe(), gr1);
    EXPECT_EQ(copies[0]->GetRecord().GetBezeichnung(), L"Kopie von S1");
    EXPECT_TRUE(T_SingletonManager::Get().Contains(L"dovizi32", L"T_ALU_SerieSaveAsControler"));
}

// The name check of a series copy that cannot read the series shows why and ends the copy: the
// dialog does not come again and nothing is stored.
TEST_F(TreeCommands, ANameCheckThatCannotReadEndsTheSeriesCopy) {
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    // Declared outside the lambda because the fault is armed inside the dialog but has to last
    // until the command has finished.
    std::unique_ptr<T_InjectedFault> fault;
    Modal().AnswerDialog(L"TST_Serien_anlegen", [&](T_DialogWindow& w) {
        Type(w, T_Pac_View_ALU_SaveAs::ID_KURZBEZ, L"S1K");
        // The next statement is the check's read of the series.
        fault = std::make_unique<T_InjectedFault>(WorkSpace(), T_Fault::NthStatement(1));
        // Confirming starts the name check, so nothing of the test may touch the database between
        // arming the fault and this return.
        return true;
    });
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);  // the database's refusal
    EXPECT_TRUE(Exec(1212));
    // The pointer is set only if the dialog opened at all, hence the test for null before Fired.
    ASSERT_TRUE(fault && fault->Fired());
    // Disarmed before the reads below, which use the same workspace.
    fault.reset();
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Rows<T_VelmarBO_SerienAllg>().size(), 2u);
    EXPECT_EQ(Node(61, L"ALUMUSTER", L"GR1", L"S1K"), nullptr);
}

// After a copy or creation, tree selection, main model and page must all speak of the new record.
// The series page is read field by field, because a page could show the new name over the data of
// the source.
TEST_F(TreeCommands, AfterACopyOrACreationThePageShowsTheRecordOfTheSelectedNode) {
    using S = T_Pac_View_ALU_SerienAllg;
    // Reads a field of the series page as the user sees it. A missing page or field yields a
    // question mark, which makes the comparison fail with a readable value instead of
    // dereferencing null.
    auto seriesField = [&](int id) {
        auto* page = main->FindSubPac<T_Pac_ALU_SerienAllg>();
        T_Edit* e = page && page->GetViewBasis() ? page->GetViewBasis()->GetBaseWidget()->Find<T_Edit>(id) : nullptr;
        return e ? e->GetText() : T_LStringW(L"?");
    };
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    EXPECT_EQ(seriesField(S::ID_KURZBEZ), T_LStringW(L"S1"));
    AnswerName(L"TST_Serien_anlegen", L"S1K", L"Kopie von S1");
    EXPECT_TRUE(Exec(1212));
    ASSERT_EQ(View()->GetTreeView()->GetSelected(), Node(61, L"ALUMUSTER", L"GR1", L"S1K"));
    // The model's active series is what the rest of the module goes by, so it must follow the
    // selection.
    EXPECT_EQ(MainModel().GibAktiveSerie(), T_LStringW(L"S1K"));
    EXPECT_EQ(seriesField(S::ID_KURZBEZ), T_LStringW(L"S1K")) << "the page shows the copy, not the source under the copy's name";
    EXPECT_EQ(seriesField(S::ID_BEZEICHNUNG), T_LStringW(L"Kopie von S1"));

    // A new series of the series folder.
    Click(60, L"ALUMUSTER", L"GR1");
    AnswerName(L"TST_Serien_anlegen", L"S2", L"Zweite Serie");
    EXPECT_TRUE(Exec(1200));
    ASSERT_EQ(View()->GetTreeView()->GetSelected(), Node(61, L"ALUMUSTER", L"GR1", L"S2"));
    EXPECT_EQ(seriesField(S::ID_KURZBEZ), T_LStringW(L"S2"));
    EXPECT_EQ(seriesField(S::ID_BEZEICHNUNG), T_LStringW(L"Zweite Serie"));

    // A copied coater and a new manufacturer: the navigation names the new record.
    Click(1, L"BESCH");
    AnswerName(L"ALU_BESCHICHTERDUPLIZIEREN", L"KOPIE1");
    EXPECT_TRUE(Exec(1212));
    // For a coater node this getter returns the coater's name; coaters and manufacturers share the
    // one navigation entry.
    EXPECT_EQ(MainModel().GibAktivenHersteller(), T_LStringW(L"KOPIE1"));
    Click(6);
    Modal().AnswerDialog(L"TST_Hersteller_anlegen", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_View_ALU_Hersteller_anlegen::ID_KURZBEZ)->Type(L"PLIMBROCK");
    });
    EXPECT_TRUE(Exec(1200));
    EXPECT_EQ(MainModel().GibAktivenHersteller(), T_LStringW(L"PLIMBROCK"));
    // 7 is the kind of the manufacturer nodes, so the model knows the kind of the new node as well
    // as its name.
    EXPECT_EQ(MainModel().GibKennungAuswahl(), 7);
    EXPECT_TRUE(Modal().AllAnswered());
}

// A refusal must bring back the same dialog with its entries intact. The first answer gives a
// taken name and a designation, the second inspects what is left of them and then supplies a free
// name.
TEST_F(TreeCommands, ARefusedNameKeepsTheCopyDialogOpenWithTheShortNameFocused) {
    struct Case { int kind; std::vector<T_LStringW> path; const wchar_t* key; const wchar_t* taken; const wchar_t* fresh; };
    // The two taken names differ in nature: besch matches BESCH in another case, and S9 belongs to
    // another group than the copied S1.
    for (const Case& c : {Case{1, {L"BESCH"}, L"ALU_BESCHICHTERDUPLIZIEREN", L"besch", L"KOPIE1"},
                          Case{61, {L"ALUMUSTER", L"GR1", L"S1"}, L"TST_Serien_anlegen", L"S9", L"S1K"}}) {
        SCOPED_TRACE(c.key);
        if (c.kind == 1) Click(1, c.path[0]);
        else Click(61, c.path[0], c.path[1], c.path[2]);
        // Counts how often the dialog was answered. Capturing by reference is fine here because
        // the command runs, and with it the lambdas, before the iteration ends.
        int runs = 0;
        T_LStringW typedBefore;
        Modal().AnswerDialog(c.key, [&](T_DialogWindow& w) {
            ++runs;
            Type(w, T_Pac_View_ALU_SaveAs::ID_KURZBEZ, c.taken);
            Type(w, T_Pac_View_ALU_SaveAs::ID_BEZ, L"Behalten");
            return true;
        });
        Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
        Modal().AnswerDialog(c.key, [&](T_DialogWindow& w) {
            ++runs;
            T_Edit* kurz = w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ);
            EXPECT_TRUE(kurz->HasFocus()) << "the short name is focused for a new try";
            EXPECT_EQ(kurz->GetText(), T_LStringW(c.taken)) << "what the user typed stays";
            EXPECT_EQ(w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_BEZ)->GetText(), T_LStringW(L"Behalten"));
            // Only the short name is replaced; the designation stays as typed in the first try.
            Type(w, T_Pac_View_ALU_SaveAs::ID_KURZBEZ, c.fresh);
            return true;
        });
        EXPECT_TRUE(Exec(1212)) << "one command, one dialog: the refusal does not close it";
        EXPECT_EQ(runs, 2);
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_NE(c.kind == 1 ? Node(1, c.fresh) : Node(61, L"ALUMUSTER", L"GR1", c.fresh), nullptr);
    }
}

// The copy has to take the permitted profiles along, each with its usage flags. One permission row
// for S1 is set up by hand and looked for under the copy's key.
TEST_F(TreeCommands, ACopiedSeriesPermitsTheSameProfilesAsItsSource) {
    T_Error err;
    T_VelmarBO_ProfileAllg profil;
    profil.Rec().SetProfilgruppe(gr1);
    profil.Rec().SetKurzbezeichnung(L"HP-1");
    profil.Rec().SetProfilArt(1);
    ASSERT_TRUE(profil.Insert(WorkSpace(), err));
    T_VelmarBO_SerZulProf zul;
    zul.Rec().SetSerie(s1);
    zul.Rec().SetProfil(profil.GetKid());
    zul.Rec().SetProfilArt(1);
    // A flag per usage, on and off in turn: the copy must carry each one, not one for all.
    std::map<int, int32_t> flags;
    // The remainder by 2 makes neighbouring usages differ: usage 3 gives 1, usage 4 gives 0. The
    // values are kept in the map by field, to be compared with the copied row later.
    for (const auto& f : ALU_Platzierung::AktivFelder()) {
        flags[f.feld] = f.verwendung % 2;
        // The alternative of the value is named outright, and the same int32_t is asked for with
        // std::get at the end; any other alternative would throw there.
        zul.Rec().Set(f.feld, T_Value(std::in_place_type<int32_t>, flags[f.feld]));
    }
    ASSERT_TRUE(zul.Insert(WorkSpace(), err));

    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    AnswerName(L"TST_Serien_anlegen", L"S1K");
    EXPECT_TRUE(Exec(1212));
    auto copies = Rows<T_VelmarBO_SerienAllg>({{"Kurzbezeichnung", T_LStringW(L"S1K")}});
    ASSERT_EQ(copies.size(), 1u);
    auto rows = Rows<T_VelmarBO_SerZulProf>({{"Serie", copies[0]->GetKid()}});
    ASSERT_EQ(rows.size(), 1u);
    // A new row with its own key that refers to the same profile: the permission is copied, the
    // profile is not.
    EXPECT_NE(rows[0]->GetKid(), zul.GetKid());
    EXPECT_EQ(rows[0]->GetRecord().GetProfil(), profil.GetKid());
    for (const auto& [feld, wert] : flags) EXPECT_EQ(std::get<int32_t>(rows[0]->GetRecord().Get(feld)), wert) << feld;
    EXPECT_EQ(Rows<T_VelmarBO_SerZulProf>({{"Serie", s1}}).size(), 1u) << "the source keeps its row";
}

// The user confirms the name and then aborts while the copy is running. The abort must undo what
// was written and leave no open transaction, which would otherwise take in later writes.
TEST_F(TreeCommands, ACancelledCopyStoresNothingAndAppendsNoNode) {
    struct Case { int kind; std::vector<T_LStringW> path; const wchar_t* key; std::function<size_t()> rows; };
    const std::vector<Case> cases = {
        {1, {L"BESCH"}, L"ALU_BESCHICHTERDUPLIZIEREN", [&] { return Rows<T_VelmarBO_Beschichter>().size(); }},
        {61, {L"ALUMUSTER", L"GR1", L"S1"}, L"TST_Serien_anlegen", [&] { return Rows<T_VelmarBO_SerienAllg>().size(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Counted for each case, as the two cases look at different tables.
        size_t before = c.rows();
        auto at = [&](size_t i) { return i < c.path.size() ? c.path[i] : T_LStringW(); };
        Click(c.kind, at(0), at(1), at(2));
        AnswerName(c.key, L"KOPIEX");
        // Like the dialog answers, the abort has to be queued before the command starts.
        Modal().AbortProgress();  // the user cancels the running copy
        int runs = Modal().ProgressRuns();
        // An aborted copy still counts as a handled command.
        EXPECT_TRUE(Exec(1212));
        EXPECT_EQ(Modal().ProgressRuns(), runs + 1) << "the copy runs under the progress dialog";
        EXPECT_EQ(c.rows(), before);
        EXPECT_FALSE(WorkSpace().IsInTransaction());
    }
    EXPECT_EQ(Node(1, L"KOPIEX"), nullptr);
    EXPECT_EQ(Node(61, L"ALUMUSTER", L"GR1", L"KOPIEX"), nullptr);
}

// Runs the copies of coater and series against a full disk, a refused commit and a failing first
// statement. Each time a message must appear, the database must be unchanged and no node may be
// added.
TEST_F(TreeCommands, ACopyThatFailsInTheDatabaseIsReportedAndLeavesItUnchanged) {
    // A failed read before the dialog (the series' group) stops the copy before it asks anything.
    struct Case { int kind; T_LStringW h, p, s; const wchar_t* dialog; T_Fault fault; bool asks; };
    // For the coater the first statement comes after the dialog, for the series before it. That
    // one case has asks set to false, so no dialog answer is queued and AllAnswered still holds.
    for (const Case& c : {Case{1, L"BESCH", {}, {}, L"ALU_BESCHICHTERDUPLIZIEREN", T_Fault::FullDisk(), true},
                          Case{1, L"BESCH", {}, {}, L"ALU_BESCHICHTERDUPLIZIEREN", T_Fault::NthCommit(1), true},
                          Case{1, L"BESCH", {}, {}, L"ALU_BESCHICHTERDUPLIZIEREN", T_Fault::NthStatement(1), true},
                          Case{61, L"ALUMUSTER", L"GR1", L"S1", L"TST_Serien_anlegen", T_Fault::FullDisk(), true},
                          Case{61, L"ALUMUSTER", L"GR1", L"S1", L"TST_Serien_anlegen", T_Fault::NthCommit(1), true},
                          Case{61, L"ALUMUSTER", L"GR1", L"S1", L"TST_Serien_anlegen", T_Fault::NthStatement(1), false}}) {
        SCOPED_TRACE(c.fault.Describe());
        Click(c.kind, c.h, c.p, c.s);
        if (c.asks) AnswerName(c.dialog, L"KOPIE");
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);  // the database's refusal
        // The number of messages before the command is the measure of failure: with 0 before and 1
        // after, the lambda below returns false, which the helper takes as the failure it expects.
        size_t shown = Modal().Messages().size();
        EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), c.fault, [&] {
            Exec(1212);
            return Modal().Messages().size() == shown;
        })) << c.dialog;
        EXPECT_TRUE(Modal().AllAnswered());
        // Puts the new name where the kind has it: Node(1, KOPIE) for the coater, Node(61,
        // ALUMUSTER, GR1, KOPIE) for the series.
        EXPECT_EQ(Node(c.kind, c.kind == 1 ? L"KOPIE" : c.h, c.p, c.kind == 1 ? T_LStringW() : L"KOPIE"), nullptr) << c.dialog;
    }
}

// The same name rule holds for creation (1200) and copy (1212): case is ignored, and for series
// the group is too. Thus s1 clashes with S1, and s9 clashes with S9 although that series lies in
// GR2.
TEST_F(TreeCommands, NamesTakenInAnotherCaseOrAnotherGroupAreRefusedOnCreationAndCopy) {
    struct Case { int kind; T_LStringW h, p, s; int command; const wchar_t* dialog; const wchar_t* name; };
    const Case cases[] = {
        {0, {}, {}, {}, 1200, L"ALU_BESCHICHTER_ANLEGEN", L"besch"},
        {60, L"ALUMUSTER", L"GR1", {}, 1200, L"TST_Serien_anlegen", L"s1"},
        {60, L"ALUMUSTER", L"GR1", {}, 1200, L"TST_Serien_anlegen", L"S9"},  // a series of GR2
        {1, L"BESCH", {}, {}, 1212, L"ALU_BESCHICHTERDUPLIZIEREN", L"Besch"},
        {61, L"ALUMUSTER", L"GR1", L"S1", 1212, L"TST_Serien_anlegen", L"s9"},
    };
    // Measured once before the loop, since none of the five cases may add a row.
    const size_t coaters = Rows<T_VelmarBO_Beschichter>().size(), series = Rows<T_VelmarBO_SerienAllg>().size();
    for (const Case& c : cases) {
        SCOPED_TRACE(T_LStringW(c.name).ToUtf8());
        Click(c.kind, c.h, c.p, c.s);
        AnswerName(c.dialog, c.name);
        Modal().AnswerMessage(L"TST_MSG_vorhanden", T_MessageBox::ResOk);
        AnswerName(c.dialog, L"", {}, false);  // the creation and copy dialogs stay open: cancelled
        EXPECT_TRUE(Exec(c.command));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    EXPECT_EQ(Rows<T_VelmarBO_Beschichter>().size(), coaters);
    EXPECT_EQ(Rows<T_VelmarBO_SerienAllg>().size(), series);
}

// The name is accepted and the copy fails only when it writes. The tree must wait for that result
// before it appends a node.
TEST_F(TreeCommands, ACopyWithoutWriteAccessAppendsNothing) {
    // The lease in the database is gone while the user still thinks he holds it.
    TGetProfUserManager().SetExclusiveAccess(false);
    Click(1, L"BESCH");
    bool handled = true;
    AnswerName(L"ALU_BESCHICHTERDUPLIZIEREN", L"KOPIE");
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);  // the refusal of the write
    Ctrl()->DispatchCommand(1212, handled, false);
    // Handled although nothing was stored: the command was carried out and its failure was told by
    // the message.
    EXPECT_TRUE(handled);
    EXPECT_EQ(Node(1, L"KOPIE"), nullptr);
    EXPECT_EQ(Rows<T_VelmarBO_Beschichter>().size(), 1u);
}

// Locks the manufacturer, tries a wrong password and then unlocks with the right one. After each
// step the main model, the view and the node's picture have to agree.
TEST_F(TreeCommands, LockAndUnlockThroughTheTree) {
    T_TSTUserSettings::GetUserSettings().SetTarvoIntern(true);
    Click(7, L"ALUMUSTER");
    // A node holds just a picture index; the list translates it into the key that the checks
    // compare.
    T_PictureList* pics = View()->GetTreeView()->GetPictureList();
    // Locking asks for the password in two fields, unlocking in one; twice says whether the second
    // field is filled. The password is captured by value because the dialog opens after this call
    // has returned.
    auto answer = [&](const T_LStringW& p, bool twice) {
        Modal().AnswerDialog(L"TST_PASSWORT", [p, twice](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Passwort::ID_PASSWORT)->Type(p));
            if (twice) {
                EXPECT_TRUE(w.Find<T_Edit>(T_Pac_View_ALU_Passwort::ID_PASSWORT_B)->Type(p));
            }
            return true;
        });
    };
    answer(L"geheim", true);
    EXPECT_FALSE(Exec(1272)) << "lock leaves the command unhandled";
    EXPECT_TRUE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    EXPECT_TRUE(View()->IsHerstellerGesperrt());
    EXPECT_EQ(pics->KeyAt(Node(7, L"ALUMUSTER")->GetPicture()), L"FOLDER_NOT_ALLOWED");

    answer(L"falsch", false);
    // A wrong password brings a message and leaves the lock and the picture as they were.
    Modal().AnswerMessage(L"TST_PASSWORT_NICHTOK", T_MessageBox::ResOk);
    EXPECT_FALSE(Exec(1273));
    EXPECT_TRUE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    EXPECT_EQ(pics->KeyAt(Node(7, L"ALUMUSTER")->GetPicture()), L"FOLDER_NOT_ALLOWED");

    answer(L"geheim", false);
    EXPECT_FALSE(Exec(1273));
    EXPECT_FALSE(MainModel().Ist_Hersteller_Gesperrt(L"ALUMUSTER"));
    EXPECT_FALSE(View()->IsHerstellerGesperrt());
    EXPECT_EQ(pics->KeyAt(Node(7, L"ALUMUSTER")->GetPicture()), L"FOLDER");
    EXPECT_TRUE(Modal().AllAnswered());
}

// The overview is opened three times: cancelled, confirmed on the row that stands for no entry,
// and confirmed on HP1. Only the last may post codes.
TEST_F(TreeCommands, TheProfileOverviewOpensTheChosenProfile) {
    Click(43, L"ALUMUSTER", L"GR1");
    // Cancelled, and the row for no entry: nothing is posted.
    Modal().AnswerDialog(L"TST_Hauptprofile", [](T_DialogWindow&) { return false; });
    EXPECT_TRUE(Exec(1958));
    Modal().AnswerDialog(L"TST_Hauptprofile", [](T_DialogWindow& w) {
        // Row 0 is the one for no entry, so the dialog is confirmed here with nothing really
        // chosen.
        w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE)->SelectRows({0});
        return true;
    });
    EXPECT_TRUE(Exec(1958));
    // Covers both runs above, as the codes were not taken in between.
    EXPECT_TRUE(TakeMainCodes().empty());

    // Empties the profile use case's codes so that PROFIL, looked for at the end, can only come
    // from the choice.
    CodesOf(L"T_Uc_ALU_ProfileAllg");
    Modal().AnswerDialog(L"TST_Hauptprofile", [](T_DialogWindow& w) {
        T_ListView* list = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        // The row is searched by its name and not by a fixed index, so the test does not depend on
        // the order of the list.
        for (int r = 0; r < list->GetRowCount(); ++r)
            if (list->GetRow(r).GetColumnText(0) == L"HP1") list->SelectRows({r});
        return true;
    });
    EXPECT_TRUE(Exec(1958));
    std::vector<T_LStringW> codes = TakeMainCodes();
    // Secures the two index accesses below; more codes may follow, but these two must lead in this
    // order.
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(codes[0], L"175");
    EXPECT_EQ(codes[1], L"176");
    // The chosen name has to reach two places, the user settings and the main use case.
    EXPECT_EQ(T_TSTUserSettings::GetUserSettings().GibAktuelleKurzbezeichnung(), L"HP1");
    EXPECT_EQ(main->GetUseCase()->GibKurzbezProfil(), L"HP1");
    auto profileCodes = CodesOf(L"T_Uc_ALU_ProfileAllg");
    // Searched anywhere in the list, because other codes may stand before it.
    EXPECT_NE(std::find(profileCodes.begin(), profileCodes.end(), T_LStringW(L"PROFIL")), profileCodes.end());
    EXPECT_TRUE(Modal().AllAnswered());
}

// Runs two exports and two data packages, each from the node it belongs to. A case passes when the
// closing message appears and the file exists; the content of the file is not examined here.
TEST_F(TreeCommands, ExportsAndDataPackagesGoThroughTheLibraries) {
    // Both libraries are unloaded first, so the commands have to bring them in themselves. The
    // same calls at the end leave them unloaded for the next test.
    ALU_DataBaseProxy().Unload();
    ALU_ImportExportProxy().Unload();
    auto file = [&](const char* name) { return env->Folder() / name; };
    auto path = [&](const char* name) { return T_LStringW::FromUtf8(file(name).string()); };
    struct Case { int kind; std::vector<T_LStringW> names; int command; const char* file; const wchar_t* done; bool handled; };
    // The last column is the command manager's answer: the exports report handled, the data
    // packages do not, although they too write their file.
    const std::vector<Case> cases = {
        {61, {L"ALUMUSTER", L"GR1", L"S1"}, 1255, "serie.pxpaket", L"TST_EXPORT_FERTIG", true},
        {10, {L"ALUMUSTER", L"GR1"}, 1296, "gruppe.json", L"TST_EXPORT_FERTIG", true},
        {7, {L"ALUMUSTER"}, 1276, "hersteller.pxpaket", L"TST_DATENPAKET_ERSTELLT", false},
        {1, {L"BESCH"}, 1391, "beschichter.pxpaket", L"TST_DATENPAKET_ERSTELLT", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        auto name = [&](size_t i) { return c.names.size() > i ? c.names[i] : T_LStringW(); };
        Click(c.kind, name(0), name(1), name(2));
        // The answers are queued in the order of need: first the file name, then the message that
        // the work is done.
        Modal().AnswerFile(path(c.file)).AnswerMessage(c.done, T_MessageBox::ResOk);
        EXPECT_EQ(Exec(c.command), c.handled);
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_TRUE(std::filesystem::exists(file(c.file)));
    }
    ALU_DataBaseProxy().Unload();
    ALU_ImportExportProxy().Unload();
}

// The user says Yes, but the model turns the deletion down. The node may go only after the row is
// gone, so both have to be there still.
TEST_F(TreeCommands, ADeletionTheModelRefusesKeepsTheNodeAndTellsWhy) {
    TGetProfUserManager().SetExclusiveAccess(false);  // the lease is gone
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    Modal().AnswerMessage(L"TST_SOLLSERIELOESCHEN", T_MessageBox::ResYes).AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    EXPECT_TRUE(Exec(1201));
    EXPECT_NE(Node(61, L"ALUMUSTER", L"GR1", L"S1"), nullptr);
    EXPECT_EQ(Rows<T_VelmarBO_SerienAllg>().size(), 2u);
    // The whole list of keys is compared, so order and number count: a refusal told twice would
    // fail as surely as one not told.
    EXPECT_EQ(Modal().MessageKeys(), (std::vector<T_LStringW>{L"TST_SOLLSERIELOESCHEN", L"TST_MSG_KEIN_SCHREIBZUGRIFF"}))
        << "the refusal is told, once";
}

// After a committed copy the series' standard times follow it; when they cannot, that is said and
// the copy stays.
TEST_F(TreeCommands, ACopiedSeriesTakesItsStandardTimesAndAFailedDuplicationIsSaid) {
    // Both times share one workplace, whose key the copies must keep.
    const T_ID platz = Add<T_VelmarBO_Arbeitsplatz>([](auto& r) { r.SetLfdNr(L"1"); r.SetBezeichnung(L"Säge"); });
    // The two rows are alike except for the time, so the values 1.5 and 4.0 are what tells them
    // apart.
    for (double zeit : {1.5, 4.0})
        Add<T_VelmarBO_Vorgabezeit>([&](auto& r) {
            r.SetSerie(s1);
            r.SetArbeitsplatz(platz);
            r.SetBezeichnung(L"Zuschnitt");
            r.SetZeit(zeit);
        });
    // Collects the times of the series with the given name. The list is also empty when there is
    // not exactly one such series, so an empty result proves missing times only together with a
    // check that the series exists.
    auto zeiten = [&](const T_LStringW& serie) {
        std::vector<double> out;
        auto s = Rows<T_VelmarBO_SerienAllg>({{"Kurzbezeichnung", serie}});
        if (s.size() != 1) return out;
        for (auto& z : Rows<T_VelmarBO_Vorgabezeit>({{"Serie", s[0]->GetKid()}})) {
            EXPECT_EQ(z->GetRecord().GetArbeitsplatz(), platz);
            out.push_back(z->GetRecord().GetZeit());
        }
        // The rows are read without an order, so they are sorted for the comparison with a fixed
        // list.
        std::sort(out.begin(), out.end());
        return out;
    };
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    AnswerName(L"TST_Serien_anlegen", L"S1K");
    EXPECT_TRUE(Exec(1212));
    EXPECT_EQ(zeiten(L"S1K"), (std::vector<double>{1.5, 4.0}));
    EXPECT_EQ(zeiten(L"S1"), (std::vector<double>{1.5, 4.0})) << "the source keeps its own";
    // Two rows of S1 plus two of S1K make 4; rows that were moved rather than copied would leave
    // 2.
    EXPECT_EQ(Rows<T_VelmarBO_Vorgabezeit>().size(), 4u) << "copies under new keys";
    EXPECT_TRUE(T_SingletonManager::Get().Contains(L"dovizi32", L"T_TVorgabezeiten_ServiceProvider"));

    // The copy commits, the duplication's commit is refused.
    Click(61, L"ALUMUSTER", L"GR1", L"S1");
    AnswerName(L"TST_Serien_anlegen", L"S1F");
    Modal().AnswerMessage(L"TST_MSG_VORGABEZEITEN_NICHT_KOPIERT", T_MessageBox::ResOk);
    {
        // The first commit is that of the copy, the second that of the times. Refusing the second
        // lets the series through and stops just the times. The block ends the fault before the
        // checks read the database.
        T_InjectedFault fault(WorkSpace(), T_Fault::NthCommit(2));
        EXPECT_TRUE(Exec(1212));
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_NE(Node(61, L"ALUMUSTER", L"GR1", L"S1F"), nullptr) << "the copy stays and shows";
    // With exactly one S1F in the table, the empty list on the next line means that the times are
    // missing and not the series.
    EXPECT_EQ(Rows<T_VelmarBO_SerienAllg>({{"Kurzbezeichnung", T_LStringW(L"S1F")}}).size(), 1u);
    EXPECT_TRUE(zeiten(L"S1F").empty());
    EXPECT_EQ(zeiten(L"S1"), (std::vector<double>{1.5, 4.0}));
    // The refused commit must not leave its transaction open.
    EXPECT_FALSE(WorkSpace().IsInTransaction());
}
