/*
 * Drives real Qt widgets with simulated mouse and key input and compares them with the headless
 * widgets they stand for. The QtPeers tests hang headless widgets under root, call Show and fetch
 * the Qt side through Peer; Settle follows a gesture, and renderer.Flush or Settle follows a
 * change made in code, before the other side is read. Where a modal box is expected, a T_User with
 * its steps is set up beforehand, because the call that opens the box returns only once it is
 * answered. The DesktopProgram tests start the whole program and compare its window with the
 * headless main window and the archive in the user settings. The active command target is shared
 * by the process, so tests that replace it put the command manager back.
 */
#include "host/tests/DesktopTestSupport.h"
#include "platform/widgets/Grid.h"
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <functional>
#ifndef PEXUM_BINARY_DIR
// Lets the code compile when the build sets no folder; the tour then falls back to "tour" below
// the working directory.
#define PEXUM_BINARY_DIR "."
#endif

namespace fs = std::filesystem;

namespace {

// Serves as the refusing party in the edit and grid tests: "12" and "7" pass, "ab" does not.
class T_DigitsOnly : public T_Validator {
public:
    // An empty text passes, since all_of holds for an empty range. The comparison takes ASCII
    // digits only, so a sign, a blank or a decimal point is refused as well.
    bool IsAcceptable(const T_LStringW& t) const override {
        return std::all_of(t.begin(), t.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    }
};

}  // namespace

// ---- widget peers on a tree of their own


// Every read-only field, one line or several, is drawn the same before and after the user
// clicks into it: no editing frame, and typing changes nothing.
TEST_F(QtPeers, AReadOnlyFieldClickedIntoKeepsItsLook) {
    // One field per kind of peer: the loop further down has to cope with a plain widget as well as
    // with a scroll area.
    auto* line = root->AddChild(std::make_unique<T_Edit>(root.get(), 1));
    auto* multi = root->AddChild(std::make_unique<T_Edit>(root.get(), 2));
    multi->SetMultiLine(true);
    auto grid = std::make_unique<T_GridLayout>(2, 1);
    grid->Add(line, 0, 0);
    grid->Add(multi, 1, 0);
    root->SetLayout(std::move(grid));
    for (T_Edit* e : {line, multi}) {
        e->SetText(L"Muster");
        e->SetReadOnly(true);
    }
    Show();
    host->activateWindow();
    // Qt gives keyboard focus only inside the active window; without this wait the hasFocus check
    // after the click could fail for reasons outside the field.
    ASSERT_TRUE(QTest::qWaitForWindowActive(host.get()));
    for (T_Edit* e : {line, multi}) {
        QWidget* w = renderer.PeerOf(e);
        ASSERT_NE(w, nullptr);
        // Both fields run through the same checks, so a failure message needs the peer's class to
        // tell which of them it was.
        SCOPED_TRACE(w->metaObject()->className());
        // The window gave the focus to its first field: the look before the click is without it.
        w->clearFocus();
        Settle();
        ASSERT_FALSE(w->hasFocus());
        const QImage before = w->grab().toImage();
        // A scroll area takes its mouse events on the viewport, not on the outer widget. A field
        // that is no scroll area is clicked directly.
        QWidget* target = qobject_cast<QAbstractScrollArea*>(w) ? qobject_cast<QAbstractScrollArea*>(w)->viewport() : w;
        QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center());
        Settle();
        EXPECT_TRUE(w->hasFocus());
        // QImage compares size and pixels, so a changed frame or background fails here even where
        // no property of the widget differs.
        EXPECT_TRUE(w->grab().toImage() == before) << "the clicked field is drawn as an editable one";
        // The field still has the focus from the click, so the key does arrive; it is the
        // read-only state that must keep "x" out.
        QTest::keyClicks(w, "x");
        Settle();
        EXPECT_EQ(e->GetText(), T_LStringW(L"Muster"));
    }
}

// Typed text stays in the QLineEdit until Return finishes it. Then "12" passes the validator and
// is stored, while "ab" is refused, reported in an event of its own and overwritten with "12".
// SetText in code goes the other way and needs a flush to show.
TEST_F(QtPeers, EditRefusedByItsValidatorShowsTheFieldsOwnTextAgain) {
    auto* label = root->AddChild(std::make_unique<T_Label>(root.get(), 1));
    auto* edit = root->AddChild(std::make_unique<T_Edit>(root.get(), 2));
    auto grid = std::make_unique<T_GridLayout>(1, 2);
    grid->Add(label, 0, 0);
    grid->Add(edit, 0, 1);
    root->SetLayout(std::move(grid));
    label->SetText(L"Nummer");
    edit->SetValidator(std::make_shared<T_DigitsOnly>());
    std::vector<T_LStringW> finished, refused;
    edit->AddListener(EVT_NOTIFY, EV_EDITFINISHED, [&](T_Event& e) { finished.push_back(e.text); });
    edit->AddListener(EVT_NOTIFY, EV_INPUTREFUSED, [&](T_Event& e) { refused.push_back(e.text); });
    Show();
    auto* line = Peer<QLineEdit>(edit);
    ASSERT_NE(line, nullptr);
    // Captions beside their fields: same row, caption on the left.
    QLabel* caption = Peer<QLabel>(label);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->text(), QString("Nummer"));
    EXPECT_LT(caption->geometry().right(), line->geometry().left());
    // Caption and field differ in height, so their centres may lie a few pixels apart; up to 4
    // still counts as the same row.
    EXPECT_NEAR(caption->geometry().center().y(), line->geometry().center().y(), 4);

    line->setFocus();
    QTest::keyClicks(line, "12");
    QTest::keyClick(line, Qt::Key_Return);
    Settle();
    EXPECT_EQ(edit->GetText(), T_LStringW(L"12"));
    EXPECT_TRUE(edit->IsModified());
    ASSERT_EQ(finished.size(), 1u);

    // With the old text selected, the typed letters replace it. Otherwise the field would hold
    // "12ab", and the refused text compared below would be a different one.
    line->selectAll();
    QTest::keyClicks(line, "ab");
    QTest::keyClick(line, Qt::Key_Return);
    Settle();
    EXPECT_EQ(edit->GetText(), T_LStringW(L"12")) << "the validator refused";
    EXPECT_EQ(line->text(), QString("12")) << "the refused text is replaced by the field's own";
    // One refusal in all, so the earlier "12" caused none. The event carries the refused text, not
    // the one the field went back to.
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0], T_LStringW(L"ab"));

    edit->SetText(L"34");
    renderer.Flush();
    EXPECT_EQ(line->text(), QString("34"));
    // Set on the root and not on the edit, so the field must take the state over from its parent.
    root->SetReadOnly(true);
    renderer.Flush();
    EXPECT_TRUE(line->isReadOnly()) << "a read-only page makes its fields read-only";
}

// Goes round in both directions: clicks in Qt sort, select and open in the T_ListView, then rows
// and a selection set on the T_ListView arrive in the Qt model. Row numbers in the events are
// places in the order shown at that moment, not in the order the rows were set.
TEST_F(QtPeers, ListViewFollowsAndDrivesTheHeadlessList) {
    auto* list = root->AddChild(std::make_unique<T_ListView>(root.get(), 5));
    list->SetColumns({{L"Name", 150, false}, {L"Nr", 80, true}});
    list->SetRows({T_ListItem({L"Beta", L"10"}), T_ListItem({L"alpha", L"9"}), T_ListItem({L"Gamma", L"100"})});
    std::vector<int> selected, opened;
    list->AddListener(EVT_NOTIFY, EV_SELCHANGED, [&](T_Event& e) { selected.push_back(e.row); });
    list->AddListener(EVT_NOTIFY, EV_DBLCLICKED, [&](T_Event& e) { opened.push_back(e.row); });
    Show();
    auto* tree = Peer<QTreeView>(list);
    ASSERT_NE(tree, nullptr);
    auto text = [tree](int row, int col = 0) { return tree->model()->index(row, col).data().toString(); };
    ASSERT_EQ(tree->model()->rowCount(), 3);
    EXPECT_EQ(tree->model()->headerData(1, Qt::Horizontal).toString(), QString("Nr"));
    EXPECT_EQ(tree->header()->sectionSize(0), 150);
    EXPECT_GT(tree->height(), 300) << "a list fills its area";

    // Sorting by a header click: numeric columns compare as numbers.
    QHeaderView* header = tree->header();
    // The header takes clicks on its viewport. Ten pixels past the section's left edge keeps clear
    // of the border, where a press would begin to resize a column instead of sorting.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 10, header->height() / 2));
    Settle();
    EXPECT_EQ(list->GetSortColumn(), 1);
    EXPECT_TRUE(list->IsSortAscending());
    // By number the order is 9, 10, 100, so alpha leads; as text it would be 10, 100, 9 and Beta
    // would. GetRow(0) gives alpha too, so the headless rows were reordered and not merely their
    // display.
    EXPECT_EQ(list->GetRow(0).GetColumnText(0), T_LStringW(L"alpha"));
    EXPECT_EQ(text(0), QString("alpha"));
    EXPECT_EQ(text(2), QString("Gamma"));
    EXPECT_EQ(header->sortIndicatorSection(), 1);

    // Taken after the sort, so this is the row of Beta. Nothing moves before the double click,
    // which can use the same rectangle.
    QRect second = tree->visualRect(tree->model()->index(1, 0));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, second.center());
    Settle();
    EXPECT_EQ(list->GetSelection(), std::vector<int>{1});
    ASSERT_FALSE(selected.empty());
    EXPECT_EQ(selected.back(), 1);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, second.center());
    Settle();
    // Just one entry: the single click before it selected the row but did not open it.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], 1);

    // Headless changes come over: new rows, a selection set by a view.
    list->SetRows({T_ListItem({L"Delta", L"1"})});
    // Selections go by row number, so 0 means Delta only once the new rows are in place.
    list->SetSelection({0});
    renderer.Flush();
    ASSERT_EQ(tree->model()->rowCount(), 1);
    EXPECT_EQ(text(0), QString("Delta"));
    EXPECT_TRUE(tree->selectionModel()->isRowSelected(0, {}));
}

// A panel loaded into what is already shown (a profile tab opened in the window) makes each
// field as the panel declares it: the print text is a multi-line editor, not a one-line field.
TEST_F(QtPeers, APanelLoadedWhileShownMakesItsMultiLineFieldsMultiLine) {
    // Shown while still empty, so the panel's fields join a tree whose window is already up.
    // Loading before Show would go the ordinary way and not cover this case.
    Show();
    ASSERT_TRUE(TGetResource().LoadPanel(L"ALU_EINFACHPROFIL_ALLGEMEIN", *root));
    renderer.Flush();
    Settle();
    auto* printText = root->Find<T_MultilanguageRTF>(24);
    ASSERT_NE(printText, nullptr);
    QWidget* box = Peer<QWidget>(printText);
    ASSERT_NE(box, nullptr);
    // The peer is taken as a plain QWidget and the editor looked for below it, since findChild
    // does not consider the widget it is called on. The peer may therefore be a container around
    // the editor.
    EXPECT_NE(box->findChild<QPlainTextEdit*>(), nullptr) << "a multi-line editor";
    auto* name = root->Find<T_Edit>(5);
    ASSERT_NE(name, nullptr);
    EXPECT_NE(Peer<QLineEdit>(name), nullptr) << "a one-line field stays one";
}

// A cell with a choose button shows "…" at its right end. Pressed on the cell or on the cell's
// editor it reaches the grid as a press, with what was typed; the editor hands nothing over itself.
TEST_F(QtPeers, GridChooseButtonPressesOnTheCellAndOnItsEditor) {
    auto* grid = root->AddChild(std::make_unique<T_GridWidget>(root.get(), 6));
    // Grid row 0 holds the captions and is not a row of the table's own: grid cell (1, 2) is table
    // item (0, 2). Column numbers are the same on both sides.
    grid->SetSize(2, 3);
    grid->SetCellText(0, 1, L"Preis");
    grid->SetCellText(0, 2, L"Gruppe");
    grid->SetCellStyle(1, 1, {T_GridWidget::STYLE_EDIT, true, 0, 5, {}, std::make_shared<T_DigitsOnly>()});
    // The fourth value limits the text length; the editor of this cell must report a maxLength of
    // 3 further down.
    grid->SetCellStyle(1, 2, {T_GridWidget::STYLE_CHOOSE, true, 0, 3, {}, {}});
    grid->SetCellText(1, 1, L"7");
    grid->SetCellText(1, 2, L"A");
    // All three listeners write to one log, so the comparison covers the order of the events as
    // well as their number.
    std::vector<std::string> seen;
    grid->AddListener(EVT_REQUEST, EVC_GRID_VALIDATE, [&](T_Event& e) { seen.push_back("validate " + std::to_string(e.key)); });
    grid->AddListener(EVT_REQUEST, EVC_GRID_CHANGE, [&](T_Event& e) {
        seen.push_back("change " + e.text.ToUtf8());
        // Blocking keeps the typed text out of the cell, which is why the press that follows still
        // reports "B" and not "XY". The cast relies on this event being sent as a request.
        static_cast<T_RequestEvent&>(e).BlockEvent();
    });
    // Plays the part of a chooser: it writes its choice to the cell the event names. Row and
    // column are the grid's numbers, so the change shows in table item (0, 2).
    grid->AddListener(EVT_NOTIFY, EVC_GRID_BUTTON, [&](T_Event& e) {
        seen.push_back("button " + e.text.ToUtf8());
        grid->SetCellText(e.row, e.column, L"B");
    });
    Show();
    auto* table = Peer<QTableWidget>(grid);
    ASSERT_NE(table, nullptr);
    const QRect cell = table->visualRect(table->model()->index(0, 2));
    // The two clicks below land 3 pixels inside the left and the right edge. In a very narrow cell
    // both could hit the button.
    ASSERT_GT(cell.width(), 20);

    // On the cell: a click at its right end presses, one on its text does not.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 3, cell.center().y()));
    Settle();
    EXPECT_TRUE(seen.empty());
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(cell.right() - 3, cell.center().y()));
    Settle();
    // The event took "A" along before the listener wrote "B". The first click, on the text, left
    // no entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"button A"}));
    EXPECT_EQ(table->item(0, 2)->text(), QString("B"));

    // On the editor: the typed text goes with the press, as ended by the button.
    seen.clear();
    table->editItem(table->item(0, 2));
    // The item view makes its editor a child of the viewport, and only while editing. As one
    // editor is open, the first line edit found is the right one.
    auto* line = table->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->maxLength(), 3);
    line->setText("XY");
    auto* button = line->findChild<QToolButton*>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    // The typed text is validated first, with key 1, then offered as the change "XY", which the
    // listener blocks, and only then is the press reported with what the cell still holds, "B".
    EXPECT_EQ(seen, (std::vector<std::string>{"validate 1", "change XY", "button B"}));
    EXPECT_EQ(grid->GetCellText(1, 2), L"B");
    EXPECT_EQ(table->item(0, 2)->text(), QString("B"));

    // A text the cell's validator refuses is replaced by the cell's own at once.
    seen.clear();
    table->item(0, 1)->setText("ab");
    Settle();
    EXPECT_EQ(grid->GetCellText(1, 1), L"7");
    EXPECT_EQ(table->item(0, 1)->text(), QString("7"));
    // The validator comes before the listeners: for "ab" neither the validate nor the change
    // request is sent.
    EXPECT_TRUE(seen.empty());
}

// A row's background is the one its list's listeners give when Qt draws it.
TEST_F(QtPeers, ListRowsAreDrawnWithTheBackgroundTheirListGives) {
    auto* list = root->AddChild(std::make_unique<T_ListView>(root.get(), 5));
    list->SetColumns({{L"Name", 150, false}, {L"Nr", 80, true}});
    // The number in each row's data, 0 or 1, is what the listener below goes by.
    list->SetRows({T_ListItem({L"a", L"1"}, {T_ID(), 0}), T_ListItem({L"b", L"2"}, {T_ID(), 1})});
    list->AddListener(EVT_REQUEST, EVC_LIST_BACKGROUND, [list](T_Event& e) {
        // Both rows count as answered, but only the one with value 1 gets a colour. Where the
        // colour is left alone the model returns an invalid value, and the view falls back to its
        // own background.
        e.SetProcessed();
        if (list->GetRow(e.row).data.value == 1) e.colour = 0xE1FFE1;
    });
    Show();
    auto* tree = Peer<QTreeView>(list);
    ASSERT_NE(tree, nullptr);
    auto background = [tree](int row, int col) { return tree->model()->index(row, col).data(Qt::BackgroundRole); };
    EXPECT_FALSE(background(0, 0).isValid()) << "the list's own colours";
    ASSERT_TRUE(background(1, 1).canConvert<QBrush>());
    // 0xE1 is 14 * 16 + 1 = 225 and 0xFF is 255. Red and blue are equal here, so the order of the
    // colour bytes plays no part in the result.
    EXPECT_EQ(background(1, 1).value<QBrush>().color(), QColor(225, 255, 225));
    // The mark follows the row's data, not its place.
    list->RowRef(0).data.value = 1;
    list->RowRef(1).data.value = 0;
    // The two values were swapped inside the rows, with no SetRows and no call that names a
    // colour; the flush must still lead to the listener being asked again.
    renderer.Flush();
    EXPECT_EQ(background(0, 0).value<QBrush>().color(), QColor(225, 255, 225));
    EXPECT_FALSE(background(1, 0).isValid());
}

// Texts a column or the tree is too narrow for are cut on screen; the tooltip gives them whole.
TEST_F(QtPeers, CutTextsOfListsAndTreesShowWholeInTheirTooltip) {
    auto* list = root->AddChild(std::make_unique<T_ListView>(root.get(), 5));
    // Forty pixels are too few for the long caption as well as for the long cell text, so both
    // really are cut.
    list->SetColumns({{L"Correction of the cut", 40, true}, {L"Name", 40, false}});
    list->SetRows({T_ListItem({L"1.50", L"Permitted main profiles of the series"}, {T_ID(), 0})});
    auto* tree = root->AddChild(std::make_unique<T_TreeView>(root.get(), 6));
    tree->AddRoot(std::make_unique<T_TreeItem>(L"Reference table of two-colour finishes"));
    Show();
    auto* qList = Peer<QTreeView>(list);
    ASSERT_NE(qList, nullptr);
    EXPECT_EQ(qList->model()->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), QString("Correction of the cut"));
    EXPECT_EQ(qList->model()->index(0, 1).data(Qt::ToolTipRole).toString(), QString("Permitted main profiles of the series"));
    auto* qTree = Peer<QTreeWidget>(tree);
    ASSERT_NE(qTree, nullptr);
    ASSERT_EQ(qTree->topLevelItemCount(), 1);
    EXPECT_EQ(qTree->topLevelItem(0)->toolTip(0), QString("Reference table of two-colour finishes"));
}

// A long list is shown through a model over the headless rows: every change of the rows shows,
// whatever changed (texts, order, count, check marks), and the user's check reaches the list.
TEST_F(QtPeers, ALongListShowsEveryChangeOfItsRows) {
    auto* list = root->AddChild(std::make_unique<T_ListView>(root.get(), 5));
    list->SetColumns({{L"Name", 150, false}, {L"Nr", 80, true}});
    list->SetMultiSelect(true);
    // The expectations below are worked out from n: the names run from P-0 to P-99999, and the
    // last row is n - 1.
    const int n = 100000;
    T_ListItemList rows;
    for (int i = 0; i < n; ++i) {
        T_ListItem r({L"P-" + T_LStringW::Number(static_cast<long long>(i)), T_LStringW::Number(static_cast<long long>(i % 97))});
        r.checkable = true;
        rows.push_back(std::move(r));
    }
    list->SetRows(std::move(rows));
    // Selected before the window is shown, and at the far end of the list, so the first display
    // has to take the selection over and scroll down to it.
    list->SetSelection({n - 2, n - 1});
    Show();
    auto* tree = Peer<QTreeView>(list);
    ASSERT_NE(tree, nullptr);
    // A QTreeWidget is a QTreeView too, so the Peer call above would accept either. Only this cast
    // tells a view over a model from a widget with its own items.
    EXPECT_EQ(qobject_cast<QTreeWidget*>(tree), nullptr) << "no item per row";
    // Fetched once and used to the end: the changes must come through this same model. Swapping
    // the model for another would leave this pointer behind.
    QAbstractItemModel* m = tree->model();
    auto text = [m](int row, int col = 0) { return m->index(row, col).data().toString(); };
    ASSERT_EQ(m->rowCount(), n);
    EXPECT_EQ(text(n - 1), QString("P-99999"));
    EXPECT_TRUE(tree->selectionModel()->isRowSelected(n - 1, {}) && tree->selectionModel()->isRowSelected(n - 2, {}));
    EXPECT_FALSE(tree->selectionModel()->isRowSelected(0, {}));
    EXPECT_TRUE(tree->viewport()->rect().intersects(tree->visualRect(m->index(n - 1, 0)))) << "the selection is scrolled to";

    // One change to the headless list and what the model must show after the next flush.
    struct Case {
        const char* what;
        std::function<void()> change;
        // The row count expected afterwards; then come the row to read and the text of its first
        // column.
        int rows;
        int row;
        QString shown;
    };
    // The cases build on one another and cannot be reordered. Sorting downwards puts P-99999
    // first; removing it leaves n - 1 rows led by P-99998; the added row brings the count back to
    // n and stays last at n - 1, although the list was sorted; RowRef(1) then renames the second
    // row without a call on the list.
    const Case cases[] = {
        {"a cell's text", [&] { list->SetCellText(5, 0, L"Neu"); }, n, 5, "Neu"},
        {"the order", [&] { list->SortByColumn(0, false); }, n, 0, "P-99999"},
        {"a row removed", [&] { list->RemoveRow(0); }, n - 1, 0, "P-99998"},
        {"a row added", [&] { list->AddRow(T_ListItem({L"Zuletzt", L"1"})); }, n, n - 1, "Zuletzt"},
        {"a row changed in place", [&] { list->RowRef(1).texts[0] = L"Anders"; }, n, 1, "Anders"},
        {"all rows anew", [&] { list->SetRows({T_ListItem({L"Einzig", L"2"})}); }, 1, 0, "Einzig"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        renderer.Flush();
        // Stops the test on a wrong count, since the later cases and the row numbers they use
        // would no longer fit.
        ASSERT_EQ(m->rowCount(), c.rows);
        EXPECT_EQ(text(c.row), c.shown);
    }

    // The user ticks the row with the space key.
    list->RowRef(0).checkable = true;
    renderer.Flush();
    EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Unchecked);
    tree->setFocus();
    // The space key acts on the current index, so the row has to be made current first.
    tree->setCurrentIndex(m->index(0, 0));
    QTest::keyClick(tree, Qt::Key_Space);
    Settle();
    EXPECT_TRUE(list->GetRow(0).checked);
    EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), Qt::Checked);
}

// Follows a right click through the whole chain: the row is selected, the list's menu opens with
// entries enabled as the active target says, and the clicked entry is executed by that target.
TEST_F(QtPeers, RightClickOnARowOffersTheContextMenuWithItsEnabling) {
    auto* list = root->AddChild(std::make_unique<T_ListView>(root.get(), 5));
    list->SetColumns({{L"Name", 150, false}});
    list->SetRows({T_ListItem({L"eins"}), T_ListItem({L"zwei"})});
    auto menu = std::make_unique<T_PopupMenu>();
    T_MenuItem a, b;
    a.commandId = 1200;
    a.text = L"Neu";
    b.commandId = 1201;
    b.text = L"Löschen";
    menu->Append(a);
    menu->Append(b);
    list->SetContextMenu(std::move(menu));
    T_FakeTarget target;
    // Only 1200 is enabled, so 1201 has to be offered but greyed out.
    target.enabled = {1200};
    // The active target is a global pointer, here to a local object. It must be set back before
    // that object goes, which the last line of the test does.
    ICommandTarget::SetActive(&target);
    T_QtModalDriver driver(renderer);
    // Declared after the driver and therefore destroyed before it, so the scope does not outlive
    // the driver it was given.
    T_DriverScope scope(&driver);
    Show();
    auto* tree = Peer<QTreeView>(list);
    ASSERT_NE(tree, nullptr);

    // Starts as true, so the check at the end also fails when the entry is not in the menu at all.
    bool deleteWasOffered = true;
    // In place before the event is sent, so it is there when the popup opens. A step returns false
    // for a widget it is not waiting for and true once it has done its part.
    T_User user({[&](QWidget* w) {
        auto* popup = qobject_cast<QMenu*>(w);
        if (!popup) return false;
        for (QAction* act : popup->actions())
            if (act->text() == QString("Löschen")) deleteWasOffered = act->isEnabled();
        // A second pass over the entries, because the click closes the menu: the state of the
        // other entry has to be read before that.
        for (QAction* act : popup->actions())
            if (act->text() == QString("Neu")) QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(act).center());
        return true;
    }});
    QRect second = tree->visualRect(tree->model()->index(1, 0));
    // Sent straight to the viewport with the local position and its global counterpart, as a right
    // click with the mouse would give them.
    QContextMenuEvent ev(QContextMenuEvent::Mouse, second.center(), tree->viewport()->mapToGlobal(second.center()));
    QApplication::sendEvent(tree->viewport(), &ev);
    Settle();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(list->GetSelection(), std::vector<int>{1}) << "a right click selects its row";
    EXPECT_FALSE(deleteWasOffered) << "a disabled command is shown disabled";
    EXPECT_EQ(target.executed, std::vector<int>{1200});
    ICommandTarget::SetActive(&TGetCommandManager());
}

// The container counts its tabs from 1 and QTabWidget from 0: tab 1 is index 0, and the hidden tab
// 4 is index 3. A hidden tab keeps its place, so the two always differ by one.
TEST_F(QtPeers, TabChangeRefusedByThePageKeepsTheTab) {
    auto* tabs = root->AddChild(std::make_unique<T_TabContainer>(root.get(), 10));
    for (int i = 0; i < 4; ++i) {
        T_Widget* page = tabs->AddChild(std::make_unique<T_Panel>(tabs, 11 + i));
        tabs->AddTab(page, T_LStringW(L"Seite ") + T_LStringW::Number(i + 1));
    }
    tabs->HideTab(4);
    // The tab in the event is the one asked for. Blocking the request for 2 refuses "Seite 2",
    // while the others can be opened.
    tabs->AddListener(EVT_REQUEST, EV_TABCHANGE, [](T_Event& e) {
        if (e.tab == 2) static_cast<T_RequestEvent&>(e).BlockEvent();
    });
    Show();
    auto* qt = Peer<QTabWidget>(tabs);
    ASSERT_NE(qt, nullptr);
    ASSERT_EQ(qt->count(), 4);
    EXPECT_EQ(qt->tabText(1), QString("Seite 2"));
    EXPECT_FALSE(qt->isTabVisible(3)) << "a hidden tab is hidden";
    EXPECT_EQ(qt->currentIndex(), 0);

    QTabBar* bar = qt->tabBar();
    // QTabBar switches by itself when clicked. After a refusal it must therefore be turned back to
    // index 0; leaving it alone would show a page the container did not open.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    Settle();
    EXPECT_EQ(tabs->GetActiveTab(), 1);
    EXPECT_EQ(qt->currentIndex(), 0) << "the refused change goes back";

    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center());
    Settle();
    EXPECT_EQ(tabs->GetActiveTab(), 3);
    EXPECT_EQ(qt->currentIndex(), 2);

    tabs->ShowTab(4);
    // Made visible first and active second; one flush then carries both over to Qt.
    tabs->SetActiveTab(4);
    renderer.Flush();
    EXPECT_TRUE(qt->isTabVisible(3));
    EXPECT_EQ(qt->currentIndex(), 3);
}

// Two panels lie in the same cell of a one-by-one grid and take turns. The hidden one must not
// claim room, or the list in the shown one would not reach its height.
TEST_F(QtPeers, OnlyTheVisibleWidgetOfASharedCellShows) {
    auto* a = root->AddChild(std::make_unique<T_Panel>(root.get(), 1));
    auto* b = root->AddChild(std::make_unique<T_Panel>(root.get(), 2));
    auto grid = std::make_unique<T_GridLayout>(1, 1);
    grid->Add(a, 0, 0);
    grid->Add(b, 0, 0);
    root->SetLayout(std::move(grid));
    auto* listA = a->AddChild(std::make_unique<T_ListView>(a, 3));
    auto* labelB = b->AddChild(std::make_unique<T_Label>(b, 4));
    labelB->SetText(L"B");
    b->SetVisible(false);
    Show();
    EXPECT_TRUE(Peer(a)->isVisible());
    EXPECT_FALSE(Peer(b)->isVisible());
    EXPECT_GT(Peer(listA)->height(), 300) << "the shown panel has the whole cell";

    // The swap is made on the headless panels alone; the Qt widgets follow in the Settle below.
    a->SetVisible(false);
    b->SetVisible(true);
    Settle();
    EXPECT_FALSE(Peer(a)->isVisible());
    EXPECT_TRUE(Peer(b)->isVisible());
    EXPECT_LT(Peer(labelB)->y(), 40) << "fields keep to the top of the panel";

    // Widgets added later (a view loading its panel) get peers at once.
    auto* edit = b->AddChild(std::make_unique<T_Edit>(b, 5));
    // Makes a layout only where the panel has none yet. The void() arm does nothing and is there
    // because both arms of the conditional need the same type.
    b->GetLayout() ? void() : b->SetLayout(std::make_unique<T_GridLayout>(1, 1));
    b->GetLayout()->Add(edit, 1, 0);
    edit->SetText(L"später");
    Settle();
    ASSERT_NE(Peer<QLineEdit>(edit), nullptr);
    EXPECT_EQ(Peer<QLineEdit>(edit)->text(), QString("später"));
    EXPECT_TRUE(Peer(edit)->isVisible());
    // And a removed widget takes its peer with it.
    b->RemoveChild(edit);
    Settle();
    // After the removal the test uses edit merely as the key of the lookup; the widget behind it
    // must not be read any more.
    EXPECT_EQ(renderer.PeerOf(edit), nullptr);
}

namespace {
// Stands in for a costly source of children and records how often it is asked. Each call adds two
// items without looking at those already there, so a second call would show as four children.
class T_CountingFiller : public T_TreeItemFiller {
public:
    // Mutable because FillChildren is const in the interface and still has to count.
    mutable int calls = 0;
    void FillChildren(T_TreeItem& item) const override {
        ++calls;
        item.AddChild(std::make_unique<T_TreeItem>(L"Kind 1", 1));
        item.AddChild(std::make_unique<T_TreeItem>(L"Kind 2", 1));
    }
};
}  // namespace

TEST_F(QtPeers, TreeOpensDeferredChildrenAndSelectsThroughQt) {
    auto* tree = root->AddChild(std::make_unique<T_TreeView>(root.get(), 7));
    auto pictures = std::make_unique<T_PictureList>(16, 16, 2);
    // The order of loading matters: the items below name their picture by number, 0 for the folder
    // and 1 for the sheet.
    pictures->Load(L"GP_EXP_TREE");
    pictures->Load(L"GP_SHEET1");
    tree->SetPictureList(std::move(pictures));
    T_CountingFiller filler;
    T_TreeItem* folder = tree->AddRoot(std::make_unique<T_TreeItem>(L"Ordner", 0));
    // The folder is given the address of a local object, so the filler has to be alive when the
    // folder is opened.
    folder->SetDeferredChildren(&filler);
    tree->AddRoot(std::make_unique<T_TreeItem>(L"Blatt", 1));
    std::vector<void*> chosen;
    tree->AddListener(EVT_NOTIFY, EV_SELCHANGED, [&](T_Event& e) { chosen.push_back(e.item); });
    Show();
    auto* qt = Peer<QTreeWidget>(tree);
    ASSERT_NE(qt, nullptr);
    ASSERT_EQ(qt->topLevelItemCount(), 2);
    QTreeWidgetItem* qFolder = qt->topLevelItem(0);
    EXPECT_EQ(qFolder->text(0), QString("Ordner"));
    EXPECT_FALSE(qFolder->icon(0).isNull()) << "pictures come from the tree's picture list";
    // The folder has no children yet, and by default Qt draws no arrow for such an item. The
    // indicator has to be forced, or the user could not open the folder and so never fill it.
    EXPECT_EQ(qFolder->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
    EXPECT_EQ(filler.calls, 0) << "a closed item is not filled";

    qt->expandItem(qFolder);
    Settle();
    // Opened and filled with a single call, which gives exactly the two children counted below.
    EXPECT_EQ(filler.calls, 1);
    EXPECT_TRUE(folder->IsExpanded());
    ASSERT_EQ(qFolder->childCount(), 2);
    QTreeWidgetItem* qChild = qFolder->child(1);
    EXPECT_EQ(qChild->text(0), QString("Kind 2"));

    QTest::mouseClick(qt->viewport(), Qt::LeftButton, {}, qt->visualItemRect(qChild).center());
    Settle();
    ASSERT_EQ(tree->GetSelected(), folder->GetChildren()[1].get());
    ASSERT_EQ(chosen.size(), 1u);
    // The event names the headless item, not the Qt one; the comparison is by address.
    EXPECT_EQ(chosen[0], folder->GetChildren()[1].get());

    // The tree rebuilt headless: no Qt item may point at the items that are gone.
    tree->Clear();
    // Cleared and filled again before one flush, so the peer meets a tree in which none of the
    // items it knew exists any more.
    tree->AddRoot(std::make_unique<T_TreeItem>(L"Neu", 1));
    renderer.Flush();
    ASSERT_EQ(qt->topLevelItemCount(), 1);
    EXPECT_EQ(qt->topLevelItem(0)->text(0), QString("Neu"));
    EXPECT_EQ(qt->topLevelItem(0)->childCount(), 0);
}

// Tick marks travel both ways: a box changed in Qt updates the headless item, the headless tree
// works out parent and children, and their new states come back to the Qt items.
TEST_F(QtPeers, TreeTickBoxesFollowTheHeadlessItemsAndTickTheirBranch) {
    auto* tree = root->AddChild(std::make_unique<T_TreeView>(root.get(), 7));
    T_TreeItem* top = tree->AddRoot(std::make_unique<T_CheckableTreeItem>(L"Alle"));
    T_TreeItem* a = top->AddChild(std::make_unique<T_CheckableTreeItem>(L"A"));
    T_TreeItem* b = top->AddChild(std::make_unique<T_CheckableTreeItem>(L"B"));
    // The branch is opened beforehand so that both children have their Qt items as soon as the
    // tree is shown.
    tree->ExpandBranch(top, true);
    std::vector<void*> told;
    tree->AddListener(EVT_NOTIFY, EV_CHECKCHANGED, [&](T_Event& e) { told.push_back(e.item); });
    Show();
    auto* qt = Peer<QTreeWidget>(tree);
    ASSERT_NE(qt, nullptr);
    QTreeWidgetItem* qTop = qt->topLevelItem(0);
    ASSERT_EQ(qTop->childCount(), 2);
    EXPECT_EQ(qTop->checkState(0), Qt::Checked);
    EXPECT_TRUE(qTop->flags() & Qt::ItemIsUserCheckable);

    // The user unticks a child: the headless item and the parent's partial state show.
    qTop->child(0)->setCheckState(0, Qt::Unchecked);
    Settle();
    EXPECT_EQ(a->GetCheckState(), T_TreeItem::UNCHECKED);
    // One of the two children is still ticked, so the parent is neither fully on nor off.
    EXPECT_EQ(top->GetCheckState(), T_TreeItem::PARTIAL);
    EXPECT_EQ(qTop->checkState(0), Qt::PartiallyChecked);
    // One event, for the item the user changed. The parent's turn to partial is a consequence and
    // is not reported separately.
    EXPECT_EQ(told, std::vector<void*>{a});

    // Unticking the parent unticks the whole branch in Qt too.
    qTop->setCheckState(0, Qt::Unchecked);
    Settle();
    // B was never touched itself: its state comes from the parent, first on the headless side and
    // then in Qt.
    EXPECT_EQ(b->GetCheckState(), T_TreeItem::UNCHECKED);
    EXPECT_EQ(qTop->child(1)->checkState(0), Qt::Unchecked);

    // A read-only tree offers no tick box to click.
    root->SetReadOnly(true);
    renderer.Flush();
    EXPECT_FALSE(qTop->flags() & Qt::ItemIsUserCheckable);
}

// The cell stores the number of the chosen entry and displays that entry's text. Captions take
// grid row 0 again, so cell (1, 2) is table item (0, 2).
TEST_F(QtPeers, GridDropDownCellOffersItsEntriesAndKeepsTheIndexChosen) {
    auto* grid = root->AddChild(std::make_unique<T_GridWidget>(root.get(), 6));
    grid->SetSize(2, 3);
    grid->SetCellText(1, 1, L"Kennung");
    grid->SetCellStyle(1, 1, {T_GridWidget::STYLE_TEXT, true, 0, 0, {}, {}});
    // The last argument is the entry chosen at the start: 0, shown as "keine".
    grid->SetCellChoices(1, 2, {T_ListItem({L"keine"}), T_ListItem({L"Spalte 1"}), T_ListItem({L"Spalte 2"})}, 0);
    std::vector<int> chosen;
    grid->AddListener(EVT_NOTIFY, EV_CELLCHANGED, [&](T_Event& e) { chosen.push_back(e.key); });
    Show();
    auto* table = Peer<QTableWidget>(grid);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->item(0, 2)->text(), QString("keine"));
    EXPECT_TRUE(table->item(0, 2)->flags() & Qt::ItemIsEditable);

    table->editItem(table->item(0, 2));
    auto* combo = table->viewport()->findChild<QComboBox*>();
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(2), QString("Spalte 2"));
    EXPECT_EQ(combo->currentIndex(), 0);
    // QComboBox sends activated for a choice made by the user and not for setCurrentIndex in code,
    // so the signal is sent by hand in place of a click in the popup. It does not move the combo's
    // own index; the 2 has to be taken from the signal.
    emit combo->activated(2);
    Settle();
    EXPECT_EQ(grid->GetCellIntValue(1, 2), 2);
    EXPECT_EQ(chosen, std::vector<int>{2});
    EXPECT_EQ(table->item(0, 2)->text(), QString("Spalte 2"));
}

// A gesture elsewhere that changes no item leaves the tree's Qt items alone; an item changed in
// place, without a word to its tree, shows after the gesture that changed it.
TEST_F(QtPeers, ATreeIsReadAgainAfterAGestureOnlyWhenAnItemChanged) {
    auto* tree = root->AddChild(std::make_unique<T_TreeView>(root.get(), 7));
    auto pictures = std::make_unique<T_PictureList>(16, 16, 2);
    pictures->Load(L"GP_EXP_TREE");
    pictures->Load(L"GP_SHEET1");
    tree->SetPictureList(std::move(pictures));
    T_TreeItem* folder = tree->AddRoot(std::make_unique<T_TreeItem>(L"Ordner", 0));
    folder->AddChild(std::make_unique<T_TreeItem>(L"Blatt", 1));
    folder->SetExpanded(true);
    auto* button = root->AddChild(std::make_unique<T_PushButton>(root.get(), 8));
    button->SetText(L"Los");
    // The listener calls whatever is in onClick at the time, so one button serves three gestures:
    // nothing, a new text, a new item.
    std::function<void()> onClick = [] {};
    button->AddListener(EVT_NOTIFY, EV_CLICKED, [&](T_Event&) { onClick(); });
    Show();
    auto* qt = Peer<QTreeWidget>(tree);
    auto* qButton = Peer<QPushButton>(button);
    ASSERT_NE(qt, nullptr);
    ASSERT_NE(qButton, nullptr);
    int changes = 0;
    QObject counting;  // goes before the counter, whichever way the test returns
    // Qt items that are written anew show as dataChanged of the tree's model, which makes needless
    // work visible although the texts look the same.
    QObject::connect(qt->model(), &QAbstractItemModel::dataChanged, &counting, [&] { ++changes; });

    QTest::mouseClick(qButton, Qt::LeftButton);
    Settle();
    EXPECT_EQ(changes, 0) << "nothing in the tree changed";

    // The item is renamed from inside the click, so the peer can find the change only after the
    // gesture has ended.
    onClick = [&] { folder->GetChildren()[0]->SetText(L"Umbenannt"); };
    QTest::mouseClick(qButton, Qt::LeftButton);
    Settle();
    ASSERT_EQ(qt->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(qt->topLevelItem(0)->child(0)->text(0), QString("Umbenannt"));

    // This time the number of items changes, not a text; the folder is open, so the new child must
    // show at once.
    onClick = [&] { folder->AddChild(std::make_unique<T_TreeItem>(L"Neu", 1)); };
    QTest::mouseClick(qButton, Qt::LeftButton);
    Settle();
    ASSERT_EQ(qt->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(qt->topLevelItem(0)->child(1)->text(0), QString("Neu"));
}

TEST_F(QtPeers, CheckBoxAndComboBoxGoThroughTheirGestures) {
    auto* check = root->AddChild(std::make_unique<T_CheckBox>(root.get(), 1));
    auto* combo = root->AddChild(std::make_unique<T_ComboBox>(root.get(), 2));
    check->SetText(L"Aktiv");
    combo->AddEntry(L"eins", 1);
    combo->AddEntry(L"zwei", 2);
    // Entries have a place and a value: place 1 carries the value 2. The two are checked
    // separately below, since mixing them up would be easy.
    combo->SetCurrent(0);
    std::vector<int> changed;
    check->AddListener(EVT_NOTIFY, EV_CHECKCHANGED, [&](T_Event& e) { changed.push_back(e.row); });
    Show();
    auto* qCheck = Peer<QCheckBox>(check);
    ASSERT_NE(qCheck, nullptr);
    // Aimed at the box itself, 4 pixels from the left. A check box reacts only on its box and
    // text, and the layout may have made the widget much wider than these.
    QTest::mouseClick(qCheck, Qt::LeftButton, {}, QPoint(4, qCheck->height() / 2));
    Settle();
    EXPECT_TRUE(check->IsChecked());
    // The event's row field carries the new state, 1 for ticked.
    EXPECT_EQ(changed, std::vector<int>{1});

    auto* qCombo = Peer<QComboBox>(combo);
    ASSERT_NE(qCombo, nullptr);
    EXPECT_EQ(qCombo->count(), 2);
    // As with the grid's drop-down, the signal stands for the user's choice and its argument is
    // the only source of the new index.
    emit qCombo->activated(1);
    Settle();
    EXPECT_EQ(combo->GetCurrent(), 1);
    EXPECT_EQ(combo->GetCurrentData(), 2);

    // A read-only page refuses them: the Qt widgets are off.
    root->SetReadOnly(true);
    renderer.Flush();
    // Unlike a line edit, QCheckBox and QComboBox have no read-only mode of their own, so the
    // read-only state shows as disabled.
    EXPECT_FALSE(qCheck->isEnabled());
    EXPECT_FALSE(qCombo->isEnabled());
}

// ---- menus and commands

TEST_F(QtPeers, MenuOffersRegisteredCommandsEnabledByTheTarget) {
    // Builds a menu and a tool bar on the shared main window and checks which entries Qt offers.
    // An entry appears only if its command is registered, its text may come from the command, and
    // its enabling comes from the active target.
    T_MainWindow& main = TGetMainWindow();
    T_MenuItem file;
    file.text = L"Datei";
    for (int id : {10, 11, 12}) {
        T_MenuItem m;
        m.commandId = id;
        m.text = T_LStringW(L"Befehl ") + T_LStringW::Number(id);
        file.children.push_back(m);
    }
    main.GetMenuBar().Append(file);
    T_MenuItem tool;
    tool.commandId = 10;
    tool.text = L"Befehl 10";
    tool.pictureKey = L"GP_SHEET1";
    main.GetToolBar().Append(tool);
    main.RegisterCommand(10);
    main.RegisterCommand(11);
    // The text is set on the command and not on the menu item, and it takes precedence over the
    // item's own "Befehl 11".
    main.FindCommand(11)->SetText(L"Umbenannt");
    main.ShowToolBar(true);
    T_FakeTarget target;
    target.enabled = {10};
    ICommandTarget::SetActive(&target);
    QMainWindow* window = renderer.AttachMainWindow(main);
    ASSERT_NE(window, nullptr);
    window->show();
    Settle();

    ASSERT_EQ(window->menuBar()->actions().size(), 1);
    QMenu* menu = window->menuBar()->actions()[0]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->title(), QString("&Datei")) << "with a mnemonic";
    QStringList offered;
    // The mnemonic marks are removed before comparing; which letter gets one does not matter here.
    for (QAction* a : menu->actions()) offered << QString(a->text()).remove('&');
    EXPECT_EQ(offered, QStringList({"Befehl 10", "Umbenannt"})) << "12 is not registered on the window; 11 has a text of its own";
    // Sent by hand in place of opening the menu, as this is the moment at which the enabling is
    // asked for.
    emit menu->aboutToShow();
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    EXPECT_FALSE(menu->actions()[1]->isEnabled());

    QToolBar* bar = window->findChild<QToolBar*>("PexumToolBar");
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    EXPECT_FALSE(bar->actions()[0]->icon().isNull());
    bar->actions()[0]->trigger();
    EXPECT_EQ(target.executed, std::vector<int>{10});

    // The enabling follows the target when the menu opens again, and so does a check mark.
    target.enabled = {11};
    main.FindCommand(11)->SetCheck(1);
    emit menu->aboutToShow();
    EXPECT_FALSE(menu->actions()[0]->isEnabled());
    EXPECT_TRUE(menu->actions()[1]->isEnabled());
    EXPECT_TRUE(menu->actions()[1]->isChecked());
    // The main window outlives the test, so its peers are taken off it here, and the next line
    // stops the global target from pointing at the local one.
    renderer.DetachRoot(main);
    ICommandTarget::SetActive(&TGetCommandManager());
}

// ---- the desktop's modal driver

TEST_F(QtPeers, MessageBoxesAnswerAsTheModuleExpects) {
    // Runs the real message box once per case and checks icon, button texts and return value
    // together.
    T_QtModalDriver driver(renderer);
    T_DriverScope scope(&driver);
    // As the table shows, buttons 0 is OK alone, 1 is OK and Cancel, 2 is Yes and No, 3 is Yes, No
    // and Cancel. The results are 2 for Yes and 3 for No, but 1 has two meanings: OK where it
    // stands alone, Cancel where there is one. OK next to Cancel gives 0.
    struct Case { int icon, buttons; int press; int expected; QMessageBox::Icon qtIcon; const char* text; };
    // Marks the Escape key and is no button value of QMessageBox. Escape answers 1 for OK alone, 1
    // for Cancel where that button exists, and 3 for No in a box with Yes and No only.
    const int Esc = -1;
    for (Case c : {Case{1, 0, QMessageBox::Ok, 1, QMessageBox::Information, "OK"},
                   Case{1, 0, Esc, 1, QMessageBox::Information, nullptr},
                   Case{3, 1, QMessageBox::Ok, 0, QMessageBox::Critical, "OK"},
                   Case{3, 1, QMessageBox::Cancel, 1, QMessageBox::Critical, "Abbrechen"},
                   Case{2, 1, Esc, 1, QMessageBox::Question, nullptr},
                   Case{2, 2, QMessageBox::Yes, 2, QMessageBox::Question, "Ja"},
                   Case{2, 2, QMessageBox::No, 3, QMessageBox::Question, "Nein"},
                   Case{2, 2, Esc, 3, QMessageBox::Question, nullptr},
                   Case{2, 3, QMessageBox::Yes, 2, QMessageBox::Question, "Ja"},
                   Case{2, 3, QMessageBox::No, 3, QMessageBox::Question, "Nein"},
                   Case{2, 3, QMessageBox::Cancel, 1, QMessageBox::Question, "Abbrechen"},
                   Case{2, 3, Esc, 1, QMessageBox::Question, nullptr}}) {
        SCOPED_TRACE(testing::Message() << "icon " << c.icon << " buttons " << c.buttons << " press " << c.press);
        QString shownText, shownTitle, buttonText;
        QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
        // Captures the case and the strings by reference; the step runs inside RunModal, while all
        // of them are alive.
        T_User user({[&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            shownText = box->text();
            shownTitle = box->windowTitle();
            shownIcon = box->icon();
            if (c.press == Esc) {
                QTest::keyClick(box, Qt::Key_Escape);
            } else {
                QAbstractButton* b = box->button(static_cast<QMessageBox::StandardButton>(c.press));
                if (!b) return false;
                buttonText = QString(b->text()).remove('&');
                EXPECT_TRUE(b->text().contains('&')) << "the button has a mnemonic";
                b->click();
            }
            return true;
        }});
        // Returns only after the step above has closed the box, so the strings are filled when
        // they are compared.
        int result = T_MessageBox(L"TDI32_COMMIT_ERROR", L"TST_DETAILS", c.icon, c.buttons).RunModal();
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(shownText, ToQt(TGetResource().GetText(L"TDI32_COMMIT_ERROR")));
        EXPECT_EQ(shownTitle, ToQt(TGetResource().GetText(L"TST_DETAILS")));
        EXPECT_EQ(shownIcon, c.qtIcon);
        // The Escape cases have no text, since no button was looked up for them.
        if (c.text) {
            EXPECT_EQ(buttonText, QString(c.text));
        }
    }
}

// A dialog taller than the screen opens within it: its fields scroll inside, OK and Cancel stay
// in sight.
TEST_F(QtPeers, ADialogTallerThanTheScreenScrollsInsideItWithItsButtonsInSight) {
    T_QtModalDriver driver(renderer);
    T_DriverScope scope(&driver);
    T_DialogWindow dialog(L"HOCH", L"HOCH");
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    // One row per 10 pixels of screen height, while a row with an edit needs more than that. On a
    // screen 1080 pixels high this makes 108 rows; at 20 pixels each they would take 2160, twice
    // the height there is.
    const int rows = avail.height() / 10;
    dialog.SetLayout(std::make_unique<T_GridLayout>(rows, 2));
    for (int r = 0; r < rows; ++r) {
        auto* label = dialog.AddChild(std::make_unique<T_Label>(&dialog, 100 + r));
        label->SetText(L"Feld " + T_LStringW::Number(static_cast<long long>(r)));
        dialog.GetLayout()->Add(label, r, 0);
        dialog.GetLayout()->Add(dialog.AddChild(std::make_unique<T_Edit>(&dialog, 1 + r)), r, 1);
    }
    dialog.SetVisible(true);
    bool seen = false;
    T_User user({[&](QWidget* w) {
        if (!qobject_cast<QDialog*>(w)) return false;
        seen = true;
        // The frame geometry includes the title bar and borders, so the window as a whole has to
        // fit and not only its contents.
        EXPECT_LE(w->frameGeometry().height(), avail.height());
        auto* area = w->findChild<QScrollArea*>(QStringLiteral("pexumDialogScroll"));
        // A scroll bar has a maximum above 0 only if the contents are taller than the area that
        // shows them.
        EXPECT_TRUE(area && area->verticalScrollBar()->maximum() > 0) << "the fields scroll inside the dialog";
        // Each button's corner is translated to dialog coordinates and the whole button must lie
        // inside. One that had slipped in among the scrolled fields would end up below the
        // dialog's edge.
        for (QPushButton* b : w->findChildren<QPushButton*>())
            EXPECT_TRUE(w->rect().contains(QRect(b->mapTo(w, QPoint(0, 0)), b->size()))) << b->text().toStdString();
        // Closes the dialog, without which RunDialog would not return.
        QTest::keyClick(w, Qt::Key_Escape);
        return true;
    }});
    driver.RunDialog(dialog);
    EXPECT_TRUE(seen);
}

TEST_F(QtPeers, ComponentDialogClosesOnlyWhenItsComponentAgrees) {
    T_QtModalDriver driver(renderer);
    T_DriverScope scope(&driver);
    T_DialogWindow dialog(L"ALU_SAVE_AS", L"ALU_SAVE_AS");
    ASSERT_TRUE(TGetResource().LoadPanel(L"ALU_SAVE_AS", dialog));
    T_Edit* kurz = dialog.Find<T_Edit>(3);
    ASSERT_NE(kurz, nullptr);
    int asked = 0, cancelled = 0;
    // The first hook decides whether a confirmation may close the dialog, here only when the field
    // has text. The second one counts cancellations. Over the test asked goes from 1 (refused) to
    // 2 ("NEU") to 3 (closed by the view).
    dialog.SetHooks([&] { ++asked; return !kurz->GetText().empty(); }, [&] { ++cancelled; });
    dialog.SetVisible(true);

    // Finds the button by the resource text of OK with the mnemonic mark removed, so it works
    // whatever language the texts are in.
    auto okButton = [](QWidget* w) -> QPushButton* {
        for (QPushButton* b : w->findChildren<QPushButton*>())
            if (QString(b->text()).remove('&') == ToQt(TGetResource().GetText(L"TST_OK"))) return b;
        return nullptr;
    };
    // Looked up anew on each use, because the peers go when a run of the dialog ends; a pointer
    // kept from one RunDialog would not serve in the next.
    auto line = [&](QWidget*) { return qobject_cast<QLineEdit*>(renderer.PeerOf(kurz)); };
    bool stayedOpen = false;
    // Two steps on one dialog: the second can only find it if the refused OK of the first left it
    // open.
    T_User user({
        [&](QWidget* w) {
            if (!qobject_cast<QDialog*>(w) || !okButton(w)) return false;
            okButton(w)->click();  // nothing typed: the component refuses
            return true;
        },
        [&](QWidget* w) {
            // Read before anything is typed: the dialog is still there and the hook has been asked
            // exactly once.
            stayedOpen = w->isVisible() && asked == 1;
            line(w)->setFocus();
            QTest::keyClicks(line(w), "NEU");
            // A mouse click and not click(), so that press and focus go as they do for a user
            // leaving the field. "NEU" has to be in the headless edit before the hook reads it.
            QTest::mouseClick(okButton(w), Qt::LeftButton);
            return true;
        },
    });
    bool confirmed = driver.RunDialog(dialog);
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(stayedOpen) << "a refused confirmation keeps the dialog open";
    EXPECT_TRUE(confirmed);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(cancelled, 0);
    EXPECT_EQ(kurz->GetText(), T_LStringW(L"NEU")) << "the field was finished before the component was asked";
    EXPECT_GT(dialog.geometryWidth, 0) << "the dialog's size is there for its layout";

    // Escape cancels; what was typed and not finished does not reach the component.
    T_User escape({[&](QWidget* w) {
        // Waits for the dialog and for the field's peer, which is made afresh for this second run.
        if (!qobject_cast<QDialog*>(w) || !line(w)) return false;
        line(w)->setFocus();
        QTest::keyClicks(line(w), "XY");
        QTest::keyClick(w, Qt::Key_Escape);
        return true;
    }});
    // Cancelling does not ask the first hook: asked stays at 2 and only cancelled goes up. The
    // field keeps "NEU" from the run before.
    EXPECT_FALSE(driver.RunDialog(dialog));
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(kurz->GetText(), T_LStringW(L"NEU"));

    // The view may end the dialog itself (a double click on a chooser row).
    auto* choose = dialog.AddChild(std::make_unique<T_PushButton>(&dialog, 20));
    choose->SetText(L"Wählen");
    // RequestClose(true) asks to close as confirmed. It still goes through the first hook, which
    // agrees because the field holds "NEU".
    choose->AddListener(EVT_NOTIFY, EV_CLICKED, [&](T_Event&) { dialog.RequestClose(true); });
    T_User view({[&](QWidget* w) {
        auto* b = qobject_cast<QPushButton*>(renderer.PeerOf(choose));
        if (!qobject_cast<QDialog*>(w) || !b) return false;
        b->click();
        return true;
    }});
    EXPECT_TRUE(driver.RunDialog(dialog));
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(renderer.PeerOf(kurz), nullptr) << "the dialog's peers are gone with it";
}

TEST_F(QtPeers, ProgressDialogWaitsForTheWorkerAndPassesTheCancelOn) {
    T_QtModalDriver driver(renderer);
    T_DriverScope scope(&driver);
    // Atomic because the worker writes or reads them while the user interface thread does the
    // opposite.
    std::atomic<bool> abort{false}, ran{false};
    std::atomic<int> done{0};
    T_ProgressData data;
    data.title = L"Kopieren";
    data.work = [&] {
        ran = true;
        // Left alone, the loop takes 500 * 10 ms = 5 seconds. It ends early only when abort is
        // set, and the time limit below depends on that.
        for (int i = 0; i < 500 && !abort; ++i) {
            // Stops at 9 of 10 steps, so the progress never reaches its end while the work is
            // still going on.
            done = std::min(i, 9);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    };
    data.steps = [] { return 10; };
    data.done = [&] { return done.load(); };
    data.text = [] { return T_LStringW(L"Serie 1"); };
    data.abort = [&] { abort = true; };
    QString label;
    T_User user({[&](QWidget* w) {
        auto* bar = w->findChild<QProgressBar*>();
        // Returns false until the bar has taken over the 10 steps and the worker has reached step
        // 2, so the cancel comes in the middle of the work and not before it.
        if (!bar || bar->maximum() != 10 || done < 2) return false;
        if (auto* l = w->findChild<QLabel*>()) label = l->text();
        QTest::keyClick(w, Qt::Key_Escape);
        return true;
    }});
    auto start = std::chrono::steady_clock::now();
    driver.RunProgress(data);
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(ran);
    EXPECT_TRUE(abort) << "cancel asks the worker to stop";
    // Less than the 5 seconds of a full run, so the worker did stop because of the cancel.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(4));
    EXPECT_EQ(label, QString("Serie 1"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(QtPeers, MessageBoxFromTheWorkerThreadIsShownByTheUserInterfaceThread) {
    T_QtModalDriver driver(renderer);
    T_DriverScope scope(&driver);
    std::atomic<int> answer{-1};
    T_ProgressData data;
    // RunModal is called on the worker, which must wait there until the box, shown on the other
    // thread, has been answered.
    data.work = [&] { answer = T_MessageBox(L"TDI32_COMMIT_ERROR", L"", 2, 2).RunModal(); };
    bool onGuiThread = false;
    T_User user({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        // Qt widgets may be used only on the thread of the application object; a box made on the
        // worker would belong to the worker.
        onGuiThread = box->thread() == QApplication::instance()->thread();
        box->button(QMessageBox::Yes)->click();
        return true;
    }});
    driver.RunProgress(data);
    EXPECT_TRUE(onGuiThread);
    // 2 is the answer for Yes, carried back across the threads. The initial -1 would show that the
    // worker never got one.
    EXPECT_EQ(answer, 2);
}

// A path with a fragment becomes a file URL, since a page number can only be given there, and
// blanks turn into %20. With no fragment the path is handed over unchanged, and an address that
// already has a scheme only gets the fragment added.
TEST(QtDocuments, DocumentsOpenAsOneUrlArgument) {
    struct Case { const wchar_t* path; const wchar_t* fragment; const char* url; };
    for (Case c : {Case{L"/opt/pexum/help/de/STD_PEXUMSTOFF.pdf", L"#page=2", "file:///opt/pexum/help/de/STD_PEXUMSTOFF.pdf#page=2"},
                   Case{L"/opt/pexum/help/de/STD_PEXUMSTOFF.pdf", L"", "/opt/pexum/help/de/STD_PEXUMSTOFF.pdf"},
                   // Characters a shell would act on stay part of the one argument.
                   Case{L"/tmp/a b;rm -rf ~/x.pdf", L"#page=2", "file:///tmp/a%20b;rm%20-rf%20~/x.pdf#page=2"},
                   Case{L"https://example.org/hilfe.pdf", L"#page=3", "https://example.org/hilfe.pdf#page=3"}}) {
        EXPECT_EQ(T_QtModalDriver::DocumentUrl(c.path, c.fragment), QString(c.url));
    }
}

// ---- the desktop program

TEST_F(DesktopProgram, StartsOnAFreshDatabaseAndShowsTheTree) {
    ASSERT_TRUE(desktop->Start());
    // A fixed size makes the width and height checks further down independent of what the program
    // would choose.
    desktop->Window()->resize(1280, 800);
    Settle();
    QMainWindow* window = desktop->Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().contains(ToQt(TGetMainWindow().GetText()))) << "the module's title";
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral("Pexum"))) << "and the program's name";

    // The navigation bar docked on the left, holding the left tab container.
    T_TabContainer* tabs = TGetMainWindow().Find<T_TabContainer>(2100);
    ASSERT_NE(tabs, nullptr);
    auto* qtTabs = Peer<QTabWidget>(tabs);
    ASSERT_NE(qtTabs, nullptr);
    EXPECT_TRUE(qtTabs->isVisible());
    // The dock is not a peer itself; it is the Qt parent of the outlook bar's peer. The cast gives
    // null if the bar was placed anywhere else.
    auto* dock = qobject_cast<QDockWidget*>(Peer(TGetMainWindow().Find<T_OutlookBar>(101))->parentWidget());
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(window->dockWidgetArea(dock), Qt::LeftDockWidgetArea);
    // Tabs not in use are present but hidden, so an index in Qt still matches the container's
    // numbering.
    ASSERT_EQ(qtTabs->count(), 12);
    EXPECT_TRUE(qtTabs->isTabVisible(0));
    EXPECT_EQ(qtTabs->tabText(0), ToQt(TGetResource().GetText(L"TST_ORDNER")));
    EXPECT_FALSE(qtTabs->tabIcon(0).isNull());
    for (int i = 1; i < 12; ++i) EXPECT_FALSE(qtTabs->isTabVisible(i)) << i;
    // The right-hand area scrolls in the middle of the window.
    auto* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(window->centralWidget()->isAncestorOf(right));
    EXPECT_GT(right->width(), 400);

    T_TreeView* tree = SelectionTree();
    // Ends the test as skipped rather than failed; the checks of window, tabs and dock above have
    // been made by then.
    if (!tree) GTEST_SKIP() << "the selection tree is not built yet";
    auto* qtTree = Peer<QTreeWidget>(tree);
    ASSERT_NE(qtTree, nullptr);
    EXPECT_TRUE(qtTree->isVisible());
    ASSERT_GT(tree->GetRoots().size(), 0u);
    ASSERT_EQ(qtTree->topLevelItemCount(), static_cast<int>(tree->GetRoots().size()));
    for (int i = 0; i < qtTree->topLevelItemCount(); ++i)
        EXPECT_EQ(qtTree->topLevelItem(i)->text(0), ToQt(tree->GetRoots()[i]->GetText()));
    EXPECT_GT(qtTree->height(), 300) << "the tree fills its page";
}

TEST_F(DesktopProgram, ClickOnAManufacturerShowsItsPageWithItsDesignation) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    T_TreeView* tree = SelectionTree();
    if (!tree) GTEST_SKIP() << "the selection tree is not built yet";
    auto* qtTree = Peer<QTreeWidget>(tree);
    ASSERT_NE(qtTree, nullptr);
    // Searched on the headless side, because a Qt item may not exist while the folders above it
    // are closed.
    T_TreeItem* maker = tree->FindFirst([](const T_TreeItem& i) { return i.GetText() == T_LStringW(L"ALUMUSTER"); });
    ASSERT_NE(maker, nullptr) << "the demo catalogue's manufacturer is in the tree";
    // Peer gives only the widget. The peer object is needed here because it knows which Qt item
    // belongs to which headless one.
    auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(tree));
    ASSERT_NE(treePeer, nullptr);
    // Open its folders as a user does, then click it.
    ClickNode(maker);
    // Asked for only after the click, which opened the folders on the way down.
    QTreeWidgetItem* qMaker = treePeer->QtItemOf(maker);
    ASSERT_NE(qMaker, nullptr);
    EXPECT_EQ(tree->GetSelected(), maker);
    EXPECT_TRUE(qMaker->isSelected());

    // What the tree switched on headless is what the window shows.
    T_ScrollablePanel* right = TGetMainWindow().Find<T_ScrollablePanel>(100);
    ASSERT_NE(right, nullptr);
    // Compares the two sides panel by panel instead of naming the one expected, so a panel left
    // showing by mistake is found too.
    for (const auto& panel : right->GetChildren())
        EXPECT_EQ(Peer(panel.get())->isVisible(), panel->IsVisible()) << panel->GetId();

    const T_ALU_ChildRow* page = ALU_FindChild(L"T_Pac_ALU_Hersteller_bearbeiten");
    if (!page || !page->create) GTEST_SKIP() << "the manufacturer page is not built yet";
    T_Widget* shown = nullptr;
    // Takes the first shown widget with this text. The main window is left out, since its title
    // could carry the same words without the page being there.
    ForEachWidget(TGetMainWindow(), [&](T_Widget& w) {
        if (!shown && w.IsShown() && w.GetText() == T_LStringW(L"Alumuster Systeme GmbH") && !dynamic_cast<T_MainWindow*>(&w)) shown = &w;
    });
    ASSERT_NE(shown, nullptr) << "the page shows the manufacturer's designation";
    QWidget* q = Peer(shown);
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(q->isVisible());
    // The designation may sit in a label or in a field; for a line edit the text on the Qt side is
    // compared as well.
    if (auto* line = qobject_cast<QLineEdit*>(q)) {
        EXPECT_EQ(line->text(), QString("Alumuster Systeme GmbH"));
    }
}

// The demo catalogue gives every list of price groups, permitted main profiles, Uf profile
// combinations and Bt/B diagrams a row, and a double click on it opens its editor on that record.
TEST_F(DesktopProgram, TheDemoGivesEveryPriceGroupUfAndBtBListARowThatOpens) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    T_ScrollablePanel* right = TGetMainWindow().Find<T_ScrollablePanel>(100);
    ASSERT_NE(right, nullptr);
    auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_TRUE(pac && pac->GetView());
    // editor: whether a double click opens a dialog (the permitted profiles switch instead).
    struct Case { int kind; const wchar_t* group; const wchar_t* series; bool editor; };
    // 5 + 1 + 10 + 7 = 23 cases. The first five belong to the manufacturer alone, so group and
    // series stay empty; the others are nodes of series AT 65 in group AT-FENSTER.
    std::vector<Case> cases;
    for (int kind = 16; kind <= 20; ++kind) cases.push_back({kind, L"", L"", true});
    cases.push_back({64, L"AT-FENSTER", L"AT 65", false});
    for (int kind = 71; kind <= 80; ++kind) cases.push_back({kind, L"AT-FENSTER", L"AT 65", true});
    for (int kind = 90; kind <= 96; ++kind) cases.push_back({kind, L"AT-FENSTER", L"AT 65", true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        T_TreeItem* node = pac->GetView()->FindeKnoten(ALU_ExpListItemData(c.kind, L"ALUMUSTER", c.group, c.series));
        ASSERT_NE(node, nullptr);
        ClickNode(node);
        ASSERT_EQ(SelectionTree()->GetSelected(), node);
        // The list the page shows (of a tabbed page, the current tab's).
        T_ListView* list = nullptr;
        // Goes by the visibility in Qt, which is false for a widget with a hidden parent. Lists on
        // tabs that are not open drop out that way.
        ForEachWidget(*right, [&](T_Widget& w) {
            auto* l = dynamic_cast<T_ListView*>(&w);
            if (!list && l && Peer(l) && Peer(l)->isVisible()) list = l;
        });
        ASSERT_NE(list, nullptr);
        auto* view = Peer<QTreeView>(list);
        ASSERT_NE(view, nullptr);
        if (view->model()->rowCount() == 0) {
            // Notes the failure and goes on with the next kind, so one run names all the empty
            // lists.
            ADD_FAILURE() << "an empty list";
            continue;
        }
        if (!c.editor) continue;
        const QModelIndex first = view->model()->index(0, 0);
        // The text of the first column is what the editor has to show in one of its fields; this
        // proves that it opened on this record and not merely that some dialog came up.
        const QString kurz = first.data().toString();
        bool shown = false;
        T_User user({[&](QWidget* w) {
            auto* dialog = qobject_cast<QDialog*>(w);
            if (!dialog) return false;
            for (QLineEdit* line : dialog->findChildren<QLineEdit*>()) shown = shown || line->text() == kurz;
            QTest::keyClick(dialog, Qt::Key_Escape);
            return true;
        }});
        // A double click as the window system gives it: press and release, then the second press.
        view->scrollTo(first);
        // Worked out after the scrolling, because the rectangle is in viewport coordinates and
        // moves with it.
        const QPoint at = view->visualRect(first).center();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
        Settle();
        EXPECT_TRUE(user.Done()) << "no editor opened for " << kurz.toStdString();
        EXPECT_TRUE(shown) << "the editor does not show " << kurz.toStdString();
    }
}

TEST_F(DesktopProgram, ClosingSavesTheGeometryAndStopsTheModule) {
    ASSERT_TRUE(desktop->Start());
    bool closed = false;
    desktop->onClosed = [&] { closed = true; };
    QMainWindow* window = desktop->Window();
    window->setGeometry(60, 50, 1000, 700);
    Settle();
    // Left, top, width and height, without the window frame, as setGeometry takes them.
    EXPECT_EQ(TGetMainWindow().GetRect(), (T_Rect{60, 50, 1000, 700})) << "the headless window follows the real one";
    window->close();
    Settle();
    EXPECT_TRUE(closed);
    // Runs the stop sequence. The stored archive is read after it, when the program has nothing
    // left to write.
    desktop->Finish();
    EXPECT_EQ(host.GetMain(), nullptr) << "the stop sequence ran";

    T_Archive a;
    ASSERT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"VELMAR_XMAINPANEL_STATES", a));
    T_Rect stored;
    // The rectangle is the first thing in the archive, so it can be read without the values that
    // follow it.
    ASSERT_TRUE(stored.LoadFromArchive(a));
    EXPECT_EQ(stored, (T_Rect{60, 50, 1000, 700}));
}

// The width the user drags the navigation to is kept with the window, and comes back.
TEST_F(DesktopProgram, TheNavigationKeepsTheWidthTheUserGaveIt) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    auto docks = window->findChildren<QDockWidget*>();
    ASSERT_FALSE(docks.isEmpty());
    window->resizeDocks({docks.front()}, {460}, Qt::Horizontal);
    Settle();
    // The width Qt really gave is kept for the comparison, as a layout need not grant the
    // requested 460 exactly.
    const int dragged = docks.front()->width();
    // If the dock were still at 340, the resizing would have had no effect and the comparison of
    // the stored width would prove little.
    EXPECT_NE(dragged, 340) << "the drag took";
    window->close();
    Settle();
    desktop->Finish();
    T_Archive a;
    ASSERT_TRUE(TGetSettings().GetUserSettings().ReadArchive(L"VELMAR", L"VELMAR_XMAINPANEL_STATES", a));
    T_Rect rect;
    bool scroll = false;
    int32_t width = 0;
    // The archive is read in sequence: rectangle, flag, width. The flag is not needed here but has
    // to be read to get to the width.
    ASSERT_TRUE(rect.LoadFromArchive(a) && a.ReadBool(scroll) && a.ReadInt32(width));
    EXPECT_EQ(width, dragged);
}

TEST_F(DesktopProgram, TheStoredNavigationWidthComesBack) {
    QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    T_Archive a;
    // Written in the order the program reads it, and before Start, which is when the stored state
    // is applied. The place is relative to the screen so that it fits on whichever one runs the
    // test.
    T_Rect{avail.x() + 20, avail.y() + 10, 1100, 700}.StoreToArchive(a);
    a.WriteBool(true);
    a.WriteInt32(470);
    TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", L"VELMAR_XMAINPANEL_STATES", a);
    ASSERT_TRUE(desktop->Start());
    Settle();
    auto docks = desktop->Window()->findChildren<QDockWidget*>();
    ASSERT_FALSE(docks.isEmpty());
    EXPECT_EQ(docks.front()->width(), 470);
}

TEST_F(DesktopProgram, StoredGeometryComesBack) {
    QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    T_Rect inside{avail.x() + 20, avail.y() + 10, 760, 600};
    T_Archive a;
    // Only the rectangle is written, with neither flag nor width after it; a shorter archive like
    // this one has to be accepted too.
    inside.StoreToArchive(a);
    TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", L"VELMAR_XMAINPANEL_STATES", a);
    ASSERT_TRUE(desktop->Start());
    Settle();
    EXPECT_EQ(desktop->Window()->geometry(), QRect(inside.left, inside.top, inside.width, inside.height));
}

TEST_F(DesktopProgram, GeometryOfAScreenThatIsGoneComesToTheMiddle) {
    QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    T_Archive a;
    // 5000 pixels past the lower right corner, so no part of the window would be on this screen.
    T_Rect{avail.right() + 5000, avail.bottom() + 5000, 760, 600}.StoreToArchive(a);
    TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", L"VELMAR_XMAINPANEL_STATES", a);
    ASSERT_TRUE(desktop->Start());
    Settle();
    QRect g = desktop->Window()->geometry();
    EXPECT_EQ(g.size(), QSize(760, 600)) << "the size stays";
    // Only the centre is checked, so the exact place may depend on the frame and the platform.
    EXPECT_TRUE(avail.contains(g.center()));
}

// Kept on a larger screen: the window overlaps this one's edge and is larger than it; it opens
// wholly on this screen, as large as the screen holds.
TEST_F(DesktopProgram, GeometryFromALargerScreenIsMovedOntoThisOne) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    T_Archive a;
    // On a screen of 1920 by 1080 at the origin this gives left 1719, top 100, width 2240 and
    // height 1280: about 200 pixels are on the screen, and the size exceeds it in both directions.
    // Moving the window alone would not be enough.
    T_Rect{avail.right() - 200, avail.top() + 100, avail.width() + 320, avail.height() + 200}.StoreToArchive(a);
    TGetSettings().GetUserSettings().WriteArchive(L"VELMAR", L"VELMAR_XMAINPANEL_STATES", a);
    ASSERT_TRUE(desktop->Start());
    Settle();
    const QRect g = desktop->Window()->geometry();
    // Within a window frame's few pixels.
    EXPECT_TRUE(avail.adjusted(-4, -4, 4, 4).contains(g)) << g.x() << "," << g.y() << " " << g.width() << "x" << g.height() << " on " << avail.width() << "x"
                                   << avail.height();
}

TEST_F(DesktopProgram, TheModulesCloseRequestClosesTheWindow) {
    ASSERT_TRUE(desktop->Start());
    bool closed = false;
    desktop->onClosed = [&] { closed = true; };
    Settle();
    // Asked for on the headless window; the real one has to close and report it through onClosed,
    // as it does when the user closes it.
    TGetMainWindow().RequestClose();
    Settle();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(desktop->Window()->isVisible());
}

TEST_F(DesktopProgram, AMessageBoxOfTheRunningProgramIsAnswered) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    // No driver is set up here, unlike in the peer tests: the started program has to have its own
    // in place.
    T_User user({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        box->button(QMessageBox::No)->click();
        return true;
    }});
    int answer = T_MessageBox(L"TDI32_COMMIT_ERROR", L"", T_MessageBox::Question, T_MessageBox::YesNo).RunModal();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(answer, T_MessageBox::ResNo);
}

// The tour: screenshots of the main pages, so that the look can be checked by eye after a
// change (scripts/tour.sh). They go to PEXUM_TOUR_DIR, else to "tour" in the build folder; the
// texts are in PEXUM_TOUR_LANGUAGE ("de" or "en"), else in the program's own choice.
class DesktopTour : public DesktopProgram {
protected:
    // The base class's SetUp is not called from here; OpenIn does the preparing, with the language
    // from the environment, before the test body calls Start.
    void SetUp() override { OpenIn(qEnvironmentVariable("PEXUM_TOUR_LANGUAGE").toStdString()); }
};

TEST_F(DesktopTour, TourWritesScreenshotsOfTheMainPages) {
    ASSERT_TRUE(desktop->Start());
    QMainWindow* window = desktop->Window();
    window->resize(1280, 800);
    Settle();
    fs::path folder = qEnvironmentVariableIsEmpty("PEXUM_TOUR_DIR") ? fs::path(PEXUM_BINARY_DIR) / "tour"
                                                                   : fs::path(qEnvironmentVariable("PEXUM_TOUR_DIR").toStdString());
    fs::create_directories(folder);
    int number = 0;
    // An ASSERT inside the lambda leaves only the lambda, so after a picture that could not be
    // saved the tour still goes on to the next page.
    auto shoot = [&](const char* name) {
        Settle();
        QImage shot = window->grab().toImage();
        // The number is padded to two digits so that the files sort in the order of the tour:
        // 01-start.png, 02-manufacturer.png and so on.
        fs::path file = folder / (QStringLiteral("%1-%2.png").arg(++number, 2, 10, QChar('0')).arg(name).toStdString());
        ASSERT_TRUE(shot.save(QString::fromStdString(file.string()))) << file;
        EXPECT_GT(fs::file_size(file), 5000u) << file;
        // The picture is measured in device pixels: a window 1280 wide gives 2560 at a ratio of 2.
        EXPECT_EQ(shot.width(), window->width() * shot.devicePixelRatio());
        // Not a blank picture: the window draws text and frames.
        std::set<QRgb> colours;
        // Every seventh pixel in both directions is enough: for 1280 by 800 that is 183 * 115 =
        // 21045 samples, where an empty window would yield hardly more than one colour.
        for (int y = 0; y < shot.height(); y += 7)
            for (int x = 0; x < shot.width(); x += 7) colours.insert(shot.pixel(x, y));
        EXPECT_GT(colours.size(), 10u) << file;
    };
    shoot("start");
    ClickNode(Node(L"ALUMUSTER"));
    shoot("manufacturer");
    ClickNode(KindNode(43, L"AT-FENSTER"));
    shoot("main-profiles");
    if (auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>()) {
        ClickNode(pac->GetView()->FindeKnoten(ALU_ExpListItemData(64, L"ALUMUSTER", L"AT-FENSTER", L"AT 65")));
        shoot("series-permitted-main-profiles");
    }
    OpenMainProfile(L"AT65-100");
    shoot("profile-general");
    // More than three tabs and shown: this tells the profile page's tabs from other containers in
    // the same area.
    if (auto* tabs = FindWidget<T_TabContainer>(*TGetMainWindow().Find<T_ScrollablePanel>(100), [](T_TabContainer& t) {
            return t.IsShown() && t.GetTabCount() > 3;
        })) {
        auto* qtTabs = Peer<QTabWidget>(tabs);
        ASSERT_NE(qtTabs, nullptr);
        const char* names[] = {"profile-tab-1", "profile-tab-2", "profile-tab-3", "profile-tab-4"};
        // Counts the pictures taken, not the tabs passed. Index 0 was already taken as
        // profile-general, hidden tabs are left out, and the four names set the limit.
        int shown = 0;
        for (int i = 1; i < qtTabs->count() && shown < 4; ++i)
            if (qtTabs->isTabVisible(i)) {
                qtTabs->setCurrentIndex(i);
                shoot(names[shown++]);
            }
    }
    // A chooser, opened from the dimension tab's rebate-code button with the edit access.
    TakeAccess();
    // Looked up again instead of using the pointer from above, since the page may have changed
    // when the access was taken.
    if (auto* tabs = FindWidget<T_TabContainer>(*TGetMainWindow().Find<T_ScrollablePanel>(100),
                                                [](T_TabContainer& t) { return t.IsShown() && t.GetTabCount() > 3; })) {
        auto* qtTabs = Peer<QTabWidget>(tabs);
        // The tab is recognised by its resource text, so it is found in whichever language the
        // tour runs.
        for (int i = 0; i < qtTabs->count(); ++i)
            if (qtTabs->tabText(i) == ToQt(TGetResource().GetText(L"TST_Masse"))) qtTabs->setCurrentIndex(i);
        Settle();
        QPushButton* chooser = nullptr;
        // Takes the first button that can be pressed and whose text starts with '<'. If there is
        // none, the chooser's picture is left out and the tour does not fail.
        for (QPushButton* b : qtTabs->currentWidget()->findChildren<QPushButton*>())
            if (!chooser && b->isVisible() && b->isEnabled() && b->text().startsWith('<')) chooser = b;
        if (chooser) {
            bool shot = false;
            // The dialog is grabbed in the step itself: shoot takes the main window, and click()
            // below comes back only after the dialog is closed. The shared number keeps the file
            // in sequence.
            T_User user({[&](QWidget* w) {
                auto* list = w->findChild<QTreeView*>();
                if (!qobject_cast<QDialog*>(w) || !list) return false;
                Settle();
                QImage picture = w->grab().toImage();
                shot = picture.save(QString::fromStdString((folder / QStringLiteral("%1-chooser.png").arg(++number, 2, 10, QChar('0')).toStdString()).string()));
                // A maximum of 0 means that there is nothing to scroll sideways.
                EXPECT_EQ(list->horizontalScrollBar()->maximum(), 0) << "the chooser's columns fit";
                QTest::keyClick(w, Qt::Key_Escape);
                return true;
            }});
            chooser->click();
            Settle();
            EXPECT_TRUE(user.Done());
            EXPECT_TRUE(shot);
        }
    }
    ClickNode(Node(L"BEISPIELPROFIL"));
    shoot("second-manufacturer");
    // Five pictures are taken in any case: start, manufacturer, main-profiles, profile-general and
    // second-manufacturer. Six therefore means that at least one of the optional ones was taken
    // too.
    EXPECT_GE(number, 6);
}
