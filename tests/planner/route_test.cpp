/*
 * Checks a start position, a list of route tokens and the search's integer moves against the model
 * that flies them. The start tests compare WhyNotAStart with hand-picked positions, and
 * StartFromDraws with what NewGame logs from the same draws. The flight tests parse RecordRoute,
 * write it as tokens, fly them with FlyTokens and compare time and fuel with the figures the route
 * states. The last test takes that route through both Trajectory and FlyRouteMove and compares the
 * two paths second by second.
 */
#include "planner/route.h"
#include "planner/search.h"
#include "tests/planner/replay.h"
#include "tests/support/routes.h"
#include "tests/support/scripted_random.h"
#include "tests/support/test_names.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

namespace astrodrift {
namespace {

struct StartCase
{
    double x, y;
    // True where WhyNotAStart must give an empty reason.
    bool start;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StartCase.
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

// The refused cases sit just outside an end (2.99 against 3, 123.1 against 123) or just off an
// edge: 13.001 is refused where 13 is accepted, so y must match exactly.
INSTANTIATE_TEST_SUITE_P(Edges, WhyNotAStartTest,
                         testing::Values(StartCase {3, 13, true}, StartCase {158, 13, true},
                                         StartCase {41.75, 120, true}, StartCase {5, 13, true},
                                         StartCase {5, 123, true}, StartCase {5, 60.5, true},
                                         StartCase {2.99, 13, false},
                                         StartCase {158.01, 120, false}, StartCase {5, 12.9, false},
                                         StartCase {5, 123.1, false}, StartCase {200, 120, false},
                                         StartCase {50, 50, false}, StartCase {50, 13.001, false}),
                         [](const testing::TestParamInfo<StartCase> &info) {
                             // GoogleTest needs a unique name for each case, so a position may be
                             // listed only once.
                             return "X" + TestName(info.param.x) + "_Y" + TestName(info.param.y);
                         });

TEST(StartFromDraws, GivesTheStartNewGameMakesOnEachEdge)
{
    // The first draw settles how many are needed: 0.1 and 0.29999 take one more, 0.5 takes two
    // more.
    for (const std::vector<double> &draws :
         {std::vector<double> {0.1, 0.37}, {0.5, 0.3, 0.25}, {0.5, 0.8, 0.61}, {0.29999, 0.999}}) {
        std::string why;
        const auto start = StartFromDraws(draws, why);
        ASSERT_TRUE(start) << why;
        FlightState flight;
        Course course;
        // NewGame gets the very draws StartFromDraws was given, so both must read them in the same
        // order and number.
        ScriptedRandom random(draws);
        NewGame(flight, course, random);
        EXPECT_EQ(random.Remaining(), 0u) << "every draw is used";
        // Entry 1 of the log holds the start. The comparison is exact, so both sides must round
        // alike.
        EXPECT_EQ(start->x, flight.StepLog[1].PosX);
        EXPECT_EQ(start->y, flight.StepLog[1].PosY);
        EXPECT_TRUE(WhyNotAStart(start->x, start->y).empty());
    }
}

TEST(StartFromDraws, RefusesDrawsThatMakeNoStart)
{
    // Too few draws, too many, and values outside the range from 0 up to but not including 1 are
    // all refused, each with a reason.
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

TEST(FlyTokens, FliesTheRecordRouteToItsKnownEnd)
{
    std::vector<std::string> tokens;
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves))
        tokens.push_back(RouteMoveToken(move));
    const RaceOutcome outcome = FlyTokens({41.75, 120}, tokens);
    EXPECT_TRUE(outcome.Clean());
    EXPECT_EQ(outcome.seconds, RecordRoute.expectedSeconds);
    EXPECT_EQ(outcome.fuel, RecordRoute.expectedFuel);
    EXPECT_EQ(TokenSeconds(tokens), RecordRoute.expectedSeconds);

    // Written as search moves and back, the route flies the same: turns of 15 and 30 degrees
    // stay turns and every other change a typed heading.
    const std::vector<std::string> again = MovesToTokens(TokensToMoves(tokens));
    const RaceOutcome outcomeAgain = FlyTokens({41.75, 120}, again);
    EXPECT_EQ(outcomeAgain.seconds, outcome.seconds);
    EXPECT_EQ(outcomeAgain.fuel, outcome.fuel);
    EXPECT_TRUE(outcomeAgain.Clean());
    // FlyTokens gives no count of explosions, so the route is flown once more with hits recorded.
    EXPECT_EQ(ReplayRace({41.75, 120}, again).explosions, 0);
}

// The replay ends with the race: moves after the last beam are counted, not flown.
TEST(FlyTokens, StopsAtTheLastBeam)
{
    std::vector<std::string> tokens;
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves))
        tokens.push_back(RouteMoveToken(move));
    // C and T take a second each and the turn R takes none, so these three tokens leave 2 seconds
    // over.
    tokens.insert(tokens.end(), {"C", "R", "T"});
    const RaceOutcome outcome = FlyTokens({41.75, 120}, tokens);
    EXPECT_TRUE(outcome.Clean());
    EXPECT_EQ(outcome.seconds, RecordRoute.expectedSeconds);
    EXPECT_EQ(outcome.fuel, RecordRoute.expectedFuel);
    EXPECT_EQ(outcome.secondsLeft, 2);
    EXPECT_EQ(outcome.refused, 0);
}

TEST(FlyTokens, RefusesAnUnknownToken)
{
    // The number after H must be there, lie below 360, have no sign and end the token. An empty
    // token is refused too, not skipped.
    for (const char *token : {"X", "H", "H360", "H-5", "H12a", ""})
        EXPECT_THROW(FlyTokens({41.75, 120}, {"T", token}), std::invalid_argument) << token;
}

TEST(MovesToTokens, WritesSmallTurnsAsTurnsAndOthersAsHeadings)
{
    // The ship points to 90 at first, so the first move needs no turn. From 105 to 75 is 30
    // degrees, written as two L; from 45 to 200 is 155, written as H200. The coast between them
    // leaves the heading alone.
    EXPECT_EQ(MovesToTokens({90, 105, 75, 45, CoastMove, 200, 90}),
              (std::vector<std::string> {"T", "R", "T", "L", "L", "T", "L", "L", "T", "C", "H200",
                                         "T", "H90", "T"}));
}

// The search's one-second step agrees with the model flown entry by entry.
TEST(Stepper, FollowsTheModelSecondBySecond)
{
    const std::vector<int> moves = SearchMoves(ParseRouteMoves(RecordRoute.moves));
    const std::vector<ShipState> states = Trajectory(StartState({41.75, 120}), moves);
    // Trajectory gives the start and then one state after each move. Stop here if the count is
    // off, since the loop below indexes the log by it.
    ASSERT_EQ(states.size(), moves.size() + 1);
    FlightState flight;
    Course course;
    StartFlightAt(flight, course, {41.75, 120});
    NoHits hits;
    for (const RouteMove &move : ParseRouteMoves(RecordRoute.moves))
        FlyRouteMove(move, flight, course, hits);
    for (int i = 0; i < static_cast<int>(states.size()); ++i) {
        // State 0 is the start, which the log keeps in entry 1, hence the offset of one.
        EXPECT_EQ(states[i].x, flight.StepLog[i + 1].PosX) << "second " << i;
        EXPECT_EQ(states[i].y, flight.StepLog[i + 1].PosY) << "second " << i;
    }
    EXPECT_EQ(states.back().mask, AllBeamsMask);
    EXPECT_EQ(states.back().fuel, RecordRoute.expectedFuel);
}

} // namespace
} // namespace astrodrift
