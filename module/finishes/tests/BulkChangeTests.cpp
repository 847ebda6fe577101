/*
 * Tests the change of many profiles' finish-group rows at once, from the business object up to the
 * profile list's dialog, and with it the data transfer and the profile model that work on the same
 * rows. Each test calls Bestand first, which stores three profiles with four rows, starts the
 * module and takes the exclusive access that the change needs. A test then fills an order, runs
 * it, and compares the rows from Zeilen with those read before. Where a log matters, the lines of
 * the job result are checked against the resource texts.
 */
#include "module/finishes/tests/FinishFixture.h"
#include "module/profiles/creation/ProfilDatenUebernehmen.h"
#include "module/profiles/lists/ListeProfile.h"
#include "platform/business/finishes/AusfGruppenAendern.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/core/UserManager.h"
#include "platform/runtime/ExchangeItem.h"
#include "platform/settings/UserSettings.h"
#include "platform/widgets/Resource.h"
#include <set>

namespace {

using Row = T_Velmar_ProfAusfuehrungGruppenTab;

class BulkChange : public FinishTest {
protected:
    // HP-1 has rows for EL and PU, HP-2 for EL, HP-3 for PU. HP-1 and HP-2 carry colour code 1
    // (two-colour), HP-3 code 2 (one-colour), so a test can tell narrowing by group from narrowing
    // by code. The profiles are stored before the rows, which refer to their ids. An ASSERT that
    // fails here ends this helper, not the test that called it.
    void Bestand() {
        Catalogue();
        hp1 = Profil(L"HP-1", 1);
        hp2 = Profil(L"HP-2", 1);
        hp3 = Profil(L"HP-3", 2);
        T_VelmarBO_VglasTabAllg v;
        v.Rec().SetProfilgruppe(p1);
        v.Rec().SetKurzbezeichnung(L"VT-1");
        T_Error err;
        ASSERT_TRUE(v.Insert(WorkSpace(), err));
        vt1 = v.GetKid();
        Zeile(hp1, L"EL");
        Zeile(hp1, L"PU");
        Zeile(hp2, L"EL");
        Zeile(hp3, L"PU");
        StartModule();
        Exklusiv();
    }
    // Uses EXPECT because ASSERT can't stand in a function that returns a value; after a failed
    // insert the test goes on with whatever id the object has.
    T_ID Profil(const T_LStringW& kurz, int farbkz) {
        T_VelmarBO_ProfileAllg bo;
        bo.Rec().SetProfilgruppe(p1);
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetProfilArt(1);
        bo.Rec().SetFarbkennzeichen(farbkz);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // Offcut 5.0 and online data "alt" are the starting values that the tests take as the sign of
    // an untouched row. Glazing table, optimised calculation and bar lengths are not set.
    void Zeile(const T_ID& profil, const T_LStringW& gruppe) {
        T_VelmarBO_ProfAusfuehrungGruppenTab bo;
        bo.Rec().SetProfil(profil);
        bo.Rec().SetAusfGruppe(ids[L"gr:" + gruppe]);
        bo.Rec().SetVerschnitt(5.0);
        bo.Rec().SetOnlineDaten(L"alt");
        T_Error err;
        ASSERT_TRUE(bo.Insert(WorkSpace(), err));
    }
    // The rows by profile short name and group: "HP-1/EL".
    std::map<T_LStringW, Row> Zeilen() {
        // A group other than EL is named PU, which is enough for the rows of Bestand. Two rows of
        // one group on the same profile would share a key and the later one would win, so
        // duplicates can't be seen here.
        std::map<T_LStringW, Row> out;
        const std::map<T_ID, T_LStringW> namen{{hp1, L"HP-1"}, {hp2, L"HP-2"}, {hp3, L"HP-3"}};
        // Reads without a filter, so a row of an unexpected profile makes namen.at throw and the
        // test fail.
        for (const auto& r : Gespeichert<Row>({}))
            out[namen.at(r.GetProfil()) + L"/" + (r.GetAusfGruppe() == ids[L"gr:EL"] ? L"EL" : L"PU")] = r;
        return out;
    }
    // An order for all three profiles with no change flag set: the test adds what is to change.
    // The colour code is left alone, which lets every code through.
    T_AusfGruppenAenderung Aenderung(T_String_Array gruppen) {
        T_AusfGruppenAenderung a;
        a.hersteller = musterbau;
        a.profilgruppe = p1;
        a.gruppen = std::move(gruppen);
        a.profile = {hp1, hp2, hp3};
        return a;
    }
    bool Ausfuehren(const T_AusfGruppenAenderung& a, T_JobResult* res = nullptr) {
        return T_VelmarBO_AusfGruppenAendern(a).AusfGruppenAendern(&WorkSpace(), res);
    }
    static T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
    T_ID hp1, hp2, hp3, vt1;
};

// The cases run one after another on the same database, so a later case finds the values the
// earlier ones wrote. Each is therefore judged against rows read just before its own run. The
// order names EL, so HP-1/EL and HP-2/EL must change while the two PU rows stay.
TEST_F(BulkChange, EachFlagChangesItsFieldInTheRowsOfTheChosenGroup) {
    Bestand();
    struct Fall {
        const char* name;
        std::function<void(T_AusfGruppenAenderung&)> setzen;
        std::function<void(const Row&)> geaendert;
    };
    const std::vector<Fall> faelle{
        {"offcut", [](T_AusfGruppenAenderung& a) { a.verschnitt = true; a.verschnittProzent = 12.5; },
         [](const Row& r) { EXPECT_EQ(r.GetVerschnitt(), 12.5); }},
        {"glazing table", [](T_AusfGruppenAenderung& a) { a.vglas = true; a.vglasTab = L"VT-1"; },
         [this](const Row& r) { EXPECT_EQ(r.GetVglasTab(), vt1); }},
        {"no glazing table", [](T_AusfGruppenAenderung& a) { a.vglas = true; }, [](const Row& r) { EXPECT_TRUE(r.GetVglasTab().IsNull()); }},
        {"online data", [](T_AusfGruppenAenderung& a) { a.online = true; a.onlineDaten = L"NEU"; },
         [](const Row& r) { EXPECT_EQ(r.GetOnlineDaten(), L"NEU"); }},
        {"optimised calculation", [](T_AusfGruppenAenderung& a) { a.optKalk = true; a.optimierteKalkulation = 2; },
         [](const Row& r) {
             // The value is stored twice, in its own column and in the blob beside the bar
             // lengths, and both places have to agree.
             EXPECT_EQ(r.GetOptimierteKalkulation(), 2);
             T_Velmar_ProfilStangenlaengeListe l;
             int32_t k = 0;
             EXPECT_TRUE(ALU_AusfGruppenWerte::Lesen(r.GetBlobWerte(), l, k));
             EXPECT_EQ(k, 2);
         }},
        {"bar lengths", [](T_AusfGruppenAenderung& a) {
             // The lengths are given unsorted, with a 0 among them and without a usage. 6000, 0,
             // 3000 must come back as 3000 and 6000: the 0 dropped, the rest in ascending order,
             // and 3000 marked as the standard. The order code is made from the length, so B6000
             // at the second place shows that each length kept its own code.
             a.stangen = true;
             for (double len : {6000.0, 0.0, 3000.0}) {
                 T_Velmar_ProfilStangenlaenge s;
                 s.SetLaenge(len);
                 s.SetAktiv(1);
                 s.SetBestellcode(L"B" + T_LStringW::Number(static_cast<long long>(len)));
                 a.stangenListe.push_back(s);
             }
         },
         [](const Row& r) {
             T_Velmar_ProfilStangenlaengeListe l;
             int32_t k = 0;
             ASSERT_TRUE(ALU_AusfGruppenWerte::Lesen(r.GetBlobWerte(), l, k));
             ASSERT_EQ(l.GetCount(), 2) << "a length of 0 is left out";
             EXPECT_EQ(l.GetAt(0).GetLaenge(), 3000.0);
             EXPECT_EQ(l.GetAt(0).GetVerwendung(), 2) << "without a standard the shortest becomes it";
             EXPECT_EQ(l.GetAt(1).GetBestellcode(), L"B6000");
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The glazing table is set first, so taking it away is a change.
        if (std::string(f.name) == "no glazing table") {
            // After the case before, the rows hold VT-1 already and this run changes nothing; it
            // keeps the case from depending on its place in the list.
            T_AusfGruppenAenderung a = Aenderung({L"EL"});
            a.vglas = true;
            a.vglasTab = L"VT-1";
            ASSERT_TRUE(Ausfuehren(a));
        }
        T_Error err;
        // Sets the change date of all rows to 1000 by plain SQL. That is far below the present
        // time in seconds, so a row that still has it was not written by the run.
        ASSERT_TRUE(WorkSpace().Execute("UPDATE " + QuoteName(Row::StaticDef().table) + " SET " + QuoteName(kChangeColumn) + " = 1000", {}, err));
        const auto vorher = Zeilen();
        T_AusfGruppenAenderung a = Aenderung({L"EL"});
        f.setzen(a);
        // Taken before the run and compared with "greater or equal", since the run may end within
        // the same second.
        const int64_t start = T_DateTime::Now().GetSeconds();
        ASSERT_TRUE(Ausfuehren(a));
        const auto nachher = Zeilen();
        f.geaendert(nachher.at(L"HP-1/EL"));
        f.geaendert(nachher.at(L"HP-2/EL"));
        for (const wchar_t* el : {L"HP-1/EL", L"HP-2/EL"}) EXPECT_GE(nachher.at(el).GetChangeDate(), start) << "a changed row is dated";
        for (const wchar_t* pu : {L"HP-1/PU", L"HP-3/PU"}) {
            EXPECT_TRUE(nachher.at(pu) == vorher.at(pu)) << "another group's row stays";
            EXPECT_EQ(nachher.at(pu).GetChangeDate(), 1000);
        }
    }
}

// A change reads and writes only the columns it is about: every other value of a changed row,
// the bar lengths included, stays as it was.
TEST_F(BulkChange, EachFlagWritesOnlyItsOwnColumnsAndKeepsTheRowsOtherValues) {
    // First gives HP-1/EL a value of its own in the columns Bestand left unset, because a column
    // wrongly reset to its default would otherwise go unnoticed.
    Bestand();
    T_Error err;
    auto el = T_RecordStore::LoadAs<Row>(WorkSpace(), Zeilen().at(L"HP-1/EL").GetID(), err);
    ASSERT_TRUE(el);
    T_Velmar_ProfilStangenlaengeListe stangen;
    auto s = std::make_unique<T_Velmar_ProfilStangenlaenge>();
    s->SetLaenge(5000.0);
    s->SetVerwendung(ALU_STANGE_STANDARD);
    s->SetAktiv(1);
    stangen.AddSorted(std::move(s));
    el->SetSort(7);
    el->SetVglasTab(vt1);
    el->SetOptimierteKalkulation(1);
    // The blob gets the same optimised calculation, 1, as the column above, so the row starts
    // consistent.
    el->SetBlobWerte(ALU_AusfGruppenWerte::Schreiben(stangen, 1));
    ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *el, err));
    // The columns looked for in the UPDATE, both those that must be in it and those that must not.
    // The change date is not among them, since a changed row is dated whatever the flag.
    const std::vector<std::string> spalten{"PROFIL_ID", "SORT", "AUSFGRUPPE_ID", "PROFILVARIANTE_ID", "VERSCHNITT",
                                           "VGLASTAB_ID", "ONLINEDATEN", "OPTKALK", "BLOBWERTE"};
    struct Fall {
        const char* name;
        std::function<void(T_AusfGruppenAenderung&)> setzen;
        std::vector<std::string> geschrieben;
    };
    // Each value differs from the stored one, as an equal value would write nothing: 8.0 against
    // 5.0, no table against VT-1, NEU against alt, 2 against 1. The optimised calculation names
    // two columns because the blob repeats it.
    const std::vector<Fall> faelle{
        {"offcut", [](T_AusfGruppenAenderung& a) { a.verschnitt = true; a.verschnittProzent = 8.0; }, {"VERSCHNITT"}},
        {"glazing table", [](T_AusfGruppenAenderung& a) { a.vglas = true; }, {"VGLASTAB_ID"}},
        {"online data", [](T_AusfGruppenAenderung& a) { a.online = true; a.onlineDaten = L"NEU"; }, {"ONLINEDATEN"}},
        {"optimised calculation", [](T_AusfGruppenAenderung& a) { a.optKalk = true; a.optimierteKalkulation = 2; }, {"OPTKALK", "BLOBWERTE"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Row vorher = Zeilen().at(L"HP-1/EL");
        T_AusfGruppenAenderung a = Aenderung({L"EL"});
        a.profile = {hp1};
        f.setzen(a);
        std::vector<std::string> updates;
        {
            // The log lives in this block, around the run alone, so the reads and checks outside
            // stay out of it. Statements on other tables are skipped.
            T_WriteLog writes(WorkSpace());
            ASSERT_TRUE(Ausfuehren(a));
            for (const std::string& sql : writes.Statements())
                if (sql.find(QuoteName(Row::StaticDef().table)) != std::string::npos) updates.push_back(sql);
        }
        ASSERT_EQ(updates.size(), 1u) << "one row changes";
        for (const std::string& c : spalten) {
            const bool soll = std::find(f.geschrieben.begin(), f.geschrieben.end(), c) != f.geschrieben.end();
            // Searching for the quoted name keeps a column from being found inside a longer one.
            EXPECT_EQ(updates[0].find(QuoteName(c)) != std::string::npos, soll) << c << ": " << updates[0];
        }
        const Row nachher = Zeilen().at(L"HP-1/EL");
        const T_TableDef& def = Row::StaticDef();
        // The second half of the proof, on the stored values: a field must differ exactly when its
        // column was expected in the statement. This also catches a column that was written but
        // kept its old value.
        for (int i = 0; i < static_cast<int>(def.fields.size()); ++i) {
            const bool soll = std::find(f.geschrieben.begin(), f.geschrieben.end(), def.fields[i].column) != f.geschrieben.end();
            EXPECT_EQ(!(nachher.Get(i) == vorher.Get(i)), soll) << def.fields[i].column;
        }
    }
    // The four cases have added up on the one row by now, so the bar of 5000 from the start must
    // still be there next to the last calculation value, 2.
    T_Velmar_ProfilStangenlaengeListe l;
    int32_t k = 0;
    ASSERT_TRUE(ALU_AusfGruppenWerte::Lesen(Zeilen().at(L"HP-1/EL").GetBlobWerte(), l, k));
    ASSERT_EQ(l.GetCount(), 1) << "the optimised calculation keeps the bar lengths";
    EXPECT_EQ(l.GetAt(0).GetLaenge(), 5000.0);
    EXPECT_EQ(k, 2);
}

// No group is named; the flag alle stands for all of them. Colour code 1 leaves HP-1 with two rows
// and HP-2 with one, which makes the three changed lines counted below, and HP-3 with code 2 keeps
// "alt".
TEST_F(BulkChange, AllGroupsIsOnePassAndTheColourCodeNarrowsTheProfiles) {
    Bestand();
    T_AusfGruppenAenderung a = Aenderung({});
    a.alle = true;
    a.online = true;
    a.onlineDaten = L"ALLE";
    a.farbkz = 1;
    T_JobResult res;
    ASSERT_TRUE(Ausfuehren(a, &res));
    auto z = Zeilen();
    for (const wchar_t* k : {L"HP-1/EL", L"HP-1/PU", L"HP-2/EL"}) EXPECT_EQ(z.at(k).GetOnlineDaten(), L"ALLE") << T_LStringW(k).ToUtf8();
    EXPECT_EQ(z.at(L"HP-3/PU").GetOnlineDaten(), L"alt") << "a one-colour profile is passed over";
    int gruppenZeilen = 0, geaendert = 0;
    for (const auto& l : res.lines) {
        if (l.text == T_JobStep::Parameter(L"TST_AUSFUEHRUNGSGRUPPE", Text(L"TST_ALLE"))) ++gruppenZeilen;
        if (l.text.find(Text(L"TST_DATEN_GEAENDERT")) != std::wstring::npos) ++geaendert;
    }
    EXPECT_EQ(gruppenZeilen, 1) << "all is named once, as one pass";
    EXPECT_EQ(geaendert, 3);

    // The same change again changes nothing, so nothing is written nor logged.
    T_JobResult wieder;
    ASSERT_TRUE(Ausfuehren(a, &wieder));
    for (const auto& l : wieder.lines) EXPECT_EQ(l.text.find(Text(L"TST_DATEN_GEAENDERT")), std::wstring::npos) << l.text.ToUtf8();
}

// With the offcut as the one change, the log must have the heading lines for colour code and
// groups and a line for each changed row, but no "change to" line for a value that was not
// ordered.
TEST_F(BulkChange, TheLogNamesOnlyWhatTheChangeMakes) {
    Bestand();
    T_AusfGruppenAenderung a = Aenderung({L"EL", L"PU"});
    a.verschnitt = true;
    a.verschnittProzent = 7.0;
    T_JobResult res;
    ASSERT_TRUE(Ausfuehren(a, &res));
    std::vector<T_LStringW> texte;
    for (const auto& l : res.lines) texte.push_back(l.text);
    auto hat = [&](const T_LStringW& t) { return std::find(texte.begin(), texte.end(), t) != texte.end(); };
    EXPECT_TRUE(hat(T_JobStep::Parameter(L"TST_FARBKENNZEICHEN", Text(L"TST_ALLE"))));
    EXPECT_TRUE(hat(T_JobStep::Parameter(L"TST_AUSFUEHRUNGSGRUPPE", L"EL")));
    EXPECT_TRUE(hat(T_JobStep::Parameter(L"TST_AUSFUEHRUNGSGRUPPE", L"PU")));
    EXPECT_TRUE(hat(L"HP-1/PU" + Text(L"TST_DATEN_GEAENDERT")));
    EXPECT_TRUE(hat(L"HP-3/PU" + Text(L"TST_DATEN_GEAENDERT")));
    // rfind with position 0 looks at the start of the line alone, so the check reads: no line
    // begins with this text.
    for (const wchar_t* nie : {L"TST_LAENGE", L"TST_LAENGE2", L"TST_KAMMERBETRACHTUNG", L"TST_VERSTAERKUNGSTABELLE", L"TST_+MASS", L"TST_ONLINEDATEN"})
        for (const auto& t : texte) EXPECT_NE(t.rfind(Text(nie) + Text(L"TST_AENDERN_NACH"), 0), 0u) << t.ToUtf8();
    ASSERT_FALSE(res.logFile.empty());
    EXPECT_NE(res.logFile.find(L"VELMAR_ausfgruppen_aendern"), std::wstring::npos);
}

// One transaction over every group: a failure in the second group, or a cancel, leaves the
// first group's rows as they were too.
TEST_F(BulkChange, AFailureInTheSecondGroupOrACancelChangesNoProfile) {
    // Three ways to stop a run are tried on the same stock: a write error, a cancel and an unknown
    // group. After each the rows must equal the first reading.
    Bestand();
    T_AusfGruppenAenderung a = Aenderung({L"EL", L"PU"});
    a.online = true;
    a.onlineDaten = L"NEU";
    const auto vorher = Zeilen();
    // EL has two rows to write, PU's first is the third write.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(3), [&] { return Ausfuehren(a); }));
    EXPECT_TRUE(Zeilen() == vorher);

    // Set up before the run, so that its progress display reports a cancel. The result's flag
    // tells this apart from a failure, as the return value is false for both.
    Modal().AbortProgress();
    T_JobResult res;
    EXPECT_FALSE(Ausfuehren(a, &res));
    EXPECT_TRUE(res.cancelled);
    EXPECT_TRUE(Zeilen() == vorher);

    // An unknown group stops the run before it writes.
    T_AusfGruppenAenderung b = Aenderung({L"EL", L"XX"});
    b.online = true;
    EXPECT_FALSE(Ausfuehren(b));
    EXPECT_TRUE(Zeilen() == vorher);
    // The order that failed and was cancelled above now goes through, so neither left anything
    // behind that blocks a later run.
    ASSERT_TRUE(Ausfuehren(a));
    EXPECT_EQ(Zeilen().at(L"HP-3/PU").GetOnlineDaten(), L"NEU");
}

TEST_F(BulkChange, WithoutTheAccessNothingRuns) {
    // Bestand took the access, so it is given up again here, at the user manager and in the user
    // settings. The order is otherwise valid, which leaves the access as the reason for the
    // refusal.
    Bestand();
    ASSERT_TRUE(TGetProfUserManager().SetExclusiveAccess(false));
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    T_AusfGruppenAenderung a = Aenderung({L"EL"});
    a.online = true;
    const auto vorher = Zeilen();
    EXPECT_FALSE(Ausfuehren(a));
    EXPECT_TRUE(Zeilen() == vorher);
}

// The profile list's command: the user picks the colour code, a group of it and a value; the
// chosen profiles' rows of that group change.
TEST_F(BulkChange, TheProfileListsDialogChangesTheChosenGroupOfTheChosenProfiles) {
    Bestand();
    Click(43, L"P1");
    T_ListView* list = main->FindSubPac<T_Pac_ALU_ListeProfile>()->GetView()->GetListe();
    ASSERT_TRUE(list->SelectRows({0, 1, 2}));
    // The command works on the focused list's selection, so rows and focus are set before asking
    // whether it is enabled.
    list->SetFocus();
    ASSERT_TRUE(Enabled(1240));
    // The answers are used up in this order. The first confirms the dialog with nothing ticked,
    // which brings the message that there is nothing to change; the dialog then comes back and
    // gets the second answer.
    Modal().AnswerDialog(L"TST_AUSFGR_DATEN_AENDERN", [](T_DialogWindow&) { return true; });
    Modal().AnswerMessage(L"TST_MSG_KEINE_DATEN_ZUAENDERN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_AUSFGR_DATEN_AENDERN", [this](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_PushButton>(10)->GetText(), Text(L"TST_ALLE"));
        EXPECT_TRUE(Waehle(w.Find<T_ComboBox>(2), Text(L"TST_FARBKENNZEICHEN_2FARBIG")));
        // Has to be queued before the click below, because the click opens this selection.
        Modal().AnswerDialog(L"TST_SELECT_AUSFGRUPPEN", [](T_DialogWindow& d) {
            T_ListView* g = d.Find<T_ListView>(1);
            EXPECT_EQ(Spalte(g), (std::vector<T_LStringW>{L"EL"})) << "the groups of the colour code, of this manufacturer";
            return g->CheckRow(0, true);
        });
        EXPECT_TRUE(w.Find<T_PushButton>(10)->Click());
        EXPECT_EQ(w.Find<T_PushButton>(10)->GetText(), L"EL");
        return w.Find<T_CheckBox>(8)->Check(true) && w.Find<T_Edit>(9)->Type(L"LISTE");
    });
    TGetCommandManager().ExecuteCommand(1240);
    EXPECT_TRUE(Modal().AllAnswered());
    // HP-1/PU stays because its group was not chosen, HP-3/PU because of both its group and its
    // colour code.
    auto z = Zeilen();
    EXPECT_EQ(z.at(L"HP-1/EL").GetOnlineDaten(), L"LISTE");
    EXPECT_EQ(z.at(L"HP-2/EL").GetOnlineDaten(), L"LISTE");
    EXPECT_EQ(z.at(L"HP-1/PU").GetOnlineDaten(), L"alt");
    EXPECT_EQ(z.at(L"HP-3/PU").GetOnlineDaten(), L"alt");
}

// The glazing table (box 6, button 7) is offered for main profiles except under one-colour,
// seal and special-part codes; the groups (button 10) are chosen only under one colour code.
TEST_F(BulkChange, TheDialogOffersTheGlazingTableAndTheGroupsByColourCode) {
    // One dialog is kept open while the codes change, so the test also covers the way back: the
    // last code shows the glazing table again after three that hid it.
    Bestand();
    Click(43, L"P1");
    T_ListView* list = main->FindSubPac<T_Pac_ALU_ListeProfile>()->GetView()->GetListe();
    ASSERT_TRUE(list->SelectRows({0}));
    list->SetFocus();
    ASSERT_TRUE(Enabled(1240));
    Modal().AnswerDialog(L"TST_AUSFGR_DATEN_AENDERN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(10)->IsReadOnly()) << "all colour codes";
        EXPECT_TRUE(w.Find<T_CheckBox>(6)->IsVisible());
        struct Fall { const wchar_t* code; bool glas; };
        for (const Fall& f : {Fall{L"TST_FARBKENNZEICHEN_2FARBIG", true}, Fall{L"TST_FARBKENNZEICHEN_1FARBIG", false},
                              Fall{L"TST_FARBKENNZEICHEN_DICHTUNGEN", false}, Fall{L"TST_FARBKENNZEICHEN_SONDERTEILE", false},
                              Fall{L"TST_FARBKENNZEICHEN_FARBNEUTRAL", true}}) {
            SCOPED_TRACE(T_LStringW(f.code).ToUtf8());
            EXPECT_TRUE(Waehle(w.Find<T_ComboBox>(2), Text(f.code)));
            EXPECT_EQ(w.Find<T_CheckBox>(6)->IsVisible(), f.glas);
            EXPECT_EQ(w.Find<T_PushButton>(7)->IsVisible(), f.glas);
            EXPECT_FALSE(w.Find<T_PushButton>(10)->IsReadOnly());
        }
        // Back to all codes, the button must be locked again, as it was when the dialog opened.
        EXPECT_TRUE(Waehle(w.Find<T_ComboBox>(2), Text(L"TST_ALLE")));
        EXPECT_TRUE(w.Find<T_PushButton>(10)->IsReadOnly());
        return false;
    });
    TGetCommandManager().ExecuteCommand(1240);
    EXPECT_TRUE(Modal().AllAnswered());
}

// The data transfer's finish-group step: the source's rows replace a target's of the same colour
// code; a target of another colour code keeps its rows and the log says so.
TEST_F(BulkChange, TheDataTransferCopiesTheFinishGroupRowsOntoTargetsOfTheSameColourCode) {
    Bestand();
    Click(43, L"P1");
    // Copies the finish groups of HP-1 onto HP-2, which shares its colour code, and HP-3, which
    // does not. HP-2 had EL alone and must end with EL and PU; HP-3 keeps its single row.
    T_ALU_ProfilDatenUebernehmen job(1, {hp2, hp3}, L"HP-1", {L"AusfGruppe"});
    T_JobResult res;
    ASSERT_TRUE(job.ProfilDatenUebernehmen(&res));
    // A multiset, so that an old EL row left beside the copied one would show as a second EL; a
    // set would hide it.
    std::multiset<T_LStringW> hp2Gruppen;
    for (const auto& r : Gespeichert<Row>({{"Profil", hp2}})) hp2Gruppen.insert(r.GetAusfGruppe() == ids[L"gr:EL"] ? L"EL" : L"PU");
    EXPECT_EQ(hp2Gruppen, (std::multiset<T_LStringW>{L"EL", L"PU"}));
    EXPECT_EQ(Gespeichert<Row>({{"Profil", hp3}}).size(), 1u);
    bool geloescht = false, andereFarbe = false;
    for (const auto& l : res.lines) {
        geloescht = geloescht || l.text == TGetResource().GetText(L"TST_MSG_PROFDATENUEBERNEHMEN_AUSFGRP_GELOESCHT", L"HP-2");
        andereFarbe = andereFarbe || l.text == Text(L"TST_Profil") + L" HP-3" + Text(L"TST_ANDERES_FARBKENNZEICHEN");
    }
    EXPECT_TRUE(geloescht);
    EXPECT_TRUE(andereFarbe);
    EXPECT_EQ(Gespeichert<Row>({{"Profil", hp1}}).size(), 2u) << "the source keeps its rows";
}

// The shared profile model reads a profile's finish-group rows, and writes one row with its bar
// lengths, the other rows as stored; without the access nothing is written.
TEST_F(BulkChange, TheProfileModelReadsAndWritesAProfilesFinishGroupRows) {
    // Goes through the model in the order an editor would: load the profile, load its rows, select
    // one, change it, write it.
    Bestand();
    T_Pac_Model_ALU_ProfAllg& m = *TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg")->GetModel();
    ASSERT_TRUE(m.LoadProfilAllg_ByKid(hp1));
    ASSERT_TRUE(m.LoadProfilAusfuehrungsGruppen());
    ASSERT_EQ(m.GetListeProfAusfuehrungGruppen().Count(), 2);
    EXPECT_FALSE(m.HasProfilAusfuehrungsUmleitungen());
    const T_ID el = Zeilen().at(L"HP-1/EL").GetID();
    ASSERT_TRUE(m.SetProfilAusfuehrungsGruppe(el));
    EXPECT_EQ(m.GetAusfGruppe(), L"EL");
    EXPECT_EQ(m.GetAusfGrBezeichnung(), L"Gruppe EL");
    EXPECT_EQ(m.GetTechnischeKennung(), Text(L"TST_2_FARBIG"));
    EXPECT_EQ(m.GetVerschnitt(), 5.0);
    auto s = std::make_unique<T_Velmar_ProfilStangenlaenge>();
    s->SetLaenge(6500.0);
    s->SetVerwendung(ALU_STANGE_STANDARD);
    s->SetAktiv(1);
    m.GetProfAusfuehrungGruppe_StangenlaengenListe().AddSorted(std::move(s));
    m.SetVerschnitt(9.5);
    m.SetVglasTab(vt1);
    EXPECT_EQ(m.GetVglasTab(), L"VT-1");
    // Read after the model was changed but before anything was written, so it holds the stored
    // state that the refused update must leave.
    const auto vorher = Zeilen();
    ASSERT_TRUE(TGetProfUserManager().SetExclusiveAccess(false));
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    EXPECT_FALSE(m.UpdateProfilAusfuehrungsGruppe());
    EXPECT_TRUE(Zeilen() == vorher);
    // The values are not set again before the second update, so the refused one must have left
    // them in the model.
    Exklusiv();
    ASSERT_TRUE(m.UpdateProfilAusfuehrungsGruppe());
    const Row r = Zeilen().at(L"HP-1/EL");
    EXPECT_EQ(r.GetVerschnitt(), 9.5);
    EXPECT_EQ(r.GetVglasTab(), vt1);
    T_Velmar_ProfilStangenlaengeListe l;
    int32_t k = 0;
    ASSERT_TRUE(ALU_AusfGruppenWerte::Lesen(r.GetBlobWerte(), l, k));
    ASSERT_EQ(l.GetCount(), 1);
    EXPECT_EQ(l.GetAt(0).GetLaenge(), 6500.0);
    EXPECT_TRUE(Zeilen().at(L"HP-1/PU") == vorher.at(L"HP-1/PU"));
}

// Another colour code forgets the groups chosen for the former one, so the change never passes
// over groups the new code does not have; no group chosen is every group, as a flag.
TEST_F(BulkChange, AnotherColourCodeForgetsTheChosenGroups) {
    // Drives the dialog's model without its window. Under code 1 the list has one group, EL, so
    // index 0 is the one chosen.
    Bestand();
    T_Pac_Model_ALU_AusfGruppenAendern m(&WorkSpace(), 1, {hp1, hp2, hp3});
    m.Aenderung().hersteller = musterbau;
    m.Aenderung().profilgruppe = p1;
    m.SetFarbkennzeichen(1);
    ASSERT_EQ(m.GetCheckableListeAusfuehrungsgruppen().size(), 1u);
    m.SetzeAusfGruppe(0, true);
    EXPECT_EQ(m.GetAusfuehrungsgruppenText(), L"EL");
    m.SetFarbkennzeichen(1);
    EXPECT_EQ(m.GetAusfuehrungsgruppe(), (T_String_Array{L"EL"})) << "the same code keeps them";
    m.SetFarbkennzeichen(2);
    EXPECT_TRUE(m.GetAusfuehrungsgruppe().empty());
    EXPECT_EQ(m.GetAusfuehrungsgruppenText(), Text(L"TST_ALLE"));
    m.SetOnlineDatenAendern(true);
    m.SetOnlineDaten(L"EINFARBIG");
    // Code 2 is set and no group is chosen, so the run sets the flag for all groups and the code
    // alone narrows the profiles: HP-3 changes, HP-1 does not.
    ASSERT_TRUE(m.Ausfuehren());
    EXPECT_TRUE(m.Aenderung().alle);
    auto z = Zeilen();
    EXPECT_EQ(z.at(L"HP-3/PU").GetOnlineDaten(), L"EINFARBIG");
    EXPECT_EQ(z.at(L"HP-1/EL").GetOnlineDaten(), L"alt") << "a two-colour profile is passed over";
}

// The log names the bar lengths the change gives, with their unit and usage.
TEST_F(BulkChange, TheLogNamesTheBarLengthsItGives) {
    // Of the lengths 6000, 0 and 6500 the 0 must be missing from the log too. The others stand in
    // one line, parted by a comma, without decimals and with the usage in brackets.
    Bestand();
    T_AusfGruppenAenderung a = Aenderung({L"EL"});
    a.stangen = true;
    for (auto [len, verwendung] : {std::pair{6000.0, ALU_STANGE_STANDARD}, {0.0, ALU_STANGE_NORMAL}, {6500.0, ALU_STANGE_FIX}}) {
        T_Velmar_ProfilStangenlaenge s;
        s.SetLaenge(len);
        s.SetAktiv(1);
        s.SetVerwendung(verwendung);
        a.stangenListe.push_back(s);
    }
    T_JobResult res;
    ASSERT_TRUE(Ausfuehren(a, &res));
    const T_LStringW erwartet = Text(L"ALU_STANGENLAENGEN_OPTIMIERUNG") + Text(L"TST_AENDERN_NACH") + L" 6000 mm (" + Text(L"TST_STANDARD") +
                                L"), 6500 mm (" + Text(L"TST_FIX") + L")";
    bool gefunden = false;
    // The whole line is compared, so a different unit, order or usage text counts as not found.
    for (const auto& l : res.lines) gefunden = gefunden || l.text == erwartet;
    EXPECT_TRUE(gefunden) << erwartet.ToUtf8();
}

}  // namespace
