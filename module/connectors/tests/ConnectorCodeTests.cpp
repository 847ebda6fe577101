/*
 * Drives the dialogs for the connector codes of a profile group through the application's commands
 * and checks what ends up stored. A test calls Start for the common rows, inserts its own, takes
 * the edit access with Exklusiv where it needs it and opens the list with Oeffnen. It then queues
 * answers for the dialogs and messages to come, an outer dialog before those opened from it; they
 * are called back while Run executes a command. An answer returning true confirms its dialog,
 * false cancels it. A refused confirm brings a message and the same dialog again, which takes the
 * next answer under that key.
 */
#include "module/connectors/sets.h"
#include "module/processing/tests/ProcessingFixture.h"
#include "module/choosers/XListen.h"
#include "platform/framework/ChooseMemberList.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"

namespace {

using Strings = std::vector<T_LStringW>;
using KV = T_Pac_View_ALU_Verbinderkz;
using BV = T_Pac_View_ALU_VerbindKz_Bedingung;
using PV = T_Pac_View_ALU_VerbindKz_Profil;

// P1 with the attributes FARBE (values ROT and BLAU) and FORM (value ROT), and the connector
// articles VB-1 (pieces) and VB-2 (metres, connector length 85).
class ConnectorCodes : public ProcessingTest {
protected:
    // Not a GoogleTest hook: a test has to call this itself as its first step. The base goes
    // first, because the rows below hang on p1, which this class does not set.
    void Start() {
        ProcessingTest::Start();
        farbe = Attribut(p1, L"FARBE", L"PROFILE", 1);
        form = Attribut(p1, L"FORM", L"PROFILE", 2);
        // ROT belongs to both attributes with the same basis key, so a condition can hold ROT
        // twice (A in the first test does) and its values are told apart by attribute order alone.
        Wert(farbe, L"ROT", L"BK-ROT");
        Wert(farbe, L"BLAU", L"BK-BLAU");
        Wert(form, L"ROT", L"BK-ROT");
        vb1 = Profil(L"VB-1", 1, 0);
        vb2 = Profil(L"VB-2", 0, 85);
    }
    void Wert(const T_ID& attribut, const T_LStringW& key, const T_LStringW& basis) {
        Insert<T_VelmarBO_BedingungWert>([&](auto& r) {
            r.SetAttribut(attribut);
            r.SetKey(key);
            // The basis key is what a condition stores: the dialog's list shows "= ROT", while
            // Bedingungen reads back "0:BK-ROT".
            r.SetBasisKey(basis);
            r.SetWert(L"Wert " + key);
        });
    }
    // Inserts an active article of P1. A length of 0 means that no measure row is written, as for
    // VB-1; VB-2 gets one with 85, which the connector-profile dialog later offers as its default
    // length.
    T_ID Profil(const T_LStringW& kurz, int einheit, double laenge) {
        const T_ID id = Insert<T_VelmarBO_ProfileAllg>([&](auto& r) {
            r.SetProfilgruppe(p1);
            r.SetKurzbezeichnung(kurz);
            r.SetBezeichnung(L"Verbinder " + kurz);
            r.SetProfilArt(7);
            r.SetAktiv(1);
            r.SetMengeneinheit(einheit);
        });
        if (laenge > 0)
            Insert<T_VelmarBO_ProfilMasse>([&](auto& r) {
                r.SetProfil(id);
                r.SetLaengeVerbinder(laenge);
            });
        return id;
    }
    T_ALU_ListPageView* Liste() { return Seite(L"T_Pac_ALU_ListeVerbinderkennzeichen"); }
    // Tests put their rows in before this call and then address them by list row. Tests that
    // change data also call Exklusiv first.
    void Oeffnen() { Knoten(32, L"P1", Liste()); }
    // Reads the codes of P1 sorted by short name, not by age. A test that picks one by index must
    // reckon with that: a copy named VK-0 comes before its source VK-1.
    std::vector<T_Velmar_Verbinderkennzeichen> Codes() {
        T_Error err;
        std::vector<T_Velmar_Verbinderkennzeichen> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_Verbinderkennzeichen>(WorkSpace(), {{"Profilgruppe", p1}}, {{"KurzBez"}}, err))
            out.push_back(*r);
        return out;
    }
    // The stored conditions of a code in their order: name, then "op:value" per attribute, then
    // "profile formula" per connector profile.
    std::vector<Strings> Bedingungen(const T_ID& code) {
        T_Error err;
        std::vector<Strings> out;
        for (auto& t : T_RecordStore::SelectAs<T_Velmar_VerbinderTerm>(WorkSpace(), {{"Verbinderkz", code}}, {{"Reihenfolge"}}, err)) {
            Strings s{t->GetBezeichnung()};
            for (auto& a : T_RecordStore::SelectAs<T_Velmar_VerbinderTermAttribut>(WorkSpace(), {{"Term", t->GetID()}}, {{"Reihenfolge"}}, err))
                s.push_back(T_LStringW::Number(static_cast<long long>(a->GetOperator())) + L":" + a->GetSystemWert());
            for (auto& p : T_RecordStore::SelectAs<T_Velmar_VerbinderZusatzprofil>(WorkSpace(), {{"Term", t->GetID()}}, {{"Reihenfolge"}}, err))
                s.push_back((p->GetProfil() == vb1 ? L"VB-1 " : L"VB-2 ") + p->GetFormel());
            out.push_back(s);
        }
        return out;
    }
    // The key consists of two texts joined by the control character U+001F. WaehleAttribute
    // registers its answer under the whole string, so the separator has to stay.
    static T_LStringW Key() { return T_LStringW(L"PRFI_CHOOSE") + L'\x1F' + L"_BEDINGUNG"; }
    // The attribute chooser takes these pool rows over, in this order.
    void WaehleAttribute(Strings namen) {
        // The names are captured by value, because the answer runs later, inside Run, when the
        // caller's argument is gone. The other helpers copy their arguments for the same reason.
        Modal().AnswerDialog(Key(), [namen](T_DialogWindow& w) {
            T_ListView* pool = w.Find<T_ListView>(T_Pac_View_ChooseMemberList::ID_POOL);
            for (const auto& n : namen) {
                // The row is looked up by text for each name in turn, so the selection does not
                // depend on where earlier additions left the remaining rows. A name that is not
                // found ends the answer with false, and the chooser counts as cancelled.
                const int row = pool->FindRowByText(0, n);
                if (row < 0 || !pool->SelectRows({row}) || !w.Find<T_PushButton>(T_Pac_View_ChooseMemberList::ID_ADD)->Click()) return false;
            }
            return true;
        });
    }
    // Answers one value chooser; a condition with two attributes needs two of these, in attribute
    // order. A missing list or value gives row -1 and cancels instead of selecting something else.
    void WaehleWert(const T_LStringW& kurz) {
        Modal().AnswerDialog(L"PRFI_BEDINGUNGSDATEN", [kurz](T_DialogWindow& c) {
            T_ListView* list = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            const int row = list ? list->FindRowByText(0, kurz) : -1;
            return row >= 0 && list->SelectRows({row});
        });
    }
    // The connector-profile dialog: a profile, a formula.
    void NeuesProfil(const T_LStringW& kurz, const T_LStringW& formel) {
        // Clicking the profile button opens the chooser answered below while this answer is still
        // running. The formula is typed after the chooser has closed, which is why the outer
        // answer is queued first.
        Modal().AnswerDialog(L"ALU_VERBINDER_BEARBEITEN", [formel](T_DialogWindow& w) {
            return w.Find<T_PushButton>(PV::ID_PROFIL)->Click() && w.Find<T_Edit>(PV::ID_FORMEL)->Type(formel);
        });
        Modal().AnswerDialog(L"TST_Zusatzprofil", [kurz](T_DialogWindow& c) {
            T_ListView* list = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            const int row = list ? list->FindRowByText(0, kurz) : -1;
            return row >= 0 && list->SelectRows({row});
        });
    }
    // Set in Start and empty before it. Bedingungen compares against vb1 to name the profiles.
    T_ID farbe, form, vb1, vb2;
};

// A code is created with two attributes and three conditions, each with its values and
// connector profiles; moved, duplicated and deleted conditions are stored in the order shown.
TEST_F(ConnectorCodes, ACodeWithConditionsAndProfilesIsStoredInItsOrder) {
    Start();
    Exklusiv();
    Oeffnen();
    // Queues everything one new condition needs: its dialog, the two value choosers and the
    // connector-profile dialog with its chooser. The order of the calls follows the order of the
    // clicks in the answer. Operators are not touched, so both stay at 0, shown as "=".
    auto bedingung = [this](const T_LStringW& name, const T_LStringW& wert0, const T_LStringW& wert1, const T_LStringW& profil,
                            const T_LStringW& formel) {
        Modal().AnswerDialog(L"ALU_PROIFLVERBINDERVARIANTE_BEARBEITEN", [name](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_Label>(BV::kLabel[1])->IsVisible());
            EXPECT_FALSE(w.Find<T_Label>(BV::kLabel[2])->IsVisible()) << "two attributes, two rows";
            return w.Find<T_Edit>(BV::ID_NAME)->Type(name) && w.Find<T_PushButton>(BV::kWert[0])->Click() &&
                   w.Find<T_PushButton>(BV::kWert[1])->Click() && w.Find<T_PushButton>(BV::ID_NEU)->Click();
        });
        WaehleWert(wert0);
        WaehleWert(wert1);
        NeuesProfil(profil, formel);
    };
    // The outer answer runs from start to end during Run, and its clicks use up the answers queued
    // further down. Capturing by reference works because the test's locals outlive that Run.
    Modal().AnswerDialog(L"ALU_VERBINDERKZ", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(KV::ID_AKTIV)->IsChecked());
        EXPECT_TRUE(w.Find<T_Edit>(KV::ID_KURZBEZ)->Type(L"VK-1"));
        EXPECT_TRUE(w.Find<T_PushButton>(KV::ID_ATTRIBUTE)->Click());
        EXPECT_TRUE(w.Find<T_ListView>(KV::ID_LISTE)->GetColumns().size() == 1) << "no column before the first condition";
        // A click returns once the condition dialog and those opened from it are done. The third
        // one passes through the refusal of C and its second attempt, yet adds a single row.
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(w.Find<T_PushButton>(KV::ID_NEU)->Click());
        T_ListView* l = w.Find<T_ListView>(KV::ID_LISTE);
        EXPECT_EQ(Spalte(l), (Strings{L"A", L"B", L"C"}));
        // Column 1 is FARBE, the attribute chosen first. C shows "<>" because its second attempt
        // picked operator 1.
        EXPECT_EQ(Spalte(l, 1), (Strings{L"= ROT", L"= BLAU", L"<> BLAU"}));
        // C up above B, then B duplicated (as D, at the end) and A deleted.
        EXPECT_TRUE(l->SelectRows({2}) && w.Find<T_PushButton>(KV::ID_HOCH)->Click());
        EXPECT_EQ(Spalte(l), (Strings{L"A", L"C", L"B"}));
        EXPECT_EQ(l->GetSelection(), std::vector<int>{1}) << "the moved condition stays selected";
        // After the move row 2 is B, so the duplicate has B's values and the list reads A, C, B, D
        // until row 0 is deleted.
        EXPECT_TRUE(l->SelectRows({2}) && w.Find<T_PushButton>(KV::ID_DUPLIZIEREN)->Click());
        EXPECT_TRUE(l->SelectRows({0}) && w.Find<T_PushButton>(KV::ID_LOESCHEN)->Click());
        EXPECT_EQ(Spalte(l), (Strings{L"C", L"B", L"D"}));
        // Row 0 is now C, not the deleted A.
        EXPECT_EQ(l->GetSelection(), std::vector<int>{0}) << "the row that took the deleted one's place";
        return true;
    });
    // The order given here fixes the order of the value rows in the condition dialog, of the
    // list's columns and of the stored values.
    WaehleAttribute({L"FARBE", L"FORM"});
    bedingung(L"A", L"ROT", L"ROT", L"VB-1", L"GS+1");
    bedingung(L"B", L"BLAU", L"ROT", L"VB-2", L"GS+2");
    // C with B's values is refused; another operator makes it a condition of its own.
    bedingung(L"C", L"BLAU", L"ROT", L"VB-1", L"GS+3");
    Modal().AnswerMessage(L"ALU_ATTRIBUTKOMBI_EXIST", T_MessageBox::ResOk);
    // Nothing but the operator is changed. That C is stored with its name, values and "VB-1 GS+3"
    // shows that the refused dialog came back with its entries.
    Modal().AnswerDialog(L"ALU_PROIFLVERBINDERVARIANTE_BEARBEITEN",
                         [](T_DialogWindow& w) { return w.Find<T_ComboBox>(BV::kOperator[0])->Choose(1); });
    // The duplicate of B: its values ("ALU_ATTRIBUTKOMBI_EXIST"), then A's name in other case,
    // then a name of its own.
    Modal().AnswerDialog(L"ALU_PROIFLVERBINDERVARIANTE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(BV::ID_NAME)->GetText(), L"") << "a duplicate starts without a name";
        EXPECT_EQ(w.Find<T_ListView>(BV::ID_LISTE)->GetRowCount(), 1) << "with the source's connector profiles";
        // The name D is still free, so this refusal can come from the values alone: they are those
        // of B, "= BLAU" and "= ROT".
        return w.Find<T_Edit>(BV::ID_NAME)->Type(L"D");
    });
    Modal().AnswerMessage(L"ALU_ATTRIBUTKOMBI_EXIST", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_PROIFLVERBINDERVARIANTE_BEARBEITEN", [](T_DialogWindow& w) {
        // Operator 2 on the second attribute removes the clash of values, which leaves the name as
        // the one reason to refuse. A is still in the list at this point, since it is deleted
        // after the duplication.
        return w.Find<T_Edit>(BV::ID_NAME)->Type(L"a") && w.Find<T_ComboBox>(BV::kOperator[1])->Choose(2);
    });
    Modal().AnswerMessage(L"ALU_BEZEICHNUNG_EXIST", T_MessageBox::ResOk);
    // Again one change, the name. The operator chosen in the attempt before is kept and is stored
    // as "2:BK-ROT".
    Modal().AnswerDialog(L"ALU_PROIFLVERBINDERVARIANTE_BEARBEITEN", [](T_DialogWindow& w) { return w.Find<T_Edit>(BV::ID_NAME)->Type(L"D"); });
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1200));
    // Checks that no queued answer is left over. Without it a dialog or refusal that never
    // appeared could go unnoticed.
    EXPECT_TRUE(Modal().AllAnswered());

    auto codes = Codes();
    ASSERT_EQ(codes.size(), 1u);
    EXPECT_EQ(codes[0].GetKurzBez(), L"VK-1");
    // The stored order is that of the list after moving and deleting, not the order of entry A, B,
    // C, D.
    EXPECT_EQ(Bedingungen(codes[0].GetID()),
              (std::vector<Strings>{{L"C", L"1:BK-BLAU", L"0:BK-ROT", L"VB-1 GS+3"},
                                    {L"B", L"0:BK-BLAU", L"0:BK-ROT", L"VB-2 GS+2"},
                                    {L"D", L"0:BK-BLAU", L"2:BK-ROT", L"VB-2 GS+2"}}));
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"VK-1"}));

    // Opened again it reads the same back.
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"ALU_VERBINDERKZ", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(KV::ID_KURZBEZ)->IsReadOnly()) << "a stored code keeps its short name";
        T_ListView* l = w.Find<T_ListView>(KV::ID_LISTE);
        EXPECT_EQ(Spalte(l), (Strings{L"C", L"B", L"D"}));
        // One column for the name and one for each of the two attributes.
        EXPECT_EQ(l->GetColumns().size(), 3u);
        EXPECT_EQ(l->GetColumns().at(1).caption, L"FARBE");
        // Cancelled, as this round is for reading.
        return false;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
}

// Cancelling the condition dialog leaves the condition as it was, its connector profiles too;
// cancelling the code's dialog stores nothing.
TEST_F(ConnectorCodes, ACancelledConditionLeavesTheCodeAsItWas) {
    Start();
    // The code is written straight to the database with one condition and no attributes, so the
    // condition consists of its name and its two connector profiles.
    const T_ID code = Insert<T_VelmarBO_Verbinderkennzeichen>([this](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"VK-1");
        r.SetAktiv(1);
    });
    const T_ID term = Insert<T_VelmarBO_VerbinderTerm>([&](auto& r) {
        r.SetVerbinderkz(code);
        r.SetBezeichnung(L"A");
    });
    for (const auto& zeile : {std::pair{vb1, L"GS+1"}, std::pair{vb2, L"GS+2"}})
        Insert<T_VelmarBO_VerbinderZusatzprofil>([&](auto& r) {
            r.SetTerm(term);
            r.SetProfil(zeile.first);
            r.SetFormel(zeile.second);
            r.SetWinkelBis(360);
        });
    // Taken after the inserts and before a dialog opens; the last line of the test compares
    // against it.
    const auto vorher = Bedingungen(code);
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"ALU_VERBINDERKZ", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_ListView>(KV::ID_LISTE)->SelectRows({0}));
        // Both clicks happen inside the same open code dialog, so the second sees what the first
        // left in memory. The code is then confirmed, so a change that had slipped through the
        // cancel would be written and show up in the database.
        EXPECT_TRUE(w.Find<T_PushButton>(KV::ID_BEARBEITEN)->Click());
        EXPECT_TRUE(w.Find<T_PushButton>(KV::ID_BEARBEITEN)->Click());
        return true;
    });
    // The first run deletes a connector profile and renames, then is cancelled.
    Modal().AnswerDialog(L"ALU_PROIFLVERBINDERVARIANTE_BEARBEITEN", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(BV::ID_LISTE);
        // The deletion takes effect in the dialog at once, from 2 rows to 1, after the question
        // answered below. The cancel has to undo it together with the new name.
        EXPECT_TRUE(l->SelectRows({0}) && w.Find<T_PushButton>(BV::ID_LOESCHEN)->Click());
        EXPECT_EQ(l->GetRowCount(), 1);
        EXPECT_TRUE(w.Find<T_Edit>(BV::ID_NAME)->Type(L"X"));
        return false;
    });
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    // The second run sees both profiles again and is confirmed unchanged.
    Modal().AnswerDialog(L"ALU_PROIFLVERBINDERVARIANTE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_ListView>(BV::ID_LISTE)->GetRowCount(), 2) << "the cancel kept the profiles";
        EXPECT_EQ(w.Find<T_Edit>(BV::ID_NAME)->GetText(), L"A");
        return true;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Bedingungen(code), vorher);
}

// The connector-profile dialog refuses an entry without profile or formula and angles from > to;
// angles outside 0 to 360 are not taken by the fields.
TEST_F(ConnectorCodes, ConnectorProfileRefusals) {
    Start();
    const T_ID code = Insert<T_VelmarBO_Verbinderkennzeichen>([this](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"VK-1");
    });
    Insert<T_VelmarBO_VerbinderTerm>([&](auto& r) {
        r.SetVerbinderkz(code);
        r.SetBezeichnung(L"A");
    });
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerDialog(L"ALU_VERBINDERKZ", [](T_DialogWindow& w) {
        // Clicks its way down to the condition, whose answer opens the connector-profile dialog.
        // Both outer answers return true only if the inner steps worked, and the entry reaches the
        // database when all three dialogs have been confirmed.
        return w.Find<T_ListView>(KV::ID_LISTE)->SelectRows({0}) && w.Find<T_PushButton>(KV::ID_BEARBEITEN)->Click();
    });
    Modal().AnswerDialog(L"ALU_PROIFLVERBINDERVARIANTE_BEARBEITEN",
                         [](T_DialogWindow& w) { return w.Find<T_PushButton>(BV::ID_NEU)->Click(); });
    Modal().AnswerDialog(L"ALU_VERBINDER_BEARBEITEN", [](T_DialogWindow& w) {
        // A value out of range is refused while typing, with a message for each attempt; hence the
        // two TST_EINGABE_UNGUELTIG answers below. The field can still take 90 afterwards.
        EXPECT_FALSE(w.Find<T_Edit>(PV::ID_WINKEL_AB)->Type(L"361")) << "outside 0 to 360";
        EXPECT_FALSE(w.Find<T_Edit>(PV::ID_WINKEL_AB)->Type(L"-1"));
        return w.Find<T_Edit>(PV::ID_WINKEL_AB)->Type(L"90") && w.Find<T_Edit>(PV::ID_WINKEL_BIS)->Type(L"45");
    });
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    // Profile and formula are missing at this confirm too, but the angles 90 and 45 are reported
    // first. The following confirms bring one message each: first the profile, then the formula.
    Modal().AnswerMessage(L"ALU_WINKELABKLEINERBIS", T_MessageBox::ResOk);
    // The from angle is still 90 from the first attempt, so this makes the two equal, the limit
    // that is still accepted.
    Modal().AnswerDialog(L"ALU_VERBINDER_BEARBEITEN", [](T_DialogWindow& w) { return w.Find<T_Edit>(PV::ID_WINKEL_BIS)->Type(L"90"); });
    Modal().AnswerMessage(L"TST_MSG_ZusatzprofilZuordnen", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_VERBINDER_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(PV::ID_PROFIL)->Click());
        EXPECT_FALSE(w.Find<T_Edit>(PV::ID_LAENGE)->IsReadOnly()) << "VB-2 is measured in metres";
        // The 85 comes from the article's measure row written in Profil. The text is built with
        // the application's number format, so the test does not depend on how decimals are
        // written.
        EXPECT_EQ(w.Find<T_Edit>(PV::ID_LAENGE)->GetText(), T_TSTFormatFactory::GetMass_DoubleFormat().Format(85));
        return w.Find<T_Edit>(PV::ID_LAENGE)->Type(T_TSTFormatFactory::GetMass_DoubleFormat().Format(120));
    });
    Modal().AnswerDialog(L"TST_Zusatzprofil", [](T_DialogWindow& c) {
        T_ListView* list = c.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        return list->SelectRows({list->FindRowByText(0, L"VB-2")});
    });
    Modal().AnswerMessage(L"TST_MSG_FormelNotwendig", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_VERBINDER_BEARBEITEN", [](T_DialogWindow& w) { return w.Find<T_Edit>(PV::ID_FORMEL)->Type(L"GS"); });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    T_Error err;
    // Read without a filter: a row left by one of the refused attempts would raise the count above
    // 1.
    auto profile = T_RecordStore::SelectAs<T_Velmar_VerbinderZusatzprofil>(WorkSpace(), {}, {}, err);
    ASSERT_EQ(profile.size(), 1u);
    EXPECT_EQ(profile[0]->GetWinkelAb(), 90);
    EXPECT_EQ(profile[0]->GetWinkelBis(), 90) << "equal angles pass";
    // The typed 120 replaces the article's 85, and the entry is marked as having its own length.
    EXPECT_EQ(profile[0]->GetEigeneLaenge(), 1);
    EXPECT_DOUBLE_EQ(profile[0]->GetLaenge(), 120);
}

// Without the exclusive edit access the dialogs show, and nothing can be changed or saved.
TEST_F(ConnectorCodes, WithoutTheAccessNothingChanges) {
    Start();
    Insert<T_VelmarBO_Verbinderkennzeichen>([this](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"VK-1");
        r.SetBezeichnung(L"alt");
    });
    // Exklusiv is left out on purpose here; the rest of the setup matches the other tests.
    Oeffnen();
    Liste()->GetListe()->SetSelection({0});
    // A row is selected, so the missing access is what disables delete (1201) and save as (1212).
    // Opening the code with 1202 remains possible.
    EXPECT_FALSE(Enabled(1201));
    EXPECT_FALSE(Enabled(1212));
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"ALU_VERBINDERKZ", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(KV::ID_BEZ)->IsReadOnly());
        // Passes if the click is refused or if it adds no row; either way no condition may appear.
        EXPECT_FALSE(w.Find<T_PushButton>(KV::ID_NEU)->Click() && w.Find<T_ListView>(KV::ID_LISTE)->GetRowCount() > 0);
        // The confirm is refused with the message below and the dialog comes back, so a second
        // answer is needed to cancel it.
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_VERBINDERKZ", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// Save as: blanks only and a taken name (other case, blanks around) are refused and nothing is
// copied; a copy takes the conditions with it. A copy whose write fails changes nothing.
TEST_F(ConnectorCodes, SaveAsCopiesTheCodeWithItsConditions) {
    Start();
    const T_ID code = Insert<T_VelmarBO_Verbinderkennzeichen>([this](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"VK-1");
    });
    const T_ID term = Insert<T_VelmarBO_VerbinderTerm>([&](auto& r) {
        r.SetVerbinderkz(code);
        r.SetBezeichnung(L"A");
    });
    Insert<T_VelmarBO_VerbinderZusatzprofil>([&](auto& r) {
        r.SetTerm(term);
        r.SetProfil(vb1);
        r.SetFormel(L"GS");
    });
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({0});
    const std::string vorher = DatabaseContent(WorkSpace());
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"   "); });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    // Differs from the stored VK-1 in case and outer blanks, and still counts as taken.
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L" vk-1 "); });
    Modal().AnswerMessage(L"ALU_KURZBEZ_SCHON_VORHANDEN", T_MessageBox::ResOk);
    // The third appearance of the dialog, after two refusals. It has to be cancelled for the
    // command to end.
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    {
        // Makes the first commit from here on fail. The block limits its life, so the copy made
        // further down can be written.
        T_InjectedFault fault(WorkSpace(), T_Fault::NthCommit(1));
        Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L"VK-2"); });
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow&) { return false; });
        ASSERT_TRUE(Run(1212));
        EXPECT_TRUE(Modal().AllAnswered());
        // Shows that a commit was really tried. If the command had stopped earlier, the unchanged
        // database would prove nothing.
        EXPECT_TRUE(fault.Fired());
        EXPECT_EQ(DatabaseContent(WorkSpace()), vorher) << "a refused copy leaves nothing behind";
    }

    Liste()->GetListe()->SetSelection({0});
    // The blanks are cut off, so VK-0 is stored. The name is chosen to sort before VK-1.
    Modal().AnswerDialog(L"TST_Speichernunter", [](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(L" VK-0 "); });
    ASSERT_TRUE(Run(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"VK-0", L"VK-1"}));
    auto codes = Codes();
    ASSERT_EQ(codes.size(), 2u);
    // Because of the sorting codes[0] is the copy and not the source, so this compares two
    // different codes. With a name such as VK-2 it would compare the source with itself.
    EXPECT_EQ(Bedingungen(codes[0].GetID()), Bedingungen(code));
}

// Deleting asks once, only with something selected, and takes the code's conditions with it.
TEST_F(ConnectorCodes, DeleteTakesTheConditionsAlong) {
    Start();
    const T_ID code = Insert<T_VelmarBO_Verbinderkennzeichen>([this](auto& r) {
        r.SetProfilgruppe(p1);
        r.SetKurzBez(L"VK-1");
    });
    Insert<T_VelmarBO_VerbinderTerm>([&](auto& r) {
        r.SetVerbinderkz(code);
        r.SetBezeichnung(L"A");
    });
    Exklusiv();
    Oeffnen();
    Liste()->GetListe()->SetSelection({});
    // The edit access is there, so the empty selection is what disables the command.
    EXPECT_FALSE(Enabled(1201));
    Liste()->GetListe()->SetSelection({0});
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1201));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(Codes().empty());
    T_Error err;
    // Read without a filter, so a condition whose code is gone would still be found.
    EXPECT_TRUE(T_RecordStore::SelectAs<T_Velmar_VerbinderTerm>(WorkSpace(), {}, {}, err).empty());
}

}  // namespace
