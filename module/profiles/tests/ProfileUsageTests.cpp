/*
 * Drives the usage page of a profile as a user would and compares the flags, colour code, unit and
 * usage variant that reach the database. A test usually adds a profile, writes its starting
 * records, takes the edit access with Exklusiv, opens the page and then changes and saves it. Two
 * states are read apart: Profil() gives the model with its pending changes, the Gespeicherte...
 * helpers give what is stored. Answers to messages and dialogs are queued through Modal() before
 * the action that brings them up, and AllAnswered then proves that they were used.
 */
#include "platform/testsupport/FaultInjection.h"
#include "module/profiles/tests/ProfileTabFixture.h"
#include "platform/framework/ChooseMemberList.h"

namespace {

using Strings = std::vector<T_LStringW>;
using namespace ALU_Verwendung;

class ProfileUsage : public ProfileTabTest {
protected:
    T_ListView* Kategorien() { return Verwendung()->GetKategorien(); }
    // Reads column 0 from top to bottom, so comparing the result checks the order of the rows as
    // well as their texts. An empty list gives an empty vector.
    Strings Zeilen(const T_ListView* list) {
        Strings out;
        for (int r = 0; r < list->GetRowCount(); ++r) out.push_back(list->GetRow(r).GetColumnText(0));
        return out;
    }
    static Strings Texte(const std::vector<const wchar_t*>& keys) {
        Strings out;
        for (const wchar_t* k : keys) out.push_back(Text(k));
        return out;
    }
    // Both ends are included: Positionstexte(1, 5) gives five texts. PositionNr is dereferenced
    // unchecked, so the range must hold existing position numbers.
    static Strings Positionstexte(int von, int bis) {
        Strings out;
        for (int n = von; n <= bis; ++n) out.push_back(Text(PositionNr(n)->textKey));
        return out;
    }
    // The set flags of a usage record (fields), in position order.
    static std::vector<int> Gesetzt(const T_Velmar_ProfilZulVw& rec) {
        // A flag counts as set when its value is exactly 1. The result follows the order of
        // Positionen(), so an expected list has to be written in position order, not in the order
        // in which flags were switched.
        std::vector<int> out;
        for (const Position& p : Positionen())
            if (rec.GetAs<int32_t>(p.feld) == 1) out.push_back(p.feld);
        return out;
    }
    // The field numbers of an inclusive range of positions, in the same form as Gesetzt returns
    // them, so the two compare directly. Felder(49, 49) is a list of one.
    static std::vector<int> Felder(int von, int bis) {
        std::vector<int> out;
        for (int n = von; n <= bis; ++n) out.push_back(PositionNr(n)->feld);
        return out;
    }
    // The choose dialog of single positions, answered by act on its two lists.
    void Auswahl(std::function<bool(T_ListView& pool, T_ListView& set)> act) {
        // The answer runs later, when the dialog opens, so act is copied into it. Whatever the
        // caller's lambda holds by reference must still exist at that click. Its return value
        // closes the dialog: true confirms, false cancels.
        Modal().AnswerDialog(L"TST_Verwendung", [act](T_DialogWindow& w) {
            return act(*w.Find<T_ListView>(T_Pac_View_ChooseMemberList::ID_POOL),
                       *w.Find<T_ListView>(T_Pac_View_ChooseMemberList::ID_SET));
        });
    }
    void Oeffnen(const T_ID& id) {
        Oeffne(id);
        // ASSERT_TRUE leaves just this helper when it fails. The calling test carries on, with the
        // failure recorded.
        ASSERT_TRUE(WaehleTab(3));
    }
};

// ---- category rows per kind

TEST_F(ProfileUsage, EachKindOffersItsRowsAndARowSwitchesItsPositions) {
    const Strings haupt = Texte({L"TST_Profilart_Hauptprofil_Aufdopplung", L"TST_Profilart_Hauptprofil_Rahmenprofil",
                                 L"TST_PROFILART_HAUPTPROFIL_RAHMENEINLEGER", L"TST_PROFILART_HAUPTPROFIL_FIBEINLEGER",
                                 L"TST_Profilart_Hauptprofil_Fluegel1Profil", L"TST_Profilart_Hauptprofil_Fluegel2Profil",
                                 L"TST_Profilart_Hauptprofil_FluegelEinleger", L"TST_Profilart_Hauptprofil_Kopplungsprofil",
                                 L"TST_Profilart_Hauptprofil_Kaempfer", L"TST_Profilart_Hauptprofil_Sprosse",
                                 L"TST_Profilart_Hauptprofil_SonstigesProfil"});
    // Both kinds share the eleven rows 0 to 10 and differ in the one appended as row 11: for hp it
    // switches the additional profiles 56 to 69, for bg position 49.
    Strings hp = haupt, bg = haupt;
    hp.push_back(Text(L"TST_Profilart_Zusatzprofil"));
    bg.push_back(Text(L"ROLL-ROLLLADENPROFIL"));
    // One case: the profile kind, the rows the page must list for it, the row that is checked and
    // the fields that must then be stored as set.
    struct Fall {
        int art;
        Strings zeilen;
        int zeile;
        std::vector<int> gesetzt;
    };
    // The additional-profile row does not cover the same range for every kind: with kinds 1, 2 and
    // 8 it ends at position 69, with kind 5 it reaches 70.
    const Fall faelle[] = {
        {1, hp, 0, Felder(1, 5)},
        {1, hp, 1, Felder(6, 9)},
        {1, hp, 3, Felder(14, 17)},
        {1, hp, 7, Felder(30, 32)},
        {1, hp, 8, Felder(33, 34)},
        {1, hp, 9, Felder(35, 40)},
        {1, hp, 10, Felder(41, 43)},
        {1, hp, 11, Felder(56, 69)},  // not position 70 nor the creation-only 71
        {4, bg, 6, Felder(26, 29)},
        {4, bg, 11, Felder(49, 49)},  // the roller-shutter box alone
        {2, Texte({L"TST_Profilart_Glasleiste", L"TST_Profilart_Zusatzprofil"}), 0, Felder(44, 46)},
        {2, Texte({L"TST_Profilart_Glasleiste", L"TST_Profilart_Zusatzprofil"}), 1, Felder(56, 69)},
        {3, Texte({L"TST_Profilart_Dichtung", L"TST_Profilart_Zusatzprofil"}), 0, Felder(50, 54)},
        {8, Texte({L"ROLL-ROLLLADENPROFIL", L"TST_Profilart_Zusatzprofil"}), 0, Felder(47, 48)},
        {8, Texte({L"ROLL-ROLLLADENPROFIL", L"TST_Profilart_Zusatzprofil"}), 1, Felder(56, 69)},
        {5, Texte({L"TST_Profilart_Zusatzprofil"}), 0, Felder(56, 70)},
    };
    Exklusiv();
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE("kind " + std::to_string(f.art) + " row " + std::to_string(f.zeile));
        // Each case gets a profile of its own, P0, P1 and so on, so no flag stored by an earlier
        // case can show up in a later one.
        T_ID id = AddProfil(L"P" + T_LStringW::Number(static_cast<long long>(n++)), f.art);
        Oeffnen(id);
        EXPECT_EQ(Zeilen(Kategorien()), f.zeilen);
        ASSERT_TRUE(Kategorien()->CheckRow(f.zeile, true));
        EXPECT_TRUE(Verwendung()->IsContentChanged());
        ASSERT_TRUE(Speichern());
        EXPECT_EQ(Gesetzt(GespeicherteVerwendung(id)), f.gesetzt);
        EXPECT_TRUE(Kategorien()->GetRow(f.zeile).checked);
        // Unchecking the row clears every flag it switched, and nothing is left to save.
        ASSERT_TRUE(Kategorien()->CheckRow(f.zeile, false));
        // This reads the model, which is already empty, while the database keeps the flags of the
        // first save. The save that follows is refused with the missing-usage message, so the
        // stored record still equals f.gesetzt.
        EXPECT_EQ(Gesetzt(Profil().GetZulVwRecord()), std::vector<int>{});
        Modal().AnswerMessage(L"TST_MSG_VERWENDUNG_FEHLT", T_MessageBox::ResOk);
        Speichern();
        EXPECT_EQ(Gesetzt(GespeicherteVerwendung(id)), f.gesetzt);
        // The refused change is still pending on the page. It is discarded before the next case
        // opens another profile.
        ASSERT_TRUE(Verwerfen());
        EXPECT_TRUE(Modal().AllAnswered());
    }
}

// The same four flags, positions 2, 54, 60 and 70, are shown in two ways. Grouped, they give 5 +
// 15 = 20 rows, where 54 and 70 add none of their own; with construction safety they give exactly
// four.
TEST_F(ProfileUsage, TheListOfChosenPositionsIsGroupedWithoutConstructionSafety) {
    T_ID hp = AddProfil(L"HP", 1);
    SetzeVerwendung(hp, {F::F_Aufdoppo, F::F_Glasfalzdaemmung, F::F_Trittprofil, F::F_ZusProfzuProf});
    Oeffnen(hp);
    // Doubling as a whole group; glass rebate insulation alone names no seal group; one
    // additional-profile flag lists the fifteen rows, the creation-only one among them.
    Strings erwartet = Positionstexte(1, 5);
    Strings zusatz = Positionstexte(56, 62);
    // Positions 56 to 62 fill seven rows, so this text stands eighth, ahead of 63 to 69. It has to
    // be placed by hand because it lies outside the range in position order.
    zusatz.push_back(Text(L"TST_Profilart_Zusatzprofil_8"));
    for (const auto& t : Positionstexte(63, 69)) zusatz.push_back(t);
    for (const auto& t : zusatz) erwartet.push_back(t);
    EXPECT_EQ(Zeilen(Verwendung()->GetAngewaehlt()), erwartet);

    // With construction safety one row per set position 1 to 70, in position order.
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    // The page is already open when the setting changes, so the model sends a change notice before
    // the list is read again.
    Profil().SetChanged(new IMvcMsg(L"183"));
    EXPECT_EQ(Zeilen(Verwendung()->GetAngewaehlt()),
              Texte({PositionNr(2)->textKey, PositionNr(54)->textKey, PositionNr(60)->textKey, PositionNr(70)->textKey}));
}

TEST_F(ProfileUsage, ADoubleClickTogglesTheRowAndAProfileWithoutUsageIsNotSaved) {
    T_ID hp = AddProfil(L"HP", 1);
    SetzeVerwendung(hp, {F::F_Aufdoppl, F::F_Basisprofil});
    Exklusiv();
    Oeffnen(hp);
    EXPECT_TRUE(Kategorien()->GetRow(0).checked);
    ASSERT_TRUE(Kategorien()->DoubleClickRow(0));
    EXPECT_FALSE(Kategorien()->GetRow(0).checked);
    // Unchecking row 0 takes the base-profile flag along with the doubling flag, which leaves the
    // list of chosen positions empty. Both checks look at unsaved state; the stored flag is read
    // after the refused save and is still 1.
    EXPECT_EQ(Profil().GetBasisprofil(), 0);
    EXPECT_EQ(Verwendung()->GetAngewaehlt()->GetRowCount(), 0);
    Modal().AnswerMessage(L"TST_MSG_VERWENDUNG_FEHLT", T_MessageBox::ResOk);
    Speichern();
    EXPECT_EQ(Modal().Messages().back().captionKey, T_LStringW(L"TST_VERWENDUNG_BEARBEITEN"));
    EXPECT_EQ(GespeicherteVerwendung(hp).GetBasisprofil(), 1);
    // A refused save must leave the page marked as changed, otherwise the user's edit would count
    // as saved although the database still has the old flags.
    EXPECT_TRUE(Verwendung()->IsContentChanged());
}

// ---- choose dialog

TEST_F(ProfileUsage, TheChooseDialogDecidesOnlyThePositionsItOffered) {
    T_ID hp = AddProfil(L"HP", 1);
    // Muntins 1 and 3; the creation-only doubling position, position 70 and the roller-shutter
    // box are set too: a main profile is never offered these three.
    SetzeVerwendung(hp, {F::F_SprosTyp1, F::F_SprosTyp3, F::F_ZusProfAufdopp, F::F_ZusProfzuProf, F::F_RollKasten});
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    Exklusiv();
    Oeffnen(hp);
    auto* knopf = Verwendung()->Get<T_PushButton>(T_Pac_View_ALU_ProfileBearbeitenVerwendung::ID_AUSWAEHLEN);

    // Cancelled: nothing changes.
    Strings angeboten;
    // Pool and set together make up what is offered. The two chosen muntins, 35 and 37, stand in
    // the set and are therefore missing from the pool, so both lists have to be read.
    Auswahl([&](T_ListView& pool, T_ListView& set) {
        angeboten = Zeilen(&pool);
        for (const auto& t : Zeilen(&set)) angeboten.push_back(t);
        EXPECT_EQ(Zeilen(&set), Texte({PositionNr(35)->textKey, PositionNr(37)->textKey}));
        return false;
    });
    ASSERT_TRUE(knopf->Click());
    Strings erwartet = Positionstexte(35, 40);
    for (const auto& t : Positionstexte(47, 48)) erwartet.push_back(t);
    for (const auto& t : Positionstexte(56, 69)) erwartet.push_back(t);
    // Set rows were appended behind the pool rows, so angeboten is not in position order. Sorting
    // both sides compares the content alone: 6 + 2 + 14 = 22 texts.
    std::sort(angeboten.begin(), angeboten.end());
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(angeboten, erwartet);
    EXPECT_FALSE(Verwendung()->IsContentChanged());
    EXPECT_EQ(Profil().GetSprosTyp1(), 1);

    // Confirmed with types 2 and 5 only.
    Auswahl([&](T_ListView& pool, T_ListView& set) {
        set.SelectRows({0, 1});
        // The remove button belongs to the dialog, not to the list, so it is looked up from the
        // root widget that the list sits in.
        T_Widget* root = set.GetRoot();
        root->Find<T_PushButton>(T_Pac_View_ChooseMemberList::ID_REMOVE)->Click();
        // The row is looked up by its text for each double click, because the pool's row numbers
        // shift as entries move between the lists.
        for (int n : {36, 39}) pool.DoubleClickRow(pool.FindRowByText(0, Text(PositionNr(n)->textKey)));
        return true;
    });
    ASSERT_TRUE(knopf->Click());
    EXPECT_TRUE(Verwendung()->IsContentChanged());
    ASSERT_TRUE(Speichern());
    T_Velmar_ProfilZulVw rec = GespeicherteVerwendung(hp);
    // Types 1 and 3 are replaced by 2 and 5. The three flags the dialog did not offer come through
    // unchanged, since confirming must not clear a position the user had no chance to see.
    EXPECT_EQ(Gesetzt(rec), (std::vector<int>{F::F_SprosTyp2, F::F_SprosTyp5, F::F_RollKasten, F::F_ZusProfzuProf,
                                              F::F_ZusProfAufdopp}));
    // Four rows for five stored flags: the row-per-position list ends at position 70, so
    // F_ZusProfAufdopp stays stored without being listed.
    EXPECT_EQ(Zeilen(Verwendung()->GetAngewaehlt()),
              Texte({PositionNr(36)->textKey, PositionNr(39)->textKey, PositionNr(49)->textKey, PositionNr(70)->textKey}));
    EXPECT_TRUE(Modal().AllAnswered());
}

// Steps through three states: neither condition met, edit access alone, then access with
// construction safety. The access alone frees the category list, while the choose button waits for
// both.
TEST_F(ProfileUsage, TheChooseButtonNeedsConstructionSafetyAndTheEditAccess) {
    T_ID hp = AddProfil(L"HP", 1);
    SetzeVerwendung(hp, {F::F_Pfosten});
    Oeffnen(hp);
    auto* knopf = Verwendung()->Get<T_PushButton>(T_Pac_View_ALU_ProfileBearbeitenVerwendung::ID_AUSWAEHLEN);
    EXPECT_FALSE(knopf->IsEnabled());
    EXPECT_FALSE(Kategorien()->IsEnabled());
    Exklusiv();
    EXPECT_FALSE(knopf->IsEnabled());
    EXPECT_TRUE(Kategorien()->IsEnabled());
    T_TSTUserSettings::GetUserSettings().SetKonstruktionsicherheit(true);
    // Exklusiv is called again after the setting has changed, and the button's state is read after
    // that.
    Exklusiv();
    EXPECT_TRUE(knopf->IsEnabled());
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(4711));
    // Unsaved changes keep the exclusive-access command off; new is never offered here.
    knopf->SetFocus();
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1214));
    ASSERT_TRUE(Kategorien()->CheckRow(1, true));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1214));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1200));
}

// ---- colour code, assignment, unit

TEST_F(ProfileUsage, AColourCodeTheKindCannotShowSurvivesASave) {
    T_ID dichtung = AddProfil(L"DI", 3);
    SetzeVerwendung(dichtung, {F::F_DichtBld});
    // Neither value is one that the page offers for kind 3. They are written straight to the
    // record so that the test can see whether a save replaces them with what the boxes show.
    SetzeProfil(dichtung, [](T_Velmar_ProfileAllg& p) { p.SetFarbkennzeichen(4); p.SetMengeneinheit(1); });
    Exklusiv();
    Oeffnen(dichtung);
    T_ComboBox* farbe = Verwendung()->GetFarbkz();
    ASSERT_EQ(farbe->GetEntries().size(), 2u);
    EXPECT_EQ(farbe->GetEntries()[0].text, Text(L"TST_Farbkennzeichen_Dichtungen"));
    EXPECT_EQ(farbe->GetText(), Text(L"TST_Farbkennzeichen_Farbneutral"));
    EXPECT_TRUE(farbe->IsReadOnly());
    EXPECT_TRUE(Verwendung()->GetEinheit()->IsReadOnly());
    // A seal offers metre only; the stored piece is kept as well.
    ASSERT_TRUE(Kategorien()->CheckRow(1, true));
    ASSERT_TRUE(Speichern());
    // No message may come up: the box shows another text than the stored code 4 stands for, but
    // the user changed nothing there, so there is no colour change to ask about.
    EXPECT_TRUE(Modal().Messages().empty());
    EXPECT_EQ(GespeichertesProfil(dichtung).GetFarbkennzeichen(), 4);
    EXPECT_EQ(GespeichertesProfil(dichtung).GetMengeneinheit(), 1);
    EXPECT_EQ(GespeicherteVerwendung(dichtung).GetTrittprofil(), 1);
}

TEST_F(ProfileUsage, AChangedColourCodeIsAskedForAndTheUnitOfAnArticleIsSaved) {
    T_ID artikel = AddProfil(L"ZA", 5, true);
    SetzeVerwendung(artikel, {F::F_AbdeckEndkappe});
    SetzeProfil(artikel, [](T_Velmar_ProfileAllg& p) { p.SetFarbkennzeichen(1); });
    Exklusiv();
    Oeffnen(artikel);
    T_ComboBox* farbe = Verwendung()->GetFarbkz();
    T_ComboBox* einheit = Verwendung()->GetEinheit();
    EXPECT_FALSE(farbe->IsReadOnly());
    ASSERT_EQ(einheit->GetEntries().size(), 2u);
    EXPECT_EQ(einheit->GetText(), T_TSTFormatFactory::GibMasseinheit_Meter());

    // The unit alone reaches the database.
    ASSERT_TRUE(einheit->Choose(1));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeichertesProfil(artikel).GetMengeneinheit(), 1);

    // One colour for an article shows no assignment (main profiles only).
    ASSERT_TRUE(farbe->Choose(1));
    EXPECT_FALSE(Verwendung()->GetZuordnung()->IsVisible());
    Modal().AnswerMessage(L"TST_MSG_FarbkzAendern", T_MessageBox::ResNo);
    Speichern();
    EXPECT_EQ(Modal().Messages().back().buttons, T_MessageBox::YesNo);
    EXPECT_EQ(Modal().Messages().back().icon, T_MessageBox::Information);
    EXPECT_EQ(GespeichertesProfil(artikel).GetFarbkennzeichen(), 1);

    // Emptied between the two saves, so that the code found below can come from the confirmed save
    // alone.
    Profil().ClearSentCodes();
    Modal().AnswerMessage(L"TST_MSG_FarbkzAendern", T_MessageBox::ResYes);
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeichertesProfil(artikel).GetFarbkennzeichen(), 2);
    const auto& codes = Profil().GetSentCodes();
    EXPECT_NE(std::find(codes.begin(), codes.end(), T_LStringW(L"TST_Farbkennzeichen_Geaendert")), codes.end());
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(ProfileUsage, AOneColourMainProfileShowsAndKeepsItsColourAssignment) {
    T_ID hp = AddProfil(L"HP", 1);
    T_ID gl = AddProfil(L"GL", 2);
    SetzeVerwendung(hp, {F::F_Blendrahmenl});
    SetzeVerwendung(gl, {F::F_Glaslinnen});
    for (const T_ID& id : {hp, gl})
        SetzeProfil(id, [](T_Velmar_ProfileAllg& p) { p.SetFarbkennzeichen(2); p.SetFarbZuordnung(2); });
    Exklusiv();
    Oeffnen(gl);
    EXPECT_FALSE(Verwendung()->GetZuordnung()->IsVisible());
    // The assignment box is hidden for this kind. Saving another change shows that a hidden value
    // is carried along: the stored assignment stays 2.
    ASSERT_TRUE(Kategorien()->CheckRow(1, true));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeichertesProfil(gl).GetFarbZuordnung(), 2);

    Oeffnen(hp);
    T_ComboBox* zuordnung = Verwendung()->GetZuordnung();
    ASSERT_TRUE(zuordnung->IsVisible());
    EXPECT_EQ(zuordnung->GetText(), Text(L"TST_FARBZUORDNUNG_FALZBEREICH"));
    ASSERT_TRUE(zuordnung->Choose(1));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeichertesProfil(hp).GetFarbZuordnung(), 1);
    EXPECT_EQ(GespeichertesProfil(hp).GetFarbkennzeichen(), 2);
}

// ---- the usage variant follows mullions, transoms and inserts

TEST_F(ProfileUsage, SavingDropsTheUsageVariantOnlyOfProfilesThatHaveNone) {
    struct Fall {
        std::vector<int> vorher;
        int neueZeile;  // row of the category list the user checks
        int erwartet;
    };
    const Fall faelle[] = {
        {{F::F_Pfosten}, 1, 5},       // still a mullion
        {{F::F_BldEinlegerl}, 1, 5},  // a frame insert keeps its variant
        {{F::F_BldKonterl}, 1, 5},    // as does a fixed-glazing insert
        {{F::F_Blendrahmenl}, 9, 0},  // none of them: the variant goes
    };
    Exklusiv();
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(n);
        T_ID id = AddProfil(L"V" + T_LStringW::Number(static_cast<long long>(n++)), 1);
        SetzeVerwendung(id, f.vorher);
        // Each profile starts with usage variant 5 and a width of 60. The width is checked after
        // the save to show that dropping the variant resets that one field and not the whole
        // dimension record.
        SetzeMasse(id, [](T_Velmar_ProfilMasse& m) { m.SetVerwendung(5); m.SetProfBreite(60.0); });
        Oeffnen(id);
        // Sets the row to the opposite of its present state, so the save has a change to write
        // whichever state the row starts in.
        ASSERT_TRUE(Kategorien()->CheckRow(f.neueZeile, !Kategorien()->GetRow(f.neueZeile).checked));
        ASSERT_TRUE(Speichern());
        EXPECT_EQ(GespeicherteMasse(id).GetVerwendung(), f.erwartet);
        EXPECT_EQ(GespeicherteMasse(id).GetProfBreite(), 60.0);
    }
}

// The usage record and the dropped usage variant are written together: when the dimension
// write fails, the user is told, nothing is stored and the page keeps its change for a retry.
TEST_F(ProfileUsage, AFailedDimensionWriteIsShownAndStoresNothing) {
    Exklusiv();
    T_ID id = AddProfil(L"V", 1);
    SetzeVerwendung(id, {F::F_Blendrahmenl});
    SetzeMasse(id, [](T_Velmar_ProfilMasse& m) { m.SetVerwendung(5); });
    const T_Velmar_ProfilZulVw vorher = GespeicherteVerwendung(id);
    Oeffnen(id);
    ASSERT_TRUE(Kategorien()->CheckRow(9, !Kategorien()->GetRow(9).checked));
    // The usage record takes the first write, the dimension record's usage variant the second.
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    // The lambda reports success only when the save returns true and the page is no longer marked
    // as changed. The helper expects that to fail and the database to be as before, so a usage
    // record written without its dimension record would be noticed.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(2), [&] { return Speichern() && !Verwendung()->IsContentChanged(); }));
    EXPECT_TRUE(Verwendung()->IsContentChanged());
    EXPECT_EQ(GespeicherteMasse(id).GetVerwendung(), 5);
    // The same pending change is saved again, now without the fault, and both records arrive: the
    // variant becomes 0 and the usage record differs from vorher.
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeicherteMasse(id).GetVerwendung(), 0);
    EXPECT_FALSE(GespeicherteVerwendung(id) == vorher);
}

TEST_F(ProfileUsage, TheActivationIsOfferedAfterASaveWhenTheGroupHasSeries) {
    // The hook's lambda captures nothing, so the counter has to be static. It is set to 0 by a
    // separate statement because a static initialiser would run once per process, not once per
    // test run.
    static int aufrufe;
    aufrufe = 0;
    ALU_ProfilAktivieren::Setze([](T_PacRunMode* mode, T_Pac_Basis*) {
        ++aufrufe;
        // The hook receives the run mode as an owning pointer and has to delete it.
        delete mode;
    });
    T_ID hp = AddProfil(L"HP", 1);
    SetzeVerwendung(hp, {F::F_Riegel});
    Exklusiv();
    Oeffnen(hp);
    ASSERT_TRUE(Kategorien()->CheckRow(0, true));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(aufrufe, 0);
    T_VelmarBO_SerienAllg serie;
    serie.Rec().SetProfilgruppe(gruppe);
    serie.Rec().SetKurzbezeichnung(L"S1");
    T_Error err;
    ASSERT_TRUE(serie.Insert(WorkSpace(), err));
    // A second change is needed for a second save. With a series now stored in the profile's
    // group, that save calls the hook once; the first one, without a series, did not.
    ASSERT_TRUE(Kategorien()->CheckRow(1, true));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(aufrufe, 1);
    // The hook is set through a static call and would outlive the test, along with its lambda, if
    // it were not taken back.
    ALU_ProfilAktivieren::Setze(nullptr);
}

TEST_F(ProfileUsage, WithoutTheEditAccessNothingIsWritten) {
    T_ID hp = AddProfil(L"HP", 1);
    SetzeVerwendung(hp, {F::F_Riegel});
    Oeffnen(hp);
    EXPECT_FALSE(Kategorien()->CheckRow(0, true));
    // A save without the access is refused by the model and shown.
    Profil().SetAufdoppl(1);
    Verwendung()->DatenGeaendert();
    Modal().AnswerMessage({}, T_MessageBox::ResOk);
    Speichern();
    EXPECT_EQ(GespeicherteVerwendung(hp).GetAufdoppl(), 0);
}

}  // namespace
