/*
 * Drives the desktop program with simulated clicks and key presses and compares the texts in its
 * lists, tabs, buttons and dialogs with those its own resources and number formats give. One
 * fixture starts the program and holds the helpers that find what is on screen; a second one,
 * derived from it, opens the program with construction safety instead. A test takes access, goes
 * from a tree node to a list, and from there to an editor or dialog. For a dialog, the test sets
 * up a T_User with its steps before the click that opens it. A step returns false for a window it
 * is not meant for and true once it has acted. Results land in captured locals, which are judged
 * after user.Done() has been asserted.
 */
#include "host/tests/DesktopTestSupport.h"
#include "module/muntins/SprossenEditor.h"
#include "module/muntins/SprossenSeiten.h"
#include "module/muntins/Sprossenvarianten.h"
#include "module/shell/AuswahlBaum.h"
#include "platform/settings/Formats.h"
#include <QPlainTextEdit>
#include <QTreeView>
#include <fstream>

namespace {

// The helpers that search the window filter by isVisible(), because findChildren also returns
// hidden widgets, such as those on a tab page not in front. Several helpers use ASSERT, which ends
// just the helper itself: the calling test goes on and has to notice through its own checks.
class DesktopShownValues : public DesktopProgram {
protected:
    void SetUp() override {
        DesktopProgram::SetUp();
        ASSERT_TRUE(desktop->Start());
        // Clicks are computed from the rectangles of tabs, rows and headings, so the window gets a
        // set size and a finished layout before a test asks for them.
        desktop->Window()->resize(1280, 800);
        Settle();
    }
    // Expected texts come from the same resources the program shows, so the checks do not depend
    // on the language it runs in.
    static QString Text(const wchar_t* key) { return ToQt(TGetResource().GetText(key)); }
    // Formats a width as the program does, so that decimal places and separator agree and the
    // comparison can be made on the shown text.
    static QString Breite(double b) { return ToQt(T_TSTFormatFactory::GetMass_DoubleFormat().Format(b)); }
    // The shown list holding a row with text in column, and that row.
    std::pair<QTreeView*, int> ShownRow(int column, const QString& text) {
        // Compares the whole cell text, and the first match in findChildren order wins. Without a
        // match the row is -1, so a caller has to check the list before it uses the row.
        for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
            if (v->isVisible())
                for (int r = 0; r < v->model()->rowCount(); ++r)
                    if (v->model()->index(r, column).data().toString() == text) return {v, r};
        return {nullptr, -1};
    }
    // The user clicks the shown tab titled title of the right-hand editor.
    void ClickTab(const QString& title) {
        // Goes by the tab's title, since several tab widgets can be on screen at once; a tab that
        // is hidden or switched off does not count as found.
        for (QTabWidget* t : desktop->Window()->findChildren<QTabWidget*>())
            if (t->isVisible())
                for (int i = 0; i < t->count(); ++i)
                    if (t->isTabVisible(i) && t->isTabEnabled(i) && t->tabText(i) == title) {
                        // tabRect is given in the tab bar's coordinates, so the click goes to the
                        // bar and not to the tab widget.
                        QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                        Settle();
                        return;
                    }
        // A non-fatal failure: the test runs on with the old tab in front, so later failures in it
        // may just follow from this one.
        ADD_FAILURE() << "no enabled tab " << title.toStdString();
    }
    // Reads a widget by its id in the program's view, through the Qt line edit or button that
    // displays it. A null view, an unknown id or another sort of widget gives a marker text such
    // as "<no widget 24>", so the comparison fails with the id named and no null pointer is
    // followed.
    QString Shown(T_View_Basis* view, int id) {
        T_Widget* w = view ? view->GetWidget(id) : nullptr;
        if (auto* line = w ? Peer<QLineEdit>(w) : nullptr) return line->text();
        if (auto* button = w ? Peer<QPushButton>(w) : nullptr) return button->text();
        return "<no widget " + QString::number(id) + ">";
    }
    // The shown push button with a text, null when there is none.
    QPushButton* ShownButton(const QString& text) {
        // The last match wins, and a disabled button is returned as well, so a caller about to
        // click has to check isEnabled() too.
        QPushButton* found = nullptr;
        for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == text) found = b;
        return found;
    }
    // The user opens the menus and chooses an entry, which must be offered.
    void ChooseMenuEntry(QAction* a) {
        // Emitting aboutToShow stands for opening the menus: whatever is connected to it runs
        // before the entry's enabled state is checked. The menus themselves do not pop up.
        for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
        ASSERT_TRUE(a->isEnabled());
        a->trigger();
        Settle();
    }
    // A step of the user: Escape closes the dialog open.
    static bool Schliessen(QWidget* w) {
        // Has the signature of a T_User step, so tests pass it as the last step to close the outer
        // dialog that is left when an inner one has gone.
        if (!qobject_cast<QDialog*>(w)) return false;
        QTest::keyClick(w, Qt::Key_Escape);
        return true;
    }
    // The user clicks the node of a tree kind below the series "AT 65".
    void ClickSeriesNode(int kind) {
        auto* baum = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
        ASSERT_TRUE(baum && baum->GetView());
        // The node is identified by its kind together with the path of manufacturer, profile group
        // and series, because the same kind can occur below other series. The tests use kind 83
        // for the sash systems and 84 for the compound sashes.
        ClickNode(baum->GetView()->FindeKnoten(ALU_ExpListItemData(kind, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
    }
    // ...and opens a system of its list with a double click.
    void OpenSeriesSystem(int kind, const QString& kurz) {
        ClickSeriesNode(kind);
        // The short name is expected in the first column, spelled exactly as the list shows it.
        auto [systems, row] = ShownRow(0, kurz);
        ASSERT_NE(systems, nullptr) << "the series' list shows " << kurz.toStdString();
        DoubleClickViewRow(systems, row);
    }
    // The user opens a muntin variant of AT-FENSTER from its list with a double click.
    void OpenMuntin(const wchar_t* nummer) {
        ClickNode(KindNode(58, L"AT-FENSTER"));
        // The number has to be given as the list writes it, with leading zeros: "002", not "2".
        auto [list, row] = ShownRow(0, ToQt(nummer));
        ASSERT_NE(list, nullptr) << "the muntin list shows " << nummer;
        DoubleClickViewRow(list, row);
    }
};

}  // namespace

// The additional profile of a main profile names its angle side, and its width is the one the
// profile's dimensions give, in the tab's row as in the row's dialog.
TEST_F(DesktopShownValues, AnAdditionalProfileShowsItsAngleSideAndItsDimensionsWidth) {
    TakeAccess();
    OpenMainProfile(L"AT65-100");
    ClickTab(Text(L"TST_Zusatzprofile"));
    auto [list, row] = ShownRow(1, "ZP-ABDECK");
    ASSERT_NE(list, nullptr) << "the tab lists the cover profile";
    // Column 2 holds the width and column 6 the angle side. The expected width is the number 40
    // put through the dimension format, the expected side the text of side 0.
    EXPECT_EQ(list->model()->index(row, 2).data().toString(), Breite(40));
    EXPECT_EQ(list->model()->index(row, 6).data().toString(), Text(L"TST_WINKELSEITE_0"));

    QStringList winkel;
    QString breite;
    // The step is in place before the double click, since the dialog can come up and be handled
    // while that call is still running.
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg) return false;
        // The angle side's drop-down is recognised by its contents: three entries, the first
        // beginning with the angle side's name.
        for (QComboBox* c : dlg->findChildren<QComboBox*>())
            if (c->count() == 3 && c->itemText(0).startsWith(Text(L"TST_WINKELSEITE")))
                for (int i = 0; i < c->count(); ++i) winkel << c->itemText(i);
        // A field showing zero is recorded as well as one showing 40. If the dialog showed no real
        // width, the check below would fail with the zero it found rather than with an empty text.
        for (QLineEdit* l : dlg->findChildren<QLineEdit*>())
            if (l->text() == Breite(40) || l->text() == Breite(0)) breite = l->text();
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    }});
    DoubleClickViewRow(list, row);
    ASSERT_TRUE(user.Done()) << "the row's dialog opened";
    // Compares the entries in their order too: sides 0, 1 and 2 from top to bottom.
    EXPECT_EQ(winkel, (QStringList{Text(L"TST_WINKELSEITE_0"), Text(L"TST_WINKELSEITE_1"), Text(L"TST_WINKELSEITE_2")}));
    EXPECT_EQ(breite, Breite(40));
}

// The muntin list gives a variant's profile the width of its dimensions; the variant's muntin
// tab shows that profile's designation, width and unit next to its button.
TEST_F(DesktopShownValues, AMuntinVariantShowsItsProfilesWidthDesignationAndUnit) {
    TakeAccess();
    ClickNode(KindNode(58, L"AT-FENSTER"));
    auto [list, row] = ShownRow(0, "001");
    ASSERT_NE(list, nullptr);
    // Column 3 names the profile and column 4 gives its width; the variant's own tab has to repeat
    // both further down.
    EXPECT_EQ(list->model()->index(row, 3).data().toString(), QString("AT65-300"));
    EXPECT_EQ(list->model()->index(row, 4).data().toString(), Breite(65));
    DoubleClickViewRow(list, row);
    ClickTab(Text(L"TST_Sprosse"));
    // The page is looked up inside the variant's frame, and a null at either stage ends in the
    // assertion below instead of a crash.
    auto* frame = host.GetMain()->FindSubPac<T_Pac_ALU_Sprossenvariante>();
    auto* page = frame ? frame->FindSubPac<T_Pac_ALU_SprossenvarT1_Sprosse>() : nullptr;
    ASSERT_NE(page, nullptr);
    T_View_Basis* view = page->GetViewBasis();
    // Widget 24 is the button with the profile's number, 15 the designation, 13 the width and 14
    // the unit.
    EXPECT_EQ(Shown(view, 24), QString("AT65-300"));
    EXPECT_EQ(Shown(view, 15), QString("Pfosten 65 mm"));
    EXPECT_EQ(Shown(view, 13), Breite(65));
    EXPECT_EQ(Shown(view, 14), ToQt(T_TSTFormatFactory::GibMasseinheit_Meter()));
}

// After another variant was open, New in the muntin list offers the next free number, no
// designation and the first type.
TEST_F(DesktopShownValues, CreatingAMuntinVariantStartsEmptyWithTheNextNumber) {
    TakeAccess();
    // Variant 002 is opened first so that a value carried over from it into the create dialog
    // would show up in the checks at the end.
    OpenMuntin(L"002");
    // Back to the selection tree, which the opened variant's explorer replaced.
    auto* links = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
    ASSERT_NE(links, nullptr);
    QTest::mouseClick(links->tabBar(), Qt::LeftButton, {}, links->tabBar()->tabRect(0).center());
    Settle();
    // Node 58 was the last one clicked before the variant opened. Clicking another node in between
    // makes the second click on 58 a real change of selection, which brings the list up again.
    ClickNode(KindNode(43, L"AT-FENSTER"));
    ClickNode(KindNode(58, L"AT-FENSTER"));
    QPushButton* neu = nullptr;
    for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
        if (b->isVisible() && b->isEnabled() && b->text() == Text(L"TST_BEFEHL_1200")) neu = b;
    // Collected just for the failure message: the visible buttons' texts, with "+" behind an
    // enabled one and "-" behind a disabled one.
    QStringList knoepfe;
    for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
        if (b->isVisible()) knoepfe << b->text() + (b->isEnabled() ? "+" : "-");
    ASSERT_NE(neu, nullptr) << "New is offered " << knoepfe.join("|").toStdString();
    QStringList lines;
    QString typ;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg) return false;
        // Takes the visible line fields in the dialog's child order, which the comparison with
        // {"7", ""} relies on.
        for (QLineEdit* l : dlg->findChildren<QLineEdit*>())
            if (l->isVisible()) lines << l->text();
        // The muntin type is the drop-down with six entries, one for each type.
        for (QComboBox* c : dlg->findChildren<QComboBox*>())
            if (c->count() == 6) typ = c->currentText();
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    }});
    QTest::mouseClick(neu, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(user.Done()) << "the create dialog opened";
    // Two fields exactly: the number, offered as 7 without the list's leading zeros, and the
    // designation, still empty.
    EXPECT_EQ(lines, (QStringList{"7", ""}));
    EXPECT_EQ(typ.toStdString(), ("1  " + Text(L"TST_Sprosse")).toStdString()) << "the first type, by its number and name";
}

namespace {

// The program with construction safety, which shows the permission tabs.
class DesktopShownValuesKS : public DesktopShownValues {
protected:
    // Replaces the base class's SetUp and does not call it, because the program is opened
    // differently here; starting, sizing and settling are therefore repeated.
    // ASSERT_NO_FATAL_FAILURE passes a fatal failure inside the called function on, which would
    // otherwise end just that function.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(OpenWithConstructionSafety());
        ASSERT_TRUE(desktop->Start());
        desktop->Window()->resize(1280, 800);
        Settle();
    }
    // Reads the rows of the view's own model from top to bottom, so the result is the order the
    // user sees and can be compared before and after an action.
    QStringList Column(QTreeView* v, int column) {
        QStringList out;
        for (int r = 0; r < v->model()->rowCount(); ++r) out << v->model()->index(r, column).data().toString();
        return out;
    }
    QStringList Selected(QTreeView* v, int column) {
        QStringList out;
        // selectedRows names a row when it is selected across its full width, so a single selected
        // cell would not be reported.
        for (const QModelIndex& i : v->selectionModel()->selectedRows(column)) out << i.data().toString();
        return out;
    }
};

}  // namespace

// The user sorts a coupling system's permitted profiles the other way round, selects one and
// activates it: the rows keep the order the user chose and the row stays selected.
TEST_F(DesktopShownValuesKS, SwitchingAPermissionKeepsTheUsersSortAndSelection) {
    TakeAccess();
    ClickNode(KindNode(57, L"AT-FENSTER"));
    auto [systems, row] = ShownRow(0, "KS-WINKEL");
    ASSERT_NE(systems, nullptr) << "the coupling list";
    DoubleClickViewRow(systems, row);
    ClickTab(Text(L"TST_Profil"));
    auto [list, r0] = ShownRow(0, "AT65-100");
    ASSERT_NE(list, nullptr) << "the permitted profiles";
    // With fewer than two rows there would be no order to turn round.
    ASSERT_GE(list->model()->rowCount(), 2);
    // A click on the profile heading turns the order round.
    QHeaderView* header = list->header();
    // Stops as soon as AT65-100 stands below AT65-300. Up to two clicks are allowed, because the
    // first click on a heading may merely sort upwards, in which case the second one turns the
    // order. The click lands 10 pixels inside the column, away from the edge where dragging
    // changes its width.
    for (int klick = 0; klick < 2 && Column(list, 0).indexOf("AT65-100") < Column(list, 0).indexOf("AT65-300"); ++klick) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(0) + 10, header->height() / 2));
        Settle();
    }
    // Taken after the sorting and before the activation: this is the order the rows have to keep.
    const QStringList order = Column(list, 0);
    ASSERT_GT(order.indexOf("AT65-100"), order.indexOf("AT65-300")) << order.join(",").toStdString();
    const int ziel = order.indexOf("AT65-100");
    // visualRect is given in the viewport's coordinates, so the click is sent there and not to the
    // view.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(ziel, 0)).center());
    Settle();
    QPushButton* aktiv = ShownButton(Text(L"TST_BEFEHL_4712"));
    ASSERT_TRUE(aktiv && aktiv->isEnabled()) << "activate is offered for the selected row";
    QTest::mouseClick(aktiv, Qt::LeftButton);
    Settle();
    // The order is checked first; with it unchanged, row ziel is still AT65-100, and its column 4
    // must now read active.
    EXPECT_EQ(Column(list, 0), order);
    EXPECT_EQ(Selected(list, 0), QStringList{"AT65-100"});
    EXPECT_EQ(list->model()->index(ziel, 4).data().toString(), ToQt(T_TSTFormatFactory::GibAktivText(1)));
}

// The user saves a coupling system under a new designation: the editor's header shows it.
TEST_F(DesktopShownValues, ACouplingSystemsHeaderShowsTheDesignationSaved) {
    TakeAccess();
    ClickNode(KindNode(57, L"AT-FENSTER"));
    auto [systems, row] = ShownRow(0, "KS-MUSTER");
    ASSERT_NE(systems, nullptr);
    DoubleClickViewRow(systems, row);
    QString alt = "Stoßkopplung 65";
    // Either of two designations is accepted as the starting point. The second call assigns alt
    // within its argument, so alt ends up as the text that was looked for last, and the final
    // check for the old name uses the right one.
    QLineEdit* line = ShownLine(alt);
    if (!line) line = ShownLine(alt = "Fensterkopplung Muster");
    ASSERT_NE(line, nullptr) << "the general tab shows the designation " << alt.toStdString();
    Retype(line, "Kopplung neu");
    // Ctrl+S goes to the field that was just typed in, so the program has to take over the text
    // while the field is still being edited.
    QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
    Settle();
    QStringList labels;
    for (QLabel* l : desktop->Window()->findChildren<QLabel*>())
        if (l->isVisible()) labels << l->text().trimmed();
    // The new designation must appear among the visible labels and the old one must be gone, so a
    // header that was left as it was fails both checks. Labels are trimmed so that padding does
    // not matter.
    EXPECT_TRUE(labels.contains("Kopplung neu")) << labels.join("|").toStdString();
    EXPECT_FALSE(labels.contains(alt));
}

// Tools › Rename data gives the manufacturer another short name: the tree names it so.
TEST_F(DesktopShownValues, RenamingAManufacturerRenamesItsNodeInTheTree) {
    TakeAccess();
    // Makes sure the old name is there to begin with; otherwise its absence after the renaming
    // would prove nothing.
    ASSERT_NE(Node(L"ALUMUSTER"), nullptr);
    QAction* a = Action(1262);
    ASSERT_NE(a, nullptr);
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg) return false;
        QList<QLineEdit*> lines = dlg->findChildren<QLineEdit*>();
        // The dialog is recognised by having at least two line fields: the first takes the present
        // short name, the second the new one, and Return confirms.
        if (lines.size() < 2) return false;
        lines[0]->setFocus();
        QTest::keyClicks(lines[0], "ALUMUSTER");
        lines[1]->setFocus();
        QTest::keyClicks(lines[1], "NEUMUSTER");
        QTest::keyClick(lines[1], Qt::Key_Return);
        return true;
    }});
    ChooseMenuEntry(a);
    ASSERT_TRUE(user.Done());
    EXPECT_EQ(Node(L"ALUMUSTER"), nullptr) << "the old name is gone from the tree";
    T_TreeItem* neu = Node(L"NEUMUSTER");
    ASSERT_NE(neu, nullptr) << "the tree names the manufacturer anew";
    ClickNode(neu);
    // Node() finds the program's own tree item. The peer leads from it to the Qt item that is
    // drawn, so the new name is checked on screen as well as in the model.
    auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(SelectionTree()));
    ASSERT_TRUE(treePeer && treePeer->QtItemOf(neu));
    EXPECT_EQ(treePeer->QtItemOf(neu)->text(0), QString("NEUMUSTER"));
}

// The insulation zones are not copied: their page shows no save-as button, and New is there.
TEST_F(DesktopShownValues, AMasterDataListPageShowsNoSaveAsButton) {
    TakeAccess();
    ClickNode(KindNode(34, L"AT-FENSTER"));
    QStringList buttons;
    for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
        if (b->isVisible()) buttons << b->text();
    // Finding New shows that the page is really up; without this, the absence of save-as could
    // come from a page that had not opened.
    EXPECT_TRUE(buttons.contains(Text(L"TST_BEFEHL_1200"))) << buttons.join("|").toStdString();
    EXPECT_FALSE(buttons.contains(Text(L"TST_BEFEHL_1212"))) << buttons.join("|").toStdString();
}

// New on the additional-profile list drops down its menu: an additional profile or article.
TEST_F(DesktopShownValues, TheAdditionalProfileListsNewButtonDropsDownItsChoices) {
    TakeAccess();
    ClickNode(KindNode(47, L"AT-FENSTER"));
    QPushButton* neu = ShownButton(Text(L"TST_BEFEHL_1200"));
    ASSERT_TRUE(neu && neu->isEnabled());
    QStringList entries;
    // The menu reaches the step as a window of its own. It is closed without a choice, so nothing
    // gets created.
    T_User user({[&](QWidget* w) {
        auto* menu = qobject_cast<QMenu*>(w);
        if (!menu) return false;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) entries << a->text();
        menu->close();
        return true;
    }});
    QTest::mouseClick(neu, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(user.Done()) << "a menu dropped down";
    // Two entries in this order, with separators left out of the comparison.
    EXPECT_EQ(entries, (QStringList{Text(L"TST_BEFEHL_1370"), Text(L"TST_BEFEHL_1371")}));
}

// A type-1 muntin variant: the tabs of the other types are off and look so.
TEST_F(DesktopShownValues, TheMuntinEditorsTabsOfOtherTypesAreOff) {
    TakeAccess();
    OpenMuntin(L"001");
    QTabWidget* tabs = nullptr;
    // The editor's tabs are found by the title of the glass tab, whether or not that tab is
    // enabled, since for a type-1 variant it is expected to be off.
    for (QTabWidget* t : desktop->Window()->findChildren<QTabWidget*>())
        for (int i = 0; t->isVisible() && i < t->count(); ++i)
            if (t->tabText(i) == Text(L"TST_Glas")) tabs = t;
    ASSERT_NE(tabs, nullptr);
    QStringList an;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i) && tabs->isTabEnabled(i)) an << tabs->tabText(i);
    // Of the tabs that can be clicked, just the general one and the one for the muntin remain for
    // type 1.
    EXPECT_EQ(an, (QStringList{Text(L"TST_Allgemein"), Text(L"TST_Sprosse")}));
}

// The system colours and the system palettes carry a print text: their dialogs show its field.
TEST_F(DesktopShownValues, TheSystemColourAndPaletteDialogsShowTheirPrintText) {
    TakeAccess();
    // Command 1781 opens the system colours and 1779 the system palettes; both pass through the
    // same three steps: New in the list's dialog, reading the entry's dialog, closing the list's
    // dialog.
    for (int command : {1781, 1779}) {
        SCOPED_TRACE(command);
        QAction* a = Action(command);
        ASSERT_NE(a, nullptr);
        QStringList labels;
        bool feld = false;
        T_User user({[&](QWidget* w) {
                         auto* dlg = qobject_cast<QDialog*>(w);
                         if (!dlg) return false;
                         for (QPushButton* b : dlg->findChildren<QPushButton*>())
                             if (b->isVisible() && b->text() == Text(L"TST_BEFEHL_1200")) {
                                 // The click is posted and not made here, because New opens a
                                 // further dialog: the step has to return first so that the next
                                 // step can deal with that one. With the button as context, the
                                 // call is dropped if the button is destroyed before.
                                 QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                                 return true;
                             }
                         return false;
                     },
                     [&](QWidget* w) {
                         auto* dlg = qobject_cast<QDialog*>(w);
                         // The tree view tells the two dialogs apart: the list's dialog has one,
                         // the entry's dialog does not.
                         if (!dlg || dlg->findChildren<QPushButton*>().isEmpty() || dlg->findChild<QTreeView*>()) return false;
                         for (QLabel* l : dlg->findChildren<QLabel*>()) labels << l->text();
                         for (QPlainTextEdit* e : dlg->findChildren<QPlainTextEdit*>()) feld = feld || e->isVisible();
                         QTest::keyClick(dlg, Qt::Key_Escape);
                         return true;
                     },
                     [&](QWidget* w) {
                         // Back in the list's dialog, recognised by its tree view, which is closed
                         // so that the command's call can end.
                         if (!qobject_cast<QDialog*>(w) || !w->findChild<QTreeView*>()) return false;
                         QTest::keyClick(w, Qt::Key_Escape);
                         return true;
                     }});
        ChooseMenuEntry(a);
        ASSERT_TRUE(user.Done());
        EXPECT_TRUE(labels.contains(Text(L"TST_Drucktext"))) << labels.join("|").toStdString();
        EXPECT_TRUE(feld) << "the print text's field";
    }
}

// The presets' inner-muntin colour: its chooser comes up on the colour held, and OK without
// another choice keeps it.
TEST_F(DesktopShownValues, TheInnerMuntinColourChooserKeepsTheColourHeld) {
    TakeAccess();
    ClickNode(KindNode(59, L"AT-FENSTER"));
    QPushButton* farbe = nullptr;
    // Looks for the visible button whose text contains the colour's short name; farbe stays null
    // while no such button is on screen.
    auto suche = [&] {
        for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().contains("IS-WEISS")) farbe = b;
    };
    suche();
    // The button may sit on a tab that is not in front, so the tabs are clicked one after another
    // until the search succeeds; the test on farbe in the loop condition ends the clicking.
    for (QTabWidget* t : desktop->Window()->findChildren<QTabWidget*>())
        for (int i = 0; !farbe && t->isVisible() && i < t->count(); ++i) {
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            Settle();
            suche();
        }
    ASSERT_TRUE(farbe && farbe->isEnabled()) << "the presets show the type-5 inner-muntin colour";
    const QString vorher = farbe->text();
    QStringList gewaehlt;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        auto* rows = dlg ? dlg->findChild<QTreeView*>() : nullptr;
        // At least three rows are required, so that the selection found is one among several and
        // not the sole choice there is.
        if (!rows || rows->model()->rowCount() < 3) return false;
        // Read before a key is pressed: this is the colour the chooser itself came up on, by the
        // text in column 1.
        for (const QModelIndex& i : rows->selectionModel()->selectedRows(1)) gewaehlt << i.data().toString();
        // Return confirms without moving the selection, which is OK without another choice.
        QTest::keyClick(rows, Qt::Key_Return);
        return true;
    }});
    QTest::mouseClick(farbe, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(user.Done()) << "the chooser opened";
    EXPECT_EQ(gewaehlt, QStringList{"IS-WEISS"});
    EXPECT_EQ(farbe->text(), vorher);
    // The text is looked for among the visible buttons too, so it is the page on screen that has
    // to show the colour.
    QStringList sichtbar;
    for (QPushButton* b : desktop->Window()->findChildren<QPushButton*>())
        if (b->isVisible()) sichtbar << b->text();
    EXPECT_TRUE(sichtbar.contains(vorher));
}

// In the sash variant dialog the frame-insert buttons and, in a sash position's dialog, the
// insert buttons say what they work on, not the outer frame's mullions and doublings.
TEST_F(DesktopShownValues, TheSashDialogsInsertButtonsNameInserts) {
    TakeAccess();
    OpenSeriesSystem(83, "FL-65");
    ClickTab(Text(L"TST_Allgemein"));
    auto [varianten, v] = ShownRow(0, "FL-DREH");
    ASSERT_NE(varianten, nullptr) << "the sash variants";
    QStringList variante, position;
    // Three steps: collect the variant dialog's buttons and open an edge, collect the buttons of
    // the position dialog that follows, then close the variant dialog.
    T_User user({[&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     if (!dlg || !dlg->findChild<QTreeView*>()) return false;
                     for (QPushButton* b : dlg->findChildren<QPushButton*>())
                         if (b->isVisible()) variante << b->text();
                     // Of the dialog's lists, the one with seven or more columns is taken as that
                     // of the edges. Without it the step is not done.
                     QTreeView* kanten = nullptr;
                     for (QTreeView* t : dlg->findChildren<QTreeView*>())
                         if (t->model()->columnCount() >= 7) kanten = t;
                     if (!kanten) return false;
                     // A double click on the top edge opens its dialog.
                     QTimer::singleShot(0, kanten, [kanten] { DoubleClickViewRow(kanten, 0); });
                     return true;
                 },
                 [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     if (!dlg) return false;
                     QStringList texte;
                     for (QPushButton* b : dlg->findChildren<QPushButton*>())
                         if (b->isVisible()) texte << b->text();
                     if (texte.contains(Text(L"TST_BEFEHL_1951"))) return false;  // still the variant dialog
                     // Assigned after the variant dialog has been ruled out, so position cannot
                     // hold that dialog's buttons.
                     position = texte;
                     QTest::keyClick(dlg, Qt::Key_Escape);
                     return true;
                 },
                 &Schliessen});
    DoubleClickViewRow(varianten, v);
    ASSERT_TRUE(user.Done()) << variante.join("|").toStdString();
    for (const wchar_t* key : {L"TST_RAHMENEINLEGER_BEARBEITEN", L"TST_RAHMENEINLEGER_LEEREN", L"TST_RAHMENEINLEGER_UEBERNEHMEN"})
        EXPECT_TRUE(variante.contains(Text(key))) << variante.join("|").toStdString();
    for (const wchar_t* key : {L"TST_EINLEGERZEILE_NEU", L"TST_EINLEGERZEILE_BEARBEITEN", L"TST_EINLEGERZEILE_LOESCHEN"})
        EXPECT_TRUE(position.contains(Text(key))) << position.join("|").toStdString();
    // These captions must appear in neither dialog; the check fails as soon as one of the two
    // shows one.
    for (const wchar_t* key : {L"TST_BEFEHL_1944", L"TST_BEFEHL_1947", L"TST_BEFEHL_1941"})
        EXPECT_FALSE(variante.contains(Text(key)) || position.contains(Text(key))) << key;
}

// Taking data over into a series' sash system: the dialog is titled for system data.
TEST_F(DesktopShownValues, TheSystemsTakeOverDialogIsTitledForSystemData) {
    TakeAccess();
    ClickSeriesNode(83);
    auto [systems, row] = ShownRow(0, "FL-65");
    ASSERT_NE(systems, nullptr);
    // A single click selects the system without opening it, so the take-over button has a row to
    // work on.
    QTest::mouseClick(systems->viewport(), Qt::LeftButton, {}, systems->visualRect(systems->model()->index(row, 0)).center());
    Settle();
    QPushButton* daten = ShownButton(Text(L"TST_BEFEHL_1209"));
    ASSERT_TRUE(daten && daten->isEnabled());
    QString titel;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg) return false;
        // The title is all that is wanted; Escape then leaves the dialog without taking data over.
        titel = dlg->windowTitle();
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    }});
    QTest::mouseClick(daten, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(user.Done());
    EXPECT_EQ(titel, Text(L"TST_SYSTEMDATENUEBERNEHMEN"));
}

// The frame stile of a compound sash's stile variant: three assignments (profile number, inside,
// outside), its unit, labelled corner buttons; outside chosen and confirmed is outside again.
TEST_F(DesktopShownValues, TheFrameStileDialogOffersThreeAssignmentsAndKeepsOutside) {
    TakeAccess();
    OpenSeriesSystem(84, "VB-65");
    ClickTab(Text(L"TST_Stulp"));
    QTreeView* stulpe = nullptr;
    int stulp = -1;
    // The variant is found by its text in whichever column shows it, since neither the list nor
    // the column is fixed here; stulp keeps the row for the double click.
    for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
        for (int r = 0; v->isVisible() && r < v->model()->rowCount(); ++r)
            for (int c = 0; c < v->model()->columnCount(); ++c)
                if (v->model()->index(r, c).data().toString() == "Verbundstulp Standard") stulpe = v, stulp = r;
    ASSERT_NE(stulpe, nullptr) << "the stile variants";
    QStringList zuordnungen, labels;
    QString einheit, danach;
    // Opens the first row of the variant dialog's list: a click selects it, then Edit is posted
    // with a timer, so the calling step returns before the next dialog appears. It returns false
    // while the list is empty or Edit is not enabled, and the step then counts as not done.
    auto zeileOeffnen = [](QDialog* dlg) {
        QTreeView* verwendung = dlg->findChild<QTreeView*>();
        if (!verwendung || verwendung->model()->rowCount() == 0) return false;
        // The stile profile's row, then Edit.
        QTest::mouseClick(verwendung->viewport(), Qt::LeftButton, {}, verwendung->visualRect(verwendung->model()->index(0, 0)).center());
        Settle();
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible() && b->isEnabled() && b->text() == Text(L"TST_BEFEHL_1202")) {
                QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
                return true;
            }
        return false;
    };
    // Tells the stile's own dialog from the variant dialog behind it: it has a drop-down and no
    // list.
    auto stulpDialog = [](QWidget* w) -> QDialog* {
        auto* dlg = qobject_cast<QDialog*>(w);
        return dlg && !dlg->findChild<QTreeView*>() && dlg->findChild<QComboBox*>() ? dlg : nullptr;
    };
    // Five steps: open the row, choose outside and confirm, open the same row again, read what it
    // now shows, close the variant dialog. Opening it twice is what shows that the choice was
    // kept.
    T_User user({[&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     return dlg && dlg->findChild<QTreeView*>() && zeileOeffnen(dlg);
                 },
                 [&](QWidget* w) {
                     QDialog* dlg = stulpDialog(w);
                     if (!dlg) return false;
                     QComboBox* c = dlg->findChild<QComboBox*>();
                     for (int i = 0; i < c->count(); ++i) zuordnungen << c->itemText(i);
                     for (QLabel* l : dlg->findChildren<QLabel*>()) labels << l->text();
                     // The unit's field is recognised by its content, so einheit stays empty, and
                     // the check below fails, when no field shows the unit.
                     for (QLineEdit* l : dlg->findChildren<QLineEdit*>())
                         if (l->text() == ToQt(T_TSTFormatFactory::GibMasseinheit_Meter())) einheit = l->text();
                     c->setFocus();
                     // End moves the drop-down to its last entry, the third of the three
                     // assignments, which is outside; Return confirms the dialog.
                     QTest::keyClick(c, Qt::Key_End);
                     QTest::keyClick(dlg, Qt::Key_Return);
                     return true;
                 },
                 [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     return dlg && dlg->findChild<QTreeView*>() && zeileOeffnen(dlg);
                 },
                 [&](QWidget* w) {
                     QDialog* dlg = stulpDialog(w);
                     if (!dlg) return false;
                     // Read before a key is pressed, so it is the assignment the dialog loaded and
                     // not one chosen here.
                     danach = dlg->findChild<QComboBox*>()->currentText();
                     QTest::keyClick(dlg, Qt::Key_Escape);
                     return true;
                 },
                 &Schliessen});
    DoubleClickViewRow(stulpe, stulp);
    ASSERT_TRUE(user.Done()) << "the frame stile's dialog opened twice";
    EXPECT_EQ(zuordnungen, (QStringList{Text(L"TST_PROFILNUMMER"), Text(L"TST_INNENSEITE"), Text(L"TST_AUSSENSEITE")}));
    EXPECT_EQ(einheit, ToQt(T_TSTFormatFactory::GibMasseinheit_Meter()));
    for (const wchar_t* key : {L"TST_Verbindung90lu", L"TST_Verbindung90ro", L"TST_Verbindungnot90lu", L"TST_Verbindungnot90ro"})
        EXPECT_TRUE(labels.contains(Text(key))) << labels.join("|").toStdString();
    EXPECT_EQ(danach, Text(L"TST_AUSSENSEITE"));
}

// A main profile's variant dialog: the button under its compound components duplicates a component.
TEST_F(DesktopShownValues, TheCompoundComponentsButtonDuplicatesAComponent) {
    TakeAccess();
    OpenMainProfile(L"AT65-100");
    ClickTab(Text(L"TST_Allgemein"));
    // The profile's page can show several lists, so the right one is picked by a column heading;
    // lists without rows are passed over, since row 0 is opened below.
    QTreeView* varianten = nullptr;
    // The variant list: one of its columns tells whether a variant has compound components.
    for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
        for (int c = 0; v->isVisible() && v->model()->rowCount() > 0 && c < v->model()->columnCount(); ++c)
            if (v->model()->headerData(c, Qt::Horizontal).toString() == Text(L"ALU_VERBUNDKOMPONENTEN")) varianten = v;
    QStringList knoepfe;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg) return false;
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible()) knoepfe << b->text();
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    }});
    ASSERT_NE(varianten, nullptr) << "the profile's variants";
    DoubleClickViewRow(varianten, 0);
    ASSERT_TRUE(user.Done()) << "the variant dialog opened";
    // The button has to carry the caption for duplicating a component, and the caption of command
    // 1288 must not appear in the dialog.
    EXPECT_TRUE(knoepfe.contains(Text(L"TST_VERBUNDKOMPONENTE_DUPLIZIEREN"))) << knoepfe.join("|").toStdString();
    EXPECT_FALSE(knoepfe.contains(Text(L"TST_BEFEHL_1288"))) << knoepfe.join("|").toStdString();
}

// A coupling system saved under a new name is offered for the series' outer-frame systems: the
// activation's list is headed so.
TEST_F(DesktopShownValuesKS, TheCouplingActivationHeadsItsListOuterFrameSystems) {
    TakeAccess();
    ClickNode(KindNode(57, L"AT-FENSTER"));
    auto [systems, row] = ShownRow(0, "KS-MUSTER");
    ASSERT_NE(systems, nullptr);
    // Selects the system without opening it, so that save-as copies this one.
    QTest::mouseClick(systems->viewport(), Qt::LeftButton, {}, systems->visualRect(systems->model()->index(row, 0)).center());
    Settle();
    QPushButton* speichern = ShownButton(Text(L"TST_BEFEHL_1212"));
    ASSERT_TRUE(speichern && speichern->isEnabled());
    QStringList labels;
    // Two dialogs in turn: the one asking for the name, recognised by its line field, and the
    // activation, recognised by its list.
    T_User user({[&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     QLineEdit* name = dlg ? dlg->findChild<QLineEdit*>() : nullptr;
                     if (!name) return false;
                     name->setFocus();
                     // Selecting the whole text first makes the typed name replace whatever the
                     // field proposes; otherwise the two would run together.
                     name->selectAll();
                     QTest::keyClicks(name, "KS-NEU");
                     QTest::keyClick(name, Qt::Key_Return);
                     return true;
                 },
                 [&](QWidget* w) {
                     auto* dlg = qobject_cast<QDialog*>(w);
                     if (!dlg || !dlg->findChild<QTreeView*>()) return false;
                     for (QLabel* l : dlg->findChildren<QLabel*>()) labels << l->text();
                     // Escape leaves the activation without a choice; the labels read before are
                     // all the test needs.
                     QTest::keyClick(dlg, Qt::Key_Escape);
                     return true;
                 }});
    QTest::mouseClick(speichern, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(user.Done()) << "the copy was offered for activation";
    EXPECT_TRUE(labels.contains(Text(L"TST_BLENDRAHMENSYSTEME"))) << labels.join("|").toStdString();
    EXPECT_FALSE(labels.contains(Text(L"TST_Fluegelsysteme")));
}

// The condition of an additional profile: Delete on its focused attribute button empties the
// attribute; Delete while the formula field has the focus leaves it.
TEST_F(DesktopShownValues, DeleteOnAFocusedChooseButtonEmptiesItsChoice) {
    TakeAccess();
    OpenMainProfile(L"AT65-100");
    ClickTab(Text(L"TST_Zusatzprofile"));
    auto [list, row] = ShownRow(1, "ZP-ABDECK");
    ASSERT_NE(list, nullptr);
    // The text the button shows when no attribute is set, which is what it has to return to after
    // Delete.
    const QString none = Text(L"TST_KeinEintrag");
    // Set by the first step and used by the later ones, which tell the profile's dialog from the
    // chooser by comparing a window with attribut->window().
    QPushButton* attribut = nullptr;
    QString chosen, afterChoice, afterDeleteElsewhere, afterDelete;
    // Finds a button of the running dialog by the program's id and returns the Qt button that
    // displays it, or null when no dialog runs or none has that id.
    auto button = [this](int id) -> QPushButton* {
        T_DialogWindow* dlg = T_Pac_Basis::RunningDialog();
        T_PushButton* b = dlg ? FindWidget<T_PushButton>(*dlg, [id](T_PushButton& p) { return p.GetId() == id; }) : nullptr;
        return b ? Peer<QPushButton>(b) : nullptr;
    };
    T_User user({
        [&](QWidget* w) {
            if (!qobject_cast<QDialog*>(w) || !(attribut = button(24))) return false;
            // The chooser opens from the press, outside this step.
            QTimer::singleShot(0, attribut, [b = attribut] { QTest::mouseClick(b, Qt::LeftButton); });
            return true;
        },
        [&](QWidget* w) {
            QTreeView* rows = ShownList(w);
            // The chooser is a window other than the button's own and has rows to choose from;
            // otherwise the step waits.
            if (!rows || w == attribut->window() || rows->model()->rowCount() == 0) return false;
            // Takes the last row and remembers its text, which the button must show once OK has
            // been clicked.
            const int last = rows->model()->rowCount() - 1;
            chosen = rows->model()->index(last, 0).data().toString();
            ClickRow(rows, last);
            ClickOk(w);
            return true;
        },
        [&](QWidget* w) {
            // The chooser has closed and the profile's dialog is in front again.
            if (w != attribut->window()) return false;
            Settle();
            afterChoice = attribut->text();
            // Looks for a field that can really be typed in, as the place where Delete must not
            // touch the attribute.
            QLineEdit* field = nullptr;
            for (QLineEdit* l : w->findChildren<QLineEdit*>())
                if (l->isVisible() && l->isEnabled() && !l->isReadOnly()) field = l;
            if (field) {
                field->setFocus(Qt::TabFocusReason);
                // With the cursor at the end, Delete has no character to remove, so the field's
                // own text stays as it is and just the effect on the button is tested.
                field->end(false);
                QTest::keyClick(field, Qt::Key_Delete);
                Settle();
            }
            afterDeleteElsewhere = attribut->text();
            // The same key again, now with the focus on the button; the focus is the sole
            // difference between the two attempts.
            attribut->setFocus(Qt::TabFocusReason);
            Settle();
            QTest::keyClick(attribut, Qt::Key_Delete);
            Settle();
            afterDelete = attribut->text();
            EscapeAndDrop(w);
            return true;
        },
    });
    DoubleClickViewRow(list, row);
    Settle();
    ASSERT_TRUE(user.Done()) << "the dialog, its attribute chooser and the key were all reached";
    // An empty text would make the comparison with the button meaningless, so the chosen row must
    // have had one.
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(afterChoice, chosen) << "the button shows the attribute chosen";
    EXPECT_EQ(afterDeleteElsewhere, chosen) << "Delete in another field leaves the attribute";
    EXPECT_EQ(afterDelete, none) << "Delete on the focused button empties it";
}
