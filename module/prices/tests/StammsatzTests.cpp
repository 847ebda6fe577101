/*
 * Tests the four small-record lists of a profile group through the user interface, then the
 * bar-length chooser on its own. A table describes the four lists, so one test body can serve them
 * all, and some tests pick a single entry by its index. A typical test stores records, starts the
 * module, clicks the tree node, queues answers for the coming dialogs and messages, and only then
 * runs the command that opens them. Results are checked on both sides: the rows the list shows and
 * the records in the store.
 */
#include "module/prices/Stammsaetze.h"
#include "platform/kit/ListPage.h"
#include "module/prices/ChooserStangenlaenge.h"
#include "module/prices/tests/PriceFixture.h"
#include "platform/settings/Formats.h"
#include "platform/widgets/Resource.h"

namespace {

using Strings = std::vector<T_LStringW>;

// The four small-record lists of a profile group: tree node, page, dialog and the record's fields.
struct Art {
    const char* name;
    int kind;
    const wchar_t* klasse;
    const wchar_t* dialog;
    const T_TableDef& def;
    const char* schluessel;  // key field
    int schluesselFeld;      // its widget in the dialog
    // True when the key is a number stored as double, false when it is text. Add, Keys, Seed and
    // Expected branch on it.
    bool laenge;
    int hoechstens;
};

// Tests address entries by position: 0 bar lengths, 1 delivery variants, 2 weight classes, 3
// insulation zones. Changing the order silently points those tests at another list. The table is
// built on the first call, not during static initialisation, when the table definitions might not
// be ready.
const std::vector<Art>& Arten() {
    static const std::vector<Art> arten = {
        {"bar lengths", 31, L"T_Pac_ALU_ListeStangenlaenge", L"ALU_STANGENLAENGE", T_Velmar_Stangenlaenge::StaticDef(), "Laenge", 4,
         true, 0},
        {"delivery variants", 30, L"T_Pac_ALU_ListeLiefervarianten", L"ALU_LIEFERVARIANTEN", T_Velmar_Liefervarianten::StaticDef(),
         "KurzBezeichnung", 5, false, 0},
        {"weight classes", 29, L"T_Pac_ALU_ListeProfilGewichtsKlasse", L"ALU_PROFILGEWICHTSKLASSE",
         T_Velmar_ProfilGewichtsklasse::StaticDef(), "Kurzbezeichnung", 4, false, 30},
        {"insulation zones", 34, L"T_Pac_ALU_ListeProfilDaemmzone", L"ALU_PROFILDAEMMZONE", T_Velmar_ProfilDaemmzone::StaticDef(),
         "Kurzbezeichnung", 3, false, 30},
    };
    return arten;
}

class SmallRecords : public PriceTest {
protected:
    // Null while the page is not among main's sub-pages, so the tree node has to be clicked before
    // the result is used.
    T_ALU_ListeRechtsView* Liste(const Art& a) { return Seite<T_ALU_ListeRechtsView>(a.klasse); }
    // A stored record of the group with that key (a length or a short name).
    T_ID Add(const Art& a, const T_ID& gruppe, const T_LStringW& key) {
        T_Record rec(a.def);
        rec.Set(a.def.Resolve("Profilgruppe"), T_Value(gruppe));
        // Keys arrive as text for all four kinds; for a bar length "6000" becomes the number
        // 6000.0.
        rec.Set(a.def.Resolve(a.schluessel), a.laenge ? T_Value(std::stod(key)) : T_Value(key));
        // Resolve gives a negative index for a column the table lacks, so the active flag is set
        // just where there is one.
        if (a.def.Resolve("Aktiv") >= 0) rec.Set(a.def.Resolve("Aktiv"), T_Value(int32_t(1)));
        T_Error err;
        // Writes straight to the store without opening a dialog, so the checks made there play no
        // part in preparing data.
        EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), rec, err));
        return rec.GetID();
    }
    // Sorted by the key field, which lets tests compare whole key lists instead of searching them.
    std::vector<std::unique_ptr<T_Record>> Stored(const Art& a, const T_ID& gruppe) {
        T_Error err;
        return T_RecordStore::Select(WorkSpace(), a.def, {{"Profilgruppe", gruppe}}, {{a.schluessel}}, err);
    }
    Strings Keys(const Art& a, const T_ID& gruppe) {
        Strings out;
        for (auto& r : Stored(a, gruppe)) {
            const T_Value v = r->Get(a.def.Resolve(a.schluessel));
            // The cast drops decimals: 2500.0 reads "2500", but 6000.25 would read "6000". Use
            // this with whole lengths only.
            out.push_back(a.laenge ? T_LStringW::Number(static_cast<int>(std::get<double>(v))) : std::get<T_LStringW>(v));
        }
        return out;
    }
    // Expected texts go through the same format factory that supplies the bar-length format, so
    // the tests don't depend on its decimals or separators.
    T_LStringW Shown(double laenge) {
        return T_TSTFormatFactory::GetStangenlaenge_DoubleFormat().Format(laenge);
    }
    void Seed(const Art& a) {
        if (a.laenge) {
            // The order of insertion matches neither sorting. By value the lengths stand 800,
            // 3000, 6000; sorted as text they would stand 3000, 6000, 800, so a list that compares
            // text is caught.
            for (auto k : {L"6000", L"800", L"3000"}) Add(a, p1, k);
            // The record in P2 must not appear in P1's list and must outlive the deletion there.
            Add(a, p2, L"1000");
        } else {
            for (auto k : {L"B2", L"A1"}) Add(a, p1, k);
            Add(a, p2, L"C3");
        }
    }
    // Turns stored keys into the texts of the list's first column. Text keys pass unchanged.
    Strings Expected(const Art& a, Strings keys) {
        if (a.laenge)
            for (auto& k : keys) k = Shown(std::stod(k));
        return keys;
    }
};

TEST_F(SmallRecords, EachListShowsItsGroupCreatesFromTheTreeAndDeletesAfterAsking) {
    Catalogue();
    // All four kinds are stored before the module starts, so the pages find their rows when they
    // are first opened.
    for (const Art& a : Arten()) Seed(a);
    StartModule();
    for (const Art& a : Arten()) {
        SCOPED_TRACE(a.name);
        Click(a.kind, L"P1");
        const Strings vorher = a.laenge ? Strings{L"800", L"3000", L"6000"} : Strings{L"A1", L"B2"};
        EXPECT_EQ(Spalte(Liste(a)->GetListe()), Expected(a, vorher)) << "the list stands by key, numbers by value";
        EXPECT_FALSE(Enabled(1200)) << "new needs the exclusive access";
    }
    // Must stay after the first loop, which checks that new is disabled without the access.
    Exklusiv();
    for (const Art& a : Arten()) {
        SCOPED_TRACE(a.name);
        Click(a.kind, L"P1");
        T_ListView* list = Liste(a)->GetListe();
        const Strings vorher = a.laenge ? Strings{L"800", L"3000", L"6000"} : Strings{L"A1", L"B2"};
        ASSERT_TRUE(Enabled(1200));
        // The tree's new: the page opens its dialog; the new row is shown and selected.
        const T_LStringW neu = a.laenge ? L"2500" : L"AB";
        const int feld = a.schluesselFeld;
        // The answer is queued before the command that opens the dialog. Its return value decides
        // how the dialog ends: true confirms, false leaves it, so a failed Type also shows up as a
        // missing record.
        Modal().AnswerDialog(a.dialog, [&](T_DialogWindow& w) { return w.Find<T_Edit>(feld)->Type(neu); });
        ASSERT_TRUE(Run(1200));
        EXPECT_TRUE(Modal().AllAnswered());
        // The new keys belong in the middle, 2500 between 800 and 3000 and AB between A1 and B2,
        // so a row merely appended at the end fails the comparison.
        const Strings nachher = a.laenge ? Strings{L"800", L"2500", L"3000", L"6000"} : Strings{L"A1", L"AB", L"B2"};
        EXPECT_EQ(Keys(a, p1), nachher);
        EXPECT_EQ(Spalte(list), Expected(a, nachher));
        // Asserted first because the next line dereferences it.
        ASSERT_NE(Liste(a)->EineZeile(), nullptr);
        EXPECT_EQ(Liste(a)->EineZeile()->GetColumnText(0), Expected(a, {neu}).front());
        // Delete asks; no keeps the record, yes deletes it and its row.
        list->SetFocus();
        ASSERT_TRUE(Enabled(1201));
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
        // The same command runs twice. After No the new record must still be there, which leaves
        // it selected for the second run.
        ASSERT_TRUE(Run(1201));
        EXPECT_EQ(Keys(a, p1), nachher);
        Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
        ASSERT_TRUE(Run(1201));
        // Creating selected the new row, so deleting removes exactly that one and the starting
        // keys return.
        EXPECT_EQ(Keys(a, p1), vorher);
        EXPECT_EQ(Spalte(list), Expected(a, vorher));
        EXPECT_EQ(Keys(a, p2).size(), 1u) << "the other group keeps its record";
        EXPECT_TRUE(Enabled(50450)) << "the report";
        EXPECT_TRUE(Modal().AllAnswered());
    }
}

// Exklusiv is not called in this test, so all its checks run without the exclusive access.
TEST_F(SmallRecords, EditIsOfferedWithoutTheAccessButDeleteIsNot) {
    const Art& a = Arten()[2];
    Catalogue();
    Seed(a);
    StartModule();
    Click(a.kind, L"P1");
    T_ListView* list = Liste(a)->GetListe();
    list->SetFocus();
    ASSERT_TRUE(list->SelectRows({0}));
    EXPECT_TRUE(Enabled(1202));
    EXPECT_FALSE(Enabled(1201));
    ASSERT_TRUE(list->SelectRows({0, 1}));
    EXPECT_FALSE(Enabled(1202)) << "edit takes exactly one row";
    // Without the access the dialog only shows: its fields are read-only.
    ASSERT_TRUE(list->SelectRows({0}));
    Modal().AnswerDialog(a.dialog, [](T_DialogWindow& w) {
        // Widget 4 is the key field of the weight class dialog, as given in the table.
        EXPECT_TRUE(w.Find<T_Edit>(4)->IsReadOnly());
        return false;
    });
    ASSERT_TRUE(Run(1202));
    // A double click on a row opens the same dialog on that row.
    Modal().AnswerDialog(a.dialog, [](T_DialogWindow& w) {
        // Rows stand by key, so row 1 is B2 although Seed inserted it first.
        EXPECT_EQ(w.Find<T_Edit>(4)->GetText(), L"B2");
        return false;
    });
    ASSERT_TRUE(list->DoubleClickRow(1));
    EXPECT_TRUE(Modal().AllAnswered());
}

// The key rules of the four dialogs, answered as the user would.
TEST_F(SmallRecords, TheDialogsRefuseAnEmptyOrTakenKey) {
    struct Fall {
        // Index into Arten().
        int art;
        T_LStringW eingabe;
        const wchar_t* meldung;
    };
    // The cases lean on the seeded keys 3000, A1 and B2. Blanks alone count as empty, and " b2"
    // counts as taken, so the comparison has to ignore both outer blanks and case. For a bar
    // length an empty field gets the same message as 0.
    const std::vector<Fall> faelle = {
        {0, L"0", L"ALU_LAENGE_KLEINERGLEICH_NULL"}, {0, L"", L"ALU_LAENGE_KLEINERGLEICH_NULL"},
        {0, L"3000", L"ALU_LAENGE_SCHON_VORHANDEN"}, {1, L"", L"TST_MSG_Kurzbez_Fehlt"},
        {1, L"a1", L"ALU_KURZBEZ_SCHON_VORHANDEN"},  {2, L"   ", L"TST_MSG_Kurzbez_Fehlt"},
        {2, L" b2", L"ALU_KURZBEZ_SCHON_VORHANDEN"}, {3, L"A1", L"ALU_KURZBEZ_SCHON_VORHANDEN"},
    };
    Catalogue();
    for (const Art& a : Arten()) Seed(a);
    StartModule();
    Exklusiv();
    for (const Fall& f : faelle) {
        const Art& a = Arten()[f.art];
        SCOPED_TRACE(std::string(a.name) + " " + f.eingabe.ToUtf8());
        Click(a.kind, L"P1");
        const Strings vorher = Keys(a, p1);
        const int feld = a.schluesselFeld;
        Modal().AnswerDialog(a.dialog, [&](T_DialogWindow& w) { return w.Find<T_Edit>(feld)->Type(f.eingabe); });
        Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
        // After the message the dialog comes back with the refused input, so a second answer is
        // needed to leave it. AllAnswered below fails if it did not reappear.
        Modal().AnswerDialog(a.dialog, [](T_DialogWindow&) { return false; });
        ASSERT_TRUE(Run(1200));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Keys(a, p1), vorher) << "nothing is written";
    }
}

TEST_F(SmallRecords, AThirtyFirstWeightClassOrInsulationZoneIsRefused) {
    Catalogue();
    // Stores 29 records for each of the two kinds, with keys K10 to K38. That is one short of the
    // limit, and K99 stays free for the thirtieth.
    for (int i = 2; i <= 3; ++i)
        for (int n = 0; n < 29; ++n) Add(Arten()[i], p1, L"K" + T_LStringW::Number(n + 10));
    StartModule();
    Exklusiv();
    for (int i = 2; i <= 3; ++i) {
        const Art& a = Arten()[i];
        SCOPED_TRACE(a.name);
        Click(a.kind, L"P1");
        const int feld = a.schluesselFeld;
        // The 30th can be saved; then new is refused before any dialog opens.
        Modal().AnswerDialog(a.dialog, [&](T_DialogWindow& w) { return w.Find<T_Edit>(feld)->Type(L"K99"); });
        ASSERT_TRUE(Run(1200));
        EXPECT_EQ(Keys(a, p1).size(), 30u);
        // Only a message is queued this time, no dialog answer, since the refusal has to come
        // before the dialog.
        Modal().AnswerMessage(L"ALU_MAX30EINTRAG", T_MessageBox::ResOk);
        ASSERT_TRUE(Run(1200));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Keys(a, p1).size(), 30u);
    }
}

TEST_F(SmallRecords, BarLengthFieldsAndUsageRoundTrip) {
    const Art& a = Arten()[0];
    Catalogue();
    StartModule();
    Exklusiv();
    Click(a.kind, L"P1");
    // Checks the defaults of a new record before changing anything. Widgets 4, 5 and 6 take the
    // length, the text "Lang" and the order code; 8 is the active box and 10 the usage.
    Modal().AnswerDialog(a.dialog, [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(8)->IsChecked()) << "a new bar length is active";
        EXPECT_EQ(w.Find<T_ComboBox>(10)->GetCurrentData(), 0);
        // The chain stops at the first widget that refuses its input and returns false. The dialog
        // is then left unsaved, and the size check below reports it.
        return w.Find<T_Edit>(4)->Type(L"6500") && w.Find<T_Edit>(5)->Type(L"Lang") && w.Find<T_Edit>(6)->Type(L"X-65") &&
               w.Find<T_ComboBox>(10)->Choose(1);
    });
    ASSERT_TRUE(Run(1200));
    T_Error err;
    auto stored = T_RecordStore::SelectAs<T_Velmar_Stangenlaenge>(WorkSpace(), {{"Profilgruppe", p1}}, {}, err);
    // Catalogue stores no bar lengths, so the one just entered must be the only one in P1.
    ASSERT_EQ(stored.size(), 1u);
    auto& r = *stored[0];
    EXPECT_EQ(r.GetLaenge(), 6500.0);
    EXPECT_EQ(r.GetBestellcode(), L"X-65");
    EXPECT_EQ(r.GetAktiv(), 1);
    EXPECT_EQ(r.GetVerwendung(), 1);
    T_ListView* list = Liste(a)->GetListe();
    // Compared with the resource text rather than a literal, so the check holds in whatever
    // language is loaded.
    EXPECT_EQ(list->GetRow(0).GetColumnText(4), TGetResource().GetText(L"ALU_FIX_STANGENLAENGE"));
    // Edit: the stored usage is shown; switching active off writes inactive and keeps the rest.
    list->SetFocus();
    Modal().AnswerDialog(a.dialog, [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_ComboBox>(10)->GetCurrentData(), 1);
        EXPECT_EQ(w.Find<T_Edit>(5)->GetText(), L"Lang");
        return w.Find<T_CheckBox>(8)->Check(false);
    });
    // No row is selected explicitly: edit relies on the new row still being selected after its
    // creation.
    ASSERT_TRUE(Run(1202));
    // The reference r points into the earlier result, which this assignment replaces, so the
    // checks below use e.
    stored = T_RecordStore::SelectAs<T_Velmar_Stangenlaenge>(WorkSpace(), {{"Profilgruppe", p1}}, {}, err);
    ASSERT_EQ(stored.size(), 1u);
    auto& e = *stored[0];
    EXPECT_EQ(e.GetAktiv(), 0);
    EXPECT_EQ(e.GetVerwendung(), 1);
    EXPECT_EQ(list->GetRow(0).GetColumnText(2), TGetResource().GetText(L"TST_NEIN"));
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(SmallRecords, DeliveryVariantBoxesStoreTheirCompositeValues) {
    const Art& a = Arten()[1];
    using L = T_Velmar_Liefervarianten;
    // This order gives the numbers in werte their meaning: the first expected value belongs to the
    // first field here, and so on.
    const std::vector<int> felder = {L::F_StandardBeschichtung_1_Farbig, L::F_StandardBeschichtung_2_Farbig,
                                     L::F_SonderBeschichtung_1_Farbig,  L::F_SonderBeschichtung_2_Farbig,
                                     L::F_FremdBeschichtung_1_Farbig,   L::F_FremdBeschichtung_2_Farbig};
    struct Fall {
        const wchar_t* kurz;
        std::vector<int> kunde;  // boxes switched to the customer composite
        std::vector<int32_t> werte;
    };
    // With no box touched, the first four fields store 2 and the last two store 1. The customer
    // choice turns these into 4 and 3. GEMISCHT switches boxes 12 and 14 alone, which changes the
    // first field from 2 to 4 and the fifth from 1 to 3, and so shows that the boxes work
    // independently.
    const std::vector<Fall> faelle = {
        {L"WERK", {}, {2, 2, 2, 2, 1, 1}},
        {L"KUNDE", {12, 16, 13, 17, 14, 18}, {4, 4, 4, 4, 3, 3}},
        {L"GEMISCHT", {12, 14}, {4, 2, 2, 2, 3, 1}},
    };
    Catalogue();
    StartModule();
    Exklusiv();
    Click(a.kind, L"P1");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kurz);
        Modal().AnswerDialog(a.dialog, [&](T_DialogWindow& w) {
            bool ok = w.Find<T_Edit>(5)->Type(f.kurz);
            // Once one step has failed, the remaining boxes are skipped and the dialog is left
            // without saving.
            for (int box : f.kunde) ok = ok && w.Find<T_ComboBox>(box)->Choose(1);
            return ok;
        });
        ASSERT_TRUE(Run(1200));
        T_Error err;
        // Records of earlier cases stay in the table, so each case finds its own by its distinct
        // short name.
        auto rows = T_RecordStore::SelectAs<L>(WorkSpace(), {{"KurzBezeichnung", T_LStringW(f.kurz)}}, {}, err);
        ASSERT_EQ(rows.size(), 1u);
        std::vector<int32_t> werte;
        for (int feld : felder) werte.push_back(std::get<int32_t>(rows[0]->Get(feld)));
        EXPECT_EQ(werte, f.werte);
    }
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(SmallRecords, DeletingAWeightClassClearsTheProfilesReference) {
    const Art& a = Arten()[2];
    Catalogue();
    // The class is the only one in the group, as Seed is not called; row 0 below is therefore this
    // record.
    const T_ID klasse = Add(a, p1, L"SCHWER");
    T_Error err;
    auto profil = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"HP-1"], err);
    ASSERT_TRUE(profil);
    profil->Rec().SetProfilgewichtsklasse(klasse);
    // The reference has to be stored before the deletion, or the last check would pass without
    // proving anything.
    ASSERT_TRUE(profil->Update(WorkSpace(), err));
    StartModule();
    Exklusiv();
    Click(a.kind, L"P1");
    Liste(a)->GetListe()->SetFocus();
    ASSERT_TRUE(Liste(a)->GetListe()->SelectRows({0}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1201));
    EXPECT_TRUE(Keys(a, p1).empty());
    // Loaded afresh, because profil still holds the values from before the deletion.
    auto danach = T_VelmarBO_ProfileAllg::Load(WorkSpace(), ids[L"HP-1"], err);
    ASSERT_TRUE(danach);
    EXPECT_FALSE(danach->GetRecord().GetProfilgewichtsklasse().IsValid());
}

}  // namespace

namespace {

// The bar-length chooser as the finish-group dialog runs it, on a list the test hands in.
TEST_F(SmallRecords, TheBarLengthChooserHandsBackTheActiveRowsChosen) {
    Catalogue();
    // Unlike Add, this sets the order code, active flag and usage too, which the chooser filters
    // on or hands back.
    auto add = [&](double laenge, const wchar_t* code, int aktiv, int verwendung) {
        T_VelmarBO_Stangenlaenge bo;
        bo.Rec().SetProfilgruppe(p1);
        bo.Rec().SetLaenge(laenge);
        bo.Rec().SetBestellcode(code);
        bo.Rec().SetAktiv(aktiv);
        bo.Rec().SetVerwendung(verwendung);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
    };
    // The fraction shows that the chooser returns the stored length unrounded.
    add(6000.25, L"S60", 1, 0);
    add(3000, L"F30", 1, 1);
    add(6500, L"S65", 0, 0);  // inactive: not offered
    StartModule();
    Click(31, L"P1");
    struct Fall {
        const char* name;
        std::function<bool(T_ListView&)> geste;  // false: cancel
        std::vector<std::pair<double, int>> erwartet;  // length, fixed
    };
    // Rows stand by length, so 3000 is row 0 and 6000.25 is row 1. Selecting {1, 0} still returns
    // 3000 first: the result follows the list, not the selection. The "|| true" confirms the
    // dialog whatever SelectRows returns, so an empty selection gives an empty result.
    const std::vector<Fall> faelle = {
        {"confirmed at once: the first row", [](T_ListView&) { return true; }, {{3000, 1}}},
        {"two rows", [](T_ListView& l) { return l.SelectRows({1, 0}); }, {{3000, 1}, {6000.25, 0}}},
        {"nothing selected", [](T_ListView& l) { return l.SelectRows({}) || true; }, {}},
        {"cancelled", [](T_ListView&) { return false; }, {{-1, -1}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        T_StangenlaengeAuswahl auswahl;
        // A placeholder with length -1 tells the outcomes apart. Confirming must replace it, even
        // with nothing, while cancelling must leave it as the single entry {-1, -1}.
        auswahl.push_back(std::make_unique<InfoStangenlaenge>(InfoStangenlaenge{-1, L"alt", -1, -1}));
        Modal().AnswerDialog(L"ALU_STGLAENGE_UEBERNEHMEN", [&](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_ChooserStangenlaenge::ID_LISTE);
            EXPECT_EQ(l->GetRowCount(), 2) << "only the active bar lengths";
            return f.geste(*l);
        });
        T_Pac_ALU_ChooserStangenlaenge dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_STGLAENGE_UEBERNEHMEN"), main.get(),
                                           auswahl);
        dlg.Start();
        EXPECT_TRUE(Modal().AllAnswered());
        std::vector<std::pair<double, int>> got;
        for (auto& i : auswahl) got.push_back({i->laenge, i->fix});
        // Compared after Start has returned, when the chooser has written its choice to auswahl or
        // left it alone.
        EXPECT_EQ(got, f.erwartet);
    }
    // A double click confirms with the row clicked.
    T_StangenlaengeAuswahl auswahl;
    Modal().AnswerDialog(L"ALU_STGLAENGE_UEBERNEHMEN", [](T_DialogWindow& w) {
        w.Find<T_ListView>(T_Pac_View_ALU_ChooserStangenlaenge::ID_LISTE)->DoubleClickRow(1);
        return false;  // never reached when the double click confirmed
    });
    T_Pac_ALU_ChooserStangenlaenge dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_STGLAENGE_UEBERNEHMEN"), main.get(), auswahl);
    // Returning false from the answer would cancel, so a true result here can only come from the
    // double click.
    EXPECT_TRUE(dlg.Start());
    ASSERT_EQ(auswahl.size(), 1u);
    // Row 1 is the second active length by value; the inactive 6500 takes up no row.
    EXPECT_EQ(auswahl[0]->laenge, 6000.25);
    EXPECT_EQ(auswahl[0]->bestellcode, L"S60");
    EXPECT_EQ(auswahl[0]->aktiv, 1);
}

}  // namespace
