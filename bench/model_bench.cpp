#include "model/course.h"
#include "model/flight_state.h"
#include "model/rounding.h"
#include "model/route_moves.h"
#include "model/time_step.h"
#include "planner/route.h"
#include "samples/record_route.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

namespace astrodrift {
namespace {

// Hits whose arguments are used, so the compiler keeps the checks that find them.
class UsedHits final : public HitOperations
{
public:
    void ShowExplosionAt(double sx, double sy) override { benchmark::DoNotOptimize(sx + sy); }
    void EraseBeam(int k) override { benchmark::DoNotOptimize(k); }
};

// Puts the ship at (x, y) with the given velocity and every beam standing, as at the start of
// a move; cheap next to the move itself.
void Prepare(FlightState &flight, double x, double y, double vx, double vy)
{
    flight.StepIndex = 1;
    flight.Now().PosX = x;
    flight.Now().PosY = y;
    flight.VelX = vx;
    flight.VelY = vy;
    flight.Crashed = false;
    flight.BeamActive.Fill(true);
    flight.BeamsBroken = 0;
}

void BM_LoadCourse(benchmark::State &state)
{
    Course course;
    for (auto _ : state) {
        LoadCourse(course);
        benchmark::DoNotOptimize(course);
    }
}
BENCHMARK(BM_LoadCourse);

// The worst case of the hit tests: a thrust to 100 mm/s, the most that 200 units of fuel can
// give, at heading 195 from (80, 28), the start that costs most over a 5 mm grid of the
// course. Nearly all of its hundred samples fall inside the widened boxes of beams 3 and 1 or
// inside rock 1's box, where every edge of the rock is walked.
void BM_AdvanceOneSecondFastThroughRocks(benchmark::State &state)
{
    FlightState flight;
    Course course;
    StartFlightAt(flight, course, {80.5, 13});
    SetHeading(flight, 195);
    const double h = DegreesToRadians(195);
    UsedHits hits;
    for (auto _ : state) {
        Prepare(flight, 80, 28, 99.5 * std::sin(h), -99.5 * std::cos(h));
        AdvanceOneSecond(flight, course, ThrustAcceleration, hits);
        benchmark::DoNotOptimize(flight.Now().PosX);
    }
}
BENCHMARK(BM_AdvanceOneSecondFastThroughRocks);

// A coast at 100 m/s (5 mm/s) across the top of the course, where no box is entered.
void BM_AdvanceOneSecondCruisingInOpenSpace(benchmark::State &state)
{
    FlightState flight;
    Course course;
    StartFlightAt(flight, course, {80.5, 13});
    UsedHits hits;
    for (auto _ : state) {
        Prepare(flight, 100, 10, 5, 0);
        AdvanceOneSecond(flight, course, CoastAcceleration, hits);
        benchmark::DoNotOptimize(flight.Now().PosX);
    }
}
BENCHMARK(BM_AdvanceOneSecondCruisingInOpenSpace);

// A whole game: a new game, the record route, then coasting on until the step log is full,
// 499 moves in all.
void BM_FullFlightOf499Moves(benchmark::State &state)
{
    FlightState flight;
    Course course;
    UsedHits hits;
    std::string why;
    const StartPoint start = *StartFromDraws(RecordRoute.startDraws, why);
    const std::vector<RouteMove> moves = ParseRouteMoves(RecordRoute.moves);
    for (auto _ : state) {
        StartFlightAt(flight, course, start);
        for (const RouteMove &move : moves)
            FlyRouteMove(move, flight, course, hits);
        while (MoveIsPossible(flight))
            AdvanceOneSecond(flight, course, CoastAcceleration, hits);
        benchmark::DoNotOptimize(flight.Now().PosX);
    }
}
BENCHMARK(BM_FullFlightOf499Moves);

} // namespace
} // namespace astrodrift
