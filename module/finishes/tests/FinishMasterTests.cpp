/*
 * Checks the master data of finishes through the running module: the colour code text, the palette
 * entries and the finish groups. Most tests fill the catalogue, take the exclusive access, open a
 * list through its tree node, and then run a command or double-click a row. Dialogs and messages
 * are answered from a queue, so the answers must be queued, in the order the module asks, before
 * the action that opens them. Afterwards the tests compare the rows on screen with the records
 * read back from the store, and AllAnswered shows that no queued answer was left over.
 */
#include "module/finishes/tests/FinishFixture.h"
#include "platform/framework/Settings.h"
#include "platform/widgets/MultiLanguageText.h"
#include "platform/widgets/Resource.h"

namespace {

using Strings = std::vector<T_LStringW>;
using RP = T_Velmar_AusfPalTech;
using RG = T_Velmar_AusfGruppe;

TEST(FinishColourCode, RedGreenAndBlueAsThreeDigitGroups) {
    struct Fall {
        const wchar_t *rot, *gruen, *blau, *text;
    };
    // With red present, each part is padded to three digits and an empty part counts as zero, so
    // 5, 128 and nothing give 005-128-000. An empty red empties the whole text, whatever green and
    // blue hold. Of a longer value the last three digits stay: 1234 gives 234.
    for (const Fall& f : std::vector<Fall>{{L"5", L"128", L"", L"005-128-000"},
                                           {L"255", L"255", L"255", L"255-255-255"},
                                           {L"0", L"7", L"42", L"000-007-042"},
                                           {L"", L"12", L"34", L""},
                                           {L"1234", L"1", L"1", L"234-001-001"}})
        EXPECT_EQ(ALU_Ausf::FarbcodeText(f.rot, f.gruen, f.blau), T_LStringW(f.text)) << T_LStringW(f.rot).ToUtf8();
}

class FinishPalette : public FinishTest {
protected:
    T_ALU_ListPageView* Liste() { return Seite(L"T_Pac_ALU_ListeAusfPalette"); }
    // Selects the tree node and then focuses the list, before a test queries or runs commands on
    // it.
    void Oeffnen() {
        Click(13);
        Liste()->GetListe()->SetFocus();
    }
    // Reads from the store, not from the screen. Sorting by attribute matches the row order the
    // tests expect in the list, so with the plain catalogue index 0 is S and index 1 is W in both.
    std::vector<RP> Palette() { return Gespeichert<RP>({{"Hersteller", musterbau}}, {{"Attribut"}}); }
};

TEST_F(FinishPalette, TheNodeListsTheActiveManufacturersEntries) {
    Start();
    Oeffnen();
    // W was inserted before S, so this also checks the sorting. Z belongs to ZETA and must not
    // appear.
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"S", L"W"}));
    EXPECT_EQ(Spalte(Liste()->GetListe(), 1), (Strings{L"Schwarz", L"Weiß"}));
    EXPECT_FALSE(Enabled(1200)) << "creating writes: it needs the exclusive access";
    EXPECT_FALSE(Enabled(1212)) << "the palette has no save as";
    Exklusiv();
    EXPECT_TRUE(Enabled(1200));
}

TEST_F(FinishPalette, CreateAndEditRefuseTakenAttributesAndNames) {
    Start();
    Exklusiv();
    Oeffnen();
    T_ListView* list = Liste()->GetListe();
    // New: a taken attribute first, then an empty one, then one with a taken finish text (a new
    // entry's text is not compared) and a colour.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_ANLEGEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_CheckBox>(24)->IsChecked()) << "a new entry starts active";
        return w.Find<T_Edit>(6)->Type(L"W");
    });
    // A refused confirm shows its message and then the dialog again, so dialog and message answers
    // alternate until an input is accepted.
    Modal().AnswerMessage(L"TST_MSG_AF_Palette_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_ANLEGEN", [](T_DialogWindow& w) { return w.Find<T_Edit>(6)->Type(L""); });
    Modal().AnswerMessage(L"TST_ATTRIBUT_FEHLT", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_ANLEGEN", [](T_DialogWindow& w) {
        // 300 lies above the upper limit of 255. R itself is free, so the colour value is what
        // gets refused.
        return w.Find<T_Edit>(6)->Type(L"R") && w.Find<T_Edit>(9)->Type(L"300");
    });
    Modal().AnswerMessage(L"ALU_MSG_FARBWERT_0_255", T_MessageBox::ResOk);
    // The reopened dialog keeps what was typed: R is still in the attribute field and is not typed
    // again, while 5 replaces the refused 300. Blue stays empty and shows as 000 in the colour
    // code below.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_ANLEGEN", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(7)->Type(L"Weiß") && w.Find<T_Edit>(9)->Type(L"5") && w.Find<T_Edit>(10)->Type(L"128") &&
               w.Find<T_Edit>(12)->Type(L"3000");
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(list), (Strings{L"R", L"S", L"W"}));
    // The test has selected nothing itself, so this checks that the list moves to the row just
    // created.
    EXPECT_EQ(Liste()->EineZeile()->GetColumnText(0), L"R");
    EXPECT_EQ(Liste()->EineZeile()->GetColumnText(2), L"005-128-000");
    auto stored = Palette();
    // R sorts before S and W, which makes the new entry stored[0].
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].GetAusftext(), L"Weiß");
    EXPECT_EQ(stored[0].GetRalTon(), L"3000");
    EXPECT_EQ(stored[0].GetAktiv(), 1);

    // Edit: another entry's finish text is refused, its own kept; a rename to a taken attribute
    // is refused, to a free one accepted.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(7)->GetText(), L"Schwarz");
        return w.Find<T_Edit>(7)->Type(L"Weiß");
    });
    Modal().AnswerMessage(L"TST_MSG_AF_Bezeichnung_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [](T_DialogWindow& w) {
        // Putting the entry's own text back clears the first refusal, so that the taken attribute
        // W is what the second confirm runs into.
        return w.Find<T_Edit>(7)->Type(L"Schwarz") && w.Find<T_Edit>(6)->Type(L"W");
    });
    Modal().AnswerMessage(L"TST_MSG_AF_Palette_vorhanden", T_MessageBox::ResOk);
    // Only the attribute is typed; Schwarz is still in the text field from the previous round, as
    // the stored record confirms below.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [](T_DialogWindow& w) { return w.Find<T_Edit>(6)->Type(L"SW"); });
    ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(0, L"S")));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(list), (Strings{L"R", L"SW", L"W"}));
    // The order is now R, SW, W, so index 1 is the renamed entry.
    EXPECT_EQ(Palette()[1].GetAusftext(), L"Schwarz");

    // Delete.
    list->SetSelection({list->FindRowByText(0, L"R")});
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Run(1201));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(list), (Strings{L"SW", L"W"}));
    // Reads the store as well, since a row could vanish from the list while its record remains.
    EXPECT_EQ(Palette().size(), 2u);
}

// An entry made with another's finish text keeps it when edited; giving it a third entry's text
// is still refused.
TEST_F(FinishPalette, AnEntryThatSharesItsFinishTextCanBeEdited) {
    Start();
    Exklusiv();
    Oeffnen();
    T_ListView* list = Liste()->GetListe();
    // Schwarz already belongs to S. No message is queued here, because creating does not compare
    // finish texts.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_ANLEGEN", [](T_DialogWindow& w) {
        return w.Find<T_Edit>(6)->Type(L"R") && w.Find<T_Edit>(7)->Type(L"Schwarz");
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(7)->GetText(), L"Schwarz");
        // Changes a field that has nothing to do with the shared text, so that a comparison of the
        // unchanged text would show up as a message.
        return w.Find<T_Edit>(12)->Type(L"9005");
    });
    ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(0, L"R")));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(Modal().Messages().empty()) << "its own finish text is no other's";
    auto stored = Palette();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].GetAusftext(), L"Schwarz");
    EXPECT_EQ(stored[0].GetRalTon(), L"9005");
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [](T_DialogWindow& w) { return w.Find<T_Edit>(7)->Type(L"Weiß"); });
    Modal().AnswerMessage(L"TST_MSG_AF_Bezeichnung_vorhanden", T_MessageBox::ResOk);
    // The refusal brings the dialog back, so one more answer is needed to close it. Returning
    // false leaves the entry as it was, which the last line checks.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(0, L"R")));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Palette()[0].GetAusftext(), L"Schwarz");
}

// The panel's print-text button starts the print texts of the selected entries.
TEST_F(FinishPalette, ThePrintTextButtonMakesThePrintTexts) {
    Start();
    Exklusiv();
    Oeffnen();
    // Control ids count per window: 8 is this button on the page, but the colour button in the
    // palette editor and the separator field in the group editor.
    auto* knopf = Liste()->Get<T_PushButton>(8);
    ASSERT_NE(knopf, nullptr) << "the panel has the print-text button";
    EXPECT_TRUE(knopf->IsShown());
    // Row 1 is W, the same entry as Palette()[1] below.
    ASSERT_TRUE(Liste()->GetListe()->SelectRows({1}));
    EXPECT_TRUE(knopf->IsEnabled());
    Modal().AnswerMessage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT_EINTRAEGE", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"FRM_AUFTRSTATUS_FERTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(knopf->Click());
    EXPECT_TRUE(Modal().AllAnswered());
    // The print text is stored as bytes holding several languages, so it has to be loaded into a
    // text object before the user's language can be compared.
    T_MultiLanguageRTFText text(2);
    text.SetFromMultiLanguageText(Palette()[1].GetDruckText());
    EXPECT_EQ(text.GetText(TGetSettings().GetLanguage()), L"Weiß");
}

TEST_F(FinishPalette, ASystemColourFillsTheEntryAndTheColourDialogItsColour) {
    Start();
    Exklusiv();
    Oeffnen();
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [this](T_DialogWindow& w) {
        // Queued inside the callback because the chooser opens from button 21 while the editor is
        // still open. The fields are already filled when Click returns, so they can be checked at
        // once.
        Modal().AnswerDialog(L"ALU_SYSTEMFARBE_WAEHLEN", Zeile(L"SF-SILBER"));
        EXPECT_TRUE(w.Find<T_PushButton>(21)->Click());
        EXPECT_EQ(w.Find<T_Edit>(6)->GetText(), L"SF-SILBER");
        EXPECT_EQ(w.Find<T_Edit>(7)->GetText(), L"Silbermetallic");
        EXPECT_EQ(w.Find<T_Edit>(9)->GetText(), L"192");
        EXPECT_EQ(w.Find<T_Edit>(11)->GetText(), L"7");
        EXPECT_EQ(w.Find<T_Edit>(12)->GetText(), L"9006");
        EXPECT_EQ(w.Find<T_PushButton>(21)->GetText(), L"SF-SILBER");
        // A cancelled colour dialog changes nothing; a confirmed one sets the three fields.
        Modal().AnswerColor(0x010203, false);
        EXPECT_TRUE(w.Find<T_PushButton>(8)->Click());
        // Green would be 2 if the cancelled colour 0x010203 had been taken over; 190 comes from
        // the system colour.
        EXPECT_EQ(w.Find<T_Edit>(10)->GetText(), L"190");
        return true;
    });
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(0, L"W")));
    EXPECT_TRUE(Modal().AllAnswered());
    auto stored = Palette();
    ASSERT_EQ(stored.size(), 2u);
    // The choice also replaced the attribute W. S sorts before SF-SILBER, so the changed entry is
    // still at index 1.
    EXPECT_EQ(stored[1].GetAttribut(), L"SF-SILBER");
    EXPECT_EQ(stored[1].GetSystemFarbe(), ids[L"SF-SILBER"]);
    // The print text has no check in the dialog above; it must have come along from the system
    // colour.
    EXPECT_EQ(stored[1].GetDruckText(), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(ALU_Ausf::FarbcodeText(stored[1].GetFarbeRot(), stored[1].GetFarbeGruen(), stored[1].GetFarbeBlau()), L"192-190-007");

    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [this](T_DialogWindow& w) {
        // The colour is packed as red, green, blue from the high byte down: 0x0A, 0x0B and 0x0C
        // are 10, 11 and 12, hence 010-011-012 in the list.
        Modal().AnswerColor(0x0A0B0C, true);
        EXPECT_TRUE(w.Find<T_PushButton>(8)->Click());
        return true;
    });
    // The row has to be looked up under its new attribute, as W no longer exists.
    ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(0, L"SF-SILBER")));
    EXPECT_EQ(list->GetRow(list->FindRowByText(0, L"SF-SILBER")).GetColumnText(2), L"010-011-012");
}

// The swatch beside the three colour fields follows what stands in them: as the entry opens, with
// each value typed (cut to its low eight bits, as the colour is stored), and after the colour dialog;
// without red the entry has no colour, and the swatch shows none (-1), not black.
TEST_F(FinishPalette, TheSwatchShowsTheColourOfTheThreeFields) {
    Start();
    Exklusiv();
    Oeffnen();
    auto swatch = [](T_DialogWindow& w) { return w.Find<T_PictureViewer>(22)->GetDrawOptions().backgroundColor; };
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PictureViewer>(22)->IsVisible());
        EXPECT_EQ(swatch(w), -1) << "an entry without values shows no colour";
        // The steps build on each other, so their order matters. Red 255 alone gives 0xFF0000,
        // green 128 adds 0x80, and blue 300 is cut to 300 - 256 = 44, which is 0x2C. Clearing red
        // removes the colour, and typing x into green does not bring it back. With red 0 the
        // colour returns as 0x00002C, where x counts as zero and the cut blue is still there. A
        // blank in red is treated like an empty field.
        struct { int feld; const wchar_t* text; int farbe; } faelle[] = {
            {9, L"255", 0xFF0000}, {10, L"128", 0xFF8000}, {11, L"300", 0xFF802C}, {9, L"", -1},        {10, L"x", -1},
            {9, L"0", 0x00002C},   {9, L" ", -1}};
        for (const auto& f : faelle) {
            EXPECT_TRUE(w.Find<T_Edit>(f.feld)->Type(f.text));
            EXPECT_EQ(swatch(w), f.farbe) << T_LStringW(f.text).ToUtf8();
        }
        // The dialog also replaces the blue 300, which would be refused on confirming. The fields
        // now hold 16, 32 and 48.
        Modal().AnswerColor(0x102030, true);
        EXPECT_TRUE(w.Find<T_PushButton>(8)->Click());
        EXPECT_EQ(swatch(w), 0x102030);
        // 48 is 0x30, the value blue already has, so the entry is stored with the same colour the
        // swatch just showed.
        return w.Find<T_Edit>(11)->Type(L"48");
    });
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(0, L"W")));
    EXPECT_TRUE(Modal().AllAnswered());
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [&](T_DialogWindow& w) {
        EXPECT_EQ(swatch(w), 0x102030) << "a stored entry opens with its colour";
        // Leaves the editor without saving; this second opening serves to look at the stored
        // colour.
        return false;
    });
    ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(0, L"W")));
    EXPECT_TRUE(Modal().AllAnswered());
}

// The editor opened without the exclusive access shows read-only fields, and a confirm writes
// nothing: the write itself checks the access.
TEST_F(FinishPalette, WithoutTheAccessNothingIsWritten) {
    Start();
    Oeffnen();
    const auto vorher = Palette();
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [](T_DialogWindow& w) {
        for (int id : {6, 7, 9, 10, 11, 12}) EXPECT_TRUE(w.Find<T_Edit>(id)->IsReadOnly()) << id;
        // Confirms despite the read-only fields, so that the refusal has to come from the write.
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    // The editor comes back after the refusal and has to be closed without another attempt to
    // save.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSPALETTE_BEARBEITEN", [](T_DialogWindow&) { return false; });
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(0, L"W")));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Palette().size(), vorher.size());
}

// ---------------------------------------------------------------- groups

class FinishGroups : public FinishTest {
protected:
    T_ALU_ListPageView* Liste() { return Seite(L"T_Pac_ALU_ListeAusfGruppe"); }
    void Oeffnen() {
        Click(14);
        Liste()->GetListe()->SetFocus();
    }
    // Sorted by short name, so the catalogue gives EL at index 0 and PU at index 1. ZG belongs to
    // ZETA and is left out.
    std::vector<RG> Gruppen() { return Gespeichert<RG>({{"Hersteller", musterbau}}, {{"Kurzbezeichnung"}}); }
    // Read from the resources instead of being spelled out, so the tests use the same text as the
    // module in whatever language is set. No new group may take this name, neither as short name
    // nor as description.
    static T_LStringW Standard() { return TGetResource().GetText(L"TST_Farbkennzeichen_farbneutral"); }
};

TEST_F(FinishGroups, ANewGroupIsRefusedInTheOrderOfTheChecks) {
    Start();
    Exklusiv();
    Oeffnen();
    struct Fall {
        T_LStringW kurz, bez, meldung;
    };
    // The rows follow the order of the checks. The first one breaks two rules at once, an empty
    // short name and the standard description, and the expected message shows which check wins.
    // The last two each pair one free name with one taken by the catalogue.
    const std::vector<Fall> faelle{
        {L"", Standard(), L"TST_MSG_AusfGr_Standard"},       // the standard check comes first
        {Standard(), L"x", L"TST_MSG_AusfGr_Standard"},
        {L"", L"", L"TST_MSG_Kurzbez_Fehlt"},               // both empty: only the short name
        {L"NEU", L"", L"TST_BEZEICHNUNG_FEHLT"},
        {L"EL", L"Frei", L"TST_MSG_AF_Gruppe_vorhanden"},
        {L"NEU", L"Gruppe PU", L"TST_MSG_AF_Bezeichnung_vorhanden"},
    };
    for (const Fall& f : faelle) {
        // The loop just queues; the callbacks run later, inside the single Run(1200). Each
        // therefore carries its own copy of the case.
        Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_ANLEGEN", [f](T_DialogWindow& w) {
            // Types both fields every time, even empty ones, because the reopened dialog still
            // holds the values of the previous case.
            return w.Find<T_Edit>(4)->Type(f.kurz) && w.Find<T_Edit>(6)->Type(f.bez);
        });
        Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
    }
    // A short name of another manufacturer is free here; the code offered first is two-colour.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_ANLEGEN", [](T_DialogWindow& w) {
        auto* code = w.Find<T_ComboBox>(5);
        EXPECT_EQ(code->GetEntries().size(), 5u) << "code 4 is never offered";
        EXPECT_EQ(code->GetCurrent(), 0);
        // ZG exists for ZETA, so being accepted here shows that names are compared within one
        // manufacturer.
        return w.Find<T_Edit>(4)->Type(L"ZG") && w.Find<T_Edit>(6)->Type(L"Dichtung grau") && Waehle(code, TGetResource().GetText(L"TST_FALZDICHTUNG")) &&
               w.Find<T_Edit>(8)->Type(L"/");
    });
    ASSERT_TRUE(Run(1200));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(Liste()->GetListe()), (Strings{L"EL", L"PU", L"ZG"}));
    auto g = Gruppen();
    ASSERT_EQ(g.size(), 3u);
    // The code was picked by its text; this checks the number behind that entry.
    EXPECT_EQ(g[2].GetFarbkz(), 3);
    EXPECT_EQ(g[2].GetTrennzeichen(), L"/");
}

TEST_F(FinishGroups, EditingKeepsItsOwnNamesAndRefusesOthers) {
    Start();
    Exklusiv();
    Oeffnen();
    T_ListView* list = Liste()->GetListe();
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_ComboBox>(5)->IsReadOnly()) << "a stored group keeps its code";
        EXPECT_FALSE(w.Find<T_Edit>(6)->IsReadOnly());
        // Changes the short name alone, so the taken PU is the one reason for a refusal.
        return w.Find<T_Edit>(4)->Type(L"PU");
    });
    Modal().AnswerMessage(L"TST_MSG_AF_Gruppe_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", [](T_DialogWindow& w) {
        // With its own short name EL back in place the entry passes the first check and fails on
        // the description of PU.
        return w.Find<T_Edit>(4)->Type(L"EL") && w.Find<T_Edit>(6)->Type(L"Gruppe PU");
    });
    Modal().AnswerMessage(L"TST_MSG_AF_Bezeichnung_vorhanden", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", [](T_DialogWindow& w) {
        // EL remains in the short name field. Confirming the group's own two names must not count
        // as a duplicate.
        return w.Find<T_Edit>(6)->Type(L"Gruppe EL") && w.Find<T_Edit>(8)->Type(L"|");
    });
    ASSERT_TRUE(list->DoubleClickRow(list->FindRowByText(0, L"EL")));
    EXPECT_TRUE(Modal().AllAnswered());
    // EL sorts first, so index 0 is the edited group.
    EXPECT_EQ(Gruppen()[0].GetTrennzeichen(), L"|");
    EXPECT_EQ(Gruppen()[0].GetFarbkz(), 1);
}

TEST_F(FinishGroups, SaveAsCopiesTheGroupUnderNewNames) {
    Start();
    Exklusiv();
    Oeffnen();
    T_ListView* list = Liste()->GetListe();
    list->SetSelection({list->FindRowByText(0, L"PU")});
    // Confirms with both fields empty; as with a new group, the missing short name is reported
    // first.
    Modal().AnswerDialog(L"TST_AUSFGR_SAVEAS", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(3)->GetText(), L"") << "nothing of the source is shown";
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    // Both names are taken, and the message for the short name is the one expected.
    Modal().AnswerDialog(L"TST_AUSFGR_SAVEAS", [](T_DialogWindow& w) { return w.Find<T_Edit>(3)->Type(L"EL") && w.Find<T_Edit>(4)->Type(L"Gruppe PU"); });
    Modal().AnswerMessage(L"TST_MSG_AF_Gruppe_vorhanden", T_MessageBox::ResOk);
    // "Gruppe PU" is the description of the source itself. Unlike an edit, a copy gets no
    // exception for it, since the source stays in the list.
    Modal().AnswerDialog(L"TST_AUSFGR_SAVEAS", [](T_DialogWindow& w) { return w.Find<T_Edit>(3)->Type(L"PU2") && w.Find<T_Edit>(4)->Type(L"Gruppe PU"); });
    Modal().AnswerMessage(L"TST_MSG_AF_Bezeichnung_vorhanden", T_MessageBox::ResOk);
    // PU2 was accepted and is still in its field, so the description is all that needs replacing.
    Modal().AnswerDialog(L"TST_AUSFGR_SAVEAS", [](T_DialogWindow& w) { return w.Find<T_Edit>(4)->Type(L"Pulver zwei"); });
    ASSERT_TRUE(Run(1212));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(list), (Strings{L"EL", L"PU", L"PU2"}));
    auto g = Gruppen();
    ASSERT_EQ(g.size(), 3u);
    EXPECT_EQ(g[2].GetBezeichnung(), L"Pulver zwei");
    // 2 is the code the catalogue gives PU. The dialog callbacks never set it, so it must come
    // from the source.
    EXPECT_EQ(g[2].GetFarbkz(), 2) << "the copy keeps the technical code";
    EXPECT_EQ(g[2].GetHersteller(), musterbau);
}

}  // namespace

namespace {

// The print texts of the selected entries become their finish texts in the user's language;
// without the access the command is off and the model refuses.
TEST_F(FinishPalette, PrintTextsAreMadeFromTheFinishTexts) {
    Start();
    Oeffnen();
    T_ListView* l = Liste()->GetListe();
    // Rows are selected here, so the missing access is what keeps the command off.
    ASSERT_TRUE(l->SelectRows({0, 1}));
    EXPECT_FALSE(Enabled(1247));
    Exklusiv();
    // The opposite case: the access is there, but with no selection the command has nothing to
    // work on.
    ASSERT_TRUE(l->SelectRows({}));
    EXPECT_FALSE(Enabled(1247));
    ASSERT_TRUE(l->SelectRows({1}));
    ASSERT_TRUE(Enabled(1247));
    // Answering no ends the command without a closing message, and the print text must still be
    // empty. The same command is then run again and confirmed.
    Modal().AnswerMessage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT_EINTRAEGE", T_MessageBox::ResNo);
    ASSERT_TRUE(Run(1247));
    EXPECT_TRUE(Palette()[1].GetDruckText().empty());
    Modal().AnswerMessage(L"TST_SOLLEN_DRUCKTEXTE_GENERIERT_EINTRAEGE", T_MessageBox::ResYes);
    Modal().AnswerMessage(L"FRM_AUFTRSTATUS_FERTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(Run(1247));
    EXPECT_TRUE(Modal().AllAnswered());
    // One read after the run serves both checks, the selected W at index 1 and the untouched S at
    // index 0.
    const auto p = Palette();
    T_MultiLanguageRTFText text(2);
    text.SetFromMultiLanguageText(p[1].GetDruckText());
    EXPECT_EQ(text.GetText(TGetSettings().GetLanguage()), L"Weiß");
    EXPECT_TRUE(p[0].GetDruckText().empty()) << "an entry not selected keeps its print text";
}

}  // namespace
