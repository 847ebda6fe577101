#include "host/tests/DesktopTestSupport.h"
#include <QPointer>
#include <QTreeView>

// A chooser that picks where to copy from opens on the source chosen before, before that on no
// row: an OK without a choice asks for one instead of taking the first row, and the dialog
// cancelled writes nothing.

namespace {

class DesktopChooserHeld : public DesktopProgram {
protected:
    void SetUp() override {
        DesktopProgram::SetUp();
        StartWithAccess();
    }
    std::vector<std::string> Tables() { return TablesButKeySource(*env); }
    static QDialog* Dialog(QWidget* w) { return ComponentDialog(w); }
    static QStringList Selected(QTreeView* v) {
        QStringList out;
        for (const QModelIndex& i : v->selectionModel()->selectedRows(0)) out << i.data().toString();
        return out;
    }
    // The user takes the command of the menu a right-click opened.
    T_User::Step MenuCommand(int id) { return TakeMenuCommand(id); }
};

// The Uf take-over of a series: its series chooser first opens on no row, an OK there asks
// for one and stays; the series then chosen is the button's, and the chooser opened again
// selects it; an untouched OK keeps it, and the take-over cancelled writes nothing.
TEST_F(DesktopChooserHeld, TheUfTakeOverChoosesItsSourceSeries) {
    ClickKind(70);
    const std::vector<std::string> before = Tables();
    QPointer<QDialog> takeOver;
    T_FirstChoice first;
    QStringList second;
    QString chosen, shown, kept;
    // The take-over's series button: the one not of its button box.
    auto seriesButton = [](QDialog* dlg) -> QPushButton* {
        for (QPushButton* b : dlg->findChildren<QPushButton*>())
            if (b->isVisible() && !qobject_cast<QDialogButtonBox*>(b->parentWidget())) return b;
        return nullptr;
    };
    auto pressSeries = [&](QString* text) {
        return [&, text](QWidget* w) {
            QDialog* dlg = Dialog(w);
            QPushButton* b = dlg && !dlg->findChild<QTreeView*>() ? seriesButton(dlg) : nullptr;
            if (!b) return false;
            takeOver = dlg;
            if (text) *text = b->text();
            QTimer::singleShot(0, b, [b] { QTest::mouseClick(b, Qt::LeftButton); });
            return true;
        };
    };
    std::vector<T_User::Step> steps{MenuCommand(1962), pressSeries(nullptr)};
    // The chooser's first opening: OK without choosing, then the user chooses its last row.
    for (T_User::Step& s : first.Steps(&takeOver, [&](QTreeView* list) {
             const int r = list->model()->rowCount() - 1;
             if (r >= 0) chosen = list->model()->index(r, 0).data().toString();
             return r;
         }))
        steps.push_back(std::move(s));
    steps.push_back(pressSeries(&shown));
    // Opened again: the user presses OK untouched.
    steps.push_back([&](QWidget* w) {
        QDialog* dlg = Dialog(w);
        QTreeView* list = dlg && dlg != takeOver ? dlg->findChild<QTreeView*>() : nullptr;
        if (!list) return false;
        second = Selected(list);
        QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
        return true;
    });
    steps.push_back([&](QWidget* w) {
        QDialog* dlg = Dialog(w);
        if (!dlg || dlg != takeOver) return false;
        if (QPushButton* b = seriesButton(dlg)) kept = b->text();
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    });
    T_User user(std::move(steps));
    RightClickSelectedNode();
    // The menu's command opens the take-over after the menu has closed.
    for (int i = 0; i < 100 && !user.Done(); ++i) Settle();
    EXPECT_TRUE(user.Done()) << "every dialog came and was answered";
    first.Expect();
    EXPECT_EQ(shown, chosen) << "the series chosen is the button's";
    EXPECT_EQ(second, QStringList{chosen}) << "the chooser opens again on it";
    EXPECT_EQ(kept, chosen) << "an untouched OK keeps it";
    EXPECT_EQ(DumpDiff(before, Tables()), "");
}

}  // namespace
