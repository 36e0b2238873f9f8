// The planner over 30 starts spread along the three edges (ten each, at the middle of each
// tenth of the edge, so none is a table start): the time to plan each start on one core, and
// after the benchmarks a summary of the race times, the bounds and the planning times (median
// and worst), as docs/planner.md reports them.

#include "planner/bound.h"
#include "planner/planner.h"
#include "planner/route.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace astrodrift {
namespace {

const std::vector<StartPoint> &Starts()
{
    static const std::vector<StartPoint> starts = ThirtyStarts();
    return starts;
}

void BM_PlanRace(benchmark::State &state)
{
    const StartPoint start = Starts()[static_cast<std::size_t>(state.range(0))];
    int seconds = 0;
    for (auto _ : state) {
        const PlannedRace race = PlanRace(start);
        seconds = race.seconds;
        benchmark::DoNotOptimize(seconds);
    }
    state.counters["race_s"] = seconds;
    state.SetLabel(std::to_string(start.x) + ", " + std::to_string(start.y));
}
BENCHMARK(BM_PlanRace)->DenseRange(0, 29)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_RaceTimeBound(benchmark::State &state)
{
    const StartPoint start = Starts()[static_cast<std::size_t>(state.range(0))];
    for (auto _ : state)
        benchmark::DoNotOptimize(RaceTimeBound(start));
}
BENCHMARK(BM_RaceTimeBound)->DenseRange(0, 29, 5)->Unit(benchmark::kMillisecond);

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void PrintSummary()
{
    std::vector<double> seconds, gaps, planning;
    std::printf("\n%-18s %6s %6s %5s %8s\n", "start", "race s", "bound", "gap", "plan ms");
    for (StartPoint start : Starts()) {
        const auto began = std::chrono::steady_clock::now();
        const PlannedRace race = PlanRace(start);
        const double ms
            = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began)
                  .count();
        const int bound = RaceTimeBound(start);
        std::printf("(%7.3f, %7.3f) %6d %6d %5d %8.0f\n", start.x, start.y, race.seconds, bound,
                    race.seconds - bound, ms);
        seconds.push_back(race.seconds);
        gaps.push_back(race.seconds - bound);
        planning.push_back(ms);
    }
    auto worst = [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); };
    std::printf("race time  median %.1f s, worst %.0f s, best %.0f s\n", Median(seconds),
                worst(seconds), *std::min_element(seconds.begin(), seconds.end()));
    std::printf("bound gap  median %.1f s, worst %.0f s\n", Median(gaps), worst(gaps));
    std::printf("planning   median %.0f ms, worst %.0f ms\n", Median(planning), worst(planning));
    std::printf("least race time over all starts %d s\n", LeastRaceTime());
}

} // namespace
} // namespace astrodrift

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    astrodrift::PrintSummary();
    return 0;
}
