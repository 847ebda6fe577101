#include "host/tests/DesktopTestSupport.h"
#include "module/muntins/SprossenEditor.h"
#include "module/muntins/Sprossenvarianten.h"
#include <QTreeView>

namespace {

class DesktopMuntins : public DesktopProgram {
protected:
    T_ALU_ListPageView* MuntinList() {
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeSprossenvar>();
        return pac ? pac->GetView() : nullptr;
    }
    T_View_Basis* GlassPage() {
        auto* frame = host.GetMain()->FindSubPac<T_Pac_ALU_Sprossenvariante>();
        auto* page = frame ? frame->FindSubPac<T_Pac_ALU_SprossenvarT6_Glas>() : nullptr;
        return page ? page->GetViewBasis() : nullptr;
    }
    QString Shown(T_View_Basis* view, int id) {
        T_Widget* w = view->GetWidget(id);
        if (auto* line = w ? Peer<QLineEdit>(w) : nullptr) return line->text();
        if (auto* button = w ? Peer<QPushButton>(w) : nullptr) return button->text();
        return "<no widget " + QString::number(id) + ">";
    }
};

}  // namespace

// The user opens the muntin inside the glass from the selection tree, goes to its glass tab and
// chooses another in-glass muntin in the chooser: the tab shows the stored muntin's designation
// and width, and the chosen one's as soon as the chooser closes.
TEST_F(DesktopMuntins, TheGlassTabShowsTheDesignationAndWidthOfTheChosenInGlassMuntin) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    ClickNode(KindNode(58, L"AT-FENSTER"));
    T_ALU_ListPageView* list = MuntinList();
    ASSERT_NE(list, nullptr);
    const int row = list->GetListe()->FindRowByText(0, L"006");
    ASSERT_GE(row, 0) << "the demo's muntin inside the glass";
    auto* listPeer = Peer<QTreeView>(list->GetListe());
    ASSERT_TRUE(listPeer && listPeer->isVisible());
    DoubleClickViewRow(listPeer, row);

    // The editor's glass tab, the one the variant's type enables.
    QTabWidget* tabs = nullptr;
    for (QTabWidget* t : desktop->Window()->findChildren<QTabWidget*>())
        if (t->isVisible())
            for (int i = 0; i < t->count(); ++i)
                if (t->isTabVisible(i) && t->isTabEnabled(i) && t->tabText(i) == ToQt(TGetResource().GetText(L"TST_Glas"))) tabs = t;
    ASSERT_NE(tabs, nullptr) << "the editor shows an enabled glass tab";
    int glas = -1;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i) && tabs->isTabEnabled(i) && tabs->tabText(i) == ToQt(TGetResource().GetText(L"TST_Glas"))) glas = i;
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(glas).center());
    Settle();
    T_View_Basis* page = GlassPage();
    ASSERT_NE(page, nullptr);
    auto* button = Peer<QPushButton>(page->GetWidget(6));
    ASSERT_TRUE(button && button->isVisible());
    EXPECT_EQ(button->text(), QString("20"));
    EXPECT_EQ(Shown(page, 5), QString("Glassprosse 18 mm"));
    EXPECT_EQ(Shown(page, 4), QString("18"));
    ASSERT_TRUE(button->isEnabled()) << "the user holds the edit access";
    EXPECT_FALSE(page->IsContentChanged()) << "showing the muntin changes nothing";

    // The chooser lists the in-glass muntins; a double click on the third confirms it.
    QStringList offered;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        auto* rows = dlg ? dlg->findChild<QTreeView*>() : nullptr;
        if (!rows || rows->model()->rowCount() < 3) return false;
        for (int r = 0; r < rows->model()->rowCount(); ++r) offered << rows->model()->index(r, 1).data().toString();
        DoubleClickViewRow(rows, 2);
        return true;
    }});
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(user.Done()) << "the chooser opened";
    EXPECT_EQ(offered, (QStringList{"Glassprosse 8 mm", "Glassprosse 18 mm", "Glassprosse 26 mm"}));
    EXPECT_EQ(button->text(), QString("30"));
    EXPECT_EQ(Shown(page, 5), QString("Glassprosse 26 mm"));
    EXPECT_EQ(Shown(page, 4), QString("26"));
    EXPECT_TRUE(page->IsContentChanged()) << "the choice is the page's unsaved change";
}
