#pragma once
// The program started as a user starts it, in a process of its own: its exit code and what it
// wrote to stdout and stderr.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline std::string ReadWhole(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

struct T_Run {
    int code = -1;
    std::string out, err;
};

// argv[0] is the program; its output goes through files in folder; cwd, where given, is its
// working directory.
inline T_Run RunProgram(const std::filesystem::path& folder, std::vector<std::string> argv, std::vector<std::string> env,
                        const std::filesystem::path& cwd = {}) {
    T_Run r;
    const std::filesystem::path out = folder / "stdout.txt", err = folder / "stderr.txt";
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
    if (posix_spawn(&pid, args[0], &fa, nullptr, args.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&fa);
    r.out = ReadWhole(out);
    r.err = ReadWhole(err);
    return r;
}
