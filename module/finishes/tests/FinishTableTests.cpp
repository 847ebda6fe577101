/*
 * Drives the finish-table lists and their editor dialogs with scripted answers, then reads the
 * stored records back to see what a confirm wrote. A test opens the list of one kind, queues the
 * dialog and message answers in the order they will be asked for, and only then runs the command
 * or double-clicks the row that uses them up. A refused confirm is scripted as dialog, message,
 * and the same dialog again, because the editor comes back with its fields kept. The later fixture
 * adds records written straight to the store, for states the dialogs themselves would refuse.
 */
#include "module/finishes/tests/FinishFixture.h"
#include "platform/framework/Settings.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Resource.h"
#include "platform/core/UserManager.h"
#include "platform/testsupport/FaultInjection.h"
#include <set>

namespace {

using Strings = std::vector<T_LStringW>;
using RT = T_Velmar_AusfuehrungTab;

class FinishTables : public FinishTest {
protected:
    // Ties one kind of table together: knoten is what Oeffnen clicks, art is the value stored as
    // Tabellenart, liste is the key of the list page and neu the key of the dialog that creates a
    // table.
    struct Art {
        int knoten, art;
        const wchar_t *liste, *neu;
    };
    // Tests pick kinds by position, so the order counts: index 0 is the two-colour kind, 1 the
    // one-colour kind, and 2 and 3 are the kinds stored as 3 and 5. The last three share one list
    // page.
    static std::vector<Art> Arten() {
        return {{22, 1, L"T_Pac_ALU_ListeAusfTab2f", L"TST_AusfuehrungsTab_2farbig_Anlegen"},
                {23, 2, L"T_Pac_ALU_ListeAusfTabSonst", L"TST_AusfuehrungsTab_1farbig_Anlegen"},
                {24, 3, L"T_Pac_ALU_ListeAusfTabSonst", L"TST_AusfuehrungsTab_Sonstige_Anlegen"},
                {26, 5, L"T_Pac_ALU_ListeAusfTabSonst", L"TST_AusfuehrungsTab_Sonstige_Anlegen"}};
    }
    // The click has to come first: several kinds share a page key, so the key alone does not say
    // which kind is shown. Run takes just a command number, so the list it works on has to be set
    // up here.
    void Oeffnen(const Art& a) {
        Click(a.knoten);
        Seite(a.liste)->GetListe()->SetFocus();
    }
    // Sorted by AusfNr, so index 0 is the lowest number whatever the order of creation. With
    // tables 1 and 5 stored, element 1 is number 5. The records are read afresh on each call, so
    // call again after an edit.
    std::vector<RT> Tabellen(int art) { return Gespeichert<RT>({{"Hersteller", musterbau}, {"Tabellenart", T_Value(int32_t(art))}}, {{"AusfNr"}}); }
    // Collects the series linked to one table. A set drops order and repeats, so comparing it
    // tells which series are valid, not how many link records there are.
    std::set<T_ID> Serien(const T_ID& tabelle) {
        std::set<T_ID> out;
        for (const auto& v : Gespeichert<T_Velmar_AusfTabSerie>({{"Ausf", tabelle}})) out.insert(v.GetSerie());
        return out;
    }
};

// Seal and special-part tables carry no name: their list hides the name column, and the
// one-colour list shows it again.
TEST_F(FinishTables, TheNameColumnShowsOnlyForOneColourTables) {
    Start();
    // The one-colour kind comes first and last on purpose. The page is shared, so the last pass
    // shows that the column hidden for kinds 3 and 5 comes back.
    for (const Art& a : {Arten()[1], Arten()[2], Arten()[3], Arten()[1]}) {
        SCOPED_TRACE(a.art);
        Oeffnen(a);
        const auto& cols = Seite(a.liste)->GetListe()->GetColumns();
        // Stops the test here if the count differs, since the lines below index columns up to 4.
        ASSERT_EQ(cols.size(), 5u);
        EXPECT_EQ(cols[2].caption, TGetResource().GetText(L"TST_Bezeichnung"));
        EXPECT_EQ(cols[2].hidden, a.art != 2);
        for (int c : {0, 1, 3, 4}) EXPECT_FALSE(cols[c].hidden) << c;
    }
}

// Each kind counts for itself: every pass expects the proposal 1, although the passes before it
// have already stored a 1 and a 5 of their own kind.
TEST_F(FinishTables, EveryKindProposesANumberAndRefusesZeroAndTakenOnes) {
    Start();
    Exklusiv();
    for (const Art& a : Arten()) {
        SCOPED_TRACE(a.art);
        Oeffnen(a);
        T_ListView* list = Seite(a.liste)->GetListe();
        EXPECT_TRUE(Spalte(list).empty()) << "another manufacturer's tables never show";
        // The answer function fills in the fields, and its result closes the dialog: true
        // confirms, false cancels. A failed Type or Waehle therefore cancels instead of saving
        // half-filled fields.
        Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) {
            EXPECT_EQ(w.Find<T_Edit>(6)->GetText(), L"1");
            return Waehle(w.Find<T_ComboBox>(7), L"EL") && Waehle(w.Find<T_ComboBox>(42), L"Weiß");
        });
        ASSERT_TRUE(Run(1200));
        EXPECT_TRUE(Modal().AllAnswered());
        // Starts a chain of four answers to a single command: 0 and -3 are refused as not above
        // zero, 1 as taken, and 5 is stored. The group PU is chosen only here, so its appearance
        // in the second row shows that the fields outlive the refusals.
        Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) {
            EXPECT_EQ(w.Find<T_Edit>(6)->GetText(), L"2");
            return w.Find<T_Edit>(6)->Type(L"0") && Waehle(w.Find<T_ComboBox>(7), L"PU") && Waehle(w.Find<T_ComboBox>(42), L"Weiß");
        });
        Modal().AnswerMessage(L"TST_MSG_NummerGroesserNull", T_MessageBox::ResOk);
        Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) {
            // The refused number has the focus.
            EXPECT_TRUE(w.Find<T_Edit>(6)->HasFocus());
            return w.Find<T_Edit>(6)->Type(L"-3");
        });
        Modal().AnswerMessage(L"TST_MSG_NummerGroesserNull", T_MessageBox::ResOk);
        Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) { return w.Find<T_Edit>(6)->Type(L"1"); });
        Modal().AnswerMessage(L"TST_MSG_AF_Tabelle_vorhanden", T_MessageBox::ResOk);
        // A free number need not be the next one: 5 is accepted although 2 was proposed, which
        // leaves a gap.
        Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) { return w.Find<T_Edit>(6)->Type(L"5") && w.Find<T_Edit>(61)->Type(L"Fünf"); });
        ASSERT_TRUE(Run(1200));
        EXPECT_TRUE(Modal().AllAnswered());
        // Without the padding, 10 would sort before 5 as text; as 0010 and 0005 they sort by
        // value.
        EXPECT_EQ(Spalte(list), (Strings{L"0001", L"0005"})) << "four digits at least, so the text order is the number order";
        EXPECT_EQ(Spalte(list, 1), (Strings{L"EL", L"PU"}));
        auto t = Tabellen(a.art);
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(t[1].GetBezeichnung(), L"Fünf");
        // Without the construction safety a new table is valid in every series.
        EXPECT_EQ(Serien(t[0].GetID()), (std::set<T_ID>{s1, s2, s3}));
    }
}

TEST_F(FinishTables, WithTheConstructionSafetyTheTickedSeriesAreValid) {
    Start();
    Exklusiv();
    // Has to be set before the dialog is opened, as the dialog then offers the series list that
    // the answer below looks for.
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    const Art a = Arten()[0];
    Oeffnen(a);
    Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) {
        T_ListView* serien = w.Find<T_ListView>(12);
        EXPECT_TRUE(serien->IsVisible());
        // The rows stand in the order s1, s2, s3, so row indexes map directly to series: clearing
        // row 1 below leaves s1 and s3.
        EXPECT_EQ(Spalte(serien), (Strings{L"P1 / S1", L"P1 / S2", L"P2 / S3"}));
        for (int i = 0; i < serien->GetRowCount(); ++i) EXPECT_TRUE(serien->GetRow(i).checked);
        return serien->CheckRow(1, false) && Waehle(w.Find<T_ComboBox>(7), L"EL");
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto t = Tabellen(1);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(Serien(t[0].GetID()), (std::set<T_ID>{s1, s3}));

    // The copy proposes the next number, takes the fields and its own ticks.
    T_ListView* list = Seite(a.liste)->GetListe();
    // Command 1212 copies the selected row, so the selection must be made before it runs.
    list->SetSelection({0});
    Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(6)->GetText(), L"2");
        EXPECT_EQ(w.Find<T_ComboBox>(7)->GetEntries()[w.Find<T_ComboBox>(7)->GetCurrent()].text, L"EL");
        // The copy starts with all series ticked, not with those of its source. Clearing row 0
        // therefore leaves s2 and s3; starting from the source's s1 and s3 would have left s3
        // alone.
        return w.Find<T_ListView>(12)->CheckRow(0, false);
    });
    ASSERT_TRUE(Run(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    // Read again to include the copy, which has the higher number and so comes second; element 0
    // is still the source.
    t = Tabellen(1);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].GetAusfGruppe(), ids[L"gr:EL"]);
    EXPECT_EQ(Serien(t[1].GetID()), (std::set<T_ID>{s2, s3}));
    EXPECT_EQ(Serien(t[0].GetID()), (std::set<T_ID>{s1, s3})) << "the source keeps its own";

    // Editing shows no series list and keeps the number unless the installation allows it.
    Modal().AnswerDialog(L"TST_AusfuehrungsTab_2farbig_Bearbeiten", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_ListView>(12)->IsVisible());
        EXPECT_TRUE(w.Find<T_Edit>(6)->IsReadOnly());
        return w.Find<T_Edit>(61)->Type(L"Erste");
    });
    // The dialog runs inside this call, so its answer has to be queued beforehand.
    ASSERT_TRUE(list->DoubleClickRow(0));
    EXPECT_TRUE(Modal().AllAnswered());
    // Queried anew because t was read before the edit. The ID in t is unchanged and still serves
    // for the series check below.
    EXPECT_EQ(Tabellen(1)[0].GetBezeichnung(), L"Erste");
    EXPECT_EQ(Serien(t[0].GetID()), (std::set<T_ID>{s1, s3}));
}

// One command, three confirms: without a group it is refused, with a group and the standard
// coating ticked but no finish it is refused again, and with the finish chosen it is stored. Group
// and tick are set once and carried through the refusals.
TEST_F(FinishTables, TheStandardCoatingNeedsItsFinishesAndTheInsideFollowsTheOutside) {
    Start();
    Exklusiv();
    const Art a = Arten()[0];
    Oeffnen(a);
    Modal().AnswerDialog(a.neu, [](T_DialogWindow&) { return true; });
    Modal().AnswerMessage(L"ALU_MSG_AUSFGRUPPE_EMPTY", T_MessageBox::ResOk);
    Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) { return Waehle(w.Find<T_ComboBox>(7), L"EL") && w.Find<T_CheckBox>(58)->Check(true); });
    Modal().AnswerMessage(L"ALU_MSG_AUSFUEHRUNGAUSSEN_EMPTY", T_MessageBox::ResOk);
    Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_ComboBox>(39)->IsReadOnly());
        return Waehle(w.Find<T_ComboBox>(42), L"Weiß");
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto t = Tabellen(1);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].GetPalette1(), ids[L"pal:W"]);
    // The inside box is read-only and was not touched, so this value can only have come from the
    // outside choice.
    EXPECT_EQ(t[0].GetPalette2(), ids[L"pal:W"]);
    EXPECT_EQ(t[0].GetStdAktiv(), 1);
}

// Each system-colour button writes its own side, whichever widget has the focus.
TEST_F(FinishTables, ATwoColourTablesSystemColourGoesToTheSideOfItsButton) {
    Start();
    Exklusiv();
    const Art a = Arten()[0];
    Oeffnen(a);
    // The colour dialog opens from within this one, so its answers are queued inside the function,
    // each right before the click that needs it. Different colours for 57 (inside) and 56
    // (outside) make a mix-up of the sides visible.
    Modal().AnswerDialog(a.neu, [this](T_DialogWindow& w) {
        Modal().AnswerDialog(L"ALU_SYSTEMFARBE_WAEHLEN", Zeile(L"SF-ROT"));
        EXPECT_TRUE(w.Find<T_PushButton>(57)->Click());
        w.Find<T_PushButton>(56)->SetFocus();
        Modal().AnswerDialog(L"ALU_SYSTEMFARBE_WAEHLEN", Zeile(L"SF-SILBER"));
        EXPECT_TRUE(w.Find<T_PushButton>(56)->Click());
        EXPECT_EQ(w.Find<T_PushButton>(56)->GetText(), L"SF-SILBER");
        EXPECT_EQ(w.Find<T_PushButton>(57)->GetText(), L"SF-ROT");
        return Waehle(w.Find<T_ComboBox>(7), L"EL") && Waehle(w.Find<T_ComboBox>(8), L"VB-1");
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto t = Tabellen(1);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].GetFarbeAussen(), ids[L"SF-SILBER"]);
    EXPECT_EQ(t[0].GetFarbeInnen(), ids[L"SF-ROT"]);
    EXPECT_EQ(t[0].GetVorbehAussen(), ids[L"sys:VB-1"]);
    // Only the outside pretreatment was chosen. In a two-colour table it is not carried over to
    // the inside, unlike the finish.
    EXPECT_TRUE(t[0].GetVorbehInnen().IsNull());
}

// The counterpart to the two-colour case: colour, pretreatment, palette and surface are each
// chosen once, and the inside fields must hold the same values although nothing was picked for
// them.
TEST_F(FinishTables, AOneColourTableKeepsItsOneValueOnBothSides) {
    Start();
    Exklusiv();
    const Art a = Arten()[1];
    Oeffnen(a);
    Modal().AnswerDialog(a.neu, [this](T_DialogWindow& w) {
        Modal().AnswerDialog(L"ALU_SYSTEMFARBE_WAEHLEN", Zeile(L"SF-SILBER"));
        EXPECT_TRUE(w.Find<T_PushButton>(56)->Click());
        return Waehle(w.Find<T_ComboBox>(7), L"PU") && Waehle(w.Find<T_ComboBox>(8), L"VB-1") && Waehle(w.Find<T_ComboBox>(14), L"PAL-1") &&
               Waehle(w.Find<T_ComboBox>(18), L"OF-1");
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto t = Tabellen(2);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].GetFarbeAussen(), ids[L"SF-SILBER"]);
    EXPECT_EQ(t[0].GetFarbeInnen(), ids[L"SF-SILBER"]);
    EXPECT_EQ(t[0].GetVorbehInnen(), ids[L"sys:VB-1"]);
    EXPECT_EQ(t[0].GetPaletteInnen(), ids[L"sys:PAL-1"]);
    EXPECT_EQ(t[0].GetOberflInnen(), ids[L"sys:OF-1"]);
}

// The editor opened without the access writes nothing when confirmed.
TEST_F(FinishTables, WithoutTheAccessAnEditIsRefused) {
    Start();
    Exklusiv();
    const Art a = Arten()[1];
    Oeffnen(a);
    Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) { return Waehle(w.Find<T_ComboBox>(7), L"PU"); });
    ASSERT_TRUE(Run(1200));
    // The access given up meanwhile (another session took it): the dialog's confirm is refused.
    ASSERT_TRUE(TGetProfUserManager().SetExclusiveAccess(false));
    // The access is held in two places, the user manager and the user settings, and both have to
    // be given up for the state this test needs.
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    Modal().AnswerDialog(L"TST_AusfuehrungsTab_1farbig_Bearbeiten", [](T_DialogWindow&) { return true; });
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    // The refused dialog comes back, and confirming it again would meet the same refusal, so the
    // script ends it by cancelling.
    Modal().AnswerDialog(L"TST_AusfuehrungsTab_1farbig_Bearbeiten", [](T_DialogWindow&) { return false; });
    T_ListView* list = Seite(a.liste)->GetListe();
    ASSERT_TRUE(list->DoubleClickRow(0));
    EXPECT_TRUE(Modal().AllAnswered());
}

}  // namespace

namespace {

// Every series a selected two-colour table is valid in gets its reference-table entry, in one
// go: a failure leaves none made.
TEST_F(FinishTables, TheReferenceTablesGetAnEntryForEverySeriesOfATable) {
    Start();
    Exklusiv();
    const Art zwei = Arten().front();
    Oeffnen(zwei);
    // Two tables of the same kind, so that the command below has several selected rows, each with
    // several series, to handle in one run.
    for (const wchar_t* nr : {L"1", L"2"}) {
        Modal().AnswerDialog(zwei.neu, [nr](T_DialogWindow& w) { return w.Find<T_Edit>(6)->Type(nr) && Waehle(w.Find<T_ComboBox>(7), L"EL"); });
        ASSERT_TRUE(Run(1200));
    }
    EXPECT_TRUE(Modal().AllAnswered());
    const auto t = Tabellen(1);
    ASSERT_EQ(t.size(), 2u);
    T_ListView* list = Seite(zwei.liste)->GetListe();
    ASSERT_TRUE(list->SelectRows({0, 1}));
    ASSERT_TRUE(Enabled(1345));
    using RV = T_Velmar_SerVerweisTabelle;
    {
        // The fault lasts only as long as this block, so the later run meets a working store.
        // Fired shows that the failure really happened; otherwise the empty result below would
        // prove nothing about undoing.
        T_InjectedFault fehler(WorkSpace(), T_Fault::FullDisk(3));
        Modal().AnswerMessage(L"TST_MSG_VERWTAB_AKTUALISIEREN_FAILED", T_MessageBox::ResOk);
        ASSERT_TRUE(Run(1345));
        EXPECT_TRUE(fehler.Fired());
    }
    // An empty filter reads the entries of all tables, so even a single one left over from the
    // failed run would show.
    EXPECT_TRUE(Gespeichert<RV>({}).empty());
    Modal().AnswerMessage(L"TST_MSG_VERWTAB_AKTUALISIEREN_OK", T_MessageBox::ResOk);
    // Works on the selection made before the failed run; it is not set again.
    ASSERT_TRUE(Run(1345));
    EXPECT_TRUE(Modal().AllAnswered());
    for (const auto& tab : t) {
        std::set<T_ID> serien;
        for (const auto& e : Gespeichert<RV>({{"Ausf", tab.GetID()}})) serien.insert(e.GetSerie());
        EXPECT_EQ(serien, (std::set<T_ID>{s1, s2, s3}));
    }
    // Again: nothing is doubled.
    Modal().AnswerMessage(L"TST_MSG_VERWTAB_AKTUALISIEREN_OK", T_MessageBox::ResOk);
    ASSERT_TRUE(Run(1345));
    // Two tables with three series each give 6. The sets compared above would hide a repeated
    // entry, so the plain count is what shows that the third run added none.
    EXPECT_EQ(Gespeichert<RV>({}).size(), 6u);
}

}  // namespace

namespace {

// Adds stored starting states and helpers for reading combo boxes. Its own Gespeichert hides the
// query template of the same name, so tests of this class read records back through Tabellen,
// which is compiled in the base class and still finds the template.
class FinishTableChoices : public FinishTables {
protected:
    // A stored table of that kind whose two sides' standard finishes are those given.
    T_ID Gespeichert(int art, const T_ID& aussen, const T_ID& innen) {
        RT t;
        t.SetHersteller(musterbau);
        t.SetTabellenart(art);
        // The number is fixed, so make at most one such table per kind in a test; a second would
        // carry the same number.
        t.SetAusfNr(1);
        t.SetAusfGruppe(ids[L"gr:EL"]);
        t.SetPalette1(aussen);
        t.SetPalette2(innen);
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), t, err));
        return t.GetID();
    }
    // A missing box or one with nothing selected gives a default string instead of indexing the
    // entries with a negative number. That is a different state from the selected
    // "TST_KeinEintrag" row, which is an entry with its own text.
    static T_LStringW Gezeigt(T_ComboBox* c) { return c && c->GetCurrent() >= 0 ? c->GetEntries()[c->GetCurrent()].text : T_LStringW(); }
    static Strings Eintraege(T_ComboBox* c) {
        Strings out;
        for (const auto& e : c->GetEntries()) out.push_back(e.text);
        return out;
    }
    // Kinds other than 1 and 2 share one dialog key, so 3 and 5 both end up in the last branch.
    static const wchar_t* Bearbeiten(int art) {
        return art == 1 ? L"TST_AusfuehrungsTab_2farbig_Bearbeiten"
                        : art == 2 ? L"TST_AusfuehrungsTab_1farbig_Bearbeiten" : L"TST_AusfuehrungsTab_Sonstige_Bearbeiten";
    }
};

// The read-only inside finish of a two-colour table shows at once what is chosen outside.
TEST_F(FinishTableChoices, TheInsideFinishShowsTheOutsideOneChosen) {
    Start();
    Exklusiv();
    Oeffnen(Arten()[0]);
    Modal().AnswerDialog(Arten()[0].neu, [](T_DialogWindow& w) {
        T_ComboBox* innen = w.Find<T_ComboBox>(39);
        EXPECT_EQ(Gezeigt(innen), TGetResource().GetText(L"TST_KeinEintrag"));
        // Two choices in a row, so that the inside box is seen to follow a change as well as the
        // first choice.
        for (const wchar_t* ausf : {L"Schwarz", L"Weiß"}) {
            EXPECT_TRUE(Waehle(w.Find<T_ComboBox>(42), ausf));
            EXPECT_EQ(Gezeigt(innen), ausf);
        }
        // Cancels on purpose: the test is about what the open dialog shows, and the empty table
        // list below confirms that nothing was saved.
        return false;
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(Tabellen(1).empty());
}

// One finish stands for both sides of the other kinds: a stored table whose sides differ is
// refused until a finish is chosen, which then goes to both.
TEST_F(FinishTableChoices, TheOtherKindsKeepOneFinishOnBothSides) {
    Start();
    Exklusiv();
    for (const Art& a : {Arten()[1], Arten()[2], Arten()[3]}) {
        SCOPED_TRACE(a.art);
        // White outside and black inside is written straight to the store, since the dialogs of
        // these kinds put one finish on both sides.
        Gespeichert(a.art, ids[L"pal:W"], ids[L"pal:S"]);
        Oeffnen(a);
        Modal().AnswerDialog(Bearbeiten(a.art), [](T_DialogWindow& w) {
            // The single box shows the outside finish of the stored pair; confirming it unchanged
            // does not settle the difference, so the message follows.
            EXPECT_EQ(Gezeigt(w.Find<T_ComboBox>(42)), L"Weiß");
            return true;
        });
        Modal().AnswerMessage(L"TST_MSG_AusfTab_GleichAussenUndInnenFarbe", T_MessageBox::ResOk);
        Modal().AnswerDialog(Bearbeiten(a.art), [](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_ComboBox>(42)->HasFocus());
            // Black is the former inside value. Finding it on both sides afterwards shows that the
            // new choice replaced the outside one too.
            return Waehle(w.Find<T_ComboBox>(42), L"Schwarz");
        });
        ASSERT_TRUE(Seite(a.liste)->GetListe()->DoubleClickRow(0));
        EXPECT_TRUE(Modal().AllAnswered());
        const auto t = Tabellen(a.art);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].GetPalette1(), ids[L"pal:S"]);
        EXPECT_EQ(t[0].GetPalette2(), ids[L"pal:S"]);
    }
}

// A seal or special-part table always needs its finish, a one-colour one with the standard
// coating; a group gone since it was chosen is refused as none.
TEST_F(FinishTableChoices, TheFinishAndAGroupThatStillExistsAreAskedFor) {
    Start();
    Exklusiv();
    for (const Art& a : {Arten()[1], Arten()[2], Arten()[3]}) {
        SCOPED_TRACE(a.art);
        Oeffnen(a);
        Modal().AnswerDialog(a.neu, [a](T_DialogWindow& w) {
            // Only the one-colour kind needs the tick before a finish is demanded. For kinds 3 and
            // 5 the first half of the condition is already true, so the checkbox is left alone.
            return Waehle(w.Find<T_ComboBox>(7), L"EL") && (a.art != 2 || w.Find<T_CheckBox>(58)->Check(true));
        });
        Modal().AnswerMessage(L"ALU_MSG_AUSFUEHRUNG_EMPTY", T_MessageBox::ResOk);
        Modal().AnswerDialog(a.neu, [this](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_ComboBox>(42)->HasFocus());
            // The finish chosen stays chosen when the group changes.
            EXPECT_TRUE(Waehle(w.Find<T_ComboBox>(42), L"Weiß") && Waehle(w.Find<T_ComboBox>(7), L"PU"));
            EXPECT_EQ(Gezeigt(w.Find<T_ComboBox>(42)), L"Weiß");
            // Another session removes the group meanwhile.
            T_Velmar_AusfGruppe g;
            // The ID alone identifies the record to delete, so the other fields stay unset.
            g.SetID(ids[L"gr:PU"]);
            T_Error err;
            EXPECT_TRUE(T_RecordStore::Delete(WorkSpace(), g, err));
            // The box still holds PU although its record is gone, so this confirm tests that the
            // group is looked up again on saving.
            return true;
        });
        Modal().AnswerMessage(L"ALU_MSG_AUSFGRUPPE_EMPTY", T_MessageBox::ResOk);
        Modal().AnswerDialog(a.neu, [](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_ComboBox>(7)->HasFocus());
            return Waehle(w.Find<T_ComboBox>(7), L"EL");
        });
        ASSERT_TRUE(Run(1200));
        EXPECT_TRUE(Modal().AllAnswered());
        const auto t = Tabellen(a.art);
        ASSERT_EQ(t.size(), 1u);
        EXPECT_EQ(t[0].GetAusfGruppe(), ids[L"gr:EL"]);
        EXPECT_EQ(t[0].GetPalette1(), ids[L"pal:W"]);
        EXPECT_EQ(t[0].GetPalette2(), ids[L"pal:W"]);
        // Puts back the group deleted during this pass, because the next kind chooses and deletes
        // PU again.
        AddGruppe(musterbau, L"PU", 2);
    }
}

// Choosing another group asks the palette again: an entry made meanwhile is offered, the stored
// finish stays chosen while it exists, and one removed meanwhile empties the choice, so saving
// asks for a finish.
TEST_F(FinishTableChoices, AnotherGroupOffersThePaletteAsItIsNow) {
    Start();
    Exklusiv();
    const Art a = Arten()[2];
    Gespeichert(a.art, ids[L"pal:W"], ids[L"pal:W"]);
    Oeffnen(a);
    Modal().AnswerDialog(Bearbeiten(a.art), [this](T_DialogWindow& w) {
        T_ComboBox* ausf = w.Find<T_ComboBox>(42);
        // Added while the dialog is open. The entry is expected in the box only after the group is
        // changed on the next line, which makes the palette be read again.
        AddPalette(musterbau, L"G", L"Grün");
        EXPECT_TRUE(Waehle(w.Find<T_ComboBox>(7), L"PU"));
        EXPECT_EQ(Eintraege(ausf), (Strings{TGetResource().GetText(L"TST_KeinEintrag"), L"Grün", L"Schwarz", L"Weiß"}));
        EXPECT_EQ(Gezeigt(ausf), L"Weiß");
        T_Velmar_AusfPalTech weiss;
        weiss.SetID(ids[L"pal:W"]);
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Delete(WorkSpace(), weiss, err));
        // Going back to the first group is the second reading, and this time the chosen finish no
        // longer exists.
        EXPECT_TRUE(Waehle(w.Find<T_ComboBox>(7), L"EL"));
        EXPECT_EQ(Gezeigt(ausf), L"");
        return true;
    });
    Modal().AnswerMessage(L"ALU_MSG_AUSFUEHRUNG_EMPTY", T_MessageBox::ResOk);
    // Green did not exist when the editor was first opened, so choosing it here shows that the
    // reopened dialog offers it as well.
    Modal().AnswerDialog(Bearbeiten(a.art), [](T_DialogWindow& w) { return Waehle(w.Find<T_ComboBox>(42), L"Grün"); });
    ASSERT_TRUE(Seite(a.liste)->GetListe()->DoubleClickRow(0));
    EXPECT_TRUE(Modal().AllAnswered());
    const auto t = Tabellen(a.art);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].GetPalette1(), ids[L"pal:G"]);
    EXPECT_EQ(t[0].GetPalette2(), ids[L"pal:G"]);
}

}  // namespace
