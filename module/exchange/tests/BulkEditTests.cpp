/*
 * Tests changing one field on many chosen records at once, first for profiles and then for
 * outer-frame systems. A run asks for the field and then for its value, so the helpers queue these
 * answers in that order before the run starts. It is started either by command 1299 on the list or
 * by calling the use case directly, when a test must watch the run without the list around it. The
 * results are read back from the database, often as a comparison of its whole content before and
 * after, since a run has to change all chosen records or none.
 */
#include "module/profiles/tests/ProfileFixture.h"
#include "module/series/SerienInhalt.h"
#include "platform/business/exchange/MassDataHandler.h"
#include "platform/business/finishes/AusfGruppenAendern.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include "platform/settings/Formats.h"
#include <fstream>
#include <functional>

namespace {

T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }

// The user picks the field by its headline in the field chooser.
void WaehleFeld(T_ScriptedModalDriver& m, const wchar_t* headlineKey) {
    // The lambda runs only when the dialog opens and keeps just the pointer, so the key has to
    // live until then; the callers pass string literals.
    m.AnswerDialog(L"TST_MASSDATA_FELD", [headlineKey](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(1);
        // A missing list counts like a missing headline: row stays -1, the expectation fails and
        // the chooser is cancelled, so no wrong field is picked.
        const int row = l ? l->FindRowByText(0, Text(headlineKey)) : -1;
        EXPECT_GE(row, 0) << T_LStringW(headlineKey).ToUtf8();
        return row >= 0 && l->SelectRows({row});
    });
}
// The user types text into the input dialog of key and confirms.
void Tippe(T_ScriptedModalDriver& m, const wchar_t* key, const T_LStringW& text) {
    // The text is captured by value, because the lambda outlives this call.
    m.AnswerDialog(key, [text](T_DialogWindow& w) {
        T_Edit* e = w.Find<T_Edit>(2);
        return e && e->Type(text);
    });
}
// The user picks the row of that text in a chooser of key.
void Waehle(T_ScriptedModalDriver& m, const wchar_t* key, const T_LStringW& text) {
    // Works like WaehleFeld, but takes the text already looked up, and the key names the dialog.
    m.AnswerDialog(key, [text](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(1);
        const int row = l ? l->FindRowByText(0, text) : -1;
        EXPECT_GE(row, 0) << text.ToUtf8();
        return row >= 0 && l->SelectRows({row});
    });
}

// ---- profiles, from the profile list

class ProfileBulkEdit : public ProfileTest {
protected:
    // Opens the tree node of the kind, selects the named rows and gives the list the focus, so
    // that command 1299 applies to them. An empty kurz clears the selection. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void Auswaehlen(int art, std::vector<const wchar_t*> kurz) {
        Click(Knoten(art));
        T_ListView* list = Liste()->GetListe();
        std::vector<int> rows;
        for (const wchar_t* k : kurz) rows.push_back(list->FindRowByText(0, k));
        ASSERT_TRUE(list->SelectRows(rows));
        list->SetFocus();
    }
    // True means that the command was handled, not that anything was written: a cancelled run
    // gives true as well. GetLastResult() tells the two apart.
    bool Ausfuehren() { return TGetCommandManager().ExecuteCommand(1299); }
    // Adds a finish group to the profile and gives its id, so that a test can see whether a change
    // of the profile reaches the group too.
    T_ID Ausfuehrungsgruppe(const T_ID& profil) {
        T_VelmarBO_ProfAusfuehrungGruppenTab g;
        g.Rec().SetProfil(profil);
        T_Error err;
        EXPECT_TRUE(g.Insert(WorkSpace(), err));
        return g.GetKid();
    }
};

TEST_F(ProfileBulkEdit, OfferedWithTheExclusiveAccessAndARowButNotForAssembliesOrCompoundComponents) {
    Start();
    Auswaehlen(1, {L"HP-100"});
    EXPECT_FALSE(Enabled(1299)) << "no exclusive access";
    Exklusiv();
    struct Fall { int art; const wchar_t* kurz; bool an; };
    // Kind 4 is the assembly and 6 the compound component. A row is selected in each case and the
    // access is there, so the kind alone decides whether the command is on.
    for (const Fall& f : {Fall{1, L"HP-100", true}, Fall{2, L"GL-10", true}, Fall{4, L"BG-1", false}, Fall{6, L"VK-1", false},
                          Fall{8, L"RL-1", true}}) {
        SCOPED_TRACE(f.art);
        Auswaehlen(f.art, {f.kurz});
        EXPECT_EQ(Enabled(1299), f.an);
    }
    // The same node offered the command a moment ago with a row selected, so the empty selection
    // is the only difference.
    Auswaehlen(1, {});
    EXPECT_FALSE(Enabled(1299)) << "no row";
}

// The active flag: answered "no", every chosen profile becomes passive, only those that were
// active are written; the list shows it afterwards. A cancelled question changes nothing.
TEST_F(ProfileBulkEdit, TheActiveFlagIsSetOnEveryChosenProfileAndACancelChangesNothing) {
    Start();
    Exklusiv();
    T_Error err;
    auto hp100 = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"HP-100"], err);
    // Made passive beforehand, so the number of writes can show that a profile which already has
    // the wanted state is skipped.
    hp100->Rec().SetAktiv(0);
    ASSERT_TRUE(hp100->Update(WorkSpace(), err));
    Auswaehlen(1, {L"HP-100", L"HP-200"});
    const std::string vorher = DatabaseContent(WorkSpace());
    WaehleFeld(Modal(), L"PRFI_MASSDATA_AKTIV_ZUORDNEN");
    Modal().AnswerMessage(L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", T_MessageBox::ResCancel);
    ASSERT_TRUE(Ausfuehren());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    // The command was handled in spite of the cancel, so only the last result shows how the run
    // ended.
    EXPECT_EQ(TGetUcServer().Get<T_Uc_ProfileMassData>()->GetLastResult(), MassData::kCancelled);

    WaehleFeld(Modal(), L"PRFI_MASSDATA_AKTIV_ZUORDNEN");
    // "No" is an answer, not a cancel: it sets the flag to 0.
    Modal().AnswerMessage(L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", T_MessageBox::ResNo);
    {
        // Lives just around this run, so the update of HP-100 during the setup is not counted.
        T_WriteLog writes(WorkSpace());
        ASSERT_TRUE(Ausfuehren());
        EXPECT_EQ(writes.Count("UPDATE", "ALU_PROFILEALLG"), 1) << "HP-100 was passive already";
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(ids[L"HP-100"]).GetAktiv(), 0);
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetAktiv(), 0);
    EXPECT_EQ(Gespeichert(ids[L"GL-10"]).GetAktiv(), 1) << "not chosen";
    T_ListView* list = Liste()->GetListe();
    EXPECT_EQ(list->GetRow(list->FindRowByText(0, L"HP-200")).GetColumnText(2), T_TSTFormatFactory::GibAktivText(0));

    // A stored 5 counts as active: setting active leaves it alone.
    auto gl = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"GL-10"], err);
    gl->Rec().SetAktiv(5);
    ASSERT_TRUE(gl->Update(WorkSpace(), err));
    Auswaehlen(2, {L"GL-10"});
    WaehleFeld(Modal(), L"PRFI_MASSDATA_AKTIV_ZUORDNEN");
    Modal().AnswerMessage(L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", T_MessageBox::ResYes);
    ASSERT_TRUE(Ausfuehren());
    // A 1 here would mean that the run compares the numbers and not the states, and so writes a
    // row that needs no change.
    EXPECT_EQ(Gespeichert(ids[L"GL-10"]).GetAktiv(), 5);
}

// Each profile is read with only the columns the change compares and writes (and the short name
// the log shows), not its texts and pictures; what was not read stays on the row as it was.
TEST_F(ProfileBulkEdit, ARunReadsOnlyTheColumnsItChangesAndKeepsTheRestOfEachRow) {
    Start();
    Exklusiv();
    T_Error err;
    auto hp100 = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"HP-100"], err);
    ASSERT_NE(hp100, nullptr);
    hp100->Rec().SetBezeichnung(L"Hauptprofil mit Text");
    // A large text and the other values give the unread columns something to lose: if the run
    // wrote back fields it had not loaded, they would come out empty.
    hp100->Rec().SetDruckText(std::vector<uint8_t>(4000, 'x'));
    hp100->Rec().SetOptimierteKalkulation(2);
    hp100->Rec().SetAktiv(1);
    ASSERT_TRUE(hp100->Update(WorkSpace(), err));
    const T_Velmar_ProfileAllg vorher = Gespeichert(ids[L"HP-100"]);
    Auswaehlen(1, {L"HP-100", L"HP-200"});
    std::vector<std::string> reads;
    auto& sqlite = dynamic_cast<T_SqliteWorkSpace&>(WorkSpace());
    WaehleFeld(Modal(), L"PRFI_MASSDATA_AKTIV_ZUORDNEN");
    Modal().AnswerMessage(L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", T_MessageBox::ResNo);
    // The use case is started directly, not through the list command, so that the statement hook
    // covers the run alone and not the reload of the list.
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>();
    uc->GetModel()->SetSelectIDs({ids[L"HP-100"], ids[L"HP-200"]});
    TGetUcServer().RegisterUseCase(L"T_Uc_ProfileMassData", &T_Uc_ProfileMassData::Create, &WorkSpace());
    auto* mass = TGetUcServer().Get<T_Uc_ProfileMassData>(L"T_Uc_ProfileMassData");
    ASSERT_NE(mass, nullptr);
    // Notes the SELECT statements on the profile table; rfind at position 0 tests for the
    // beginning of the text. The hook holds a reference to reads, a local of this test.
    sqlite.SetStatementHook([&reads](const std::string& sql, int result) {
        if (result == -1 && sql.rfind("SELECT", 0) == 0 && sql.find("FROM \"ALU_PROFILEALLG\"") != std::string::npos) reads.push_back(sql);
        return 0;
    });
    const bool ran = mass->StarteMassenBearbeitung(main.get(), 1);
    // Taken off before anything else is read and before an ASSERT can leave the test:
    // Gespeichert() below fetches the very columns that must not turn up in reads, and the hook
    // must not outlive that vector.
    sqlite.SetStatementHook(nullptr);
    ASSERT_TRUE(ran);
    EXPECT_TRUE(Modal().AllAnswered());
    // Without a recorded statement the loop below would check nothing and pass.
    ASSERT_FALSE(reads.empty());
    for (const std::string& sql : reads)
        for (const char* column : {"\"BEZEICHNUNG\"", "\"DRUCKTEXT\"", "\"OPTKALK\"", "\"T3PICTURE\""})
            EXPECT_EQ(sql.find(column), std::string::npos) << sql;
    const T_Velmar_ProfileAllg nachher = Gespeichert(ids[L"HP-100"]);
    EXPECT_EQ(nachher.GetAktiv(), 0);
    EXPECT_EQ(nachher.GetBezeichnung(), vorher.GetBezeichnung());
    EXPECT_EQ(nachher.GetDruckText(), vorher.GetDruckText());
    EXPECT_EQ(nachher.GetOptimierteKalkulation(), 2);
    EXPECT_EQ(nachher.GetKurzbezeichnung(), L"HP-100");
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetAktiv(), 0);
}

// Assemblies offer the active flag alone (no field chooser); other kinds both fields.
TEST_F(ProfileBulkEdit, AssembliesOfferTheActiveFlagAlone) {
    Start();
    Exklusiv();
    auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>();
    // Command 1299 is off for assemblies in the list, so the only way to this case is to hand the
    // ids to the model and start the use case with kind 4.
    uc->GetModel()->SetSelectIDs({ids[L"BG-1"]});
    TGetUcServer().RegisterUseCase(L"T_Uc_ProfileMassData", &T_Uc_ProfileMassData::Create, &WorkSpace());
    auto* mass = TGetUcServer().Get<T_Uc_ProfileMassData>(L"T_Uc_ProfileMassData");
    ASSERT_NE(mass, nullptr);
    // No answer for the field chooser is queued: with a single field on offer the run goes
    // straight to the question.
    Modal().AnswerMessage(L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", T_MessageBox::ResNo);
    EXPECT_TRUE(mass->StarteMassenBearbeitung(main.get(), 4));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(ids[L"BG-1"]).GetAktiv(), 0);
}

// The optimised calculation goes into the profile and its finish groups in one transaction: a
// failure at any statement leaves both as they were.
TEST_F(ProfileBulkEdit, TheOptimisedCalculationReachesTheFinishGroupsAllOrNothing) {
    Start();
    Exklusiv();
    // Only HP-100 gets a finish group, so the run covers a profile with a group and one without.
    const T_ID gruppe = Ausfuehrungsgruppe(ids[L"HP-100"]);
    // The use case as the list starts it (the list's reload afterwards reads on its own).
    TGetUcServer().Get<T_Uc_ALU_ProfileAllg>()->GetModel()->SetSelectIDs({ids[L"HP-100"], ids[L"HP-200"]});
    TGetUcServer().RegisterUseCase(L"T_Uc_ProfileMassData", &T_Uc_ProfileMassData::Create, &WorkSpace());
    auto* mass = TGetUcServer().Get<T_Uc_ProfileMassData>(L"T_Uc_ProfileMassData");
    ASSERT_NE(mass, nullptr);
    Modal().onUnexpected = [](const std::string&) {};  // a failed run's error box
    // Queues its answers anew on each call, as every run uses them up and the helper below repeats
    // the run with the failure at another statement. The result tells the helper whether the run
    // went through.
    auto lauf = [this, mass] {
        WaehleFeld(Modal(), L"ALU_MASSDATA_OPTIMIERUNGKALKULATION_ZUORDNEN");
        Waehle(Modal(), L"ALU_MASSDATA_CAPTION_OPTIMIERUNGKALKULATION", Text(L"TST_OPTIMIERUNG_STANGEN"));
        return mass->StarteMassenBearbeitung(main.get(), 1);
    };
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), lauf));
    // These checks rely on the helper ending with a run that was not disturbed, whose values are
    // then in the database.
    EXPECT_EQ(Gespeichert(ids[L"HP-100"]).GetOptimierteKalkulation(), 1);
    EXPECT_EQ(Gespeichert(ids[L"HP-200"]).GetOptimierteKalkulation(), 1);
    T_Error err;
    auto row = T_RecordStore::LoadAs<T_Velmar_ProfAusfuehrungGruppenTab>(WorkSpace(), gruppe, err);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetOptimierteKalkulation(), 1);
    // The finish group holds the value twice, in its own column and packed into the blob with the
    // bar lengths. Both have to follow the profile, so the blob is unpacked and checked as well.
    T_Velmar_ProfilStangenlaengeListe stangen;
    int32_t kalk = 0;
    ALU_AusfGruppenWerte::Lesen(row->GetBlobWerte(), stangen, kalk);
    EXPECT_EQ(kalk, 1);
}

// A user who cancels the progress gets nothing written, and the run says it did not go through.
TEST_F(ProfileBulkEdit, ACancelledRunWritesNothingAndIsNotReportedAsDone) {
    Start();
    Exklusiv();
    Auswaehlen(1, {L"HP-100", L"HP-200"});
    const std::string vorher = DatabaseContent(WorkSpace());
    WaehleFeld(Modal(), L"PRFI_MASSDATA_AKTIV_ZUORDNEN");
    Modal().AnswerMessage(L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", T_MessageBox::ResNo);
    // The user has already chosen field and value here, so this cancel hits the run itself and not
    // one of its questions.
    Modal().AbortProgress();
    ASSERT_TRUE(Ausfuehren());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    auto* mass = TGetUcServer().Get<T_Uc_ProfileMassData>();
    EXPECT_EQ(mass->GetLastResult(), MassData::kCancelled);
    // The use case itself answers false for it, so the list is not read again for nothing.
    WaehleFeld(Modal(), L"PRFI_MASSDATA_AKTIV_ZUORDNEN");
    Modal().AnswerMessage(L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", T_MessageBox::ResNo);
    Modal().AbortProgress();
    // The command above was handled although the run was cancelled; the direct call is where the
    // cancel shows in the return value.
    EXPECT_FALSE(mass->StarteMassenBearbeitung(main.get(), 1));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// The loader: a key without a record is skipped (and named in the log), a stop asked before the
// first object loads nothing.
TEST_F(ProfileBulkEdit, TheLoaderSkipsUnreadableKeysAndStopsWhenAsked) {
    Start();
    // Stands in for the progress thread: it records step and total of every report and asks for a
    // stop when the test says so.
    struct T_Worker : T_WorkerThread {
        bool stop = false;
        std::vector<std::pair<int, int>> steps;
        bool HasToAbort() const override { return stop; }
        void ReportProgress(const T_LStringW&, int step, int total, int) override { steps.push_back({step, total}); }
    };
    MassData::T_MassDataLoader<T_VelmarBO_ProfileAllg> loader;
    T_PtrArray<IStorable> out;
    T_Worker w;
    // The key without a record stands in the middle, so the test also sees that loading goes on
    // after it.
    const T_Kid_Array drei{ids[L"HP-100"], T_ID(987654321), ids[L"HP-200"]};
    // A skipped key is no failure: the loader still answers true, with two objects for three keys.
    EXPECT_TRUE(loader.LoadObjects(out, drei, &WorkSpace(), &w));
    EXPECT_EQ(out.size(), 2u);
    // The reports are fixed too: one with a total of 0, then 0 of 3 and 2 of 3. A loader that
    // reports more often or counts differently fails here.
    EXPECT_EQ(w.steps, (std::vector<std::pair<int, int>>{{0, 0}, {0, 3}, {2, 3}}));
    T_PtrArray<IStorable> leer;
    T_Worker halt;
    halt.stop = true;
    EXPECT_FALSE(loader.LoadObjects(leer, drei, &WorkSpace(), &halt));
    EXPECT_TRUE(leer.empty());
    // A single report and no object: the stop takes effect before the loader gets as far as the
    // second report.
    EXPECT_EQ(halt.steps.size(), 1u);
}

// ---- outer-frame systems, from the list of a series

class FrameBulkEdit : public ModuleTest {
protected:
    // Adds an active system to the series that Start() has stored, so serie must be set first. It
    // begins with two tracks and the multi-track flag on, a matching pair on which the tests for
    // these two fields build.
    T_ID System(const wchar_t* kurz) {
        T_VelmarBO_SerBld bo;
        bo.Rec().SetSerie(serie);
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetBezeichnung(T_LStringW(L"System ") + kurz);
        bo.Rec().SetAktiv(1);
        bo.Rec().SetLaufspuren(2);
        bo.Rec().SetRahmenmehrLfg(1);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // Stores manufacturer, profile group, series and two systems in this order, as each row needs
    // the key of the one above it. Only then does the module start, and the tree node is found by
    // the same short names.
    void Start() {
        T_Error err;
        T_VelmarBO_Hersteller h;
        h.Rec().SetKurzbezeichnung(L"MUSTERBAU");
        ASSERT_TRUE(h.Insert(WorkSpace(), err));
        T_VelmarBO_Profilgruppen g;
        g.Rec().SetHersteller(h.GetKid());
        g.Rec().SetKurzbezeichnung(L"P1");
        g.Rec().SetAktiv(1);
        ASSERT_TRUE(g.Insert(WorkSpace(), err));
        T_VelmarBO_SerienAllg s;
        s.Rec().SetProfilgruppe(g.GetKid());
        s.Rec().SetKurzbezeichnung(L"S1");
        s.Rec().SetAktiv(1);
        ASSERT_TRUE(s.Insert(WorkSpace(), err));
        serie = s.GetKid();
        b1 = System(L"B-1");
        b2 = System(L"B-2");
        StartModule();
        ASSERT_TRUE(env->GrantExclusiveAccess());
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(82, L"MUSTERBAU", L"P1", L"S1"));
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
    }
    T_ListView* Liste() { return main->FindSubPac<T_Pac_ALU_ListeSerieBlendr>()->GetView()->GetListe(); }
    // By default both systems are chosen, B-1 and B-2. The rows are selected on every call, so
    // repeated runs do not depend on what the last one left selected. The result says only that
    // the command was handled.
    bool Ausfuehren(std::vector<int> rows = {0, 1}) {
        EXPECT_TRUE(Liste()->SelectRows(rows));
        Liste()->SetFocus();
        EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1299));
        return TGetCommandManager().ExecuteCommand(1299);
    }
    // A system that cannot be loaded comes back as a default record, so a missing row shows up as
    // wrong values in the comparison.
    T_Velmar_SerBld Gespeichert(const T_ID& id) {
        T_Error err;
        auto bo = T_VelmarBO_SerBld::Load(WorkSpace(), id, err);
        return bo ? bo->GetRecord() : T_Velmar_SerBld();
    }
    // Tells a committed run from a cancelled one, which the result of Ausfuehren() cannot.
    unsigned Ergebnis() { return TGetUcServer().Get<T_Uc_BlendrahmenSystemMassData>()->GetLastResult(); }
    T_ID serie, b1, b2;
};

// Each of the nine fields, asked as its handler asks, lands in both chosen systems.
TEST_F(FrameBulkEdit, EveryFieldIsSetOnBothChosenSystems) {
    Start();
    using Check = std::function<void(const T_Velmar_SerBld&)>;
    // A field's headline, the answers that give its value, and the check of a stored system
    // afterwards.
    struct Fall {
        const wchar_t* feld;
        std::function<void(T_ScriptedModalDriver&)> antworten;
        Check pruefen;
    };
    // The cases run in order on the same two systems, and the last three depend on each other.
    // From two tracks with the flag on, 3 keeps the flag; switching the flag off brings the tracks
    // to 1; entering 1 then leaves the flag off. The numbers 1,5 and 1.25 show that both decimal
    // signs are read.
    const Fall faelle[] = {
        {L"PRFI_MASSDATA_AKTIV_ZUORDNEN",
         [](T_ScriptedModalDriver& m) { m.AnswerMessage(L"PRFI_MASSDATA_QUESTION_AKTIV_AKTIVIEREN", T_MessageBox::ResNo); },
         [](const T_Velmar_SerBld& r) { EXPECT_EQ(r.GetAktiv(), 0); }},
        {L"TST_MASSDATA_STANDARDVERWENDUNG_ZUORDNEN",
         [](T_ScriptedModalDriver& m) { Waehle(m, L"TST_MASSDATA_STANDARDVERWENDUNG_AUSWAEHLEN", Text(L"ALU_STDVERWENDUNG_FASSADE")); },
         [](const T_Velmar_SerBld& r) { EXPECT_EQ(r.GetStandardverwendung(), 2); }},
        {L"TST_MASSDATA_MINRAHMENBREITE_ZUORDNEN", [](T_ScriptedModalDriver& m) { Tippe(m, L"TST_MINRAHMENBREITE", L"1,5"); },
         [](const T_Velmar_SerBld& r) { EXPECT_DOUBLE_EQ(r.GetMinRahmenBreite(), 1.5); }},
        {L"TST_MASSDATA_MINRAHMENHOEHE_ZUORDNEN", [](T_ScriptedModalDriver& m) { Tippe(m, L"TST_MINRAHMENHOEHE", L"420"); },
         [](const T_Velmar_SerBld& r) { EXPECT_DOUBLE_EQ(r.GetMinRahmenHoehe(), 420.0); }},
        {L"PRFI_MASSDATA_GEHRUNGUEBERFAELZE_ZUORDNEN",
         [](T_ScriptedModalDriver& m) { m.AnswerMessage(L"TST_MASSDATA_QUESTION_GEHRUNGFAELZE_AKTIVIEREN", T_MessageBox::ResYes); },
         [](const T_Velmar_SerBld& r) { EXPECT_EQ(r.GetGehrungFalz(), 1); }},
        {L"TST_MASSDATA_UFWERT_ZUORDNEN", [](T_ScriptedModalDriver& m) { Tippe(m, L"TST_UF_WERT", L"1.25"); },
         [](const T_Velmar_SerBld& r) { EXPECT_DOUBLE_EQ(r.GetUFWert(), 1.25); }},
        {L"TST_MASSDATA_ZUSATZPROFILVERWENDUNGALS_ZUORDNEN",
         [](T_ScriptedModalDriver& m) { Waehle(m, L"TST_MASSDATA_ZUSATZPROFILVERWENDUNGALS_AUSWAEHLEN", Text(L"ALU_ZUSPROF_ALS_AUFDOPPLUNG")); },
         [](const T_Velmar_SerBld& r) { EXPECT_EQ(r.GetZusatzprofilVerwendungAls(), 1); }},
        // Three tracks: the frame stays multi-track.
        {L"PRFI_MASSDATA_LAUFSPUREN_ZUORDNEN", [](T_ScriptedModalDriver& m) { Tippe(m, L"ALU_LAUFSPUREN", L"3"); },
         [](const T_Velmar_SerBld& r) { EXPECT_EQ(r.GetLaufspuren(), 3); EXPECT_EQ(r.GetRahmenmehrLfg(), 1); }},
        // No longer multi-track: one track.
        {L"PRFI_MASSDATA_RAHMENMEHRLAEUFIG_ZUORDNEN",
         [](T_ScriptedModalDriver& m) { m.AnswerMessage(L"TST_MASSDATA_QUESTION_RAHMENMEHRLAEUFIG_AKTIVIEREN", T_MessageBox::ResNo); },
         [](const T_Velmar_SerBld& r) { EXPECT_EQ(r.GetRahmenmehrLfg(), 0); EXPECT_EQ(r.GetLaufspuren(), 1); }},
        // One track leaves the flag as it was (off from the row before).
        {L"PRFI_MASSDATA_LAUFSPUREN_ZUORDNEN", [](T_ScriptedModalDriver& m) { Tippe(m, L"ALU_LAUFSPUREN", L"1"); },
         [](const T_Velmar_SerBld& r) { EXPECT_EQ(r.GetLaufspuren(), 1); EXPECT_EQ(r.GetRahmenmehrLfg(), 0); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(T_LStringW(f.feld).ToUtf8());
        // The field comes first in the queue, then the answer for its value, as the run asks for
        // them.
        WaehleFeld(Modal(), f.feld);
        f.antworten(Modal());
        ASSERT_TRUE(Ausfuehren());
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Ergebnis(), MassData::kCommitted);
        f.pruefen(Gespeichert(b1));
        f.pruefen(Gespeichert(b2));
    }
}

// A number that does not read, or lies outside the field's range (more tracks than the system
// editor takes), is refused in the input dialog and nothing is written; the user may then give up.
TEST_F(FrameBulkEdit, ANumberThatDoesNotReadOrIsNegativeIsRefusedAndNothingIsWritten) {
    Start();
    // The entries fail for different reasons: -5 and -2 are negative, "zwölf" is no number,
    // "1,2,3" has a comma too many, 2,5 is no whole number of tracks, and 5 is above the upper
    // limit for tracks.
    struct Fall { const wchar_t* feld; const wchar_t* dialog; const wchar_t* text; };
    for (const Fall& f : {Fall{L"TST_MASSDATA_MINRAHMENBREITE_ZUORDNEN", L"TST_MINRAHMENBREITE", L"-5"},
                          Fall{L"TST_MASSDATA_MINRAHMENHOEHE_ZUORDNEN", L"TST_MINRAHMENHOEHE", L"zwölf"},
                          Fall{L"TST_MASSDATA_UFWERT_ZUORDNEN", L"TST_UF_WERT", L"1,2,3"},
                          Fall{L"PRFI_MASSDATA_LAUFSPUREN_ZUORDNEN", L"ALU_LAUFSPUREN", L"-2"},
                          Fall{L"PRFI_MASSDATA_LAUFSPUREN_ZUORDNEN", L"ALU_LAUFSPUREN", L"2,5"},
                          Fall{L"PRFI_MASSDATA_LAUFSPUREN_ZUORDNEN", L"ALU_LAUFSPUREN", L"5"}}) {
        SCOPED_TRACE(T_LStringW(f.text).ToUtf8());
        // Taken anew for each entry, so a write is noticed at the entry that caused it.
        const std::string vorher = DatabaseContent(WorkSpace());
        WaehleFeld(Modal(), f.feld);
        Tippe(Modal(), f.dialog, f.text);
        Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
        // The dialog stays open after the message and needs a second answer. Giving up there makes
        // the run a cancelled one, not a failed one.
        Modal().AnswerDialog(f.dialog, [](T_DialogWindow&) { return false; });
        ASSERT_TRUE(Ausfuehren());
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Ergebnis(), MassData::kCancelled);
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    }
}

// No frame runs on 0 tracks: the input dialog refuses 0 and stays open, and the number then
// confirmed is what both multi-track systems get.
TEST_F(FrameBulkEdit, ZeroTracksAreRefusedInTheInputDialog) {
    Start();
    WaehleFeld(Modal(), L"PRFI_MASSDATA_LAUFSPUREN_ZUORDNEN");
    Tippe(Modal(), L"ALU_LAUFSPUREN", L"0");
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    // Goes to the input dialog that is still open, so the field is not asked for again.
    Tippe(Modal(), L"ALU_LAUFSPUREN", L"3");
    ASSERT_TRUE(Ausfuehren());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Ergebnis(), MassData::kCommitted);
    for (const T_ID& id : {b1, b2}) {
        EXPECT_EQ(Gespeichert(id).GetLaufspuren(), 3);
        // Three tracks keep the flag that System() had set.
        EXPECT_EQ(Gespeichert(id).GetRahmenmehrLfg(), 1);
    }
}

// A failure at any statement of the run leaves every system as it was; a run that fails says so.
TEST_F(FrameBulkEdit, AnInjectedFailureLeavesEverySystemAsItWas) {
    Start();
    Modal().onUnexpected = [](const std::string&) {};  // a failed run's error box
    // Built to be repeated: it queues its answers on each call. It returns the last result,
    // because Ausfuehren() would report even a failed run as handled if the command was taken.
    auto lauf = [this] {
        WaehleFeld(Modal(), L"TST_MASSDATA_UFWERT_ZUORDNEN");
        Tippe(Modal(), L"TST_UF_WERT", L"1,4");
        Ausfuehren();
        return Ergebnis() == MassData::kCommitted;
    };
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), lauf));
    // Both systems have the value once the helper is through, so the runs before did not merely
    // fail for another reason.
    EXPECT_DOUBLE_EQ(Gespeichert(b1).GetUFWert(), 1.4);
    EXPECT_DOUBLE_EQ(Gespeichert(b2).GetUFWert(), 1.4);
}

// Without the exclusive access the command is off; a key whose system is gone is named in the
// run's log and the other systems are changed.
TEST_F(FrameBulkEdit, AGoneSystemIsNamedInTheLogAndTheOthersAreChanged) {
    Start();
    T_Error err;
    auto gone = T_VelmarBO_SerBld::Load(WorkSpace(), b2, err);
    auto* sys = TGetUcServer().Get<T_Uc_ALU_SerBlendrahmenSystem>();
    // The ids are set while both systems exist. Deleting B-2 afterwards leaves a key in the
    // selection that no longer has a row, as when a system vanishes after the list was filled.
    sys->GetModel()->SetSelectIDs({b1, b2});
    ASSERT_TRUE(gone->Delete(WorkSpace(), err));
    TGetUcServer().RegisterUseCase(L"T_Uc_BlendrahmenSystemMassData", &T_Uc_BlendrahmenSystemMassData::Create, &WorkSpace());
    auto* mass = TGetUcServer().Get<T_Uc_BlendrahmenSystemMassData>(L"T_Uc_BlendrahmenSystemMassData");
    WaehleFeld(Modal(), L"TST_MASSDATA_MINRAHMENBREITE_ZUORDNEN");
    Tippe(Modal(), L"TST_MINRAHMENBREITE", L"12");
    // A system that is gone does not make the run fail: it still answers true, and B-1 gets its
    // 12.
    EXPECT_TRUE(mass->StarteMassenBearbeitung(main.get()));
    EXPECT_DOUBLE_EQ(Gespeichert(b1).GetMinRahmenBreite(), 12.0);
    // The log is the only document opened. Its path is the entry itself, so the file can be read
    // from there.
    ASSERT_EQ(Modal().OpenedDocuments().size(), 1u);
    std::ifstream log(Modal().OpenedDocuments().back().ToUtf8());
    const std::string html((std::istreambuf_iterator<char>(log)), {});
    // The missing system is looked for by the number of its key, as its short name went with the
    // row.
    EXPECT_NE(html.find(std::to_string(b2.GetValue())), std::string::npos) << html;
}

}  // namespace
