#include "host/qt/Desktop.h"
#include "platform/core/UserManager.h"
#include <QTimer>
#include "host/qt/QtPeers.h"
#include "platform/framework/CommandManager.h"
#include "platform/framework/Host.h"
#include "platform/widgets/Resource.h"
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <cstdio>
#include <cstdlib>

namespace {
T_MainWindowPeer* MainPeer(T_QtRenderer& r) { return dynamic_cast<T_MainWindowPeer*>(r.FindPeer(&TGetMainWindow())); }
}

T_Desktop::T_Desktop(T_PexumHost& host) : m_host(host), m_modal(m_renderer) {}

T_Desktop::~T_Desktop() { Finish(); }

bool T_Desktop::Start() {
    if (m_started) return true;
    m_started = true;
    m_window = m_renderer.AttachMainWindow(TGetMainWindow());
    m_modal.SetParentWindow(m_window);
    m_previousModal = &T_ModalDriver::Active();
    T_ModalDriver::SetActive(&m_modal);

    auto refresh = [this] {
        if (T_MainWindowPeer* p = MainPeer(m_renderer)) p->RefreshCommands(true);
    };
    m_previousAfterCommand = TGetCommandManager().afterCommand;
    TGetCommandManager().afterCommand = [this, refresh] {
        if (m_previousAfterCommand) m_previousAfterCommand();
        refresh();
    };
    m_renderer.afterGesture = refresh;
    if (T_MainWindowPeer* p = MainPeer(m_renderer))
        p->onClosed = [this] {
            if (onClosed) onClosed();
        };

    if (!m_host.StartModule()) return false;
    T_MainWindow& main = TGetMainWindow();
    // The module builds its menu bar; until it does, the menu resource is offered as it stands.
    if (main.GetMenuBar().items.empty() && TGetResource().LoadMenu(L"ALU_MENU_ORBALT", main.GetMenuBar())) main.MenusChanged();
    m_host.LoadWindowState();
    PlaceWindow();
    m_renderer.Flush();
    if (m_window) m_window->show();
    m_renderer.Flush();
    if (T_MainWindowPeer* p = MainPeer(m_renderer)) p->RefreshCommands();
    return true;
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
    }
    main.SetRect({want.x(), want.y(), want.width(), want.height()});
}

void T_Desktop::Finish() {
    if (m_finished) return;
    m_finished = true;
    if (m_started) {
        if (T_MainWindowPeer* p = MainPeer(m_renderer)) p->GeometryChanged();
        if (m_host.GetMain()) m_host.SaveWindowState();
    }
    m_host.StopModule();
    if (m_started) {
        TGetCommandManager().afterCommand = m_previousAfterCommand;
        m_renderer.afterGesture = nullptr;
        if (m_window) m_window->hide();
        m_renderer.DetachRoot(TGetMainWindow());
        if (&T_ModalDriver::Active() == &m_modal) T_ModalDriver::SetActive(m_previousModal);
    }
}

int RunDesktop(T_PexumHost& host, int argc, char** argv) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fprintf(stderr, "pexum: no display found; start with --headless to run without a window\n");
        return 1;
    }
    int qtArgc = argc;
    QApplication app(qtArgc, argv);
    app.setApplicationName(QStringLiteral("pexum"));
    // The event loop ends with the main window, not with the last message box.
    app.setQuitOnLastWindowClosed(false);
    int rc = 0;
    {
        T_Desktop desktop(host);
        desktop.onClosed = [&app] { app.quit(); };
        if (desktop.Start()) {
            // An idle holder keeps the exclusive edit access: its lease is renewed while it runs.
            QTimer heartbeat;
            QObject::connect(&heartbeat, &QTimer::timeout, [] { TGetProfUserManager().Heartbeat(); });
            heartbeat.start(60 * 1000);
            app.exec();
        } else {
            std::fprintf(stderr, "pexum: the module did not start\n");
            rc = 1;
        }
        desktop.Finish();
    }
    return rc;
}
