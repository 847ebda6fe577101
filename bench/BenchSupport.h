#pragma once
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

// Runs the registered benchmarks and compares two of them: exits non-zero when the first takes
// more than limit times the second.
inline int RunAndCompare(int argc, char** argv, const std::string& subject, const std::string& baseline, double limit) {
    struct Capture : benchmark::ConsoleReporter {
        std::map<std::string, double> seconds;
        void ReportRuns(const std::vector<Run>& runs) override {
            for (const auto& r : runs) seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
            ConsoleReporter::ReportRuns(runs);
        }
    } reporter;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto find = [&](const std::string& prefix) {
        for (auto& [name, t] : reporter.seconds)
            if (name.rfind(prefix, 0) == 0) return t;
        return -1.0;
    };
    double a = find(subject), b = find(baseline);
    if (a < 0 || b <= 0) {
        std::printf("missing results for %s / %s\n", subject.c_str(), baseline.c_str());
        return 1;
    }
    double ratio = a / b;
    std::printf("ratio %s / %s = %.2f (limit %.1f): %s\n", subject.c_str(), baseline.c_str(), ratio, limit,
                ratio <= limit ? "PASS" : "FAIL");
    return ratio <= limit ? 0 : 1;
}
