/*
 * Drives the editing of coaters and their discount groups, price groups, palette entries and
 * finish variants against a test database, mostly through the real dialogs, pages and commands and
 * in a few tests directly through the models or the copy controller. A test first calls Start,
 * which stores linked records and starts the module, and then Exklusiv if it is meant to write.
 * Answers to modal dialogs and messages are queued before the action that opens them, because the
 * opening call returns only when the dialog has closed. An answer returning true accepts its
 * dialog and one returning false cancels it, and several answers for the same dialog are used in
 * the order queued. The outcome is then checked in the stored rows, and AllAnswered shows that no
 * expected dialog or message was left out.
 */
#include "module/coaters/BeschichterListen.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/SaveAs.h"
#include "module/shell/TreeRecords.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <fstream>
#include <sstream>

namespace {

using CV = T_Pac_View_ALU_Beschichter_anlegen;
using BV = T_Pac_View_ALU_Beschichter_Bearbeiten;
using PV = T_Pac_View_ALU_Ausfpalette_Beschichter;
using VV = T_Pac_View_ALU_AusfVarianten_Beschichter;
using GV = T_Pac_View_ALU_Preisgruppe_Beschichter;
using EV = T_ALU_PreisEintragView;

// Expected captions are looked up by their resource key, so the comparisons do not depend on the
// wording of the texts.
T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// The makers MUSTERBAU and BEISPIELWERK; the coater LACKA (the system supplier's own coating,
// linked to MUSTERBAU) with a discount group, a price group with a length and a girth price and a
// palette entry whose variant is priced by that group and whose pair names both groups; the
// coater LACKB (external, nothing of its own).
class Coaters : public ModuleTest {
protected:
    // Creates one business object, lets the caller fill its record and stores it. BO is named by
    // the caller while F is deduced from the lambda. The check is non-fatal, so the key is
    // returned even after a failed insert, and later inserts that refer to it would then fail or
    // dangle as well. It writes without the exclusive access, which is why Start can run before
    // Exklusiv.
    template <class BO, class F> T_ID Insert(F fill) {
        BO bo;
        fill(bo.Rec());
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // The inserts run from the referenced record to the referring one, since each later lambda
    // reads a key stored in the fixture by an earlier one: maker, coater, groups, palette entry,
    // variant, pair. The module is started only after the records are in place.
    void Start() {
        musterbau = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"MUSTERBAU"); });
        beispiel = Insert<T_VelmarBO_Hersteller>([](auto& r) { r.SetKurzbezeichnung(L"BEISPIELWERK"); });
        lacka = Insert<T_VelmarBO_Beschichter>([this](auto& r) {
            r.SetKurzbezeichnung(L"LACKA");
            r.SetBezeichnung(L"Lackiererei A");
            r.SetBeschichterArt(1);
            r.SetHerstellerRefKey(musterbau);
        });
        lackb = Insert<T_VelmarBO_Beschichter>([](auto& r) {
            r.SetKurzbezeichnung(L"LACKB");
            r.SetBezeichnung(L"Lackiererei B");
        });
        rabatt = Insert<T_VelmarBO_BeschichterRabatt>([this](auto& r) {
            r.SetBeschichter(lacka);
            r.SetKurzBez(L"R10");
            r.SetProzent(10.0);
        });
        preisgruppe = Insert<T_VelmarBO_BeschichterPreisgruppe>([this](auto& r) {
            r.SetBeschichter(lacka);
            r.SetKurzBez(L"PG1");
            r.SetCheckMaxLaenge(1);
            r.SetCheckGewicht(1);
            r.SetMaxQuerschnittX(120);
            r.SetMaxGewicht(7.5);
        });
        Insert<T_VelmarBO_BeschichterPreis>([this](auto& r) {
            r.SetPreisgruppe(preisgruppe);
            r.SetPreisbasis(1);
            r.SetBezeichnung(L"Meterpreis");
            r.SetPreis(4.5);
        });
        eintrag = Insert<T_VelmarBO_BeschichterAusfpal>([this](auto& r) {
            r.SetBeschichter(lacka);
            r.SetKurzBez(L"WEISS");
            r.SetFarbeRot(250);
        });
        variante = Insert<T_VelmarBO_BeschichterAusfVariante>([this](auto& r) {
            r.SetAusfpal(eintrag);
            r.SetReihenfolge(0);
            r.SetBezeichnung(L"V1");
            r.SetPreisgruppe(preisgruppe);
        });
        // The pair carries a price group and a discount group of its own, besides the price group
        // of the variant. A copy therefore has three separate references to redirect, which the
        // copy test checks one by one.
        Insert<T_VelmarBO_BeschichterAusfPaar>([this](auto& r) {
            r.SetVariante(variante);
            r.SetPreisgruppe(preisgruppe);
            r.SetRabattgruppe(rabatt);
        });
        StartModule();
        // Makes LACKA the model's current coater. The group list test passes no coater to the list
        // functions and still expects the new groups under LACKA.
        Coater()->SetAktuellenBeschichter(L"LACKA");
    }
    static T_Pac_Model_Beschichter* Coater() { return TGetUcServer().Get<T_Uc_ALU_Beschichter>()->GetModel(); }
    // An ASSERT in a helper leaves only the helper, not the test that called it. A test that fails
    // to get the access therefore runs on, and its writes are refused afterwards.
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    // Reads rows straight from the store, so the checks see what was saved and not what a view or
    // model still holds. Without a filter it returns the rows of the whole table, which the copy
    // test uses to count source and copy together.
    template <class R> std::vector<std::unique_ptr<R>> Rows(std::vector<T_FilterOf<R>> where = {}) {
        T_Error err;
        return T_RecordStore::SelectAs<R>(WorkSpace(), where, {}, err);
    }
    // Returns false both when the window has no button with this id and when the button does not
    // take the click, so one EXPECT_TRUE covers both.
    static bool Klick(T_DialogWindow& w, int id) {
        auto* b = w.Find<T_PushButton>(id);
        return b && b->Click();
    }
    T_Pac_View_ALU_AuswahlBaum* Tree() { return main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView(); }
    // Selects a tree node by kind and name, which brings up the page or list belonging to it. In
    // these tests kind 1 leads to the page of a coater and kind 5 to its palette list.
    void Knoten(int kind, const T_LStringW& name = {}) {
        // The tree has to be visible before a node is selected, so its tab is brought to the front
        // first if another one is showing.
        if (!Tree()->GetTreeView()->IsShown()) {
            ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
        }
        T_TreeItem* item = Tree()->FindeKnoten(ALU_ExpListItemData(kind, name, {}, {}));
        // A missing node ends only this helper. The tests therefore check the page or list they
        // fetch afterwards themselves.
        ASSERT_NE(item, nullptr) << "no node of kind " << kind;
        ASSERT_TRUE(Tree()->GetTreeView()->SelectItem(item));
        // The tree gets the focus so that a command executed next starts from the selected node,
        // as the duplicate command does. Tests that mean a page or a list move the focus there
        // before executing their command.
        Tree()->GetTreeView()->SetFocus();
    }
    BV* Seite() { return main->FindSubPac<T_Pac_ALU_Beschichter_Bearbeiten>()->GetView(); }
    // Keys of the records stored by Start; they hold nothing useful before it has run.
    T_ID musterbau, beispiel, lacka, lackb, rabatt, preisgruppe, eintrag, variante;
};

// The kind switches the manufacturer: only a system supplier's coater is linked; switching
// back to external resets and disables it, so the coater is stored without one.
TEST_F(Coaters, CreationStoresKindAndManufacturerOfASystemSupplierOnly) {
    Start();
    Exklusiv();
    struct Case { const wchar_t* kurz; int art; bool zurueck; int art_gespeichert; bool mitHersteller; };
    // EXTERN1 stays external and is stored with kind 0. SYSTEM1 is switched to kind 1 and stored
    // with BEISPIELWERK. ZURUECK also picks BEISPIELWERK, which SYSTEM1 holds by then, but goes
    // back to external; it is accepted only because the switch clears the manufacturer before the
    // dialog is confirmed.
    for (const Case& c : {Case{L"EXTERN1", 0, false, 0, false}, Case{L"SYSTEM1", 1, false, 1, true}, Case{L"ZURUECK", 1, true, 0, false}}) {
        SCOPED_TRACE(T_LStringW(c.kurz).ToUtf8());
        // The answer is only registered here and runs inside dlg.Start below. Capturing c by
        // reference works because the dialog is finished before the loop moves on to the next
        // case.
        Modal().AnswerDialog(L"ALU_BESCHICHTER_ANLEGEN", [&c](T_DialogWindow& w) {
            auto* art = w.Find<T_ComboBox>(CV::ID_ART);
            auto* h = w.Find<T_ComboBox>(CV::ID_HERSTELLER);
            EXPECT_EQ(art->GetCurrent(), 0) << "external first";
            EXPECT_FALSE(h->IsEnabled());
            EXPECT_TRUE(w.Find<T_Edit>(CV::ID_KURZBEZ)->Type(c.kurz));
            EXPECT_TRUE(w.Find<T_Edit>(CV::ID_BEZ)->Type(L"Neu"));
            EXPECT_TRUE(art->Choose(c.art));
            EXPECT_EQ(h->IsEnabled(), c.art == 1);
            if (c.art == 1) {
                // The makers follow entry 0, the state without a manufacturer, so BEISPIELWERK is
                // entry 1 and MUSTERBAU entry 2. The position depends on the sorting by short
                // name, hence the check of the text at entry 2.
                EXPECT_TRUE(h->Choose(2));  // BEISPIELWERK, MUSTERBAU by short name
                EXPECT_EQ(h->GetEntries()[2].text, L"MUSTERBAU");
                // MUSTERBAU belongs to LACKA: take the free one.
                EXPECT_TRUE(h->Choose(1));
            }
            if (c.zurueck) {
                EXPECT_TRUE(art->Choose(0));
                // Disabling the box would not be enough: its choice must also return to entry 0,
                // or the manufacturer picked before could still be stored.
                EXPECT_EQ(h->GetCurrent(), 0);
                EXPECT_FALSE(h->IsEnabled());
            }
            return true;
        });
        T_Pac_ALU_Beschichter_anlegen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_BESCHICHTER_ANLEGEN"), main.get());
        EXPECT_TRUE(dlg.Start());
        EXPECT_EQ(dlg.GibNeuenBeschichter(), c.kurz);
        auto rows = Rows<T_Velmar_Beschichter>({{T_Velmar_Beschichter::F_Kurzbezeichnung, T_LStringW(c.kurz)}});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->GetBeschichterArt(), c.art_gespeichert);
        // A default T_ID stands for no manufacturer and is expected for the two coaters that end
        // up external.
        EXPECT_EQ(rows[0]->GetHerstellerRefKey(), c.mitHersteller ? beispiel : T_ID());
        EXPECT_TRUE(Modal().AllAnswered());
    }
}

// A manufacturer another coater has is refused in the dialog: it stays open and nothing is stored.
TEST_F(Coaters, CreationRefusesAManufacturerAnotherCoaterHas) {
    Start();
    Exklusiv();
    // The chain returns true, and so confirms the dialog, only if the name, the kind and the
    // manufacturer were all taken. Entry 2 is MUSTERBAU, which LACKA already holds.
    Modal().AnswerDialog(L"ALU_BESCHICHTER_ANLEGEN", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(CV::ID_KURZBEZ)->Type(L"ZWEITER") && w.Find<T_ComboBox>(CV::ID_ART)->Choose(1) &&
               w.Find<T_ComboBox>(CV::ID_HERSTELLER)->Choose(2);
    });
    Modal().AnswerMessage(L"ALU_MSG_HERSTELLER_VERKNUEPFT", T_MessageBox::ResOk);
    // After the refusal the same dialog asks again, so it needs a second answer. This one cancels,
    // which makes Start return false.
    Modal().AnswerDialog(L"ALU_BESCHICHTER_ANLEGEN", [](T_DialogWindow&) { return false; });
    T_Pac_ALU_Beschichter_anlegen dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_BESCHICHTER_ANLEGEN"), main.get());
    EXPECT_FALSE(dlg.Start());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(Rows<T_Velmar_Beschichter>({{T_Velmar_Beschichter::F_Kurzbezeichnung, T_LStringW(L"ZWEITER")}}).empty());
}

// The page of LACKB refuses MUSTERBAU (LACKA's) and keeps the input; BEISPIELWERK is saved.
TEST_F(Coaters, PageRefusesAManufacturerAnotherCoaterHas) {
    Start();
    Knoten(1, L"LACKB");
    BV* seite = Seite();
    ASSERT_NE(seite, nullptr);
    EXPECT_EQ(seite->GetEdit(BV::ID_KURZBEZ)->GetText(), L"LACKB");
    EXPECT_FALSE(seite->GetEdit(BV::ID_KURZBEZ)->IsEnabled());
    // The current index of the box is turned into its entry's text, to show that LACKB, stored
    // without a manufacturer, is displayed as having none.
    EXPECT_EQ(seite->GetComboBox(BV::ID_HERSTELLER)->GetEntries()[static_cast<size_t>(seite->GetComboBox(BV::ID_HERSTELLER)->GetCurrent())].text,
              Text(L"TST_KeinEintrag"));
    EXPECT_TRUE(seite->GetEdit(BV::ID_BEZ)->IsReadOnly()) << "read-only without the exclusive access";
    // The access is granted while the page is already open. The typing that follows shows that the
    // page becomes editable without being selected again.
    Exklusiv();
    ASSERT_TRUE(seite->GetEdit(BV::ID_BEZ)->Type(L"Neuer Name"));
    ASSERT_TRUE(seite->GetComboBox(BV::ID_ART)->Choose(1));
    ASSERT_TRUE(seite->GetComboBox(BV::ID_HERSTELLER)->Choose(2));
    Modal().AnswerMessage(L"ALU_MSG_HERSTELLER_VERKNUEPFT", T_MessageBox::ResOk);
    // The focus is put into the page before the save command is executed, because Knoten left it
    // on the tree.
    seite->GetEdit(BV::ID_BEZ)->SetFocus();
    // The return value is left unchecked here; the refusal shows in the answered message and in
    // the unchanged record loaded below.
    TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE);
    EXPECT_TRUE(Modal().AllAnswered());
    T_Error err;
    auto b = T_RecordStore::LoadAs<T_Velmar_Beschichter>(WorkSpace(), lackb, err);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetBezeichnung(), L"Lackiererei B") << "not even the name is saved";
    EXPECT_EQ(seite->GetEdit(BV::ID_BEZ)->GetText(), L"Neuer Name") << "the input stays";
    // Only the manufacturer is changed before the second save. The name and kind typed earlier are
    // still in the page, so the stored record must now carry all three changes.
    ASSERT_TRUE(seite->GetComboBox(BV::ID_HERSTELLER)->Choose(1));
    EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
    b = T_RecordStore::LoadAs<T_Velmar_Beschichter>(WorkSpace(), lackb, err);
    EXPECT_EQ(b->GetBezeichnung(), L"Neuer Name");
    EXPECT_EQ(b->GetBeschichterArt(), 1);
    EXPECT_EQ(b->GetHerstellerRefKey(), beispiel);
}

// The copy's rows point only at the copy's own groups; the source stays as it was.
TEST_F(Coaters, CopyOfAFullCoaterPointsAtItsOwnGroups) {
    Start();
    Exklusiv();
    Modal().AnswerDialog(L"ALU_BESCHICHTERDUPLIZIEREN", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ)->Type(L"LACKC") && w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_BEZ)->Type(L"Kopie");
    });
    T_LStringW neu;
    // The source is named by its short name, and neu receives the short name typed in the dialog.
    ASSERT_TRUE(T_ALU_BeschichterSaveAsControler::Instance().BeschichterSaveAs(L"LACKA", neu));
    EXPECT_EQ(neu, L"LACKC");
    auto kopie = Rows<T_Velmar_Beschichter>({{T_Velmar_Beschichter::F_Kurzbezeichnung, T_LStringW(L"LACKC")}});
    ASSERT_EQ(kopie.size(), 1u);
    const T_ID c = kopie[0]->GetID();
    EXPECT_EQ(kopie[0]->GetBezeichnung(), L"Kopie");
    // From here the copy is walked from its own key downwards: groups and palette entry by coater,
    // prices by price group, variants by palette entry, pairs by variant. A row still attached to
    // LACKA's records would be missing from these results.
    auto rab = Rows<T_Velmar_BeschichterRabatt>({{T_Velmar_BeschichterRabatt::F_Beschichter, c}});
    auto pg = Rows<T_Velmar_BeschichterPreisgruppe>({{T_Velmar_BeschichterPreisgruppe::F_Beschichter, c}});
    auto pal = Rows<T_Velmar_BeschichterAusfpal>({{T_Velmar_BeschichterAusfpal::F_Beschichter, c}});
    ASSERT_EQ(rab.size(), 1u);
    ASSERT_EQ(pg.size(), 1u);
    ASSERT_EQ(pal.size(), 1u);
    EXPECT_EQ(pg[0]->GetMaxGewicht(), 7.5);
    EXPECT_EQ(Rows<T_Velmar_BeschichterPreis>({{T_Velmar_BeschichterPreis::F_Preisgruppe, pg[0]->GetID()}}).size(), 1u);
    auto var = Rows<T_Velmar_BeschichterAusfVariante>({{T_Velmar_BeschichterAusfVariante::F_Ausfpal, pal[0]->GetID()}});
    ASSERT_EQ(var.size(), 1u);
    // The price group is reached here by a second way, through the variant. If the key had been
    // copied unchanged, it would still be that of LACKA's PG1, and the two would differ.
    EXPECT_EQ(var[0]->GetPreisgruppe(), pg[0]->GetID()) << "the variant is priced by the copy's group";
    auto paar = Rows<T_Velmar_BeschichterAusfPaar>({{T_Velmar_BeschichterAusfPaar::F_Variante, var[0]->GetID()}});
    ASSERT_EQ(paar.size(), 1u);
    EXPECT_EQ(paar[0]->GetPreisgruppe(), pg[0]->GetID());
    EXPECT_EQ(paar[0]->GetRabattgruppe(), rab[0]->GetID());
    // The source and its rows are as they were.
    T_Error err;
    auto quelle = T_RecordStore::LoadAs<T_Velmar_Beschichter>(WorkSpace(), lacka, err);
    EXPECT_EQ(quelle->GetKurzbezeichnung(), L"LACKA");
    EXPECT_EQ(quelle->GetBezeichnung(), L"Lackiererei A");
    auto v = T_RecordStore::LoadAs<T_Velmar_BeschichterAusfVariante>(WorkSpace(), variante, err);
    EXPECT_EQ(v->GetPreisgruppe(), preisgruppe);
    // Read without a filter, each table must hold one row of the source and one of the copy. Two
    // rows rule out both a moved row and a doubled one.
    EXPECT_EQ(Rows<T_Velmar_BeschichterPreis>().size(), 2u);
    EXPECT_EQ(Rows<T_Velmar_BeschichterAusfPaar>().size(), 2u);
}

// The copy of the system supplier's coater, made from the tree, is linked to no manufacturer:
// its page and the source's page each save a new name, and the source keeps its manufacturer.
TEST_F(Coaters, ACopyOfASystemSuppliersCoaterAndItsSourceCanBothBeSaved) {
    Start();
    Exklusiv();
    Knoten(1, L"LACKA");
    // Only the short name is typed; the designation stays as the dialog offers it, since each page
    // gives its coater a new one below.
    Modal().AnswerDialog(L"ALU_BESCHICHTERDUPLIZIEREN", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ)->Type(L"LACKC");
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
    ASSERT_TRUE(Modal().AllAnswered());
    // The copy is saved first and its source second. Neither save may raise the message about a
    // manufacturer linked elsewhere: the copy holds none, so LACKA remains the only coater with
    // MUSTERBAU.
    for (const wchar_t* kurz : {L"LACKC", L"LACKA"}) {
        SCOPED_TRACE(T_LStringW(kurz).ToUtf8());
        Knoten(1, kurz);
        // The page is fetched again after each selection, and the check of its short name makes
        // sure that the edit goes to the coater just selected.
        BV* seite = Seite();
        ASSERT_NE(seite, nullptr);
        ASSERT_EQ(seite->GetEdit(BV::ID_KURZBEZ)->GetText(), kurz);
        ASSERT_TRUE(seite->GetEdit(BV::ID_BEZ)->Type(T_LStringW(L"Neu ") + kurz));
        seite->GetEdit(BV::ID_BEZ)->SetFocus();
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_CommandManager::CMD_SAVE_PAGE));
        EXPECT_TRUE(Modal().AllAnswered());
        auto rows = Rows<T_Velmar_Beschichter>({{T_Velmar_Beschichter::F_Kurzbezeichnung, T_LStringW(kurz)}});
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0]->GetBezeichnung(), T_LStringW(L"Neu ") + kurz);
        // Both remain of the system supplier's kind. The copy differs only in having no
        // manufacturer, so a coater of kind 1 can be saved without one.
        EXPECT_EQ(rows[0]->GetBeschichterArt(), 1);
        EXPECT_EQ(rows[0]->GetHerstellerRefKey(), std::wstring_view(kurz) == L"LACKA" ? musterbau : T_ID());
    }
}

// An injected failure at any point of the copy leaves the database as it was.
TEST_F(Coaters, ACopyThatFailsLeavesTheDatabaseUnchanged) {
    Start();
    Exklusiv();
    // The copy is run once per fault, on the same database. LACKC can be typed in each pass
    // because a failed copy leaves no coater of that name behind.
    for (T_Fault fault : {T_Fault::FullDisk(1), T_Fault::FullDisk(5), T_Fault::NthCommit(1)}) {
        SCOPED_TRACE(fault.Describe());
        Modal().AnswerDialog(L"ALU_BESCHICHTERDUPLIZIEREN", [](T_DialogWindow& w) {
            return w.Find<T_Edit>(T_Pac_View_ALU_SaveAs::ID_KURZBEZ)->Type(L"LACKC");
        });
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);  // the refusal
        // The lambda is the operation under test and returns whether the copy succeeded. The
        // helper runs it with the fault in place and returns true only if it failed and the
        // database is unchanged.
        EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), fault, [] {
            T_LStringW neu;
            return T_ALU_BeschichterSaveAsControler::Instance().BeschichterSaveAs(L"LACKA", neu);
        }));
    }
}

// A source gone by the time the job runs: nothing is written, no transaction stays open.
TEST_F(Coaters, ACopyOfAMissingCoaterWritesNothingAndEndsItsTransaction) {
    Start();
    Exklusiv();
    // The content before the job is kept as a string, so that one comparison at the end covers the
    // whole database.
    const std::string vorher = DatabaseContent(WorkSpace());
    // The job is created directly, without the dialog, for a source that does not exist. Creating
    // it reports nothing yet; the missing record shows up when the job runs.
    T_BackgroundJob job = T_ALU_BeschichterSaveAsControler::Instance().CreateWorkerThread_BeschichterCopy(L"GIBTSNICHT", L"NEU", L"");
    T_JobResult res;
    EXPECT_FALSE(T_BackgroundJobRunner::RunHere(job, WorkSpace(), &res));
    EXPECT_TRUE(res.errors.ContainsKey(L"TDI32_RECORD_NOT_FOUND"));
    // Checked separately from the content, because a transaction left open would not show in the
    // comparison but would still hold up later work on this workspace.
    EXPECT_FALSE(WorkSpace().IsInTransaction());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// Without the exclusive edit access no coater part is written, whichever editor asks.
TEST_F(Coaters, NoWriteWithoutTheExclusiveAccess) {
    Start();
    // Exklusiv is deliberately not called in this test. The content is recorded after Start, so
    // the records stored by the fixture are part of the expected state.
    const std::string vorher = DatabaseContent(WorkSpace());
    T_Pac_Model_BeschichterAusfpal pal(&WorkSpace());
    ASSERT_TRUE(pal.LoadCurAusfpalette_Beschichter(eintrag));
    // Loading and changing the item in memory work without the access; it is the update that is
    // refused. The same holds for the price group and the discount group below.
    pal.SetCurItemLangBez(L"anders");
    EXPECT_FALSE(pal.UpdateAusfpalette_Beschichter());
    EXPECT_TRUE(pal.GetErrors().ContainsKey(L"TST_MSG_KEIN_SCHREIBZUGRIFF"));
    T_Pac_Model_BeschichterPreisgruppe pg(&WorkSpace());
    ASSERT_TRUE(pg.LoadBeschichterPreisGr_ByKid(preisgruppe));
    pg.SetCurItemLangBez(L"anders");
    EXPECT_FALSE(pg.UpdatePreisGr_Beschichter());
    T_Pac_Model_BeschichterRabatt rab(&WorkSpace());
    ASSERT_TRUE(rab.LoadBeschichterRabattGr_ByKid(rabatt));
    rab.SetProzent(20);
    EXPECT_FALSE(rab.UpdateRabattGr_Beschichter());
    // One comparison after the three attempts covers them together, including any partly written
    // row.
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// New, edit, duplicate, move and delete of variants and pairs in the palette-entry editor; a
// cancelled variant edit changes nothing; the saved entry reads back as it was left.
TEST_F(Coaters, PaletteEntryVariantsAndPairsRoundTrip) {
    Start();
    Exklusiv();
    // Collects the first column of the variant list in row order. Comparing the whole sequence
    // checks position as well as presence. Without a list the result is empty.
    auto namen = [](T_DialogWindow& w) {
        std::vector<T_LStringW> out;
        auto* l = w.Find<T_ListView>(PV::ID_LISTE);
        for (int i = 0; l && i < l->GetRowCount(); ++i) out.push_back(l->GetRow(i).GetColumnText(0));
        return out;
    };
    // This answer drives the editor, and its clicks open the dialogs answered further down. New
    // takes the first variant answer, which in turn opens the price group dialog; edit takes the
    // second variant answer; duplicate asks for a name; delete asks for confirmation; the colour
    // button takes the colour.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE", [&namen](T_DialogWindow& w) {
        auto* l = w.Find<T_ListView>(PV::ID_LISTE);
        EXPECT_EQ(namen(w), (std::vector<T_LStringW>{L"V1"}));
        EXPECT_TRUE(Klick(w, PV::ID_NEU));
        EXPECT_EQ(namen(w), (std::vector<T_LStringW>{L"V1", L"V2"}));
        EXPECT_TRUE(l->SelectRows({0}));
        EXPECT_TRUE(Klick(w, PV::ID_BEARBEITEN));
        EXPECT_EQ(namen(w), (std::vector<T_LStringW>{L"V1", L"V2"})) << "the cancelled edit changed nothing";
        EXPECT_TRUE(l->SelectRows({0}));
        EXPECT_TRUE(Klick(w, PV::ID_DUPLIZIEREN));
        // The duplicate is placed directly after its source, so V3 stands between V1 and V2 and
        // not at the end.
        EXPECT_EQ(namen(w), (std::vector<T_LStringW>{L"V1", L"V3", L"V2"}));
        EXPECT_TRUE(l->SelectRows({1}));
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(PV::CMD_HOCH));
        // Moving row 1 up exchanges V3 and V1. V1 is then at row 1, which is the row deleted next,
        // leaving V3 and V2.
        EXPECT_EQ(namen(w), (std::vector<T_LStringW>{L"V3", L"V1", L"V2"}));
        EXPECT_TRUE(l->SelectRows({1}));
        EXPECT_TRUE(Klick(w, PV::ID_LOESCHEN));
        EXPECT_EQ(namen(w), (std::vector<T_LStringW>{L"V3", L"V2"}));
        // The colour dialog starts on the entry's colour and fills the three fields.
        EXPECT_TRUE(Klick(w, PV::ID_FARBWAHL));
        // The queued colour is 0x102030, and its middle byte 0x20 is 32. Green alone would not
        // reveal red and blue being exchanged; the stored values 16 and 48 checked at the end do.
        EXPECT_EQ(w.Find<T_Edit>(PV::ID_GRUEN)->GetText(), L"32");
        return true;
    });
    Modal().AnswerDialog(L"ALU_AUSF_VARIANTE", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(VV::ID_BEZ)->Type(L"V2"));
        EXPECT_TRUE(w.Find<T_Edit>(VV::ID_BESTELLCODE)->Type(L"B-22"));
        // The operator boxes have consecutive ids starting at ID_OP_VORBEHANDLUNG. The box at
        // offset 1 is the palette's, as GetPaletteOp returning 1 at the end confirms.
        EXPECT_TRUE(w.Find<T_ComboBox>(VV::ID_OP_VORBEHANDLUNG + 1)->Choose(1));
        EXPECT_TRUE(Klick(w, VV::ID_NEU));
        auto* l = w.Find<T_ListView>(VV::ID_LISTE);
        EXPECT_EQ(l->GetRowCount(), 1);
        EXPECT_EQ(l->GetRow(0).GetColumnText(0), L"PG1");
        // The price group dialog answered below sets only the price group, so the discount column
        // shows the text for no entry. The stored pair correspondingly has an invalid discount
        // key.
        EXPECT_EQ(l->GetRow(0).GetColumnText(1), Text(L"TST_KeinEintrag"));
        return true;
    });
    Modal().AnswerDialog(L"ALU_AUSFPREISGR", [](T_DialogWindow& w) { return w.Find<T_ComboBox>(T_Pac_View_ALU_AusfPreisgr_Beschichter::ID_PREISGRUPPE)->Choose(1); });
    // Renames V1 and deletes its pair, then cancels. The editor therefore has to work on a copy of
    // the variant; if it changed the original, V3, which is duplicated from V1 afterwards, would
    // lack the pair that is checked below.
    Modal().AnswerDialog(L"ALU_AUSF_VARIANTE", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(VV::ID_BEZ)->GetText(), L"V1");
        EXPECT_EQ(w.Find<T_ListView>(VV::ID_LISTE)->GetRowCount(), 1);
        EXPECT_TRUE(w.Find<T_Edit>(VV::ID_BEZ)->Type(L"GEAENDERT"));
        EXPECT_TRUE(w.Find<T_ListView>(VV::ID_LISTE)->SelectRows({0}));
        EXPECT_TRUE(Klick(w, VV::ID_LOESCHEN));
        EXPECT_EQ(w.Find<T_ListView>(VV::ID_LISTE)->GetRowCount(), 0);
        return false;
    });
    Modal().AnswerDialog(L"TST_SPEICHERNUNTER", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"V3"); });
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    Modal().AnswerColor(0x102030);
    {
        // The block ends the dialog's life before the layout settings and the stored entry are
        // read.
        T_Pac_ALU_Ausfpalette_Beschichter dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_AUSFUEHRUNGSPALETTE"), main.get(), eintrag, false);
        EXPECT_TRUE(dlg.Start());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    // The dialog keeps its variant list's layout under the palette entry's own keys.
    T_Archive layout;
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"SIZEOF_AUSFPALBES", layout));
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"AUSFPALBES", layout));
    // Read back as stored: V3 (a copy of V1 with its pair) first, then V2 with its one pair.
    T_Pac_Model_BeschichterAusfpal m(&WorkSpace());
    ASSERT_TRUE(m.LoadCurAusfpalette_Beschichter(eintrag));
    auto& liste = m.GetAusfVariantentermListe();
    ASSERT_EQ(liste.Count(), 2);
    EXPECT_EQ(liste.At(0)->GetBezeichnung(), L"V3");
    ASSERT_EQ(liste.At(0)->Paare().size(), 1u);
    // V3 keeps V1's pair with the discount group R10, which also proves that the deletion in the
    // cancelled edit was discarded.
    EXPECT_EQ(liste.At(0)->Paare()[0].GetRabattgruppe(), rabatt);
    EXPECT_EQ(liste.At(0)->GetPreisgruppe(), preisgruppe);
    EXPECT_EQ(liste.At(1)->GetBezeichnung(), L"V2");
    EXPECT_EQ(liste.At(1)->GetBestellcode(), L"B-22");
    EXPECT_EQ(liste.At(1)->GetPaletteOp(), 1);
    ASSERT_EQ(liste.At(1)->Paare().size(), 1u);
    EXPECT_EQ(liste.At(1)->Paare()[0].GetPreisgruppe(), preisgruppe);
    EXPECT_FALSE(liste.At(1)->Paare()[0].GetRabattgruppe().IsValid());
    EXPECT_TRUE(Rows<T_Velmar_BeschichterAusfVariante>({{T_Velmar_BeschichterAusfVariante::F_Bezeichnung, T_LStringW(L"V1")}}).empty());
    EXPECT_EQ(m.CurItem().GetFarbeRot(), 16);
    EXPECT_EQ(m.CurItem().GetFarbeGruen(), 32);
    EXPECT_EQ(m.CurItem().GetFarbeBlau(), 48);
}

// Length and girth prices of every girth kind round trip; the group's stored checks and limits
// stay as they were.
TEST_F(Coaters, PriceGroupKeepsItsLimitsAndEveryGirthKind) {
    Start();
    Exklusiv();
    Modal().AnswerDialog(L"TST_PREISGRUPPE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_ListView>(GV::ID_LISTE)->GetRowCount(), 1);
        EXPECT_TRUE(Klick(w, GV::ID_LAENGE));
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(Klick(w, GV::ID_ABWICKLUNG));
        // One price from the fixture, one new length price and five girth prices make seven rows.
        EXPECT_EQ(w.Find<T_ListView>(GV::ID_LISTE)->GetRowCount(), 7);
        return true;
    });
    Modal().AnswerDialog(L"ALU_LAENGENPREIS", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(EV::ID_BEZ)->Type(L"Lang") && w.Find<T_Edit>(EV::ID_PREIS)->Type(L"3");
    });
    // The five answers run only after this loop has ended, so each captures its i by value. Answer
    // i types the designation A followed by i and chooses girth kind i, which gives A0 to A4 with
    // kinds 0 to 4.
    for (int i = 0; i < 5; ++i)
        Modal().AnswerDialog(L"ALU_ABWICKLUNGSPREIS", [i](T_DialogWindow& w) {
            return w.Find<T_Edit>(EV::ID_BEZ)->Type(T_LStringW(L"A") + T_LStringW::Number(static_cast<long long>(i))) &&
                   w.Find<T_ComboBox>(EV::ID_ABWICKLUNGSART)->Choose(i) && w.Find<T_Edit>(EV::ID_MIN_ABWICKLUNG)->Type(L"100");
        });
    {
        T_Pac_ALU_Preisgruppe_Beschichter dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_PREISGRUPPE_BEARBEITEN"), main.get(),
                                              preisgruppe, false);
        EXPECT_TRUE(dlg.Start());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    T_Error err;
    auto g = T_RecordStore::LoadAs<T_Velmar_BeschichterPreisgruppe>(WorkSpace(), preisgruppe, err);
    ASSERT_NE(g, nullptr);
    // The script changes only the price list. The limits set in Start must therefore survive the
    // saving of the whole group and not be reset by it.
    EXPECT_EQ(g->GetCheckMaxLaenge(), 1);
    EXPECT_EQ(g->GetCheckGewicht(), 1);
    EXPECT_EQ(g->GetMaxQuerschnittX(), 120);
    EXPECT_EQ(g->GetMaxGewicht(), 7.5);
    // Sorted by the stored sequence, so that an index stands for a list row: 0 is the fixture's
    // Meterpreis, 1 the new length price, and 2 to 6 the girth prices of kinds 0 to 4.
    auto preise = T_RecordStore::SelectAs<T_Velmar_BeschichterPreis>(WorkSpace(), {{T_Velmar_BeschichterPreis::F_Preisgruppe, preisgruppe}},
                                                                     {{T_Velmar_BeschichterPreis::F_Reihenfolge}}, err);
    ASSERT_EQ(preise.size(), 7u);
    EXPECT_EQ(preise[1]->GetPreisbasis(), 1);
    EXPECT_EQ(preise[1]->GetPreis(), 3.0);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(preise[static_cast<size_t>(2 + i)]->GetPreisbasis(), 0);
        EXPECT_EQ(preise[static_cast<size_t>(2 + i)]->GetAbwicklungsart(), i);
        EXPECT_EQ(preise[static_cast<size_t>(2 + i)]->GetMinAbwicklung(), 100);
    }
}

// Discount percentages from -100000 to 99.99 are taken, outside refused with the reason.
TEST_F(Coaters, DiscountPercentagesOutsideTheRangeAreRefused) {
    Start();
    Exklusiv();
    T_Pac_Model_BeschichterRabatt m(&WorkSpace());
    // A new item belongs to the coater set here; the count at the end relies on it by filtering
    // for LACKA.
    m.SetBeschichterKey(lacka);
    struct Case { double p; bool ok; };
    int n = 0;
    // Both ends of the range are accepted. The value 99.991 lies just above the upper end and
    // would pass if it were rounded to two decimals before the check.
    for (Case c : {Case{-100000.0, true}, Case{99.99, true}, Case{0.0, true}, Case{-100000.01, false}, Case{100.0, false}, Case{99.991, false}}) {
        SCOPED_TRACE(c.p);
        m.CreateBeschichterItem();
        // The number goes up for refused values too, giving R0 to R5, so a refusal cannot come
        // from a short name used twice.
        m.SetCurItemKurzBez(T_LStringW(L"R") + T_LStringW::Number(static_cast<long long>(n++)));
        m.SetProzent(c.p);
        EXPECT_EQ(m.InsertRabattGr_Beschichter(), c.ok);
        if (!c.ok) {
            EXPECT_TRUE(m.GetErrors().ContainsKey(L"ALU_MSG_RABATT_BEREICH"));
        }
    }
    // R10 from the fixture and the three accepted values make four; the refused ones have left no
    // row.
    EXPECT_EQ(Rows<T_Velmar_BeschichterRabatt>({{T_Velmar_BeschichterRabatt::F_Beschichter, lacka}}).size(), 4u);
}

// The group lists open their dialogs from a row: new with no group, edit on the row's group,
// save as on its copy under the name typed; new and save as give the list the name stored.
TEST_F(Coaters, TheGroupListsOpenTheirDialogsForNewEditAndSaveAs) {
    Start();
    Exklusiv();
    T_Uc_ALU_Pexum& uc = *TGetUcServer().Get<T_Uc_ALU_Pexum>();
    // Finds a list row by its short name in the first column. As the lambda returns a value it
    // cannot use a fatal assertion, so a missing row is recorded as a failure and an empty row is
    // returned.
    auto zeile = [&uc](const T_ALU_ListPageArt& art, const T_LStringW& kurz) {
        for (const T_ListItem& r : art.zeilen(uc))
            if (r.GetColumnText(0) == kurz) return r;
        ADD_FAILURE() << "no row " << kurz.ToUtf8();
        return T_ListItem();
    };
    // Within this test rabatt is the list description and hides the fixture's key of the same
    // name.
    const T_ALU_ListPageArt& rabatt = ALU_ListeRabgrupBeschichterArt();
    const T_ALU_ListPageArt& preis = ALU_ListePreisgrBeschArt();
    const T_ListItem r10 = zeile(rabatt, L"R10"), pg1 = zeile(preis, L"PG1");
    // Builds an answer that types a text into one field and confirms. The captured pointers refer
    // to string literals and so stay valid until the dialog runs.
    auto typ = [](int id, const wchar_t* text) { return [id, text](T_DialogWindow& w) { return w.Find<T_Edit>(id)->Type(text); }; };
    // Builds an answer that checks what a field shows on opening and then cancels, so the command
    // must report that nothing was written.
    auto zeigt = [](int id, const wchar_t* text) {
        return [id, text](T_DialogWindow& w) {
            EXPECT_EQ(w.Find<T_Edit>(id)->GetText(), text);
            return false;
        };
    };
    // One row per command: the call, the dialog it must open, the answer to it, whether something
    // is written, and the name the list gets back. For the cancelled commands that name stays
    // empty.
    const struct {
        const char* label;
        std::function<bool(T_LStringW&)> befehl;
        const wchar_t* dialog;
        std::function<bool(T_DialogWindow&)> tun;
        bool geschrieben;
        T_LStringW neu;
    } faelle[] = {
        {"new discount group", [&](T_LStringW& n) { return rabatt.neu(main.get(), uc, n); }, L"TST_RABATTGRUPPE_ANLEGEN", typ(4, L"R20"), true, L"R20"},
        {"edit discount group", [&](T_LStringW& n) { return rabatt.bearbeiten(main.get(), uc, r10, n); }, L"TST_RABATTGRUPPE_BEARBEITEN",
         zeigt(4, L"R10"), false, L""},
        {"discount group saved as", [&](T_LStringW& n) { return rabatt.kopieren(main.get(), uc, r10, n); }, L"TST_RABATTGRUPPE_SAVEAS",
         typ(2, L"R11"), true, L"R11"},
        {"new price group", [&](T_LStringW& n) { return preis.neu(main.get(), uc, n); }, L"TST_PREISGRUPPE_BEARBEITEN", zeigt(GV::ID_KURZBEZ, L""),
         false, L""},
        {"edit price group", [&](T_LStringW& n) { return preis.bearbeiten(main.get(), uc, pg1, n); }, L"TST_PREISGRUPPE_BEARBEITEN",
         zeigt(GV::ID_KURZBEZ, L"PG1"), false, L""},
        {"price group saved as", [&](T_LStringW& n) { return preis.kopieren(main.get(), uc, pg1, n); }, L"ALU_PREISGRUPPE_SAVEAS", typ(2, L"PG9"),
         true, L"PG9"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.label);
        Modal().AnswerDialog(f.dialog, f.tun);
        T_LStringW neu;
        EXPECT_EQ(f.befehl(neu), f.geschrieben);
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(neu, f.neu);
    }
    // R10, the new R20 and the copy R11 make three discount groups. For price groups only the copy
    // PG9 joins PG1, since the new one was cancelled.
    EXPECT_EQ(Rows<T_Velmar_BeschichterRabatt>({{T_Velmar_BeschichterRabatt::F_Beschichter, lacka}}).size(), 3u);
    EXPECT_EQ(Rows<T_Velmar_BeschichterPreisgruppe>({{T_Velmar_BeschichterPreisgruppe::F_Beschichter, lacka}}).size(), 2u);
}

// The palette list shows each entry's attribute, finish text, colour as three three-digit numbers
// and RAL tone, under the four titles.
TEST_F(Coaters, PaletteListShowsAttributeFinishTextRgbAndRal) {
    Start();
    // The three colour parts have one, two and three digits, so that the padding shows: 7, 80 and
    // 255 become 007-080-255.
    Insert<T_VelmarBO_BeschichterAusfpal>([this](auto& r) {
        r.SetBeschichter(lacka);
        r.SetKurzBez(L"ROT");
        r.SetBezeichnung(L"Musterrot matt");
        r.SetFarbeRot(7);
        r.SetFarbeGruen(80);
        r.SetFarbeBlau(255);
        r.SetRalFarbe(L"3020");
    });
    // The list is opened after the insert, so that it is filled with the new entry included.
    Knoten(5, L"LACKA");
    T_ListView* l = main->FindSubPac<T_Pac_ALU_ListeAusfpal_Besch>()->GetView()->GetListe();
    ASSERT_NE(l, nullptr);
    std::vector<T_LStringW> titel;
    for (const auto& c : l->GetColumns()) titel.push_back(c.caption);
    EXPECT_EQ(titel, (std::vector<T_LStringW>{Text(L"TST_Attribut"), Text(L"TST_Ausfuehrungstext"), Text(L"TST_WINDOWSFARBE"), Text(L"TST_FARBE")}));
    const int rot = l->FindRowByText(0, L"ROT"), weiss = l->FindRowByText(0, L"WEISS");
    // A negative row means that the text was not found. The test has to stop here, because the row
    // numbers are used as indexes below.
    ASSERT_GE(rot, 0);
    ASSERT_GE(weiss, 0);
    EXPECT_EQ(l->GetRow(rot).GetColumnText(1), L"Musterrot matt");
    EXPECT_EQ(l->GetRow(rot).GetColumnText(2), L"007-080-255");
    EXPECT_EQ(l->GetRow(rot).GetColumnText(3), L"3020");
    // WEISS was stored with red 250 only, so the parts that were not set appear as 000.
    EXPECT_EQ(l->GetRow(weiss).GetColumnText(2), L"250-000-000");
}

// The palette list's report is titled by the palette, and its save as asks for the new short name
// in the save-as dialog; the copy joins the list.
TEST_F(Coaters, PaletteListReportsUnderThePaletteAndSavesAsInTheSaveAsDialog) {
    Start();
    Exklusiv();
    Knoten(5, L"LACKA");
    T_ListView* l = main->FindSubPac<T_Pac_ALU_ListeAusfpal_Besch>()->GetView()->GetListe();
    ASSERT_NE(l, nullptr);
    // Selecting the node left the focus on the tree. It is moved to the list so that the report
    // command applies to the list.
    l->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(50450));
    ASSERT_EQ(Modal().OpenedDocuments().size(), 1u);
    // The report is opened as a document. The fixture records its path instead, and the test reads
    // the file from there to look for the heading.
    std::ifstream in(Modal().OpenedDocuments().front().ToUtf8());
    std::stringstream html;
    html << in.rdbuf();
    EXPECT_NE(html.str().find("<h1>" + Text(L"TST_AUSFUEHRUNGSPALETTE").ToUtf8() + "</h1>"), std::string::npos) << html.str();

    Modal().AnswerDialog(L"TST_SPEICHERNUNTER", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"WEISS2"); });
    // The row to copy has to be selected before the command. Here 1212 opens the dialog for the
    // new short name, whereas from the coater node in the tree it opens the coater's duplicate
    // dialog.
    ASSERT_TRUE(l->SelectRows({l->FindRowByText(0, L"WEISS")}));
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_GE(l->FindRowByText(0, L"WEISS2"), 0);
}

// The finish-variant editor refuses an empty designation, one another variant of the entry bears
// (without regard to case and blanks) and a condition value that names no system entry, each
// with its own message; the dialog stays open with the input.
TEST_F(Coaters, FinishVariantEditorRefusesWithTheMessageOfEachFault) {
    Start();
    Exklusiv();
    // V1 already has sequence 0, so the three new variants take 1, 2 and 3 and stand in the
    // editor's list at the rows with the same numbers.
    int reihe = 1;
    // Each variant gets an outdated value in exactly one condition field, so that each produces a
    // different message. The pair's parts are captured under new names because structured bindings
    // cannot be captured directly in C++17.
    for (auto [bez, feld] : {std::pair{L"V-VOR", 0}, std::pair{L"V-PAL", 1}, std::pair{L"V-OBER", 2}})
        Insert<T_VelmarBO_BeschichterAusfVariante>([&, bez = bez, feld = feld](auto& r) {
            r.SetAusfpal(eintrag);
            r.SetReihenfolge(reihe++);
            r.SetBezeichnung(bez);
            if (feld == 0) r.SetVorbehandlung(L"ALT-V");
            if (feld == 1) r.SetPalette(L"ALT-P");
            if (feld == 2) r.SetOberflaeche(L"ALT-O");
        });
    Knoten(5, L"LACKA");
    T_ListView* liste = main->FindSubPac<T_Pac_ALU_ListeAusfpal_Besch>()->GetView()->GetListe();
    const int weiss = liste->FindRowByText(0, L"WEISS");
    ASSERT_GE(weiss, 0);
    auto tippe = [](const wchar_t* bez) { return [bez](T_DialogWindow& w) { return w.Find<T_Edit>(VV::ID_BEZ)->Type(bez); }; };
    auto abbrechen = [](T_DialogWindow&) { return false; };
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE", [](T_DialogWindow& w) {
        auto* l = w.Find<T_ListView>(PV::ID_LISTE);
        // Each of these rows is opened once but uses two variant answers: one confirms the
        // unchanged input and is refused, the next cancels. The click on new then uses three, for
        // the blank name, the taken name and the final check.
        for (int zeile : {1, 2, 3}) {
            EXPECT_TRUE(l->SelectRows({zeile}));
            EXPECT_TRUE(Klick(w, PV::ID_BEARBEITEN));
        }
        EXPECT_TRUE(Klick(w, PV::ID_NEU));
        return false;
    });
    const struct {
        const wchar_t* key;
        const wchar_t* wert;
    } bedingungen[] = {{L"ALU_SYSVOR_NOTFOUND", L"ALT-V"}, {L"ALU_SYSPAL_NOTFOUND", L"ALT-P"}, {L"ALU_SYSOBER_NOTFOUND", L"ALT-O"}};
    // The answers are queued in the order of the rows: pretreatment value, palette value, surface
    // value.
    for (const auto& b : bedingungen) {
        Modal().AnswerDialog(L"ALU_AUSF_VARIANTE", [](T_DialogWindow&) { return true; });
        Modal().AnswerMessage(b.key, T_MessageBox::ResOk);
        Modal().AnswerDialog(L"ALU_AUSF_VARIANTE", abbrechen);
    }
    // Three blanks count as an empty designation. The next try, v1 with a blank on each side,
    // counts as the existing V1.
    Modal().AnswerDialog(L"ALU_AUSF_VARIANTE", tippe(L"   "));
    Modal().AnswerMessage(L"MAT_BEZEICHNUNG_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_AUSF_VARIANTE", tippe(L" v1 "));
    Modal().AnswerMessage(L"ALU_KURZBEZEICHNUNG_EXIST", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_AUSF_VARIANTE", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(VV::ID_BEZ)->GetText(), L" v1 ") << "the input stays";
        return false;
    });
    ASSERT_TRUE(liste->DoubleClickRow(weiss));
    EXPECT_TRUE(Modal().AllAnswered());
    std::vector<T_LStringW> texte;
    for (const auto& m : Modal().Messages()) texte.push_back(m.text);
    ASSERT_EQ(texte.size(), 5u);
    // The message must name the value that was not found, not just the kind of condition. The
    // messages are compared in the order in which the rows were edited.
    for (size_t i = 0; i < 3; ++i) EXPECT_NE(texte[i].find(bedingungen[i].wert), T_LStringW::npos) << texte[i].ToUtf8();
    // Index 3 is the message for the empty designation, which has no value to quote. Index 4 must
    // contain v1 in lower case, that is the name as typed and not the stored V1.
    EXPECT_NE(texte[4].find(L"v1"), T_LStringW::npos) << texte[4].ToUtf8();
}

// A length price without a designation is refused with "MAT_BEZEICHNUNG_FEHLT"; the dialog keeps
// the price typed.
TEST_F(Coaters, LengthPriceWithoutADesignationIsRefused) {
    Start();
    Exklusiv();
    Modal().AnswerDialog(L"TST_PREISGRUPPE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(Klick(w, GV::ID_LAENGE));
        // The refused price must not have been added, so the list still holds only the fixture's
        // price.
        EXPECT_EQ(w.Find<T_ListView>(GV::ID_LISTE)->GetRowCount(), 1);
        return false;
    });
    // Only the price is typed and the dialog confirmed, so the designation is the one thing
    // missing. The second answer finds the 3 still in its field and cancels.
    Modal().AnswerDialog(L"ALU_LAENGENPREIS", [](T_DialogWindow& w) { return w.Find<T_Edit>(EV::ID_PREIS)->Type(L"3"); });
    Modal().AnswerMessage(L"MAT_BEZEICHNUNG_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_LAENGENPREIS", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(EV::ID_PREIS)->GetText(), L"3");
        return false;
    });
    T_Pac_ALU_Preisgruppe_Beschichter dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_PREISGRUPPE_BEARBEITEN"), main.get(), preisgruppe,
                                          false);
    EXPECT_FALSE(dlg.Start());
    EXPECT_TRUE(Modal().AllAnswered());
}

}  // namespace
