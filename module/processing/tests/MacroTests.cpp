#include "module/processing/BearbeitungsMakro.h"
#include "module/processing/tests/ProcessingFixture.h"
#include "platform/testsupport/FaultInjection.h"

namespace {

using Strings = std::vector<T_LStringW>;
using MV = T_Pac_View_ALU_BearbeitungsMakro_Bearbeiten;

class Macros : public ProcessingTest {
protected:
    T_ALU_ListPageView* Liste() { return Seite(L"T_Pac_ALU_ListeBearbeitungsMakro"); }
    void Oeffnen(const T_LStringW& gruppe = L"P1") { Knoten(36, gruppe, Liste()); }
    T_ID Makro(const T_ID& gruppe, const T_LStringW& kurz, const T_LStringW& code, int aktiv = 1) {
        return Insert<T_VelmarBO_BearbeitungsMakro>([&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetBezugID(kennung[code]);
            r.SetKurzBez(kurz);
            r.SetBezeichnung(L"Makro " + kurz);
            r.SetBearbKennung(kennung[code]);
            r.SetAktiv(aktiv);
            r.SetVorlage3D(X_Blob{1, 2, 3});
        });
    }
    std::vector<T_Velmar_BearbeitungsMakro> Gespeichert(const T_ID& gruppe) {
        T_Error err;
        std::vector<T_Velmar_BearbeitungsMakro> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_BearbeitungsMakro>(WorkSpace(), {{"Profilgruppe", gruppe}}, {{"KurzBez"}}, err))
            out.push_back(*r);
        return out;
    }
    void WaehleKennung(const T_LStringW& kurz) {
        Modal().AnswerDialog(L"ALU_SYSTEM_BEARBKENNUNG", [kurz](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            const int row = l ? l->FindRowByText(0, kurz) : -1;
            return row >= 0 && l->SelectRows({row});
        });
    }
};

// The node lists the group's macros with their code and active flag (only 1 counts as active).
TEST_F(Macros, TheNodeListsTheMacrosOfItsGroup) {
    Start();
    Makro(p1, L"M-B", L"BOHREN", 2);
    Makro(p1, L"M-A", L"FRAESEN");
    Makro(p2, L"M-Z", L"FRAESEN");
    Oeffnen();
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"M-A", L"M-B"}));
    EXPECT_EQ(Spalte(Liste()->GetListe(), 2), (Strings{L"FRAESEN", L"BOHREN"}));
    EXPECT_EQ(Spalte(Liste()->GetListe(), 3), (Strings{Text(L"TST_JA"), Text(L"TST_NEIN")}));
    // Without the access only edit (to look) is there.
    Liste()->GetListe()->SetSelection({0});
    EXPECT_TRUE(Enabled(1202));
    EXPECT_FALSE(Enabled(1200));
    EXPECT_FALSE(Enabled(1201));
    EXPECT_FALSE(Enabled(1212));
}

// Create: a short name, a code; a name in use (another case) and a missing code keep the dialog
// open with the input. Edit keeps the stored template; duplicate copies it under a new name.
TEST_F(Macros, CreateEditAndDuplicateAsTheUserDoes) {
    Start();
    Makro(p1, L"M-A", L"FRAESEN");
    Exklusiv();
    Oeffnen();
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(MV::ID_AKTIV)->IsChecked());
        return w.Find<T_Edit>(MV::ID_KURZBEZ)->Type(L"m-a");
    });
    Modal().AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(MV::ID_KURZBEZ)->GetText(), L"m-a");
        return w.Find<T_Edit>(MV::ID_KURZBEZ)->Type(L"M-NEU") && w.Find<T_CheckBox>(MV::ID_AKTIV)->Check(false);
    });
    Modal().AnswerMessage(L"ALU_MSG_BEARBEITUNGSKENNUNG_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(MV::ID_KENNUNG)->Click() && w.Find<T_Edit>(MV::ID_BEZ)->Type(L"Neues Makro"));
        EXPECT_EQ(w.Find<T_PushButton>(MV::ID_KENNUNG)->GetText(), L"BOHREN");
        return true;
    });
    WaehleKennung(L"BOHREN");
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"M-A", L"M-NEU"}));
    EXPECT_EQ(Liste()->EineZeile()->Text(0), L"M-NEU");
    auto stored = Gespeichert(p1);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].GetBearbKennung(), kennung[L"BOHREN"]);
    EXPECT_EQ(stored[1].GetAktiv(), 0);
    EXPECT_EQ(stored[1].GetBezugID(), kennung[L"BOHREN"]) << "listed under its code for the filters' chooser";

    // Edit M-A: the name changes, the template stays as stored.
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_PushButton>(MV::ID_KENNUNG)->GetText(), L"FRAESEN");
        EXPECT_FALSE(w.Find<T_PushButton>(MV::ID_VORLAGE)->IsEnabled()) << "a stored macro's template is not replaced";
        return w.Find<T_Edit>(MV::ID_BEZ)->Type(L"geändert");
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    stored = Gespeichert(p1);
    EXPECT_EQ(stored[0].GetBezeichnung(), L"geändert");
    EXPECT_EQ(stored[0].GetVorlage3D(), (X_Blob{1, 2, 3}));

    // Duplicate: blanks only and a name in use are refused; surrounding blanks go.
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"   "); });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"M-NEU"); });
    Modal().AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L" M-KOPIE "); });
    ASSERT_TRUE(Run(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"M-A", L"M-KOPIE", L"M-NEU"}));
    stored = Gespeichert(p1);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[1].GetBezeichnung(), L"geändert");
    EXPECT_EQ(stored[1].GetVorlage3D(), (X_Blob{1, 2, 3}));
    EXPECT_EQ(stored[1].GetBearbKennung(), kennung[L"FRAESEN"]);
}

// A duplicate whose write fails keeps the dialog open and leaves the database as it was.
TEST_F(Macros, AFailedDuplicateChangesNothing) {
    Start();
    Makro(p1, L"M-A", L"FRAESEN");
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({0});
    const std::string vorher = DatabaseContent(WorkSpace());
    T_InjectedFault fault(WorkSpace(), T_Fault::NthCommit(1));
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"M-KOPIE"); });
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(fault.Fired());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"M-A"}));
}

// A macro a filter applies stays, and the user is told; the others of the selection go.
TEST_F(Macros, AMacroInUseIsNotDeleted) {
    Start();
    Makro(p1, L"M-A", L"FRAESEN");
    const T_ID b = Makro(p1, L"M-B", L"FRAESEN");
    Makro(p1, L"M-C", L"FRAESEN");
    const T_ID sys = Insert<T_VelmarBO_BearbeitungsSystem>([&](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"S1");
    });
    Insert<T_VelmarBO_BearbeitungsFilter>([&](auto& r) {
        r.SetSystem(sys);
        r.SetMakro(b);
    });
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({0, 1, 2});
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"ALU_MSG_MAKRO_VERWENDET", T_MessageBox::ResOk);
    ASSERT_TRUE(Run(1201));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"M-B"}));
    EXPECT_EQ(Gespeichert(p1).size(), 1u);
}

}  // namespace
