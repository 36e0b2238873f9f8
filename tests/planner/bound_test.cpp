#include "model/rounding.h"
#include "model/time_step.h"
#include "planner/bound.h"
#include "planner/search.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <random>

namespace astrodrift {
namespace {

// At 0.5 mm/s^2: 8 mm from rest to rest is 4 s at full thrust (0.25 * 16 = 4 mm) and 4 s of
// braking; 25 mm from rest with any end speed is 10 s (0.25 * 100).
TEST(LegSeconds, MatchTheMotionUnderFullThrust)
{
    EXPECT_DOUBLE_EQ(RestToRestSeconds(8), 8);
    EXPECT_DOUBLE_EQ(FromRestSeconds(25), 10);
    EXPECT_DOUBLE_EQ(RestToRestSeconds(0), 0);
    // Half the distance at full thrust, half braking: each half is the from-rest time of d / 2.
    for (double d : {1.0, 7.5, 120.0})
        EXPECT_NEAR(RestToRestSeconds(d), 2 * FromRestSeconds(d / 2), 1e-12);
}

// The model flown at full thrust in open space is never faster than the leg times say.
TEST(LegSeconds, AreNeverBeatenByTheModel)
{
    ShipState s;
    s.x = 200;
    s.y = 70;
    s.headingDeg = 90;
    s.headingRad = Pi / 2;
    Stepper stepper;
    for (int second = 1; second <= 12; ++second) {
        ShipState next;
        ASSERT_TRUE(stepper.Step(s, 90, next));
        s = next;
        EXPECT_GE(second + 1e-9, FromRestSeconds(s.x - 200)) << second;
    }
}

struct VisitCase
{
    const char *name;
    Interval start;
    std::vector<Interval> visits;
    double seconds;
};

void PrintTo(const VisitCase &c, std::ostream *out)
{
    *out << c.name;
}

class OrderedVisitTest : public testing::TestWithParam<VisitCase>
{
};

TEST_P(OrderedVisitTest, CountsEveryTurnAsAStop)
{
    const VisitCase &c = GetParam();
    EXPECT_NEAR(OrderedVisitSeconds(c.start, c.visits), c.seconds, 1e-9) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, OrderedVisitTest,
    testing::Values(
        VisitCase {"StraightToOneInterval", {0, 0}, {{10, 12}}, FromRestSeconds(10)},
        VisitCase {"AVisitAtTheStartCostsNothing", {0, 0}, {{-3, 3}}, 0},
        VisitCase {"OutAndBack",
                   {0, 0},
                   {{10, 10}, {-8, -8}},
                   RestToRestSeconds(10) + FromRestSeconds(18)},
        VisitCase {
            "OnwardVisitsNeedNoStop", {0, 0}, {{5, 6}, {20, 30}, {25, 40}}, FromRestSeconds(25)},
        // The wide first interval is met where the ship already is, not at its far end.
        VisitCase {"StaysPutForAWideInterval",
                   {0, 0},
                   {{-1, 10}, {9, 10}, {-20, -19}},
                   RestToRestSeconds(9) + FromRestSeconds(28)},
        VisitCase {"TwoTurns",
                   {0, 0},
                   {{10, 10}, {-5, -5}, {4, 4}},
                   RestToRestSeconds(10) + RestToRestSeconds(15) + FromRestSeconds(9)},
        VisitCase {"AStartSegmentStartsAtItsNearEnd", {0, 5}, {{8, 8}}, FromRestSeconds(3)}),
    [](const testing::TestParamInfo<VisitCase> &info) { return info.param.name; });

TEST(BeamReach, WidensTheBeamByTheTouchSquareAndTheChord)
{
    // Beam 1 runs from (69.6, 84.1) to (79.6, 44.2).
    const Interval alongX = BeamReach(1, 1, 0);
    EXPECT_NEAR(alongX.low, 69.6 - 2 - 0.0625, 1e-9);
    EXPECT_NEAR(alongX.high, 79.6 + 2 + 0.0625, 1e-9);
    const double r = std::sqrt(0.5);
    const Interval diagonal = BeamReach(1, r, r);
    EXPECT_NEAR(diagonal.low, r * (79.6 + 44.2) - 4 * r - 0.0625, 1e-9);
    EXPECT_NEAR(diagonal.high, r * (69.6 + 84.1) + 4 * r + 0.0625, 1e-9);
}

TEST(RaceTimeBound, IsBelowTheRecordRoute)
{
    EXPECT_LE(RaceTimeBound({41.75, 120}), 73);
    EXPECT_GT(RaceTimeBound({41.75, 120}), 40) << "a bound this low would say little";
}

struct EdgeCase
{
    const char *name;
    StartPoint from, to;
};

void PrintTo(const EdgeCase &c, std::ostream *out)
{
    *out << c.name;
}

class LeastRaceTimeTest : public testing::TestWithParam<EdgeCase>
{
};

// The constant is the proof's own figure: every piece of every edge is bounded by no less.
TEST_P(LeastRaceTimeTest, HoldsForEveryStartOnTheEdge)
{
    const EdgeCase &c = GetParam();
    const double least = LeastBoundSecondsAlong(c.from, c.to, LeastBoundPieceLength);
    EXPECT_GE(std::ceil(least - 1e-9), LeastRaceTime()) << c.name << ": " << least;
}

INSTANTIATE_TEST_SUITE_P(Edges, LeastRaceTimeTest,
                         testing::Values(EdgeCase {"Top", {3, 13}, {158, 13}},
                                         EdgeCase {"Bottom", {3, 120}, {158, 120}},
                                         EdgeCase {"Left", {5, 13}, {5, 123}}),
                         [](const testing::TestParamInfo<EdgeCase> &info) {
                             return info.param.name;
                         });

TEST(LeastRaceTime, IsNoMoreThanTheBoundOfAnyStart)
{
    std::mt19937 random(15);
    std::uniform_real_distribution<double> along(0, 1);
    for (int i = 0; i < 9; ++i) {
        const double u = along(random);
        const StartPoint starts[]
            = {{3 + 155 * u, TopEdgeY}, {3 + 155 * u, BottomEdgeY}, {LeftEdgeX, 13 + 110 * u}};
        const StartPoint start = starts[i % 3];
        EXPECT_LE(LeastRaceTime(), RaceTimeBound(start)) << start.x << ", " << start.y;
    }
}

// A segment of starts is bounded by no more than any start on it.
TEST(RaceTimeBoundSeconds, OfASegmentIsNoMoreThanAtItsPoints)
{
    const double segment = RaceTimeBoundSeconds({90, 120}, {110, 120});
    for (double x : {90.0, 97.3, 110.0})
        EXPECT_LE(segment, RaceTimeBoundSeconds({x, 120}, {x, 120}) + 1e-9) << x;
}

} // namespace
} // namespace astrodrift
