#pragma once
// Shared by the benchmarks: each result is also shown as a share of one 60 fps frame (16.7 ms),
// once per benchmark: after its one run, or after the mean of its repetitions
// (--benchmark_repetitions), never for the median, stddev or cv rows.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// ./test runs every benchmark once (TIDEMARK_BENCH_ONCE set) to see that it still builds and runs;
// the figures of such a run mean nothing.
inline benchmark::IterationCount BenchIterations(benchmark::IterationCount n) {
    return std::getenv("TIDEMARK_BENCH_ONCE") ? 1 : n;
}

// Put one at the top of a benchmark's timed block; when the loop is over it records the mean wall
// time of one iteration as a percentage of the frame budget, set-up inside the block included.
// The reporter prints it as the benchmark's frame%; without one the frame% is the iteration's
// real time.
class FrameShare {
public:
    explicit FrameShare(benchmark::State& s) : state_(s), start_(std::chrono::steady_clock::now()) {}
    ~FrameShare() {
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
        if (state_.iterations() > 0)
            state_.counters["frame%"] = 100.0 * ms / static_cast<double>(state_.iterations()) / kFrameBudgetMs;
    }

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point start_;
};

// The console table without the frame% column, then one line per benchmark:
// "NAME: 1.23 ms per iteration, frame% 7.38" (and the share of a budget of its own when given).
class FrameReporter : public benchmark::ConsoleReporter {
public:
    FrameReporter() = default;
    // A second budget the results are also measured against ("save budget", 5 ms).
    FrameReporter(std::string budgetName, double budgetMs) : budgetName_(std::move(budgetName)), budgetMs_(budgetMs) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> shown = runs;
        for (Run& r : shown) r.counters.erase("frame%");
        ConsoleReporter::ReportRuns(shown);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            bool single = r.run_type == Run::RT_Iteration && r.repetitions <= 1;
            bool mean = r.run_type == Run::RT_Aggregate && r.aggregate_name == "mean";
            if (!single && !mean) continue;
            double ms = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit) * 1000.0;
            auto found = r.counters.find("frame%");
            double share = found != r.counters.end() ? found->second.value : 100.0 * ms / kFrameBudgetMs;
            if (found != r.counters.end()) ms = share * kFrameBudgetMs / 100.0;
            std::string line = r.run_name.str() + ": " + Format(ms) + " ms per iteration, frame% " + Format(share);
            if (budgetMs_ > 0) line += ", " + Format(100.0 * ms / budgetMs_) + "% of a " + Format(budgetMs_) + " ms " + budgetName_;
            std::printf("%s\n", line.c_str());
        }
        std::fflush(stdout);
    }

private:
    static std::string Format(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.4g", v);
        return buf;
    }
    std::string budgetName_;
    double budgetMs_ = 0;
};

// The library's main, with the frame% lines.
#undef BENCHMARK_MAIN
#define BENCHMARK_MAIN()                                                         \
    int main(int argc, char** argv) {                                            \
        benchmark::Initialize(&argc, argv);                                      \
        if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;        \
        FrameReporter frameReporter;                                             \
        benchmark::RunSpecifiedBenchmarks(&frameReporter);                       \
        benchmark::Shutdown();                                                   \
        return 0;                                                                \
    }                                                                            \
    int main(int, char**)
