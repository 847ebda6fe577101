/*
 * Drives the presets page of the running module as a user would: it clicks the tree node, types
 * into fields, presses buttons and runs commands, then compares the widgets, the shared model and
 * the stored rows. The fixture fills the database before the module starts, and its helpers open
 * the page, switch tabs, save and read back. Dialogs and message boxes are scripted, so an answer
 * has to be queued before the action that opens the box. Tests that edit take the exclusive access
 * first; without it the tabs are read-only. Since tabs share one model that can hold unsaved
 * values, tests that mean storage either read the records directly or reload the model first.
 */
#include "module/connectors/EckVbChooser.h"
#include "module/presets/Vorbelegung.h"
#include "module/choosers/XListen.h"
#include "module/shell/AuswahlBaum.h"
#include "module/shell/tests/ModuleFixture.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/framework/CommandManager.h"
#include "platform/settings/Auswaehler.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Resource.h"
#include <gtest/gtest.h>

namespace {

using Strings = std::vector<T_LStringW>;
using M = T_Pac_Model_ALU_Vorbelegung;
using SView = T_Pac_View_ALU_VorbelegungStatik;

// Creates one business object, lets the caller fill its record and returns the new key, so that
// dependent rows can refer to it. The insert is checked with EXPECT because gtest's ASSERT macros
// only work in functions returning void; after a failed insert the test carries on.
template <class BO, class F> T_ID Insert(IWorkSpace& ws, F fill) {
    BO bo;
    fill(bo.Rec());
    T_Error err;
    EXPECT_TRUE(bo.Insert(ws, err));
    return bo.GetKid();
}

// A roller-shutter chooser that answers as told.
class FakeRollladen : public T_StdOrbalt_AuswaehlerRollladen {
public:
    explicit FakeRollladen(bool waehlt) : m_waehlt(waehlt) {}
    // Counts the call before deciding, so a cancelled choice is counted too. On cancel both output
    // strings stay untouched, which lets a test see whether the caller keeps its old values.
    bool ChooseAusfuehrung(bool, const T_LStringW&, T_LStringW& code, T_LStringW& bez) override {
        ++aufrufe;
        if (!m_waehlt) return false;
        code = L"0815";
        bez = L"Leiste Sandgrau";
        return true;
    }
    // Public so that a test can tell a chooser that was opened and cancelled from one that never
    // opened.
    int aufrufe = 0;

private:
    bool m_waehlt;
};

class PresetsTest : public ModuleTest {
protected:
    // The rows go in before StartModule, so the module finds manufacturer MUSTERBAU and profile
    // group P1 when it starts. The group needs the manufacturer's key and the texts need the
    // group's key, hence the order.
    void SetUp() override {
        ModuleTest::SetUp();
        musterbau = Insert<T_VelmarBO_Hersteller>(WorkSpace(), [](auto& r) { r.SetKurzbezeichnung(L"MUSTERBAU"); });
        gruppe = Insert<T_VelmarBO_Profilgruppen>(WorkSpace(), [this](auto& r) {
            r.SetHersteller(musterbau);
            r.SetKurzbezeichnung(L"P1");
            r.SetAktiv(1);
        });
        // Two corner connections, so that picking EV-20 shows that the selected row is taken and
        // not simply the first.
        for (const wchar_t* code : {L"EV-10", L"EV-20"})
            Insert<T_VelmarBO_TexteEckVbHauptprofil>(WorkSpace(), [&](auto& r) {
                r.SetProfilgruppe(gruppe);
                r.SetBezugkennung(code);
                r.SetBezeichnung(L"Ecke");
            });
        Insert<T_VelmarBO_TexteEckVbGlasleistenDichtungen>(WorkSpace(), [&](auto& r) {
            r.SetProfilgruppe(gruppe);
            r.SetBezugkennung(L"GL-1");
            r.SetBezeichnung(L"Glasleiste");
        });
        StartModule();
    }
    // The installed chooser lives outside the fixture. Taking it out here keeps a fake from
    // answering in the next test.
    void TearDown() override {
        SetAuswaehlerRollladen(nullptr);
        ModuleTest::TearDown();
    }
    // A failed ASSERT inside a helper ends only the helper, not the test that called it. The same
    // holds for the helpers and lambdas below.
    void Exklusiv() { ASSERT_TRUE(env->GrantExclusiveAccess()); }
    // The user clicks the presets node of P1.
    void Oeffnen() {
        // The node can only be clicked while the tree is shown, so the tab holding it is brought
        // to the front first.
        auto* tree = main->FindSubPac<T_Pac_ALU_AuswahlBaum>()->GetView();
        if (!tree->GetTreeView()->IsShown()) {
            ASSERT_TRUE(main->GetView()->GetTabContainer()->ChooseTab(1));
        }
        T_TreeItem* item = tree->FindeKnoten(ALU_ExpListItemData(59, L"MUSTERBAU", L"P1", {}));
        ASSERT_NE(item, nullptr);
        // Selecting the node a second time would be no change of selection. A repeated call in one
        // test therefore ends in this branch, and the test on unsaved edits uses it to send the
        // reload message over typed values.
        if (tree->GetTreeView()->GetSelected() == item) {
            // Shown again: the tree tells the tabs as it does on every showing.
            Modell()->SetChanged(new IMvcMsg(L"300"));
            return;
        }
        ASSERT_TRUE(tree->GetTreeView()->SelectItem(item));
    }
    T_Pac_ALU_Vorbelegung* Frame() { return main->FindSubPac<T_Pac_ALU_Vorbelegung>(); }
    // Fetched from the use case and not from a view, so it is the model the tabs work on; a reload
    // or message sent here reaches them.
    M* Modell() { return TGetUcServer().Get<T_Uc_ALU_Vorbelegung>()->GetModel(); }
    T_TabContainer* Tabs() { return Frame()->GetView()->GetTabContainer(); }
    // P is the agent's class, not the view's; the result has the view type that agent declares.
    // The page has to be open, as neither pointer is checked.
    template <class P> auto* Sicht() { return Frame()->FindSubPac<P>()->GetView(); }
    // Tabs count from 1: connections, arches, other values, finishes, statics. The result is false
    // when the change was refused, for instance because the user cancelled the question about
    // unsaved edits.
    bool Tab(int n) { return Tabs()->ChooseTab(n); }
    bool Enabled(int command) { return TGetCommandManager().IsCommandEnabled(command); }
    bool Run(int command) { return TGetCommandManager().ExecuteCommand(command); }
    // The user saves the changed page; true when nothing is left unsaved.
    bool Speichern() {
        // The command's own result is ignored on purpose: what counts is whether the page still
        // holds changes. A refused or failed save leaves them, so the answer is false.
        Run(T_CommandManager::CMD_SAVE_PAGE);
        return !Frame()->HasChangedContent();
    }
    // Reads the records past the model, so unsaved values never show up here.
    template <class R> std::vector<R> Gespeichert() {
        T_Error err;
        std::vector<R> out;
        for (auto& r : T_RecordStore::SelectAs<R>(WorkSpace(), {}, {{R::F_ID}}, err)) out.push_back(*r);
        return out;
    }
    static std::vector<T_LStringW> Spalte(const T_ListView* l, int col = 0) {
        std::vector<T_LStringW> out;
        // A missing list gives an empty result, so a comparison with the expected strings fails
        // instead of crashing.
        for (int r = 0; l && r < l->GetRowCount(); ++r) out.push_back(l->GetRow(r).GetColumnText(col));
        return out;
    }
    // The wind-load row dialog: identification, class index, deflection, wind load typed.
    void WindlastDialog(const T_LStringW& kennung, int klasse, const T_LStringW& durchbiegung, const T_LStringW& last) {
        // Queues a single answer, so it has to be called before the command that opens the dialog.
        // The values are captured by copy because the lambda runs after this helper has returned.
        // Its result closes the dialog: true confirms, false cancels, so a refused entry cancels.
        Modal().AnswerDialog(L"TST_EINSTELLUNG_WINDLASTBERECHNUNG", [=](T_DialogWindow& w) {
            bool ok = true;
            // The class is chosen before the identification is typed, because choosing one
            // proposes its name for an empty identification; typing afterwards replaces that
            // proposal. A negative index leaves the combo box alone.
            if (klasse >= 0) ok = w.Find<T_ComboBox>(8)->Choose(klasse) && ok;
            return w.Find<T_Edit>(3)->Type(kennung) && w.Find<T_Edit>(4)->Type(durchbiegung) && w.Find<T_Edit>(6)->Type(last) && ok;
        });
    }
    // One answer for the support-distance dialog. A refused value brings the dialog up again, so
    // such a test has to queue a further answer.
    void Raster(const T_LStringW& wert) {
        Modal().AnswerDialog(L"ALU_IX_STUETZWEITEN", [wert](T_DialogWindow& w) { return w.Find<T_Edit>(2)->Type(wert); });
    }
    T_ID musterbau, gruppe;
};

TEST_F(PresetsTest, TheFrameShowsFiveTabsOnThePresetsPanelAndOffersNeitherNewNorSaveAs) {
    Oeffnen();
    ASSERT_NE(Frame(), nullptr);
    ASSERT_EQ(Tabs()->GetTabCount(), 5);
    Strings titel, erwartet;
    for (int t = 1; t <= 5; ++t) titel.push_back(Tabs()->GetTab(t)->text);
    // The expected titles come from the resources by key, in tab order, so the check does not
    // depend on the language of the texts.
    for (const wchar_t* k : {L"TST_Anschluesse", L"TST_Bogen", L"TST_Sonstiges", L"TST_Ausfuehrungen", L"ALU_STATIK"})
        erwartet.push_back(TGetResource().GetText(k));
    EXPECT_EQ(titel, erwartet);
    EXPECT_EQ(Frame()->GetSubPacs().size(), 5u);
    // A class name the frame does not know gets no page, and neither does a tab number past 5.
    EXPECT_EQ(Frame()->GetPacBaseWidget(L"T_Pac_ALU_Irgendwas"), nullptr);
    EXPECT_EQ(Frame()->GetView()->GetTabBaseWidget(6), nullptr);
    EXPECT_TRUE(Frame()->GetView()->GetBaseWidget()->IsShown());
    // With the access granted, a missing access cannot be the reason why the two commands are off.
    Exklusiv();
    EXPECT_FALSE(Enabled(1200));
    EXPECT_FALSE(Enabled(1212));
}

// Each tab: a value typed, saved, stored, and shown again after the model read storage anew.
TEST_F(PresetsTest, EachTabRoundTripsItsValuesThroughTheDatabase) {
    struct Fall {
        const char* was;
        int tab, feld;
        const wchar_t* text;
        // Reads the value back from the model as a double, so that angles, factors and whole
        // lengths fit into one table.
        std::function<double(M&)> wert;
        double erwartet;
    };
    const std::vector<Fall> faelle = {
        {"arch tolerance, negative allowed", 2, 6, L"-2,5", [](M& m) { return m.GetZulToleranzWinkel_Bogen(); }, -2.5},
        {"arch bent length", 2, 7, L"1200", [](M& m) { return m.GetZugbiegeteilGeBogen_Bogen(); }, 1200},
        {"limit angle", 3, 4, L"22,5", [](M& m) { return m.GetGrenzWinkel_Sonst(); }, 22.5},
        {"fixed-length surcharge", 3, 15, L"99999", [](M& m) { return m.GetZuschlagFixLaenge_Sonst(); }, 99999},
        {"mullion factor", 5, 3, L"1,125", [](M& m) { return m.GetStatik_FaktorPfosten(); }, 1.125},
        {"bearing distance", 5, 14, L"40", [](M& m) { return m.GetStatik_AuflageAbstand(); }, 40},
        {"deflection ratio", 5, 16, L"300", [](M& m) { return m.GetStatik_ZulDurchbiegung_Laenge(); }, 300},
    };
    Exklusiv();
    Oeffnen();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        ASSERT_TRUE(Tab(f.tab));
        auto* page = Frame()->GetView()->GetTabBaseWidget(f.tab);
        auto* edit = dynamic_cast<T_Edit*>(page->FindById(f.feld));
        ASSERT_NE(edit, nullptr);
        // Decimals are typed with a comma: "1,125" has to come back as 1.125.
        ASSERT_TRUE(edit->Type(f.text));
        ASSERT_TRUE(Speichern());
        ASSERT_TRUE(Modal().AllAnswered());
        // Without this reload the model would still hold the typed value, and the comparison would
        // prove nothing about storage.
        Modell()->ReloadData();
        EXPECT_DOUBLE_EQ(f.wert(*Modell()), f.erwartet);
    }
    // The loop saved arches twice, other values twice and statics three times; each later save has
    // to update the row the first one made.
    EXPECT_EQ(Gespeichert<T_Velmar_VorbelegBogen>().size(), 1u) << "one row per area, however often saved";
    EXPECT_EQ(Gespeichert<T_Velmar_VorbelegSonst>().size(), 1u);
    EXPECT_EQ(Gespeichert<T_Velmar_VorbelegStatik>().size(), 1u);
    // A check box stored as 1 and 0, the combo by its row.
    ASSERT_TRUE(Tab(3));
    auto* sonst = Sicht<T_Pac_ALU_VorbelegungSonst>();
    // Boxes 16 and 9 are ticked while 17 is left alone, so the stored 1 and 0 also show that the
    // two correction flags are not mixed up.
    ASSERT_TRUE(sonst->Get<T_CheckBox>(16)->Check(true));
    ASSERT_TRUE(sonst->Get<T_CheckBox>(9)->Check(true));
    ASSERT_TRUE(sonst->Get<T_ComboBox>(5)->Choose(1));
    ASSERT_TRUE(Speichern());
    auto s = Gespeichert<T_Velmar_VorbelegSonst>();
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].GetFlgEinstKorrEbene(), 1);
    EXPECT_EQ(s[0].GetFlgEinstKorrBeschlag(), 0);
    EXPECT_TRUE(s[0].GetBeschlagFalzBerechnung());
    EXPECT_EQ(s[0].GetKlinkschnittZuschnitt(), 1);
    // Another tab and back: the stored values are shown.
    ASSERT_TRUE(Tab(2));
    ASSERT_TRUE(Tab(3));
    EXPECT_TRUE(sonst->Get<T_CheckBox>(16)->IsChecked());
    // The limit angle was saved in the loop above; saving the boxes and the combo later must not
    // have disturbed it.
    EXPECT_EQ(sonst->Get<T_Edit>(4)->GetText(), L"22,5");
}

TEST_F(PresetsTest, ANumberOutsideItsRangeIsRefusedWithAMessageAndNothingStored) {
    struct Fall {
        int tab, feld;
        const wchar_t* text;
    };
    Exklusiv();
    Oeffnen();
    // The cases cover a value above the range, values below it, words in place of numbers, and a
    // fraction in a field for whole numbers. The arch tolerance accepts -2,5, but the limit angle
    // here refuses -5.
    for (const Fall& f : std::vector<Fall>{{2, 7, L"100001"}, {2, 8, L"-1"}, {3, 4, L"-5"}, {3, 7, L"zwölf"}, {5, 14, L"1,5"}, {5, 16, L"viel"}}) {
        SCOPED_TRACE(f.feld);
        ASSERT_TRUE(Tab(f.tab));
        auto* edit = dynamic_cast<T_Edit*>(Frame()->GetView()->GetTabBaseWidget(f.tab)->FindById(f.feld));
        ASSERT_NE(edit, nullptr);
        // The message appears while the text is being typed, so its answer has to be waiting
        // beforehand. No question about unsaved edits is scripted for the tab changes in this
        // loop: a refused entry must not leave the tab counted as changed.
        Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
        EXPECT_FALSE(edit->Type(f.text));
        EXPECT_TRUE(Modal().AllAnswered());
    }
    EXPECT_TRUE(Gespeichert<T_Velmar_VorbelegBogen>().empty());
    EXPECT_TRUE(Gespeichert<T_Velmar_VorbelegSonst>().empty());
    EXPECT_TRUE(Gespeichert<T_Velmar_VorbelegStatik>().empty());
}

// Without the exclusive access every field and choose button of every tab is read-only, and a
// click on a choose button opens no chooser (the script expects none).
TEST_F(PresetsTest, WithoutTheExclusiveAccessEveryTabIsReadOnlyIncludingTheChooseButtons) {
    Oeffnen();
    struct Fall {
        int tab;
        std::vector<int> felder;
    };
    // Each entry is a tab with widget numbers on its page; for the connections tab a sample of the
    // buttons is enough.
    const std::vector<Fall> faelle = {{1, {7, 8, 54, 47, 72, 73}}, {2, {5, 6, 7, 8}}, {3, {4, 5, 7, 9, 10, 15, 16, 17}},
                                      {4, {7, 8, 9, 10, 11}}, {5, {1, 3, 5, 14, 16, 18, 25}}};
    auto pruefe = [&](bool lesen) {
        for (const Fall& f : faelle) {
            ASSERT_TRUE(Tab(f.tab));
            for (int id : f.felder) {
                T_Widget* w = Frame()->GetView()->GetTabBaseWidget(f.tab)->FindById(id);
                ASSERT_NE(w, nullptr) << f.tab << "/" << id;
                EXPECT_EQ(w->AcceptsInput(), !lesen) << f.tab << "/" << id;
            }
        }
    };
    pruefe(true);
    ASSERT_TRUE(Tab(1));
    EXPECT_FALSE(Sicht<T_Pac_ALU_VorbelegungAnschluss>()->Get<T_PushButton>(7)->Click());
    ASSERT_TRUE(Tab(5));
    for (int c : {1206, 1202, 1207, 1363, 1364}) EXPECT_FALSE(Enabled(c)) << c;
    // The access arrives while the page is open. The second pass looks at the same widgets again,
    // so they have to unlock without the page being opened anew.
    Exklusiv();
    pruefe(false);
    ASSERT_TRUE(Tab(5));
    // Only the two commands that add a row are expected to be on; both lists are empty here, so
    // there is nothing to edit or delete.
    EXPECT_TRUE(Enabled(1206));
    EXPECT_TRUE(Enabled(1363));
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(PresetsTest, ConnectionChoicesAreStoredByPlaceAndACancelledChooserChangesNothing) {
    Exklusiv();
    Oeffnen();
    auto* v = Sicht<T_Pac_ALU_VorbelegungAnschluss>();
    // The divided doubling's field is spelt apart in the model.
    Modal().AnswerDialog(L"TST_Eckverbindungen", [](T_DialogWindow& w) {
        // Picks the row by its code in the first column; EV-20 is one of the two texts inserted by
        // the fixture.
        auto* l = w.Find<T_ListView>(T_Pac_View_ALU_F1ListeEckVbHauptprofil::ID_LISTE);
        return l && l->SelectRows({l->FindRowByText(0, L"EV-20")});
    });
    ASSERT_TRUE(v->Get<T_PushButton>(54)->Click());
    EXPECT_EQ(v->Get<T_PushButton>(54)->GetText(), L"EV-20");
    EXPECT_FALSE(Enabled(1214)) << "unsaved presets keep the access";
    // Returning false cancels the chooser, so button 7 has to stay as empty as it was.
    Modal().AnswerDialog(L"TST_Eckverbindungen", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(v->Get<T_PushButton>(7)->Click());
    EXPECT_EQ(v->Get<T_PushButton>(7)->GetText(), L"");
    ASSERT_TRUE(Speichern());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_TRUE(Enabled(1214));
    auto a = Gespeichert<T_Velmar_VorbelegAnschl>();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].GetAufdoppelungGeteilt(), L"EV-20");
    // Two other columns checked empty show that the code was not written to the wrong place.
    EXPECT_EQ(a[0].GetBockWaagerecht(), L"");
    EXPECT_EQ(a[0].GetGlasleiste90(), L"");
    Modell()->ReloadData();
    EXPECT_EQ(Modell()->GetAufdoppelung_Geteilt(), L"EV-20");
}

// The exclusive access is not taken, so the illustration has to follow the focus on a read-only
// page as well. Button 72 has no picture of its own, and the one shown before must go away.
TEST_F(PresetsTest, ConnectionIllustrationsFollowTheFocusedButton) {
    Oeffnen();
    auto* v = Sicht<T_Pac_ALU_VorbelegungAnschluss>();
    v->Get<T_PushButton>(30)->SetFocus();
    ASSERT_NE(v->SichtbaresBild(), nullptr);
    EXPECT_EQ(v->SichtbaresBild()->GetPicture(), L"TST_Vorbelegung_EV_KR90");
    v->Get<T_PushButton>(13)->SetFocus();
    EXPECT_EQ(v->SichtbaresBild()->GetPicture(), L"TST_Vorbelegung_08");
    v->Get<T_PushButton>(72)->SetFocus();
    EXPECT_EQ(v->SichtbaresBild(), nullptr);
    // The other tab's notch cut: shown only while its field has the focus.
    ASSERT_TRUE(Tab(3));
    auto* s = Sicht<T_Pac_ALU_VorbelegungSonst>();
    s->Get<T_Edit>(7)->SetFocus();
    EXPECT_TRUE(s->GetBild()->IsVisible());
    s->Get<T_Edit>(15)->SetFocus();
    EXPECT_FALSE(s->GetBild()->IsVisible());
}

TEST_F(PresetsTest, ACancelledRollerShutterChooserKeepsThePresetAndALongNumberIsRefused) {
    Insert<T_VelmarBO_VorbelegAusf>(WorkSpace(), [](auto& r) {
        r.SetRolladenleiste(L"7");
        r.SetRolladenleisteBez(L"Leiste Weiß");
    });
    // The raw pointer is kept to read the call counter; ownership passes to the installed slot,
    // which holds the fake until the teardown.
    auto* fake = new FakeRollladen(false);
    SetAuswaehlerRollladen(std::unique_ptr<T_StdOrbalt_AuswaehlerRollladen>(fake));
    Exklusiv();
    Oeffnen();
    ASSERT_TRUE(Tab(4));
    auto* v = Sicht<T_Pac_ALU_VorbelegungAusf>();
    EXPECT_EQ(v->Get<T_PushButton>(11)->GetText(), L"Leiste Weiß") << "the text alone after a refresh";
    ASSERT_TRUE(v->Get<T_PushButton>(11)->Click());
    EXPECT_EQ(fake->aufrufe, 1);
    EXPECT_EQ(v->Get<T_PushButton>(11)->GetText(), L"Leiste Weiß") << "a cancelled chooser changes nothing";
    EXPECT_FALSE(v->IsContentChanged());
    // A change elsewhere saves the padded number back.
    v->SetzeChooseButtonSprosseTyp5(L"12", L"Grau");
    ASSERT_TRUE(Speichern());
    auto a = Gespeichert<T_Velmar_VorbelegAusf>();
    ASSERT_EQ(a.size(), 1u);
    EXPECT_EQ(a[0].GetRolladenleiste(), L"0007");
    EXPECT_EQ(a[0].GetRolladenleisteBez(), L"Leiste Weiß");
    EXPECT_EQ(a[0].GetSprosseTyp5(), L"12");
    // A number longer than four is not cut on the next save: the save is refused and says so.
    {
        // Puts a six-digit number straight into storage, past the model and its length check.
        T_Velmar_VorbelegAusf rec = a[0];
        rec.SetRolladenleiste(L"123456");
        T_Error err;
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), rec, err));
    }
    // Leaving the tab and coming back makes it read storage again, so it now holds the long
    // number. The tab was saved just before, so no question comes up.
    ASSERT_TRUE(Tab(3));
    ASSERT_TRUE(Tab(4));
    v->SetzeChooseButtonSprosseTyp5(L"13", L"Grau");
    Modal().AnswerMessage(L"ALU_MSG_ROLLADENLEISTE_ZU_LANG", T_MessageBox::ResOk);
    EXPECT_FALSE(Speichern());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert<T_Velmar_VorbelegAusf>()[0].GetRolladenleiste(), L"123456");
    // The refusal covers the whole save: the new muntin number 13 was not stored either, and 12
    // remains.
    EXPECT_EQ(Gespeichert<T_Velmar_VorbelegAusf>()[0].GetSprosseTyp5(), L"12");
}

TEST_F(PresetsTest, AChosenRollerShutterFinishShowsNumberAndTextAndIsStored) {
    SetAuswaehlerRollladen(std::make_unique<FakeRollladen>(true));
    Exklusiv();
    Oeffnen();
    ASSERT_TRUE(Tab(4));
    auto* v = Sicht<T_Pac_ALU_VorbelegungAusf>();
    ASSERT_TRUE(v->Get<T_PushButton>(11)->Click());
    // The number and the text are joined with a separator on the button, but the record keeps them
    // apart, as the stored 0815 below shows. With an empty text the separator is left out: 3 stays
    // 3.
    EXPECT_EQ(v->Get<T_PushButton>(11)->GetText(), L"0815 | Leiste Sandgrau");
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(Gespeichert<T_Velmar_VorbelegAusf>()[0].GetRolladenleiste(), L"0815");
    EXPECT_EQ(T_Pac_View_ALU_VorbelegungAusf::ButtonText(L"3", L""), L"3");
}

TEST_F(PresetsTest, WindLoadRowsAreAddedEditedAndDeletedAndStoredWithTheTab) {
    Exklusiv();
    Oeffnen();
    ASSERT_TRUE(Tab(5));
    auto* v = Sicht<T_Pac_ALU_VorbelegungStatik>();
    // The dialog refuses an empty identification and a taken one, and keeps its typed values.
    WindlastDialog(L"", 0, L"10", L"500");
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_EINSTELLUNG_WINDLASTBERECHNUNG", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(4)->GetText(), L"10");
        // Choosing a class proposes its name for the empty identification, nothing else.
        EXPECT_TRUE(w.Find<T_ComboBox>(8)->Choose(2));
        EXPECT_EQ(w.Find<T_Edit>(3)->GetText(), L"B2");
        EXPECT_EQ(w.Find<T_Edit>(4)->GetText(), L"10");
        EXPECT_TRUE(w.Find<T_ComboBox>(8)->Choose(7));
        EXPECT_EQ(w.Find<T_Edit>(3)->GetText(), L"B2") << "a typed identification stays";
        return true;
    });
    ASSERT_TRUE(Run(1206));
    // Lower-case b2 is refused next to the existing B2, so the comparison ignores case. The dialog
    // that follows is cancelled, and no row may remain from the attempt.
    WindlastDialog(L"b2", -1, L"5", L"600");
    Modal().AnswerMessage(L"", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_EINSTELLUNG_WINDLASTBERECHNUNG", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1206));
    WindlastDialog(L"Hochhaus", 10, L"15", L"1200");
    ASSERT_TRUE(Run(1206));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(v->GetWindlastListe()), (Strings{L"B2", L"Hochhaus"}));
    EXPECT_EQ(v->GetWindlastListe()->GetSelection(), std::vector<int>{1}) << "the new row is selected";
    EXPECT_TRUE(Gespeichert<T_Velmar_VorbelegWindlast>().empty()) << "nothing is stored before the tab is saved";
    EXPECT_FALSE(Enabled(1214));
    // Edit the first.
    ASSERT_TRUE(v->GetWindlastListe()->SelectRows({0}));
    Modal().AnswerDialog(L"TST_EINSTELLUNG_WINDLASTBERECHNUNG", [](T_DialogWindow& w) {
        // The dialog opens on the class saved with the row, not on the one its name suggests:
        // identification B2, class index 7.
        EXPECT_EQ(w.Find<T_ComboBox>(8)->GetCurrent(), 7);
        return w.Find<T_Edit>(3)->Type(L"Niedrig");
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_EQ(Spalte(v->GetWindlastListe()), (Strings{L"Niedrig", L"Hochhaus"}));
    ASSERT_TRUE(Speichern());
    auto rows = Gespeichert<T_Velmar_VorbelegWindlast>();
    ASSERT_EQ(rows.size(), 2u);
    // Sorted by position, the column that keeps the order of the list, so that the checks below do
    // not depend on the order in which the records were read.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.GetPosition() < b.GetPosition(); });
    EXPECT_EQ(rows[0].GetKennung(), L"Niedrig");
    EXPECT_EQ(rows[0].GetWindlastklasse(), 7);
    // The 10 was typed before the first refusal, so it has survived the reopened dialog, the edit
    // and the save.
    EXPECT_EQ(rows[0].GetRahmendurchbiegung(), 10);
    EXPECT_EQ(rows[1].GetBemessungswindlast(), 1200);
    EXPECT_EQ(rows[1].GetWindlastklasse(), 10);
    // Delete both at once.
    ASSERT_TRUE(v->GetWindlastListe()->SelectRows({0, 1}));
    ASSERT_TRUE(Run(1207));
    EXPECT_EQ(v->GetWindlastListe()->GetRowCount(), 0);
    ASSERT_TRUE(Speichern());
    EXPECT_TRUE(Gespeichert<T_Velmar_VorbelegWindlast>().empty());
}

// The tool bar's delete and new act on the list the user chose rows in last, wherever a button
// press took the focus since; its edit opens a wind-load row only.
TEST_F(PresetsTest, TheToolBarActsOnTheListChosenRowsInLast) {
    Exklusiv();
    Oeffnen();
    ASSERT_TRUE(Tab(5));
    auto* v = Sicht<T_Pac_ALU_VorbelegungStatik>();
    WindlastDialog(L"Hochhaus", 10, L"15", L"1200");
    ASSERT_TRUE(Run(1206));
    for (const wchar_t* w : {L"1000", L"2000"}) {
        Raster(w);
        ASSERT_TRUE(Run(1363));
    }
    EXPECT_TRUE(Modal().AllAnswered());
    // Both lists now have a selected row, and the support distances were chosen last. The focus
    // then moves to the button for a new wind-load row, which must not decide which list is meant.
    ASSERT_TRUE(v->GetWindlastListe()->SelectRows({0}));
    ASSERT_TRUE(v->GetRasterListe()->SelectRows({0}));
    v->GetWidget(9)->SetFocus();
    EXPECT_FALSE(Enabled(T_ALU_GenericIds::BEARBEITEN)) << "support distances are not edited";
    ASSERT_TRUE(Run(T_ALU_GenericIds::LOESCHEN));
    EXPECT_EQ(Spalte(v->GetRasterListe()), (Strings{L"2000"}));
    EXPECT_EQ(Spalte(v->GetWindlastListe()), (Strings{L"Hochhaus"}));
    // New follows the same rule as delete: it opens the support-distance dialog, although the
    // focus was put on a wind-load button.
    Raster(L"3000");
    ASSERT_TRUE(Run(T_ALU_GenericIds::NEU));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(v->GetRasterListe()), (Strings{L"2000", L"3000"}));

    ASSERT_TRUE(v->GetWindlastListe()->SelectRows({0}));
    // The reverse case: a wind-load row was chosen last, while the focus sits on the button for a
    // new support distance.
    v->GetWidget(23)->SetFocus();
    Modal().AnswerDialog(L"TST_EINSTELLUNG_WINDLASTBERECHNUNG", [](T_DialogWindow& w) { return w.Find<T_Edit>(3)->Type(L"Niedrig"); });
    ASSERT_TRUE(Run(T_ALU_GenericIds::BEARBEITEN));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(v->GetWindlastListe()), (Strings{L"Niedrig"}));
    // After the edit the row is still selected and its list is still the one meant, so delete
    // removes it and leaves the distances alone.
    ASSERT_TRUE(Run(T_ALU_GenericIds::LOESCHEN));
    EXPECT_EQ(v->GetWindlastListe()->GetRowCount(), 0);
    EXPECT_EQ(Spalte(v->GetRasterListe()), (Strings{L"2000", L"3000"}));
}

// The grid: sorted whatever the order typed; 0 and a duplicate refused with their messages.
TEST_F(PresetsTest, SupportDistancesLandSortedAndZeroOrADuplicateIsRefused) {
    Exklusiv();
    Oeffnen();
    ASSERT_TRUE(Tab(5));
    auto* v = Sicht<T_Pac_ALU_VorbelegungStatik>();
    for (const wchar_t* w : {L"3000", L"1000", L"2000"}) {
        Raster(w);
        ASSERT_TRUE(Run(1363));
    }
    EXPECT_EQ(Spalte(v->GetRasterListe()), (Strings{L"1000", L"2000", L"3000"}));
    // The value typed last, 2000, was sorted in between 1000 and 3000, so the selection has to be
    // on row 1 and not on the last row.
    EXPECT_EQ(v->GetRasterListe()->GetSelection(), std::vector<int>{1}) << "the new value is selected";
    // A single command runs through all five answers in this order: 0 confirmed, its refusal, 2000
    // typed, its refusal, and finally a cancel that ends the loop.
    Modal().AnswerDialog(L"ALU_IX_STUETZWEITEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(2)->GetText(), L"0") << "opens with 0";
        return true;
    });
    Modal().AnswerMessage(L"ALU_MSG_STUETZWEITENRASTER_NULL", T_MessageBox::ResOk);
    Raster(L"2000");
    Modal().AnswerMessage(L"ALU_MSG_STUETZWEITENRASTER_VORHANDEN", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"ALU_IX_STUETZWEITEN", [](T_DialogWindow&) { return false; });
    EXPECT_TRUE(Run(1363));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_FALSE(Modal().Messages().empty());
    EXPECT_NE(Modal().Messages().back().text.find(L"2000"), std::wstring::npos) << "the refusal names the value";
    EXPECT_EQ(Spalte(v->GetRasterListe()), (Strings{L"1000", L"2000", L"3000"}));
    // Rows 0 and 2 are not adjacent: deleting by index must not shift the second one, or 2000
    // would go instead of 3000.
    ASSERT_TRUE(v->GetRasterListe()->SelectRows({0, 2}));
    ASSERT_TRUE(Run(1364));
    EXPECT_EQ(Spalte(v->GetRasterListe()), (Strings{L"2000"}));
    ASSERT_TRUE(Speichern());
    auto g = Gespeichert<T_Velmar_VorbelegStuetzweite>();
    ASSERT_EQ(g.size(), 1u);
    EXPECT_EQ(g[0].GetStuetzweite(), 2000);
    EXPECT_EQ(Modell()->GibGespeichertesStuetzweitenraster(), std::vector<int32_t>{2000});
}

// A tab with unsaved edits is asked about before it is left; cancel keeps it and its edits, and
// the "300" of a tab change or of the tree never drops typed values or rows held in the model.
TEST_F(PresetsTest, UnsavedEditsSurviveATabChangeAndTheReloadOfTheTree) {
    Exklusiv();
    Oeffnen();
    ASSERT_TRUE(Tab(2));
    auto* bogen = Sicht<T_Pac_ALU_VorbelegungBogen>();
    ASSERT_TRUE(bogen->Get<T_Edit>(7)->Type(L"1500"));
    // Cancel makes the tab change fail, so tab 2 stays active with its text. Yes, further down,
    // saves the arches and then lets the change to tab 5 happen.
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResCancel);
    EXPECT_FALSE(Tab(3));
    EXPECT_EQ(Tabs()->GetActiveTab(), 2);
    EXPECT_EQ(bogen->Get<T_Edit>(7)->GetText(), L"1500");
    // The tree showing the page again reads nothing over the edit.
    Oeffnen();
    EXPECT_EQ(bogen->Get<T_Edit>(7)->GetText(), L"1500");
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResYes);
    EXPECT_TRUE(Tab(5));
    EXPECT_TRUE(Modal().AllAnswered());
    ASSERT_EQ(Gespeichert<T_Velmar_VorbelegBogen>().size(), 1u);
    EXPECT_EQ(Gespeichert<T_Velmar_VorbelegBogen>()[0].GetZugbiegeteilGeBogen(), 1500);
    // A wind-load row held only in the model stays through another "300".
    WindlastDialog(L"W-1", 0, L"1", L"2");
    ASSERT_TRUE(Run(1206));
    auto* statik = Sicht<T_Pac_ALU_VorbelegungStatik>();
    Modell()->SetChanged(new IMvcMsg(L"300"));
    EXPECT_EQ(Spalte(statik->GetWindlastListe()), (Strings{L"W-1"}));
    EXPECT_FALSE(Enabled(1214));
    // No: the edits go, the tab change happens.
    Modal().AnswerMessage(L"TAF_AENDERUNGEN_SPEICHERN", T_MessageBox::ResNo);
    EXPECT_TRUE(Tab(1));
    EXPECT_TRUE(Modal().AllAnswered());
    // The row existed only in the model, so answering No has to remove it there as well as leave
    // storage empty.
    EXPECT_EQ(Modell()->GetAnzahlWindlastBerechnung(), 0);
    EXPECT_TRUE(Gespeichert<T_Velmar_VorbelegWindlast>().empty());
}

// Confirming the row dialog of an existing row without the exclusive access changes nothing.
TEST_F(PresetsTest, ConfirmingAWindLoadRowWithoutTheAccessChangesNothing) {
    // The wind-load row refers to its statics row by key, so that one is inserted first. The model
    // started without them and has to read both when the page opens.
    const T_ID statik = Insert<T_VelmarBO_VorbelegStatik>(WorkSpace(), [](auto&) {});
    Insert<T_VelmarBO_VorbelegWindlast>(WorkSpace(), [&](auto& r) {
        r.SetStatik(statik);
        r.SetKennung(L"Alt");
        r.SetRahmendurchbiegung(8);
    });
    Oeffnen();
    ASSERT_TRUE(Tab(5));
    auto* v = Sicht<T_Pac_ALU_VorbelegungStatik>();
    ASSERT_EQ(Spalte(v->GetWindlastListe()), (Strings{L"Alt"}));
    Modal().AnswerDialog(L"TST_EINSTELLUNG_WINDLASTBERECHNUNG", [](T_DialogWindow& w) {
        EXPECT_FALSE(w.Find<T_Edit>(3)->AcceptsInput()) << "the dialog is read-only without the access";
        // SetText changes the field even though it takes no input, so the dialog is confirmed with
        // a value that differs from the stored one.
        w.Find<T_Edit>(3)->SetText(L"Neu");
        return true;
    });
    bool changed = false;
    // The handler is called directly, so the test does not depend on whether the command is
    // enabled. The flag it is given must stay false, or the tab would count as changed.
    Frame()->FindSubPac<T_Pac_ALU_VorbelegungStatik>()->GetCtrl()->OnCmd_EditRahmenDurchbiegung(changed);
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_FALSE(changed);
    EXPECT_EQ(Modell()->GetWindlastBerechnung(0)->GetKennung(), L"Alt");
    EXPECT_EQ(Spalte(v->GetWindlastListe()), (Strings{L"Alt"}));
}

TEST_F(PresetsTest, AFailingWriteLeavesTheStatisticsAsStored) {
    Exklusiv();
    Oeffnen();
    ASSERT_TRUE(Tab(5));
    Raster(L"1000");
    ASSERT_TRUE(Run(1363));
    WindlastDialog(L"W-1", 0, L"1", L"2");
    ASSERT_TRUE(Run(1206));
    {
        // The statics row is written, the rows it owns are not.
        T_InjectedFault fault(WorkSpace(), T_Fault::FullDisk(2));
        Modal().AnswerMessage(L"", T_MessageBox::ResOk);
        EXPECT_FALSE(Speichern());
        EXPECT_TRUE(fault.Fired());
    }
    // Even the statics row that had been written is gone: the save is taken back as a whole, while
    // the page keeps its edits.
    EXPECT_TRUE(Gespeichert<T_Velmar_VorbelegStatik>().empty());
    EXPECT_TRUE(Gespeichert<T_Velmar_VorbelegWindlast>().empty());
    EXPECT_EQ(Spalte(Sicht<T_Pac_ALU_VorbelegungStatik>()->GetRasterListe()), (Strings{L"1000"})) << "the edits stay to be saved again";
    ASSERT_TRUE(Speichern());
    EXPECT_EQ(Gespeichert<T_Velmar_VorbelegStuetzweite>().size(), 1u);
    EXPECT_EQ(Gespeichert<T_Velmar_VorbelegWindlast>().size(), 1u);
}

// A new variant's Ix values start from the stored grid.
TEST_F(PresetsTest, NewVariantsStartFromTheStoredGrid) {
    Exklusiv();
    Oeffnen();
    ASSERT_TRUE(Tab(5));
    for (const wchar_t* w : {L"2000", L"1000"}) {
        Raster(w);
        ASSERT_TRUE(Run(1363));
    }
    ASSERT_TRUE(Speichern());
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Modell()->GibGespeichertesStuetzweitenraster(), (std::vector<int32_t>{1000, 2000}));
    // A separate profile model on the same workspace: it has not seen the presets page, so the
    // grid it copies has to come from storage. The variant gets one Ix entry per distance, in
    // ascending order.
    T_Pac_Model_ALU_ProfAllg profil(&WorkSpace());
    T_Velmar_ProfilVariante neu;
    profil.SetProfilvarianteStuetzweitenraster(neu);
    ASSERT_EQ(neu.GetIxWerte().size(), 2u);
    EXPECT_EQ(neu.GetIxWerte()[0].GetStuetzweite(), 1000);
    EXPECT_EQ(neu.GetIxWerte()[1].GetStuetzweite(), 2000);
    // A variant with Ix values of its own keeps them.
    profil.SetProfilvarianteStuetzweitenraster(neu);
    EXPECT_EQ(neu.GetIxWerte().size(), 2u);
}

}  // namespace
