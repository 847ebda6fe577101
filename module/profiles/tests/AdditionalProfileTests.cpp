/*
 * Drives the editor's additional-profile tab and its dialog the way a user would, and compares the
 * list and the database with what was entered. A test creates profiles and entries, opens the tab,
 * queues answers for the dialogs and messages it expects, and then executes a command. The answers
 * must be queued before the command, because the modal windows open and close inside that one
 * call. AllAnswered afterwards shows that each expected window really appeared. Reading goes
 * through Gespeichert for stored records and Spalte for the rows on screen.
 */
#include "module/choosers/BedingungAttribut.h"
#include "module/choosers/XListen.h"
#include "module/profiles/tests/ProfileTabFixture.h"
#include "module/profiles/variants/Zusatzprofile.h"
#include "platform/testsupport/FaultInjection.h"

namespace {

using D = T_Pac_View_ALU_DialogZusatzProfilBearbeiten;

// Supplies two additional profiles and two condition attributes with one value each, plus helpers
// that create entries, read them back and queue chooser answers.
class AdditionalProfiles : public ProfileTabTest {
protected:
    void SetUp() override {
        ProfileTabTest::SetUp();
        zusatzA = AddProfil(L"ZP-A", 5);
        zusatzB = AddProfil(L"ZP-B", 5);
        // Only ZP-A gets a width and a unit; the first test checks that the dialog shows both
        // after the choice.
        SetzeProfil(zusatzA, [](T_Velmar_ProfileAllg& p) { p.SetBreite(12.5); p.SetMengeneinheit(1); });
        T_Error err;
        T_VelmarBO_BedingungAttribut a;
        for (const wchar_t* name : {L"FARBE", L"DICKE"}) {
            T_VelmarBO_BedingungAttribut attr;
            attr.Rec().SetProfilgruppe(gruppe);
            attr.Rec().SetAttribut(name);
            ASSERT_TRUE(attr.Insert(WorkSpace(), err));
            T_VelmarBO_BedingungWert w;
            w.Rec().SetAttribut(attr.GetKid());
            w.Rec().SetWert(T_LStringW(name) + L"-1");
            // The base key ties the two records together: the attribute's value and the system
            // entry W-FARBE both carry BK-FARBE. The chooser shows the entry's short name, and the
            // assignment stores the base key.
            w.Rec().SetBasisKey(T_LStringW(L"BK-") + name);
            ASSERT_TRUE(w.Insert(WorkSpace(), err));
            T_VelmarBO_SystemVorPalOb s;
            s.Rec().SetArt(L"WERTEDEFINITION");
            s.Rec().SetKurzBez(T_LStringW(L"W-") + name);
            s.Rec().SetBasisKey(T_LStringW(L"BK-") + name);
            ASSERT_TRUE(s.Insert(WorkSpace(), err));
            // An entry refers to its attribute by key number followed by #0, so key 17 is expected
            // as 17#0.
            attribut[name] = T_LStringW::Number(static_cast<long long>(attr.GetKid().GetValue())) + L"#0";
        }
    }
    // Null as long as the tab's page does not exist. Liste dereferences the result unchecked, so
    // OeffneZusatzprofile has to come first.
    T_ALU_FormelTabView* Tab() {
        auto* p = TabPac<T_Pac_ALU_ProfileBearbeitenZusatzprofile>();
        return p ? p->GetView() : nullptr;
    }
    T_ListView& Liste() { return *Tab()->GetListe(); }
    void OeffneZusatzprofile(const T_ID& profil) {
        Oeffne(profil);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(WaehleTab(10));
        ASSERT_NE(Tab(), nullptr);
        Liste().SetFocus();
    }
    // A main profile with n stored variants (the first the base variant).
    T_ID Hauptprofil(const T_LStringW& kurz, int n) {
        // Kind 1 is a main profile. With n = 3 and the name HP3 the variants are HP3, HP3-1 and
        // HP3-2, with order and number 0 to 2.
        T_ID hp = AddProfil(kurz, 1);
        for (int i = 0; i < n; ++i) {
            T_VelmarBO_ProfilVarianten v;
            v.Rec().SetProfil(hp);
            v.Rec().SetReihenfolge(i);
            v.Rec().SetVariantenNummer(i);
            v.Rec().SetKurzBez(i == 0 ? kurz : T_LStringW(kurz + L"-" + T_LStringW::Number(static_cast<long long>(i))));
            T_Error err;
            EXPECT_TRUE(v.Insert(WorkSpace(), err));
            // Keys are appended in order of creation, so after one call varianten[i] is variant i;
            // a second call in the same test would continue behind them.
            varianten.push_back(v.GetKid());
        }
        return hp;
    }
    // Writes an entry straight to the database, past the dialog and its checks. A null variante is
    // used for profile kinds without variants.
    T_ID Eintrag(const T_ID& profil, const T_ID& zusatz, const T_ID& variante, const T_LStringW& formel) {
        T_VelmarBO_ProfZusatzprofil e;
        e.Rec().SetProfil(profil);
        e.Rec().SetZusProfil(zusatz);
        e.Rec().SetVariante(variante);
        e.Rec().SetFormel(formel);
        e.Rec().SetAktiv(1);
        // The dialog stores the same -1 when its first mounting choice is left as it is.
        e.Rec().SetMontageart(-1);
        T_Error err;
        EXPECT_TRUE(e.Insert(WorkSpace(), err));
        return e.GetKid();
    }
    // Reads the database, not the model, ordered by ID. The result therefore follows the order of
    // insertion, however the list is sorted.
    std::vector<T_Velmar_ProfZusatzprofil> Gespeichert(const T_ID& profil) {
        T_Error err;
        std::vector<T_Velmar_ProfZusatzprofil> out;
        for (auto& bo : T_VelmarBO_ProfZusatzprofil::Select(WorkSpace(), {{"Profil", profil}}, {{"ID"}}, err)) out.push_back(bo->GetRecord());
        return out;
    }
    // The texts of one column from top to bottom. The tests use 0 for the variant, 1 for the
    // additional profile, 5 for the formula and 8 for the active state.
    std::vector<T_LStringW> Spalte(int col) {
        std::vector<T_LStringW> out;
        for (int r = 0; r < Liste().GetRowCount(); ++r) out.push_back(Liste().GetRow(r).GetColumnText(col));
        return out;
    }
    // Queues the answer for a chooser that opens later, which is why the lambda keeps its own copy
    // of the name. Returning false cancels the chooser, and that is what happens when no row has
    // the name.
    void WaehleZusatzprofil(const T_LStringW& kurz) {
        Modal().AnswerDialog(L"TST_Zusatzprofile", [kurz](T_DialogWindow& w) {
            T_ListView* list = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            int row = list ? list->FindRowByText(0, kurz) : -1;
            return row >= 0 && list->SelectRows({row});
        });
    }
    void WaehleAttribut(const T_LStringW& name) {
        Modal().AnswerDialog(L"ALU_BEDINGUNGSATTRIBUTE", [name](T_DialogWindow& w) {
            T_ListView* list = w.Find<T_ListView>(T_Pac_View_ALU_ChooseBedingungAttribut::ID_LISTE);
            int row = list ? list->FindRowByText(0, name) : -1;
            return row >= 0 && list->SelectRows({row});
        });
    }
    void WaehleWert(const T_LStringW& kurz) {
        // This chooser finds its list under the same widget id as the one for additional profiles;
        // the dialog title is what separates their answers.
        Modal().AnswerDialog(L"PRFI_BEDINGUNGSDATEN", [kurz](T_DialogWindow& w) {
            T_ListView* list = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            int row = list ? list->FindRowByText(0, kurz) : -1;
            return row >= 0 && list->SelectRows({row});
        });
    }
    // False when the dialog has no such button or the button does not take the click.
    static bool Klick(T_DialogWindow& w, int id) {
        auto* b = w.Find<T_PushButton>(id);
        return b && b->Click();
    }
    // A widget that does not exist reads as an empty text.
    static T_LStringW TextVon(T_DialogWindow& w, int id) { return w.FindById(id) ? w.FindById(id)->GetText() : T_LStringW(); }
    // Tells whether the command is enabled, without executing it.
    bool Befehl(int id) { return TGetCommandManager().IsCommandEnabled(id); }

    T_ID zusatzA, zusatzB;
    std::vector<T_ID> varianten;
    // Attribute name to the key text expected in a stored entry.
    std::map<std::wstring, T_LStringW> attribut;
};

// A new assignment is refused until it names another profile, has a formula and a value for
// its condition; what the user chose is what is stored.
TEST_F(AdditionalProfiles, AnAssignmentIsRefusedUntilCompleteAndStoresWhatWasChosen) {
    Exklusiv();
    T_ID hp = Hauptprofil(L"HP1", 2);
    OeffneZusatzprofile(hp);
    EXPECT_EQ(Liste().GetRowCount(), 0);
    // Assigning needs no selected row, while opening (1202) and deleting (1207) do, so both are
    // off for the empty list.
    EXPECT_TRUE(Befehl(1206));
    EXPECT_FALSE(Befehl(1202));
    EXPECT_FALSE(Befehl(1207));
    EXPECT_FALSE(Befehl(1200));

    // The first of four answers to the same dialog: it confirms with nothing filled in, which
    // brings up the first refusal below.
    Modal().AnswerDialog(L"TST_ZusatzprofilZuordnen", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(D::ID_AKTIV)->IsChecked());
        EXPECT_EQ(w.Find<T_ComboBox>(D::ID_MONTAGEART)->GetCurrent(), 0);
        EXPECT_TRUE(w.FindById(D::ID_ALLE)->IsVisible());
        // No attribute chosen: the value button opens nothing.
        EXPECT_TRUE(Klick(w, D::ID_WERT));
        return true;
    });
    // Each step names the refusal of the confirmation before it and then fills in what was
    // missing. In turn: no profile, no formula, an attribute without a value; the fourth
    // confirmation is accepted.
    const struct {
        const wchar_t* meldung;
        // Queues the answer for the chooser that the step opens by its click.
        std::function<void()> vorher;
        std::function<void(T_DialogWindow&)> ergaenze;
    } schritte[] = {
        {L"TST_MSG_ZusatzprofilZuordnen", [this] { WaehleZusatzprofil(L"ZP-A"); },
         [](T_DialogWindow& w) {
             EXPECT_TRUE(Klick(w, D::ID_ZUSATZPROFIL));
             EXPECT_EQ(TextVon(w, D::ID_ZUSATZPROFIL), T_LStringW(L"ZP-A"));
             EXPECT_EQ(TextVon(w, D::ID_BREITE), Zahl(12.5));
             EXPECT_EQ(TextVon(w, D::ID_EINHEIT), T_TSTFormatFactory::GibMasseinheit_Stueck());
             EXPECT_EQ(TextVon(w, D::ID_BEZEICHNUNG), T_LStringW(L"Profil ZP-A"));
         }},
        {L"TST_MSG_FormelNotwendig", [this] { WaehleAttribut(L"FARBE"); },
         [](T_DialogWindow& w) {
             // Typed with a decimal comma; the checks below expect 2.5*3 in the database and 2,5*3
             // again in the list.
             EXPECT_TRUE(w.Find<T_Edit>(D::ID_FORMEL)->Type(L"2,5*3"));
             EXPECT_TRUE(Klick(w, D::ID_ATTRIBUT));
             EXPECT_TRUE(w.Find<T_ComboBox>(D::ID_OPERATOR)->Choose(1));
             EXPECT_TRUE(w.Find<T_ComboBox>(D::ID_WINKEL)->Choose(2));
             EXPECT_TRUE(w.Find<T_ComboBox>(D::ID_AIF)->Choose(1));
             EXPECT_TRUE(w.Find<T_ComboBox>(D::ID_MONTAGEART)->Choose(3));
             // Index 1 is the second variant, HP1-1, stored as varianten[1].
             EXPECT_TRUE(w.Find<T_ComboBox>(D::ID_VARIANTE)->Choose(1));
             EXPECT_TRUE(w.Find<T_Edit>(D::ID_ONLINE)->Type(L"ON-7"));
         }},
        {L"ALU_MSG_EIGENSCHAFT_OHNE_WERT", [this] { WaehleWert(L"W-FARBE"); },
         [](T_DialogWindow& w) {
             EXPECT_TRUE(Klick(w, D::ID_WERT));
             EXPECT_EQ(TextVon(w, D::ID_WERT), T_LStringW(L"W-FARBE"));
         }},
    };
    for (const auto& s : schritte) {
        Modal().AnswerMessage(s.meldung, T_MessageBox::ResOk);
        // The lambda runs only inside ExecuteCommand, after this loop has ended. What it refers to
        // through s must therefore lie in schritte, which is still alive then.
        Modal().AnswerDialog(L"TST_ZusatzprofilZuordnen", [&](T_DialogWindow& w) { s.ergaenze(w); return true; });
        s.vorher();
    }
    // The four confirmations, three refusals and three choosers all take place within this one
    // call.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    auto eintraege = Gespeichert(hp);
    ASSERT_EQ(eintraege.size(), 1u);
    const T_Velmar_ProfZusatzprofil& e = eintraege[0];
    EXPECT_EQ(e.GetZusProfil(), zusatzA);
    EXPECT_EQ(e.GetVariante(), varianten[1]);
    EXPECT_EQ(e.GetFormel(), T_LStringW(L"2.5*3"));
    EXPECT_EQ(e.GetWinkel(), 2);
    EXPECT_EQ(e.GetAIF(), 1);
    // Choice 3 is stored as 2: the stored mounting type is the index minus one, so the first
    // choice gives -1. Angle and AIF are stored as their index.
    EXPECT_EQ(e.GetMontageart(), 2);
    EXPECT_EQ(e.GetOnlineDaten(), T_LStringW(L"ON-7"));
    EXPECT_EQ(e.GetAktiv(), 1);
    EXPECT_EQ(e.GetEigenschaftKey(), attribut[L"FARBE"]);
    EXPECT_EQ(e.GetOperator(), 1);
    // The dialog showed the short name W-FARBE, but the base key is what gets stored.
    EXPECT_EQ(e.GetWertKey(), T_LStringW(L"BK-FARBE"));
    ASSERT_EQ(Liste().GetRowCount(), 1);
    EXPECT_EQ(Liste().GetRow(0).GetColumnText(0), T_LStringW(L"HP1-1"));
    EXPECT_EQ(Liste().GetRow(0).GetColumnText(1), T_LStringW(L"ZP-A"));
    EXPECT_EQ(Liste().GetRow(0).GetColumnText(5), T_LStringW(L"2,5*3"));
    // The new entry is selected at once.
    EXPECT_EQ(Liste().GetSelection(), std::vector<int>{0});
}

// A connector profile is offered itself by its chooser: choosing it is refused and the previous
// choice stays.
TEST_F(AdditionalProfiles, AProfileIsNeverItsOwnAdditionalProfile) {
    Exklusiv();
    T_ID verbinder = AddProfil(L"VB1", 7);
    OeffneZusatzprofile(verbinder);
    Modal().AnswerDialog(L"TST_ZusatzprofilZuordnen", [](T_DialogWindow& w) {
        // Kind 7 has no variants here, so neither the variant field nor the box for all variants
        // is shown.
        EXPECT_FALSE(w.FindById(D::ID_VARIANTE)->IsVisible());
        EXPECT_FALSE(w.FindById(D::ID_ALLE)->IsVisible());
        // The first click picks ZP-B, the second picks the profile itself and is refused; the text
        // checked afterwards must still be ZP-B.
        EXPECT_TRUE(Klick(w, D::ID_ZUSATZPROFIL));
        EXPECT_TRUE(Klick(w, D::ID_ZUSATZPROFIL));
        EXPECT_EQ(TextVon(w, D::ID_ZUSATZPROFIL), T_LStringW(L"ZP-B"));
        // The formula is filled in because the confirmation would be refused without one.
        return w.Find<T_Edit>(D::ID_FORMEL)->Type(L"1");
    });
    // Both answers have the same title and are used in the order queued, so ZP-B must come before
    // VB1.
    WaehleZusatzprofil(L"ZP-B");
    WaehleZusatzprofil(L"VB1");
    Modal().AnswerMessage(L"TST_MSG_PROFIL_ZUSATZPROFIL_NICHT_ZULAESSIG", T_MessageBox::ResOk);
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    auto eintraege = Gespeichert(verbinder);
    ASSERT_EQ(eintraege.size(), 1u);
    EXPECT_EQ(eintraege[0].GetZusProfil(), zusatzB);
    // With the variant field hidden the entry is stored without a variant, and the untouched
    // mounting choice gives -1.
    EXPECT_TRUE(eintraege[0].GetVariante().IsNull());
    EXPECT_EQ(eintraege[0].GetMontageart(), -1);
}

// Choosing the attribute again, another attribute or clearing it: what happens to the value and
// the operator.
TEST_F(AdditionalProfiles, TheConditionFollowsItsAttribute) {
    Exklusiv();
    T_ID glas = AddProfil(L"GL1", 2);
    T_ID id = Eintrag(glas, zusatzA, {}, L"1");
    {
        // Eintrag writes no condition, so attribute, operator and value are added directly to the
        // stored record.
        T_Error err;
        auto bo = T_VelmarBO_ProfZusatzprofil::Load(WorkSpace(), id, err);
        bo->Rec().SetEigenschaftKey(attribut[L"FARBE"]);
        bo->Rec().SetOperator(1);
        bo->Rec().SetWertKey(L"BK-FARBE");
        ASSERT_TRUE(bo->Update(WorkSpace(), err));
    }
    // Each case starts from the stored condition FARBE, W-FARBE, operator 1 and lists what the
    // dialog must show after the action.
    const struct {
        const char* name;
        const wchar_t* neuesAttribut;  // null: the clear command on the attribute button
        const wchar_t* attribut;
        const wchar_t* wert;
        int op;
    } faelle[] = {
        {"the same attribute keeps value and operator", L"FARBE", L"FARBE", L"W-FARBE", 1},
        {"another attribute drops the value and the operator", L"DICKE", L"DICKE", L"", 0},
        {"clearing the attribute clears the condition", nullptr, L"", L"", 0},
    };
    OeffneZusatzprofile(glas);
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Liste().SelectRows({0}));
        Modal().AnswerDialog(L"TST_ZusatzprofilBearbeiten", [&](T_DialogWindow& w) {
            // These starting values hold in each round because the dialog is cancelled at the end
            // and nothing is written in between.
            EXPECT_EQ(TextVon(w, D::ID_ATTRIBUT), T_LStringW(L"FARBE"));
            EXPECT_EQ(TextVon(w, D::ID_WERT), T_LStringW(L"W-FARBE"));
            EXPECT_EQ(w.Find<T_ComboBox>(D::ID_OPERATOR)->GetCurrent(), 1);
            if (f.neuesAttribut) {
                EXPECT_TRUE(Klick(w, D::ID_ATTRIBUT));
            } else {
                // The clear command acts on the choose button that has the focus.
                EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(50312));
                // Without the focus on a choose button the command was disabled just above; moving
                // the focus to the attribute button makes it available.
                w.FindById(D::ID_ATTRIBUT)->SetFocus();
                EXPECT_TRUE(TGetCommandManager().ExecuteCommand(50312));
            }
            EXPECT_EQ(TextVon(w, D::ID_ATTRIBUT), T_LStringW(f.attribut));
            EXPECT_EQ(TextVon(w, D::ID_WERT), T_LStringW(f.wert));
            EXPECT_EQ(w.Find<T_ComboBox>(D::ID_OPERATOR)->GetCurrent(), f.op);
            return false;
        });
        // Queued only for the cases that click the button; an unused answer would make AllAnswered
        // fail.
        if (f.neuesAttribut) WaehleAttribut(f.neuesAttribut);
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    // Neither attribute nor value is accepted and stored so.
    Modal().AnswerDialog(L"TST_ZusatzprofilBearbeiten", [](T_DialogWindow& w) {
        w.FindById(D::ID_ATTRIBUT)->SetFocus();
        return TGetCommandManager().ExecuteCommand(50312);
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    // A cleared condition is stored as two empty keys and operator 0. The entry itself stays,
    // since its formula 1 is untouched.
    EXPECT_EQ(Gespeichert(glas).at(0).GetEigenschaftKey(), T_LStringW());
    EXPECT_EQ(Gespeichert(glas).at(0).GetOperator(), 0);
    EXPECT_EQ(Gespeichert(glas).at(0).GetWertKey(), T_LStringW());
    // The other attribute with its value is taken; an attribute without a value is refused.
    Modal().AnswerDialog(L"TST_ZusatzprofilBearbeiten", [](T_DialogWindow& w) { return Klick(w, D::ID_ATTRIBUT); });
    WaehleAttribut(L"DICKE");
    // Choosing DICKE drops the old value, so confirming at once is refused.
    Modal().AnswerMessage(L"ALU_MSG_EIGENSCHAFT_OHNE_WERT", T_MessageBox::ResOk);
    // The same dialog is still open after the refusal; this second answer adds the value and
    // confirms again.
    Modal().AnswerDialog(L"TST_ZusatzprofilBearbeiten", [](T_DialogWindow& w) { return Klick(w, D::ID_WERT); });
    WaehleWert(L"W-DICKE");
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(glas).at(0).GetWertKey(), T_LStringW(L"BK-DICKE"));
}

// The entry for every variant is one write: three variants give three entries, a failure on
// the second insert leaves none and is shown; a profile without stored variants is refused.
TEST_F(AdditionalProfiles, ForEveryVariantIsAllOrNothing) {
    Exklusiv();
    T_ID hp = Hauptprofil(L"HP3", 3);
    // Queues a complete new assignment of ZP-B with the box for all variants ticked. The queued
    // answers are used up by one command, so this is called again before each attempt.
    auto neuFuerAlle = [this] {
        Modal().AnswerDialog(L"TST_ZusatzprofilZuordnen", [](T_DialogWindow& w) {
            EXPECT_TRUE(Klick(w, D::ID_ZUSATZPROFIL));
            EXPECT_TRUE(w.Find<T_Edit>(D::ID_FORMEL)->Type(L"4"));
            return w.Find<T_CheckBox>(D::ID_ALLE)->Check(true);
        });
        WaehleZusatzprofil(L"ZP-B");
    };
    OeffneZusatzprofile(hp);
    neuFuerAlle();
    // The refusal is shown and the dialog stays open; the user cancels it.
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_ZusatzprofilZuordnen", [](T_DialogWindow&) { return false; });
    // The fault strikes at the second insert, when one of the three entries has already been
    // written; that one must be gone again as well.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(2), [&] {
        TGetCommandManager().ExecuteCommand(1206);
        // Counts as success as soon as a single entry is stored, so a partial write would be
        // noticed too.
        return !Gespeichert(hp).empty();
    }));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Liste().GetRowCount(), 0);

    neuFuerAlle();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    auto eintraege = Gespeichert(hp);
    ASSERT_EQ(eintraege.size(), 3u);
    // Read in ID order, entry i belongs to variant i: the inserts follow the order of the
    // variants.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(eintraege[i].GetVariante(), varianten[i]);
    EXPECT_EQ(Spalte(0), (std::vector<T_LStringW>{L"HP3", L"HP3-1", L"HP3-2"}));

    // Created without Hauptprofil, so that no variant is stored for it.
    T_ID ohne = AddProfil(L"HP0", 1);
    OeffneZusatzprofile(ohne);
    neuFuerAlle();
    Modal().AnswerMessage(L"TST_MSG_KEINE_VARIANTEN", T_MessageBox::ResOk);
    // The refused dialog stays open and is cancelled, which leaves the profile without entries.
    Modal().AnswerDialog(L"TST_ZusatzprofilZuordnen", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(Gespeichert(ohne).empty());
}

// Header clicks sort by the model's codes; activation, deletion and the commands' access.
TEST_F(AdditionalProfiles, SortActivateDeleteAndTheirAccess) {
    T_ID hp = Hauptprofil(L"HPS", 2);
    // The formulas serve as names for the three entries: 1 is ZP-B on the first variant, 2 is ZP-A
    // on the second, 3 is ZP-A on the first.
    Eintrag(hp, zusatzB, varianten[0], L"1");
    Eintrag(hp, zusatzA, varianten[1], L"2");
    Eintrag(hp, zusatzA, varianten[0], L"3");
    OeffneZusatzprofile(hp);
    EXPECT_FALSE(Liste().GetColumns()[0].hidden);
    // The first order goes by variant: 1 and 3 belong to HPS, 2 to HPS-1. Within one variant the
    // order of insertion holds.
    EXPECT_EQ(Spalte(5), (std::vector<T_LStringW>{L"1", L"3", L"2"}));
    // The code is ten times the column, plus one when descending: column 1 gives 10 and then 11,
    // column 0 gives 0 and then 1. A click on column 3 does not sort, so order and code stay as
    // they were.
    const struct { int spalte; std::vector<T_LStringW> formeln; int code; bool aufsteigend; } klicks[] = {
        {1, {L"2", L"3", L"1"}, 10, true},
        {1, {L"1", L"2", L"3"}, 11, false},
        {3, {L"1", L"2", L"3"}, 11, false},
        {0, {L"1", L"3", L"2"}, 0, true},
        {0, {L"2", L"1", L"3"}, 1, false},
    };
    for (const auto& k : klicks) {
        SCOPED_TRACE(k.spalte);
        ASSERT_TRUE(Liste().ClickColumnHeader(k.spalte));
        EXPECT_EQ(Spalte(5), k.formeln);
        EXPECT_EQ(Tab()->GetSortCode(), k.code);
        // After the click on column 3 the list must still name column 1 as its sort column.
        EXPECT_EQ(Liste().GetSortColumn(), k.spalte == 3 ? 1 : k.spalte);
        EXPECT_EQ(Liste().IsSortAscending(), k.aufsteigend);
    }

    // Without the access an entry can be opened, but nothing assigned, (de)activated or deleted.
    ASSERT_TRUE(Liste().SelectRows({0, 1}));
    for (int c : {1206, 1207, 4712, 4713}) EXPECT_FALSE(Befehl(c)) << c;
    // Off because two rows are selected, not because of the access: with a single row it is on
    // below.
    EXPECT_FALSE(Befehl(1202));
    ASSERT_TRUE(Liste().SelectRows({0}));
    EXPECT_TRUE(Befehl(1202));

    Exklusiv();
    // The last click left the order 2, 1, 3, so rows 0 and 2 are the two ZP-A entries.
    ASSERT_TRUE(Liste().SelectRows({0, 2}));
    for (int c : {1206, 1207, 4712, 4713}) EXPECT_TRUE(Befehl(c)) << c;
    TGetCommandManager().ExecuteCommand(4713);
    EXPECT_EQ(Spalte(8), (std::vector<T_LStringW>{Text(L"TST_Nein"), Text(L"TST_Ja"), Text(L"TST_Nein")}));
    int aktiv = 0;
    // The flag is 1 or 0, so the sum is the number of entries still active: just the unselected
    // one.
    for (const auto& e : Gespeichert(hp)) aktiv += e.GetAktiv();
    EXPECT_EQ(aktiv, 1);

    // The answer no has to come first, since yes removes the rows that both cases select.
    const struct { const char* name; int antwort; size_t bleiben; } faelle[] = {
        {"no keeps the entries", T_MessageBox::ResNo, 3},
        {"yes deletes the selected", T_MessageBox::ResYes, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Liste().SelectRows({0, 2}));
        Modal().AnswerMessage(L"TST_ZeileLoeschen", f.antwort);
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1207));
        EXPECT_EQ(Gespeichert(hp).size(), f.bleiben);
        EXPECT_EQ(static_cast<size_t>(Liste().GetRowCount()), f.bleiben);
    }
    // The one row not selected, formula 1, remains and is selected after the deletion.
    EXPECT_EQ(Spalte(5), std::vector<T_LStringW>{L"1"});
    EXPECT_EQ(Liste().GetSelection(), std::vector<int>{0});
}

// The chosen entry stays chosen, wherever a sort, an edit or a deactivation puts it.
TEST_F(AdditionalProfiles, TheChosenEntryStaysChosenThroughSortEditAndActivation) {
    Exklusiv();
    T_ID hp = Hauptprofil(L"HPW", 2);
    Eintrag(hp, zusatzB, varianten[0], L"1");
    Eintrag(hp, zusatzA, varianten[1], L"2");
    Eintrag(hp, zusatzA, varianten[0], L"3");
    OeffneZusatzprofile(hp);
    ASSERT_EQ(Spalte(5), (std::vector<T_LStringW>{L"1", L"3", L"2"}));
    auto gewaehlt = [this] {
        const std::vector<int> sel = Liste().GetSelection();
        return sel.size() == 1 ? Liste().GetRow(sel[0]).GetColumnText(5) : T_LStringW(L"<none>");
    };
    ASSERT_TRUE(Liste().SelectRows({0}));
    ASSERT_TRUE(Liste().ClickColumnHeader(1));
    EXPECT_EQ(Spalte(5), (std::vector<T_LStringW>{L"2", L"3", L"1"}));
    // Formula 1 moved from row 0 to row 2 because ZP-B sorts behind the two ZP-A entries; the
    // selection has to move with it.
    EXPECT_EQ(Liste().GetSelection(), std::vector<int>{2});

    Modal().AnswerDialog(L"TST_ZusatzprofilBearbeiten", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(D::ID_FORMEL)->Type(L"5"));
        return true;
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    // The edit changes the formula of the selected entry, so it is looked for as 5 from here on.
    EXPECT_EQ(gewaehlt(), T_LStringW(L"5"));

    // Deactivation is left to the other receivers as well.
    ASSERT_TRUE(Befehl(4713));
    TGetCommandManager().ExecuteCommand(4713);
    EXPECT_EQ(gewaehlt(), T_LStringW(L"5"));
    EXPECT_EQ(Liste().GetRow(Liste().GetFirstSelected()).GetColumnText(8), Text(L"TST_Nein"));

    // Back to the model's first order: the entry moves and stays chosen.
    ASSERT_TRUE(Liste().ClickColumnHeader(0));
    // By variant the entry belongs to HPW and leaves the last row, which goes to the one on HPW-1.
    // This proves that it moved, and the next check that it is still selected.
    EXPECT_NE(Spalte(5)[2], T_LStringW(L"5"));
    EXPECT_EQ(gewaehlt(), T_LStringW(L"5"));
}

// A reload of the profile under the open dialog: the dialog keeps what was typed and writes its
// entry by key; an entry deleted meanwhile is reported, nothing else is written.
TEST_F(AdditionalProfiles, AReloadUnderTheOpenDialogLosesNothing) {
    Exklusiv();
    T_ID glas = AddProfil(L"GL2", 2);
    T_ID id = Eintrag(glas, zusatzA, {}, L"1");
    OeffneZusatzprofile(glas);
    // The order matters: the second case deletes the entry that the first one edits.
    const struct { const char* name; bool loeschen; const wchar_t* formel; } faelle[] = {
        {"the entry is still there", false, L"7"},
        {"the entry was deleted", true, L"1"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(Liste().SelectRows({0}));
        Modal().AnswerDialog(L"TST_ZusatzprofilBearbeiten", [&](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_Edit>(D::ID_FORMEL)->Type(L"7"));
            // Deletes the record in the database while the dialog is open on it, so the
            // confirmation finds its key gone.
            if (f.loeschen) {
                T_Error err;
                auto bo = T_VelmarBO_ProfZusatzprofil::Load(WorkSpace(), id, err);
                EXPECT_TRUE(bo && bo->Delete(WorkSpace(), err));
            }
            // Reloads the shared profile model and announces it with message 180; the text typed
            // before that must still be in the field.
            EXPECT_TRUE(Profil().ReloadData());
            Profil().SetChanged(new IMvcMsg(L"180"));
            EXPECT_EQ(w.Find<T_Edit>(D::ID_FORMEL)->GetText(), T_LStringW(L"7"));
            return true;
        });
        // After the message the dialog is still open and has to be cancelled by a second answer.
        if (f.loeschen) {
            Modal().AnswerMessage(L"TDI32_RECORD_NOT_FOUND", T_MessageBox::ResOk);
            Modal().AnswerDialog(L"TST_ZusatzprofilBearbeiten", [](T_DialogWindow&) { return false; });
        }
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1202));
        EXPECT_TRUE(Modal().AllAnswered());
        auto eintraege = Gespeichert(glas);
        // Zero entries in the second case also shows that the confirmation did not insert the
        // deleted one anew.
        ASSERT_EQ(eintraege.size(), f.loeschen ? 0u : 1u);
        if (!f.loeschen) {
            EXPECT_EQ(eintraege[0].GetFormel(), T_LStringW(f.formel));
        }
    }
}

// Walks the dialog's own binding table, so a field added there is covered without a new test:
// every row but the shown-only ones takes input whatever the access (the dialog applies none of
// its own); with the access what the user typed, chose and ticked is stored and shown again when
// the entry is opened next.
TEST_F(AdditionalProfiles, EveryBoundFieldOfTheDialogTakesInputAndRoundTrips) {
    T_ID hp = Hauptprofil(L"HPW", 2);
    T_ID id = Eintrag(hp, zusatzA, varianten[0], L"1");
    OeffneZusatzprofile(hp);
    T_Pac_Basis* tab = TabPac<T_Pac_ALU_ProfileBearbeitenZusatzprofile>();
    ASSERT_NE(tab, nullptr);
    // Runs the edit dialog of the entry; tun acts in it and says whether to confirm.
    auto oeffne = [&](const std::function<bool(D&)>& tun, bool mitWahl) {
        // The dialog is built directly instead of through command 1202, so that the test can reach
        // its view and with it the binding table.
        T_Pac_ALU_DialogZusatzProfilBearbeiten dlg(T_TSTUserSettings::GetUserSettings().GetDlgRunMode(L"TST_ZusatzprofilBearbeiten"), tab,
                                                   id, false);
        Modal().AnswerDialog(L"TST_ZusatzprofilBearbeiten", [&](T_DialogWindow&) { return dlg.GetView() && tun(*dlg.GetView()); });
        // Queued only when the pass will click the choose button; otherwise the answer would be
        // left over.
        if (mitWahl) WaehleZusatzprofil(L"ZP-B");
        const bool ok = dlg.Start();
        EXPECT_TRUE(Modal().AllAnswered());
        return ok;
    };
    // Brings what a widget shows into one comparable text: the index for a combo box, 1 or 0 for a
    // check box, the text for the rest.
    auto zeigt = [](T_Widget* w) {
        if (auto* box = dynamic_cast<T_ComboBox*>(w)) return T_LStringW::Number(static_cast<long long>(box->GetCurrent()));
        if (auto* c = dynamic_cast<T_CheckBox*>(w)) return T_LStringW(c->IsChecked() ? L"1" : L"0");
        return w->GetText();
    };
    // Filled during the pass with the access and compared after the dialog has been opened anew.
    std::vector<std::pair<int, T_LStringW>> erwartet;  // widget, what it shows
    // The pass without the access has to run first, because Exklusiv stays in force for the rest
    // of the test.
    for (bool exklusiv : {false, true}) {
        SCOPED_TRACE(exklusiv ? "with the access" : "without the access");
        if (exklusiv) Exklusiv();
        const bool bestaetigt = oeffne(
            [&](D& v) {
                const auto& table = v.Bindungen()->Table();
                EXPECT_FALSE(table.empty());
                for (const auto& b : table) {
                    T_Widget* w = v.GetWidget(b.id);
                    // Fields that the dialog hides for this entry are left out, as no user could
                    // fill them.
                    if (!w || !w->IsVisible()) continue;
                    // Input is expected unless the row is marked Never. A row of kind Access needs
                    // nothing more; a row of another kind must also have a setter for its value.
                    const bool soll = b.access != T_BindAccess::Never && (b.kind == T_BindKind::Access || b.value.set);
                    EXPECT_EQ(w->AcceptsInput(), soll) << b.id;
                    if (!exklusiv || !soll) continue;
                    switch (b.kind) {
                    case T_BindKind::Text:
                        // The widget's own id is typed as text, so each field gets a different
                        // value and two mixed-up bindings would be noticed. The digits are also a
                        // valid formula.
                        EXPECT_TRUE(dynamic_cast<T_Edit*>(w)->Type(T_LStringW::Number(static_cast<long long>(b.id))));
                        break;
                    case T_BindKind::Combo: {
                        auto* box = dynamic_cast<T_ComboBox*>(w);
                        // Picks an index that differs from the current one: 1 becomes 0, and 0 or
                        // 2 becomes 1. An unchanged field could not prove that it was stored.
                        EXPECT_TRUE(box->Choose(box->GetCurrent() == 1 ? 0 : 1));
                        break;
                    }
                    case T_BindKind::Check: {
                        auto* c = dynamic_cast<T_CheckBox*>(w);
                        EXPECT_TRUE(c->Check(!c->IsChecked()));
                        break;
                    }
                    case T_BindKind::Choose: EXPECT_TRUE(dynamic_cast<T_PushButton*>(w)->Click()); break;
                    // Continues the loop over the table, so a row that got no input is not
                    // recorded below.
                    default: continue;
                    }
                    // Noted after the input, so this is the text the user saw before confirming.
                    erwartet.push_back({b.id, zeigt(w)});
                }
                // Without the access the dialog is cancelled and the entry stays as it was for the
                // second pass.
                return exklusiv;
            },
            exklusiv);
        EXPECT_EQ(bestaetigt, exklusiv);
    }
    // Keeps the test from passing with hardly any field covered, for instance when most rows were
    // skipped as hidden.
    EXPECT_GE(erwartet.size(), 8u);
    EXPECT_EQ(Gespeichert(hp).at(0).GetZusProfil(), zusatzB);
    oeffne(
        [&](D& v) {
            // The dialog now reads the stored entry; each field has to show what was noted before
            // the confirmation. It is then cancelled, so nothing is written again.
            for (const auto& [widget, text] : erwartet) EXPECT_EQ(zeigt(v.GetWidget(widget)), text) << "shown again: " << widget;
            return false;
        },
        false);
}

}  // namespace
