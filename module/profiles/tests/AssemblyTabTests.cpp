/*
 * Drives the general tabs of profiles through their views and compares what the member list shows
 * with what the model and the database hold. Assemblies are seeded directly as records, edited
 * through widgets, and read back in stored order, so a test can tell a change on screen from a
 * change that was written. Editing needs the access taken by Exklusiv(), then a profile is opened
 * and its tab chosen. Dialog and message answers are queued before the click that opens them, in
 * the order in which they appear. The 3D editor is replaced by a hook on the model class, so a
 * sketch edit returns whatever entries the test prepared.
 */
#include "module/profiles/tests/ProfileTabFixture.h"
#include "module/profiles/variants/BaugruppeEckvb.h"
#include "module/connectors/EckVbChooser.h"
#include "module/profiles/variants/BaugruppeProfil.h"
#include "module/profiles/variants/ProfilAllgTab.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "platform/business/profiles/Vorlage3D.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/framework/Settings.h"

namespace {

using V = T_ALU_ProfilAllgTabView;

// Seeds the codes and profiles the tests share and wraps the steps of building, opening, editing
// and rereading an assembly. The kinds passed to AddProfil are 1 for a main profile, 2 for a
// glazing bead, 4 for an assembly and 6 for a compound component. The helpers that return bool
// report a refused or missing widget as false, so the caller has to check the result.
class AssemblyTabs : public ProfileTabTest {
protected:
    void SetUp() override {
        ProfileTabTest::SetUp();
        falzInnen = AddFalzkz(L"FI");
        falzAussen = AddFalzkz(L"FA");
        hpZweifarbig = AddProfil(L"HP-ZWEI", 1);
        hpEinfarbig = AddProfil(L"HP-EIN", 1);
        glas = AddProfil(L"GL-NEUTRAL", 2);
        // The colour code decides which colour assignments a member may have. Code 1 is
        // two-coloured and leads to assignment 3, code 2 is one-coloured, and code 0 is neutral
        // and leads to assignment 0.
        SetzeProfil(hpZweifarbig, [](T_Velmar_ProfileAllg& p) { p.SetFarbkennzeichen(1); });
        SetzeProfil(hpEinfarbig, [](T_Velmar_ProfileAllg& p) { p.SetFarbkennzeichen(2); });
        SetzeProfil(glas, [](T_Velmar_ProfileAllg& p) { p.SetFarbkennzeichen(0); });
    }
    void TearDown() override {
        // The hook belongs to the model class and would outlive the test. The one Skizze()
        // installs refers to a counter on the stack of the test body, which no longer exists at
        // this point, so the hook must go before anything else can call it.
        T_Pac_Model_ALU_ProfAllg::SetEdit3DVorlageHook(nullptr);
        ProfileTabTest::TearDown();
    }
    // Gives the view of the tab's controller, or null when that controller is not there, so that a
    // test can stop at a plain null check.
    template <class P> V* Tab() {
        auto* p = TabPac<P>();
        return p ? p->GetView() : nullptr;
    }
    // An assembly with a sketch and members: (template name, profile, colour assignment, corner
    // connections by their group-profile connection type).
    struct Glied {
        // The template name is the link between a stored member and a sketch entry. After a sketch
        // edit it decides which member survives, whatever profile the entry names.
        const wchar_t* kennung;
        T_ID profil;
        int farbzuordnung;
        // The position in this vector becomes the stored order of the connections, starting at 0.
        std::vector<const wchar_t*> ecken;
    };
    // A main-profile corner connection of the group the chooser offers.
    void Eckverbindung(const T_LStringW& code, const T_LStringW& bez = L"Ecke") {
        T_VelmarBO_TexteEckVbHauptprofil t;
        t.Rec().SetProfilgruppe(gruppe);
        t.Rec().SetBezugkennung(code);
        t.Rec().SetBezeichnung(bez);
        T_Error err;
        EXPECT_TRUE(t.Insert(WorkSpace(), err));
    }
    // The corner-connection chooser's answer: the row of the code.
    void ChooserWahl(const T_LStringW& code) {
        // Only queues the answer; the scan of column 0 runs once the chooser is open. If the code
        // is not listed the answer is false, the same one the tests give to cancel a dialog, so a
        // missing row shows up as an unchanged button text in Druecke().
        Modal().AnswerDialog(L"TST_Eckverbindungen", [code](T_DialogWindow& c) {
            T_ListView* l = c.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE);
            for (int r = 0; l && r < l->GetRowCount(); ++r)
                if (l->GetRow(r).GetColumnText(0) == code) return l->SelectRows({r});
            return false;
        });
    }
    // Presses a choose button of the corner-connection dialog (its chooser answered next).
    static bool Druecke(T_DialogWindow& w, int knopf, const T_LStringW& danach) {
        // The chooser runs inside Click(), so its answer must already be queued, and the button
        // carries the chosen code by the time the text is compared. The order of the three
        // conditions therefore matters.
        auto* b = w.Find<T_PushButton>(knopf);
        return b && b->Click() && b->GetText() == danach;
    }
    // Writes an assembly directly to the database, without any view, and returns its key. Members
    // are numbered from 0 in the order given. None is marked as determining the connector code, so
    // a test that needs one has to set it.
    T_ID Baugruppe(const T_LStringW& kurz, const std::vector<Glied>& glieder) {
        T_ID id = AddProfil(kurz, 4);
        // A short marker stands in for the sketch. Tests compare these bytes later to see whether
        // the stored sketch was replaced.
        SetzeProfil(id, [](T_Velmar_ProfileAllg& p) { p.SetT3TecBlob({'s', 'k'}); });
        T_Error err;
        int i = 0;
        for (const Glied& g : glieder) {
            T_VelmarBO_BaugruppenProfil m;
            m.Rec().SetBaugruppe(id);
            m.Rec().SetReihenfolge(i++);
            m.Rec().SetProfil(g.profil);
            m.Rec().SetT3Kennung(g.kennung);
            m.Rec().SetFarbzuordnung(g.farbzuordnung);
            // Identification 2 and insulation zone 1 differ from the 0 a new member starts with.
            // That difference is how the tests tell a member that was kept from one that was
            // created anew.
            m.Rec().SetProfilkennung(2);
            m.Rec().SetDaemmzone(1);
            EXPECT_TRUE(m.Insert(WorkSpace(), err));
            int j = 0;
            for (const wchar_t* ecke : g.ecken) {
                T_VelmarBO_Baugruppen_EckVerb e;
                // The connection refers to its member by key, so the member has to be inserted
                // before its connections.
                e.Rec().SetGlied(m.GetKid());
                e.Rec().SetReihenfolge(j++);
                e.Rec().SetVerbindungsartGruppenprofil(ecke);
                EXPECT_TRUE(e.Insert(WorkSpace(), err));
            }
        }
        return id;
    }
    // A stored member together with the connection types of its corners, in stored order, so that
    // both can be compared by index.
    struct Gespeichert {
        T_Velmar_BaugruppenProfil glied;
        std::vector<T_LStringW> ecken;
    };
    // Selects from the database and does not look at the open profile. Changes that exist only in
    // the model are invisible here, which the cancel cases rely on. Sorting by the stored order
    // makes the index of a member its place in the assembly.
    std::vector<Gespeichert> Glieder(const T_ID& baugruppe) {
        T_Error err;
        std::vector<Gespeichert> out;
        for (auto& bo : T_VelmarBO_BaugruppenProfil::Select(WorkSpace(), {{"Baugruppe", baugruppe}}, {{"Reihenfolge"}}, err)) {
            Gespeichert g{bo->GetRecord(), {}};
            for (auto& e : T_VelmarBO_Baugruppen_EckVerb::Select(WorkSpace(), {{"Glied", bo->GetKid()}}, {{"Reihenfolge"}}, err))
                g.ecken.push_back(e->GetRecord().GetVerbindungsartGruppenprofil());
            out.push_back(std::move(g));
        }
        return out;
    }
    // The 3D editor as a user would confirm it: a new sketch, picture, rebate codes and members.
    static void Skizze(std::vector<T_ALU_Vorlage3DGlied> glieder, int& aufrufe) {
        // The entries are copied into the hook, but the counter is held by reference and has to
        // live as long as the hook can be called. The hook stays installed for later clicks until
        // it is replaced or cleared.
        T_Pac_Model_ALU_ProfAllg::SetEdit3DVorlageHook([glieder, &aufrufe](int art, const X_Blob& vorlage, bool, ProfilImport3D* p) {
            ++aufrufe;
            // The kind and template passed as arguments must agree with those in the import
            // record, since the model hands over both.
            EXPECT_EQ(art, p->vorlagenArt);
            EXPECT_EQ(vorlage, p->vorlage);
            p->vorlage = {'n', 'e', 'u'};
            p->bild = {};
            // The editor returns rebate codes by short name. After saving, the profile is expected
            // to hold the keys of the two codes seeded in SetUp().
            p->falzkzInnKurz = L"FI";
            p->falzkzAusKurz = L"FA";
            // The record brings its own number of slots, so entries beyond it are dropped, and
            // slots beyond the prepared entries keep what the model put there.
            for (size_t i = 0; i < glieder.size() && i < p->glieder.size(); ++i) p->glieder[i] = glieder[i];
            return true;
        });
    }
    T_LStringW Zelle(V* tab, int row, int col) { return tab->GetListe()->GetRow(row).GetColumnText(col); }
    // Failing to choose the tab is recorded but does not stop the test, because a fatal assertion
    // cannot be used in a function that returns a value. Callers have to check the returned view
    // for null.
    V* OeffneBaugruppe(const T_ID& bg) {
        Oeffne(bg);
        EXPECT_TRUE(WaehleTab(14));
        V* tab = Tab<T_Pac_ALU_ProfilbaugruppeBearb>();
        if (tab) tab->GetListe()->SetFocus();
        return tab;
    }
    // The user edits the member of a row in the member dialog.
    // danach: what the dialog opens or shows in turn, queued after its first answer.
    bool GliedBearbeiten(V* tab, int row, std::function<bool(T_DialogWindow&)> act, std::function<void()> danach = {}) {
        // The order is fixed: select the row, queue the member dialog's answer, queue whatever
        // follows it, and only then double-click. The double click runs the dialog to its end, so
        // act and all follow-up answers are used up before this returns.
        if (!tab->GetListe()->SelectRows({row})) return false;
        Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", std::move(act));
        if (danach) danach();
        return tab->GetListe()->DoubleClickRow(row);
    }
    // False means that the box is missing or that it refused the change. Used as the last step of
    // a dialog answer, false also cancels the dialog.
    static bool Setze(T_DialogWindow& w, int id, bool an) {
        auto* c = w.Find<T_CheckBox>(id);
        return c && c->Check(an);
    }
    // Collects the data value of the entries and not their text, so the expected lists hold colour
    // assignments such as 1, 2 and 4.
    static std::vector<int64_t> Zeilen(T_DialogWindow& w, int id) {
        std::vector<int64_t> out;
        for (const auto& e : w.Find<T_ComboBox>(id)->GetEntries()) out.push_back(e.data);
        return out;
    }

    T_ID falzInnen, falzAussen, hpZweifarbig, hpEinfarbig, glas;
};

// A sketch edit makes the members anew from the sketch's entries: empty entries add none, a
// member of a known template name stays with its colour assignment, corner connections and the
// other fields the sketch does not carry; without a member that determines the connector code
// the first main profile alone does. Saving stores them with the general
// data; cancelling puts the members and rebate codes back.
TEST_F(AssemblyTabs, TheSketchRebuildsTheMembers) {
    Exklusiv();
    // A comes before B here, while the sketch below names B first. The result must follow the
    // order of the sketch.
    T_ID bg = Baugruppe(L"BG1", {{L"A", glas, 4, {L"EV-1", L"EV-2"}}, {L"B", hpZweifarbig, 3, {L"EV-3"}}});
    int aufrufe = 0;
    // Four entries give three members. B changes its profile to HP-EIN and gets width 40, the
    // values 1 and 2.5 and the turned flag. X names no profile and adds nothing. C is unknown so
    // far and becomes a new member, and A keeps its profile but moves to the end.
    Skizze({{L"B", L"HP-EIN", 40, 1, 2.5, true}, {L"X", L"", 10}, {L"C", L"HP-ZWEI", 30, 0, 1, false}, {L"A", L"GL-NEUTRAL", 5}},
           aufrufe);
    // Cancel has to run first. It leaves the stored assembly at two members, which is the starting
    // point the save case asserts as well.
    const struct { const char* name; bool speichern; } faelle[] = {{"cancel", false}, {"save", true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Oeffne(bg);
        ASSERT_TRUE(WaehleTab(14));
        V* tab = Tab<T_Pac_ALU_ProfilbaugruppeBearb>();
        ASSERT_NE(tab, nullptr);
        ASSERT_EQ(tab->GetListe()->GetRowCount(), 2);
        // Column 5 is the colour assignment in words: 4 reads as the rebate area, 3 as outer plus
        // inner colour.
        EXPECT_EQ(Zelle(tab, 0, 5), Text(L"TST_FALZBEREICH"));
        EXPECT_EQ(Zelle(tab, 1, 5), Text(L"ALU_AUßENPLUSINNENFARBE"));
        // Button 19 is the assembly tab's sketch button. The hook answers within the click, so the
        // rebuilt list can be checked straight away.
        ASSERT_TRUE(tab->Get<T_PushButton>(19)->Click());
        EXPECT_TRUE(tab->IsContentChanged());
        ASSERT_EQ(tab->GetListe()->GetRowCount(), 3);
        EXPECT_EQ(Zelle(tab, 0, 0), T_LStringW(L"HP-EIN"));
        EXPECT_EQ(Zelle(tab, 0, 5), T_LStringW());  // B keeps 3, which a one-coloured profile does not show
        // Neither seeded member determined the connector code, so the first main profile in the
        // new order takes it. That is B; C is a main profile too but comes second and stays
        // unmarked.
        EXPECT_EQ(Zelle(tab, 0, 7), T_LStringW(L"X"));
        EXPECT_EQ(Zelle(tab, 0, 6), Text(L"TST_JA"));
        EXPECT_EQ(Zelle(tab, 0, 2), Text(L"ALU_ECKPUNKT_INNEN"));
        EXPECT_EQ(Zelle(tab, 0, 3), Zahl(2.5));
        EXPECT_EQ(Zelle(tab, 1, 0), T_LStringW(L"HP-ZWEI"));
        // C has no predecessor to take a colour from, so its assignment 3 comes from the
        // two-coloured code of HP-ZWEI.
        EXPECT_EQ(Zelle(tab, 1, 5), Text(L"ALU_AUßENPLUSINNENFARBE"));
        EXPECT_EQ(Zelle(tab, 1, 7), T_LStringW());
        EXPECT_EQ(Zelle(tab, 2, 0), T_LStringW(L"GL-NEUTRAL"));
        EXPECT_EQ(Zelle(tab, 2, 5), Text(L"TST_FALZBEREICH"));
        // B and A stay and keep the fields the sketch does not carry; C starts as a new member.
        for (int r : {0, 2}) {
            EXPECT_EQ(Zelle(tab, r, 9), T_LStringW(L"X"));
            EXPECT_EQ(Zelle(tab, r, 10), Text(L"TST_PROFILKENNUNG_SONSTIGES"));
        }
        // The new member starts with insulation zone 0, shown as an empty cell, and with
        // identification 0, shown as group profile.
        EXPECT_EQ(Zelle(tab, 1, 9), T_LStringW());
        EXPECT_EQ(Zelle(tab, 1, 10), Text(L"TST_PROFILKENNUNG_GRUPPENPROFIL"));
        if (!f.speichern) {
            ASSERT_TRUE(Verwerfen());
            // Discarding is checked in three places: the list on screen, the rebate code in the
            // model, and the members and sketch in the database, which must not have been touched.
            EXPECT_EQ(tab->GetListe()->GetRowCount(), 2);
            EXPECT_EQ(Profil().GetFalzkzInn(), T_ID());
            EXPECT_EQ(Glieder(bg).size(), 2u);
            EXPECT_TRUE(GespeichertesProfil(bg).GetT3TecBlob() == X_Blob({'s', 'k'}));
            continue;
        }
        ASSERT_TRUE(Speichern());
        EXPECT_FALSE(tab->IsContentChanged());
        auto glieder = Glieder(bg);
        ASSERT_EQ(glieder.size(), 3u);
        EXPECT_EQ(glieder[0].glied.GetT3Kennung(), T_LStringW(L"B"));
        EXPECT_EQ(glieder[0].glied.GetFarbzuordnung(), 3);
        // B keeps its connection and its assignment 3 although its profile went from HP-ZWEI to
        // HP-EIN, because members are matched by template name and not by profile.
        EXPECT_EQ(glieder[0].ecken, std::vector<T_LStringW>{L"EV-3"});
        EXPECT_EQ(glieder[0].glied.GetMassgebVerbinderkz(), 1);
        EXPECT_EQ(glieder[0].glied.GetGedreht(), 1);
        EXPECT_DOUBLE_EQ(glieder[0].glied.GetProfilbreite(), 40);
        EXPECT_EQ(glieder[1].glied.GetT3Kennung(), T_LStringW(L"C"));
        EXPECT_EQ(glieder[1].glied.GetFarbzuordnung(), 3);
        EXPECT_TRUE(glieder[1].ecken.empty());
        EXPECT_EQ(glieder[1].glied.GetMassgebVerbinderkz(), 0);
        EXPECT_EQ(glieder[2].glied.GetProfil(), glas);
        EXPECT_EQ(glieder[2].glied.GetFarbzuordnung(), 4);
        EXPECT_EQ(glieder[2].ecken, (std::vector<T_LStringW>{L"EV-1", L"EV-2"}));
        EXPECT_EQ(glieder[2].glied.GetDaemmzone(), 1);
        EXPECT_EQ(glieder[2].glied.GetProfilkennung(), 2);
        EXPECT_EQ(glieder[1].glied.GetDaemmzone(), 0);
        T_Velmar_ProfileAllg p = GespeichertesProfil(bg);
        EXPECT_EQ(p.GetFalzkzInn(), falzInnen);
        EXPECT_EQ(p.GetFalzkzAus(), falzAussen);
        EXPECT_TRUE(p.GetT3TecBlob() == X_Blob({'n', 'e', 'u'}));
    }
    // Two rounds with one click each: the editor must open once per click, neither skipped nor
    // repeated.
    EXPECT_EQ(aufrufe, 2);
}

// Of several members of one template name, each stays the old member of its place among them
// (key, colour, corner connections, own fields); an entry beyond them takes the first one's
// colour and a copy of its corner connections and starts its other fields anew.
TEST_F(AssemblyTabs, MembersOfOneTemplateNameStayInTheirOrder) {
    Exklusiv();
    T_ID bg = Baugruppe(L"BG2", {{L"A", glas, 4, {L"EV-1"}}, {L"A", hpZweifarbig, 3, {L"EV-2"}}});
    T_Error err;
    // Gives the second member values that differ from the first, zone 0 against 1 and
    // identification 1 against 2. With equal values a mix-up of the two would go unnoticed.
    ASSERT_TRUE(WorkSpace().Execute("UPDATE ALU_BAUGRUPPEN_PROFIL SET DAEMMZONE = 0, PROFILKENNUNG = 1 WHERE REIHENFOLGE = 1 AND BAUGRUPPE_ID = ?",
                                    {T_Value(bg)}, err));
    // The keys are noted before the edit, because only they prove that a member was kept and not
    // deleted and created again with the same content.
    const auto vorher = Glieder(bg);
    ASSERT_EQ(vorher.size(), 2u);
    int aufrufe = 0;
    // The first two entries meet the two old members in turn. The third finds none left of its
    // name and becomes a new member.
    Skizze({{L"A", L"GL-NEUTRAL", 5}, {L"A", L"HP-ZWEI", 30}, {L"A", L"HP-EIN", 7}}, aufrufe);
    Oeffne(bg);
    ASSERT_TRUE(WaehleTab(14));
    V* tab = Tab<T_Pac_ALU_ProfilbaugruppeBearb>();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->Get<T_PushButton>(19)->Click());
    ASSERT_TRUE(Speichern());
    const auto glieder = Glieder(bg);
    ASSERT_EQ(glieder.size(), 3u);
    // An empty key marks the member that must be new. It takes assignment 4 and EV-1 from the
    // first member, while its identification and zone are back at 0. The connector code falls to
    // the second member because the first is a glazing bead.
    const struct { T_ID id; int farbe, kennung, daemmzone, verbinderkz; std::vector<T_LStringW> ecken; } erwartet[] = {
        {vorher[0].glied.GetID(), 4, 2, 1, 0, {L"EV-1"}},
        {vorher[1].glied.GetID(), 3, 1, 0, 1, {L"EV-2"}},
        {T_ID(), 4, 0, 0, 0, {L"EV-1"}},
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(testing::Message() << "member " << i);
        const T_Velmar_BaugruppenProfil& g = glieder[i].glied;
        if (erwartet[i].id.IsValid()) EXPECT_EQ(g.GetID(), erwartet[i].id) << "the old member stays";
        else EXPECT_TRUE(g.GetID() != vorher[0].glied.GetID() && g.GetID() != vorher[1].glied.GetID()) << "a new member";
        EXPECT_EQ(g.GetFarbzuordnung(), erwartet[i].farbe);
        EXPECT_EQ(g.GetProfilkennung(), erwartet[i].kennung);
        EXPECT_EQ(g.GetDaemmzone(), erwartet[i].daemmzone);
        EXPECT_EQ(g.GetMassgebVerbinderkz(), erwartet[i].verbinderkz) << "the first main profile determines the connector code";
        EXPECT_EQ(glieder[i].ecken, erwartet[i].ecken);
    }
    EXPECT_EQ(aufrufe, 1);
}

// New members without an old one of their name take the colour assignment of their colour code.
TEST_F(AssemblyTabs, NewMembersTakeTheColourTheirCodeImplies) {
    T_ID blau = AddProfil(L"SO-1", 5);
    SetzeProfil(blau, [](T_Velmar_ProfileAllg& p) { p.SetFarbkennzeichen(5); });
    // Colour code 0 leads to assignment 0, code 1 to 3, and codes 2 and 5 to 1.
    const struct { const wchar_t* profil; int farbzuordnung; } faelle[] = {
        {L"GL-NEUTRAL", 0}, {L"HP-ZWEI", 3}, {L"HP-EIN", 1}, {L"SO-1", 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << T_LStringW(f.profil).ToUtf8());
        // A fresh assembly without members for each profile, so there is no old member named N
        // whose colour could be carried over.
        T_ID bg = AddProfil(T_LStringW(L"BG-") + f.profil, 4);
        SetzeProfil(bg, [](T_Velmar_ProfileAllg& p) { p.SetT3TecBlob({'s'}); });
        int aufrufe = 0;
        // Installed again in each round because the hook refers to that round's counter.
        Skizze({{L"N", f.profil, 1}}, aufrufe);
        Exklusiv();
        Oeffne(bg);
        ASSERT_TRUE(WaehleTab(14));
        V* tab = Tab<T_Pac_ALU_ProfilbaugruppeBearb>();
        ASSERT_TRUE(tab->Get<T_PushButton>(19)->Click());
        ASSERT_TRUE(Speichern());
        auto glieder = Glieder(bg);
        ASSERT_EQ(glieder.size(), 1u);
        EXPECT_EQ(glieder[0].glied.GetFarbzuordnung(), f.farbzuordnung);
    }
}

namespace {
// Typed into an edit, or into the print text in the language shown.
bool Tippe(T_View_Basis& tab, int id, const wchar_t* text) {
    // The print text is looked for first, since the same call serves plain edits and the
    // multilingual field. A widget that does not exist gives false, just like one that refuses
    // input.
    if (auto* r = tab.Get<T_MultilanguageRTF>(id)) return r->Type(text);
    auto* e = tab.Get<T_Edit>(id);
    return e && e->Type(text);
}
}  // namespace

// Each general tab shows and writes its fields; the short name stays read-only, and without the
// access nothing takes input. A sketch edit of a compound component changes no member.
TEST_F(AssemblyTabs, TheGeneralTabsWriteTheirFields) {
    // One field of a tab: its widget, the text to type, and a reader that fetches the stored value
    // for a given profile.
    struct Feld { int id; const wchar_t* text; std::function<T_LStringW(const T_ID&)> gespeichert; };
    // Reads a column of the profile's first variant in stored order, because some fields of the
    // tab are kept there and not on the profile. Without a variant the result is empty, which the
    // comparison with the typed text then reports.
    auto basis = [this](const T_ID& id, T_LStringW (T_Velmar_ProfilVarianten::*get)() const) {
        T_Error err;
        auto rows = T_VelmarBO_ProfilVarianten::Select(WorkSpace(), {{"Profil", id}}, {{"Reihenfolge"}}, err);
        return rows.empty() ? T_LStringW() : ((rows.front()->GetRecord()).*get)();
    };
    auto drucktext = [this](const T_ID& id) {
        T_Error err;
        auto rows = T_VelmarBO_ProfilVarianten::Select(WorkSpace(), {{"Profil", id}}, {{"Reihenfolge"}}, err);
        if (rows.empty()) return T_LStringW();
        T_MultiLanguageRTFText text(2);
        // The stored value holds several languages in one text. It is taken apart first, then only
        // the language in use is compared, which is the one typed into.
        text.SetFromMultiLanguageText(rows.front()->GetRecord().GetDruckText());
        return text.GetText(TGetSettings().GetLanguage());
    };
    // The two tabs number their widgets differently, for example 9 and 6 for the active box, so
    // the ids belong to the case. On the compound component the order code, EAN code and print
    // text are read from the variant.
    const struct {
        const char* name;
        int art, tab;
        int idAktiv;
        std::vector<Feld> felder;
    } faelle[] = {
        {"assembly", 4, 14, 9,
         {{5, L"Baugruppe neu", [this](const T_ID& id) { return GespeichertesProfil(id).GetBezeichnung(); }},
          {12, L"ON-1", [this](const T_ID& id) { return GespeichertesProfil(id).GetOnline(); }},
          {14, L"K-9", [this](const T_ID& id) { return GespeichertesProfil(id).GetKennung(); }},
          {18, L"42", [this](const T_ID& id) { return T_LStringW::Number(static_cast<long long>(GespeichertesProfil(id).GetTypNr())); }},
          {21, L"Drucktext B", drucktext}}},
        {"compound component", 6, 15, 6,
         {{5, L"Komponente neu", [this](const T_ID& id) { return GespeichertesProfil(id).GetBezeichnung(); }},
          {12, L"BC-7", [=](const T_ID& id) { return basis(id, &T_Velmar_ProfilVarianten::GetBestellcode); }},
          {14, L"4000000000017", [=](const T_ID& id) { return basis(id, &T_Velmar_ProfilVarianten::GetEANcode); }},
          {16, L"Drucktext K", drucktext}}},
    };
    // Filled in the first loop and used by index in the second, so both loops must run over the
    // cases in the same order.
    std::vector<T_ID> ids;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ids.push_back(AddProfil(T_LStringW::FromUtf8(f.name).Upper().substr(0, 8), f.art));
        Oeffne(ids.back());
        ASSERT_TRUE(WaehleTab(f.tab));
        V* tab = f.art == 4 ? Tab<T_Pac_ALU_ProfilbaugruppeBearb>() : Tab<T_Pac_ALU_ProfilVbKomponenteBearb>();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->Get<T_Edit>(3)->GetText(), GespeichertesProfil(ids.back()).GetKurzbezeichnung());
        // No access has been taken yet, so typing must fail. A wrong widget id would also give
        // false here, but the second loop requires the same ids to accept input.
        for (const Feld& feld : f.felder) EXPECT_FALSE(Tippe(*tab, feld.id, L"x")) << feld.id;
        EXPECT_FALSE(tab->Get<T_CheckBox>(f.idAktiv)->Check(false));
    }
    // From here on the fields accept input. The profiles are opened again afterwards so that the
    // tabs are set up with the access in place.
    Exklusiv();
    for (size_t i = 0; i < std::size(faelle); ++i) {
        const auto& f = faelle[i];
        SCOPED_TRACE(f.name);
        Oeffne(ids[i]);
        ASSERT_TRUE(WaehleTab(f.tab));
        V* tab = f.art == 4 ? Tab<T_Pac_ALU_ProfilbaugruppeBearb>() : Tab<T_Pac_ALU_ProfilVbKomponenteBearb>();
        // The short name refuses input even with the access, unlike the other fields tried here.
        EXPECT_FALSE(tab->Get<T_Edit>(3)->Type(L"ANDERS"));
        for (const Feld& feld : f.felder) EXPECT_TRUE(Tippe(*tab, feld.id, feld.text)) << feld.id;
        EXPECT_TRUE(tab->Get<T_CheckBox>(f.idAktiv)->Check(false));
        // A compound component has no member list and answers 1214 by its changes.
        if (f.art == 6) {
            EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1214));
        }
        ASSERT_TRUE(Speichern());
        for (const Feld& feld : f.felder) EXPECT_EQ(feld.gespeichert(ids[i]), T_LStringW(feld.text)) << feld.id;
        EXPECT_EQ(GespeichertesProfil(ids[i]).GetAktiv(), 0);
    }
}

using G = T_Pac_View_ALU_Baugruppe_ProfilBearb;

// The colour rows follow the member profile's colour code and kind; the main-profile fields are
// there for main profiles only, and other members keep their stored identification and flags.
TEST_F(AssemblyTabs, TheMemberDialogOffersWhatTheMembersProfileAllows) {
    Exklusiv();
    T_ID glasEin = AddProfil(L"GL-EIN", 2);
    SetzeProfil(glasEin, [](T_Velmar_ProfileAllg& p) { p.SetFarbkennzeichen(2); });
    // Four members cover main profile and glazing bead with different colour codes. Each row index
    // matches the case of the same index below.
    T_ID bg = Baugruppe(L"BG2", {{L"A", hpZweifarbig, 3, {}}, {L"B", hpEinfarbig, 4, {}}, {L"C", glas, 0, {}}, {L"D", glasEin, 1, {}}});
    // The last value is an index into the colour rows and not an assignment: for the second case
    // index 1 of 1, 2, 4 chooses assignment 2.
    const struct { const char* name; std::vector<int64_t> farben; bool hauptprofil; int waehle; } faelle[] = {
        {"two-coloured main profile", {3}, true, 0},
        {"one-coloured main profile", {1, 2, 4}, true, 1},
        {"colour-neutral glazing bead", {0}, false, 0},
        {"one-coloured glazing bead", {1, 2}, false, 1},
    };
    V* tab = OeffneBaugruppe(bg);
    ASSERT_NE(tab, nullptr);
    for (int row = 0; row < 4; ++row) {
        const auto& f = faelle[row];
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(GliedBearbeiten(tab, row, [&](T_DialogWindow& w) {
            EXPECT_EQ(Zeilen(w, G::ID_FARBE), f.farben);
            for (int id : {G::ID_VERBINDERKZ, G::ID_LABEL_KENNUNG, G::ID_KENNUNG, G::ID_LABEL_KENNZ, G::ID_KENNZ1, G::ID_KENNZ2})
                EXPECT_EQ(w.FindById(id)->IsVisible(), f.hauptprofil) << id;
            EXPECT_TRUE(w.Find<T_ComboBox>(G::ID_FARBE)->Choose(f.waehle));
            EXPECT_TRUE(Setze(w, G::ID_AUSWERTEN, true));
            if (f.hauptprofil) {
                // Ticked on both main profiles in turn, so the second dialog has to take the code
                // away from the first member.
                EXPECT_TRUE(Setze(w, G::ID_VERBINDERKZ, true));
                EXPECT_TRUE(w.Find<T_ComboBox>(G::ID_KENNUNG)->Choose(1));
                EXPECT_TRUE(Setze(w, G::ID_KENNZ2, true));
            }
            return true;
        }));
        // Checks that no queued answer is left over, so a dialog that never opened cannot pass
        // unnoticed.
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(tab->GetListe()->GetSelection(), std::vector<int>{row});
        // There is no Speichern() here: confirming the member dialog writes the member at once, so
        // it can be read back from the database straight away.
        auto g = Glieder(bg).at(static_cast<size_t>(row)).glied;
        EXPECT_EQ(g.GetFarbzuordnung(), f.farben[static_cast<size_t>(f.waehle)]);
        EXPECT_EQ(g.GetVerbinderkzAuswerten(), 1);
        // Main profiles store the chosen 1; the beads, whose field is hidden, must keep the seeded
        // 2 and not fall back to 0.
        EXPECT_EQ(g.GetProfilkennung(), f.hauptprofil ? 1 : 2);
        EXPECT_EQ(g.GetHpKennz2(), f.hauptprofil ? 1 : 0);
        // Every member carried the insulation zone; the first confirmed keeps it, the others lost it.
        EXPECT_EQ(g.GetDaemmzone(), row == 0 ? 1 : 0);
    }
    // The connector code went from A to B, which was ticked last.
    EXPECT_EQ(Glieder(bg)[0].glied.GetMassgebVerbinderkz(), 0);
    EXPECT_EQ(Glieder(bg)[1].glied.GetMassgebVerbinderkz(), 1);
}

// Ticked on one member, the connector code and the insulation zone leave the others on confirm;
// a refused save then cancel gives them back; the only main member that carries the code cannot
// give it up.
TEST_F(AssemblyTabs, TheConnectorCodeAndInsulationZoneMoveBetweenMembers) {
    Exklusiv();
    T_ID bg = Baugruppe(L"BG3", {{L"A", hpZweifarbig, 3, {}}, {L"B", hpEinfarbig, 1, {}}});
    {
        T_Error err;
        auto rows = T_VelmarBO_BaugruppenProfil::Select(WorkSpace(), {{"Baugruppe", bg}}, {{"Reihenfolge"}}, err);
        // Set before the tab is opened, so that it loads A with both marks and B with none.
        rows[0]->Rec().SetMassgebVerbinderkz(1);
        rows[1]->Rec().SetDaemmzone(0);
        ASSERT_TRUE(rows[0]->Update(WorkSpace(), err) && rows[1]->Update(WorkSpace(), err));
    }
    V* tab = OeffneBaugruppe(bg);
    ASSERT_NE(tab, nullptr);
    // Lists connector code and insulation zone for each member as stored, so 1, 1, 0, 0 means that
    // A holds both and B neither.
    auto flags = [&] {
        std::vector<int> out;
        for (const auto& g : Glieder(bg)) out.insert(out.end(), {g.glied.GetMassgebVerbinderkz(), g.glied.GetDaemmzone()});
        return out;
    };
    // The same list taken from the open profile. Comparing both shows whether a refused write left
    // the model out of step with the database.
    auto imModell = [&] {
        std::vector<int> out;
        auto& liste = Profil().GetListeBaugruppen();
        for (int i = 0; i < liste.Count(); ++i) out.insert(out.end(), {liste.At(i)->GetMassgebVerbinderkz(), liste.At(i)->GetDaemmzone()});
        return out;
    };
    auto tickeB = [](T_DialogWindow& w) { return Setze(w, G::ID_VERBINDERKZ, true) && Setze(w, G::ID_DAEMMZONE, true); };

    // The write fails: the error is shown, the dialog stays, the user cancels.
    auto abbrechen = [this] { Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [](T_DialogWindow&) { return false; }); };
    // The action reports success only when the stored marks differ from 1, 1, 0, 0. With the write
    // refused they stay as they were, so it reports failure, as the check expects.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(1), [&] {
        return GliedBearbeiten(tab, 1, tickeB, [&] {
                   // The refused write brings up a message and leaves the member dialog open, so
                   // the same dialog needs a second answer, which cancels it.
                   Modal().AnswerMessage({}, T_MessageBox::ResOk);
                   abbrechen();
               }) &&
               flags() != std::vector<int>{1, 1, 0, 0};
    }));
    EXPECT_TRUE(Modal().AllAnswered());
    // The marks had to move in the model before the write could be tried, so cancelling must
    // return them to A there too, and not just in the database.
    EXPECT_EQ(imModell(), (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(Zelle(tab, 0, 7), T_LStringW(L"X"));

    // The same edit without the simulated full disk: both marks move to B together in a single
    // confirm.
    ASSERT_TRUE(GliedBearbeiten(tab, 1, tickeB));
    EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_EQ(Zelle(tab, 0, 7), T_LStringW());
    EXPECT_EQ(Zelle(tab, 1, 7), T_LStringW(L"X"));

    // Unticking would leave the assembly without a member that determines the connector code. The
    // dialog answers with a message and stays open, so a cancel is queued behind it.
    ASSERT_TRUE(GliedBearbeiten(tab, 1, [](T_DialogWindow& w) { return Setze(w, G::ID_VERBINDERKZ, false); }, [&] {
        Modal().AnswerMessage(L"ALU_MASS_VBKZ_FEHLT", T_MessageBox::ResOk);
        abbrechen();
    }));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(flags(), (std::vector<int>{0, 0, 1, 1}));
}

// New, edit and delete of a member's corner connections; written with the member on confirm,
// dropped on cancel; a connection without the group profile's type is refused.
TEST_F(AssemblyTabs, TheCornerConnectionsOfAMember) {
    Exklusiv();
    // The chooser can offer just these two codes. EV-1 and EV-2 exist only as text on the member's
    // connections.
    for (const wchar_t* code : {L"EV-9", L"EV-1B"}) Eckverbindung(code);
    T_ID bg = Baugruppe(L"BG4", {{L"A", glas, 0, {L"EV-1", L"EV-2"}}});
    V* tab = OeffneBaugruppe(bg);
    ASSERT_NE(tab, nullptr);
    using E = T_Pac_View_ALU_Baugruppe_Eckvb;
    auto liste = [](T_DialogWindow& w) { return w.Find<T_ListView>(G::ID_LISTE); };
    // The cancel case leaves EV-1 and EV-2 stored, so the confirm case starts from the same two
    // rows and repeats the same steps.
    const struct { const char* name; bool bestaetigen; std::vector<T_LStringW> danach; } faelle[] = {
        {"cancel drops every change", false, {L"EV-1", L"EV-2"}},
        {"confirm writes them", true, {L"EV-1B", L"EV-9"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(GliedBearbeiten(tab, 0, [&](T_DialogWindow& w) {
            T_ListView* l = liste(w);
            EXPECT_EQ(l->GetRowCount(), 2);
            l->SetFocus();
            // The new connection is appended as row 2. This one command uses up four queued
            // answers: the refused confirm, its message, the second confirm and the chooser.
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1200));
            EXPECT_EQ(l->GetRowCount(), 3);
            EXPECT_EQ(l->GetSelection(), std::vector<int>{2});
            EXPECT_EQ(l->GetRow(2).GetColumnText(3), Zahl(2.5));
            EXPECT_TRUE(l->DoubleClickRow(0));
            EXPECT_EQ(l->GetRow(0).GetColumnText(0), T_LStringW(L"EV-1B"));
            // Two rows selected: edit is off.
            EXPECT_TRUE(l->SelectRows({1, 2}));
            EXPECT_FALSE(TGetCommandManager().IsCommandEnabled(1202));
            EXPECT_TRUE(l->SelectRows({1}));
            // The first delete is answered with no and leaves three rows. The second is answered
            // with yes and removes row 1, which is EV-2.
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1201));
            EXPECT_EQ(l->GetRowCount(), 3);
            EXPECT_TRUE(TGetCommandManager().ExecuteCommand(1201));
            EXPECT_EQ(l->GetRowCount(), 2);
            // After EV-2 is gone the new EV-9 moves up from row 2 to row 1 and takes over the
            // selection. EV-1B and EV-9 remain, which is what the confirm case expects to be
            // stored.
            EXPECT_EQ(l->GetSelection(), std::vector<int>{1});
            return f.bestaetigen;
        }, [&] {
            // The new connection: refused without the group profile's kind, then given one
            // through the corner-connection chooser.
            Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [](T_DialogWindow& w) { return w.Find<T_Edit>(E::ID_KORR_WAAG)->Type(L"2,5"); });
            // The first answer typed only the correction and no connection type, so confirming is
            // refused. The dialog stays open with 2,5 still in place, which the new row later
            // shows.
            Modal().AnswerMessage(L"ALU_MSG_ECKVB_BAUGRUPPE_EMPTY", T_MessageBox::ResOk);
            Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [](T_DialogWindow& w) { return Druecke(w, E::ID_GRUPPENPROFIL, L"EV-9"); });
            ChooserWahl(L"EV-9");
            Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [](T_DialogWindow& w) {
                // The double click on row 0 must load that row's own type before another is
                // chosen.
                EXPECT_EQ(w.Find<T_PushButton>(E::ID_GRUPPENPROFIL)->GetText(), T_LStringW(L"EV-1"));
                return Druecke(w, E::ID_GRUPPENPROFIL, L"EV-1B");
            });
            ChooserWahl(L"EV-1B");
            Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
            Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
        }));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Glieder(bg).at(0).ecken, f.danach);
        // Both cases end with two connections, but after a cancel they must be the old ones again;
        // a leftover third row in the model would show here.
        EXPECT_EQ(Profil().GetListeBaugruppen().At(0)->GetEckVerb().size(), 2u);
    }
}

// The member's profile, inset and insertion point are only shown; a stored colour assignment
// the profile's colour code does not offer stays when the user changes another field.
TEST_F(AssemblyTabs, TheMemberDialogShowsThePlacementAndKeepsAColourItDoesNotOffer) {
    Exklusiv();
    // Assignment 4 is not among the rows of a neutral bead, which offers 0 alone. Assignment 2 is
    // a regular choice for the one-coloured main profile.
    T_ID bg = Baugruppe(L"BG6", {{L"A", glas, 4, {}}, {L"B", hpEinfarbig, 2, {}}});
    {
        T_Error err;
        auto rows = T_VelmarBO_BaugruppenProfil::Select(WorkSpace(), {{"Baugruppe", bg}}, {{"Reihenfolge"}}, err);
        // Written to the record because the dialog shows these fields but does not accept input
        // for them.
        rows[1]->Rec().SetEinstandsmass(12.5);
        rows[1]->Rec().SetEinfuegepunkt(1);
        ASSERT_TRUE(rows[1]->Update(WorkSpace(), err));
    }
    V* tab = OeffneBaugruppe(bg);
    ASSERT_NE(tab, nullptr);
    // The last value is the selected index and not the assignment: 2 stands at index 1 of 1, 2, 4,
    // while -1 means that no row is selected.
    const struct { const char* name; int row; const wchar_t* kurz; double einstand; int einfuege; int farbe; int farbeGezeigt; } faelle[] = {
        {"a colour the neutral bead does not offer", 0, L"GL-NEUTRAL", 0.0, 0, 4, -1},
        {"a one-coloured main profile", 1, L"HP-EIN", 12.5, 1, 2, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(GliedBearbeiten(tab, f.row, [&](T_DialogWindow& w) {
            EXPECT_EQ(w.Find<T_Edit>(G::ID_PROFIL)->GetText(), T_LStringW(f.kurz));
            EXPECT_EQ(w.Find<T_Edit>(G::ID_EINSTAND)->GetText(), Zahl(f.einstand));
            EXPECT_EQ(w.Find<T_ComboBox>(G::ID_EINFUEGEPUNKT)->GetCurrent(), f.einfuege);
            EXPECT_EQ(w.Find<T_ComboBox>(G::ID_FARBE)->GetCurrent(), f.farbeGezeigt);
            EXPECT_FALSE(w.Find<T_Edit>(G::ID_PROFIL)->Type(L"X"));
            EXPECT_FALSE(w.Find<T_Edit>(G::ID_EINSTAND)->Type(L"3"));
            // Tries the other of the two values, 0 or 1, so a refusal cannot be confused with
            // choosing what is already set.
            EXPECT_FALSE(w.Find<T_ComboBox>(G::ID_EINFUEGEPUNKT)->Choose(1 - f.einfuege));
            // The main profile, the only one, determines the connector code.
            return Setze(w, G::ID_AUSWERTEN, true) && (f.row == 0 || Setze(w, G::ID_VERBINDERKZ, true));
        }));
        EXPECT_TRUE(Modal().AllAnswered());
        auto g = Glieder(bg).at(static_cast<size_t>(f.row)).glied;
        EXPECT_EQ(g.GetVerbinderkzAuswerten(), 1);
        // The bead keeps 4 although its colour box had no selection, so an empty selection must
        // not be written back as a value.
        EXPECT_EQ(g.GetFarbzuordnung(), f.farbe);
        EXPECT_EQ(g.GetEinstandsmass(), f.einstand);
        EXPECT_EQ(g.GetEinfuegepunkt(), f.einfuege);
    }
}

// A reload of the profile under the open member dialog: confirming writes the member by key;
// a member deleted meanwhile is reported and nothing is written.
TEST_F(AssemblyTabs, AReloadUnderTheOpenMemberDialogLosesNothing) {
    Exklusiv();
    T_ID bg = Baugruppe(L"BG5", {{L"A", glas, 0, {L"EV-1"}}, {L"B", hpZweifarbig, 3, {}}});
    V* tab = OeffneBaugruppe(bg);
    ASSERT_NE(tab, nullptr);
    // The deletion comes last because it takes away the member that the other case needs.
    const struct { const char* name; bool loeschen; size_t glieder; } faelle[] = {
        {"the member is still there", false, 2},
        {"the member was deleted", true, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(GliedBearbeiten(tab, 0, [&](T_DialogWindow& w) {
            if (f.loeschen) {
                T_Error err;
                // Deletes A, whose dialog is open, directly in the database. The open profile
                // learns of it only through the reload that follows.
                auto rows = T_VelmarBO_BaugruppenProfil::Select(WorkSpace(), {{"Baugruppe", bg}}, {{"Reihenfolge"}}, err);
                EXPECT_TRUE(ALU_InTransaction(WorkSpace(), err, [&](IWorkSpace& ws, T_Error& e) {
                    return ALU_DeleteWithOwned(ws, T_Velmar_BaugruppenProfil::StaticDef(), rows[0]->GetKid(), e);
                }));
            }
            // Reloads the profile while the dialog is open. The confirm that follows has to find
            // the member again by its key and must not depend on the member as it was loaded
            // before.
            EXPECT_TRUE(Profil().ReloadData());
            Profil().SetChanged(new IMvcMsg(L"180"));
            EXPECT_TRUE(Setze(w, G::ID_AUSWERTEN, true));
            // The dialog still lists the connection it was opened with, even when the member has
            // just been deleted underneath it.
            EXPECT_EQ(w.Find<T_ListView>(G::ID_LISTE)->GetRowCount(), 1);
            return true;
        }, [&] {
            // With the member still there the confirm goes through and nothing more appears. After
            // the deletion a message follows and the dialog stays open, so it is cancelled.
            if (!f.loeschen) return;
            Modal().AnswerMessage(L"TDI32_RECORD_NOT_FOUND", T_MessageBox::ResOk);
            Modal().AnswerDialog(L"TST_Profil_Speichern_Unter", [](T_DialogWindow&) { return false; });
        }));
        EXPECT_TRUE(Modal().AllAnswered());
        auto glieder = Glieder(bg);
        ASSERT_EQ(glieder.size(), f.glieder);
        if (!f.loeschen) {
            EXPECT_EQ(glieder[0].glied.GetVerbinderkzAuswerten(), 1);
            EXPECT_EQ(glieder[0].ecken, std::vector<T_LStringW>{L"EV-1"});
            // B, the main profile, lost nothing it had.
            EXPECT_EQ(glieder[1].glied.GetFarbzuordnung(), 3);
        }
    }
}

}  // namespace

// Both sketch buttons open the 3D template editor, also for a profile that has no template yet:
// it starts from an empty one of the profile's kind and name.
TEST_F(AssemblyTabs, BothSketchButtonsOpenTheTemplateEditorAlsoWithoutATemplate) {
    Exklusiv();
    T_ID bg = AddProfil(L"BG-LEER", 4);
    // Besides the tab and button to press, a case names the template kind and the name with which
    // the editor must start.
    struct Fall { const char* name; T_ID profil; int tab; int knopf; int art; const wchar_t* kurz; };
    const Fall faelle[] = {
        {"main profile's general tab", hpEinfarbig, 1, T_Pac_View_ALU_HauptProfileBearbAllgemein::ID_3DVORLAGE, 2, L"HP-EIN"},
        {"assembly's general tab", bg, 14, 19, 7, L"BG-LEER"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        int aufrufe = 0;
        T_ALU_Vorlage3D gesehen;
        // Returns false, as if the user had cancelled, so the profile stays without a template.
        // The hook refers to variables of this round and is therefore set again for the next.
        T_Pac_Model_ALU_ProfAllg::SetEdit3DVorlageHook([&](int art, const X_Blob& vorlage, bool, ProfilImport3D*) {
            ++aufrufe;
            T_Error err;
            // The template arrives as JSON. Parsing it here shows that a profile without a
            // template still passes on a complete, readable one.
            EXPECT_TRUE(T_ALU_Vorlage3D::FromJson(std::string(vorlage.begin(), vorlage.end()), gesehen, err));
            EXPECT_EQ(art, f.art);
            return false;
        });
        Oeffne(f.profil);
        ASSERT_TRUE(WaehleTab(f.tab));
        // The two tabs have different view classes, so both are reduced to the common base, from
        // which the button is looked up by id.
        T_View_Basis* view = f.tab == 1 ? TabPac<T_Pac_ALU_HauptProfileBearbAllgemein>()->GetViewBasis()
                                        : static_cast<T_View_Basis*>(Tab<T_Pac_ALU_ProfilbaugruppeBearb>());
        ASSERT_NE(view, nullptr);
        auto* knopf = view->GetBaseWidget()->Find<T_PushButton>(f.knopf);
        ASSERT_NE(knopf, nullptr);
        EXPECT_TRUE(knopf->AcceptsInput()) << "offered";
        ASSERT_TRUE(knopf->Click());
        EXPECT_EQ(aufrufe, 1) << "the editor opened";
        EXPECT_EQ(gesehen.art, f.art);
        EXPECT_EQ(gesehen.name, T_LStringW(f.kurz));
        // A starting template carries the kind and name of the profile but must not bring any
        // members.
        EXPECT_TRUE(gesehen.glieder.empty());
    }
}
