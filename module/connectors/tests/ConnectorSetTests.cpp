/*
 * Exercises the dialogs for connector sets, in which connector articles and add-on profiles form
 * two lists of entries with a count. Start lays down the articles and the discount group, Oeffnen
 * shows the list of sets, and Run then works through the queued answers, with nested dialogs
 * taking theirs while the outer answer is still running. Results are read back from the database
 * with Sets and Eintraege, or compared as a whole with DatabaseContent where nothing may have
 * changed. Selections and answers have to be in place before Run.
 */
#include "module/connectors/sets.h"
#include "module/processing/tests/ProcessingFixture.h"
#include "module/choosers/XListen.h"
#include "platform/framework/ChooseMemberList.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"

namespace {

using Strings = std::vector<T_LStringW>;
using SV = T_Pac_View_ALU_VerbinderSet;
using EV = T_Pac_View_ALU_VerbinderSet_Profil;

// P1 with nine connector articles VB-1 to VB-9, the add-on profile ZP-1 and the discount group RG-A.
class ConnectorSets : public ProcessingTest {
protected:
    void Start() {
        ProcessingTest::Start();
        // The index is one less than the number in the name: verbinder[0] is VB-1. There are nine,
        // one more than a set holds, so the limit is not reached for want of articles.
        for (int i = 1; i <= 9; ++i) verbinder.push_back(Profil(L"VB-" + T_LStringW::Number(static_cast<long long>(i)), 7));
        zusatz = Profil(L"ZP-1", 5);
        rabatt = Insert<T_VelmarBO_Rabattgruppen>([this](auto& r) {
            r.SetProfilgruppe(p1);
            r.SetKurzBez(L"RG-A");
        });
    }
    // The kind decides which chooser offers the article: 7 for connector articles, 5 for the
    // add-on profile. The entries of a set carry the same two numbers.
    T_ID Profil(const T_LStringW& kurz, int art) {
        return Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
            r.SetProfilgruppe(p1);
            r.SetKurzbezeichnung(kurz);
            r.SetBezeichnung(L"Profil " + kurz);
            r.SetProfilArt(art);
            r.SetAktiv(1);
        });
    }
    T_ALU_ListPageView* Liste() { return Seite(L"T_Pac_ALU_ListeVerbinderSets"); }
    void Oeffnen() { Knoten(33, L"P1", Liste()); }
    // Sorted by short name, so that SET-1 comes before its copy SET-2 whatever order they were
    // written in.
    std::vector<T_Velmar_VerbinderSet> Sets() {
        T_Error err;
        std::vector<T_Velmar_VerbinderSet> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_VerbinderSet>(WorkSpace(), {{"Profilgruppe", p1}}, {{"KurzBez"}}, err)) out.push_back(*r);
        return out;
    }
    // The stored entries of a set: "art profile count" in their order.
    Strings Eintraege(const T_ID& set) {
        T_Error err;
        Strings out;
        // Sorted by kind first, so add-on profiles (5) come before connector articles (7) even if
        // they were entered last; within a kind the stored order counts.
        for (auto& e : T_RecordStore::SelectAs<T_Velmar_VerbinderSetProfil>(WorkSpace(), {{"VerbinderSet", set}}, {{"Art"}, {"Reihenfolge"}}, err)) {
            auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(WorkSpace(), e->GetProfil(), err);
            // If the profile cannot be loaded, its name is left blank, and a comparison then fails
            // with a readable text.
            out.push_back(T_LStringW::Number(static_cast<long long>(e->GetArt())) + L" " + (p ? p->GetKurzbezeichnung() : T_LStringW()) + L" " +
                          T_LStringW::Number(static_cast<long long>(e->GetAnzahl())));
        }
        return out;
    }
    // The entry dialog of a kind: a profile from the chooser, a count.
    void Eintrag(const wchar_t* key, const T_LStringW& kurz, const T_LStringW& anzahl, const wchar_t* chooser) {
        // The profile button opens the chooser queued below, and the count is typed after it has
        // closed. The arguments are copied because the answer runs later, inside Run.
        Modal().AnswerDialog(key, [anzahl](T_DialogWindow& w) {
            return w.Find<T_PushButton>(EV::ID_PROFIL)->Click() && w.Find<T_Edit>(EV::ID_ANZAHL)->Type(anzahl);
        });
        Modal().AnswerDialog(chooser, [kurz](T_DialogWindow& c) {
            T_ListView* list = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            const int row = list ? list->FindRowByText(0, kurz) : -1;
            return row >= 0 && list->SelectRows({row});
        });
    }
    std::vector<T_ID> verbinder;
    T_ID zusatz, rabatt;
};

// A set is created with a discount group, connector articles and an add-on profile; an entry
// without profile or with count 0 is refused, a ninth connector article is not offered, and the
// set reads back the same.
TEST_F(ConnectorSets, ASetIsCreatedWithItsEntries) {
    Start();
    Exklusiv();
    Oeffnen();
    Modal().AnswerDialog(L"ALU_VERBINDERSET", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(SV::ID_KURZBEZ)->Type(L"SET-1") && w.Find<T_Edit>(SV::ID_BEZ)->Type(L"Eckset"));
        EXPECT_TRUE(w.Find<T_Edit>(SV::ID_PREIS)->Type(T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(12.5)));
        EXPECT_TRUE(w.Find<T_PushButton>(SV::ID_RABATT)->Click());
        EXPECT_EQ(w.Find<T_PushButton>(SV::ID_RABATT)->GetText(), L"RG-A");
        // A ninth click is refused: the set holds eight connector articles.
        for (int i = 0; i < 9; ++i) w.Find<T_PushButton>(SV::ID_V_NEU)->Click();
        EXPECT_EQ(w.Find<T_ListView>(SV::ID_VERBINDER)->GetRowCount(), 8);
        // The command is judged for the list that has the focus. The add-on list below still takes
        // an entry, so the limit applies to connector articles alone.
        w.Find<T_ListView>(SV::ID_VERBINDER)->SetFocus();
        EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1200)) << "at most eight connector articles";
        EXPECT_TRUE(w.Find<T_PushButton>(SV::ID_Z_NEU)->Click());
        EXPECT_EQ(Spalte(w.Find<T_ListView>(SV::ID_ZUSATZ)), (Strings{L"ZP-1"}));
        return true;
    });
    Modal().AnswerDialog(L"TST_RABATTGRUPPE", [](T_DialogWindow& c) {
        T_ListView* list = c.Find<T_ListView>(2);
        const int row = list ? list->FindRowByText(0, L"RG-A") : -1;
        return row >= 0 && list->SelectRows({row});
    });
    // The first entry: no profile, then count 0, then as it should be.
    Modal().AnswerDialog(L"ALU_VERBINDERSET_EDIT_VERBINDER", [](T_DialogWindow& w) { return w.Find<T_Edit>(EV::ID_ANZAHL)->Type(L"0"); });
    Modal().AnswerMessage(L"TST_MSG_ZusatzprofilZuordnen", T_MessageBox::ResOk);
    // Adds the profile and leaves the count at 0, which is now the remaining reason to refuse.
    Modal().AnswerDialog(L"ALU_VERBINDERSET_EDIT_VERBINDER", [](T_DialogWindow& w) { return w.Find<T_PushButton>(EV::ID_PROFIL)->Click(); });
    Modal().AnswerDialog(L"ALU_VERBINDER", [](T_DialogWindow& c) {
        T_ListView* list = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        // ZP-1 is active and in the same profile group; its kind 5 is what keeps it out of this
        // chooser.
        EXPECT_EQ(list->FindRowByText(0, L"ZP-1"), -1) << "connector articles only";
        return list->SelectRows({list->FindRowByText(0, L"VB-1")});
    });
    Modal().AnswerMessage(L"TST_MSG_AnzahlGleichNull", T_MessageBox::ResOk);
    // The profile chosen in the attempt before is kept, so the entry is stored as "7 VB-1 4".
    Modal().AnswerDialog(L"ALU_VERBINDERSET_EDIT_VERBINDER", [](T_DialogWindow& w) { return w.Find<T_Edit>(EV::ID_ANZAHL)->Type(L"4"); });
    for (int i = 2; i <= 8; ++i) Eintrag(L"ALU_VERBINDERSET_EDIT_VERBINDER", L"VB-" + T_LStringW::Number(static_cast<long long>(i)), L"1", L"ALU_VERBINDER");
    Eintrag(L"ALU_VERBINDERSET_EDIT_ZUSATZPROFIL", L"ZP-1", L"2", L"TST_Zusatzprofil");
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());

    auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].GetKurzBez(), L"SET-1");
    EXPECT_DOUBLE_EQ(sets[0].GetPreis(), 12.5);
    EXPECT_EQ(sets[0].GetRabattgruppe(), rabatt);
    // ZP-1 was entered last but stands first, since Eintraege sorts by kind.
    Strings soll{L"5 ZP-1 2", L"7 VB-1 4"};
    for (int i = 2; i <= 8; ++i) soll.push_back(L"7 VB-" + T_LStringW::Number(static_cast<long long>(i)) + L" 1");
    EXPECT_EQ(Eintraege(sets[0].GetID()), soll);
    // Column 3 of the list shows the short name of the discount group, not its ID.
    EXPECT_EQ(Spalte(Liste()->GetListe(), 3), (Strings{L"RG-A"}));
}

// The tool bar's delete acts on the list the user chose rows in last, wherever a button took the
// focus since.
TEST_F(ConnectorSets, TheToolBarDeletesFromTheListChosenRowsInLast) {
    Start();
    const T_ID set = Insert<T_VelmarBO_VerbinderSet>([this](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"SET-1");
    });
    int i = 0;
    // The order number runs on across both kinds: 0 and 1 for the connector articles, 2 for the
    // add-on profile.
    for (const auto& eintrag : {std::pair{7, verbinder[0]}, std::pair{7, verbinder[1]}, std::pair{5, zusatz}})
        Insert<T_VelmarBO_VerbinderSetProfil>([&](auto& r) {
            r.SetVerbinderSet(set);
            r.SetArt(eintrag.first);
            r.SetReihenfolge(i++);
            r.SetProfil(eintrag.second);
            r.SetAnzahl(1);
        });
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"ALU_VERBINDERSET", [](T_DialogWindow& w) {
        T_ListView* v = w.Find<T_ListView>(SV::ID_VERBINDER);
        T_ListView* z = w.Find<T_ListView>(SV::ID_ZUSATZ);
        // Both lists now have a selected row, the add-on list being the later choice. The focus
        // then goes to a button, so it cannot tell the command which list is meant.
        EXPECT_TRUE(v->SelectRows({0}) && z->SelectRows({0}));
        w.Find<T_PushButton>(SV::ID_RABATT)->SetFocus();
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_ALU_GenericIds::LOESCHEN));
        EXPECT_EQ(z->GetRowCount(), 0);
        // The connector list is untouched although its row 0 was selected as well.
        EXPECT_EQ(Spalte(v), (Strings{L"VB-1", L"VB-2"}));
        // A new choice of rows moves the target back to the connector list; row 1 is VB-2.
        EXPECT_TRUE(v->SelectRows({1}));
        w.Find<T_PushButton>(SV::ID_RABATT)->SetFocus();
        EXPECT_TRUE(TGetCommandManager().ExecuteCommand(T_ALU_GenericIds::LOESCHEN));
        EXPECT_EQ(Spalte(v), (Strings{L"VB-1"}));
        return true;
    });
    // One question for each of the two deletions.
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Eintraege(set), (Strings{L"7 VB-1 1"}));
}

// An edited entry changes only when confirmed; deleting entries keeps the others in order.
TEST_F(ConnectorSets, EntriesChangeOnlyWhenConfirmed) {
    Start();
    const T_ID set = Insert<T_VelmarBO_VerbinderSet>([this](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"SET-1");
    });
    for (int i = 0; i < 3; ++i)
        Insert<T_VelmarBO_VerbinderSetProfil>([&](auto& r) {
            r.SetVerbinderSet(set);
            r.SetArt(7);
            r.SetReihenfolge(i);
            r.SetProfil(verbinder[static_cast<size_t>(i)]);
            // The counts 1, 2 and 3 make the entries recognisable, so a count that ended up at the
            // wrong article would show.
            r.SetAnzahl(i + 1);
        });
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"ALU_VERBINDERSET", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(SV::ID_VERBINDER);
        EXPECT_TRUE(w.Find<T_Edit>(SV::ID_KURZBEZ)->IsReadOnly()) << "a stored set keeps its short name";
        // Opens VB-2 with count 2. The answer below types 9 and cancels, so the column must still
        // read 1, 2, 3.
        EXPECT_TRUE(l->SelectRows({1}) && w.Find<T_PushButton>(SV::ID_V_BEARBEITEN)->Click());
        EXPECT_EQ(Spalte(l, 2), (Strings{L"1", L"2", L"3"})) << "a cancelled edit changes nothing";
        EXPECT_TRUE(l->SelectRows({0}) && w.Find<T_PushButton>(SV::ID_V_LOESCHEN)->Click());
        EXPECT_EQ(Spalte(l), (Strings{L"VB-2", L"VB-3"}));
        // The selection stays on row 0, which is VB-2 once VB-1 is gone.
        EXPECT_EQ(l->GetSelection(), std::vector<int>{0});
        return true;
    });
    Modal().AnswerDialog(L"ALU_VERBINDERSET_EDIT_VERBINDER", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_PushButton>(EV::ID_PROFIL)->GetText(), L"VB-2");
        EXPECT_TRUE(w.Find<T_Edit>(EV::ID_ANZAHL)->Type(L"9"));
        return false;
    });
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    // The set was confirmed, so this shows the deletion written and the cancelled 9 not; VB-2 and
    // VB-3 keep their counts.
    EXPECT_EQ(Eintraege(set), (Strings{L"7 VB-2 2", L"7 VB-3 3"}));
}

// Save as copies a set with its entries; a taken name is refused and nothing is copied.
TEST_F(ConnectorSets, SaveAsCopiesTheEntries) {
    Start();
    const T_ID set = Insert<T_VelmarBO_VerbinderSet>([this](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"SET-1");
        r.SetRabattgruppe(rabatt);
    });
    Insert<T_VelmarBO_VerbinderSetProfil>([&](auto& r) {
        r.SetVerbinderSet(set);
        r.SetArt(5);
        r.SetProfil(zusatz);
        r.SetAnzahl(2);
    });
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({0});
    const std::string vorher = DatabaseContent(WorkSpace());
    // The same name in other case is already taken. After the message the dialog comes back and is
    // cancelled to end the command.
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"set-1"); });
    Modal().AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"SET-2"); });
    ASSERT_TRUE(Run(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    auto sets = Sets();
    ASSERT_EQ(sets.size(), 2u);
    // The copy refers to the same discount group; sets[1] is the copy, as SET-2 sorts after SET-1.
    EXPECT_EQ(sets[1].GetRabattgruppe(), rabatt);
    EXPECT_EQ(Eintraege(sets[1].GetID()), (Strings{L"5 ZP-1 2"}));
}

// A set whose write fails is not closed as saved and leaves the database as it was.
TEST_F(ConnectorSets, ARefusedInsertKeepsTheDialogOpen) {
    Start();
    Exklusiv();
    Oeffnen();
    const std::string vorher = DatabaseContent(WorkSpace());
    // Set after the snapshot and the setup, so that the first commit it meets is the one that
    // writes the set.
    T_InjectedFault fault(WorkSpace(), T_Fault::NthCommit(1));
    Modal().AnswerDialog(L"ALU_VERBINDERSET", [](T_DialogWindow& w) { return w.Find<T_Edit>(SV::ID_KURZBEZ)->Type(L"SET-1"); });
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    // A second answer for the same dialog: after the failed write it is open again and has to be
    // cancelled.
    Modal().AnswerDialog(L"ALU_VERBINDERSET", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    // Without this the comparison below could also pass if nothing had been written at all.
    EXPECT_TRUE(fault.Fired());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_TRUE(Sets().empty());
}

}  // namespace
