/*
 * Tests the finish tab of the profile editor by acting as the user does and then comparing both
 * the stored records and the displayed lists. ProfileFinishTab inserts groups and rows, opens the
 * tab and reads values back; ProfileRedirections builds on it with finish tables and the
 * redirection switch. Dialogs are modal, so a test queues its answers first and then runs the
 * command, during which the answers play. An answer returning true confirms its dialog, false
 * cancels it. Writes need the exclusive access, which a test takes with Exklusiv. One test calls
 * the rule for fixed bar lengths directly, without a user interface.
 */
#include "module/profiles/finishes/ProfilAusfuehrungen.h"
#include "module/profiles/tests/ProfileTabFixture.h"
#include "platform/settings/Formats.h"
#include "module/choosers/XListen.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/core/UserManager.h"
#include "platform/widgets/Resource.h"

namespace {

using Strings = std::vector<T_LStringW>;
using Stangen = std::vector<std::tuple<double, int, int>>;  // length, active, usage

// Finish groups EL and PU of ALUMUSTER; finish-group rows on the profiles, bar lengths in them.
class ProfileFinishTab : public ProfileTabTest {
protected:
    // The group hangs on the manufacturer in alumuster, so that record has to exist first. A
    // failed insert is reported but does not stop the test, because EXPECT_TRUE lets the function
    // go on and return the id.
    T_ID AddGruppe(const T_LStringW& kurz, int code) {
        T_VelmarBO_AusfGruppe bo;
        bo.Rec().SetHersteller(alumuster);
        bo.Rec().SetKurzbezeichnung(kurz);
        bo.Rec().SetBezeichnung(L"Gruppe " + kurz);
        bo.Rec().SetFarbkz(code);
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // Inserts a finish-group row with its bar lengths packed into the blob field. The defaults, an
    // offcut of 5.0 and no bar lengths, serve as the untouched state that later checks compare
    // against.
    T_ID AddZeile(const T_ID& profil, const T_ID& gruppe, int sort, const Stangen& stangen = {}, double verschnitt = 5.0) {
        T_Velmar_ProfilStangenlaengeListe liste;
        for (const auto& [laenge, aktiv, verwendung] : stangen) {
            auto s = std::make_unique<T_Velmar_ProfilStangenlaenge>();
            s->SetLaenge(laenge);
            s->SetAktiv(aktiv);
            s->SetVerwendung(verwendung);
            // The fields are set before the entry goes into the sorted list, because its place is
            // decided on insertion and ownership passes to the list here.
            liste.AddSorted(std::move(s));
        }
        T_VelmarBO_ProfAusfuehrungGruppenTab bo;
        bo.Rec().SetProfil(profil);
        bo.Rec().SetAusfGruppe(gruppe);
        bo.Rec().SetSort(sort);
        bo.Rec().SetVerschnitt(verschnitt);
        // A recognisable starting text, so that a test can tell an overwritten value from one that
        // was left alone.
        bo.Rec().SetOnlineDaten(L"alt");
        bo.Rec().SetBlobWerte(ALU_AusfGruppenWerte::Schreiben(liste, 0));
        T_Error err;
        EXPECT_TRUE(bo.Insert(WorkSpace(), err));
        return bo.GetKid();
    }
    // Loads the row afresh from the store, so a check sees what was really written and not what
    // the tab holds in memory. If the load fails, a default record comes back and the comparison
    // in the test has to catch it.
    T_Velmar_ProfAusfuehrungGruppenTab Gespeichert(const T_ID& zeile) {
        T_Error err;
        auto bo = T_VelmarBO_ProfAusfuehrungGruppenTab::Load(WorkSpace(), zeile, err);
        return bo ? bo->GetRecord() : T_Velmar_ProfAusfuehrungGruppenTab();
    }
    // Unpacks the blob with the counterpart of the call used in AddZeile and turns it into plain
    // tuples, which can be compared with an expected list in one step. The order is that of the
    // stored list.
    Stangen GespeicherteStangen(const T_ID& zeile) {
        T_Velmar_ProfilStangenlaengeListe liste;
        int32_t kalk = 0;
        ALU_AusfGruppenWerte::Lesen(Gespeichert(zeile).GetBlobWerte(), liste, kalk);
        Stangen out;
        for (const auto& s : liste) out.emplace_back(s->GetLaenge(), s->GetAktiv(), s->GetVerwendung());
        return out;
    }
    // The user opens the profile and turns to its finish tab.
    T_ListView* Tab(const T_ID& profil) {
        Oeffne(profil);
        EXPECT_TRUE(WaehleTab(8));
        auto* tab = TabPac<T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen>();
        // A missing tab gives a null list instead of a crash. Callers assert on the result before
        // they use it, since Spalte and Versteckt dereference the list unchecked.
        T_ListView* l = tab ? tab->GetViewBasis()->Get<T_ListView>(1) : nullptr;
        // The user clicks into the list: the tab answers the commands.
        if (l) l->SetFocus();
        return l;
    }
    // Reads the texts in display order, which may differ from the order in which the rows were
    // inserted.
    static Strings Spalte(const T_ListView* l, int c) {
        Strings out;
        for (int r = 0; r < l->GetRowCount(); ++r) out.push_back(l->GetRow(r).GetColumnText(c));
        return out;
    }
    static std::vector<bool> Versteckt(const T_ListView* l) {
        std::vector<bool> out;
        for (const auto& c : l->GetColumns()) out.push_back(c.hidden);
        return out;
    }
    // Returns after the row dialog has closed, so its answers have to be queued before this call.
    bool Edit() { return TGetCommandManager().ExecuteCommand(1202); }
    // The user gives the selected bar length of the row dialog a usage.
    void Verwendung(int usage) {
        // This merely queues the answer; it has to happen before the click that opens the dialog.
        // The usage is captured by value because the lambda runs after this function has returned.
        Modal().AnswerDialog(L"ALU_STANGENLAENGE", [usage](T_DialogWindow& w) { return w.Find<T_ComboBox>(8)->Choose(usage); });
    }
    // Expected texts and typed input go through the platform's percent format, so the tests do not
    // spell out its decimals or separators themselves.
    static T_LStringW Prozent(double v) { return T_TSTFormatFactory::GetPercent_DoubleFormat().Format(v); }
};

TEST_F(ProfileFinishTab, TheColumnsFollowTheProfileKind) {
    const T_ID el = AddGruppe(L"EL", 1), pu = AddGruppe(L"PU", 1);
    struct Fall {
        int art;
        std::vector<bool> versteckt;  // variant, group, name, code, offcut, glazing, online, index
        bool umlenkungen;
    };
    // Kind 1 shows everything except the index. Kinds 2, 3 and 6 also hide variant and glazing,
    // and kind 6 differs from 2 and 3 in having no redirection box.
    const std::vector<Fall> faelle = {
        {1, {false, false, false, false, false, false, false, true}, true},
        {2, {true, false, false, false, false, true, false, true}, true},
        {3, {true, false, false, false, false, true, false, true}, true},
        {6, {true, false, false, false, false, true, false, true}, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.art);
        const T_ID p = AddProfil(L"P" + T_LStringW::Number(static_cast<long long>(f.art)), f.art);
        // PU goes in first and with the lower sort value, yet EL is expected on top below. The
        // list is thus ordered by the group's short name, not by insertion or by the sort field.
        AddZeile(p, pu, 1);
        AddZeile(p, el, 2);
        T_ListView* l = Tab(p);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(Versteckt(l), f.versteckt);
        EXPECT_EQ(Spalte(l, 1), (Strings{L"EL", L"PU"}));
        EXPECT_EQ(Spalte(l, 2), (Strings{L"Gruppe EL", L"Gruppe PU"}));
        EXPECT_EQ(Spalte(l, 4), (Strings{Prozent(5.0), Prozent(5.0)}));
        // The first row is selected right after opening, so commands that work on a selection have
        // a row without a click.
        EXPECT_EQ(l->GetSelection(), std::vector<int>{0});
        auto* box = TabPac<T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen>()->GetViewBasis()->GetWidget(7);
        EXPECT_EQ(box->IsVisible(), f.umlenkungen);
        // Adding rows is not the tab's; the take-over waits for its dialog.
        EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1200));
        EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1202));
    }
}

TEST_F(ProfileFinishTab, TheRowDialogKeepsTheBarLengthRulesAndWritesTheRow) {
    const T_ID el = AddGruppe(L"EL", 1);
    const T_ID hp = AddProfil(L"HP-1", 1);
    SetzeProfil(hp, [](T_Velmar_ProfileAllg& r) { r.SetFarbkennzeichen(1); });
    // The first entry, 6000, is the standard (usage 2), and 6500 is an ordinary length (usage 0).
    // Both are active.
    const T_ID zeile = AddZeile(hp, el, 1, {{6000, 1, 2}, {6500, 1, 0}});
    // The access has to be held when the dialog is confirmed; without it the write is refused, as
    // WithoutTheAccessTheRowDialogWritesNothing shows.
    Exklusiv();
    T_ListView* l = Tab(hp);
    ASSERT_NE(l, nullptr);

    // Another entry made the standard: the former one becomes an ordinary bar length.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(6)->GetText(), L"EL");
        EXPECT_TRUE(w.Find<T_Edit>(19)->Type(Prozent(7.5)));
        EXPECT_TRUE(w.Find<T_Edit>(20)->Type(L"neu"));
        auto* stangen = w.Find<T_ListView>(21);
        EXPECT_EQ(stangen->GetRowCount(), 2);
        EXPECT_TRUE(stangen->SelectRows({1}));
        // Button 11 opens the bar length dialog for the selected entry, index 1. The result of the
        // click also decides whether the row dialog is confirmed.
        return w.Find<T_PushButton>(11)->Click();
    });
    Verwendung(2);
    ASSERT_TRUE(Edit());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_DOUBLE_EQ(Gespeichert(zeile).GetVerschnitt(), 7.5);
    EXPECT_EQ(Gespeichert(zeile).GetOnlineDaten(), L"neu");
    // Usage 2 went to 6500, and 6000 fell back from 2 to 0 without being touched by the user, so
    // the list keeps a single standard.
    EXPECT_EQ(GespeicherteStangen(zeile), (Stangen{{6000, 1, 0}, {6500, 1, 2}}));
    EXPECT_EQ(Spalte(l, 4), Strings{Prozent(7.5)});

    // A standard that is not active, and a list without a standard, are refused; the dialog
    // stays open and nothing is written.
    struct Fall {
        const char* name;
        std::function<bool(T_DialogWindow&)> geste;
        const wchar_t* meldung;
    };
    // Both gestures work on index 1, the 6500 entry, which the step above made the standard.
    // Clearing its active mark breaks the first rule; giving it usage 0 leaves a list with entries
    // but no standard and breaks the second.
    const std::vector<Fall> faelle = {
        {"the standard set not active",
         [](T_DialogWindow& w) { return w.Find<T_ListView>(21)->SelectRows({1}) && w.Find<T_PushButton>(13)->Click(); },
         L"ALU_STANDARDSTANG_AKTIV"},
        {"the standard made an ordinary bar length",
         [this](T_DialogWindow& w) {
             // Queued inside the gesture, just ahead of the click that opens the inner dialog.
             Verwendung(0);
             return w.Find<T_ListView>(21)->SelectRows({1}) && w.Find<T_PushButton>(11)->Click();
         },
         L"ALU_STANGENLNGE_STANDARD"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        bool nochmal = false;
        // Confirming brings up the message, and afterwards the row dialog asks for an answer
        // again. That second answer sets nochmal and cancels, which both proves that the dialog
        // stayed open and ends the command. Capturing by reference is fine because Edit runs while
        // the locals of this loop pass still exist.
        Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", [&](T_DialogWindow& w) {
            // A valid change is typed along with the forbidden one, to show that a refusal holds
            // back the whole row: the stored offcut stays 7.5 and does not become 9.
            EXPECT_TRUE(w.Find<T_Edit>(19)->Type(Prozent(9)));
            f.geste(w);
            Modal().AnswerMessage(f.meldung, T_MessageBox::ResOk);
            Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", [&](T_DialogWindow&) {
                nochmal = true;
                return false;
            });
            return true;
        });
        ASSERT_TRUE(Edit());
        EXPECT_TRUE(nochmal) << "the dialog stays open after the message";
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_DOUBLE_EQ(Gespeichert(zeile).GetVerschnitt(), 7.5);
        // The stored list is the same after either case, so the second case starts from the same
        // data as the first.
        EXPECT_EQ(GespeicherteStangen(zeile), (Stangen{{6000, 1, 0}, {6500, 1, 2}}));
    }

    // Deleting every bar length leaves a list that may be saved empty.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_ListView>(21)->SelectRows({0, 1}));
        // The click asks for confirmation; the answer to that question is queued below, still
        // before Edit runs. An empty list is exempt from the rule that there must be a standard.
        EXPECT_TRUE(w.Find<T_PushButton>(23)->Click());
        EXPECT_EQ(w.Find<T_ListView>(21)->GetRowCount(), 0);
        return true;
    });
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    ASSERT_TRUE(Edit());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(GespeicherteStangen(zeile).empty());
}

TEST_F(ProfileFinishTab, TheTakeOverGivesTheChosenGroupsRowTheSelectedRowsDataAllOrNothing) {
    const T_ID el = AddGruppe(L"EL", 1), pu = AddGruppe(L"PU", 1), xx = AddGruppe(L"XX", 1);
    // ZZ exists as a group but gets no row on the profile, which makes it the wrong target used
    // further down.
    AddGruppe(L"ZZ", 1);
    const T_ID hp = AddProfil(L"HP-1", 1);
    SetzeProfil(hp, [](T_Velmar_ProfileAllg& r) { r.SetFarbkennzeichen(1); });
    AddZeile(hp, el, 1, {{6000, 1, 2}}, 8.0);
    // The target starts with offcut 5.0 and no bar lengths, while EL has 8.0 and XX has 9.0, so
    // the value found in PU tells which row was copied.
    const T_ID ziel = AddZeile(hp, pu, 2);
    AddZeile(hp, xx, 3, {{6500, 1, 2}}, 9.0);
    Exklusiv();
    T_ListView* l = Tab(hp);
    ASSERT_NE(l, nullptr);
    // The selections below go by index, so the order is asserted first: 0 is EL, 1 is PU, 2 is XX.
    ASSERT_EQ(Spalte(l, 1), (Strings{L"EL", L"PU", L"XX"}));
    auto gruppeWaehlen = [this](const T_LStringW& kurz) {
        Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE", [kurz](T_DialogWindow& w) {
            T_ListView* c = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            // A name that is not in the chooser gives -1, and the check then reports which group
            // was looked for.
            const int row = c->FindRowByText(0, kurz);
            EXPECT_GE(row, 0) << kurz.ToUtf8();
            return c->SelectRows({row});
        });
    };
    // Describes a refusal: the message appears, then the take-over dialog comes back and is
    // cancelled. It has to be queued after the answer that triggers the refusal, because the same
    // dialog is answered twice.
    auto abgelehnt = [this](const wchar_t* meldung) {
        Modal().AnswerMessage(meldung, T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_AUSFGR_UEBERNEHMEN", [](T_DialogWindow&) { return false; });
    };

    // No group chosen, or one the profile has no row of: refused, nothing copied.
    ASSERT_TRUE(l->SelectRows({0}));
    EXPECT_TRUE(TGetCommandManager().IsCommandEnabled(1209));
    // Confirms without having picked a group, which leads to the message for a missing short name.
    Modal().AnswerDialog(L"TST_AUSFGR_UEBERNEHMEN", [](T_DialogWindow&) { return true; });
    abgelehnt(L"TST_MSG_Kurzbez_Fehlt");
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
    Modal().AnswerDialog(L"TST_AUSFGR_UEBERNEHMEN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(2)->Click(); });
    gruppeWaehlen(L"ZZ");
    abgelehnt(L"TST_MSG_AUSFGR_FALSCH");
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_DOUBLE_EQ(Gespeichert(ziel).GetVerschnitt(), 5.0);

    // Two rows into PU, the second write failing: PU stays as it was (row by row, the first
    // copy stayed).
    ASSERT_TRUE(l->SelectRows({0, 2}));
    {
        // The inner block limits the fault to this one take-over, so that the successful one
        // further down runs without it.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(3));
        Modal().AnswerDialog(L"TST_AUSFGR_UEBERNEHMEN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(2)->Click(); });
        gruppeWaehlen(L"PU");
        abgelehnt(L"");
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
        // Makes sure that the refusal came from the injected failure and not from some earlier
        // check.
        EXPECT_TRUE(fault.Fired());
    }
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_DOUBLE_EQ(Gespeichert(ziel).GetVerschnitt(), 5.0);
    EXPECT_TRUE(GespeicherteStangen(ziel).empty());

    // EL into PU: offcut and bar lengths are EL's, the tab shows it.
    ASSERT_TRUE(l->SelectRows({0}));
    Modal().AnswerDialog(L"TST_AUSFGR_UEBERNEHMEN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(2)->Click(); });
    gruppeWaehlen(L"PU");
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_DOUBLE_EQ(Gespeichert(ziel).GetVerschnitt(), 8.0);
    EXPECT_EQ(GespeicherteStangen(ziel), (Stangen{{6000, 1, 2}}));
    // The list pointer is still the one from the start: PU now reads 8.0 without the tab being
    // opened again, and XX keeps its 9.0.
    EXPECT_EQ(Spalte(l, 4), (Strings{Prozent(8.0), Prozent(8.0), Prozent(9.0)}));

    // Without the access the take-over is off.
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1214));
    // The same command was enabled at the start of the test, with the access held and a row
    // selected.
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1209));
}

// Confirming the row dialog without the exclusive edit access wrote the row all the same.
TEST_F(ProfileFinishTab, WithoutTheAccessTheRowDialogWritesNothing) {
    const T_ID el = AddGruppe(L"EL", 1);
    const T_ID hp = AddProfil(L"HP-1", 1);
    const T_ID zeile = AddZeile(hp, el, 1, {{6000, 1, 2}});
    // The test means something only if the access is absent at the start, so this is asserted and
    // not assumed.
    ASSERT_FALSE(T_TSTUserSettings::GetUserSettings().IsUserExclusiv());
    ASSERT_NE(Tab(hp), nullptr);
    bool nochmal = false;
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(19)->IsReadOnly());
        // The bar lengths stay open to change; the write is what is refused.
        EXPECT_TRUE(w.Find<T_ListView>(21)->SelectRows({0}));
        // Button 13 sets the standard not active, which is refused for a different reason
        // elsewhere in these tests. Button 12 follows, so the message expected below is about the
        // missing access. The row is selected again in between, so nothing depends on the first
        // click keeping the selection.
        EXPECT_TRUE(w.Find<T_PushButton>(13)->Click());
        EXPECT_TRUE(w.Find<T_ListView>(21)->SelectRows({0}));
        EXPECT_TRUE(w.Find<T_PushButton>(12)->Click());
        return true;
    });
    Modal().AnswerMessage(L"TST_MSG_KEIN_SCHREIBZUGRIFF", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSGRUPPE_BEARBEITEN", [&](T_DialogWindow&) {
        nochmal = true;
        return false;
    });
    ASSERT_TRUE(Edit());
    EXPECT_TRUE(nochmal);
    EXPECT_TRUE(Modal().AllAnswered());
    // The stored offcut is still the default that AddZeile wrote.
    EXPECT_DOUBLE_EQ(Gespeichert(zeile).GetVerschnitt(), 5.0);
}

// With ten entries not fixed, one fixed entry made ordinary makes the last other one fixed.
TEST(ProfileFinishBarLengths, AtMostTenAreNotFixed) {
    // Works on a bare list without store or dialogs, since the rule needs nothing else.
    T_Velmar_ProfilStangenlaengeListe liste;
    for (int i = 0; i < 12; ++i) {
        auto s = std::make_unique<T_Velmar_ProfilStangenlaenge>();
        // The lengths rise with i, so sorting by length leaves entry i at index i, and the indices
        // below rely on that.
        s->SetLaenge(1000.0 * (i + 1));
        // Older data: eleven not fixed, the last one fixed.
        s->SetVerwendung(i == 11 ? ALU_STANGE_FIX : ALU_STANGE_NORMAL);
        liste.AddSorted(std::move(s));
    }
    liste.GetAt(11).SetVerwendung(ALU_STANGE_NORMAL);
    // Twelve entries are now not fixed, two more than allowed. The entry just edited, index 11, is
    // spared, so the two before it, 10 and 9, become fixed. Indices 0 to 8 and 11 remain, which
    // makes ten. The result is the number of entries changed.
    EXPECT_EQ(ALU_AusfStangen::HoechstensZehn(liste, 11), 2);
    std::vector<int> usages;
    for (const auto& s : liste) usages.push_back(s->GetVerwendung());
    EXPECT_EQ(usages, (std::vector<int>{0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0}));
    // A fixed entry changes nothing.
    EXPECT_EQ(ALU_AusfStangen::HoechstensZehn(liste, 10), 0);
}

}  // namespace

namespace {

using UL = T_Velmar_ProfAusfUmleitung;

// The finish tables of ALUMUSTER: two-colour 1001 (white/grey) and 1002, one-colour 2001.
class ProfileRedirections : public ProfileFinishTab {
protected:
    T_ID Palette(const wchar_t* text) {
        T_VelmarBO_AusfPalTech p;
        p.Rec().SetHersteller(alumuster);
        p.Rec().SetAusftext(text);
        T_Error err;
        EXPECT_TRUE(p.Insert(WorkSpace(), err));
        return p.GetKid();
    }
    // The kind in art separates two-colour tables (1) from one-colour tables (2). A one-colour
    // table is given an empty second palette.
    T_ID Tabelle(int art, int nr, const T_ID& p1, const T_ID& p2) {
        T_VelmarBO_AusfuehrungTab t;
        t.Rec().SetHersteller(alumuster);
        t.Rec().SetTabellenart(art);
        t.Rec().SetAusfNr(nr);
        t.Rec().SetPalette1(p1);
        t.Rec().SetPalette2(p2);
        T_Error err;
        EXPECT_TRUE(t.Insert(WorkSpace(), err));
        return t.GetKid();
    }
    // Has to run before the redirections are switched on, because they are created from the tables
    // that exist at that moment. The ids are kept in members for comparison with the stored
    // redirections.
    void Tabellen() {
        const T_ID weiss = Palette(L"Weiß"), grau = Palette(L"Grau");
        t1001 = Tabelle(1, 1001, weiss, grau);
        t1002 = Tabelle(1, 1002, grau, grau);
        t2001 = Tabelle(2, 2001, weiss, {});
    }
    T_ID Profil(const T_LStringW& kurz, int farbkz) {
        const T_ID p = AddProfil(kurz, 1);
        SetzeProfil(p, [farbkz](T_Velmar_ProfileAllg& r) { r.SetFarbkennzeichen(farbkz); });
        // The group carries the same colour code as the profile. Its name is built from the
        // profile's, so two profiles in one test get separate groups, such as GHP-1 and GHP-2.
        AddZeile(p, AddGruppe(L"G" + kurz, farbkz), 1);
        return p;
    }
    std::vector<UL> Umleitungen(const T_ID& profil) {
        T_Error err;
        std::vector<UL> out;
        // Sorted by number, so a test can address a redirection by index. The records are copied
        // out and outlive the query result.
        for (auto& r : T_RecordStore::SelectAs<UL>(WorkSpace(), {{"Profil", profil}}, {{"Nr"}}, err)) out.push_back(*r);
        return out;
    }
    // Looks the box up anew on each call and expects the tab to be open, so a test opens it with
    // Tab first.
    T_CheckBox* Schalter() { return TabPac<T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen>()->GetViewBasis()->Get<T_CheckBox>(7); }
    T_ID t1001, t1002, t2001;
};

// Switching on gives the profile a redirection per finish table of its colour code; the list
// shows them in the layout of that code.
TEST_F(ProfileRedirections, SwitchedOnTheProfileHasARedirectionPerTableInTheLayoutOfItsColourCode) {
    Tabellen();
    const T_ID zwei = Profil(L"HP-2", 1), eins = Profil(L"HP-1", 2);
    Exklusiv();
    struct Fall {
        T_ID profil;
        std::vector<T_ID> tabellen;
        const wchar_t* spalte1;
        bool innen;
        Strings texte1, texte2;
    };
    // Table 1001 has white as its first and grey as its second palette, giving "1001 Weiß" and
    // "1001 Grau". Table 2001 has no second palette, so its second text is empty.
    const std::vector<Fall> faelle = {{zwei, {t1001, t1002}, L"TST_AusfAussen", true, {L"1001 Weiß", L"1002 Grau"}, {L"1001 Grau", L"1002 Grau"}},
                                      {eins, {t2001}, L"TST_Ausfuehrung", false, {L"2001 Weiß"}, {L""}}};
    for (const Fall& f : faelle) {
        ASSERT_NE(Tab(f.profil), nullptr);
        EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1953)) << "no redirections yet";
        ASSERT_TRUE(Schalter()->Check(true));
        std::vector<T_ID> gespeichert;
        // The rows are in the store as soon as the box is checked, without a save command. The
        // table's id stands in the outer finish, for the one-colour profile too.
        for (const UL& u : Umleitungen(f.profil)) gespeichert.push_back(u.GetAusfAussen());
        EXPECT_EQ(gespeichert, f.tabellen);
        // The focus goes back from the box into the list before the command is tried.
        TabPac<T_Pac_ALU_ProfileBearbeitenLascheAusfgruppen>()->GetViewBasis()->Get<T_ListView>(1)->SetFocus();
        ASSERT_TRUE(TGetCommandManager().IsCommandEnabled(1953));
        Modal().AnswerDialog(L"TST_AUSFUEHRUNGSTABELLEN", [&f](T_DialogWindow& w) {
            auto* l = w.Find<T_ListView>(3);
            EXPECT_EQ(l->GetColumns().size(), 7u);
            EXPECT_EQ(l->GetColumns()[1].caption, TGetResource().GetText(f.spalte1));
            // The one-colour layout hides column 2 but keeps it, so there are seven columns in
            // both cases and the column indices stay the same.
            EXPECT_EQ(l->GetColumns()[2].hidden, !f.innen);
            EXPECT_EQ(Spalte(l, 0).size(), f.texte1.size());
            EXPECT_EQ(Spalte(l, 1), f.texte1);
            EXPECT_EQ(Spalte(l, 2), f.texte2);
            EXPECT_EQ(l->GetSelection(), std::vector<int>{0});
            return false;
        });
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1953));
        EXPECT_TRUE(Modal().AllAnswered());
    }
}

// Kind 1 takes a target table from the chooser of the profile's colour code; another kind
// clears it. The list is filled again with the edited row selected.
TEST_F(ProfileRedirections, TheEditorSetsKindTargetAndCoating) {
    Tabellen();
    const T_ID hp = Profil(L"HP-2", 1);
    Exklusiv();
    ASSERT_NE(Tab(hp), nullptr);
    ASSERT_TRUE(Schalter()->Check(true));
    // The edited row has index 1, and the editor's title counts it as 2.
    const T_LStringW titel = TGetResource().GetText(L"TST_AUSFUEHRUNGSTABELLE") + L" [2]";
    // After the edit the list is filled again with the edited row selected.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSTABELLEN", [](T_DialogWindow& w) {
        auto* l = w.Find<T_ListView>(3);
        // The click opens the editor and comes back when that is closed, so the checks that follow
        // see the refilled list. The answers for the editor and the chooser are queued below,
        // before the command starts.
        EXPECT_TRUE(l->SelectRows({1}) && w.Find<T_PushButton>(1)->Click());
        EXPECT_EQ(l->GetSelection(), std::vector<int>{1});
        EXPECT_EQ(l->GetRow(1).GetColumnText(3), TGetResource().GetText(L"ALU_UMLENKUNG_AUSFTAB"));
        EXPECT_EQ(l->GetRow(1).GetColumnText(4), L"1002 Grau");
        return false;
    });
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSTABELLE", [&titel](T_DialogWindow& w) {
        EXPECT_EQ(w.GetText(), titel);
        auto* ziel = w.Find<T_PushButton>(8);
        EXPECT_FALSE(ziel->AcceptsInput()) << "kind 0 has no target";
        // The steps depend on their order: kind 1 unlocks the target button, and its click opens
        // the chooser. A failing step ends the chain with false, which cancels the editor. Right
        // after choosing, the button shows just the number; on reopening it reads "1002 Grau".
        return w.Find<T_ComboBox>(7)->Choose(1) && ziel->AcceptsInput() && ziel->Click() && ziel->GetText() == L"1002" &&
               w.Find<T_ComboBox>(14)->Choose(1) && w.Find<T_ComboBox>(15)->Choose(2);
    });
    Modal().AnswerDialog(L"TST_INHALT_VON_AUSFUEHRUNGSTABELLE_2-FARBIG", [](T_DialogWindow& w) {
        auto* l = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        EXPECT_EQ(l->FindRowByText(0, L"2001"), -1) << "only two-colour tables";
        return l->SelectRows({l->FindRowByText(0, L"1002")});
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1953));
    EXPECT_TRUE(Modal().AllAnswered());
    auto u = Umleitungen(hp);
    ASSERT_EQ(u.size(), 2u);
    EXPECT_EQ(u[1].GetArt(), 1);
    EXPECT_EQ(u[1].GetZielAusf(), t1002);
    // The two coating boxes were set to different values, 1 and 2, so swapped fields would be
    // noticed.
    EXPECT_EQ(u[1].GetBeschichtungArt(), 1);
    EXPECT_EQ(u[1].GetBeschichtung(), 2);
    EXPECT_EQ(u[0].GetZielAusf(), T_ID());

    // Another kind clears and locks the target; back on kind 1 it stays empty.
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSTABELLEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_ListView>(3)->SelectRows({1}) && w.Find<T_PushButton>(1)->Click());
        // The list dialog is cancelled, yet the edit is stored: the write belongs to confirming
        // the editor.
        return false;
    });
    Modal().AnswerDialog(L"TST_AUSFUEHRUNGSTABELLE", [](T_DialogWindow& w) {
        auto* ziel = w.Find<T_PushButton>(8);
        EXPECT_EQ(ziel->GetText(), L"1002 Grau");
        EXPECT_TRUE(w.Find<T_ComboBox>(7)->Choose(2));
        EXPECT_FALSE(ziel->AcceptsInput());
        EXPECT_TRUE(ziel->GetText().empty());
        return true;
    });
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1953));
    EXPECT_TRUE(Modal().AllAnswered());
    u = Umleitungen(hp);
    EXPECT_EQ(u[1].GetArt(), 2);
    EXPECT_EQ(u[1].GetZielAusf(), T_ID());
}

// Switching off asks first: no keeps the box on and the rows, yes deletes them.
TEST_F(ProfileRedirections, SwitchingOffAsksFirst) {
    Tabellen();
    const T_ID hp = Profil(L"HP-2", 1);
    Exklusiv();
    ASSERT_NE(Tab(hp), nullptr);
    ASSERT_TRUE(Schalter()->Check(true));
    Modal().AnswerMessage(L"ALU_QST_AUSFUEHRUNGSUMLENKUNGEN_LOESCHEN", T_MessageBox::ResNo);
    // The gesture itself succeeds even when the question is answered with no; the box is on again
    // afterwards, so its state is checked separately.
    ASSERT_TRUE(Schalter()->Check(false));
    EXPECT_TRUE(Schalter()->IsChecked());
    EXPECT_EQ(Umleitungen(hp).size(), 2u);
    Modal().AnswerMessage(L"ALU_QST_AUSFUEHRUNGSUMLENKUNGEN_LOESCHEN", T_MessageBox::ResYes);
    ASSERT_TRUE(Schalter()->Check(false));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_FALSE(Schalter()->IsChecked());
    EXPECT_TRUE(Umleitungen(hp).empty());
    // With the rows gone, the command for the redirection list is off again, as it was before
    // switching on.
    EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1953));
}

// Without the exclusive access the switch is locked and a redirection's write is refused.
TEST_F(ProfileRedirections, WithoutTheAccessNothingIsWritten) {
    Tabellen();
    const T_ID hp = Profil(L"HP-2", 1);
    ASSERT_NE(Tab(hp), nullptr);
    EXPECT_FALSE(Schalter()->AcceptsInput());
    // Goes past the locked box straight to the model, to show that the model refuses the write by
    // itself and does not rely on the interface.
    auto& m = *TGetUcServer().Get<T_Uc_ALU_ProfileAllg>()->GetModel();
    EXPECT_FALSE(m.InsertProfilAusfuehrungsUmleitungen(1));
    EXPECT_TRUE(Umleitungen(hp).empty());
    Exklusiv();
    // The same call now succeeds, so the access was what the first attempt lacked.
    ASSERT_TRUE(m.InsertProfilAusfuehrungsUmleitungen(1));
    // The access is taken back in two places, the user manager and the user settings.
    ASSERT_TRUE(TGetProfUserManager().SetExclusiveAccess(false));
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    // Changes the redirection in memory; the stored kind is still 0 after the refused update.
    m.GetProfilAusfuehrungsUmlenkung(0)->SetArt(2);
    EXPECT_FALSE(m.UpdateProfilAusfuehrung());
    EXPECT_EQ(m.GetErrors().GetEntries().front().text, L"TST_MSG_KEIN_SCHREIBZUGRIFF");
    EXPECT_EQ(Umleitungen(hp)[0].GetArt(), 0);
}

}  // namespace
