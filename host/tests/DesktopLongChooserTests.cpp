// A profile chooser over a long group in the real main window: it opens at once with its first
// rows and the row the caller holds, fills while it is open, and OK takes the row chosen.
#include "host/tests/DesktopTestSupport.h"
#include "host/tests/GlazingPages.h"
#include "module/glazing/Verglasungstabellen.h"
#include <sqlite3.h>

namespace {

constexpr int kLeisten = 200000;

QString Cell(QTreeView* v, int row, int col) { return v->model()->index(row, col).data().toString(); }

// The demo catalogue with 200,000 more glazing beads in the group AT-FENSTER, "GL-000000" to
// "GL-199999" in an order other than the keys'. The demo's bead "GL-24", which the glazing table
// VT-65 holds, sorts after all of them: the last row of the chooser.
class DesktopLongBeadChooser : public DesktopProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrepareCatalogue());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(options.database.c_str(), &db), SQLITE_OK);
        const std::string n = std::to_string(kLeisten);
        const std::string sql =
            "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV, BREITE, KURZBEZ_FOLD) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " + n + ") "
            "SELECT 800000000 + i, g.ID, printf('GL-%06d', (i * 7919) % " + n + "), printf('Leiste %d', i), 2, 1, 24.0, "
            "printf('GL-%06d', (i * 7919) % " + n + ") FROM n, ALU_PROFILGRUPPEN AS g JOIN ALU_HERSTELLER AS h "
            "ON h.ID = g.HERSTELLER_ID WHERE h.KURZBEZ = 'ALUMUSTER' AND g.KURZBEZ = 'AT-FENSTER'";
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        EXPECT_EQ(sqlite3_changes(db), kLeisten);
        sqlite3_close(db);
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
    }
    T_Pac_View_ALU_VerglTabTree* GlazingTree() { return GlazingTreeOf(host.GetMain()); }
    T_Pac_View_ALU_VerglTab* RowsPage() { return GlazingRowsOf(host.GetMain()); }
};

}  // namespace

// The bead of the glazing table VT-65's first row, chosen anew from the row dialog: the chooser
// opens before the group is read, with the no-entry row, the first beads and the held "GL-24"
// chosen and in sight; the group then fills while the chooser is open, "GL-24" still chosen; a
// bead of the whole group chosen and confirmed is what the row dialog's button shows.
TEST_F(DesktopLongBeadChooser, TheChooserOpensAtOnceOnTheHeldBeadAndTakesTheBeadChosen) {
    TakeAccess();
    ClickNode(KindNode(40, L"AT-FENSTER"));
    auto* tables = host.GetMain()->FindSubPac<T_Pac_ALU_ListeVglastabelle>();
    ASSERT_TRUE(tables && tables->GetView());
    const int table = tables->GetView()->GetListe()->FindRowByText(0, L"VT-65");
    ASSERT_GE(table, 0);
    DoubleClickViewRow(Peer<QTreeView>(tables->GetView()->GetListe()), table);
    T_Pac_View_ALU_VerglTabTree* tree = GlazingTree();
    ASSERT_TRUE(tree && tree->GetAktiveTreeView() && tree->GetAktiveTreeView()->GetRoots().size() == 1);
    T_TreeItem* vt65 = nullptr;
    for (const auto& c : tree->GetAktiveTreeView()->GetRoots().front()->GetChildren())
        if (c->GetText() == T_LStringW(L"VT-65")) vt65 = c.get();
    ASSERT_TRUE(vt65 && !vt65->GetChildren().empty());
    ClickTreeItem(tree->GetAktiveTreeView(), vt65->GetChildren().front().get());
    ASSERT_TRUE(RowsPage());
    auto* rows = Peer<QTreeView>(RowsPage()->GetListe());
    ASSERT_TRUE(rows && rows->isVisible() && rows->model()->rowCount() > 0);
    ASSERT_EQ(Cell(rows, 0, 1), "GL-24");

    struct Gesehen {
        int zeilen = -1;
        QString zeile0, gewaehlt;
        bool imBlick = false;
    } offen, voll;
    auto sehen = [](QTreeView* t) {
        Gesehen g;
        g.zeilen = t->model()->rowCount();
        g.zeile0 = Cell(t, 0, 0);
        const QModelIndexList sel = t->selectionModel()->selectedRows();
        g.gewaehlt = sel.size() == 1 ? Cell(t, sel.front().row(), 0) : QString("%1 rows").arg(sel.size());
        if (sel.size() == 1) g.imBlick = t->viewport()->rect().intersects(t->visualRect(sel.front()));
        return g;
    };
    QPushButton* leiste = nullptr;
    QString gezeigt;
    bool gefuellt = false;
    T_User user({[&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     if (!dlg || dlg->findChild<QTreeView*>()) return false;
                     for (QPushButton* b : dlg->findChildren<QPushButton*>())
                         if (b->isVisible() && b->text() == "GL-24") leiste = b;
                     if (!leiste) return false;
                     QTimer::singleShot(0, leiste, [b = leiste] { QTest::mouseClick(b, Qt::LeftButton); });
                     return true;
                 },
                 [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     QTreeView* t = dlg ? dlg->findChild<QTreeView*>() : nullptr;
                     if (!t) return false;
                     offen = sehen(t);
                     // The whole group comes in while the chooser is open.
                     Until([&] { return t->model()->rowCount() > kLeisten; });
                     gefuellt = t->model()->rowCount() > kLeisten;
                     voll = sehen(t);
                     const int row = RowOf(t, "GL-000007");
                     if (row < 0) {
                         QTest::keyClick(dlg, Qt::Key_Escape);
                         return true;
                     }
                     t->scrollTo(t->model()->index(row, 0));
                     Settle();
                     ClickRow(t, row);
                     ClickOk(dlg);
                     return true;
                 },
                 [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     if (!dlg || dlg->findChild<QTreeView*>() || !leiste) return false;
                     gezeigt = leiste->text();
                     EscapeAndDrop(dlg);
                     return true;
                 }});
    const std::vector<std::string> vorher = WholeDatabase(*env);
    DoubleClickViewRow(rows, 0);
    ASSERT_TRUE(user.Done());
    Settle();
    EXPECT_GT(offen.zeilen, 2) << "the first rows are shown";
    EXPECT_LE(offen.zeilen, 202) << "the chooser opened before the whole group was read";
    EXPECT_EQ(offen.zeile0, ToQt(TGetResource().GetText(L"TST_KeinEintrag")));
    EXPECT_EQ(offen.gewaehlt.toStdString(), "GL-24") << "the held bead is chosen at once";
    EXPECT_TRUE(offen.imBlick) << "and in sight";
    ASSERT_TRUE(gefuellt) << "the whole group came in";
    EXPECT_EQ(voll.zeile0, ToQt(TGetResource().GetText(L"TST_KeinEintrag")));
    EXPECT_EQ(voll.gewaehlt.toStdString(), "GL-24") << "still the held bead, now the group's last row";
    EXPECT_EQ(gezeigt.toStdString(), "GL-000007") << "OK takes the bead chosen";
    EXPECT_EQ(DumpDiff(vorher, WholeDatabase(*env)), "") << "choosing and cancelling write nothing";
}
