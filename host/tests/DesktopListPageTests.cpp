// What a user meets on the pages of the main window without touching the data: buttons that are
// off or answer, whole labels, the window title, the keys.
#include "host/tests/DesktopTestSupport.h"
#include "platform/core/ProfApplication.h"
#include "platform/settings/UserSettings.h"
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QScrollArea>
#include <QStatusBar>
#include <set>

namespace fs = std::filesystem;

namespace {

std::string PathOf(const T_TreeItem* node) {
    std::string path;
    for (const T_TreeItem* p = node; p; p = p->GetParent()) path = p->GetText().ToUtf8() + (path.empty() ? "" : " / " + path);
    return path;
}

}  // namespace

// Without the exclusive access, a button of a list page is off, or a click on it shows something
// (a dialog, a message, another page, a status line): none is on and does nothing.
TEST_F(DesktopProgram, WithoutTheAccessEveryListPageButtonIsOffOrAnswers) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    ASSERT_FALSE(T_TSTUserSettings::GetUserSettings().IsUserExclusiv());
    auto* area = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    ASSERT_NE(area, nullptr);
    auto shownButtons = [&] {
        std::vector<QPushButton*> out;
        for (QPushButton* b : area->findChildren<QPushButton*>())
            if (b->isVisible() && !b->text().isEmpty()) out.push_back(b);
        return out;
    };
    auto shownWidgets = [&] {
        std::set<QWidget*> out;
        for (QWidget* w : area->findChildren<QWidget*>())
            if (w->isVisible()) out.insert(w);
        return out;
    };
    int pages = 0, off = 0, answered = 0;
    for (T_TreeItem* node : AllNodes(*SelectionTree())) {
        ClickNode(node);
        bool hasList = false;
        for (QTreeView* v : area->findChildren<QTreeView*>())
            if (v->isVisible() && !qobject_cast<QTreeWidget*>(v)) hasList = true;
        if (!hasList) continue;
        ++pages;
        std::vector<QString> texts;
        for (QPushButton* b : shownButtons()) texts.push_back(b->text());
        for (const QString& text : texts) {
            SCOPED_TRACE(PathOf(node) + ": \"" + text.toStdString() + "\"");
            QPushButton* button = nullptr;
            for (QPushButton* b : shownButtons())
                if (b->text() == text) button = b;
            if (!button) continue;
            if (!button->isEnabled()) {
                ++off;
                continue;
            }
            const std::set<QWidget*> before = shownWidgets();
            desktop->Window()->statusBar()->clearMessage();
            bool shown = false;
            {
                // Whatever opens is looked at and closed, also a second one after it.
                T_User user({[&](QWidget* w) {
                    shown = true;
                    QTest::keyClick(w, Qt::Key_Escape);
                    return false;
                }});
                QTest::mouseClick(button, Qt::LeftButton);
                Settle();
            }
            const bool changed = shownWidgets() != before || !desktop->Window()->statusBar()->currentMessage().isEmpty();
            EXPECT_TRUE(shown || changed) << "a click shows nothing";
            ++answered;
            // The page as the node shows it, for the next button.
            if (changed) ClickNode(node);
        }
    }
    EXPECT_GT(pages, 20);
    EXPECT_GT(off, 40);
    EXPECT_GT(answered, 0);
}

// The title names the database and the login; with a profile open, the profile.
TEST_F(DesktopProgram, TheTitleNamesTheDatabaseTheLoginAndTheOpenProfile) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    const QString title = desktop->Window()->windowTitle();
    EXPECT_TRUE(title.contains(QStringLiteral("[desktop]"))) << title.toStdString();
    EXPECT_FALSE(title.contains(QStringLiteral("[1]"))) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("[%1]").arg(ToQt(TGetProfApplication().GetUserName())))) << title.toStdString();
    EXPECT_FALSE(TGetProfApplication().GetUserName().empty());
    OpenMainProfile(L"AT65-200");
    EXPECT_TRUE(desktop->Window()->windowTitle().startsWith(QStringLiteral("AT65-200"))) << desktop->Window()->windowTitle().toStdString();
}

// Save as has Ctrl+Shift+S also where the platform binds no key to it; F5 reads the shown page
// again; Ctrl+F finds a row of the shown list.
TEST_F(DesktopProgram, SaveAsReloadAndFindHaveTheirKeys) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    QAction* saveAs = Action(1212);
    ASSERT_NE(saveAs, nullptr);
    EXPECT_EQ(saveAs->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));

    ClickNode(Node(L"ALUMUSTER"));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_NE(ShownLine(QStringLiteral("Alumuster Systeme GmbH")), nullptr);
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Execute("UPDATE ALU_HERSTELLER SET BEZEICHNUNG = ? WHERE KURZBEZ = ?",
                                         {T_Value(T_LStringW(L"Anderswo geändert")), T_Value(T_LStringW(L"ALUMUSTER"))}, err));
    QTest::keyClick(window, Qt::Key_F5);
    Settle();
    EXPECT_NE(ShownLine(QStringLiteral("Anderswo geändert")), nullptr) << "F5 shows what is stored";

    ClickNode(KindNode(43, L"AT-FENSTER"));
    auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeProfile>();
    ASSERT_TRUE(pac && pac->GetView());
    T_ListView* list = pac->GetView()->GetListe();
    const int row = list->FindRowByText(0, L"AT65-300");
    ASSERT_GT(row, 0);
    T_User user({[](QWidget* w) {
        auto* input = qobject_cast<QInputDialog*>(w);
        if (!input) return false;
        input->setTextValue(QStringLiteral("at65-300"));
        input->accept();
        return true;
    }});
    QTest::keyClick(window, Qt::Key_F, Qt::ControlModifier);
    Settle();
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(list->GetSelection(), std::vector<int>{row});
}

// A file dialog opens in the user's home, then where the user chose a file last; a folder the
// caller names counts, a bare file name is offered in that folder.
TEST_F(DesktopProgram, AFileDialogOpensAtHomeAndThenInTheLastFolder) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    const QString folder = QString::fromStdString((env->Folder() / "exports").string());
    const QString other = QString::fromStdString(env->Folder().string());
    QDir().mkpath(folder);
    EXPECT_EQ(T_QtModalDriver::StartFolder(L""), QDir::homePath());
    EXPECT_EQ(T_QtModalDriver::StartFolder(L"preise.txt"), QDir(QDir::homePath()).filePath(QStringLiteral("preise.txt")));
    EXPECT_EQ(T_QtModalDriver::StartFolder(FromQt(other)), other);
    T_QtModalDriver::RememberFolderOf(FromQt(QDir(folder).filePath(QStringLiteral("datei.txt"))));
    EXPECT_EQ(T_QtModalDriver::StartFolder(L""), folder);
    EXPECT_EQ(T_QtModalDriver::StartFolder(L"preise.txt"), QDir(folder).filePath(QStringLiteral("preise.txt")));
}

namespace {
class DesktopInLanguage : public DesktopProgram, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override { OpenIn(GetParam()); }
};

// Where a button or a tab does not show its whole caption, with the node it was seen on.
std::vector<std::string> CutCaptions(QWidget& window) {
    std::vector<std::string> cut;
    for (QPushButton* b : window.findChildren<QPushButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        const int text = b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&'));
        const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
        if (b->width() < text + icon + 8) cut.push_back("button \"" + b->text().toStdString() + "\" " + std::to_string(b->width()) + " px for " + std::to_string(text) + " px");
    }
    for (QTabBar* bar : window.findChildren<QTabBar*>()) {
        if (!bar->isVisible()) continue;
        for (int i = 0; i < bar->count(); ++i) {
            if (!bar->isTabVisible(i)) continue;
            const QRect r = bar->tabRect(i);
            const int text = bar->fontMetrics().horizontalAdvance(QString(bar->tabText(i)).remove('&'));
            if (r.width() < text || r.right() > bar->width() || r.left() < 0)
                cut.push_back("tab \"" + bar->tabText(i).toStdString() + "\" at " + std::to_string(r.left()) + ".." + std::to_string(r.right()) +
                              " of a bar of " + std::to_string(bar->width()) + " px");
        }
    }
    return cut;
}
}  // namespace

// At the default size and at 1000 x 700, in both languages, every button and every tab shows its
// whole caption on the list pages and on every tab of the profile editor.
TEST_P(DesktopInLanguage, NoButtonOrTabCaptionIsCut) {
    ASSERT_TRUE(desktop->Start());
    for (QSize size : {QSize(1280, 800), QSize(1000, 700)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        desktop->Window()->resize(size);
        Settle();
        OpenMainProfile(L"AT65-100");
        ForEachEditorTab([&](QTabWidget& tabs, int i) {
            for (const std::string& c : CutCaptions(*desktop->Window())) ADD_FAILURE() << "profile editor, " << tabs.tabText(i).toStdString() << ": " << c;
        });
        auto* navigation = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(navigation, nullptr);
        navigation->setCurrentIndex(0);
        Settle();
    }
    for (QSize size : {QSize(1280, 800), QSize(1000, 700)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        desktop->Window()->resize(size);
        Settle();
        for (T_TreeItem* node : AllNodes(*SelectionTree())) {
            ClickNode(node);
            for (const std::string& c : CutCaptions(*desktop->Window())) ADD_FAILURE() << PathOf(node) << ": " << c;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, DesktopInLanguage, ::testing::Values("de", "en"));

// A list of profiles stands in the order of the short names, whatever order their rows were
// written in: letters of either case side by side (equal ones in the stored order, then by
// key), long names that agree in their first sixteen letters by the letters after them, an
// umlaut after the letters; a click on the heading turns the order round, a second click brings
// it back.
TEST_F(DesktopProgram, AProfileListStandsInTheOrderOfItsShortNamesAndTurnsOnAClick) {
    T_Error err;
    // Keys in another order than the names, as rows of several sessions or tools come.
    ASSERT_TRUE(env->WorkSpace().Execute(
        "INSERT INTO ALU_PROFILEALLG (ID, PROFILGRUPPE_ID, KURZBEZ, BEZEICHNUNG, PROFILART, AKTIV) "
        "SELECT k.column1, g.ID, k.column2, k.column3, 2, 1 FROM ALU_PROFILGRUPPEN g, (VALUES "
        "(9000010, 'TX-Ä', 'Umlaut'), (9000011, 'tx-b', 'klein b'), (9000012, 'TX-C', 'erste'), "
        "(9000013, 'TX-a', 'klein a'), (9000014, 'TX-A', 'gross A'), (9000015, 'TX-C', 'zweite'), "
        "(9000016, 'TX-LANGER-NAME-0b', 'lang b'), (9000017, 'tx-langer-name-0a', 'lang klein a'), "
        "(9000018, 'TX-LANGER-NAME-0A', 'lang a')) k "
        "WHERE g.KURZBEZ = 'AT-FENSTER'",
        {}, err))
        << (err.HasErrors() ? err.GetEntries().front().text.ToUtf8() : std::string());
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    ClickNode(KindNode(44, L"AT-FENSTER"));
    QTreeView* view = nullptr;
    for (QTreeView* v : desktop->Window()->findChildren<QTreeView*>())
        if (!qobject_cast<QTreeWidget*>(v) && v->isVisible() && v->model() && v->model()->rowCount() > 0 &&
            !v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("TX-A"), 1, Qt::MatchExactly).isEmpty())
            view = v;
    ASSERT_NE(view, nullptr);
    // The rows of the test as the view shows them, in its order: short name and designation.
    auto shown = [&] {
        QStringList rows;
        for (int r = 0; r < view->model()->rowCount(); ++r) {
            const QString kurz = view->model()->index(r, 0).data().toString();
            if (kurz.startsWith(QStringLiteral("TX-"), Qt::CaseInsensitive))
                rows << kurz + QStringLiteral(" ") + view->model()->index(r, 1).data().toString();
        }
        return rows;
    };
    const QStringList ascending{"TX-A gross A",     "TX-a klein a",    "tx-b klein b",
                                "TX-C erste",       "TX-C zweite",     "TX-LANGER-NAME-0A lang a",
                                "tx-langer-name-0a lang klein a", "TX-LANGER-NAME-0b lang b", "TX-Ä Umlaut"};
    EXPECT_EQ(shown(), ascending);
    QHeaderView* header = view->header();
    auto clickHeading = [&] {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(0) + 10, header->height() / 2));
        Settle();
    };
    clickHeading();
    EXPECT_EQ(shown(), (QStringList{"TX-Ä Umlaut", "TX-LANGER-NAME-0b lang b", "TX-LANGER-NAME-0A lang a", "tx-langer-name-0a lang klein a",
                                    "TX-C erste", "TX-C zweite", "tx-b klein b", "TX-A gross A", "TX-a klein a"}));
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    clickHeading();
    EXPECT_EQ(shown(), ascending);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
}

// A profile list the user sorted by designation keeps that order when the user comes back to it
// from a profile opened from it, with and without the edit access.
TEST_F(DesktopProgram, AProfileListKeepsTheUsersSortWhenTheUserComesBackFromAProfile) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    for (bool access : {false, true}) {
        SCOPED_TRACE(access ? "with the access" : "read-only");
        if (access) TakeAccess();
        ClickNode(KindNode(43, L"AT-FENSTER"));
        QTreeView* view = ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)));
        ASSERT_NE(view, nullptr);
        ASSERT_GT(view->model()->rowCount(), 1);
        QHeaderView* header = view->header();
        // By designation, descending: a click on its heading, and another.
        for (int i = 0; i < 2; ++i) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionPosition(1) + 10, header->height() / 2));
            Settle();
        }
        auto order = [&] {
            QStringList rows;
            for (int r = 0; r < view->model()->rowCount(); ++r) rows << view->model()->index(r, 0).data().toString();
            return rows;
        };
        const QStringList sorted = order();
        ASSERT_EQ(header->sortIndicatorSection(), 1);
        const Qt::SortOrder direction = header->sortIndicatorOrder();
        DoubleClickViewRow(view, 0);
        ASSERT_NE(EditorTabs(), nullptr) << "the profile is open";
        auto* navigation = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(navigation, nullptr);
        if (navigation->currentIndex() != 0) {
            QTest::mouseClick(navigation->tabBar(), Qt::LeftButton, {}, navigation->tabBar()->tabRect(0).center());
            Settle();
        }
        ClickNode(KindNode(43, L"AT-FENSTER"));
        view = ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)));
        ASSERT_NE(view, nullptr);
        header = view->header();
        EXPECT_EQ(header->sortIndicatorSection(), 1);
        EXPECT_EQ(header->sortIndicatorOrder(), direction);
        EXPECT_EQ(order(), sorted);
    }
}
