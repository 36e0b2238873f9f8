#include "planner/bound.h"
#include "planner/planner.h"
#include "planner/route_table.h"
#include "tests/planner/replay.h"
#include "tests/support/test_names.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace astrodrift {
namespace {

class PlanRaceTest : public testing::TestWithParam<StartPoint>
{
};

// The planned race is clean and full, ends with the last beam, and says its time and fuel truly.
TEST_P(PlanRaceTest, GivesACleanFullRaceNoFasterThanTheBound)
{
    const StartPoint start = GetParam();
    const PlannedRace race = PlanRace(start);
    ExpectACleanFullRace(ReplayRace(start, race.moves), race.seconds, race.fuel);
    EXPECT_GE(race.seconds, RaceTimeBound(start));
}

// Edge ends, the shared corner, a table start and starts between table entries.
INSTANTIATE_TEST_SUITE_P(Starts, PlanRaceTest,
                         testing::Values(StartPoint {3, 13}, StartPoint {158, 13},
                                         StartPoint {5, 123}, StartPoint {41.75, 120},
                                         StartPoint {5, 71.3}, StartPoint {97.6, 13},
                                         StartPoint {131.2, 120}),
                         [](const testing::TestParamInfo<StartPoint> &info) {
                             return "X" + TestName(info.param.x) + "_Y" + TestName(info.param.y);
                         });

TEST(PlanRace, RefusesAPositionThatIsNoStart)
{
    EXPECT_THROW(PlanRace({200, 120}), std::invalid_argument);
    EXPECT_THROW(PlanRace({5, 124}), std::invalid_argument);
}

// Planning that nobody waits for any more ends: the search stops at the next second once its
// flag is set, and PlanRace says it was stopped rather than that no race was found.
TEST(PlanRace, EndsOnceAStopIsRequested)
{
    std::atomic<bool> stop = false;
    int lastSecond = 0;
    BeamSearchSettings settings;
    settings.stop = &stop;
    const StateEstimate estimate = [&](const ShipState &, int second) {
        lastSecond = std::max(lastSecond, second);
        if (second == 3)
            stop = true;
        return 0.0;
    };
    const MoveChoice choose = [](const ShipState &, int, std::vector<int> &moves) {
        moves.push_back(CoastMove);
        moves.push_back(0);
    };
    EXPECT_EQ(BeamSearch(StartState({5, 71.3}), settings, estimate, choose), std::nullopt);
    EXPECT_EQ(lastSecond, 3);

    const std::atomic<bool> stopped = true;
    EXPECT_THROW(PlanRace({5, 71.3}, &stopped), PlanningStopped);
}

TEST(PlanRace, AtATableStartIsNoSlowerThanTheTable)
{
    const TableRoute &entry = RouteTable()[RouteTable().size() / 2];
    EXPECT_LE(PlanRace({entry.x, entry.y}).seconds, entry.seconds);
}

} // namespace
} // namespace astrodrift
