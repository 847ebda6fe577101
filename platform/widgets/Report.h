#pragma once
#include "platform/runtime/FileName.h"
#include "platform/runtime/Report.h"
#include "platform/widgets/Rect.h"
#include "platform/widgets/Widgets.h"
#include <functional>
#include <string>
#include <vector>

// A mail to prepare in the user's mail program: recipients, subject and attached files.
class T_MailMessage {
public:
    // Recipients separated by ";" or ","; blanks alone name nobody.
    void AddMultipleRecipients(const T_LStringW& recipients, int type);
    void SetSubject(const T_LStringW& s) { m_subject = s; }
    const T_LStringW& GetSubject() const { return m_subject; }
    const std::vector<T_LStringW>& GetRecipients() const { return m_to; }
    // The mail program's command line for a file, one argument each (no shell reads it).
    std::vector<std::string> Arguments(const T_LStringW& attachment) const;
    // Opens the mail program with the file; false when it could not be started.
    bool Send(const T_LStringW& attachment) const;
    // Tests take the start of the mail program here.
    static void SetStarter(std::function<bool(const std::vector<std::string>&)> start);
private:
    std::vector<T_LStringW> m_to;
    T_LStringW m_subject;
};

// What the report viewer offers besides showing: the file a save proposes, a prepared mail and
// the window's place.
class T_ReportViewerDefaults {
public:
    void SetMailMessage(const T_MailMessage& m) { m_mail = m; m_hasMail = true; }
    const T_MailMessage* GetMailMessage() const { return m_hasMail ? &m_mail : nullptr; }
    void SetOfferSave(bool s) { m_offerSave = s; }
    bool GetOfferSave() const { return m_offerSave; }
    void SetDefaultSaveFileName(const T_FileName& f) { m_file = f; }
    const T_FileName& GetDefaultSaveFileName() const { return m_file; }
    void SetRect(const T_Rect& r) { m_rect = r; }
    const T_Rect& GetRect() const { return m_rect; }
private:
    T_MailMessage m_mail;
    bool m_hasMail = false, m_offerSave = false;
    T_FileName m_file;
    T_Rect m_rect;
};

// Shows a report: written as an HTML file into the user's private temporary folder and opened
// with the desktop's viewer (through the modal driver). With defaults that offer saving, the user
// is asked for the file to keep it in (".htm"), and with a mail, whether to mail it. False when
// it could not be shown.
class T_ReportViewer {
public:
    static bool ViewReport(T_Report& report, const T_LStringW& title, const T_ReportViewerDefaults* defaults = nullptr, int mode = 2,
                           T_Widget* parent = nullptr, const void* worker = nullptr);
};

// The visible columns and every row of a list view into a report.
void ListViewToReport(const T_ListView& list, T_Report& report);
