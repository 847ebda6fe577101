// Lists in the real main window: coming back to a list shows what it showed, and a long list
// shows its page and first rows at once, fills while the window answers, and what the user does
// meanwhile and afterwards holds for the whole list.
#include "host/tests/DesktopTestSupport.h"
#include "module/profiles/lists/ProfileDetail.h"
#include "module/shell/Pexum.h"
#include "platform/testsupport/LangeListeSchranke.h"
#include <QGridLayout>
#include <QLayoutItem>
#include <ctime>
#include <sqlite3.h>

namespace {

constexpr int kBeads = 200000;

QString Cell(QTreeView* v, int row, int col) { return v->model()->index(row, col).data().toString(); }
QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

}  // namespace

// The demo catalogue with a long list of glazing beads in the group AT-FENSTER: short names
// "GL-000000" to "GL-199999" and designations "Leiste 000000" to "Leiste 199999", each in an
// order other than the keys', beside the demo's own bead "GL-24" ("Glasleiste 24 mm").
class DesktopLongList : public DesktopProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PrepareCatalogue());
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(options.database.c_str(), &db), SQLITE_OK);
        const std::string sql =
            "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV, BREITE, KURZBEZ_FOLD) "
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
            "SELECT 900000000 + i, g.ID, printf('GL-%06d', (i * 7919) % 200000), printf('Leiste %06d', (i * 104729) % 200000), " +
            std::to_string(Art()) + ", 1, 24.0, "
            "printf('GL-%06d', (i * 7919) % 200000) FROM n, ALU_PROFILGRUPPEN AS g JOIN ALU_HERSTELLER AS h ON h.ID = g.HERSTELLER_ID "
            "WHERE h.KURZBEZ = 'ALUMUSTER' AND g.KURZBEZ = 'AT-FENSTER'";
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        EXPECT_EQ(sqlite3_changes(db), kBeads);
        if (const std::string more = MoreRows(); !more.empty()) {
            EXPECT_EQ(sqlite3_exec(db, more.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
            sqlite3_free(error);
        }
        sqlite3_close(db);
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
    }
    // The profile kind of the long list's rows: glazing beads.
    virtual int Art() const { return 2; }
    // Rows a fixture adds to the file before the program opens it.
    virtual std::string MoreRows() const { return {}; }
    QTreeView* List() { return ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100))); }
    // The user clicks the beads' node; the list shows its first rows then.
    QTreeView* ClickBeads() {
        ClickNode(KindNode(44, L"AT-FENSTER"));
        return List();
    }
    bool Filled(QTreeView* v) { return v && v->model()->rowCount() == kBeads + 1; }
    void ClickHeader(QTreeView* v, int col) {
        QHeaderView* h = v->header();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(col) + 10, h->height() / 2));
        Settle();
    }
    std::vector<QString> Selected(QTreeView* v) {
        std::vector<QString> out;
        for (const QModelIndex& i : v->selectionModel()->selectedRows()) out.push_back(Cell(v, i.row(), 0));
        return out;
    }
};

// A click on the node shows the page with the list's first rows at once, not the whole list yet;
// meanwhile the tree takes another click; the list then fills whole, in short-name order, and
// sorting and choosing work on all its rows.
TEST_F(DesktopLongList, TheListShowsItsFirstRowsAtOnceAndTheWindowAnswersWhileItFills) {
    // The fill is held once read until the test lets it in: what the click shows is known.
    T_LangeListeSchranke schranke;
    QTreeView* v = ClickBeads();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(SelectionTree()->GetSelected(), KindNode(44, L"AT-FENSTER")) << "the tree shows the click";
    ASSERT_GT(v->model()->rowCount(), 0) << "the first rows are shown";
    EXPECT_LT(v->model()->rowCount(), kBeads + 1) << "the click came back before the whole list was read";
    EXPECT_EQ(Cell(v, 0, 0), "GL-000000");
    EXPECT_EQ(Cell(v, 1, 0), "GL-000001");
    // The window answers: another node of the tree shows its own list.
    ClickNode(KindNode(43, L"AT-FENSTER"));
    EXPECT_EQ(SelectionTree()->GetSelected(), KindNode(43, L"AT-FENSTER"));
    QTreeView* mains = List();
    ASSERT_NE(mains, nullptr);
    EXPECT_GT(mains->model()->rowCount(), 0);
    EXPECT_LT(mains->model()->rowCount(), 100) << "the main profiles, not the beads";
    EXPECT_EQ(RowOf(mains, "GL-000000"), -1);
    // Back to the beads: the whole list comes.
    v = ClickBeads();
    schranke.Oeffnen();
    ASSERT_TRUE(Until([&] { return Filled(List()); })) << "filled: " << (List() ? List()->model()->rowCount() : -1);
    v = List();
    EXPECT_EQ(Cell(v, 0, 0), "GL-000000");
    EXPECT_EQ(Cell(v, kBeads - 1, 0), "GL-199999");
    EXPECT_EQ(Cell(v, kBeads, 0), "GL-24");
    // Sorted by designation: the whole list's order.
    ClickHeader(v, 1);
    EXPECT_EQ(Cell(v, 0, 1), "Glasleiste 24 mm");
    EXPECT_EQ(Cell(v, 1, 1), "Leiste 000000");
    EXPECT_EQ(Cell(v, kBeads, 1), "Leiste 199999");
    // The last row chosen turns the commands on and stays chosen through another sort.
    v->scrollToBottom();
    Settle();
    EXPECT_FALSE(ButtonsTurnedOnByClick(desktop->Window(), v, kBeads).empty()) << "a chosen row turns Edit on";
    const QString chosen = Cell(v, kBeads, 0);
    ClickHeader(v, 1);
    EXPECT_EQ(Cell(v, 0, 1), "Leiste 199999");
    EXPECT_EQ(Selected(v), std::vector<QString>{chosen});
}

// While the start holds long lists back (until its first window is drawn), a long list shows
// its first rows and reads nothing more, however long the window runs; let go, it fills whole.
TEST_F(DesktopLongList, AListHeldBackShowsItsFirstRowsAndFillsOnceLetGo) {
    ALU_LangeListenZurueckhalten(true);
    QTreeView* v = ClickBeads();
    ASSERT_NE(v, nullptr);
    const int first = v->model()->rowCount();
    EXPECT_GT(first, 0) << "the first rows are shown";
    EXPECT_EQ(Cell(v, 0, 0), "GL-000000");
    // Long enough for the whole list to come in when nothing holds it.
    {
        QTimer wecker;
        wecker.start(50);
        for (const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500); std::chrono::steady_clock::now() < end;)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    EXPECT_EQ(List()->model()->rowCount(), first) << "nothing more read while held";
    ALU_LangeListenZurueckhalten(false);
    ASSERT_TRUE(Until([&] { return Filled(List()); })) << "filled: " << List()->model()->rowCount();
    v = List();
    EXPECT_EQ(Cell(v, 0, 0), "GL-000000");
    EXPECT_EQ(Cell(v, kBeads - 1, 0), "GL-199999");
    EXPECT_EQ(Cell(v, kBeads, 0), "GL-24");
}

// A sort and a choice the user makes on the first rows hold for the whole list once it is in.
TEST_F(DesktopLongList, ASortAndAChoiceMadeWhileTheListFillsHoldForTheWholeList) {
    T_LangeListeSchranke schranke;
    QTreeView* v = ClickBeads();
    ASSERT_NE(v, nullptr);
    ASSERT_LT(v->model()->rowCount(), kBeads + 1) << "the click came back before the whole list was read";
    ClickHeader(v, 1);
    ClickRow(v, 3);
    const QString chosen = Cell(v, 3, 0);
    ASSERT_FALSE(chosen.isEmpty());
    // Every row read meanwhile: the sort and the choice were made on the first rows.
    ASSERT_TRUE(Until([&] { return schranke.Wartet(); }));
    ASSERT_LT(List()->model()->rowCount(), kBeads + 1);
    schranke.Oeffnen();
    ASSERT_TRUE(Until([&] { return Filled(List()); }));
    v = List();
    EXPECT_EQ(v->header()->sortIndicatorSection(), 1);
    EXPECT_EQ(Cell(v, 0, 1), "Glasleiste 24 mm") << "sorted by designation over every row";
    EXPECT_EQ(Cell(v, kBeads, 1), "Leiste 199999");
    EXPECT_EQ(Selected(v), std::vector<QString>{chosen}) << "the row chosen stays chosen";
}

// Beside the beads a second long list, 30,000 gaskets (kind 3) "DI-000000" to "DI-029999" with
// designations "Dichtung 029999" down to "Dichtung 000000", in an order other than the keys'.
class DesktopLongLists : public DesktopLongList {
protected:
    static constexpr int kGaskets = 30000;
    std::string MoreRows() const override {
        return "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV, BREITE, KURZBEZ_FOLD) "
               "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 29999) "
               "SELECT 950000000 + (i * 7919) % 30000, g.ID, printf('DI-%06d', i), printf('Dichtung %06d', 29999 - i), 3, i % 2, 5.0, "
               "printf('DI-%06d', i) FROM n, ALU_PROFILGRUPPEN AS g JOIN ALU_HERSTELLER AS h ON h.ID = g.HERSTELLER_ID "
               "WHERE h.KURZBEZ = 'ALUMUSTER' AND g.KURZBEZ = 'AT-FENSTER'";
    }
    // Every row the view shows: short name, designation, active.
    static std::vector<std::vector<QString>> Rows(QTreeView* v) {
        std::vector<std::vector<QString>> rows;
        for (int r = 0; r < v->model()->rowCount(); ++r) rows.push_back({Cell(v, r, 0), Cell(v, r, 1), Cell(v, r, 2)});
        return rows;
    }
    // The profiles of a kind of AT-FENSTER as stored (short name, designation, active text), by
    // short name without regard to case, then as stored, then by key.
    std::vector<std::vector<QString>> Stored(int kind) {
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open_v2(options.database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db,
                                     "SELECT p.KURZBEZ, p.BEZEICHNUNG, p.AKTIV FROM ALU_PROFILEALLG AS p JOIN ALU_PROFILGRUPPEN AS g "
                                     "ON g.ID = p.PROFILGRUPPE_ID JOIN ALU_HERSTELLER AS h ON h.ID = g.HERSTELLER_ID "
                                     "WHERE h.KURZBEZ = 'ALUMUSTER' AND g.KURZBEZ = 'AT-FENSTER' AND p.PROFILART = ?1 ORDER BY p.ID",
                                     -1, &st, nullptr),
                  SQLITE_OK);
        sqlite3_bind_int(st, 1, kind);
        const QString ja = Text(L"TST_AKTIV_JA"), nein = Text(L"TST_AKTIV_NEIN");
        std::vector<std::pair<QString, std::vector<QString>>> rows;
        auto text = [&](int c) { return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c))); };
        while (sqlite3_step(st) == SQLITE_ROW)
            rows.push_back({ToQt(T_LStringW(text(0).toStdWString()).Upper()), {text(0), text(1), sqlite3_column_int(st, 2) ? ja : nein}});
        sqlite3_finalize(st);
        sqlite3_close(db);
        std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
            if (const int c = a.first.compare(b.first)) return c < 0;
            return a.second[0] < b.second[0];
        });
        std::vector<std::vector<QString>> out;
        for (auto& r : rows) out.push_back(std::move(r.second));
        return out;
    }
};

// The list switched from a short list to a long one, from it to a shorter long one and back to
// the short one shows each time exactly the rows of the kind chosen, in short-name order or the
// order the user chose by a heading, nothing left of the list before; a row chosen among the
// shorter long list's first rows stays chosen once the whole list is in.
TEST_F(DesktopLongLists, TheListSwitchedBetweenKindsShowsEachKindsRowsInOrderAndAChoiceHolds) {
    ClickNode(KindNode(43, L"AT-FENSTER"));
    QTreeView* v = List();
    ASSERT_NE(v, nullptr);
    const std::vector<std::vector<QString>> mains = Rows(v);
    ASSERT_GE(mains.size(), 3u);
    EXPECT_EQ(mains, Stored(1)) << "the main profiles by short name";
    // The long list of beads, then the shorter one of gaskets in its place.
    ClickBeads();
    ASSERT_TRUE(Until([&] { return Filled(List()); })) << "filled: " << (List() ? List()->model()->rowCount() : -1);
    const std::vector<std::vector<QString>> gaskets = Stored(3);
    ASSERT_GT(gaskets.size(), size_t(kGaskets));
    QString chosen;
    {
        // Held once read: the user chooses among the first rows meanwhile.
        T_LangeListeSchranke schranke;
        ClickNode(KindNode(45, L"AT-FENSTER"));
        v = List();
        ASSERT_NE(v, nullptr);
        ASSERT_LT(v->model()->rowCount(), int(gaskets.size())) << "the first rows";
        ClickRow(v, 1);
        chosen = Cell(v, 1, 0);
        EXPECT_EQ(chosen, "DI-000001");
        schranke.Oeffnen();
        ASSERT_TRUE(Until([&] { return List() && List()->model()->rowCount() == int(gaskets.size()); }))
            << "rows: " << (List() ? List()->model()->rowCount() : -1);
    }
    Settle();
    v = List();
    EXPECT_TRUE(Rows(v) == gaskets) << "the gaskets by short name, nothing of the beads";
    EXPECT_EQ(Selected(v), std::vector<QString>{chosen}) << "the row chosen stays chosen";
    // The user sorts the gaskets by designation: the order holds for the main profiles too.
    ClickHeader(v, 1);
    EXPECT_LT(RowOf(v, "DI-029999"), RowOf(v, "DI-000000"));
    ClickNode(KindNode(43, L"AT-FENSTER"));
    v = List();
    std::vector<std::vector<QString>> byDesignation = mains;
    std::stable_sort(byDesignation.begin(), byDesignation.end(), [](const auto& a, const auto& b) {
        return ToQt(T_LStringW(a[1].toStdWString()).Upper()) < ToQt(T_LStringW(b[1].toStdWString()).Upper());
    });
    EXPECT_EQ(Rows(v), byDesignation) << "the main profiles by designation, nothing of the gaskets";
    // Sorted by short name again: the rows as first shown.
    ClickHeader(v, 0);
    EXPECT_EQ(Rows(v), mains);
    // And the beads again whole.
    ClickBeads();
    ASSERT_TRUE(Until([&] { return Filled(List()); }));
    v = List();
    EXPECT_EQ(Cell(v, 0, 0), "GL-000000");
    EXPECT_EQ(Cell(v, kBeads - 1, 0), "GL-199999");
    EXPECT_EQ(Cell(v, kBeads, 0), "GL-24");
}

// A profile far down the long list opened with a double click: the explorer beside the editor
// shows its first rows at once, the opened profile's among them and chosen, and the editor holds
// it; meanwhile the explorer takes a click that opens another profile; then the explorer holds
// the whole group, in short-name order, the profile chosen meanwhile still chosen and open.
TEST_F(DesktopLongList, TheExplorerBesideTheEditorShowsItsFirstRowsAtOnceAndFillsWhileTheWindowAnswers) {
    T_LangeListeSchranke schranke;
    schranke.Oeffnen();
    ClickBeads();
    ASSERT_TRUE(Until([&] { return Filled(List()); }));
    // The explorer's fill is held once read until the test lets it in: what the double click
    // shows is known however fast the machine.
    schranke.Schliessen();
    QTreeView* v = List();
    const int row = RowOf(v, "GL-150000");
    ASSERT_GE(row, 0);
    v->scrollTo(v->model()->index(row, 0));
    Settle();
    DoubleClickViewRow(v, row);
    auto* explorer = host.GetMain()->FindSubPac<T_Pac_ALU_ProfileDetail>();
    ASSERT_TRUE(explorer && explorer->GetView());
    QTreeView* e = Peer<QTreeView>(explorer->GetView()->GibProfilListe());
    ASSERT_TRUE(e && e->isVisible()) << "the explorer beside the editor is shown";
    // What the window shows of the profile open in the editor: a visible edit holding its short name.
    auto editorShows = [&](const QString& kurz) {
        for (QLineEdit* l : desktop->Window()->findChildren<QLineEdit*>())
            if (l->isVisible() && l->text() == kurz) return true;
        return false;
    };
    ASSERT_GT(e->model()->rowCount(), 0) << "the first rows are shown";
    EXPECT_LT(e->model()->rowCount(), kBeads + 1) << "the double click came back before the whole group was read";
    EXPECT_EQ(Cell(e, 0, 0), "GL-000000");
    EXPECT_EQ(Selected(e), std::vector<QString>{"GL-150000"}) << "the opened profile's row is among the first ones";
    EXPECT_TRUE(editorShows("GL-150000")) << "the editor holds the opened profile";
    // The window answers: a click on the explorer's first row opens that profile.
    e->scrollToTop();
    Settle();
    ClickRow(e, 0);
    EXPECT_EQ(Selected(e), std::vector<QString>{"GL-000000"});
    EXPECT_TRUE(editorShows("GL-000000"));
    // The whole group read meanwhile, the explorer still on its first rows: the click came while it filled.
    ASSERT_TRUE(Until([&] { return schranke.Wartet(); }));
    EXPECT_LT(e->model()->rowCount(), kBeads + 1);
    schranke.Oeffnen();
    ASSERT_TRUE(Until([&] { return e->model()->rowCount() == kBeads + 1; })) << "filled: " << e->model()->rowCount();
    EXPECT_EQ(Cell(e, 0, 0), "GL-000000");
    EXPECT_EQ(Cell(e, 1, 0), "GL-000001");
    EXPECT_EQ(Cell(e, kBeads - 1, 0), "GL-199999");
    EXPECT_EQ(Cell(e, kBeads, 0), "GL-24");
    EXPECT_EQ(Selected(e), std::vector<QString>{"GL-000000"}) << "the row chosen meanwhile stays chosen";
    EXPECT_TRUE(editorShows("GL-000000"));
    EXPECT_FALSE(editorShows("GL-150000"));
}

// Without the exclusive access the session's heartbeat writes its row now and then: back on the
// folder page after a profile was opened, the list shows what it showed, in the user's order,
// the row chosen still chosen, and is not read again for a write that changed no profile.
TEST_F(DesktopProgram, BackOnTheFolderPageTheListIsNotReadAgainAfterAHeartbeat) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    ASSERT_FALSE(TGetProfUserManager().IsExclusiveAccess());
    ClickNode(KindNode(43, L"AT-FENSTER"));
    QTreeView* v = ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)));
    ASSERT_NE(v, nullptr);
    ASSERT_GT(v->model()->rowCount(), 2);
    QHeaderView* h = v->header();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(1) + 10, h->height() / 2));
    Settle();
    std::vector<QString> shown;
    for (int r = 0; r < v->model()->rowCount(); ++r) shown.push_back(v->model()->index(r, 0).data().toString());
    DoubleClickViewRow(v, 1);
    T_TabContainer* tabs = host.GetMain()->GetView()->GetTabContainer();
    ASSERT_NE(tabs->GetActiveTab(), 1) << "the profile is open";
    // The heartbeat's write a minute on, as the window's timer makes it.
    TGetProfUserManager().SetClock([later = static_cast<int64_t>(std::time(nullptr)) + 60] { return later; });
    // The session's row may still be on its way at a busy start: the first beat then writes it.
    const bool beat = Until([] { return TGetProfUserManager().Heartbeat(); });
    TGetProfUserManager().SetClock({});
    ASSERT_TRUE(beat);
    int resets = 0, changes = 0;
    // The counters live on this frame: the connections go with it, also when an assertion returns.
    QObject watching;
    QObject::connect(v->model(), &QAbstractItemModel::modelReset, &watching, [&] { ++resets; });
    QObject::connect(v->model(), &QAbstractItemModel::dataChanged, &watching, [&] { ++changes; });
    auto* qtabs = Peer<QTabWidget>(tabs);
    ASSERT_NE(qtabs, nullptr);
    QTest::mouseClick(qtabs->tabBar(), Qt::LeftButton, {}, qtabs->tabBar()->tabRect(0).center());
    Settle();
    ASSERT_EQ(tabs->GetActiveTab(), 1);
    EXPECT_EQ(resets + changes, 0) << "the list's rows were taken anew";
    std::vector<QString> again;
    for (int r = 0; r < v->model()->rowCount(); ++r) again.push_back(v->model()->index(r, 0).data().toString());
    EXPECT_EQ(again, shown);
    EXPECT_EQ(v->header()->sortIndicatorSection(), 1);
    ASSERT_EQ(v->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(v->selectionModel()->selectedRows().front().row(), 1);
}

// The same long list as main profiles: the take-over dialog and its chooser list them.
class DesktopLongChooser : public DesktopLongList {
protected:
    int Art() const override { return 1; }
};

// Take over data › From profile on a main profile of the long group: the chooser opens with the group's
// first rows before the whole group is read; a pattern searched for meanwhile narrows the rows in
// at once and, once the group is in, the whole group; with no source chosen yet no row is
// selected, before or after the search; a row beyond the first ones chosen and confirmed is the
// profile the dialog takes over from.
TEST_F(DesktopLongChooser, TheChooserOverALongGroupOpensAtOnceAndTakesARowOfTheWholeGroup) {
    TakeAccess();
    ClickNode(KindNode(43, L"AT-FENSTER"));
    ASSERT_TRUE(Until([&] { return List() && List()->model()->rowCount() > kBeads; }));
    QTreeView* v = List();
    ClickRow(v, RowOf(v, "GL-000000"));
    QPushButton* vonProfil = nullptr;
    int ersteZeilen = -1;
    QString zeile0, zeile1, gewaehltBeimOeffnen, gewaehlt, gezeigt;
    QStringList waehrend, danach;
    auto zeilen = [](QTreeView* t) {
        QStringList out;
        for (int r = 0; r < t->model()->rowCount() && r < 50; ++r) out.push_back(Cell(t, r, 0));
        return out;
    };
    auto auswahl = [](QTreeView* t) {
        const QModelIndexList rows = t->selectionModel()->selectedRows();
        return rows.size() == 1 ? Cell(t, rows.front().row(), 0) : QString("%1 rows").arg(rows.size());
    };
    T_User user({[&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     if (!dlg || dlg->findChild<QTreeView*>()) return false;
                     // The button beside the label "From profile".
                     for (QLabel* l : dlg->findChildren<QLabel*>())
                         if (l->text() == Text(L"TST_VONPROFIL"))
                             if (auto* grid = qobject_cast<QGridLayout*>(l->parentWidget()->layout())) {
                                 int row, col, rs, cs;
                                 grid->getItemPosition(grid->indexOf(l), &row, &col, &rs, &cs);
                                 if (QLayoutItem* item = grid->itemAtPosition(row, col + 1))
                                     vonProfil = qobject_cast<QPushButton*>(item->widget());
                             }
                     if (!vonProfil) return false;
                     QTimer::singleShot(0, vonProfil, [b = vonProfil] { QTest::mouseClick(b, Qt::LeftButton); });
                     return true;
                 },
                 [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     QTreeView* t = dlg ? dlg->findChild<QTreeView*>() : nullptr;
                     QLineEdit* muster = dlg ? dlg->findChild<QLineEdit*>() : nullptr;
                     if (!t || !muster) return false;
                     ersteZeilen = t->model()->rowCount();
                     zeile0 = Cell(t, 0, 0);
                     zeile1 = Cell(t, 1, 0);
                     gewaehltBeimOeffnen = auswahl(t);
                     // Searched for while the group is read: rows beyond the first ones.
                     muster->setFocus();
                     muster->setText("GL-19999[0-9]");
                     QTest::keyClick(muster, Qt::Key_Return);
                     Settle();
                     waehrend = zeilen(t);
                     // The group in: the pattern holds for all of it.
                     Until([&] { return t->model()->rowCount() > 1; });
                     danach = zeilen(t);
                     gewaehlt = auswahl(t);
                     t->scrollToBottom();
                     Settle();
                     ClickRow(t, t->model()->rowCount() - 1);
                     ClickOk(dlg);
                     return true;
                 },
                 [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     if (!dlg || dlg->findChild<QTreeView*>() || !vonProfil) return false;
                     gezeigt = vonProfil->text();
                     QTest::keyClick(dlg, Qt::Key_Escape);
                     return true;
                 }});
    const std::vector<std::string> vorher = WholeDatabase(*env);
    QPushButton* daten = nullptr;
    for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
        if (b->isVisible() && b->text() == Text(L"TST_BEFEHL_1209")) daten = b;
    ASSERT_TRUE(daten && daten->isEnabled());
    QTest::mouseClick(daten, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(user.Done());
    EXPECT_GT(ersteZeilen, 2) << "the first rows are shown";
    EXPECT_LE(ersteZeilen, 201) << "the chooser opened before the whole group was read";
    EXPECT_EQ(zeile0, Text(L"TST_KeinEintrag"));
    EXPECT_EQ(zeile1, "AT65-100") << "the demo's first main profile";
    EXPECT_EQ(gewaehltBeimOeffnen, "0 rows") << "no source chosen yet";
    EXPECT_EQ(waehrend.join('|').toStdString(), Text(L"TST_KeinEintrag").toStdString()) << "no first row matches";
    QStringList erwartet{Text(L"TST_KeinEintrag")};
    for (int i = 0; i < 10; ++i) erwartet.push_back(QString("GL-19999%1").arg(i));
    EXPECT_EQ(danach.join('|').toStdString(), erwartet.join('|').toStdString()) << "the pattern over the whole group";
    EXPECT_EQ(gewaehlt.toStdString(), "GL-199990") << "the search the user typed offers its first match";
    EXPECT_EQ(gezeigt.toStdString(), "GL-199999");
    EXPECT_EQ(DumpDiff(vorher, WholeDatabase(*env)), "") << "choosing writes nothing";
}
