#include "module/choosers/BedingungAttribut.h"
#include "module/choosers/XListen.h"
#include "module/processing/BedingungAttribute.h"
#include "module/processing/tests/ProcessingFixture.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/framework/CommandManager.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"

namespace {

using Strings = std::vector<T_LStringW>;
using AV = T_Pac_View_ALU_BedingungAttribut;
using WV = T_Pac_View_ALU_BedingungWert;
using KV = T_Pac_View_ALU_ChooseBedingungKey;

class ConditionAttributes : public ProcessingTest {
protected:
    T_ALU_ListPageView* Liste() { return Seite(L"T_Pac_ALU_ListeBedingungAttribut"); }
    void Oeffnen(const T_LStringW& gruppe = L"P1") { Knoten(28, gruppe, Liste()); }
    // In the value dialog: the definition of that short name, then the value text.
    void WertDialog(const T_LStringW& definition, const T_LStringW& wert) {
        Modal().AnswerDialog(L"ALU_WERT_BEARBEITEN", [wert](T_DialogWindow& w) {
            return Klick(w, WV::ID_DEFINITION) && w.Find<T_Edit>(WV::ID_WERT)->Type(wert);
        });
        Modal().AnswerDialog(L"ALU_SYSTEMWERTE_DEFINITION", [definition](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            const int row = l ? l->FindRowByText(0, definition) : -1;
            return row >= 0 && l->SelectRows({row});
        });
    }
};

// 1, 2 and 5 are taken under PROFILE (in P1; P2's numbers do not count): the chooser offers 3, 4
// and 6 to 30 there with 3 selected, and every number under LAYOUT.
TEST_F(ConditionAttributes, TheKeyChooserOffersTheFreeNumbersOfAnArea) {
    Start();
    Attribut(p1, L"A1", L"PROFILE", 1);
    Attribut(p1, L"A2", L"PROFILE", 2);
    Attribut(p1, L"A5", L"PROFILE", 5);
    Attribut(p2, L"B3", L"PROFILE", 3);
    Exklusiv();
    Oeffnen();
    Strings frei;
    for (int n : {3, 4}) frei.push_back(T_LStringW::Number(static_cast<long long>(n)));
    for (int n = 6; n <= 30; ++n) frei.push_back(T_LStringW::Number(static_cast<long long>(n)));
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUT", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(AV::ID_AKTIV)->IsChecked()) << "a new attribute starts active";
        return w.Find<T_Edit>(AV::ID_KURZBEZ)->Type(L"NEU") && Klick(w, AV::ID_SCHLUESSEL);
    });
    Modal().AnswerDialog(L"ALU_SCHLUESSEL_AUSWAEHLEN", [&frei](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(KV::ID_LISTE);
        EXPECT_EQ(Spalte(l, 1).size(), 30u) << "LAYOUT first, all free";
        EXPECT_TRUE(w.Find<T_ComboBox>(KV::ID_BEREICH)->Choose(1));
        EXPECT_EQ(Spalte(l, 1), frei);
        EXPECT_EQ(l->GetSelection(), std::vector<int>{0});
        EXPECT_EQ(l->GetRow(0).GetColumnText(0), Text(L"ALU_ATTRIBUT_PROFILE"));
        // Back and forth: the list is built anew each time.
        EXPECT_TRUE(w.Find<T_ComboBox>(KV::ID_BEREICH)->Choose(0));
        EXPECT_TRUE(w.Find<T_ComboBox>(KV::ID_BEREICH)->Choose(1));
        EXPECT_EQ(Spalte(l, 1), frei);
        return l->DoubleClickRow(1);
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto stored = Gespeichert(p1);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(stored[3].GetAttribut(), L"NEU");
    EXPECT_EQ(stored[3].GetKey(), L"PROFILE");
    EXPECT_EQ(stored[3].GetKeynummer(), 4);
    EXPECT_EQ(stored[3].GetAktiv(), 1);
    EXPECT_EQ(Liste()->EineZeile()->GetColumnText(0), L"NEU") << "the new row is selected";
}

// New attribute with values picked from the definitions: keys that differ only in case are
// refused, a cancelled value dialog changes nothing, and the stored attribute shows its key.
TEST_F(ConditionAttributes, CreateAnAttributeWithValuesAsTheUserDoes) {
    Start();
    Exklusiv();
    Oeffnen();
    // One dialog throughout: the key chooser and the value dialogs open from it.
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUT", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(AV::ID_LISTE);
        EXPECT_TRUE(w.Find<T_Edit>(AV::ID_KURZBEZ)->Type(L"FARBE") && w.Find<T_Edit>(AV::ID_BEZ)->Type(L"Farbe außen"));
        EXPECT_TRUE(Klick(w, AV::ID_SCHLUESSEL));
        EXPECT_EQ(w.Find<T_PushButton>(AV::ID_SCHLUESSEL)->GetText(), Text(L"ALU_ATTRIBUT_CONNECTION") + L"12");
        EXPECT_TRUE(Klick(w, AV::ID_NEU));
        EXPECT_EQ(Spalte(l), (Strings{L"ROT"}));
        // "rot" is another definition, but its short name is ROT's but for the case.
        EXPECT_TRUE(Klick(w, AV::ID_NEU));
        EXPECT_EQ(Spalte(l), (Strings{L"ROT"})) << "the cancelled value is gone";
        EXPECT_TRUE(Klick(w, AV::ID_NEU));
        EXPECT_EQ(Spalte(l), (Strings{L"ROT", L"BLAU"}));
        EXPECT_EQ(Spalte(l, 1), (Strings{L"rot RAL 3000", L"blau"}));
        return true;
    });
    Modal().AnswerDialog(L"ALU_SCHLUESSEL_AUSWAEHLEN", [](T_DialogWindow& w) {
        return w.Find<T_ComboBox>(KV::ID_BEREICH)->Choose(2) && w.Find<T_ListView>(KV::ID_LISTE)->SelectRows({11});
    });
    WertDialog(L"ROT", L"rot RAL 3000");
    WertDialog(L"rot", L"auch rot");
    Modal().AnswerMessage(L"JALOUSIE_KBEZ_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_WERT_BEARBEITEN", [](T_DialogWindow&) { return false; });
    WertDialog(L"BLAU", L"blau");
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    auto stored = Gespeichert(p1);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].GetBezeichnung(), L"Farbe außen");
    EXPECT_EQ(stored[0].GetKey(), L"CONNECTION");
    EXPECT_EQ(stored[0].GetKeynummer(), 12);
    auto werte = Werte(stored[0].GetID());
    ASSERT_EQ(werte.size(), 2u);
    EXPECT_EQ(werte[0].GetBasisKey(), L"BK-ROT");
    EXPECT_EQ(werte[0].GetKey(), L"ROT");
    EXPECT_EQ(werte[1].GetWert(), L"blau");

    // Editing: the key stays; its button shows area and number at once.
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUT", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_PushButton>(AV::ID_SCHLUESSEL)->IsEnabled());
        EXPECT_EQ(w.Find<T_PushButton>(AV::ID_SCHLUESSEL)->GetText(), Text(L"ALU_ATTRIBUT_CONNECTION") + L"12");
        return w.Find<T_CheckBox>(AV::ID_AKTIV)->Check(false);
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(p1)[0].GetAktiv(), 0);
    EXPECT_EQ(Spalte(Liste()->GetListe(), 2), (Strings{Text(L"TST_NEIN")}));
}

// Deleting rows 1 and 3 of five values takes the second and the fourth; row 1 is selected after.
TEST_F(ConditionAttributes, DeletingSeveralValuesTakesThoseSelected) {
    Start();
    const T_ID a = Attribut(p1, L"FARBE", L"LAYOUT", 1);
    for (int i = 0; i < 5; ++i)
        Insert<T_VelmarBO_BedingungWert>([&](auto& r) {
            r.SetAttribut(a);
            r.SetKey(L"K" + T_LStringW::Number(static_cast<long long>(i)));
            r.SetWert(L"W" + T_LStringW::Number(static_cast<long long>(i)));
            r.SetReihenfolge(i);
        });
    Exklusiv();
    Oeffnen();
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUT", [this](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(AV::ID_LISTE);
        EXPECT_TRUE(l->SelectRows({1, 3}));
        EXPECT_TRUE(Run(1201));
        EXPECT_EQ(Spalte(l, 1), (Strings{L"W0", L"W2", L"W4"}));
        EXPECT_EQ(l->GetSelection(), std::vector<int>{1});
        return true;
    });
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    Strings stored;
    for (const auto& w : Werte(a)) stored.push_back(w.GetWert());
    EXPECT_EQ(stored, (Strings{L"W0", L"W2", L"W4"}));
}

// The limit is the group's 30 stored attributes, also while the list shows fewer; the model
// refuses the 31st whoever asks.
TEST_F(ConditionAttributes, TheThirtyFirstAttributeIsRefused) {
    Start();
    for (int n = 1; n <= 29; ++n) Attribut(p1, L"A" + T_LStringW::Number(static_cast<long long>(n)), L"OTHER", n);
    Exklusiv();
    Oeffnen();
    EXPECT_EQ(Liste()->GibAnzahl(), 29);
    // Another connection stores the 30th; the list still shows 29.
    Attribut(p1, L"A30", L"OTHER", 30);
    Modal().AnswerMessage(L"ALU_MAX30EINTRAG", T_MessageBox::ResOk);
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(p1).size(), 30u);

    T_Pac_Model_BedingungsAttribut m(&WorkSpace());
    m.SetNeuAnlegen(true);
    m.CreateBedingungsAttributItem(p1);
    m.SetKurzbezeichnung(L"A31");
    m.SetKey(L"LAYOUT");
    m.SetKeynummer(1);
    EXPECT_FALSE(m.InsertBedingungsAttribut());
    EXPECT_TRUE(m.GetErrors().ContainsKey(L"ALU_MAX30EINTRAG"));
    EXPECT_EQ(Gespeichert(p1).size(), 30u);
}

// A refused save keeps the dialog open with the input: a short name in use (another case), a
// new attribute without a key; without the exclusive access nothing is written.
TEST_F(ConditionAttributes, RefusedSavesKeepTheDialogOpen) {
    Start();
    Attribut(p1, L"FARBE", L"LAYOUT", 1);
    Exklusiv();
    Oeffnen();
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUT", [](T_DialogWindow& w) { return w.Find<T_Edit>(AV::ID_KURZBEZ)->Type(L"farbe"); });
    Modal().AnswerMessage(L"ALU_MSG_BEDINGUNGSATTRIBUT_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUT", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(AV::ID_KURZBEZ)->GetText(), L"farbe");
        return w.Find<T_Edit>(AV::ID_KURZBEZ)->Type(L"DICKE");
    });
    Modal().AnswerMessage(L"ALU_MSG_BEDINGUNGSKEY_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUT", [](T_DialogWindow&) { return false; });
    const std::string vorher = DatabaseContent(WorkSpace());
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);

    // The access is lost while the dialog is open: the write is refused, the dialog stays.
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUT", [](T_DialogWindow& w) {
        T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
        return w.Find<T_Edit>(AV::ID_BEZ)->Type(L"anders");
    });
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUT", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
}

// The chooser of the other editors gives "<area>#<number>" and the short name, each group its
// own attributes; the key finds the attribute again.
TEST_F(ConditionAttributes, TheChooserGivesKeyAndShortNameOfItsGroup) {
    Start();
    Attribut(p1, L"FARBE", L"PROFILE", 12);
    Attribut(p2, L"DICKE", L"OTHER", 3);
    const T_ID alt = Attribut(p2, L"ALT", L"", 0);
    auto* uc = TGetUcServer().Get<T_Uc_ALU_Pexum>(L"T_Uc_ALU_Pexum");
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUTE", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_ChooseBedingungAttribut::ID_LISTE);
        EXPECT_EQ(Spalte(l), (Strings{L"FARBE"}));
        return l->DoubleClickRow(0);
    });
    T_Pac_ALU_ChooseBedingungAttribut c1(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_BEDINGUNGSATTRIBUTE"), main.get(), p1);
    ASSERT_TRUE(c1.Start());
    EXPECT_EQ(c1.GetKey(), L"PROFILE#12");
    EXPECT_EQ(c1.GetKurzbez(), L"FARBE");
    Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUTE", [](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(T_Pac_View_ALU_ChooseBedingungAttribut::ID_LISTE);
        EXPECT_EQ(Spalte(l), (Strings{L"ALT", L"DICKE"}));
        return l->SelectRows({1});
    });
    T_Pac_ALU_ChooseBedingungAttribut c2(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"ALU_BEDINGUNGSATTRIBUTE"), main.get(), p2);
    ASSERT_TRUE(c2.Start());
    EXPECT_EQ(c2.GetKey(), L"OTHER#3");
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_NE(uc, nullptr);
    auto found = ALU_Bedingung::Finde(WorkSpace(), p2, L"OTHER", 3);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->GetRecord().GetAttribut(), L"DICKE");
    EXPECT_EQ(ALU_Bedingung::Finde(WorkSpace(), p1, L"OTHER", 3), nullptr) << "another group's";
    // An attribute stored without an area keeps the key older databases gave it.
    auto old = ALU_Bedingung::Finde(WorkSpace(), p2, T_LStringW::Number(static_cast<long long>(alt.GetValue())), 0);
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->GetRecord().GetAttribut(), L"ALT");
}

// Deleting takes the attribute with its values; without the access delete stays off.
TEST_F(ConditionAttributes, DeleteTakesTheValuesAlong) {
    Start();
    const T_ID a = Attribut(p1, L"FARBE", L"LAYOUT", 1);
    Attribut(p1, L"DICKE", L"LAYOUT", 2, 0);
    Insert<T_VelmarBO_BedingungWert>([&](auto& r) {
        r.SetAttribut(a);
        r.SetKey(L"ROT");
    });
    Oeffnen();
    EXPECT_EQ(Spalte(Liste()->GetListe(), 2), (Strings{Text(L"TST_NEIN"), Text(L"TST_JA")}));
    Liste()->GetListe()->SetSelection({1});
    EXPECT_FALSE(Enabled(1201));
    EXPECT_FALSE(Enabled(1212)) << "attributes are not copied";
    Exklusiv();
    EXPECT_TRUE(Enabled(1201));
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1201));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"DICKE"}));
    EXPECT_EQ(Gespeichert(p1).size(), 1u);
    EXPECT_TRUE(Werte(a).empty());
}

}  // namespace
