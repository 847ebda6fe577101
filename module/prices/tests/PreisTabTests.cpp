/*
 * Exercises profile prices through the running module: the price tab with its entry dialog, grid
 * and take-over, then the bulk conversion, take-over and discount-group replacement for profiles
 * chosen in the list or the tree. A test queues the answers on Modal(), starts a command by number
 * with Run, and reads the outcome from the store, mostly as a pair of price and discount group.
 * The table tests put the start data back between their rows, since the expected values build on
 * it. Fault tests compare the whole database content before and after. The last test calls the
 * rounding rule directly, without the module.
 */
#include "module/choosers/XListen.h"
#include "module/prices/PreisTab.h"
#include "module/prices/tests/PriceFixture.h"
#include "module/profiles/editor/ProfileBearbeitenBasis.h"
#include "module/profiles/lists/ListeProfile.h"
#include "module/profiles/lists/ProfileDetail.h"
#include "platform/business/prices/PreisAenderung.h"
#include "platform/settings/Formats.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Resource.h"
#include <fstream>
#include <sstream>

namespace {

using Strings = std::vector<T_LStringW>;

// MUSTERBAU/P1 with HP-1 (PG-A 12.50 R10, PG-B 14.00 R20), HP-2 (PG-A 7.25, PG-B 0.00) of colour code 1
// and HP-3 of colour code 2 (PG-A 20.00 R10).
class ProfilePrices : public PriceTest {
protected:
    void SetUp() override {
        PriceTest::SetUp();
        Catalogue();
        // The third argument is the kind, 1 for a main profile and 2 for a glazing bead (see GL-1
        // below), the fourth the colour code. In ids, profiles are filed by name, price groups by
        // name and colour code, such as PG-A/2.
        AddProfil(p1, L"HP-3", 1, 2);
        // A price of 0.00 is a stored row like the others, not a missing one: it stays 0.00 under
        // any factor, but a new discount group has to reach it.
        AddPreis(ids[L"HP-2"], ids[L"PG-B/1"], 0.0);
        AddPreis(ids[L"HP-3"], ids[L"PG-A/2"], 20.0, ids[L"R10"]);
        StartModule();
        Exklusiv();
    }
    static T_LStringW Text(const wchar_t* key) { return TGetResource().GetText(key); }
    static T_LStringW Preis(double v) { return T_TSTFormatFactory::GetWaehrung_DoubleFormat().Format(v); }
    T_ListView* ProfilListe() { return main->FindSubPac<T_Pac_ALU_ListeProfile>()->GetView()->GetListe(); }
    // The user double-clicks the profile in the main-profile list and picks the price tab.
    T_ListView* PreisTab(const T_LStringW& profil, int knoten = 43) {
        // The steps build on one another: the node brings up the list, the double click opens the
        // editor, and the page is looked up only once its tab was chosen. Node 43 holds the main
        // profiles, 44 the glazing beads. The result is null when the price page is not found, so
        // callers test it before use.
        Click(knoten, L"P1");
        T_ListView* list = ProfilListe();
        EXPECT_TRUE(list->DoubleClickRow(list->FindRowByText(0, profil)));
        auto* editor = main->FindSubPac<T_Pac_ALU_ProfileBearbeitenBasis>();
        auto* view = editor->GetView();
        T_TabContainer* tabs = view->GetTabContainer();
        EXPECT_TRUE(tabs->ChooseTab(tabs->TabOfPage(view->GetTabBaseWidget(9))));
        auto* tab = editor->FindSubPac<T_Pac_ALU_ProfileBearbeitenLaschePreisgruppen>();
        return tab ? tab->GetViewBasis()->Get<T_ListView>(1) : nullptr;
    }
    // (price, discount-group short name) of a profile's price in a price group.
    std::pair<double, T_LStringW> Gespeichert(const T_LStringW& profil, const T_LStringW& gruppe) {
        // The first row with this profile and price group wins, and the variant is not compared,
        // so this fits only profiles with one price per group. Without a row the result is -1.0
        // and "?", which keeps a missing price apart from a stored 0.00.
        for (const auto& p : GespeichertePreise())
            if (p.GetProfil() == ids[profil] && p.GetPreisgruppe() == ids[gruppe]) {
                T_LStringW r;
                // The name is found by searching ids backwards. The validity test matters because
                // operator[] leaves an invalid id behind for an unknown name, and such an entry
                // would otherwise lend its name to a price without a discount group.
                for (const auto& [name, id] : ids)
                    if (id == p.GetRabattgruppe() && p.GetRabattgruppe().IsValid()) r = name;
                return {p.GetPreis(), r};
            }
        return {-1.0, L"?"};
    }
    // The user picks the discount group in the chooser (empty: the no-entry row).
    void RabattWaehlen(const T_LStringW& kurz) {
        // This only queues the answer; the chooser opens later, when its button is pressed. The
        // name is captured by value because the caller's argument may be gone by then.
        Modal().AnswerDialog(L"TST_RABATTGRUPPE", [kurz](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(2);
            int row = l->FindRowByText(0, kurz.empty() ? Text(L"TST_KeinEintrag") : kurz);
            EXPECT_GE(row, 0);
            return l->SelectRows({row});
        });
    }
    // The view of the running price grid.
    static T_View_Basis* GridView() {
        // The grid exists only while its dialog runs, so this is called from inside the dialog's
        // handler. Outside of it the search finds nothing and the result is null.
        for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
            if (auto* g = dynamic_cast<T_Pac_ALU_GridPreisgruppen*>(p)) return g->GetViewBasis();
        return nullptr;
    }
    // The user selects profiles of the main-profile list.
    void WaehleProfile(const Strings& profile) {
        Click(43, L"P1");
        std::vector<int> rows;
        // The rows are looked up after the click on the node, which puts the main profiles into
        // the list. An unknown name adds -1 to the rows.
        for (const auto& p : profile) rows.push_back(ProfilListe()->FindRowByText(0, p));
        ASSERT_TRUE(ProfilListe()->SelectRows(rows));
    }
};

TEST_F(ProfilePrices, TheTabListsThePricesAndTheEntryDialogChangesPriceAndDiscountGroup) {
    T_ListView* list = PreisTab(L"HP-1");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Spalte(list, 1), (Strings{L"PG-A", L"PG-B"}));
    EXPECT_EQ(Spalte(list, 3), (Strings{Preis(12.5), Preis(14.0)}));
    EXPECT_EQ(Spalte(list, 4), (Strings{L"R10", L"R20"}));
    EXPECT_EQ(list->GetSelection(), std::vector<int>{0});

    // Price and discount group of the second row; it stays selected afterwards.
    ASSERT_TRUE(list->SelectRows({1}));
    Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_Edit>(4)->GetText(), L"PG-B");
        EXPECT_EQ(w.Find<T_PushButton>(8)->GetText(), L"R20");
        EXPECT_TRUE(w.Find<T_Edit>(6)->Type(Preis(15.75)));
        // The chooser runs inside Click() and takes the answer queued by RabattWaehlen below. When
        // Click() returns, the button already holds R10, and returning true confirms price and
        // discount group together.
        return w.Find<T_PushButton>(8)->Click();
    });
    RabattWaehlen(L"R10");
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), (std::pair<double, T_LStringW>{15.75, L"R10"}));
    EXPECT_EQ(Spalte(list, 4), (Strings{L"R10", L"R10"}));
    EXPECT_EQ(list->GetSelection(), std::vector<int>{1});

    // The no-entry row clears the discount group; a negative price is a price.
    Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(6)->Type(Preis(-1.5)));
        return w.Find<T_PushButton>(8)->Click();
    });
    RabattWaehlen(L"");
    ASSERT_TRUE(Run(1202));
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), (std::pair<double, T_LStringW>{-1.5, L""}));

    // Cancelled after a choice: nothing is written. The tool bar's edit is the tab's edit.
    Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_PushButton>(8)->Click());
        EXPECT_TRUE(w.Find<T_Edit>(6)->Type(Preis(99)));
        return false;
    });
    RabattWaehlen(L"R20");
    ASSERT_TRUE(Run(50042));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), (std::pair<double, T_LStringW>{-1.5, L""}));

    // Without the access: edit shows the price read-only, the take-over is off.
    ASSERT_TRUE(Run(1214));
    // Command 1214 has to have given the access back, or the read-only checks below would say
    // nothing; hence the look at the setting itself.
    ASSERT_FALSE(T_TSTUserSettings::GetUserSettings().IsUserExclusiv());
    EXPECT_TRUE(Enabled(1202));
    EXPECT_FALSE(Enabled(1209));
    Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
        EXPECT_TRUE(w.Find<T_Edit>(6)->IsReadOnly());
        EXPECT_FALSE(w.Find<T_Edit>(6)->Type(Preis(1)));
        return false;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
}

// With the focus in the price tab, the profile list beside the editor offers its delete: the
// command it enabled must reach it (it went unheard, enabled and silent).
TEST_F(ProfilePrices, ACommandEnabledByThePageBesideTheFocusedTabIsCarriedOut) {
    T_ListView* list = PreisTab(L"HP-1");
    ASSERT_NE(list, nullptr);
    T_ListView* detail = main->FindSubPac<T_Pac_ALU_ProfileDetail>()->GetView()->GibProfilListe();
    ASSERT_EQ(detail->GetSelection().size(), 1u);
    // The name is kept now because the row is gone after the deletion, and both the list and the
    // prices are checked by it.
    T_LStringW chosen = detail->GetRow(detail->GetFirstSelected()).texts.at(0);
    list->SetFocus();
    ASSERT_TRUE(Enabled(1201));
    // Answering No first shows that the command is heard while leaving the data alone; the second
    // run with Yes then deletes. The question itself is the proof: an unheard command would leave
    // its answer unused.
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResNo);
    EXPECT_TRUE(Run(1201));
    EXPECT_TRUE(Modal().AllAnswered());
    Modal().AnswerMessage(L"TST_selektierte_Zeilenloeschen", T_MessageBox::ResYes);
    EXPECT_TRUE(Run(1201));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(detail->FindRowByText(0, chosen), -1);
    EXPECT_EQ(Gespeichert(chosen, L"PG-A/1").first, -1.0) << "its prices went with it";
}

TEST_F(ProfilePrices, TheGridRefusesAnUnknownDiscountGroupAndWritesOnlyTheChangedRows) {
    T_ListView* list = PreisTab(L"HP-1");
    ASSERT_NE(list, nullptr);
    // With two rows selected the same command brings up a grid instead of the single entry fields.
    // Grid rows count from 1, unlike the list's, with the price in column 4 and the discount group
    // in column 5.
    ASSERT_TRUE(list->SelectRows({0, 1}));
    Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
        T_GridWidget* g = w.Find<T_GridWidget>(2);
        EXPECT_EQ(g->GetCellText(1, 1), L"PG-A");
        EXPECT_EQ(g->GetCellText(2, 5), L"R20");
        Modal().AnswerMessage(L"SH_KURZBEZ_NOTFOUND", T_MessageBox::ResOk);
        // EditCell ends the input at once and has it checked, so the message's answer must be
        // queued just before it. A refused text is dropped and the cell shows R10 again.
        EXPECT_FALSE(g->EditCell(1, 5, L" R99 ")) << "no such discount group";
        EXPECT_EQ(g->GetCellText(1, 5), L"R10");
        Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
        EXPECT_FALSE(g->EditCell(2, 4, L"zwölf"));
        EXPECT_FALSE(g->IsCellEditable(1, 1));
        EXPECT_TRUE(g->EditCell(2, 4, Preis(20.5)));
        // Blanks and case do not count when the short name is looked up: this is stored as R10.
        EXPECT_TRUE(g->EditCell(2, 5, L" r10 "));
        // Meanwhile the first price changes elsewhere: the grid did not touch it, so it keeps it.
        T_Error err;
        for (auto& p : T_RecordStore::SelectAs<T_Velmar_ProfPreisgruppen>(WorkSpace(), {{"Preisgruppe", ids[L"PG-A/1"]}, {"Profil", ids[L"HP-1"]}}, {}, err)) {
            p->SetPreis(11.0);
            EXPECT_TRUE(T_RecordStore::Update(WorkSpace(), *p, err));
        }
        return true;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    // The grid opened with 12.50 in this row. Had it written back all its rows, the 11.00 stored
    // in the meantime would be lost.
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1"), (std::pair<double, T_LStringW>{11.0, L"R10"}));
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), (std::pair<double, T_LStringW>{20.5, L"R10"}));
    EXPECT_EQ(list->GetSelection(), std::vector<int>{0});
}

// A changed row keeps the stored value of the cell the user left alone: the price beyond the
// shown decimals, a discount group of another profile group.
TEST_F(ProfilePrices, TheGridKeepsTheCellsLeftAloneInAChangedRow) {
    T_Error err;
    for (auto& p : T_RecordStore::SelectAs<T_Velmar_ProfPreisgruppen>(WorkSpace(), {{"Profil", ids[L"HP-1"]}}, {}, err)) {
        if (p->GetPreisgruppe() == ids[L"PG-A/1"]) p->SetPreis(12.3456);
        else p->SetRabattgruppe(ids[L"R30"]);
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *p, err));
    }
    T_ListView* list = PreisTab(L"HP-1");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->SelectRows({0, 1}));
    Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
        T_GridWidget* g = w.Find<T_GridWidget>(2);
        EXPECT_EQ(g->GetCellText(1, 4), Preis(12.3456)) << "the stored price, whole";
        EXPECT_EQ(g->GetCellText(2, 5), L"R30");
        // Row 1 gets a new discount group and row 2 a new price, so what was touched has to be
        // known per cell and not just per row: 12.3456 must survive beside R20, and R30 beside
        // 15.00.
        EXPECT_TRUE(g->EditCell(1, 5, L"R20"));
        EXPECT_TRUE(g->EditCell(2, 4, Preis(15.0)));
        return true;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1"), (std::pair<double, T_LStringW>{12.3456, L"R20"}));
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), (std::pair<double, T_LStringW>{15.0, L"R30"}));
}

// The discount-group cells of the grid carry a choose button.
TEST_F(ProfilePrices, TheGridsChooseButtonPutsTheChosenGroupIntoItsCell) {
    T_ListView* list = PreisTab(L"HP-1");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->SelectRows({0, 1}));
    Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
        T_GridWidget* g = w.Find<T_GridWidget>(2);
        T_View_Basis* v = GridView();
        EXPECT_NE(v, nullptr);
        EXPECT_FALSE(g->PressCellButton(1, 4)) << "the price cell has no button";
        // Cancelled: the cell and the changed state stay.
        Modal().AnswerDialog(L"TST_RABATTGRUPPE", [](T_DialogWindow&) { return false; });
        EXPECT_TRUE(g->PressCellButton(1, 5));
        EXPECT_EQ(g->GetCellText(1, 5), L"R10");
        EXPECT_FALSE(v && v->IsContentChanged());
        // A half-typed name is dropped unchecked when the button is pressed (no message box).
        EXPECT_TRUE(g->TypeInCell(2, 5, L"R9"));
        RabattWaehlen(L"R10");
        EXPECT_TRUE(g->PressCellButton(2, 5));
        EXPECT_EQ(g->GetCellText(2, 5), L"R10");
        EXPECT_TRUE(v && v->IsContentChanged());
        // The no-entry row empties the cell; typing goes on being checked after the button.
        RabattWaehlen(L"");
        EXPECT_TRUE(g->PressCellButton(1, 5));
        EXPECT_EQ(g->GetCellText(1, 5), L"");
        Modal().AnswerMessage(L"SH_KURZBEZ_NOTFOUND", T_MessageBox::ResOk);
        // The refused R99 leaves the cell as the chooser left it, empty, and that is what the
        // confirmation stores beside the untouched 12.50.
        EXPECT_FALSE(g->EditCell(1, 5, L"R99"));
        return true;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1"), (std::pair<double, T_LStringW>{12.5, L""}));
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), (std::pair<double, T_LStringW>{14.0, L"R10"}));
}

// A discount group chosen in a cell and the old one chosen again, a price typed and typed back:
// the grid holds what it showed, so it counts as unchanged and its confirmation writes nothing;
// a group chosen once counts and is written.
TEST_F(ProfilePrices, AGridCellGivenBackIsNoChange) {
    // The order matters: the pass that gives everything back writes nothing, so the second pass
    // starts from the same prices. The tab is opened afresh each time, and a and b are read again.
    for (bool back : {true, false}) {
        SCOPED_TRACE(back ? "given back" : "kept");
        T_ListView* list = PreisTab(L"HP-1");
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->SelectRows({0, 1}));
        const auto a = Gespeichert(L"HP-1", L"PG-A/1"), b = Gespeichert(L"HP-1", L"PG-B/1");
        T_LStringW anders;
        Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
            T_GridWidget* g = w.Find<T_GridWidget>(2);
            T_View_Basis* v = GridView();
            EXPECT_TRUE(g && v);
            if (!g || !v) return false;
            const T_LStringW gruppe = g->GetCellText(1, 5), preis = g->GetCellText(1, 4);
            // The replacement must differ from the current group, or choosing it would be no
            // change. HP-1 has R10 in PG-A, so the no-entry row is chosen; had the cell been
            // empty, it would be R10.
            anders = gruppe.empty() ? T_LStringW(L"R10") : T_LStringW();
            RabattWaehlen(anders);
            EXPECT_TRUE(g->PressCellButton(1, 5));
            EXPECT_EQ(g->GetCellText(1, 5), anders);
            EXPECT_TRUE(v->IsContentChanged());
            if (!back) return true;
            RabattWaehlen(gruppe);
            EXPECT_TRUE(g->PressCellButton(1, 5));
            EXPECT_EQ(g->GetCellText(1, 5), gruppe);
            // The changed state has to come from comparing the cells with what they first showed.
            // A flag set by the first choice would still be on here.
            EXPECT_FALSE(v->IsContentChanged()) << "the group chosen back";
            EXPECT_TRUE(g->EditCell(1, 4, Preis(99.0)));
            EXPECT_TRUE(v->IsContentChanged());
            EXPECT_TRUE(g->EditCell(1, 4, preis));
            EXPECT_FALSE(v->IsContentChanged()) << "the price typed back";
            return true;
        });
        ASSERT_TRUE(Run(1202));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), b);
        if (back) EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1"), a);
        else EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1"), (std::pair<double, T_LStringW>{a.first, anders}));
    }
}

// Confirming takes what is still being typed into the current cell, with its check.
TEST_F(ProfilePrices, ConfirmingTheGridChecksTheCellBeingTyped) {
    T_ListView* list = PreisTab(L"HP-1");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->SelectRows({0, 1}));
    Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
        T_GridWidget* g = w.Find<T_GridWidget>(2);
        EXPECT_TRUE(g->EditCell(1, 4, Preis(8.0)));
        // R99 is still open when the handler returns true, so the confirmation ends the input,
        // finds no such group, shows the message and keeps the dialog. The dialog then takes the
        // next answer, the one queued below, where the cell shows R20 again and the 8.00 of row 1
        // is still in place.
        EXPECT_TRUE(g->TypeInCell(2, 5, L"R99"));
        Modal().AnswerMessage(L"SH_KURZBEZ_NOTFOUND", T_MessageBox::ResOk);
        // The refusal keeps the dialog open; a typed price is then taken by the confirmation.
        Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w2) {
            T_GridWidget* g2 = w2.Find<T_GridWidget>(2);
            EXPECT_EQ(g2->GetCellText(2, 5), L"R20");
            EXPECT_TRUE(g2->TypeInCell(2, 4, Preis(9.25)));
            EXPECT_EQ(g2->GetCellText(2, 4), Preis(14.0)) << "still being typed";
            return true;
        });
        return true;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1"), (std::pair<double, T_LStringW>{8.0, L"R10"}));
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), (std::pair<double, T_LStringW>{9.25, L"R20"}));

    // A refused price at confirmation is told and keeps the dialog open; cancel writes nothing.
    ASSERT_TRUE(list->SelectRows({0, 1}));
    Modal().AnswerDialog(L"TST_Preisgruppe_Bearbeiten", [&](T_DialogWindow& w) {
        T_GridWidget* g = w.Find<T_GridWidget>(2);
        Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
        // For a price the refusal already comes with the typing: TypeInCell returns false, while
        // R99 in a discount-group cell was accepted until the confirmation. The 1.00 typed next is
        // valid but lost with the cancel, so 8.00 stays stored.
        EXPECT_FALSE(g->TypeInCell(1, 4, L"zwölf"));
        EXPECT_TRUE(g->TypeInCell(1, 4, Preis(1.0)));
        return false;
    });
    ASSERT_TRUE(Run(1202));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1"), (std::pair<double, T_LStringW>{8.0, L"R10"}));
}

// A main profile's own prices are drawn light green, those of its variants in the list's colours.
TEST_F(ProfilePrices, AMainProfilesOwnPricesStandOutFromThoseOfItsVariants) {
    T_VelmarBO_ProfilVarianten v;
    v.Rec().SetProfil(ids[L"HP-1"]);
    v.Rec().SetReihenfolge(1);
    v.Rec().SetVariantenNummer(1);
    v.Rec().SetKurzBez(L"HP-1-V");
    T_Error err;
    ASSERT_TRUE(v.Insert(WorkSpace(), err));
    AddPreis(ids[L"HP-1"], ids[L"PG-A/1"], 13.75, {}, v.GetKid());
    T_ListView* list = PreisTab(L"HP-1");
    ASSERT_NE(list, nullptr);
    // The list is captured by reference because it is assigned anew for the glazing bead below; a
    // copy of the pointer would go on reading the first list.
    auto farben = [&list] {
        std::vector<std::pair<T_LStringW, uint32_t>> r;
        for (int i = 0; i < list->GetRowCount(); ++i) r.push_back({list->GetRow(i).GetColumnText(0), list->GetRowBackground(i)});
        return r;
    };
    using F = std::vector<std::pair<T_LStringW, uint32_t>>;
    // A background of 0 means that the row has no colour of its own. The variant's price belongs
    // to HP-1 as well and differs only in carrying the variant's key, so the colour cannot be
    // decided by the profile.
    EXPECT_EQ(farben(), (F{{L"HP-1", 0xE1FFE1}, {L"HP-1", 0xE1FFE1}, {L"HP-1-V", 0}}));
    // The colour follows its row through a re-sort.
    ASSERT_TRUE(list->ClickColumnHeader(0));
    // The click turns the order round and the variant comes first. A colour kept by row number
    // would now paint it green.
    EXPECT_EQ(farben(), (F{{L"HP-1-V", 0}, {L"HP-1", 0xE1FFE1}, {L"HP-1", 0xE1FFE1}}));

    // The prices of a glazing bead keep the list's colours.
    AddProfil(p1, L"GL-1", 2, 1);
    AddPreis(ids[L"GL-1"], ids[L"PG-A/1"], 3.0);
    list = PreisTab(L"GL-1", 44);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(farben(), (F{{L"GL-1", 0}}));
}

TEST_F(ProfilePrices, TheTabTakesThePriceDataOfAnotherPriceGroupOver) {
    T_ListView* list = PreisTab(L"HP-1");
    ASSERT_NE(list, nullptr);
    auto waehle = [](const T_LStringW& gruppe) {
        return [gruppe](T_DialogWindow& w) {
            T_ListView& l = *w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
            return l.SelectRows({l.FindRowByText(0, gruppe)});
        };
    };
    // Nothing chosen, then the selected row's own group: refused in this order.
    ASSERT_TRUE(list->SelectRows({1}));
    // The answers follow the user's path through one open dialog: confirmed without a choice, it
    // reports the missing group; with PG-B, the group of the selected row itself, it reports the
    // same group; with PG-A it takes over 12.50 and R10. After each refusal the dialog stays and
    // uses the next queued answer.
    Modal().AnswerDialog(L"TST_PREISGRUPPE_UEBERNEHMEN", [](T_DialogWindow&) { return true; });
    Modal().AnswerMessage(L"TST_MSG_Kurzbez_Fehlt", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_PREISGRUPPE_UEBERNEHMEN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(2)->Click(); });
    Modal().AnswerDialog(L"TST_PREISGRUPPE", waehle(L"PG-B"));
    Modal().AnswerMessage(L"TST_MSG_PREISGRUEBERNEHMEN_GLEICH", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_PREISGRUPPE_UEBERNEHMEN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(2)->Click(); });
    Modal().AnswerDialog(L"TST_PREISGRUPPE", waehle(L"PG-A"));
    ASSERT_TRUE(Run(1209));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), (std::pair<double, T_LStringW>{12.5, L"R10"}));

    // Two rows from a third group: a failure at the second write leaves both as they were.
    AddPreisgruppe(musterbau, 1, L"PG-C");
    AddPreis(ids[L"HP-1"], ids[L"PG-C/1"], 30.0, ids[L"R20"]);
    list = PreisTab(L"HP-1");
    ASSERT_EQ(Spalte(list, 1), (Strings{L"PG-A", L"PG-B", L"PG-C"}));
    auto uebernehmen = [&](const std::function<void()>& danach) {
        EXPECT_TRUE(list->SelectRows({0, 1}));
        Modal().AnswerDialog(L"TST_PREISGRUPPE_UEBERNEHMEN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(2)->Click(); });
        Modal().AnswerDialog(L"TST_PREISGRUPPE", waehle(L"PG-C"));
        // Further answers belong here, after the two for the take-over and before Run, because Run
        // works through the whole queue before it returns.
        if (danach) danach();
        Run(1209);
    };
    // The fault hits the second write, when the first has already gone through. Only if both rows
    // are written as one unit does the first go back as well. The dialog stays open after the
    // message and is then cancelled.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(2), [&] {
        uebernehmen([this] {
            Modal().AnswerMessage(L"", T_MessageBox::ResOk);
            Modal().AnswerDialog(L"TST_PREISGRUPPE_UEBERNEHMEN", [](T_DialogWindow&) { return false; });
        });
        return false;
    }));
    EXPECT_TRUE(Modal().AllAnswered());
    uebernehmen({});
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Spalte(list, 3), (Strings{Preis(30), Preis(30), Preis(30)}));
    EXPECT_EQ(Spalte(list, 4), (Strings{L"R20", L"R20", L"R20"}));
}

// ---- the bulk changes on chosen profiles

struct Ziel {
    // One price row, used both as the expected result and as the start to return to. The group is
    // written as in ids, with its colour code, and an empty discount group stands for none.
    const wchar_t* profil;
    const wchar_t* gruppe;
    double preis;
    const wchar_t* rabatt;
};

// The conversion dialog as the user fills it: colour code row, target groups (empty: all),
// discount key row text, factor.
struct Umrechnung {
    int farbe;  // combo row: 0 colour-neutral, 1 two-coloured, 2 one-coloured, 5 every colour code
    Strings ziele;
    const wchar_t* rabatt;
    double faktor;
};

// An emptied factor field is said to be wrong; the dialog stays and nothing is converted (it
// converted by the factor of the conversion before).
TEST_F(ProfilePrices, AnEmptyFactorIsRefusedAndConvertsNothing) {
    WaehleProfile({L"HP-1", L"HP-2"});
    const auto vorher = GespeichertePreise();
    Modal().AnswerDialog(L"TST_PREISE_UMRECHNEN", [](T_DialogWindow& w) { return w.Find<T_Edit>(5)->Type(L""); });
    Modal().AnswerMessage(L"TST_EINGABE_UNGUELTIG", T_MessageBox::ResOk);
    // This answer can be used only if the dialog stayed open after the message, so AllAnswered()
    // checks that too.
    Modal().AnswerDialog(L"TST_PREISE_UMRECHNEN", [](T_DialogWindow&) { return false; });
    Run(1940);
    EXPECT_TRUE(Modal().AllAnswered());
    const auto nachher = GespeichertePreise();
    ASSERT_EQ(nachher.size(), vorher.size());
    for (size_t i = 0; i < vorher.size(); ++i) EXPECT_EQ(nachher[i].GetPreis(), vorher[i].GetPreis());
}

TEST_F(ProfilePrices, ConversionAndTakeOverOfChosenProfilesAsATable) {
    WaehleProfile({L"HP-1", L"HP-2", L"HP-3"});
    EXPECT_TRUE(Enabled(1940));
    EXPECT_TRUE(Enabled(1939));
    EXPECT_TRUE(Enabled(1235));
    // Queues the conversion dialog, the chooser if target groups are given, and whatever danach
    // adds, then runs the command. The settings are captured by value, as the handlers run later.
    auto umrechnen = [&](const Umrechnung& u, const std::function<void()>& danach = {}) {
        Modal().AnswerDialog(L"TST_PREISE_UMRECHNEN", [u](T_DialogWindow& w) {
            // The factor has to start at 1 in each run and must not carry over the one typed for
            // the row before.
            EXPECT_EQ(w.Find<T_Edit>(5)->GetText(), T_TSTFormatFactory::GetIntFormatWith(1).Format(1.0));
            EXPECT_TRUE(w.Find<T_ComboBox>(4)->Choose(u.farbe));
            if (!u.ziele.empty()) {
                EXPECT_TRUE(w.Find<T_PushButton>(9)->Click());
            }
            auto* r = w.Find<T_ComboBox>(8);
            // The text 99 matches no row here, since the row for every discount group reads as a
            // word. The combo then keeps its preset row, which stands for all, while R10 is found
            // and chosen.
            for (int i = 0; i < static_cast<int>(r->GetEntries().size()); ++i)
                if (r->GetEntries()[i].text == u.rabatt) {
                    EXPECT_TRUE(r->Choose(i));
                }
            EXPECT_TRUE(w.Find<T_Edit>(5)->Type(T_TSTFormatFactory::GetIntFormatWith(4).Format(u.faktor)));
            return true;
        });
        if (!u.ziele.empty())
            Modal().AnswerDialog(L"TST_SELECT_PREISGRUPPEN", [u](T_DialogWindow& w) {
                T_ListView* l = w.Find<T_ListView>(2);
                EXPECT_TRUE(w.Find<T_PushButton>(4)->Click());
                for (const auto& z : u.ziele) EXPECT_TRUE(l->CheckRow(l->FindRowByText(0, z), true)) << z.ToUtf8();
                return true;
            });
        if (danach) danach();
        return Run(1940);
    };
    struct Case {
        Umrechnung u;
        std::vector<Ziel> danach;
    };
    const std::vector<Ziel> vorher = {{L"HP-1", L"PG-A/1", 12.5, L"R10"}, {L"HP-1", L"PG-B/1", 14.0, L"R20"},
                                      {L"HP-2", L"PG-A/1", 7.25, L""}, {L"HP-2", L"PG-B/1", 0.0, L""},
                                      {L"HP-3", L"PG-A/2", 20.0, L"R10"}};
    // Each row is calculated from the start prices. In the first, 14.00 × 1.2341 = 17.2774 becomes
    // 17.28, and HP-3 keeps its 20.00 because combo row 1 stands for colour code 1 while HP-3 has
    // code 2.
    const Case cases[] = {
        // Held with 4 decimals, then rounded to the currency's 2: 15.42625 → 15.4263 → 15.43.
        {{1, {}, L"99", 1.2341}, {{L"HP-1", L"PG-A/1", 15.43, L"R10"}, {L"HP-1", L"PG-B/1", 17.28, L"R20"},
                                  {L"HP-2", L"PG-A/1", 8.95, L""}, {L"HP-2", L"PG-B/1", 0.0, L""},
                                  {L"HP-3", L"PG-A/2", 20.0, L"R10"}}},
        // Every colour code: each profile's rows of its own colour code.
        {{5, {}, L"99", 2}, {{L"HP-1", L"PG-A/1", 25.0, L"R10"}, {L"HP-1", L"PG-B/1", 28.0, L"R20"},
                             {L"HP-2", L"PG-A/1", 14.5, L""}, {L"HP-2", L"PG-B/1", 0.0, L""},
                             {L"HP-3", L"PG-A/2", 40.0, L"R10"}}},
        // One discount group, exactly.
        {{5, {}, L"R10", 0.5}, {{L"HP-1", L"PG-A/1", 6.25, L"R10"}, {L"HP-1", L"PG-B/1", 14.0, L"R20"},
                                {L"HP-2", L"PG-A/1", 7.25, L""}, {L"HP-2", L"PG-B/1", 0.0, L""},
                                {L"HP-3", L"PG-A/2", 10.0, L"R10"}}},
        // One target group of the colour code; a factor of 0.
        {{1, {L"PG-B"}, L"99", 0}, {{L"HP-1", L"PG-A/1", 12.5, L"R10"}, {L"HP-1", L"PG-B/1", 0.0, L"R20"},
                                    {L"HP-2", L"PG-A/1", 7.25, L""}, {L"HP-2", L"PG-B/1", 0.0, L""},
                                    {L"HP-3", L"PG-A/2", 20.0, L"R10"}}},
    };
    const std::string anfang = DatabaseContent(WorkSpace());
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.u.farbe) + " factor " + std::to_string(c.u.faktor));
        ASSERT_TRUE(umrechnen(c.u));
        EXPECT_TRUE(Modal().AllAnswered());
        for (const Ziel& z : c.danach)
            EXPECT_EQ(Gespeichert(z.profil, z.gruppe), (std::pair<double, T_LStringW>{z.preis, z.rabatt})) << z.profil << " " << z.gruppe;
        // Back to the start for the next row.
        for (const Ziel& z : vorher) {
            T_Error err;
            for (auto& p : T_RecordStore::SelectAs<T_Velmar_ProfPreisgruppen>(WorkSpace(), {{"Profil", ids[z.profil]}, {"Preisgruppe", ids[z.gruppe]}}, {}, err)) {
                // Putting back the price is enough here: the conversion leaves the discount groups
                // as they are.
                p->SetPreis(z.preis);
                ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *p, err));
            }
        }
    }

    // A failure at the last write and a cancel leave every row as it was.
    const Umrechnung alle{5, {}, L"99", 2};
    // Doubling changes four of the five prices, as 0.00 stays 0.00, so the fault is set at the
    // fourth write. Three changed rows then have to be taken back.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(4), [&] {
        umrechnen(alle, [this] {
            Modal().AnswerMessage(L"", T_MessageBox::ResOk);
            Modal().AnswerDialog(L"TST_PREISE_UMRECHNEN", [](T_DialogWindow&) { return false; });
        });
        return false;
    }));
    EXPECT_TRUE(Modal().AllAnswered());
    const std::string davor = DatabaseContent(WorkSpace());
    umrechnen(alle, [this] {
        Modal().AbortProgress();
        Modal().AnswerDialog(L"TST_PREISE_UMRECHNEN", [](T_DialogWindow&) { return false; });
    });
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(DatabaseContent(WorkSpace()), davor);

    // Take-over: price only, discount group only, both; from PG-A into every group of colour 1.
    struct Uebernahme {
        bool preis, rabatt;
        std::vector<Ziel> danach;
    };
    // PG-A of colour code 1 is the source. With the price flag alone, HP-1 in PG-B gets 12.50 and
    // keeps R20; with the discount flag alone it keeps 14.00 and gets R10. HP-2 has no discount
    // group in the source, so it ends up with none, and HP-3 is untouched as code 2.
    const Uebernahme uebernahmen[] = {
        {true, false, {{L"HP-1", L"PG-B/1", 12.5, L"R20"}, {L"HP-2", L"PG-B/1", 7.25, L""}, {L"HP-3", L"PG-A/2", 20.0, L"R10"}}},
        {false, true, {{L"HP-1", L"PG-B/1", 14.0, L"R10"}, {L"HP-2", L"PG-B/1", 0.0, L""}}},
        {true, true, {{L"HP-1", L"PG-B/1", 12.5, L"R10"}, {L"HP-1", L"PG-A/1", 12.5, L"R10"}}},
    };
    for (const Uebernahme& u : uebernahmen) {
        SCOPED_TRACE(std::string("price ") + (u.preis ? "1" : "0") + " discount " + (u.rabatt ? "1" : "0"));
        Modal().AnswerDialog(L"TST_PREISDATEN_UEBERNEHMEN", [u, this](T_DialogWindow& w) {
            // Queued from inside the handler, but before the click on button 8 that opens the
            // chooser.
            Modal().AnswerDialog(L"ALU_PREISGRUPPE", [](T_DialogWindow& w) {
                T_ListView& l = *w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
                return l.SelectRows({l.FindRowByText(0, L"PG-A")});
            });
            EXPECT_TRUE(w.Find<T_ComboBox>(4)->Choose(1));
            EXPECT_TRUE(w.Find<T_PushButton>(8)->Click());
            EXPECT_EQ(w.Find<T_PushButton>(8)->GetText(), L"PG-A");
            EXPECT_TRUE(w.Find<T_CheckBox>(6)->Check(u.preis));
            EXPECT_TRUE(w.Find<T_CheckBox>(7)->Check(u.rabatt));
            return true;
        });
        ASSERT_TRUE(Run(1939));
        EXPECT_TRUE(Modal().AllAnswered());
        for (const Ziel& z : u.danach)
            EXPECT_EQ(Gespeichert(z.profil, z.gruppe), (std::pair<double, T_LStringW>{z.preis, z.rabatt})) << z.profil << " " << z.gruppe;
        for (const Ziel& z : vorher) {
            T_Error err;
            for (auto& p : T_RecordStore::SelectAs<T_Velmar_ProfPreisgruppen>(WorkSpace(), {{"Profil", ids[z.profil]}, {"Preisgruppe", ids[z.gruppe]}}, {}, err)) {
                p->SetPreis(z.preis);
                // The take-over changes both fields, so both are put back. An empty name is tested
                // first because ids[] would otherwise add an entry for it.
                p->SetRabattgruppe(*z.rabatt ? ids[z.rabatt] : T_ID());
                ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *p, err));
            }
        }
    }
    // Refused in their order: no source, no flag.
    Modal().AnswerDialog(L"TST_PREISDATEN_UEBERNEHMEN", [](T_DialogWindow& w) { return w.Find<T_ComboBox>(4)->Choose(1); });
    Modal().AnswerMessage(L"TST_MSG_PREISDATENUEBERNEHMEN_1", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_PREISDATEN_UEBERNEHMEN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(8)->Click(); });
    Modal().AnswerDialog(L"ALU_PREISGRUPPE", [](T_DialogWindow& w) {
        T_ListView& l = *w.Find<T_ListView>(T_Pac_View_ALU_XListen::ID_LISTE);
        return l.SelectRows({l.FindRowByText(0, L"PG-A")});
    });
    Modal().AnswerMessage(L"TST_MSG_PREISDATENUEBERNEHMEN_3", T_MessageBox::ResOk);
    Modal().AnswerDialog(L"TST_PREISDATEN_UEBERNEHMEN", [](T_DialogWindow&) { return false; });
    ASSERT_TRUE(Run(1939));
    EXPECT_TRUE(Modal().AllAnswered());
    // Comparing the whole content shows that the refused take-over wrote nothing and that the
    // resets above were complete.
    EXPECT_EQ(DatabaseContent(WorkSpace()), anfang);

    // Without the access none of the three runs.
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    for (int id : {1235, 1939, 1940}) EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(ProfilePrices, AGroupNamedAsTheAllTextIsOnlyItself) {
    AddPreisgruppe(musterbau, 1, Text(L"TST_ALLE"));
    AddPreis(ids[L"HP-1"], ids[Text(L"TST_ALLE") + L"/1"], 3.0);
    WaehleProfile({L"HP-1"});
    Modal().AnswerDialog(L"TST_PREISE_UMRECHNEN", [this](T_DialogWindow& w) {
        Modal().AnswerDialog(L"TST_SELECT_PREISGRUPPEN", [](T_DialogWindow& w) {
            T_ListView* l = w.Find<T_ListView>(2);
            for (int r = 0; r < l->GetRowCount(); ++r) EXPECT_TRUE(l->CheckRow(r, l->GetRow(r).GetColumnText(0) == Text(L"TST_ALLE")));
            return true;
        });
        EXPECT_TRUE(w.Find<T_ComboBox>(4)->Choose(1));
        EXPECT_TRUE(w.Find<T_PushButton>(9)->Click());
        // The button reads the same as it would for all groups, so the conversion must go by the
        // checked groups and not by this text: 3.00 becomes 6.00 while 12.50 and 14.00 stay.
        EXPECT_EQ(w.Find<T_PushButton>(9)->GetText(), Text(L"TST_ALLE"));
        return w.Find<T_Edit>(5)->Type(L"2");
    });
    ASSERT_TRUE(Run(1940));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-1", Text(L"TST_ALLE") + L"/1").first, 6.0);
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1").first, 12.5) << "the other groups stay";
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1").first, 14.0);
}

// A discount group named like the row for every discount group converts only its own prices;
// the row for all (the first) still converts every one.
TEST_F(ProfilePrices, ADiscountGroupNamedAsTheAllKeyIsOnlyItself) {
    ids[L"99"] = AddRabattgruppe(p1, L"99", 5);
    T_Error err;
    for (auto& p : T_RecordStore::SelectAs<T_Velmar_ProfPreisgruppen>(WorkSpace(), {{"Profil", ids[L"HP-2"]}, {"Preisgruppe", ids[L"PG-A/1"]}}, {}, err)) {
        p->SetRabattgruppe(ids[L"99"]);
        ASSERT_TRUE(T_RecordStore::Update(WorkSpace(), *p, err));
    }
    WaehleProfile({L"HP-1", L"HP-2"});
    // Nothing is put back between the two cases, so their order counts. The group's own row first
    // doubles just 7.25 to 14.50; the row for all then doubles everything, and that 14.50 becomes
    // 29.00.
    const struct { const char* name; bool gruppenZeile; double hp1a, hp1b, hp2a; } faelle[] = {
        {"the group's own row", true, 12.5, 14.0, 14.5},
        {"the row for all", false, 25.0, 28.0, 29.0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Modal().AnswerDialog(L"TST_PREISE_UMRECHNEN", [&f](T_DialogWindow& w) {
            EXPECT_TRUE(w.Find<T_ComboBox>(4)->Choose(1));
            auto* r = w.Find<T_ComboBox>(8);
            int zeile = -1;
            for (int i = 0; i < static_cast<int>(r->GetEntries().size()); ++i)
                // The row for all reads as the word; the group's own row as its short name.
                if (r->GetEntries()[i].text == (f.gruppenZeile ? T_LStringW(L"99") : TGetResource().GetText(L"TST_ALLE"))) zeile = i;
            // The row for all comes first, at 0, and the group's own row further down. A text that
            // is not found leaves -1, which the Choose below has to refuse.
            EXPECT_EQ(f.gruppenZeile, zeile > 0);
            EXPECT_TRUE(r->Choose(zeile));
            return w.Find<T_Edit>(5)->Type(L"2");
        });
        ASSERT_TRUE(Run(1940));
        EXPECT_TRUE(Modal().AllAnswered());
        EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1"), (std::pair<double, T_LStringW>{f.hp1a, L"R10"}));
        EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1"), (std::pair<double, T_LStringW>{f.hp1b, L"R20"}));
        EXPECT_EQ(Gespeichert(L"HP-2", L"PG-A/1"), (std::pair<double, T_LStringW>{f.hp2a, L"99"}));
    }
}

// The replacement dialog as the user fills it: colour code row, price groups (empty: all).
TEST_F(ProfilePrices, TheDiscountGroupIsReplacedForChosenProfilesAsATable) {
    struct Case {
        int farbe;  // combo row: 0 every colour code, 2 two-coloured, 3 one-coloured
        Strings gruppen;
        std::vector<Ziel> danach;
        bool andereFarbe;  // the log names HP-3 as of another colour code
    };
    // The combo has its rows in another order than the conversion dialog: two-coloured is 2 here.
    // That row takes colour code 1, so HP-3 keeps R10; row 3 takes code 2 and changes HP-3 alone.
    // The case limited to PG-A shows that HP-2 in PG-B stays without a discount group.
    const Case cases[] = {
        {0, {}, {{L"HP-1", L"PG-A/1", 12.5, L"R20"}, {L"HP-2", L"PG-B/1", 0.0, L"R20"}, {L"HP-3", L"PG-A/2", 20.0, L"R20"}}, false},
        {2, {}, {{L"HP-1", L"PG-A/1", 12.5, L"R20"}, {L"HP-2", L"PG-A/1", 7.25, L"R20"}, {L"HP-3", L"PG-A/2", 20.0, L"R10"}}, true},
        {2, {L"PG-A"}, {{L"HP-1", L"PG-A/1", 12.5, L"R20"}, {L"HP-1", L"PG-B/1", 14.0, L"R20"}, {L"HP-2", L"PG-B/1", 0.0, L""},
                        {L"HP-3", L"PG-A/2", 20.0, L"R10"}}, true},
        {3, {}, {{L"HP-1", L"PG-A/1", 12.5, L"R10"}, {L"HP-3", L"PG-A/2", 20.0, L"R20"}}, false},
    };
    const std::string anfang = DatabaseContent(WorkSpace());
    WaehleProfile({L"HP-1", L"HP-2", L"HP-3"});
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.farbe) + " groups " + std::to_string(c.gruppen.size()));
        // The new discount group is missing first.
        Modal().AnswerDialog(L"TST_RABATTGRUPPE_ERSETZEN", [](T_DialogWindow& w) { return w.Find<T_ComboBox>(4)->Choose(1); });
        Modal().AnswerMessage(L"ALU_MSG_RABATTGRUPPE_EMPTY", T_MessageBox::ResOk);
        Modal().AnswerDialog(L"TST_RABATTGRUPPE_ERSETZEN", [c, this](T_DialogWindow& w) {
            if (!c.gruppen.empty())
                Modal().AnswerDialog(L"TST_SELECT_PREISGRUPPEN", [c](T_DialogWindow& w) {
                    T_ListView* l = w.Find<T_ListView>(2);
                    for (const auto& g : c.gruppen) EXPECT_TRUE(l->CheckRow(l->FindRowByText(0, g), true));
                    return true;
                });
            // The answers are queued in the order of the clicks below: price groups first,
            // discount group last.
            RabattWaehlen(L"R20");
            EXPECT_TRUE(w.Find<T_ComboBox>(4)->Choose(c.farbe));
            // Single price groups can be chosen only once a colour code is set, so the button is
            // off on the row for every code.
            EXPECT_EQ(w.Find<T_PushButton>(6)->IsEnabled(), c.farbe != 0);
            if (!c.gruppen.empty()) {
                EXPECT_TRUE(w.Find<T_PushButton>(6)->Click());
            }
            return w.Find<T_PushButton>(5)->Click();
        });
        ASSERT_TRUE(Run(1235));
        EXPECT_TRUE(Modal().AllAnswered());
        for (const Ziel& z : c.danach)
            EXPECT_EQ(Gespeichert(z.profil, z.gruppe), (std::pair<double, T_LStringW>{z.preis, z.rabatt})) << z.profil << " " << z.gruppe;
        // Each run opens another log, so the last document is the one of this case. HP-3 may
        // appear in it only when it was passed over for its colour code, not when its discount
        // group was replaced.
        ASSERT_FALSE(Modal().OpenedDocuments().empty());
        std::ifstream in(Modal().OpenedDocuments().back().ToUtf8());
        std::stringstream log;
        log << in.rdbuf();
        EXPECT_EQ(log.str().find("HP-3") != std::string::npos, c.andereFarbe);
        EXPECT_NE(log.str().find("R20"), std::string::npos);
        // Back to the start.
        T_Error fehler;
        // The reset runs as a single write over all prices: R10 for HP-1 in PG-A, R20 for its
        // other row, R10 for HP-3, none for HP-2. A failed update returns false, which fails the
        // assertion.
        ASSERT_TRUE(ALU_Preise::Schreiben(&WorkSpace(), fehler, [&](IWorkSpace& w, T_Error& e) {
            for (auto& p : T_RecordStore::SelectAs<T_Velmar_ProfPreisgruppen>(w, {}, {}, e)) {
                T_ID r = p->GetProfil() == ids[L"HP-1"] && p->GetPreisgruppe() == ids[L"PG-A/1"] ? ids[L"R10"]
                         : p->GetProfil() == ids[L"HP-1"]                                          ? ids[L"R20"]
                         : p->GetProfil() == ids[L"HP-3"]                                          ? ids[L"R10"]
                                                                                                    : T_ID();
                p->SetRabattgruppe(r);
                if (!T_RecordStore::Update(w, *p, e)) return false;
            }
            return true;
        }));
        EXPECT_EQ(DatabaseContent(WorkSpace()), anfang);
    }
    // A failure at the last write leaves every row as it was.
    EXPECT_TRUE(FailsAndLeavesDatabaseUnchanged(WorkSpace(), T_Fault::FullDisk(4), [&] {
        Modal().AnswerDialog(L"TST_RABATTGRUPPE_ERSETZEN", [](T_DialogWindow& w) { return w.Find<T_PushButton>(5)->Click(); });
        RabattWaehlen(L"R20");
        Modal().AnswerDialog(L"TST_RABATTGRUPPE_ERSETZEN", [](T_DialogWindow&) { return false; });
        Run(1235);
        return false;
    }));
    EXPECT_TRUE(Modal().AllAnswered());
}

TEST_F(ProfilePrices, TheTreeConvertsEveryProfileOfTheKind) {
    Click(43, L"P1");
    EXPECT_TRUE(Enabled(1231));
    // The dialog has the same name as the one for chosen profiles but other fields: here 5 is a
    // combo of price groups and the factor is in 6.
    Modal().AnswerDialog(L"TST_PREISE_UMRECHNEN", [](T_DialogWindow& w) {
        EXPECT_EQ(w.Find<T_ComboBox>(4)->GetCurrentData(), 99);
        // The four entries are the one for all, PG-A and PG-B of code 1, and PG-A of code 2.
        // Choosing a colour code refills the combo and drops the last.
        EXPECT_EQ(w.Find<T_ComboBox>(5)->GetEntries().size(), 4u) << "all, and the groups of every colour code";
        EXPECT_TRUE(w.Find<T_ComboBox>(4)->Choose(2));
        EXPECT_EQ(w.Find<T_ComboBox>(5)->GetEntries().size(), 3u) << "all, PG-A and PG-B";
        return w.Find<T_Edit>(6)->Type(T_TSTFormatFactory::GetIntFormatWith(1).Format(1.1));
    });
    Modal().AnswerMessage(L"FERTIG", T_MessageBox::ResOk);
    ASSERT_TRUE(Run(1231));
    EXPECT_TRUE(Modal().AllAnswered());
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-A/1").first, 13.75);
    EXPECT_EQ(Gespeichert(L"HP-1", L"PG-B/1").first, 15.4);
    // 7.25 × 1.1 = 7.975, which rounds up to 7.98.
    EXPECT_EQ(Gespeichert(L"HP-2", L"PG-A/1").first, 7.98);
    EXPECT_EQ(Gespeichert(L"HP-3", L"PG-A/2").first, 20.0) << "another colour code";
    T_TSTUserSettings::GetUserSettings().SetUserExclusiv(false);
    EXPECT_FALSE(Enabled(1231));
}

TEST(PriceRounding, TheProductIsHeldWithFourDecimalsThenRounded) {
    struct Case {
        double preis, faktor;
        int dezimalen;
        double erwartet;
    };
    // Halves go away from zero at either sign: 0.125 gives 0.13 and -0.125 gives -0.13. The step
    // over four decimals can decide the result: a product of 1.00496 becomes 1.0050 and then 1.01,
    // where rounding once would give 1.00. With four decimals asked for, 1.00005 becomes 1.0001,
    // and with none 2.5 becomes 3.
    const Case cases[] = {{10.0, 1.2341, 2, 12.34}, {12.34, 1.1, 2, 13.57}, {10.0, 1.1, 2, 11.0}, {0.125, 1, 2, 0.13},
                          {-0.125, 1, 2, -0.13}, {7.25, 1.2341, 2, 8.95}, {1.00005, 1, 4, 1.0001}, {2.5, 1, 0, 3.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ALU_PreisAenderung::Runde(c.preis, c.faktor, c.dezimalen), c.erwartet) << c.preis << " × " << c.faktor;
}

}  // namespace
