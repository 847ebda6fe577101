#include "host/tests/DesktopTestSupport.h"
#include "host/tests/LoeschDump.h"
#include "host/tests/ProgramRun.h"
#include "module/coaters/BeschichterListen.h"
#include "module/finishes/Ausfuehrungen.h"
#include "platform/business/profiles/ProfileAllg.h"
#include "platform/data/DataTools.h"
#include "platform/data/SqliteWorkSpace.h"
#include "platform/testsupport/FaultInjection.h"
#include "platform/data/WorkSpace.h"
#include "platform/framework/UseCase.h"
#include "platform/settings/UserSettings.h"
#include <QContextMenuEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <csignal>
#include <sqlite3.h>
#include <unistd.h>
#include <map>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The manufacturer's designation as stored.
T_LStringW StoredDesignation(T_TestEnvironment& env, const wchar_t* kurz) {
    std::vector<T_Row> rows;
    T_Error err;
    if (!env.WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_HERSTELLER WHERE KURZBEZ = ?", {T_Value(T_LStringW(kurz))}, rows, err) ||
        rows.empty())
        return L"?";
    const T_LStringW* s = std::get_if<T_LStringW>(&rows[0][0]);
    return s ? *s : T_LStringW();
}

// A profile's designation as stored.
T_LStringW StoredProfileDesignation(T_TestEnvironment& env, const wchar_t* kurz) {
    std::vector<T_Row> rows;
    T_Error err;
    if (!env.WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_PROFILEALLG WHERE KURZBEZ = ?", {T_Value(T_LStringW(kurz))}, rows, err) ||
        rows.empty())
        return L"?";
    const T_LStringW* s = std::get_if<T_LStringW>(&rows[0][0]);
    return s ? *s : T_LStringW();
}

// The user closes the window while still typing: the question comes, no drops the edit and the
// window closes.
void CloseWhileTypingAndAnswerNo(T_Desktop& desktop) {
    bool asked = false, closed = false;
    desktop.onClosed = [&] { closed = true; };
    T_User no({Answer(QMessageBox::No, &asked)});
    desktop.Window()->close();
    Settle();
    EXPECT_TRUE(no.Done());
    EXPECT_TRUE(asked) << "the typed text counts as an edit";
    EXPECT_TRUE(closed);
    desktop.onClosed = nullptr;
}

// Sets an environment variable for one test and gives the old value back.
class T_EnvScope {
public:
    T_EnvScope(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~T_EnvScope() {
        if (m_old) setenv(m_name, m_old->c_str(), 1);
        else unsetenv(m_name);
    }
private:
    const char* m_name;
    std::optional<std::string> m_old;
};

}  // namespace

// ---- edits are never lost without a question

TEST_F(DesktopProgram, LeavingAPageWithUnsavedEditsAsksAndCancelKeepsEditAndPage) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    T_TreeItem* maker = Node(L"ALUMUSTER");
    T_TreeItem* other = Node(L"BEISPIELPROFIL");
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(other, nullptr);
    ClickNode(maker);
    TakeAccess();

    struct Case { QMessageBox::StandardButton answer; const char* typed; bool leaves; const wchar_t* stored; };
    for (Case c : {Case{QMessageBox::Escape, "Alumuster Eins", false, L"Alumuster Systeme GmbH"},
                   Case{QMessageBox::Cancel, "Alumuster Zwei", false, L"Alumuster Systeme GmbH"},
                   Case{QMessageBox::No, "Alumuster Drei", true, L"Alumuster Systeme GmbH"},
                   Case{QMessageBox::Yes, "Alumuster Vier", true, L"Alumuster Vier"}}) {
        SCOPED_TRACE(c.typed);
        if (SelectionTree()->GetSelected() != maker) ClickNode(maker);
        ASSERT_EQ(SelectionTree()->GetSelected(), maker);
        QLineEdit* line = ShownLine(ToQt(StoredDesignation(*env, L"ALUMUSTER")));
        ASSERT_NE(line, nullptr) << "the manufacturer's page shows its designation";
        ASSERT_FALSE(line->isReadOnly());
        Retype(line, c.typed);
        EXPECT_TRUE(desktop->Window()->isWindowModified()) << "the title marks the edit";

        bool asked = false;
        T_User user({Answer(c.answer, &asked)});
        ClickNode(other);
        EXPECT_TRUE(user.Done());
        EXPECT_TRUE(asked) << "the question offers yes, no and cancel";
        if (c.leaves) {
            EXPECT_EQ(SelectionTree()->GetSelected(), other);
            EXPECT_FALSE(desktop->Window()->isWindowModified());
        } else {
            EXPECT_EQ(SelectionTree()->GetSelected(), maker) << "cancel keeps the page";
            EXPECT_TRUE(line->isVisible());
            EXPECT_EQ(line->text(), QString(c.typed)) << "cancel keeps the edit";
            EXPECT_NE(TGetCommandManager().ChangedPage(), nullptr);
            auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(SelectionTree()));
            EXPECT_TRUE(treePeer->QtItemOf(maker)->isSelected()) << "the tree shows the node it stays on";
            // The next case types afresh.
            TGetCommandManager().ChangedPage()->RejectChanges();
            Settle();
        }
        EXPECT_EQ(StoredDesignation(*env, L"ALUMUSTER"), T_LStringW(c.stored));
    }
    EXPECT_EQ(desktop->Window()->statusBar()->currentMessage(), ToQt(TGetResource().GetText(L"TST_STATUS_GESPEICHERT")))
        << "the save tells in the status bar";
}

TEST_F(DesktopProgram, CtrlSSavesWhatIsTypedWithoutLeavingTheField) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    ClickNode(Node(L"ALUMUSTER"));
    TakeAccess();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QLineEdit* line = ShownLine(QStringLiteral("Alumuster Systeme GmbH"));
    ASSERT_NE(line, nullptr);
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("Alumuster Gespeichert"));
    Settle();
    ASSERT_TRUE(line->hasFocus()) << "the cursor stays in the field";
    QTest::keyClick(line, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(StoredDesignation(*env, L"ALUMUSTER"), T_LStringW(L"Alumuster Gespeichert"));
    EXPECT_EQ(line->text(), QStringLiteral("Alumuster Gespeichert"));
    EXPECT_EQ(TGetCommandManager().ChangedPage(), nullptr);
    EXPECT_EQ(window->statusBar()->currentMessage(), ToQt(TGetResource().GetText(L"TST_STATUS_GESPEICHERT")));

    // Closing the window while typing asks about the edit; no drops it.
    QTest::keyClicks(line, QStringLiteral(" Zwei"));
    Settle();
    CloseWhileTypingAndAnswerNo(*desktop);
    EXPECT_EQ(StoredDesignation(*env, L"ALUMUSTER"), T_LStringW(L"Alumuster Gespeichert"));
}

// The glazing identifiers, the fifth standard-texts tab: a click on its tab shows the ten
// positions with the demo's texts; Ctrl+S stores what is typed into a field without leaving
// it, and closing while typing asks.
TEST_F(DesktopProgram, GlazingIdentifierTabShowsTenFieldsAndCtrlSSavesOne) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    ClickNode(Node(TGetResource().GetText(L"TST_STANDARDTEXTE")));
    auto* texte = TGetMainWindow().Find<T_TabContainer>(10000);
    ASSERT_NE(texte, nullptr);
    auto* tabs = Peer<QTabWidget>(texte);
    ASSERT_NE(tabs, nullptr);
    QTabBar* bar = tabs->tabBar();
    ASSERT_EQ(bar->count(), 5);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
    Settle();
    EXPECT_EQ(texte->GetActiveTab(), 5);
    auto* page = dynamic_cast<T_WidgetContainer*>(texte->GetPage(5));
    ASSERT_NE(page, nullptr);
    std::vector<QLineEdit*> fields;
    for (int i = 0; i < 10; ++i) {
        fields.push_back(Peer<QLineEdit>(page->FindById(13 + i)));
        ASSERT_NE(fields.back(), nullptr) << "field " << i;
        EXPECT_TRUE(fields.back()->isVisible()) << "field " << i;
    }
    const QString demo[] = {"Zweischeiben-Isolierglas", "Dreischeiben-Isolierglas", "Verbundsicherheitsglas"};
    for (int i = 0; i < 10; ++i) EXPECT_EQ(fields[i]->text(), i < 3 ? demo[i] : QString()) << "field " << i;
    EXPECT_TRUE(fields[3]->isReadOnly()) << "without the edit access";

    TakeAccess();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_FALSE(fields[3]->isReadOnly());
    QTest::mouseClick(fields[3], Qt::LeftButton);
    QTest::keyClicks(fields[3], QStringLiteral("Schallschutzglas"));
    Settle();
    ASSERT_TRUE(fields[3]->hasFocus());
    QTest::keyClick(fields[3], Qt::Key_S, Qt::ControlModifier);
    Settle();
    auto stored = [&] {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query("SELECT TEXT FROM ALU_TEXTVERGLASUNGSKENNUNG WHERE NUMMER = 4", {}, rows, err));
        const T_LStringW* s = rows.empty() ? nullptr : std::get_if<T_LStringW>(&rows[0][0]);
        return s ? *s : T_LStringW(L"(none)");
    };
    EXPECT_EQ(stored(), T_LStringW(L"Schallschutzglas"));
    EXPECT_EQ(TGetCommandManager().ChangedPage(), nullptr);
    EXPECT_EQ(window->statusBar()->currentMessage(), ToQt(TGetResource().GetText(L"TST_STATUS_GESPEICHERT")));

    // Typing again and closing the window asks; no drops the edit.
    QTest::keyClicks(fields[3], QStringLiteral(" innen"));
    Settle();
    CloseWhileTypingAndAnswerNo(*desktop);
    EXPECT_EQ(stored(), T_LStringW(L"Schallschutzglas"));
}

// Typing not yet taken by the field is dropped by a discard and by a reload as well: the field
// shows the stored text again, and a later save of another field stores only that one.
TEST_F(DesktopProgram, DiscardOrReloadDropsTheTypingOfAFieldAndASaveLaterKeepsItOut) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    TakeAccess();
    const std::function<void()> drop[] = {
        [&] { Trigger(52561); },
        [&] {
            bool asked = false;
            T_User no({Answer(QMessageBox::No, &asked)});
            QTest::keyClick(window, Qt::Key_F5);
            Settle();
            EXPECT_TRUE(asked) << "the reload asks about the unsaved edit";
        }};
    auto stored = [&](int nummer) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(env->WorkSpace().Query("SELECT TEXT FROM ALU_TEXTVERGLASUNGSKENNUNG WHERE NUMMER = " + std::to_string(nummer), {}, rows, err));
        const T_LStringW* s = rows.empty() ? nullptr : std::get_if<T_LStringW>(&rows[0][0]);
        return s ? *s : T_LStringW();
    };
    for (int c = 0; c < 2; ++c) {
        SCOPED_TRACE(c == 0 ? "discard" : "reload");
        ClickNode(Node(TGetResource().GetText(L"TST_STANDARDTEXTE")));
        auto* texte = TGetMainWindow().Find<T_TabContainer>(10000);
        ASSERT_NE(texte, nullptr);
        QTabBar* bar = Peer<QTabWidget>(texte)->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
        Settle();
        // The fields as shown now (a reload may build the page anew).
        auto field = [&](int id) {
            auto* page = dynamic_cast<T_WidgetContainer*>(TGetMainWindow().Find<T_TabContainer>(10000)->GetPage(5));
            return page ? Peer<QLineEdit>(page->FindById(id)) : nullptr;
        };
        QLineEdit* first = field(13);
        ASSERT_NE(first, nullptr);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QTest::mouseClick(first, Qt::LeftButton);
        QTest::keyClick(first, Qt::Key_End);
        QTest::keyClicks(first, QStringLiteral("X"));
        Settle();
        ASSERT_EQ(first->text(), QStringLiteral("Zweischeiben-IsolierglasX"));
        drop[c]();
        Settle();
        // A reload shows the first tab again: the user goes back to the identifiers.
        bar = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(10000))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
        Settle();
        first = field(13);
        QLineEdit* seventh = field(19);
        ASSERT_TRUE(first && seventh);
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(first->text(), QStringLiteral("Zweischeiben-Isolierglas"));
        EXPECT_EQ(TGetCommandManager().ChangedPage(), nullptr);

        const QString seven = c == 0 ? QStringLiteral("W") : QStringLiteral("WW");
        QTest::mouseClick(seventh, Qt::LeftButton);
        QTest::keyClick(seventh, Qt::Key_End);
        QTest::keyClicks(seventh, QStringLiteral("W"));
        Settle();
        EXPECT_EQ(seventh->text(), seven);
        QTest::keyClick(seventh, Qt::Key_S, Qt::ControlModifier);
        Settle();
        EXPECT_EQ(stored(1), T_LStringW(L"Zweischeiben-Isolierglas"));
        EXPECT_EQ(stored(7), FromQt(seven));
        EXPECT_EQ(first->text(), QStringLiteral("Zweischeiben-Isolierglas"));
        EXPECT_EQ(TGetCommandManager().ChangedPage(), nullptr);
    }
}

TEST_F(DesktopProgram, ClosingWithUnsavedEditsAsksAndCancelKeepsTheWindow) {
    ASSERT_TRUE(desktop->Start());
    bool closed = false;
    desktop->onClosed = [&] { closed = true; };
    Settle();
    ClickNode(Node(L"ALUMUSTER"));
    TakeAccess();
    QLineEdit* line = ShownLine(QStringLiteral("Alumuster Systeme GmbH"));
    ASSERT_NE(line, nullptr);
    Retype(line, QStringLiteral("Alumuster Neu"));

    // The window's close button, then escape on the question.
    bool asked = false, defaultYes = false;
    T_User escape({Answer(QMessageBox::Escape, &asked, &defaultYes)});
    desktop->Window()->close();
    Settle();
    EXPECT_TRUE(escape.Done());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(defaultYes) << "enter saves, it does not drop the edit";
    EXPECT_FALSE(closed);
    EXPECT_TRUE(desktop->Window()->isVisible());
    EXPECT_EQ(line->text(), QStringLiteral("Alumuster Neu"));

    // The module's own leave command asks the same; the user keeps the window again.
    T_User cancel({Answer(QMessageBox::Cancel, &asked)});
    TGetMainWindow().RequestClose();
    Settle();
    Settle();
    EXPECT_TRUE(cancel.Done());
    EXPECT_FALSE(closed);
    EXPECT_FALSE(TGetMainWindow().IsCloseRequested());
    EXPECT_TRUE(desktop->Window()->isVisible());

    // Yes saves and closes.
    T_User yes({Answer(QMessageBox::Yes, &asked)});
    desktop->Window()->close();
    Settle();
    EXPECT_TRUE(yes.Done());
    EXPECT_TRUE(closed);
    EXPECT_EQ(StoredDesignation(*env, L"ALUMUSTER"), T_LStringW(L"Alumuster Neu"));
}

TEST_F(DesktopProgram, ClosingWithAPendingProfileEditAsks) {
    ASSERT_TRUE(desktop->Start());
    bool closed = false;
    desktop->onClosed = [&] { closed = true; };
    QLineEdit* line = OpenProfileDesignation(L"AT65-200", QStringLiteral("Flügelrahmen 65 mm"));
    ASSERT_NE(line, nullptr);
    Retype(line, QStringLiteral("Fluegelrahmen neu"));
    ASSERT_NE(TGetCommandManager().ChangedPage(), nullptr);

    bool asked = false;
    T_User escape({Answer(QMessageBox::Escape, &asked)});
    desktop->Window()->close();
    Settle();
    EXPECT_TRUE(escape.Done());
    EXPECT_TRUE(asked);
    EXPECT_FALSE(closed);
    EXPECT_EQ(line->text(), QStringLiteral("Fluegelrahmen neu"));

    // No drops the edit and closes.
    T_User no({Answer(QMessageBox::No, &asked)});
    desktop->Window()->close();
    Settle();
    EXPECT_TRUE(no.Done());
    EXPECT_TRUE(closed);
    std::vector<T_Row> rows;
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_PROFILEALLG WHERE KURZBEZ = ?", {T_Value(T_LStringW(L"AT65-200"))},
                                       rows, err));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<T_LStringW>(rows[0][0]), T_LStringW(L"Flügelrahmen 65 mm"));
}

// SIGTERM (a logout, kill) ends the program as Quit does, without a question: the edit typed on
// the page is dropped, nothing is written, the window closes.
TEST_F(DesktopProgram, AnEndSignalClosesWithoutAskingAndDropsThePagesEdit) {
    ASSERT_TRUE(desktop->Start());
    bool closed = false;
    desktop->onClosed = [&] { closed = true; };
    QLineEdit* line = OpenProfileDesignation(L"AT65-200", QStringLiteral("Flügelrahmen 65 mm"));
    ASSERT_NE(line, nullptr);
    Retype(line, QStringLiteral("Fluegelrahmen neu"));
    ASSERT_NE(TGetCommandManager().ChangedPage(), nullptr);

    bool asked = false;
    T_User watching({[&](QWidget* w) {
        asked = true;
        QTest::keyClick(w, Qt::Key_Escape);
        return true;
    }});
    desktop->EndOnSignals();
    raise(SIGTERM);
    for (int i = 0; i < 50 && !closed; ++i) {
        QTest::qWait(20);
        Settle();
    }
    EXPECT_TRUE(closed);
    EXPECT_FALSE(asked);
    desktop->Finish();
    EXPECT_EQ(StoredProfileDesignation(*env, L"AT65-200"), T_LStringW(L"Flügelrahmen 65 mm"));
    // The ending's exit stays pending for any later event loop of this process (every dialog of
    // the next tests would return at once); one run of the main loop takes it back, as the
    // program's own main loop does.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// The end closes the window and the program ends its desktop before its loop runs again: the
// close, handled after, tells the desktop that is gone nothing (it was told through the window's
// peer, gone with the desktop).
TEST_F(DesktopProgram, AnEndFinishedBeforeTheLoopRunsAgainTellsTheGoneDesktopNothing) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    int told = 0;
    desktop->onClosed = [&] { ++told; };
    QPointer<QMainWindow> window = desktop->Window();
    desktop->EndWithoutAsking();
    EXPECT_FALSE(window->isVisible());
    desktop.reset();
    Settle();
    EXPECT_EQ(told, 0);
    EXPECT_TRUE(window.isNull()) << "the window went with its desktop";
    // The ending's exit is taken back, as above.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

namespace {
// The test's program in a process of its own: this test binary again, started with the one test
// and PEXUM_SIGNAL_CHILD naming the database. It runs the desktop as the program does, takes the
// edit access and gives "export from a date" from the menu; once the dialog is up it writes
// "ready" and the class and title of every modal widget it sees from then on to its output.
bool RunAsSignalChild() {
    const char* db = std::getenv("PEXUM_SIGNAL_CHILD");
    if (!db || !*db) return false;
    int rc = 3;
    {
        T_PexumHost host;
        T_PexumHost::Options options;
        options.database = db;
        // An installation of its own without system entries: no question at the start.
        options.installBase = std::filesystem::path(db).parent_path() / "install";
        std::string error;
        if (!host.Open(options, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::_Exit(4);
        }
        static char name[] = "pexum";
        static char* argv[] = {name, nullptr};
        QTimer watch;
        rc = RunDesktop(host, 1, argv, [&](T_Desktop& desktop) {
            auto action = [&](int id) -> QAction* {
                for (QMenu* m : desktop.Window()->menuBar()->findChildren<QMenu*>()) {
                    emit m->aboutToShow();
                    for (QAction* a : m->actions())
                        if (!a->menu() && a->data().toInt() == id) return a;
                }
                return nullptr;
            };
            if (QAction* access = action(1214)) access->trigger();
            QObject::connect(&watch, &QTimer::timeout, [seen = QString()]() mutable {
                QWidget* modal = QApplication::activeModalWidget();
                const QString shown = modal ? QString::fromLatin1(modal->metaObject()->className()) + QStringLiteral(" ") + modal->windowTitle() : QString();
                if (shown == seen) return;
                if (seen.isEmpty()) std::printf("ready\n");
                if (!shown.isEmpty()) std::printf("%s\n", shown.toUtf8().constData());
                std::fflush(stdout);
                seen = shown;
            });
            watch.start(20);
            if (QAction* exportFrom = action(1333); exportFrom && exportFrom->isEnabled()) exportFrom->trigger();
        });
    }
    std::fflush(stdout);
    std::_Exit(rc);
}

}  // namespace

// A logout or kill while a dialog is open ends the program as Quit does: the dialog goes as
// cancelled, nothing asks, the exit code is 0, the session is gone and the clean close recorded.
TEST(DesktopSignal, ASigtermWhileADialogIsOpenEndsAsQuitDoes) {
    if (RunAsSignalChild()) return;
    T_TestEnvironment env;
    const fs::path folder = env.Folder() / "signal";
    fs::create_directories(folder);
    const std::string db = (folder / "catalogue.db").string();
    std::vector<std::string> vars = ProgramEnvironment(
        {"XDG_DATA_HOME=" + (folder / "data").string(), "XDG_CONFIG_HOME=" + (folder / "config").string(), "LANG=C.UTF-8",
         "QT_QPA_PLATFORM=offscreen", "PEXUM_SIGNAL_CHILD=" + db},
        {"XDG_DATA_HOME=", "XDG_CONFIG_HOME=", "DISPLAY=", "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "LANG=", "PEXUM_SIGNAL_CHILD="});
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    const pid_t pid = SpawnProgram({self, "--gtest_filter=DesktopSignal.ASigtermWhileADialogIsOpenEndsAsQuitDoes"}, vars,
                                   folder / "stdout.txt", folder / "stderr.txt");
    ASSERT_GT(pid, 0);
    std::string out;
    for (int i = 0; i < 1200 && out.find("ready\n") == std::string::npos; ++i) {
        usleep(50 * 1000);
        out = ReadWhole(folder / "stdout.txt");
    }
    ASSERT_NE(out.find("ready\n"), std::string::npos) << ReadWhole(folder / "stderr.txt");
    EXPECT_TRUE(HoldsSession(db, pid));
    usleep(200 * 1000);
    kill(pid, SIGTERM);
    int status = 0;
    pid_t ended = 0;
    for (int i = 0; i < 600 && ended == 0; ++i) {
        ended = waitpid(pid, &status, WNOHANG);
        if (ended == 0) usleep(50 * 1000);
    }
    if (ended == 0) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        FAIL() << "the program still runs 30 s after the signal: " << ReadWhole(folder / "stdout.txt");
    }
    ASSERT_EQ(ended, pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "ended by signal " + std::to_string(WTERMSIG(status)) : "exit code " + std::to_string(WEXITSTATUS(status)))
        << "\n" << ReadWhole(folder / "stderr.txt");
    out = ReadWhole(folder / "stdout.txt");
    const std::string shown = out.substr(out.find("ready\n") + 6);
    // The dialog of the command, and nothing after it.
    EXPECT_EQ(shown.rfind("QDialog ", 0), 0u) << shown;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 1) << shown;
    EXPECT_FALSE(HoldsSession(db, pid));
    EXPECT_NE(ReadWhole(folder / "config" / "pexum" / "closed-files").find(fs::absolute(db).string()), std::string::npos)
        << "the clean close is recorded";
}

TEST_F(DesktopProgram, DeleteQuestionsAnswerNoOnEnter) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    ClickNode(Node(L"BEISPIELPROFIL"));
    TakeAccess();
    QAction* del = Action(1201);
    ASSERT_NE(del, nullptr);
    for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
    ASSERT_TRUE(del->isEnabled());
    bool noIsDefault = false;
    T_User user({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        noIsDefault = box->defaultButton() == box->button(QMessageBox::No);
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }});
    del->trigger();
    Settle();
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(noIsDefault);
    EXPECT_EQ(StoredDesignation(*env, L"BEISPIELPROFIL"), T_LStringW(L"Beispiel Profilsysteme GmbH")) << "enter kept the manufacturer";
    EXPECT_NE(Node(L"BEISPIELPROFIL"), nullptr);
    EXPECT_NE(desktop->Window()->statusBar()->currentMessage(), ToQt(TGetResource().GetText(L"TST_STATUS_GELOESCHT")))
        << "nothing was deleted, so nothing is told";

    // Yes deletes, and the status bar says so.
    for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
    T_User yes({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        box->button(QMessageBox::Yes)->click();
        return true;
    }});
    del->trigger();
    Settle();
    EXPECT_TRUE(yes.Done());
    EXPECT_EQ(StoredDesignation(*env, L"BEISPIELPROFIL"), T_LStringW(L"?")) << "the manufacturer is gone";
    EXPECT_EQ(desktop->Window()->statusBar()->currentMessage(), ToQt(TGetResource().GetText(L"TST_STATUS_GELOESCHT")));
}

// ---- read-only, access and title

TEST_F(DesktopProgram, ReadOnlyFieldsAreReadOnlyInQtAndTellHowToGetAccess) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    ClickNode(Node(L"ALUMUSTER"));
    QMainWindow* window = desktop->Window();
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("ALUMUSTER"))) << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().contains(QStringLiteral("Pexum")));
    auto* access = window->findChild<QLabel*>(QStringLiteral("PexumAccessState"));
    ASSERT_NE(access, nullptr);
    EXPECT_EQ(access->text(), ToQt(TGetResource().GetText(L"TST_STATUS_NUR_LESEN")));

    QLineEdit* line = ShownLine(QStringLiteral("Alumuster Systeme GmbH"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isReadOnly());
    EXPECT_EQ(line->palette().color(QPalette::Base), line->palette().color(QPalette::Window)) << "it looks read-only";
    line->setFocus();
    QTest::keyClicks(line, "x");
    Settle();
    EXPECT_EQ(line->text(), QStringLiteral("Alumuster Systeme GmbH"));
    EXPECT_EQ(window->statusBar()->currentMessage(), ToQt(TGetResource().GetText(L"TST_STATUS_SCHREIBGESCHUETZT")));

    TakeAccess();
    EXPECT_EQ(access->text(), ToQt(TGetResource().GetText(L"TST_STATUS_EXKLUSIV")));
    EXPECT_EQ(window->statusBar()->currentMessage(), ToQt(TGetResource().GetText(L"TST_STATUS_ZUGRIFF_ERHALTEN")));
    EXPECT_FALSE(line->isReadOnly());
    EXPECT_NE(line->palette().color(QPalette::Base), line->palette().color(QPalette::Window)) << "editable again";
}

// A read-only field keeps its look when the user clicks into it: the window's colour, no
// editing frame, and typing changes nothing (the coater's and the manufacturer's designation).
TEST_F(DesktopProgram, AClickedReadOnlyFieldStillLooksReadOnly) {
    ASSERT_TRUE(desktop->Start());
    QMainWindow* window = desktop->Window();
    window->resize(1280, 800);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Settle();
    struct Case { const wchar_t* node; const char* designation; };
    for (const Case& c : {Case{L"MUSTER-ELOXAL", "Muster Eloxalwerk KG"}, Case{L"BEISPIELPROFIL", "Beispiel Profilsysteme GmbH"}}) {
        SCOPED_TRACE(c.designation);
        ClickNode(Node(c.node));
        QLineEdit* line = ShownLine(QString::fromUtf8(c.designation));
        ASSERT_NE(line, nullptr);
        ASSERT_TRUE(line->isReadOnly());
        const QImage before = line->grab().toImage();
        QTest::mouseClick(line, Qt::LeftButton, {}, line->rect().center());
        Settle();
        // It takes the focus (its text can be copied, typing is told how to get the access) ...
        EXPECT_TRUE(line->hasFocus());
        EXPECT_TRUE(line->isReadOnly());
        EXPECT_EQ(line->palette().color(QPalette::Base), line->palette().color(QPalette::Window));
        // ... and is drawn as before: no editing frame around it.
        EXPECT_TRUE(line->grab().toImage() == before) << "the clicked field is drawn as an editable one";
        QTest::keyClicks(line, "x");
        Settle();
        EXPECT_EQ(line->text(), QString::fromUtf8(c.designation)) << "typing changes nothing";
    }
}

// ---- keyboard

TEST_F(DesktopProgram, StandardShortcutsTriggerTheirCommands) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    QMainWindow* window = desktop->Window();
    struct Case { int command; QKeySequence::StandardKey key; };
    for (Case c : {Case{52560, QKeySequence::Save}, Case{1201, QKeySequence::Delete}, Case{32, QKeySequence::HelpContents},
                   Case{52510, QKeySequence::Quit}, Case{1200, QKeySequence::New}}) {
        SCOPED_TRACE(c.command);
        QAction* a = Action(c.command);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->shortcut(), QKeySequence(c.key));
        EXPECT_TRUE(a->toolTip().contains(a->shortcut().toString(QKeySequence::NativeText)));
    }
    // F1 on the window runs the help command; the desktop's viewer is not started by the test.
    T_FakeTarget target;
    target.enabled = {32, 52560};
    ICommandTarget::SetActive(&target);
    desktop->Renderer().afterGesture();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "shortcuts reach the active window";
    QTest::keyClick(window, Qt::Key_F1);
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    Settle();
    EXPECT_EQ(target.executed, (std::vector<int>{32, 52560}));
    ICommandTarget::SetActive(&TGetCommandManager());

    // Every top menu has a mnemonic, and none is taken twice.
    QSet<QChar> seen;
    for (QAction* m : window->menuBar()->actions()) {
        int amp = m->text().indexOf('&');
        ASSERT_GE(amp, 0) << m->text().toStdString();
        QChar c = m->text().at(amp + 1).toLower();
        EXPECT_FALSE(seen.contains(c)) << m->text().toStdString();
        seen.insert(c);
    }
}

TEST_F(DesktopProgram, AboutShowsTheProgramsNameAndVersion) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    auto* about = desktop->Window()->menuBar()->findChild<QAction*>(QStringLiteral("PexumAbout"));
    ASSERT_NE(about, nullptr);
    QString text;
    T_User user({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        text = box->text();
        box->button(QMessageBox::Ok)->click();
        return true;
    }});
    about->trigger();
    EXPECT_TRUE(user.Done());
    EXPECT_TRUE(text.contains(QStringLiteral("Pexum")));
    EXPECT_TRUE(text.contains(QCoreApplication::applicationVersion()));
    EXPECT_FALSE(QCoreApplication::applicationVersion().isEmpty());
}

// ---- language

TEST_F(DesktopProgram, TheLocalePicksTheLanguageAndTheSettingOverridesIt) {
    T_EnvScope all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr);
    struct Case { const char* lang; const char* option; const wchar_t* expected; };
    for (Case c : {Case{"en_US.UTF-8", "", L"en"}, Case{"de_DE.UTF-8", "", L"de"}, Case{"C", "", L"en"},
                   Case{"en_US.UTF-8", "de", L"de"},
                   // The kept choice holds on the next start, until it is given back to the locale.
                   Case{"en_US.UTF-8", "", L"de"}, Case{"en_US.UTF-8", "auto", L"en"}}) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.option);
        T_EnvScope lang("LANG", c.lang);
        EXPECT_EQ(T_PexumHost::ChooseLanguage(TGetSettings().GetUserSettings(), c.option), T_LStringW(c.expected));
    }

    // Started under an English locale, the window reads English.
    T_EnvScope lang("LANG", "en_US.UTF-8");
    T_PexumHost::Options english = options;
    english.database = env->Folder() / "english.db";
    std::string error;
    desktop.reset();
    host.StopModule();
    ASSERT_TRUE(host.Open(english, error)) << error;
    desktop = std::make_unique<T_Desktop>(host);
    ASSERT_TRUE(desktop->Start());
    Settle();
    QStringList menus;
    for (QAction* m : desktop->Window()->menuBar()->actions()) menus << QString(m->text()).remove('&');
    EXPECT_EQ(menus.value(0), QStringLiteral("File"));
    EXPECT_TRUE(menus.contains(QStringLiteral("Help")));
    QAction* save = Action(52560);
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(QString(save->text()).remove('&'), QStringLiteral("Save"));
}

// ---- modal behaviour

TEST_F(QtPeers, EnterInASearchFieldSearchesAndDoesNotConfirmTheDialog) {
    T_QtModalDriver driver(renderer);
    T_DriverScope scope(&driver);
    T_DialogWindow dialog(L"ALU_SUCHMUSTER", L"");
    ASSERT_TRUE(TGetResource().LoadPanel(L"ALU_SUCHMUSTER", dialog));
    auto* button = dialog.Find<T_PushButton>(2);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->IsDefault());
    int searched = 0, confirmed = 0;
    button->AddListener(EVT_NOTIFY, EV_CLICKED, [&](T_Event&) { ++searched; });
    dialog.SetHooks([&] { ++confirmed; return true; }, [] {});
    dialog.SetVisible(true);
    T_User user({[&](QWidget* w) {
        auto* line = qobject_cast<QLineEdit*>(renderer.PeerOf(dialog.Find<T_Edit>(3)));
        if (!qobject_cast<QDialog*>(w) || !line) return false;
        // Focus needs the dialog to be the active window (it may take a moment to become it).
        if (!w->isActiveWindow()) {
            w->activateWindow();
            return false;
        }
        // Find takes the user to the search field.
        QTest::keyClick(w, Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(line->hasFocus());
        line->setFocus();
        QTest::keyClicks(line, "AT65*");
        QTest::keyClick(line, Qt::Key_Return);
        return true;
    },
                 [&](QWidget* w) {
                     EXPECT_TRUE(w->isVisible()) << "the dialog stays open";
                     QTest::keyClick(w, Qt::Key_Escape);
                     return true;
                 }});
    EXPECT_FALSE(driver.RunDialog(dialog));
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(searched, 1);
    EXPECT_EQ(confirmed, 0);
    EXPECT_EQ(dialog.Find<T_Edit>(3)->GetText(), T_LStringW(L"AT65*")) << "the pattern was taken before the search";
}

TEST_F(QtPeers, OneActionShowsTheSameInformationOnce) {
    T_QtModalDriver driver(renderer);
    T_DriverScope scope(&driver);
    root->SetVisible(true);
    auto* button = root->AddChild(std::make_unique<T_PushButton>(root.get(), 5));
    button->SetVisible(true);
    button->AddListener(EVT_NOTIFY, EV_CLICKED, [](T_Event&) {
        // A list and its explorer both find nothing.
        T_MessageBox(L"TST_KeineEintraegevorhanden", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
        T_MessageBox(L"TST_KeineEintraegevorhanden", L"", T_MessageBox::Information, T_MessageBox::Ok).RunModal();
    });
    Show();
    int shown = 0;
    auto ok = [&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        ++shown;
        box->button(QMessageBox::Ok)->click();
        return true;
    };
    for (int click = 1; click <= 2; ++click) {
        T_User user({ok});
        Peer<QPushButton>(button)->click();
        Settle();
        EXPECT_TRUE(user.Done());
        EXPECT_EQ(shown, click) << "once per click, not twice";
    }
}

TEST_F(QtPeers, ShortWorkShowsNoProgressDialog) {
    T_QtModalDriver driver(renderer);
    T_DriverScope scope(&driver);
    bool dialogSeen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { dialogSeen = dialogSeen || QApplication::activeModalWidget(); });
    watch.start(10);
    T_ProgressData data;
    data.title = L"Kopieren";
    data.work = [] { std::this_thread::sleep_for(std::chrono::milliseconds(150)); };
    driver.RunProgress(data);
    EXPECT_FALSE(dialogSeen);

    // Long work shows the dialog with its label: the title until a step is named.
    QString label;
    data.work = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1200)); };
    T_User user({[&](QWidget* w) {
        if (!w->findChild<QProgressBar*>()) return false;
        if (auto* l = w->findChild<QLabel*>()) label = l->text();
        return true;
    }});
    driver.RunProgress(data);
    EXPECT_TRUE(user.Done());
    EXPECT_EQ(label, QStringLiteral("Kopieren"));
}

// ---- fits the default window

TEST_F(DesktopProgram, TheProfileEditorFitsTheDefaultWindow) {
    ASSERT_TRUE(desktop->Start());
    QMainWindow* window = desktop->Window();
    window->resize(1280, 800);
    Settle();
    OpenMainProfile(L"AT65-100");
    auto* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->horizontalScrollBar()->maximum(), 0) << "no sideways scrolling; content " << right->widget()->minimumSizeHint().width()
                                                          << " in " << right->viewport()->width();
    QWidget* viewport = right->viewport();
    auto inView = [&](QWidget* w) {
        QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
        return w->isVisible() && viewport->rect().contains(r);
    };
    // The header names the profile.
    QLabel* header = nullptr;
    for (QLabel* l : viewport->findChildren<QLabel*>())
        if (l->isVisible() && l->text() == QStringLiteral("AT65-100")) header = l;
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(inView(header));
    // The variant buttons of the general tab.
    int buttons = 0;
    for (const char* key : {"TST_BEFEHL_1206", "TST_BEFEHL_1207", "TST_BEFEHL_1203", "TST_BEFEHL_1204"}) {
        QPushButton* found = nullptr;
        for (QPushButton* b : viewport->findChildren<QPushButton*>())
            if (b->isVisible() && b->text() == ToQt(TGetResource().GetText(T_LStringW::FromUtf8(key)))) found = b;
        ASSERT_NE(found, nullptr) << key;
        EXPECT_TRUE(inView(found)) << key;
        ++buttons;
    }
    EXPECT_EQ(buttons, 4);
}

namespace {
std::string TextOf(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text().toStdString();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text().toStdString();
    return {};
}
}  // namespace

// The German captions are longer: the main-profile editor still needs no sideways scrolling
// in the default window, and every tab shows its whole caption.
TEST_F(DesktopProgram, TheGermanProfileEditorFitsTheDefaultWindow) {
    TGetSettings().SetLanguage(L"de");
    TGetResource().SetLanguage(L"de");
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    OpenMainProfile(L"AT65-100");
    auto* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->horizontalScrollBar()->maximum(), 0) << "content " << right->widget()->minimumSizeHint().width() << " in "
                                                          << right->viewport()->width();
    QTabWidget* tabs = EditorTabs();
    ASSERT_NE(tabs, nullptr);
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->isTabVisible(i)) {
            EXPECT_GE(tabs->tabBar()->tabRect(i).width(), tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i)))
                << tabs->tabText(i).toStdString();
        }
    TGetSettings().SetLanguage(L"en");
    TGetResource().SetLanguage(L"en");
}

// On every tab of the main-profile editor at the default window size the fields sit together:
// two labels of a column are never further apart than two field heights unless a list or a
// picture of that column stands between them, and every button shows its whole text.
TEST_F(DesktopProgram, TheProfileEditorsTabsKeepTheirFieldsTogetherAndCutNoButton) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    const int field = QLineEdit().sizeHint().height();
    int looked = 0;
    auto right = [&] { return Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)); };
    // Every tab of the profile the editor shows.
    auto walkTabs = [&](const T_LStringW& profile) {
        const auto headers = right()->findChildren<QLabel*>();
        ASSERT_TRUE(std::any_of(headers.begin(), headers.end(), [&](QLabel* l) { return l->isVisible() && l->text() == ToQt(profile); }))
            << "the editor's header names " << profile.ToUtf8();
        ForEachEditorTab([&](QTabWidget& tabWidget, int i) {
            QTabWidget* tabs = &tabWidget;
            QWidget* page = tabs->currentWidget();
            SCOPED_TRACE(profile.ToUtf8() + ", " + tabs->tabText(i).toStdString());
            auto at = [&](QWidget* w) { return QRect(w->mapTo(page, QPoint(0, 0)), w->size()); };
            std::map<int, std::vector<QWidget*>> columns;
            std::vector<QRect> tall;
            for (QWidget* w : page->findChildren<QWidget*>()) {
                if (!w->isVisible()) continue;
                if (w->height() > 2 * field) tall.push_back(at(w));
                else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().isEmpty()) columns[at(w).left()].push_back(l);
                else if (qobject_cast<QCheckBox*>(w)) columns[at(w).left()].push_back(w);
                if (auto* b = qobject_cast<QPushButton*>(w)) {
                    EXPECT_GE(b->width(), b->sizeHint().width()) << "cut: " << b->text().toStdString();
                }
            }
            for (auto& [left, labels] : columns) {
                std::sort(labels.begin(), labels.end(), [&](QWidget* a, QWidget* b) { return at(a).top() < at(b).top(); });
                for (size_t k = 1; k < labels.size(); ++k) {
                    const QRect a = at(labels[k - 1]), b = at(labels[k]);
                    if (b.top() - a.bottom() <= 2 * field) continue;
                    // Filled by a list or picture of the column between them, or by the tall
                    // field of the upper label's own row.
                    const bool filled = std::any_of(tall.begin(), tall.end(), [&](const QRect& t) {
                        const bool between = t.top() < b.top() && t.bottom() > a.bottom() && t.left() < a.right() && t.right() > a.left();
                        const bool ownField = std::abs(t.top() - a.top()) <= field && t.bottom() >= b.top() - 2 * field;
                        return between || ownField;
                    });
                    EXPECT_TRUE(filled) << b.top() - a.bottom() << " px empty between \"" << TextOf(labels[k - 1]) << "\" and \""
                                        << TextOf(labels[k]) << "\"";
                }
            }
            ++looked;
        });
    };
    // A frame, a sash and a mullion profile (the last with the usage variant and its picture);
    // the next profile is a click in the navigation's list of the group's profiles.
    OpenMainProfile(L"AT65-100");
    walkTabs(L"AT65-100");
    for (const wchar_t* profile : {L"AT65-200", L"AT65-300"}) {
        auto* navigation = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(navigation, nullptr);
        QTreeView* list = nullptr;
        QModelIndex row;
        for (QTreeView* v : navigation->currentWidget()->findChildren<QTreeView*>())
            for (int r = 0; v->isVisible() && v->model() && r < v->model()->rowCount(); ++r)
                if (v->model()->index(r, 0).data().toString() == ToQt(profile)) list = v, row = v->model()->index(r, 0);
        ASSERT_NE(list, nullptr) << "the navigation lists " << T_LStringW(profile).ToUtf8();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row).center());
        Settle();
        walkTabs(profile);
    }
    // The first profile of each other kind of the profile list, opened from its folder.
    for (int kind : {44, 45, 46, 48, 49, 50}) {
        SCOPED_TRACE("kind " + std::to_string(kind));
        auto* navigation = Peer<QTabWidget>(TGetMainWindow().Find<T_TabContainer>(2100));
        ASSERT_NE(navigation, nullptr);
        navigation->setCurrentIndex(0);
        Settle();
        ClickNode(Node(L"ALUMUSTER"));
        ClickNode(KindNode(kind, L"AT-FENSTER"));
        auto* pac = host.GetMain()->FindSubPac<T_Pac_ALU_ListeProfile>();
        ASSERT_TRUE(pac && pac->GetView());
        T_ListView* list = pac->GetView()->GetListe();
        ASSERT_NE(list, nullptr);
        if (list->GetRowCount() == 0) continue;
        const T_LStringW profile = list->GetRow(0).GetColumnText(0);
        desktop->Renderer().Gesture(list, [&] { list->DoubleClickRow(0); });
        Settle();
        walkTabs(profile);
    }
    EXPECT_GT(looked, 3);
}

// ---- the command line's database

TEST(HostStart, ADatabaseInAMissingFolderOrABrokenFileIsRefusedWithItsName) {
    App();
    T_TestEnvironment env;
    fs::path broken = env.Folder() / "kaputt.db";
    std::ofstream(broken) << "this is no database, it only has its name";
    struct Case { fs::path db; const char* says; };
    for (Case c : {Case{env.Folder() / "tippfehler" / "pexum.db", "does not exist"}, Case{env.Folder(), "is a folder"},
                   Case{broken, "not a database"}}) {
        SCOPED_TRACE(c.db.string());
        T_PexumHost host;
        T_PexumHost::Options o;
        o.database = c.db;
        o.settings = env.Folder() / "settings.db";
        std::string error;
        EXPECT_FALSE(host.Open(o, error));
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
        size_t first = error.find(c.db.parent_path().string());
        EXPECT_NE(first, std::string::npos) << error;
        if (c.db == broken) {
            EXPECT_EQ(error.find(broken.string(), error.find(broken.string()) + 1), std::string::npos) << "the path once: " << error;
        }
    }
    EXPECT_FALSE(fs::exists(env.Folder() / "tippfehler")) << "no folder was made for a mistyped name";
}

// Hosts one after the other in one process (a benchmark or a tool opening several databases):
// each works on its own database with its own exclusive access, and what one held is given
// back when it ends.
TEST(HostStart, HostsOneAfterTheOtherEachWorkOnTheirOwnDatabase) {
    App();
    T_TestEnvironment env;
    const fs::path first = env.Folder() / "erste.db", second = env.Folder() / "zweite.db";
    auto open = [&](T_PexumHost& host, const fs::path& db) {
        T_PexumHost::Options o;
        o.database = db;
        o.settings = env.Folder() / "settings.db";
        o.installBase = env.Folder() / "install";
        std::string error;
        EXPECT_TRUE(host.Open(o, error)) << error;
        EXPECT_TRUE(host.StartModule());
    };
    for (const fs::path& db : {first, second, first}) {
        SCOPED_TRACE(db.string());
        T_PexumHost host;
        open(host, db);
        ASSERT_NE(host.GetMain(), nullptr);
        IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
        ASSERT_NE(ws, nullptr);
        EXPECT_EQ(ws->GetPath(), T_LStringW::FromUtf8(db.string()));
        // The module's models work on this host's database.
        auto* uc = TGetUcServer().Get<T_Uc_ALU_ProfileAllg>(L"T_Uc_ALU_ProfileAllg");
        ASSERT_NE(uc, nullptr);
        EXPECT_EQ(uc->GetModel()->GetWorkSpace(), ws);
        // The exclusive edit access is free again for every host.
        EXPECT_TRUE(TGetProfUserManager().SetExclusiveAccess(true));
        EXPECT_FALSE(host.Describe().empty());
    }
    // No session of an ended host is left in its database (another workplace would wait for it).
    for (const fs::path& db : {first, second}) {
        T_Error err;
        auto ws = T_SqliteWorkSpace::Open(T_LStringW::FromUtf8(db.string()), err);
        ASSERT_TRUE(ws);
        std::vector<T_Row> rows;
        ASSERT_TRUE(ws->Query("SELECT COUNT(*) FROM PX_MODULE_SESSION", {}, rows, err));
        EXPECT_EQ(std::get<int64_t>(rows.at(0).at(0)), 0) << db.string();
    }
}

TEST_F(DesktopProgram, TheMainPagesFitTheDefaultWindow) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    auto* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    ASSERT_NE(right, nullptr);
    struct Case { const char* page; std::function<T_TreeItem*()> node; };
    for (const Case& c : {Case{"manufacturer", [&] { return Node(L"ALUMUSTER"); }},
                          Case{"main profiles", [&] { return KindNode(43, L"AT-FENSTER"); }},
                          Case{"additional profiles", [&] { return KindNode(47, L"AT-FENSTER"); }},
                          Case{"standard texts", [&] { return Node(TGetResource().GetText(L"TST_STANDARDTEXTE")); }}}) {
        SCOPED_TRACE(c.page);
        T_TreeItem* node = c.node();
        ASSERT_NE(node, nullptr);
        ClickNode(node);
        ASSERT_EQ(SelectionTree()->GetSelected(), node);
        EXPECT_EQ(right->horizontalScrollBar()->maximum(), 0)
            << "content " << right->widget()->minimumSizeHint().width() << " in " << right->viewport()->width();
        // Every tab of a tabbed page fits too.
        for (QTabWidget* tabs : right->widget()->findChildren<QTabWidget*>()) {
            if (!tabs->isVisible()) continue;
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i)) continue;
                tabs->setCurrentIndex(i);
                Settle();
                EXPECT_EQ(right->horizontalScrollBar()->maximum(), 0) << "tab " << tabs->tabText(i).toStdString();
            }
        }
    }
}

// ---- nothing the system's code throws ends the program

// A gesture whose handler throws: the user reads the internal-error message, the window goes on,
// and the next gesture works.
TEST_F(DesktopProgram, AnExceptionInAGestureIsShownAndTheProgramGoesOn) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    T_TreeView* tree = SelectionTree();
    ASSERT_NE(tree, nullptr);
    T_TreeItem* maker = Node(L"ALUMUSTER");
    T_TreeItem* other = Node(L"BEISPIELPROFIL");
    ASSERT_NE(maker, nullptr);
    ASSERT_NE(other, nullptr);
    const QString shownPrefix = ToQt(TGetResource().GetText(L"TST_MSG_INTERNER_FEHLER", L"")).left(20);
    struct Case { const char* name; bool library; };
    for (Case c : {Case{"a library's exception", true}, Case{"something else thrown", false}}) {
        SCOPED_TRACE(c.name);
        T_TreeItem* target = tree->GetSelected() == maker ? other : maker;
        bool armed = true;
        int token = tree->AddListener(EVT_NOTIFY, EV_SELCHANGED, [&](T_Event&) {
            if (!armed) return;
            armed = false;
            if (c.library) throw std::runtime_error("broken library");
            throw 7;
        });
        QString shown;
        T_User user({[&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) return false;
            shown = box->text();
            box->button(QMessageBox::Ok)->click();
            return true;
        }});
        ClickNode(target);
        EXPECT_TRUE(user.Done()) << "the user is told";
        EXPECT_TRUE(shown.startsWith(shownPrefix)) << shown.toStdString();
        if (c.library) {
            EXPECT_TRUE(shown.contains("broken library")) << shown.toStdString();
        }
        tree->RemoveListener(token);
        EXPECT_TRUE(desktop->Window()->isVisible());

        T_TreeItem* next = target == maker ? other : maker;
        ClickNode(next);
        EXPECT_EQ(tree->GetSelected(), next) << "the next click works";
    }
}

// The user opens a coater's palette in the tree: the list shows attribute, finish text, the colour
// as three three-digit numbers and the RAL tone of the demo entry.
TEST_F(DesktopProgram, ThePaletteListShowsTheColourOfEachEntry) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_NE(tree, nullptr);
    ClickNode(tree->GetView()->FindeKnoten(ALU_ExpListItemData(5, L"MUSTERPULVER", {}, {})));
    auto* page = host.GetMain()->FindSubPac<T_Pac_ALU_ListeAusfpal_Besch>();
    ASSERT_TRUE(page && page->GetView());
    auto* q = Peer<QTreeView>(page->GetView()->GetListe());
    ASSERT_NE(q, nullptr);
    ASSERT_TRUE(q->isVisible());
    QStringList titel;
    for (int c = 0; c < q->model()->columnCount(); ++c) titel << q->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titel, (QStringList{ToQt(TGetResource().GetText(L"TST_Attribut")), ToQt(TGetResource().GetText(L"TST_Ausfuehrungstext")),
                                  ToQt(TGetResource().GetText(L"TST_WINDOWSFARBE")), ToQt(TGetResource().GetText(L"TST_FARBE"))}));
    ASSERT_EQ(q->model()->rowCount(), 1);
    EXPECT_EQ(q->model()->index(0, 0).data().toString(), QStringLiteral("WEISS-MATT"));
    EXPECT_EQ(q->model()->index(0, 2).data().toString(), QStringLiteral("246-246-246"));
    EXPECT_EQ(q->model()->index(0, 3).data().toString(), QStringLiteral("9016"));
}

// On the palette page of a coater the heading names the coater's palette; a double click on the
// entry opens the entry's dialog, and the delete button asks its question, both titled by the palette.
TEST_F(DesktopProgram, ThePalettePageHeadingDialogAndDeleteQuestionNameThePalette) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_NE(tree, nullptr);
    ClickNode(tree->GetView()->FindeKnoten(ALU_ExpListItemData(5, L"MUSTERPULVER", {}, {})));
    auto* page = host.GetMain()->FindSubPac<T_Pac_ALU_ListeAusfpal_Besch>();
    ASSERT_TRUE(page && page->GetView());
    const QString palette = ToQt(TGetResource().GetText(L"TST_AUSFUEHRUNGSPALETTE"));
    ASSERT_FALSE(palette.isEmpty());
    auto* heading = Peer<QLabel>(page->GetView()->GetLabel(T_ALU_ListPageView::ID_TITEL));
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->isVisible());
    EXPECT_EQ(heading->text(), ToQt(TGetResource().GetText(L"TST_INHALT_VON_AUSFUEHRUNGSPALETTE")));

    QString titel;
    QStringList felder;
    T_User dialog({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
        titel = dlg->windowTitle();
        for (QLineEdit* l : dlg->findChildren<QLineEdit*>())
            if (l->isVisible()) felder << l->text();
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    }});
    auto* liste = Peer<QTreeView>(page->GetView()->GetListe());
    ASSERT_NE(liste, nullptr);
    const QPoint zeile = liste->visualRect(liste->model()->index(0, 0)).center();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, zeile);
    QTest::mouseDClick(liste->viewport(), Qt::LeftButton, {}, zeile);
    Settle();
    EXPECT_TRUE(dialog.Done()) << "the entry's dialog opens";
    EXPECT_EQ(titel, palette);
    EXPECT_TRUE(felder.contains(QStringLiteral("WEISS-MATT"))) << felder.join('|').toStdString();

    QString frage;
    T_User loeschen({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        frage = box->windowTitle();
        box->button(QMessageBox::No)->click();
        return true;
    }});
    auto* knopf = Peer<QPushButton>(page->GetView()->Get<T_PushButton>(T_ALU_ListPageView::ID_LOESCHEN));
    ASSERT_TRUE(knopf && knopf->isVisible() && knopf->isEnabled());
    QTest::mouseClick(knopf, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(loeschen.Done()) << "the delete question is asked";
    EXPECT_EQ(frage, palette);
    EXPECT_EQ(liste->model()->rowCount(), 1) << "answered no, the entry stays";
}

// The comparison's import presets name each kind of record by its caption in the user's language,
// beside the caption of the kind it belongs to, never by its record or table name.
TEST_F(DesktopInGerman, TheImportPresetsNameEachKindByItsCaption) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    QAction* presets = Action(1800);
    ASSERT_NE(presets, nullptr);
    for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
    ASSERT_TRUE(presets->isEnabled());
    std::map<QString, QString> belongsTo;
    QStringList headers;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
        for (QTreeView* v : dlg->findChildren<QTreeView*>()) {
            if (!v->isVisible()) continue;
            for (int c = 0; c < v->model()->columnCount(); ++c) headers << v->model()->headerData(c, Qt::Horizontal).toString();
            for (int r = 0; r < v->model()->rowCount(); ++r)
                belongsTo[v->model()->index(r, 0).data().toString()] = v->model()->index(r, 1).data().toString();
        }
        QTest::keyClick(dlg, Qt::Key_Escape);
        return true;
    }});
    presets->trigger();
    Settle();
    ASSERT_TRUE(user.Done()) << "the presets dialog opens";
    EXPECT_EQ(headers.value(1), QStringLiteral("Gehört zu"));
    ASSERT_GT(belongsTo.size(), 50u);
    EXPECT_EQ(belongsTo.count("ProfileAllg"), 0u);
    ASSERT_EQ(belongsTo.count("Profile"), 1u);
    EXPECT_EQ(belongsTo["Profile"], QStringLiteral("Profilgruppen"));
    EXPECT_EQ(belongsTo["Hersteller"], QString());
    EXPECT_EQ(belongsTo["Flügelvarianten"], QStringLiteral("Flügelsysteme"));
    for (const auto& [kind, owner] : belongsTo) {
        EXPECT_FALSE(kind.startsWith("ALU_") || owner.startsWith("ALU_")) << kind.toStdString();
        // A record name is one word joined of capitalised parts ("SerFlgZulProf").
        EXPECT_FALSE(QRegularExpression("^[A-Z][a-z]+([A-Z_][A-Za-z]*)+$").match(kind).hasMatch()) << kind.toStdString();
    }
}

// ---- the system entries shipped with the program and the comparison's configuration file

namespace {
// The program on its own base, as a user's start has it: it finds what is shipped with it.
class DesktopShippedData : public DesktopProgram {
protected:
    void SetUp() override {
        PrepareFiles();
        options.installBase.clear();
        ASSERT_NO_FATAL_FAILURE(OpenPrepared());
    }
};

int64_t CountWhere(T_TestEnvironment& env, const std::string& sql) {
    std::vector<T_Row> rows;
    T_Error err;
    if (!env.WorkSpace().Query(sql, {}, rows, err) || rows.empty()) return -1;
    const int64_t* n = std::get_if<int64_t>(&rows[0][0]);
    return n ? *n : -1;
}
}  // namespace

// The first start offers the system entries shipped with the program (answered no, it asks no
// more), and System › import system entries reads them into the catalogue and says so.
TEST_F(DesktopShippedData, TheShippedSystemEntriesAreOfferedAtTheFirstStartAndImportedFromTheMenu) {
    QString offered, imported;
    T_User no({Press(QMessageBox::No, &offered)});
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    EXPECT_TRUE(no.Done());
    EXPECT_EQ(offered, ToQt(TGetResource().GetText(L"ALU_NEW_SYSTEMENTRYS_AVAILABLE")));
    EXPECT_EQ(CountWhere(*env, "SELECT count(*) FROM ALU_SYSTEMFARBE WHERE KURZBEZ = 'SF-SANDBEIGE'"), 0);
    TakeAccess();
    QAction* import = Action(1884);
    ASSERT_NE(import, nullptr);
    for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
    ASSERT_TRUE(import->isEnabled());
    T_User ok({Press(QMessageBox::Ok, &imported)});
    import->trigger();
    Settle();
    EXPECT_TRUE(ok.Done());
    EXPECT_EQ(imported, ToQt(TGetResource().GetText(L"TST_SYSTEMIMPORT_FERTIG")));
    EXPECT_EQ(CountWhere(*env, "SELECT count(*) FROM ALU_SYSTEMFARBE WHERE KURZBEZ = 'SF-SANDBEIGE'"), 1);
    EXPECT_EQ(CountWhere(*env, "SELECT count(*) FROM ALU_SYSTEMVORPALOB WHERE KURZBEZ = 'OF-SEIDENGLANZ'"), 1);
    EXPECT_EQ(CountWhere(*env, "SELECT count(*) FROM ALU_SYSTEMFARBE WHERE KURZBEZ = 'SF-SILBER'"), 1) << "an entry there is kept, not doubled";
}

// The user sees the program first: when the question about the shipped system entries comes, the
// main window is shown with its selection tree, and the question stands over it.
TEST_F(DesktopShippedData, TheSystemEntriesQuestionComesOverTheShownWindow) {
    bool windowShown = false, treeShown = false;
    QWidget* parent = nullptr;
    QString offered;
    T_User no({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box || !box->button(QMessageBox::No)) return false;
        windowShown = desktop->Window()->isVisible();
        if (auto* tree = Peer<QTreeWidget>(SelectionTree())) treeShown = tree->isVisible() && tree->topLevelItemCount() == 2;
        parent = box->parentWidget();
        offered = box->text();
        box->button(QMessageBox::No)->click();
        return true;
    }});
    ASSERT_TRUE(desktop->Start());
    Settle();
    ASSERT_TRUE(no.Done());
    EXPECT_EQ(offered, ToQt(TGetResource().GetText(L"ALU_NEW_SYSTEMENTRYS_AVAILABLE")));
    EXPECT_TRUE(windowShown) << "the main window is shown before the question";
    EXPECT_TRUE(treeShown) << "the selection tree with its two roots is shown before the question";
    EXPECT_EQ(parent, desktop->Window()) << "the question stands over the main window";
}

// Writing the comparison's configuration file tells the user where it lies.
TEST_F(DesktopProgram, TheComparisonsConfigurationFileIsWrittenAndItsPlaceIsSaid) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    QAction* create = Action(1776);
    ASSERT_NE(create, nullptr);
    for (QMenu* m : desktop->Window()->menuBar()->findChildren<QMenu*>()) emit m->aboutToShow();
    ASSERT_TRUE(create->isEnabled());
    QString said;
    T_User ok({Press(QMessageBox::Ok, &said)});
    create->trigger();
    Settle();
    EXPECT_TRUE(ok.Done());
    const fs::path file = env->Folder() / "VelmarDiff.xml";
    EXPECT_TRUE(fs::exists(file));
    EXPECT_TRUE(said.contains(QString::fromStdString(file.string()))) << said.toStdString();
}

// Finish groups › STANDARD › Delete: before anything is cleared, the question names what uses the
// group (the finish-group rows of profiles and the finish tables, with their counts); answered no,
// the group and every reference to it stay.
TEST_F(DesktopProgram, DeletingAFinishGroupInUseNamesItsUsesFirst) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    IWorkSpace& ws = *TGetProfApplication().GetWorkSpace();
    auto zahl = [&](const std::string& sql) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(ws.Query(sql, {}, rows, err)) << sql;
        return rows.empty() ? -1 : std::stoi(ValueToText(rows[0][0]).ToUtf8());
    };
    const std::string gruppe = "(SELECT ID FROM ALU_AUSFGRUPPE WHERE KURZBEZ = 'STANDARD')";
    const int profilZeilen = zahl("SELECT COUNT(*) FROM ALU_PROFAUSFGRUPPENTAB WHERE AUSFGRUPPE_ID = " + gruppe);
    const int tabellen = zahl("SELECT COUNT(*) FROM ALU_AUSFUEHRUNGTAB WHERE AUSFGRUPPE_ID = " + gruppe);
    ASSERT_GT(profilZeilen, 0) << "the demo's profiles carry STANDARD";
    ASSERT_GT(tabellen, 0) << "the demo's finish tables name STANDARD";

    auto* tree = host.GetMain()->FindSubPac<T_Pac_ALU_AuswahlBaum>();
    ASSERT_NE(tree, nullptr);
    ClickNode(tree->GetView()->FindeKnoten(ALU_ExpListItemData(14, L"ALUMUSTER", {}, {})));
    auto* page = host.GetMain()->FindSubPac<T_Pac_ALU_ListeAusfGruppe>();
    ASSERT_TRUE(page && page->GetView());
    auto* liste = Peer<QTreeView>(page->GetView()->GetListe());
    ASSERT_TRUE(liste && liste->isVisible());
    int zeile = -1;
    for (int r = 0; r < liste->model()->rowCount(); ++r)
        if (liste->model()->index(r, 0).data().toString() == QStringLiteral("STANDARD")) zeile = r;
    ASSERT_GE(zeile, 0);
    const int zeilen = liste->model()->rowCount();
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(liste->model()->index(zeile, 0)).center());
    Settle();

    QString frage;
    T_User nein({Press(QMessageBox::No, &frage)});
    auto* knopf = Peer<QPushButton>(page->GetView()->Get<T_PushButton>(T_ALU_ListPageView::ID_LOESCHEN));
    ASSERT_TRUE(knopf && knopf->isVisible() && knopf->isEnabled());
    QTest::mouseClick(knopf, Qt::LeftButton);
    Settle();
    ASSERT_TRUE(nein.Done()) << "the delete question is asked";
    EXPECT_TRUE(frage.contains(ToQt(TGetResource().GetText(L"TST_selektierte_Zeilenloeschen")))) << frage.toStdString();
    EXPECT_TRUE(frage.contains(ToQt(TGetResource().GetText(L"ALU_LOESCHEN_VERWENDUNGEN")))) << frage.toStdString();
    EXPECT_TRUE(frage.contains(QString::number(profilZeilen) + " " + ALU_LoeschDump::What(T_Velmar_ProfAusfuehrungGruppenTab::StaticDef(), profilZeilen)))
        << frage.toStdString();
    EXPECT_TRUE(frage.contains(QString::number(tabellen) + " " + ALU_LoeschDump::What(T_Velmar_AusfuehrungTab::StaticDef(), tabellen)))
        << frage.toStdString();

    // Each kind of use names the records that use the group: the profiles whose rows name it, the
    // first three of them, then how many more; the finish tables by their designation, else their number.
    auto namen = [&](const std::string& sql) {
        std::vector<T_Row> rows;
        T_Error err;
        EXPECT_TRUE(ws.Query(sql, {}, rows, err)) << sql;
        QStringList out;
        for (const T_Row& r : rows)
            if (!out.contains(ToQt(ValueToText(r[0])))) out << ToQt(ValueToText(r[0]));
        return out;
    };
    auto verwendung = [](int n, const T_TableDef& was, const QStringList& genannt) {
        QString line = QString::number(n) + " " + ALU_LoeschDump::What(was, n) + ": " + genannt.mid(0, 3).join(", ");
        if (genannt.size() > 3)
            line += " " + ToQt(TGetResource().GetText(L"ALU_VERWENDUNG_WEITERE", T_LStringW::Number(static_cast<long long>(genannt.size() - 3))));
        return line;
    };
    const QStringList profile = namen("SELECT p.KURZBEZ FROM ALU_PROFAUSFGRUPPENTAB t JOIN ALU_PROFILEALLG p ON p.ID = t.PROFIL_ID WHERE "
                                      "t.AUSFGRUPPE_ID = " + gruppe + " ORDER BY t.ID");
    const QStringList ausfTabellen = namen("SELECT CASE WHEN TRIM(IFNULL(BEZEICHNUNG, '')) <> '' THEN BEZEICHNUNG ELSE AUSFNR END FROM ALU_AUSFUEHRUNGTAB "
                                           "WHERE AUSFGRUPPE_ID = " + gruppe + " ORDER BY ID");
    ASSERT_GT(profile.size(), 3) << "enough profiles to leave some unnamed";
    const QStringList teile = frage.split('\n');
    EXPECT_TRUE(teile.contains(verwendung(profilZeilen, T_Velmar_ProfAusfuehrungGruppenTab::StaticDef(), profile))) << frage.toStdString();
    EXPECT_TRUE(teile.contains(verwendung(tabellen, T_Velmar_AusfuehrungTab::StaticDef(), ausfTabellen))) << frage.toStdString();

    EXPECT_EQ(liste->model()->rowCount(), zeilen) << "answered no, the group stays";
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM ALU_PROFAUSFGRUPPENTAB WHERE AUSFGRUPPE_ID = " + gruppe), profilZeilen);
    EXPECT_EQ(zahl("SELECT COUNT(*) FROM ALU_AUSFUEHRUNGTAB WHERE AUSFGRUPPE_ID = " + gruppe), tabellen);
}

// An import changes the record whose page is shown: the page shows what was imported, not the
// record as it was. The user exports the catalogue, the file is changed elsewhere (the
// manufacturer's designation), and the user imports it while the manufacturer's page is shown.
TEST_F(DesktopProgram, AfterAnImportTheShownPageShowsTheImportedRecord) {
    StartWithAccess();
    std::vector<T_Row> rows;
    T_Error err;
    ASSERT_TRUE(env->WorkSpace().Query("SELECT BEZEICHNUNG FROM ALU_HERSTELLER WHERE KURZBEZ = 'ALUMUSTER'", {}, rows, err));
    ASSERT_EQ(rows.size(), 1u);
    const QString vorher = ToQt(std::get<T_LStringW>(rows[0][0]));
    const QString danach = QStringLiteral("Alumuster Systeme, importiert");
    ASSERT_FALSE(vorher.isEmpty());

    const fs::path file = env->Folder() / "katalog.json";
    QString said;
    T_User exportieren({PickFile(file), Press(QMessageBox::Ok, &said)});
    Trigger(1252);
    ASSERT_TRUE(exportieren.Done()) << "the export asks for its file and says it is done";
    std::string json;
    {
        std::ifstream in(file, std::ios::binary);
        json.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string alt = "\"" + vorher.toStdString() + "\"";
    const size_t at = json.find(alt);
    ASSERT_NE(at, std::string::npos);
    ASSERT_EQ(json.find(alt, at + 1), std::string::npos) << "the designation names one record";
    json.replace(at, alt.size(), "\"" + danach.toStdString() + "\"");
    std::ofstream(file, std::ios::binary | std::ios::trunc) << json;

    ClickNode(Node(L"ALUMUSTER"));
    ASSERT_NE(ShownLine(vorher), nullptr) << "the manufacturer's page shows its designation";

    QString replaces, done;
    T_User importieren({NoBackup(), PickFile(file), Press(QMessageBox::Yes, &replaces), Press(QMessageBox::Ok, &done)});
    Trigger(1251);
    ASSERT_TRUE(importieren.Done()) << "the import asks, takes the file and says it is done";
    EXPECT_EQ(done, ToQt(TGetResource().GetText(L"TST_IMPORT_FERTIG", T_LStringW::FromUtf8(file.string()))));
    EXPECT_NE(ShownLine(danach), nullptr) << "the page shows the imported designation";
    EXPECT_EQ(ShownLine(vorher), nullptr) << "and no longer the old one";
}

// The two-colour finish table editor, taller than a laptop's screen, opened from its list in both
// languages: it fits the screen, its fields scroll inside, every check box can be scrolled to and
// clicked, and OK pressed with the mouse closes it.
class DesktopFinishTable : public DesktopProgram, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override { OpenIn(GetParam()); }
};

TEST_P(DesktopFinishTable, TheTwoColourTableEditorFitsTheScreenAndItsOkIsPressed) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    // A laptop's window: 1280 x 800, or the whole of a smaller screen.
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    desktop->Window()->setGeometry(QRect(avail.topLeft(), avail.size().boundedTo(QSize(1280, 800))));
    Settle();
    ASSERT_NO_FATAL_FAILURE(ClickKind(22));
    QWidget* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    QTreeView* tables = nullptr;
    for (QTreeView* v : right->findChildren<QTreeView*>())
        if (v->isVisible() && v->model() && !qobject_cast<QTreeWidget*>(v) && v->model()->rowCount() > 0) tables = v;
    ASSERT_NE(tables, nullptr) << "the page lists the two-colour tables";
    const QString ok = ToQt(TGetResource().GetText(L"TST_OK")).remove('&');
    bool seen = false, closed = false;
    int checks = 0;
    T_User user({[&](QWidget* w) {
        if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
        seen = true;
        EXPECT_TRUE(avail.contains(w->frameGeometry())) << "the dialog lies within the screen: " << w->frameGeometry().x() << "," << w->frameGeometry().y() << " " << w->frameGeometry().width() << "x" << w->frameGeometry().height() << " in " << avail.width() << "x" << avail.height();
        auto* area = w->findChild<QScrollArea*>(QStringLiteral("pexumDialogScroll"));
        EXPECT_NE(area, nullptr) << "the fields scroll inside the dialog";
        QPushButton* okButton = nullptr;
        for (QPushButton* b : w->findChildren<QPushButton*>()) {
            if (!b->isVisible()) continue;
            if (QString(b->text()).remove('&') == ok) okButton = b;
            if (area && area->isAncestorOf(b)) continue;
            EXPECT_TRUE(avail.contains(QRect(b->mapToGlobal(QPoint(0, 0)), b->size()))) << b->text().toStdString();
        }
        // Each check box: scrolled to, in sight, and a click ticks or unticks it (clicked back).
        for (QCheckBox* c : w->findChildren<QCheckBox*>()) {
            if (!c->isVisible() || !c->isEnabled()) continue;
            SCOPED_TRACE(c->text().toStdString());
            if (area) area->ensureWidgetVisible(c);
            Settle();
            const QRect at(c->mapToGlobal(QPoint(0, 0)), c->size());
            EXPECT_TRUE(avail.contains(at) && QRect(w->mapToGlobal(QPoint(0, 0)), w->size()).contains(at)) << "the check box is in sight";
            const bool before = c->isChecked();
            const QPoint box(8, c->height() / 2);  // on its box
            QTest::mouseClick(c, Qt::LeftButton, {}, box);
            Settle();
            EXPECT_NE(c->isChecked(), before) << "the click ticks it";
            QTest::mouseClick(c, Qt::LeftButton, {}, box);
            Settle();
            ++checks;
        }
        EXPECT_NE(okButton, nullptr);
        if (!okButton) return true;
        QTest::mouseClick(okButton, Qt::LeftButton);
        Settle();
        closed = QApplication::activeModalWidget() != w;
        return true;
    }});
    DoubleClickViewRow(tables, 0);
    Settle();
    EXPECT_TRUE(seen) << "the row opens the table's editor";
    EXPECT_GT(checks, 0) << "the editor's check boxes were reached";
    EXPECT_TRUE(closed) << "OK closed the editor";
    for (int i = 0; i < 5 && QApplication::activeModalWidget(); ++i) {
        ADD_FAILURE() << "left open: " << QApplication::activeModalWidget()->windowTitle().toStdString();
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_Escape);
        Settle();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopFinishTable, ::testing::Values("de", "en"),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// In the two-colour table editor the user picks another outside finish with the keyboard: the
// read-only inside finish shows the same one at once; Escape leaves the table as stored.
TEST_F(DesktopProgram, TheTwoColourTablesInsideFinishShowsTheOutsideOneChosen) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    ASSERT_NO_FATAL_FAILURE(ClickKind(22));
    QTreeView* tables = ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)));
    ASSERT_TRUE(tables && tables->model() && tables->model()->rowCount() > 0) << "the page lists the two-colour tables";
    const auto vorher = TablesButKeySource(*env);
    QStringList aussen, innen;
    bool seen = false;
    T_User user({[&](QWidget* w) {
        auto* dlg = qobject_cast<QDialog*>(w);
        if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
        QComboBox *a = nullptr, *i = nullptr;
        for (QComboBox* c : dlg->findChildren<QComboBox*>()) {
            T_Widget* m = desktop->Renderer().ModelOf(c);
            if (m && m->GetId() == 42) a = c;
            if (m && m->GetId() == 39) i = c;
        }
        seen = a && i;
        if (!seen) return true;
        a->setFocus();
        for (int n = 0; n < 2 && a->count() > 1; ++n) {
            QTest::keyClick(a, a->currentIndex() + 1 < a->count() ? Qt::Key_Down : Qt::Key_Up);
            Settle();
            aussen << a->currentText();
            innen << i->currentText();
        }
        EscapeAndDrop(dlg);
        return true;
    }});
    DoubleClickViewRow(tables, 0);
    Settle();
    EXPECT_TRUE(seen) << "the editor shows both standard finishes";
    EXPECT_EQ(aussen.size(), 2) << "the palette offers other finishes";
    EXPECT_NE(aussen.value(0), aussen.value(1));
    EXPECT_EQ(innen, aussen);
    CloseModals();
    EXPECT_EQ(DumpDiff(vorher, TablesButKeySource(*env)), "");
}

// The demo's one-colour, seal and special-part tables are whole: each opened and confirmed as it
// opened closes without a refusal and writes nothing.
TEST_F(DesktopProgram, TheDemosOtherFinishTablesAreConfirmedAsTheyOpened) {
    ASSERT_NO_FATAL_FAILURE(StartWithAccess());
    for (int kind : {23, 24, 26}) {
        SCOPED_TRACE(kind);
        ASSERT_NO_FATAL_FAILURE(ClickKind(kind));
        QTreeView* tables = ShownList(Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100)));
        ASSERT_TRUE(tables && tables->model() && tables->model()->rowCount() > 0);
        const auto vorher = TablesButKeySource(*env);
        QString refusal;
        bool seen = false;
        T_User user({[&](QWidget* w) {
                         auto* dlg = qobject_cast<QDialog*>(w);
                         if (!dlg || qobject_cast<QMessageBox*>(w)) return false;
                         seen = true;
                         // Pressed once this step is over, so a box it raises is the next step's.
                         QTimer::singleShot(0, dlg, [dlg] { ClickOk(dlg); });
                         return true;
                     },
                     [&](QWidget* w) {
                         // Nothing more opens; a refusal would be a box, and the editor left open
                         // after it is left with Escape.
                         auto* box = qobject_cast<QMessageBox*>(w);
                         if (!box) return false;
                         refusal = box->text();
                         box->accept();
                         return true;
                     },
                     [&](QWidget* w) {
                         if (!qobject_cast<QDialog*>(w) || qobject_cast<QMessageBox*>(w)) return false;
                         EscapeAndDrop(w);
                         return true;
                     }},
                    30);
        DoubleClickViewRow(tables, 0);
        Settle();
        EXPECT_TRUE(seen);
        EXPECT_EQ(refusal.toStdString(), "");
        CloseModals();
        EXPECT_EQ(DumpDiff(vorher, TablesButKeySource(*env)), "");
    }
}

// The deletes of the selection tree, from a node's context menu: the manufacturer's question names
// the coater that refers to it; the coater's question is asked the same way, and yes takes the
// coater with its price groups, discounts and finish entries, leaving nothing that names them.
TEST_F(DesktopProgram, TheTreesDeletesAskWithTheRecordsThatUseTheEntry) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    IWorkSpace& ws = *TGetProfApplication().GetWorkSpace();
    auto* qtTree = Peer<QTreeWidget>(SelectionTree());
    auto* treePeer = dynamic_cast<T_TreePeer*>(desktop->Renderer().FindPeer(SelectionTree()));
    ASSERT_TRUE(qtTree && treePeer);
    // Right click on the node, Delete in its menu, the question's text read and answered.
    auto loeschen = [&](T_TreeItem* node, QMessageBox::StandardButton antwort) {
        QString frage;
        ClickNode(node);
        QTreeWidgetItem* q = node ? treePeer->QtItemOf(node) : nullptr;
        if (!q) {
            ADD_FAILURE() << "no node";
            return frage;
        }
        bool angeboten = false;
        T_User user({[&](QWidget* w) {
                         auto* menu = qobject_cast<QMenu*>(w);
                         if (!menu) return false;
                         for (QAction* a : menu->actions())
                             if (a->data().toInt() == 1201 && a->isEnabled()) {
                                 angeboten = true;
                                 QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
                                 return true;
                             }
                         menu->close();
                         return true;
                     },
                     Press(antwort, &frage)});
        const QRect r = qtTree->visualItemRect(q);
        const QPoint at(std::clamp(r.left() + 20, 1, qtTree->viewport()->width() - 2), r.center().y());
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, qtTree->viewport()->mapToGlobal(at));
        QApplication::sendEvent(qtTree->viewport(), &e);
        Settle();
        EXPECT_TRUE(angeboten) << "the node's menu offers Delete";
        EXPECT_TRUE(user.Done());
        return frage;
    };

    const std::string vorher = DatabaseContent(ws);
    const QString frage = loeschen(Node(L"BEISPIELPROFIL"), QMessageBox::No);
    EXPECT_TRUE(frage.contains(ToQt(TGetResource().GetText(L"TST_Herstellerloeschen")))) << frage.toStdString();
    EXPECT_TRUE(frage.split('\n').contains("1 " + ToQt(TGetResource().GetText(L"ALU_VERWENDUNG_1_Beschichter")) + ": MUSTER-ELOXAL"))
        << frage.toStdString();
    EXPECT_EQ(DatabaseContent(ws), vorher) << "answered no, nothing changed";
    EXPECT_NE(Node(L"BEISPIELPROFIL"), nullptr);

    const std::string coater = std::to_string(CountWhere(*env, "SELECT ID FROM ALU_BESCHICHTER WHERE KURZBEZ = 'MUSTER-ELOXAL'"));
    const char* const eigene[] = {"ALU_BESCHICHTER_PREISGRUPPE", "ALU_BESCHICHTER_RABATT", "ALU_BESCHICHTER_AUSFPAL"};
    for (const char* t : eigene) ASSERT_GT(CountWhere(*env, std::string("SELECT COUNT(*) FROM ") + t + " WHERE BESCHICHTER_ID = " + coater), 0) << t;
    T_TreeItem* beschichter = SelectionTree()->FindFirst([](const T_TreeItem& i) { return i.GetText() == L"MUSTER-ELOXAL"; });
    const QString frage2 = loeschen(beschichter, QMessageBox::No);
    EXPECT_TRUE(frage2.contains(ToQt(TGetResource().GetText(L"ALU_BESCHICHTERLOESCHEN")))) << frage2.toStdString();
    EXPECT_EQ(DatabaseContent(ws), vorher) << "answered no, nothing changed";

    const QString frage3 = loeschen(SelectionTree()->FindFirst([](const T_TreeItem& i) { return i.GetText() == L"MUSTER-ELOXAL"; }),
                                    QMessageBox::Yes);
    EXPECT_EQ(frage3, frage2);
    EXPECT_EQ(CountWhere(*env, "SELECT COUNT(*) FROM ALU_BESCHICHTER WHERE KURZBEZ = 'MUSTER-ELOXAL'"), 0);
    for (const char* t : eigene) EXPECT_EQ(CountWhere(*env, std::string("SELECT COUNT(*) FROM ") + t + " WHERE BESCHICHTER_ID = " + coater), 0) << t;
    std::vector<T_DanglingReference> dangling;
    T_Error err;
    ASSERT_TRUE(ALU_FindDanglingReferences(ws, dangling, err));
    EXPECT_TRUE(dangling.empty()) << (dangling.empty() ? "" : dangling.front().table->name);
    EXPECT_EQ(SelectionTree()->FindFirst([](const T_TreeItem& i) { return i.GetText() == L"MUSTER-ELOXAL"; }), nullptr);
}

// The differences the user determined are there to be seen after the program was ended and
// started again: "Show differences" lists the same nodes as the viewer after the determination,
// not an empty tree.
TEST_F(DesktopProgram, TheDifferencesDeterminedAreShownAgainAfterARestart) {
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    auto readTree = [](QStringList* nodes) {
        return [nodes](QWidget* w) {
            auto* dlg = qobject_cast<QDialog*>(w);
            auto* tree = dlg ? dlg->findChild<QTreeWidget*>() : nullptr;
            if (!tree) return false;
            Settle();
            for (QTreeWidgetItemIterator it(tree); *it; ++it) *nodes << (*it)->text(0);
            QTest::keyClick(dlg, Qt::Key_Escape);
            return true;
        };
    };
    // The data selection's "Show the differences" is ticked at start: the viewer opens.
    QStringList determined, shown;
    T_User determine({ChooseOnBothSides(QStringLiteral("ALUMUSTER")), readTree(&determined)});
    Trigger(1770);
    EXPECT_TRUE(determine.Done());
    ASSERT_FALSE(determined.isEmpty());

    // The program ends (what the process held goes with it) and starts again on the same files.
    desktop.reset();
    host.StopModule();
    Settle();
    ResetProcessServices();
    ASSERT_NO_FATAL_FAILURE(OpenPrepared());
    ASSERT_TRUE(desktop->Start());
    desktop->Window()->resize(1280, 800);
    Settle();
    TakeAccess();
    T_User again({readTree(&shown)});
    Trigger(1771);
    EXPECT_TRUE(again.Done()) << "the viewer opens";
    EXPECT_EQ(shown, determined);
}

// Every page of the selection tree fits a window of 1280 pixels: no button of the page reaches
// past its right edge or shows less than its text.
TEST_F(DesktopInGerman, EveryPagesButtonsFitAWindowOf1280Pixels) {
    StartWithAccess();
    QWidget* window = desktop->Window();
    auto* right = Peer<QScrollArea>(TGetMainWindow().Find<T_ScrollablePanel>(100));
    ASSERT_NE(right, nullptr);
    for (const auto& [kind, node] : FirstNodeOfEachKind()) {
        ClickNode(node);
        for (QPushButton* b : right->findChildren<QPushButton*>()) {
            if (!b->isVisible() || b->text().isEmpty()) continue;
            const QRect shown(b->mapTo(window, QPoint(0, 0)), b->size());
            EXPECT_LE(shown.right(), window->width()) << "kind " << kind << ": \"" << b->text().toStdString() << "\" is cut by the window";
            EXPECT_GE(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << "kind " << kind << ": \"" << b->text().toStdString() << "\" is cut";
        }
    }
}
