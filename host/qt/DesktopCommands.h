#pragma once
#include <QKeySequence>
#include <QList>
#include <QString>

struct T_MenuItem;

// What the desktop adds to a module command: the freedesktop theme icon where a standard
// action fits, the standard shortcut, the tooltip's text key and what the status bar says
// once the command changed data. One row per command; a command without a row keeps its
// own picture and has no shortcut.
struct T_DesktopCommand {
    enum class Outcome { None, Saved, Deleted, Copied };
    int id;
    const char* themeIcon;               // null: the module's own picture only
    QKeySequence::StandardKey shortcut;  // QKeySequence::UnknownKey: none
    Outcome outcome;
    // The key where the platform binds none to the standard one (a desktop without its own
    // key scheme has no Save as, for instance), written as "Ctrl+Shift+S"; null: none.
    const char* fallback;
    QList<QKeySequence> Keys() const;
};

// Null when the command has no row.
const T_DesktopCommand* FindDesktopCommand(int id);
// The keys of a context-menu entry: its own where it names one, else its command's.
QList<QKeySequence> EntryKeys(const T_MenuItem& item);
// The text key of a command's tooltip ("TST_TOOLTIP_<id>").
QString TooltipKey(int id);
// The status bar's text key for what a command did.
const wchar_t* OutcomeKey(T_DesktopCommand::Outcome o);

// The property a line edit carries from a refusal of its typing to the end of that gesture: a
// dialog's confirmation that finished the typing (Enter, OK) stops there.
inline constexpr const char* kRefusedProperty = "pexumTypingRefused";
