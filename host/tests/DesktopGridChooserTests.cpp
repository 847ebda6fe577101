/*
 * Drives the desktop program through its Qt widgets and checks which row a chooser dialog marks
 * when it opens and what its caller shows afterwards. Each test opens a list or editor page,
 * copies the tables with Tables(), and queues a T_User whose steps answer the dialogs in the order
 * they come; only then does it make the click that opens the first one. A step returns false for a
 * window it is not waiting for and true once it has acted. Steps hand their findings out through
 * locals captured by reference or pointer, so these are declared before the T_User. The test then
 * lets events run until user.Done(), closes what is left and compares the tables with the copy.
 */
#include "host/tests/DesktopTestSupport.h"
#include "module/formulas/FormelnAendern.h"
#include "module/systems/outer_frame/BlendrahmenSystem.h"
#include "module/shell/AuswahlBaum.h"
#include <QTableWidget>

// A chooser built on a grid opens on the row the caller holds: the table shows it selected, as
// its current row and in sight, also where the rows are taller than the dialog; an untouched OK
// keeps what was held and writes nothing. So does a list chooser of a dialog's value.

namespace {

QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

// Compares without the '&' that Qt keeps in a button's text as the mnemonic marker, so "&OK" is
// found as "OK". Returns the first visible match, or null, which the steps use as the sign that
// the awaited dialog is not there yet.
QPushButton* ShownButton(QWidget* in, const QString& text) {
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->isVisible() && QString(b->text()).remove('&') == text) return b;
    return nullptr;
}

// The field of a dialog the user can type into (its others are shown only).
QLineEdit* EditableField(QDialog* dlg) {
    // Takes the first field that is both enabled and not read-only, so the result depends on the
    // order of ShownEdits when a dialog has more than one such field.
    for (QLineEdit* e : ShownEdits(dlg))
        if (!e->isReadOnly() && e->isEnabled()) return e;
    return nullptr;
}

// What the user sees of a grid chooser's rows.
struct T_ShownRows {
    // Row numbers in ascending order; the tests compare the whole list, so a second selected row
    // fails them just as a wrong one does.
    QList<int> selected;
    int current = -1;
    // True when the centre of the current cell lies inside the viewport; a row cut off at its edge
    // still counts as long as its middle shows.
    bool inSight = false;
    // True when the rows need more height than the table has. The tests assert it where scrolling
    // matters, since inSight would prove nothing if all rows fitted.
    bool scrolls = false;
};
T_ShownRows Shown(QTableWidget* t) {
    T_ShownRows s;
    // selectedRows() lists a row only if all its columns are selected, so a single selected cell
    // leaves the list empty. Its order is not promised, hence the sort that follows.
    for (const QModelIndex& i : t->selectionModel()->selectedRows()) s.selected << i.row();
    std::sort(s.selected.begin(), s.selected.end());
    // Without a current cell the index is invalid and row() gives -1, the same as the field's
    // initial value.
    s.current = t->currentIndex().row();
    // visualRect() is in viewport coordinates: for a row scrolled out of view its centre falls
    // above or below the viewport's rectangle, and the check gives false.
    s.inSight = t->currentIndex().isValid() && t->viewport()->rect().contains(t->visualRect(t->currentIndex()).center());
    s.scrolls = t->verticalScrollBar()->maximum() > 0;
    return s;
}

class DesktopGridChooser : public DesktopProgram {
protected:
    void SetUp() override {
        // The base class sets up first, because StartWithAccess() works on the program it
        // prepares.
        DesktopProgram::SetUp();
        StartWithAccess();
    }
    // The state of the tables as text, taken before and after the user's actions and compared with
    // DumpDiff; an empty difference means that nothing was written.
    std::vector<std::string> Tables() { return TablesButKeySource(*env); }
    // Runs the statements in order and stops at the first that fails. The ASSERT only leaves this
    // function, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to end the test as well;
    // otherwise it would go on with half-prepared data.
    void Execute(std::initializer_list<const char*> statements) {
        T_Error err;
        for (const char* sql : statements) ASSERT_TRUE(env->WorkSpace().Execute(sql, {}, err)) << sql;
    }
    QWidget* Editor() { return Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)); }
    // In a grid chooser opened from a dialog other than *on (or from none), once it is shown, the
    // user looks at its rows (col the column read as the row's text) and presses OK untouched.
    static T_User::Step LookAndOk(const QPointer<QDialog>* on, int col, T_ShownRows* shown, QStringList* texts) {
        // Captures the address of the caller's QPointer, not its value: when the step is built the
        // dialog does not exist yet, and an earlier step fills the pointer in. It is read anew at
        // each call, so the QPointer and the two outputs must outlive the T_User.
        return [on, col, shown, texts](QWidget* w) {
            QDialog* dlg = ComponentDialog(w);
            // The dialog named by *on is passed over, as it is the chooser's caller and may be
            // offered to the step again before the chooser is up.
            auto* table = dlg && (!on || dlg != *on) ? dlg->findChild<QTableWidget*>() : nullptr;
            if (!table || !table->isVisible()) return false;
            *shown = Shown(table);
            // An empty cell adds an empty string instead of being skipped, so that an index in
            // texts is also the row number in the table. The tests rely on this when they compare
            // offered.indexOf(...) with the selected row.
            for (int r = 0; r < table->rowCount(); ++r) *texts << (table->item(r, col) ? table->item(r, col)->text() : QString());
            // Posted rather than clicked here, so that the step has returned true before the
            // dialog closes and control goes back to its caller. With dlg as context the call is
            // dropped if the dialog is gone by then.
            QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
            return true;
        };
    }
};

// A main profile's connection in its formula dialog: the formula chooser opens on the formula the
// dialog shows (one below the rows the dialog has room for: scrolled to), or on the no-entry row
// for a connection without one; an untouched OK keeps the formula and the dialog confirmed writes
// nothing.
TEST_F(DesktopGridChooser, TheFormulaChooserShowsTheFormulaHeld) {
    // Connection 11 (index 10) with the last template of its connections.
    ASSERT_NO_FATAL_FAILURE(Execute({"CREATE TEMP TABLE TEST_FORMEL AS SELECT * FROM ALU_PROFFORMELHP WHERE VERBINDUNG_INDEX = 4 AND "
                                     "PROFIL_ID = (SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'AT65-100')",
                                     "UPDATE TEST_FORMEL SET ID = 990000011, VERBINDUNG_INDEX = 10, FORMEL = 'LM+GP', KORRMASS = 0",
                                     "INSERT INTO ALU_PROFFORMELHP SELECT * FROM TEST_FORMEL", "DROP TABLE TEST_FORMEL"}));
    // Opened only after the rows are inserted, so the list of connections cannot have been read
    // before them.
    OpenMainProfile(L"AT65-100");
    QTreeView* connections = nullptr;
    ASSERT_TRUE(ChooseEditorTabWhere([&] {
        connections = ListHeaded(Editor(), {Text(L"TST_VERBINDUNG"), Text(L"ALU_VERBINDUNGSKENNUNG"), Text(L"TST_FORMEL")});
        // Rows 0 to 11 must exist, since the cases below use rows 10 and 11; a list of exactly 11
        // rows would not do.
        return connections && connections->model()->rowCount() > 11;
    })) << "a tab lists the profile's connections with their formulas";
    const QString keinEintrag = Text(L"TST_KeinEintrag");
    // Row 10 is the connection inserted above with its formula, row 11 one that has none. The
    // empty text stands for the no-entry row in the search further down.
    const struct {
        int row;
        QString held;
    } cases[] = {{10, "LM+GP"}, {11, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Checks the starting point before any dialog opens; otherwise a wrong row would show up
        // later as a fault of the chooser.
        ASSERT_EQ(connections->model()->index(c.row, 2).data().toString(), c.held);
        const std::vector<std::string> before = Tables();
        QPointer<QDialog> dialog;
        T_ShownRows shown;
        QStringList offered;
        QString formula, kept;
        T_User user({[&](QWidget* w) {
                         QDialog* dlg = ComponentDialog(w);
                         // A dialog that already contains a table is a chooser, not the
                         // connection's dialog, and is left alone; the choose button is known by
                         // its "…" label.
                         QPushButton* choose = dlg && !dlg->findChild<QTableWidget*>() ? ShownButton(dlg, QStringLiteral("…")) : nullptr;
                         if (!choose) return false;
                         dialog = dlg;
                         // Read before the chooser opens; kept is read from the same field after
                         // it has closed, so the two show whether the untouched OK changed
                         // anything.
                         if (QLineEdit* e = EditableField(dlg)) formula = e->text();
                         // The click opens another dialog, so it is posted to run after this step
                         // has returned; clicked directly, it could hold the step inside the
                         // chooser's own event loop.
                         QTimer::singleShot(0, choose, [choose] { QTest::mouseClick(choose, Qt::LeftButton); });
                         return true;
                     },
                     LookAndOk(&dialog, 1, &shown, &offered), CloseIn(&dialog, true, [&](QDialog* dlg) {
                         if (QLineEdit* e = EditableField(dlg)) kept = e->text();
                     })});
        T_Watch watchdog(200, 75);
        DoubleClickViewRow(connections, c.row);
        // At most 100 rounds, so a dialog that never comes ends in the failed expectation below
        // and not in an endless wait.
        for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
        EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
        CloseModals();
        EXPECT_EQ(formula, c.held) << "the dialog shows the connection's formula";
        // The chooser has a row of its own for "no formula", so an empty held text is looked up by
        // that row's label. indexOf gives -1 if the text is not offered.
        const int row = offered.indexOf(c.held.isEmpty() ? keinEintrag : c.held);
        ASSERT_GE(row, 0) << offered.join(",").toStdString();
        // Only the case with a formula needs scrolling. A row number of 5 or more together with
        // scrolls makes sure that being in sight is a result of the chooser's scrolling and not of
        // a short list.
        if (!c.held.isEmpty()) {
            ASSERT_GE(row, 5) << "the formula stands far down the list";
            ASSERT_TRUE(shown.scrolls) << "the rows are more than the dialog has room for";
        }
        EXPECT_EQ(shown.selected, QList<int>{row}) << "the chooser opens on the formula held";
        EXPECT_EQ(shown.current, row) << "as its current row";
        EXPECT_TRUE(shown.inSight) << "in sight";
        EXPECT_EQ(kept, c.held) << "an untouched OK keeps it";
        EXPECT_EQ(DumpDiff(before, Tables()), "");
    }
    // Asked once after both cases, so it covers the changes that either of them could have left
    // pending in the editor.
    EXPECT_FALSE(LeaveAsked()) << "nothing was changed";
}

// In the formula chooser the user clicks another formula and presses Enter: the chooser closes
// with it, and the connection's dialog shows it.
TEST_F(DesktopGridChooser, EnterOnAFormulaTakesIt) {
    OpenMainProfile(L"AT65-100");
    QTreeView* connections = nullptr;
    ASSERT_TRUE(ChooseEditorTabWhere([&] {
        connections = ListHeaded(Editor(), {Text(L"TST_VERBINDUNG"), Text(L"ALU_VERBINDUNGSKENNUNG"), Text(L"TST_FORMEL")});
        return connections && connections->model()->rowCount() > 4;
    })) << "a tab lists the profile's connections with their formulas";
    const std::vector<std::string> before = Tables();
    // chooser is a QPointer because it turns null when the dialog is destroyed; the last step uses
    // that to tell whether Enter has closed it.
    QPointer<QDialog> dialog, chooser;
    QString taken;
    bool closed = false;
    T_User user({[&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     QPushButton* choose = dlg && !dlg->findChild<QTableWidget*>() ? ShownButton(dlg, QStringLiteral("…")) : nullptr;
                     if (!choose) return false;
                     dialog = dlg;
                     QTimer::singleShot(0, choose, [choose] { QTest::mouseClick(choose, Qt::LeftButton); });
                     return true;
                 },
                 [&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     // The test for dlg != dialog keeps the formula dialog itself from being taken
                     // for the chooser.
                     auto* table = dlg && dlg != dialog ? dlg->findChild<QTableWidget*>() : nullptr;
                     if (!table || !table->isVisible()) return false;
                     chooser = dlg;
                     int row = -1;
                     for (int r = 0; r < table->rowCount(); ++r)
                         if (table->item(r, 1) && table->item(r, 1)->text() == "AM") row = r;
                     // EXPECT and a plain return, because ASSERT returns void and cannot be used
                     // in a step that returns bool. Returning true lets the later steps run, so
                     // the missing formula is reported without blocking the sequence.
                     EXPECT_GE(row, 0);
                     if (row < 0) return true;
                     // The click goes to the viewport, whose coordinates visualRect() uses; the
                     // key goes to the table itself, as Enter does when the user has just clicked
                     // a row.
                     QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualRect(table->model()->index(row, 1)).center());
                     QTest::keyClick(table, Qt::Key_Return);
                     return true;
                 },
                 [&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     if (!dlg || dlg != dialog) return false;
                     // Evaluated when the formula dialog is in front again: a chooser still alive
                     // leaves the pointer set and closed false.
                     closed = !chooser;
                     if (QLineEdit* e = EditableField(dlg)) taken = e->text();
                     // Escape discards the formula just taken, so the tables must be unchanged
                     // although the field showed "AM".
                     QTest::keyClick(dlg, Qt::Key_Escape);
                     return true;
                 }});
    T_Watch watchdog(200, 75);
    DoubleClickViewRow(connections, 4);
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    CloseModals();
    EXPECT_TRUE(closed) << "Enter closed the chooser";
    EXPECT_EQ(taken, "AM") << "with the formula clicked";
    EXPECT_EQ(DumpDiff(before, Tables()), "") << "the dialog cancelled writes nothing";
}

// A mullion's usage on its dimensions tab: the usage chooser opens on the usage the tab shows
// (the last of seven, below what the dialog has room for), an untouched OK keeps it, and leaving
// the profile asks nothing and writes nothing.
TEST_F(DesktopGridChooser, TheUsageChooserShowsTheUsageHeld) {
    // The chooser numbers its seven usages from 0, so the value 6 is its last row and the one that
    // needs the most scrolling.
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_PROFILMASSE SET VERWENDUNG = 6 WHERE PROFIL_ID = (SELECT ID FROM ALU_PROFILEALLG "
                                     "WHERE KURZBEZ = 'AT65-300')"}));
    OpenMainProfile(L"AT65-300");
    const QString held = Text(L"TST_NURFIB_NURFIB_GLASLEISTEAUSSEN");
    QPushButton* usage = nullptr;
    // The assignment inside the condition keeps the button found on the matching tab; it is the
    // same button that is clicked and read again afterwards.
    ASSERT_TRUE(ChooseEditorTabWhere([&] { return (usage = ShownButton(Editor(), held)) != nullptr; }))
        << "a tab shows the mullion's usage on its button";
    const std::vector<std::string> before = Tables();
    T_ShownRows shown;
    QStringList offered;
    // No dialog stands behind this chooser, as the button sits on the editor page; with nullptr
    // the first dialog showing a table is accepted. Column 0 holds the usage's text.
    T_User user({LookAndOk(nullptr, 0, &shown, &offered)});
    T_Watch watchdog(200, 75);
    QTest::mouseClick(usage, Qt::LeftButton);
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "the chooser came and was confirmed";
    CloseModals();
    ASSERT_EQ(offered.size(), 7);
    ASSERT_TRUE(shown.scrolls) << "the rows are more than the dialog has room for";
    EXPECT_EQ(shown.selected, QList<int>{6}) << "the chooser opens on the usage held";
    EXPECT_EQ(shown.current, 6) << "as its current row";
    EXPECT_TRUE(shown.inSight) << "in sight";
    EXPECT_EQ(QString(usage->text()).remove('&'), held) << "an untouched OK keeps it";
    // Leaving comes before the last comparison, so that a write made while leaving the profile
    // would be found too.
    EXPECT_FALSE(LeaveAsked()) << "nothing was changed";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// The formula change of the main profiles from their list: the formula's choose button is offered
// only once one connection is picked in the connection chooser; then the formula chooser opens on
// the formula typed into the dialog, an untouched OK leaves it there, and the change cancelled
// writes nothing.
TEST_F(DesktopGridChooser, TheBulkFormulaChangeOpensItsChooserOnTheFormulaTyped) {
    using Bulk = T_Pac_View_ALU_HauptprofilFormelnAendern;
    ClickNode(KindNode(43, L"AT-FENSTER"));
    QTreeView* profiles = ShownList(desktop->Window()->centralWidget());
    ASSERT_NE(profiles, nullptr) << "the main profiles";
    ClickRow(profiles, 0);
    const std::vector<std::string> before = Tables();
    // Looks the view up at each call instead of keeping a pointer, since it exists only while the
    // change dialog is open; before and after that the result is null.
    auto widget = [this](int id) -> QWidget* {
        Bulk* v = AnyView<Bulk>();
        return v ? Peer(v->GetWidget(id)) : nullptr;
    };
    // Builds a step for the change dialog, recognised by being the window that holds the formula
    // field. It stores the dialog in *bulk so that the following step can tell the chooser from
    // it. act is copied, as the lambda passed in is a temporary, while widget is held by reference
    // and must outlive the T_User.
    auto inBulk = [&](QPointer<QDialog>* bulk, std::function<void(QDialog*)> act) -> T_User::Step {
        return [&widget, bulk, act](QWidget* w) {
            QDialog* dlg = ComponentDialog(w);
            QWidget* formula = widget(Bulk::ID_FORMEL);
            if (!dlg || !formula || formula->window() != dlg || !dlg->isVisible()) return false;
            *bulk = dlg;
            act(dlg);
            return true;
        };
    };
    // The click is posted because the button opens a further dialog. A missing button is reported
    // at once; otherwise the test would only show that the next dialog never came.
    auto press = [&widget](int id) {
        if (auto* b = qobject_cast<QPushButton*>(widget(id))) QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
        else ADD_FAILURE() << "no button " << id;
    };
    QPointer<QDialog> bulk;
    bool offeredAtFirst = true, offeredAfter = false;
    QString picked, connection, kept;
    T_ShownRows shown;
    QStringList offered;
    const int row = 10;  // connection 11
    T_User user({inBulk(&bulk,
                        [&](QDialog*) {
                            // Read before anything is picked, when the dialog still stands for
                            // every connection; offeredAfter repeats the reading once a single one
                            // is left.
                            offeredAtFirst = widget(Bulk::ID_FORMEL_WAEHLEN)->isEnabled();
                            press(Bulk::ID_VERBINDUNGEN_WAEHLEN);
                        }),
                 // In the connection chooser the user unticks all and ticks connection 11.
                 [&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     QTreeView* list = dlg && dlg != bulk ? dlg->findChild<QTreeView*>() : nullptr;
                     // Waits for a filled list: index 10 needs at least 11 rows, so with 10 rows
                     // the step returns false and is tried again later.
                     if (!list || !list->isVisible() || list->model()->rowCount() <= row) return false;
                     QPushButton* none = ShownButton(dlg, Text(L"TST_ALLE_AUS"));
                     if (!none) return false;
                     QTest::mouseClick(none, Qt::LeftButton);
                     Settle();
                     const QModelIndex at = list->model()->index(row, 0);
                     picked = at.data().toString();
                     // Must come before visualRect(), which gives the row's place for the current
                     // scroll position; a row outside the viewport could not be clicked.
                     list->scrollTo(at);
                     const QRect r = list->visualRect(at);
                     // The click has to hit the check box and not the text beside it, so its place
                     // is worked out from the style: with an indicator 16 pixels wide it lands 4 +
                     // 8 = 12 pixels right of the row's left edge.
                     const int box = list->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, list);
                     QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 4 + box / 2, r.center().y()));
                     Settle();
                     EXPECT_EQ(at.data(Qt::CheckStateRole).toInt(), Qt::Checked) << "the connection is ticked";
                     QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                     return true;
                 },
                 inBulk(&bulk,
                        [&](QDialog*) {
                            if (auto* e = qobject_cast<QLineEdit*>(widget(Bulk::ID_VERBINDUNGEN))) connection = e->text();
                            offeredAfter = widget(Bulk::ID_FORMEL_WAEHLEN)->isEnabled();
                            // Typed before the choose button is pressed, so the chooser has to
                            // start from the text in the field and not from a stored value.
                            if (auto* e = qobject_cast<QLineEdit*>(widget(Bulk::ID_FORMEL))) TypeInto(e, QStringLiteral("LM+GP"));
                            press(Bulk::ID_FORMEL_WAEHLEN);
                        }),
                 LookAndOk(&bulk, 1, &shown, &offered), CloseIn(&bulk, false, [&](QDialog*) {
                     if (auto* e = qobject_cast<QLineEdit*>(widget(Bulk::ID_FORMEL))) kept = e->text();
                 })});
    T_Watch watchdog(200, 75);
    // From the list's context menu on the profile.
    T_User pick({TakeMenuCommand(1241)});
    // The event needs the position twice, in viewport coordinates for finding the row and in
    // global ones for placing the menu. It is sent to the viewport, which is the widget the mouse
    // is over in an item view.
    const QPoint on = profiles->visualRect(profiles->model()->index(0, 0)).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, on, profiles->viewport()->mapToGlobal(on));
    QApplication::sendEvent(profiles->viewport(), &menu);
    for (int i = 0; i < 20 && !pick.Done(); ++i) Settle();
    EXPECT_TRUE(pick.Done()) << "the list's menu opened";
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    CloseModals();
    EXPECT_FALSE(offeredAtFirst) << "with every connection chosen no formula is chosen";
    EXPECT_EQ(connection, picked) << "the dialog shows the connection picked";
    EXPECT_TRUE(offeredAfter) << "one connection picked, the formula is offered";
    const int at = offered.indexOf("LM+GP");
    // Also fails for -1, the result when the formula is not offered at all; the text lists what
    // was offered.
    ASSERT_GE(at, 5) << "the formula stands far down the list: " << offered.join(",").toStdString();
    EXPECT_EQ(shown.selected, QList<int>{at}) << "the chooser opens on the formula typed";
    EXPECT_EQ(shown.current, at) << "as its current row";
    EXPECT_TRUE(shown.inSight) << "in sight";
    EXPECT_EQ(kept, "LM+GP") << "an untouched OK leaves it";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// A main profile's machining time: the workplace chooser opens on the workplace the dialog shows,
// an untouched OK keeps it, and the dialog confirmed writes nothing.
TEST_F(DesktopGridChooser, TheWorkplaceChooserOpensOnTheWorkplaceHeld) {
    OpenMainProfile(L"AT65-100");
    QTreeView* times = nullptr;
    // The list with a column of workplaces.
    ASSERT_TRUE(ChooseEditorTabWhere([&] {
        // The column is found by its heading, so its position does not matter; an empty list is
        // ignored, as row 0 is opened below.
        times = nullptr;
        for (QTreeView* v : Editor()->findChildren<QTreeView*>())
            if (v->isVisible() && v->model() && v->model()->rowCount() > 0)
                for (int c = 0; c < v->model()->columnCount(); ++c)
                    if (v->model()->headerData(c, Qt::Horizontal).toString() == Text(L"TST_Platz")) times = v;
        return times != nullptr;
    })) << "a tab lists the profile's machining times";
    const std::vector<std::string> before = Tables();
    QPointer<QDialog> dialog;
    QString shown, kept;
    QStringList selected;
    // The workplace button is the one whose text has parts joined by " | ". Buttons inside the
    // QDialogButtonBox, such as OK, are left out. The cast on the null return gives both returns
    // the same type, which the lambda's deduced return type requires.
    auto button = [](QDialog* dlg) {
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible() && !qobject_cast<QDialogButtonBox*>(b->parentWidget()) && b->text().contains(" | ")) return b;
        return static_cast<QPushButton*>(nullptr);
    };
    T_User user({[&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     QPushButton* b = dlg && !dlg->findChild<QTreeView*>() ? button(dlg) : nullptr;
                     if (!b) return false;
                     dialog = dlg;
                     shown = b->text();
                     QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                     return true;
                 },
                 [&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     QTreeView* list = dlg && dlg != dialog ? dlg->findChild<QTreeView*>() : nullptr;
                     if (!list || !list->isVisible()) return false;
                     // One index per selected row, in column 0; a second selected row would add a
                     // second text and fail the comparison below.
                     for (const QModelIndex& i : list->selectionModel()->selectedRows(0)) selected << i.data().toString().trimmed();
                     QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                     return true;
                 },
                 CloseIn(&dialog, true, [&](QDialog* dlg) {
                     if (QPushButton* b = button(dlg)) kept = b->text();
                 })});
    T_Watch watchdog(200, 75);
    DoubleClickViewRow(times, 0);
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    CloseModals();
    ASSERT_FALSE(shown.isEmpty());
    // The button's text up to the first " | " is what the chooser has in its first column: of "A |
    // B" the part "A" is compared.
    EXPECT_EQ(selected, QStringList{shown.section(" | ", 0, 0)}) << "the chooser opens on the workplace held";
    EXPECT_EQ(kept, shown) << "an untouched OK keeps it";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// A main profile's additional profile with a condition: the attribute chooser opens on the
// attribute the dialog shows; an untouched OK keeps it and its value, and the dialog confirmed
// writes nothing.
TEST_F(DesktopGridChooser, TheConditionAttributeChooserOpensOnTheAttributeHeld) {
    // Sets all additional profiles of this profile, so row 0, opened below, has the condition
    // whatever the order of the list.
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_PROFIL_ZUSATZPROFIL SET EIGENSCHAFT_KEY = 'PROFILE#2', WERT_KEY = 'WD-DI' WHERE PROFIL_ID = "
                                     "(SELECT ID FROM ALU_PROFILEALLG WHERE KURZBEZ = 'AT65-100')"}));
    OpenMainProfile(L"AT65-100");
    QTreeView* rows = nullptr;
    ASSERT_TRUE(ChooseEditorTabWhere([&] {
        QTabWidget* tabs = EditorTabs();
        // Both the tab's title and a visible list are needed; the title is compared without its
        // mnemonic '&'. rows is set to null on other tabs, so a list found there cannot be taken
        // for this one.
        rows = tabs && tabs->tabText(tabs->currentIndex()).remove('&') == Text(L"TST_Zusatzprofile") ? ShownList(tabs->currentWidget()) : nullptr;
        return rows && rows->model()->rowCount() > 0;
    })) << "a tab lists the profile's additional profiles";
    const std::vector<std::string> before = Tables();
    QPointer<QDialog> dialog;
    QStringList selected, buttonsAfter;
    QStringList buttonsBefore;
    // The texts of the dialog's own buttons, without those of the button box. Comparing the whole
    // list before and after covers the attribute and its value together, and also a button that
    // appears or vanishes.
    auto texts = [](QDialog* dlg) {
        QStringList out;
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible() && !qobject_cast<QDialogButtonBox*>(b->parentWidget())) out << b->text();
        return out;
    };
    T_User user({[&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     QPushButton* b = dlg && !dlg->findChild<QTreeView*>() ? ShownButton(dlg, "WANDSTAERKE") : nullptr;
                     if (!b) return false;
                     dialog = dlg;
                     buttonsBefore = texts(dlg);
                     QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                     return true;
                 },
                 [&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     QTreeView* list = dlg && dlg != dialog ? dlg->findChild<QTreeView*>() : nullptr;
                     if (!list || !list->isVisible()) return false;
                     for (const QModelIndex& i : list->selectionModel()->selectedRows(0)) selected << i.data().toString();
                     QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                     return true;
                 },
                 CloseIn(&dialog, true, [&](QDialog* dlg) { buttonsAfter = texts(dlg); })});
    T_Watch watchdog(200, 75);
    DoubleClickViewRow(rows, 0);
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    CloseModals();
    EXPECT_EQ(selected, QStringList{"WANDSTAERKE"}) << "the chooser opens on the attribute held";
    EXPECT_EQ(buttonsAfter, buttonsBefore) << "an untouched OK keeps the attribute and its value";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

// A frame position of the outer frame BR-65 stored without its profile: in its variant's dialog
// the position's profile chooser opens on the no-entry row, an untouched OK leaves the position
// without a profile, and the position left and the variant confirmed write nothing.
TEST_F(DesktopGridChooser, AFramePositionWithoutItsProfileOpensItsChooserOnNoEntry) {
    // Without a WHERE clause all positions lose their profile, so it does not matter which one is
    // first in the variant's list. It runs before the page opens and before the copy of the
    // tables, so the comparison does not count it.
    ASSERT_NO_FATAL_FAILURE(Execute({"UPDATE ALU_SERBLD_LAGE SET PROFIL_ID = 0"}));
    auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(baum && baum->GetView());
    ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(82, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
    QTreeView* systems = ShownList(Right());
    ASSERT_NE(systems, nullptr);
    ASSERT_GE(RowOf(systems, "BR-65"), 0);
    DoubleClickViewRow(systems, RowOf(systems, "BR-65"));
    // The editor's first tab lists the variants.
    QTreeView* variants = nullptr;
    // Goes through the visible tab widgets on the right and stops clicking once one has shown a
    // list on its first tab; LeftTabs() is excluded so that the selection tree stays as it is.
    for (QTabWidget* t : Right()->findChildren<QTabWidget*>())
        if (!variants && t->isVisible() && t != LeftTabs()) {
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(0).center());
            Settle();
            variants = ShownList(t->currentWidget());
        }
    ASSERT_TRUE(variants && RowOf(variants, "BR-65-STD") >= 0) << "the general tab lists the variants";
    const std::vector<std::string> before = Tables();
    using Lage = T_Pac_View_ALU_BlendrSysLageRahmen;
    QPointer<QDialog> variant, position;
    QString shownBefore, shownAfter;
    QStringList selected;
    const QString keinEintrag = Text(L"TST_KeinEintrag");
    // Fetched anew each time, since the view exists only while a position's dialog is open; null
    // means that none is.
    auto profileButton = [this]() -> QPushButton* {
        Lage* v = AnyView<Lage>();
        return v ? Peer<QPushButton>(v->GetWidget(Lage::ID_PROFIL)) : nullptr;
    };
    T_User user({// In the variant's dialog the user opens its first frame position.
                 [&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     QTreeView* list = dlg ? ShownList(dlg) : nullptr;
                     // The test for AnyView<Lage>() keeps a position's dialog, should it contain a
                     // list as well, from being taken for the variant's.
                     if (!list || list->model()->rowCount() == 0 || AnyView<Lage>()) return false;
                     variant = dlg;
                     QTimer::singleShot(0, list, [list] { DoubleClickViewRow(list, 0); });
                     return true;
                 },
                 [&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     QPushButton* b = dlg && dlg != variant ? profileButton() : nullptr;
                     if (!b || !b->isVisible()) return false;
                     position = dlg;
                     shownBefore = b->text();
                     QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                     return true;
                 },
                 [&](QWidget* w) {
                     QDialog* dlg = ComponentDialog(w);
                     // Three dialogs are stacked here, so both earlier ones must be ruled out
                     // before a list is taken for the chooser's.
                     QTreeView* list = dlg && dlg != variant && dlg != position ? dlg->findChild<QTreeView*>() : nullptr;
                     if (!list || !list->isVisible()) return false;
                     for (const QModelIndex& i : list->selectionModel()->selectedRows(0)) selected << i.data().toString();
                     QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                     return true;
                 },
                 // A position is confirmed only with a profile: the user leaves it.
                 CloseIn(&position, false, [&](QDialog*) {
                     if (QPushButton* b = profileButton()) shownAfter = b->text();
                 }),
                 CloseIn(&variant, true)});
    T_Watch watchdog(200, 75);
    DoubleClickViewRow(variants, RowOf(variants, "BR-65-STD"));
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    CloseModals();
    // A position without a profile may show either an empty button or the no-entry text; what
    // counts is that it is the same after the chooser.
    EXPECT_TRUE(shownBefore.isEmpty() || shownBefore == keinEintrag) << shownBefore.toStdString();
    EXPECT_EQ(selected, QStringList{keinEintrag}) << "the chooser opens on its no-entry row";
    EXPECT_EQ(shownAfter, shownBefore) << "an untouched OK leaves the position without a profile";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

}  // namespace
