#include "host/tests/DesktopTestSupport.h"
#include <QFileInfo>
#include <QTableWidget>

// Grids as the user sees them in the dialogs that hold them: hidden columns stay hidden, the
// first column is one to click, pictures and row heights are drawn, and every column shows.

namespace {

QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

QPushButton* ShownButton(QWidget* in, const QString& text) {
    for (QPushButton* b : in->findChildren<QPushButton*>())
        if (b->isVisible() && QString(b->text()).remove('&') == text) return b;
    return nullptr;
}

// The headings of the shown columns, one line.
std::string Headings(QTableWidget* t) {
    QStringList shown;
    for (int c = 0; c < t->columnCount(); ++c)
        if (!t->isColumnHidden(c) && t->horizontalHeaderItem(c)) shown << t->horizontalHeaderItem(c)->text();
    return shown.join(QStringLiteral(" | ")).toStdString();
}
std::string Heads(const QStringList& heads) { return heads.join(QStringLiteral(" | ")).toStdString(); }

QString CellText(QTableWidget* t, int row, int col) { return t->item(row, col) ? t->item(row, col)->text() : QString(); }

// Every shown column lies inside the table's viewport: nothing to scroll to.
void ExpectAllColumnsInSight(QTableWidget* t) {
    EXPECT_EQ(t->horizontalScrollBar()->maximum(), 0) << "columns " << t->horizontalHeader()->length() << " in "
                                                      << t->viewport()->width();
}

// The file a picture cell draws; empty when it draws none.
QString PictureOf(QTableWidget* t, int row, int col) { return t->model()->index(row, col).data(Qt::UserRole + 1).toString(); }

void DoubleClickCell(QTableWidget* t, int row, int col) {
    const QRect r = t->visualRect(t->model()->index(row, col));
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, r.center());
}

}  // namespace

class DesktopGrids : public DesktopProgram {
protected:
    QWidget* Editor() { return Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)); }
    // The user opens AT65-100 and chooses the tab listing its connections with their formulas;
    // null when no tab lists one.
    QTreeView* OpenConnections() {
        OpenMainProfile(L"AT65-100");
        QTreeView* connections = nullptr;
        const bool found = ChooseEditorTabWhere([&] {
            connections = ListHeaded(Editor(), {Text(L"TST_VERBINDUNG"), Text(L"ALU_VERBINDUNGSKENNUNG"), Text(L"TST_FORMEL")});
            return connections && connections->model()->rowCount() > 0;
        });
        return found ? connections : nullptr;
    }
    // In the connection's dialog the user presses the formula's choose button.
    static T_User::Step PressChooseFormula() {
        return [](QWidget* w) {
            QPushButton* choose = ShownButton(w, QStringLiteral("…"));
            if (!qobject_cast<QDialog*>(w) || !choose || w->findChild<QTableWidget*>()) return false;
            QTimer::singleShot(0, choose, [choose] { QTest::mouseClick(choose, Qt::LeftButton); });
            return true;
        };
    }
};

// A mullion's usage: the dialog shows the usage, both sides and the picture of each variant in
// rows tall enough for it, all in sight; a double click on a usage's name takes it.
TEST_F(DesktopGrids, TheAsymmetricUsageDialogShowsItsColumnsAndPicturesAndTakesADoubleClickedName) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    OpenMainProfile(L"AT65-300");
    const QString first = Text(L"TST_FLG+FIB_FLG+FIB");
    QPushButton* usage = nullptr;
    ASSERT_TRUE(ChooseEditorTabWhere([&] { return (usage = ShownButton(Editor(), first)) != nullptr; }))
        << "a tab shows the mullion's usage on its button";
    bool seen = false;
    T_User user({[&](QWidget* w) {
        auto* table = w->findChild<QTableWidget*>();
        if (!qobject_cast<QDialog*>(w) || !table) return false;
        seen = true;
        EXPECT_EQ(Headings(table), Heads({Text(L"TST_Verwendung"), Text(L"TST_SEITE1_VERWENDBAR"), Text(L"TST_GRAFIK"),
                                                Text(L"TST_SEITE2_VERWENDBAR")}));
        EXPECT_FALSE(table->verticalHeader()->isVisible()) << "the usage names are cells, not a row header";
        EXPECT_EQ(table->rowCount(), 7);
        EXPECT_EQ(CellText(table, 2, 0).toStdString(), Text(L"TST_FLG+FIB_FLG+FIBAUSSEN").toStdString());
        EXPECT_EQ(CellText(table, 2, 3).toStdString(), Text(L"TST_FLGAUSSEN+FIBGLASLEISTE_AUSSEN").toStdString());
        for (int r = 0; r < table->rowCount(); ++r) {
            EXPECT_EQ(table->rowHeight(r), 110) << "row " << r;
            const QString file = PictureOf(table, r, 2);
            EXPECT_TRUE(!file.isEmpty() && QFileInfo(file).isFile()) << "row " << r << " draws its picture: " << file.toStdString();
        }
        EXPECT_TRUE(PictureOf(table, 2, 2).endsWith(QStringLiteral("TST_WECHSEL04.svg"))) << PictureOf(table, 2, 2).toStdString();
        ExpectAllColumnsInSight(table);
        DoubleClickCell(table, 2, 0);
        return true;
    }});
    QTest::mouseClick(usage, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(QString(usage->text()).remove('&'), Text(L"TST_FLG+FIB_FLG+FIBAUSSEN")) << "the double-clicked usage is taken";
}

// A connection's formula dialog: its chooser shows the formulas with their sketches, the hidden
// first column stays hidden.
TEST_F(DesktopGrids, TheFormulaChooserDrawsTheSketchOfEveryFormula) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    QTreeView* connections = OpenConnections();
    ASSERT_NE(connections, nullptr) << "a tab lists the profile's connections with their formulas";
    bool chooserSeen = false;
    T_User user({
        PressChooseFormula(),
        [&](QWidget* w) {
            auto* table = w->findChild<QTableWidget*>();
            if (!qobject_cast<QDialog*>(w) || !table) return false;
            chooserSeen = true;
            EXPECT_EQ(Headings(table), Heads({Text(L"TST_Formel"), Text(L"TST_Skizze")}));
            EXPECT_GE(table->rowCount(), 3);
            for (int r = 0; r < table->rowCount(); ++r) {
                const QString file = PictureOf(table, r, 2);
                EXPECT_TRUE(!file.isEmpty() && QFileInfo(file).isFile()) << CellText(table, r, 1).toStdString() << ": " << file.toStdString();
            }
            ExpectAllColumnsInSight(table);
            QTest::keyClick(w, Qt::Key_Escape);
            return true;
        },
        [&](QWidget* w) {
            if (!qobject_cast<QDialog*>(w) || w->findChild<QTableWidget*>()) return false;
            QTest::keyClick(w, Qt::Key_Escape);
            return true;
        },
    });
    DoubleClickViewRow(connections, 0);
    EXPECT_TRUE(chooserSeen);
    EXPECT_TRUE(user.Done());
}

// Enter on a template of the formula chooser takes it: the connection's dialog shows it.
TEST_F(DesktopGrids, EnterOnAFormulaTemplateTakesIt) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    QTreeView* connections = OpenConnections();
    ASSERT_NE(connections, nullptr);
    QString chosen;
    bool shown = false;
    T_User user({
        PressChooseFormula(),
        [&](QWidget* w) {
            auto* table = w->findChild<QTableWidget*>();
            if (!qobject_cast<QDialog*>(w) || !table || table->rowCount() < 3) return false;
            chosen = CellText(table, 2, 1);
            const QRect r = table->visualRect(table->model()->index(2, 1));
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, r.center());
            QTest::keyClick(table, Qt::Key_Return);
            return true;
        },
        [&](QWidget* w) {
            if (!qobject_cast<QDialog*>(w) || w->findChild<QTableWidget*>()) return false;
            for (QLineEdit* e : w->findChildren<QLineEdit*>()) shown = shown || (e->isVisible() && e->text() == chosen);
            QTest::keyClick(w, Qt::Key_Escape);
            return true;
        },
    });
    DoubleClickViewRow(connections, 0);
    EXPECT_FALSE(chosen.isEmpty());
    EXPECT_TRUE(shown) << "the connection shows " << chosen.toStdString();
    EXPECT_TRUE(user.Done());
}

// Several price groups edited at once: the grid shows its five columns in sight, never the
// record keys its rows keep.
TEST_F(DesktopGrids, ThePriceGridHidesTheRecordKeysAndShowsEveryColumn) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    OpenMainProfile(L"AT65-100");
    const QStringList listHeads{Text(L"ALU_PROFILVARIANTE"), Text(L"TST_PREISGRUPPE")};
    QTreeView* prices = nullptr;
    ASSERT_TRUE(ChooseEditorTabWhere([&] { return (prices = ListHeaded(Editor(), listHeads)) != nullptr; }));
    ASSERT_GE(prices->model()->rowCount(), 2);
    QTest::mouseClick(prices->viewport(), Qt::LeftButton, {}, prices->visualRect(prices->model()->index(0, 1)).center());
    QTest::mouseClick(prices->viewport(), Qt::LeftButton, Qt::ControlModifier, prices->visualRect(prices->model()->index(1, 1)).center());
    Settle();
    QPushButton* edit = ShownButton(Editor(), Text(L"TST_BEFEHL_1202"));
    ASSERT_NE(edit, nullptr);
    bool seen = false;
    T_User user({[&](QWidget* w) {
        auto* table = w->findChild<QTableWidget*>();
        if (!qobject_cast<QDialog*>(w) || !table) return false;
        seen = true;
        EXPECT_EQ(Headings(table), Heads({Text(L"TST_PREISGRUPPE"), Text(L"ALU_PROFILVARIANTE"), Text(L"TST_BEZEICHNUNG"),
                                                Text(L"TST_PREIS"), Text(L"TST_RABATTGRUPPE")}));
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (!table->isColumnHidden(c)) {
                    EXPECT_FALSE(CellText(table, r, c).startsWith(QStringLiteral("1000"))) << "a record key shows: " << c;
                }
        ExpectAllColumnsInSight(table);
        QTest::keyClick(w, Qt::Key_Escape);
        return true;
    }});
    QTest::mouseClick(edit, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(seen);
    EXPECT_TRUE(user.Done());
}
