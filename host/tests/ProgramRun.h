#pragma once
// The program started as a user starts it, in a process of its own: its exit code and what it
// wrote to stdout and stderr.
#include <sqlite3.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

inline std::string ReadWhole(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// own, then this process's environment without the variables that begin with one of dropped.
inline std::vector<std::string> ProgramEnvironment(std::vector<std::string> own, std::initializer_list<std::string_view> dropped) {
    for (char** e = environ; *e; ++e) {
        const std::string_view v(*e);
        bool drop = false;
        for (std::string_view d : dropped) drop = drop || v.starts_with(d);
        if (!drop) own.emplace_back(v);
    }
    return own;
}

struct T_Run {
    int code = -1;
    std::string out, err;
};

// Starts argv[0] with argv and env, its stdout and stderr into the files out and err; cwd, where
// given, is its working directory. The process's id, 0 when it did not start.
inline pid_t SpawnProgram(std::vector<std::string> argv, std::vector<std::string> env, const std::filesystem::path& out,
                          const std::filesystem::path& err, const std::filesystem::path& cwd = {}) {
    std::vector<char*> envp, args;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&fa, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    pid_t pid = 0;
    if (posix_spawn(&pid, args[0], &fa, nullptr, args.data(), envp.data()) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// argv[0] is the program; its output goes through files in folder; cwd, where given, is its
// working directory.
inline T_Run RunProgram(const std::filesystem::path& folder, std::vector<std::string> argv, std::vector<std::string> env,
                        const std::filesystem::path& cwd = {}) {
    T_Run r;
    const std::filesystem::path out = folder / "stdout.txt", err = folder / "stderr.txt";
    if (pid_t pid = SpawnProgram(std::move(argv), std::move(env), out, err, cwd)) {
        int status = 0;
        waitpid(pid, &status, 0);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    r.out = ReadWhole(out);
    r.err = ReadWhole(err);
    return r;
}

// Whether the database holds a session of process pid (its window is up and the module entered).
inline bool HoldsSession(const std::string& db, pid_t pid) {
    sqlite3* h = nullptr;
    bool found = false;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(h, 1000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(h, "SELECT 1 FROM PX_MODULE_SESSION WHERE PID = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_int64(st, 1, pid);
            found = sqlite3_step(st) == SQLITE_ROW;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(h);
    return found;
}
