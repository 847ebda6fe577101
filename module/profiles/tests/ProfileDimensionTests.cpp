/*
 * Works the dimension tabs of the profile editor as a user would and checks what they show, refuse
 * and store. A typical test inserts a profile, writes its usages and dimensions to the store,
 * opens it, turns to a tab, types or clicks, saves, and compares the record read back from the
 * store. Dialogs and messages are modal, so their answers are queued before the action that raises
 * them, and AllAnswered shows that none was left over. Fields take input only once Exklusiv has
 * granted the access. Language and access are global state, so code that changes them between
 * cases puts them back.
 */
#include "module/profiles/tests/ProfileTabFixture.h"
#include "module/formulas/FormelTab.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "platform/core/UserManager.h"
#include "module/choosers/XListen.h"
#include "module/profiles/dimensions/VerwAsymProfil.h"
#include "platform/widgets/Grid.h"
#include "platform/framework/Settings.h"

namespace {

using M = T_Velmar_ProfilMasse;

// Helpers to type into a tab, read it and answer its dialogs. Each copes with a control the tab
// does not have, so a wrong id shows up as a failed check and not as a crash.
class ProfileDimensions : public ProfileTabTest {
protected:
    // A field the user types into; false when the field refused it.
    static bool Tippe(T_ALU_ProfilMasseView* view, int id, const T_LStringW& text) {
        T_Edit* e = view->Feld(id);
        return e && e->Type(text);
    }
    // The marker for a missing field cannot equal a formatted number, so a comparison with Zahl
    // fails and prints the reason.
    static T_LStringW Anzeige(T_ALU_ProfilMasseView* view, int id) {
        T_Edit* e = view->Feld(id);
        return e ? e->GetText() : T_LStringW(L"<none>");
    }
    // False for a hidden control and for an absent one alike, so a negative check does not prove
    // that the control exists.
    static bool Sichtbar(T_ALU_ProfilMasseView* view, int id) {
        T_Widget* w = view->Element(id);
        return w && w->IsVisible();
    }
    // The split-bar chooser: the user picks the row of that short name.
    void WaehleImChooser(const T_LStringW& dialogKey, const T_LStringW& kurz) {
        // The name is captured by value because the answer runs only when the dialog opens, after
        // this method has returned.
        Modal().AnswerDialog(dialogKey, [kurz](T_DialogWindow& w) {
            T_ListView* list = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            int row = list ? list->FindRowByText(0, kurz) : -1;
            EXPECT_GE(row, 0);
            // The result closes the chooser: true confirms the selected row, false cancels. An
            // unknown name therefore cancels, besides failing the check above.
            return row >= 0 && list->SelectRows({row});
        });
    }
    // Queues one answer for the usage variant dialog. What act returns decides whether the dialog
    // is confirmed (true) or cancelled (false). Each opening uses up one answer, so a dialog that
    // asks again needs another.
    void VerwendungsDialog(std::function<bool(T_GridWidget&)> act) {
        Modal().AnswerDialog(L"TST_FORMEL", [act](T_DialogWindow& w) {
            T_GridWidget* grid = w.Find<T_GridWidget>(T_Pac_View_ALU_VerwAsymProfil::ID_GRID);
            EXPECT_NE(grid, nullptr);
            return grid && act(*grid);
        });
    }
};

// ---- every tab round trips its fields per kind

struct Feld {
    // One field of a round trip: the text typed on the tab and the number the stored record must
    // then hold.
    int id;
    const wchar_t* eingabe;  // what the user types (German number format)
    // Pointer to the getter that is applied to the record read back, so one loop can check
    // different columns: after "60,5" in field 9 of the main profile tab, GetProfBreite has to
    // give 60.5.
    double (M::*gespeichert)() const;
    double wert;
};

// One profile to create and one tab to fill in. The last two members have defaults, so only an
// article or a profile sold by the piece has to name them.
struct Fall {
    const char* name;
    int art;
    int tab;
    // Set before the profile is opened, because the usages help decide which fields a tab shows
    // and lets the user edit.
    std::vector<int> verwendung;
    std::vector<Feld> felder;
    bool artikel = false;
    int einheit = 0;
};

// One entry that must be refused: the field, the text typed and a passage the message has to
// contain.
struct Bereichsfall { int feld; const wchar_t* eingabe; const wchar_t* erwartet; };

// Adds the way from a tab number to its view, which lets the table-driven tests treat all five
// dimension tabs alike, and the check of refused entries shared by the two languages.
class ProfileDimensionRoundTrip : public ProfileDimensions {
public:
    // Types each case into the main profile's dimension tab: refused, with the message naming
    // what was typed and what is expected; nothing changes.
    void PruefeBereiche(const wchar_t* sprache, const std::vector<Bereichsfall>& faelle) {
        // Language is set before Oeffne, since a tab made earlier would keep its former number
        // format and texts.
        TGetSettings().SetLanguage(sprache);
        TGetResource().SetLanguage(sprache);
        Exklusiv();
        T_ID id = AddProfil(L"R1", 1);
        Oeffne(id);
        ASSERT_TRUE(WaehleTab(12));
        T_ALU_ProfilMasseView* view = View(12);
        ASSERT_NE(view, nullptr);
        for (const Bereichsfall& c : faelle) {
            SCOPED_TRACE(T_LStringW(c.eingabe).ToUtf8());
            T_LStringW vorher = Anzeige(view, c.feld);
            // One answer per pass, because each refused entry raises one message.
            Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
            EXPECT_FALSE(Tippe(view, c.feld, c.eingabe));
            // Stops the test when no message came, as back() on an empty list is undefined.
            ASSERT_FALSE(Modal().Messages().empty());
            const T_LStringW& text = Modal().Messages().back().text;
            // Looks for a passage and not for the whole text, so the wording around the expected
            // range may differ.
            EXPECT_NE(text.find(c.erwartet), T_LStringW::npos) << text.ToUtf8();
            EXPECT_NE(text.find(c.eingabe), T_LStringW::npos) << "the message names what was typed";
            // The refused text must not stay in the field: the number shown before comes back, and
            // the tab does not count as changed.
            EXPECT_EQ(Anzeige(view, c.feld), vorher);
            EXPECT_FALSE(view->IsContentChanged());
        }
        EXPECT_TRUE(Modal().AllAnswered());
        // Back to German, because the other tests type numbers with a decimal comma.
        TGetSettings().SetLanguage(L"de");
        TGetResource().SetLanguage(L"de");
    }
    // Returns the common base of the views. A number that is not a dimension tab gives null, which
    // the callers assert against before they use the view.
    T_ALU_ProfilMasseView* View(int tab) {
        switch (tab) {
        case 12: return MasseHP();
        case 4: return MasseEinfach();
        case 17: return MasseRoll();
        case 16: return MasseBaugruppe();
        case 13: return Fuellgen();
        default: return nullptr;
        }
    }
};

TEST_F(ProfileDimensionRoundTrip, EveryTabWritesWhatTheUserTypedAndShowsItAgain) {
    using F = T_VelmarFields_ProfilZulVw;
    // Control ids count per tab, so the same id means different columns: 12 stores TechnAbwickl on
    // tab 12, Gewicht on tab 4 and RedGlaseinstand on tab 16. The entry "-3,5" shows that the
    // glass inset reduction, unlike the widths, may be negative.
    const std::vector<Fall> faelle = {
        {"main profile", 1, 12, {F::F_Blendrahmenl},
         {{9, L"60,5", &M::GetProfBreite, 60.5}, {10, L"40", &M::GetInnBreite, 40.0}, {11, L"2,25", &M::GetProfStaerke, 2.25},
          {12, L"180,4", &M::GetTechnAbwickl, 180.4}, {13, L"170,1", &M::GetMechAbwickl, 170.1},
          {14, L"1,234", &M::GetGewicht, 1.234}, {18, L"-3,5", &M::GetRedGlaseinstand, -3.5},
          {26, L"12,125", &M::GetThmomentIx, 12.125}, {28, L"8,5", &M::GetThmomentIy, 8.5},
          {32, L"24", &M::GetBreiteProfilDaemmzone, 24.0}}},
        // The cross-section of a simple profile is shown only; an article's is edited.
        {"glazing bead", 2, 4, {F::F_Glaslinnen, F::F_Glasfalzpro},
         {{10, L"50", &M::GetTechnAbwickl, 50.0}, {11, L"45", &M::GetMechAbwickl, 45.0}, {12, L"0,3", &M::GetGewicht, 0.3},
          {20, L"3,25", &M::GetEinstandGlasdichtung, 3.25}}},
        {"article", 5, 4, {F::F_Dichtecke},
         {{7, L"20", &M::GetProfBreite, 20.0}, {8, L"18", &M::GetInnBreite, 18.0}, {9, L"15,5", &M::GetProfStaerke, 15.5},
          {12, L"0,125", &M::GetGewicht, 0.125}}, true},
        // A connector sold by the piece edits its length.
        {"connector", 7, 4, {}, {{12, L"0,2", &M::GetGewicht, 0.2}, {17, L"250,5", &M::GetLaengeVerbinder, 250.5}}, false, 1},
        {"compound component", 6, 4, {}, {{10, L"14", &M::GetTechnAbwickl, 14.0}, {11, L"13", &M::GetMechAbwickl, 13.0}}},
        {"seal", 3, 4, {F::F_DichtGlas},
         {{10, L"30", &M::GetTechnAbwickl, 30.0}, {12, L"0,05", &M::GetGewicht, 0.05},
          {20, L"1,5", &M::GetEinstandOffsetDichtung, 1.5}}},
        {"additional profile", 5, 4, {F::F_Trittprofil},
         {{10, L"12", &M::GetTechnAbwickl, 12.0}, {11, L"11", &M::GetMechAbwickl, 11.0}, {12, L"2", &M::GetGewicht, 2.0}}},
        {"roller shutter", 8, 17, {F::F_Rolladenprofil},
         {{10, L"90", &M::GetTechnAbwickl, 90.0}, {11, L"80", &M::GetMechAbwickl, 80.0}, {12, L"0,9", &M::GetGewicht, 0.9},
          {17, L"8,5", &M::GetNutbreite, 8.5}, {19, L"6", &M::GetNuttiefe, 6.0}}},
        {"assembly", 4, 16, {F::F_Fluegel1l},
         {{6, L"77", &M::GetProfBreite, 77.0}, {7, L"60", &M::GetInnBreite, 60.0}, {8, L"3", &M::GetProfStaerke, 3.0},
          {12, L"4,5", &M::GetRedGlaseinstand, 4.5}, {19, L"30", &M::GetBreiteProfilDaemmzone, 30.0}}},
        {"filling generator", 1, 13, {F::F_Fluegel1l, F::F_Blendrahmenl},
         {{20, L"1", &M::GetAbzugFlgLOR_Aus, 1.0}, {21, L"2", &M::GetAbzugFlgU_Aus, 2.0}, {22, L"3", &M::GetAbzugStulp1_Aus, 3.0},
          {23, L"4", &M::GetAbzugStulp2_Aus, 4.0}, {24, L"5,5", &M::GetAbzugFlgLOR_Inn, 5.5}, {25, L"6", &M::GetAbzugFlgU_Inn, 6.0},
          {26, L"7", &M::GetAbzugStulp1_Inn, 7.0}, {27, L"8", &M::GetAbzugStulp2_Inn, 8.0}, {28, L"9,75", &M::GetAbzugBld, 9.75}}},
    };
    Exklusiv();
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The running number keeps the short names apart: R0, R1 and so on.
        T_ID id = AddProfil(L"R" + T_LStringW::Number(static_cast<long long>(n++)), f.art, f.artikel);
        SetzeVerwendung(id, f.verwendung);
        // Written to the store before the profile is opened, so the tab comes up with the right
        // fields editable. For the connector, unit 1 is what opens field 17.
        SetzeProfil(id, [&](T_Velmar_ProfileAllg& p) { p.SetMengeneinheit(f.einheit); });
        Oeffne(id);
        ASSERT_TRUE(WaehleTab(f.tab));
        T_ALU_ProfilMasseView* view = View(f.tab);
        ASSERT_NE(view, nullptr);
        for (const Feld& feld : f.felder) EXPECT_TRUE(Tippe(view, feld.id, feld.eingabe)) << feld.id;
        ASSERT_TRUE(Speichern());
        // Read from the store and not from the editor, which would show the typed numbers even if
        // the save had lost them.
        T_Velmar_ProfilMasse rec = GespeicherteMasse(id);
        for (const Feld& feld : f.felder) EXPECT_DOUBLE_EQ((rec.*feld.gespeichert)(), feld.wert) << feld.id;
        // Opened again, every field shows the stored number in the user's format.
        Oeffne(id);
        ASSERT_TRUE(WaehleTab(f.tab));
        // The view fetched before the second opening is still used: opening a profile refills the
        // tab's view and does not replace it.
        for (const Feld& feld : f.felder) {
            T_Edit* e = view->Feld(feld.id);
            double gelesen = 0;
            // Reads the shown text with the field's own format, so the number of decimals
            // displayed does not matter: "60,5" and "60,50" would both give 60.5.
            ASSERT_TRUE(dynamic_cast<T_NumberValidator*>(e->GetValidator())->GetFormat().Parse(e->GetText(), gelesen));
            EXPECT_DOUBLE_EQ(gelesen, feld.wert) << feld.id;
        }
        // Filling the fields from the record must not count as an edit, or the editor would offer
        // to save an untouched profile.
        EXPECT_FALSE(view->IsContentChanged());
    }
    EXPECT_TRUE(Modal().AllAnswered());
}

// Another connection changed the profile while the editor showed it, the same field the user
// changes here among it. The save is refused; the user asks to read the profile again: the tab
// shows the stored values, and so does every tab seen before when the user turns to it.
TEST_F(ProfileDimensionRoundTrip, ReadAgainAfterARefusedSaveRedrawsEveryTabFromTheStoredProfile) {
    Exklusiv();
    // The change has to come from another connection, so that the editor still holds the old
    // record when it saves.
    auto second = env->OpenSecondConnection();
    ASSERT_TRUE(second);
    T_ID id = AddProfil(L"R1", 1);
    SetzeVerwendung(id, {F::F_Blendrahmenl});
    // Starting values: the other connection later turns 10 into 20 and 5 into 7, while the user
    // types 30 over the 10.
    SetzeMasse(id, [](M& m) {
        m.SetProfBreite(10.0);
        m.SetInnBreite(5.0);
    });
    T_Error err;
    T_VelmarBO_ProfFormelHp formel;
    formel.Rec().SetProfil(id);
    formel.Rec().SetVerbindungIndex(0);
    // This text appears in column 2 of the formula list. The other connection replaces it with AM,
    // which shows whether that tab was redrawn.
    formel.Rec().SetFormel(L"LM");
    ASSERT_TRUE(formel.Insert(WorkSpace(), err));
    Oeffne(id);
    // The user has looked at each tab once.
    for (int tab : {5, 1, 12}) ASSERT_TRUE(WaehleTab(tab));
    auto* formeln = TabPac<T_Pac_ALU_ProfileBearbeitenFormelnHp>()->GetView()->GetListe();
    auto* allgemein = TabPac<T_Pac_ALU_HauptProfileBearbAllgemein>()->GetView();
    ASSERT_EQ(formeln->GetRow(0).GetColumnText(2), T_LStringW(L"LM"));

    // Changes three records in one transaction, one for each tab looked at. If one of them cannot
    // be loaded, the function returns false and the assertion stops the test before the conflict
    // is tried.
    ASSERT_TRUE(ALU_InTransaction(*second, err, [&](IWorkSpace& w, T_Error& e) {
        auto masse = T_RecordStore::SelectAs<T_Velmar_ProfilMasse>(w, {{"Profil", id}}, {}, e);
        auto profil = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(w, id, e);
        auto zeile = T_RecordStore::LoadAs<T_Velmar_ProfFormelHp>(w, formel.GetKid(), e);
        if (masse.size() != 1 || !profil || !zeile) return false;
        masse[0]->SetProfBreite(20.0);
        masse[0]->SetInnBreite(7.0);
        profil->SetBezeichnung(L"dort benannt");
        zeile->SetFormel(L"AM");
        return T_RecordStore::Update(w, *masse[0], e) && T_RecordStore::Update(w, *profil, e) && T_RecordStore::Update(w, *zeile, e);
    })) << ErrorText(err).ToUtf8();

    T_ALU_ProfilMasseView* view = View(12);
    // Collides with the other connection on the same field: the store holds 20 by now, the editor
    // still worked from 10.
    ASSERT_TRUE(Tippe(view, 9, L"30"));
    // Yes is the answer that reads the profile again. The entry of 30 is given up with it.
    Modal().AnswerMessage(L"ALU_MSG_DATENSATZ_GEAENDERT", T_MessageBox::ResYes);
    Speichern();
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_DOUBLE_EQ(GespeicherteMasse(id).GetProfBreite(), 20.0) << "nothing overwritten";
    EXPECT_EQ(Anzeige(view, 9), Zahl(20.0));
    // The user did not touch this field, yet it must show the 7 as well: the whole record is read
    // again, not just the field in conflict.
    EXPECT_EQ(Anzeige(view, 10), Zahl(7.0));
    EXPECT_FALSE(view->IsContentChanged());
    ASSERT_TRUE(WaehleTab(1));
    EXPECT_EQ(allgemein->Get<T_Edit>(5)->GetText(), L"dort benannt");
    ASSERT_TRUE(WaehleTab(5));
    EXPECT_EQ(formeln->GetRow(0).GetColumnText(2), T_LStringW(L"AM"));
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(T_CommandManager::CMD_SAVE_PAGE)) << "nothing left to save";
}

// ---- number ranges

// A size of the cross-section is never negative; every refusal says what the field expects, in
// the user's language and number format (the tab takes the language it was made in).
TEST_F(ProfileDimensionRoundTrip, ANumberOutsideItsRangeIsRefusedWithTheRangeInGerman) {
    using HP = T_Pac_View_ALU_ProfileBearbeitenMasseHP;
    // The value 10000 lies just above the upper limit of 9999,99. The moment of inertia has a
    // lower limit only, so its message names 0 and no upper end.
    PruefeBereiche(L"de", {{HP::ID_INNBREITE, L"-5", L"eine Zahl von 0 bis 9999,99, z. B. 12,5"},
                                  {HP::ID_BREITE, L"10000", L"eine Zahl von 0 bis 9999,99, z. B. 12,5"},
                                  {HP::ID_IX, L"-1", L"eine Zahl ab 0, z. B. 12,5"}});
}

TEST_F(ProfileDimensionRoundTrip, ANumberInAnotherFormatIsRefusedWithTheFormatInEnglish) {
    using HP = T_Pac_View_ALU_ProfileBearbeitenMasseHP;
    // In English "12,5" is refused for its comma although 12.5 lies within the range, whereas "-5"
    // can be read but lies below it. The glass inset has no limits, so its message gives just an
    // example.
    PruefeBereiche(L"en", {{HP::ID_INNBREITE, L"12,5", L"a number from 0 to 9999.99, e.g. 12.5"},
                                  {HP::ID_INNBREITE, L"-5", L"a number from 0 to 9999.99, e.g. 12.5"},
                                  {HP::ID_GLASEINSTAND, L"abc", L"a number, e.g. 12.5"}});
}

// ---- the exclusive access

// Without the exclusive access no bound field takes typing and no choose button opens its
// chooser, and the tab stays unchanged; with it, every one takes input again.
TEST_F(ProfileDimensionRoundTrip, WithoutTheAccessNoFieldOrChooseButtonTakesInput) {
    using F = T_VelmarFields_ProfilZulVw;
    using HP = T_Pac_View_ALU_ProfileBearbeitenMasseHP;
    using BG = T_Pac_View_ALU_ProfileMasse_Baugruppe;
    // One tab with the ids of its fields and of its choose buttons, kept apart because fields are
    // tried by typing and buttons by clicking.
    struct Tab {
        int art, tab;
        std::vector<int> verwendung, felder, knoepfe;
    };
    // Both profiles are mullions because that usage brings up the usage variant button; an
    // assembly without a usage hides it.
    const Tab tabs[] = {
        {1, 12, {F::F_Pfosten},
         {HP::ID_BREITE, HP::ID_INNBREITE, HP::ID_STAERKE, HP::ID_TECHN, HP::ID_MECH, HP::ID_GEWICHT, HP::ID_GLASEINSTAND,
          HP::ID_IX, HP::ID_IY, HP::ID_DAEMMZONE},
         {HP::ID_FALZKZ_INN, HP::ID_FALZKZ_AUS, HP::ID_VERWENDUNG, HP::ID_VERBINDERKZ}},
        {4, 16, {F::F_Pfosten},
         {BG::ID_BREITE, BG::ID_INNBREITE, BG::ID_STAERKE, BG::ID_GLASEINSTAND, BG::ID_DAEMMZONE},
         {BG::ID_FALZKZ_INN, BG::ID_FALZKZ_AUS, BG::ID_VERWENDUNG, BG::ID_VGT}},
    };
    int n = 0;
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.tab);
        T_ID id = AddProfil(L"Z" + T_LStringW::Number(static_cast<long long>(n++)), t.art);
        SetzeVerwendung(id, t.verwendung);
        Oeffne(id);
        ASSERT_TRUE(WaehleTab(t.tab));
        T_ALU_ProfilMasseView* view = View(t.tab);
        ASSERT_NE(view, nullptr);
        // The number 5 would be accepted with the access, so a refusal here can only come from the
        // missing access.
        for (int f : t.felder) EXPECT_FALSE(Tippe(view, f, L"5")) << f;
        // No dialog answer is queued, as a click without the access must not open a chooser.
        for (int k : t.knoepfe) EXPECT_FALSE(view->Get<T_PushButton>(k)->Click()) << k;
        EXPECT_FALSE(view->IsContentChanged());
        // Granted while the profile stays open: the controls have to follow the access at once,
        // without the profile being opened again.
        Exklusiv();
        for (int f : t.felder) EXPECT_TRUE(view->Feld(f)->AcceptsInput()) << f;
        for (int k : t.knoepfe) EXPECT_TRUE(view->Element(k)->AcceptsInput()) << k;
        // Takes the access away again, because the next tab starts with the check that nothing
        // takes input.
        TGetProfUserManager().SetExclusiveAccess(false);
        T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
        T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
    }
}

// ---- every row of every tab's table

// Walks each tab's own binding table, so a field added to a table is covered here without a new
// test: without the access nothing takes input; with it exactly the rows the table makes editable
// for that kind do, and what the user typed or ticked there is stored and shown again.
TEST_F(ProfileDimensionRoundTrip, EveryBoundFieldFollowsTheAccessAndRoundTrips) {
    struct Tab {
        const char* name;
        int art, tab;
        std::vector<int> verwendung;
        bool artikel = false;
        int einheit = 0;
        // Set for the one case in which no shown row is editable. It makes the count below strict
        // both ways: a tab that wrongly locked everything would otherwise pass with nothing tried.
        bool nichtsEditierbar = false;
    };
    // The two connectors differ in their unit only, 1 against 0, and so cover a row that is locked
    // for one profile and open for another of the same kind.
    const Tab tabs[] = {
        {"main profile", 1, 12, {F::F_Blendrahmenl}},
        {"glazing bead", 2, 4, {F::F_Glaslinnen, F::F_Glasfalzpro}},
        {"seal", 3, 4, {F::F_DichtGlas, F::F_Glasfalzdaemmung}},
        {"article", 5, 4, {F::F_Dichtecke}, true},
        {"connector by the piece", 7, 4, {}, false, 1},
        {"connector by the metre", 7, 4, {}, false, 0},
        {"roller shutter", 8, 17, {F::F_Rolladenprofil}},
        {"assembly", 4, 16, {F::F_Fluegel1l}},
        {"filling generator, sash", 1, 13, {F::F_Fluegel1l}},
        {"filling generator, frame", 1, 13, {F::F_Blendrahmenl}},
        {"filling generator, neither", 1, 13, {F::F_Pfosten}, false, 0, true},
    };
    int n = 0;
    for (const Tab& t : tabs) {
        SCOPED_TRACE(t.name);
        T_ID id = AddProfil(L"B" + T_LStringW::Number(static_cast<long long>(n++)), t.art, t.artikel);
        SetzeVerwendung(id, t.verwendung);
        SetzeProfil(id, [&](T_Velmar_ProfileAllg& p) { p.SetMengeneinheit(t.einheit); });
        Oeffne(id);
        ASSERT_TRUE(WaehleTab(t.tab));
        T_ALU_ProfilMasseView* view = View(t.tab);
        // Both are needed before the table is taken by reference.
        ASSERT_TRUE(view && view->Bindungen());
        const auto& table = view->Bindungen()->Table();
        // Picks the rows to check: the control must exist and be visible for the open profile, and
        // rows of kind Access are left out. It is evaluated anew at each call, since visibility
        // depends on the profile.
        auto shown = [&](const T_ALU_ProfilBindung& b) {
            T_Widget* w = view->Element(b.id);
            return w && w->IsVisible() && b.kind != T_BindKind::Access;
        };
        for (const auto& b : table)
            if (shown(b)) {
                EXPECT_FALSE(view->Element(b.id)->AcceptsInput()) << "without the access: " << b.id;
            }

        Exklusiv();
        // Expected number per control id. Ticks are kept as 1.0 and 0.0, so numbers and check
        // boxes can be compared the same way after the save.
        std::map<int, double> erwartet;
        int editierbar = 0;
        for (const auto& b : table) {
            if (!shown(b)) continue;
            // A row takes input when its access is not Never, it has a setter and its lock does
            // not hold for the open profile. The lock is optional, so it is tested for before it
            // is called.
            const bool soll = b.access != T_BindAccess::Never && b.value.set && !(b.lockedWhen && b.lockedWhen(Profil()));
            T_Widget* w = view->Element(b.id);
            EXPECT_EQ(w->AcceptsInput(), soll) << b.id;
            if (!soll) continue;
            ++editierbar;
            if (b.kind == T_BindKind::Number) {
                // Each id gets a number of its own, so two rows bound to each other's column would
                // be noticed: id 12 gives 22.25, id 13 gives 23.25. A quarter is exact in binary
                // and needs just two decimals.
                double wert = 10.0 + b.id + 0.25;
                EXPECT_TRUE(view->Feld(b.id)->Type(Zahl(wert))) << b.id;
                erwartet[b.id] = wert;
            } else if (b.kind == T_BindKind::Check) {
                auto* c = dynamic_cast<T_CheckBox*>(w);
                ASSERT_NE(c, nullptr);
                // Turned to the opposite of what is shown, so the tick is a real change whatever
                // the profile started with.
                bool neu = !c->IsChecked();
                EXPECT_TRUE(c->Check(neu)) << b.id;
                erwartet[b.id] = neu ? 1.0 : 0.0;
            }
        }
        EXPECT_EQ(editierbar == 0, t.nichtsEditierbar);
        // Where nothing could be edited there is nothing to save, and the test goes straight on to
        // open the profile again.
        if (editierbar > 0) {
            ASSERT_TRUE(Speichern());
        }
        // Loads the stored record into Profil(), from which the bindings read below; otherwise
        // they would return the values just typed.
        Oeffne(id);
        ASSERT_TRUE(WaehleTab(t.tab));
        for (const auto& b : table) {
            auto it = erwartet.find(b.id);
            if (it == erwartet.end()) continue;
            // The getters return values of different types, so each is converted to a double
            // before it is compared. If that gives no double, get_if returns null and the test
            // stops.
            T_Value v = ALU_ConvertValue(T_FieldType::Double, b.value.get(Profil()));
            const double* d = std::get_if<double>(&v);
            ASSERT_NE(d, nullptr) << b.id;
            EXPECT_DOUBLE_EQ(*d, it->second) << "stored: " << b.id;
        }
        EXPECT_FALSE(view->IsContentChanged());
        TGetProfUserManager().SetExclusiveAccess(false);
        T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
        T_TSTUserSettings::GetUserSettings().SetPacAccess(1);
    }
    EXPECT_TRUE(Modal().AllAnswered());
}

// ---- hidden and read-only fields keep what is stored

TEST_F(ProfileDimensions, FieldsTheUsagesHideKeepTheirStoredValues) {
    using F = T_VelmarFields_ProfilZulVw;
    Exklusiv();
    // A sash: the frame deduction is shown as 0 and read-only; a frame profile without a usage
    // variant; a glazing bead without glass rebate profile.
    T_ID fluegel = AddProfil(L"FL", 1);
    SetzeVerwendung(fluegel, {F::F_Fluegel1o});
    // Values the tabs hide, lock or show rounded. Each must outlive a save that is made for some
    // other field.
    SetzeMasse(fluegel, [](M& m) {
        m.SetAbzugBld(7.5);
        m.SetVerwendung(2);
        m.SetProfBreite(12.345);
        m.SetTuerBandMassLeft(4.4);
    });
    Oeffne(fluegel);
    ASSERT_TRUE(WaehleTab(13));
    // The field shows 0 although 7.5 is stored. Writing back what is shown would destroy the
    // deduction, which the check after the save would reveal.
    EXPECT_EQ(Anzeige(Fuellgen(), 28), Zahl(0));
    EXPECT_FALSE(Fuellgen()->Feld(28)->AcceptsInput());
    EXPECT_TRUE(Tippe(Fuellgen(), 20, L"2,5"));
    ASSERT_TRUE(Fuellgen()->Get<T_CheckBox>(17)->Check(true));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeicherteMasse(fluegel).GetAbzugBld(), 7.5);
    EXPECT_EQ(GespeicherteMasse(fluegel).GetAbzugFlgLOR_Aus(), 2.5);
    EXPECT_TRUE(GespeicherteMasse(fluegel).GetEinsatzfuellung());

    ASSERT_TRUE(WaehleTab(12));
    EXPECT_FALSE(Sichtbar(MasseHP(), 20));
    // The text shown is rounded, the stored number is not. Only a field the user typed into may be
    // written, or 12.345 would shrink to the displayed decimals.
    EXPECT_EQ(Anzeige(MasseHP(), 9), Zahl(12.345));
    EXPECT_TRUE(Sichtbar(MasseHP(), 36));
    EXPECT_FALSE(MasseHP()->Feld(36)->AcceptsInput());
    // Edits a neighbouring field so that the record really is saved; without a change the checks
    // below would prove nothing.
    EXPECT_TRUE(Tippe(MasseHP(), 10, L"33"));
    ASSERT_TRUE(Speichern());
    T_Velmar_ProfilMasse rec = GespeicherteMasse(fluegel);
    // Neither the variant nor the width the display rounds is lost.
    EXPECT_EQ(rec.GetVerwendung(), 2);
    EXPECT_EQ(rec.GetProfBreite(), 12.345);
    EXPECT_EQ(rec.GetInnBreite(), 33.0);
    EXPECT_EQ(rec.GetTuerBandMassLeft(), 4.4);

    T_ID glas = AddProfil(L"GL", 2);
    SetzeVerwendung(glas, {F::F_Glaslinnen});
    // Without the glass rebate usage, field 19 is hidden, and the save of field 10 must leave this
    // number alone.
    SetzeMasse(glas, [](M& m) { m.SetRedGlaseinstand(3.3); });
    Oeffne(glas);
    ASSERT_TRUE(WaehleTab(4));
    EXPECT_FALSE(Sichtbar(MasseEinfach(), 19));
    EXPECT_TRUE(Sichtbar(MasseEinfach(), 23));
    EXPECT_TRUE(Tippe(MasseEinfach(), 10, L"44"));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeicherteMasse(glas).GetRedGlaseinstand(), 3.3);
    EXPECT_EQ(GespeicherteMasse(glas).GetTechnAbwickl(), 44.0);
}

// ---- refused numbers

TEST_F(ProfileDimensions, ANumberTheFormatCannotReadIsRefusedAndNothingChanges) {
    T_ID hp = AddProfil(L"HP", 1);
    // The two fields that will refuse input start with numbers other than 0, so a refusal that
    // cleared them would be seen.
    SetzeMasse(hp, [](M& m) { m.SetTechnAbwickl(10.0); m.SetGewicht(1.5); });
    Exklusiv();
    Oeffne(hp);
    ASSERT_TRUE(WaehleTab(12));
    // A trailing letter, a point where German expects a comma, two commas, and no number at all.
    // In particular "12.5" must not be taken for 125.
    const wchar_t* falsch[] = {L"12,3x", L"12.5", L"1,2,3", L"abc"};
    for (const wchar_t* text : falsch) {
        Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
        EXPECT_FALSE(Tippe(MasseHP(), 12, text)) << T_LStringW(text).ToUtf8();
        EXPECT_EQ(Anzeige(MasseHP(), 12), Zahl(10.0));
    }
    // One message for each refused entry, counted before the fifth refusal below.
    EXPECT_EQ(Modal().Messages().size(), 4u);
    EXPECT_TRUE(Modal().Messages().back().text.find(L"abc") != T_LStringW::npos);
    EXPECT_FALSE(MasseHP()->IsContentChanged());
    // A valid entry next to the refused ones is all that is saved.
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    EXPECT_FALSE(Tippe(MasseHP(), 14, L"x"));
    // The only valid entry. It makes the record worth saving, while the refused "x" in field 14
    // must leave Gewicht at 1.5.
    EXPECT_TRUE(Tippe(MasseHP(), 13, L"7,5"));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeicherteMasse(hp).GetTechnAbwickl(), 10.0);
    EXPECT_EQ(GespeicherteMasse(hp).GetGewicht(), 1.5);
    EXPECT_EQ(GespeicherteMasse(hp).GetMechAbwickl(), 7.5);
    EXPECT_TRUE(Modal().AllAnswered());
}

// ---- usage variant of asymmetric profiles

TEST_F(ProfileDimensions, TheVariantDialogReturnsRowAndTextAndTheTabStoresTheIndex) {
    using F = T_VelmarFields_ProfilZulVw;
    T_ID pfosten = AddProfil(L"PF", 1);
    SetzeVerwendung(pfosten, {F::F_Pfosten});
    Exklusiv();
    Oeffne(pfosten);
    ASSERT_TRUE(WaehleTab(12));
    auto* knopf = MasseHP()->Get<T_PushButton>(T_Pac_View_ALU_ProfileBearbeitenMasseHP::ID_VERWENDUNG);
    auto* bild = MasseHP()->Get<T_PictureViewer>(T_Pac_View_ALU_ProfileBearbeitenMasseHP::ID_BILD_VERWENDUNG);
    ASSERT_TRUE(knopf->IsVisible());
    // A new profile holds index 0, and the button shows the text of that variant.
    EXPECT_EQ(knopf->GetText(), Text(L"TST_FLG+FIB_FLG+FIB"));

    // Seven variants for a mullion; the third confirmed.
    VerwendungsDialog([&](T_GridWidget& grid) {
        // Row 0 of the grid is the heading, so the seven variants fill rows 1 to 7 and row n
        // stands for index n - 1.
        EXPECT_EQ(grid.GetDataRowCount(), 7);
        EXPECT_EQ(grid.GetCellText(0, 1), Text(L"TST_SEITE1_VERWENDBAR"));
        EXPECT_EQ(grid.GetCellText(7, 0), Text(L"TST_NURFIB_NURFIB_GLASLEISTEAUSSEN"));
        EXPECT_EQ(grid.GetCellStyle(5, 2).picture, T_LStringW(L"TST_WECHSEL07"));
        return grid.SelectRows({3});
    });
    // The click returns only after the dialog has closed, so the button and the picture can be
    // checked right away.
    ASSERT_TRUE(knopf->Click());
    EXPECT_EQ(knopf->GetText(), Text(L"TST_FLG+FIB_FLG+FIBAUSSEN"));
    EXPECT_EQ(bild->GetPicture(), T_LStringW(L"TST_WECHSEL04"));
    EXPECT_TRUE(MasseHP()->IsContentChanged());
    ASSERT_TRUE(Speichern());
    // Row 3 was confirmed, hence index 2.
    EXPECT_EQ(GespeicherteMasse(pfosten).GetVerwendung(), 2);

    // It opens on the variant held; confirming without a row is refused: the index is never -1.
    // A double click confirms.
    VerwendungsDialog([](T_GridWidget& grid) {
        // The stored index 2 is turned back into row 3 when the dialog opens.
        EXPECT_EQ(grid.GetSelectedRows(), std::vector<int>{3});
        return grid.SelectRows({});
    });
    // Three answers are used up by one click: the first confirms with no row selected, this one
    // dismisses the message, and the next serves the dialog when it asks again.
    Modal().AnswerMessage(L"TST_MSG_VERWENDUNG_WAEHLEN", T_MessageBox::ResOk);
    VerwendungsDialog([](T_GridWidget& grid) {
        // The double click has already confirmed row 6, so the false returned afterwards does not
        // cancel: index 5 is stored.
        grid.DoubleClickCell(6, 2);
        return false;
    });
    ASSERT_TRUE(knopf->Click());
    EXPECT_EQ(knopf->GetText(), Text(L"TST_NURFIB_FLG+FIBAUSSEN"));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeicherteMasse(pfosten).GetVerwendung(), 5);

    // Cancelled: nothing changes.
    VerwendungsDialog([](T_GridWidget& grid) {
        // A row is selected before cancelling, to show that the selection alone has no effect.
        grid.SelectRows({1});
        return false;
    });
    ASSERT_TRUE(knopf->Click());
    EXPECT_FALSE(MasseHP()->IsContentChanged());
    EXPECT_EQ(knopf->GetText(), Text(L"TST_NURFIB_FLG+FIBAUSSEN"));

    // An insert gets the three variants; an empty row or several rows count as none.
    T_ID einleger = AddProfil(L"EI", 4);
    SetzeVerwendung(einleger, {F::F_BldEinlegerl});
    Oeffne(einleger);
    ASSERT_TRUE(WaehleTab(16));
    auto* knopfBg = MasseBaugruppe()->Get<T_PushButton>(T_Pac_View_ALU_ProfileMasse_Baugruppe::ID_VERWENDUNG);
    VerwendungsDialog([](T_GridWidget& grid) {
        // The grid keeps its seven rows although an insert has three variants only. The rest stay
        // empty, as row 4 shows, and can still be selected.
        EXPECT_EQ(grid.GetDataRowCount(), 7);
        EXPECT_EQ(grid.GetCellText(0, 1), Text(L"TST_FALZKZ_AUSSEN"));
        EXPECT_TRUE(grid.GetCellText(4, 0).empty());
        // Row 5 is one of the empty rows, so confirming it is answered with the message, as is the
        // selection of two rows after it.
        return grid.SelectRows({5});
    });
    Modal().AnswerMessage(L"TST_MSG_VERWENDUNG_WAEHLEN", T_MessageBox::ResOk);
    VerwendungsDialog([](T_GridWidget& grid) { return grid.SelectRows({1, 2}); });
    Modal().AnswerMessage(L"TST_MSG_VERWENDUNG_WAEHLEN", T_MessageBox::ResOk);
    // Accepted at the third attempt: row 2 gives index 1.
    VerwendungsDialog([](T_GridWidget& grid) { return grid.SelectRows({2}); });
    ASSERT_TRUE(knopfBg->Click());
    EXPECT_EQ(knopfBg->GetText(), Text(L"TST_MIT_ARW"));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeicherteMasse(einleger).GetVerwendung(), 1);
    EXPECT_TRUE(Modal().AllAnswered());
}

// ---- rebate codes

TEST_F(ProfileDimensions, RebateCodesAreChosenSavedAndMustMatchWhereTheProfileIsSymmetric) {
    using F = T_VelmarFields_ProfilZulVw;
    // Two codes are needed to tell equal from different ones on the inner and the outer side.
    T_ID a = AddFalzkz(L"FA"), b = AddFalzkz(L"FB");
    T_ID pfosten = AddProfil(L"PF", 1);
    SetzeVerwendung(pfosten, {F::F_Pfosten});
    Exklusiv();
    Oeffne(pfosten);
    ASSERT_TRUE(WaehleTab(12));
    auto* inn = MasseHP()->Get<T_PushButton>(T_Pac_View_ALU_ProfileBearbeitenMasseHP::ID_FALZKZ_INN);
    auto* aus = MasseHP()->Get<T_PushButton>(T_Pac_View_ALU_ProfileBearbeitenMasseHP::ID_FALZKZ_AUS);
    EXPECT_EQ(inn->GetText(), Text(L"TST_KeinEintrag"));

    WaehleImChooser(L"TST_FALZKENNZEICHEN_INNEN", L"FA");
    ASSERT_TRUE(inn->Click());
    EXPECT_EQ(inn->GetText(), T_LStringW(L"FA"));
    // Symmetric mullion (variant 0) with different codes: refused, nothing written.
    Modal().AnswerMessage(L"TST_FALZKZ_INN_AUS_GLEICH", T_MessageBox::ResOk);
    // The inner code is FA and the outer one still empty, which already counts as different. The
    // refusal is read from the store, where the inner code stays null, and from the tab, which
    // still has the change.
    Speichern();
    EXPECT_TRUE(GespeichertesProfil(pfosten).GetFalzkzInn().IsNull());
    EXPECT_TRUE(MasseHP()->IsContentChanged());

    // With the same code on both sides the save goes through, and the inner code chosen before the
    // refusal is written along with it.
    WaehleImChooser(L"TST_FALZKENNZEICHEN_AUSSEN", L"FA");
    ASSERT_TRUE(aus->Click());
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeichertesProfil(pfosten).GetFalzkzInn(), a);
    EXPECT_EQ(GespeichertesProfil(pfosten).GetFalzkzAus(), a);

    // An asymmetric variant takes different codes; a muntin never does.
    SetzeMasse(pfosten, [](M& m) { m.SetVerwendung(1); });
    // Opened again because variant 1 was written to the store behind the editor, which still held
    // variant 0.
    Oeffne(pfosten);
    ASSERT_TRUE(WaehleTab(12));
    WaehleImChooser(L"TST_FALZKENNZEICHEN_AUSSEN", L"FB");
    ASSERT_TRUE(aus->Click());
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeichertesProfil(pfosten).GetFalzkzAus(), b);

    // The codes stored by now are FA and FB, so making the profile a muntin brings it into a state
    // that cannot be saved.
    SetzeVerwendung(pfosten, {F::F_SprosTyp4});
    Oeffne(pfosten);
    ASSERT_TRUE(WaehleTab(12));
    // Any change will do: it gives the editor something to save, and the check of the codes then
    // refuses the whole record, this width included.
    EXPECT_TRUE(Tippe(MasseHP(), 10, L"1"));
    Modal().AnswerMessage(L"TST_FALZKZ_INN_AUS_GLEICH_SPROSSE", T_MessageBox::ResOk);
    Speichern();
    EXPECT_EQ(GespeicherteMasse(pfosten).GetInnBreite(), 0.0);
    // Rejecting reloads what is stored.
    ASSERT_TRUE(Verwerfen());
    EXPECT_EQ(Anzeige(MasseHP(), 10), Zahl(0));
    // The codes are still those stored before, for the refused save and the reload concern only
    // what the user had entered.
    EXPECT_EQ(aus->GetText(), T_LStringW(L"FB"));
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(ProfileDimensions, TheAssemblyTakesItsGlazingTableOnlyFromTheChooser) {
    T_VelmarBO_VglasTabAllg vgt;
    vgt.Rec().SetProfilgruppe(gruppe);
    vgt.Rec().SetKurzbezeichnung(L"VT-24");
    vgt.Rec().SetTyp(1);
    T_Error err;
    ASSERT_TRUE(vgt.Insert(WorkSpace(), err));
    T_ID bg = AddProfil(L"BG", 4);
    Exklusiv();
    Oeffne(bg);
    ASSERT_TRUE(WaehleTab(16));
    auto* knopf = MasseBaugruppe()->Get<T_PushButton>(T_Pac_View_ALU_ProfileMasse_Baugruppe::ID_VGT);
    EXPECT_EQ(knopf->GetText(), Text(L"TST_KeinEintrag"));
    // No usage has been set, so there is no variant to choose and the button stays hidden.
    EXPECT_FALSE(Sichtbar(MasseBaugruppe(), T_Pac_View_ALU_ProfileMasse_Baugruppe::ID_VERWENDUNG));
    WaehleImChooser(L"TST_Verglasungstabellen", L"VT-24");
    ASSERT_TRUE(knopf->Click());
    ASSERT_TRUE(Speichern());
    // The record keeps the id of the glazing table, whereas the button shows its short name, also
    // after the profile has been opened again.
    EXPECT_EQ(GespeicherteMasse(bg).GetVerGlasTabelle(), vgt.GetKid());
    Oeffne(bg);
    EXPECT_EQ(knopf->GetText(), T_LStringW(L"VT-24"));
}

// ---- simple and roller-shutter profiles

TEST_F(ProfileDimensions, TheWidthOfAProfileWithAMainProfileUsageIsAtLeastHalfAMillimetre) {
    using F = T_VelmarFields_ProfilZulVw;
    T_ID zp = AddProfil(L"ZP", 5);
    SetzeVerwendung(zp, {F::F_SprosTyp2});
    // Just below the limit: 0.49 is refused here, and 0.5 further down is accepted, so the limit
    // itself belongs to the valid widths.
    SetzeMasse(zp, [](M& m) { m.SetProfBreite(0.49); });
    Exklusiv();
    Oeffne(zp);
    ASSERT_TRUE(WaehleTab(4));
    // This profile is not an article, so its width cannot be typed on the tab and the test sets it
    // in the store.
    EXPECT_FALSE(MasseEinfach()->Feld(7)->AcceptsInput());
    // The entry itself is valid. The save fails because of the width, and the 5 must then not
    // reach the store either.
    EXPECT_TRUE(Tippe(MasseEinfach(), 10, L"5"));
    Modal().AnswerMessage(L"TST_MSG_ProfilBreiteGroesser", T_MessageBox::ResOk);
    Speichern();
    EXPECT_EQ(GespeicherteMasse(zp).GetTechnAbwickl(), 0.0);
    // Drops the refused entry before the record is changed behind the editor and opened again.
    ASSERT_TRUE(Verwerfen());
    SetzeMasse(zp, [](M& m) { m.SetProfBreite(0.5); });
    Oeffne(zp);
    EXPECT_TRUE(Tippe(MasseEinfach(), 10, L"5"));
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(GespeicherteMasse(zp).GetTechnAbwickl(), 5.0);
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(ProfileDimensions, EachKindShowsItsFieldsAndPictures) {
    using F = T_VelmarFields_ProfilZulVw;
    T_ID verbinder = AddProfil(L"VB", 7);
    T_ID dichtung = AddProfil(L"DI", 3);
    SetzeVerwendung(dichtung, {F::F_Glasfalzdaemmung});
    // Gives the length a number that is not 0, so the read-only field can be seen to show the
    // stored one.
    SetzeMasse(verbinder, [](M& m) { m.SetLaengeVerbinder(120.5); });
    Exklusiv();

    Oeffne(verbinder);
    ASSERT_TRUE(WaehleTab(4));
    T_Pac_View_ALU_ProfileBearbeitenMasse* v = MasseEinfach();
    EXPECT_EQ(Anzeige(v, 17), Zahl(120.5));
    // Quantity unit metre: the connector length stays read-only with the edit access.
    EXPECT_FALSE(v->Feld(17)->AcceptsInput());
    EXPECT_FALSE(Sichtbar(v, 10));
    EXPECT_FALSE(Sichtbar(v, 15));
    // The focus picks the explanation picture, and it does so for a read-only field too.
    v->Feld(17)->SetFocus();
    EXPECT_EQ(v->GezeigtesBild(), 76);

    Oeffne(dichtung);
    ASSERT_TRUE(WaehleTab(4));
    EXPECT_TRUE(Sichtbar(v, 19));
    EXPECT_FALSE(v->Feld(19)->AcceptsInput());
    // The label belongs to the kind of profile, so the same control is worded for a seal here.
    EXPECT_EQ(v->Element(21)->GetText(), Text(L"ALU_EINSTAND_OFF_DICHTUNG"));
    v->Feld(8)->SetFocus();
    EXPECT_EQ(v->GezeigtesBild(), 62);
    // Field 20 has no picture: the one shown stays.
    v->Feld(20)->SetFocus();
    EXPECT_EQ(v->GezeigtesBild(), 62);

    T_ID rolle = AddProfil(L"RL", 8);
    SetzeVerwendung(rolle, {F::F_Panzerprofil});
    Oeffne(rolle);
    ASSERT_TRUE(WaehleTab(17));
    T_Pac_View_ALU_ProfileBearbMasseRoll* r = MasseRoll();
    EXPECT_EQ(r->Element(21)->GetText(), Text(L"ROLL_DECKBREITE"));
    EXPECT_EQ(r->GetAbwicklungen()->GetColumns().size(), 2u);
    // Field 23 is read-only after a display and follows the next change of the access state.
    EXPECT_FALSE(r->Feld(23)->AcceptsInput());
    // The access was granted before already. Granting it again still passes the access state on to
    // the tab, and that is when field 23 opens; field 20 stays locked throughout.
    Exklusiv();
    EXPECT_TRUE(r->Feld(23)->AcceptsInput());
    EXPECT_TRUE(r->Feld(17)->AcceptsInput());
    EXPECT_FALSE(r->Feld(20)->AcceptsInput());
    r->Feld(8)->SetFocus();
    EXPECT_EQ(r->GezeigtesBild(), 52);
    // A reload makes field 23 read-only again.
    Profil().SetChanged(new IMvcMsg(L"180"));
    EXPECT_FALSE(r->Feld(23)->AcceptsInput());
}

// On the tabs of main profiles and assemblies each field's and rebate-code button's focus shows
// its own explanation picture; the moments of inertia have none, so their focus shows none.
TEST_F(ProfileDimensions, EachFieldsFocusShowsItsPictureOnTheMainProfileAndAssemblyTabs) {
    using F = T_VelmarFields_ProfilZulVw;
    // The pairs give a control id and the picture number expected after its focus; 0 means that no
    // picture is shown.
    struct Fall {
        const wchar_t* kurz;
        int art, tab;
        std::vector<std::pair<int, int>> feldBild;
    };
    // The order matters, as the focus moves through the pairs one after another. Field 9 comes
    // again between 26 and 28, so that the 0 expected for 28 cannot be left over from 26.
    const Fall faelle[] = {
        {L"HP-B", 1, 12, {{9, 51}, {10, 52}, {11, 53}, {12, 54}, {13, 55}, {14, 56}, {15, 57}, {16, 58}, {18, 59},
                         {36, 60}, {38, 61}, {39, 62}, {41, 63}, {42, 64}, {32, 65}, {26, 0}, {9, 51}, {28, 0}}},
        {L"BG-B", 4, 16, {{6, 51}, {7, 52}, {8, 53}, {9, 54}, {10, 55}, {12, 56}, {23, 57}, {25, 58}, {26, 59},
                         {28, 60}, {29, 61}, {19, 62}}},
    };
    Exklusiv();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tab);
        // A frame that is also a sash shows every door-hinge and overlap field.
        const T_ID id = AddProfil(f.kurz, f.art);
        // Both usages are set before opening, since a hidden control would fail the visibility
        // check below.
        SetzeVerwendung(id, {F::F_Blendrahmenl, F::F_Fluegel1o});
        Oeffne(id);
        ASSERT_TRUE(WaehleTab(f.tab));
        // The two views have different types, so one is cast to their common base for the
        // conditional expression to compile.
        T_ALU_ProfilMasseView* v = f.tab == 12 ? static_cast<T_ALU_ProfilMasseView*>(MasseHP()) : MasseBaugruppe();
        for (const auto& fb : f.feldBild) {
            SCOPED_TRACE(fb.first);
            ASSERT_TRUE(Sichtbar(v, fb.first));
            v->Element(fb.first)->SetFocus();
            EXPECT_EQ(v->GezeigtesBild(), fb.second);
        }
    }
}

// Only the tab shown is drawn when a profile is opened; every other tab shows the open profile
// as soon as the user turns to it, however many profiles were opened meanwhile.
TEST_F(ProfileDimensions, ATabTheUserTurnsToShowsTheProfileOpenedMeanwhile) {
    const T_ID hp[2] = {AddProfil(L"HP1", 1), AddProfil(L"HP2", 1)};
    // Width and formula differ between the two profiles, so a tab still showing the other profile
    // is noticed at once.
    const T_LStringW breite[2] = {Zahl(11), Zahl(22)}, formel[2] = {L"11+1", L"22+2"};
    for (int i = 0; i < 2; ++i) {
        SetzeMasse(hp[i], [&](T_Velmar_ProfilMasse& m) { m.SetProfBreite(i == 0 ? 11 : 22); });
        T_VelmarBO_ProfFormelHp f;
        f.Rec().SetProfil(hp[i]);
        f.Rec().SetVerbindungIndex(0);
        f.Rec().SetFormel(formel[i]);
        T_Error err;
        ASSERT_TRUE(f.Insert(WorkSpace(), err));
    }
    // Text of the first formula row. A tab not yet made or an empty list gives the marker, which
    // matches neither formula.
    auto formelTab = [&] {
        auto* p = TabPac<T_Pac_ALU_ProfileBearbeitenFormelnHp>();
        T_ListView* list = p && p->GetView() ? p->GetView()->GetListe() : nullptr;
        return list && list->GetRowCount() > 0 ? list->GetRow(0).GetColumnText(2) : T_LStringW(L"<none>");
    };
    // Each profile opened from the general tab, then its dimensions and formulas looked at.
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        // Runs through the profiles as 0, 1, 0, 1, so in the second round each tab has already
        // shown both of them and could hold on to old contents.
        const int i = n % 2;
        Oeffne(hp[i]);
        ASSERT_TRUE(WaehleTab(12));
        EXPECT_EQ(Anzeige(MasseHP(), T_Pac_View_ALU_ProfileBearbeitenMasseHP::ID_BREITE), breite[i]);
        ASSERT_TRUE(WaehleTab(5));
        EXPECT_EQ(formelTab(), formel[i]);
        // Back to the general tab, so that the next profile is opened while the dimension and
        // formula tabs are out of sight.
        ASSERT_TRUE(WaehleTab(1));
    }
    // Opened while the dimensions are shown: they show the new profile at once.
    ASSERT_TRUE(WaehleTab(12));
    // The loop above ended with the second profile, so this one opens it again and then changes to
    // the first, with the dimensions in view both times.
    for (int i : {1, 0}) {
        Oeffne(hp[i]);
        // Opening a profile must not switch the tab, or the width below would be read from a tab
        // the user is not looking at.
        EXPECT_EQ(Editor()->GetView()->GetAktivenTab(), 12);
        EXPECT_EQ(Anzeige(MasseHP(), T_Pac_View_ALU_ProfileBearbeitenMasseHP::ID_BREITE), breite[i]);
    }
    ASSERT_TRUE(WaehleTab(5));
    // The first profile was opened last, while the formula tab still held the formula of the
    // second.
    EXPECT_EQ(formelTab(), formel[0]);
}

}  // namespace
