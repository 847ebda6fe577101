#pragma once
#include "platform/runtime/Error.h"
#include <functional>

// A library's exception must not end the program: commands and background jobs run guarded. What
// escapes is turned into "TST_MSG_INTERNER_FEHLER" (with the exception's text), and the recovery
// (set by the application: roll back an open transaction) runs.
namespace ALU_Guard {
// Runs body; false (with the entry added to err) when an exception escaped it.
bool Run(const std::function<void()>& body, T_Error& err);
// The same without the recovery, for a caller that rolls its own work back (the job runner).
bool Catch(const std::function<void()>& body, T_Error& err);
// The same, showing the error at once.
bool RunShowing(const std::function<void()>& body);
// A question a gesture asks (may the window close, may the page be left): when an exception
// escapes, it is shown and the answer is fallback, the one that loses nothing.
bool AskShowing(const std::function<bool()>& question, bool fallback);
void SetRecovery(std::function<void()> recover);
}
