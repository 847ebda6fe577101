/*
 * Collects errors in T_Error and passes them to the active T_ErrorLog when they are not being
 * collected. T_ErrorHandlerCookie switches the active log for a scope, and without one the
 * process-wide default takes the entries.
 */
#include "platform/runtime/Error.h"
#include <mutex>

namespace {
T_ErrorLog g_defaultLog;
// One active handler for the process: worker threads share it with the UI thread.
T_ErrorLog* g_active = nullptr;
// Guards g_active only; a log's contents have their own m_mutex. Active lets go of this one before
// Report takes the other.
std::mutex g_mutex;
}

// Runs after the push, since it reports the entry at the back.
void T_Error::Added() {
    if (m_collect) return;
    T_ErrorLog::Active().Report(m_entries.back());
}

void T_Error::AddTailErrKey(const T_LStringW& key, const T_LStringW& value) {
    m_entries.push_back({Kind::Key, key, {}, value});
    Added();
}
void T_Error::AddTailError(const T_LStringW& text) {
    m_entries.push_back({Kind::Text, text, {}, {}});
    Added();
}
void T_Error::AddTailDetailError(const T_LStringW& text, const T_LStringW& detail) {
    m_entries.push_back({Kind::Detail, text, detail, {}});
    Added();
}
bool T_Error::ContainsKey(const T_LStringW& key) const {
    for (const auto& e : m_entries)
        if (e.kind == Kind::Key && e.text == key) return true;
    return false;
}
// Copies without calling Added: appended entries are not reported, even outside collecting mode.
void T_Error::Append(const T_Error& other) {
    for (const auto& e : other.m_entries) m_entries.push_back(e);
}

namespace {
void (*g_shower)(const T_Error&) = nullptr;
}

void T_Error::SetShower(void (*show)(const T_Error&)) { g_shower = show; }

void T_Error::DoError(const T_LStringW& text) {
    // A fresh T_Error collects, so AddTailError reports nothing here, and the text goes out just
    // once, by the shower or the log.
    T_Error one;
    one.AddTailError(text);
    m_entries.push_back(one.m_entries.back());
    if (g_shower) g_shower(one);
    else T_ErrorLog::Active().Report(one.m_entries.back());
}

void T_ErrorLog::Report(const T_Error::Entry& e) {
    std::lock_guard<std::mutex> l(m_mutex);
    m_entries.push_back(e);
}
// Returns a copy, so the caller can walk it while a worker goes on reporting.
std::vector<T_Error::Entry> T_ErrorLog::GetEntries() const {
    std::lock_guard<std::mutex> l(m_mutex);
    return m_entries;
}
void T_ErrorLog::Clear() {
    std::lock_guard<std::mutex> l(m_mutex);
    m_entries.clear();
    m_lines.clear();
}
void T_ErrorLog::AddLine(LineKind kind, const T_LStringW& text) {
    std::lock_guard<std::mutex> l(m_mutex);
    m_lines.push_back({kind, text});
}
std::vector<T_ErrorLog::Line> T_ErrorLog::GetLines() const {
    std::lock_guard<std::mutex> l(m_mutex);
    return m_lines;
}

T_ErrorLog& T_ErrorLog::Active() {
    std::lock_guard<std::mutex> l(g_mutex);
    return g_active ? *g_active : g_defaultLog;
}

bool T_ErrorLog::IsCookieActive() {
    std::lock_guard<std::mutex> l(g_mutex);
    return g_active != nullptr;
}

T_ErrorHandlerCookie::T_ErrorHandlerCookie(T_ErrorLog& log) {
    std::lock_guard<std::mutex> l(g_mutex);
    // The previous log is restored by the destructor, so cookies must end in the reverse order of
    // their making.
    m_previous = g_active;
    g_active = &log;
}
T_ErrorHandlerCookie::~T_ErrorHandlerCookie() {
    std::lock_guard<std::mutex> l(g_mutex);
    g_active = m_previous;
}
