// The commands of lists as the mouse reaches them: a list page shown without a selection, a row's
// button that works though its press takes the focus, the context menus the lists offer.
#include "host/tests/DesktopTestSupport.h"
#include "host/tests/LoeschDump.h"
#include "platform/settings/Formats.h"
#include "module/profiles/editor/HauptProfileBearbAllgemein.h"
#include "platform/data/DataTools.h"
#include "module/systems/seal/DichtungsSystem.h"
#include "module/systems/sash_parts/FlgSysSeiten.h"
#include "platform/kit/ListPage.h"
#include "platform/settings/UserSettings.h"
#include <QContextMenuEvent>
// The kinds' table names a member as Qt names a keyword.
#pragma push_macro("slots")
#undef slots
#include "module/thermal/UfKombiEditor.h"

namespace {

QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }

// The command ids of the entries of the menu a right-click on the list's first row (or its
// empty area) opens, separators as 0; empty when none opens.
std::vector<int> RightClickMenu(QTreeView* list) {
    const QPoint at = list->model()->rowCount() > 0 ? list->visualRect(list->model()->index(0, 0)).center() : QPoint(10, 10);
    return RightClickMenuAt(list, at).value_or(std::vector<int>{});
}

// The menu button of the Uf editor's slot list shown by that Qt list; null when none.
T_Widget* UfMenuButton(const QTreeView* list, const std::function<QWidget*(const T_Widget*)>& peer) {
    for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
        if (auto* agent = dynamic_cast<T_ALU_UfKombiAgent*>(p); agent && agent->GetView()) {
            T_ALU_UfKombiView* view = agent->GetView();
            for (size_t i = 0; i < view->Art().slots.size(); ++i)
                if (peer(view->Liste(i)) == list) return view->GetWidget(view->Art().slots[i].menuKnopf);
        }
    return nullptr;
}
#pragma pop_macro("slots")

}  // namespace

// Every show of a list page fills it without a selection: Edit and Delete stay off until the user
// picks a row, also when the page is shown again.
TEST_F(DesktopProgram, AListPageIsShownWithoutASelection) {
    StartWithAccess();
    int pages = 0;
    std::vector<std::string> selected;
    const std::vector<T_TreeItem*> nodes = AllNodes(*SelectionTree());
    for (int round = 0; round < 2; ++round)
        for (T_TreeItem* node : nodes) {
            ClickNode(node);
            for (T_Pac_Basis* p : T_Pac_Basis::AllPacs()) {
                auto* page = dynamic_cast<T_ALU_ListPage*>(p);
                T_ALU_ListPageView* view = page ? page->GetView() : nullptr;
                T_ListView* list = view ? view->GetListe() : nullptr;
                auto* qt = list && list->IsShown() ? Peer<QTreeView>(list) : nullptr;
                if (!qt || !qt->isVisible() || qt->model()->rowCount() == 0) continue;
                ++pages;
                const bool anySelected = qt->selectionModel() && !qt->selectionModel()->selectedRows().isEmpty();
                auto* edit = Peer<QPushButton>(view->GetWidget(T_ALU_ListPageView::ID_BEARBEITEN));
                auto* del = Peer<QPushButton>(view->GetWidget(T_ALU_ListPageView::ID_LOESCHEN));
                if (anySelected || (edit && edit->isEnabled()) || (del && del->isEnabled())) selected.push_back(node->GetText().ToUtf8());
            }
        }
    EXPECT_GT(pages, 0) << "the walk shows list pages with rows";
    EXPECT_TRUE(selected.empty()) << "shown with a row selected or Edit/Delete on: " << ::testing::PrintToString(selected);
}

// The Uf combination editors: the "none" row of a slot list clicked, its delete button turns on
// and, clicked with the mouse (or chosen in the list's selection menu, or the Delete key pressed in
// the list), empties the list, so that OK refuses the empty slot.
TEST_F(DesktopProgram, AUfSlotsDeleteTakesTheClickedRowThoughThePressTakesTheFocus) {
    StartWithAccess();
    auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(tree && tree->GetView());
    auto* area = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    ASSERT_NE(area, nullptr);
    enum How { byButton, byMenu, byKey };
    struct Case {
        int node;
        How how;
    };
    // Every kind whose demo row holds a "none" row; kinds 2 and 5 every way.
    const std::vector<Case> cases = {{71, byButton}, {72, byButton}, {73, byButton}, {73, byMenu}, {73, byKey}, {74, byButton},
                                     {75, byButton}, {76, byButton}, {76, byMenu},  {76, byKey}, {77, byButton}, {78, byButton}};
    const char* const ways[] = {" by the button", " by the menu", " by the Delete key"};
    const QString none = Text(L"ALU_OHNE");
    for (const Case& c : cases) {
        SCOPED_TRACE("node kind " + std::to_string(c.node) + ways[c.how]);
        ClickNode(tree->GetView()->FindeKnoten(ALU_ExpListItemData(c.node, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
        QTreeView* list = ShownList(area);
        ASSERT_NE(list, nullptr);
        ASSERT_GT(list->model()->rowCount(), 0);
        bool seen = false;
        int rowsAfter = -1;
        bool keptOpen = false;
        QString told;
        std::vector<std::unique_ptr<T_User>> more;
        T_User user({[&](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
            seen = true;
            QTreeView* slot = nullptr;
            for (QTreeView* v : dlg->findChildren<QTreeView*>())
                if (v->isVisible() && v->model() && v->model()->rowCount() == 1 && v->model()->index(0, 0).data().toString() == none) slot = v;
            EXPECT_NE(slot, nullptr) << "a slot list shows the none row";
            if (!slot) {
                EscapeAndDrop(w);
                return true;
            }
            for (QTreeView* v : dlg->findChildren<QTreeView*>()) v->clearSelection();
            Settle();
            const std::vector<QPushButton*> turnedOn = ButtonsTurnedOnByClick(dlg, slot, 0);
            EXPECT_EQ(turnedOn.size(), 1u) << "the row's click turns its delete button on";
            if (c.how == byKey) {
                // The key goes to the list the row's click gave the focus.
                QTest::keyClick(slot, Qt::Key_Delete);
                Settle();
            } else if (c.how == byMenu) {
                // The slot's menu button beside it: the one whose press opens a menu.
                more.push_back(std::make_unique<T_User>(std::vector<T_User::Step>{[&](QWidget* m) {
                    auto* menu = qobject_cast<QMenu*>(m);
                    if (!menu) return false;
                    QAction* last = nullptr;
                    for (QAction* a : menu->actions())
                        if (!a->isSeparator()) last = a;
                    EXPECT_TRUE(last && last->isEnabled()) << "the menu's delete entry is on";
                    if (last) menu->setActiveAction(last);
                    QTest::keyClick(menu, Qt::Key_Return);
                    return true;
                }}));
                // The menu button of the slot whose list it is.
                QPushButton* menuButton =
                    Peer<QPushButton>(UfMenuButton(slot, [this](const T_Widget* w) { return desktop->Renderer().PeerOf(w); }));
                const bool opened = menuButton != nullptr;
                if (menuButton) {
                    QTest::mouseClick(menuButton, Qt::LeftButton);
                    Settle();
                }
                EXPECT_TRUE(opened) << "the slot's menu button";
            } else if (!turnedOn.empty()) {
                QTest::mouseClick(turnedOn.front(), Qt::LeftButton);
                Settle();
            }
            rowsAfter = slot->model()->rowCount();
            more.push_back(std::make_unique<T_User>(std::vector<T_User::Step>{[&](QWidget* m) {
                auto* box = qobject_cast<QMessageBox*>(m);
                if (!box) return false;
                told = box->text();
                QTest::keyClick(box, Qt::Key_Escape);
                return true;
            }}));
            ClickOk(dlg);
            Settle();
            keptOpen = dlg->isVisible();
            EscapeAndDrop(w);
            return true;
        }});
        DoubleClickViewRow(list, 0);
        CloseModals();
        EXPECT_TRUE(seen) << "the row opens its editor";
        EXPECT_EQ(rowsAfter, 0) << "the none row is deleted";
        EXPECT_TRUE(keptOpen) << "OK refuses the empty slot and keeps the dialog open";
    }
}

// The seal systems' explorer list offers new, delete and save as on a right-click, as the Edit
// menu does.
TEST_F(DesktopProgram, TheSealSystemListOffersItsCommandsOnARightClick) {
    StartWithAccess();
    ClickKind(56);
    auto* area = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    QTreeView* systems = ShownList(area);
    ASSERT_NE(systems, nullptr);
    ASSERT_GT(systems->model()->rowCount(), 0);
    DoubleClickViewRow(systems, 0);
    auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_DichtSysDetail>();
    ASSERT_TRUE(pac && pac->GetView());
    T_ListView* list = FindWidget<T_ListView>(*pac->GetView()->GetBaseWidget());
    ASSERT_NE(list, nullptr);
    auto* qt = Peer<QTreeView>(list);
    ASSERT_TRUE(qt && qt->isVisible()) << "opening a seal system shows its explorer list";
    ClickRow(qt, 0);
    EXPECT_EQ(RightClickMenu(qt), (std::vector<int>{1200, 1201, 1212}));
}

// The list dialogs of the system entries: the right-click menu holds new, edit, delete, a
// separator and the report; the edit dialog is captioned by the list's kind.
TEST_F(DesktopProgram, TheSystemEntryListsOfferTheirMenuAndCaptionTheirEditDialogByKind) {
    StartWithAccess();
    struct Case {
        int command;
        const wchar_t* caption;  // the kind's caption key
    };
    const std::vector<Case> cases = {{1778, L"ALU_SYSTEM_VORBEHANDLUNG"}, {1779, L"ALU_SYSTEM_PALETTE"}, {1780, L"ALU_SYSTEM_OBERFLAECHE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        QAction* a = MenuAction(desktop->Window(), c.command);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        std::vector<int> menu;
        QString listCaption, editCaption;
        bool seen = false;
        std::vector<std::unique_ptr<T_User>> more;
        T_User user({[&](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
            seen = true;
            listCaption = dlg->windowTitle();
            QTreeView* list = ShownList(dlg);
            EXPECT_NE(list, nullptr);
            if (list) {
                menu = RightClickMenu(list);
                if (list->model()->rowCount() > 0) {
                    more.push_back(std::make_unique<T_User>(std::vector<T_User::Step>{[&](QWidget* e) {
                        if (e == dlg || !qobject_cast<QDialog*>(e) || qobject_cast<QMessageBox*>(e)) return false;
                        editCaption = e->windowTitle();
                        EscapeAndDrop(e);
                        return true;
                    }}));
                    DoubleClickViewRow(list, 0);
                }
            }
            QTimer::singleShot(0, dlg, [dlg] { QTest::keyClick(dlg, Qt::Key_Escape); });
            return true;
        }});
        a->trigger();
        Settle();
        CloseModals();
        ASSERT_TRUE(seen);
        EXPECT_EQ(menu, (std::vector<int>{1200, 1202, 1201, 0, 50450}));
        EXPECT_EQ(listCaption, Text(c.caption));
        if (!editCaption.isNull()) {
            EXPECT_EQ(editCaption, Text(c.caption)) << "the edit dialog names the list's kind";
        }
    }
}

// The coupling editor's tabs: with the focus in the table tab's list Save as on the tool bar opens
// the save-as of the system opened, as from the list beside; the general tab keeps it off.
TEST_F(DesktopProgram, SaveAsFromTheCouplingTabsOpensTheSaveAs) {
    StartWithAccess();
    ClickKind(57);
    auto* area = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    QTreeView* systems = ShownList(area);
    ASSERT_NE(systems, nullptr);
    ASSERT_GT(systems->model()->rowCount(), 0) << "the demo has a coupling system";
    DoubleClickViewRow(systems, 0);
    for (auto [tab, offered] : {std::pair{L"TST_Tabelle", true}, std::pair{L"TST_Allgemein", false}}) {
        SCOPED_TRACE(Text(tab).toStdString());
        // The window the closed dialog left is the user's again.
        desktop->Window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(desktop->Window()));
        QTabWidget* tabs = nullptr;
        int index = -1;
        for (QTabWidget* t : area->findChildren<QTabWidget*>())
            for (int i = 0; t->isVisible() && i < t->count(); ++i)
                if (QString(t->tabText(i)).remove('&') == Text(tab)) tabs = t, index = i;
        ASSERT_NE(tabs, nullptr) << "the editor shows the tab";
        tabs->setCurrentIndex(index);
        Settle();
        QWidget* focus = ShownList(tabs->currentWidget());
        if (auto* list = qobject_cast<QTreeView*>(focus); list && list->model()->rowCount() > 0) {
            ClickRow(list, 0);
        } else {
            // The general tab: a field the user clicks into.
            if (!focus)
                for (QLineEdit* e : tabs->currentWidget()->findChildren<QLineEdit*>())
                    if (!focus && e->isVisible() && e->isEnabled()) focus = e;
            ASSERT_NE(focus, nullptr);
            QTest::mouseClick(focus, Qt::LeftButton);
            focus->setFocus();
        }
        Settle();
        ASSERT_TRUE(focus->hasFocus());
        QAction* saveAs = MenuAction(desktop->Window(), 1212);
        ASSERT_NE(saveAs, nullptr);
        EXPECT_EQ(saveAs->isEnabled(), offered);
        if (!offered) continue;
        QString opened;
        T_User user({[&](QWidget* w) {
            if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
            opened = w->windowTitle();
            QTimer::singleShot(0, w, [w] { QTest::keyClick(w, Qt::Key_Escape); });
            return true;
        }});
        saveAs->trigger();
        Settle();
        CloseModals();
        EXPECT_FALSE(opened.isEmpty()) << "Save as opens its dialog";
    }
}

// A processing system's filters: a row clicked, then Up or Down clicked with the mouse moves the
// row, though the press takes the focus from the list; the moved row stays chosen.
TEST_F(DesktopProgram, AProcessingSystemsFilterMovesByItsButtonsAfterTheRowsClick) {
    StartWithAccess();
    ClickKind(37);
    auto* area = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    QTreeView* systems = ShownList(area);
    ASSERT_NE(systems, nullptr);
    ASSERT_GT(systems->model()->rowCount(), 0) << "the page lists a processing system";
    // The dialog's button bound to the command.
    auto button = [this](QWidget* dlg, int command) -> QPushButton* {
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (auto* m = dynamic_cast<T_PushButton*>(desktop->Renderer().ModelOf(b)); m && m->GetCommandId() == command && b->isVisible()) return b;
        return nullptr;
    };
    enum { DUPLICATE = 7143, UP = 7144, DOWN = 7145 };
    struct Move {
        int from, command, to;
    };
    std::vector<std::string> failed;
    bool seen = false;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
        seen = true;
        QTreeView* filters = ShownList(dlg);
        QPushButton* duplicate = button(dlg, DUPLICATE);
        EXPECT_TRUE(filters && duplicate && button(dlg, UP) && button(dlg, DOWN)) << "the filter list and its buttons";
        if (!filters || !duplicate || filters->model()->rowCount() == 0) {
            EscapeAndDrop(w);
            return true;
        }
        // Two rows at least, the second a copy of the first.
        ClickRow(filters, 0);
        QTest::mouseClick(duplicate, Qt::LeftButton);
        Settle();
        EXPECT_GE(filters->model()->rowCount(), 2) << "duplicate adds a row";
        for (const Move& m : {Move{1, UP, 0}, Move{0, DOWN, 1}}) {
            ClickRow(filters, m.from);
            QPushButton* b = button(dlg, m.command);
            if (!b || !b->isEnabled()) {
                failed.push_back(std::to_string(m.command) + " off after the row's click");
                continue;
            }
            QTest::mouseClick(b, Qt::LeftButton);
            Settle();
            const QModelIndexList chosen = filters->selectionModel()->selectedRows();
            if (chosen.size() != 1 || chosen.front().row() != m.to) failed.push_back(std::to_string(m.command) + " did not move row " + std::to_string(m.from));
        }
        EscapeAndDrop(w);
        return true;
    }});
    DoubleClickViewRow(systems, 0);
    CloseModals();
    EXPECT_TRUE(seen) << "the row opens the system's dialog";
    EXPECT_TRUE(failed.empty()) << ::testing::PrintToString(failed);
}

namespace {
// The number of rows of each table of the open file.
std::map<std::string, std::string> RowCounts() {
    std::map<std::string, std::string> out;
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    std::vector<T_Row> tables;
    T_Error err;
    if (!ws || !ws->Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {}, tables, err)) return out;
    for (const T_Row& t : tables) {
        const auto* name = std::get_if<T_LStringW>(&t.at(0));
        std::vector<T_Row> n;
        if (name && ws->Query("SELECT COUNT(*) FROM \"" + name->ToUtf8() + "\"", {}, n, err) && !n.empty())
            out[name->ToUtf8()] = ValueToText(n.front().at(0)).ToUtf8();
    }
    return out;
}
}  // namespace

// The main profile's variants: Delete pressed in the list after a variant's click asks to delete
// the chosen variant rows, its list's own delete, and yes deletes that variant and nothing else.
TEST_F(DesktopProgram, DeleteInTheProfilesVariantListDeletesTheVariantNotTheProfile) {
    StartWithAccess();
    OpenMainProfile(L"AT65-100");
    T_Pac_Basis* pac = nullptr;
    for (T_Pac_Basis* p : T_Pac_Basis::AllPacs())
        if (dynamic_cast<T_Pac_ALU_HauptProfileBearbAllgemein*>(p)) pac = p;
    ASSERT_TRUE(pac && pac->GetViewBasis());
    T_ListView* variants = FindWidget<T_ListView>(*pac->GetViewBasis()->GetBaseWidget(), [](T_ListView& l) {
        return l.GetId() == T_Pac_View_ALU_HauptProfileBearbAllgemein::ID_VARIANTEN;
    });
    ASSERT_NE(variants, nullptr);
    auto* list = Peer<QTreeView>(variants);
    ASSERT_TRUE(list && list->isVisible());
    const int rows = list->model()->rowCount();
    ASSERT_GE(rows, 2) << "the demo profile has a variant beside its base";
    const std::map<std::string, std::string> before = RowCounts();
    ClickRow(list, rows - 1);
    QString asked;
    // Yes only to the question of the rows; any other is answered no.
    T_User user({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        asked = box->text();
        // The question names what goes with the variant after it.
        const bool rowsQuestion = asked.startsWith(Text(L"TST_selektierte_Zeilenloeschen"));
        if (QAbstractButton* b = box->button(rowsQuestion ? QMessageBox::Yes : QMessageBox::No)) b->click();
        else QTest::keyClick(box, Qt::Key_Escape);
        return true;
    }});
    QTest::keyClick(list, Qt::Key_Delete);
    for (int i = 0; i < 20 && !user.Done(); ++i) Settle();
    CloseModals();
    EXPECT_TRUE(asked.startsWith(Text(L"TST_selektierte_Zeilenloeschen"))) << "the key asks to delete the chosen variant";
    EXPECT_EQ(list->model()->rowCount(), rows - 1) << "yes deletes the variant from the list";
    // One variant less in the file, with its own rows; the profile and all else still there.
    const std::map<std::string, std::string> after = RowCounts();
    EXPECT_EQ(std::stoi(after.at("ALU_PROFILVARIANTEN")), std::stoi(before.at("ALU_PROFILVARIANTEN")) - 1);
    std::vector<std::string> others;
    for (const auto& [table, n] : after)
        if (table.rfind("ALU_PROFILVAR", 0) != 0 && before.count(table) && before.at(table) != n) others.push_back(table);
    EXPECT_TRUE(others.empty()) << "changed besides the variant's: " << ::testing::PrintToString(others);
}

// Beside an editor opened from a list, the tool bar's Delete is that of the row chosen in the
// list beside: it neither comes nor goes when the user presses a button of the editor (the press
// takes the focus, the selection stays).
TEST_F(DesktopProgram, TheToolBarsDeleteBesideAnEditorFollowsTheChosenRowNotAButtonsPress) {
    StartWithAccess();
    ClickNode(KindNode(27, L"AT-FENSTER"));
    QTreeView* page = ShownList(desktop->Window()->centralWidget());
    ASSERT_NE(page, nullptr);
    DoubleClickViewRow(page, RowOf(page, QStringLiteral("FZ-20")));
    QToolBar* bar = desktop->Window()->findChild<QToolBar*>("PexumToolBar");
    ASSERT_NE(bar, nullptr);
    auto deleteOn = [&] {
        for (QAction* a : bar->actions())
            if (a->data().toInt() == 1201) return a->isEnabled();
        ADD_FAILURE() << "no Delete in the tool bar";
        return false;
    };
    QPushButton* edit = nullptr;
    for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
        if (b->isVisible() && b->text() == Text(L"TST_3DVorlage_bearbeiten")) edit = b;
    ASSERT_NE(edit, nullptr) << "the editor of FZ-20 is shown";
    EXPECT_TRUE(deleteOn()) << "FZ-20 is chosen in the list beside the editor";
    bool opened = false;
    T_User user({[&](QWidget* w) {
        if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
        opened = true;
        EscapeAndDrop(w);
        return true;
    }});
    QTest::mouseClick(edit, Qt::LeftButton);
    for (int i = 0; i < 20 && !user.Done(); ++i) Settle();
    CloseModals();
    EXPECT_TRUE(opened) << "the button opens the template's editor";
    EXPECT_TRUE(deleteOn()) << "after the press, as before it";
}

// A series' permitted additional profiles: on a selection of an active and an inactive row, a
// real double click on either of them (its first click chooses that row alone, as Qt does)
// inverts each selected row by its own state, writes it at once and keeps the selection; a row
// clicked alone and double-clicked a moment later is switched alone.
TEST_F(DesktopProgram, ADoubleClickOnAMixedSelectionInvertsEachPermittedProfile) {
    StartWithAccess();
    ClickKind(68);
    T_ListView* list = FindWidget<T_ListView>(*TGetMainWindow().Find<T_ScrollablePanel>(100), [](T_ListView& l) { return l.IsShown(); });
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetRowCount(), 2) << "the demo series permits two additional profiles";
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    ASSERT_NE(ws, nullptr);
    // Rows by short name, their stored flag by the record each row shows.
    std::vector<T_LStringW> names;
    std::vector<std::string> ids;
    for (int r = 0; r < 2; ++r) {
        names.push_back(list->GetRow(r).texts.at(0));
        ids.push_back(std::to_string(list->GetRow(r).data.GetKIDData().GetValue()));
    }
    auto stored = [&] {
        std::vector<std::string> flags;
        for (const std::string& id : ids) flags.push_back(ALU_LoeschDump::One(*ws, "SELECT AKTIV_VW14 FROM ALU_SERZULPROF WHERE ID = " + id));
        return flags;
    };
    ALU_LoeschDump::Sql(*ws, "UPDATE ALU_SERZULPROF SET AKTIV_VW14 = 1 WHERE ID = " + ids[0]);
    ALU_LoeschDump::Sql(*ws, "UPDATE ALU_SERZULPROF SET AKTIV_VW14 = 0 WHERE ID = " + ids[1]);
    // Another node and back: the page reads what is stored.
    BackToFolders();
    ClickKind(47);
    ClickKind(68);
    QTreeView* view = Peer<QTreeView>(list);
    ASSERT_NE(view, nullptr);
    auto rowOf = [&](size_t i) { return RowOf(view, ToQt(names[i])); };
    const QString on = ToQt(T_TSTFormatFactory::GibAktivText(1)), off = ToQt(T_TSTFormatFactory::GibAktivText(0));
    auto shown = [&] {
        std::vector<QString> texts;
        // The active state is the last column.
        for (size_t i = 0; i < 2; ++i) texts.push_back(view->model()->index(rowOf(i), view->model()->columnCount() - 1).data().toString());
        return texts;
    };
    auto selected = [&] {
        std::set<int> rows;
        for (const QModelIndex& i : view->selectionModel()->selectedRows()) rows.insert(i.row());
        return rows;
    };
    ASSERT_EQ(shown(), (std::vector<QString>{on, off}));
    // The user clicks the first row and ctrl-clicks the second.
    ClickRow(view, rowOf(0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, view->visualRect(view->model()->index(rowOf(1), 0)).center());
    Settle();
    ASSERT_EQ(selected(), (std::set<int>{rowOf(0), rowOf(1)}));
    struct Case {
        const char* what;
        size_t clicked;
        bool aloneBefore;  // clicked alone first, and double-clicked a moment later
        std::vector<std::string> stored;
        std::set<size_t> selected;
    };
    const Case cases[] = {
        {"on the inactive row of the selection", 1, false, {"0", "1"}, {0, 1}},
        {"on the active row of the selection", 0, false, {"1", "0"}, {0, 1}},
        {"on a row clicked alone before", 1, true, {"1", "1"}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.aloneBefore) {
            ClickRow(view, rowOf(c.clicked));
            QTest::qWait(800);
        }
        DoubleClickViewRow(view, rowOf(c.clicked));
        EXPECT_EQ(stored(), c.stored);
        std::vector<QString> texts;
        for (const std::string& f : c.stored) texts.push_back(f == "1" ? on : off);
        EXPECT_EQ(shown(), texts);
        std::set<int> rows;
        for (size_t i : c.selected) rows.insert(rowOf(i));
        EXPECT_EQ(selected(), rows);
    }
}

// The sash system's hardware and one of its permission tabs (the kit's), driven by the presses
// and releases a real double click gives (press, release, press, the double click, release): on
// a selection of an active and an inactive row, a double click on either inverts each selected
// row, writes it at once and keeps the selection; a single click on a row of the selection
// chooses that row alone, and writes nothing.
class DesktopSwitchingLists : public DesktopProgram {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWithConstructionSafety());
        ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    }
    static QPoint At(QTreeView* v, int row) { return v->visualRect(v->model()->index(row, 0)).center(); }
    // pause: the time between the two clicks, in ms.
    static void RealDoubleClick(QTreeView* v, int row, int pause = 0) {
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, At(v, row));
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, At(v, row));
        if (pause > 0) QTest::qWait(pause);
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, At(v, row));
        QTest::mouseDClick(v->viewport(), Qt::LeftButton, {}, At(v, row));
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, At(v, row));
        Settle();
    }
    static std::set<int> Selected(QTreeView* v) {
        std::set<int> rows;
        for (const QModelIndex& i : v->selectionModel()->selectedRows()) rows.insert(i.row());
        return rows;
    }
    std::set<int> HeadlessSelection(QTreeView* v) {
        auto* l = dynamic_cast<T_ListView*>(desktop->Renderer().ModelOf(v));
        if (!l) return {};
        const std::vector<int> rows = l->GetSelection();
        return {rows.begin(), rows.end()};
    }
};

TEST_F(DesktopSwitchingLists, ARealDoubleClickOnAMixedSelectionInvertsEachRow) {
    using Hardware = T_Pac_View_ALU_FlgSysZulBeschlag;
    using Seals = T_Pac_View_ALU_FlgSysZulDicht;
    struct Case {
        const char* what;
        std::function<QTreeView*()> open;
        int activeColumn;
        int keyColumn;
        // The stored active flag of the row showing that text.
        std::function<std::string(const QString&)> stored;
    };
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    ASSERT_NE(ws, nullptr);
    const std::string flg = "(SELECT ID FROM ALU_SERFLG WHERE KURZBEZ = 'FL-65')";
    const std::vector<Case> cases = {
        {"the hardware tab", [&] { return OpenSashTab<Hardware>(L"TST_HERSTELLER"); }, 3, 1,
         [&](const QString& vorlage) {
             return ALU_LoeschDump::One(*ws, "SELECT e.AKTIV FROM ALU_SERFLG_BESCHLAGENTRY e JOIN ALU_SERFLG_BESCHLAGBEDINGUNG c ON c.ENTRY_ID = e.ID "
                                             "AND c.MARKER = 1 WHERE e.SERFLG_ID = " + flg + " AND c.WERT = '" + vorlage.toStdString() + "'");
         }},
        {"the permitted seal systems' tab",
         [&] { return OpenSashTab<Seals>(L"TST_SystemNr"); },
         2, 0,
         [&](const QString& kurz) {
             return ALU_LoeschDump::One(*ws, "SELECT z.AKTIV FROM ALU_SERFLG_ZULSYSTEME z JOIN ALU_SYSTEMEALLG v ON v.ID = z.SYSTEM_ID WHERE z.SERFLG_ID = " +
                                                 flg + " AND v.KURZBEZ = '" + kurz.toStdString() + "'");
         }},
    };
    const QString on = ToQt(T_TSTFormatFactory::GibAktivText(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BackToFolders();
        QTreeView* view = c.open();
        ASSERT_NE(view, nullptr);
        ASSERT_GE(view->model()->rowCount(), 2);
        // The first two rows, active both, by a text of their own (the hardware's template, the
        // seal system's number).
        const QString first = view->model()->index(0, c.keyColumn).data().toString(), second = view->model()->index(1, c.keyColumn).data().toString();
        auto row = [&](const QString& text) { return RowOf(view, text); };
        auto shown = [&](const QString& text) { return view->model()->index(row(text), c.activeColumn).data().toString() == on; };
        auto stored = [&](const QString& text) { return c.stored(text) == "1"; };
        ASSERT_TRUE(stored(first));
        ASSERT_TRUE(stored(second));
        // A double click on a row alone switches that row.
        ClickRow(view, row(second));
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        RealDoubleClick(view, row(second));
        ASSERT_FALSE(stored(second));
        ASSERT_TRUE(stored(first));
        // The user clicks the first row and ctrl-clicks the second.
        ClickRow(view, row(first));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, At(view, row(second)));
        Settle();
        auto both = [&] { return std::set<int>{row(first), row(second)}; };
        ASSERT_EQ(Selected(view), both());
        // The second double click is a slow one, as a desktop whose double-click time is a second
        // takes it.
        const int interval = QApplication::doubleClickInterval();
        for (const QString& clicked : {first, second}) {
            SCOPED_TRACE("double-clicked " + clicked.toStdString());
            const bool wasFirst = stored(first), wasSecond = stored(second);
            const bool slow = clicked == second;
            if (slow) QApplication::setDoubleClickInterval(1000);
            int changes = 0;
            QMetaObject::Connection counting =
                QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, [&changes] { ++changes; });
            RealDoubleClick(view, row(clicked), slow ? 600 : 0);
            QObject::disconnect(counting);
            QApplication::setDoubleClickInterval(interval);
            EXPECT_EQ(changes, 0) << "the selection never went down to the row clicked";
            EXPECT_NE(stored(first), wasFirst) << "each selected row is inverted";
            EXPECT_NE(stored(second), wasSecond);
            EXPECT_EQ(shown(first), stored(first));
            EXPECT_EQ(shown(second), stored(second));
            EXPECT_EQ(Selected(view), both()) << "the selection stays";
            EXPECT_EQ(HeadlessSelection(view), both());
        }
        // A single click on a row of the selection: that row alone, once no second click came.
        const bool wasFirst = stored(first), wasSecond = stored(second);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, At(view, row(second)));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, At(view, row(second)));
        QTest::qWait(QApplication::doubleClickInterval() + 100);
        EXPECT_EQ(Selected(view), std::set<int>{row(second)});
        EXPECT_EQ(HeadlessSelection(view), std::set<int>{row(second)});
        EXPECT_EQ(stored(first), wasFirst) << "a click writes nothing";
        EXPECT_EQ(stored(second), wasSecond);
        // Clicked again on the selection of both, the user presses a key at once: it acts on the
        // row clicked alone.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier, At(view, row(first)));
        Settle();
        ASSERT_EQ(Selected(view), both());
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, At(view, row(first)));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, At(view, row(first)));
        QTest::keyClick(view, Qt::Key_Shift);
        EXPECT_EQ(Selected(view), std::set<int>{row(first)});
        EXPECT_EQ(HeadlessSelection(view), std::set<int>{row(first)});
    }
}
