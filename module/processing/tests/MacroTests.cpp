#include "module/processing/BearbeitungsMakro.h"
#include "module/processing/tests/ProcessingFixture.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Grid.h"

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
    // A template of the catalogue: its kind, name and members by identification.
    T_ID Katalog(int art, const T_LStringW& name, const Strings& kennungen = {}) {
        T_ALU_Vorlage3D v;
        v.art = art;
        v.name = name;
        for (const auto& k : kennungen) v.glieder.push_back({L"", 0, 0, k});
        T_ID id;
        T_Error err;
        EXPECT_TRUE(T_ALU_Vorlagen3D::Speichern(WorkSpace(), id, v, err));
        return id;
    }
    static T_ALU_Vorlage3D Gelesen(const X_Blob& b) {
        T_ALU_Vorlage3D v;
        T_Error err;
        EXPECT_TRUE(T_ALU_Vorlage3D::FromJson(std::string(b.begin(), b.end()), v, err)) << ErrorText(err).ToUtf8();
        return v;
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
    EXPECT_EQ(Liste()->EineZeile()->GetColumnText(0), L"M-NEU");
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

// A new macro's template is chosen from the catalogue's macro templates, or made in the chooser
// (it joins the catalogue); a stored macro's template is edited in the template editor with the
// short name typed: a cancel keeps it, a confirm stores what was edited with the macro.
TEST_F(Macros, TheTemplateIsChosenOrMadeAndThenEditedAsTheUserDoes) {
    Start();
    Katalog(ALU_Bearbeitung::kVorlagenArt, L"Fräsbild A", {L"F1"});
    Katalog(12, L"Kopplung");
    Exklusiv();
    Oeffnen();
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_PushButton>(MV::ID_VORLAGE_BEARBEITEN)->IsEnabled()) << "a new macro has no template to edit";
        EXPECT_TRUE(w.Find<T_Edit>(MV::ID_KURZBEZ)->Type(L"M-NEU"));
        EXPECT_TRUE(w.Find<T_PushButton>(MV::ID_KENNUNG)->Click());
        // The chooser cancelled: the button shows nothing.
        EXPECT_TRUE(w.Find<T_PushButton>(MV::ID_VORLAGE)->Click());
        EXPECT_EQ(w.FindById(MV::ID_VORLAGE)->GetText(), L"…");
        // Made in the chooser.
        EXPECT_TRUE(w.Find<T_PushButton>(MV::ID_VORLAGE)->Click());
        EXPECT_EQ(w.FindById(MV::ID_VORLAGE)->GetText(), L"Bohrbild B");
        return true;
    });
    WaehleKennung(L"BOHREN");
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [](T_DialogWindow& w) {
        EXPECT_EQ(Spalte(w.Find<T_ListView>(1)), (Strings{L"Fräsbild A"})) << "only the macro kind's templates";
        return false;
    });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_WAEHLEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(2)->Click());
        EXPECT_EQ(Spalte(w.Find<T_ListView>(1)), (Strings{L"Fräsbild A", L"Bohrbild B"}));
        EXPECT_EQ(w.Find<T_ListView>(1)->GetSelection(), std::vector<int>{1}) << "the new template is the chosen row";
        return true;
    });
    // The editor of a new template: no rebate codes, no width, no files; a name is required.
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.FindById(4)->IsShown());
        EXPECT_FALSE(w.FindById(9)->IsShown());
        EXPECT_FALSE(w.FindById(10)->IsShown());
        EXPECT_EQ(w.Find<T_Edit>(2)->GetText(), L"");
        return w.Find<T_GridWidget>(7)->EditCell(1, 1, L"B1");
    });
    Modal().AnswerMessage(L"ALU_VORLAGE_NAME_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_GridWidget>(7)->GetCellText(1, 1), L"B1") << "a refusal keeps the input";
        return w.Find<T_Edit>(2)->Type(L"Bohrbild B");
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto stored = Gespeichert(p1);
    ASSERT_EQ(stored.size(), 1u);
    T_ALU_Vorlage3D v = Gelesen(stored[0].GetVorlage3D());
    EXPECT_EQ(v.art, ALU_Bearbeitung::kVorlagenArt);
    EXPECT_EQ(v.name, L"Bohrbild B");
    ASSERT_EQ(v.glieder.size(), 1u);
    EXPECT_EQ(v.glieder[0].kennung, L"B1");
    {
        T_Error err;
        Strings namen;
        for (const auto& e : T_ALU_Vorlagen3D::Liste(WorkSpace(), ALU_Bearbeitung::kVorlagenArt, -1, err)) namen.push_back(e.vorlage.name);
        EXPECT_EQ(namen, (Strings{L"Bohrbild B", L"Fräsbild A"})) << "the made template is in the catalogue";
    }

    // Edit: the editor shows the stored template; cancelled, nothing changes.
    Liste()->GetListe()->SetSelection({0});
    const X_Blob vorher = stored[0].GetVorlage3D();
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_PushButton>(MV::ID_VORLAGE)->IsEnabled());
        EXPECT_TRUE(w.Find<T_PushButton>(MV::ID_VORLAGE_BEARBEITEN)->Click());
        return true;
    });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(2)->GetText(), L"Bohrbild B");
        EXPECT_EQ(w.Find<T_GridWidget>(7)->GetCellText(1, 1), L"B1");
        w.Find<T_Edit>(2)->Type(L"verworfen");
        return false;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(p1)[0].GetVorlage3D(), vorher);

    // Confirmed: the edited template goes with the macro.
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(MV::ID_VORLAGE_BEARBEITEN)->Click());
        return true;
    });
    Modal().AnswerDialog(L"ALU_3DVORLAGE_BEARBEITEN", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(2)->Type(L"Bohrbild C") && w.Find<T_GridWidget>(7)->EditCell(2, 1, L"B2");
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    v = Gelesen(Gespeichert(p1)[0].GetVorlage3D());
    EXPECT_EQ(v.name, L"Bohrbild C");
    ASSERT_EQ(v.glieder.size(), 2u);
    EXPECT_EQ(v.glieder[1].kennung, L"B2");
}

// A stored template that is no macro template of this format is told, not opened, and kept;
// a macro without a template has nothing to edit.
TEST_F(Macros, AStoredTemplateTheEditorCannotReadIsKept) {
    Start();
    Makro(p1, L"M-A", L"FRAESEN");
    Insert<T_VelmarBO_BearbeitungsMakro>([&](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"M-B");
        r.SetBearbKennung(kennung[L"FRAESEN"]);
    });
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(MV::ID_VORLAGE_BEARBEITEN)->Click());
        return true;
    });
    Modal().AnswerMessage(L"ALU_VORLAGE_UNGUELTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(p1)[0].GetVorlage3D(), (X_Blob{1, 2, 3}));
    Liste()->GetListe()->SetSelection({1});
    Modal().AnswerDialog(L"ALU_BEARBEITUNGSMAKRO", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(MV::ID_VORLAGE_BEARBEITEN)->Click()) << "nothing opens";
        return false;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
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
    // The question names M-B as staying, held by the filter, and the others as going.
    ASSERT_TRUE(Liste()->GetListe()->SelectRows({0, 1, 2}));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1201));
    EXPECT_TRUE(Modal().AllAnswered());
    const T_LStringW frage = Modal().Messages().back().text;
    EXPECT_NE(frage.find(Text(L"ALU_LOESCHEN_NAMEN").Replaced(L"@(1)", L"M-A, M-C")), T_LStringW::npos) << frage.ToUtf8();
    const T_LStringW bleibt = Text(L"ALU_LOESCHEN_BLEIBT").Replaced(L"@(1)", L"M-B").Replaced(L"@(2)", L"1 " + Text(L"ALU_VERWENDUNG_1_BearbeitungsFilter"));
    EXPECT_NE(frage.find(Text(L"ALU_LOESCHEN_BLEIBEN") + L"\n" + bleibt), T_LStringW::npos) << frage.ToUtf8();
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"M-B"}));
    ASSERT_EQ(Gespeichert(p1).size(), 1u);
    EXPECT_EQ(Gespeichert(p1)[0].GetKurzBez(), L"M-B");
    // The held macro alone: the user is told beforehand, nothing is asked and nothing goes.
    ASSERT_TRUE(Liste()->GetListe()->SelectRows({0}));
    Modal().AnswerMessage(L"ALU_LOESCHEN_VERWEIGERT", T_MessageBox::ResOk);
    ASSERT_TRUE(Run(1201));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"M-B"}));
    EXPECT_EQ(Gespeichert(p1).size(), 1u);
}

}  // namespace
