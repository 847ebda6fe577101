/*
 * Exercises the machining times tab: adding, editing and deleting entries, for main profiles with
 * variants and for glazing beads without. The fixture supplies two workplaces that the dialogs can
 * choose from. As the windows are modal, each test queues its answers in the order the windows
 * appear, runs a command or double-clicks a row, and then compares the stored entries with the
 * list. Formulas pass through two notations, a decimal comma on screen and a decimal point in
 * storage, and several tests check both sides.
 */
#include "module/choosers/Arbeitsplatz.h"
#include "module/formulas/ProfilZeiten.h"
#include "platform/framework/FormelEdit.h"
#include "module/profiles/tests/ProfileTabFixture.h"

namespace {

using D = T_Pac_View_ALU_DialogProfilZeitenBearbeiten;

class MachiningTimes : public ProfileTabTest {
protected:
    void SetUp() override {
        ProfileTabTest::SetUp();
        // Number 7 has an empty designation on purpose: the button shows "3 | Säge" for the first
        // workplace but just "7" for the second.
        for (auto [nr, bez] : {std::pair{L"3", L"Säge"}, std::pair{L"7", L""}}) {
            T_VelmarBO_Arbeitsplatz p;
            p.Rec().SetLfdNr(nr);
            p.Rec().SetBezeichnung(bez);
            T_Error err;
            // EXPECT rather than ASSERT, so that a failed insert does not keep the second
            // workplace from being tried.
            EXPECT_TRUE(p.Insert(WorkSpace(), err));
        }
    }
    // Null until the tab exists; Liste() dereferences it unchecked and is meant for use after
    // OeffneZeiten.
    T_ALU_FormelTabView* Tab() {
        auto* p = TabPac<T_Pac_ALU_ProfileBearbeitenZeiten>();
        return p ? p->GetView() : nullptr;
    }
    T_ListView& Liste() { return *Tab()->GetListe(); }
    void OeffneZeiten(const T_ID& profil) {
        Oeffne(profil);
        ASSERT_TRUE(WaehleTab(11));
        ASSERT_NE(Tab(), nullptr);
        // The focus must be in the list so that the commands run next reach this tab.
        Liste().SetFocus();
    }
    // A main profile with its base variant and one more.
    T_ID HauptprofilMitVarianten() {
        T_ID hp = AddProfil(L"HP1", 1);
        for (auto [nr, kurz] : {std::pair{0, L"HP1"}, std::pair{1, L"HP1-B"}}) {
            T_VelmarBO_ProfilVarianten v;
            v.Rec().SetProfil(hp);
            v.Rec().SetReihenfolge(nr);
            v.Rec().SetVariantenNummer(nr);
            v.Rec().SetKurzBez(kurz);
            T_Error err;
            // This helper returns a value, which rules out the ASSERT macros; EXPECT reports the
            // failure and goes on.
            EXPECT_TRUE(v.Insert(WorkSpace(), err));
        }
        return hp;
    }
    std::vector<T_Velmar_ProfZeiten> Gespeichert(const T_ID& profil) {
        T_Error err;
        std::vector<T_Velmar_ProfZeiten> out;
        // Sorted by ID, because the tests address entries by position: earlier ones are expected
        // in front, the newest last.
        for (auto& bo : T_VelmarBO_ProfZeiten::Select(WorkSpace(), {{"Profil", profil}}, {{"ID"}}, err)) out.push_back(bo->GetRecord());
        return out;
    }
    static bool Tippe(T_DialogWindow& w, int id, const T_LStringW& text) {
        auto* e = w.Find<T_Edit>(id);
        return e && e->Type(text);
    }
    void WaehleArbeitsplatz(const T_LStringW& nr) {
        // The number is captured by copy, since the answer runs only after this helper has
        // returned and its reference parameter is gone. An unknown number gives row -1 and cancels
        // the chooser.
        Modal().AnswerDialog(L"TST_Arbeitsplaetze", [nr](T_DialogWindow& w) {
            auto* list = w.Find<T_ListView>(T_Pac_View_Arbeitsplatz::ID_LISTE);
            int row = list ? list->FindRowByText(0, nr) : -1;
            return row >= 0 && list->SelectRows({row});
        });
    }
    bool Befehl(int id) { return TGetCommandManager().IsCommandEnabled(id); }
};

// One command passes through four rounds of the same dialog. Confirming it empty reports the
// missing formula, then the time, then the workplace; the fourth confirmation is accepted and
// stores one entry for each of the two variants.
TEST_F(MachiningTimes, NewEntryIsRefusedUntilCompleteAndMadeForEveryVariant) {
    Exklusiv();
    T_ID hp = HauptprofilMitVarianten();
    OeffneZeiten(hp);
    EXPECT_EQ(Liste().GetRowCount(), 0);
    // With an empty list only adding is possible; the commands that need a selected entry are off.
    EXPECT_TRUE(Befehl(1206));
    EXPECT_FALSE(Befehl(1202));
    EXPECT_FALSE(Befehl(1207));
    EXPECT_FALSE(Befehl(1200));

    // Each missing part is named in turn; the dialog stays open with what was typed.
    const struct { const wchar_t* meldung; std::function<void(T_DialogWindow&)> ergaenze; } schritte[] = {
        {L"TST_MSG_FormelNotwendig", [](T_DialogWindow& w) { EXPECT_TRUE(Tippe(w, D::ID_FORMEL, L"e*1,5")); }},
        {L"TST_MSG_Zeit_Fehlt", [](T_DialogWindow& w) { EXPECT_TRUE(Tippe(w, D::ID_ZEIT, L"-0,5")); }},
        {L"TST_MSG_Arbeitsplatz_Fehlt", [](T_DialogWindow& w) {
             EXPECT_TRUE(w.Find<T_PushButton>(D::ID_PLATZ)->Click());
             EXPECT_EQ(w.Find<T_PushButton>(D::ID_PLATZ)->GetText(), T_LStringW(L"3 | Säge"));
             // Ticked in the last round, this makes the single confirmation produce two entries
             // instead of one.
             EXPECT_TRUE(w.Find<T_CheckBox>(D::ID_ALLE)->Check(true));
         }},
    };
    Modal().AnswerDialog(L"TST_ZeitBearbeiten", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.FindById(D::ID_VARIANTE)->IsVisible());
        EXPECT_TRUE(w.FindById(D::ID_ALLE)->IsVisible());
        // QQ is not accepted in a formula. The field stays empty, so confirming this round leads
        // to the missing formula message.
        EXPECT_FALSE(Tippe(w, D::ID_FORMEL, L"e+QQ"));
        return true;
    });
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    for (const auto& s : schritte) {
        Modal().AnswerMessage(s.meldung, T_MessageBox::ResOk);
        if (T_LStringW(s.meldung) == L"TST_MSG_Arbeitsplatz_Fehlt") {
            // Capturing s by reference is sound although the lambda runs after the loop: s refers
            // to an element of schritte, which lives until the end of the test.
            Modal().AnswerDialog(L"TST_ZeitBearbeiten", [&](T_DialogWindow& w) { s.ergaenze(w); return true; });
            // The click on the workplace button inside this round opens the chooser, so this step
            // needs one more answer than the others.
            WaehleArbeitsplatz(L"3");
        } else {
            Modal().AnswerDialog(L"TST_ZeitBearbeiten", [&](T_DialogWindow& w) { s.ergaenze(w); return true; });
        }
    }
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    auto zeiten = Gespeichert(hp);
    ASSERT_EQ(zeiten.size(), 2u);
    // Two entries for the same variant would also give a count of 2; this rules that out.
    EXPECT_NE(zeiten[0].GetVariante(), zeiten[1].GetVariante());
    for (const auto& z : zeiten) {
        // The typed "e*1,5" is stored in capitals with a point as "E*1.5", and the list shows it
        // as "E*1,5".
        EXPECT_EQ(z.GetFormel(), T_LStringW(L"E*1.5"));
        EXPECT_DOUBLE_EQ(z.GetZeit(), -0.5);
        EXPECT_EQ(z.GetPlatz(), 3);
    }
    ASSERT_EQ(Liste().GetRowCount(), 2);
    EXPECT_EQ(Liste().GetRow(0).GetColumnText(1), T_LStringW(L"E*1,5"));
    // After adding, the last of the new rows is selected.
    EXPECT_EQ(Liste().GetSelection(), std::vector<int>{1});
}

// Entries exist: a new one is added beside them (opening the dialog reads the profile again,
// which empties the entries the tab showed), for every kind of profile.
TEST_F(MachiningTimes, ANewEntryKeepsTheOtherEntries) {
    Exklusiv();
    const struct { const char* name; int art; } faelle[] = {{"main profile", 1}, {"glazing bead", 2}};
    // Both profiles stay in the database, which does no harm because the entries are selected by
    // profile.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        T_ID profil = f.art == 1 ? HauptprofilMitVarianten() : AddProfil(L"GL1", 2);
        std::vector<T_ID> vorher;
        for (double zeit : {1.0, 2.0}) {
            T_VelmarBO_ProfZeiten z;
            z.Rec().SetProfil(profil);
            z.Rec().SetFormel(L"E");
            z.Rec().SetZeit(zeit);
            z.Rec().SetPlatz(3);
            T_Error err;
            ASSERT_TRUE(z.Insert(WorkSpace(), err));
            // Remembers the keys, so the test can tell that the old entries were kept and not
            // deleted and written anew.
            vorher.push_back(z.GetKid());
        }
        OeffneZeiten(profil);
        ASSERT_EQ(Liste().GetRowCount(), 2);
        // Adds twice without reopening the profile, so the second entry must also spare the one
        // just added: 2 + 2 = 4. The box for all variants stays unticked, hence one entry per
        // round even for the main profile with two variants.
        for (int neu = 0; neu < 2; ++neu) {
            Modal().AnswerDialog(L"TST_ZeitBearbeiten", [](T_DialogWindow& w) {
                EXPECT_TRUE(Tippe(w, D::ID_FORMEL, L"E+1"));
                EXPECT_TRUE(Tippe(w, D::ID_ZEIT, L"5"));
                EXPECT_TRUE(w.Find<T_PushButton>(D::ID_PLATZ)->Click());
                return true;
            });
            WaehleArbeitsplatz(L"7");
            ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
            EXPECT_TRUE(Modal().AllAnswered());
        }
        auto zeiten = Gespeichert(profil);
        ASSERT_EQ(zeiten.size(), 4u);
        EXPECT_EQ(zeiten[0].GetID(), vorher[0]);
        EXPECT_EQ(zeiten[1].GetID(), vorher[1]);
        EXPECT_DOUBLE_EQ(zeiten[3].GetZeit(), 5.0);
        EXPECT_EQ(Liste().GetRowCount(), 4);
    }
}

// Only the time is typed, so the workplace must come through the save unchanged. The stored
// "E+2.5" appears with a comma in the field.
TEST_F(MachiningTimes, EditShowsTheEntryAndDeleteAsksFirst) {
    Exklusiv();
    T_ID hp = HauptprofilMitVarianten();
    T_VelmarBO_ProfZeiten z;
    z.Rec().SetProfil(hp);
    z.Rec().SetFormel(L"E+2.5");
    z.Rec().SetZeit(4);
    z.Rec().SetPlatz(7);
    T_Error err;
    ASSERT_TRUE(z.Insert(WorkSpace(), err));
    OeffneZeiten(hp);
    ASSERT_EQ(Liste().GetRowCount(), 1);

    Modal().AnswerDialog(L"TST_ZeitBearbeiten", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(D::ID_FORMEL)->GetText(), T_LStringW(L"E+2,5"));
        // A workplace without designation shows its number alone.
        EXPECT_EQ(w.Find<T_PushButton>(D::ID_PLATZ)->GetText(), T_LStringW(L"7"));
        // The choice to write for all variants is offered for a new entry, not for an existing
        // one.
        EXPECT_FALSE(w.FindById(D::ID_ALLE)->IsVisible());
        return Tippe(w, D::ID_ZEIT, L"6");
    });
    ASSERT_TRUE(Liste().DoubleClickRow(0));
    auto zeiten = Gespeichert(hp);
    ASSERT_EQ(zeiten.size(), 1u);
    EXPECT_DOUBLE_EQ(zeiten[0].GetZeit(), 6.0);
    EXPECT_EQ(zeiten[0].GetPlatz(), 7);

    const struct { const char* name; int antwort; size_t bleiben; } faelle[] = {
        {"no keeps the entry", T_MessageBox::ResNo, 1},
        {"yes deletes it", T_MessageBox::ResYes, 0},
    };
    // The refusal has to come first: both cases select row 0, and the confirmed deletion removes
    // the only entry.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Liste().SetFocus();
        ASSERT_TRUE(Liste().SelectRows({0}));
        Modal().AnswerMessage(L"TST_ZeileLoeschen", f.antwort);
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1207));
        EXPECT_EQ(Gespeichert(hp).size(), f.bleiben);
        EXPECT_EQ(static_cast<size_t>(Liste().GetRowCount()), f.bleiben);
    }
}

// A formula that the class refuses is never stored: neither what the editor hands back nor one
// the field already holds (an older entry); the refusal names what and where, and the dialog
// stays open.
TEST_F(MachiningTimes, RefusedFormulaIsNotStored) {
    Exklusiv();
    T_ID glas = AddProfil(L"GL1", 2);
    T_VelmarBO_ProfZeiten z;
    z.Rec().SetProfil(glas);
    // Written straight through the record, which takes the formula without the dialog's check;
    // this is how the test gets an entry the dialog would refuse.
    z.Rec().SetFormel(L"EXP(1)");
    z.Rec().SetZeit(4);
    z.Rec().SetPlatz(7);
    T_Error err;
    ASSERT_TRUE(z.Insert(WorkSpace(), err));
    OeffneZeiten(glas);
    ASSERT_EQ(Liste().GetRowCount(), 1);

    // The stored entry: a changed time is not saved with the formula.
    Modal().AnswerDialog(L"TST_ZeitBearbeiten", [](T_DialogWindow& w) { return Tippe(w, D::ID_ZEIT, L"6"); });
    Modal().AnswerMessage(L"TAF_FORMEL_UNBEKANNTE_FUNKTION", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_ZeitBearbeiten", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Liste().DoubleClickRow(0));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_EQ(Gespeichert(glas).size(), 1u);
    EXPECT_DOUBLE_EQ(Gespeichert(glas)[0].GetZeit(), 4.0);

    // What the editor is confirmed with: each refusal is shown there, the field keeps its text.
    const std::pair<const wchar_t*, const wchar_t*> faelle[] = {{L"exp(1)", L"TAF_FORMEL_UNBEKANNTE_FUNKTION"},
                                                                {L"1/0", L"TAF_FORMEL_NICHT_ENDLICH"},
                                                                {L"E+(*", L"TAF_FORMEL_SYNTAXFEHLER"},
                                                                {L"E=5", L"TAF_FORMEL_SYNTAXFEHLER"}};
    // Each case goes through the dialog, the editor, the refusal message, the editor again and its
    // cancel. The dialog then confirms with the text it had before, so E*2 is stored whatever the
    // editor was given.
    for (const auto& fall : faelle) {
        const wchar_t* text = fall.first;
        const wchar_t* meldung = fall.second;
        SCOPED_TRACE(T_LStringW(text).ToUtf8());
        Modal().AnswerDialog(L"TST_ZeitBearbeiten", [](T_DialogWindow& w) {
            EXPECT_TRUE(Tippe(w, D::ID_FORMEL, L"E*2"));
            // The comparison runs after the editor has closed. If the refused text had reached the
            // field, this would return false and cancel the dialog.
            return w.Find<T_PushButton>(D::ID_FORMEL_EDITOR)->Click() && w.Find<T_Edit>(D::ID_FORMEL)->GetText() == L"E*2";
        });
        // The pointer is captured by value; it points to a string literal, which stays valid.
        Modal().AnswerDialog(L"TST_FORMEL", [text](T_DialogWindow& w) {
            w.Find<T_Edit>(T_Pac_View_FormelEdit::ID_FORMEL)->SetText(text);
            return true;
        });
        Modal().AnswerMessage(meldung, T_MessageBox::ResOk);
        // The refused editor opens a second time, and cancelling it leads back to the entry
        // dialog.
        Modal().AnswerDialog(L"TST_FORMEL", [](T_DialogWindow&) { return false; });
        Liste().SetFocus();
        ASSERT_TRUE(Liste().DoubleClickRow(0));
        EXPECT_TRUE(Modal().AllAnswered());
        ASSERT_EQ(Gespeichert(glas).size(), 1u);
        // In the first case this also shows that the old EXP(1) was replaced; later cases save the
        // same formula over itself.
        EXPECT_EQ(Gespeichert(glas)[0].GetFormel(), T_LStringW(L"E*2"));
    }
}

// Runs without exclusive access: the entry can still be opened and looked at, but its fields
// refuse input, and adding and deleting are off.
TEST_F(MachiningTimes, OtherKindsHaveNoVariantsAndReadOnlyUsersCannotAddOrDelete) {
    T_ID glas = AddProfil(L"GL1", 2);
    T_VelmarBO_ProfZeiten z;
    z.Rec().SetProfil(glas);
    z.Rec().SetFormel(L"E");
    z.Rec().SetZeit(1);
    z.Rec().SetPlatz(3);
    T_Error err;
    ASSERT_TRUE(z.Insert(WorkSpace(), err));
    OeffneZeiten(glas);
    // Column 0 is hidden here because a glazing bead has no variants to tell apart.
    EXPECT_TRUE(Liste().GetColumns()[0].hidden);
    EXPECT_FALSE(Befehl(1206));
    EXPECT_FALSE(Befehl(1207));
    EXPECT_TRUE(Befehl(1202));
    Modal().AnswerDialog(L"TST_ZeitBearbeiten", [](T_DialogWindow& w) {
        // The label is checked as well, so that no caption is left standing beside a hidden field.
        for (int id : {D::ID_VARIANTE, D::ID_VARIANTE_LABEL, D::ID_ALLE}) EXPECT_FALSE(w.FindById(id)->IsVisible());
        EXPECT_FALSE(Tippe(w, D::ID_ZEIT, L"9"));
        return false;
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_DOUBLE_EQ(Gespeichert(glas)[0].GetZeit(), 1.0);
}

}  // namespace
