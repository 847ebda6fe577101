#pragma once
#include "host/HostApp.h"
#include "host/qt/QtModalDriver.h"
#include "host/qt/QtRenderer.h"
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QMainWindow;
class QSocketNotifier;
class QTimer;

// The desktop program around the module: the main window's peers, the desktop's modal
// driver, the start sequence, the window geometry in the user settings and the stop sequence.
// RunDesktop runs it in the event loop; tests drive it step by step.
class T_Desktop {
public:
    explicit T_Desktop(T_PexumHost& host);
    ~T_Desktop();
    // Builds the peers, runs the start sequence, restores the geometry and shows the window.
    bool Start();
    // Saves the geometry and runs the stop sequence; the window is gone afterwards. Once only.
    void Finish();
    QMainWindow* Window() const { return m_window; }
    T_QtRenderer& Renderer() { return m_renderer; }
    T_QtModalDriver& Modal() { return m_modal; }
    // Runs when the user closed the window (or the module asked for it).
    std::function<void()> onClosed;
    // Ends as Quit does but without a question: edits not saved on a page are dropped (nothing
    // half-written), the settings are kept, every event loop returns.
    void EndWithoutAsking();
    // From now on SIGTERM and SIGHUP (a logout, kill) end the program through EndWithoutAsking,
    // in the event loop (a signal before it runs waits for it); given back by Finish.
    void EndOnSignals();

    // Title and status bar after a user's action: the record shown, unsaved edits, the edit
    // access, and what the action changed; command is the one that ran (0: a gesture).
    void UpdateState(int command);
    // What a QApplication of the program is given before any window (tests too).
    static void PrepareApplication();
    // Qt's own texts (file dialogs, standard buttons, the edit fields' context menus) in the
    // language of the program's texts, from Qt's translations; another call replaces them.
    static void LoadQtTranslations(const QString& language);

    // What the navigation's front page has chosen: a tree's node, else a list's one row (the
    // detail list of an open editor). The window title names it; reloading chooses it again.
    struct NavigationChoice {
        T_TreeView* tree = nullptr;
        T_ListView* list = nullptr;
        int row = -1;
    };
    static NavigationChoice ChosenInNavigation();
    // F5: the shown page is read again from the database (after the unsaved-changes question).
    void ReloadShown();
    // Ctrl+F: finds a text in the shown list, else in the navigation's tree, from the row or
    // node after the chosen one on (then from the top), and chooses what it found.
    bool FindInShown(const QString& text);

private:
    void InstallKeys();
    void PlaceWindow();
    int64_t m_writesSeen = -1;
    int m_exclusiveSeen = -1;
    T_PexumHost& m_host;
    T_QtRenderer m_renderer;
    T_QtModalDriver m_modal;
    T_ModalDriver* m_previousModal = nullptr;
    std::function<void()> m_previousAfterCommand;
    std::function<bool()> m_previousBeforeLeaving;
    QPointer<QMainWindow> m_window;
    bool m_started = false, m_finished = false, m_endingWithoutAsking = false;
    std::unique_ptr<QSocketNotifier> m_endSignals;
    std::unique_ptr<QTimer> m_ending;  // while ending without asking: closes what opens modally
    std::unique_ptr<QTimer> m_startMessages;  // the start's messages, once the window stands
    QString m_lastFind;
};

// running, where given, is called once the event loop runs (tests play the user there).
int RunDesktop(T_PexumHost& host, int argc, char** argv, const std::function<void(T_Desktop&)>& running = {});
