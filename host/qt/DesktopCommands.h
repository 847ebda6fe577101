#pragma once
#include <QKeySequence>
#include <QString>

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
};

// Null when the command has no row.
const T_DesktopCommand* FindDesktopCommand(int id);
// The text key of a command's tooltip ("TST_TOOLTIP_<id>").
QString TooltipKey(int id);
// The status bar's text key for what a command did.
const wchar_t* OutcomeKey(T_DesktopCommand::Outcome o);
