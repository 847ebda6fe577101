#include "host/tests/DesktopTestSupport.h"
#include "module/muntins/SprossenEditor.h"
#include "module/muntins/Sprossenvarianten.h"
#include <QScrollArea>
#include <QScrollBar>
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
    // The user opens a variant of the demo's profile group from the muntin list.
    void OpenVariant(const T_LStringW& number) {
        // The tree is the navigation's first tab; an opened editor shows another.
        auto* navigation = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(navigation, nullptr);
        QTest::mouseClick(navigation->tabBar(), Qt::LeftButton, {}, navigation->tabBar()->tabRect(0).center());
        Settle();
        ClickNode(KindNode(58, L"AT-FENSTER"));
        T_ALU_ListPageView* list = MuntinList();
        ASSERT_NE(list, nullptr);
        const int row = list->GetListe()->FindRowByText(0, number);
        ASSERT_GE(row, 0) << number.ToUtf8();
        auto* listPeer = Peer<QTreeView>(list->GetListe());
        ASSERT_TRUE(listPeer && listPeer->isVisible());
        DoubleClickViewRow(listPeer, row);
    }
    // The editor's tab bar: the visible tab widget holding a general tab.
    QTabWidget* VariantTabs() {
        for (QTabWidget* t : desktop->Window()->findChildren<QTabWidget*>())
            if (t->isVisible() && t->count() > 0 && t->tabText(0) == ToQt(TGetResource().GetText(L"TST_Allgemein"))) return t;
        return nullptr;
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

namespace {
class DesktopMuntinTabs : public DesktopMuntins, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { OpenIn(GetParam()); }
};
INSTANTIATE_TEST_SUITE_P(Languages, DesktopMuntinTabs, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });
}  // namespace

// The user opens the demo's variants of each muntin type in turn: the editor shows the general
// tab and the type's own tabs only, every one of them choosable, and at the default window size
// it needs no scrolling to the side. The glass tab names its fields.
TEST_P(DesktopMuntinTabs, TheEditorShowsTheVariantsOwnTabsOnly) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    struct Case {
        const wchar_t* number;
        std::vector<const wchar_t*> own;
    };
    // From the glass page of type 5 on, so that a switch goes from a page that is then hidden.
    const Case cases[] = {
        {L"005", {L"TST_Sprosse", L"TST_Innen", L"TST_Glas"}},
        {L"006", {L"TST_Sprosse", L"TST_Glas"}},
        {L"004", {L"TST_Sprosse", L"TST_Innen"}},
        {L"003", {L"TST_Sprosse", L"TST_Rahmen"}},
        {L"001", {L"TST_Sprosse"}},
        {L"002", {L"TST_Sprosse"}},
    };
    bool glassChosen = false;
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(OpenVariant(c.number));
        QTabWidget* tabs = VariantTabs();
        ASSERT_NE(tabs, nullptr) << c.number;
        QStringList expected{ToQt(TGetResource().GetText(L"TST_Allgemein"))};
        for (const wchar_t* key : c.own) expected << ToQt(TGetResource().GetText(key));
        QStringList shown;
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i)) continue;
            EXPECT_TRUE(tabs->isTabEnabled(i)) << "a shown tab that cannot be chosen: " << tabs->tabText(i).toStdString();
            // The permitted profiles' tab belongs to every type.
            if (tabs->tabText(i) != ToQt(TGetResource().GetText(L"TST_Profil"))) shown << tabs->tabText(i);
        }
        EXPECT_EQ(shown, expected) << "variant " << T_LStringW(c.number).ToUtf8();
        EXPECT_TRUE(tabs->isTabVisible(tabs->currentIndex()) && tabs->isTabEnabled(tabs->currentIndex())) << "the tab shown is one of its own";
        auto* area = qobject_cast<QScrollArea*>(Peer(TGetMainWindow().Find<T_ScrollablePanel>(100)));
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0) << "variant " << T_LStringW(c.number).ToUtf8() << " scrolls to the side";
        if (T_LStringW(c.number) == L"005") {
            // Its glass tab, chosen by a click: the next types start from it.
            const int glas = static_cast<int>(expected.indexOf(ToQt(TGetResource().GetText(L"TST_Glas"))));
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->isTabVisible(i) && tabs->tabText(i) == expected[glas]) {
                    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(i).center());
                    Settle();
                    glassChosen = tabs->currentIndex() == i;
                }
            QLineEdit* designation = FieldBesideLabel(ToQt(TGetResource().GetText(L"TST_Bezeichnung")));
            QLineEdit* width = FieldBesideLabel(ToQt(TGetResource().GetText(L"TST_Breite")));
            EXPECT_TRUE(designation && designation->text() == QStringLiteral("Glassprosse 8 mm")) << "the designation beside its caption";
            EXPECT_TRUE(width && width->text() == QStringLiteral("8")) << "the width beside its caption";
        }
        if (T_LStringW(c.number) == L"006") {
            EXPECT_EQ(tabs->tabText(tabs->currentIndex()), ToQt(TGetResource().GetText(L"TST_Glas"))) << "from glass to glass";
        }
    }
    EXPECT_TRUE(glassChosen);
}
