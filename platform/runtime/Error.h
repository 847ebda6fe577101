#pragma once
#include "platform/runtime/String.h"
#include <vector>
#include <functional>
#include <mutex>

// Error collector: keyed entries (a text key the resource service resolves), plain texts and
// detailed entries. In collecting mode ("Sammelmodus") the entries are kept for one display;
// otherwise the first entry is handed to the active error handler at once.
class T_Error {
public:
    enum class Kind { Key, Text, Detail };
    struct Entry {
        Kind kind = Kind::Text;
        T_LStringW text;    // key for Kind::Key, the message otherwise
        T_LStringW detail;  // Kind::Detail only
        T_LStringW value;   // "@(1)" of a keyed entry
    };

    void AddTailErrKey(const T_LStringW& key, const T_LStringW& value = {});
    void AddTailError(const T_LStringW& text);
    void AddTailDetailError(const T_LStringW& text, const T_LStringW& detail);
    void MitSammelModus(bool on) { m_collect = on; }
    bool IsSammelModus() const { return m_collect; }

    bool IsEmpty() const { return m_entries.empty(); }
    bool HasErrors() const { return !m_entries.empty(); }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    bool ContainsKey(const T_LStringW& key) const;
    void Clear() { m_entries.clear(); }
    void Append(const T_Error& other);
    // Shows one error text to the user now (and keeps it). The widget layer shows it; without
    // it, or in a job whose log is active, the log takes it.
    void DoError(const T_LStringW& text);
    // Who shows DoError's text: given once by the widget layer.
    static void SetShower(void (*show)(const T_Error&));

private:
    void Added();
    std::vector<Entry> m_entries;
    bool m_collect = true;
};

// What a job writes its log through: the heading, ordinary lines and error lines.
class IErrorHandler {
public:
    virtual ~IErrorHandler() = default;
    virtual void ReportHeadline(const T_LStringW& text) = 0;
    virtual void ReportMessage(const T_LStringW& text) = 0;
    virtual void ReportError(const T_LStringW& text) = 0;
};

// Receives errors that a component reports without showing them itself, and the lines of a
// job's log (heading, ordinary lines, error lines). A worker thread writes while the user-interface
// thread may read, so every member is guarded.
class T_ErrorLog : public IErrorHandler {
public:
    enum class LineKind { Headline, Message, Error };
    struct Line {
        LineKind kind = LineKind::Message;
        T_LStringW text;
    };
    ~T_ErrorLog() override = default;
    virtual void Report(const T_Error::Entry& e);
    std::vector<T_Error::Entry> GetEntries() const;
    void Clear();
    void ReportHeadline(const T_LStringW& text) override { AddLine(LineKind::Headline, text); }
    void ReportMessage(const T_LStringW& text) override { AddLine(LineKind::Message, text); }
    void ReportError(const T_LStringW& text) override { AddLine(LineKind::Error, text); }
    std::vector<Line> GetLines() const;
    // The log that is active now (the innermost cookie's), or a process-wide default.
    static T_ErrorLog& Active();
    // True while a cookie has made a log the active handler (not the process-wide default).
    static bool IsCookieActive();
private:
    void AddLine(LineKind kind, const T_LStringW& text);
    mutable std::mutex m_mutex;
    std::vector<T_Error::Entry> m_entries;
    std::vector<Line> m_lines;
};

// The active error handler, as the components ask for it.
inline T_ErrorLog& TGetActiveErrorHandler() { return T_ErrorLog::Active(); }

// Makes a log the active error handler for its lifetime; cookies nest.
class T_ErrorHandlerCookie {
public:
    explicit T_ErrorHandlerCookie(T_ErrorLog& log);
    ~T_ErrorHandlerCookie();
    T_ErrorHandlerCookie(const T_ErrorHandlerCookie&) = delete;
    T_ErrorHandlerCookie& operator=(const T_ErrorHandlerCookie&) = delete;
private:
    T_ErrorLog* m_previous;
};
