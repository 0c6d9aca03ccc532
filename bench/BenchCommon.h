#pragma once
// Shared by the benchmarks: each result is also shown as a share of one 60 fps frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <chrono>

inline constexpr double kFrameBudgetMs = 1000.0 / 60.0;

// Put one at the top of a benchmark; when the loop is over it adds the counter "frame%",
// the mean wall time of one iteration as a percentage of the frame budget.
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
