/*
 * Tests the transfer of chosen groups of data (formulas, prices, additional profiles, times) from
 * one source profile to one or more target profiles. Some tests go the user's way: they select
 * target rows in a list, run command 1209 and let prepared answers operate the dialogs. Others
 * build the transfer job directly and read its result and log. The answers must be queued before
 * the command runs, the outer dialog ahead of the ones opened from it, and AllAnswered() then
 * shows that each was used. Afterwards the helpers of the test class read the rows back from the
 * store, so the checks rest on what was written.
 */
#include "module/profiles/tests/ProfileFixture.h"
#include "module/choosers/XListen.h"
#include "module/profiles/creation/ProfilDatenUebernehmen.h"
#include "platform/data/Records.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <fstream>
#include <sstream>

namespace {

using D = T_Pac_View_ALU_ProfilDatenUebernehmen;
using S = T_Pac_View_ALU_ProfilDatenUebernehmen_Select_DetailZusatzprofile;
using Lines = std::vector<T_LStringW>;

// The helpers come in three kinds: makers that insert one record and mostly return its key,
// readers that fetch rows back in a fixed order, and answers queued for dialogs that open later.
class DataTransfer : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        Start();
    }
    T_LStringW Text(const wchar_t* key, const T_LStringW& v = {}) { return TGetResource().GetText(key, v); }
    // The base variant is the one with the lowest Reihenfolge. A profile without variants gives an
    // empty key, which Zusatz() stores as "on the profile itself"; the place 0 expected for ZP-1
    // would then read -1.
    T_ID BasisVariante(const T_ID& profil) {
        T_Error err;
        auto rows = T_RecordStore::SelectAs<T_Velmar_ProfilVarianten>(WorkSpace(), {{"Profil", profil}}, {{"Reihenfolge"}}, err);
        return rows.empty() ? T_ID() : rows.front()->GetID();
    }
    // The additional profile is named by its short name and looked up in ids, so it must have been
    // registered there before. An empty variante puts the row on the profile and not on one of its
    // variants.
    T_ID Zusatz(const T_ID& profil, const T_LStringW& zusatz, const T_ID& variante = T_ID(), const T_LStringW& formel = {}) {
        T_Velmar_ProfZusatzprofil r;
        r.SetProfil(profil);
        r.SetZusProfil(ids[zusatz]);
        r.SetVariante(variante);
        r.SetFormel(formel);
        r.SetAktiv(1);
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), r, err));
        return r.GetID();
    }
    // Additional profile (short name) and variant place (-1 none) of each row of a profile, by key.
    std::vector<std::pair<T_LStringW, int>> Zusaetze(const T_ID& profil) {
        T_Error err;
        // The variants are read in their display order, because a row's variant is reported as a
        // position in this list. Keys differ between source and target, positions can be compared.
        std::vector<T_ID> varianten;
        for (auto& v : T_RecordStore::SelectAs<T_Velmar_ProfilVarianten>(WorkSpace(), {{"Profil", profil}}, {{"Reihenfolge"}}, err))
            varianten.push_back(v->GetID());
        std::vector<std::pair<T_LStringW, int>> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_ProfZusatzprofil>(WorkSpace(), {{"Profil", profil}}, {{"ID"}}, err)) {
            // An additional profile that cannot be loaded shows as "?", so the comparison fails
            // with a readable value and no null pointer is used.
            auto p = T_RecordStore::LoadAs<T_Velmar_ProfileAllg>(WorkSpace(), r->GetZusProfil(), err);
            auto it = std::find(varianten.begin(), varianten.end(), r->GetVariante());
            // -1 is a row without a variant, -2 a variant that is not among this profile's own.
            // For example, VB-1 sits on the second variant of GL-10; after the transfer GL-11 must
            // show place 1. Had the source's variant key been copied as it is, the place would be
            // -2.
            const int platz = !r->GetVariante().IsValid() ? -1 : it == varianten.end() ? -2 : static_cast<int>(it - varianten.begin());
            out.push_back({p ? p->GetKurzbezeichnung() : T_LStringW(L"?"), platz});
        }
        return out;
    }
    void GlasFormel(const T_ID& profil, int index, const T_LStringW& formel) {
        T_Velmar_ProfFormelGlas r;
        r.SetProfil(profil);
        r.SetVerbindungIndex(index);
        r.SetFormel(formel);
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), r, err));
    }
    // The formulas come in the order of VerbindungIndex, without the index itself: entries at 0
    // and 2 read as a list of two.
    std::vector<T_LStringW> GlasFormeln(const T_ID& profil) {
        T_Error err;
        std::vector<T_LStringW> out;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_ProfFormelGlas>(WorkSpace(), {{"Profil", profil}}, {{"VerbindungIndex"}}, err))
            out.push_back(r->GetFormel());
        return out;
    }
    // Changes the colour code through the business object. The function has to be void because
    // ASSERT_TRUE returns from it; a failed update ends this helper but not the test that called
    // it.
    void Farbe(const T_ID& profil, int farbkz) {
        T_Error err;
        auto bo = T_VelmarBO_ProfileAllg::Load(WorkSpace(), profil, err);
        bo->Rec().SetFarbkennzeichen(farbkz);
        ASSERT_TRUE(bo->Update(WorkSpace(), err));
    }
    T_ID Preisgruppe(const T_LStringW& kurz, int farbkz = 0) {
        T_Velmar_Preisgruppe r;
        r.SetKurzbezeichnung(kurz);
        r.SetFarbkz(farbkz);
        r.SetHersteller(alumuster);
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), r, err));
        return r.GetID();
    }
    T_ID Rabatt(const T_LStringW& kurz) {
        T_Velmar_Rabattgruppen r;
        r.SetProfilgruppe(gr1);
        r.SetKurzBez(kurz);
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), r, err));
        return r.GetID();
    }
    // The discount group comes before the variant and both are T_ID, so swapped arguments still
    // compile. A price on a variant without a discount group therefore needs an explicit T_ID() in
    // between.
    T_ID Preis(const T_ID& profil, const T_ID& gruppe, double preis, const T_ID& rabatt = T_ID(), const T_ID& variante = T_ID(),
               int farbkz = 0) {
        T_Velmar_ProfPreisgruppen r;
        r.SetProfil(profil);
        r.SetProfilgruppe(gr1);
        r.SetPreisgruppe(gruppe);
        r.SetAusfArt(farbkz);
        r.SetVariante(variante);
        r.SetPreis(preis);
        r.SetRabattgruppe(rabatt);
        T_Error err;
        EXPECT_TRUE(T_RecordStore::Insert(WorkSpace(), r, err));
        return r.GetID();
    }
    // Reads the row again by its key, so it shows the stored state. A row that no longer exists
    // gives an empty record, and the test fails on the values compared.
    T_Velmar_ProfPreisgruppen Gespeichert(const T_ID& preis) {
        T_Error err;
        auto r = T_RecordStore::LoadAs<T_Velmar_ProfPreisgruppen>(WorkSpace(), preis, err);
        return r ? *r : T_Velmar_ProfPreisgruppen();
    }
    // Counts the prices of the profile and of its variants together, since both carry the
    // profile's key.
    int64_t Preise(const T_ID& profil) {
        int64_t n = 0;
        T_Error err;
        T_RecordStore::Count(WorkSpace(), T_Velmar_ProfPreisgruppen::StaticDef(), {{"Profil", profil}}, n, err);
        return n;
    }
    // The log beyond heading, parameter line and empty line, without the commit lines.
    static Lines Zeilen(const T_JobResult& res) {
        Lines out;
        // Leaves out the first three lines and the last two. With seven lines, indexes 3 and 4
        // remain; with five or fewer, none. The 2 is added to i and not taken from size(), which
        // is unsigned and would wrap round for a log of fewer than two lines.
        for (size_t i = 3; i + 2 < res.lines.size(); ++i) out.push_back(res.lines[i].text);
        return out;
    }
    // False when the window has no such button as well as when the click is refused, so a wrong id
    // shows up as a failed expectation.
    static bool Klick(T_DialogWindow& w, int id) {
        auto* b = w.Find<T_PushButton>(id);
        return b && b->Click();
    }
    static bool Kreuze(T_DialogWindow& w, int id, bool an = true) {
        auto* c = w.Find<T_CheckBox>(id);
        return c && c->Check(an);
    }
    // A control that does not exist counts as not visible, the same as a hidden one.
    static bool Sichtbar(T_DialogWindow& w, int id) { return w.FindById(id) && w.FindById(id)->IsShown(); }
    // The source chooser: the user picks the profile by its short name.
    void WaehleQuelle(const T_LStringW& kurz) {
        // The answer runs only when the chooser opens, long after this function has returned, so
        // kurz is captured by value. Its result closes the dialog: true confirms, false cancels. A
        // short name that is not in the list therefore cancels.
        Modal().AnswerDialog(L"TST_PROFILE", [kurz](T_DialogWindow& w) {
            T_ListView* list = w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            int row = list ? list->FindRowByText(0, kurz) : -1;
            return row >= 0 && list->SelectRows({row});
        });
    }
    // The detail selection: the rows shown (short name, ticked), then the user ticks these rows.
    void WaehleDetails(std::vector<std::pair<T_LStringW, bool>> gezeigt, std::vector<int> zeilen, bool bestaetigen = true) {
        // Here too the captures are copies, as the callers pass temporaries. The row numbers in
        // zeilen are positions in the list, the same order as in gezeigt.
        Modal().AnswerDialog(L"TST_DETAIL_ZUSATZPROFILE_SELEKTIEREN", [gezeigt, zeilen, bestaetigen](T_DialogWindow& w) {
            T_ListView* list = w.Find<T_ListView>(S::ID_LISTE);
            if (!list) return false;
            std::vector<std::pair<T_LStringW, bool>> zeilenJetzt;
            for (int r = 0; r < list->GetRowCount(); ++r) zeilenJetzt.push_back({list->GetRow(r).GetColumnText(0), list->GetRow(r).checked});
            EXPECT_EQ(zeilenJetzt, gezeigt);
            // Clears the ticks first, so zeilen is the whole new choice and not an addition to the
            // earlier one. With ZP-1 shown ticked and zeilen {1}, only ZA-1 is ticked afterwards.
            if (!Klick(w, S::ID_ALLE_AUS)) return false;
            for (int z : zeilen)
                if (!list->CheckRow(z, true)) return false;
            // With bestaetigen false the ticks have been changed but the dialog is cancelled,
            // which is how a test checks that a cancel keeps the former choice.
            return bestaetigen;
        });
    }
    // Glazing beads GL-10 (source), GL-11 and GL-12; GL-10 has two formulas and two additional
    // profiles (ZP-1 on its base variant, ZA-1 on the profile), GL-11 one of its own (VK-1).
    void GlasleistenMitDaten() {
        // The two new beads follow GL-10 in the list, so tests select GL-11 as row 1 and GL-12 as
        // row 2. The list must be opened after this has run.
        gl11 = AddProfil(gr1, L"GL-11", 2);
        gl12 = AddProfil(gr1, L"GL-12", 2);
        GlasFormel(ids[L"GL-10"], 0, L"SD/SZ");
        GlasFormel(ids[L"GL-10"], 2, L"LM");
        // Index 1 is one the source does not use. If a transfer merged the formulas, GL-11 would
        // end with SD/SZ, ALT, LM; the tests expect SD/SZ, LM, so the target's own formulas are
        // replaced.
        GlasFormel(gl11, 1, L"ALT");
        // The order of these inserts counts: rows are read by key, and the tests expect ZP-1 at
        // position 0 and ZA-1 at position 1 of the detail selection.
        zp = Zusatz(ids[L"GL-10"], L"ZP-1", BasisVariante(ids[L"GL-10"]));
        za = Zusatz(ids[L"GL-10"], L"ZA-1");
        Zusatz(gl11, L"VK-1");
    }
    // Set by GlasleistenMitDaten() and empty until then, so a test that uses them has to call it
    // first.
    T_ID gl11, gl12, zp, za;
};

}  // namespace

// 1209 on both profile lists: offered with the exclusive edit access and a selection, and it
// opens the dialog for the list's profile kind.
TEST_F(DataTransfer, TakeOverIsOfferedWithTheAccessOnBothListsAndOpensTheDialogForTheListsKind) {
    struct Case { int knoten; int angeboten; int verborgen; };
    // The box of a group the kind offers, and one it does not.
    const Case cases[] = {{Knoten(2), D::ID_ZUSATZPROFIL, D::ID_MASSE_FUELLGEN}, {Knoten(5), D::ID_ZEITEN, D::ID_FORMEL}};
    // Opens the list, selects its first row and gives it the focus, as the tests do before they
    // use command 1209. It runs again for each case because the other case has switched to another
    // node.
    auto liste = [this](const Case& c) {
        Click(c.knoten);
        T_ListView* list = c.knoten == Knoten(5) ? ZusatzListe()->GetListe() : Liste()->GetListe();
        EXPECT_TRUE(list->SelectRows({0}));
        list->SetFocus();
        return list;
    };
    // The row is selected and the list has the focus, so the edit access is the one condition not
    // met. This loop has to stay ahead of Exklusiv().
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knoten);
        liste(c);
        EXPECT_FALSE(Enabled(1209)) << "without the exclusive edit access";
    }
    Exklusiv();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.knoten);
        T_ListView* list = liste(c);
        ASSERT_TRUE(Enabled(1209));
        ASSERT_TRUE(list->SelectRows({}));
        EXPECT_FALSE(Enabled(1209)) << "without a row";
        // The row is selected again because the command is about to be run and needs a target.
        ASSERT_TRUE(list->SelectRows({0}));
        // The answer only looks at the boxes and then cancels, so no transfer starts.
        // ExecuteCommand() still returns true, as the command itself was carried out.
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [&c](T_DialogWindow& w) {
            EXPECT_TRUE(Sichtbar(w, c.angeboten));
            EXPECT_FALSE(Sichtbar(w, c.verborgen));
            return false;
        });
        ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
        EXPECT_TRUE(Modal().AllAnswered());
    }
}

// Which boxes each profile kind offers.
TEST_F(DataTransfer, EachProfileKindOffersItsGroups) {
    Exklusiv();
    using V = std::vector<int>;
    // The ids in sichtbar must stand in the order in which the loop below asks for them, since the
    // two vectors are compared position by position.
    struct Case { int art; V sichtbar; };
    const Case cases[] = {
        {1, {D::ID_FORMEL, D::ID_MASSE_FUELLGEN}},
        {2, {D::ID_FORMEL, D::ID_AUSFGRUPPE, D::ID_ZUSATZPROFIL, D::ID_ZEITEN, D::ID_DETAIL, D::ID_PREISGRUPPE}},
        {3, {D::ID_FORMEL, D::ID_AUSFGRUPPE, D::ID_ZEITEN, D::ID_PREISGRUPPE}},
        {4, {D::ID_FORMEL, D::ID_ZUSATZPROFIL, D::ID_ZEITEN, D::ID_DETAIL, D::ID_MASSE_FUELLGEN, D::ID_PREISGRUPPE}},
        {5, {D::ID_AUSFGRUPPE, D::ID_ZEITEN, D::ID_PREISGRUPPE}},
        {6, {D::ID_AUSFGRUPPE, D::ID_PREISGRUPPE}},
        {7, {D::ID_AUSFGRUPPE, D::ID_ZUSATZPROFIL, D::ID_ZEITEN, D::ID_DETAIL, D::ID_PREISGRUPPE}},
        {8, {D::ID_AUSFGRUPPE, D::ID_ZUSATZPROFIL, D::ID_ZEITEN, D::ID_DETAIL, D::ID_MASSE_FUELLGEN, D::ID_PREISGRUPPE}},
        {12, {D::ID_FORMEL, D::ID_AUSFGRUPPE, D::ID_ZUSATZPROFIL, D::ID_ZEITEN, D::ID_DETAIL, D::ID_MASSE_FUELLGEN, D::ID_PREISGRUPPE}},
    };
    // The same target serves all cases: the kind that decides on the boxes is the number passed to
    // the dialog, not the kind of the target profile.
    T_SList<T_ID> ziele = {ids[L"HP-200"]};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.art);
        Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [&c](T_DialogWindow& w) {
            V sichtbar;
            // ID_UNBENUTZT is asked for but stands in no case, so it must stay hidden for each
            // kind in the table. ID_DETAIL appears exactly where ID_ZUSATZPROFIL does.
            for (int id : {D::ID_FORMEL, D::ID_AUSFGRUPPE, D::ID_ZUSATZPROFIL, D::ID_ZEITEN, D::ID_UNBENUTZT, D::ID_DETAIL,
                           D::ID_MASSE_FUELLGEN, D::ID_PREISGRUPPE})
                if (Sichtbar(w, id)) sichtbar.push_back(id);
            EXPECT_EQ(sichtbar, c.sichtbar);
            EXPECT_TRUE(Sichtbar(w, D::ID_VON_PROFIL));
            return false;
        });
        // The dialog is started directly and not by command, so the kind can be set freely.
        // Start() returns false because the answer cancels.
        T_Pac_ALU_ProfilDatenUebernehmen dlg(new T_PacRunAsDlg(L"TST_DATENUEBERNEHMEN", L"TST_DATENUEBERNEHMEN"), main.get(), c.art, ziele);
        EXPECT_FALSE(dlg.Start());
        EXPECT_TRUE(Modal().AllAnswered());
    }
}

// The user on the glazing-bead list: refused without a source and without a group, chooses the
// source, ticks formulas and additional profiles, chooses one of the source's additional
// profiles; the transfer gives both targets the formulas and appends that one row.
TEST_F(DataTransfer, TheDialogChecksTheChoiceAndRunsTheTransferOnTheChosenProfiles) {
    GlasleistenMitDaten();
    Exklusiv();
    Click(Knoten(2));
    T_ListView* list = Liste()->GetListe();
    // Pins the row order, because the next line chooses the targets GL-11 and GL-12 by position.
    ASSERT_EQ(Spalte(list), (std::vector<T_LStringW>{L"GL-10", L"GL-11", L"GL-12"}));
    ASSERT_TRUE(list->SelectRows({1, 2}));
    const std::string vorher = DatabaseContent(WorkSpace());
    // First round: the box is cleared again, and the true returned by Kreuze() confirms the dialog
    // with neither a source nor a group. The message about the empty input shows that the source
    // is checked first.
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.FindById(D::ID_VON_PROFIL)->GetText(), T_LStringW());
        // Without a source the detail button does nothing (a dialog would be unexpected).
        EXPECT_TRUE(Kreuze(w, D::ID_ZUSATZPROFIL));
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));
        return Kreuze(w, D::ID_ZUSATZPROFIL, false);
    });
    Modal().AnswerMessage(L"TST_MSG_LeereingabeNichtErlaubt", T_MessageBox::ResOk);
    // Second round: a source is chosen but no group is ticked, which leads to the second message.
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(Klick(w, D::ID_VON_PROFIL));
        EXPECT_EQ(w.FindById(D::ID_VON_PROFIL)->GetText(), T_LStringW(L"GL-10"));
        // Without the box ticked the detail button does nothing either.
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));
        return true;
    });
    WaehleQuelle(L"GL-10");
    Modal().AnswerMessage(L"TST_KEINE_AUSWAHL", T_MessageBox::ResOk);
    // Third round: the source is not chosen again. It is kept from the round before, as the detail
    // selection now lists the rows of GL-10.
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(Kreuze(w, D::ID_FORMEL));
        EXPECT_TRUE(Kreuze(w, D::ID_ZUSATZPROFIL));
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));
        return true;
    });
    // Row 1 is ZA-1. Both rows are expected unticked, as nothing has been chosen so far.
    WaehleDetails({{L"ZP-1", false}, {L"ZA-1", false}}, {1});
    list->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modal().MessageKeys(), (std::vector<T_LStringW>{L"TST_MSG_LeereingabeNichtErlaubt", L"TST_KEINE_AUSWAHL"}));

    EXPECT_NE(DatabaseContent(WorkSpace()), vorher);
    // GL-11 had the formula ALT and GL-12 none; both end with exactly the source's two.
    for (const T_ID& ziel : {gl11, gl12}) EXPECT_EQ(GlasFormeln(ziel), (std::vector<T_LStringW>{L"SD/SZ", L"LM"}));
    using Z = std::vector<std::pair<T_LStringW, int>>;
    EXPECT_EQ(Zusaetze(gl11), (Z{{L"VK-1", -1}, {L"ZA-1", -1}})) << "the chosen row is appended after the target's own";
    EXPECT_EQ(Zusaetze(gl12), (Z{{L"ZA-1", -1}}));
    EXPECT_EQ(Zusaetze(ids[L"GL-10"]), (Z{{L"ZP-1", 0}, {L"ZA-1", -1}})) << "the source keeps its rows";
    // One log for the whole run, not one for each target. It is read as UTF-8 bytes and must name
    // the source.
    ASSERT_EQ(Modal().OpenedDocuments().size(), 1u);
    std::ifstream in(Modal().OpenedDocuments().front().ToUtf8());
    std::stringstream html;
    html << in.rdbuf();
    EXPECT_NE(html.str().find(T_LStringW(Text(L"TST_VONPROFIL") + L": GL-10").ToUtf8()), std::string::npos);
}

// The detail selection shows the earlier choice; a cancel keeps it; unticking the box stops the
// detail button; another source starts again with all of its additional profiles.
TEST_F(DataTransfer, TheDetailChoiceIsShownAgainKeptOnCancelAndGoesWithAnotherSource) {
    GlasleistenMitDaten();
    // GL-12 gets a ZP-1 row as well, so the earlier choice has to go although both sources have an
    // additional profile of that name.
    Zusatz(gl12, L"ZP-1");
    Exklusiv();
    Click(Knoten(2));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({1}));
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(Klick(w, D::ID_VON_PROFIL));
        EXPECT_TRUE(Kreuze(w, D::ID_ZUSATZPROFIL));
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));  // choose ZP-1
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));  // shown ticked; the user ticks ZA-1 and cancels
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));  // still ZP-1
        EXPECT_TRUE(Kreuze(w, D::ID_ZUSATZPROFIL, false));
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));  // off: nothing opens
        EXPECT_TRUE(Kreuze(w, D::ID_ZUSATZPROFIL));
        EXPECT_TRUE(Klick(w, D::ID_VON_PROFIL));  // GL-12
        EXPECT_TRUE(Klick(w, D::ID_VON_PROFIL));  // GL-10 again
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));  // nothing chosen any more; cancelled
        return true;
    });
    // These seven answers follow the order of the clicks above. The detail click made while the
    // box is off has none, because no dialog may open there.
    WaehleQuelle(L"GL-10");
    WaehleDetails({{L"ZP-1", false}, {L"ZA-1", false}}, {0});
    // Shown with the first choice, then changed to ZA-1 and cancelled. The next selection must
    // still show ZP-1 ticked, so neither the clearing nor the new tick has reached the stored
    // choice.
    WaehleDetails({{L"ZP-1", true}, {L"ZA-1", false}}, {1}, false);
    WaehleDetails({{L"ZP-1", true}, {L"ZA-1", false}}, {0});
    WaehleQuelle(L"GL-12");
    WaehleQuelle(L"GL-10");
    WaehleDetails({{L"ZP-1", false}, {L"ZA-1", false}}, {0}, false);
    list->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
    EXPECT_TRUE(Modal().AllAnswered());
    // Without a detail choice the target's rows are replaced by all of the source's.
    using Z = std::vector<std::pair<T_LStringW, int>>;
    // GL-11's own VK-1 is gone, whereas with a detail choice it would stay and the chosen rows
    // would be appended. Place 0 is the base variant of GL-11, matched to that of GL-10.
    EXPECT_EQ(Zusaetze(gl11), (Z{{L"ZP-1", 0}, {L"ZA-1", -1}}));
}

// The detail button shows whether a choice of single additional profiles is in force.
TEST_F(DataTransfer, TheDetailButtonShowsWhetherADetailChoiceIsInForce) {
    GlasleistenMitDaten();
    Exklusiv();
    Click(Knoten(2));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({1}));
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
        // Looks the button up on each call, so the picture is the one shown at that moment.
        auto bild = [&] { return w.Find<T_PushButton>(D::ID_DETAIL)->GetPictureKey(); };
        EXPECT_EQ(bild(), L"SYSTREE_LEAF") << "no choice yet";
        EXPECT_TRUE(Klick(w, D::ID_VON_PROFIL));
        EXPECT_TRUE(Kreuze(w, D::ID_ZUSATZPROFIL));
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));  // ZP-1 chosen
        EXPECT_EQ(bild(), L"GRD_LEAD_READY");
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));  // nothing ticked
        EXPECT_EQ(bild(), L"SYSTREE_LEAF");
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));  // ZP-1 again
        EXPECT_EQ(bild(), L"GRD_LEAD_READY");
        EXPECT_TRUE(Klick(w, D::ID_VON_PROFIL));  // another source drops the choice
        EXPECT_EQ(bild(), L"SYSTREE_LEAF");
        return false;
    });
    WaehleQuelle(L"GL-10");
    WaehleDetails({{L"ZP-1", false}, {L"ZA-1", false}}, {0});
    // Confirmed with no row ticked. That counts as no detail choice, not as a choice of nothing,
    // so the button returns to its first picture.
    WaehleDetails({{L"ZP-1", true}, {L"ZA-1", false}}, {});
    WaehleDetails({{L"ZP-1", false}, {L"ZA-1", false}}, {0});
    // GL-11 is also the selected target here. No transfer comes of it, because the outer dialog is
    // cancelled at the end.
    WaehleQuelle(L"GL-11");
    list->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
    EXPECT_TRUE(Modal().AllAnswered());
}

// The price and additional-profile steps, a table: what the target holds afterwards and what the
// log says beyond its heading and commit lines.
TEST_F(DataTransfer, PricesAndAdditionalProfilesGoOntoTheTargetAsTheirStepsSay) {
    Exklusiv();
    GlasleistenMitDaten();
    Click(Knoten(2));
    const T_ID gl10 = ids[L"GL-10"];
    const T_ID pg1 = Preisgruppe(L"PG-1"), pg2 = Preisgruppe(L"PG-2"), pg3 = Preisgruppe(L"PG-3");
    const T_ID ra = Rabatt(L"RA"), rb = Rabatt(L"RB");
    // Both profiles get a second variant at the same position, so that rows on v1 of the source
    // have a counterpart w1 on the target.
    const T_ID v1 = AddVariante(gl10, 1, 1, L"GL-10-V1"), w1 = AddVariante(gl11, 1, 1, L"GL-11-V1");
    // PG-1 has one price on the profile and one on the variant, with different discount groups. A
    // match on the price group alone would mix up 10.0 with RA and 12.5 with RB. PG-2 has no
    // counterpart on GL-11 and must not be created there.
    Preis(gl10, pg1, 10.0, ra);
    Preis(gl10, pg2, 5.0);
    Preis(gl10, pg1, 12.5, rb, v1);
    Zusatz(gl10, L"VB-1", v1);
    // Makes GL-11 an additional profile of GL-10. Taken over to GL-11, the row would make the
    // profile its own additional profile, so it is left out and logged.
    Zusatz(gl10, L"GL-11");
    using Z = std::vector<std::pair<T_LStringW, int>>;
    const T_LStringW selbst = Text(L"TST_MSG_PROFDATENUEBERNEHMEN_ZUSATZPROF_SELBST", L"GL-11");
    const T_LStringW geloescht = Text(L"TST_MSG_PROFDATENUEBERNEHMEN_ZUSATZPROF_GELOESCHT", L"GL-11");
    const T_LStringW andereFarbe = Text(L"TST_Profil") + L" GL-11" + Text(L"TST_ANDERES_FARBKENNZEICHEN");
    struct Case {
        const char* name;
        std::vector<const wchar_t*> gruppen;
        // True limits the additional profiles to those in gewaehlt, even when none of them
        // matches; false takes all of the source's.
        bool detail;
        std::vector<int> gewaehlt;  // rows of GL-10 by position (4: a key that is not one of its rows)
        int farbe11;
        Z zusaetze;
        double p1, p1v, p3;  // GL-11's prices: PG-1 itself, PG-1 on its variant, PG-3
        T_ID r1, r1v;
        Lines log;
    };
    // GL-11 starts each case with 1.0 for PG-1, 2.0 for PG-1 on its variant and 7.0 for PG-3. In
    // the first case they become 10.0, 12.5 and still 7.0. Colour code 2 holds back only the
    // prices; the formulas are still taken over. Replacing logs the deletion before the row left
    // out. The choice {2, 0, 4} names VB-1, ZP-1 and an unknown key, and gives ZP-1, then VB-1.
    const Case cases[] = {
        {"prices: matching rows take price and discount group, none is created", {L"Preisgruppe"}, false, {}, 0,
         {{L"VK-1", -1}}, 10.0, 12.5, 7.0, ra, rb, {}},
        {"prices of another colour code: logged, nothing changed", {L"Preisgruppe", L"Formel"}, false, {}, 2, {{L"VK-1", -1}}, 1.0, 2.0,
         7.0, T_ID(), T_ID(), {andereFarbe}},
        {"all additional profiles replace the target's; the target as its own is left out", {L"Zusatzprofil"}, false, {}, 0,
         {{L"ZP-1", 0}, {L"ZA-1", -1}, {L"VB-1", 1}}, 1.0, 2.0, 7.0, T_ID(), T_ID(), {geloescht, selbst}},
        {"chosen additional profiles are appended in the source's order", {L"Zusatzprofil"}, true, {2, 0, 4}, 0,
         {{L"VK-1", -1}, {L"ZP-1", 0}, {L"VB-1", 1}}, 1.0, 2.0, 7.0, T_ID(), T_ID(), {}},
        {"a choice that matches no row of the source appends nothing", {L"Zusatzprofil"}, true, {4}, 0, {{L"VK-1", -1}}, 1.0, 2.0, 7.0,
         T_ID(), T_ID(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        T_Error err;
        int64_t n = 0;
        // Each case starts from the same rows of GL-11. The formulas are not reset, as only one
        // case takes them over.
        ASSERT_TRUE(T_RecordStore::DeleteWhere(WorkSpace(), T_Velmar_ProfZusatzprofil::StaticDef(), {{"Profil", gl11}}, n, err));
        ASSERT_TRUE(T_RecordStore::DeleteWhere(WorkSpace(), T_Velmar_ProfPreisgruppen::StaticDef(), {{"Profil", gl11}}, n, err));
        Zusatz(gl11, L"VK-1");
        // The keys are kept because the transfer must change these rows in place; rows deleted and
        // written anew could not be found by them.
        const T_ID p1 = Preis(gl11, pg1, 1.0), p1v = Preis(gl11, pg1, 2.0, T_ID(), w1), p3 = Preis(gl11, pg3, 7.0);
        // Set in each case, also to 0, since one case leaves GL-11 with another colour code.
        Farbe(gl11, c.farbe11);
        // The keys of GL-10's rows in key order: 0 ZP-1, 1 ZA-1, 2 VB-1, 3 GL-11. The key added
        // behind them takes position 4.
        std::vector<T_ID> quellZeilen;
        for (auto& r : T_RecordStore::SelectAs<T_Velmar_ProfZusatzprofil>(WorkSpace(), {{"Profil", gl10}}, {{"ID"}}, err))
            quellZeilen.push_back(r->GetID());
        quellZeilen.push_back(T_ID(424242));
        T_Kid_Array gewaehlt;
        for (int i : c.gewaehlt) gewaehlt.push_back(quellZeilen.at(static_cast<size_t>(i)));
        // The job takes the targets by key but the source by its short name.
        T_ALU_ProfilDatenUebernehmen job(2, {gl11}, L"GL-10", c.gruppen, c.detail, gewaehlt);
        T_JobResult res;
        // On failure the text and detail of the first error are printed, which tells more than the
        // plain false.
        ASSERT_TRUE(job.ProfilDatenUebernehmen(&res)) << (res.errors.HasErrors() ? T_LStringW(res.errors.GetEntries()[0].text + L" " + res.errors.GetEntries()[0].detail).ToUtf8() : std::string());
        EXPECT_EQ(Zusaetze(gl11), c.zusaetze);
        EXPECT_DOUBLE_EQ(Gespeichert(p1).GetPreis(), c.p1);
        EXPECT_EQ(Gespeichert(p1).GetRabattgruppe(), c.r1);
        EXPECT_DOUBLE_EQ(Gespeichert(p1v).GetPreis(), c.p1v);
        EXPECT_EQ(Gespeichert(p1v).GetRabattgruppe(), c.r1v);
        EXPECT_DOUBLE_EQ(Gespeichert(p3).GetPreis(), c.p3) << "a price group the source lacks keeps its value";
        EXPECT_EQ(Preise(gl11), 3) << "no price is created";
        EXPECT_EQ(Zeilen(res), c.log);
        // gruppen holds plain character pointers. Comparing with a wstring_view compares the text;
        // two pointers would be compared by address.
        if (std::find(c.gruppen.begin(), c.gruppen.end(), std::wstring_view(L"Formel")) != c.gruppen.end()) {
            EXPECT_EQ(GlasFormeln(gl11), (std::vector<T_LStringW>{L"SD/SZ", L"LM"})) << "the other groups go on";
        }
    }
    EXPECT_EQ(Preise(gl10), 3) << "the source keeps its prices";
}

// Every group over two targets: a failure at any statement, the last target's included, and a
// cancel leave every target as it was; the run that goes through stores everything.
TEST_F(DataTransfer, AFailureAnywhereOrACancelLeavesEveryTargetUnchanged) {
    Exklusiv();
    GlasleistenMitDaten();
    Click(Knoten(2));
    const T_ID pg = Preisgruppe(L"PG-1");
    Preis(ids[L"GL-10"], pg, 10.0);
    Preis(gl11, pg, 1.0);
    // GL-12 comes last in the list of targets, so its price shows whether a run got to its end.
    const T_ID letzter = Preis(gl12, pg, 2.0);
    // Gives the source a time as well, so that each of the four groups of the job has something to
    // write.
    T_Velmar_ProfZeiten zeit;
    zeit.SetProfil(ids[L"GL-10"]);
    zeit.SetPlatz(3);
    zeit.SetZeit(2.5);
    T_Error err;
    ASSERT_TRUE(T_RecordStore::Insert(WorkSpace(), zeit, err));
    T_ALU_ProfilDatenUebernehmen job(2, {gl11, gl12}, L"GL-10", {L"Formel", L"Preisgruppe", L"Zusatzprofil", L"Zeiten"});
    // Requested before the run starts. The run then returns false with cancelled set, and the
    // content must equal the copy taken before.
    env->Modal().AbortProgress();
    const std::string vorher = DatabaseContent(WorkSpace());
    T_JobResult res;
    EXPECT_FALSE(job.ProfilDatenUebernehmen(&res));
    EXPECT_TRUE(res.cancelled);
    EXPECT_EQ(DatabaseContent(WorkSpace()), vorher);
    // The same job object is run again and again, so a run that failed must leave nothing behind
    // in it that affects the next one. It is called without a result here, so it must also work
    // with no log to fill.
    EXPECT_TRUE(AllOrNothingAtEveryStatement(WorkSpace(), [&] { return job.ProfilDatenUebernehmen(); }));
    EXPECT_DOUBLE_EQ(Gespeichert(letzter).GetPreis(), 10.0) << "the last target's price, the last write of the run";
    EXPECT_EQ(GlasFormeln(gl12), (std::vector<T_LStringW>{L"SD/SZ", L"LM"}));
}

// The source renamed by another session while the dialog is open: the run cannot begin, so
// there is no log; the user is told why, nothing is written and the dialog stays open.
TEST_F(DataTransfer, ARunThatCannotBeginSaysWhyAndKeepsTheDialogOpen) {
    GlasleistenMitDaten();
    Exklusiv();
    Click(Knoten(2));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({1}));
    const T_ID gl10 = ids[L"GL-10"];
    // The rename happens after the source was chosen and before the dialog is confirmed. The
    // dialog still holds GL-10, and since the job looks the source up by short name, no record is
    // found.
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [this, gl10](T_DialogWindow& w) {
        EXPECT_TRUE(Klick(w, D::ID_VON_PROFIL));
        EXPECT_TRUE(Kreuze(w, D::ID_FORMEL));
        T_Error err;
        auto bo = T_VelmarBO_ProfileAllg::Load(WorkSpace(), gl10, err);
        if (!bo) return false;
        bo->Rec().SetKurzbezeichnung(L"GL-10-NEU");
        EXPECT_TRUE(bo->Update(WorkSpace(), err));
        return true;
    });
    WaehleQuelle(L"GL-10");
    Modal().AnswerMessage(L"TDI32_RECORD_NOT_FOUND", T_MessageBox::ResOk);
    bool offen = false;
    // This second answer is used only if the dialog comes back after the message. It sets offen,
    // then cancels to end the command.
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [&offen](T_DialogWindow&) {
        offen = true;
        return false;
    });
    list->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modal().MessageKeys(), (std::vector<T_LStringW>{L"TDI32_RECORD_NOT_FOUND"}));
    EXPECT_TRUE(offen) << "the dialog stays open with the user's choice";
    EXPECT_TRUE(Modal().OpenedDocuments().empty());
    // The formula from the set-up is still there, so the target's own formulas were not removed
    // before the source was looked up.
    EXPECT_EQ(GlasFormeln(gl11), (std::vector<T_LStringW>{L"ALT"}));
}

// Ticking or clearing every row is shown at once, not only stored in the rows.
TEST_F(DataTransfer, TickingAllRowsOfTheDetailChoiceIsShown) {
    GlasleistenMitDaten();
    Exklusiv();
    Click(Knoten(2));
    T_ListView* list = Liste()->GetListe();
    ASSERT_TRUE(list->SelectRows({1}));
    // Counts the change notices of one widget, the list; notices from other widgets add 0. The two
    // empty functions are there because the interface demands them.
    struct Beobachter : IWidgetObserver {
        T_Widget* liste = nullptr;
        int geaendert = 0;
        void WidgetChanged(T_Widget& w) override { geaendert += &w == liste; }
        void WidgetDestroyed(T_Widget&) override {}
        void ChildAdded(T_Widget&, T_Widget&) override {}
    } beobachter;
    Modal().AnswerDialog(L"TST_DATENUEBERNEHMEN", [](T_DialogWindow& w) {
        EXPECT_TRUE(Klick(w, D::ID_VON_PROFIL));
        EXPECT_TRUE(Kreuze(w, D::ID_ZUSATZPROFIL));
        EXPECT_TRUE(Klick(w, D::ID_DETAIL));
        return false;
    });
    WaehleQuelle(L"GL-10");
    Modal().AnswerDialog(L"TST_DETAIL_ZUSATZPROFILE_SELEKTIEREN", [&beobachter](T_DialogWindow& w) {
        T_ListView* l = w.Find<T_ListView>(S::ID_LISTE);
        // Insists on two rows, because the loop over the rows below would check nothing in an
        // empty list.
        if (!l || l->GetRowCount() != 2) return false;
        l->SetObserver(&beobachter);
        beobachter.liste = l;
        // All on comes first because the rows start unticked; that way both buttons really change
        // the rows. The counter is reset before each click so that the notices of one do not count
        // for the other.
        for (auto [knopf, an] : {std::pair{S::ID_ALLE_AN, true}, {S::ID_ALLE_AUS, false}}) {
            beobachter.geaendert = 0;
            EXPECT_TRUE(Klick(w, knopf));
            EXPECT_GT(beobachter.geaendert, 0) << "the list is drawn anew";
            for (int r = 0; r < l->GetRowCount(); ++r) EXPECT_EQ(l->GetRow(r).checked, an);
        }
        // Takes the observer off while the list still exists, so closing the dialog no longer
        // reports to it.
        l->SetObserver(nullptr);
        return false;
    });
    list->SetFocus();
    ASSERT_TRUE(TGetCommandManager().ExecuteCommand(1209));
    EXPECT_TRUE(Modal().AllAnswered());
}
