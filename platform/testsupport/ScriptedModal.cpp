/*
 * Plays the user at modal boxes, dialogs and menus. The chained calls append steps to one queue,
 * and the Run methods take the front step, through Next except for progress, and turn it into an
 * answer. Order is strict: a front step of another kind is reported and left in place. What was
 * shown or opened is recorded for tests to read back, and a driver is the active one from its
 * construction on.
 */
#include "platform/testsupport/ScriptedModal.h"
#include <thread>

namespace {
// The names follow the order of Kind's enumerators, as Pending uses a kind as index: Kind::Popup
// is 2 and gives "popup menu". A new kind needs its name at the same place.
const char* KindName(int k) {
    static const char* names[] = {"message box", "dialog", "popup menu", "file dialog", "colour dialog", "progress abort"};
    return names[k];
}
}

T_ScriptedModalDriver::T_ScriptedModalDriver() {
    m_previous = &T_ModalDriver::Active();
    T_ModalDriver::SetActive(this);
}

T_ScriptedModalDriver::~T_ScriptedModalDriver() { T_ModalDriver::SetActive(nullptr); }

T_ScriptedModalDriver& T_ScriptedModalDriver::AnswerMessage(const T_LStringW& key, int result) {
    Step s{Kind::Message, key};
    s.result = result;
    m_steps.push_back(s);
    return *this;
}
T_ScriptedModalDriver& T_ScriptedModalDriver::AnswerDialog(const T_LStringW& key, std::function<bool(T_DialogWindow&)> act) {
    Step s{Kind::Dialog, key};
    s.act = std::move(act);
    m_steps.push_back(s);
    return *this;
}
T_ScriptedModalDriver& T_ScriptedModalDriver::ChoosePopup(int id) {
    Step s{Kind::Popup, {}};
    s.result = id;
    m_steps.push_back(s);
    return *this;
}
T_ScriptedModalDriver& T_ScriptedModalDriver::AnswerFile(const T_LStringW& path) {
    Step s{Kind::File, {}};
    s.path = path;
    m_steps.push_back(s);
    return *this;
}
T_ScriptedModalDriver& T_ScriptedModalDriver::AnswerColor(uint32_t color, bool confirm) {
    Step s{Kind::Color, {}};
    s.color = color;
    s.result = confirm ? 1 : 0;
    m_steps.push_back(s);
    return *this;
}
T_ScriptedModalDriver& T_ScriptedModalDriver::AbortProgress() {
    m_steps.push_back(Step{Kind::AbortProgress, {}});
    return *this;
}

std::vector<std::string> T_ScriptedModalDriver::Pending() const {
    std::vector<std::string> r;
    for (const auto& s : m_steps) r.push_back(std::string(KindName(static_cast<int>(s.kind))) + " " + s.key.ToUtf8());
    return r;
}

std::vector<T_LStringW> T_ScriptedModalDriver::MessageKeys() const {
    std::vector<T_LStringW> r;
    for (const auto& m : m_messages) r.push_back(m.textKey.empty() ? m.text : m.textKey);
    return r;
}

void T_ScriptedModalDriver::Unexpected(const std::string& what) {
    if (onUnexpected) onUnexpected("unexpected " + what);
}

bool T_ScriptedModalDriver::Next(Kind k, Step& out, const std::string& what) {
    // A mismatch leaves the step queued, so a later call of the right kind still gets it; if none
    // comes, AllAnswered stays false.
    if (m_steps.empty() || m_steps.front().kind != k) {
        std::string expected = m_steps.empty() ? "nothing" : Pending().front();
        Unexpected(what + " (script expected " + expected + ")");
        return false;
    }
    out = m_steps.front();
    m_steps.pop_front();
    return true;
}

int T_ScriptedModalDriver::RunMessageBox(const T_MessageBoxData& box) {
    m_messages.push_back(box);
    Step s;
    std::string what = "message box " + box.textKey.ToUtf8() + ": " + box.text.ToUtf8();
    if (!Next(Kind::Message, s, what)) return box.buttons == 2 ? 3 : 1;
    // A wrong key is only reported: the step is already taken and its result still answers the
    // box.
    if (!s.key.empty() && s.key != box.textKey)
        Unexpected(what + " (script expected key " + s.key.ToUtf8() + ")");
    return s.result;
}

bool T_ScriptedModalDriver::RunDialog(T_DialogWindow& dialog) {
    // Each turn uses up one step, so a dialog that refuses the confirmation needs another. When
    // the script has none, Next reports it and the dialog is cancelled, which ends the loop.
    for (;;) {
        Step s;
        std::string what = "dialog " + dialog.GetKey().ToUtf8();
        if (!Next(Kind::Dialog, s, what)) {
            dialog.Cancel();
            return false;
        }
        if (!s.key.empty() && s.key != dialog.GetKey())
            Unexpected(what + " (script expected dialog " + s.key.ToUtf8() + ")");
        // Clears the close request of an earlier turn, so that the check below sees only what this
        // step's act did.
        dialog.ResetClose();
        bool confirm = s.act ? s.act(dialog) : false;
        // A view may have closed its dialog itself (double click on a chooser row).
        if (dialog.IsCloseRequested()) {
            if (dialog.IsCloseConfirmed()) {
                if (dialog.TryConfirm()) return true;
                continue;
            }
            dialog.Cancel();
            return false;
        }
        if (!confirm) {
            dialog.Cancel();
            return false;
        }
        if (dialog.TryConfirm()) return true;
    }
}

int T_ScriptedModalDriver::RunPopupMenu(const T_PopupMenu& menu, const std::function<bool(int)>& enabled) {
    m_popupPositions.push_back(menu.screenPos);
    Step s;
    if (!Next(Kind::Popup, s, "popup menu")) return 0;
    if (!menu.FindCommand(s.result)) {
        Unexpected("popup menu without command " + std::to_string(s.result));
        return 0;
    }
    // A disabled entry cannot be chosen: the user's click does nothing.
    return enabled(s.result) ? s.result : 0;
}

bool T_ScriptedModalDriver::RunFileDialog(T_FileDialogData& data) {
    Step s;
    if (!Next(Kind::File, s, "file dialog " + data.title.ToUtf8())) return false;
    // An empty path uses up the step and leaves data.chosen untouched.
    if (s.path.empty()) return false;
    data.chosen = s.path;
    return true;
}

bool T_ScriptedModalDriver::RunColorDialog(T_ColorDialogData& data) {
    Step s;
    if (!Next(Kind::Color, s, "colour dialog")) return false;
    if (!s.result) return false;
    data.color = s.color;
    return true;
}

void T_ScriptedModalDriver::RunProgress(T_ProgressData& data) {
    ++m_progressRuns;
    // The abort step counts only at the front; behind another step it stays queued and this run is
    // not aborted.
    if (!m_steps.empty() && m_steps.front().kind == Kind::AbortProgress) {
        m_steps.pop_front();
        if (data.abort) data.abort();
    }
    // The work starts after any abort has been signalled and runs on a thread of its own; the join
    // keeps the caller waiting until it ends.
    std::thread worker([&] { if (data.work) data.work(); });
    worker.join();
}

bool T_ScriptedModalDriver::OpenDocument(const T_LStringW& path, const T_LStringW& fragment) {
    m_documents.push_back(path + fragment);
    return documentOpens;
}
