/*
 * A constant table keyed by command id drives the lookups: FindDesktopCommand picks the row, Keys
 * turns its standard key into the platform's bindings, and EntryKeys falls back on both for a menu
 * entry.
 */
#include "host/qt/DesktopCommands.h"
#include "host/qt/QtRenderer.h"
#include "platform/widgets/Menu.h"
#include <iterator>

namespace {
using O = T_DesktopCommand::Outcome;
const T_DesktopCommand kCommands[] = {
    {1200, "document-new", QKeySequence::New, O::Saved, nullptr},
    {1202, "document-open", QKeySequence::Open, O::None, nullptr},
    {1201, "edit-delete", QKeySequence::Delete, O::Deleted, nullptr},
    {1212, "document-save-as", QKeySequence::SaveAs, O::Copied, "Ctrl+Shift+S"},
    {52560, "document-save", QKeySequence::Save, O::Saved, nullptr},
    {52561, "document-revert", QKeySequence::UnknownKey, O::None, nullptr},
    {52510, "application-exit", QKeySequence::Quit, O::None, nullptr},
    {32, "help-contents", QKeySequence::HelpContents, O::None, "F1"},
};
}  // namespace

// The result points into the constant table, so it stays valid and is not the caller's to free.
const T_DesktopCommand* FindDesktopCommand(int id) {
    for (const auto& c : kCommands)
        if (c.id == id) return &c;
    return nullptr;
}

QList<QKeySequence> T_DesktopCommand::Keys() const {
    if (shortcut == QKeySequence::UnknownKey) return {};
    QList<QKeySequence> keys = QKeySequence::keyBindings(shortcut);
    // Row 1212 yields Ctrl+Shift+S only where the platform binds nothing to SaveAs; row 1200 has
    // no fallback, so its list can stay empty.
    if (keys.isEmpty() && fallback) keys.push_back(QKeySequence(QString::fromLatin1(fallback), QKeySequence::PortableText));
    return keys;
}

QList<QKeySequence> EntryKeys(const T_MenuItem& item) {
    // An entry's own key replaces the command's keys instead of joining them.
    if (!item.key.empty()) return {QKeySequence(ToQt(item.key), QKeySequence::PortableText)};
    const T_DesktopCommand* c = FindDesktopCommand(item.commandId);
    return c ? c->Keys() : QList<QKeySequence>{};
}

QString TooltipKey(int id) { return QStringLiteral("TST_TOOLTIP_%1").arg(id); }

const wchar_t* OutcomeKey(T_DesktopCommand::Outcome o) {
    switch (o) {
    case O::Saved: return L"TST_STATUS_GESPEICHERT";
    case O::Deleted: return L"TST_STATUS_GELOESCHT";
    case O::Copied: return L"TST_STATUS_KOPIERT";
    // None ends in the saved text too, so the result is never null.
    case O::None: break;
    }
    return L"TST_STATUS_GESPEICHERT";
}
