#include "host/tests/DesktopTestSupport.h"
#include <atomic>
#include <thread>

// What a worker thread hands to the window's thread: a message box it asks for, work it posts.
// The worker's writes before are seen by the window's thread, and what the window's thread
// wrote is seen by the worker once its question is answered. The values are plain on purpose:
// under the thread checker a hand-over that goes only through Qt's own locks, which it does not
// see, is reported as a race on them.

namespace {
// The window's thread waits, handling events, until the worker has ended.
void Await(std::thread& worker, const std::atomic<bool>& ended) {
    EXPECT_TRUE(Until([&] { return ended.load(); }));
    worker.join();
}
}  // namespace

TEST_F(DesktopProgram, AMessageBoxAskedOnAWorkerSeesWhatTheWorkerWroteAndTellsItsAnswerBack) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    int before = 0, during = 0, after = 0;
    int answer = -1;
    std::atomic<bool> ended{false};
    T_User user({[&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return false;
        during = before + 1;  // on the window's thread, reading the worker's write
        box->button(QMessageBox::Yes)->click();
        return true;
    }});
    std::thread worker([&] {
        before = 41;
        answer = T_MessageBox(L"TST_SICHERUNG_VOR_AENDERUNG", L"TST_SICHERUNG", T_MessageBox::Question, T_MessageBox::YesNo).RunModal();
        after = during;  // on the worker, reading the window's thread's write
        ended = true;
    });
    Await(worker, ended);
    EXPECT_EQ(answer, T_MessageBox::ResYes);
    EXPECT_EQ(during, 42);
    EXPECT_EQ(after, 42);
}

TEST_F(DesktopProgram, WorkAWorkerPostsRunsOnTheWindowsThreadInOrderAndSeesWhatTheWorkerWrote) {
    ASSERT_TRUE(desktop->Start());
    Settle();
    ASSERT_TRUE(ALU_Fenster::PostsTasks());
    std::vector<int> written(100, 0);
    std::vector<int> seen;
    std::atomic<int> ran{0};
    std::atomic<bool> ended{false};
    const Qt::HANDLE window = QThread::currentThreadId();
    bool elsewhere = false;
    std::thread worker([&] {
        for (int i = 0; i < 100; ++i) {
            written[static_cast<size_t>(i)] = i + 1;
            ALU_Fenster::Post([&, i] {
                elsewhere = elsewhere || QThread::currentThreadId() != window;
                seen.push_back(written[static_cast<size_t>(i)]);
                ++ran;
            });
        }
        ended = true;
    });
    Await(worker, ended);
    EXPECT_TRUE(Until([&] { return ran.load() == 100; }));
    EXPECT_FALSE(elsewhere) << "posted work runs on the window's thread";
    std::vector<int> expected(100);
    for (int i = 0; i < 100; ++i) expected[static_cast<size_t>(i)] = i + 1;
    EXPECT_EQ(seen, expected);
}
