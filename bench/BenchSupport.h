#pragma once
// The benchmarks' own harness: each goal compares the system's way with a bare baseline doing
// the same work (same rows, same order, same result kept). Both sides run in turn, repetition
// after repetition, the order swapped every time, so a busy machine slows both alike; the table
// shows the fastest and the median run of each and their ratios. A goal passes when the
// median ratio keeps its limit (and the median time its limit in milliseconds, where it has one).
#include "bench/Trace.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace pexum_bench {

// --scale F multiplies the catalogue's rows (1: the large catalogue); --reps N the repetitions;
// --trace prints what each side's first run asked of SQLite (Trace.h).
struct T_Options {
    double scale = 1.0;
    int reps = 9;
    bool trace = false;
};

inline T_Options ParseOptions(int argc, char** argv) {
    T_Options o;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--trace")) o.trace = true;
        else if (i + 1 >= argc) break;
        else if (!std::strcmp(argv[i], "--scale")) o.scale = std::max(0.001, std::atof(argv[++i]));
        else if (!std::strcmp(argv[i], "--reps")) o.reps = std::max(1, std::atoi(argv[++i]));
    }
    if (o.trace) InstallTrace();
    return o;
}

inline int Scaled(int rows, double scale) { return std::max(1, static_cast<int>(rows * scale + 0.5)); }

struct T_Stats {
    double min = 0, median = 0;
};

inline T_Stats Summarise(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    T_Stats s;
    if (ms.empty()) return s;
    s.min = ms.front();
    s.median = ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    return s;
}

inline double TimeMs(const std::function<void()>& f) {
    auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

struct T_Goal {
    std::string name;       // what is measured, as the table shows it
    double ratioLimit = 0;  // subject / baseline at the median; 0: none
    double msLimit = 0;     // the subject's median in milliseconds; 0: none
    std::function<void()> subject, baseline;
    // Run before each repetition of either side, not timed (resetting what a run changed).
    std::function<void()> prepare;
};

// One line per goal: "RESULT|goal|subject min|median|baseline min|median|ratio min|median|limits|PASS"
// (scripts/bench.sh makes the table from these lines).
inline bool Run(const T_Goal& g, const T_Options& o) {
    std::vector<double> a, b;
    // One run of each first, untimed: caches and lazily built state as a user meets them
    // after the first use.
    T_TraceCounts traced[2];
    auto first = [&](const std::function<void()>& side, T_TraceCounts* counts) {
        if (g.prepare) g.prepare();
        if (o.trace) TraceTarget() = counts;
        side();
        TraceTarget() = nullptr;
    };
    first(g.subject, &traced[0]);
    if (g.baseline) first(g.baseline, &traced[1]);
    if (o.trace)
        for (int side = 0; side < (g.baseline ? 2 : 1); ++side)
            std::printf("TRACE|%s|%s|%lld statements|%lld rows|%lld syncs\n", g.name.c_str(), side ? "bare" : "system",
                        static_cast<long long>(traced[side].statements.load()), static_cast<long long>(traced[side].rows.load()),
                        static_cast<long long>(traced[side].syncs.load()));
    auto one = [&](bool subject) {
        if (g.prepare) g.prepare();
        (subject ? a : b).push_back(TimeMs(subject ? g.subject : g.baseline));
    };
    for (int r = 0; r < o.reps; ++r) {
        if (!g.baseline) {
            one(true);
            continue;
        }
        bool subjectFirst = r % 2 == 0;
        one(subjectFirst);
        one(!subjectFirst);
    }
    T_Stats s = Summarise(a), base = Summarise(b);
    double rmin = base.min > 0 ? s.min / base.min : 0, rmed = base.median > 0 ? s.median / base.median : 0;
    bool pass = true;
    std::string limits;
    if (g.ratioLimit > 0) {
        pass = pass && g.baseline && rmed <= g.ratioLimit;
        char buf[32];
        std::snprintf(buf, sizeof buf, "<= %.1fx", g.ratioLimit);
        limits += buf;
    }
    if (g.msLimit > 0) {
        pass = pass && s.median <= g.msLimit;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s<= %.0f ms", limits.empty() ? "" : ", ", g.msLimit);
        limits += buf;
    }
    std::printf("RESULT|%s|%.2f|%.2f|%.2f|%.2f|%.2f|%.2f|%s|%s\n", g.name.c_str(), s.min, s.median, base.min, base.median,
                rmin, rmed, limits.c_str(), pass ? "PASS" : "FAIL");
    std::fflush(stdout);
    return pass;
}

inline int RunAll(const std::vector<T_Goal>& goals, const T_Options& o) {
    bool all = true;
    for (const T_Goal& g : goals) all = Run(g, o) && all;
    return all ? 0 : 1;
}

}  // namespace pexum_bench
