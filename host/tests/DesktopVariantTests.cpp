#include "host/tests/DesktopTestSupport.h"
#include "platform/business/shell/ExpListItemData.h"

// The buttons of a system's variants as the mouse reaches them: a row clicked, then its button
// clicked, opens what the button names, also though the press takes the focus from the list.

namespace {

// The shown lists of a window that hold rows (no trees).
std::vector<QTreeView*> Lists(QWidget* in) {
    std::vector<QTreeView*> lists;
    for (QTreeView* v : in->findChildren<QTreeView*>())
        if (v->isVisible() && v->model() && !qobject_cast<QTreeWidget*>(v) && v->model()->rowCount() > 0) lists.push_back(v);
    return lists;
}


// The buttons a click on the list's row turns on.
std::vector<QPushButton*> ButtonsOfTheRow(QWidget* in, QTreeView* list, int row) {
    // Another list's selection is no concern of these.
    for (QTreeView* other : Lists(in))
        if (other != list) other->clearSelection();
    list->clearSelection();
    Settle();
    return ButtonsTurnedOnByClick(in, list, row);
}

std::string Name(QPushButton* b) { return QString(b->text()).remove('&').toStdString(); }

}  // namespace

class DesktopVariants : public DesktopProgram {
protected:
    QWidget* Right() { return Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)); }
    // The user opens the first system of the tree's node of that kind: its editor's general tab
    // and list of variants.
    void OpenFirstSystem(int kind, QTreeView*& variants) {
        ASSERT_NO_FATAL_FAILURE(ClickKind(kind));
        std::vector<QTreeView*> systems = Lists(Right());
        ASSERT_FALSE(systems.empty()) << "the page lists the systems";
        const QPoint at = systems.front()->visualRect(systems.front()->model()->index(0, 0)).center();
        QTest::mouseClick(systems.front()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(systems.front()->viewport(), Qt::LeftButton, {}, at);
        Settle();
        const std::vector<QTreeView*> lists = Lists(Right());
        ASSERT_FALSE(lists.empty()) << "the editor lists the variants";
        variants = lists.front();
    }

    // In the open variant dialog: for each list, each button a row's click turns on is clicked
    // with the mouse and opens a dialog or a question of its own (closed again). The names of the
    // buttons that opened nothing.
    std::vector<std::string> PressEveryButtonOfItsLists(QWidget* dialog) {
        std::vector<std::string> dead;
        const std::vector<QTreeView*> lists = Lists(dialog);
        EXPECT_FALSE(lists.empty()) << "the variant dialog lists its edges";
        for (QTreeView* list : lists) {
            const std::vector<QPushButton*> buttons = ButtonsOfTheRow(dialog, list, 0);
            EXPECT_FALSE(buttons.empty()) << "a row's click turns its buttons on";
            for (QPushButton* b : buttons) {
                ButtonsOfTheRow(dialog, list, 0);
                if (!b->isEnabled()) {
                    dead.push_back(Name(b) + " (off)");
                    continue;
                }
                if (!OpensSomething([&] { QTest::mouseClick(b, Qt::LeftButton); }, dialog)) dead.push_back(Name(b));
            }
        }
        return dead;
    }
    // Whether the gesture opens a modal window other than the one given (closed with Escape).
    bool OpensSomething(const std::function<void()>& gesture, QWidget* besides) {
        bool opened = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m || m == besides) return;
            opened = true;
            QTest::keyClick(m, Qt::Key_Escape);
        });
        watch.start(30);
        gesture();
        Settle();
        watch.stop();
        return opened;
    }
};

// Outer-frame and sash systems: on the general tab a variant's Edit and Duplicate open its
// dialog; in that dialog the edge buttons of both lists open theirs.
TEST_F(DesktopVariants, EveryVariantButtonOpensItsDialogWhenClickedAfterTheRow) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    struct Case { const char* name; int kind; };
    for (const Case& c : {Case{"outer frames", 82}, Case{"sashes", 83}}) {
        SCOPED_TRACE(c.name);
        QTreeView* list = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenFirstSystem(c.kind, list));
        // The base variant: Edit and Duplicate turn on, nothing else.
        const int row = 0;
        const std::vector<QPushButton*> buttons = ButtonsOfTheRow(Right(), list, row);
        ASSERT_GE(buttons.size(), 2u) << "Edit and Duplicate turn on";
        int dialogs = 0;
        for (QPushButton* b : buttons) {
            SCOPED_TRACE(Name(b));
            ButtonsOfTheRow(Right(), list, row);
            ASSERT_TRUE(b->isEnabled());
            std::vector<std::string> dead;
            bool opened = false;
            bool busy = false;
            T_User user({[&](QWidget* w) {
                // The dialogs the walk opens are not this step's.
                if (busy || !qobject_cast<QDialog*>(w) || Lists(w).empty()) return false;
                busy = true;
                opened = true;
                // The first button's dialog is walked; the others' are only seen.
                if (dialogs++ == 0) dead = PressEveryButtonOfItsLists(w);
                QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
                return true;
            }});
            QTest::mouseClick(b, Qt::LeftButton);
            Settle();
            EXPECT_TRUE(opened) << "the button opens the variant's dialog";
            EXPECT_TRUE(dead.empty()) << "dead buttons: " << ::testing::PrintToString(dead);
            // Whatever the escape left open (a question of discarding) is answered.
            for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
                Settle();
            }
        }
    }
}

// The Delete key pressed in a dialog's list after a row's click does what the list's delete does:
// in the variant dialog of outer-frame and sash systems each list asks to empty the chosen
// positions and yes empties them; in the position dialog of an edge it asks to delete the chosen
// insert row and yes deletes it.
TEST_F(DesktopVariants, TheDeleteKeyInADialogsListDoesWhatItsDeleteDoes) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    const QString emptying = ToQt(TGetResource().GetText(L"TST_selektierte_Zeilenloeschen"));
    auto rowText = [](QTreeView* list, int row) {
        QStringList cells;
        for (int c = 0; c < list->model()->columnCount(); ++c) cells << list->model()->index(row, c).data().toString();
        return cells.join('|').toStdString();
    };
    // The key pressed in the list after its row's click, the question answered yes: what it asked.
    auto deleteByKey = [](QTreeView* list, int row) {
        ButtonsOfTheRow(list->window(), list, row);
        QString asked;
        T_User answer({Press(QMessageBox::Yes, &asked)});
        QTest::keyClick(list, Qt::Key_Delete);
        Settle();
        for (int i = 0; i < 20 && !answer.Done(); ++i) Settle();
        return asked;
    };
    struct Case { const char* name; int kind; };
    int insertLists = 0;
    for (const Case& c : {Case{"outer frames", 82}, Case{"sashes", 83}}) {
        SCOPED_TRACE(c.name);
        QTreeView* variants = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenFirstSystem(c.kind, variants));
        const std::vector<QPushButton*> buttons = ButtonsOfTheRow(Right(), variants, 0);
        ASSERT_FALSE(buttons.empty());
        int lists = 0, emptied = 0, insertRows = -1, insertRowsAfter = -1;
        QString insertAsked;
        bool opened = false;
        T_User user({[&](QWidget* w) {
            if (!qobject_cast<QDialog*>(w) || Lists(w).empty()) return false;
            opened = true;
            // First the position dialog of an edge that holds inserts (before the edges are
            // emptied): its Edit edge button after the edge's row.
            QTreeView* edges = Lists(w).front();
            QPushButton* edit = nullptr;
            for (QPushButton* b : w->findChildren<QPushButton*>())
                if (b->isVisible() && QString(b->text()).remove('&') == ToQt(TGetResource().GetText(L"TST_BEFEHL_1951")).remove('&')) edit = b;
            EXPECT_NE(edit, nullptr);
            for (int edge = 0; edit && insertRows <= 0 && edge < edges->model()->rowCount(); ++edge) {
                ClickRow(edges, edge);
                T_User inner({[&](QWidget* d) {
                    if (d == w || !qobject_cast<QDialog*>(d) || qobject_cast<QMessageBox*>(d)) return false;
                    QTreeView* inserts = ShownList(d);
                    if (inserts && inserts->model()->rowCount() > 0) {
                        insertRows = inserts->model()->rowCount();
                        insertAsked = deleteByKey(inserts, 0);
                        insertRowsAfter = inserts->model()->rowCount();
                    }
                    QTimer::singleShot(0, d, [d] { QTest::keyClick(d, Qt::Key_Escape); });
                    return true;
                }});
                QTest::mouseClick(edit, Qt::LeftButton);
                Settle();
                EXPECT_TRUE(inner.Done()) << "Edit edge opens the position dialog";
                for (int i = 0; i < 5 && QApplication::activeModalWidget() && QApplication::activeModalWidget() != w; ++i) {
                    QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
                    Settle();
                }
            }
            // Then in each list a position that holds a profile.
            for (QTreeView* list : Lists(w)) {
                ++lists;
                SCOPED_TRACE("list " + std::to_string(lists));
                int row = 0;
                while (row + 1 < list->model()->rowCount() && rowText(list, row).find_first_not_of('|', rowText(list, row).find('|')) == std::string::npos) ++row;
                const std::string before = rowText(list, row);
                EXPECT_EQ(deleteByKey(list, row).toStdString(), emptying.toStdString()) << "the key asks to empty the chosen position";
                if (rowText(list, row) != before) ++emptied;
            }
            for (int i = 0; i < 5 && QApplication::activeModalWidget() && QApplication::activeModalWidget() != w; ++i) {
                QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
                Settle();
            }
            EscapeAndDrop(w);
            return true;
        }});
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        Settle();
        EXPECT_TRUE(opened) << "Edit opens the variant's dialog";
        EXPECT_GE(lists, 2) << "the dialog shows its two lists";
        EXPECT_GT(emptied, 0) << "yes empties a position that held a profile";
        if (insertRows > 0) {
            ++insertLists;
            EXPECT_FALSE(insertAsked.isEmpty()) << "the key in the inserts asks to delete the row";
            EXPECT_EQ(insertRowsAfter, insertRows - 1) << "yes deletes it";
        }
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
            Settle();
        }
    }
    EXPECT_GT(insertLists, 0) << "an edge's position dialog holds an insert row";
}

// A sash system's positions as the mouse reaches them, in both languages: in the variant dialog
// and in the position dialog its Edit edge opens, each button a row's click turns on does its
// work when clicked, and a list's context menu names what its buttons name (inserts, not the
// outer frame's doublings or mullions).
class DesktopSashPositions : public DesktopVariants, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { OpenIn(GetParam()); }
    static QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)).remove('&'); }
    static QPushButton* Button(QWidget* in, const QString& text) {
        for (QPushButton* b : in->findChildren<QPushButton*>())
            if (b->isVisible() && QString(b->text()).remove('&') == text) return b;
        return nullptr;
    }
    // The list whose row's click turns the button on.
    static QTreeView* ListOf(QWidget* in, QPushButton* button) {
        for (QTreeView* l : Lists(in)) {
            ButtonsOfTheRow(in, l, 0);
            if (button->isEnabled()) return l;
        }
        return nullptr;
    }
    // The texts of the context menu the user opens on the list's first row (its middle when it
    // has none).
    static QStringList MenuOfRow(QTreeView* list) {
        const bool rows = list->model()->rowCount() > 0;
        if (rows) ClickRow(list, 0);
        QStringList texts;
        T_User user({[&](QWidget* w) {
            auto* menu = qobject_cast<QMenu*>(w);
            if (!menu) return false;
            for (QAction* a : menu->actions())
                if (!a->isSeparator()) texts << QString(a->text()).remove('&');
            menu->close();
            return true;
        }});
        const QRect at = rows ? list->visualRect(list->model()->index(0, 0)) : list->viewport()->rect();
        QContextMenuEvent e(QContextMenuEvent::Mouse, at.center(), list->viewport()->mapToGlobal(at.center()));
        QApplication::sendEvent(list->viewport(), &e);
        Settle();
        EXPECT_TRUE(user.Done()) << "the row offers a context menu";
        return texts;
    }
    // Whatever a gesture left open above the dialog is escaped.
    static void EscapeAbove(QWidget* dialog) {
        for (int i = 0; i < 5 && QApplication::activeModalWidget() && QApplication::activeModalWidget() != dialog; ++i) {
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
            Settle();
        }
    }
    // In a position dialog: the buttons and the menu of its list of inserts.
    void CheckPositionDialog(QWidget* d) {
        const std::vector<const wchar_t*> keys = {L"TST_EINLEGERZEILE_NEU",       L"TST_EINLEGERZEILE_BEARBEITEN",
                                                  L"TST_EINLEGERZEILE_LOESCHEN",  L"TST_EINLEGERZEILE_DUPLIZIEREN",
                                                  L"TST_EINLEGERZEILE_HOCH",      L"TST_EINLEGERZEILE_RUNTER"};
        QStringList texts;
        for (const wchar_t* k : keys) texts << Text(k);
        for (const QString& t : texts) ASSERT_NE(Button(d, t), nullptr) << t.toStdString();
        std::vector<QTreeView*> lists;
        for (QTreeView* v : d->findChildren<QTreeView*>())
            if (v->isVisible() && v->model() && !qobject_cast<QTreeWidget*>(v)) lists.push_back(v);
        ASSERT_EQ(lists.size(), 1u) << "the position lists its inserts";
        QTreeView* list = lists.front();
        EXPECT_EQ(MenuOfRow(list).join('|').toStdString(), texts.join('|').toStdString()) << "the context menu names what the buttons name";
        EscapeAbove(d);
        if (list->model()->rowCount() == 0) {
            // A position without inserts: new is what the user can do.
            EXPECT_TRUE(OpensSomething([&] { QTest::mouseClick(Button(d, texts.front()), Qt::LeftButton); }, d)) << "new opens nothing";
            EscapeAbove(d);
            return;
        }
        auto clickAfterRow = [&](const wchar_t* key, int row) {
            ClickRow(list, row);
            QPushButton* b = Button(d, Text(key));
            EXPECT_TRUE(b->isEnabled()) << Text(key).toStdString();
            QTest::mouseClick(b, Qt::LeftButton);
            Settle();
        };
        // Duplicate adds a row; down and up move the chosen one and keep it chosen.
        const int n = list->model()->rowCount();
        clickAfterRow(L"TST_EINLEGERZEILE_DUPLIZIEREN", 0);
        EXPECT_EQ(list->model()->rowCount(), n + 1) << "duplicate adds a row";
        clickAfterRow(L"TST_EINLEGERZEILE_RUNTER", 0);
        EXPECT_EQ(list->currentIndex().row(), 1) << "down moves the row";
        clickAfterRow(L"TST_EINLEGERZEILE_HOCH", 1);
        EXPECT_EQ(list->currentIndex().row(), 0) << "up moves the row";
        // Edit, new and delete open their row dialog or question (escaped: nothing changes).
        for (const wchar_t* key : {L"TST_EINLEGERZEILE_BEARBEITEN", L"TST_EINLEGERZEILE_NEU", L"TST_EINLEGERZEILE_LOESCHEN"}) {
            SCOPED_TRACE(Text(key).toStdString());
            EXPECT_TRUE(OpensSomething([&] { clickAfterRow(key, 0); }, d)) << "the button opens nothing";
            EscapeAbove(d);
        }
        EXPECT_EQ(list->model()->rowCount(), n + 1) << "the escaped question deleted nothing";
    }
    // In the variant dialog: the frame inserts' menu, then the position dialog of the first edge.
    void CheckVariantDialog(QWidget* w) {
        QPushButton* insert = Button(w, Text(L"TST_RAHMENEINLEGER_BEARBEITEN"));
        ASSERT_NE(insert, nullptr);
        if (QTreeView* inserts = ListOf(w, insert)) {
            EXPECT_EQ(MenuOfRow(inserts).join('|').toStdString(), QStringList({Text(L"TST_RAHMENEINLEGER_BEARBEITEN"), Text(L"TST_RAHMENEINLEGER_LEEREN"),
                                                                                Text(L"TST_RAHMENEINLEGER_UEBERNEHMEN")}).join('|').toStdString());
        }
        EscapeAbove(w);
        QPushButton* edge = Button(w, Text(L"TST_BEFEHL_1951"));
        ASSERT_NE(edge, nullptr);
        QTreeView* edges = ListOf(w, edge);
        ASSERT_NE(edges, nullptr) << "a row of the edges turns Edit edge on";
        ClickRow(edges, 0);
        bool opened = false;
        T_User user({[&](QWidget* d) {
            if (d == w || !qobject_cast<QDialog*>(d) || qobject_cast<QMessageBox*>(d)) return false;
            opened = true;
            CheckPositionDialog(d);
            QTimer::singleShot(0, d, [d] { QTest::keyClick(d, Qt::Key_Escape); });
            return true;
        }});
        QTest::mouseClick(edge, Qt::LeftButton);
        Settle();
        EXPECT_TRUE(opened) << "Edit edge opens the position dialog";
        EscapeAbove(w);
    }
};

TEST_P(DesktopSashPositions, EveryInsertButtonWorksWithTheMouseAndTheMenusNameInserts) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    struct Case { const char* name; int kind; };
    for (const Case& c : {Case{"sashes", 83}, Case{"compound sashes", 84}}) {
        SCOPED_TRACE(c.name);
        QTreeView* variants = nullptr;
        ASSERT_NO_FATAL_FAILURE(OpenFirstSystem(c.kind, variants));
        const std::vector<QPushButton*> buttons = ButtonsOfTheRow(Right(), variants, 0);
        ASSERT_FALSE(buttons.empty());
        bool opened = false;
        T_User user({[&](QWidget* w) {
            if (!qobject_cast<QDialog*>(w) || Lists(w).empty()) return false;
            opened = true;
            CheckVariantDialog(w);
            QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
            return true;
        }});
        // The variant's Edit: the first button its row turns on.
        QTest::mouseClick(buttons.front(), Qt::LeftButton);
        Settle();
        EXPECT_TRUE(opened) << "the button opens the variant's dialog";
        for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
            QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
            Settle();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopSashPositions, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });
