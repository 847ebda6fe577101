#include "host/qt/Desktop.h"
#include "host/qt/GuiTasks.h"
#include "host/qt/BusyCursor.h"
#include "platform/kit/LangeListe.h"
#include "platform/core/UserManager.h"
#include <QTimer>
#include <optional>
#include "host/qt/QtPeers.h"
#include "host/qt/DesktopCommands.h"
#include "platform/core/ProfApplication.h"
#include "platform/settings/UserSettings.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Component.h"
#include "platform/framework/Settings.h"
#include "platform/framework/Guard.h"
#include "platform/framework/Host.h"
#include "platform/widgets/Resource.h"
#include "platform/widgets/Modal.h"
#include <QApplication>
#include <QIcon>
#include <QInputDialog>
#include <QLibraryInfo>
#include <QTranslator>
#include <QLineEdit>
#include <QShortcut>
#include <QTreeWidget>
#include <QMainWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The process's peak resident memory in KB (VmHWM), 0 where the system does not say.
long PeakKb() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long kb = 0;
    while (status >> key)
        if (key == "VmHWM:" && status >> kb) return kb;
    return 0;
}
// The rows of the lists the window shows, as their views count them (the navigation tree is no list).
long ShownListRows(const QWidget* window) {
    long rows = 0;
    if (window)
        for (const QTreeView* v : window->findChildren<QTreeView*>())
            if (v->isVisible() && !qobject_cast<const QTreeWidget*>(v) && v->model()) rows += v->model()->rowCount();
    return rows;
}
T_MainWindowPeer* MainPeer(T_QtRenderer& r) { return dynamic_cast<T_MainWindowPeer*>(r.FindPeer(&TGetMainWindow())); }
// The user saves, drops or keeps each page's unsaved edits; false: the user stays.
bool ResolveAsking() {
    return ALU_Guard::AskShowing([] { return TGetCommandManager().ResolveChangedPages(); }, false);
}
}

T_Desktop::T_Desktop(T_PexumHost& host) : m_host(host), m_modal(m_renderer) {}

T_Desktop::~T_Desktop() { Finish(); }

bool T_Desktop::Start() {
    if (m_started) return true;
    m_started = true;
    LoadQtTranslations(ToQt(TGetSettings().GetLanguage()));
    m_window = m_renderer.AttachMainWindow(TGetMainWindow());
    InstallKeys();
    m_modal.SetParentWindow(m_window);
    m_previousModal = &T_ModalDriver::Active();
    T_ModalDriver::SetActive(&m_modal);

    m_previousAfterCommand = TGetCommandManager().afterCommand;
    TGetCommandManager().afterCommand = [this] {
        if (m_previousAfterCommand) m_previousAfterCommand();
        if (T_MainWindowPeer* p = MainPeer(m_renderer)) p->RefreshCommands(true);
        m_renderer.RefreshCommandButtons();
        UpdateState(TGetCommandManager().LastExecuted());
    };
    m_renderer.afterGesture = [this] {
        if (T_MainWindowPeer* p = MainPeer(m_renderer)) p->RefreshCommands(true);
        m_renderer.RefreshCommandButtons();
        UpdateState(0);
    };
    m_renderer.readOnlyTyped = [this] {
        if (T_MainWindowPeer* p = MainPeer(m_renderer)) p->ShowMessage(ToQt(TGetResource().GetText(L"TST_STATUS_SCHREIBGESCHUETZT")));
    };
    if (T_MainWindowPeer* p = MainPeer(m_renderer)) {
        p->onClosed = [this] {
            if (onClosed) onClosed();
        };
        // Unsaved edits are never lost without a question: closing asks, cancel keeps the window.
        p->canClose = [this] {
            return m_endingWithoutAsking || ResolveAsking();
        };
    }
    // The same on leaving a page through the navigation on the left: a node of its trees, a row
    // of its lists, one of its tabs (not a tree, list or tab of a dialog or of a page, which
    // stays where it is), and through a command that is not the page's own.
    m_renderer.beforeNavigation = [](T_Widget* chooser) {
        if (T_Pac_Basis::RunningDialog()) return true;
        for (T_Widget* w = chooser; w; w = w->GetParent())
            if (dynamic_cast<T_OutlookBar*>(w)) return ResolveAsking();
        return true;
    };
    m_previousBeforeLeaving = TGetCommandManager().beforeLeavingPage;
    TGetCommandManager().beforeLeavingPage = ResolveAsking;

    if (!m_host.StartModule(true)) return false;
    T_MainWindow& main = TGetMainWindow();
    // The module builds its menu bar; until it does, the menu resource is offered as it stands.
    if (main.GetMenuBar().items.empty() && TGetResource().LoadMenu(L"ALU_MENU_ORBALT", main.GetMenuBar())) main.MenusChanged();
    m_host.LoadWindowState();
    PlaceWindow();
    m_renderer.Flush();
    if (m_window) m_window->show();
    m_renderer.Flush();
    if (T_MainWindowPeer* p = MainPeer(m_renderer)) p->RefreshCommands();
    m_renderer.RefreshCommandButtons();
    UpdateState(0);
    // What the start tells or asks comes once the window is drawn, over it.
    m_startMessages = std::make_unique<QTimer>();
    m_startMessages->setSingleShot(true);
    QObject::connect(m_startMessages.get(), &QTimer::timeout, [this] {
        if (m_finished) return;
        m_renderer.Gesture(nullptr, [this] { m_host.WindowShown(); });
    });
    m_startMessages->start(0);
    return true;
}

void T_Desktop::UpdateState(int command) {
    T_MainWindowPeer* p = MainPeer(m_renderer);
    if (!p || !m_host.GetMain()) return;
    // The record: what the navigation's front page has chosen (the node, or the open profile of
    // a detail list).
    QString record;
    NavigationChoice chosen = ChosenInNavigation();
    if (chosen.tree) record = ToQt(chosen.tree->GetSelected()->GetText());
    else if (chosen.list) record = ToQt(chosen.list->GetRow(chosen.row).GetColumnText(0));
    p->ShowDocument(record, TGetCommandManager().ChangedPage() != nullptr);

    bool exclusive = T_TSTUserSettings::GetUserSettings().IsUserExclusiv();
    p->ShowAccess(ToQt(TGetResource().GetText(exclusive ? L"TST_STATUS_EXKLUSIV" : L"TST_STATUS_NUR_LESEN")));
    IWorkSpace* ws = TGetProfApplication().GetWorkSpace();
    int64_t writes = ws ? ws->GetCommittedWrites() : -1;
    if (m_exclusiveSeen >= 0 && m_exclusiveSeen != static_cast<int>(exclusive)) {
        p->ShowMessage(ToQt(TGetResource().GetText(exclusive ? L"TST_STATUS_ZUGRIFF_ERHALTEN" : L"TST_STATUS_ZUGRIFF_ABGEGEBEN")));
    } else if (m_writesSeen >= 0 && writes > m_writesSeen) {
        // Only what reached the database is reported: a cancelled or refused action says nothing.
        const T_DesktopCommand* c = command ? FindDesktopCommand(command) : nullptr;
        T_DesktopCommand::Outcome o = c && c->outcome != T_DesktopCommand::Outcome::None ? c->outcome : T_DesktopCommand::Outcome::Saved;
        p->ShowMessage(ToQt(TGetResource().GetText(OutcomeKey(o))));
    }
    m_exclusiveSeen = exclusive;
    m_writesSeen = writes;
}

namespace {
template <class W> W* FirstOf(T_Widget& w, const std::function<bool(W&)>& take) {
    if (auto* x = dynamic_cast<W*>(&w); x && take(*x)) return x;
    for (const auto& c : w.GetChildren())
        if (W* x = FirstOf<W>(*c, take)) return x;
    return nullptr;
}
}  // namespace

T_Desktop::NavigationChoice T_Desktop::ChosenInNavigation() {
    NavigationChoice c;
    for (const auto& bar : TGetMainWindow().GetChildren()) {
        if (!dynamic_cast<T_OutlookBar*>(bar.get())) continue;
        T_Widget* front = bar.get();
        if (auto* tabs = FirstOf<T_TabContainer>(*bar, [](T_TabContainer&) { return true; }))
            if (T_Widget* page = tabs->GetPage(tabs->GetActiveTab())) front = page;
        // The navigation holds more than one tree (the glazing tables' beside the selection
        // tree): the one with a chosen node on the front page counts.
        c.tree = FirstOf<T_TreeView>(*front, [](T_TreeView& t) { return t.IsShown() && t.GetSelected(); });
        if (c.tree) return c;
        c.list = FirstOf<T_ListView>(*front, [](T_ListView& l) { return l.IsShown() && l.GetSelection().size() == 1; });
        if (c.list) {
            c.row = c.list->GetSelection().front();
            return c;
        }
        c.tree = FirstOf<T_TreeView>(*bar, [](T_TreeView& t) { return t.GetSelected() != nullptr; });
        if (c.tree) return c;
    }
    return c;
}

void T_Desktop::ReloadShown() {
    m_renderer.Gesture(nullptr, [] {
        if (!TGetCommandManager().TakeFocusedInput() || !TGetCommandManager().ResolveChangedPages()) return;
        NavigationChoice c = ChosenInNavigation();
        // Chosen again, the node's page (or the editor's record) is read from the database.
        if (c.tree) c.tree->SelectItem(c.tree->GetSelected());
        else if (c.list) c.list->SelectRows({c.row});
    });
}

bool T_Desktop::FindInShown(const QString& text) {
    if (text.trimmed().isEmpty()) return false;
    bool found = false;
    const T_LStringW want = FromQt(text.trimmed()).MakeLower();
    auto matches = [&](const T_LStringW& s) { return T_LStringW(s).MakeLower().find(want) != std::wstring::npos; };
    // The list of the shown page: the focused one, else the first shown outside the navigation.
    T_ListView* list = dynamic_cast<T_ListView*>(T_Widget::GetFocused());
    if (!list || !list->IsShown())
        for (const auto& c : TGetMainWindow().GetChildren())
            if (!dynamic_cast<T_OutlookBar*>(c.get()) && !list)
                list = FirstOf<T_ListView>(*c, [](T_ListView& l) { return l.IsShown() && l.GetRowCount() > 0; });
    m_renderer.Gesture(list, [&] {
        if (list) {
            const int n = list->GetRowCount();
            std::vector<int> sel = list->GetSelection();
            const int from = sel.empty() ? 0 : sel.front() + 1;
            for (int k = 0; k < n; ++k) {
                const int row = (from + k) % n;
                const T_ListItem& item = list->GetRow(row);
                for (const T_LStringW& t : item.texts)
                    if (matches(t)) {
                        found = list->SelectRows({row});
                        return;
                    }
            }
            return;
        }
        NavigationChoice c = ChosenInNavigation();
        T_TreeView* tree = c.tree;
        if (!tree)
            for (const auto& b : TGetMainWindow().GetChildren())
                if (dynamic_cast<T_OutlookBar*>(b.get()) && !tree) tree = FirstOf<T_TreeView>(*b, [](T_TreeView& t) { return t.IsShown(); });
        if (!tree) return;
        // The nodes in the order the tree shows them, the chosen one's followers first.
        std::vector<T_TreeItem*> order;
        std::function<void(T_TreeItem&)> walk = [&](T_TreeItem& i) {
            order.push_back(&i);
            for (const auto& child : i.GetChildren()) walk(*child);
        };
        for (const auto& root : tree->GetRoots()) walk(*root);
        size_t from = 0;
        for (size_t k = 0; k < order.size(); ++k)
            if (order[k] == tree->GetSelected()) from = k + 1;
        for (size_t k = 0; k < order.size(); ++k) {
            T_TreeItem* i = order[(from + k) % order.size()];
            if (matches(i->GetText())) {
                found = tree->SelectItem(i);
                return;
            }
        }
    });
    return found;
}

void T_Desktop::InstallKeys() {
    // The platform's keys, else the common ones (a desktop without a key scheme binds none).
    auto key = [](QKeySequence::StandardKey standard, const char* fallback) {
        QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
        return keys.isEmpty() ? QKeySequence(QString::fromLatin1(fallback), QKeySequence::PortableText) : keys.front();
    };
    auto* reload = new QShortcut(key(QKeySequence::Refresh, "F5"), m_window);
    reload->setContext(Qt::WindowShortcut);
    QObject::connect(reload, &QShortcut::activated, m_window, [this] { ReloadShown(); });
    auto* find = new QShortcut(key(QKeySequence::Find, "Ctrl+F"), m_window);
    find->setContext(Qt::WindowShortcut);
    QObject::connect(find, &QShortcut::activated, m_window, [this] {
        bool ok = false;
        const QString title = ToQt(TGetResource().GetText(L"TST_SUCHEN"));
        std::optional<T_BusyCursor::UserWait> waiting(std::in_place);
        QString text = QInputDialog::getText(m_window, title, ToQt(TGetResource().GetText(L"TST_SUCHEN_TEXT")), QLineEdit::Normal, m_lastFind, &ok);
        waiting.reset();
        if (!ok || text.trimmed().isEmpty()) return;
        m_lastFind = text;
        if (!FindInShown(text))
            if (T_MainWindowPeer* p = MainPeer(m_renderer))
                p->ShowMessage(ToQt(TGetResource().GetText(L"TST_SUCHEN_NICHT_GEFUNDEN")).replace(QStringLiteral("@(1)"), text.trimmed()));
    });
}

void T_Desktop::PlaceWindow() {
    T_MainWindow& main = TGetMainWindow();
    QScreen* screen = QGuiApplication::primaryScreen();
    QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    T_Rect r = main.GetRect();
    QRect want(r.left, r.top, r.width, r.height);
    bool onScreen = false;
    for (QScreen* s : QGuiApplication::screens())
        if (s->availableGeometry().intersects(want)) onScreen = true;
    if (r.IsEmpty()) want.setSize(QSize(1280, 800));
    if (r.IsEmpty() || !onScreen) {
        // A first start, or the screen it stood on is gone: the stored size, in the middle.
        want.setSize(want.size().boundedTo(avail.size()));
        want.moveCenter(avail.center());
    } else {
        // Kept from a larger screen: as much as this one holds, moved wholly onto it.
        QScreen* on = QGuiApplication::screenAt(want.center());
        if (!on) on = screen;
        const QRect room = on ? on->availableGeometry() : avail;
        want.setSize(want.size().boundedTo(room.size()));
        want.moveTopLeft(OntoRoom(want, room));
    }
    main.SetRect({want.x(), want.y(), want.width(), want.height()});
}

namespace {
// The write end is all a signal handler touches.
int g_endPipe[2] = {-1, -1};
extern "C" void OnEndSignal(int) {
    const int saved = errno;
    const char c = 1;
    (void)!write(g_endPipe[1], &c, 1);
    errno = saved;
}
}  // namespace

void T_Desktop::EndWithoutAsking() {
    m_endingWithoutAsking = true;
    if (m_window) m_window->close();
    // A dialog or message box open now returns as cancelled, and so does the main loop; so does
    // one a command opens after that, and a loop not running yet as soon as it runs.
    QCoreApplication::exit(0);
    m_ending = std::make_unique<QTimer>();
    QObject::connect(m_ending.get(), &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
        QCoreApplication::exit(0);
    });
    m_ending->start(50);
}

void T_Desktop::EndOnSignals() {
    if (g_endPipe[0] < 0 && pipe2(g_endPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
    m_endSignals = std::make_unique<QSocketNotifier>(g_endPipe[0], QSocketNotifier::Read);
    QObject::connect(m_endSignals.get(), &QSocketNotifier::activated, [this] {
        char drained[16];
        while (read(g_endPipe[0], drained, sizeof drained) > 0) {
        }
        EndWithoutAsking();
    });
    struct sigaction sa {};
    sa.sa_handler = OnEndSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGHUP}) sigaction(sig, &sa, nullptr);
}

void T_Desktop::Finish() {
    if (m_finished) return;
    m_finished = true;
    m_ending.reset();
    m_startMessages.reset();
    if (m_endSignals) {
        // Ending from here on is the system's again.
        for (int sig : {SIGTERM, SIGHUP}) std::signal(sig, SIG_DFL);
        m_endSignals.reset();
    }
    if (m_started) {
        if (T_MainWindowPeer* p = MainPeer(m_renderer)) p->GeometryChanged();
        if (m_host.GetMain()) m_host.SaveWindowState();
    }
    m_host.StopModule();
    if (m_started) {
        TGetCommandManager().afterCommand = m_previousAfterCommand;
        TGetCommandManager().beforeLeavingPage = m_previousBeforeLeaving;
        m_renderer.afterGesture = nullptr;
        m_renderer.beforeNavigation = nullptr;
        if (m_window) m_window->hide();
        m_renderer.DetachRoot(TGetMainWindow());
        if (&T_ModalDriver::Active() == &m_modal) T_ModalDriver::SetActive(m_previousModal);
    }
}

void T_Desktop::PrepareApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("pexum"));
    QCoreApplication::setApplicationVersion(QStringLiteral(PEXUM_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("pexum"));
    // The freedesktop icons of the standard actions: the desktop's own theme, else Adwaita.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor")) QIcon::setThemeName(QStringLiteral("Adwaita"));
    QString icon = QString::fromStdString((TGetResource().GetRoot() / "pictures" / "pexum.svg").string());
    QIcon own = QIcon::fromTheme(QStringLiteral("pexum"), QIcon(icon));
    QGuiApplication::setWindowIcon(own);
    // Nothing a task throws may reach Qt's event loop; qApp lasts as long as the process runs tasks.
    ALU_Fenster::SetPoster([](std::function<void()> task) {
        ALU_GuiTasks::Post([task = std::move(task)] { ALU_Guard::RunShowing(task); });
    });
}

void T_Desktop::LoadQtTranslations(const QString& language) {
    static std::unique_ptr<QTranslator> installed;
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    // English is Qt's own; another language without a translation of Qt's keeps it too.
    if (language.isEmpty() || language == QLatin1String("en")) return;
    auto t = std::make_unique<QTranslator>();
    if (!t->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        std::fprintf(stderr, "pexum: Qt's translations for \"%s\" are not installed; Qt's own dialogs stay English\n",
                     language.toUtf8().constData());
        return;
    }
    QCoreApplication::installTranslator(t.get());
    installed = std::move(t);
}

int RunDesktop(T_PexumHost& host, int argc, char** argv, const std::function<void(T_Desktop&)>& running) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "pexum: no display found; start with --headless to run without a window\n");
        return 1;
    }
    int qtArgc = argc;
    QApplication app(qtArgc, argv);
    T_Desktop::PrepareApplication();
    // The event loop ends with the main window, not with the last message box.
    app.setQuitOnLastWindowClosed(false);
    int rc = 0;
    {
        T_Desktop desktop(host);
        desktop.onClosed = [&app] { app.quit(); };
        // Before the start: a signal while the window is being made ends the program once it runs.
        desktop.EndOnSignals();
        // A long list the start shows (the node chosen last) reads its rest once the first window
        // is drawn and idle: the window does not wait for it or share its start with it.
        ALU_LangeListenZurueckhalten(true);
        if (desktop.Start()) {
            // An idle holder keeps the exclusive edit access: its lease is renewed while it runs.
            QTimer heartbeat;
            QObject::connect(&heartbeat, &QTimer::timeout, [] { ALU_Guard::RunShowing([] { TGetProfUserManager().Heartbeat(); }); });
            heartbeat.start(60 * 1000);
            QTimer::singleShot(0, &app, [&app, &desktop] {
                // The first window drawn and nothing left to do.
                for (int i = 0; i < 5; ++i) QApplication::processEvents();
                // For the benchmarks: a line on the descriptor named, and the program ends as if
                // the user closed it.
                if (const char* fd = std::getenv("PEXUM_FIRST_WINDOW_FD"); fd && *fd) {
                    const int n = std::atoi(fd);
                    // Only a pipe is told: a descriptor named wrongly may be any open file.
                    struct stat st {};
                    if (n > 2 && fstat(n, &st) == 0 && S_ISFIFO(st.st_mode)) {
                        // With the process's peak memory (a spawned child's own usage figures
                        // start from its parent's) and the rows the shown lists hold.
                        const std::string line =
                            "shown " + std::to_string(PeakKb()) + " rows " + std::to_string(ShownListRows(desktop.Window())) + "\n";
                        (void)!write(n, line.data(), line.size());
                        close(n);
                    }
                    app.quit();
                }
                ALU_LangeListenZurueckhalten(false);
            });
            if (running) QTimer::singleShot(0, &app, [&] { running(desktop); });
            app.exec();
        } else {
            ALU_LangeListenZurueckhalten(false);
            std::fprintf(stderr, "pexum: the module did not start\n");
            rc = 1;
        }
        desktop.Finish();
    }
    return rc;
}
