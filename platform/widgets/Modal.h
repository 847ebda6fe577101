#pragma once
#include "platform/widgets/Widgets.h"
#include "platform/widgets/Menu.h"
#include <functional>
#include <memory>

// A component dialog's window: the root its view is created on. The framework sets the
// confirm and cancel hooks; the modal driver runs the window.
class T_DialogWindow : public T_WidgetContainer {
    PX_CLASS(T_DialogWindow)
public:
    T_DialogWindow(const T_LStringW& key, const T_LStringW& captionKey);
    const T_LStringW& GetKey() const { return m_key; }
    // Asks the dialog to close with confirmation; false keeps it open.
    // A field of the dialog the user is still typing in is taken first, as leaving it would.
    bool TryConfirm() {
        T_Widget* focus = T_Widget::GetFocused();
        if (focus && IsAncestorOf(focus) && focus->HasPendingInput() && !focus->FinishTyping()) return false;
        return m_onConfirm ? m_onConfirm() : true;
    }
    void Cancel() { if (m_onCancel) m_onCancel(); }
    void SetHooks(std::function<bool()> onConfirm, std::function<void()> onCancel) {
        m_onConfirm = std::move(onConfirm);
        m_onCancel = std::move(onCancel);
    }
    // A view may end its dialog itself (a double click that chooses a row): the driver sees it.
    void RequestClose(bool confirmed) { m_closeRequested = true; m_closeConfirmed = confirmed; Changed(); }
    bool IsCloseRequested() const { return m_closeRequested; }
    bool IsCloseConfirmed() const { return m_closeConfirmed; }
    void ResetClose() { m_closeRequested = false; m_closeConfirmed = false; }
    int geometryWidth = 0, geometryHeight = 0;
private:
    T_LStringW m_key;
    std::function<bool()> m_onConfirm;
    std::function<void()> m_onCancel;
    bool m_closeRequested = false, m_closeConfirmed = false;
};

struct T_MessageBoxData {
    T_LStringW textKey;
    T_LStringW captionKey;
    T_LStringW text;       // the resolved text the user reads
    T_LStringW caption;
    T_LStringW detail;     // detail box: the longer part
    int icon = 1;          // 1 information, 2 question, 3 error
    int buttons = 0;       // 0 OK, 1 OK and cancel, 2 yes and no, 3 yes, no and cancel
};

struct T_FileDialogData {
    bool save = false;
    T_LStringW title;
    T_LStringW folder;
    T_LStringW filter;     // e.g. "Text (*.txt)"
    T_LStringW chosen;     // out
};

struct T_ColorDialogData {
    uint32_t color = 0;    // 0xRRGGBB, in and out
};

// Long work that runs on a worker thread while the user waits.
struct T_ProgressData {
    T_LStringW title;
    std::function<void()> work;       // runs on the worker thread
    std::function<int()> steps;       // current total (may change)
    std::function<int()> done;        // steps done so far
    std::function<T_LStringW()> text; // current progress text
    std::function<void()> abort;      // the user pressed cancel
};

// Everything modal goes through one driver: real dialogs on the desktop, a script in tests.
class T_ModalDriver {
public:
    virtual ~T_ModalDriver() = default;
    // Returns what the button the user chose reports: 1 OK; with buttons 1: 0 confirm, 1 cancel;
    // with buttons 2: 2 yes, 3 no; with buttons 3: 2 yes, 3 no, 1 cancel.
    virtual int RunMessageBox(const T_MessageBoxData& box) = 0;
    // Runs a component dialog until it is confirmed (TryConfirm true) or cancelled.
    virtual bool RunDialog(T_DialogWindow& dialog) = 0;
    // Returns the chosen command id, 0 for none.
    virtual int RunPopupMenu(const T_PopupMenu& menu, const std::function<bool(int)>& enabled) = 0;
    virtual bool RunFileDialog(T_FileDialogData& data) = 0;
    virtual bool RunColorDialog(T_ColorDialogData& data) = 0;
    // Starts data.work on a worker thread and returns when it has ended.
    virtual void RunProgress(T_ProgressData& data) = 0;
    // Opens a document with the desktop's viewer; false when that failed.
    virtual bool OpenDocument(const T_LStringW& path, const T_LStringW& fragment) = 0;
    // The busy pointer over the program's windows, on (true) or off.
    virtual void ShowWaitIndicator(bool on) { (void)on; }

    static T_ModalDriver& Active();
    static void SetActive(T_ModalDriver* d);
};

// Work handed to the window's thread from any thread, run there after the events before it. The
// program that runs an event loop sets the poster once for the process (it is never taken back:
// a thread may post until the process ends); without one nothing runs later, and work meant for
// later is done at once.
namespace ALU_Fenster {
using T_Poster = void (*)(std::function<void()> task);
void SetPoster(T_Poster poster);
bool PostsTasks();
// False, and the task dropped, where no poster is set.
bool Post(std::function<void()> task);
}  // namespace ALU_Fenster

// Shows the wait indicator while it lives (kind 0: the busy pointer). Nested indicators show
// one: the first switches it on, the last to go switches it off.
class T_WaitIndicator {
public:
    explicit T_WaitIndicator(int kind = 0);
    ~T_WaitIndicator();
    T_WaitIndicator(const T_WaitIndicator&) = delete;
    T_WaitIndicator& operator=(const T_WaitIndicator&) = delete;
    // How many indicators live now.
    static int ActiveCount();
};

// Message box by text key, as the components build it.
class T_MessageBox {
public:
    enum Icon { Information = 1, Question = 2, Error = 3 };
    enum Buttons { Ok = 0, OkCancel = 1, YesNo = 2, YesNoCancel = 3 };
    enum Result { ResConfirm = 0, ResCancel = 1, ResOk = 1, ResYes = 2, ResNo = 3 };
    T_MessageBox(const T_LStringW& textKey, const T_LStringW& captionKey, int icon, int buttons);
    // Replaces "@(1)" (and "@(2)"...) in the message.
    T_MessageBox& With(const T_LStringW& value);
    // Adds text after the key's text (lists of names, further keys' texts).
    T_MessageBox& Append(const T_LStringW& more) { m_data.text += more; return *this; }
    // A text given directly instead of a key (the few literal texts of the system).
    static T_MessageBox Literal(const T_LStringW& text, const T_LStringW& caption, int icon, int buttons);
    int RunModal();
    const T_MessageBoxData& GetData() const { return m_data; }
protected:
    T_MessageBoxData m_data;
    int m_values = 0;
};

class T_DetailMessageBox : public T_MessageBox {
public:
    T_DetailMessageBox(const T_LStringW& textKey, const T_LStringW& captionKey, const T_LStringW& detail, int icon, int buttons)
        : T_MessageBox(textKey, captionKey, icon, buttons) { m_data.detail = detail; }
};

// Shows the collected errors of one operation together (one box, every entry). A save refused
// because another connection changed the same fields ("ALU_MSG_DATENSATZ_GEAENDERT") asks
// whether to read the page again; the answer is taken by ALU_TakeReloadRequest.
#include "platform/runtime/Error.h"
void ShowErrors(const T_Error& err, const T_LStringW& captionKey = {}, int icon = T_MessageBox::Error);
// True once after the user asked to read the page of a refused save again.
bool ALU_TakeReloadRequest();
T_LStringW ErrorText(const T_Error& err);
// One entry as the user reads it (a key's text with its value).
T_LStringW ErrorEntryText(const T_Error::Entry& e);

// Hands a collector to the active error handler: the log a cookie made active takes every entry;
// without one the user sees them together in a message box.
void ReportErrors(const T_Error& err);

// Gives the user a document (help) through the active driver.
bool OpenDocument(const T_LStringW& path, const T_LStringW& fragment);
