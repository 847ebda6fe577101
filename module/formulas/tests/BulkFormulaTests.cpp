/*
 * Tests changing the formula rows of several main profiles in one go, through the dialog and
 * through the work behind it. Every test starts the fixture, stores rows and takes the exclusive
 * access. For the dialog, the answers to all modal steps are scripted first and command 1241 is
 * run afterwards, so the script has to be complete by then. The work is called directly through
 * T_ALU_HauptprofilFormelnAendern with a filled T_ALU_FormelAenderung. Results are read back row
 * by row with Gespeichert, or the whole database content is compared before and after.
 */
#include "module/formulas/FormelAuswaehlen.h"
#include "module/formulas/FormelnAendern.h"
#include "module/profiles/tests/ProfileFixture.h"
#include "platform/data/Records.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <fstream>
#include <sstream>

namespace {

using D = T_Pac_View_ALU_HauptprofilFormelnAendern;
using S = T_Pac_View_ALU_HauptprofilFormelnAendern_SelectVerbindung;
using Lines = std::vector<T_LStringW>;

// Connections are counted from 1 in a T_ALU_FormelAenderung, but from 0 in the stored index and in
// the chooser's rows: connection 3 is index 2 and row 2. The helpers that act on a dialog return
// false for a missing widget, so that a script can pass the failure on.
class BulkFormulas : public ProfileTest {
protected:
    T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
    // Expected numbers go through the mass format too, so the tests do not depend on its decimals
    // or separator.
    T_LStringW Zahl(double v) { return T_TSTFormatFactory::GetMass_DoubleFormat().Format(v); }
    // A stored formula row of the profile for the connection index.
    T_ID Zeile(const T_ID& profil, int index, const T_LStringW& formel, double korrektur) {
        T_Velmar_ProfFormelHp r;
        r.SetProfil(profil);
        r.SetVerbindungIndex(index);
        r.SetFormel(formel);
        r.SetKorrmass(korrektur);
        T_Error err;
        // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that
        // returns void.
        EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), r, err));
        return r.GetID();
    }
    T_Velmar_ProfFormelHp Gespeichert(const T_ID& profil, int index) {
        T_Error err;
        auto rows = T_RecordStore::SelectAs<T_Velmar_ProfFormelHp>(
            WorkSpace(), {{"Profil", profil}, {"VerbindungIndex", T_Value(std::in_place_type<int32_t>, index)}}, {}, err);
        // Without a row this gives a default record with an invalid ID, by which a test can tell
        // that a connection has no row.
        return rows.empty() ? T_Velmar_ProfFormelHp() : *rows.front();
    }
    // HP-100 has rows for connections 1, 3, 18 and 22; HP-200 for connection 3 only.
    void Zeilen() {
        for (int index : {0, 2, 17, 21}) Zeile(ids[L"HP-100"], index, L"LM", 1.0);
        Zeile(ids[L"HP-200"], 2, L"LM", 1.0);
    }
    // The rows stored, the access taken, HP-100 chosen in the main-profile list.
    T_ListView* HP100Gewaehlt() {
        Start();
        Zeilen();
        Exklusiv();
        Click(Knoten(1));
        T_ListView* list = Liste()->GetListe();
        // Finds the profile by its text and not by its position. The result is null if the
        // selection fails, so callers have to check it before they use the list.
        return list->SelectRows({list->FindRowByText(0, L"HP-100")}) ? list : nullptr;
    }
    static Lines Texte(const T_JobResult& res) {
        Lines out;
        for (const auto& l : res.lines) out.push_back(l.text);
        return out;
    }
    // False also when the widget refuses the text, which lets a test expect the refusal.
    static bool Tippe(T_DialogWindow& w, int id, const T_LStringW& text) {
        auto* e = w.Find<T_Edit>(id);
        return e && e->Type(text);
    }
    static bool Kreuze(T_DialogWindow& w, int id, bool an = true) {
        auto* c = w.Find<T_CheckBox>(id);
        return c && c->Check(an);
    }
    // Sichtbar asks whether a widget shows, Offen whether it takes input. The tests ask Offen
    // about the formula and Sichtbar about the correction.
    static bool Sichtbar(T_DialogWindow& w, int id) { return w.FindById(id) && w.FindById(id)->IsVisible(); }
    static bool Offen(T_DialogWindow& w, int id) { return w.FindById(id) && w.FindById(id)->AcceptsInput(); }
    // The user ticks exactly these rows (by position) in the connection chooser.
    void WaehleVerbindungen(std::vector<int> zeilen) {
        // The rows are captured by value, because the script runs during the command, when this
        // function has long returned.
        Modal().AnswerDialog(L"TST_SELECT_VERBINDUNGEN", [zeilen](T_DialogWindow& w) {
            auto* liste = w.Find<T_ListView>(S::ID_LISTE);
            // The chooser opens with the previous choice ticked, so all rows are cleared before
            // the wanted ones are ticked.
            if (!liste || !w.Find<T_PushButton>(S::ID_ALLE_AUS)->Click()) return false;
            for (int z : zeilen)
                if (!liste->CheckRow(z, true)) return false;
            return true;
        });
    }
};

// The user ticks fields over both chosen profiles; each row changes as its connection allows,
// and the log (escaped) names the rows that changed.
TEST_F(BulkFormulas, TheDialogChangesTheTickedFieldsOfEveryChosenProfile) {
    Start();
    Zeilen();
    Click(Knoten(1));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({0, 1}));
    EXPECT_FALSE(Enabled(1241)) << "without the exclusive edit access";
    Exklusiv();
    ASSERT_TRUE(Enabled(1241));

    Modal().AnswerDialog(L"TST_HP_FORMEL_DATEN_AENDERN", [&](T_DialogWindow& w) {
        // All connections are chosen: the formula is not offered, the correction is.
        EXPECT_EQ(w.FindById(D::ID_VERBINDUNGEN)->GetText(), Text(L"TST_ALLE"));
        EXPECT_FALSE(Offen(w, D::ID_FORMEL));
        EXPECT_FALSE(Offen(w, D::ID_FORMEL_AENDERN));
        // The click is refused, so no formula chooser opens and none is scripted.
        EXPECT_FALSE(w.Find<T_PushButton>(D::ID_FORMEL_WAEHLEN)->Click());
        EXPECT_TRUE(Sichtbar(w, D::ID_KORREKTUR));
        EXPECT_EQ(w.FindById(D::ID_KORREKTUR)->GetText(), Zahl(0));
        EXPECT_EQ(w.FindById(D::ID_DIFFMASS)->GetText(), Zahl(0));
        EXPECT_TRUE(Sichtbar(w, D::ID_PSK)) << "the thickness check in every mode";
        EXPECT_FALSE(Tippe(w, D::ID_KORREKTUR, L"abc"));
        // The chain stops at the first step that fails. The correction is typed with a decimal
        // comma: "2,5" is expected as 2.5 in the rows below.
        return Kreuze(w, D::ID_KORREKTUR_AENDERN) && Tippe(w, D::ID_KORREKTUR, L"2,5") &&
               Kreuze(w, D::ID_ANSCHNITT_AENDERN) && Tippe(w, D::ID_ANSCHNITT, L"<45>") && Kreuze(w, D::ID_PSK_AENDERN) &&
               Kreuze(w, D::ID_PSK);
    });
    // Answers the message caused by typing "abc" above. It opens while the dialog is still up, so
    // it comes second in the script.
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    list->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1241));
    // Also fails if a scripted step never came up, for example when the message for "abc" is
    // missing.
    EXPECT_TRUE(Modal().AllAnswered());

    struct Case { const wchar_t* profil; int index; double korrektur; };
    // Index 2 is connection 3, the only one here that takes a correction, so it goes to 2.5 in
    // both profiles. The other rows keep the 1.0 they were stored with, while cut-in and thickness
    // check change in all five.
    const Case cases[] = {{L"HP-100", 0, 1.0}, {L"HP-100", 2, 2.5}, {L"HP-100", 17, 1.0}, {L"HP-100", 21, 1.0}, {L"HP-200", 2, 2.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        T_Velmar_ProfFormelHp r = Gespeichert(ids[c.profil], c.index);
        EXPECT_DOUBLE_EQ(r.GetKorrmass(), c.korrektur) << "connections 1, 2 and 18 to 22 take no correction";
        EXPECT_EQ(r.GetAnsch(), T_LStringW(L"<45>"));
        EXPECT_EQ(r.GetMitProfilstaerkenkontrolle(), 1);
        EXPECT_EQ(r.GetFormel(), T_LStringW(L"LM"));
    }
    EXPECT_FALSE(Gespeichert(ids[L"HP-200"], 0).GetID().IsValid()) << "a connection without a row gets none";

    // Asserted, because front() below needs a document; exactly one also shows that both profiles
    // share one log.
    ASSERT_EQ(Modal().OpenedDocuments().size(), 1u);
    std::ifstream in(Modal().OpenedDocuments().front().ToUtf8());
    std::stringstream html;
    html << in.rdbuf();
    const std::string log = html.str();
    EXPECT_NE(log.find("<h1>" + Text(L"TST_FORMEL_DATEN_AENDERN").ToUtf8() + "</h1>"), std::string::npos);
    EXPECT_NE(log.find(T_LStringW(Text(L"TST_ANSCHNITT") + Text(L"TST_AENDERN_NACH")).ToUtf8() + " &lt;45&gt;"), std::string::npos);
    EXPECT_EQ(log.find("<45>"), std::string::npos) << "the log escapes what the user typed";
    EXPECT_NE(log.find(("HP-200/GK " + Text(L"TST_DATEN_GEAENDERT").ToUtf8())), std::string::npos) << log;
}

// The work over the two profiles, a table: what each row holds afterwards and what the log says.
// Every chosen connection with a row is written and logged, whether or not a value changes.
TEST_F(BulkFormulas, TheWorkSetsTheTickedFieldsAndLogsEveryChosenRow) {
    Start();
    Exklusiv();
    Zeilen();
    const T_SList<T_ID> beide = {ids[L"HP-100"], ids[L"HP-200"]};
    const T_LStringW geaendert = L" " + Text(L"TST_DATEN_GEAENDERT");
    const T_LStringW kopf = Text(L"TST_FORMEL_DATEN_AENDERN"), zu = Text(L"TST_FORMEL_DATEN_ZU_AENDERN"),
                     commit = Text(L"TST_DATENBANKCOMMIT"), nach = Text(L"TST_AENDERN_NACH") + L" ";
    struct Case {
        const char* name;
        T_ALU_FormelAenderung a;
        T_SList<T_ID> profile;
        Lines log;
        double korrektur100[4];  // connections 1, 3, 18, 22 of HP-100
        T_LStringW formel100;
    };
    T_ALU_FormelAenderung korrektur;
    // Connection 2 has no row in either profile. It is chosen all the same, to show that it adds
    // no line to the log.
    korrektur.verbindungen = {1, 2, 3, 18, 22};
    korrektur.korrekturAendern = true;
    korrektur.korrektur = -3.0;
    T_ALU_FormelAenderung formel;
    formel.verbindungen = {3};
    formel.formelAendern = true;
    formel.formel = L"AM";
    T_ALU_FormelAenderung psk;
    psk.verbindungen = {1};
    // The two flags get different values, 1 and 2. The expected log says yes for the first and no
    // for the second, so a value other than 0 is not enough for yes.
    psk.pskAendern = psk.gleicheAendern = true;
    psk.psk = 1;
    psk.gleiche = 2;
    // The new formula equals the one each case starts with, so the run has nothing to change in
    // value and must still log both rows.
    T_ALU_FormelAenderung unveraendert = formel;
    unveraendert.formel = L"LM";
    T_ALU_FormelAenderung keine = korrektur;
    keine.verbindungen.clear();
    // Each expected log has the heading, the introduction, one line per ticked field, a blank
    // line, one line per row written, another blank line and the commit. With no connection or no
    // profile the row lines drop out, which leaves the two blank lines next to each other.
    const Case cases[] = {
        {"correction only where the connection takes one", korrektur, beide,
         {kopf, zu, Text(L"TST_KORREKTURMASS") + nach + Zahl(-3.0) + L" mm", L"", L"HP-100/GS" + geaendert, L"HP-100/GK" + geaendert,
          L"HP-100/KS" + geaendert, L"HP-100/LS" + geaendert, L"HP-200/GK" + geaendert, L"", commit},
         {1.0, -3.0, 1.0, 1.0}, L"LM"},
        {"a formula on one connection", formel, beide,
         {kopf, zu, Text(L"TST_FORMEL") + nach + L"AM", L"", L"HP-100/GK" + geaendert, L"HP-200/GK" + geaendert, L"", commit},
         {1.0, 1.0, 1.0, 1.0}, L"AM"},
        {"yes only for 1", psk, {ids[L"HP-100"]},
         {kopf, zu, Text(L"TST_PROFILSTAERKEN_KONTROLLE") + nach + Text(L"TST_JA"),
          Text(L"TST_GLEICHE_ANSCHLUESSE") + nach + Text(L"TST_NEIN"), L"", L"HP-100/GS" + geaendert, L"", commit},
         {1.0, 1.0, 1.0, 1.0}, L"LM"},
        {"the same value is still written and logged", unveraendert, beide,
         {kopf, zu, Text(L"TST_FORMEL") + nach + L"LM", L"", L"HP-100/GK" + geaendert, L"HP-200/GK" + geaendert, L"", commit},
         {1.0, 1.0, 1.0, 1.0}, L"LM"},
        {"no connection", keine, beide, {kopf, zu, Text(L"TST_KORREKTURMASS") + nach + Zahl(-3.0) + L" mm", L"", L"", commit},
         {1.0, 1.0, 1.0, 1.0}, L"LM"},
        {"no profile", korrektur, {}, {kopf, zu, Text(L"TST_KORREKTURMASS") + nach + Zahl(-3.0) + L" mm", L"", L"", commit},
         {1.0, 1.0, 1.0, 1.0}, L"LM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_Error err;
        // Puts all rows back before each case, so that no case builds on the one before; the
        // fourth, for instance, needs LM again after the second has written AM.
        ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_PROFFORMELHP SET KORRMASS = 1, FORMEL = 'LM', PSK = 0, PSK_GLEICHE_ANSCHL = 0", {}, err));
        T_JobResult res;
        // The run has to succeed even with no connection or no profile: having nothing to write is
        // no failure.
        ASSERT_TRUE(T_ALU_HauptprofilFormelnAendern(c.a, &c.profile).HauptprofilFormelnAendern(&res));
        EXPECT_EQ(Texte(res), c.log);
        int i = 0;
        // The counter i walks through the expected values beside the indexes, so index 2,
        // connection 3, is compared with korrektur100[1].
        for (int index : {0, 2, 17, 21}) EXPECT_DOUBLE_EQ(Gespeichert(ids[L"HP-100"], index).GetKorrmass(), c.korrektur100[i++]) << index;
        EXPECT_EQ(Gespeichert(ids[L"HP-100"], 2).GetFormel(), c.formel100);
    }
}

// A failure at any statement, the second profile's write refused, or a cancel: no row changes.
TEST_F(BulkFormulas, AFailedOrCancelledChangeLeavesEveryRowAsItWas) {
    Start();
    Exklusiv();
    Zeilen();
    const T_SList<T_ID> beide = {ids[L"HP-100"], ids[L"HP-200"]};
    T_ALU_FormelAenderung a;
    // Connection 3 is the one for which both profiles have a row, so the change consists of two
    // writes.
    a.verbindungen = {3};
    a.anschnittAendern = true;
    a.anschnitt = L"30";
    // The same object serves all the runs below, so a failed or cancelled run must not spoil the
    // next one.
    T_ALU_HauptprofilFormelnAendern work(a, &beide);
    // One row per profile: the second write is the second profile's.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(2), [&] { return work.HauptprofilFormelnAendern(); }));
    // Makes the next run end as cancelled; the content is taken before that run for the comparison
    // after it.
    env->Modal().AbortProgress();
    const std::string vorher = DatabaseContent(WorkSpace());
    T_JobResult res;
    EXPECT_FALSE(work.HauptprofilFormelnAendern(&res));
    // A failure and a cancel both return false; this flag tells them apart.
    EXPECT_TRUE(res.cancelled);
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), [&] { return work.HauptprofilFormelnAendern(); }));
    // The change must be in the row at the end. Otherwise the checks above could pass with work
    // that writes nothing at all.
    EXPECT_EQ(Gespeichert(ids[L"HP-200"], 2).GetAnsch(), T_LStringW(L"30"));
}

// Choosing connections: one connection offers the formula and its chooser, and the correction
// only where it applies; nothing ticked, or no connection, is refused; a failed run keeps the
// dialog open with its input.
TEST_F(BulkFormulas, TheConnectionChoiceDecidesWhatTheDialogOffers) {
    T_ListView* list = HP100Gewaehlt();
    ASSERT_NE(list, nullptr);
    // Filled by the formula chooser's script and read by the dialog scripts, which all hold it by
    // reference.
    T_LStringW vorlage;
    // The script lists every modal step in the order the user meets it.
    Modal().AnswerDialog(L"TST_HP_FORMEL_DATEN_AENDERN", [&](T_DialogWindow&) { return true; });
    // First round: the dialog is confirmed with no field ticked. After this message it opens again
    // for the next script.
    Modal().AnswerMessage(L"TST_MSG_KEINE_DATEN_ZUAENDERN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_HP_FORMEL_DATEN_AENDERN", [&](T_DialogWindow& w) {
        // Nothing ticked in the chooser: "chosen", with no connection.
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_VERBINDUNGEN_WAEHLEN)->Click());
        EXPECT_EQ(w.FindById(D::ID_VERBINDUNGEN)->GetText(), Text(L"TST_SELEKTIERT"));
        // One field is ticked, so that the refusal comes from the missing connection and not from
        // having nothing to change.
        return Kreuze(w, D::ID_ANSCHNITT_AENDERN);
    });
    // Scripted after the dialog, because the chooser opens from the click inside it.
    WaehleVerbindungen({});
    Modal().AnswerMessage(L"TST_MSG_KEINE_VERBINDUNG_GEWAEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_HP_FORMEL_DATEN_AENDERN", [&](T_DialogWindow& w) {
        // Connection 3 alone: formula offered, correction too.
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_VERBINDUNGEN_WAEHLEN)->Click());
        EXPECT_EQ(w.FindById(D::ID_VERBINDUNGEN)->GetText(), Text(L"ALU_ECKVB_GK"));
        EXPECT_TRUE(Offen(w, D::ID_FORMEL));
        EXPECT_TRUE(Sichtbar(w, D::ID_KORREKTUR));
        // Ticked while it is visible, so that the switch to connection 1 has something to untick.
        EXPECT_TRUE(Kreuze(w, D::ID_KORREKTUR_AENDERN));
        // Connection 1 alone: the correction is hidden and unticked.
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_VERBINDUNGEN_WAEHLEN)->Click());
        EXPECT_FALSE(Sichtbar(w, D::ID_KORREKTUR));
        EXPECT_FALSE(w.Find<T_CheckBox>(D::ID_KORREKTUR_AENDERN)->IsChecked());
        // The formula chooser's script, which stands further down, runs within this click and
        // fills vorlage before the next line reads it.
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_FORMEL_WAEHLEN)->Click());
        EXPECT_FALSE(vorlage.empty());
        EXPECT_EQ(w.FindById(D::ID_FORMEL)->GetText(), vorlage);
        return Kreuze(w, D::ID_FORMEL_AENDERN);
    });
    // Answers the first of the two clicks above: row 2 is connection 3.
    WaehleVerbindungen({2});
    // The chooser shows the previous choice ticked.
    Modal().AnswerDialog(L"TST_SELECT_VERBINDUNGEN", [](T_DialogWindow& c) {
        auto* liste = c.Find<T_ListView>(S::ID_LISTE);
        EXPECT_TRUE(liste->GetRow(2).checked);
        EXPECT_FALSE(liste->GetRow(0).checked);
        // Answers the second click and moves the choice from connection 3 to connection 1, which
        // is the one the run then changes.
        return liste->CheckRow(2, false) && liste->CheckRow(0, true);
    });
    Modal().AnswerDialog(L"TST_FormelHp", [&](T_DialogWindow& c) {
        auto* grid = c.Find<T_GridWidget>(T_Pac_View_ALU_FormelAuswaehlen::ID_GRID);
        // Row 0 is the heading, row 1 the no-entry row.
        vorlage = grid->GetCellText(2, T_Pac_View_ALU_FormelAuswaehlen::COL_FORMEL);
        // The first row with a real formula. Its text is read from the grid, so the test does not
        // depend on which formulas are there.
        return grid->SelectRows({2});
    });
    // The write is refused: the dialog stays open with what the user entered.
    auto fault = std::make_unique<T_InjectedFault>(WorkSpace(), T_Fault::FullDisk(1));
    Modal().AnswerDialog(L"TST_HP_FORMEL_DATEN_AENDERN", [&](T_DialogWindow& w) {
        // Shows that the dialog came back because the write was refused, and not for another
        // reason.
        EXPECT_TRUE(fault->Fired());
        EXPECT_EQ(w.FindById(D::ID_FORMEL)->GetText(), vorlage);
        // Takes the fault away, so that confirming the same input again goes through.
        fault.reset();
        return true;
    });
    list->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1241));
    EXPECT_TRUE(Modal().AllAnswered());
    // Only connection 1 was chosen in the end, so index 0 has the new formula and index 2 still
    // has LM.
    EXPECT_EQ(Gespeichert(ids[L"HP-100"], 0).GetFormel(), vorlage);
    EXPECT_EQ(Gespeichert(ids[L"HP-100"], 2).GetFormel(), T_LStringW(L"LM"));
    // The correction was unticked when it was hidden, so the stored 1.0 stays.
    EXPECT_DOUBLE_EQ(Gespeichert(ids[L"HP-100"], 0).GetKorrmass(), 1.0);
}

// A new formula that does not read is refused before the change starts: the check's message,
// the dialog open with the text, no row touched and no log.
TEST_F(BulkFormulas, ANewFormulaThatIsNoFormulaIsRefusedBeforeTheChangeStarts) {
    T_ListView* list = HP100Gewaehlt();
    ASSERT_NE(list, nullptr);
    // Taken after the rows are stored, so that any difference later comes from the command or the
    // work.
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_HP_FORMEL_DATEN_AENDERN", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(D::ID_VERBINDUNGEN_WAEHLEN)->Click());
        // The cut-in beside the bad formula is a change that could be written. The unchanged
        // database shows that the refusal covers the whole input and not just the formula.
        return Kreuze(w, D::ID_FORMEL_AENDERN) && Tippe(w, D::ID_FORMEL, L"LM+(*") && Kreuze(w, D::ID_ANSCHNITT_AENDERN) &&
               Tippe(w, D::ID_ANSCHNITT, L"30");
    });
    WaehleVerbindungen({2});
    Modal().AnswerMessage(L"TAF_FORMEL_SYNTAXFEHLER", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_HP_FORMEL_DATEN_AENDERN", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.FindById(D::ID_FORMEL)->GetText(), T_LStringW(L"LM+(*"));
        // Closes the dialog without confirming, so the bad formula is not checked a second time.
        return false;
    });
    list->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1241));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_TRUE(Modal().OpenedDocuments().empty()) << "no job ran";

    // The work itself refuses the same way.
    T_ALU_FormelAenderung a;
    a.verbindungen = {3};
    a.formelAendern = true;
    a.formel = L"LM+(*";
    const T_SList<T_ID> eins = {ids[L"HP-100"]};
    // There is no dialog this time: the message comes from the work itself, so a caller that skips
    // the dialog meets the same check.
    Modal().AnswerMessage(L"TAF_FORMEL_SYNTAXFEHLER", T_MessageBox::ResOk);
    EXPECT_FALSE(T_ALU_HauptprofilFormelnAendern(a, &eins).HauptprofilFormelnAendern());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

}  // namespace
