/*
 * Runs a worker under a modal progress dialog and carries its progress between the two threads.
 * RunThread clears the shared T_ProgressState, gives the dialog driver callbacks for the work, the
 * counters, the text and the abort wish, and returns the worker's result afterwards. Counters and
 * abort wish are atomic; the text needs the mutex.
 */
#include "platform/framework/ThreadProgressDlg.h"
#include "platform/framework/Guard.h"
#include "platform/widgets/Modal.h"
#include "platform/widgets/Resource.h"

T_ProgressState& T_ProgressState::Get() {
    static T_ProgressState s;
    return s;
}

void T_ProgressState::ProgressBarIntialisieren(int steps) {
    m_steps = steps;
    m_done = 0;
    m_stepSize = 1;
}

bool T_ProgressState::ProgressBarAktualisieren(const T_LStringW& text) {
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_text = text;
    }
    m_done += m_stepSize;
    return !m_abort;
}

void T_ProgressState::Report(const T_LStringW& text, int step, int total) {
    {
        std::lock_guard<std::mutex> l(m_mutex);
        m_text = text;
    }
    m_steps = total;
    m_done = step;
}

T_LStringW T_ProgressState::GetText() const {
    std::lock_guard<std::mutex> l(m_mutex);
    return m_text;
}

void T_ProgressState::ProgressBarClear() {
    m_steps = 0;
    m_done = 0;
    m_stepSize = 1;
    m_abort = false;
    std::lock_guard<std::mutex> l(m_mutex);
    m_text.clear();
}

bool T_ThreadProgressDlg::RunThread(T_WorkerThread& worker, const T_LStringW& titleKey) {
    T_ProgressState& state = T_ProgressState::Get();
    // The state is shared by all runs: an abort wish left from the last one would make
    // ProgressBarAktualisieren return false at the first step.
    state.ProgressBarClear();
    T_ProgressData data;
    data.title = titleKey.empty() ? T_LStringW() : TGetResource().GetText(titleKey);
    T_Error escaped;  // filled on the worker thread, shown here once it has ended
    worker.SetProgressSink([&state](const T_LStringW& text, int step, int total) { state.Report(text, step, total); });
    data.work = [&worker, &escaped] {
        if (!ALU_Guard::Run([&worker] { worker.SetResult(worker.Run() == 0); }, escaped)) worker.SetResult(false);
    };
    data.steps = [&state, &worker] { return worker.IsProgressUnpredictable() ? 0 : state.GetSteps(); };
    data.done = [&state] { return state.GetDone(); };
    data.text = [&state] { return state.GetText(); };
    data.abort = [&state, &worker] {
        state.RequestAbort();
        worker.RequestAbort();
    };
    // The callbacks hold references to locals of this function, escaped among them, so the work
    // must have ended when this returns.
    T_ModalDriver::Active().RunProgress(data);
    worker.SetProgressSink(nullptr);
    ShowErrors(escaped);
    return worker.GetResult();
}
