#pragma once
#include <sqlite3.h>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

// Another program's write transaction on the file, on a thread of its own; it ends when
// released, or after 15 seconds whatever happens (a window waiting for it cannot hang the run).
class T_OtherProgram {
public:
    explicit T_OtherProgram(const std::filesystem::path& file) {
        m_thread = std::thread([this, file] {
            sqlite3* db = nullptr;
            const bool open = sqlite3_open(file.c_str(), &db) == SQLITE_OK;
            const bool held = open && sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            std::unique_lock<std::mutex> l(m_mutex);
            m_state = held ? 1 : 2;
            m_changed.notify_all();
            m_changed.wait_for(l, std::chrono::seconds(15), [this] { return m_released; });
            if (held) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(db);
        });
        std::unique_lock<std::mutex> l(m_mutex);
        m_changed.wait(l, [this] { return m_state != 0; });
    }
    ~T_OtherProgram() { Release(); }
    bool Holds() const { return m_state == 1; }
    void Release() {
        {
            std::lock_guard<std::mutex> l(m_mutex);
            m_released = true;
            m_changed.notify_all();
        }
        if (m_thread.joinable()) m_thread.join();
    }

private:
    std::thread m_thread;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_state = 0;  // 1 holding, 2 could not
    bool m_released = false;
};
