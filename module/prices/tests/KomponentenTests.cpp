/*
 * Drives the page of component price groups as a user would and checks what ends up in the record
 * store. The fixture stores three groups numbered 0 to 2 and opens the page; a test then queues
 * answers for dialogs and message boxes on Modal(), opens a group by double click, and compares
 * the records loaded afterwards. An answer has to be queued before the step that brings up its
 * dialog, and answers for the same dialog are used in the order they were queued. AllAnswered()
 * shows at the end that none was left over.
 */
#include "module/prices/KomponentenPreisgruppen.h"
#include "module/prices/tests/PriceFixture.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/Resource.h"

namespace {

using Strings = std::vector<T_LStringW>;
using K = T_Velmar_Komponentenpreisgruppe;

class ComponentPriceGroups : public PriceTest {
protected:
    void SetUp() override {
        PriceTest::SetUp();
        Catalogue();
        T_VelmarBO_AusfGruppe ag;
        ag.Rec().SetHersteller(musterbau);
        ag.Rec().SetKurzbezeichnung(L"AG-1");
        T_Error err;
        EXPECT_TRUE(ag.Insert(WorkSpace(), err));
        ausfGruppe = ag.GetKid();
        // Another manufacturer's group is never offered.
        T_VelmarBO_AusfGruppe fremd;
        fremd.Rec().SetHersteller(other);
        fremd.Rec().SetKurzbezeichnung(L"AG-0");
        EXPECT_TRUE(fremd.Insert(WorkSpace(), err));
        // The groups are made in the order 0, 2, 1 on purpose: a list or map that followed the
        // order of insertion would show Basis, Zwei, Eins and fail the tests, which expect the
        // order of the numbers.
        for (auto [bezug, name] : {std::pair{0, L"Basis"}, {2, L"Zwei"}, {1, L"Eins"}}) {
            T_VelmarBO_Komponentenpreisgruppe k;
            k.Rec().SetHersteller(musterbau);
            k.Rec().SetBezug(bezug);
            k.Rec().SetBezeichnung(name);
            k.Rec().SetBestellcodeZweifarbigOberfl(L"BC-" + T_LStringW::Number(static_cast<long long>(bezug)));
            EXPECT_TRUE(k.Insert(WorkSpace(), err));
            gruppen[bezug] = k.GetKid();
        }
        StartModule();
        Click(88);
        Liste()->GetListe()->SetFocus();
    }
    T_ALU_ListeRechtsView* Liste() { return Seite<T_ALU_ListeRechtsView>(L"T_Pac_ALU_ListeKomponentenPreisgruppe"); }
    K Gespeichert(int bezug) {
        T_Error err;
        // A failed load yields an empty record and err is dropped, so the test goes on and fails
        // at its comparisons. A check that a field is empty proves something only beside one for a
        // filled field.
        auto r = T_RecordStore::LoadAs<K>(WorkSpace(), gruppen[bezug], err);
        return r ? *r : K();
    }
    // (surfaces, outside number) -> the two price groups stored.
    std::map<std::pair<int, int>, std::pair<T_ID, T_ID>> Karten(int bezug) {
        T_Error err;
        std::map<std::pair<int, int>, std::pair<T_ID, T_ID>> out;
        // Surface and number form the key, so two stored rows with the same pair would collapse
        // into one entry.
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_KomponentenPreisgruppenAussen>(
                 WorkSpace(), {{"Komponentenpreisgruppe", gruppen[bezug]}}, {}, err))
            out[{r->GetOberflaeche(), r->GetBezugAussen()}] = {r->GetPreisgruppe1(), r->GetPreisgruppe2()};
        return out;
    }
    void Oeffne(int bezug) {
        T_ListView* list = Liste()->GetListe();
        // The row is found by the name SetUp gave it, so a group whose new name the list already
        // shows is not found here any more. A failing ASSERT leaves this helper only; the calling
        // test runs on.
        ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(1, bezug == 0 ? L"Basis" : bezug == 1 ? L"Eins" : L"Zwei")));
    }
    T_ID ausfGruppe;
    std::map<int, T_ID> gruppen;
};

TEST_F(ComponentPriceGroups, TheListOffersOnlyEditingByNumber) {
    const T_LStringW pg = TGetResource().GetText(L"ALU_PREISGRUPPE");
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{pg + L" 0", pg + L" 1", pg + L" 2"}));
    EXPECT_EQ(Liste()->Get<T_Label>(4)->GetText(), TGetResource().GetText(L"TST_INHALT_VON_KOMPONENTENPREISGRUPPEN"));
    // The column layout is kept under the page's own keys.
    Liste()->SaveUserData();
    T_Archive a;
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"SIZEOF_KOMPONENTENPREISGRUPPE", a));
    EXPECT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"KOMPONENTENPREISGRUPPE", a));
    Exklusiv();
    // The list is shown without a selection: editing waits for the row the user picks.
    EXPECT_FALSE(Enabled(1202));
    ASSERT_TRUE(Liste()->GetListe()->SelectRows({0}));
    // A row is selected and the access is held, so it is the page itself that withholds these
    // commands.
    for (int id : {1200, 1201, 1212}) EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_TRUE(Enabled(1202));
    EXPECT_TRUE(Enabled(50450));
}

TEST_F(ComponentPriceGroups, TheBaseGroupHasItsOwnLayoutAndWritesWhatTheUserChose) {
    Exklusiv();
    // The handler's return value ends the dialog: true confirms, false cancels. If a Choose or
    // Type in the chain fails, the dialog is therefore cancelled and the checks on the stored
    // record fail.
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_PushButton>(5), nullptr) << "no outside maps for the base group";
        EXPECT_EQ(w.Find<T_Edit>(5)->GetText(), L"0");
        EXPECT_EQ(w.Find<T_Edit>(3)->GetText(), L"Basis");
        EXPECT_EQ(w.Find<T_Edit>(21)->GetText(), L"BC-0");
        // One-coloured price groups in the two-coloured profile fields: PG-A of code 2 only.
        EXPECT_EQ(w.Find<T_ComboBox>(20)->GetEntries().size(), 2u);
        EXPECT_EQ(w.Find<T_ComboBox>(11)->GetEntries().size(), 2u) << "the finish groups";
        return w.Find<T_ComboBox>(20)->Choose(1) && w.Find<T_ComboBox>(11)->Choose(1) && w.Find<T_Edit>(3)->Type(L"Basis neu");
    });
    Oeffne(0);
    EXPECT_TRUE(Modal().AllAnswered());
    K k = Gespeichert(0);
    EXPECT_EQ(k.GetBezeichnung(), L"Basis neu");
    EXPECT_EQ(k.GetPreisgruppeZweifarbigProfilPF(), ids[L"PG-A/2"]);
    EXPECT_FALSE(k.GetPreisgruppeZweifarbigProfil().IsValid()) << "a combo left alone writes nothing";
    EXPECT_EQ(k.GetAusfuehrungsgruppe(), ausfGruppe);
    EXPECT_EQ(k.GetBestellcodeZweifarbigOberfl(), L"BC-0");
    EXPECT_EQ(Spalte(Liste()->GetListe(), 1), (Strings{L"Basis neu", L"Eins", L"Zwei"}));
}

TEST_F(ComponentPriceGroups, OutsideMapsRoundTripByTheGroupsNumbers) {
    Exklusiv();
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(4)->GetText(), L"1");
        EXPECT_TRUE(w.Find<T_PushButton>(5)->Click());
        EXPECT_TRUE(w.Find<T_PushButton>(6)->Click());
        return w.Find<T_ComboBox>(11)->Choose(2) && w.Find<T_Edit>(33)->Type(L"AUSSEN-1");
    });
    // The profiles' map: row n is the group numbered n, whatever the order they were made in.
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE_A", [&](T_DialogWindow& w) {
        EXPECT_NE(w.GetText().find(L"[1 / Eins]"), T_LStringW::npos) << w.GetText().ToUtf8();
        EXPECT_EQ(w.FindById(11)->GetText(), L"Eins");
        EXPECT_EQ(w.FindById(12)->GetText(), L"Zwei");
        EXPECT_EQ(w.FindById(13)->GetText(), L"");
        // The ids pair up with the stored numbers as checked below: 21 and 34 are the first and
        // second price group of number 1, 83 is the second of number 20, and 64 in the other map
        // is the first of number 11.
        return w.Find<T_ComboBox>(21)->Choose(1) && w.Find<T_ComboBox>(34)->Choose(2) && w.Find<T_ComboBox>(83)->Choose(2);
    });
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE_A", [&](T_DialogWindow& w) { return w.Find<T_ComboBox>(64)->Choose(2); });
    Oeffne(1);
    EXPECT_TRUE(Modal().AllAnswered());
    K k = Gespeichert(1);
    EXPECT_EQ(k.GetPreisgruppeZweifarbigProfil(), ids[L"PG-B/1"]);
    EXPECT_EQ(k.GetBestellcodeZweifarbigOberflAussen(), L"AUSSEN-1");
    auto karten = Karten(1);
    // The count has to come before the lookups, because operator[] on a std::map adds a missing
    // key. For {1, 1} the lookup alone would also give two empty ids if the row did not exist;
    // only the 40 proves that rows without a choice are stored.
    EXPECT_EQ(karten.size(), 40u) << "both maps hold the numbers 1 to 20";
    EXPECT_EQ((karten[{0, 1}]), std::pair(ids[L"PG-A/1"], ids[L"PG-B/1"]));
    EXPECT_EQ((karten[{0, 20}]), std::pair(T_ID(), ids[L"PG-B/1"]));
    EXPECT_EQ((karten[{1, 11}]), std::pair(ids[L"PG-B/1"], T_ID()));
    EXPECT_EQ((karten[{1, 1}]), std::pair(T_ID(), T_ID()));

    // Opened again, the maps show what was stored; cancelling the group drops a changed map.
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(5)->Click());
        return false;
    });
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE_A", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_ComboBox>(21)->GetCurrentData(), ids[L"PG-A/1"].GetValue());
        EXPECT_EQ(w.Find<T_ComboBox>(34)->GetCurrentData(), ids[L"PG-B/1"].GetValue());
        // This confirms the map with PG-B in place of PG-A, but the outer handler returns false.
        // The map must therefore not write when it closes, only when the group dialog is
        // confirmed.
        return w.Find<T_ComboBox>(21)->Choose(2);
    });
    Oeffne(1);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ((Karten(1)[{0, 1}]), std::pair(ids[L"PG-A/1"], ids[L"PG-B/1"]));
}

// A name changed to one another group of the manufacturer has is refused and the dialog stays
// open; a name kept as loaded is written with the rest, even one two groups share already.
TEST_F(ComponentPriceGroups, ANameOfAnotherGroupIsRefusedOneKeptAsLoadedIsNot) {
    Exklusiv();
    // The text differs from Eins in case and in its surrounding blanks, so the clash is found only
    // if the comparison ignores both.
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE", [](T_DialogWindow& w) { return w.Find<T_Edit>(3)->Type(L" eins "); });
    Modal().AnswerMessage(L"ALU_KURZBEZEICHNUNG_EXIST", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(3)->GetText(), L" eins ") << "the refused name is kept for the user to mend";
        return w.Find<T_Edit>(3)->Type(L"Drei");
    });
    Oeffne(2);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(2).GetBezeichnung(), L"Drei");
    EXPECT_EQ(Gespeichert(1).GetBezeichnung(), L"Eins");

    K basis = Gespeichert(0);
    basis.SetBezeichnung(L"Eins");
    T_Error err;
    // The rename goes straight to the store, past the page. The list still shows Basis, which is
    // what Oeffne(0) looks for, while the dialog reads the record afresh and shows Eins.
    ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), basis, err));
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(3)->GetText(), L"Eins");
        return w.Find<T_Edit>(17)->Type(L"BC-NEU");
    });
    Oeffne(0);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(0).GetBestellcodeEinfarbigOberfl(), L"BC-NEU");
    EXPECT_EQ(Gespeichert(0).GetBezeichnung(), L"Eins");
}

TEST_F(ComponentPriceGroups, WithoutTheAccessEverythingIsReadOnly) {
    Modal().AnswerDialog(L"ALU_KOMPONENTENPREISGRUPPE", [&](T_DialogWindow& w) {
        for (int id : {3, 29, 31, 33}) EXPECT_TRUE(w.Find<T_Edit>(id)->IsReadOnly()) << id;
        // A group other than 0 is opened because the base group's layout differs: there 21 is an
        // edit field and button 5 does not exist, so Find would return null for it.
        for (int id : {21, 23, 25, 27, 11, 12, 15, 16}) EXPECT_TRUE(w.Find<T_ComboBox>(id)->IsReadOnly()) << id;
        EXPECT_FALSE(w.Find<T_PushButton>(5)->IsEnabled());
        EXPECT_FALSE(w.Find<T_PushButton>(6)->IsEnabled());
        return false;
    });
    Oeffne(2);
    EXPECT_TRUE(Modal().AllAnswered());
}

}  // namespace
