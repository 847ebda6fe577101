/*
 * Runs a callable and turns whatever escapes it into an error entry. The variants build on one
 * another: Catch only records, Run adds the recovery, RunShowing the message and AskShowing an
 * answer. The recovery is process-wide state behind a mutex.
 */
#include "platform/framework/Guard.h"
#include "platform/widgets/Modal.h"
#include <exception>
#include <mutex>

namespace {
std::mutex g_mutex;
std::function<void()> g_recover;

void Recover() {
    std::function<void()> r;
    {
        // Copied under the lock but called outside it, so a recovery that itself calls SetRecovery
        // does not block on this non-recursive mutex.
        std::lock_guard<std::mutex> l(g_mutex);
        r = g_recover;
    }
    // Calling an empty std::function would throw.
    if (!r) return;
    try {
        r();
    } catch (...) {
    }
}
}  // namespace

bool ALU_Guard::Catch(const std::function<void()>& body, T_Error& err) {
    T_LStringW what;
    try {
        body();
        return true;
    } catch (const std::exception& e) {
        what = T_LStringW::FromUtf8(e.what());
    } catch (...) {
        what = L"?";
    }
    err.AddTailErrKey(L"TST_MSG_INTERNER_FEHLER", what);
    return false;
}

bool ALU_Guard::Run(const std::function<void()>& body, T_Error& err) {
    if (Catch(body, err)) return true;
    Recover();
    return false;
}

bool ALU_Guard::RunShowing(const std::function<void()>& body) {
    T_Error err;
    if (Run(body, err)) return true;
    ShowErrors(err);
    return false;
}

bool ALU_Guard::AskShowing(const std::function<bool()>& question, bool fallback) {
    bool answer = fallback;
    if (!RunShowing([&] { answer = question(); })) return fallback;
    return answer;
}

void ALU_Guard::SetRecovery(std::function<void()> recover) {
    std::lock_guard<std::mutex> l(g_mutex);
    g_recover = std::move(recover);
}
