#include "model/race_rules.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>
#include <ostream>

namespace astrodrift {
namespace {

struct StartCase
{
    double x, y;
    bool start;
};

void PrintTo(const StartCase &c, std::ostream *out)
{
    *out << "(" << c.x << ", " << c.y << ")";
}

class WhyNotAStartTest : public testing::TestWithParam<StartCase>
{
};

TEST_P(WhyNotAStartTest, AcceptsExactlyThePositionsOnTheThreeEdges)
{
    const StartCase c = GetParam();
    EXPECT_EQ(WhyNotAStart(c.x, c.y).empty(), c.start)
        << c.x << ", " << c.y << ": " << WhyNotAStart(c.x, c.y);
}

INSTANTIATE_TEST_SUITE_P(Edges, WhyNotAStartTest,
                         testing::Values(StartCase {3, 13, true}, StartCase {158, 13, true},
                                         StartCase {41.75, 120, true}, StartCase {5, 13, true},
                                         StartCase {5, 123, true}, StartCase {5, 60.5, true},
                                         StartCase {2.99, 13, false},
                                         StartCase {158.01, 120, false}, StartCase {5, 12.9, false},
                                         StartCase {5, 123.1, false}, StartCase {200, 120, false},
                                         StartCase {50, 50, false}, StartCase {50, 13.001, false}),
                         [](const testing::TestParamInfo<StartCase> &info) {
                             return "X" + TestName(info.param.x) + "_Y" + TestName(info.param.y);
                         });

TEST(StartFromDraws, GivesTheStartNewGameMakesOnEachEdge)
{
    for (const std::vector<double> &draws :
         {std::vector<double> {0.1, 0.37}, {0.5, 0.3, 0.25}, {0.5, 0.8, 0.61}, {0.29999, 0.999}}) {
        std::string why;
        const auto start = StartFromDraws(draws, why);
        ASSERT_TRUE(start) << why;
        FlightState flight;
        Course course;
        ScriptedRandom random(draws);
        NewGame(flight, course, random);
        EXPECT_EQ(random.Remaining(), 0u) << "every draw is used";
        EXPECT_EQ(start->x, flight.StepLog[1].PosX);
        EXPECT_EQ(start->y, flight.StepLog[1].PosY);
        EXPECT_TRUE(WhyNotAStart(start->x, start->y).empty());
    }
}

TEST(StartFromDraws, RefusesDrawsThatMakeNoStart)
{
    for (const std::vector<double> &draws : {std::vector<double> {},
                                             {0.1},
                                             {0.1, 0.2, 0.3},
                                             {0.5, 0.3},
                                             {0.5, 0.3, 1.0},
                                             {-0.1, 0.5}}) {
        std::string why;
        EXPECT_FALSE(StartFromDraws(draws, why));
        EXPECT_FALSE(why.empty());
    }
}

struct EndCase
{
    const char *name;
    bool crashed;
    int broken;
    int stepIndex;
    bool complete, over, flightOver;
};

TEST(RaceRules, TheRaceEndsOnACrashOrTheLastBeamAndTheFlightAlsoWithAFullStepLog)
{
    const EndCase cases[] = {
        {"flying", false, 3, 40, false, false, false},
        {"six beams", false, CourseBeamCount - 1, 40, false, false, false},
        {"every beam", false, CourseBeamCount, 40, true, true, true},
        {"crashed", true, 2, 40, false, true, true},
        {"crashed after the last beam", true, CourseBeamCount, 40, true, true, true},
        {"last second left", false, 3, StepLogCapacity - 1, false, false, false},
        {"step log full", false, 3, StepLogCapacity, false, false, true},
    };
    for (const EndCase &c : cases) {
        FlightState flight;
        flight.Crashed = c.crashed;
        flight.BeamsBroken = c.broken;
        flight.StepIndex = c.stepIndex;
        EXPECT_EQ(RaceIsComplete(flight), c.complete) << c.name;
        EXPECT_EQ(RaceIsOver(flight), c.over) << c.name;
        EXPECT_EQ(FlightIsOver(flight), c.flightOver) << c.name;
    }
}

TEST(RaceRules, AFlightStartedAtAPointIsANewGameThere)
{
    FlightState flight;
    Course course;
    flight.Crashed = true;
    flight.Fuel = 3;
    StartFlightAt(flight, course, {41.75, BottomEdgeY});
    EXPECT_EQ(flight.StepLog[1].PosX, 41.75);
    EXPECT_EQ(flight.StepLog[1].PosY, BottomEdgeY);
    EXPECT_EQ(flight.StepIndex, 1);
    EXPECT_EQ(flight.Fuel, StartingFuel);
    EXPECT_EQ(flight.HeadingDeg, 90);
    EXPECT_FALSE(flight.Crashed);
    EXPECT_EQ(flight.BeamsBroken, 0);
}

} // namespace
} // namespace astrodrift
